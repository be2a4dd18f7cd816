// Display points of curve segments by type code: the dispatch, the spline family (cubic
// spline, B-spline, Bezier, uniform B-spline of NURBS curves, Lagrange polynomial) and
// the copied point lists of polylines, segment curves, rectangles and point sequences.
// Every producer sets the count, grows the shared buffer, then writes the points.
#include "model/curves.h"

#include <cmath>

#include "core/objects.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "core/services.h"
#include "core/vector_math.h"

int16_t gDisplayPointCount = 0;             // valid points in the buffer
int16_t gBSplineDisplayOrder = 4;           // order of the displayed uniform B-spline
double gSplineChordLengths[1056] = {};      // chord lengths of the last cubic spline
double gSplineMoments[1000][3] = {};        // moments of the last cubic spline

double gZeroVector[3] = {0.0, 0.0, 0.0};     // a free spline end's stored tangent
uint8_t gIntersectByDivisionPoints = 0;      // set by the intersection routines around one run

// ---------------------------------------------------------------------------------------
// Type predicates
// ---------------------------------------------------------------------------------------

bool isArcOrCircleType(const CurveRecord* curve)
{
    const int16_t t = curve->type;
    return (t >= 10 && t <= 14) || (t >= 16 && t <= 19);
}

bool isArcOrEllipseType(const CurveRecord* curve)
{
    const int16_t t = curve->type;
    return t >= 10 && t <= 23 && t != 15 && t != 20;
}

bool isEllipseType(int16_t t)
{
    return (t >= 21 && t <= 23) || t == 211 || t == 221 || t == 231 || t == 241 || t == 261 ||
           t == 271;
}

bool isConicCurveType(const CurveRecord* curve)
{
    return isArcOrCircleType(curve) || isEllipseType(curve->type);
}

// ---------------------------------------------------------------------------------------
// Dispatch
// ---------------------------------------------------------------------------------------

void tessellateCurveForDisplay(const CurveRecord* curve)
{
    const int16_t t = curve->type;
    if (t == kCurvePoint)
        tessellatePointCurve(curve);
    else if (t == kCurveLine)
        tessellateLineCurve(curve);
    else if (isArcOrCircleType(curve))
        tessellateArcCurve(curve);
    else if (isEllipseType(t))
        tessellateEllipseCurve(curve);
    else if ((t >= 31 && t <= 37) || t == kCurveRectangle)
        tessellateSplineFamily(curve);
    else if (t == kCurvePointSequence)
        copyPointSequenceToDisplay(curve);
}

void copyPointSequenceToDisplay(const CurveRecord* curve)
{
    copyCurvePointsToDisplay(curve);
}

void copyDivisionPointsToDisplay(const CurveRecord* curve)
{
    gDisplayPointCount = curve->divisionCount;
    growDisplayPointBuffers(gDisplayPointCount);
    for (int i = 0; i < gDisplayPointCount; i++)
        for (int c = 0; c < 3; c++)
            gDisplayPointBuffer[i][c] = curve->divisionPoints[i]->pos[c];
}

void evaluateCurveForIntersection(const CurveRecord* curve)
{
    const int16_t t = curve->type;
    if (gIntersectByDivisionPoints) {
        if (curve->divisionCount > 0 && curve->divisionPoints)
            copyDivisionPointsToDisplay(curve);
        else
            tessellateCurveForDisplay(curve);
        return;
    }
    // Points, lines, arcs, circles, the elliptic arc codes and point sequences are
    // intersected analytically: the buffer is left as it is for them.
    if (t >= 21 && t <= 23)
        tessellateEllipseCurve(curve);
    else if ((t >= 31 && t <= 37) || t == kCurveRectangle)
        tessellateSplineFamily(curve);
}

void tessellateSplineFamily(const CurveRecord* curve)
{
    switch (curve->type) {
    case kCurveCubicSpline: tessellateCubicSpline(curve, gCurveDisplaySubdivision); break;
    case kCurveBSpline: tessellateBSplineCurve(curve, gCurveDisplaySubdivision); break;
    case kCurveBezier: tessellateBezierCurve(curve, gCurveDisplaySubdivision); break;
    case kCurveNurbs: tessellateUniformBSpline(curve, gCurveDisplaySubdivision); break;
    case kCurveParabola: tessellateLagrangeCurve(curve, gCurveDisplaySubdivision); break;
    case kCurvePolyline:
    case kCurveSegmented:
    case kCurveRectangle: copyCurvePointsToDisplay(curve); break;
    default: break;
    }
}

