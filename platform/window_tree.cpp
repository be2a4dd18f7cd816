// Stacking order and hit testing: raising and lowering windows with owned windows kept
// above their owners and topmost windows above the rest, the window under a screen point
// and the child at a client point. Called through window.h by the shell's pickers and
// by the queue when it routes mouse input.
#include <cstdlib>
#include <cstring>

#include "platform/window_dc_internal.h"
#include "platform/window_internal.h"

// ================================ Stacking order ================================

// Topmost band: the window or one of its owners is topmost.
static int isTopmostBand(const PlatWindow* record)
{
    for (int depth = 0; record && depth < 64; depth++) {
        if (record->exStyle & kWsExTopmost)
            return 1;
        record = findWindowRecord(record->owner);
    }
    return 0;
}

// Index of the first window of the normal band in the top-level list.
static int firstNormalBandIndex()
{
    for (int i = 0; i < gTopLevelList.count; i++) {
        PlatWindow* other = findWindowRecord(gTopLevelList.items[i]);
        if (other && !isTopmostBand(other))
            return i;
    }
    return gTopLevelList.count;
}

// Raises the windows owned by `owner`, keeping their order, so they stay above it.
static void raiseOwnedWindows(WindowHandle owner)
{
    int count = gTopLevelList.count;
    WindowHandle* snapshot = (WindowHandle*)malloc(sizeof(WindowHandle) * (count + 1));
    if (!snapshot)
        return;
    if (count > 0)
        memcpy(snapshot, gTopLevelList.items, sizeof(WindowHandle) * count);
    for (int i = count - 1; i >= 0; i--) {   // bottom first: the top one ends on top
        PlatWindow* owned = findWindowRecord(snapshot[i]);
        if (owned && owned->owner == owner)
            raiseInStackingOrder(owned);
    }
    free(snapshot);
}

// Puts the window on top of its siblings (top-level: of its band), then its owned
// windows above it.
void raiseInStackingOrder(PlatWindow* record)
{
    PlatHandleList* siblings = siblingListOf(record);
    if (!siblings)
        return;
    removeHandle(siblings, record->handle);
    if (record->parent) {
        insertHandleAt(siblings, 0, record->handle);
        noteWindowLayoutChanged();
        return;
    }
    insertHandleAt(siblings, isTopmostBand(record) ? 0 : firstNormalBandIndex(), record->handle);
    raiseOwnedWindows(record->handle);
}

// Puts the window at the bottom of its siblings (of its band, and never below its owner).
void lowerToBottom(PlatWindow* record)
{
    PlatHandleList* siblings = siblingListOf(record);
    if (!siblings)
        return;
    removeHandle(siblings, record->handle);
    if (record->parent) {
        appendHandle(siblings, record->handle);
        noteWindowLayoutChanged();
        return;
    }
    int position = isTopmostBand(record) ? firstNormalBandIndex() : siblings->count;
    int ownerPosition = record->owner ? findHandle(siblings, record->owner) : -1;
    if (ownerPosition >= 0 && ownerPosition < position)
        position = ownerPosition;
    insertHandleAt(siblings, position, record->handle);
}

int platListWindowsInZOrder(WindowHandle parent, WindowHandle* out, int capacity)
{
    const PlatHandleList* list = &gTopLevelList;
    if (parent) {
        PlatWindow* record = findWindowRecord(parent);
        if (!record)
            return 0;
        list = &record->children;
    }
    int count = 0;
    for (int i = 0; i < list->count && count < capacity && out; i++)
        out[count++] = list->items[i];
    return count;
}

// ================================ Hit testing ================================

// Statics without the notify style and group boxes let the mouse through to what lies
// below, as the dialog labels and frames expect.
static int isMouseTransparent(const PlatWindow* record)
{
    if (isClassNamed(record, "STATIC"))
        return !(record->style & kSsNotify);
    if (isClassNamed(record, "BUTTON"))
        return (record->style & kBsTypeMask) == kBsGroupBox;
    return 0;
}

