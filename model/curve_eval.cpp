// Points along curve chains by arc length, angle, fraction and parameter, the spline
// tangents at the point found, and the chain midpoint.
#include "model/curves.h"

#include <cmath>

#include "core/objects.h"
#include "core/defaults.h"
#include "core/vector_math.h"

double gEvaluatedPoint[3] = {0.0, 0.0, 0.0};     // point found by arc length
double gEvaluatedParameter = 0.0;                // parameter found
double gEvaluatedAngle = 0.0;                    // signed angle found on an arc or ellipse
int16_t gEvaluatedSpan = 0;                      // span, display segment or nearest display point
double gPointTangent[3] = {0.0, 0.0, 0.0};       // tangent at the spline point found
double gSplineStartTangent[3] = {0.0, 0.0, 0.0}; // tangent at the spline's start
double gSplineEndTangent[3] = {0.0, 0.0, 0.0};   // tangent at the spline's end
double gChainTargetLength = 0.0;                 // arc length to evaluate at
PointRecord* gSplitPoint = nullptr;              // key point of the current split
int16_t gSplitSegmentIndex = 0;                  // segment counter of the search
int16_t gSplitSegmentCursor = 0;                 // segment counter of the split

static void copyPoint(double* to, const double* from)
{
    for (int i = 0; i < gModelDimension; i++)
        to[i] = from[i];
}

// ---------------------------------------------------------------------------------------
// By angle
// ---------------------------------------------------------------------------------------

// centre + r1 cos(angle) U + r2 sin(angle) V in the frame from the centre toward the start
// key point about the plane normal.
static void conicPointAtAngle(const CurveRecord* segment, double angle, double r1, double r2,
                              double* out)
{
    const double* centre = segment->points[0];
    setPlaneFrameFromNormal(centre, segment->startPoint->pos, &segment->geometry[kGeomNormal]);
    for (int i = 0; i < 3; i++)
        out[i] = centre[i] + r1 * std::cos(angle) * gPlaneFrame.axisU[i] +
                 r2 * std::sin(angle) * gPlaneFrame.axisV[i];
}

void arcPointAtAngle(const CurveRecord* segment, double angle, double* out)
{
    const double r = segment->geometry[kGeomRadius];
    conicPointAtAngle(segment, angle, r, r, out);
}

void ellipsePointAtAngle(const CurveRecord* segment, double angle, double* out)
{
    conicPointAtAngle(segment, angle, segment->geometry[kGeomRadius], segment->geometry[kGeomRadius2],
                      out);
}

void arcMidPoint(const CurveRecord* segment, double* out)
{
    arcPointAtAngle(segment, segment->geometry[kGeomSweptAngle] * 0.5, out);
}

void ellipseArcMidPoint(const CurveRecord* segment, double* out)
{
    ellipsePointAtAngle(segment, segment->geometry[kGeomSweptAngle] * 0.5, out);
}

void curvePointAtAngle(const CurveRecord* segment, double angle, double* out)
{
    const int16_t t = segment->type;
    if (t >= 10 && t <= 14)
        arcPointAtAngle(segment, angle, out);
    else if (t >= 21 && t <= 23)
        ellipsePointAtAngle(segment, angle, out);
}

void curveMidPointByAngle(const CurveRecord* segment, double* out)
{
    curvePointAtAngle(segment, segment->geometry[kGeomSweptAngle] * 0.5, out);
}

void curveEndPointByAngle(const CurveRecord* segment, double* out)
{
    curvePointAtAngle(segment, segment->geometry[kGeomSweptAngle], out);
}

// Arc length of an ellipse from angle 0 grows at sqrt(r1^2 sin^2 + r2^2 cos^2).
static double ellipseSpeed(double r1, double r2, double theta)
{
    const double s = std::sin(theta), c = std::cos(theta);
    return std::sqrt(r1 * r1 * s * s + r2 * r2 * c * c);
}

double ellipseAngleAtLength(const CurveRecord* segment, double length)
{
    const double r1 = segment->geometry[kGeomRadius], r2 = segment->geometry[kGeomRadius2];
    const double sweep = std::fabs(segment->geometry[kGeomSweptAngle]);
    if (length <= 0.0 || sweep <= 0.0)
        return 0.0;
    const int steps = 4000;
    const double h = sweep / steps;
    double travelled = 0.0;
    for (int k = 0; k < steps; k++) {
        // Simpson's rule over one step.
        const double a = k * h;
        const double piece = h / 6.0 *
                             (ellipseSpeed(r1, r2, a) + 4.0 * ellipseSpeed(r1, r2, a + 0.5 * h) +
                              ellipseSpeed(r1, r2, a + h));
        if (travelled + piece >= length)
            return a + h * (length - travelled) / piece;
        travelled += piece;
    }
    return sweep;
}

