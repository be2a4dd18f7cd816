// Window device contexts: contexts drawing on a window's part of its top-level surface,
// limited by the clip-children and clip-siblings rules and by visibility; the persistent
// context of own-DC windows; the paint hooks (paint contexts clipped to the update area,
// erasing with the class brush). Called through window_dc.h by the shell's drawing port
// and the controls, and by the window system through the paint and layout hooks.
#include "platform/window_dc.h"

#include <cstddef>
#include <vector>

#include "platform/gdi.h"
#include "platform/queue_internal.h"
#include "platform/window_dc_internal.h"
#include "platform/window_internal.h"

// A context the layer made on a window.
struct WindowDcRecord {
    DcHandle dc;             // the image context
    WindowHandle window;     // window it draws on
    int wholeWindow;         // 1: origin at the window's top left (frame included)
    int own;                 // the window's persistent own-DC context
    int hasPaintClip;        // inside begin / end paint: limited to paintClip
    std::vector<PlatRect> paintClip; // client rectangles being painted
};


// ================================ Globals ================================

static std::vector<WindowDcRecord> gWindowDcs;   // every live window context

// ================================ Rectangle lists ================================

typedef std::vector<PlatRect> RectList;   // non-overlapping rectangles, image coordinates

// Removes `cut` from every rectangle of the list (each splits into at most four pieces).
static void subtractRect(RectList* list, const PlatRect& cut)
{
    RectList out;
    out.reserve(list->size() + 4);
    for (const PlatRect& piece : *list) {
        PlatRect overlap;
        if (!intersectWindowRects(&overlap, &piece, &cut)) {
            out.push_back(piece);
            continue;
        }
        PlatRect parts[4] = {{piece.left, piece.top, piece.right, overlap.top},
                             {piece.left, overlap.bottom, piece.right, piece.bottom},
                             {piece.left, overlap.top, overlap.left, overlap.bottom},
                             {overlap.right, overlap.top, piece.right, overlap.bottom}};
        for (const PlatRect& part : parts)
            if (!isWindowRectEmpty(&part))
                out.push_back(part);
    }
    list->swap(out);
}

// Keeps only the part of every rectangle inside `keep`.
static void intersectList(RectList* list, const PlatRect& keep)
{
    RectList out;
    for (const PlatRect& piece : *list) {
        PlatRect overlap;
        if (intersectWindowRects(&overlap, &piece, &keep))
            out.push_back(overlap);
    }
    list->swap(out);
}

// Window rectangle of a window in its top-level's image.
static int windowRectInImage(WindowHandle window, PlatRect* out)
{
    return platGetWindowSurface(window, nullptr, nullptr, out);
}

// ================================ Geometry ================================

