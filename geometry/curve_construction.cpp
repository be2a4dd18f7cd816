// Curve segments built by type from the defining points, the commit of a drawn curve
// into the model, and rectangles turned into their four sides.
#include "geometry/curve_construction.h"

#include <cstdio>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/services.h"
#include "core/tables.h"
#include "core/vector_math.h"
#include "geometry/curve_commands.h"
#include "geometry/drawing_modes.h"
#include "geometry/curve_definition.h"
#include "interaction/curve_chains.h"
#include "interaction/edit_mode.h"
#include "interaction/selection_state.h"
#include "model/curves.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "view/drawing_primitives.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

uint8_t gControlPointLimitShown = 0; // set once per run

static bool isEllipseCode(int16_t t)
{
    return (t >= 21 && t <= 23) || t == 211 || t == 221 || t == 231 || t == 241 || t == 261 || t == 271;
}

void setCurveDefiningPoints(CurveRecord* segment, int16_t n)
{
    if (n >= kControlPointLimit && !gControlPointLimitShown) {
        char text[96];
        std::snprintf(text, sizeof text, "The number of control points exceeds the limit %d", kControlPointLimit);
        showNotice(text);
        gControlPointLimitShown = 1;
    }
    const int16_t t = segment->type;
    if (t < 0 || t >= 272 || n < 1)
        return;
    if (t == kCurvePoint) {
        definePointCurve(segment, gDefiningPoints[0]);
    } else if (isEllipseCode(t)) {
        if (n > 2)
            defineEllipseCurve(segment, n);
        else
            defineArcOrCircle(segment, n);
    } else if ((t >= 10 && t <= 14) || (t >= 16 && t <= 19)) {
        defineArcOrCircle(segment, n);
    } else if (t >= 31 && t <= 36) {
        if (n > 2) {
            setSplineDefiningPoints(segment, n);
        } else if (n == 2) {
            segment->type = kCurveLine;
            defineLineCurve(segment);
        }
    } else if (t == kCurveLine) {
        if (n >= 2)
            defineLineCurve(segment);
    } else if (t == kCurveRectangle) {
        if (n >= 2)
            defineRectangleCurve(segment);
    } else if (t == kCurvePointSequence) {
        definePlaneRectangleCurve(segment, n);
    }
}

// Zeroes the first gModelDimension components of a stored vector.
static void zeroVector(double* v)
{
    for (int c = 0; c < gModelDimension; c++)
        v[c] = 0.0;
}

void setSplineDefiningPoints(CurveRecord* segment, int16_t n)
{
    resizeCurvePoints(segment, n);
    for (int i = 0; i < n; i++)
        for (int c = 0; c < 3; c++)
            segment->points[i][c] = gDefiningPoints[i]->pos[c];
    segment->startPoint = gDefiningPoints[0];
    segment->endPoint = gDefiningPoints[n - 1];
    if (segment->type == kCurveCubicSpline && n == 3)
        segment->type = kCurveParabola; // three points make the polynomial curve
    switch (segment->type) {
    case kCurveCubicSpline:
        if (segment->startPoint == segment->endPoint) {
            zeroVector(&segment->geometry[kGeomStartTangent]);
            zeroVector(&segment->geometry[kGeomEndTangent]);
            closedSplineEndTangent(segment);
        } else {
            zeroVector(&segment->geometry[kGeomStartTangent]);
            zeroVector(&segment->geometry[kGeomEndTangent]);
        }
        break;
    case kCurveBSpline:
    case kCurveBezier:
    case kCurveParabola:
        zeroVector(&segment->geometry[kGeomStartTangent]);
        zeroVector(&segment->geometry[kGeomEndTangent]);
        break;
    case kCurveNurbs:
        zeroVector(&segment->geometry[kGeomNormal]);
        zeroVector(&segment->geometry[kGeomStartTangent]);
        zeroVector(&segment->geometry[kGeomEndTangent]);
        break;
    default: break;
    }
    segment->degree = gDefaultSplineDegree;
}

