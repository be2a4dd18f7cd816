// Curve tangents, reference normals and local axes by axis option, tangents at division
// points and nodes, the end tangents of outlines and the inward end directions of chains.
#include "model/curves.h"

#include <cmath>

#include "core/defaults.h"
#include "core/objects.h"
#include "core/services.h"
#include "core/tables.h"
#include "core/vector_math.h"
#include "model/mesh_objects.h"
#include "model/sets.h"

static const double kFullTurn = 6.283185307179586; // 2 pi

static void copyVector(double* to, const double* from)
{
    for (int i = 0; i < 3; i++)
        to[i] = from[i];
}

static void negate(double* v)
{
    for (int i = 0; i < 3; i++)
        v[i] = -v[i];
}

static double squaredLength(const double* v)
{
    return v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
}

static double squaredDistance(const double* a, const double* b)
{
    double s = 0.0;
    for (int i = 0; i < gModelDimension; i++)
        s += (a[i] - b[i]) * (a[i] - b[i]);
    return s;
}

// ---------------------------------------------------------------------------------------
// Tangents
// ---------------------------------------------------------------------------------------

// Angle of a point on an ellipse in the plane frame set from its centre and first-axis
// point: acos(u / a), or 2 pi less it below the first axis.
static double ellipseAngleOf(const CurveRecord* curve, const double* point)
{
    const double* centre = curve->points[0];
    double u = 0.0, v = 0.0;
    for (int i = 0; i < gModelDimension; i++) {
        u += (point[i] - centre[i]) * gPlaneFrame.axisU[i];
        v += (point[i] - centre[i]) * gPlaneFrame.axisV[i];
    }
    const double a = curve->geometry[kGeomRadius], b = curve->geometry[kGeomRadius2];
    const double theta1 = safeAcos(u / a), theta2 = safeAsin(v / b);
    return theta2 >= 0.0 ? theta1 : kFullTurn - theta1;
}

// The (unnormalised) ellipse tangent at angle theta, gPlaneFrame already set.
static void ellipseTangentAt(const CurveRecord* curve, double theta, double* tangent)
{
    const double a = curve->geometry[kGeomRadius], b = curve->geometry[kGeomRadius2];
    for (int i = 0; i < 3; i++)
        tangent[i] = -a * std::sin(theta) * gPlaneFrame.axisU[i] + b * std::cos(theta) * gPlaneFrame.axisV[i];
}

static void setEllipseFrame(const CurveRecord* curve)
{
    setPlaneFrameFromNormal(curve->points[0], curve->points[1], &curve->geometry[kGeomNormal]);
}

// Circle tangent at a point: (centre to point) x plane normal, normalised.
static void arcTangentAt(const CurveRecord* curve, const double* point, double* tangent)
{
    double r[3] = {0.0, 0.0, 0.0};
    unitVectorBetween(curve->points[0], point, r);
    crossProductUnit(r, &curve->geometry[kGeomNormal], tangent);
}

// Index of the point of the point array nearest to p (the first on ties).
static int nearestCurvePoint(const CurveRecord* curve, const double* p)
{
    int best = 0;
    double bestDistance = 1e300;
    for (int k = 0; k < curve->pointCount; k++) {
        const double d = squaredDistance(curve->points[k], p);
        if (d < bestDistance) {
            bestDistance = d;
            best = k;
        }
    }
    return best;
}

// Keeps v when it runs along the chord (dot above 0, or not below 0 when allowZero).
static void orientAlong(double* v, const double* chord, bool allowZero)
{
    const double d = dotProduct(chord, v);
    if (!(d > 0.0 || (allowZero && d == 0.0)))
        negate(v);
}

