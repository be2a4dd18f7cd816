// The quadrant and plane point under a window point, and the two edit modes that move a
// grid plane along its normal (or, with Shift, the grid box within the plane) and resize
// the grid box by dragging. Called by the edit-mode machine, the snapping and the 3-D cursor.
//
// Design notes: the plane point is found by splitting a rectangle of the plane into four
// and keeping the part whose projection holds the pixel, until the part is below a pixel;
// this inverts the perspective and camera projections as well as the plain one.
#include "geometry/grid.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "core/defaults.h"
#include "core/services.h"
#include "core/vector_math.h"
#include "interaction/edit_mode.h"
#include "shell/windows.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

int16_t gPickedQuadrant = -1;                // none yet
int16_t gPickedQuadrantAxes[3] = {0, 1, 2};  // axes of gPickedQuadrant
int32_t gGridDragStep = 8;                   // set by the mode set-ups
uint8_t gDraggingGridPlane = 0;              // set while a plane drag runs

// A rectangle of a grid plane: its two corners in model coordinates.
struct PlaneRectangle {
    double low[3];  // lower corner (p and s low), normal coordinate the origin's
    double high[3]; // upper corner
};

// ---- Quadrants ----------------------------------------------------------------------------

// The low and high bound of quadrant q on in-plane axis `which` (0 p, 1 s).
static void quadrantBounds(int q, int which, double* low, double* high)
{
    int16_t axes[3];
    quadrantAxes(q, axes);
    int axis = axes[which], pattern = q % 4;
    bool highSide = which == 0 ? (pattern == 1 || pattern == 2) : (pattern >= 2);
    *low = highSide ? gGridRange.origin[axis] : gGridRange.minimum[axis];
    *high = highSide ? gGridRange.maximum[axis] : gGridRange.origin[axis];
}

// Projects the four corners of a plane rectangle on axes p and s (corner order (low, low),
// (high, low), (high, high), (low, high)) into window pixels.
static void projectRectangle(const PlaneRectangle& r, int p, int s, double corners[4][2])
{
    const bool highP[4] = {false, true, true, false}, highS[4] = {false, false, true, true};
    for (int c = 0; c < 4; c++) {
        double model[3] = {r.low[0], r.low[1], r.low[2]};
        model[p] = highP[c] ? r.high[p] : r.low[p];
        model[s] = highS[c] ? r.high[s] : r.low[s];
        double window[3];
        projectPointToWindowXYZ(model, window, 2);
        corners[c][0] = window[0];
        corners[c][1] = window[1];
    }
}

bool isPointInGridQuadrant(PackedPoint point, int q)
{
    if (q < 0 || q > 11)
        return false;
    int16_t axes[3];
    quadrantAxes(q, axes);
    PlaneRectangle r;
    for (int i = 0; i < 3; i++)
        r.low[i] = r.high[i] = gGridRange.origin[i];
    quadrantBounds(q, 0, &r.low[axes[0]], &r.high[axes[0]]);
    quadrantBounds(q, 1, &r.low[axes[1]], &r.high[axes[1]]);
    double corners[4][2];
    projectRectangle(r, axes[0], axes[1], corners);
    return pointInScreenQuad(point, corners);
}

int findFrontGridQuadrant(PackedPoint point)
{
    computeGridReferencePoints();
    sortGridQuadrants();
    int found = -1;
    for (int i = 0; i < 12 && gQuadrantDrawList[i] >= 0; i++)
        if (isPointInGridQuadrant(point, gQuadrantDrawList[i]))
            found = gQuadrantDrawList[i];
    if (found >= 0) {
        gPickedQuadrant = (int16_t)found;
        quadrantAxes(found, gPickedQuadrantAxes);
    }
    return found;
}

int findGridQuadrantAtCursor(PackedPoint point)
{
    return findFrontGridQuadrant(point);
}

// ---- Plane point --------------------------------------------------------------------------

