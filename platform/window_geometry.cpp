// Window geometry: the metrics profile, non-client insets, window and client rectangles,
// coordinate conversion, moving and sizing with their size and move messages, and the
// top-level surface images. Called through window.h by the shell's placement helpers.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/image.h"
#include "platform/nonclient.h"
#include "platform/queue_internal.h"
#include "platform/window_dc_internal.h"
#include "platform/window_internal.h"

// ================================ Globals ================================

static const PlatMetrics kDefaultMetrics = {23, 8, 3, 1, 20, 17, 4, 96, 1280, 1024, 32};
PlatMetrics gMetrics = kDefaultMetrics;        // the profile in force; tests may change it
static const int32_t kMaxSurfaceSide = 8192;   // larger windows keep a clipped image

// ================================ Metrics ================================

void platGetMetricsProfile(PlatMetrics* out)
{
    if (out)
        *out = gMetrics;
}

void platSetMetricsProfile(const PlatMetrics* metrics)
{
    if (metrics)
        gMetrics = *metrics;
}

void platResetMetricsProfile()
{
    gMetrics = kDefaultMetrics;
}

// One value of the metrics profile by kSm* index; 0 for unknown indices.
int platGetSystemMetric(int index)
{
    switch (index) {
    case kSmCxScreen: return gMetrics.screenWidth;
    case kSmCyScreen: return gMetrics.screenHeight;
    case kSmCxVScroll:
    case kSmCyHScroll: return gMetrics.scrollBarSize;
    case kSmCyCaption: return gMetrics.captionHeight;
    case kSmCxBorder:
    case kSmCyBorder: return gMetrics.border;
    case kSmCxDlgFrame:
    case kSmCyDlgFrame: return gMetrics.dialogFrame;
    case kSmCyMenu: return gMetrics.menuBarHeight;
    case kSmCxDoubleClk:
    case kSmCyDoubleClk: return gMetrics.doubleClickBox;
    case kSmCxFrame:
    case kSmCyFrame: return gMetrics.sizeFrame;
    default: return 0;
    }
}

// ================================ Rectangles ================================

int isWindowRectEmpty(const PlatRect* rect)
{
    return rect->right <= rect->left || rect->bottom <= rect->top;
}

// Intersection of two rectangles; returns 1 when it is not empty.
int intersectWindowRects(PlatRect* out, const PlatRect* a, const PlatRect* b)
{
    PlatRect result = {a->left > b->left ? a->left : b->left, a->top > b->top ? a->top : b->top,
                       a->right < b->right ? a->right : b->right,
                       a->bottom < b->bottom ? a->bottom : b->bottom};
    if (isWindowRectEmpty(&result)) {
        result.left = result.top = result.right = result.bottom = 0;
        *out = result;
        return 0;
    }
    *out = result;
    return 1;
}

int isPointInWindowRect(const PlatRect* rect, PlatPoint point)
{
    return point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
           point.y < rect->bottom;
}

void uniteWindowRects(PlatRect* out, const PlatRect* a, const PlatRect* b)
{
    if (isWindowRectEmpty(a)) {
        *out = *b;
        return;
    }
    if (isWindowRectEmpty(b)) {
        *out = *a;
        return;
    }
    PlatRect result = {a->left < b->left ? a->left : b->left, a->top < b->top ? a->top : b->top,
                       a->right > b->right ? a->right : b->right,
                       a->bottom > b->bottom ? a->bottom : b->bottom};
    *out = result;
}

