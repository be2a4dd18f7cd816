// Device contexts: the context table, display, memory and image contexts, selecting
// objects, the saved-state stack, drawing modes, mapping modes and device capabilities.
// Called by the shell's drawing port, the window system (window contexts) and printing.
#include "platform/gdi_internal.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

std::vector<GdiDc> gDcs;          // slot 0 unused so that no handle is 0
int32_t gDcFreeHead = -1;         // oldest free slot, -1 when none
int32_t gDcFreeTail = -1;         // newest free slot (slots are reused oldest first)
PlatDeviceCaps gScreenCaps;       // the display's capabilities
bool gScreenCapsSet = false;      // gScreenCaps filled
GdiHandle gDefaultBitmap = 0;     // the 1 x 1 monochrome bitmap of fresh memory contexts


void fillScreenCaps(PlatDeviceCaps* caps, int32_t width, int32_t height, int32_t bits)
{
    std::memset(caps, 0, sizeof(*caps));
    caps->values[kCapsHorzRes] = width;
    caps->values[kCapsVertRes] = height;
    caps->values[kCapsBitsPixel] = bits;
    caps->values[kCapsPlanes] = 1;
    caps->values[kCapsLogPixelsX] = 96;
    caps->values[kCapsLogPixelsY] = 96;
    caps->values[kCapsHorzSize] = int32_t(width * 254 / 960);
    caps->values[kCapsVertSize] = int32_t(height * 254 / 960);
    caps->values[kCapsNumColours] = bits > 8 ? -1 : (1 << bits);
    caps->values[kCapsSizePalette] = bits > 8 ? 0 : (1 << bits);
    caps->values[kCapsTechnology] = kTechnologyRasterDisplay;
}

const PlatDeviceCaps& screenCaps()
{
    if (!gScreenCapsSet) {
        fillScreenCaps(&gScreenCaps, 1280, 1024, 32);
        gScreenCapsSet = true;
    }
    return gScreenCaps;
}

GdiHandle defaultBitmap()
{
    if (!findGdiObject(gDefaultBitmap, kGdiKindBitmap)) {
        gDefaultBitmap = platCreateBitmap(1, 1, 1, nullptr);
        GdiObject* object = findGdiObject(gDefaultBitmap, kGdiKindBitmap);
        if (object)
            object->stock = true;
    }
    return gDefaultBitmap;
}

void retainState(const GdiDcState& s)
{
    retainGdiObject(s.pen);
    retainGdiObject(s.brush);
    retainGdiObject(s.font);
    retainGdiObject(s.bitmap);
    retainGdiObject(s.palette);
}

void releaseState(const GdiDcState& s)
{
    releaseGdiObject(s.pen);
    releaseGdiObject(s.brush);
    releaseGdiObject(s.font);
    releaseGdiObject(s.bitmap);
    releaseGdiObject(s.palette);
}

// Fills a state with the defaults of a fresh context (objects not yet retained).
void setDefaultState(GdiDcState* s, GdiHandle bitmap)
{
    *s = GdiDcState();
    s->pen = platGetStockObject(kStockBlackPen);
    s->brush = platGetStockObject(kStockWhiteBrush);
    s->font = platGetStockObject(kStockSystemFont);
    s->palette = platGetStockObject(kStockDefaultPalette);
    s->bitmap = bitmap;
    s->rop2 = kRop2CopyPen;
    s->bkMode = kBkOpaque;
    s->polyFillMode = kFillAlternate;
    s->stretchMode = kStretchBlackOnWhite;
    s->mapMode = kMapText;
    s->textColour = platRgb(0, 0, 0);
    s->bkColour = platRgb(255, 255, 255);
    s->windowExt = {1, 1};
    s->viewportExt = {1, 1};
}

int32_t dcIndex(const GdiDc* dc)
{
    return int32_t(dc - gDcs.data());
}

// Points a memory context at the bitmap of its state and marks the bitmap as held.
void attachStateBitmap(GdiDc* dc)
{
    GdiObject* object = findGdiObject(dc->state.bitmap, kGdiKindBitmap);
    PlatImage* image = &dc->bitmapImage;
    if (!object) {
        std::memset(image, 0, sizeof(*image));
        return;
    }
    *image = object->bitmap.image;
    if (!object->stock)
        object->bitmap.selectedIn = DcHandle(((dc->generation & 0xFFFu) << kHandleIndexBits) |
                                             uint32_t(dcIndex(dc)));
    invalidateDcClip(dc);
}

