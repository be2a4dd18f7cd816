// Snapping of window points to the drawing grid and the grid planes' following of a drawing
// drag. Called by the drawing modes, the 3-D cursor, the reshape drags and the point picks.
//
// Design notes: with Stick To Grid on a point rounds to the nearest step (or subdivision);
// with it off the step is cut into the first "nice" number of parts that is finer than the
// cell's size in pixels, so the point follows the cursor pixel by pixel yet lands on
// readable values. The origin lines win whenever they are nearer than the rounded value.
#include "geometry/grid.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "view/projection.h"
#include "view/view_redraw.h"

int16_t gGridSnapPlaneIndex = -1; // reset when a drawing mode starts
uint8_t gGridChangedInDrag = 0;   // cleared by the drag code at its start
uint8_t gLastPlaneFlags[3] = {0, 0, 0}; // plane flags after the last adjustment

const int16_t kNiceDivisions[12] = {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000};

// The first nice division above a cell size of `pixels`; 1000 past the eleventh.
static int niceDivisionAbove(double pixels)
{
    for (int i = 0; i < 11; i++)
        if (kNiceDivisions[i] > pixels)
            return kNiceDivisions[i];
    return 1000;
}

// Step 4: rounds coordinate x to the grid or its subdivisions.
static double roundToGrid(double x)
{
    int c = gGridSubdivisions;
    if (gGridSubdivisionOn && c != 1 && c > 0) {
        double base = truncateSteps(x, gGridScale, 1e18) * gGridScale;
        double step = gGridScale / c;
        return base + roundHalfAway(x - base, step) * step;
    }
    return roundHalfAway(x, gGridScale) * gGridScale;
}

// Step 5: the adaptive rounding when nothing is stuck to; `point` holds the plane point
// and is rounded on p and s in place.
static void roundAdaptively(PackedPoint cursor, int p, int s, double point[3], uint8_t* stuck)
{
    double base[3] = {point[0], point[1], point[2]};
    double step = gGridScale;
    int c = gGridSubdivisions;
    for (int axis : {p, s}) {
        base[axis] = truncateSteps(point[axis], gGridScale, 1e18) * gGridScale;
        if (gGridSubdivisionOn && c != 1 && c > 0) {
            step = gGridScale / c;
            base[axis] += truncateSteps(point[axis] - base[axis], step, 1e18) * step;
        }
    }
    double corner[4][3];
    int32_t window[4][2];
    for (int k = 0; k < 4; k++) {
        for (int i = 0; i < 3; i++)
            corner[k][i] = base[i];
        if (k == 1 || k == 3)
            corner[k][p] += step;
        if (k >= 2)
            corner[k][s] += step;
        projectGridPointToWindow(corner[k], window[k]);
        if (window[k][0] == packedPointX(cursor) && window[k][1] == packedPointY(cursor)) {
            point[p] = corner[k][p];
            point[s] = corner[k][s];
            *stuck = 1;
            return;
        }
    }
    double sizeP = std::fmax(std::abs(window[1][0] - window[0][0]), std::abs(window[1][1] - window[0][1]));
    double sizeS = std::fmax(std::abs(window[2][0] - window[0][0]), std::abs(window[2][1] - window[0][1]));
    int m[2] = {niceDivisionAbove(sizeP), niceDivisionAbove(sizeS)};
    bool node = true;
    const int axes[2] = {p, s};
    for (int k = 0; k < 2; k++) {
        int axis = axes[k];
        double part = step / m[k];
        int64_t index = roundHalfAway(point[axis] - base[axis], part);
        point[axis] = base[axis] + index * part;
        if (index != 0 && index != m[k])
            node = false;
    }
    *stuck = node ? 1 : 0;
}

// The common snap: `drawing` selects the drawing modes' rules.
static int snapToGrid(PackedPoint cursor, int16_t* quadrant, int32_t window[2], double model[3], uint8_t* stuck,
                      bool drawing)
{
    int q = *quadrant;
    if (q >= 0 && q <= 11) {
        if (!drawing && !isPointInGridQuadrant(cursor, q)) {
            *quadrant = -1;
            return 0;
        }
    } else {
        q = findFrontGridQuadrant(cursor);
        if (q < 0) {
            if (gGridSnapPlaneIndex < 0 || gGridSnapPlaneIndex > 11)
                return 0;
            q = gGridSnapPlaneIndex;
        }
        *quadrant = (int16_t)q;
    }
    uint8_t savedSubdivision = gGridSubdivisionOn;
    double plane[3];
    int found = pickGridPlanePoint(cursor, q, plane);
    if (found == 0)
        return 0;
    if (found == 1 && !drawing) {
        if (gGridSnapPlaneIndex < 0)
            return 0;
        gGridSubdivisionOn = 0;
    }
    int16_t axes[3];
    quadrantAxes(q, axes);
    int p = axes[0], s = axes[1], n = axes[2];
    double point[3] = {plane[0], plane[1], plane[2]};
    point[n] = gGridRange.origin[n];
    if (gStickToGrid) {
        point[p] = roundToGrid(plane[p]);
        point[s] = roundToGrid(plane[s]);
        *stuck = 1;
    } else if (!*stuck) {
        roundAdaptively(cursor, p, s, point, stuck);
    }
    for (int axis : {p, s})
        if (std::fabs(gGridRange.origin[axis] - plane[axis]) < std::fabs(point[axis] - plane[axis]))
            point[axis] = gGridRange.origin[axis];
    projectGridPointToWindow(point, window);
    for (int i = 0; i < 3; i++)
        model[i] = point[i];
    gGridSubdivisionOn = savedSubdivision;
    if (drawing)
        autoAdjustGridPlanes(q, p, s, n, model);
    return 1;
}