// ---------------------------------------------------------------------------------------
// Fraction evaluators
// ---------------------------------------------------------------------------------------

// The ends of every fraction evaluator: below 1e-5 the first stored point, above
// 0.99999 the last. Returns true when the fraction was an end.
static bool takeFractionEnd(const CurveRecord* segment, double* out, double fraction, bool setSpan)
{
    if (fraction < 1e-5) {
        copyPoint(out, segment->points[0]);
        gEvaluatedParameter = 0.0;
        if (setSpan)
            gEvaluatedSpan = 0;
        return true;
    }
    if (fraction > 0.99999) {
        copyPoint(out, segment->points[segment->pointCount - 1]);
        gEvaluatedParameter = 1.0;
        if (setSpan)
            gEvaluatedSpan = (int16_t)(segment->pointCount - 1);
        return true;
    }
    return false;
}

// Walks the display segments to the first one longer than the length left; returns its
// index (the last one when the length runs past the end) and the length left on it.
static int findDisplaySegment(double target, double* left)
{
    double c = target;
    const int last = gDisplayPointCount - 2;
    for (int i = 0; i <= last; i++) {
        const double d = pointDistance(gDisplayPointBuffer[i], gDisplayPointBuffer[i + 1]);
        if (d > c || i == last) {
            *left = c < d ? c : d;
            return i;
        }
        c -= d;
    }
    *left = 0.0;
    return 0;
}

void polylinePointAtFraction(const CurveRecord* segment, double* out, double fraction, double tolerance)
{
    (void)tolerance;
    if (takeFractionEnd(segment, out, fraction, true) || gDisplayPointCount < 2)
        return;
    double c = 0.0;
    const int i = findDisplaySegment(fraction * gCurrentCurveLength, &c);
    const double d = pointDistance(gDisplayPointBuffer[i], gDisplayPointBuffer[i + 1]);
    const double f = d > 0.0 ? c / d : 0.0;
    gEvaluatedSpan = (int16_t)i;
    gEvaluatedParameter = f;
    for (int k = 0; k < gModelDimension; k++)
        out[k] = gDisplayPointBuffer[i][k] * (1.0 - f) + gDisplayPointBuffer[i + 1][k] * f;
}

// Point of cubic-spline span j at parameter t from the stored points and moments.
static void splineSpanPoint(const CurveRecord* segment, int j, double t, double* out)
{
    evalCubicSplinePoint(segment->points[j], segment->points[j + 1], out, gSplineMoments[j],
                         gSplineMoments[j + 1], gSplineChordLengths[j], t);
}

// Bisects the parameter between lo and hi until the point P divides the display
// segment from dk to dk1 like the fraction f0 does; P is left in out.
typedef void (*ParameterPoint)(const CurveRecord* segment, int span, double t, double* out);

static double bisectOnDisplaySegment(const CurveRecord* segment, int span, ParameterPoint at,
                                     double lo, double hi, const double* dk, const double* dk1,
                                     double f0, double tolerance, double* out)
{
    double eLo = f0;
    for (int guard = 0; guard < 200; guard++) {
        const double mid = 0.5 * (lo + hi);
        at(segment, span, mid, out);
        const double a = pointDistance(dk, out), b = pointDistance(dk1, out);
        const double e = f0 - (a + b > 0.0 ? a / (a + b) : 0.0);
        if ((e < 0.0) != (eLo < 0.0)) {
            hi = mid;
        } else {
            lo = mid;
            eLo = e;
        }
        if (std::fabs(lo - hi) < tolerance)
            break;
    }
    return 0.5 * (lo + hi);
}

