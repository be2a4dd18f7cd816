// Update regions and painting: invalidating and validating client rectangles, the
// search for windows that need a paint message, begin and end paint with the erase
// message, and the default erase onto the surface. Called through window.h, by the
// queue (paint synthesis) and by the default window procedure.
#include <cstdlib>
#include <cstring>

#include "platform/image.h"
#include "platform/nonclient.h"
#include "platform/window_dc_internal.h"
#include "platform/window_internal.h"

// ================================ Globals ================================

PlatPaintHooks gPaintHooks = {nullptr, nullptr, nullptr}; // set by the drawing layer
static WindowHandle gErasingWindow = kNoWindow;  // window inside begin paint's erase
static PlatRect gErasingRect = {0, 0, 0, 0};     // its area being painted, client coords
static const int kMaxUpdateRects = 32;           // beyond this the region is one box
static int gWindowsWithRegion = 0;               // windows whose region is not empty: an
                                                 // empty queue is found without a tree walk
static PlatRect gPaintingRects[kMaxUpdateRects];  // the region begin paint took, for its DC
static int gPaintingCount = 0;                   // rectangles in gPaintingRects (0: use the box)

void platSetPaintHooks(const PlatPaintHooks* hooks)
{
    if (hooks)
        gPaintHooks = *hooks;
    else
        memset(&gPaintHooks, 0, sizeof(gPaintHooks));
}

// ================================ Rectangle lists ================================

// Appends a rectangle to the region; 1, or 0 when memory ran out.
static int appendUpdateRect(PlatWindow* record, const PlatRect* rect)
{
    if (record->updateCount == record->updateCapacity) {
        int capacity = record->updateCapacity ? record->updateCapacity * 2 : 4;
        void* grown = realloc(record->updateRects, sizeof(PlatRect) * capacity);
        if (!grown)
            return 0;
        record->updateRects = (PlatRect*)grown;
        record->updateCapacity = capacity;
    }
    if (record->updateCount == 0)
        gWindowsWithRegion++;
    record->updateRects[record->updateCount++] = *rect;
    return 1;
}

// Bounding box of the region (empty rectangle when the region is empty).
static PlatRect updateBounds(const PlatWindow* record)
{
    PlatRect bounds = {0, 0, 0, 0};
    for (int i = 0; i < record->updateCount; i++)
        uniteWindowRects(&bounds, &bounds, &record->updateRects[i]);
    return bounds;
}

// Adds a client rectangle (null: the whole client area) to the region.
void addUpdateRect(PlatWindow* record, const PlatRect* clientRect, int erase)
{
    PlatRect client = {0, 0, clientWidthOf(record), clientHeightOf(record)};
    PlatRect rect = client;
    if (clientRect && !intersectWindowRects(&rect, clientRect, &client))
        return;
    if (isWindowRectEmpty(&rect))
        return;
    if (erase)
        record->updateErase = 1;
    for (int i = 0; i < record->updateCount; i++) {
        PlatRect* have = &record->updateRects[i];
        if (rect.left >= have->left && rect.top >= have->top && rect.right <= have->right &&
            rect.bottom <= have->bottom)
            return;
    }
    if (record->updateCount >= kMaxUpdateRects) {
        PlatRect bounds = updateBounds(record);
        uniteWindowRects(&bounds, &bounds, &rect);
        record->updateRects[0] = bounds;
        record->updateCount = 1;
        return;
    }
    appendUpdateRect(record, &rect);
}

void clearUpdateRegion(PlatWindow* record)
{
    if (record->updateCount > 0)
        gWindowsWithRegion--;
    record->updateCount = 0;
    record->updateErase = 0;
}

void resetUpdateRegionCount()
{
    gWindowsWithRegion = 0;
}

int hasUpdateRegion(const PlatWindow* record)
{
    return record->updateCount > 0;
}

// Removes a rectangle from every rectangle of the list (each splits into at most four).
static void subtractFromList(PlatRect** rects, int* count, int* capacity, const PlatRect* cut)
{
    int original = *count;
    for (int i = 0; i < original; i++) {
        PlatRect piece = (*rects)[i], overlap;
        if (!intersectWindowRects(&overlap, &piece, cut))
            continue;
        PlatRect parts[4] = {{piece.left, piece.top, piece.right, overlap.top},
                             {piece.left, overlap.bottom, piece.right, piece.bottom},
                             {piece.left, overlap.top, overlap.left, overlap.bottom},
                             {overlap.right, overlap.top, piece.right, overlap.bottom}};
        (*rects)[i].right = (*rects)[i].left;   // emptied; dropped below
        for (int p = 0; p < 4; p++) {
            if (isWindowRectEmpty(&parts[p]))
                continue;
            if (*count == *capacity) {
                int grown = *capacity ? *capacity * 2 : 4;
                void* more = realloc(*rects, sizeof(PlatRect) * grown);
                if (!more)
                    return;
                *rects = (PlatRect*)more;
                *capacity = grown;
            }
            (*rects)[(*count)++] = parts[p];
        }
    }
    int kept = 0;
    for (int i = 0; i < *count; i++)
        if (!isWindowRectEmpty(&(*rects)[i]))
            (*rects)[kept++] = (*rects)[i];
    *count = kept;
}

