// Splitting a curve chain at a key point in two steps: locating the segment that holds
// the point (and where on it), then building the two new chains: copies of the segments
// before, the segment cut in two by its type, and copies of the segments after. The
// split point and the segment counters are those of curve evaluation (model/curve_eval.h).
// Called by the splits of the model database and by the mesh intersection code.
#pragma once

#include <cstdint>

#include "core/records.h"

extern double gCurveIntersectionPrecision;    // distance within which a point lies on a curve (0.001)
extern double gRelativeIntersectionTolerance; // allowance on piece parameters beyond 0 and 1
extern int16_t gSplitPieceIndex;              // display-point piece (cubic spline: span) holding the point
extern double gSplitPieceFraction;            // position of the point within its piece, 0..1
extern double gSplitArcAngle;                 // signed angle from an arc's start to the point
extern double gSplitCurveFraction;            // curve parameter of the point (spline: within its span)
extern double gSplitTangents[3][3];           // tangents of a cubic spline at its start, the point and its end

// 1 when the point lies on the segment or a later one of its chain (gSplitSegmentIndex
// counts the segments passed); the segment's saved type word gets its type, or 37 when
// the point was found on its display points. 0 for none.
int splitSegmentByType(CurveRecord* segment, const double* point);

bool locatePointOnPiece(const double* a, const double* b, const double* p);
bool locatePointOnLine(CurveRecord* segment, const double* p);
bool locatePointOnArc(CurveRecord* segment, const double* p);
bool locatePointOnEllipse(CurveRecord* segment, const double* p);
bool locatePointOnSplineFamily(CurveRecord* segment, const double* p);

// Fills the first-part and remainder slots with new chains split at gSplitPoint; the
// chain itself is not changed. A remainder of type -1 (a closed curve reopened) is to be
// freed by the caller.
void splitCurveChainAt(CurveRecord* segment, CurveRecord** first, CurveRecord** remainder);

void splitLineSegment(const CurveRecord* segment, CurveRecord* first, CurveRecord* second);
void splitArcSegment(const CurveRecord* segment, CurveRecord* first, CurveRecord* second);
void splitPolylineSegment(const CurveRecord* segment, CurveRecord* first, CurveRecord* second);
void splitPolynomialSegment(const CurveRecord* segment, CurveRecord* first, CurveRecord* second);
void splitCubicSplineSegment(const CurveRecord* segment, CurveRecord* first, CurveRecord* second);
void splitBSplineSegment(const CurveRecord* segment, CurveRecord* first, CurveRecord* second);