// Non-client thickness on each side for the window's styles (frame, caption, menu bar,
// client edge, scroll bars).
static void computeInsetsForStyle(uint32_t style, uint32_t exStyle, int hasMenu, PlatRect* insets)
{
    int frame = 0;
    if (style & kWsThickFrame)
        frame = gMetrics.sizeFrame;
    else if ((style & kWsDlgFrame) || (exStyle & kWsExDlgModalFrame))
        frame = gMetrics.dialogFrame;
    else if (style & kWsBorder)
        frame = gMetrics.border;
    if (exStyle & kWsExClientEdge)
        frame += 2;
    insets->left = insets->right = insets->top = insets->bottom = frame;
    if ((style & kWsCaption) == kWsCaption)
        insets->top += gMetrics.captionHeight;
    if (hasMenu)
        insets->top += gMetrics.menuBarHeight;
    if (style & kWsVScroll)
        insets->right += gMetrics.scrollBarSize;
    if (style & kWsHScroll)
        insets->bottom += gMetrics.scrollBarSize;
}

void computeNonClientInsets(const PlatWindow* record, PlatRect* insets)
{
    int hasMenu = !record->parent && record->menuBar != 0;
    computeInsetsForStyle(record->style, record->exStyle, hasMenu, insets);
}

int platAdjustWindowRect(PlatRect* rect, uint32_t style, int hasMenu, uint32_t exStyle)
{
    if (!rect)
        return 0;
    PlatRect insets;
    computeInsetsForStyle(style, exStyle, hasMenu, &insets);
    rect->left -= insets.left;
    rect->top -= insets.top;
    rect->right += insets.right;
    rect->bottom += insets.bottom;
    return 1;
}

// Window rectangle in screen coordinates.
void getWindowScreenRect(const PlatWindow* record, PlatRect* out)
{
    *out = record->rect;
    if (record->parent) {
        PlatWindow* parent = findWindowRecord(record->parent);
        if (parent) {
            PlatRect client;
            getClientScreenRect(parent, &client);
            out->left += client.left;
            out->right += client.left;
            out->top += client.top;
            out->bottom += client.top;
        }
    }
}

// Client rectangle in screen coordinates (never narrower than nothing).
void getClientScreenRect(const PlatWindow* record, PlatRect* out)
{
    PlatRect window, insets;
    getWindowScreenRect(record, &window);
    computeNonClientInsets(record, &insets);
    out->left = window.left + insets.left;
    out->top = window.top + insets.top;
    out->right = window.right - insets.right;
    out->bottom = window.bottom - insets.bottom;
    if (out->right < out->left)
        out->right = out->left;
    if (out->bottom < out->top)
        out->bottom = out->top;
}

int clientWidthOf(const PlatWindow* record)
{
    PlatRect client;
    getClientScreenRect(record, &client);
    return client.right - client.left;
}

int clientHeightOf(const PlatWindow* record)
{
    PlatRect client;
    getClientScreenRect(record, &client);
    return client.bottom - client.top;
}

int platGetWindowRect(WindowHandle window, PlatRect* out)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record || !out)
        return 0;
    getWindowScreenRect(record, out);
    return 1;
}

int platGetClientRect(WindowHandle window, PlatRect* out)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record || !out)
        return 0;
    out->left = 0;
    out->top = 0;
    out->right = clientWidthOf(record);
    out->bottom = clientHeightOf(record);
    return 1;
}

int platClientToScreen(WindowHandle window, PlatPoint* point)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record || !point)
        return 0;
    PlatRect client;
    getClientScreenRect(record, &client);
    point->x += client.left;
    point->y += client.top;
    return 1;
}

int platScreenToClient(WindowHandle window, PlatPoint* point)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record || !point)
        return 0;
    PlatRect client;
    getClientScreenRect(record, &client);
    point->x -= client.left;
    point->y -= client.top;
    return 1;
}

// Converts points between client areas (kNoWindow: the screen).
int platMapWindowPoints(WindowHandle from, WindowHandle to, PlatPoint* points, int count)
{
    if (!points || count < 0 || (from && !platIsWindow(from)) || (to && !platIsWindow(to)))
        return 0;
    for (int i = 0; i < count; i++) {
        if (from)
            platClientToScreen(from, &points[i]);
        if (to)
            platScreenToClient(to, &points[i]);
    }
    return 1;
}

// ================================ Surfaces ================================

