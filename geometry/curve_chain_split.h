// Splitting curve chains: an undivided chain at a key point, replacing it in the curve
// table by its pieces (terrain meshing, curve modelling, the iso-surface commands), and a
// divided chain at one of its nodes (mesh carving, intersection and editing).
#pragma once

#include <cstdint>

#include "core/records.h"

// Splits the chain at gSplitPoint (a key point of the point table). Returns 1 when split,
// 0 when nothing was split (no chain, the point not on it, or at one of its ends), -1
// when the chain is divided (it has nodes: its divisions would be lost). With
// recordParent set the pieces link back to the chain they came from.
int splitCurveAtPoint(CurveRecord* chain, uint8_t recordParent);

// Splits a divided chain at one of its nodes into the pair of new chains (pair[0] from
// the start to the node, pair[1] from the node on), sharing out the split segment's
// nodes, new line elements like the old ones and new division points; the chain keeps
// its own lists and the caller replaces it. Returns 1 when split, 0 when the chain is
// missing or the node is its first or last.
int splitMeshedCurveAtNode(CurveRecord* chain, NodeRecord* node, CurveRecord** pair);