void curveTangentAtPoint(const CurveRecord* curve, const double* before, const double* after,
                         const double* point, double* tangent)
{
    double chord[3] = {0.0, 0.0, 0.0};
    unitVectorBetween(before, after, chord);
    copyVector(tangent, chord);
    if (isArcOrCircleType(curve)) {
        arcTangentAt(curve, point, tangent);
        orientAlong(tangent, chord, false);
    } else if (isEllipseType(curve->type)) {
        setEllipseFrame(curve);
        ellipseTangentAt(curve, ellipseAngleOf(curve, point), tangent);
        orientAlong(tangent, chord, true);
    } else if (curve->type == kCurveSegmented && curve->pointCount > 2) {
        const int n = curve->pointCount;
        const int k = nearestCurvePoint(curve, point);
        const double length = curve->geometry[kGeomLength];
        if (k > 0 && k < n - 1) {
            unitVectorBetween(curve->points[k - 1], curve->points[k + 1], tangent);
        } else if (k == 0) {
            if (pointDistance(curve->points[0], curve->points[1]) / length * n < 1e-5)
                unitVectorBetween(curve->points[0], curve->points[2], tangent);
        } else if (pointDistance(curve->points[k - 1], curve->points[k]) / length * n < 1e-5) {
            unitVectorBetween(curve->points[k - 2], curve->points[k], tangent);
        }
    }
}

void curveTangentAtNodes(const CurveRecord* curve, const NodeRecord* before,
                         const NodeRecord* after, const double* point, double* tangent)
{
    curveTangentAtPoint(curve, before ? before->pos : point, after ? after->pos : point, point,
                        tangent);
}

void curveTangentAtParam(const CurveRecord* curve, const NodeRecord* a, const NodeRecord* b,
                         double t, double* tangent)
{
    double chord[3] = {0.0, 0.0, 0.0};
    unitVectorBetween(a->pos, b->pos, chord);
    double p[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < gModelDimension; i++)
        p[i] = (1.0 - t) * a->pos[i] + t * b->pos[i];
    copyVector(tangent, chord);
    if (isArcOrCircleType(curve)) {
        arcTangentAt(curve, p, tangent);
        orientAlong(tangent, chord, false);
    } else if (isEllipseType(curve->type)) {
        setEllipseFrame(curve);
        double thetaA = ellipseAngleOf(curve, a->pos), thetaB = ellipseAngleOf(curve, b->pos);
        if (std::fabs(thetaA - thetaB) > 3.141592653589793) {
            if (thetaA > 3.141592653589793)
                thetaA -= kFullTurn;
            if (thetaB > 3.141592653589793)
                thetaB -= kFullTurn;
        }
        ellipseTangentAt(curve, (1.0 - t) * thetaA + t * thetaB, tangent);
        orientAlong(tangent, chord, true);
    } else if (curve->type == kCurveSegmented && curve->pointCount > 1) {
        const int n = curve->pointCount;
        const int k = nearestCurvePoint(curve, p);
        if (k == 0)
            unitVectorBetween(curve->points[0], curve->points[1], tangent);
        else if (k == n - 1)
            unitVectorBetween(curve->points[k - 1], curve->points[k], tangent);
        else
            unitVectorBetween(curve->points[k - 1], curve->points[k + 1], tangent);
    }
}

// ---------------------------------------------------------------------------------------
// Reference normals and axis options
// ---------------------------------------------------------------------------------------

// First node of the first segment after `curve` in its chain that has nodes, or null.
static const NodeRecord* firstNodeAfter(const CurveRecord* curve)
{
    for (const CurveRecord* s = curve->next; s; s = s->next)
        if (s->nodeCount > 0)
            return s->nodes[0];
    return nullptr;
}

