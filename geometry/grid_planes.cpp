// The grid planes' geometry and their drawing on the GDI road: reference points, quadrant
// table, draw list by depth, quadrant fills and lines, axes, labels and rulers. Drawn by
// the wireframe scene and the section windows; the picking and snapping reuse the geometry.
//
// Design notes: the quadrant q lies in plane q / 4 with in-plane axes p = q / 4 and
// s = (p + 1) mod 3; its corners run (low p, low s), (high p, low s), (high p, high s),
// (low p, high s). Grid line indexes count steps from model coordinate 0, so the thick
// lines stay where they are when the origin moves.
#include "geometry/grid.h"

#include <cmath>

#include "core/defaults.h"
#include "geometry/drawing_modes.h"
#include "platform/gdi.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "view/drawing_primitives.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

int16_t gQuadrantScreenCorners[12][4][3] = {}; // recomputed before every drawing and pick
double gQuadrantDepths[12] = {};               // recomputed with the corners
int16_t gQuadrantDrawList[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}; // by sortGridQuadrants
uint8_t gGridRulersOn = 1;                     // on from start-up
uint8_t gRulersDrawn = 0;                      // set by drawGridRulers
int32_t gRulerMarker[2] = {-10000, -10000};    // no marker

// Coordinate selectors of the reference points: 0 minimum, 1 maximum, 2 origin.
static const int8_t kGridReferencePoints[19][3] = {
    {0, 0, 2}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2},   // XY plane corners
    {2, 0, 0}, {2, 1, 0}, {2, 1, 1}, {2, 0, 1},   // YZ plane corners
    {0, 2, 0}, {0, 2, 1}, {1, 2, 1}, {1, 2, 0},   // ZX plane corners
    {2, 2, 0}, {2, 2, 1},                          // Z axis ends
    {0, 2, 2}, {1, 2, 2},                          // X axis ends
    {2, 0, 2}, {2, 1, 2},                          // Y axis ends
    {2, 2, 2},                                     // the origin
};

// The corners of every quadrant as reference point numbers.
static const int8_t kGridQuadrantCorners[12][4] = {
    {0, 16, 18, 14}, {16, 1, 15, 18}, {18, 15, 2, 17}, {14, 18, 17, 3},
    {4, 12, 18, 16}, {12, 5, 17, 18}, {18, 17, 6, 13}, {16, 18, 13, 7},
    {8, 14, 18, 12}, {14, 9, 13, 18}, {18, 13, 10, 15}, {12, 18, 15, 11},
};

// The value of selector `selector` on axis `axis`.
static double selectGridCoordinate(int selector, int axis)
{
    if (selector == 0)
        return gGridRange.minimum[axis];
    if (selector == 1)
        return gGridRange.maximum[axis];
    return gGridRange.origin[axis];
}

void gridReferencePoint(int point, double out[3])
{
    for (int axis = 0; axis < 3; axis++)
        out[axis] = selectGridCoordinate(kGridReferencePoints[point][axis], axis);
}

int gridQuadrantCorner(int q, int corner)
{
    return kGridQuadrantCorners[q][corner];
}

void quadrantAxes(int q, int16_t axes[3])
{
    int p = q / 4;
    axes[0] = (int16_t)p;
    axes[1] = (int16_t)((p + 1) % 3);
    axes[2] = (int16_t)((p + 2) % 3);
}

// ---- Geometry and the draw list -----------------------------------------------------------

void computeQuadrantDepths()
{
    for (int q = 0; q < 12; q++) {
        double point[3];
        gridReferencePoint(gridQuadrantCorner(q, q % 4), point);
        double depth = 0.0;
        for (int i = 0; i < 3; i++)
            depth += (point[i] - gViewCentre[i]) * gViewDrawMatrix[i][2];
        gQuadrantDepths[q] = depth;
    }
}

// True once the view frame the projections read exists (the model workspace is made).
static bool isViewFrameReady()
{
    return gPanOffsetSlot != nullptr && gViewAngles != nullptr;
}

void computeGridReferencePoints()
{
    if (!isViewFrameReady())
        return;
    double window[19][3];
    for (int point = 0; point < 19; point++) {
        double model[3];
        gridReferencePoint(point, model);
        projectPointToWindowXYZ(model, window[point], 3);
    }
    for (int q = 0; q < 12; q++)
        for (int corner = 0; corner < 4; corner++)
            for (int i = 0; i < 3; i++)
                gQuadrantScreenCorners[q][corner][i] = (int16_t)(int32_t)(window[gridQuadrantCorner(q, corner)][i] + 1.0);
    computeQuadrantDepths();
}

