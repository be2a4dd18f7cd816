// Basis helpers of the curve and surface evaluators: Lagrange weights of equally spaced
// nodes and the knot second derivatives of an interpolating cubic spline. Called by the
// curve display points, curve evaluation and the surface primitives.
#pragma once

#include <cstdint>

// out[j] = Lagrange polynomial j of n nodes j / (n - 1) at x; n <= 2 gives 1 - x and x.
void evalLagrangeBasis(int16_t n, double x, double* out);

// Second derivatives m[0..n] of the cubic spline through y[0..n] over the interval
// lengths h[0..n-1]; each end is natural (moment 0) or clamped to its slope s0 or sn.
void solveCubicSplineMoments(const double* y, int16_t n, double s0, double sn,
                             uint8_t naturalStart, uint8_t naturalEnd, const double* h,
                             double* m);
