// Point-segment distances, points on segments, and the crossing of segments in a plane
// and in space. Pure functions of their arguments and of the tolerance globals (curve
// intersection, intersection parameter and coincidence tolerances); rejection is the
// result value. Called by meshing, curve intersection, picking and the grid.
#include "core/vector_math.h"

#include <algorithm>
#include <cmath>

#include "core/objects.h"
#include "core/defaults.h"

// ---------------------------------------------------------------------------------------
// Point and segment
// ---------------------------------------------------------------------------------------

// foot = a (1 - t) + b t over the model dimension.
static void pointAlongSegment(const double* a, const double* b, double t, double* foot)
{
    for (int i = 0; i < gModelDimension; i++)
        foot[i] = a[i] * (1.0 - t) + b[i] * t;
}

// Parameter of the projection of p on the line a-b, or -1 when the segment is shorter
// than 1e-6 (foot then receives the midpoint). Dot products run over all three
// coordinates, the unit direction over the model dimension.
static bool projectOnSegmentLine(const double* p, const double* a, const double* b,
                                 double* foot, double* t)
{
    if (pointDistance(a, b) < 1e-6) {
        for (int i = 0; i < gModelDimension; i++)
            foot[i] = (a[i] + b[i]) * 0.5;
        return false;
    }
    double u[3] = {0.0, 0.0, 0.0};
    unitVectorBetween(a, b, u);
    double along = 0.0;
    double span = 0.0;
    for (int i = 0; i < 3; i++) {
        along += u[i] * (p[i] - a[i]);
        span += u[i] * (b[i] - a[i]);
    }
    *t = along / span;
    return true;
}

// Distance from p to the segment a-b; foot receives the nearest point of the segment.
// A segment shorter than 1e-6 counts as its midpoint.
double pointSegmentDistance(const double* p, const double* a, const double* b, double* foot)
{
    double t = 0.0;
    if (!projectOnSegmentLine(p, a, b, foot, &t))
        return pointDistance(p, foot);
    if (t < 0.0) {
        for (int i = 0; i < gModelDimension; i++)
            foot[i] = a[i];
        return pointDistance(p, a);
    }
    if (t > 1.0) {
        for (int i = 0; i < gModelDimension; i++)
            foot[i] = b[i];
        return pointDistance(p, b);
    }
    pointAlongSegment(a, b, t, foot);
    return pointDistance(p, foot);
}

// Distance from p to the infinite line a-b with the perpendicular foot and its parameter
// t (not clamped). A segment shorter than 1e-6 gives its midpoint and leaves t alone.
double pointSegmentDistanceParam(const double* p, const double* a, const double* b,
                                 double* foot, double* t)
{
    double param = 0.0;
    if (!projectOnSegmentLine(p, a, b, foot, &param))
        return pointDistance(p, foot);
    *t = param;
    pointAlongSegment(a, b, param, foot);
    return pointDistance(p, foot);
}

// Distance from p to the point of a-b that lies as far from a as p does (b when p is
// farther than the segment is long); t receives that point's parameter.
double pointSegmentReachDistance(const double* p, const double* a, const double* b, double* t)
{
    double length = pointDistance(a, b);
    double reach = pointDistance(a, p);
    if (length < 1e-6) {
        *t = 0.0;
        return reach;
    }
    *t = reach > length ? 1.0 : reach / length;
    double x[3] = {0.0, 0.0, 0.0};
    pointAlongSegment(a, b, *t, x);
    return pointDistance(p, x);
}

// Sets gPlaneFrame for pointLineDistanceFrame: axisU from p to the foot, the normal
// along the line and axisV completing the frame.
static void setLineFrame(const double* across, const double* along)
{
    for (int i = 0; i < 3; i++) {
        gPlaneFrame.axisU[i] = across[i];
        gPlaneFrame.normal[i] = along[i];
    }
    crossProductUnit(gPlaneFrame.axisU, gPlaneFrame.normal, gPlaneFrame.axisV);
}

