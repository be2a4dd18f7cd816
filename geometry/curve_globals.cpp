// Working values of curve modelling shared with the geometric kernels. Set by the curve
// commands, the forced intersection, terrain contours, mesh intersection and carving.
#include "geometry/curve_globals.h"

double gCurrentCurveLength = 0.0;         // length of the curve being worked on; 0 until a command sets it
double gIntersectionParamTolerance = 0.0; // parameter tolerance of segment intersections; set before they run
