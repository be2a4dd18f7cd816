// Filled shapes: polygons (alternate and winding fill), rectangles, rounded rectangles,
// ellipses, brush fills, frames and inversions of rectangles and regions, pixels and
// flood fill. Called by the shell's drawing port and the control painting.
//
// Fill rule: a pixel (x, y) is inside when the point (x, y) is, with the left and top
// edges in and the right and bottom edges out, so a polygon through (0,0), (10,0),
// (10,10), (0,10) fills columns and rows 0..9. Outlined shapes are painted as disjoint
// outline and inside areas, so an xor shape drawn twice restores every pixel.
#include "platform/gdi_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

struct PolyEdge {
    int64_t x0, y0, x1, y1; // from the upper end (y0 < y1)
    int dir;                // +1 drawn downwards, -1 upwards (for the winding count)
};

struct Crossing {
    int32_t x; // first pixel column at or right of the crossing
    int dir;   // edge direction
};

__int128 floorDiv128(__int128 n, __int128 d)
{
    __int128 q = n / d;
    return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}

// A rectangle, ellipse or rounded rectangle in device pixels (right and bottom
// excluded). 64-bit, so that huge figures of a zoomed-in view cannot overflow.
struct Figure {
    int kind;            // kFigure*
    int64_t left, top;   // first column and row
    int64_t right, bottom; // first column and row past the figure
    int64_t cw, ch;      // corner ellipse of a rounded rectangle
};

const int kFigureRect = 0;
const int kFigureEllipse = 1;
const int kFigureRoundRect = 2;

// The span of one pixel row of a figure, both ends included; xl > xr when empty.
struct RowSpan {
    int64_t xl; // first column
    int64_t xr; // last column
};

// How far row i of the ellipse inscribed in a w x h box starts from the box's left: a
// pixel is in when its centre is inside the ellipse; the middle row(s) span the box and
// every row keeps its centre pixel(s), so the outline touches all four sides.
int64_t ellipseRowOffset(int64_t w, int64_t h, int64_t i)
{
    if (i > (h - 1) / 2)
        i = h - 1 - i; // the lower half mirrors the upper
    if (i == (h - 1) / 2)
        return 0;
    double a = w / 2.0, b = h / 2.0, dy = (i + 0.5) - b;
    double t = 1.0 - (dy * dy) / (b * b);
    double half = t > 0 ? a * std::sqrt(t) : 0.0;
    int64_t off = int64_t(std::ceil(a - half - 0.5 - 1e-9));
    return off < 0 ? 0 : off > (w - 1) / 2 ? (w - 1) / 2 : off;
}

RowSpan figureRow(const Figure& f, int64_t y)
{
    int64_t w = f.right - f.left, h = f.bottom - f.top, i = y - f.top;
    if (w <= 0 || h <= 0 || i < 0 || i >= h)
        return RowSpan{0, -1};
    int64_t off = 0;
    if (f.kind == kFigureEllipse) {
        off = ellipseRowOffset(w, h, i);
    } else if (f.kind == kFigureRoundRect) {
        int64_t cw = std::min<int64_t>(std::llabs(f.cw), w), ch = std::min<int64_t>(std::llabs(f.ch), h);
        int64_t fromEdge = std::min(i, h - 1 - i);
        if (cw >= 2 && ch >= 2 && fromEdge < ch / 2)
            off = ellipseRowOffset(cw, ch, fromEdge);
    }
    return RowSpan{f.left + off, f.right - 1 - off};
}

// Paints columns x0..x1-1 of row y, cut to the clip box first so 64-bit figures fit.
void paintClamped(GdiDc* dc, const PlatRect& box, int64_t y, int64_t x0, int64_t x1, const GdiPaint* paint)
{
    x0 = std::max<int64_t>(x0, box.left);
    x1 = std::min<int64_t>(x1, box.right);
    if (x0 < x1 && y >= box.top && y < box.bottom)
        paintSpan(dc, int32_t(y), int32_t(x0), int32_t(x1), paint);
}