// Tangents of the spline: at the point found and at both ends.
static void setSplineTangents(const CurveRecord* segment, int span, double t)
{
    const double t1 = t < 0.001 ? 0.0 : t - 0.001;
    const double t2 = t > 0.999 ? 1.0 : t + 0.001;
    double p1[3] = {0, 0, 0}, p2[3] = {0, 0, 0};
    splineSpanPoint(segment, span, t1, p1);
    splineSpanPoint(segment, span, t2, p2);
    unitVectorBetween(p1, p2, gPointTangent);
    const int n = segment->pointCount;
    const double* stored = &segment->geometry[kGeomStartTangent];
    if (pointsCoincide(stored, gZeroVector, gCoincidenceTolerance)) {
        splineSpanPoint(segment, 0, 0.001, p1);
        unitVectorBetween(segment->points[0], p1, gSplineStartTangent);
    } else {
        for (int i = 0; i < 3; i++)
            gSplineStartTangent[i] = stored[i];
    }
    stored = &segment->geometry[kGeomEndTangent];
    if (pointsCoincide(stored, gZeroVector, gCoincidenceTolerance)) {
        splineSpanPoint(segment, n - 2, 0.999, p1);
        unitVectorBetween(p1, segment->points[n - 1], gSplineEndTangent);
    } else {
        for (int i = 0; i < 3; i++)
            gSplineEndTangent[i] = stored[i];
    }
}

void splinePointAtFraction(const CurveRecord* segment, double* out, double fraction, double tolerance)
{
    if (takeFractionEnd(segment, out, fraction, true) || segment->pointCount < 2 ||
        gDisplayPointCount < 2)
        return;
    const int sub = gCurveDisplaySubdivision;
    double c = 0.0;
    const int k = findDisplaySegment(fraction * gCurrentCurveLength, &c);
    const int span = k / sub < segment->pointCount - 1 ? k / sub : segment->pointCount - 2;
    const int i = k - span * sub;
    const double d = pointDistance(gDisplayPointBuffer[k], gDisplayPointBuffer[k + 1]);
    gEvaluatedSpan = (int16_t)span;
    const double t = bisectOnDisplaySegment(segment, span, splineSpanPoint, (double)i / sub,
                                            (double)(i + 1) / sub, gDisplayPointBuffer[k],
                                            gDisplayPointBuffer[k + 1], d > 0.0 ? c / d : 0.0,
                                            tolerance, out);
    gEvaluatedParameter = t;
    setSplineTangents(segment, span, t);
}

void splinePointAtFractionB(const CurveRecord* segment, double* out, double fraction, double tolerance)
{
    splinePointAtFraction(segment, out, fraction, tolerance);
}

void lagrangePointAtParameter(const CurveRecord* segment, double* out, double t)
{
    static double weights[1000];
    const int n = segment->pointCount;
    if (n < 1 || n > 1000)
        return;
    evalLagrangeBasis((int16_t)n, t, weights);
    for (int c = 0; c < gModelDimension; c++) {
        double sum = 0.0;
        for (int j = 0; j < n; j++)
            sum += weights[j] * segment->points[j][c];
        out[c] = sum;
    }
}

static void lagrangeSpanPoint(const CurveRecord* segment, int span, double t, double* out)
{
    (void)span;
    lagrangePointAtParameter(segment, out, t);
}

double lagrangePointAtFraction(const CurveRecord* segment, double* out, double fraction, double tolerance)
{
    if (takeFractionEnd(segment, out, fraction, false))
        return gEvaluatedParameter;
    if (gDisplayPointCount < 2)
        return 0.0;
    double c = 0.0;
    const int j = findDisplaySegment(fraction * gCurrentCurveLength, &c);
    const int m = gDisplayPointCount;
    const double d = pointDistance(gDisplayPointBuffer[j], gDisplayPointBuffer[j + 1]);
    const double t = bisectOnDisplaySegment(segment, 0, lagrangeSpanPoint, (double)j / (m - 1),
                                            (double)(j + 1) / (m - 1), gDisplayPointBuffer[j],
                                            gDisplayPointBuffer[j + 1], d > 0.0 ? c / d : 0.0,
                                            tolerance, out);
    gEvaluatedParameter = t;
    return t;
}

// ---------------------------------------------------------------------------------------
// By arc length
// ---------------------------------------------------------------------------------------

int interpolateSegmentPoint(double s, double a, double b, const double* p0, const double* p1)
{
    if (!(a <= s && s < b))
        return 0;
    const double d = (s - a) / (b - a);
    for (int i = 0; i < gModelDimension; i++)
        gEvaluatedPoint[i] = p0[i] * (1.0 - d) + p1[i] * d;
    return 1;
}

uint8_t linePointAtLength(CurveRecord* segment)
{
    const double a = segment->geometry[kGeomChainLength], l = segment->geometry[kGeomLength];
    return (uint8_t)interpolateSegmentPoint(gChainTargetLength, a, a + l, segment->startPoint->pos,
                                            segment->endPoint->pos);
}

