// Divided curves as the outline and mesh code use them: the arc-length parameters of a
// segment's division nodes, the 2-node line elements between consecutive division nodes
// and the grading factors recorded on a chain.
#pragma once

#include "core/records.h"
#include "geometry/curve_line_elements.h"

extern double* gLayerPositions; // position of every sweep step along the divisions (advance or angle), built by the division kernel

// Each division node of the segment gets its arc-length fraction along the chain from
// this segment on (held in the node's stored value); the last node gets 1.0. A segment
// without division points is left alone.
void setDivisionNodeParameters(CurveRecord* segment);
// Stores the division grading (start and end element size factors) on every segment.
void setChainDivisionGrading(CurveRecord* chain, double startFactor, double endFactor);