// Reference normal of an arc or ellipse: its plane normal turned against the sense of
// the curve from its first points.
static void conicReferenceNormal(const CurveRecord* curve, double* normal)
{
    const double* centre = curve->points[0];
    const double* start = curve->startPoint->pos;
    double r1[3] = {0, 0, 0}, r2[3] = {0, 0, 0};
    if (curve->nodeCount >= 2) {
        for (int i = 0; i < 3; i++) {
            r1[i] = curve->nodes[0]->pos[i] - centre[i];
            r2[i] = curve->nodes[1]->pos[i] - curve->nodes[0]->pos[i];
        }
    } else if (curve->nodeCount == 1) {
        const double* node = curve->nodes[0]->pos;
        const double* end = curve->endPoint->pos;
        const bool nearStart = squaredDistance(start, node) < squaredDistance(end, node);
        for (int i = 0; i < 3; i++) {
            r1[i] = node[i] - centre[i];
            r2[i] = nearStart ? end[i] - node[i] : node[i] - start[i];
        }
    } else {
        // No nodes of its own: toward the first node further along the chain, else the
        // segment's end key point.
        const NodeRecord* ahead = firstNodeAfter(curve);
        const double* towards = ahead ? ahead->pos : curve->endPoint->pos;
        for (int i = 0; i < 3; i++) {
            r1[i] = start[i] - centre[i];
            r2[i] = towards[i] - start[i];
        }
    }
    double q[3];
    crossProductUnit(r1, r2, q);
    const double* n = &curve->geometry[kGeomNormal];
    copyVector(normal, n);
    if (!(dotProduct(q, n) < 0.0))
        negate(normal);
}

// Reference normal of any other curve: in the plane of its flattest axis and its first
// distinct point.
static void flatAxisReferenceNormal(const CurveRecord* curve, double* normal)
{
    int axis = 0;
    double taken = 1e29;
    for (int i = 0; i < 3; i++) {
        double lo = 1e300, hi = -1e300;
        for (int k = 0; k < curve->pointCount; k++) {
            lo = std::fmin(lo, curve->points[k][i]);
            hi = std::fmax(hi, curve->points[k][i]);
        }
        const double extent = curve->pointCount > 0 ? hi - lo : 0.0;
        if (extent <= 1.1 * taken) {
            axis = i;
            taken = extent;
        }
    }
    double r1[3] = {0, 0, 0}, r2[3] = {0, 0, 0};
    r1[axis] = 1.0;
    int distinct = -1;
    for (int k = 1; k < curve->pointCount && distinct < 0; k++)
        if (!pointsCoincide(curve->points[k], curve->points[0], 1e-6))
            distinct = k;
    if (distinct < 0) {
        copyVector(normal, r1); // all points in one place: the flattest axis itself
        return;
    }
    for (int i = 0; i < 3; i++)
        r2[i] = curve->points[distinct][i] - curve->points[0][i];
    double q[3];
    crossProductUnit(r1, r2, q);
    crossProductUnit(r2, q, normal);
}

void curveReferenceNormal(const CurveRecord* curve, NodeRecord* node, double* previous,
                          double* normal)
{
    if (!curve || curve->pointCount > 20000)
        return;
    if (modelHasMemberDiagrams() || gAnchorsPresent) {
        if (isArcOrEllipseType(curve))
            conicReferenceNormal(curve, normal);
        else
            flatAxisReferenceNormal(curve, normal);
    } else {
        averageNodeNormal(nullptr, nullptr, node, normal);
    }
    if (squaredLength(previous) > 0.1 && dotProduct(previous, normal) < 0.0)
        negate(normal);
    copyVector(previous, normal);
}

// The reference normal at a node, starting from the running previous reference so that
// a curve the rule refuses still gives a direction.
static void referenceNormalAt(const CurveRecord* curve, NodeRecord* node, double* previous,
                              double* v)
{
    copyVector(v, previous);
    curveReferenceNormal(curve, node, previous, v);
}

// The first surface mesh whose bounding chains hold the segment, or null.
static const SurfaceMeshRecord* meshBoundedBy(const CurveRecord* curve)
{
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        const SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        for (int16_t c = 0; c < mesh->chainCount; c++)
            if (mesh->boundingChains[c] == curve)
                return mesh;
    }
    return nullptr;
}

void curveLocalAxesAtNode(const CurveRecord* curve, const NodeRecord* left,
                          const NodeRecord* right, NodeRecord* node, int16_t option,
                          const double* point, double* previous, double* direction)
{
    if (option >= kAxisGlobalX && option <= kAxisGlobalZ) {
        unitAxisVector(option, direction);
        return;
    }
    double v[3], t[3];
    switch (option) {
    case kAxisInPlaneNormal: {
        referenceNormalAt(curve, node, previous, v);
        curveTangentAtNodes(curve, left, right, point, t);
        const SurfaceMeshRecord* mesh = meshBoundedBy(curve);
        if (mesh && edgeDirectionInMesh(mesh, left, right, node) > 0.0)
            negate(t);
        crossProductUnit(v, t, direction);
        break;
    }
    case kAxisTangent:
        curveTangentAtNodes(curve, left, right, point, direction);
        normalizeVector(direction);
        break;
    case kAxisReference:
        referenceNormalAt(curve, node, previous, direction);
        break;
    default:
        break;
    }
}