// Distance from p to a line parallel to coordinate axis k through b; foot keeps p's
// coordinate along the axis. With setFrame, gPlaneFrame is set around the axis.
static double axisLineDistance(const double* p, const double* b, int k, double* foot,
                               int16_t setFrame, double tol)
{
    double across[3] = {0.0, 0.0, 0.0};
    double sum = 0.0;
    for (int i = 0; i < 3; i++) {
        foot[i] = i == k ? p[i] : b[i];
        if (i != k) {
            across[i] = foot[i] - p[i];
            sum += across[i] * across[i];
        }
    }
    double distance = safeSqrt(sum);
    if (setFrame) {
        for (int i = 0; i < 3; i++)
            across[i] = distance < tol ? 0.0 : across[i] / distance;
        double along[3] = {0.0, 0.0, 0.0};
        along[k] = 1.0;
        setLineFrame(across, along);
    }
    return distance;
}

// Distance from p to the infinite line a-b and the foot of the perpendicular. Lines
// along a coordinate axis (within the coincidence tolerance) are measured across that
// axis. With setFrame non-zero gPlaneFrame gets axisU from p towards the foot and the
// normal along the line. A line whose pivot is not above the tolerance gives 0 and
// leaves foot and frame untouched.
double pointLineDistanceFrame(const double* p, const double* a, const double* b, double* foot,
                              double* distance, int16_t setFrame)
{
    double tol = gCoincidenceTolerance;
    double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    int axis = -1;
    if (std::fabs(d[0]) < tol && std::fabs(d[1]) < tol)
        axis = 2;
    else if (std::fabs(d[1]) < tol && std::fabs(d[2]) < tol)
        axis = 0;
    else if (std::fabs(d[0]) < tol && std::fabs(d[2]) < tol)
        axis = 1;
    if (axis >= 0) {
        *distance = axisLineDistance(p, b, axis, foot, setFrame, tol);
        return *distance;
    }
    double lengthSq = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    double pivot = std::fabs(d[1]) > tol ? d[1] * lengthSq : d[2] * lengthSq;
    if (std::fabs(pivot) <= tol) {
        *distance = 0.0;
        return 0.0;
    }
    double along = 0.0;
    for (int i = 0; i < 3; i++)
        along += (p[i] - a[i]) * d[i];
    double across[3];
    double sum = 0.0;
    for (int i = 0; i < 3; i++) {
        foot[i] = a[i] + d[i] * along / lengthSq;
        across[i] = foot[i] - p[i];
        sum += across[i] * across[i];
    }
    *distance = safeSqrt(sum);
    if (setFrame) {
        double length = safeSqrt(lengthSq);
        double unit[3];
        for (int i = 0; i < 3; i++) {
            across[i] = *distance > 0.0 ? across[i] / *distance : 0.0;
            unit[i] = d[i] / length;
        }
        setLineFrame(across, unit);
    }
    return *distance;
}

// True when p lies on the segment a-b within the curve intersection tolerance. The
// parameter is taken along the coordinate of the largest extent; a segment of zero
// length holds no point.
bool pointOnSegment(const double* a, const double* b, const double* p)
{
    int k = 0;
    double largest = 0.0;
    for (int i = 0; i < gModelDimension; i++) {
        if (std::fabs(a[i] - b[i]) > largest) {
            largest = std::fabs(a[i] - b[i]);
            k = i;
        }
    }
    if (largest <= 0.0)
        return false;
    double t = (p[k] - b[k]) / (a[k] - b[k]);
    if (t < -1e-6 || t > 1.000001)
        return false;
    double x[3] = {0.0, 0.0, 0.0};
    pointAlongSegment(b, a, t, x);
    return pointsCoinciding(p, x, gCurveIntersectionTolerance);
}

// Twin of pointOnSegment.
bool pointOnSegmentDup(const double* a, const double* b, const double* p)
{
    return pointOnSegment(a, b, p);
}

// ---------------------------------------------------------------------------------------
// Segments crossing in a plane
// ---------------------------------------------------------------------------------------

namespace {

// Line a x + b y = k through two points; k is 0 for lines through the origin.
struct PlaneLine {
    double a; // x coefficient
    double b; // y coefficient
    double k; // right-hand side, 1 or 0
};

} // namespace

// Line through p0 and p1 (first two coordinates), with the cut-off e on the origin test.
static PlaneLine makePlaneLine(const double* p0, const double* p1, double e)
{
    PlaneLine line;
    double c = p0[0] * p1[1] - p1[0] * p0[1];
    line.k = 1.0;
    if (std::fabs(c) < e) {
        c = 1.0;
        line.k = 0.0;
    }
    line.a = (p1[1] - p0[1]) / c;
    line.b = (p0[0] - p1[0]) / c;
    return line;
}

