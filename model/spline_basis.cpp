// Lagrange weights and cubic-spline moments (a tridiagonal sweep) for the curve display
// points, curve evaluation and the Lagrangian surface primitives.
#include "model/curves.h"

#include "core/memory.h"

void evalLagrangeBasis(int16_t n, double x, double* out)
{
    if (n <= 2) {
        out[0] = 1.0 - x;
        out[1] = x;
        return;
    }
    for (int i = 0; i < n; i++) {
        double w = 1.0;
        for (int j = 0; j < n; j++)
            if (j != i)
                w *= ((n - 1) * x - j) / (double)(i - j);
        out[i] = w;
    }
}

void solveCubicSplineMoments(const double* y, int16_t n, double s0, double sn,
                             uint8_t naturalStart, uint8_t naturalEnd, const double* h,
                             double* m)
{
    double* p = (double*)allocZeroedArray(n + 1, sizeof(double));
    for (int j = 0; j < n; j++)
        m[j] = y[j + 1] - y[j]; // the differences d[j], kept in m until the sweep
    for (int j = 1; j < n; j++)
        p[j] = 6.0 * (m[j] / h[j] - m[j - 1] / h[j - 1]);
    const double d0 = m[0], dLast = m[n - 1];
    if (naturalStart) {
        p[0] = 0.0;
        m[0] = 0.0;
    } else {
        p[0] = 3.0 * (d0 / h[0] - s0) / h[0];
        m[0] = -0.5;
    }
    double q;
    if (naturalEnd) {
        p[n] = 0.0;
        q = 0.0;
    } else {
        p[n] = -3.0 * (dLast / h[n - 1] - sn) / h[n - 1];
        q = 0.5;
    }
    for (int j = 1; j < n; j++) {
        const double sigma = h[j - 1] / (h[j - 1] + h[j]);
        const double w = sigma * m[j - 1] + 2.0;
        m[j] = (sigma - 1.0) / w;
        p[j] = (p[j] / (h[j - 1] + h[j]) - sigma * p[j - 1]) / w;
    }
    m[n] = (p[n] - q * p[n - 1]) / (q * m[n - 1] + 1.0);
    for (int j = n - 1; j >= 0; j--)
        m[j] = m[j] * m[j + 1] + p[j];
    freeBlock(p);
}