// The low and high value of quadrant q on in-plane axis `axis` (0 for p, 1 for s).
static void quadrantSpan(int q, int which, int axis, double* low, double* high)
{
    int pattern = q % 4;
    bool highSide = which == 0 ? (pattern == 1 || pattern == 2) : (pattern >= 2);
    if (highSide) {
        *low = gGridRange.origin[axis];
        *high = gGridRange.maximum[axis];
    } else {
        *low = gGridRange.minimum[axis];
        *high = gGridRange.origin[axis];
    }
}

// True when quadrant q is to be drawn: its plane on and allowed, both extents not degenerate.
static bool isQuadrantDrawn(int q)
{
    int plane = q / 4;
    if (!isGridPlaneShown(plane))
        return false;
    if (gGridPlaneFilter != 3 && gGridPlaneFilter != 4 && gGridPlaneFilter != plane)
        return false;
    int16_t axes[3];
    quadrantAxes(q, axes);
    for (int which = 0; which < 2; which++) {
        double low, high;
        quadrantSpan(q, which, axes[which], &low, &high);
        if (std::fabs(high - low) < gGridPickTolerance)
            return false;
    }
    return true;
}

void sortGridQuadrants()
{
    double depths[12];
    int count = 0;
    for (int q = 0; q < 12; q++) {
        gQuadrantDrawList[q] = -1;
        if (isQuadrantDrawn(q)) {
            depths[count] = gQuadrantDepths[q];
            gQuadrantDrawList[count++] = (int16_t)q;
        }
    }
    for (int gap = count / 2; gap > 0; gap /= 2) {
        for (int i = gap; i < count; i++) {
            for (int j = i - gap; j >= 0 && depths[j] > depths[j + gap]; j -= gap) {
                double d = depths[j];
                depths[j] = depths[j + gap];
                depths[j + gap] = d;
                int16_t e = gQuadrantDrawList[j];
                gQuadrantDrawList[j] = gQuadrantDrawList[j + gap];
                gQuadrantDrawList[j + gap] = e;
            }
        }
    }
}

void refreshGridDisplay()
{
    computeGridReferencePoints();
    setGridPlaneColours();
    invalidateCachedPenSets();
}

// ---- Quadrant drawing ---------------------------------------------------------------------

void drawGridLine(int plane, int64_t index, const double from[3], const double to[3])
{
    if (gGridThickInterval != 0 && index % gGridThickInterval == 0)
        selectGridThickLinePen((int16_t)plane);
    else
        selectGridLinePen((int16_t)plane);
    int32_t a[2], b[2];
    projectGridPointToWindow(from, a);
    projectGridPointToWindow(to, b);
    drawWindowLine(a, b);
}

// The grid lines of quadrant q across in-plane axis `across` (index `which`), spanning the
// quadrant along the other in-plane axis.
static void drawQuadrantGridLines(int q, int which, const int16_t axes[3])
{
    int plane = q / 4;
    int across = axes[which], along = axes[1 - which];
    double low, high, alongLow, alongHigh;
    quadrantSpan(q, which, across, &low, &high);
    quadrantSpan(q, 1 - which, along, &alongLow, &alongHigh);
    double firstSteps = low / gGridScale + (low > 0.0 ? 1.0 : 0.0);
    int64_t first = (int64_t)firstSteps;
    int64_t last = (int64_t)(high / gGridScale);
    if (last - first > 100000)
        return; // a grid far finer than the window's pixels
    double from[3], to[3];
    for (int i = 0; i < 3; i++)
        from[i] = to[i] = gGridRange.origin[i];
    from[along] = alongLow;
    to[along] = alongHigh;
    for (int64_t k = first; k <= last; k++) {
        from[across] = to[across] = k * gGridScale;
        drawGridLine(plane, k, from, to);
    }
}

// The axis ends that meet at the origin in quadrant q, drawn as axis segments.
static void drawQuadrantAxes(int q)
{
    double origin[3];
    gridReferencePoint(18, origin);
    for (int corner = 0; corner < 4; corner++) {
        if (gridQuadrantCorner(q, corner) != 18)
            continue;
        int ends[2] = {gridQuadrantCorner(q, (corner + 3) % 4), gridQuadrantCorner(q, (corner + 1) % 4)};
        for (int end : ends) {
            double point[3];
            gridReferencePoint(end, point);
            bool maximumEnd = end == 15 || end == 17 || end == 13;
            if (maximumEnd)
                drawGridAxisSegment(origin, point, end);
            else
                drawGridAxisSegment(point, origin, end);
        }
    }
}

