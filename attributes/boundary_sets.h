// The structural boundary-condition set record and the table operations the model's
// unlinking needs: freeing the sets parked past the count and dropping a node's empty
// per-stage array. The table itself lives in core/tables.h.
#pragma once

#include <cstdint>

#include "core/records.h"

const int kDofSlotCount = 7; // degree-of-freedom slots of a boundary set

// A boundary-condition set, shared by every object that points to it.
struct BoundaryConditionSet {
    char name[64];                    // set name
    SurfaceMeshRecord* referenceMesh; // reference mesh of local directions (its normal is local z), or null
    CurveRecord* referenceCurve;      // first segment of the reference chain of local directions, or null
    double values[kDofSlotCount];     // prescribed value of a held slot, spring constant of a free one
    int16_t tableIndex;               // position in the table at the last numbering
    int16_t inputMode;                // 0 prescribed only, 1 springs only, 2 mixed
    uint8_t inUseMark;                // scratch mark of Condense Set
    uint8_t editWithoutAsking;        // may be changed without asking
    uint8_t localDirections;          // slots refer to local axes
    uint8_t spareFlag;                // stored and compared, set by no editor
    uint8_t directionalSpring;        // springs act in one direction only
    uint8_t springPerUnitArea;        // spring constants per unit area
    uint8_t targetPosition[kDofSlotCount]; // per slot: held value is a target coordinate
    uint8_t dofFree[kDofSlotCount];   // per slot: 1 free, 0 held
};

// Frees every set stored from the table's count up to the first null slot and sets
// those slots to null.
void freeBoundarySetsPastCount();

// Frees a node's per-stage boundary array when every entry is null, clearing the pointer.
void releaseEmptyStageBoundaryArray(NodeRecord* node);

extern BoundaryConditionSet* gFreeBoundarySet;         // built-in: every slot free, values 0 (used nodes without a set)
extern BoundaryConditionSet* gRestrainedBoundarySet;   // built-in: every slot held (unused nodes)
extern BoundaryConditionSet* gEmbeddedOnlyBoundarySet; // built-in: every slot held (nodes only on embedded bars or frames)
