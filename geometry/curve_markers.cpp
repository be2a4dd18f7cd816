// Marker symbols and light grey construction guides of curves being drawn, with the
// camera view's cut at the eye.
#include "geometry/curve_markers.h"

#include <cmath>

#include "shell/drawing_port.h"
#include "view/drawing_primitives.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

// The window point of a model point; false when the camera view puts it at or behind the eye.
static bool markerWindowPoint(const double* point, int32_t out[2])
{
    if (gCameraViewOn) {
        double p[3];
        projectPointToWindowXYZ(point, p, 3);
        if (p[2] >= 0.0)
            return false;
        out[0] = (int32_t)std::lround(p[0]);
        out[1] = (int32_t)std::lround(p[1]);
        return true;
    }
    projectPointToWindow(point, out);
    return true;
}

static void drawMarkerOfKind(const double* point, int16_t kind)
{
    int32_t p[2];
    if (markerWindowPoint(point, p))
        drawMarkerSymbol(p, kind);
}

void drawPointMarker(const double* point)
{
    drawMarkerOfKind(point, 4);
}

void drawCurrentPointMarker(const double* point)
{
    drawMarkerOfKind(point, 5);
}

void drawPointMarkerKind6(const double* point)
{
    drawMarkerOfKind(point, 6);
}

void drawPointMarkerKind13(const double* point)
{
    drawMarkerOfKind(point, 13);
}

void flashCurrentPointMarker(const double* point)
{
    if (gMainViewWindow == kNoWindow)
        return;
    beginWindowDrawing(gMainViewWindow, kBracketXor);
    drawMarkerOfKind(point, 5);
    endWindowDrawing();
}

bool clipSegmentAtEye(const double* a, const double* b, double* outA, double* outB)
{
    if (std::fabs(a[2] - b[2]) <= 1e-5) {
        // Level with each other: drawn when in front of the eye.
        if (a[2] >= 0.0)
            return false;
        for (int i = 0; i < 3; i++) {
            outA[i] = a[i];
            outB[i] = b[i];
        }
        return true;
    }
    const bool aFront = a[2] < 0.0, bFront = b[2] < 0.0;
    if (!aFront && !bFront)
        return false;
    for (int i = 0; i < 3; i++) {
        outA[i] = a[i];
        outB[i] = b[i];
    }
    if (aFront && bFront)
        return true;
    // The end behind the eye moves to where the depth reaches 0.
    const double* front = aFront ? a : b;
    const double* back = aFront ? b : a;
    double* moved = aFront ? outB : outA;
    const double f = std::fabs(front[2] / (back[2] - front[2]));
    for (int i = 0; i < 3; i++)
        moved[i] = front[i] + f * (back[i] - front[i]);
    return true;
}

void drawClippedModelSegment(const double* a, const double* b)
{
    int32_t from[2], to[2];
    if (!gCameraViewOn) {
        projectPointToWindow(a, from);
        projectPointToWindow(b, to);
        drawWindowLine(from, to);
        return;
    }
    double pa[3], pb[3], ca[3], cb[3];
    projectPointToWindowXYZ(a, pa, 3);
    projectPointToWindowXYZ(b, pb, 3);
    if (!clipSegmentAtEye(pa, pb, ca, cb))
        return;
    from[0] = (int32_t)std::lround(ca[0]);
    from[1] = (int32_t)std::lround(ca[1]);
    to[0] = (int32_t)std::lround(cb[0]);
    to[1] = (int32_t)std::lround(cb[1]);
    drawWindowLine(from, to);
}

void drawControlPolygon(const CurveRecord* curve)
{
    if (!curve->points || curve->pointCount <= 2)
        return;
    selectLightGreyPen();
    for (int k = 0; k + 1 < curve->pointCount; k++)
        drawClippedModelSegment(curve->points[k], curve->points[k + 1]);
}

void drawArcConstructionLines(const CurveRecord* curve)
{
    if (!curve->points || curve->pointCount < 1 || !curve->startPoint || !curve->endPoint)
        return;
    selectLightGreyPen();
    drawClippedModelSegment(curve->points[0], curve->startPoint->pos);
    drawClippedModelSegment(curve->points[0], curve->endPoint->pos);
}

void drawCircleRadiusLine(const CurveRecord* curve)
{
    if (!curve->points || curve->pointCount < 1 || !curve->startPoint)
        return;
    selectLightGreyPen();
    drawClippedModelSegment(curve->points[0], curve->startPoint->pos);
}

void drawKeyPointChord(const CurveRecord* curve)
{
    if (!curve->startPoint || !curve->endPoint)
        return;
    selectLightGreyPen();
    drawClippedModelSegment(curve->startPoint->pos, curve->endPoint->pos);
}

void drawConstructionGuides(const CurveRecord* curve)
{
    const int16_t t = curve->type;
    if ((t >= 10 && t <= 14) || t == 21 || t == 22)
        drawArcConstructionLines(curve);
    else if ((t >= 16 && t <= 19) || t == 23)
        drawCircleRadiusLine(curve);
    else if (t >= 32 && t <= 34)
        drawControlPolygon(curve);
    else if (t == 83 || t == 84)
        drawKeyPointChord(curve);
}
