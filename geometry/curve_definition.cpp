// Closed-form curve definitions from the drawing points: key points, stored points and
// geometry parameters of points, lines, rectangles, arcs, circles and ellipses, and the
// swept angles turned by the sense on screen of the arc kinds.
#include "geometry/curve_definition.h"

#include <cmath>

#include "core/defaults.h"
#include "core/objects.h"
#include "core/vector_math.h"
#include "geometry/drawing_modes.h"
#include "view/drawing_primitives.h"
#include "view/view_state.h"

int16_t gGridPlaneAxes[3] = {0, 1, 2};   // the XY plane until a drawing mode picks another
PointRecord gDirectionScratchPoint = {}; // rebuilt whenever a substitute point is needed


// True while the curve is only previewed: no key point may be made then.
static bool isPreviewing()
{
    return gSegmentMode != 0;
}

static void copyPoint(const double* from, double* to)
{
    for (int c = 0; c < 3; c++)
        to[c] = from[c];
}

bool normalFacesViewer(const double* normal)
{
    double sum = 0.0;
    for (int k = 0; k < gModelDimension; k++)
        sum += normal[k] * gViewRotation[k][2];
    return sum > 0.0;
}

static bool vectorsEqual(const double* a, const double* b, double tol)
{
    for (int c = 0; c < gModelDimension; c++)
        if (std::fabs(a[c] - b[c]) > tol)
            return false;
    return true;
}

// Unit vector along a model axis.
static void axisVector(int axis, double* out)
{
    out[0] = out[1] = out[2] = 0.0;
    out[axis] = 1.0;
}

// ---------------------------------------------------------------------------------------
// Points, lines and rectangles
// ---------------------------------------------------------------------------------------

void definePointCurve(CurveRecord* curve, PointRecord* point)
{
    resizeCurvePoints(curve, 2);
    curve->startPoint = point;
    curve->endPoint = point;
    copyPoint(point->pos, curve->points[0]);
    copyPoint(point->pos, curve->points[1]);
}

void defineLineCurve(CurveRecord* curve)
{
    resizeCurvePoints(curve, 2);
    curve->startPoint = gDefiningPoints[0];
    curve->endPoint = gDefiningPoints[1];
    copyPoint(gDefiningPoints[0]->pos, curve->points[0]);
    copyPoint(gDefiningPoints[1]->pos, curve->points[1]);
}

void defineRectangleCurve(CurveRecord* curve)
{
    resizeCurvePoints(curve, 5);
    curve->startPoint = gDefiningPoints[0];
    curve->endPoint = gDefiningPoints[1];
    copyPoint(gDefiningPoints[0]->pos, curve->points[0]);
    copyPoint(gDefiningPoints[1]->pos, curve->points[2]);
    completeRectangleCorners(curve, 0);
}

void completeRectangleCorners(CurveRecord* curve, int16_t corner)
{
    if (curve->pointCount < 5 || corner < 0 || corner > 4)
        return;
    double (*p)[3] = curve->points;
    if (corner == 4) {
        copyPoint(p[4], p[0]);
        corner = 0;
    }
    const int k = corner, a = (k + 1) % 4, b = (k + 2) % 4, c = (k + 3) % 4;
    int m = 0;
    for (int axis = 1; axis < 3; axis++)
        if (std::fabs(p[k][axis] - p[b][axis]) < std::fabs(p[k][m] - p[b][m]))
            m = axis;
    const int m1 = (m + 1) % 3, m2 = (m + 2) % 3;
    p[a][m1] = p[k][m1];
    p[a][m2] = p[b][m2];
    p[a][m] = p[k][m];
    p[c][m1] = p[b][m1];
    p[c][m2] = p[k][m2];
    p[c][m] = p[b][m];
    if (k != 2)
        copyPoint(p[0], p[4]);
}