void detachStateBitmap(GdiDc* dc)
{
    GdiObject* object = findGdiObject(dc->state.bitmap, kGdiKindBitmap);
    if (object && !object->stock)
        object->bitmap.selectedIn = 0;
}

DcHandle addDc(int kind, GdiDc** record)
{
    if (gDcs.empty())
        gDcs.resize(1);
    int32_t index;
    if (gDcFreeHead >= 0) {
        index = gDcFreeHead;
        gDcFreeHead = gDcs[index].nextFree;
        if (gDcFreeHead < 0)
            gDcFreeTail = -1;
    } else {
        if (gDcs.size() > kHandleIndexMask)
            return 0;
        index = int32_t(gDcs.size());
        gDcs.push_back(GdiDc());
    }
    GdiDc& dc = gDcs[index];
    dc.kind = kind;
    dc.nextFree = -1;
    dc.caps = screenCaps();
    *record = &dc;
    return ((dc.generation & 0xFFFu) << kHandleIndexBits) | uint32_t(index);
}

int64_t roundDiv(int64_t num, int64_t den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den);
}

// Keeps one scale in both directions in the isotropic mode: the larger magnitude of
// viewport per window unit is brought down to the smaller one.
void fitIsotropic(GdiDcState* s)
{
    if (s->mapMode != kMapIsotropic || s->windowExt.x == 0 || s->windowExt.y == 0)
        return;
    double sx = double(s->viewportExt.x) / s->windowExt.x;
    double sy = double(s->viewportExt.y) / s->windowExt.y;
    double ax = sx < 0 ? -sx : sx;
    double ay = sy < 0 ? -sy : sy;
    if (ax > ay)
        s->viewportExt.x = int32_t((sx < 0 ? -ay : ay) * s->windowExt.x);
    else if (ay > ax)
        s->viewportExt.y = int32_t((sy < 0 ? -ax : ax) * s->windowExt.y);
}

} // namespace

// ===== table =====

GdiDc* findDc(DcHandle handle)
{
    int32_t index = int32_t(handle & kHandleIndexMask);
    if (index <= 0 || index >= int32_t(gDcs.size()))
        return nullptr;
    GdiDc& dc = gDcs[index];
    if (dc.kind == 0 || (((dc.generation & 0xFFFu) << kHandleIndexBits) | uint32_t(index)) != handle)
        return nullptr;
    return &dc;
}

bool platIsDc(DcHandle dc)
{
    return findDc(dc) != nullptr;
}

void platSetScreenProfile(int32_t width, int32_t height, int32_t bitsPerPixel)
{
    fillScreenCaps(&gScreenCaps, width, height, bitsPerPixel);
    gScreenCapsSet = true;
}

void platGetScreenCaps(PlatDeviceCaps* caps)
{
    *caps = screenCaps();
}

void platMakePageCaps(int32_t paperWidth, int32_t paperHeight, int32_t dpi, int32_t marginX,
                      int32_t marginY, PlatDeviceCaps* caps)
{
    std::memset(caps, 0, sizeof(*caps));
    int32_t width = paperWidth - 2 * marginX, height = paperHeight - 2 * marginY;
    caps->values[kCapsHorzRes] = width;
    caps->values[kCapsVertRes] = height;
    caps->values[kCapsBitsPixel] = 32;
    caps->values[kCapsPlanes] = 1;
    caps->values[kCapsLogPixelsX] = dpi;
    caps->values[kCapsLogPixelsY] = dpi;
    caps->values[kCapsPhysicalWidth] = paperWidth;
    caps->values[kCapsPhysicalHeight] = paperHeight;
    caps->values[kCapsPhysicalOffsetX] = marginX;
    caps->values[kCapsPhysicalOffsetY] = marginY;
    caps->values[kCapsHorzSize] = dpi > 0 ? int32_t(int64_t(width) * 254 / (int64_t(dpi) * 10)) : 0;
    caps->values[kCapsVertSize] = dpi > 0 ? int32_t(int64_t(height) * 254 / (int64_t(dpi) * 10)) : 0;
    caps->values[kCapsNumColours] = -1;
    caps->values[kCapsTechnology] = kTechnologyRasterPrinter;
}