// Points a window context at its window's current place in the surface: the origin at
// the client (or window) top left, readable area the window inside its ancestors,
// drawable rectangles that area without clipped children and siblings, within the paint
// area while painting; a hidden window keeps the readable area and draws nothing.
static void applyDcGeometry(const WindowDcRecord& rec)
{
    static const PlatRect kNone = {0, 0, 0, 0};
    if (rec.window == kNoWindow)
        return;   // the display's context draws nothing anyway
    PlatWindow* record = findWindowRecord(rec.window);
    PlatImage* image = nullptr;
    PlatRect client, whole;
    if (!record || !platGetWindowSurface(rec.window, &image, &client, &whole)) {
        platSetDcTarget(rec.dc, nullptr, PlatPoint{0, 0}, &kNone);
        platSetDcVisibleRects(rec.dc, &kNone, 1);
        return;
    }
    PlatRect area = rec.wholeWindow ? whole : client;
    PlatPoint origin = {area.left, area.top};
    PlatRect bounds = {0, 0, image->width, image->height};
    if (!intersectWindowRects(&area, &area, &bounds))
        area = kNone;
    // Inside every ancestor's client area.
    for (PlatWindow* up = findWindowRecord(record->parent); up && !isWindowRectEmpty(&area);
         up = findWindowRecord(up->parent)) {
        PlatRect upClient;
        if (!platGetWindowSurface(up->handle, nullptr, &upClient, nullptr) ||
            !intersectWindowRects(&area, &area, &upClient))
            area = kNone;
    }
    RectList drawable;
    if (!isWindowRectEmpty(&area) && isRecordShown(record))
        drawable.push_back(area);
    if (!drawable.empty() && (record->style & kWsClipChildren)) {
        for (int i = 0; i < record->children.count; i++) {
            PlatWindow* child = findWindowRecord(record->children.items[i]);
            PlatRect childRect;
            if (child && (child->style & kWsVisible) && windowRectInImage(child->handle, &childRect))
                subtractRect(&drawable, childRect);
        }
    }
    // Higher siblings of the window and of each ancestor that clips its siblings.
    for (PlatWindow* at = record; at && at->parent && !drawable.empty();
         at = findWindowRecord(at->parent)) {
        if (!(at->style & kWsClipSiblings))
            continue;
        PlatWindow* parent = findWindowRecord(at->parent);
        for (int i = 0; parent && i < parent->children.count; i++) {
            if (parent->children.items[i] == at->handle)
                break;   // the rest lie below
            PlatWindow* sibling = findWindowRecord(parent->children.items[i]);
            PlatRect siblingRect;
            if (sibling && (sibling->style & kWsVisible) &&
                windowRectInImage(sibling->handle, &siblingRect))
                subtractRect(&drawable, siblingRect);
        }
    }
    if (rec.hasPaintClip) {
        RectList painted;
        for (const PlatRect& clip : rec.paintClip) {
            RectList piece = drawable;
            PlatRect paint = {clip.left + client.left, clip.top + client.top,
                              clip.right + client.left, clip.bottom + client.top};
            intersectList(&piece, paint);
            for (const PlatRect& part : piece)
                subtractRect(&painted, part);   // the region's rectangles may overlap
            painted.insert(painted.end(), piece.begin(), piece.end());
        }
        drawable.swap(painted);
    }
    PlatRect readable = {area.left - origin.x, area.top - origin.y, area.right - origin.x,
                         area.bottom - origin.y};
    platSetDcTarget(rec.dc, image, origin, &readable);
    for (PlatRect& piece : drawable) {
        piece.left -= origin.x;
        piece.right -= origin.x;
        piece.top -= origin.y;
        piece.bottom -= origin.y;
    }
    if (drawable.empty())
        platSetDcVisibleRects(rec.dc, &kNone, 1);   // one empty rectangle: nothing drawn
    else
        platSetDcVisibleRects(rec.dc, drawable.data(), (int)drawable.size());
}

static WindowDcRecord* findWindowDc(DcHandle dc)
{
    for (WindowDcRecord& rec : gWindowDcs)
        if (rec.dc == dc)
            return &rec;
    return nullptr;
}

// Whether the window's class keeps one context per window.
static int hasOwnDcClass(const PlatWindow* record)
{
    const PlatClassRecord* windowClass = classOfWindow(record);
    return windowClass && (windowClass->style & kCsOwnDc);
}

// A context on the window: the own context of own-DC windows (made on first use), else a
// fresh one. Returns its record, null on failure.
static WindowDcRecord* acquireWindowDc(WindowHandle window, int wholeWindow)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record && window == kNoWindow) {
        // No window: the display's context, as for creating compatible buffers.
        DcHandle display = platCreateDisplayDc();
        if (!display)
            return nullptr;
        gWindowDcs.push_back(WindowDcRecord{display, kNoWindow, 0, 0, 0, {}});
        return &gWindowDcs.back();
    }
    if (!record)
        return nullptr;
    if (!wholeWindow && hasOwnDcClass(record)) {
        WindowDcRecord* own = findWindowDc(record->ownDc);
        if (own && platIsDc(own->dc))
            return own;
    }
    DcHandle dc = platCreateImageDc(nullptr, nullptr);
    if (!dc)
        return nullptr;
    WindowDcRecord rec = {dc, window, wholeWindow, 0, 0, {}};
    if (!wholeWindow && hasOwnDcClass(record)) {
        rec.own = 1;
        platSetWindowOwnDc(window, dc);
    }
    gWindowDcs.push_back(rec);
    applyDcGeometry(gWindowDcs.back());
    return &gWindowDcs.back();
}

// Tells the back-end that the window's top-level surface was drawn on.
void noteSurfaceDrawn(WindowHandle window)
{
    if (gBackend && gBackend->windowChanged) {
        WindowHandle top = platGetAncestorTop(window);
        if (top)
            gBackend->windowChanged(top, kWindowChangeDrawn);
    }
}

