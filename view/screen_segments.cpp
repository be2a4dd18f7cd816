// Measuring and box tests of screen segments and of the display polyline: the handlers of
// the measuring modes of the segment and polyline routines, and the cursor distance used by
// every pick that works on segments.
#include "view/projection.h"

#include <cmath>
#include <cstdlib>

#include "core/defaults.h"
#include "model/curves.h"
#include "core/edit_modes.h"

int32_t gObjectScreenBoxMax[2] = {-2147483647, -2147483647};
int32_t gObjectScreenBoxMin[2] = {2147483647, 2147483647};

// Distance from a cursor coordinate to the range [lo, hi]: 0 inside.
static int32_t distanceOutsideRange(int32_t c, int32_t lo, int32_t hi)
{
    if (c < lo)
        return lo - c;
    if (c > hi)
        return c - hi;
    return 0;
}

// Euclidean distance from the cursor to a screen point, truncated.
static int32_t distanceToPoint(int32_t cx, int32_t cy, const int32_t p[2])
{
    double dx = (double)cx - p[0];
    double dy = (double)cy - p[1];
    return (int32_t)safeSqrt(dx * dx + dy * dy);
}

int32_t screenSegmentDistance(PackedPoint cursor, const int32_t a[2], const int32_t b[2], int32_t limit)
{
    int32_t cx = packedPointX(cursor);
    int32_t cy = packedPointY(cursor);
    int32_t half = limit / 2;
    int32_t minx = a[0] < b[0] ? a[0] : b[0];
    int32_t maxx = a[0] < b[0] ? b[0] : a[0];
    int32_t miny = a[1] < b[1] ? a[1] : b[1];
    int32_t maxy = a[1] < b[1] ? b[1] : a[1];
    if (!(minx - half < cx && cx < maxx + half && miny - half < cy && cy < maxy + half))
        return -1;
    int32_t dx = a[0] - b[0];
    int32_t dy = a[1] - b[1];
    if (dx == 0) {
        int32_t ey = distanceOutsideRange(cy, miny, maxy);
        int32_t ex = std::abs(b[0] - cx);
        return ex > ey ? ex : ey;
    }
    if (dy == 0) {
        int32_t ex = distanceOutsideRange(cx, minx, maxx);
        int32_t ey = std::abs(b[1] - cy);
        return ex > ey ? ex : ey;
    }
    bool beyondB, beyondA;
    if (std::abs(dx) >= std::abs(dy)) {
        if (b[0] <= a[0]) {
            beyondB = cx <= b[0];
            beyondA = !beyondB && cx >= a[0];
        } else {
            beyondB = cx >= b[0];
            beyondA = !beyondB && cx <= a[0];
        }
        if (!beyondA && !beyondB) {
            int32_t yv = (int32_t)(b[1] + (double)(cx - b[0]) * dy / dx);
            return std::abs(cy - yv);
        }
    } else {
        if (b[1] <= a[1]) {
            beyondB = cy <= b[1];
            beyondA = !beyondB && cy >= a[1];
        } else {
            beyondB = cy >= b[1];
            beyondA = !beyondB && cy <= a[1];
        }
        if (!beyondA && !beyondB) {
            int32_t xv = (int32_t)(b[0] + (double)(cy - b[1]) * dx / dy);
            return std::abs(cx - xv);
        }
    }
    return beyondB ? distanceToPoint(cx, cy, b) : distanceToPoint(cx, cy, a);
}

int32_t pickTestScreenSegment(const int32_t a[2], const int32_t b[2])
{
    int32_t d = screenSegmentDistance(gPickCursorPoint, a, b, gPickDistance);
    if (d >= 0 && d < gPickDistance)
        gPickDistance = d;
    return d;
}

void cursorPointOnSegment(PackedPoint cursor, const double a[3], const double b[3], double p[3])
{
    int n = modelAxisCount();
    double sa[3] = {0, 0, 0}, sb[3] = {0, 0, 0};
    projectPointToWindowXYZ(a, sa, 2);
    projectPointToWindowXYZ(b, sb, 2);
    double d[2] = {sb[0] - sa[0], sb[1] - sa[1]};
    double length = std::sqrt(d[0] * d[0] + d[1] * d[1]);
    if (length < 1.0) {
        for (int i = 0; i < n; i++)
            p[i] = (a[i] + b[i]) / 2.0;
    } else {
        double c[2] = {(double)packedPointX(cursor), (double)packedPointY(cursor)};
        double t = ((c[0] - sa[0]) * d[0] + (c[1] - sa[1]) * d[1]) / (length * length);
        for (int i = 0; i < n; i++)
            p[i] = a[i] * (1.0 - t) + b[i] * t;
    }
    if (gEditMode == kEditModeSelectCurve || gEditMode == kEditModeSelectLineElement) // the curve tools keep the point
        for (int i = 0; i < n; i++)
            gPickedCurvePoint[i] = p[i];
}

void pickNearestDisplaySegment()
{
    if (gDisplayPointCount < 2)
        return;
    int32_t previous[2], current[2];
    projectPointToWindow(gDisplayPointBuffer[0], previous);
    for (int i = 1; i < gDisplayPointCount; i++) {
        projectPointToWindow(gDisplayPointBuffer[i], current);
        int32_t d = screenSegmentDistance(gPickCursorPoint, current, previous, gPickDistance);
        if (d >= 0 && d < gPickDistance) {
            gPickDistance = d;
            double p[3] = {0.0, 0.0, 0.0};
            cursorPointOnSegment(gPickCursorPoint, gDisplayPointBuffer[i - 1], gDisplayPointBuffer[i], p);
            gPickPointZ = gModelDimension == 2 ? 0.0 : p[2];
        }
        previous[0] = current[0];
        previous[1] = current[1];
    }
}

// Widens the object screen box to hold one screen point.
static void extendBoxByPoint(const int32_t p[2])
{
    for (int i = 0; i < 2; i++) {
        if (p[i] > gObjectScreenBoxMax[i])
            gObjectScreenBoxMax[i] = p[i];
        if (p[i] < gObjectScreenBoxMin[i])
            gObjectScreenBoxMin[i] = p[i];
    }
}

void extendBoxBySegment(const int32_t a[2], const int32_t b[2])
{
    extendBoxByPoint(a);
    extendBoxByPoint(b);
}

void extendBoxByDisplayPoints()
{
    int32_t p[2];
    for (int i = 0; i < gDisplayPointCount; i++) {
        projectPointToWindow(gDisplayPointBuffer[i], p);
        extendBoxByPoint(p);
    }
}

// True when the screen point lies in the object screen box, edges included.
static bool pointInBox(const int32_t p[2])
{
    return gObjectScreenBoxMin[0] <= p[0] && p[0] <= gObjectScreenBoxMax[0] &&
           gObjectScreenBoxMin[1] <= p[1] && p[1] <= gObjectScreenBoxMax[1];
}

bool segmentEndInBox(const int32_t a[2], const int32_t b[2])
{
    return pointInBox(a) || pointInBox(b);
}

bool anyDisplayPointInBox()
{
    int32_t p[2];
    for (int i = 0; i < gDisplayPointCount; i++) {
        projectPointToWindow(gDisplayPointBuffer[i], p);
        if (pointInBox(p))
            return true;
    }
    return false;
}

void resetObjectScreenBox()
{
    gObjectScreenBoxMax[0] = gObjectScreenBoxMax[1] = -2147483647;
    gObjectScreenBoxMin[0] = gObjectScreenBoxMin[1] = 2147483647;
}