DcHandle platCreateDisplayDc()
{
    GdiDc* dc = nullptr;
    DcHandle h = addDc(kDcDisplay, &dc);
    if (!h)
        return 0;
    setDefaultState(&dc->state, 0);
    retainState(dc->state);
    invalidateDcClip(dc);
    return h;
}

DcHandle platCreateCompatibleDc(DcHandle reference)
{
    if (reference && !findDc(reference))
        return 0;
    GdiHandle bitmap = defaultBitmap();
    GdiDc* dc = nullptr;
    DcHandle h = addDc(kDcMemory, &dc);
    if (!h)
        return 0;
    GdiDc* ref = reference ? findDc(reference) : nullptr;
    if (ref)
        dc->caps = ref->caps;
    setDefaultState(&dc->state, bitmap);
    retainState(dc->state);
    attachStateBitmap(dc);
    return h;
}

DcHandle platCreateImageDc(PlatImage* image, const PlatDeviceCaps* caps)
{
    GdiDc* dc = nullptr;
    DcHandle h = addDc(kDcImage, &dc);
    if (!h)
        return 0;
    if (caps)
        dc->caps = *caps;
    setDefaultState(&dc->state, 0);
    retainState(dc->state);
    dc->target = image;
    dc->visible = {0, 0, image ? image->width : 0, image ? image->height : 0};
    invalidateDcClip(dc);
    return h;
}

bool platSetDcTarget(DcHandle handle, PlatImage* image, PlatPoint origin, const PlatRect* visible)
{
    GdiDc* dc = findDc(handle);
    if (!dc || dc->kind != kDcImage)
        return false;
    dc->target = image;
    dc->origin = origin;
    if (visible)
        dc->visible = *visible;
    else
        dc->visible = {0, 0, image ? image->width - origin.x : 0, image ? image->height - origin.y : 0};
    invalidateDcClip(dc);
    return true;
}

bool platSetDcVisibleRects(DcHandle handle, const PlatRect* rects, int count)
{
    GdiDc* dc = findDc(handle);
    if (!dc || dc->kind != kDcImage || count < 0)
        return false;
    dc->visibleRects.clear();
    dc->hasVisibleRects = count > 0;
    for (int i = 0; i < count; ++i) {
        GdiRectList one, merged;
        setRectList(&one, rects[i]);
        combineRectLists(dc->visibleRects, one, kCombineOr, &merged);
        dc->visibleRects.swap(merged);
    }
    invalidateDcClip(dc);
    return true;
}

bool platResetDc(DcHandle handle)
{
    GdiDc* dc = findDc(handle);
    if (!dc)
        return false;
    for (const GdiDcState& s : dc->saved)
        releaseState(s);
    dc->saved.clear();
    GdiHandle bitmap = dc->state.bitmap;
    retainGdiObject(bitmap);
    releaseState(dc->state);
    setDefaultState(&dc->state, bitmap);
    retainGdiObject(dc->state.pen);
    retainGdiObject(dc->state.brush);
    retainGdiObject(dc->state.font);
    retainGdiObject(dc->state.palette);
    invalidateDcClip(dc);
    return true;
}

bool platDeleteDc(DcHandle handle)
{
    GdiDc* dc = findDc(handle);
    if (!dc)
        return false;
    detachStateBitmap(dc);
    for (const GdiDcState& s : dc->saved)
        releaseState(s);
    releaseState(dc->state);
    int32_t index = dcIndex(dc);
    uint32_t generation = dc->generation + 1;
    *dc = GdiDc();
    dc->generation = generation;
    dc->nextFree = -1;
    if (gDcFreeTail >= 0)
        gDcs[gDcFreeTail].nextFree = index;
    else
        gDcFreeHead = index;
    gDcFreeTail = index;
    return true;
}

int32_t platGetDeviceCaps(DcHandle handle, int index)
{
    GdiDc* dc = findDc(handle);
    if (!dc || index < 0 || index >= kCapsCount)
        return 0;
    if (dc->kind == kDcMemory && isMonochromeDc(dc) && index == kCapsBitsPixel)
        return 1;
    return dc->caps.values[index];
}

PlatImage* getDcImage(GdiDc* dc)
{
    if (dc->kind == kDcMemory)
        return dc->bitmapImage.pixels ? &dc->bitmapImage : nullptr;
    return dc->kind == kDcImage ? dc->target : nullptr;
}