// Gives a top-level window an image of its window size, keeping the pixels that stay
// inside; new pixels take the class background colour (white when it has none). An
// empty window has no pixels; a failed allocation keeps the old image.
void resizeSurface(PlatWindow* record)
{
    if (record->parent)
        return;
    int32_t width = record->rect.right - record->rect.left;
    int32_t height = record->rect.bottom - record->rect.top;
    width = width < 0 ? 0 : (width > kMaxSurfaceSide ? kMaxSurfaceSide : width);
    height = height < 0 ? 0 : (height > kMaxSurfaceSide ? kMaxSurfaceSide : height);
    PlatImage* image = &record->surface;
    if (image->width == width && image->height == height)
        return;
    PlatImage grown;
    if (width == 0 || height == 0) {
        platFreeImage(image);
        return;
    }
    if (!platAllocImage(&grown, width, height))
        return;
    uint32_t fill = 0xFFFFFF;
    const PlatClassRecord* windowClass = classOfWindow(record);
    if (windowClass)
        platGetBrushColour(windowClass->background, &fill);
    PlatRect all = {0, 0, width, height};
    platFillImageRect(&grown, &all, fill);
    int32_t keepWidth = image->width < width ? image->width : width;
    int32_t keepHeight = image->height < height ? image->height : height;
    for (int32_t row = 0; image->pixels && row < keepHeight; row++)
        memcpy(grown.pixels + (size_t)row * grown.stride, image->pixels + (size_t)row * image->stride,
               sizeof(uint32_t) * keepWidth);
    platFreeImage(image);
    *image = grown;
}

void freeSurface(PlatWindow* record)
{
    platFreeImage(&record->surface);
}

// The top-level image the window draws into, with the window's rectangles inside it.
int platGetWindowSurface(WindowHandle window, PlatImage** image, PlatRect* clientInImage,
                         PlatRect* windowInImage)
{
    PlatWindow* record = findWindowRecord(window);
    PlatWindow* top = findWindowRecord(platGetAncestorTop(window));
    if (!record || !top || !top->surface.pixels)
        return 0;
    PlatRect origin, windowRect, clientRect;
    getWindowScreenRect(top, &origin);
    getWindowScreenRect(record, &windowRect);
    getClientScreenRect(record, &clientRect);
    if (image)
        *image = &top->surface;
    if (windowInImage) {
        windowInImage->left = windowRect.left - origin.left;
        windowInImage->top = windowRect.top - origin.top;
        windowInImage->right = windowRect.right - origin.left;
        windowInImage->bottom = windowRect.bottom - origin.top;
    }
    if (clientInImage) {
        clientInImage->left = clientRect.left - origin.left;
        clientInImage->top = clientRect.top - origin.top;
        clientInImage->right = clientRect.right - origin.left;
        clientInImage->bottom = clientRect.bottom - origin.top;
    }
    return 1;
}

// ================================ Moving and sizing ================================

// Marks what a size change exposes: the whole client for the class's redraw styles,
// otherwise the new strips at the right and bottom.
static void invalidateAfterResize(PlatWindow* record, int oldWidth, int oldHeight)
{
    int width = clientWidthOf(record);
    int height = clientHeightOf(record);
    const PlatClassRecord* windowClass = classOfWindow(record);
    uint32_t classStyle = windowClass ? windowClass->style : 0;
    if (((classStyle & kCsHRedraw) && width != oldWidth) ||
        ((classStyle & kCsVRedraw) && height != oldHeight)) {
        addUpdateRect(record, nullptr, 1);
        return;
    }
    if (width > oldWidth) {
        PlatRect strip = {oldWidth, 0, width, height};
        addUpdateRect(record, &strip, 1);
    }
    if (height > oldHeight) {
        PlatRect strip = {0, oldHeight, width, height};
        addUpdateRect(record, &strip, 1);
    }
}

