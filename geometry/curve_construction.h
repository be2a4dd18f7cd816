// Curve segments built from their defining points by type code, the commit of a drawn
// curve into the model, and rectangles exploded into their four sides. Called by the
// drawing modes (commit and rubber band), the importers, the section sketch, mapped
// meshing, the greenhouse generator and the surface tools.
#pragma once

#include <cstdint>

#include "core/records.h"

extern uint8_t gControlPointLimitShown; // the control point limit notice was shown in this run

// Builds the segment from the first n defining points (gDefiningPoints) by its type code,
// which the caller set: key points, stored points and geometry parameters. While
// gSegmentMode is not 0 only the preview geometry is built and no key point is added.
// Codes without a rule (37, negative, 272 and above) leave the segment unchanged.
void setCurveDefiningPoints(CurveRecord* segment, int16_t n);

// The spline family's part of it (types 31-36): stored points = defining points, free or
// closed-spline tangents, the degree byte from gCurveDegree.
void setSplineDefiningPoints(CurveRecord* segment, int16_t n);

// The common unit end tangent of a closed cubic spline, written as its start and end
// tangent so that the joint is smooth.
void closedSplineEndTangent(CurveRecord* segment);

// Makes the drawn curve from the gDefiningPointCount defining points: a new record of
// gDrawCurveType (a point curve for two picks on one key point) in slot gCurveCount, its
// geometry, line elements and automatic property, drawn, selected and counted in.
// Returns the new curve (null when none was made).
CurveRecord* commitDrawnCurve();

// Replaces a rectangle by its four straight sides, appended selected at the end of the
// curve table; the rectangle is removed from the table and freed.
void explodeRectangleCurve(CurveRecord* rectangle);

// In a list of curves, replaces every undivided rectangle by its four sides (appended at
// the end of the list in table order). Returns the list, reallocated when it grew.
CurveRecord** replaceRectanglesBySides(CurveRecord** list, int16_t* count);