// Parameter of the point (x, y) on the segment p0-p1, measured along its longer
// extent: x when |dy| < |dx| (the planar rule), y otherwise.
static double planeParameter(const double* p0, const double* p1, double x, double y)
{
    if (std::fabs(p1[1] - p0[1]) < std::fabs(p1[0] - p0[0]))
        return (x - p0[0]) / (p1[0] - p0[0]);
    if (p1[1] == p0[1])
        return 0.0;
    return (y - p0[1]) / (p1[1] - p0[1]);
}

// True when one segment's interval on axis k lies wholly below the other's.
static bool intervalsApart(const double* a0, const double* a1, const double* b0,
                           const double* b1, int k)
{
    double aMin = std::min(a0[k], a1[k]), aMax = std::max(a0[k], a1[k]);
    double bMin = std::min(b0[k], b1[k]), bMax = std::max(b0[k], b1[k]);
    return aMax < bMin || bMax < aMin;
}

// The planar crossing with cut-off e and parameter range [low, high].
static bool intersectSegmentsInPlane(const double* a0, const double* a1, const double* b0,
                                     const double* b1, double* ts, double e, double low,
                                     double high)
{
    if (intervalsApart(a0, a1, b0, b1, 0) || intervalsApart(a0, a1, b0, b1, 1))
        return false;
    PlaneLine la = makePlaneLine(a0, a1, e);
    PlaneLine lb = makePlaneLine(b0, b1, e);
    double det = la.a * lb.b - lb.a * la.b;
    if (std::fabs(det) < e)
        return false;
    double x = (lb.b * la.k - la.b * lb.k) / det;
    double y = (la.a * lb.k - lb.a * la.k) / det;
    ts[0] = planeParameter(a0, a1, x, y);
    if (ts[0] < low || ts[0] > high)
        return false;
    ts[1] = planeParameter(b0, b1, x, y);
    return ts[1] >= low && ts[1] <= high;
}

// True when the segments a0-a1 and b0-b1 cross in the x-y plane; ts = (t, s) of the
// crossing, within 1e-6 of the segments' ends.
bool intersectSegments2d(const double* a0, const double* a1, const double* b0,
                         const double* b1, double* ts)
{
    return intersectSegmentsInPlane(a0, a1, b0, b1, ts, 1e-6, -1e-6, 1.000001);
}

// intersectSegments2d with the 1e-15 cut-offs.
bool intersectSegments2dFine(const double* a0, const double* a1, const double* b0,
                             const double* b1, double* ts)
{
    return intersectSegmentsInPlane(a0, a1, b0, b1, ts, 1e-15, -1e-15, 1.000000000000001);
}

// ---------------------------------------------------------------------------------------
// Segments in space
// ---------------------------------------------------------------------------------------

// out[i] = row i . x over the model dimension, for the first two rows.
void projectOnFrameRows2(const AxisFrame* frame, const double* x, double* out)
{
    out[0] = dotProduct(frame->row[0], x);
    out[1] = dotProduct(frame->row[1], x);
}

// The plane of two segment directions: row 0 u along the first, row 2 the normal
// n = u x w, row 1 v = n x u in the plane.
static void buildSegmentPlane(const double* p0, const double* p1, const double* q0,
                              const double* q1, AxisFrame* frame, double* w)
{
    for (int i = 0; i < 3; i++) {
        frame->row[0][i] = 0.0;
        w[i] = 0.0;
    }
    unitVectorBetweenFine(p0, p1, frame->row[0]);
    unitVectorBetweenFine(q0, q1, w);
    crossProductUnit(frame->row[0], w, frame->row[2]);
    crossProductUnit(frame->row[2], frame->row[0], frame->row[1]);
}

// Crossing of the two segments' projections into their common plane. guardDet rejects
// nearly parallel projections by taking (0, 0); without it a zero determinant fails.
static bool crossProjectedSegments(const AxisFrame* frame, const double* p0, const double* p1,
                                   const double* q0, const double* q1, double proj[4][2],
                                   double* cross, bool guardDet)
{
    projectOnFrameRows2(frame, p0, proj[0]);
    projectOnFrameRows2(frame, p1, proj[1]);
    projectOnFrameRows2(frame, q0, proj[2]);
    projectOnFrameRows2(frame, q1, proj[3]);
    PlaneLine lp = makePlaneLine(proj[0], proj[1], 1e-6);
    PlaneLine lq = makePlaneLine(proj[2], proj[3], 1e-6);
    double det = lp.a * lq.b - lq.a * lp.b;
    if (guardDet && std::fabs(det) < 1e-6) {
        cross[0] = 0.0;
        cross[1] = 0.0;
        return true;
    }
    if (det == 0.0)
        return false;
    cross[0] = (lq.b * lp.k - lp.b * lq.k) / det;
    cross[1] = (lp.a * lq.k - lq.a * lp.k) / det;
    return true;
}

