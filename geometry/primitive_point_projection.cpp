// The nearest point of a surface primitive: a grid search over the parameter range, then
// Gauss-Newton steps on the distance with difference derivatives, kept inside the range.
#include "geometry/curve_commands.h"

#include <cmath>

#include "core/defaults.h"

const CurveRecord* gCurrentMeshPrimitive = nullptr;
double gMeshPrimitiveRange[4] = {0.0, 1.0, 0.0, 1.0};

const int kSearchSteps = 16;       // grid intervals per parameter of the first search
const int kRefineSteps = 60;       // Gauss-Newton steps at the most
const double kDifferenceStep = 1e-5; // parameter step of the central difference derivatives

// The primitive's point at (u, v) in model coordinates.
static void surfacePoint(double u, double v, double out[3])
{
    double centre[3] = {0.0, 0.0, 0.0};
    double axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    getPrimitiveCentre(gCurrentMeshPrimitive, centre);
    getPrimitiveAxesMatrix(gCurrentMeshPrimitive, axes);
    out[0] = out[1] = out[2] = 0.0;
    evalPrimitivePoint(gCurrentMeshPrimitive, u, v, centre, axes, out);
}

static double squaredDistance(const double a[3], const double* b)
{
    double sum = 0.0;
    for (int i = 0; i < 3; i++)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    return sum;
}

static double clampTo(double x, double lo, double hi)
{
    return x < lo ? lo : x > hi ? hi : x;
}

void projectOntoCurrentPrimitive(const double* point, double* out)
{
    int n = modelAxisCount();
    if (gCurrentMeshPrimitive == nullptr) {
        for (int i = 0; i < n; i++)
            out[i] = point[i];
        return;
    }
    const double u0 = gMeshPrimitiveRange[0], u1 = gMeshPrimitiveRange[1];
    const double v0 = gMeshPrimitiveRange[2], v1 = gMeshPrimitiveRange[3];
    double p[3] = {point[0], point[1], n == 3 ? point[2] : 0.0};
    double bestU = u0, bestV = v0, best = 1e300, s[3];
    for (int i = 0; i <= kSearchSteps; i++)
        for (int j = 0; j <= kSearchSteps; j++) {
            double u = u0 + (u1 - u0) * i / kSearchSteps;
            double v = v0 + (v1 - v0) * j / kSearchSteps;
            surfacePoint(u, v, s);
            double d = squaredDistance(s, p);
            if (d < best) {
                best = d;
                bestU = u;
                bestV = v;
            }
        }
    for (int step = 0; step < kRefineSteps; step++) {
        double f[3], su[3], sv[3], su0[3], sv0[3];
        surfacePoint(bestU, bestV, f);
        surfacePoint(bestU + kDifferenceStep, bestV, su);
        surfacePoint(bestU - kDifferenceStep, bestV, su0);
        surfacePoint(bestU, bestV + kDifferenceStep, sv);
        surfacePoint(bestU, bestV - kDifferenceStep, sv0);
        double a11 = 0, a12 = 0, a22 = 0, b1 = 0, b2 = 0;
        for (int i = 0; i < 3; i++) {
            double du = (su[i] - su0[i]) / (2 * kDifferenceStep);
            double dv = (sv[i] - sv0[i]) / (2 * kDifferenceStep);
            double r = f[i] - p[i];
            a11 += du * du;
            a12 += du * dv;
            a22 += dv * dv;
            b1 -= du * r;
            b2 -= dv * r;
        }
        double det = a11 * a22 - a12 * a12;
        if (std::fabs(det) < 1e-300)
            break;
        double dU = (b1 * a22 - b2 * a12) / det;
        double dV = (a11 * b2 - a12 * b1) / det;
        // Halve the step until it comes nearer (the first step may overshoot on a curved
        // surface); no nearer point along it ends the search.
        double here = squaredDistance(f, p);
        bool moved = false;
        double nu = bestU, nv = bestV;
        for (int half = 0; half < 20 && !moved; half++, dU *= 0.5, dV *= 0.5) {
            nu = clampTo(bestU + dU, std::fmin(u0, u1), std::fmax(u0, u1));
            nv = clampTo(bestV + dV, std::fmin(v0, v1), std::fmax(v0, v1));
            double trial[3];
            surfacePoint(nu, nv, trial);
            moved = squaredDistance(trial, p) < here;
        }
        if (!moved)
            break;
        bool settled = std::fabs(nu - bestU) < 1e-13 && std::fabs(nv - bestV) < 1e-13;
        bestU = nu;
        bestV = nv;
        if (settled)
            break;
    }
    surfacePoint(bestU, bestV, s);
    for (int i = 0; i < n; i++)
        out[i] = s[i];
}
