// The small drawing routines of the model: window lines, model lines, node-to-node edges,
// the display point buffer as a polyline, and the segment and polyline routines that draw,
// widen the object screen box, measure the pick distance or test against the box by
// gSegmentMode. Called by the wireframe drawing, the curve drawing and the picking.
#pragma once

#include <cstdint>

#include "core/records.h"

extern int16_t gSegmentMode; // 1 draw, 2 widen the screen box, 3 measure the pick distance, 9 test against the box

// Pen to `from`, line to `to` on the current port (the end pixel is not drawn).
void drawWindowLine(const int32_t from[2], const int32_t to[2]);
// Both points projected, then drawWindowLine.
void drawModelLine(const double a[3], const double b[3]);
// The edge between the window positions of its two nodes, culled when wholly outside.
void drawEdgeLine(const MeshEdge* edge);
bool isEdgeOutsideWindow(const MeshEdge* edge);
// True when both ends lie beyond one side of the drawing rectangle.
bool isSegmentOutsideWindow(const double a[2], const double b[2]);
bool isIntSegmentOutsideWindow(const int32_t a[2], const int32_t b[2]);
// The display point buffer as a polyline (OpenGL strip in an OpenGL frame).
void drawPolylineBuffer();
// The display point buffer projected through the auxiliary slot, joined without culling.
void drawPolylineBufferAux();
// The display point buffer or one window segment by gSegmentMode; the box test's result in
// mode 9, else 0.
int drawPolylineByMode();
int drawSegmentByMode(const int32_t a[2], const int32_t b[2]);
// Whether points lie on a shown grid plane (they are then drawn thicker on OpenGL).
bool isPointOnGridPlane(const double p[3]);
bool isSegmentOnGridPlane(const double a[3], const double b[3]);
bool isPolylineOnGridPlane();

// Projects the nodes in use (and, in node selection, the selected ones) into their window
// positions, then refreshes the depth-cue range over them.
void projectMarkedNodes();
// The nodes of the same choice projected through the auxiliary view slot, after emptying
// its drawn extent.
void projectMarkedNodesAux();
// A quadratic edge through its mid point as 16 window lines.
void drawQuadraticEdgeLine(const int32_t end1[2], const int32_t mid[2], const int32_t end2[2]);
// An arc of the given radius about the centre from one angle to the other (radians) in the
// plane of the first two coordinates, through the display point buffer; the normal is
// accepted for the callers' sake and does not change the plane.
void drawArcPolyline(const double centre[3], double radius, double fromAngle, double toAngle,
                     const double normal[3]);
// Projects every node of every segment of the chain into its window position (x, y).
void projectCurveChainNodes(CurveRecord* curve);
