// Display points of B-spline curves (type 32): uniform knots, clamped at both ends for
// an open curve and periodic over the control polygon for a closed one. Called by the
// curve display points of curve modelling.
#pragma once

#include <cstdint>

#include "core/records.h"

// Fills the display point buffer with sub x (n - 1) + 1 points of the curve.
void tessellateBSplineCurve(const CurveRecord* curve, int16_t pointsPerSpan);
