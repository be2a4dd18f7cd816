// Boundary-condition set table housekeeping used when objects are deleted: freeing the
// sets parked past the count, and releasing a node's per-stage array once it is empty.
#include "model/sets.h"

#include "core/memory.h"
#include "core/tables.h"
#include "core/defaults.h"

// Sets past the count are parked there by removals; they end at the first null slot.
void freeBoundarySetsPastCount()
{
    if (!gBoundaryConditionSetTable)
        return;
    for (int i = gBoundaryConditionSetCount; i < gBoundaryConditionSetCapacity; i++) {
        if (!gBoundaryConditionSetTable[i])
            break;
        freeBlock(gBoundaryConditionSetTable[i]);
        gBoundaryConditionSetTable[i] = nullptr;
    }
}

void releaseEmptyStageBoundaryArray(NodeRecord* node)
{
    if (!node || !node->stageBoundarySets)
        return;
    for (int s = 0; s < gStageCount; s++)
        if (node->stageBoundarySets[s])
            return;
    node->stageBoundarySets = (BoundaryConditionSet**)freeBlockReturningNull(node->stageBoundarySets);
}
