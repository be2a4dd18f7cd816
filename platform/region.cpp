// Regions and clipping: band-sorted rectangle lists, their boolean combinations, region
// objects, and the clip of a device context. Called by the shell's clip helpers, the
// window system (visible parts of windows) and the rest of the drawing layer.
#include "platform/gdi_internal.h"

#include <algorithm>

namespace {

struct Span {
    int32_t x0; // first column
    int32_t x1; // first column past the end
};

// The merged x-intervals of the rectangles of `list` that cover the band [y0, y1).
void collectBandSpans(const GdiRectList& list, int32_t y0, int32_t y1, std::vector<Span>* out)
{
    out->clear();
    for (const PlatRect& r : list)
        if (r.top <= y0 && r.bottom >= y1)
            out->push_back({r.left, r.right});
    std::sort(out->begin(), out->end(), [](const Span& a, const Span& b) { return a.x0 < b.x0; });
    size_t n = 0;
    for (size_t i = 0; i < out->size(); ++i) {
        if (n > 0 && (*out)[i].x0 <= (*out)[n - 1].x1)
            (*out)[n - 1].x1 = std::max((*out)[n - 1].x1, (*out)[i].x1);
        else
            (*out)[n++] = (*out)[i];
    }
    out->resize(n);
}

bool applyCombine(int mode, bool inA, bool inB)
{
    switch (mode) {
    case kCombineAnd: return inA && inB;
    case kCombineOr: return inA || inB;
    case kCombineXor: return inA != inB;
    case kCombineDiff: return inA && !inB;
    default: return inA;
    }
}

// Combines two merged span lists of one band by sweeping their edges.
void combineSpans(const std::vector<Span>& a, const std::vector<Span>& b, int mode,
                  std::vector<Span>* out)
{
    std::vector<int32_t> edges;
    for (const Span& s : a) {
        edges.push_back(s.x0);
        edges.push_back(s.x1);
    }
    for (const Span& s : b) {
        edges.push_back(s.x0);
        edges.push_back(s.x1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    out->clear();
    size_t ia = 0, ib = 0;
    for (size_t e = 0; e + 1 < edges.size(); ++e) {
        int32_t x = edges[e];
        while (ia < a.size() && a[ia].x1 <= x)
            ++ia;
        while (ib < b.size() && b[ib].x1 <= x)
            ++ib;
        bool inA = ia < a.size() && a[ia].x0 <= x;
        bool inB = ib < b.size() && b[ib].x0 <= x;
        if (!applyCombine(mode, inA, inB))
            continue;
        if (!out->empty() && out->back().x1 == x)
            out->back().x1 = edges[e + 1];
        else
            out->push_back({x, edges[e + 1]});
    }
}

bool sameSpans(const std::vector<Span>& a, const std::vector<Span>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x0 != b[i].x0 || a[i].x1 != b[i].x1)
            return false;
    return true;
}

GdiObject* findRegion(GdiHandle region)
{
    return findGdiObject(region, kGdiKindRegion);
}

} // namespace

// ===== rectangle lists =====

void setRectList(GdiRectList* list, const PlatRect& rect)
{
    list->clear();
    if (rect.left < rect.right && rect.top < rect.bottom)
        list->push_back(rect);
}

// out := a op b, band-sorted with equal neighbouring bands merged. `out` must not be
// `a` or `b`.
void combineRectLists(const GdiRectList& a, const GdiRectList& b, int mode, GdiRectList* out)
{
    out->clear();
    std::vector<int32_t> ys;
    for (const PlatRect& r : a) {
        ys.push_back(r.top);
        ys.push_back(r.bottom);
    }
    for (const PlatRect& r : b) {
        ys.push_back(r.top);
        ys.push_back(r.bottom);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::vector<Span> spansA, spansB, band, previous;
    size_t previousStart = 0;
    int32_t previousBottom = 0;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        int32_t y0 = ys[i], y1 = ys[i + 1];
        collectBandSpans(a, y0, y1, &spansA);
        collectBandSpans(b, y0, y1, &spansB);
        combineSpans(spansA, spansB, mode, &band);
        if (band.empty()) {
            previous.clear();
            continue;
        }
        if (!previous.empty() && previousBottom == y0 && sameSpans(previous, band)) {
            for (size_t k = previousStart; k < out->size(); ++k)
                (*out)[k].bottom = y1; // the band continues the one above
        } else {
            previousStart = out->size();
            for (const Span& s : band)
                out->push_back({s.x0, y0, s.x1, y1});
            previous = band;
        }
        previousBottom = y1;
    }
}

int rectListKind(const GdiRectList& list)
{
    return list.empty() ? kRegionNull : list.size() == 1 ? kRegionSimple : kRegionComplex;
}

PlatRect rectListBox(const GdiRectList& list)
{
    if (list.empty())
        return {0, 0, 0, 0};
    PlatRect box = list[0];
    for (const PlatRect& r : list) {
        box.left = std::min(box.left, r.left);
        box.top = std::min(box.top, r.top);
        box.right = std::max(box.right, r.right);
        box.bottom = std::max(box.bottom, r.bottom);
    }
    return box;
}

// ===== region objects =====

GdiHandle platCreateRectRegion(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    GdiObject* record = nullptr;
    GdiHandle h = addGdiObject(kGdiKindRegion, &record);
    if (!h)
        return 0;
    PlatRect r = {std::min(left, right), std::min(top, bottom), std::max(left, right),
                  std::max(top, bottom)};
    setRectList(&record->region, r);
    return h;
}

bool platSetRectRegion(GdiHandle region, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    GdiObject* object = findRegion(region);
    if (!object)
        return false;
    PlatRect r = {std::min(left, right), std::min(top, bottom), std::max(left, right),
                  std::max(top, bottom)};
    setRectList(&object->region, r);
    return true;
}

int platCombineRegion(GdiHandle dest, GdiHandle a, GdiHandle b, int mode)
{
    GdiObject* d = findRegion(dest);
    GdiObject* ra = findRegion(a);
    GdiObject* rb = mode == kCombineCopy ? ra : findRegion(b);
    if (!d || !ra || !rb || mode < kCombineAnd || mode > kCombineCopy)
        return kRegionError;
    GdiRectList out;
    if (mode == kCombineCopy)
        out = ra->region;
    else
        combineRectLists(ra->region, rb->region, mode, &out);
    d->region.swap(out);
    return rectListKind(d->region);
}

bool platOffsetRegion(GdiHandle region, int32_t dx, int32_t dy)
{
    GdiObject* object = findRegion(region);
    if (!object)
        return false;
    for (PlatRect& r : object->region) {
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
    }
    return true;
}

bool platPointInRegion(GdiHandle region, int32_t x, int32_t y)
{
    GdiObject* object = findRegion(region);
    if (!object)
        return false;
    for (const PlatRect& r : object->region)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return true;
    return false;
}

bool platRegionsEqual(GdiHandle a, GdiHandle b)
{
    GdiObject* ra = findRegion(a);
    GdiObject* rb = findRegion(b);
    if (!ra || !rb || ra->region.size() != rb->region.size())
        return false;
    for (size_t i = 0; i < ra->region.size(); ++i) {
        const PlatRect& p = ra->region[i];
        const PlatRect& q = rb->region[i];
        if (p.left != q.left || p.top != q.top || p.right != q.right || p.bottom != q.bottom)
            return false;
    }
    return true;
}

int platGetRegionBox(GdiHandle region, PlatRect* box)
{
    GdiObject* object = findRegion(region);
    if (!object)
        return kRegionError;
    *box = rectListBox(object->region);
    return rectListKind(object->region);
}

int platGetRegionRects(GdiHandle region, PlatRect* rects, int capacity)
{
    GdiObject* object = findRegion(region);
    if (!object)
        return 0;
    int n = int(object->region.size());
    for (int i = 0; i < n && i < capacity; ++i)
        rects[i] = object->region[i];
    return n;
}

// ===== clipping of contexts =====

int platSelectClipRegion(DcHandle handle, GdiHandle region)
{
    GdiDc* dc = findDc(handle);
    if (!dc)
        return kRegionError;
    if (!region) {
        dc->state.hasClip = false;
        dc->state.clip.clear();
        invalidateDcClip(dc);
        return kRegionSimple;
    }
    GdiObject* object = findRegion(region);
    if (!object)
        return kRegionError;
    dc->state.hasClip = true;
    dc->state.clip = object->region; // a copy: the region may be deleted after
    invalidateDcClip(dc);
    return rectListKind(getEffectiveClip(dc));
}

int platGetClipRegion(DcHandle handle, GdiHandle region)
{
    GdiDc* dc = findDc(handle);
    GdiObject* object = findRegion(region);
    if (!dc || !object)
        return -1;
    if (!dc->state.hasClip)
        return 0;
    object->region = dc->state.clip;
    return 1;
}

// Intersects or excludes a logical rectangle from the clip; without a clip, the
// intersection starts from the whole target and the exclusion from an unbounded one.
static int changeClipRect(DcHandle handle, int32_t left, int32_t top, int32_t right,
                          int32_t bottom, int mode)
{
    GdiDc* dc = findDc(handle);
    if (!dc)
        return kRegionError;
    GdiRectList rect, out;
    setRectList(&rect, mapRectToDevice(dc, left, top, right, bottom));
    if (!dc->state.hasClip) {
        const int32_t big = 1 << 28;
        setRectList(&dc->state.clip, PlatRect{-big, -big, big, big});
        dc->state.hasClip = true;
    }
    combineRectLists(dc->state.clip, rect, mode, &out);
    dc->state.clip.swap(out);
    invalidateDcClip(dc);
    return rectListKind(getEffectiveClip(dc));
}

int platIntersectClipRect(DcHandle dc, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return changeClipRect(dc, left, top, right, bottom, kCombineAnd);
}

int platExcludeClipRect(DcHandle dc, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return changeClipRect(dc, left, top, right, bottom, kCombineDiff);
}

int platGetClipBox(DcHandle handle, PlatRect* box)
{
    GdiDc* dc = findDc(handle);
    if (!dc)
        return kRegionError;
    const GdiRectList& clip = getEffectiveClip(dc);
    PlatRect d = rectListBox(clip);
    PlatPoint corners[2] = {{d.left, d.top}, {d.right, d.bottom}};
    platDeviceToLogical(handle, corners, 2);
    *box = {std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
            std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y)};
    return rectListKind(clip);
}

bool platPtVisible(DcHandle handle, int32_t x, int32_t y)
{
    GdiDc* dc = findDc(handle);
    if (!dc)
        return false;
    PlatPoint p = mapToDevice(dc, x, y);
    for (const PlatRect& r : getEffectiveClip(dc))
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom)
            return true;
    return false;
}
