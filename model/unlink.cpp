// Unlinking of deleted objects: taking a node, element, curve or mesh out of the load
// sets that list it, and deleting the boundary-condition sets whose local directions
// refer to a deleted curve or mesh. Called by every freeing operation of the model.
#include "core/memory.h"
#include "core/objects.h"
#include "core/services.h"
#include "core/tables.h"
#include "model/sets.h"
#include "core/defaults.h"

// ---------------------------------------------------------------------------------------
// Load sets
// ---------------------------------------------------------------------------------------

// Moves the entries after `index` of a per-target array down one place.
template <typename T>
static void closeGap(T* array, int index, int length)
{
    if (!array)
        return;
    for (int i = index; i < length - 1; i++)
        array[i] = array[i + 1];
}

// Takes one object out of a load set. The per-target arrays move with the object list
// so that flags and marks stay with their targets. An emptied set gives back its list
// and per-target arrays.
void removeItemFromLoadSet(LoadSet* set, const void* item)
{
    if (!set || !set->objects)
        return;
    int index = -1;
    for (int i = 0; i < set->objectCount; i++) {
        if (set->objects[i] == item) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    int length = set->objectCount > set->committedObjectCount ? set->objectCount : set->committedObjectCount;
    closeGap(set->objects, index, length);
    closeGap(set->objectNumbers, index, length);
    closeGap(set->appliedFlags, index, length);
    closeGap(set->savedAppliedFlags, index, length);
    closeGap(set->objectStageMarks, index, length);
    set->objectCount--;
    set->committedObjectCount--;
    if (set->objectCount > 0)
        return;
    set->objects = (void**)freeBlockReturningNull(set->objects);
    set->appliedFlags = (uint8_t*)freeBlockReturningNull(set->appliedFlags);
    set->savedAppliedFlags = (uint8_t*)freeBlockReturningNull(set->savedAppliedFlags);
    set->objectStageMarks = (int16_t*)freeBlockReturningNull(set->objectStageMarks);
    if (isGreenhouseRun())
        set->objectNumbers = (int16_t*)freeBlockReturningNull(set->objectNumbers);
}

// True when the set's targets are of one of the kinds given.
static bool setHoldsKind(const LoadSet* set, const int16_t* kinds, int kindCount)
{
    for (int k = 0; k < kindCount; k++)
        if (set->objectKind == kinds[k])
            return true;
    return false;
}

// Removes the object from every load set of the given kinds. In the greenhouse edition
// (when `guardGreenhouse`) the external load sets of the greenhouse generator are left
// alone: every set is marked, those in its list unmarked, and only marked sets touched.
static void removeFromLoadSetsOfKinds(const void* item, const int16_t* kinds, int kindCount, bool guardGreenhouse)
{
    if (!gLoadSetTable)
        return;
    bool guard = guardGreenhouse && isGreenhouseRun();
    if (guard) {
        for (int i = 0; i < gLoadSetCount; i++)
            if (gLoadSetTable[i])
                gLoadSetTable[i]->marked = 1;
        for (int i = 0; i < gGreenhouseLoadSetCount; i++)
            if (gGreenhouseLoadSetList && gGreenhouseLoadSetList[i])
                gGreenhouseLoadSetList[i]->marked = 0;
    }
    for (int i = 0; i < gLoadSetCount; i++) {
        LoadSet* set = gLoadSetTable[i];
        if (!set || !setHoldsKind(set, kinds, kindCount))
            continue;
        if (guard && !set->marked)
            continue;
        removeItemFromLoadSet(set, item);
    }
}

void removeNodeFromLoadSets(NodeRecord* node)
{
    static const int16_t kinds[] = {kLoadTargetNodes};
    removeFromLoadSetsOfKinds(node, kinds, 1, true);
}

void removeElementFromLoadSets(ElementRecord* element)
{
    static const int16_t kinds[] = {kLoadTargetElements, kLoadTargetLineElements, kLoadTargetSurfaceElements,
                                    kLoadTargetVolumeElements};
    removeFromLoadSetsOfKinds(element, kinds, 4, false);
}

void removeCurveFromLoadSets(CurveRecord* curve)
{
    static const int16_t kinds[] = {kLoadTargetCurves};
    removeFromLoadSetsOfKinds(curve, kinds, 1, true);
}

void removeSurfaceMeshFromLoadSets(SurfaceMeshRecord* mesh)
{
    static const int16_t kinds[] = {kLoadTargetSurfaceMeshes};
    removeFromLoadSetsOfKinds(mesh, kinds, 1, true);
}

void removeVolumeMeshFromLoadSets(VolumeMeshRecord* mesh)
{
    static const int16_t kinds[] = {kLoadTargetVolumeMeshes};
    removeFromLoadSetsOfKinds(mesh, kinds, 1, true);
}

// ---------------------------------------------------------------------------------------
// Boundary-condition sets with local directions
// ---------------------------------------------------------------------------------------

// Clears every slot of a per-stage array that holds `set`.
static void clearStageEntries(BoundaryConditionSet** stageSets, const BoundaryConditionSet* set)
{
    if (!stageSets)
        return;
    for (int s = 0; s < gStageCount; s++)
        if (stageSets[s] == set)
            stageSets[s] = nullptr;
}

// Takes `set` away from every node (and its per-stage array when `withStages`), and
// from curve segments and surface meshes, so that no object keeps the freed set.
static void detachBoundarySet(const BoundaryConditionSet* set, bool withStages)
{
    for (int i = 0; i < gNodeCount; i++) {
        NodeRecord* node = gNodeTable[i];
        if (!node)
            continue;
        if (node->boundarySet == set)
            node->boundarySet = nullptr;
        if (withStages && gMultiStageOn && node->stageBoundarySets) {
            clearStageEntries(node->stageBoundarySets, set);
            releaseEmptyStageBoundaryArray(node);
        }
    }
    for (int c = 0; c < gCurveCount; c++)
        for (CurveRecord* seg = gCurveTable[c]; seg; seg = seg->next) {
            if (seg->boundarySet == set)
                seg->boundarySet = nullptr;
            clearStageEntries(seg->stageBoundarySets, set);
        }
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        if (!mesh)
            continue;
        if (mesh->boundarySet == set)
            mesh->boundarySet = nullptr;
        clearStageEntries(mesh->stageBoundarySets, set);
    }
}

