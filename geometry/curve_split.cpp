// Locating a split point on a curve chain (straight pieces, arcs by angle, the other
// types through their display points) and cutting the chain there by segment type.
#include "geometry/curve_split.h"

#include <cmath>
#include <initializer_list>

#include "core/objects.h"
#include "core/defaults.h"
#include "core/tables.h"
#include "core/vector_math.h"
#include "geometry/curve_copy.h"
#include "model/curves.h"

double gCurveIntersectionPrecision = 0.001;   // set from the Tolerance preferences
double gRelativeIntersectionTolerance = 0.0;  // set by the forced intersection before it runs
int16_t gSplitPieceIndex = 0;                 // piece of the last point located
double gSplitPieceFraction = 0.0;             // fraction within that piece
double gSplitArcAngle = 0.0;                  // angle of the last point located on an arc
double gSplitCurveFraction = 0.0;             // curve parameter of the split point
double gSplitTangents[3][3] = {};             // spline tangents at start, point and end

static const double kFullTurn = 6.283185307179586; // 2 pi

// ---------------------------------------------------------------------------------------
// Locating
// ---------------------------------------------------------------------------------------

// Is p inside the box of a and b grown by the intersection precision?
static bool isPointInPieceBox(const double* a, const double* b, const double* p)
{
    for (int i = 0; i < gModelDimension; i++) {
        const double lo = std::fmin(a[i], b[i]) - gCurveIntersectionPrecision;
        const double hi = std::fmax(a[i], b[i]) + gCurveIntersectionPrecision;
        if (p[i] < lo || p[i] > hi)
            return false;
    }
    return true;
}

bool locatePointOnPiece(const double* a, const double* b, const double* p)
{
    if (!isPointInPieceBox(a, b, p))
        return false;
    int k = 0;
    for (int i = 1; i < gModelDimension; i++)
        if (std::fabs(b[i] - a[i]) > std::fabs(b[k] - a[k]))
            k = i;
    const double span = b[k] - a[k];
    // A piece of zero length holds only its own point (the box test above).
    double f = span != 0.0 ? (p[k] - a[k]) / span : 0.0;
    gSplitPieceFraction = f;
    if (f < -gRelativeIntersectionTolerance || f > 1.0 + gRelativeIntersectionTolerance)
        return false;
    f = std::fmin(1.0, std::fmax(0.0, f));
    for (int c = 0; c < gModelDimension; c++)
        if (c != k && std::fabs(a[c] + f * (b[c] - a[c]) - p[c]) > gCurveIntersectionPrecision)
            return false;
    return true;
}

bool locatePointOnLine(CurveRecord* segment, const double* p)
{
    return locatePointOnPiece(segment->startPoint->pos, segment->endPoint->pos, p);
}

// Angle at the centre from direction `from` to direction `to`, turned by the sign of the
// turn e (against the plane normal) and of the sweep w.
static double signedArcAngle(double angle, double e, double w)
{
    if (e < 0.0)
        return (w < 0.0 ? 0.0 : kFullTurn) - angle;
    return w < 0.0 ? angle - kFullTurn : angle;
}

bool locatePointOnArc(CurveRecord* segment, const double* p)
{
    const double* c = segment->points[0];
    const double* s = segment->startPoint->pos;
    const double* e = segment->endPoint->pos;
    const double* n = &segment->geometry[kGeomNormal];
    const double r = segment->geometry[kGeomRadius], w = segment->geometry[kGeomSweptAngle];
    if (std::fabs(r - pointDistance(c, p)) > gCurveIntersectionPrecision)
        return false;
    double u[3] = {0, 0, 0}, sd[3] = {0, 0, 0}, m[3] = {0, 0, 0};
    unitVectorBetween(c, p, u);
    unitVectorBetween(c, s, sd);
    crossProductUnitOf(sd, u, m);
    const double turn = dotProduct(n, m);
    double opposite[3];
    for (int i = 0; i < 3; i++)
        opposite[i] = 2.0 * c[i] - s[i];
    if (!pointsCoincide(p, opposite, gCurveIntersectionPrecision) && std::fabs(std::fabs(turn) - 1.0) > 0.001)
        return false;
    const double a1 = signedArcAngle(angleAtPoint(c, s, p), turn, w);
    gSplitArcAngle = a1;
    double ed[3] = {0, 0, 0}, m2[3] = {0, 0, 0};
    unitVectorBetween(c, e, ed);
    crossProductUnitOf(u, ed, m2);
    const double a2 = signedArcAngle(angleAtPoint(c, p, e), dotProduct(n, m2), w);
    return std::fabs(w - a1 - a2) <= 0.001;
}

// Tests the display pieces in order; the first hit makes the segment a segmented curve.
static bool locateOnDisplayPieces(CurveRecord* segment, const double* p)
{
    for (int i = 0; i + 1 < gDisplayPointCount; i++)
        if (locatePointOnPiece(gDisplayPointBuffer[i], gDisplayPointBuffer[i + 1], p)) {
            gSplitPieceIndex = (int16_t)i;
            segment->importWord = kCurveSegmented;
            return true;
        }
    return false;
}