// Marks the descendants in a screen rectangle for repainting: each visible child that
// reaches into it gets that part of its client area (erased) and its frame repainted,
// and so on down.
static void invalidateDescendantsIn(WindowHandle window, const PlatRect* screenRect, int depth)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record || depth > 64)
        return;
    std::vector<WindowHandle> children(record->children.items,
                                       record->children.items + record->children.count);
    for (WindowHandle handle : children) {
        PlatWindow* child = findWindowRecord(handle);
        if (!child || !(child->style & kWsVisible))
            continue;
        PlatRect bounds, overlap, client, inClient;
        getWindowScreenRect(child, &bounds);
        if (!intersectWindowRects(&overlap, screenRect, &bounds))
            continue;
        getClientScreenRect(child, &client);
        if (intersectWindowRects(&inClient, &overlap, &client)) {
            PlatRect local = {inClient.left - client.left, inClient.top - client.top,
                              inClient.right - client.left, inClient.bottom - client.top};
            addUpdateRect(child, &local, 1);
        }
        platRedrawNonClient(handle);
        invalidateDescendantsIn(handle, &overlap, depth + 1);
    }
}

// A window that grew uncovers what its children had outside its old bounds (a top-level
// window's image even starts there with the background only): the descendants in the
// strips it grew by, at the right and at the bottom, are marked for repainting.
static void invalidateUncoveredDescendants(WindowHandle window, const PlatRect* old)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return;
    PlatRect bounds;
    getWindowScreenRect(record, &bounds);
    int32_t oldWidth = old->right - old->left, oldHeight = old->bottom - old->top;
    if (bounds.right - bounds.left > oldWidth) {
        PlatRect strip = {bounds.left + oldWidth, bounds.top, bounds.right, bounds.bottom};
        invalidateDescendantsIn(window, &strip, 0);
    }
    if (bounds.bottom - bounds.top > oldHeight) {
        PlatRect strip = {bounds.left, bounds.top + oldHeight, bounds.right, bounds.bottom};
        invalidateDescendantsIn(window, &strip, 0);
    }
}

// Gives the window a new rectangle (parent client or screen coordinates): resizes the
// surface, marks what must be repainted and, when asked, sends the size and move
// messages for what changed.
void placeWindow(PlatWindow* record, const PlatRect* rect, int sendMessages, int redraw)
{
    WindowHandle window = record->handle;
    PlatRect old = record->rect;
    int oldWidth = clientWidthOf(record);
    int oldHeight = clientHeightOf(record);
    record->rect = *rect;
    if (record->rect.right < record->rect.left)
        record->rect.right = record->rect.left;
    if (record->rect.bottom < record->rect.top)
        record->rect.bottom = record->rect.top;
    resizeSurface(record);
    noteWindowLayoutChanged();
    int moved = old.left != record->rect.left || old.top != record->rect.top;
    int sized = oldWidth != clientWidthOf(record) || oldHeight != clientHeightOf(record);
    if (!record->parent && (moved || old.right != record->rect.right ||
                            old.bottom != record->rect.bottom))
        notifyWindowChanged(window, kWindowChangePlaced);
    if (redraw && (record->style & kWsVisible)) {
        if (record->parent && (moved || sized)) {
            invalidateUnderChild(record, &old);
            if (moved)
                addUpdateRect(record, nullptr, 1);
        }
        if (sized)
            invalidateAfterResize(record, oldWidth, oldHeight);
    }
    // The frame follows a child that moved and any window whose size changed.
    int reshaped = (old.right - old.left) != (record->rect.right - record->rect.left) ||
                   (old.bottom - old.top) != (record->rect.bottom - record->rect.top);
    if (redraw && (record->style & kWsVisible) && (reshaped || sized || (record->parent && moved)))
        platRedrawNonClient(window);
    record = findWindowRecord(window);
    if (record && redraw && (record->style & kWsVisible) && reshaped)
        invalidateUncoveredDescendants(window, &old);
    record = findWindowRecord(window);
    if (!record || !sendMessages)
        return;
    if (sized) {
        uintptr_t kind = record->maximized ? kSizeMaximized : kSizeRestored;
        platSendMessage(window, kMsgSize, kind,
                        platMakeLParam(clientWidthOf(record), clientHeightOf(record)));
        record = findWindowRecord(window);
    }
    if (record && moved) {
        PlatRect client;
        getClientScreenRect(record, &client);
        PlatPoint origin = {client.left, client.top};
        if (record->parent)
            platScreenToClient(record->parent, &origin);
        platSendMessage(window, kMsgMove, 0, platMakeLParam(origin.x, origin.y));
    }
}