// Moves the set at `index` behind the live sets, past the count.
static void parkBoundarySetPastCount(int index)
{
    BoundaryConditionSet* set = gBoundaryConditionSetTable[index];
    int last = gBoundaryConditionSetCount - 1;
    for (int i = index; i < last; i++)
        gBoundaryConditionSetTable[i] = gBoundaryConditionSetTable[i + 1];
    gBoundaryConditionSetTable[last] = set;
    gBoundaryConditionSetCount--;
}

// Deletes the sets whose local directions refer to the curve (or mesh), from the last
// down, then frees every set parked past the count.
static void deleteBoundarySetsReferring(const CurveRecord* curve, const SurfaceMeshRecord* mesh)
{
    if (!gBoundaryConditionSetTable)
        return;
    for (int i = gBoundaryConditionSetCount - 1; i >= 0; i--) {
        BoundaryConditionSet* set = gBoundaryConditionSetTable[i];
        if (!set)
            continue;
        bool refers = curve ? set->referenceCurve == curve : set->referenceMesh == mesh;
        if (!refers)
            continue;
        detachBoundarySet(set, curve != nullptr);
        parkBoundarySetPastCount(i);
    }
    freeBoundarySetsPastCount();
}

void deleteBoundarySetsOfCurve(CurveRecord* curve)
{
    if (curve)
        deleteBoundarySetsReferring(curve, nullptr);
}

void deleteBoundarySetsOfMesh(SurfaceMeshRecord* mesh)
{
    if (mesh)
        deleteBoundarySetsReferring(nullptr, mesh);
}
