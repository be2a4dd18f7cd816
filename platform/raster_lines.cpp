// Lines: the pen position, lines with the end point left out, polylines, styled
// (dashed, dotted) one-pixel pens and wide pens with round ends and joins. Called by
// the shell's drawing port and by the shape primitives for their outlines.
#include "platform/gdi_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// On/off run lengths of the styled one-pixel pens, in pixels.
const int kDashRuns[] = {18, 6};
const int kDotRuns[] = {3, 3};
const int kDashDotRuns[] = {9, 6, 3, 6};
const int kDashDotDotRuns[] = {9, 3, 3, 3, 3, 3};

struct PenStroke {
    GdiPaint paint;       // the pen's colour and mix
    GdiPaint gapPaint;    // background colour for the gaps of styled pens (opaque mode)
    bool gapsDrawn;       // the background mode is opaque
    const int* runs;      // on/off run lengths, null for a solid pen
    int runCount;         // entries in runs
    int32_t stylePos;     // position in the on/off pattern, 0..runTotal-1
    int32_t runTotal;     // sum of runs
};

void setupStroke(GdiDc* dc, const GdiPenRec& pen, PenStroke* stroke)
{
    makePenPaint(dc, pen.colour, &stroke->paint);
    makePenPaint(dc, dc->state.bkColour, &stroke->gapPaint);
    stroke->gapsDrawn = dc->state.bkMode == kBkOpaque;
    stroke->runs = nullptr;
    stroke->runCount = 0;
    switch (pen.style) {
    case kPenDash: stroke->runs = kDashRuns; stroke->runCount = 2; break;
    case kPenDot: stroke->runs = kDotRuns; stroke->runCount = 2; break;
    case kPenDashDot: stroke->runs = kDashDotRuns; stroke->runCount = 4; break;
    case kPenDashDotDot: stroke->runs = kDashDotDotRuns; stroke->runCount = 6; break;
    default: break;
    }
    stroke->stylePos = 0;
    stroke->runTotal = 0;
    for (int i = 0; i < stroke->runCount; ++i)
        stroke->runTotal += stroke->runs[i];
}

// Plots one pixel of a line: on-runs of a styled pen in its colour, gaps in the
// background colour when the background mode is opaque.
void plotStyled(GdiDc* dc, PenStroke* stroke, int32_t x, int32_t y)
{
    if (!stroke->runs) {
        paintPixel(dc, x, y, &stroke->paint);
        return;
    }
    int32_t pos = stroke->stylePos;
    stroke->stylePos = (stroke->stylePos + 1) % stroke->runTotal;
    int run = 0;
    while (pos >= stroke->runs[run])
        pos -= stroke->runs[run++];
    if ((run & 1) == 0)
        paintPixel(dc, x, y, &stroke->paint);
    else if (stroke->gapsDrawn)
        paintPixel(dc, x, y, &stroke->gapPaint);
}

// Moves a styled pen's pattern on by `pixels` not drawn (clipped away).
void advanceStyle(PenStroke* stroke, int64_t pixels)
{
    if (stroke->runTotal)
        stroke->stylePos = int32_t((stroke->stylePos + pixels % stroke->runTotal) % stroke->runTotal);
}

typedef __int128 Wide; // products of two 33-bit numbers

Wide floorDivWide(Wide n, Wide d)
{
    Wide q = n / d;
    return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}

Wide ceilDivWide(Wide n, Wide d)
{
    return -floorDivWide(-n, d);
}