// Changes the stacking position for set-position's insert-after value.
static void applyInsertAfter(PlatWindow* record, WindowHandle insertAfter)
{
    if (insertAfter == kHwndTopmost) {
        if (!record->parent)
            record->exStyle |= kWsExTopmost;
        raiseInStackingOrder(record);
    } else if (insertAfter == kHwndNoTopmost) {
        if (!record->parent)
            record->exStyle &= ~kWsExTopmost;
        raiseInStackingOrder(record);
    } else if (insertAfter == kHwndTop) {
        raiseInStackingOrder(record);
    } else if (insertAfter == kHwndBottom) {
        lowerToBottom(record);
    } else {
        PlatHandleList* siblings = siblingListOf(record);
        if (siblings && findHandle(siblings, insertAfter) >= 0 &&
            insertAfter != record->handle) {
            removeHandle(siblings, record->handle);
            insertHandleAt(siblings, findHandle(siblings, insertAfter) + 1, record->handle);
        }
    }
}

// Changes stacking position, place and size as the flags allow, then shows or hides;
// a top-level window whose stacking position changed (or that was shown) is activated
// unless kSwpNoActivate is given.
int platSetWindowPos(WindowHandle window, WindowHandle insertAfter, int32_t x, int32_t y,
                     int32_t width, int32_t height, uint32_t flags)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return 0;
    if (!(flags & kSwpNoZOrder))
        applyInsertAfter(record, insertAfter);
    PlatRect rect = record->rect;
    if (!(flags & kSwpNoMove)) {
        rect.right += x - rect.left;
        rect.bottom += y - rect.top;
        rect.left = x;
        rect.top = y;
    }
    if (!(flags & kSwpNoSize)) {
        rect.right = rect.left + (width > 0 ? width : 0);
        rect.bottom = rect.top + (height > 0 ? height : 0);
    }
    placeWindow(record, &rect, 1, !(flags & kSwpNoRedraw));
    record = findWindowRecord(window);
    if (record && (flags & kSwpFrameChanged)) {
        platSendMessage(window, kMsgSize, record->maximized ? kSizeMaximized : kSizeRestored,
                        platMakeLParam(clientWidthOf(record), clientHeightOf(record)));
        record = findWindowRecord(window);
        if (record && !(flags & kSwpNoRedraw)) {
            addUpdateRect(record, nullptr, 1);
            platRedrawNonClient(window);
        }
        record = findWindowRecord(window);
    }
    if (!record)
        return 1;
    if (flags & kSwpShowWindow)
        platShowWindow(window, kSwShowNa);
    else if (flags & kSwpHideWindow)
        platShowWindow(window, kSwHide);
    record = findWindowRecord(window);
    int activate = !(flags & kSwpNoActivate) &&
                   (!(flags & kSwpNoZOrder) || (flags & kSwpShowWindow));
    if (record && !record->parent && activate && (record->style & kWsVisible))
        platSetActiveWindow(window);
    return 1;
}

int platMoveWindow(WindowHandle window, int32_t x, int32_t y, int32_t width, int32_t height,
                   int repaint)
{
    return platSetWindowPos(window, kHwndTop, x, y, width, height,
                            kSwpNoZOrder | kSwpNoActivate | (repaint ? 0 : kSwpNoRedraw));
}

int platBringWindowToTop(WindowHandle window)
{
    return platSetWindowPos(window, kHwndTop, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize);
}
