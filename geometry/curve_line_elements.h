// Line elements of divided curve chains: one 2-node element between consecutive
// division nodes along the whole chain (the element across a joint belongs to the later
// segment), the property sets and boundary conditions kept across a redivision, and the
// clearing of divisions. Called by every divider, the drawing commit and the division
// commands.
#pragma once

#include <cstdint>

#include "core/records.h"

extern PropertySet* gSavedLineProperty;               // property set of a chain's first line element while it is redivided
extern PropertySet** gSavedLineStageProperties;       // its per-stage property sets (gStageCount entries), or null
extern PropertySet** gSavedLineStageSecondProperties; // its second per-stage sets of a coupled analysis, or null

// (Re)makes the line elements of every segment of the chain; in a line model an undivided
// straight line first gets a node at each end. Nothing while the section sketch is shown.
void buildCurveLineElements(CurveRecord* chain);
// The same for every curve of the curve table.
void buildAllCurveLineElements();

// With `remember` set, keeps the attributes of the chain's first line element; with it
// clear, gives the kept attributes to every line element of the chain.
void carryLineElementAttributes(CurveRecord* chain, uint8_t remember);
// Gives the segments' boundary-condition sets (and per-stage sets) to their division
// nodes that have none.
void propagateCurveBoundaryToNodes(CurveRecord* chain);

// Candidate division points of one segment, freed with their list.
void freeDivisionPoints(CurveRecord* segment);
// Candidate points, node lists and line elements of every segment.
void clearCurveChainDivisions(CurveRecord* chain);
// Candidate points and node lists; the line elements stay.
void clearCurveChainNodes(CurveRecord* chain);
// Line elements only.
void removeCurveChainLineElements(CurveRecord* chain);

// The whole redivision of a chain with gDivisionCount and gDivisionRatio as they stand:
// attributes kept, divisions cleared, new nodes and elements, attributes and boundary
// conditions given back, node window positions refreshed.
void redivideCurveChain(CurveRecord* chain);
