// Copies of curve segments and chains that share the nodes, line elements and division
// points of the originals. Called by curve splitting and curve duplication.
#pragma once

#include "core/records.h"

// The stored points and geometry values [0..11] of source into destination.
void copyCurveGeometry(const CurveRecord* source, CurveRecord* destination);

// A new segment with the type, degree, key points and geometry of the segment and new
// lists holding the same nodes, elements and division points; its next pointer is null.
CurveRecord* copyCurveSegment(const CurveRecord* segment);

// copyCurveSegment of the segment and every later one, linked in order; null for null.
CurveRecord* copyCurveChainFrom(const CurveRecord* segment);
