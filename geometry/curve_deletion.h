// Curves leaving the model: the delete command with its refusals (meshed, water-table and
// primitive curves), curves moved past the count for Undo and counted in again, single
// curves removed from the table, and the merging of curves that carry the same division
// nodes after a mesh generation. Freeing records is geometry/curve_records.h.
#pragma once

#include <cstdint>

#include "core/records.h"

extern int16_t gIntersectionPieceCount;    // curves the last intersection made (counted in)
extern int16_t gIntersectionOriginalCount; // curves it replaced (kept past the count)

// The delete command (Edit > Clear, the Delete key, Redo of a deletion with 0): guarded
// by the question about discarding results; with `showNote` set the empty deletion note.
// True when any curve was deleted.
bool deleteSelectedCurvesCommand(uint8_t showNote);
// Moves every selected curve that nothing needs past the count; refused curves stay
// selected and one notice names why. True when the curve count changed.
bool deleteSelectedCurves();
// Undo of a curve deletion: the deleted curves counted in again, redrawn.
void undoCurveDeletion();

// Takes the curve at `index` out of the counted part (later ones move down) and puts it in
// the first slot past the new count.
void moveCurveToListEnd(int index);
// Counts in every curve past the count up to the first empty slot; sizes the table.
void restoreCurvesPastCount();
// Frees the curve if it is in the counted part, closing the gap.
void removeCurveFromTable(CurveRecord* curve);
// A record never counted in: its point array, nodes and line elements, then the rest of
// its chain and the record.
void freeDetachedCurveRecord(CurveRecord* segment);
// Frees every curve, trailing ones first; empties the bounding-curve lists of the surface
// meshes and the stage curve lists.
void freeAllCurves();
// For a new model: the slots past the count emptied (nothing freed).
void resetCurveTableTail();
// Water-table marks (and, for staged water tables, mesh-use marks) for the delete checks.
void markWaterTableCurves();
// Sets the retain flag of every segment of the chain.
void setRetainFlag(CurveRecord* chain);

// True when both chains carry the same division nodes, segment by segment, each node list
// equal in the same or in reversed order; both null is true.
bool compareCurveChainNodes(const CurveRecord* a, const CurveRecord* b);
// Merges every curve that duplicates an earlier one by its nodes into the earlier one:
// surface mesh boundaries repointed, the duplicate removed. Embedded-bar hosts stay.
void mergeDuplicateCurves();
// A divided chain of several segments becomes one segment curve through its nodes.
void collapseChainToPolyline(CurveRecord* chain);
// Undo and Redo of a curve intersection: the pieces and the originals change places.
void exchangeIntersectionCurves();