int snapPointToGrid(PackedPoint point, int16_t* quadrant, int32_t window[2], double model[3], uint8_t* stuck)
{
    return snapToGrid(point, quadrant, window, model, stuck, false);
}

int snapDrawingPointToGrid(PackedPoint point, int16_t* quadrant, int32_t window[2], double model[3],
                           uint8_t* stuck)
{
    return snapToGrid(point, quadrant, window, model, stuck, true);
}

bool pickPlanePointAsWindowPoint(PackedPoint point, int16_t* quadrant, double out[3])
{
    int q = *quadrant;
    if (q < 0 || q > 11) {
        q = findFrontGridQuadrant(point);
        if (q < 0) {
            if (gGridSnapPlaneIndex < 0 || gGridSnapPlaneIndex > 11)
                return false;
            q = gGridSnapPlaneIndex;
        }
        *quadrant = (int16_t)q;
    }
    double plane[3];
    int found = pickGridPlanePoint(point, q, plane);
    if (found == 0)
        return false;
    projectPointToWindowXYZ(plane, out, 3);
    return found == 2;
}

// True when `value` lies on the high side of the origin on `axis` (or on it) for a high
// side, on the low side (or on it) for a low one.
static bool onQuadrantSide(double value, int axis, bool highSide)
{
    double origin = gGridRange.origin[axis];
    return highSide ? value >= origin : value <= origin;
}

void autoAdjustGridPlanes(int quadrant, int p, int s, int normal, const double point[3])
{
    (void)normal;
    if (!gGridShown)
        return;
    int pattern = quadrant % 4;
    bool high[2] = {pattern == 1 || pattern == 2, pattern >= 2};
    const int axes[2] = {p, s};
    bool side[2];
    for (int k = 0; k < 2; k++)
        side[k] = onQuadrantSide(point[axes[k]], axes[k], high[k]);
    if (gGridSnapPlaneIndex >= 0 && gGridSnapPlaneIndex <= 11 && gGridSnapPlaneIndex / 4 == quadrant / 4) {
        int before = gGridSnapPlaneIndex % 4;
        bool beforeHigh[2] = {before == 1 || before == 2, before >= 2};
        for (int k = 0; k < 2; k++)
            if (!onQuadrantSide(point[axes[k]], axes[k], beforeHigh[k]))
                side[k] = false;
    }
    uint8_t saved[3];
    getSavedPlaneFlags(saved); // XY, YZ, ZX
    uint8_t* flagOfAxis[3] = {&gYzPlaneShown, &gZxPlaneShown, &gXyPlaneShown};
    const int savedIndexOfAxis[3] = {1, 2, 0};
    for (int k = 0; k < 2; k++)
        *flagOfAxis[axes[k]] = side[k] ? saved[savedIndexOfAxis[axes[k]]] : 0;
    bool grew = false;
    for (int i = 0; i < 3; i++) {
        if (point[i] < gGridRange.minimum[i]) {
            gGridRange.minimum[i] = (roundHalfAway(point[i], gGridScale) - 1) * gGridScale;
            grew = true;
        } else if (point[i] > gGridRange.maximum[i]) {
            gGridRange.maximum[i] = (roundHalfAway(point[i], gGridScale) + 1) * gGridScale;
            grew = true;
        }
    }
    uint8_t now[3] = {gXyPlaneShown, gYzPlaneShown, gZxPlaneShown};
    bool changed = grew;
    for (int i = 0; i < 3; i++)
        if (now[i] != gLastPlaneFlags[i])
            changed = true;
    if (changed) {
        gGridChangedInDrag = 1;
        redrawModelView(kRedrawGraphicStyle, kKeepExtents, kKeepFaces);
    }
    for (int i = 0; i < 3; i++)
        gLastPlaneFlags[i] = now[i];
}
