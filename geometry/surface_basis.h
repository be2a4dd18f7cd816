// Basis functions of the control-net surfaces: Bernstein polynomials, the cubic B-spline
// basis on the open uniform knot vector, and the pairs of them for the two directions of
// a net. Called by the surface primitive evaluation and the curve code (B-spline knots).
#pragma once

#include <cstdint>

const int16_t kBsplineOrder = 4; // order of every B-spline basis of the surfaces (cubic)
const int kBasisCapacity = 41;   // basis values a net direction can ask for

// Knot j of the open uniform integer knot vector of order k for m + 1 control points.
double bsplineKnotValue(int16_t k, int16_t m, int16_t j);
// Basis function i of level c (Cox-de Boor recursion) at t = x (m - k + 2) on the knots
// of order k for m + 1 control points; terms with a zero denominator count 0.
double bsplineBasisValue(int16_t k, int16_t m, int16_t i, int16_t c, double x);

// out[j] = Bernstein polynomial j of degree n - 1 at x (n at least 2).
void evalBernsteinBasis(int16_t n, double x, double* out);
// out[j] = cubic B-spline basis j of n control points at x; the end closes at 0.99999.
void evalOpenBsplineBasis(int16_t n, double x, double* out);

// The one-direction routines for (nu, u, outU), then for (nv, v, outV).
void evalBernsteinBasisPair(int16_t nu, int16_t nv, double u, double v, double* outU,
                            double* outV);
void evalBsplineBasisPair(int16_t nu, int16_t nv, double u, double v, double* outU,
                          double* outV);
void evalLagrangeBasisPair(int16_t nu, int16_t nv, double u, double v, double* outU,
                           double* outV);