void curveAxesWithEnds(const CurveRecord* curve, NodeRecord* left, NodeRecord* right,
                       int16_t option, double* previous, double* direction)
{
    if (option >= kAxisGlobalX && option <= kAxisGlobalZ) {
        unitAxisVector(option, direction);
        return;
    }
    if (option != kAxisInPlaneNormal && option != kAxisTangent)
        return;
    if (!left || !right) {
        tellUser("Left or right node not defined");
        return;
    }
    double d[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < gModelDimension; i++)
        d[i] = right->pos[i] - left->pos[i];
    normalizeVector(d);
    if (option == kAxisTangent) {
        copyVector(direction, d);
        return;
    }
    double v[3];
    referenceNormalAt(curve, left, previous, v);
    crossProductUnit(v, d, direction);
}

void curveAxesByOption(const CurveRecord* curve, const NodeRecord* left, const NodeRecord* right,
                       NodeRecord* current, int16_t option, const double* point,
                       double* previous, double triad[3][3])
{
    double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
    if (option >= kAxisGlobalX && option <= kAxisGlobalZ) {
        unitAxisVector(option, a);
        unitAxisVector((int16_t)((option + 1) % gModelDimension), b);
    } else if (option >= kAxisInPlaneNormal && option <= kAxisReference) {
        double t[3], v[3];
        curveTangentAtNodes(curve, left, right, point, t);
        normalizeVector(t);
        referenceNormalAt(curve, current, previous, v);
        if (option == kAxisInPlaneNormal) {
            crossProductUnit(t, v, a);
            copyVector(b, t);
        } else if (option == kAxisTangent) {
            copyVector(a, t);
            copyVector(b, v);
        } else {
            copyVector(a, v);
            copyVector(b, t);
        }
    } else {
        return; // no triad for other options
    }
    copyVector(triad[0], b);
    crossProductUnit(a, b, triad[1]);
    copyVector(triad[2], a);
}

// ---------------------------------------------------------------------------------------
// Tangents along chains
// ---------------------------------------------------------------------------------------

void computeDivisionPointTangents(CurveRecord* const* chains, int16_t count)
{
    for (int16_t c = 0; c < count; c++) {
        DivisionPoint* previous = nullptr;
        for (CurveRecord* s = chains[c]; s; s = s->next)
            for (int16_t i = 0; i < s->divisionCount; i++) {
                DivisionPoint* current = s->divisionPoints[i];
                const double* before = previous ? previous->pos : current->pos;
                const double* after = current->pos;
                if (i + 1 < s->divisionCount)
                    after = s->divisionPoints[i + 1]->pos;
                else if (s->next && s->next->divisionCount > 0)
                    after = s->next->divisionPoints[0]->pos;
                double t[3];
                curveTangentAtPoint(s, before, after, current->pos, t);
                if (previous) {
                    if (dotProduct(t, previous->dir) < 0.0)
                        negate(t);
                    if (pointsCoincide(previous->pos, current->pos, 1e-6)) {
                        for (int k = 0; k < 3; k++)
                            t[k] = 0.5 * (previous->dir[k] + t[k]);
                        copyVector(previous->dir, t);
                    }
                }
                copyVector(current->dir, t);
                previous = current;
            }
    }
}

// The node after position i of segment s along its chain: the next node of the segment,
// the next segment's first node after the last, or null at the chain's end.
static NodeRecord* nodeAfter(const CurveRecord* s, int16_t i)
{
    if (i + 1 < s->nodeCount)
        return s->nodes[i + 1];
    for (const CurveRecord* n = s->next; n; n = n->next)
        if (n->nodeCount > 0)
            return n->nodes[0];
    return nullptr;
}

