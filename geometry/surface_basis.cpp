// Bernstein, B-spline and Lagrange bases of the control-net surfaces, one direction at a
// time or paired for (u, v). Leaf routines without allocation or failure.
#include "geometry/surface_basis.h"

#include "model/curves.h"

static const double kBsplineEndParameter = 0.99999; // from here on the last basis function is 1

double bsplineKnotValue(int16_t k, int16_t m, int16_t j)
{
    if (j < k)
        return 0.0;
    if (j > m)
        return (double)(m - k + 2);
    return (double)(j - k + 1);
}

double bsplineBasisValue(int16_t k, int16_t m, int16_t i, int16_t c, double x)
{
    double t = x * (double)(m - k + 2);
    double ki = bsplineKnotValue(k, m, i);
    double kc = bsplineKnotValue(k, m, (int16_t)(i + c));
    if (c <= 1)
        return (ki <= t && t < bsplineKnotValue(k, m, (int16_t)(i + 1))) ? 1.0 : 0.0;
    double value = 0.0;
    double left = bsplineKnotValue(k, m, (int16_t)(i + c - 1)) - ki;
    if (left != 0.0)
        value += (t - ki) * bsplineBasisValue(k, m, i, (int16_t)(c - 1), x) / left;
    double right = kc - bsplineKnotValue(k, m, (int16_t)(i + 1));
    if (right != 0.0)
        value += (kc - t) * bsplineBasisValue(k, m, (int16_t)(i + 1), (int16_t)(c - 1), x) / right;
    return value;
}

// Built up one degree at a time, without powers or binomial coefficients.
void evalBernsteinBasis(int16_t n, double x, double* out)
{
    for (int j = 0; j < n; j++)
        out[j] = 0.0;
    out[0] = 1.0 - x;
    out[1] = x;
    for (int i = 2; i < n; i++) {
        for (int j = i; j >= 1; j--)
            out[j] = (1.0 - x) * out[j] + x * out[j - 1];
        out[0] = (1.0 - x) * out[0];
    }
}

void evalOpenBsplineBasis(int16_t n, double x, double* out)
{
    if (n <= 2) {
        out[0] = 1.0 - x;
        out[1] = x;
        return;
    }
    if (x >= kBsplineEndParameter) {
        for (int j = 0; j < n - 1; j++)
            out[j] = 0.0;
        out[n - 1] = 1.0;
        return;
    }
    for (int j = 0; j < n; j++)
        out[j] = bsplineBasisValue(kBsplineOrder, (int16_t)(n - 1), (int16_t)j, kBsplineOrder, x);
}

void evalBernsteinBasisPair(int16_t nu, int16_t nv, double u, double v, double* outU,
                            double* outV)
{
    evalBernsteinBasis(nu, u, outU);
    evalBernsteinBasis(nv, v, outV);
}

void evalBsplineBasisPair(int16_t nu, int16_t nv, double u, double v, double* outU,
                          double* outV)
{
    evalOpenBsplineBasis(nu, u, outU);
    evalOpenBsplineBasis(nv, v, outV);
}

void evalLagrangeBasisPair(int16_t nu, int16_t nv, double u, double v, double* outU,
                           double* outV)
{
    evalLagrangeBasis(nu, u, outU);
    evalLagrangeBasis(nv, v, outV);
}
