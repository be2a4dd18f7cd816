// The tolerance settings the geometric kernels read, with their preference defaults.
#include "view/tolerance_settings.h"

double gCurveIntersectionTolerance = 0.001; // default of the Curve-curve tolerance preference
