// Points along curve chains: by arc length (segment by segment, one evaluator per curve
// type), by angle on arcs and ellipses, by fraction or parameter on splines, polynomial
// curves and polylines, and the chain's midpoint. Results are left in the globals below.
// Called by curve modelling, the modelling aids, the object labels and curve splitting.
#pragma once

#include <cstdint>

#include "core/records.h"

extern double gEvaluatedPoint[3];      // the point found by arc length
extern double gEvaluatedParameter;     // the parameter (fraction) found
extern double gEvaluatedAngle;         // the signed angle found on an arc or ellipse
extern int16_t gEvaluatedSpan;         // span or display segment holding the point, or the nearest display point
extern double gPointTangent[3];        // unit tangent at the spline point found
extern double gSplineStartTangent[3];  // unit tangent at the spline's start
extern double gSplineEndTangent[3];    // unit tangent at the spline's end
extern double gChainTargetLength;      // arc length from the chain start to evaluate at
extern PointRecord* gSplitPoint;       // key point at which a chain is split
extern int16_t gSplitSegmentIndex;     // segments passed on the way to the one holding the point
extern int16_t gSplitSegmentCursor;    // segment counter of the split routines

// The point at gChainTargetLength from the chain's start, trying `segment` and the ones
// after it; true when a segment held the length (gEvaluatedPoint).
uint8_t pointAtChainLength(CurveRecord* segment);
uint8_t linePointAtLength(CurveRecord* segment);
uint8_t arcPointAtLength(CurveRecord* segment);
uint8_t ellipsePointAtLength(CurveRecord* segment);
uint8_t cubicSplinePointAtLength(CurveRecord* segment);
uint8_t bSplinePointAtLength(CurveRecord* segment);
uint8_t lagrangeCurvePointAtLength(CurveRecord* segment);
uint8_t polylinePointAtLength(CurveRecord* segment);

// gEvaluatedPoint = p0 (1 - d) + p1 d with d = (s - a) / (b - a); 1 when a <= s < b.
int interpolateSegmentPoint(double s, double a, double b, const double* p0, const double* p1);

void arcMidPoint(const CurveRecord* segment, double* out);
void ellipseArcMidPoint(const CurveRecord* segment, double* out);
void arcPointAtAngle(const CurveRecord* segment, double angle, double* out);
void ellipsePointAtAngle(const CurveRecord* segment, double angle, double* out);
void curveMidPointByAngle(const CurveRecord* segment, double* out);
void curveEndPointByAngle(const CurveRecord* segment, double* out);
void curvePointAtAngle(const CurveRecord* segment, double angle, double* out);

// Fraction evaluators on the segment's display points (already in the shared buffer):
// the target length is the fraction times gCurrentCurveLength.
void splinePointAtFraction(const CurveRecord* segment, double* out, double fraction, double tolerance);
void splinePointAtFractionB(const CurveRecord* segment, double* out, double fraction, double tolerance);
double lagrangePointAtFraction(const CurveRecord* segment, double* out, double fraction, double tolerance);
void polylinePointAtFraction(const CurveRecord* segment, double* out, double fraction, double tolerance);
void lagrangePointAtParameter(const CurveRecord* segment, double* out, double t);

// The angle from the start, in the ellipse's plane frame and without sign, at which the
// elliptic arc of the segment reaches the given length.
double ellipseAngleAtLength(const CurveRecord* segment, double length);

// gEvaluatedSpan := the display point of the segment nearest to p (first on ties).
void findNearestDisplayPoint(const CurveRecord* segment, const double* p);

// The point halfway along the chain's length.
void curveChainMidPoint(CurveRecord* chain, double* out);