// Narrows the rectangle to the sub-rectangle holding the point until it projects below 0.8
// pixel. False (rectangle unchanged) when no sub-rectangle holds the point.
static bool searchQuadrantRectangle(int p, int s, PackedPoint point, PlaneRectangle* rectangle)
{
    PlaneRectangle start = *rectangle;
    for (int level = 0; level < 100; level++) {
        double midP = (rectangle->low[p] + rectangle->high[p]) * 0.5;
        double midS = (rectangle->low[s] + rectangle->high[s]) * 0.5;
        const bool highP[4] = {false, true, true, false}, highS[4] = {false, false, true, true};
        bool inside = false;
        for (int k = 0; k < 4 && !inside; k++) {
            PlaneRectangle sub = *rectangle;
            if (highP[k]) sub.low[p] = midP; else sub.high[p] = midP;
            if (highS[k]) sub.low[s] = midS; else sub.high[s] = midS;
            double corners[4][2];
            projectRectangle(sub, p, s, corners);
            if (!pointInScreenQuad(point, corners))
                continue;
            inside = true;
            double minX = corners[0][0], maxX = minX, minY = corners[0][1], maxY = minY;
            for (int c = 1; c < 4; c++) {
                minX = std::fmin(minX, corners[c][0]);
                maxX = std::fmax(maxX, corners[c][0]);
                minY = std::fmin(minY, corners[c][1]);
                maxY = std::fmax(maxY, corners[c][1]);
            }
            *rectangle = sub;
            if (std::fmax(maxX - minX, maxY - minY) < 0.8)
                return true;
        }
        if (!inside) {
            *rectangle = start;
            return false;
        }
    }
    return true;
}

int pickGridPlanePoint(PackedPoint point, int q, double out[3])
{
    if (q < 0 || q > 11)
        return 0;
    int16_t axes[3];
    quadrantAxes(q, axes);
    int p = axes[0], s = axes[1];
    PlaneRectangle r;
    for (int i = 0; i < 3; i++)
        r.low[i] = r.high[i] = gGridRange.origin[i];
    for (int axis : {p, s}) {
        double extent = gGridRange.maximum[axis] - gGridRange.minimum[axis];
        r.low[axis] = gGridRange.minimum[axis] - 0.1234569 * extent;
        r.high[axis] = gGridRange.maximum[axis] + 0.1234569 * extent;
    }
    bool found = searchQuadrantRectangle(p, s, point, &r);
    for (int grow = 0; !found && grow < 4; grow++) {
        for (int axis : {p, s}) {
            double half = (r.high[axis] - r.low[axis]) * 0.5;
            r.low[axis] -= half;
            r.high[axis] += half;
        }
        found = searchQuadrantRectangle(p, s, point, &r);
    }
    if (!found)
        return 0;
    for (int i = 0; i < 3; i++)
        out[i] = (r.low[i] + r.high[i]) * 0.5;
    bool inside = true;
    for (int axis : {p, s})
        if (out[axis] < gGridRange.minimum[axis] || out[axis] > gGridRange.maximum[axis])
            inside = false;
    return inside ? 2 : 1;
}

// ---- Drag steps ---------------------------------------------------------------------------

bool gridDisplacementAlongAxis(const double a[3], const double b[3], int* axis, double* displacement)
{
    int h = 0;
    double largest = -1.0;
    for (int i = 0; i < 3; i++) {
        double d = std::fabs(b[i] - a[i]);
        if (d > largest) {
            largest = d;
            h = i;
        }
    }
    double d = truncateSteps(b[h] - a[h], gGridScale, 1e9);
    *axis = h;
    if (std::fabs(d) <= 0.1)
        return false;
    *displacement = d * gGridScale;
    return true;
}

bool moveGridPlaneOneStep(PackedPoint from, PackedPoint to, int q)
{
    int16_t axes[3];
    quadrantAxes(q, axes);
    int n = axes[2];
    double span = gGridRange.maximum[n] - gGridRange.minimum[n];
    double dx = span * gViewDrawMatrix[n][0], dy = span * gViewDrawMatrix[n][1];
    if (std::sqrt(dx * dx + dy * dy) < gGridPickTolerance)
        return false;
    double drag = packedPointDx(to, from) * dx + packedPointDy(to, from) * dy;
    int sign = drag > 0.0 ? 1 : -1;
    double w = gGridOriginSlot[n];
    double quotient = w / gGridScale;
    double k = truncateSteps(w, gGridScale, 1e10);
    double fraction = (quotient >= -1e10 && quotient <= 1e10) ? quotient - k : 0.0;
    if (std::fabs(fraction) > 1e-6 && ((k > 0 && sign < 0) || (k < 0 && sign > 0)))
        sign = 0;
    w = (k + sign) * gGridScale;
    gGridOriginSlot[n] = w;
    gGridRange.origin[n] = w;
    if (gGridRange.maximum[n] < w)
        gGridRange.maximum[n] = w;
    if (gGridRange.minimum[n] > w)
        gGridRange.minimum[n] = w;
    return true;
}