bool locatePointOnEllipse(CurveRecord* segment, const double* p)
{
    tessellateEllipseCurve(segment);
    return locateOnDisplayPieces(segment, p);
}

bool locatePointOnSplineFamily(CurveRecord* segment, const double* p)
{
    tessellateSplineFamily(segment);
    return locateOnDisplayPieces(segment, p);
}

int splitSegmentByType(CurveRecord* segment, const double* point)
{
    for (CurveRecord* s = segment; s; s = s->next) {
        s->importWord = s->type;
        const int16_t t = s->type;
        bool found = false;
        if (t == kCurveLine)
            found = locatePointOnLine(s, point);
        else if (isArcOrCircleType(s))
            found = locatePointOnArc(s, point);
        else if (t >= 21 && t <= 23)
            found = locatePointOnEllipse(s, point);
        else if ((t >= 31 && t <= 33) || (t >= 35 && t <= 37) || t == kCurveRectangle)
            found = locatePointOnSplineFamily(s, point);
        if (found)
            return 1;
        if (s->next)
            gSplitSegmentIndex++;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// Cutting by type
// ---------------------------------------------------------------------------------------

static void setPoint(CurveRecord* piece, int k, const double* p)
{
    for (int i = 0; i < gModelDimension; i++)
        piece->points[k][i] = p[i];
}

// Key points of the two pieces: segment start to the split point, split point to end.
static void setPieceKeyPoints(const CurveRecord* segment, CurveRecord* first, CurveRecord* second)
{
    first->startPoint = segment->startPoint;
    first->endPoint = gSplitPoint;
    second->startPoint = gSplitPoint;
    second->endPoint = segment->endPoint;
}

void splitLineSegment(const CurveRecord* segment, CurveRecord* first, CurveRecord* second)
{
    setPieceKeyPoints(segment, first, second);
    for (CurveRecord* piece : {first, second}) {
        resizeCurvePoints(piece, 2);
        setPoint(piece, 0, piece->startPoint->pos);
        setPoint(piece, 1, piece->endPoint->pos);
    }
}

// A closed curve with no division nodes whose key point no other curve refers to stays
// whole when split: it is reopened at the split point instead of cut in two.
static bool staysWhole(const CurveRecord* segment)
{
    if (segment->nodeCount != 0 || segment->startPoint != segment->endPoint ||
        segment->startPoint->useCount != 0)
        return false;
    int references = 0;
    for (int i = 0; i < gCurveCount; i++)
        for (const CurveRecord* s = gCurveTable[i]; s; s = s->next) {
            references += s->startPoint == segment->startPoint ? 1 : 0;
            references += s->endPoint == segment->startPoint ? 1 : 0;
        }
    return references - 2 <= 0; // the segment's own two references taken off
}

void splitArcSegment(const CurveRecord* segment, CurveRecord* first, CurveRecord* second)
{
    const double w = segment->geometry[kGeomSweptAngle];
    for (CurveRecord* piece : {first, second}) {
        resizeCurvePoints(piece, 1);
        setPoint(piece, 0, segment->points[0]);
        for (int i = 0; i < 3; i++)
            piece->geometry[kGeomNormal + i] = segment->geometry[kGeomNormal + i];
        piece->geometry[kGeomRadius] = segment->geometry[kGeomRadius];
    }
    if (staysWhole(segment)) {
        first->geometry[kGeomSweptAngle] = w;
        first->startPoint = gSplitPoint;
        first->endPoint = gSplitPoint;
        second->type = -1;
        return;
    }
    setPieceKeyPoints(segment, first, second);
    first->geometry[kGeomSweptAngle] = gSplitArcAngle;
    second->geometry[kGeomSweptAngle] = w - gSplitArcAngle;
}

void splitPolylineSegment(const CurveRecord* segment, CurveRecord* first, CurveRecord* second)
{
    const int m = gDisplayPointCount, k = gSplitPieceIndex;
    const double* p = gSplitPoint->pos;
    const int16_t type = segment->type == kCurveRectangle ? kCurvePolyline : segment->type;
    first->type = type;
    second->type = type;
    if (staysWhole(segment)) {
        resizeCurvePoints(first, (int16_t)(m + 1));
        int n = 0;
        setPoint(first, n++, p);
        for (int i = k + 1; i < m; i++)
            setPoint(first, n++, gDisplayPointBuffer[i]);
        for (int i = 1; i <= k; i++)
            setPoint(first, n++, gDisplayPointBuffer[i]);
        setPoint(first, n, p);
        first->startPoint = gSplitPoint;
        first->endPoint = gSplitPoint;
        second->type = -1;
        return;
    }
    setPieceKeyPoints(segment, first, second);
    resizeCurvePoints(first, (int16_t)(k + 2));
    for (int i = 0; i <= k; i++)
        setPoint(first, i, gDisplayPointBuffer[i]);
    setPoint(first, k + 1, p);
    resizeCurvePoints(second, (int16_t)(m - k));
    setPoint(second, 0, p);
    for (int i = k + 1; i < m; i++)
        setPoint(second, i - k, gDisplayPointBuffer[i]);
}

void splitPolynomialSegment(const CurveRecord* segment, CurveRecord* first, CurveRecord* second)
{
    const int n = segment->pointCount;
    const double t = gSplitCurveFraction;
    const double* p = gSplitPoint->pos;
    setPieceKeyPoints(segment, first, second);
    resizeCurvePoints(first, (int16_t)n);
    resizeCurvePoints(second, (int16_t)n);
    setPoint(first, 0, segment->points[0]);
    setPoint(first, n - 1, p);
    setPoint(second, 0, p);
    setPoint(second, n - 1, segment->points[n - 1]);
    double q[3] = {0, 0, 0};
    if (n == 3) {
        lagrangePointAtParameter(segment, q, 0.5 * t);
        setPoint(first, 1, q);
        lagrangePointAtParameter(segment, q, 0.5 * t + 0.5);
        setPoint(second, 1, q);
    } else if (n == 4) {
        const double inner[4] = {0.333 * t, 0.666 * t, 0.666 * t + 0.333, 0.333 * t + 0.666};
        for (int j = 0; j < 2; j++) {
            lagrangePointAtParameter(segment, q, inner[j]);
            setPoint(first, 1 + j, q);
            lagrangePointAtParameter(segment, q, inner[2 + j]);
            setPoint(second, 1 + j, q);
        }
    }
}

void splitCubicSplineSegment(const CurveRecord* segment, CurveRecord* first, CurveRecord* second)
{
    const int n = segment->pointCount, k = gSplitPieceIndex;
    const double t = gSplitCurveFraction;
    const int e0 = t < 1e-5 ? 1 : 0, e1 = t > 0.99999 ? 1 : 0;
    const double* p = gSplitPoint->pos;
    setPieceKeyPoints(segment, first, second);
    resizeCurvePoints(first, (int16_t)(k - e0 + 2));
    for (int j = 0; j <= k - e0; j++)
        setPoint(first, j, segment->points[j]);
    setPoint(first, k - e0 + 1, p);
    resizeCurvePoints(second, (int16_t)(n - e1 - k));
    setPoint(second, 0, p);
    for (int j = k + 1 + e1; j < n; j++)
        setPoint(second, j - k - e1, segment->points[j]);
    for (int i = 0; i < 3; i++) {
        first->geometry[kGeomStartTangent + i] = gSplitTangents[0][i];
        first->geometry[kGeomEndTangent + i] = gSplitTangents[1][i];
        second->geometry[kGeomStartTangent + i] = gSplitTangents[1][i];
        second->geometry[kGeomEndTangent + i] = gSplitTangents[2][i];
    }
}

void splitBSplineSegment(const CurveRecord* segment, CurveRecord* first, CurveRecord* second)
{
    (void)segment;
    (void)first;
    (void)second;
}

// The type a piece of a cut segment gets: circles become arcs of the same sense.
static int16_t pieceType(int16_t type)
{
    if (type >= 16 && type <= 19)
        return (int16_t)(type - 5);
    return type;
}

void splitCurveChainAt(CurveRecord* segment, CurveRecord** first, CurveRecord** remainder)
{
    if (!segment)
        return;
    if (gSplitSegmentCursor != gSplitSegmentIndex) {
        gSplitSegmentCursor++;
        *first = copyCurveSegment(segment);
        splitCurveChainAt(segment->next, &(*first)->next, remainder);
        return;
    }
    if (pointsCoincideDefault(gSplitPoint, segment->startPoint)) {
        *remainder = copyCurveChainFrom(segment);
        *first = nullptr;
        gSplitSegmentIndex = -1;
        return;
    }
    if (pointsCoincideDefault(gSplitPoint, segment->endPoint)) {
        *remainder = copyCurveChainFrom(segment->next);
        *first = copyCurveSegment(segment);
        (*first)->next = nullptr;
        gSplitSegmentIndex = -1;
        return;
    }
    CurveRecord* a = newCurveRecord();
    CurveRecord* b = newCurveRecord();
    a->type = b->type = pieceType(segment->type);
    a->degree = b->degree = segment->degree;
    const int16_t t = segment->type;
    if (t == kCurveLine)
        splitLineSegment(segment, a, b);
    else if (isArcOrCircleType(segment))
        splitArcSegment(segment, a, b);
    else if (t == kCurveCubicSpline)
        splitCubicSplineSegment(segment, a, b);
    else if (t == kCurveBSpline)
        splitBSplineSegment(segment, a, b);
    else if (t == kCurveParabola)
        splitPolynomialSegment(segment, a, b);
    else if (t == kCurvePolyline || t == kCurveSegmented || t == kCurveRectangle)
        splitPolylineSegment(segment, a, b);
    a->next = nullptr;
    b->next = copyCurveChainFrom(segment->next);
    *first = a;
    *remainder = b;
}
