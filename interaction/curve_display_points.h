// Display points of the curve segments with a closed form: points, straight lines,
// circular arcs and circles, elliptic arcs and ellipses, and their end points. Called by
// the curve-type dispatch of curve modelling and by the curve directions of the regions.
#pragma once

#include <cstdint>

#include "core/records.h"

void tessellatePointCurve(const CurveRecord* curve);
void tessellateLineCurve(const CurveRecord* curve);
void tessellateArcCurve(const CurveRecord* curve);
void tessellateEllipseCurve(const CurveRecord* curve);

// End point of an arc (frame from the centre toward the start key point) and of an
// elliptic arc (frame from the centre toward point 1).
void arcEndPoint(const CurveRecord* curve, double* out);
void ellipticArcEndPoint(const CurveRecord* curve, double* out);
