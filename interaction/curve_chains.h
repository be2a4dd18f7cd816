// Ordering a list of curves into connected chains (by shared end nodes or by shared key
// points) and reversing a chain in place with its geometry, nodes and line elements. The
// ordering works on the curve work list; used by the mesh commands and region meshing.
// One of the headers other folders include.
#pragma once

#include <cstdint>

#include "core/records.h"

// Reorders gCurveWorkList (gCurveWorkCount entries) into connected chains, reversing the
// entries that run the wrong way; `breaks` further separate chains may be started. False
// for an empty list, a list that cannot be joined, 300 or more curves, or (by nodes) a
// curve without nodes; nothing is reversed then.
bool orderCurvesIntoChainByNodes(int16_t breaks);
bool orderCurvesIntoChainByPoints(int16_t breaks);
// Reverses the chain in place and returns its new first segment; every list naming the old
// first segment (curve table, mesh bounding chains, region joins and regions) names the new.
CurveRecord* reverseCurveChain(CurveRecord* chain);
// The per-segment steps of the reversal, each over the segment and the ones after it.
void reverseSegmentGeometry(CurveRecord* segment);
void reverseSegmentNodes(CurveRecord* segment);
void reverseSegmentElements(CurveRecord* segment);