// Paints a figure as a one-pixel outline (the pixels of each row not covered by both
// neighbouring rows) and its inside; only rows inside the clip box are visited.
void paintThinFigure(GdiDc* dc, const Figure& f, const GdiPaint* pen, const GdiPaint* brush)
{
    const GdiRectList& clip = getEffectiveClip(dc);
    if (clip.empty())
        return;
    PlatRect box = rectListBox(clip);
    int64_t y0 = std::max<int64_t>(f.top, box.top), y1 = std::min<int64_t>(f.bottom, box.bottom);
    for (int64_t y = y0; y < y1; ++y) {
        RowSpan s = figureRow(f, y);
        if (s.xl > s.xr)
            continue;
        RowSpan up = figureRow(f, y - 1), down = figureRow(f, y + 1);
        if (up.xl > up.xr || down.xl > down.xr) {
            paintClamped(dc, box, y, s.xl, s.xr + 1, pen ? pen : brush);
            continue;
        }
        int64_t innerL = std::max(up.xl, down.xl); // first column covered above and below
        int64_t innerR = std::min(up.xr, down.xr);
        int64_t leftEnd = std::min(std::max(s.xl, innerL - 1), s.xr);
        int64_t rightStart = std::max(std::min(s.xr, innerR + 1), s.xl);
        if (leftEnd >= rightStart - 1) {
            paintClamped(dc, box, y, s.xl, s.xr + 1, pen ? pen : brush); // no room inside
            continue;
        }
        if (pen) {
            paintClamped(dc, box, y, s.xl, leftEnd + 1, pen);
            paintClamped(dc, box, y, rightStart, s.xr + 1, pen);
        }
        if (brush)
            paintClamped(dc, box, y, pen ? leftEnd + 1 : s.xl, pen ? rightStart : s.xr + 1, brush);
    }
}

// Paints a figure whose outline is `width` pixels: the ring between the outer figure
// and the one `width` pixels inside it, and that inner figure with the brush.
void paintWideFigure(GdiDc* dc, const Figure& outer, int64_t width, const GdiPaint* pen,
                     const GdiPaint* brush)
{
    const GdiRectList& clip = getEffectiveClip(dc);
    if (clip.empty())
        return;
    PlatRect box = rectListBox(clip);
    Figure inner = {outer.kind, outer.left + width, outer.top + width, outer.right - width,
                    outer.bottom - width, outer.cw - 2 * width, outer.ch - 2 * width};
    int64_t y0 = std::max<int64_t>(outer.top, box.top), y1 = std::min<int64_t>(outer.bottom, box.bottom);
    for (int64_t y = y0; y < y1; ++y) {
        RowSpan o = figureRow(outer, y), n = figureRow(inner, y);
        if (o.xl > o.xr)
            continue;
        if (n.xl > n.xr) {
            paintClamped(dc, box, y, o.xl, o.xr + 1, pen);
            continue;
        }
        paintClamped(dc, box, y, o.xl, n.xl, pen);
        paintClamped(dc, box, y, n.xr + 1, o.xr + 1, pen);
        if (brush)
            paintClamped(dc, box, y, n.xl, n.xr + 1, brush);
    }
}

