// Scalar helpers shared by the whole program: clamped inverse trigonometry, the safe
// square root, sine and cosine in degrees with exact zeros, the quadratic line shape
// functions, step rounding, rectangle extents and a few small integer helpers.
// Called from geometry, meshing, the solver, material models and the result views.
#pragma once

#include <cstdint>

#include "platform/types.h"

const double kPi = 3.141592653589793;           // pi
const double kHalfPi = 1.5707963267948966;      // pi / 2
const double kTwoPi = 6.283185307179586;        // 2 pi
const double kDegreesToRadians = 0.017453292;   // truncated degree factor used throughout
const double kLn2 = 0.693147180559945;          // natural logarithm of 2

const int kNiceStepCount = 12;                  // entries of kNiceSteps
extern const double kNiceSteps[kNiceStepCount]; // step denominators for dragged values

// Function of one variable with a parameter, for the bisection root finder.
typedef double (*ParamFunction)(double x, double parameter);

double safeAcos(double x);
double safeAsin(double x);
double safeSqrt(double x);
double cosDegrees(double x);
double sinDegrees(double x);
void quadraticShape1d(double x, double* n1, double* n2, double* n3);
double truncateToNiceStep(double a, double b);
void getRectExtent(const PlatRect* rect, int16_t* width, int16_t* height);
double log2Of(double x);
int16_t wrapIndex(int16_t a, int16_t n);
bool sameSign(double a, double b);
int32_t integerPower(int16_t base, int16_t exponent);
double bisectRoot(double lo, double hi, double fLo, double parameter, ParamFunction f);