void closedSplineEndTangent(CurveRecord* segment)
{
    const int n = segment->pointCount;
    if (n < 4 || n > 1000)
        return;
    double* startTangent = &segment->geometry[kGeomStartTangent];
    double* endTangent = &segment->geometry[kGeomEndTangent];
    const uint8_t freeStart = pointsCoincide(startTangent, gZeroVector, gCoincidenceTolerance);
    const uint8_t freeEnd = pointsCoincide(endTangent, gZeroVector, gCoincidenceTolerance);
    // The points turned so that the joint (point 0 = point n - 1) lies inside the spline.
    const int h = n / 2, m = n - h - 1;
    static double q[1000][3];
    for (int i = 0; i < n; i++) {
        const int k = i + h <= n - 1 ? i + h : i + h - n + 1;
        for (int c = 0; c < 3; c++)
            q[i][c] = segment->points[k][c];
    }
    for (int j = 0; j < n - 1; j++)
        gSplineChordLengths[j] = pointDistance(q[j], q[j + 1]);
    static double values[1000], moments[1000];
    static double momentVectors[1000][3];
    for (int c = 0; c < gModelDimension; c++) {
        for (int j = 0; j < n; j++)
            values[j] = q[j][c];
        solveCubicSplineMoments(values, (int16_t)(n - 1), startTangent[c], endTangent[c], freeStart,
                                freeEnd, gSplineChordLengths, moments);
        for (int j = 0; j < n; j++)
            momentVectors[j][c] = moments[j];
    }
    double a[3] = {0.0, 0.0, 0.0}, b[3] = {0.0, 0.0, 0.0};
    evalCubicSplinePoint(q[m - 1], q[m], a, momentVectors[m - 1], momentVectors[m], gSplineChordLengths[m - 1], 0.99);
    evalCubicSplinePoint(q[m], q[m + 1], b, momentVectors[m], momentVectors[m + 1], gSplineChordLengths[m], 0.01);
    double sum = 0.0;
    for (int c = 0; c < gModelDimension; c++)
        sum += (b[c] - a[c]) * (b[c] - a[c]);
    const double length = safeSqrt(sum);
    for (int c = 0; c < gModelDimension; c++) {
        startTangent[c] = length > 0.0 ? (b[c] - a[c]) / length : 0.0;
        endTangent[c] = startTangent[c];
    }
}

// Draws the new curve into the view buffer (when its layer is shown) and straight into
// the window, as drawn curves show before the next full redraw.
static void drawCommittedCurve(CurveRecord* curve)
{
    if (gMainViewWindow == kNoWindow)
        return;
    if (!curve->layer || curve->layer->state != 0) {
        beginViewDrawing(&gMainViewBuffer, false);
        selectForegroundPen();
        drawCurveChain(curve, 0);
        endViewDrawing(gMainViewBuffer);
    }
    beginWindowDrawing(gMainViewWindow, kBracketPlain);
    setDirectWindowOrigin(1);
    selectBluePen();
    drawCurveChain(curve, 0);
    setDirectWindowOrigin(0);
    endWindowDrawing();
}

CurveRecord* commitDrawnCurve()
{
    const int16_t n = gDefiningPointCount;
    if (n < 1)
        return nullptr;
    gSegmentMode = 0;
    freeTrailingCurveRecords();
    growCurveTable(gCurveCount);
    gCurveCountAtStart = gCurveCount;
    CurveRecord* curve = newCurveRecord();
    gCurveTable[gCurveCount] = curve;
    curve->type = n == 2 && gDefiningPoints[0] == gDefiningPoints[1] ? kCurvePoint : gDrawCurveType;
    setCurveDefiningPoints(curve, n);
    if (gLocalAxisPanel != kNoWindow) {
        // A curve drawn for the local-axis panel only gives a direction.
        gSegmentMode = 1;
        resetPickedPoints();
        gCurveCount++;
        return curve;
    }
    buildCurveLineElements(curve);
    gSegmentMode = 1; // built: the curve routines draw again
    drawCommittedCurve(curve);
    resetPickedPoints();
    if (curve->type != kCurvePoint) {
        gCurvesSelected = 1;
        gSelectionState = kSelectionStateCurves;
        clearCurveSelection();
    }
    growCurveTable(gCurveCount + 1);
    curve->selected = 1;
    gCurveCount++;
    joinNewCurvesToStages();
    return curve;
}

void explodeRectangleCurve(CurveRecord* rectangle)
{
    if (!rectangle || rectangle->type != kCurveRectangle || rectangle->pointCount < 5)
        return;
    freeTrailingCurveRecords();
    growCurveTable(gCurveCount + 4);
    // The drawing list is borrowed for the two ends of each side.
    PointRecord* saved[2] = {gDefiningPoints[0], gDefiningPoints[1]};
    for (int i = 0; i < 4; i++) {
        CurveRecord* side = newCurveRecord();
        side->type = kCurveLine;
        gCurveTable[gCurveCount] = side;
        gDefiningPoints[0] = findOrAddPoint(rectangle->points[i]);
        gDefiningPoints[1] = findOrAddPoint(rectangle->points[i + 1]);
        setCurveDefiningPoints(side, 2);
        buildCurveLineElements(side);
        side->selected = 1;
        gCurveCount++;
    }
    gDefiningPoints[0] = saved[0];
    gDefiningPoints[1] = saved[1];
    removeCurveFromTable(rectangle);
}

CurveRecord** replaceRectanglesBySides(CurveRecord** list, int16_t* count)
{
    int exploded = 0;
    for (int i = *count - 1; i >= 0; i--) {
        CurveRecord* curve = list[i];
        if (!curve || curve->type != kCurveRectangle || curve->nodeCount != 0)
            continue;
        explodeRectangleCurve(curve);
        for (int k = i; k < *count - 1; k++)
            list[k] = list[k + 1];
        (*count)--;
        exploded++;
    }
    if (exploded == 0)
        return list;
    list = (CurveRecord**)reallocArray(list, *count + 4 * exploded, sizeof(CurveRecord*));
    for (int k = gCurveCount - 4 * exploded; k < gCurveCount; k++)
        list[(*count)++] = gCurveTable[k];
    return list;
}