bool isMonochromeDc(const GdiDc* dc)
{
    if (dc->kind != kDcMemory)
        return false;
    GdiObject* object = findGdiObject(dc->state.bitmap, kGdiKindBitmap);
    return object && object->bitmap.bitsPixel == 1;
}

// ===== objects in contexts =====

GdiHandle platSelectObject(DcHandle handle, GdiHandle object)
{
    GdiDc* dc = findDc(handle);
    GdiObject* record = findGdiObject(object, kGdiKindNone);
    if (!dc || !record || record->deletePending)
        return 0;
    GdiHandle* slot = nullptr;
    switch (record->kind) {
    case kGdiKindPen: slot = &dc->state.pen; break;
    case kGdiKindBrush: slot = &dc->state.brush; break;
    case kGdiKindFont: slot = &dc->state.font; break;
    case kGdiKindRegion: return GdiHandle(platSelectClipRegion(handle, object));
    case kGdiKindPalette: return platSelectPalette(handle, object, false);
    case kGdiKindBitmap: {
        if (dc->kind != kDcMemory)
            return 0;
        DcHandle holder = record->bitmap.selectedIn;
        if (holder && holder != handle && findDc(holder))
            return 0; // a bitmap is in one memory context at a time
        GdiHandle previous = dc->state.bitmap;
        if (previous == object)
            return previous;
        detachStateBitmap(dc);
        retainGdiObject(object);
        dc->state.bitmap = object;
        attachStateBitmap(dc);
        releaseGdiObject(previous); // may free a bitmap deleted while selected
        return previous;
    }
    default: return 0;
    }
    GdiHandle previous = *slot;
    if (previous != object) {
        retainGdiObject(object);
        *slot = object;
        releaseGdiObject(previous);
    }
    return previous;
}

GdiHandle platGetCurrentObject(DcHandle handle, int kind)
{
    GdiDc* dc = findDc(handle);
    if (!dc)
        return 0;
    switch (kind) {
    case kGdiKindPen: return dc->state.pen;
    case kGdiKindBrush: return dc->state.brush;
    case kGdiKindFont: return dc->state.font;
    case kGdiKindBitmap: return dc->state.bitmap;
    case kGdiKindPalette: return dc->state.palette;
    default: return 0;
    }
}

// Palettes are records only: on a true-colour surface they do not change drawing.
GdiHandle platSelectPalette(DcHandle handle, GdiHandle palette, bool background)
{
    (void)background;
    GdiDc* dc = findDc(handle);
    if (!dc || !findGdiObject(palette, kGdiKindPalette))
        return 0;
    GdiHandle previous = dc->state.palette;
    if (previous != palette) {
        retainGdiObject(palette);
        dc->state.palette = palette;
        releaseGdiObject(previous);
    }
    return previous;
}

int platRealizePalette(DcHandle handle)
{
    return findDc(handle) ? 0 : -1; // nothing to map on a true-colour device
}

// ===== saved states =====

int platSaveDc(DcHandle handle)
{
    GdiDc* dc = findDc(handle);
    if (!dc)
        return 0;
    retainState(dc->state);
    dc->saved.push_back(dc->state);
    return int(dc->saved.size());
}

bool platRestoreDc(DcHandle handle, int level)
{
    GdiDc* dc = findDc(handle);
    if (!dc)
        return false;
    int depth = int(dc->saved.size());
    if (level < 0)
        level = depth + 1 + level;
    if (level < 1 || level > depth)
        return false;
    while (int(dc->saved.size()) > level) {
        releaseState(dc->saved.back());
        dc->saved.pop_back();
    }
    GdiDcState restored = dc->saved.back();
    dc->saved.pop_back();
    detachStateBitmap(dc);
    GdiDcState old = dc->state;
    dc->state = restored; // the saved state's holds pass to the current state
    releaseState(old);
    if (dc->kind == kDcMemory)
        attachStateBitmap(dc);
    invalidateDcClip(dc);
    return true;
}

// ===== modes =====

#define DC_SETTER(name, getter, type, field)                 \
    type name(DcHandle handle, type value)                   \
    {                                                        \
        GdiDc* dc = findDc(handle);                          \
        if (!dc)                                             \
            return 0;                                        \
        type previous = dc->state.field;                     \
        dc->state.field = value;                             \
        return previous;                                     \
    }                                                        \
    type getter(DcHandle handle)                             \
    {                                                        \
        GdiDc* dc = findDc(handle);                          \
        return dc ? dc->state.field : 0;                     \
    }

