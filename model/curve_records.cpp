// Freeing curve records and purging unused curves. A freed segment must leave no
// pointer to it behind in load sets, boundary sets, the water table or the embedded bar
// store; its line elements leave the model with it.
#include "model/curves.h"

#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "model/sets.h"
#include "core/defaults.h"
#include "model/mesh_objects.h"

// Takes the segment out of every stage's curve list: later entries move down, the count
// falls and the freed end slot is nulled.
static void dropFromStageCurveLists(const CurveRecord* segment)
{
    if (!gMultiStageOn)
        return;
    for (int s = 0; s < gStageCount; s++) {
        StageRecord* stage = stageAt(s);
        if (!stage || !stage->curves)
            continue;
        for (int i = stage->curveCount - 1; i >= 0; i--) {
            if (stage->curves[i] != segment)
                continue;
            for (int k = i; k < stage->curveCount - 1; k++)
                stage->curves[k] = stage->curves[k + 1];
            stage->curveCount--;
            stage->curves[stage->curveCount] = nullptr;
        }
    }
}

// Takes the segment out of the boundaries of every property layer, closing the gaps.
static void dropFromPropertyLayers(const CurveRecord* segment)
{
    for (int i = 0; gPropertyLayerTable && i < gPropertyLayerCount; i++) {
        PropertyLayer* layer = gPropertyLayerTable[i];
        if (!layer)
            continue;
        int kept = 0;
        for (int k = 0; k < layer->boundaryCount && k < kMaxLayerBoundaries; k++)
            if (layer->boundaries[k] != segment)
                layer->boundaries[kept++] = layer->boundaries[k];
        for (int k = kept; k < layer->boundaryCount && k < kMaxLayerBoundaries; k++)
            layer->boundaries[k] = nullptr;
        layer->boundaryCount = (int16_t)kept;
    }
}

uint8_t gFreeingAllCurves = 0; // every curve is being freed: no list needs mending

// Takes the segment's line elements out of the linked-element lists of every other curve
// (beam interfaces list the elements they attach to), so that no list names a freed element.
static void dropFromLinkedElementLists(const CurveRecord* segment)
{
    if (gFreeingAllCurves || segment->elementCount <= 0 || !segment->elements)
        return;
    for (int i = 0; gCurveTable && i < gCurveCapacity && gCurveTable[i]; i++)
        for (CurveRecord* s = gCurveTable[i]; s; s = s->next) {
            const int count = (int8_t)s->extraElementCount;
            if (s == segment || count <= 0 || !s->extraElements)
                continue;
            int kept = 0;
            for (int k = 0; k < count; k++) {
                bool dropped = false;
                for (int e = 0; e < segment->elementCount && !dropped; e++)
                    dropped = s->extraElements[k] == segment->elements[e];
                if (!dropped)
                    s->extraElements[kept++] = s->extraElements[k];
            }
            s->extraElementCount = (uint8_t)kept;
        }
}

void freeCurveRecord(CurveRecord* segment)
{
    if (!segment)
        return;
    dropFromStageCurveLists(segment);
    dropFromLinkedElementLists(segment);
    dropBarsOfCurve(segment);
    removeCurveFromLoadSets(segment);
    deleteBoundarySetsOfCurve(segment);
    dropFromPropertyLayers(segment);
    removeCurveFromWaterTable(segment);
    if (segment->pointCount != 0)
        segment->points = (double(*)[3])freeBlockReturningNull(segment->points);
    if (segment->nodeCount != 0)
        segment->nodes = (NodeRecord**)freeBlockReturningNull(segment->nodes);
    for (int i = 0; i < segment->divisionCount; i++)
        if (segment->divisionPoints)
            freeBlock(segment->divisionPoints[i]);
    segment->divisionPoints = (DivisionPoint**)freeBlockReturningNull(segment->divisionPoints);
    if (segment->elements) {
        removeElementsOfObjects(segment->elements, segment->elementCount, 0); // frees the list too
        segment->elements = nullptr;
    }
    // Cleared, not only freed: freeing the next segment walks this chain's element lists.
    segment->extraElements = (ElementRecord**)freeBlockReturningNull(segment->extraElements);
    segment->extraElementCount = 0;
    freeCurveRecord(segment->next);
    freeBlock(segment);
}

bool freeTrailingCurveRecords()
{
    bool freedAny = false;
    for (int i = gCurveCount; i < gCurveCapacity && gCurveTable && gCurveTable[i]; i++) {
        freeCurveRecord(gCurveTable[i]);
        gCurveTable[i] = nullptr;
        freedAny = true;
    }
    if (freedAny) {
        purgeUnusedPoints();
        purgeUnusedNodes();
        shrinkCurveTable(gCurveCount);
    }
    return freedAny;
}

void purgeUnusedCurves()
{
    markCurvesUsedByMeshes();
    for (int i = gCurveCount - 1; i >= 0; i--) {
        CurveRecord* curve = gCurveTable[i];
        if (!curve || curve->keep || curve->inUse)
            continue;
        freeCurveRecord(curve);
        // The curves kept past the count move down with the rest, so that none is lost
        // behind an emptied slot.
        int end = gCurveCount;
        while (end < gCurveCapacity && gCurveTable[end])
            end++;
        for (int k = i; k < end - 1; k++)
            gCurveTable[k] = gCurveTable[k + 1];
        gCurveTable[end - 1] = nullptr;
        gCurveCount--;
    }
}

// A primitive owns its point array and its list of bounding curves (the curves belong
// to the curve table).
static void freePrimitiveRecord(CurveRecord* primitive)
{
    freeBlock(primitive->points);
    freeBlock(primitive->boundingCurves);
    freeBlock(primitive->nodes);
    freeBlock(primitive);
}

bool freeTrailingPrimitiveRecords()
{
    bool freedAny = false;
    for (int i = gPrimitiveCount; i < gPrimitiveCapacity && gPrimitiveTable && gPrimitiveTable[i]; i++) {
        freePrimitiveRecord(gPrimitiveTable[i]);
        gPrimitiveTable[i] = nullptr;
        freedAny = true;
    }
    return freedAny;
}