// Draws a rectangle, ellipse or rounded rectangle with the selected pen and brush.
bool paintFigure(DcHandle handle, int kind, int32_t left, int32_t top, int32_t right,
                 int32_t bottom, int32_t cw, int32_t ch)
{
    GdiDc* dc = findDc(handle);
    if (!dc)
        return false;
    PlatRect r = mapRectToDevice(dc, left, top, right, bottom);
    Figure f = {kind, r.left, r.top, r.right, r.bottom, scaleWidthToDevice(dc, cw),
                scaleWidthToDevice(dc, ch)};
    GdiPaint brushPaint;
    bool hasBrush = makeBrushPaint(dc, dc->state.brush, dc->state.rop2, &brushPaint);
    GdiObject* pen = findGdiObject(dc->state.pen, kGdiKindPen);
    if (!pen || pen->pen.style == kPenNull) {
        // Without a pen the figure is one pixel smaller each way, as the outline's
        // right and bottom column would have been.
        f.right -= 1;
        f.bottom -= 1;
        if (hasBrush)
            paintThinFigure(dc, f, nullptr, &brushPaint);
        return true;
    }
    int64_t width = scaleWidthToDevice(dc, pen->pen.width);
    GdiPaint penPaint;
    makePenPaint(dc, pen->pen.colour, &penPaint);
    bool styled = pen->pen.style >= kPenDash && pen->pen.style <= kPenDashDotDot && width <= 1;
    if (styled && kind == kFigureRect) {
        if (hasBrush) {
            Figure in = {kFigureRect, f.left + 1, f.top + 1, f.right - 1, f.bottom - 1, 0, 0};
            paintThinFigure(dc, in, nullptr, &brushPaint);
        }
        PlatPoint corners[4] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1},
                                {r.left, r.bottom - 1}};
        strokeDevicePath(dc, corners, 4, true);
        return true;
    }
    if (width <= 1) {
        paintThinFigure(dc, f, &penPaint, hasBrush ? &brushPaint : nullptr);
        return true;
    }
    if (pen->pen.style != kPenInsideFrame) {
        // A wide pen is centred on the one-pixel outline.
        f.left -= width / 2;
        f.top -= width / 2;
        f.right += (width - 1) / 2;
        f.bottom += (width - 1) / 2;
        f.cw += width - 1;
        f.ch += width - 1;
    }
    paintWideFigure(dc, f, width, &penPaint, hasBrush ? &brushPaint : nullptr);
    return true;
}

void paintRectList(GdiDc* dc, const GdiRectList& list, const GdiPaint* paint)
{
    for (const PlatRect& r : list)
        for (int32_t y = r.top; y < r.bottom; ++y)
            paintSpan(dc, y, r.left, r.right, paint);
}

} // namespace

// Scan-converts polygons given in device coordinates; see the fill rule above.
void fillDevicePolygon(GdiDc* dc, const PlatPoint* points, const int* counts, int polygons,
                       bool winding, const GdiPaint* paint)
{
    std::vector<PolyEdge> edges;
    int start = 0;
    for (int p = 0; p < polygons; ++p) {
        int n = counts[p];
        for (int i = 0; i < n; ++i) {
            PlatPoint a = points[start + i], b = points[start + (i + 1) % n];
            if (a.y == b.y)
                continue;
            if (a.y < b.y)
                edges.push_back({a.x, a.y, b.x, b.y, 1});
            else
                edges.push_back({b.x, b.y, a.x, a.y, -1});
        }
        start += n;
    }
    const GdiRectList& clip = getEffectiveClip(dc);
    if (edges.empty() || clip.empty())
        return;
    PlatRect box = rectListBox(clip);
    std::sort(edges.begin(), edges.end(),
              [](const PolyEdge& a, const PolyEdge& b) { return a.y0 < b.y0; });
    int64_t yEnd = edges[0].y1;
    for (const PolyEdge& e : edges)
        yEnd = std::max(yEnd, e.y1);
    yEnd = std::min<int64_t>(yEnd, box.bottom);
    std::vector<const PolyEdge*> active;
    std::vector<Crossing> crossings;
    size_t next = 0;
    int64_t y = std::max<int64_t>(edges[0].y0, box.top);
    for (; y < yEnd; ++y) {
        while (next < edges.size() && edges[next].y0 <= y)
            active.push_back(&edges[next++]);
        crossings.clear();
        size_t keep = 0;
        for (const PolyEdge* e : active) {
            if (e->y1 <= y)
                continue; // finished above this row
            active[keep++] = e;
            __int128 den = e->y1 - e->y0;
            __int128 num = __int128(e->x0) * den + __int128(y - e->y0) * (e->x1 - e->x0);
            __int128 x = -floorDiv128(-num, den); // the ceiling
            x = x < box.left - 1 ? box.left - 1 : x > box.right + 1 ? box.right + 1 : x;
            crossings.push_back({int32_t(x), e->dir});
        }
        active.resize(keep);
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        int count = 0;
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
            count += winding ? crossings[i].dir : 1;
            bool inside = winding ? count != 0 : (count & 1) != 0;
            if (inside)
                paintSpan(dc, int32_t(y), crossings[i].x, crossings[i + 1].x, paint);
        }
    }
}

