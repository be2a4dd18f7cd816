// Scalar helpers: clamped inverse trigonometry, the safe square root, degree sine and
// cosine, line shape functions, step rounding and small integer helpers. Pure functions
// called from every subsystem; only the bisection reads a global (the curve length).
#include "core/vector_math.h"

#include <cmath>

#include "core/defaults.h"

const double kNiceSteps[kNiceStepCount] = {1,   2,    5,    10,   20,   50,
                                           100, 200,  500,  1000, 2000, 10000};

// Largest number of halvings of the bisection; far more than a double interval can take.
static const int kMaxBisections = 200;

// Arc cosine that never fails on arguments a rounding error outside [-1, 1]: 0 at or
// above 1, pi at or below -1. A NaN is passed on to the library unchanged.
double safeAcos(double x)
{
    if (x >= 1.0)
        return 0.0;
    if (x <= -1.0)
        return kPi;
    return std::acos(x);
}

// Arc sine clamped like safeAcos: pi/2 at or above 1, -pi/2 at or below -1.
double safeAsin(double x)
{
    if (x >= 1.0)
        return kHalfPi;
    if (x <= -1.0)
        return -kHalfPi;
    return std::asin(x);
}

// Square root that gives 0 for arguments at or below 1e-99, negatives included, so that
// a squared sum spoiled by rounding never yields a NaN.
double safeSqrt(double x)
{
    if (x <= 1e-99)
        return 0.0;
    return std::sqrt(x);
}

// Cosine of an angle in degrees, exactly 0 within 1e-6 of +-90 and +-270 degrees.
double cosDegrees(double x)
{
    double m = std::fabs(x);
    if (std::fabs(m - 90.0) < 1e-6 || std::fabs(m - 270.0) < 1e-6)
        return 0.0;
    return std::cos(x * kDegreesToRadians);
}

// Sine of an angle in degrees, exactly 0 within 1e-6 of 0 and of +-180 degrees.
double sinDegrees(double x)
{
    double m = std::fabs(x);
    if (m < 1e-6 || std::fabs(m - 180.0) < 1e-6)
        return 0.0;
    return std::sin(x * kDegreesToRadians);
}

// Lagrange shape functions of a three-node line with its nodes at 0, 0.5 and 1.
void quadraticShape1d(double x, double* n1, double* n2, double* n3)
{
    *n1 = 2.0 * (x - 0.5) * (x - 1.0);
    *n2 = 4.0 * x * (1.0 - x);
    *n3 = 2.0 * x * (x - 0.5);
}

// Truncates a to a multiple of 1/c, where c is the first nice step above b (10000 when
// none of the first eleven is). A longer drag b thus gives a finer resolution of a.
// Products beyond the 32-bit range are clamped to it.
double truncateToNiceStep(double a, double b)
{
    double c = kNiceSteps[kNiceStepCount - 1];
    for (int i = 0; i < kNiceStepCount - 1; i++) {
        if (kNiceSteps[i] > b) {
            c = kNiceSteps[i];
            break;
        }
    }
    double scaled = a * c;
    if (!(scaled > -2147483648.0))
        scaled = -2147483648.0;
    if (scaled > 2147483647.0)
        scaled = 2147483647.0;
    return (double)(int32_t)scaled / c;
}

// Inclusive width and height of a rectangle: both edges count.
void getRectExtent(const PlatRect* rect, int16_t* width, int16_t* height)
{
    *width = (int16_t)(rect->right - rect->left + 1);
    *height = (int16_t)(rect->bottom - rect->top + 1);
}

// Base-2 logarithm.
double log2Of(double x)
{
    return std::log(x) / kLn2;
}

// Steps a cyclic index on: a when below n, otherwise a - n (subtracted once only).
int16_t wrapIndex(int16_t a, int16_t n)
{
    if (a < n)
        return a;
    return (int16_t)(a - n);
}

// True when both values are positive or both negative; zero has no sign.
bool sameSign(double a, double b)
{
    return (a > 0.0 && b > 0.0) || (a < 0.0 && b < 0.0);
}

// base raised to a non-negative integer power; 1 for exponents of 0 or less. Overflow
// wraps as 32-bit multiplication does.
int32_t integerPower(int16_t base, int16_t exponent)
{
    uint32_t result = 1;
    for (int i = 0; i < exponent; i++)
        result *= (uint32_t)(int32_t)base;
    return (int32_t)result;
}

// Bisection for a root of f(x, parameter) in [lo, hi], with fLo = f(lo). Stops when the
// interval is shorter than 0.5% of the current curve length, or after kMaxBisections
// halvings (a zero length would otherwise never stop), and returns its midpoint.
double bisectRoot(double lo, double hi, double fLo, double parameter, ParamFunction f)
{
    for (int i = 0; i < kMaxBisections; i++) {
        double mid = (lo + hi) * 0.5;
        double fm = f(mid, parameter);
        if (fLo * fm < 0.0) {
            hi = mid;
        } else {
            lo = mid;
            fLo = fm;
        }
        if (hi - lo < 0.005 * gCurrentCurveLength)
            break;
    }
    return (lo + hi) * 0.5;
}