void definePlaneRectangleCurve(CurveRecord* curve, int16_t n)
{
    resizeCurvePoints(curve, 5);
    curve->startPoint = gDefiningPoints[0];
    curve->endPoint = gDefiningPoints[0];
    copyPoint(gDefiningPoints[0]->pos, curve->points[0]);
    if (n < 2) {
        resizeCurvePoints(curve, 2);
        copyPoint(gDefiningPoints[0]->pos, curve->points[1]);
        return;
    }
    copyPoint(gDefiningPoints[1]->pos, curve->points[1]);
    if (!gDefiningPoints[2]) {
        resizeCurvePoints(curve, 2);
        return;
    }
    const double* d0 = gDefiningPoints[0]->pos;
    const double* d1 = gDefiningPoints[1]->pos;
    const double* d2 = gDefiningPoints[2]->pos;
    setPlaneFrame3Points(d0, d1, d2);
    const double h = pointDistance(d1, d2);
    for (int c = 0; c < 3; c++) {
        curve->points[2][c] = curve->points[1][c] + h * gPlaneFrame.axisV[c];
        curve->points[3][c] = curve->points[0][c] + h * gPlaneFrame.axisV[c];
        curve->points[4][c] = curve->points[0][c];
    }
}

// ---------------------------------------------------------------------------------------
// Arcs and circles
// ---------------------------------------------------------------------------------------

// Rebuilds gPlaneFrame for three points in line: the second axis along the grid plane's
// first axis (its second when that is parallel to the first axis of the frame).
static void frameFromGridAxes(const double* centre, const double* start)
{
    double second[3];
    axisVector(gGridPlaneAxes[0], second);
    double along[3];
    unitVectorBetween(centre, start, along);
    if (std::fabs(std::fabs(dotProduct(along, second)) - 1.0) < 1e-5)
        axisVector(gGridPlaneAxes[1], second);
    double normal[3];
    crossProductUnit(along, second, normal);
    setPlaneFrameFromNormal(centre, start, normal);
}

static bool isFrameNormalZero()
{
    for (int c = 0; c < gModelDimension; c++)
        if (std::fabs(gPlaneFrame.normal[c]) > 1e-5)
            return false;
    return true;
}

double computeArcSweep(CurveRecord* curve)
{
    const double* c = curve->points[0];
    const double* s = curve->startPoint->pos;
    const double* d = curve->endPoint->pos;
    setPlaneFrame3Points(c, s, d);
    if (isFrameNormalZero()) {
        double u[3], w[3];
        unitVectorBetween(c, s, u);
        unitVectorBetween(c, d, w);
        if (std::fabs(1.0 - dotProduct(u, w)) < 1e-5 && curve->type >= 11 && curve->type <= 14)
            curve->type = (int16_t)(curve->type + 5);
        frameFromGridAxes(c, s);
    }
    const bool facing = normalFacesViewer(gPlaneFrame.normal);
    double sum = 0.0;
    for (int k = 0; k < gModelDimension; k++)
        sum += gPlaneFrame.normal[k] * gViewRotation[k][2];
    const double g = angleAtPoint(c, s, d);
    switch (curve->type) {
    case 10: return g;
    case 11: return facing ? g - kTwoPi : g;
    case 12: return sum < 0.0 ? g - kTwoPi : g;
    case 14: {
        const double b = gArcAngle * kTwoPi / 360.0;
        return facing ? -b : b;
    }
    case 16:
        if (sum < 0.0)
            for (int k = 0; k < 3; k++)
                gPlaneFrame.normal[k] = -gPlaneFrame.normal[k];
        return -kTwoPi;
    case 17:
        if (facing)
            for (int k = 0; k < 3; k++)
                gPlaneFrame.normal[k] = -gPlaneFrame.normal[k];
        return -kTwoPi;
    default: return 0.0;
    }
}

