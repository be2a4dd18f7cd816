// Casting a ray against surface primitives: each primitive is searched in its (u, v)
// parameter square by recursive subdivision, sub-squares whose sampled points lie wholly
// to one side of the ray are dropped, and small enough squares are solved as two flat
// triangles. Called by the extrusion of meshes up to primitives.
//
// Design notes: the search works in the ray frame, with the source point at the origin,
// so the ray is the line x = y = 0 and |z| of a hit is its distance from the source.
#include "mesh/primitive_projection.h"

#include <cmath>

#include "core/vector_math.h"
#include "geometry/curve_commands.h"
#include "mesh/extrude_targets.h"

static const double kFacingTolerance = 1e-4;       // corners within this of facing the search way count as facing it
static const double kFacingPatchWidth = 0.05;      // a facing patch narrower than this is solved directly
static const double kTurningPatchWidth = 0.005;    // any other patch narrower than this is solved directly
static const double kTangentStep = 0.001;          // parameter step of the free-form tangents
static const int kSampleDivisions = 4;             // a patch is sampled on (4 + 1) x (4 + 1) points

uint8_t gFarthestHit = 0; // 1: keep the farthest hit, 0 the nearest

static const CurveRecord* gCastPrimitive = nullptr; // primitive being searched
static double gCastAxes[3][3];                      // row k: local axis k of the primitive in the ray frame
static double gCastCentre[3];                       // primitive centre in the ray frame, relative to the source

// The primitive point at (u, v) in ray-frame coordinates.
static void evalCastPoint(double u, double v, double* out)
{
    out[0] = out[1] = out[2] = 0.0;
    evalPrimitivePoint(gCastPrimitive, u, v, gCastCentre, gCastAxes, out);
}

// The third ray-frame component of a vector given in the primitive's local axes.
static double rayComponentOfLocal(const double* local)
{
    return local[0] * gCastAxes[0][2] + local[1] * gCastAxes[1][2] + local[2] * gCastAxes[2][2];
}

// Facing value of a free-form net: unit normal from central-difference tangents.
static double freeFormFacingValue(double u, double v)
{
    double p0[3], p1[3], q0[3], q1[3];
    evalCastPoint(std::fmax(u - kTangentStep, 0.0), v, p0);
    evalCastPoint(std::fmin(u + kTangentStep, 1.0), v, p1);
    evalCastPoint(u, std::fmax(v - kTangentStep, 0.0), q0);
    evalCastPoint(u, std::fmin(v + kTangentStep, 1.0), q1);
    double tu[3], tv[3], n[3];
    for (int i = 0; i < 3; i++) {
        tu[i] = p1[i] - p0[i];
        tv[i] = q1[i] - q0[i];
    }
    crossProductUnit(tu, tv, n);
    return n[2];
}

// Facing value of a flat plane: the unit normal through its three points (model
// coordinates, the plane's axes being the identity) turned into the ray frame.
static double planeFacingValue()
{
    const double* a = gCastPrimitive->points[0];
    const double* b = gCastPrimitive->points[1];
    const double* c = gCastPrimitive->points[2];
    double ab[3], bc[3], n[3];
    for (int i = 0; i < 3; i++) {
        ab[i] = b[i] - a[i];
        bc[i] = c[i] - b[i];
    }
    crossProductUnit(ab, bc, n);
    return rayComponentOfLocal(n);
}

double primitiveFacingValue(double u, double v)
{
    if (!gCastPrimitive)
        return 0.0; // no cast under way
    const double* g = gCastPrimitive->geometry;
    double n[3];
    switch (gCastPrimitive->type) {
    case kPrimitiveSphere: {
        double phi = (u - 0.5) * kPi;
        double theta = 2.0 * kPi * v;
        n[0] = std::cos(phi) * std::cos(theta);
        n[1] = std::cos(phi) * std::sin(theta);
        n[2] = std::sin(phi);
        return rayComponentOfLocal(n);
    }
    case kPrimitiveCylinder: {
        double e = g[kPrimAxisLength];
        double d = g[kPrimRadius1] - g[kPrimRadius2];
        double l = std::sqrt(e * e + d * d);
        if (l <= 0.0)
            return 0.0;
        n[0] = e / l * std::cos(2.0 * kPi * u);
        n[1] = e / l * std::sin(2.0 * kPi * u);
        n[2] = d / l;
        return rayComponentOfLocal(n);
    }
    case kPrimitiveTorus:
        n[0] = std::cos(2.0 * kPi * u) * std::cos(2.0 * kPi * v);
        n[1] = std::cos(2.0 * kPi * u) * std::sin(2.0 * kPi * v);
        n[2] = std::sin(2.0 * kPi * u);
        return rayComponentOfLocal(n);
    case kPrimitiveFlatPlane:
        return planeFacingValue();
    case kPrimitiveNurbs:
    case kPrimitiveBspline:
    case kPrimitiveBezier:
    case kPrimitiveLagrange:
        return freeFormFacingValue(u, v);
    default:
        return 0.0; // 88, 89 and codes outside the kinds
    }
}