DC_SETTER(platSetBkColour, platGetBkColour, PlatColour, bkColour)
DC_SETTER(platSetTextColour, platGetTextColour, PlatColour, textColour)
DC_SETTER(platSetTextAlign, platGetTextAlign, uint32_t, textAlign)

int platSetRop2(DcHandle handle, int rop2)
{
    GdiDc* dc = findDc(handle);
    if (!dc || rop2 < kRop2Black || rop2 > kRop2White)
        return 0;
    int previous = dc->state.rop2;
    dc->state.rop2 = rop2;
    return previous;
}

int platGetRop2(DcHandle handle)
{
    GdiDc* dc = findDc(handle);
    return dc ? dc->state.rop2 : 0;
}

int platSetBkMode(DcHandle handle, int mode)
{
    GdiDc* dc = findDc(handle);
    if (!dc || (mode != kBkTransparent && mode != kBkOpaque))
        return 0;
    int previous = dc->state.bkMode;
    dc->state.bkMode = mode;
    return previous;
}

int platGetBkMode(DcHandle handle)
{
    GdiDc* dc = findDc(handle);
    return dc ? dc->state.bkMode : 0;
}

int platSetPolyFillMode(DcHandle handle, int mode)
{
    GdiDc* dc = findDc(handle);
    if (!dc || (mode != kFillAlternate && mode != kFillWinding))
        return 0;
    int previous = dc->state.polyFillMode;
    dc->state.polyFillMode = mode;
    return previous;
}

int platGetPolyFillMode(DcHandle handle)
{
    GdiDc* dc = findDc(handle);
    return dc ? dc->state.polyFillMode : 0;
}

int platSetStretchBltMode(DcHandle handle, int mode)
{
    GdiDc* dc = findDc(handle);
    if (!dc || mode < kStretchBlackOnWhite || mode > kStretchHalftone)
        return 0;
    int previous = dc->state.stretchMode;
    dc->state.stretchMode = mode;
    return previous;
}

int platGetStretchBltMode(DcHandle handle)
{
    GdiDc* dc = findDc(handle);
    return dc ? dc->state.stretchMode : 0;
}

// ===== mapping =====

int platSetMapMode(DcHandle handle, int mode)
{
    GdiDc* dc = findDc(handle);
    if (!dc || (mode != kMapText && mode != kMapIsotropic && mode != kMapAnisotropic))
        return 0;
    int previous = dc->state.mapMode;
    dc->state.mapMode = mode;
    if (mode == kMapText) {
        dc->state.windowExt = {1, 1};
        dc->state.viewportExt = {1, 1};
    }
    fitIsotropic(&dc->state);
    return previous;
}

int platGetMapMode(DcHandle handle)
{
    GdiDc* dc = findDc(handle);
    return dc ? dc->state.mapMode : 0;
}

static bool setDcPoint(DcHandle handle, int which, int32_t x, int32_t y, PlatPoint* previous)
{
    GdiDc* dc = findDc(handle);
    if (!dc)
        return false;
    PlatPoint* field = which == 0 ? &dc->state.windowOrg
                     : which == 1 ? &dc->state.viewportOrg
                     : which == 2 ? &dc->state.windowExt
                                  : &dc->state.viewportExt;
    if (previous)
        *previous = *field;
    if (which >= 2) {
        if (dc->state.mapMode == kMapText)
            return true; // extents are fixed in the text mode
        if (x == 0 || y == 0)
            return false;
    }
    *field = {x, y};
    fitIsotropic(&dc->state);
    return true;
}

bool platSetWindowOrg(DcHandle dc, int32_t x, int32_t y, PlatPoint* previous)
{
    return setDcPoint(dc, 0, x, y, previous);
}

bool platSetViewportOrg(DcHandle dc, int32_t x, int32_t y, PlatPoint* previous)
{
    return setDcPoint(dc, 1, x, y, previous);
}

bool platSetWindowExt(DcHandle dc, int32_t cx, int32_t cy, PlatPoint* previous)
{
    return setDcPoint(dc, 2, cx, cy, previous);
}

bool platSetViewportExt(DcHandle dc, int32_t cx, int32_t cy, PlatPoint* previous)
{
    return setDcPoint(dc, 3, cx, cy, previous);
}