bool circleCentreThroughThreePoints(const double* p0, const double* p1, const double* p2, double* centre)
{
    double u[3] = {0.0, 0.0, 0.0}, v[3] = {0.0, 0.0, 0.0};
    unitVectorBetween(p0, p1, u);
    unitVectorBetween(p1, p2, v);
    if (vectorsEqual(u, v, 1e-5))
        return false;
    double cross[3];
    crossProduct(u, v, cross);
    const double size = std::sqrt(dotProduct(cross, cross) + (gModelDimension < 3 ? cross[2] * cross[2] : 0.0));
    if (size < 1e-9)
        return false; // folding back onto itself: the bisectors never meet
    double n[3] = {cross[0] / size, cross[1] / size, cross[2] / size};
    copyPoint(u, gPlaneFrame.axisU);
    copyPoint(v, gPlaneFrame.axisV);
    copyPoint(n, gPlaneFrame.normal);
    // The bisector of p0 p1 meets the one of p1 p2 where (m1 + t a - m2) . v = 0.
    double m1[3], m2[3], a[3];
    for (int c = 0; c < 3; c++) {
        m1[c] = 0.5 * (p0[c] + p1[c]);
        m2[c] = 0.5 * (p1[c] + p2[c]);
    }
    crossProduct(n, u, a);
    double av = 0.0, mv = 0.0;
    for (int c = 0; c < 3; c++) {
        av += a[c] * v[c];
        mv += (m2[c] - m1[c]) * v[c];
    }
    if (std::fabs(av) < 1e-12)
        return false;
    const double t = mv / av;
    for (int c = 0; c < 3; c++)
        centre[c] = m1[c] + t * a[c];
    return true;
}

// The positive sweep from the first through the second to the third drawing point about
// the frame's normal (2 pi for a three-point circle).
static double computeThreePointSweep(CurveRecord* curve)
{
    const double* centre = curve->points[0];
    double normal[3];
    copyPoint(gPlaneFrame.normal, normal);
    unitVectorBetween(centre, curve->startPoint->pos, gPlaneFrame.axisU);
    crossProductUnit(normal, gPlaneFrame.axisU, gPlaneFrame.axisV);
    if (curve->type == 18)
        return kTwoPi;
    double a[3], b[3], c[3];
    unitVectorBetween(centre, gDefiningPoints[0]->pos, a);
    unitVectorBetween(centre, gDefiningPoints[1]->pos, b);
    unitVectorBetween(centre, gDefiningPoints[2]->pos, c);
    double ab[3], bc[3];
    crossProductUnit(a, b, ab);
    crossProductUnit(b, c, bc);
    double turn = 0.0;
    for (int k = 0; k < 3; k++)
        turn += ab[k] * bc[k];
    if (turn < 0.0)
        return kTwoPi - safeAcos(dotProduct(a, c));
    return safeAcos(dotProduct(a, b)) + safeAcos(dotProduct(b, c));
}

// Stores the same arc with the opposite normal and sweep when the normal made from the
// grid axes faces the viewer.
static void normaliseThreePointArc(CurveRecord* curve)
{
    double second[3];
    axisVector(gGridPlaneAxes[0], second);
    if (std::fabs(std::fabs(dotProduct(gPlaneFrame.axisU, second)) - 1.0) < 1e-5)
        axisVector(gGridPlaneAxes[1], second);
    copyPoint(second, gPlaneFrame.axisV);
    crossProductUnit(gPlaneFrame.axisU, gPlaneFrame.axisV, gPlaneFrame.normal);
    if (normalFacesViewer(gPlaneFrame.normal)) {
        for (int k = 0; k < 3; k++)
            curve->geometry[kGeomNormal + k] = -curve->geometry[kGeomNormal + k];
        curve->geometry[kGeomSweptAngle] = -curve->geometry[kGeomSweptAngle];
    }
}

// The end key point at the swept angle about `centre` in gPlaneFrame.
static void placeArcEndAbout(CurveRecord* curve, const double* centre)
{
    const double r = curve->geometry[kGeomRadius], a = curve->geometry[kGeomSweptAngle];
    double p[3] = {0.0, 0.0, 0.0};
    for (int c = 0; c < gModelDimension; c++)
        p[c] = centre[c] + r * std::cos(a) * gPlaneFrame.axisU[c] + r * std::sin(a) * gPlaneFrame.axisV[c];
    curve->endPoint = findOrAddPoint(p);
}

