// Curve segments: the constructor, the point arrays with their control-point limit, the
// small line and polyline curves generators make between nodes, division points, and
// dropping degenerate curves. Called by curve and surface modelling, the generators,
// the model files and the greenhouse generator.
#pragma once

#include <cstdint>

#include "core/records.h"

const int kControlPointLimit = 1000;  // control points of a spline above which the notice is shown

extern CurveRecord* gScratchCurve;    // scratch segment of curve modelling
extern CurveRecord* gScratchCurve2;   // second scratch segment
extern uint8_t gDefaultSplineDegree;  // degree given to new segments (3)

// A new segment in its made state: flags set, layer of new objects, degree 3.
CurveRecord* newCurveRecord();
// Allocates the point array; a spline of 1000 or more control points is reported once.
void allocCurvePoints(CurveRecord* curve);
// Sets the point count to n: allocating, resizing or (n = 0) freeing the array.
void resizeCurvePoints(CurveRecord* curve, int16_t n);
void resizeCurvePointsDup(CurveRecord* curve, int16_t n);
// Line (type 1) and polyline (type 36) segments through nodes, with their key points,
// line elements and division points.
CurveRecord* newLineCurveBetweenNodes(NodeRecord* a, NodeRecord* b);
CurveRecord* newPolylineCurveThroughNodes(NodeRecord* a, NodeRecord* m, NodeRecord* b);
// A zero-filled division point.
DivisionPoint* newDivisionPoint();
// Takes curves left with one node, or nodes without elements, or elements without
// nodes, out of the meshes' bounding lists, the element table and the curve table.
void dropDegenerateCurves();
