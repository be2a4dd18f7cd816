// Evaluation of surface primitives: the local point of each kind at (u, v) and its
// placement through a centre and axes, and the primitive's own evaluation frame.
// Called by every code that samples, meshes, projects onto or draws a primitive.
#include "geometry/curve_commands.h"

#include <cmath>

#include "core/defaults.h"
#include "core/vector_math.h"
#include "geometry/surface_basis.h"


// Sum over the control points of point (r, c) x bu[r] x bv[c].
static void sumNetPoints(const CurveRecord* primitive, const double* bu, const double* bv,
                         double* out)
{
    out[0] = out[1] = out[2] = 0.0;
    int cols = primitive->netSize2;
    for (int j = 0; j < primitive->pointCount && cols > 0; j++) {
        double weight = bu[j / cols] * bv[j % cols];
        for (int i = 0; i < 3; i++)
            out[i] += primitive->points[j][i] * weight;
    }
}

void evalBernsteinNetPoint(const CurveRecord* primitive, double u, double v, double* out)
{
    double bu[kBasisCapacity];
    double bv[kBasisCapacity];
    evalBernsteinBasisPair(primitive->netSize, primitive->netSize2, u, v, bu, bv);
    sumNetPoints(primitive, bu, bv, out);
}

void evalFlatPlanePoint(const CurveRecord* primitive, double u, double v, double* out)
{
    const double* p0 = primitive->points[0];
    const double* p1 = primitive->points[1];
    const double* p2 = primitive->points[2];
    out[0] = out[1] = out[2] = 0.0;
    for (int i = 0; i < gModelDimension && i < 3; i++)
        out[i] = p0[i] + u * (p1[i] - p0[i]) + v * (p2[i] - p1[i]);
}

// Brings a torus parameter into [0, 1]; exactly 0 and 1 stay.
static double wrapParameter(double t)
{
    while (t > 1.0)
        t -= 1.0;
    while (t < 0.0)
        t += 1.0;
    return t;
}

// The local point of the primitive's kind at (u, v); false for codes that are no kind.
static bool evalLocalPoint(const CurveRecord* primitive, double u, double v, double* local)
{
    const double* g = primitive->geometry;
    double bu[kBasisCapacity];
    double bv[kBasisCapacity];
    switch (primitive->type) {
    case kPrimitiveFlatPlane:
        evalFlatPlanePoint(primitive, u, v, local);
        return true;
    case kPrimitiveNurbs:
    case kPrimitiveBezier:
        evalBernsteinNetPoint(primitive, u, v, local);
        return true;
    case kPrimitiveBspline:
        evalBsplineBasisPair(primitive->netSize, primitive->netSize2, u, v, bu, bv);
        sumNetPoints(primitive, bu, bv, local);
        return true;
    case kPrimitiveLagrange:
        evalLagrangeBasisPair(primitive->netSize, primitive->netSize2, u, v, bu, bv);
        sumNetPoints(primitive, bu, bv, local);
        return true;
    case kPrimitiveSphere: {
        double a = (u - 0.5) * kPi;
        double b = 2.0 * kPi * v;
        double r = g[kPrimRadius1];
        local[0] = r * std::cos(a) * std::cos(b);
        local[1] = r * std::cos(a) * std::sin(b);
        local[2] = r * std::sin(a);
        return true;
    }
    case kPrimitiveCylinder: {
        double r = g[kPrimRadius1] * (1.0 - v) + g[kPrimRadius2] * v;
        double t = 2.0 * kPi * u;
        local[0] = r * std::cos(t);
        local[1] = r * std::sin(t);
        local[2] = g[kPrimAxisLength] * v;
        return true;
    }
    case kPrimitiveTorus: {
        double t = 2.0 * kPi * wrapParameter(u);
        double p = 2.0 * kPi * wrapParameter(v);
        double rho = g[kPrimRadius2] + g[kPrimRadius1] * std::cos(t);
        local[0] = rho * std::cos(p);
        local[1] = rho * std::sin(p);
        local[2] = g[kPrimRadius1] * std::sin(t);
        return true;
    }
    default:
        return false;
    }
}

void evalPrimitivePoint(const CurveRecord* primitive, double u, double v, const double* centre,
                        const double axes[3][3], double* out)
{
    double local[3] = {0.0, 0.0, 0.0};
    if (!evalLocalPoint(primitive, u, v, local))
        return;
    int dim = gModelDimension < 3 ? gModelDimension : 3;
    for (int i = 0; i < dim; i++) {
        double sum = centre[i];
        for (int k = 0; k < dim; k++)
            sum += local[k] * axes[k][i];
        out[i] = sum;
    }
}

void getPrimitiveCentre(const CurveRecord* primitive, double* out)
{
    int dim = gModelDimension < 3 ? gModelDimension : 3;
    switch (primitive->type) {
    case kPrimitiveSphere:
    case kPrimitiveCylinder:
    case kPrimitiveTorus:
        for (int i = 0; i < dim; i++)
            out[i] = primitive->startPoint ? primitive->startPoint->pos[i] : 0.0;
        return;
    case kPrimitiveNurbs:
    case kPrimitiveBspline:
    case kPrimitiveBezier:
    case kPrimitiveLagrange:
    case kPrimitiveFlatPlane:
        for (int i = 0; i < dim; i++)
            out[i] = 0.0;
        return;
    default:
        return;
    }
}

void getPrimitiveAxesMatrix(const CurveRecord* primitive, double out[3][3])
{
    int16_t type = primitive->type;
    if (type == kPrimitiveCylinder || type == kPrimitiveTorus) {
        AxisFrame frame = {};
        frameFromNormal(&primitive->geometry[kPrimAxis], &frame);
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 3; c++)
                out[r][c] = frame.row[r][c];
        return;
    }
    int dim = gModelDimension < 3 ? gModelDimension : 3;
    for (int r = 0; r < dim; r++)
        for (int c = 0; c < dim; c++)
            out[r][c] = r == c ? 1.0 : 0.0;
}