// The substitute direction point of an arc given by two points: one grid step off the
// grid origin along both in-plane axes (two more when that lies on the line of the two).
static PointRecord* substituteDirectionPoint()
{
    const int i1 = gGridPlaneAxes[0], i2 = gGridPlaneAxes[1], i3 = gGridPlaneAxes[2];
    double* q = gDirectionScratchPoint.pos;
    q[i1] = gGridOrigin[i1] - 1.0;
    q[i2] = gGridOrigin[i2] - 1.0;
    q[i3] = gModelDimension == 3 ? gGridOrigin[i3] : 0.0;
    const double* p0 = gDefiningPoints[0]->pos;
    double toSubstitute[3] = {0.0, 0.0, 0.0}, toStart[3] = {0.0, 0.0, 0.0}, back[3];
    unitVectorBetween(p0, q, toSubstitute);
    unitVectorBetween(p0, gDefiningPoints[1]->pos, toStart);
    for (int c = 0; c < 3; c++)
        back[c] = -toStart[c];
    if (vectorsEqual(toSubstitute, toStart, 1e-5) || vectorsEqual(toSubstitute, back, 1e-5))
        q[i1] -= 2.0;
    return &gDirectionScratchPoint;
}

static bool isEllipseKind(int16_t t)
{
    return (t >= 21 && t <= 23) || t == 211 || t == 221 || t == 231 || t == 241 || t == 261 || t == 271;
}