// A one-pixel line from a to b in device coordinates, b itself not drawn (Bresenham).
// Only the steps whose pixels can fall inside the clip box are walked: the state at
// the first of them is computed directly, since after i steps along the major axis the
// minor axis has moved floor((2 i m + n - 1) / 2n) pixels (n major, m minor extent).
void drawThinSegment(GdiDc* dc, PlatPoint a, PlatPoint b, PenStroke* stroke)
{
    int64_t dx = std::llabs(int64_t(b.x) - a.x);
    int64_t dy = std::llabs(int64_t(b.y) - a.y);
    int32_t sx = b.x >= a.x ? 1 : -1;
    int32_t sy = b.y >= a.y ? 1 : -1;
    if (!stroke->runs && dy == 0 && dx > 0) {
        int32_t x0 = sx > 0 ? a.x : b.x + 1; // horizontal: one span
        int32_t x1 = sx > 0 ? b.x : a.x + 1;
        paintSpan(dc, a.y, x0, x1, &stroke->paint);
        return;
    }
    bool xMajor = dx >= dy;
    int64_t n = xMajor ? dx : dy, m = xMajor ? dy : dx;
    if (n == 0)
        return;
    const GdiRectList& clip = getEffectiveClip(dc);
    if (clip.empty()) {
        advanceStyle(stroke, n);
        return;
    }
    PlatRect box = rectListBox(clip);
    int64_t aMaj = xMajor ? a.x : a.y, sMaj = xMajor ? sx : sy;
    int64_t lowMaj = xMajor ? box.left : box.top, highMaj = (xMajor ? box.right : box.bottom) - 1;
    int64_t aMin = xMajor ? a.y : a.x, sMin = xMajor ? sy : sx;
    int64_t lowMin = xMajor ? box.top : box.left, highMin = (xMajor ? box.bottom : box.right) - 1;
    Wide i0 = sMaj > 0 ? lowMaj - aMaj : aMaj - highMaj;
    Wide i1 = sMaj > 0 ? highMaj - aMaj : aMaj - lowMaj;
    Wide kLo = sMin > 0 ? lowMin - aMin : aMin - highMin;
    Wide kHi = sMin > 0 ? highMin - aMin : aMin - lowMin;
    if (m > 0) {
        if (kLo > 0)
            i0 = std::max(i0, ceilDivWide(2 * kLo * n - n + 1, 2 * Wide(m)));
        i1 = std::min(i1, ceilDivWide(2 * (kHi + 1) * n - n + 1, 2 * Wide(m)) - 1);
    } else if (kLo > 0 || kHi < 0) {
        i1 = -1;
    }
    i0 = std::max(i0, Wide(0));
    i1 = std::min(i1, Wide(n - 1));
    if (i0 > i1) {
        advanceStyle(stroke, n);
        return;
    }
    Wide k = floorDivWide(2 * i0 * m + n - 1, 2 * Wide(n));
    int64_t err = int64_t(2 * Wide(m) - n + 2 * i0 * m - 2 * k * n);
    int64_t maj = aMaj + int64_t(i0) * sMaj, min = aMin + int64_t(k) * sMin;
    advanceStyle(stroke, int64_t(i0));
    PlatImage* image = getDcImage(dc);
    if (!stroke->runs && clip.size() == 1 && image) {
        // One clip rectangle and a solid pen: every walked pixel lies in the box, so the
        // pixels are written straight into the image.
        int64_t stepMaj = xMajor ? 1 : image->stride, stepMin = xMajor ? image->stride : 1;
        int64_t x = xMajor ? maj : min, y = xMajor ? min : maj;
        uint32_t* p = image->pixels + (y + dc->origin.y) * image->stride + x + dc->origin.x;
        int64_t dMaj = stepMaj * sMaj, dMin = stepMin * sMin;
        uint32_t pen = stroke->paint.pixel;
        int rop2 = stroke->paint.rop2;
        for (Wide i = i0; i <= i1; ++i) {
            if (rop2 == kRop2CopyPen)
                *p = pen;
            else if (rop2 == kRop2XorPen)
                *p ^= pen;
            else
                *p = applyRop2(rop2, pen, *p);
            if (err > 0) {
                p += dMin;
                err -= 2 * n;
            }
            err += 2 * m;
            p += dMaj;
        }
        return;
    }
    for (Wide i = i0; i <= i1; ++i) {
        if (xMajor)
            plotStyled(dc, stroke, int32_t(maj), int32_t(min));
        else
            plotStyled(dc, stroke, int32_t(min), int32_t(maj));
        if (err > 0) {
            min += sMin;
            err -= 2 * n;
        }
        err += 2 * m;
        maj += sMaj;
    }
    advanceStyle(stroke, n - 1 - int64_t(i1));
}

// Widens [lo, hi] by the x range, on row y, of the points within `radius` of the
// segment p-q (a capsule: two discs and the band between them).
void addCapsuleRow(double px, double py, double qx, double qy, double radius, double y,
                   double* lo, double* hi)
{
    double r2 = radius * radius;
    for (int end = 0; end < 2; ++end) {
        double cx = end ? qx : px, cy = end ? qy : py;
        double d = y - cy;
        if (d * d <= r2) {
            double h = std::sqrt(r2 - d * d);
            *lo = std::fmin(*lo, cx - h);
            *hi = std::fmax(*hi, cx + h);
        }
    }
    double dx = qx - px, dy = qy - py;
    double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0 || dy == 0)
        return; // a point, or a horizontal band already covered by the discs' rows
    // Perpendicular distance: |(x - px) * dy - (y - py) * dx| / len <= radius.
    double base = (y - py) * dx;
    double a = (base - radius * len) / dy + px;
    double b = (base + radius * len) / dy + px;
    double bandLo = std::fmin(a, b), bandHi = std::fmax(a, b);
    // Projection onto the segment between 0 and len^2: (x - px) * dx + (y - py) * dy.
    double off = (y - py) * dy;
    if (dx != 0) {
        double c = (0 - off) / dx + px;
        double e = (len * len - off) / dx + px;
        bandLo = std::fmax(bandLo, std::fmin(c, e));
        bandHi = std::fmin(bandHi, std::fmax(c, e));
    } else if (off < 0 || off > len * len) {
        return;
    }
    if (bandLo <= bandHi) {
        *lo = std::fmin(*lo, bandLo);
        *hi = std::fmax(*hi, bandHi);
    }
}

