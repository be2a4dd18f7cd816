// Curve segments with a closed form defined from the drawing points (gDefiningPoints):
// points, straight lines, axis-parallel and construction-plane rectangles, arcs and
// circles of the Circle menu, ellipses and elliptic arcs. While gSegmentMode is not 0 the
// curve is only being previewed and no key point is added. Called by the construction of
// curves by type and by the curve tools that build arcs and rectangles themselves.
#pragma once

#include <cstdint>

#include "core/records.h"

extern int16_t gGridPlaneAxes[3];          // drawing grid plane: first and second in-plane axis, normal axis
extern PointRecord gDirectionScratchPoint; // substitute direction point of two-point arcs and the radius circle's start

void definePointCurve(CurveRecord* curve, PointRecord* point);
void defineLineCurve(CurveRecord* curve);
void defineRectangleCurve(CurveRecord* curve);
// Rebuilds the two corners next to corner k (0..4; 4 is the closing copy of corner 0) so
// that the rectangle lies in the coordinate plane across which corner k and its opposite
// corner differ least.
void completeRectangleCorners(CurveRecord* curve, int16_t corner);
// The construction-plane outline from the first three of n drawing points.
void definePlaneRectangleCurve(CurveRecord* curve, int16_t n);
// Arcs and circles (types 10-14, 16-19) from n drawing points; the ellipse types with
// fewer than three points are previewed through it.
void defineArcOrCircle(CurveRecord* curve, int16_t n);
// Ellipses and elliptic arcs from three drawing points (centre, first semi-axis end, a
// point giving the second semi-axis); fewer go to defineArcOrCircle.
void defineEllipseCurve(CurveRecord* curve, int16_t n);

// The signed swept angle of an arc or circle from its centre (point 0), start and end key
// points and type (the type may turn into the full circle of its kind); sets gPlaneFrame.
double computeArcSweep(CurveRecord* curve);
// The centre of the circle through three points; false when they are in line.
bool circleCentreThroughThreePoints(const double* p0, const double* p1, const double* p2, double* centre);
// True when the normal points toward the viewer in the current view.
bool normalFacesViewer(const double* normal);