// Device coordinates are kept within 32 bits; points beyond are pulled to the limit.
static int32_t clampToInt32(int64_t v)
{
    return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : int32_t(v);
}

PlatPoint mapToDevice(const GdiDc* dc, int32_t x, int32_t y)
{
    const GdiDcState& s = dc->state;
    if (s.mapMode == kMapText)
        return {clampToInt32(int64_t(x) - s.windowOrg.x + s.viewportOrg.x),
                clampToInt32(int64_t(y) - s.windowOrg.y + s.viewportOrg.y)};
    int64_t dx = roundDiv((int64_t(x) - s.windowOrg.x) * s.viewportExt.x, s.windowExt.x);
    int64_t dy = roundDiv((int64_t(y) - s.windowOrg.y) * s.viewportExt.y, s.windowExt.y);
    return {clampToInt32(dx + s.viewportOrg.x), clampToInt32(dy + s.viewportOrg.y)};
}

static PlatPoint mapToLogical(const GdiDc* dc, int32_t x, int32_t y)
{
    const GdiDcState& s = dc->state;
    if (s.mapMode == kMapText)
        return {clampToInt32(int64_t(x) - s.viewportOrg.x + s.windowOrg.x),
                clampToInt32(int64_t(y) - s.viewportOrg.y + s.windowOrg.y)};
    int64_t lx = roundDiv((int64_t(x) - s.viewportOrg.x) * s.windowExt.x, s.viewportExt.x);
    int64_t ly = roundDiv((int64_t(y) - s.viewportOrg.y) * s.windowExt.y, s.viewportExt.y);
    return {clampToInt32(lx + s.windowOrg.x), clampToInt32(ly + s.windowOrg.y)};
}

int32_t scaleWidthToDevice(const GdiDc* dc, int32_t width)
{
    const GdiDcState& s = dc->state;
    if (s.mapMode == kMapText)
        return width;
    int64_t w = roundDiv(int64_t(width) * std::llabs(s.viewportExt.x), std::llabs(s.windowExt.x));
    return w < 1 ? 1 : int32_t(w);
}

// Maps a rectangle and orders its corners, so that mirrored mappings still give
// left <= right and top <= bottom.
PlatRect mapRectToDevice(const GdiDc* dc, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    PlatPoint a = mapToDevice(dc, left, top);
    PlatPoint b = mapToDevice(dc, right, bottom);
    PlatRect r = {a.x, a.y, b.x, b.y};
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

bool platLogicalToDevice(DcHandle handle, PlatPoint* points, int count)
{
    GdiDc* dc = findDc(handle);
    if (!dc || count < 0)
        return false;
    for (int i = 0; i < count; ++i)
        points[i] = mapToDevice(dc, points[i].x, points[i].y);
    return true;
}

bool platDeviceToLogical(DcHandle handle, PlatPoint* points, int count)
{
    GdiDc* dc = findDc(handle);
    if (!dc || count < 0)
        return false;
    for (int i = 0; i < count; ++i)
        points[i] = mapToLogical(dc, points[i].x, points[i].y);
    return true;
}

// ===== effective clip =====

void invalidateDcClip(GdiDc* dc)
{
    dc->clipValid = false;
}

// The device rectangles drawing may touch: the target's bounds, the visible rectangles
// of image contexts and the selected clip, intersected.
const GdiRectList& getEffectiveClip(GdiDc* dc)
{
    if (dc->clipValid)
        return dc->effectiveClip;
    dc->effectiveClip.clear();
    dc->clipValid = true;
    const PlatImage* image = getDcImage(dc);
    if (dc->kind == kDcDisplay || !image || !image->pixels)
        return dc->effectiveClip;
    PlatRect bounds = {-dc->origin.x, -dc->origin.y, image->width - dc->origin.x,
                       image->height - dc->origin.y};
    GdiRectList base, part, out;
    setRectList(&base, bounds);
    if (dc->kind == kDcImage) {
        setRectList(&part, dc->visible);
        combineRectLists(base, part, kCombineAnd, &out);
        base.swap(out);
        if (dc->hasVisibleRects) {
            combineRectLists(base, dc->visibleRects, kCombineAnd, &out);
            base.swap(out);
        }
    }
    if (dc->state.hasClip) {
        combineRectLists(base, dc->state.clip, kCombineAnd, &out);
        base.swap(out);
    }
    dc->effectiveClip.swap(base);
    return dc->effectiveClip;
}