// ================================ Queries ================================

// The window and all its ancestors are visible (and it is not minimised).
int isRecordShown(const PlatWindow* record)
{
    for (int depth = 0; record && depth < 256; depth++) {
        if (!(record->style & kWsVisible) || record->minimized)
            return 0;
        if (!record->parent)
            return 1;
        record = findWindowRecord(record->parent);
    }
    return 0;
}

// First shown window of the list (or below it) with a non-empty region, parents before
// children, in stacking order.
static WindowHandle searchPaintTree(const PlatHandleList* list)
{
    for (int i = 0; i < list->count; i++) {
        PlatWindow* record = findWindowRecord(list->items[i]);
        if (!record || !(record->style & kWsVisible) || record->minimized)
            continue;
        if (hasUpdateRegion(record))
            return record->handle;
        WindowHandle child = searchPaintTree(&record->children);
        if (child)
            return child;
    }
    return kNoWindow;
}

WindowHandle findWindowNeedingPaint(WindowHandle filter)
{
    if (gWindowsWithRegion == 0)
        return kNoWindow;
    if (filter) {
        PlatWindow* record = findWindowRecord(filter);
        if (!record || !isRecordShown(record))
            return kNoWindow;
        return hasUpdateRegion(record) ? filter : searchPaintTree(&record->children);
    }
    return searchPaintTree(&gTopLevelList);
}

// Marks the part of the parent that a child uncovers (rectangle in parent client coords).
void invalidateUnderChild(PlatWindow* record, const PlatRect* rectInParent)
{
    PlatWindow* parent = findWindowRecord(record->parent);
    if (parent)
        addUpdateRect(parent, rectInParent, 1);
}

// ================================ Public operations ================================

// Invalidates the children a parent without clip-children paints over.
static void invalidateChildrenUnder(PlatWindow* record, const PlatRect* clientRect, int erase)
{
    if (record->style & kWsClipChildren)
        return;
    for (int i = 0; i < record->children.count; i++) {
        PlatWindow* child = findWindowRecord(record->children.items[i]);
        if (!child || !(child->style & kWsVisible))
            continue;
        PlatRect overlap;
        if (!intersectWindowRects(&overlap, clientRect, &child->rect))
            continue;
        PlatPoint origin = {0, 0};
        platClientToScreen(child->handle, &origin);
        platScreenToClient(record->handle, &origin);
        PlatRect inChild = {overlap.left - origin.x, overlap.top - origin.y,
                            overlap.right - origin.x, overlap.bottom - origin.y};
        addUpdateRect(child, &inChild, erase);
        platRedrawNonClient(child->handle);   // the parent's erase may cover its frame
        invalidateChildrenUnder(child, &inChild, erase);
    }
}

// Adds a client rectangle (null: all) to the update region, and to the children below
// it when the window does not clip its children.
int platInvalidateRect(WindowHandle window, const PlatRect* rect, int erase)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return 0;
    PlatRect client = {0, 0, clientWidthOf(record), clientHeightOf(record)};
    PlatRect area = client;
    if (rect && !intersectWindowRects(&area, rect, &client))
        return 1;
    addUpdateRect(record, &area, erase);
    invalidateChildrenUnder(record, &area, erase);
    return 1;
}

// Removes a rectangle (null: all) from the update region.
int platValidateRect(WindowHandle window, const PlatRect* rect)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return 0;
    if (!rect) {
        clearUpdateRegion(record);
        flushNonClientRequest(window);   // no paint will come to draw a waiting frame
        return 1;
    }
    int hadRegion = record->updateCount > 0;
    subtractFromList(&record->updateRects, &record->updateCount, &record->updateCapacity, rect);
    if (record->updateCount == 0) {
        record->updateErase = 0;
        if (hadRegion)
            gWindowsWithRegion--;
    }
    flushNonClientRequest(window);   // no paint will come to draw a waiting frame
    return 1;
}