void accumulateCurveNodeTangents(CurveRecord* const* chains, int16_t count)
{
    for (int i = 0; i < gNodeCount; i++) {
        for (int k = 0; k < 3; k++)
            gNodeTable[i]->dir[k] = 0.0;
        gNodeTable[i]->mark2 = 0;
    }
    for (int16_t c = 0; c < count; c++) {
        NodeRecord* previous = nullptr;
        for (CurveRecord* s = chains[c]; s; s = s->next)
            for (int16_t i = 0; i < s->nodeCount; i++) {
                NodeRecord* node = s->nodes[i];
                NodeRecord* next = nodeAfter(s, i);
                double t[3];
                curveTangentAtNodes(s, previous, next ? next : node, node->pos, t);
                if (node->mark2 > 0 && dotProduct(t, node->dir) < 0.0)
                    negate(t);
                for (int k = 0; k < 3; k++)
                    node->dir[k] += t[k];
                node->mark2++;
                previous = node;
            }
    }
    for (int i = 0; i < gNodeCount; i++)
        if (gNodeTable[i]->mark2 > 0) {
            normalizeVector(gNodeTable[i]->dir);
            gNodeTable[i]->mark2 = 0;
        }
}

// A stored spline end tangent counts when its squared length lies strictly in (0.99, 1.01).
static bool isStoredTangentUsable(const double* t)
{
    const double s = squaredLength(t);
    return s > 0.99 && s < 1.01;
}

void curveEndTangents(const CurveRecord* curve, Outline* outline)
{
    DivisionPoint** p = outline->divisionPoints;
    const int n = outline->divisionCount;
    if (isArcOrCircleType(curve)) {
        arcTangentAt(curve, curve->startPoint->pos, outline->startTangent);
        arcTangentAt(curve, curve->endPoint->pos, outline->endTangent);
    } else if (isEllipseType(curve->type)) {
        setEllipseFrame(curve);
        ellipseTangentAt(curve, ellipseAngleOf(curve, curve->startPoint->pos), outline->startTangent);
        ellipseTangentAt(curve, ellipseAngleOf(curve, curve->endPoint->pos), outline->endTangent);
    } else if (n >= 2 && curve->type == kCurveSegmented) {
        const bool closed = curve->startPoint == curve->endPoint;
        double closedTangent[3] = {0, 0, 0};
        unitVectorBetween(p[n - 2]->pos, p[1]->pos, closedTangent);
        if (isStoredTangentUsable(&curve->geometry[kGeomStartTangent]))
            copyVector(outline->startTangent, &curve->geometry[kGeomStartTangent]);
        else if (closed)
            copyVector(outline->startTangent, closedTangent);
        else
            unitVectorBetween(p[0]->pos, p[1]->pos, outline->startTangent);
        if (isStoredTangentUsable(&curve->geometry[kGeomEndTangent]))
            copyVector(outline->endTangent, &curve->geometry[kGeomEndTangent]);
        else if (closed)
            copyVector(outline->endTangent, closedTangent);
        else
            unitVectorBetween(p[n - 2]->pos, p[n - 1]->pos, outline->endTangent);
    } else if (n >= 2) {
        unitVectorBetween(p[0]->pos, p[1]->pos, outline->startTangent);
        unitVectorBetween(p[n - 2]->pos, p[n - 1]->pos, outline->endTangent);
    }
}

void curveChainEndDirection(const CurveRecord* chain, uint8_t start, double* direction)
{
    const CurveRecord* s = chain;
    if (!start)
        while (s->next)
            s = s->next;
    tessellateCurveForDisplay(s);
    if (gDisplayPointCount < 2)
        return;
    if (start)
        unitVectorBetween(gDisplayPointBuffer[0], gDisplayPointBuffer[1], direction);
    else
        unitVectorBetween(gDisplayPointBuffer[gDisplayPointCount - 1],
                          gDisplayPointBuffer[gDisplayPointCount - 2], direction);
}
