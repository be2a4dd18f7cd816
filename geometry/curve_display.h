// Curve segments as polylines of display points: the shared display point buffer, the
// curve type predicates and the dispatch by type code. Every routine that draws, picks,
// box-tests, divides, meshes or bounds a curve reads the buffer right after filling it.
#pragma once

#include <cstdint>

#include "core/defaults.h"
#include "core/records.h"

// Curve type codes.
const int16_t kCurvePoint = 0;                // a point
const int16_t kCurveLine = 1;                 // straight line
const int16_t kCurveAcuteArc = 10;            // arc through its end points
const int16_t kCurveCwArc = 11;               // clockwise arc
const int16_t kCurveCcwArc = 12;              // counter-clockwise arc
const int16_t kCurveThreePointArc = 13;       // arc through three points
const int16_t kCurveCenterAngleArc = 14;      // arc by centre and angle
const int16_t kCurveCwCircle = 16;            // clockwise circle
const int16_t kCurveCcwCircle = 17;           // counter-clockwise circle
const int16_t kCurveThreePointCircle = 18;    // circle through three points
const int16_t kCurveCenterRadiusCircle = 19;  // circle by centre and radius
const int16_t kCurveQuarterEllipse = 21;      // quarter ellipse
const int16_t kCurveHalfEllipse = 22;         // half ellipse
const int16_t kCurveFullEllipse = 23;         // full ellipse
const int16_t kCurveCwEllipticArc = 211;      // clockwise elliptic arc
const int16_t kCurveCcwEllipticArc = 221;     // counter-clockwise elliptic arc
const int16_t kCurveCwQuarterEllipse = 231;   // clockwise quarter ellipse
const int16_t kCurveCcwQuarterEllipse = 241;  // counter-clockwise quarter ellipse
const int16_t kCurveCwFullEllipse = 261;      // clockwise full ellipse
const int16_t kCurveCcwFullEllipse = 271;     // counter-clockwise full ellipse
const int16_t kCurveCubicSpline = 31;         // cubic spline
const int16_t kCurveBSpline = 32;             // B-spline
const int16_t kCurveBezier = 33;              // Bezier
const int16_t kCurveNurbs = 34;               // NURBS, displayed as a uniform B-spline
const int16_t kCurveParabola = 35;            // polynomial (Lagrange) curve
const int16_t kCurvePolyline = 36;            // polyline
const int16_t kCurveSegmented = 37;           // segment curve made from node chains
const int16_t kCurveRectangle = 41;           // rectangle
const int16_t kCurvePointSequence = 71;       // construction-plane point sequence

// The buffer itself (gDisplayPointBuffer) and gCurveDisplaySubdivision are workspace
// globals of core/defaults.h; the buffer grows through growDiagramPointBuffers.
extern int16_t gDisplayPointCount;         // valid points in gDisplayPointBuffer
extern double gZeroVector[3];              // three zeros: a stored spline end tangent equal to it means none
extern int16_t gBSplineDisplayOrder;       // order of the uniform B-spline of type-34 curves (4)
extern double gSplineChordLengths[1056];   // chord lengths of the last cubic spline tessellated
extern double gSplineMoments[1000][3];     // its second-derivative moments, per point and coordinate
extern uint8_t gIntersectByDivisionPoints; // the intersection routines intersect chains by their division points

bool isArcOrCircleType(const CurveRecord* curve);
bool isArcOrEllipseType(const CurveRecord* curve);
bool isConicCurveType(const CurveRecord* curve);
bool isEllipseType(int16_t type);          // 21-23 and the elliptic arcs 211-271

// Fills the buffer with the display points of one segment by its type code; unknown
// codes leave buffer and count as they were.
void tessellateCurveForDisplay(const CurveRecord* curve);
void tessellateSplineFamily(const CurveRecord* curve);
void tessellateCubicSpline(const CurveRecord* curve, int16_t subdivision);
void tessellateBezierCurve(const CurveRecord* curve, int16_t subdivision);
void tessellateUniformBSpline(const CurveRecord* curve, int16_t subdivision);
void tessellateLagrangeCurve(const CurveRecord* curve, int16_t subdivision);
void copyCurvePointsToDisplay(const CurveRecord* curve);
void copyPointSequenceToDisplay(const CurveRecord* curve);
// The candidate division points of the segment as its display points.
void copyDivisionPointsToDisplay(const CurveRecord* curve);
// The display points the intersection routines work on: the division points while
// gIntersectByDivisionPoints is set (other segments by their display points); otherwise
// ellipses 21-23 and the spline family, every other type being left to the analytic
// intersections (the buffer keeps its contents).
void evaluateCurveForIntersection(const CurveRecord* curve);

// One coordinate of every display point of a cubic spline of `spans` spans through the
// values y, from its chord lengths h and moments m, `subdivision` points per span.
void evalCubicSplineSpans(const double* y, int16_t spans, int16_t subdivision, int16_t coordinate,
                          const double* h, const double* m);
// Basis of control point i of the clamped uniform B-spline of `order` over control points
// 0..lastIndex, at recursion order `presentOrder`, at the parameter x in 0..1.
double openBSplineBasis(int16_t order, int16_t lastIndex, int16_t i, int16_t presentOrder, double x);

// One point inside a cubic spline span at fraction f (coordinates to the model dimension).
void evalCubicSplinePoint(const double* p1, const double* p2, double* out, const double* m1,
                          const double* m2, double h, double f);