// Non-client part of a point inside the window rectangle.
static int hitTestFrame(const PlatWindow* record, const PlatRect* window, const PlatRect* client,
                        PlatPoint point)
{
    if (point.x >= client->right && point.y >= client->top && point.y < client->bottom &&
        (record->style & kWsVScroll))
        return kHtVScroll;
    if (point.y >= client->bottom && point.x >= client->left && point.x < client->right &&
        (record->style & kWsHScroll))
        return kHtHScroll;
    PlatRect insets;
    computeNonClientInsets(record, &insets);
    int frame = insets.left;
    if (record->style & kWsThickFrame) {
        int left = point.x < window->left + frame, right = point.x >= window->right - frame;
        int top = point.y < window->top + frame, bottom = point.y >= window->bottom - frame;
        if (top)
            return left ? kHtTopLeft : right ? kHtTopRight : kHtTop;
        if (bottom)
            return left ? kHtBottomLeft : right ? kHtBottomRight : kHtBottom;
        if (left)
            return kHtLeft;
        if (right)
            return kHtRight;
    } else if (point.x < window->left + frame || point.x >= window->right - frame ||
               point.y < window->top + frame || point.y >= window->bottom - frame) {
        return kHtBorder;
    }
    int captionBottom = window->top + frame;
    if ((record->style & kWsCaption) == kWsCaption) {
        captionBottom += gMetrics.captionHeight;
        if (point.y < captionBottom)
            return kHtCaption;
    }
    if (!record->parent && record->menuBar && point.y < captionBottom + gMetrics.menuBarHeight)
        return kHtMenu;
    return kHtBorder;
}

// Hit-test code of a screen point: client, transparent client, or the frame part.
int platHitTest(WindowHandle window, PlatPoint screenPoint)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return kHtError;
    PlatRect windowRect, client;
    getWindowScreenRect(record, &windowRect);
    if (!isPointInWindowRect(&windowRect, screenPoint))
        return kHtNowhere;
    getClientScreenRect(record, &client);
    if (isPointInWindowRect(&client, screenPoint))
        return isMouseTransparent(record) ? kHtTransparent : kHtClient;
    return hitTestFrame(record, &windowRect, &client, screenPoint);
}

// The deepest window under a screen point inside `record` (which contains the point).
static WindowHandle descendAtPoint(PlatWindow* record, PlatPoint point)
{
    PlatRect client;
    getClientScreenRect(record, &client);
    if (!isPointInWindowRect(&client, point))
        return record->handle;
    for (int i = 0; i < record->children.count; i++) {
        PlatWindow* child = findWindowRecord(record->children.items[i]);
        if (!child || !(child->style & kWsVisible))
            continue;
        PlatRect rect;
        getWindowScreenRect(child, &rect);
        if (!isPointInWindowRect(&rect, point))
            continue;
        if (child->style & kWsDisabled)
            return record->handle;
        if (isMouseTransparent(child))
            continue;
        return descendAtPoint(child, point);
    }
    return record->handle;
}

// Topmost shown top-level window containing the point, then down through its children.
WindowHandle platWindowFromPoint(PlatPoint screenPoint)
{
    for (int i = 0; i < gTopLevelList.count; i++) {
        PlatWindow* record = findWindowRecord(gTopLevelList.items[i]);
        if (!record || !(record->style & kWsVisible) || record->minimized)
            continue;
        PlatRect rect;
        getWindowScreenRect(record, &rect);
        if (isPointInWindowRect(&rect, screenPoint))
            return descendAtPoint(record, screenPoint);
    }
    return kNoWindow;
}

// Direct child at a client point, top first; the flags skip hidden, disabled or
// transparent children. The parent when no child is there, kNoWindow outside it.
WindowHandle platChildWindowFromPoint(WindowHandle parent, PlatPoint clientPoint, uint32_t flags)
{
    PlatWindow* record = findWindowRecord(parent);
    if (!record)
        return kNoWindow;
    PlatRect client = {0, 0, clientWidthOf(record), clientHeightOf(record)};
    if (!isPointInWindowRect(&client, clientPoint))
        return kNoWindow;
    for (int i = 0; i < record->children.count; i++) {
        PlatWindow* child = findWindowRecord(record->children.items[i]);
        if (!child)
            continue;
        if ((flags & kCwpSkipInvisible) && !(child->style & kWsVisible))
            continue;
        if ((flags & kCwpSkipDisabled) && (child->style & kWsDisabled))
            continue;
        if ((flags & kCwpSkipTransparent) && (child->exStyle & kWsExTransparent))
            continue;
        if (isPointInWindowRect(&child->rect, clientPoint))
            return child->handle;
    }
    return parent;
}