int platGetUpdateRect(WindowHandle window, PlatRect* out)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return 0;
    PlatRect bounds = updateBounds(record);
    if (out)
        *out = bounds;
    return hasUpdateRegion(record) ? 1 : 0;
}

// Paints the window now when it needs it, then its children.
int platUpdateWindow(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return 0;
    if (hasUpdateRegion(record) && isRecordShown(record))
        platSendMessage(window, kMsgPaint, 0, 0);
    record = findWindowRecord(window);
    if (!record)
        return 1;
    int count = record->children.count;
    WindowHandle* children = (WindowHandle*)malloc(sizeof(WindowHandle) * (count + 1));
    if (!children)
        return 1;
    if (count > 0)
        memcpy(children, record->children.items, sizeof(WindowHandle) * count);
    for (int i = 0; i < count; i++)
        platUpdateWindow(children[i]);
    free(children);
    return 1;
}

// Starts a paint: takes the bounding box of the region, empties the region, gets the DC
// from the drawing hooks and sends the erase message when the region asked for it.
DcHandle platBeginPaint(WindowHandle window, PlatPaintRecord* paint)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record || !paint)
        return 0;
    if (record->nonClientPending) {
        // The frame first, as the client area is painted over what is inside it.
        flushNonClientRequest(window);
        record = findWindowRecord(window);
        if (!record)
            return 0;
    }
    paint->paintRect = updateBounds(record);
    int erase = record->updateErase;
    gPaintingCount = record->updateCount <= kMaxUpdateRects ? record->updateCount : 0;
    if (gPaintingCount > 0)
        memcpy(gPaintingRects, record->updateRects, sizeof(PlatRect) * gPaintingCount);
    clearUpdateRegion(record);
    paint->dc = gPaintHooks.getPaintDc ? gPaintHooks.getPaintDc(window, &paint->paintRect) : 0;
    gPaintingCount = 0;
    paint->erase = erase;
    if (erase) {
        WindowHandle outerWindow = gErasingWindow;
        PlatRect outerRect = gErasingRect;
        gErasingWindow = window;
        gErasingRect = paint->paintRect;
        paint->erase = platSendMessage(window, kMsgEraseBkgnd, (uintptr_t)paint->dc, 0) ? 0 : 1;
        gErasingWindow = outerWindow;
        gErasingRect = outerRect;
    }
    return paint->dc;
}

// The rectangles of the region being painted, while begin paint asks for its device
// context; 0 when only the bounding box is known.
int getPaintingRegion(const PlatRect** rects)
{
    *rects = gPaintingRects;
    return gPaintingCount;
}

int platEndPaint(WindowHandle window, const PlatPaintRecord* paint)
{
    if (!paint)
        return 0;
    if (paint->dc && gPaintHooks.releasePaintDc)
        gPaintHooks.releasePaintDc(window, paint->dc);
    return platIsWindow(window);
}

// ================================ Default erase ================================

// Fills the client area being painted with the class brush, leaving children alone
// when the window clips them. Returns 1 when something was erased.
int eraseWithClassBrush(WindowHandle window, DcHandle dc)
{
    PlatWindow* record = findWindowRecord(window);
    const PlatClassRecord* windowClass = classOfWindow(record);
    if (!record || !windowClass)
        return 0;
    if (gPaintHooks.eraseBackground)
        return gPaintHooks.eraseBackground(window, dc, windowClass->background);
    uint32_t colour;
    if (!platGetBrushColour(windowClass->background, &colour))
        return 0;
    PlatImage* image;
    PlatRect client;
    if (!platGetWindowSurface(window, &image, &client, nullptr))
        return 0;
    PlatRect area = {0, 0, client.right - client.left, client.bottom - client.top};
    if (gErasingWindow == window)
        intersectWindowRects(&area, &area, &gErasingRect);
    int count = 0, capacity = 4;
    PlatRect* rects = (PlatRect*)malloc(sizeof(PlatRect) * capacity);
    if (!rects)
        return 0;
    rects[count++] = area;
    for (int i = 0; (record->style & kWsClipChildren) && i < record->children.count; i++) {
        PlatWindow* child = findWindowRecord(record->children.items[i]);
        if (child && (child->style & kWsVisible))
            subtractFromList(&rects, &count, &capacity, &child->rect);
    }
    PlatRect clientInImage = client;
    for (int i = 0; i < count; i++) {
        PlatRect fill = {rects[i].left + client.left, rects[i].top + client.top,
                         rects[i].right + client.left, rects[i].bottom + client.top};
        if (intersectWindowRects(&fill, &fill, &clientInImage))
            platFillImageRect(image, &fill, colour);
    }
    free(rects);
    return 1;
}