bool platPolyPolygon(DcHandle handle, const PlatPoint* points, const int* counts, int polygons)
{
    GdiDc* dc = findDc(handle);
    if (!dc || !points || !counts || polygons <= 0)
        return false;
    int total = 0;
    for (int p = 0; p < polygons; ++p) {
        if (counts[p] < 2)
            return false;
        total += counts[p];
    }
    std::vector<PlatPoint> device(static_cast<size_t>(total));
    for (int i = 0; i < total; ++i)
        device[size_t(i)] = mapToDevice(dc, points[i].x, points[i].y);
    GdiPaint brush;
    if (makeBrushPaint(dc, dc->state.brush, dc->state.rop2, &brush))
        fillDevicePolygon(dc, device.data(), counts, polygons,
                          dc->state.polyFillMode == kFillWinding, &brush);
    int start = 0;
    for (int p = 0; p < polygons; ++p) {
        strokeDevicePath(dc, device.data() + start, counts[p], true);
        start += counts[p];
    }
    return true;
}

bool platPolygon(DcHandle dc, const PlatPoint* points, int count)
{
    return platPolyPolygon(dc, points, &count, 1);
}

bool platRectangle(DcHandle dc, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return paintFigure(dc, kFigureRect, left, top, right, bottom, 0, 0);
}

bool platRoundRect(DcHandle dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   int32_t cornerWidth, int32_t cornerHeight)
{
    return paintFigure(dc, kFigureRoundRect, left, top, right, bottom, cornerWidth, cornerHeight);
}

bool platEllipse(DcHandle dc, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return paintFigure(dc, kFigureEllipse, left, top, right, bottom, 0, 0);
}

bool platFillRect(DcHandle handle, const PlatRect* rect, GdiHandle brush)
{
    GdiDc* dc = findDc(handle);
    if (!dc || !rect || !findGdiObject(brush, kGdiKindBrush))
        return false;
    GdiPaint paint;
    if (!makeBrushPaint(dc, brush, kRop2CopyPen, &paint))
        return true; // the hollow brush paints nothing
    PlatRect r = mapRectToDevice(dc, rect->left, rect->top, rect->right, rect->bottom);
    for (int32_t y = r.top; y < r.bottom; ++y)
        paintSpan(dc, y, r.left, r.right, &paint);
    return true;
}

bool platFrameRect(DcHandle handle, const PlatRect* rect, GdiHandle brush)
{
    GdiDc* dc = findDc(handle);
    if (!dc || !rect || !findGdiObject(brush, kGdiKindBrush))
        return false;
    GdiPaint paint;
    if (!makeBrushPaint(dc, brush, kRop2CopyPen, &paint))
        return true;
    PlatRect r = mapRectToDevice(dc, rect->left, rect->top, rect->right, rect->bottom);
    Figure f = {kFigureRect, r.left, r.top, r.right, r.bottom, 0, 0};
    paintThinFigure(dc, f, &paint, nullptr);
    return true;
}

bool platInvertRect(DcHandle handle, const PlatRect* rect)
{
    GdiDc* dc = findDc(handle);
    if (!dc || !rect)
        return false;
    GdiPaint paint = {kRop2Not, 0, nullptr, 0, false};
    PlatRect r = mapRectToDevice(dc, rect->left, rect->top, rect->right, rect->bottom);
    for (int32_t y = r.top; y < r.bottom; ++y)
        paintSpan(dc, y, r.left, r.right, &paint);
    return true;
}