// A wide path: the union of round-ended bands around each segment, painted once per
// pixel so that an xor stroke is undone by drawing it again.
void drawWidePath(GdiDc* dc, const PlatPoint* points, int count, bool close, int32_t width,
                  const GdiPaint* paint)
{
    const GdiRectList& clip = getEffectiveClip(dc);
    if (clip.empty() || count <= 0)
        return;
    PlatRect box = rectListBox(clip);
    int32_t minY = points[0].y, maxY = points[0].y;
    for (int i = 1; i < count; ++i) {
        minY = points[i].y < minY ? points[i].y : minY;
        maxY = points[i].y > maxY ? points[i].y : maxY;
    }
    int64_t y0 = std::max<int64_t>(int64_t(minY) - width, box.top);
    int64_t y1 = std::min<int64_t>(int64_t(maxY) + width, box.bottom);
    double shift = (width % 2 == 0) ? -0.5 : 0.0; // even widths straddle pixel edges
    double radius = width / 2.0;
    int segments = close ? count : count - 1;
    if (segments == 0)
        segments = 1; // a lone point still draws a dot
    std::vector<PlatRect> spans; // x ranges of one row (top/bottom unused)
    for (int32_t y = int32_t(y0); y < y1; ++y) {
        spans.clear();
        for (int s = 0; s < segments; ++s) {
            const PlatPoint& p = points[s % count];
            const PlatPoint& q = points[(s + 1) % count];
            double lo = 1e300, hi = -1e300;
            addCapsuleRow(p.x + shift, p.y + shift, q.x + shift, q.y + shift, radius, y, &lo, &hi);
            if (lo > hi)
                continue;
            lo = std::fmax(lo, box.left - 1.0); // cut to the clip box before converting
            hi = std::fmin(hi, box.right + 1.0);
            int32_t a = int32_t(std::ceil(lo - 1e-9)), b = int32_t(std::floor(hi + 1e-9)) + 1;
            if (a < b)
                spans.push_back({a, 0, b, 0});
        }
        std::sort(spans.begin(), spans.end(),
                  [](const PlatRect& m, const PlatRect& n) { return m.left < n.left; });
        int32_t runStart = 0, runEnd = 0;
        bool open = false;
        for (const PlatRect& s : spans) {
            if (open && s.left <= runEnd) {
                runEnd = s.right > runEnd ? s.right : runEnd;
                continue;
            }
            if (open)
                paintSpan(dc, y, runStart, runEnd, paint);
            runStart = s.left;
            runEnd = s.right;
            open = true;
        }
        if (open)
            paintSpan(dc, y, runStart, runEnd, paint);
    }
}

} // namespace

// Strokes device points with the selected pen: one-pixel pens segment by segment with
// each end point left to the next segment, wide pens as one painted area.
void strokeDevicePath(GdiDc* dc, const PlatPoint* points, int count, bool close)
{
    GdiObject* pen = findGdiObject(dc->state.pen, kGdiKindPen);
    if (!pen || pen->pen.style == kPenNull || count <= 0)
        return;
    int32_t width = scaleWidthToDevice(dc, pen->pen.width);
    if (width > 1) {
        GdiPaint paint;
        makePenPaint(dc, pen->pen.colour, &paint);
        drawWidePath(dc, points, count, close, width, &paint);
        return;
    }
    PenStroke stroke;
    setupStroke(dc, pen->pen, &stroke);
    for (int i = 0; i + 1 < count; ++i)
        drawThinSegment(dc, points[i], points[i + 1], &stroke);
    if (close && count > 1)
        drawThinSegment(dc, points[count - 1], points[0], &stroke);
}

bool platMoveTo(DcHandle handle, int32_t x, int32_t y, PlatPoint* previous)
{
    GdiDc* dc = findDc(handle);
    if (!dc)
        return false;
    if (previous)
        *previous = dc->state.penPos;
    dc->state.penPos = {x, y};
    return true;
}

bool platGetCurrentPosition(DcHandle handle, PlatPoint* position)
{
    GdiDc* dc = findDc(handle);
    if (!dc)
        return false;
    *position = dc->state.penPos;
    return true;
}

bool platLineTo(DcHandle handle, int32_t x, int32_t y)
{
    GdiDc* dc = findDc(handle);
    if (!dc)
        return false;
    PlatPoint ends[2] = {mapToDevice(dc, dc->state.penPos.x, dc->state.penPos.y),
                         mapToDevice(dc, x, y)};
    strokeDevicePath(dc, ends, 2, false);
    dc->state.penPos = {x, y};
    return true;
}

bool platPolyline(DcHandle handle, const PlatPoint* points, int count)
{
    GdiDc* dc = findDc(handle);
    if (!dc || count < 2 || !points)
        return false;
    std::vector<PlatPoint> device(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        device[i] = mapToDevice(dc, points[i].x, points[i].y);
    strokeDevicePath(dc, device.data(), count, false);
    return true;
}