// The plane points of both window points and the displacement between them; false when
// either point has no plane point or the move is below a step.
static bool planeDisplacement(PackedPoint from, PackedPoint to, int q, int* axis, double* displacement,
                              double a[3])
{
    double b[3];
    if (!pickGridPlanePoint(from, q, a) || !pickGridPlanePoint(to, q, b))
        return false;
    return gridDisplacementAlongAxis(a, b, axis, displacement);
}

bool translateGridBox(PackedPoint from, PackedPoint to, int q)
{
    int h;
    double d, a[3];
    if (!planeDisplacement(from, to, q, &h, &d, a))
        return false;
    gGridRange.minimum[h] += d;
    gGridRange.maximum[h] += d;
    gGridOriginSlot[h] = std::fmin(std::fmax(gGridOriginSlot[h], gGridRange.minimum[h]), gGridRange.maximum[h]);
    for (int i = 0; i < 3; i++)
        gGridRange.origin[i] = gGridOriginSlot[i];
    return true;
}

bool resizeGridBox(PackedPoint from, PackedPoint to, int q)
{
    int h;
    double d, a[3];
    if (!planeDisplacement(from, to, q, &h, &d, a))
        return false;
    double middle = (gGridRange.minimum[h] + gGridRange.maximum[h]) * 0.5;
    double shortest = 5.0 * gGridScale;
    if (a[h] > middle) {
        gGridRange.maximum[h] += d;
        if (gGridRange.maximum[h] - gGridRange.minimum[h] < shortest)
            gGridRange.maximum[h] = gGridRange.minimum[h] + shortest;
    } else {
        gGridRange.minimum[h] += d;
        if (gGridRange.maximum[h] - gGridRange.minimum[h] < shortest)
            gGridRange.minimum[h] = gGridRange.maximum[h] - shortest;
    }
    double w = gGridOriginSlot[h];
    if (gGridRange.minimum[h] > w)
        gGridRange.minimum[h] = w;
    if (gGridRange.maximum[h] < w)
        gGridRange.maximum[h] = w;
    return true;
}

// ---- The modes ----------------------------------------------------------------------------

// The drag threshold of both modes.
static void setGridDragStep()
{
    gGridDragStep = (int32_t)(gZoomFactor * gGridPitch * 0.5);
}

void beginMoveGridPlaneMode()
{
    toggleGridSuppression(0);
    if (!gGridShown)
        toggleGridShown();
    setGridDragStep();
    runEditModeService(kSelectViewFrameForMode, 28);
}

void beginResizeGridPlaneMode()
{
    setGridDragStep();
    toggleGridSuppression(0);
}

void endMoveGridPlaneMode() {}
void endResizeGridPlaneMode() {}

// Waits until the mouse button is released.
static void waitForButtonRelease()
{
    while (isMouseButtonDown())
        pollCursorInHoverWindow();
}

// The drag loop of both modes. `resize` measures the threshold from the last point that
// passed it (the displacement still from the last applied point).
static void dragGridPlane(bool resize)
{
    bool shift = isKeyDown(kKeyShift);
    PackedPoint press = getCursorInHoverWindow();
    int q = findGridQuadrantAtCursor(press);
    if (q < 0) {
        waitForButtonRelease();
        return;
    }
    gDraggingGridPlane = 1;
    PackedPoint applied = press, passed = press, now = press;
    while (isMouseButtonDown()) {
        now = pollCursorInHoverWindow();
        PackedPoint reference = resize ? passed : applied;
        if (std::abs(packedPointDx(now, reference)) < gGridDragStep &&
            std::abs(packedPointDy(now, reference)) < gGridDragStep)
            continue;
        passed = now;
        bool changed = resize ? resizeGridBox(applied, now, q)
                              : (shift ? translateGridBox(applied, now, q) : moveGridPlaneOneStep(applied, now, q));
        if (changed) {
            redrawModelView(kRedrawGraphicStyle, kKeepExtents, kKeepFaces);
            redrawInputPanelValues();
            applied = now;
        }
    }
    if (!packedPointsEqual(now, press))
        redrawModelView(kRedrawGraphicStyle, kRefreshExtents, kKeepFaces);
    gDraggingGridPlane = 0;
}

void pressMoveGridPlaneMode() { dragGridPlane(false); }
void pressResizeGridPlaneMode() { dragGridPlane(true); }