// Parameter of a projected crossing on a projected segment: along x when its x extent
// is the larger, otherwise along y.
static double projectedParameter(const double* s0, const double* s1, const double* cross)
{
    if (std::fabs(s1[0] - s0[0]) > std::fabs(s1[1] - s0[1]))
        return (cross[0] - s0[0]) / (s1[0] - s0[0]);
    if (s1[1] == s0[1])
        return 0.0;
    return (cross[1] - s0[1]) / (s1[1] - s0[1]);
}

// x limited to [0, 1].
static double clampUnit(double x)
{
    return x < 0.0 ? 0.0 : (x > 1.0 ? 1.0 : x);
}

// True when the boxes of the segments, widened by tol, are apart on some coordinate.
static bool boxesApart3d(const double* p0, const double* p1, const double* q0,
                         const double* q1, double tol)
{
    for (int i = 0; i < gModelDimension; i++) {
        double pMin = std::min(p0[i], p1[i]), pMax = std::max(p0[i], p1[i]);
        double qMin = std::min(q0[i], q1[i]), qMax = std::max(q0[i], q1[i]);
        if (qMin - tol > pMax || pMin > qMax + tol)
            return true;
    }
    return false;
}

// Crossing of two segments in space, taken where they come closest. Mode 2 first
// rejects segments whose boxes lie apart by more than the curve intersection
// tolerance; every mode but 0 rejects nearly parallel segments and crossings outside
// the segments by more than the parameter tolerance. Mode 0 writes the point on the
// first segment; other modes the midpoint of the two nearest points, and gap their
// distance. Returns 1 on success, 0 when rejected.
uint8_t intersectSegments3d(const double* p0, const double* p1, const double* q0,
                            const double* q1, double* out, double* gap, int16_t mode)
{
    if (mode == 2 && boxesApart3d(p0, p1, q0, q1, gCurveIntersectionTolerance))
        return 0;
    AxisFrame frame;
    double w[3];
    buildSegmentPlane(p0, p1, q0, q1, &frame, w);
    const double* n = frame.row[2];
    if (mode != 0 && n[0] * n[0] + n[1] * n[1] + n[2] * n[2] < 1e-6)
        return 0;
    double proj[4][2];
    double cross[2];
    crossProjectedSegments(&frame, p0, p1, q0, q1, proj, cross, true);
    double tol = gIntersectionParamTolerance;
    double t = projectedParameter(proj[0], proj[1], cross);
    if (mode != 0 && (t < -tol || t > 1.0 + tol))
        return 0;
    t = clampUnit(t);
    for (int i = 0; i < gModelDimension; i++)
        out[i] = p0[i] + t * (p1[i] - p0[i]);
    if (mode == 0)
        return 1;
    double s = projectedParameter(proj[2], proj[3], cross);
    if (s < -tol || s > 1.0 + tol)
        return 0;
    s = clampUnit(s);
    double other[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < gModelDimension; i++)
        other[i] = q0[i] + s * (q1[i] - q0[i]);
    double sum = 0.0;
    for (int i = 0; i < 3; i++) {
        double d = other[i] - out[i];
        sum += d * d;
        out[i] = (out[i] + other[i]) * 0.5;
    }
    *gap = safeSqrt(sum);
    return 1;
}