void copyCurvePointsToDisplay(const CurveRecord* curve)
{
    gDisplayPointCount = curve->pointCount;
    growDisplayPointBuffers(gDisplayPointCount);
    for (int i = 0; i < gDisplayPointCount; i++)
        for (int c = 0; c < 3; c++)
            gDisplayPointBuffer[i][c] = curve->points[i][c];
}

// ---------------------------------------------------------------------------------------
// Cubic spline through the stored points, parametrised by chord length
// ---------------------------------------------------------------------------------------

void evalCubicSplinePoint(const double* p1, const double* p2, double* out, const double* m1,
                          const double* m2, double h, double f)
{
    const double g = 1.0 - f;
    for (int c = 0; c < gModelDimension; c++)
        out[c] = h * h * (m1[c] * (g * g * g - g) + m2[c] * (f * f * f - f)) / 6.0 +
                 p1[c] * g + p2[c] * f;
}

void evalCubicSplineSpans(const double* y, int16_t spans, int16_t subdivision, int16_t coordinate,
                          const double* h, const double* m)
{
    gDisplayPointBuffer[0][coordinate] = y[0];
    for (int j = 0; j < spans; j++)
        for (int k = 1; k <= subdivision; k++) {
            const double f = (double)k / subdivision, g = 1.0 - f;
            gDisplayPointBuffer[j * subdivision + k][coordinate] =
                h[j] * h[j] * (m[j] * (g * g * g - g) + m[j + 1] * (f * f * f - f)) / 6.0 + y[j] * g + y[j + 1] * f;
        }
}

void tessellateCubicSpline(const CurveRecord* curve, int16_t subdivision)
{
    const int n = curve->pointCount;
    if (n < 2 || n > 1000)
        return;
    const double* startTangent = &curve->geometry[kGeomStartTangent];
    const double* endTangent = &curve->geometry[kGeomEndTangent];
    const uint8_t freeStart = pointsCoincide(startTangent, gZeroVector, gCoincidenceTolerance);
    const uint8_t freeEnd = pointsCoincide(endTangent, gZeroVector, gCoincidenceTolerance);
    gDisplayPointCount = (int16_t)(subdivision * (n - 1) + 1);
    growDisplayPointBuffers(gDisplayPointCount);
    for (int j = 0; j < n - 1; j++)
        gSplineChordLengths[j] = pointDistance(curve->points[j], curve->points[j + 1]);
    static double values[1000], moments[1000];
    for (int c = 0; c < gModelDimension; c++) {
        for (int j = 0; j < n; j++)
            values[j] = curve->points[j][c];
        solveCubicSplineMoments(values, (int16_t)(n - 1), startTangent[c], endTangent[c],
                                freeStart, freeEnd, gSplineChordLengths, moments);
        for (int j = 0; j < n; j++)
            gSplineMoments[j][c] = moments[j];
        evalCubicSplineSpans(values, (int16_t)(n - 1), subdivision, (int16_t)c, gSplineChordLengths, moments);
    }
}

// ---------------------------------------------------------------------------------------
// Bezier, uniform B-spline and Lagrange polynomial
// ---------------------------------------------------------------------------------------

void tessellateBezierCurve(const CurveRecord* curve, int16_t subdivision)
{
    const int n = curve->pointCount;
    if (n < 1)
        return;
    gDisplayPointCount = (int16_t)(subdivision * (n - 1) + 1);
    growDisplayPointBuffers(gDisplayPointCount);
    // The fixed working copy serves curves up to 200 points; longer ones (up to the
    // control point limit and past it) get a copy of their own.
    static double fixedCopy[200][3];
    double (*q)[3] = n <= 200 ? fixedCopy : (double(*)[3])allocZeroedArray(n, 3 * sizeof(double));
    for (int i = 0; i < gDisplayPointCount; i++) {
        const double t = gDisplayPointCount > 1 ? (double)i / (gDisplayPointCount - 1) : 0.0;
        for (int j = 0; j < n; j++)
            for (int c = 0; c < 3; c++)
                q[j][c] = curve->points[j][c];
        for (int r = n - 1; r >= 1; r--)
            for (int j = 0; j < r; j++)
                for (int c = 0; c < 3; c++)
                    q[j][c] = (1.0 - t) * q[j][c] + t * q[j + 1][c];
        for (int c = 0; c < 3; c++)
            gDisplayPointBuffer[i][c] = q[0][c];
    }
    if (q != fixedCopy)
        freeBlock(q);
}

