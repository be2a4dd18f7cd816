// Curves moved past the curve count and brought back, and the freeing of a chain's lists.
// Called by the undo and redo of mesh generations and deletions and by the curves made
// from outlines.
#include "model/curves.h"

#include "core/objects.h"
#include "core/memory.h"
#include "core/tables.h"
#include "model/mesh_objects.h"

void detachUnusedCurves()
{
    markCurvesUsedByMeshes();
    for (int i = gCurveCount - 1; i >= 0; i--) {
        CurveRecord* curve = gCurveTable[i];
        if (!curve || curve->keep || curve->inUse)
            continue;
        for (int k = i; k < gCurveCount - 1; k++)
            gCurveTable[k] = gCurveTable[k + 1];
        gCurveCount--;
        gCurveTable[gCurveCount] = curve;
    }
}

void commitTrailingCurves()
{
    while (gCurveCount < gCurveCapacity && gCurveTable[gCurveCount])
        gCurveCount++;
    growCurveTable(gCurveCount);
}

void freeCurveChainLists(CurveRecord* chain)
{
    for (CurveRecord* segment = chain; segment; segment = segment->next) {
        segment->points = (double(*)[3])freeBlockReturningNull(segment->points);
        segment->pointCount = 0;
        segment->nodes = (NodeRecord**)freeBlockReturningNull(segment->nodes);
        segment->nodeCount = 0;
        for (int i = 0; segment->divisionPoints && i < segment->divisionCount; i++)
            freeBlock(segment->divisionPoints[i]);
        segment->divisionPoints = (DivisionPoint**)freeBlockReturningNull(segment->divisionPoints);
        segment->divisionCount = 0;
        if (segment->elements)
            removeElementsOfObjects(segment->elements, segment->elementCount, 0);
        segment->elements = nullptr;
        segment->elementCount = 0;
    }
}
