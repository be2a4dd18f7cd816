// The curve clean-up: merges coincident key points and coincident chain end nodes, drops
// invalid curve segments and duplicate straight lines, and reports in one notice what it
// removed. Run by the Edit menu's line compatibility check and, silently, when the
// region-boundary selection mode is set up.
#pragma once

#include <cstdint>

#include "core/records.h"

// Repairs the curve network and shows "... were removed." when anything was merged or
// dropped; with `reportClean` set a clean model gets its own notice, else nothing.
void checkLineCompatibility(uint8_t reportClean);

// Every curve segment (and surface primitive) that starts or ends at `oldPoint` gets
// `newPoint` there.
void replaceCurveKeyPoint(PointRecord* oldPoint, PointRecord* newPoint);

// True when the two chains are the same single straight line: same layer, same number of
// line elements with the same property sets on the first, same two key points.
bool isDuplicateLineCurve(const CurveRecord* a, const CurveRecord* b);

// True when the segment is degenerate by its type code (a point, a closed line, a closed
// arc without sweep, a closed spline or polyline of fewer than three points).
bool isInvalidCurveSegment(const CurveRecord* segment);