void drawGridQuadrant(int q)
{
    int plane = q / 4;
    PlatPoint corners[4];
    for (int corner = 0; corner < 4; corner++) {
        double model[3];
        gridReferencePoint(gridQuadrantCorner(q, corner), model);
        int32_t window[2];
        projectGridPointToWindow(model, window);
        corners[corner] = {window[0], window[1]};
    }
    selectGridPlaneFill((int16_t)plane);
    fillPortPolygon(corners, 4);
    selectGridLinePen((int16_t)plane);
    drawPortPolygonOutline(corners, 4);
    int16_t axes[3];
    quadrantAxes(q, axes);
    drawQuadrantGridLines(q, 0, axes);
    drawQuadrantGridLines(q, 1, axes);
    if (gGridShowAxis)
        drawQuadrantAxes(q);
}

// Selects the pen of axis colour code `code`: 3 black, 2 red, 4 green, 1 blue.
static void selectAxisPen(int16_t code)
{
    switch (code) {
    case 2: selectRedPen(); break;
    case 4: selectGreenPen(); break;
    case 1: selectBluePen(); break;
    default: selectBlackPen(); break;
    }
}

// The axis (0 X, 1 Y, 2 Z) that reference point `end` ends.
static int axisOfEnd(int end)
{
    if (end == 14 || end == 15)
        return 0;
    if (end == 16 || end == 17)
        return 1;
    return 2;
}

// ---- Shaded axis bars ---------------------------------------------------------------------

const int kBarSides = 20;                         // sides of the axis prism
const double kBarAngleStep = 0.3141592653589793; // angle between two sides (radians)

// A unit vector; false when v is too short to have a direction.
static bool normaliseVector(double v[3])
{
    double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length < 1e-30)
        return false;
    for (int i = 0; i < 3; i++)
        v[i] /= length;
    return true;
}

// Fills the polygon of model points with the shade of `base` at the light level of the
// model normal; nothing when the normal turns away from the viewer.
static void fillShadedFace(const double (*points)[3], int count, const double normal[3], const double base[3])
{
    double view[3];
    modelToViewAxes(normal, view, 3);
    if (view[2] <= 0.0)
        return;
    double reference = lightLevelCeiling();
    double level = reference > 0.0 ? lightLevelOfNormal(view) / (0.99 * reference) : 1.0;
    level = std::fmin(std::fmax(level, 0.0), 1.0);
    PlatColour colour = platRgb((uint32_t)(base[0] * level * 255.0), (uint32_t)(base[1] * level * 255.0),
                                (uint32_t)(base[2] * level * 255.0));
    PlatPoint corners[4];
    for (int i = 0; i < count && i < 4; i++) {
        int32_t w[2];
        projectGridPointToWindow(points[i], w);
        corners[i] = {w[0], w[1]};
    }
    GdiHandle brush = platCreateSolidBrush(colour);
    GdiHandle pen = platCreatePen(kPenSolid, 1, colour);
    GdiHandle oldBrush = platSelectObject(gPortDC, brush);
    GdiHandle oldPen = platSelectObject(gPortDC, pen);
    platPolygon(gPortDC, corners, count);
    platSelectObject(gPortDC, oldBrush);
    platSelectObject(gPortDC, oldPen);
    platDeleteObject(brush);
    platDeleteObject(pen);
}

// The cone of a maximum end: tip 4 r beyond the end, base circle of radius 2 r.
static void drawAxisCone(const double end[3], const double u[3], const double v[3], const double w[3], double r,
                         const double base[3])
{
    double tip[3];
    for (int i = 0; i < 3; i++)
        tip[i] = end[i] + 4.0 * r * u[i];
    for (int k = 0; k < kBarSides; k++) {
        double a0 = k * kBarAngleStep, a1 = (k + 1) * kBarAngleStep, am = (k + 0.5) * kBarAngleStep;
        double face[3][3], normal[3];
        for (int i = 0; i < 3; i++) {
            face[0][i] = end[i] + 2.0 * r * (std::cos(a0) * v[i] + std::sin(a0) * w[i]);
            face[1][i] = end[i] + 2.0 * r * (std::cos(a1) * v[i] + std::sin(a1) * w[i]);
            face[2][i] = tip[i];
            normal[i] = 2.0 * (std::cos(am) * v[i] + std::sin(am) * w[i]) + u[i];
        }
        normaliseVector(normal);
        fillShadedFace(face, 3, normal, base);
    }
}