int classifyPatchCorners(double ua, double ub, double va, double vb)
{
    double us[2] = {ua, ub};
    double vs[2] = {va, vb};
    for (int i = 0; i < 2; i++) {
        for (int j = 0; j < 2; j++) {
            double facing = primitiveFacingValue(us[i], vs[j]);
            bool ok = gFarthestHit ? facing <= kFacingTolerance : facing >= -kFacingTolerance;
            if (!ok)
                return 2;
        }
    }
    return 1;
}

// The ray through one flat triangle of corners a, b, c: the area-weighted point when
// the ray's foot (0, 0) lies in the triangle.
static bool hitFlatTriangle(const double* a, const double* b, const double* c, double* out)
{
    const double origin[3] = {0.0, 0.0, 0.0};
    double w[3];
    if (!triangleAreaCoords(a, b, c, origin, w))
        return false;
    for (int i = 0; i < 3; i++)
        out[i] = w[0] * a[i] + w[1] * b[i] + w[2] * c[i];
    return true;
}

// A small patch taken as the two triangles of its corners.
static int solvePatchDirectly(double ua, double ub, double va, double vb, double* out)
{
    double p00[3], p10[3], p11[3], p01[3];
    evalCastPoint(ua, va, p00);
    evalCastPoint(ub, va, p10);
    evalCastPoint(ub, vb, p11);
    evalCastPoint(ua, vb, p01);
    if (hitFlatTriangle(p00, p10, p11, out))
        return 1;
    if (hitFlatTriangle(p11, p01, p00, out))
        return 1;
    return 0;
}

// True when the sampled points of the patch lie wholly on one side of the ray in x or y.
static bool patchMissesRay(double ua, double ub, double va, double vb)
{
    double low[2] = {1e300, 1e300};
    double high[2] = {-1e300, -1e300};
    for (int i = 0; i <= kSampleDivisions; i++) {
        for (int j = 0; j <= kSampleDivisions; j++) {
            double p[3];
            evalCastPoint(ua + i * (ub - ua) / kSampleDivisions,
                          va + j * (vb - va) / kSampleDivisions, p);
            for (int k = 0; k < 2; k++) {
                low[k] = std::fmin(low[k], p[k]);
                high[k] = std::fmax(high[k], p[k]);
            }
        }
    }
    return low[0] * high[0] > 0.0 || low[1] * high[1] > 0.0;
}

// True when a hit at |z| is better than the best so far for the search's way.
static bool isBetterHit(double z, double best)
{
    return gFarthestHit ? z > best : z < best;
}

int findPrimitiveHitInPatch(double ua, double ub, double va, double vb, double* out)
{
    int kind = classifyPatchCorners(ua, ub, va, vb);
    double width = ub - ua;
    if ((kind == 1 && width < kFacingPatchWidth) || (kind == 2 && width < kTurningPatchWidth))
        return solvePatchDirectly(ua, ub, va, vb, out);
    if (patchMissesRay(ua, ub, va, vb))
        return 0;
    double um = 0.5 * (ua + ub);
    double vm = 0.5 * (va + vb);
    const double quarters[4][4] = {
        {ua, um, va, vm}, {um, ub, va, vm}, {ua, um, vm, vb}, {um, ub, vm, vb}};
    int found = 0;
    double best = gFarthestHit ? -1.0 : 1e300;
    for (const auto& q : quarters) {
        double hit[3];
        if (!findPrimitiveHitInPatch(q[0], q[1], q[2], q[3], hit))
            continue;
        if (!isBetterHit(std::fabs(hit[2]), best))
            continue;
        best = std::fabs(hit[2]);
        for (int i = 0; i < 3; i++)
            out[i] = hit[i];
        found = 1;
    }
    return found;
}

// Sets up the search frame of one primitive: its axes and centre in the ray frame, the
// centre taken relative to the source point.
static void prepareCastPrimitive(const CurveRecord* primitive, const double frame[3][3],
                                 const double* source)
{
    double axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    double centre[3] = {0.0, 0.0, 0.0};
    getPrimitiveAxesMatrix(primitive, axes);
    getPrimitiveCentre(primitive, centre);
    for (int k = 0; k < 3; k++)
        multiplyMatrix3Vector(frame, axes[k], gCastAxes[k]);
    double c[3];
    multiplyMatrix3Vector(frame, centre, c);
    for (int i = 0; i < 3; i++)
        gCastCentre[i] = c[i] - source[i];
    gCastPrimitive = primitive;
}

int projectPointOntoPrimitives(const DivisionPoint* point, DivisionPoint* target,
                               const double frame[3][3])
{
    double best = gFarthestHit ? -1e29 : 1e29;
    double source[3];
    multiplyMatrix3Vector(frame, point->pos, source);
    int found = 0;
    for (int i = 0; i < gTargetPrimitiveCount; i++) {
        const CurveRecord* primitive = gTargetPrimitiveList[i];
        if (!primitive)
            continue;
        prepareCastPrimitive(primitive, frame, source);
        double hit[3];
        if (!findPrimitiveHitInPatch(0.0, 1.0, 0.0, 1.0, hit))
            continue;
        double z = std::fabs(hit[2]);
        if (!isBetterHit(z, best))
            continue;
        best = z;
        for (int k = 0; k < 3; k++)
            hit[k] += source[k];
        multiplyTransposedMatrix3Vector(frame, hit, target->pos);
        found = 1;
    }
    gCastPrimitive = nullptr;
    return found;
}