// Deletes a fresh context and drops its record (own contexts stay).
static void dropWindowDc(DcHandle dc)
{
    for (size_t i = 0; i < gWindowDcs.size(); i++) {
        if (gWindowDcs[i].dc != dc)
            continue;
        platDeleteDc(dc);
        gWindowDcs.erase(gWindowDcs.begin() + (long)i);
        return;
    }
}

// ================================ Public operations ================================

DcHandle platGetDc(WindowHandle window)
{
    WindowDcRecord* rec = acquireWindowDc(window, 0);
    return rec ? rec->dc : 0;
}

DcHandle platGetWindowDc(WindowHandle window)
{
    WindowDcRecord* rec = acquireWindowDc(window, 1);
    return rec ? rec->dc : 0;
}

int platReleaseDc(WindowHandle window, DcHandle dc)
{
    WindowDcRecord* rec = findWindowDc(dc);
    if (!rec || rec->window != window)
        return 0;
    if (window)
        noteSurfaceDrawn(window);
    if (!rec->own)
        dropWindowDc(dc);
    return 1;
}

WindowHandle platWindowFromDc(DcHandle dc)
{
    WindowDcRecord* rec = findWindowDc(dc);
    return rec ? rec->window : kNoWindow;
}

// ================================ Paint hooks ================================

// A context for begin paint: the window's context limited to the area being painted.
static DcHandle getPaintDc(WindowHandle window, const PlatRect* clip)
{
    WindowDcRecord* rec = acquireWindowDc(window, 0);
    if (!rec)
        return 0;
    rec->hasPaintClip = 1;
    rec->paintClip.clear();
    const PlatRect* rects = nullptr;
    int count = getPaintingRegion(&rects);
    if (count > 0)
        rec->paintClip.assign(rects, rects + count);
    else if (clip)
        rec->paintClip.push_back(*clip);
    applyDcGeometry(*rec);
    return rec->dc;
}

// End paint: the paint limit goes; a fresh context is deleted.
static void releasePaintDc(WindowHandle window, DcHandle dc)
{
    WindowDcRecord* rec = findWindowDc(dc);
    if (!rec)
        return;
    rec->hasPaintClip = 0;
    rec->paintClip.clear();
    noteSurfaceDrawn(window);
    if (rec->own)
        applyDcGeometry(*rec);
    else
        dropWindowDc(dc);
}

// Fills what the context may draw with the brush colour of the class (a stock brush
// index). Without a context, a context of the window's client area is used.
static int eraseBackground(WindowHandle window, DcHandle dc, int brush)
{
    uint32_t pixel;
    if (!platGetBrushColour(brush, &pixel))
        return 0;
    DcHandle target = dc;
    if (!platIsDc(target))
        target = platGetDc(window);
    if (!target)
        return 0;
    GdiHandle fill = platCreateSolidBrush(platPixelToColour(pixel));
    PlatRect box;
    int clipKind = platGetClipBox(target, &box);
    if (fill && clipKind != kRegionError && clipKind != kRegionNull)
        platFillRect(target, &box, fill);
    platDeleteObject(fill);
    if (target != dc)
        platReleaseDc(window, target);
    return 1;
}

void installWindowDcHooks()
{
    PlatPaintHooks hooks = {getPaintDc, releasePaintDc, eraseBackground};
    platSetPaintHooks(&hooks);
}

// ================================ Layout hooks ================================

void noteWindowLayoutChanged()
{
    for (const WindowDcRecord& rec : gWindowDcs)
        applyDcGeometry(rec);
    refreshWindowGlTargets();   // GL targets follow client sizes
}

void noteWindowFreed(WindowHandle window)
{
    if (gWindowDcs.empty()) {
        forgetWindowGl(window);
        return;
    }
    for (size_t i = 0; i < gWindowDcs.size();) {
        if (gWindowDcs[i].window == window) {
            platDeleteDc(gWindowDcs[i].dc);
            gWindowDcs.erase(gWindowDcs.begin() + (long)i);
        } else {
            i++;
        }
    }
    forgetWindowGl(window);
    noteWindowLayoutChanged();   // siblings it clipped may draw there now
}

void resetWindowDcs()
{
    for (const WindowDcRecord& rec : gWindowDcs)
        platDeleteDc(rec.dc);
    gWindowDcs.clear();
    resetWindowGl();
}