// Regions are in device coordinates.
bool platFillRegion(DcHandle handle, GdiHandle region, GdiHandle brush)
{
    GdiDc* dc = findDc(handle);
    GdiObject* object = findGdiObject(region, kGdiKindRegion);
    if (!dc || !object || !findGdiObject(brush, kGdiKindBrush))
        return false;
    GdiPaint paint;
    if (makeBrushPaint(dc, brush, kRop2CopyPen, &paint))
        paintRectList(dc, object->region, &paint);
    return true;
}

bool platPaintRegion(DcHandle handle, GdiHandle region)
{
    GdiDc* dc = findDc(handle);
    GdiObject* object = findGdiObject(region, kGdiKindRegion);
    if (!dc || !object)
        return false;
    GdiPaint paint;
    if (makeBrushPaint(dc, dc->state.brush, dc->state.rop2, &paint))
        paintRectList(dc, object->region, &paint);
    return true;
}

PlatColour platSetPixel(DcHandle handle, int32_t x, int32_t y, PlatColour colour)
{
    GdiDc* dc = findDc(handle);
    if (!dc)
        return kColourInvalid;
    PlatPoint p = mapToDevice(dc, x, y);
    if (!platPtVisible(handle, x, y))
        return kColourInvalid;
    GdiPaint paint;
    makePenPaint(dc, colour, &paint);
    paint.rop2 = kRop2CopyPen;
    paintPixel(dc, p.x, p.y, &paint);
    return platPixelToColour(paint.pixel);
}

PlatColour platGetPixel(DcHandle handle, int32_t x, int32_t y)
{
    GdiDc* dc = findDc(handle);
    if (!dc || !platPtVisible(handle, x, y))
        return kColourInvalid;
    PlatPoint p = mapToDevice(dc, x, y);
    uint32_t pixel = 0;
    if (!platGetImagePixel(getDcImage(dc), p.x + dc->origin.x, p.y + dc->origin.y, &pixel))
        return kColourInvalid;
    return platPixelToColour(pixel);
}

// Fills, with the selected brush, the 4-connected area of pixels of `colour` that
// holds (x, y), one row run at a time.
bool platFloodFillSurface(DcHandle handle, int32_t x, int32_t y, PlatColour colour)
{
    GdiDc* dc = findDc(handle);
    if (!dc || !platPtVisible(handle, x, y))
        return false;
    PlatImage* image = getDcImage(dc);
    PlatPoint start = mapToDevice(dc, x, y);
    PlatRect box = rectListBox(getEffectiveClip(dc));
    uint32_t match = platColourToPixel(colour);
    GdiPaint paint;
    if (!makeBrushPaint(dc, dc->state.brush, kRop2CopyPen, &paint))
        return true;
    int32_t w = box.right - box.left, h = box.bottom - box.top;
    std::vector<uint8_t> done(size_t(w) * size_t(h), 0);
    auto at = [&](int32_t px, int32_t py) -> bool {
        if (px < box.left || px >= box.right || py < box.top || py >= box.bottom)
            return false;
        if (done[size_t(py - box.top) * size_t(w) + size_t(px - box.left)])
            return false;
        uint32_t v = image->pixels[int64_t(py + dc->origin.y) * image->stride + px + dc->origin.x];
        return v == match;
    };
    if (!at(start.x, start.y))
        return false;
    std::vector<PlatPoint> stack(1, start);
    while (!stack.empty()) {
        PlatPoint p = stack.back();
        stack.pop_back();
        if (!at(p.x, p.y))
            continue;
        int32_t l = p.x, r = p.x;
        while (at(l - 1, p.y))
            --l;
        while (at(r + 1, p.y))
            ++r;
        for (int32_t i = l; i <= r; ++i)
            done[size_t(p.y - box.top) * size_t(w) + size_t(i - box.left)] = 1;
        for (int32_t i = l; i <= r; ++i) {
            if (at(i, p.y - 1))
                stack.push_back({i, p.y - 1});
            if (at(i, p.y + 1))
                stack.push_back({i, p.y + 1});
        }
        paintSpan(dc, p.y, l, r + 1, &paint);
    }
    return true;
}