uint8_t arcPointAtLength(CurveRecord* segment)
{
    const double a = segment->geometry[kGeomChainLength], l = segment->geometry[kGeomLength];
    if (!(a + l > gChainTargetLength))
        return 0;
    double theta = (gChainTargetLength - a) / segment->geometry[kGeomRadius];
    if (segment->geometry[kGeomSweptAngle] < 0.0)
        theta = -theta;
    gEvaluatedAngle = theta;
    arcPointAtAngle(segment, theta, gEvaluatedPoint);
    return 1;
}

uint8_t ellipsePointAtLength(CurveRecord* segment)
{
    const double a = segment->geometry[kGeomChainLength], l = segment->geometry[kGeomLength];
    if (!(a + l > gChainTargetLength))
        return 0;
    double theta = ellipseAngleAtLength(segment, gChainTargetLength - a);
    if (segment->geometry[kGeomSweptAngle] < 0.0)
        theta = -theta;
    gEvaluatedAngle = theta;
    ellipsePointAtAngle(segment, theta, gEvaluatedPoint);
    return 1;
}

typedef void (*FractionEvaluator)(const CurveRecord* segment, double* out, double fraction,
                                  double tolerance);

static void lagrangeFraction(const CurveRecord* segment, double* out, double fraction, double tolerance)
{
    lagrangePointAtFraction(segment, out, fraction, tolerance);
}

// The display-point families: the fraction of the segment at which the target lies,
// evaluated along the segment's own length.
static uint8_t fractionPointAtLength(CurveRecord* segment, FractionEvaluator evaluate)
{
    const double a = segment->geometry[kGeomChainLength], l = segment->geometry[kGeomLength];
    tessellateCurveForDisplay(segment);
    const double x = l > 0.0 ? (gChainTargetLength - a) / l : 2.0;
    gEvaluatedParameter = x;
    if (x > 1.0)
        return 0;
    const double saved = gCurrentCurveLength;
    gCurrentCurveLength = l;
    evaluate(segment, gEvaluatedPoint, x, 1e-5);
    gCurrentCurveLength = saved;
    return 1;
}

uint8_t cubicSplinePointAtLength(CurveRecord* segment)
{
    return fractionPointAtLength(segment, splinePointAtFraction);
}

uint8_t bSplinePointAtLength(CurveRecord* segment)
{
    return fractionPointAtLength(segment, splinePointAtFractionB);
}

uint8_t lagrangeCurvePointAtLength(CurveRecord* segment)
{
    return fractionPointAtLength(segment, lagrangeFraction);
}

uint8_t polylinePointAtLength(CurveRecord* segment)
{
    return fractionPointAtLength(segment, polylinePointAtFraction);
}

uint8_t pointAtChainLength(CurveRecord* segment)
{
    for (CurveRecord* s = segment; s; s = s->next) {
        s->importWord = s->type;
        const int16_t t = s->type;
        uint8_t found = 0;
        if (t == kCurveLine)
            found = linePointAtLength(s);
        else if (isArcOrCircleType(s))
            found = arcPointAtLength(s);
        else if (isEllipseType(t))
            found = ellipsePointAtLength(s);
        else if (t == kCurveCubicSpline)
            found = cubicSplinePointAtLength(s);
        else if (t == kCurveBSpline || t == kCurveBezier)
            found = bSplinePointAtLength(s);
        else if (t == kCurveParabola)
            found = lagrangeCurvePointAtLength(s);
        else if (t == kCurvePolyline || t == kCurveSegmented || t == kCurveRectangle)
            found = polylinePointAtLength(s);
        if (found)
            return 1;
        if (s->next)
            gSplitSegmentIndex++;
    }
    return 0;
}

void findNearestDisplayPoint(const CurveRecord* segment, const double* p)
{
    tessellateCurveForDisplay(segment);
    if (gDisplayPointCount <= 0)
        return;
    int best = 0;
    double bestDistance = pointDistance(gDisplayPointBuffer[0], p);
    for (int k = 1; k < gDisplayPointCount; k++) {
        const double d = pointDistance(gDisplayPointBuffer[k], p);
        if (d < bestDistance) {
            bestDistance = d;
            best = k;
        }
    }
    gEvaluatedSpan = (int16_t)best;
}

void curveChainMidPoint(CurveRecord* chain, double* out)
{
    measureCurveChainLength(chain);
    gChainTargetLength = 0.5 * gChainLength;
    gCurrentCurveLength = gChainLength;
    gSplitSegmentIndex = 0;
    pointAtChainLength(chain);
    copyPoint(out, gEvaluatedPoint);
}