// Knot t(i) of the clamped uniform knot vector of order k over control points 0..c.
static double clampedKnotValue(int i, int k, int c)
{
    if (i < k)
        return 0.0;
    if (i > c)
        return c - k + 2;
    return i - k + 1;
}

// Cox-de Boor basis N(i, k, u) over the knots of order `order`.
static double clampedBasis(int order, int c, int i, int k, double u)
{
    const double ti = clampedKnotValue(i, order, c), ti1 = clampedKnotValue(i + 1, order, c);
    if (k == 1)
        return (ti <= u && u < ti1) ? 1.0 : 0.0;
    double value = 0.0;
    const double tik1 = clampedKnotValue(i + k - 1, order, c), tik = clampedKnotValue(i + k, order, c);
    if (tik1 != ti)
        value += (u - ti) / (tik1 - ti) * clampedBasis(order, c, i, k - 1, u);
    if (tik != ti1)
        value += (tik - u) / (tik - ti1) * clampedBasis(order, c, i + 1, k - 1, u);
    return value;
}

double openBSplineBasis(int16_t order, int16_t lastIndex, int16_t i, int16_t presentOrder, double x)
{
    return clampedBasis(order, lastIndex, i, presentOrder, x * (lastIndex - order + 2));
}

// Wraps w into [0, m).
static double wrapParameter(double w, int m)
{
    w = std::fmod(w, (double)m);
    return w < 0.0 ? w + m : w;
}

// Basis of the periodic uniform B-spline of order k on m control points.
static double periodicBSplineBasis(int k, double w, int m)
{
    if (k == 1)
        return (w >= 0.0 && w < 1.0) ? 1.0 : 0.0;
    return (w * periodicBSplineBasis(k - 1, w, m) +
            (k - w) * periodicBSplineBasis(k - 1, wrapParameter(w - 1.0, m), m)) /
           (k - 1);
}

void tessellateUniformBSpline(const CurveRecord* curve, int16_t subdivision)
{
    const int n = curve->pointCount;
    if (n < 2)
        return;
    const bool closed = curve->startPoint &&
                        (curve->startPoint == curve->endPoint ||
                         (curve->endPoint && pointsCoincide(curve->startPoint->pos,
                                                            curve->endPoint->pos,
                                                            gCoincidenceTolerance)));
    const int c = closed ? n - 2 : n - 1;
    // An open curve of fewer control points than the display order would have every knot
    // at 0 and no basis; it is shown with the highest order its points allow.
    const int k = !closed && c + 1 < gBSplineDisplayOrder ? c + 1 : gBSplineDisplayOrder;
    gDisplayPointCount = (int16_t)(subdivision * (n - 1) + 1);
    growDisplayPointBuffers(gDisplayPointCount);
    for (int i = 0; i < gDisplayPointCount - 1; i++) {
        const double x = (double)i / (gDisplayPointCount - 1);
        double* d = gDisplayPointBuffer[i];
        d[0] = d[1] = d[2] = 0.0;
        for (int j = 0; j <= c; j++) {
            const double w = closed ? periodicBSplineBasis(k, wrapParameter(x * (c + 1) - j, c + 1), c + 1)
                                    : clampedBasis(k, c, j, k, x * (c - k + 2));
            for (int a = 0; a < 3; a++)
                d[a] += w * curve->points[j][a];
        }
    }
    double* last = gDisplayPointBuffer[gDisplayPointCount - 1];
    for (int a = 0; a < 3; a++)
        last[a] = closed ? gDisplayPointBuffer[0][a] : curve->points[c][a];
}

void tessellateLagrangeCurve(const CurveRecord* curve, int16_t subdivision)
{
    const int n = curve->pointCount;
    if (n < 1 || n > 1000)
        return;
    gDisplayPointCount = (int16_t)(subdivision * (n - 1) + 1);
    growDisplayPointBuffers(gDisplayPointCount);
    static double weights[1000];
    for (int i = 0; i < gDisplayPointCount; i++) {
        if (i % subdivision == 0) {
            for (int c = 0; c < gModelDimension; c++)
                gDisplayPointBuffer[i][c] = curve->points[i / subdivision][c];
            continue;
        }
        evalLagrangeBasis((int16_t)n, (double)i / (gDisplayPointCount - 1), weights);
        for (int c = 0; c < gModelDimension; c++) {
            double sum = 0.0;
            for (int j = 0; j < n; j++)
                sum += weights[j] * curve->points[j][c];
            gDisplayPointBuffer[i][c] = sum;
        }
    }
}