void defineArcOrCircle(CurveRecord* curve, int16_t n)
{
    if (n < 2 && curve->type != 19)
        return;
    resizeCurvePoints(curve, 1);
    const int16_t t = curve->type;
    PointRecord** dp = gDefiningPoints;
    copyPoint(dp[0]->pos, curve->points[0]);
    if (t == 10 || t == 11 || t == 12 || t == 16 || t == 17 ||
        (isEllipseKind(t) && t != 231 && t != 241)) {
        PointRecord* direction = n > 2 ? dp[2] : substituteDirectionPoint();
        if (n <= 2)
            curve->type = 16;
        curve->startPoint = dp[1];
        curve->endPoint = direction;
        curve->geometry[kGeomSweptAngle] = computeArcSweep(curve);
    } else if (t == 13 || t == 18) {
        double centre[3] = {0.0, 0.0, 0.0};
        if (n < 3 || !circleCentreThroughThreePoints(dp[0]->pos, dp[1]->pos, dp[2]->pos, centre)) {
            curve->type = 1;
            resizeCurvePoints(curve, 2);
            curve->startPoint = dp[0];
            curve->endPoint = dp[n - 1];
            copyPoint(dp[0]->pos, curve->points[0]);
            copyPoint(dp[n - 1]->pos, curve->points[1]);
            return;
        }
        copyPoint(centre, curve->points[0]);
        curve->startPoint = dp[0];
        curve->endPoint = dp[2];
        curve->geometry[kGeomSweptAngle] = computeThreePointSweep(curve);
    } else if (t == 14 || t == 231 || t == 241) {
        curve->startPoint = dp[1];
        curve->endPoint = n > 2 ? dp[2] : substituteDirectionPoint();
        curve->geometry[kGeomSweptAngle] = computeArcSweep(curve);
    } else if (t == 19) {
        const int i1 = gGridPlaneAxes[0];
        copyPoint(dp[0]->pos, gDirectionScratchPoint.pos);
        gDirectionScratchPoint.pos[i1] += gCircleRadius;
        if (isPreviewing()) {
            curve->startPoint = &gDirectionScratchPoint;
        } else {
            PointRecord* start = gScratchPoint;
            copyPoint(gDirectionScratchPoint.pos, start->pos);
            appendScratchPoint();
            curve->startPoint = start;
        }
        axisVector(gGridPlaneAxes[2], gPlaneFrame.normal);
        curve->geometry[kGeomSweptAngle] = kTwoPi;
    } else {
        return;
    }
    for (int k = 0; k < 3; k++)
        curve->geometry[kGeomNormal + k] = gPlaneFrame.normal[k];
    curve->geometry[kGeomRadius] = pointDistance(curve->points[0], curve->startPoint->pos);
    if (isPreviewing())
        return;
    switch (curve->type) {
    case 10: case 11: case 12:
        placeArcEndAbout(curve, dp[0]->pos);
        break;
    case 13:
        curve->type = 11;
        normaliseThreePointArc(curve);
        break;
    case 14:
        curve->type = 11;
        placeArcEndAbout(curve, n <= 2 ? curve->points[0] : dp[0]->pos);
        break;
    case 16: case 17: case 18: case 19:
        curve->endPoint = curve->startPoint;
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------
// Ellipses and elliptic arcs
// ---------------------------------------------------------------------------------------

// The swept angle of an ellipse from centre c, first-axis end p and the point q.
static double computeEllipseSweep(CurveRecord* curve, const double* c, const double* p, const double* q)
{
    setPlaneFrame3Points(c, p, q);
    if (isFrameNormalZero()) {
        double u[3], w[3];
        unitVectorBetween(c, p, u);
        unitVectorBetween(c, q, w);
        if (std::fabs(1.0 - dotProduct(u, w)) < 1e-5) {
            if (curve->type == 211)
                curve->type = 261;
            else if (curve->type == 221)
                curve->type = 271;
        }
        frameFromGridAxes(c, p);
    }
    switch (curve->type) {
    case 21: return kTwoPi / 4.0;
    case 22: return kTwoPi / 2.0;
    case 23: return kTwoPi;
    default: break;
    }
    const double a1 = pointDistance(c, p);
    double u = 0.0;
    for (int k = 0; k < gModelDimension; k++)
        u += (q[k] - c[k]) * gPlaneFrame.axisU[k];
    const double t = std::fabs(u) < a1 ? safeAcos(u / a1) : kTwoPi / 4.0;
    if (curve->type == 231 || curve->type == 241)
        return t;
    const bool facing = normalFacesViewer(gPlaneFrame.normal);
    const bool turn = curve->type == 221 ? !facing : facing;
    return turn ? t - kTwoPi : t;
}

void defineEllipseCurve(CurveRecord* curve, int16_t n)
{
    if (n < 3) {
        defineArcOrCircle(curve, n);
        return;
    }
    PointRecord** dp = gDefiningPoints;
    const double* c = dp[0]->pos;
    const double* p = dp[1]->pos;
    const double* q = dp[2]->pos;
    resizeCurvePoints(curve, 3);
    copyPoint(c, curve->points[0]);
    copyPoint(p, curve->points[1]);
    curve->startPoint = dp[1];
    curve->endPoint = dp[2];
    double t = computeEllipseSweep(curve, c, p, q);
    for (int k = 0; k < 3; k++)
        curve->geometry[kGeomNormal + k] = gPlaneFrame.normal[k];
    const double a1 = pointDistance(c, p), d = pointDistance(c, q);
    double a2 = d;
    const int16_t type = curve->type;
    if (type != 21 && type != 22 && type != 23) {
        double w = d * d - a1 * a1 * std::cos(t) * std::cos(t);
        if (w < 0.0)
            w = 0.0;
        a2 = std::fabs(std::sin(t)) < 1e-5 ? d : std::sqrt(w) / std::fabs(std::sin(t));
        if (type == 261 || type == 271)
            t = -kTwoPi;
    }
    curve->geometry[kGeomRadius] = a1;
    curve->geometry[kGeomRadius2] = a2;
    curve->geometry[kGeomSweptAngle] = t;
    if (isPreviewing())
        return;
    if (type == 23 || type == 261 || type == 271) {
        curve->endPoint = curve->startPoint;
    } else {
        double e[3] = {0.0, 0.0, 0.0};
        for (int k = 0; k < gModelDimension; k++)
            e[k] = c[k] + a1 * std::cos(t) * gPlaneFrame.axisU[k] + a2 * std::sin(t) * gPlaneFrame.axisV[k];
        curve->endPoint = findOrAddPoint(e);
    }
    for (int k = 0; k < 3; k++)
        curve->points[2][k] = c[k] + (t > 0.0 ? a2 : -a2) * gPlaneFrame.axisV[k];
}