// Distance between the nearest points of two crossing segments, out their midpoint;
// 1e29 with out untouched when the crossing lies outside a segment by more than the
// parameter tolerance (or the projections are parallel).
double segmentGap3d(const double* p0, const double* p1, const double* q0, const double* q1,
                    double* out)
{
    AxisFrame frame;
    double w[3];
    buildSegmentPlane(p0, p1, q0, q1, &frame, w);
    double proj[4][2];
    double cross[2];
    if (!crossProjectedSegments(&frame, p0, p1, q0, q1, proj, cross, false))
        return 1e29;
    double tol = gIntersectionParamTolerance;
    double t = projectedParameter(proj[0], proj[1], cross);
    double s = projectedParameter(proj[2], proj[3], cross);
    if (t < -tol || t > 1.0 + tol || s < -tol || s > 1.0 + tol)
        return 1e29;
    t = clampUnit(t);
    s = clampUnit(s);
    double a[3] = {p0[0], p0[1], p0[2]};
    double b[3] = {q0[0], q0[1], q0[2]};
    for (int i = 0; i < gModelDimension; i++) {
        a[i] = p0[i] + t * (p1[i] - p0[i]);
        b[i] = q0[i] + s * (q1[i] - q0[i]);
        out[i] = (a[i] + b[i]) * 0.5;
    }
    double sum = 0.0;
    for (int i = 0; i < 3; i++)
        sum += (b[i] - a[i]) * (b[i] - a[i]);
    return safeSqrt(sum);
}

// Parameters (t, s) of the closest approach of the lines of two segments. Nearly
// parallel segments (within about 0.8 degrees) take the middle of their overlap, or of
// the gap between them; otherwise sigma is where the second crosses the first's line,
// clamped into the second segment when clampSigma is set.
static void closestLineParameters(const double* p0, const double* p1, const double* q0,
                                  const double* q1, bool clampSigma, double* t, double* s)
{
    AxisFrame frame;
    double w[3];
    buildSegmentPlane(p0, p1, q0, q1, &frame, w);
    const double* u = frame.row[0];
    double c = std::fabs(dotProductDup(u, w));
    if (1.0 - c < 1e-4) {
        double pos[4] = {dotProduct(p0, u), dotProduct(p1, u), dotProduct(q0, u),
                         dotProduct(q1, u)};
        double sorted[4] = {pos[0], pos[1], pos[2], pos[3]};
        std::sort(sorted, sorted + 4);
        double m = (sorted[1] + sorted[2]) * 0.5;
        *t = pos[1] != pos[0] ? (m - pos[0]) / (pos[1] - pos[0]) : 0.0;
        *s = pos[3] != pos[2] ? (m - pos[2]) / (pos[3] - pos[2]) : 0.0;
        return;
    }
    double proj[4][2];
    projectOnFrameRows2(&frame, p0, proj[0]);
    projectOnFrameRows2(&frame, p1, proj[1]);
    projectOnFrameRows2(&frame, q0, proj[2]);
    projectOnFrameRows2(&frame, q1, proj[3]);
    for (int k = 1; k < 4; k++) {
        proj[k][0] -= proj[0][0];
        proj[k][1] -= proj[0][1];
    }
    double dy = proj[3][1] - proj[2][1];
    double sigma = dy != 0.0 ? -proj[2][1] / dy : 0.0;
    double along = clampSigma ? clampUnit(sigma) : sigma;
    double x = proj[2][0] + (proj[3][0] - proj[2][0]) * along;
    *t = proj[1][0] != 0.0 ? x / proj[1][0] : 0.0;
    *s = sigma;
}

// Closest points of two segments in space: onFirst on p0-p1 at t and onSecond on q0-q1
// at s, both clamped into the segments; returns their distance.
double closestPointsOfSegments3d(const double* p0, const double* p1, const double* q0,
                                 const double* q1, double* onFirst, double* onSecond,
                                 double* t, double* s)
{
    closestLineParameters(p0, p1, q0, q1, true, t, s);
    *t = clampUnit(*t);
    *s = clampUnit(*s);
    for (int i = 0; i < gModelDimension; i++) {
        onFirst[i] = p0[i] + *t * (p1[i] - p0[i]);
        onSecond[i] = q0[i] + *s * (q1[i] - q0[i]);
    }
    return pointDistance(onFirst, onSecond);
}

// Midpoint of the closest points of the two infinite lines (parameters not clamped).
void lineCrossingMidpoint3d(const double* p0, const double* p1, const double* q0,
                            const double* q1, double* out)
{
    double t = 0.0, s = 0.0;
    closestLineParameters(p0, p1, q0, q1, false, &t, &s);
    for (int i = 0; i < gModelDimension; i++) {
        double a = p0[i] + t * (p1[i] - p0[i]);
        double b = q0[i] + s * (q1[i] - q0[i]);
        out[i] = (a + b) * 0.5;
    }
}
