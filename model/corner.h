// Corner angles of elements, arrow-head directions on the screen, unit axis vectors and
// vector lengths. Called by the planar mesher, every arrow the system draws, the curve
// axes, property editing, loads, boundary conditions and result display.
#pragma once

#include <cstdint>

#include "core/records.h"

extern double gArrowHeadRotation[2][4]; // R+ and R- of the arrow-head angle, each row by row
extern double gViewRotation[3][3];      // unscaled view rotation (owned by the view): rows model axes, columns screen x, y, depth

// Interior angle (radians) of the element at local node `localIndex`, its node list
// taken as a ring.
double elementCornerAngle(const ElementRecord* element, int16_t localIndex);

// Sets gArrowHeadRotation from the arrow-head half angle in degrees.
void setArrowHeadAngle(double degrees);

// The 2-D direction turned by +a and by -a (out: four doubles), each made unit length
// unless the first is null.
void arrowBarbDirections(const double* direction, double* barbs);

// Screen direction of a model direction (y turned downward) and its barbs.
void screenArrowDirections(const double* direction, double* screen, double* barbs);
void viewArrowDirections(const double* direction, double* rotated, double* barbs);

// Zeroes the components below the model dimension, then sets component `axis` to 1.
void unitAxisVector(int16_t axis, double* v);
double vectorLength(const double* v);
double vector2Length(const double* v);
