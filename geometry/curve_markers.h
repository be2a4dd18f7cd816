// Point markers and construction guides drawn while curves are drawn: marker symbols at
// model points, window lines between model points cut at the eye in the camera view, and
// the light grey guides of a curve under construction (control polygon, centre lines,
// radius line, key point chord). Called by the drawing modes and the handle drawing.
#pragma once

#include <cstdint>

#include "core/records.h"

// Marker symbols at one model point, by kind; a point at or behind the eye in the camera
// view is not marked.
void drawPointMarker(const double* point);        // kind 4
void drawCurrentPointMarker(const double* point); // kind 5
void drawPointMarkerKind6(const double* point);   // kind 6
void drawPointMarkerKind13(const double* point);  // kind 13
// Kind 5 straight into the main view window in exclusive-or mode.
void flashCurrentPointMarker(const double* point);

// One window line between two model points; in the camera view the end behind the eye is
// moved to where the line crosses the eye's plane, and a line wholly behind is left out.
void drawClippedModelSegment(const double* a, const double* b);
// The clipping of drawClippedModelSegment on projected points (x, y, depth; in front of
// the eye the depth is negative). False when nothing is to be drawn; else the ends to draw.
bool clipSegmentAtEye(const double* a, const double* b, double* outA, double* outB);

// The guides, each in the 1-pixel light grey pen.
void drawControlPolygon(const CurveRecord* curve);       // stored points of B-spline, Bezier and NURBS curves
void drawArcConstructionLines(const CurveRecord* curve); // centre to start and centre to end
void drawCircleRadiusLine(const CurveRecord* curve);     // centre to start
void drawKeyPointChord(const CurveRecord* curve);        // start key point to end key point
// The guides of a curve being drawn, by its type code.
void drawConstructionGuides(const CurveRecord* curve);