// The axis as a 20-sided prism of radius r around the segment, with an arrow cone past a
// maximum end, each face in the shade of the axis colour at its light level.
static void drawShadedAxisBar(const double from[3], const double to[3], int end, int16_t code)
{
    static const double kBase[5][3] = {{1, 1, 1}, {0.5, 0.5, 1.0}, {1.0, 0.5, 0.5}, {1, 1, 1}, {0.15, 1.0, 0.15}};
    const double* base = kBase[code >= 1 && code <= 4 ? code : 3];
    double zoom = gZoomScale2d > 0.0 ? gZoomScale2d : 1.0;
    double r = ((gGridAxisThickness + 1) / 2) / zoom;
    double u[3] = {to[0] - from[0], to[1] - from[1], to[2] - from[2]};
    if (!normaliseVector(u))
        return;
    double helper[3] = {0.0, 0.0, 0.0};
    helper[std::fabs(u[0]) < 0.9 ? 0 : 1] = 1.0;
    double v[3] = {u[1] * helper[2] - u[2] * helper[1], u[2] * helper[0] - u[0] * helper[2],
                   u[0] * helper[1] - u[1] * helper[0]};
    normaliseVector(v);
    double w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    bool arrow = end == 15 || end == 17 || end == 13;
    double viewAxis[3];
    modelToViewAxes(u, viewAxis, 3);
    bool towardViewer = viewAxis[2] > 0.0;
    if (arrow && !towardViewer)
        drawAxisCone(to, u, v, w, r, base); // the farther part first
    for (int k = 0; k < kBarSides; k++) {
        double a0 = k * kBarAngleStep, a1 = (k + 1) * kBarAngleStep, am = (k + 0.5) * kBarAngleStep;
        double face[4][3], normal[3];
        for (int i = 0; i < 3; i++) {
            double c0 = r * (std::cos(a0) * v[i] + std::sin(a0) * w[i]);
            double c1 = r * (std::cos(a1) * v[i] + std::sin(a1) * w[i]);
            face[0][i] = from[i] + c0;
            face[1][i] = from[i] + c1;
            face[2][i] = to[i] + c1;
            face[3][i] = to[i] + c0;
            normal[i] = std::cos(am) * v[i] + std::sin(am) * w[i];
        }
        fillShadedFace(face, 4, normal, base);
    }
    if (arrow && towardViewer)
        drawAxisCone(to, u, v, w, r, base);
}

void drawGridAxisSegment(const double from[3], const double to[3], int end)
{
    int16_t code = gGridAxisColours[axisOfEnd(end)];
    if (gGridAxisShape == 1) {
        drawShadedAxisBar(from, to, end, code);
        return;
    }
    int32_t a[2], b[2];
    projectGridPointToWindow(from, a);
    projectGridPointToWindow(to, b);
    selectAxisPen(code);
    drawWindowLine(a, b);
}

void drawGridAxisLabel(int axis)
{
    double point[3];
    gridReferencePoint(18, point);
    double zoom = gZoomScale2d > 0.0 ? gZoomScale2d : 1.0;
    point[axis] = gGridRange.maximum[axis] + 10.0 / zoom;
    if (gGridAxisShape == 1)
        point[axis] += 3.0 * gGridAxisThickness / zoom;
    int32_t window[2];
    projectGridPointToWindow(point, window);
    static const char* const kLetters[3] = {"X", "Y", "Z"};
    static const char* const kPlaneLetters[3] = {"U", "V", nullptr}; // on a construction plane
    const char* letter = gConstructionPlaneActive ? kPlaneLetters[axis] : kLetters[axis];
    if (!letter)
        return;
    selectFontArial18b();
    setForegroundTextColour();
    drawPortText(window[0] - 6, window[1] + 6, letter);
}

void drawGridAxisLabels(int q)
{
    if (!gGridShowAxis)
        return;
    for (int corner = 0; corner < 4; corner++) {
        int point = gridQuadrantCorner(q, corner);
        if (point == 15 || point == 17 || point == 13)
            drawGridAxisLabel(axisOfEnd(point));
    }
}

// ---- Rulers -------------------------------------------------------------------------------

// True when every view angle is 0 (the plain front view).
static bool isPlainFrontView()
{
    if (!gViewAngles)
        return true;
    for (int i = 0; i < 3; i++)
        if (std::fabs(gViewAngles[i]) > 1e-5)
            return false;
    return true;
}

// Ticks along one ruler strip: axis 0 measures x along the top, 1 y along the left edge.
static void drawRulerTicks(int axis, const PlatRect& area)
{
    int count = gGridSubdivisions;
    double step = gGridScale / count;
    double origin[3] = {gGridRange.origin[0], gGridRange.origin[1], gGridRange.origin[2]};
    double low = gGridRange.minimum[axis], high = gGridRange.maximum[axis];
    int64_t first = (int64_t)std::floor(low / step), last = (int64_t)std::ceil(high / step);
    if (last - first > 20000)
        return;
    for (int64_t k = first; k <= last; k++) {
        double point[3] = {origin[0], origin[1], origin[2]};
        point[axis] = k * step;
        int32_t window[2];
        projectGridPointToWindow(point, window);
        int32_t length = k % count == 0 ? 10 : 4;
        if (axis == 0 && window[0] >= area.left + 10 && window[0] < area.right) {
            int32_t a[2] = {window[0], area.top}, b[2] = {window[0], area.top + length};
            drawWindowLine(a, b);
        } else if (axis == 1 && window[1] >= area.top + 10 && window[1] < area.bottom) {
            int32_t a[2] = {area.left, window[1]}, b[2] = {area.left + length, window[1]};
            drawWindowLine(a, b);
        }
    }
}

void drawGridRulers()
{
    if (!gGridRulersOn || !gGridSubdivisionOn || gGridSubdivisions <= 1 || !isPlainFrontView())
        return;
    gRulersDrawn = 1;
    PlatRect area = gDrawRect;
    PlatRect top = {area.left + 10, area.top, area.right, area.top + 10};
    PlatRect left = {area.left, area.top + 10, area.left + 10, area.bottom};
    if (gScreenColours.whiteBackground)
        setPaleGreyBrush();
    else
        setGreyBrush();
    platFillRect(gPortDC, &top, gPortBrush);
    platFillRect(gPortDC, &left, gPortBrush);
    selectForegroundPenPlain();
    drawRulerTicks(0, area);
    drawRulerTicks(1, area);
    int32_t a[2] = {area.left + 10, area.top + 10}, b[2] = {area.right, area.top + 10};
    drawWindowLine(a, b);
    int32_t c[2] = {area.left + 10, area.top + 10}, d[2] = {area.left + 10, area.bottom};
    drawWindowLine(c, d);
}

// Draws the marker at window point (x, y) in exclusive-or into the main view window.
static void drawRulerMarkerAt(int32_t x, int32_t y)
{
    beginWindowDrawing(gMainViewWindow, kBracketXor);
    PlatRect area = gDrawRect;
    for (int i = -1; i <= 1; i++) {
        if (i == 0)
            selectRedPen();
        else
            selectLightBluePen();
        int32_t a[2] = {x + i, area.top}, b[2] = {x + i, area.top + 10};
        drawWindowLine(a, b);
        int32_t c[2] = {area.left, y + i}, d[2] = {area.left + 10, y + i};
        drawWindowLine(c, d);
    }
    endWindowDrawing();
}

void moveRulerMarkers(int16_t show, const double* point)
{
    if (!gRulersDrawn || !show) {
        gRulerMarker[0] = gRulerMarker[1] = -10000;
        return;
    }
    if (gRulerMarker[0] != -10000)
        drawRulerMarkerAt(gRulerMarker[0], gRulerMarker[1]);
    gRulerMarker[0] = gRulerMarker[1] = -10000;
    if (!point)
        return;
    int32_t window[2];
    projectGridPointToWindow(point, window);
    drawRulerMarkerAt(window[0], window[1]);
    gRulerMarker[0] = window[0];
    gRulerMarker[1] = window[1];
}

// ---- The picture --------------------------------------------------------------------------

void updateGridPlanes()
{
    gRulersDrawn = 0;
    moveRulerMarkers(0, nullptr);
    if (!gGridShown || !isViewFrameReady())
        return;
    sortGridQuadrants();
    for (int i = 0; i < 12 && gQuadrantDrawList[i] >= 0; i++) {
        drawGridQuadrant(gQuadrantDrawList[i]);
        drawGridAxisLabels(gQuadrantDrawList[i]);
    }
    drawGridRulers();
}
