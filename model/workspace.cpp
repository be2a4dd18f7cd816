// The model workspace: the tables, work lists, scratch and built-in records every other
// part of the program relies on, made once at start-up and kept until exit; and the
// freeing of a model's contents when its document closes.
#include <cstdio>
#include <cstring>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/services.h"
#include "core/tables.h"
#include "model/curves.h"
#include "model/sets.h"
#include "model/mesh_objects.h"

// A zero-filled block of `count` doubles.
static double* newDoubles(int count)
{
    return (double*)allocZeroedArray(count, gRecordSizes[kSizeDouble]);
}

// The view angle, pan offset and tool frame blocks, and the clipping box records.
static void allocViewAndToolVectors()
{
    for (int i = 0; i < 11; i++)
        gToolVectors[i] = newDoubles(3);
    gToolPair = newDoubles(2);
    gViewAngles = gToolVectors[0];
    gPanOffsetSlot = gToolVectors[1];
    for (int i = 0; i < 8; i++)
        gClipBoxCorners[i] = newDivisionPoint();
    for (int i = 0; i < 12; i++)
        gClipBoxEdges[i] = (MeshEdge*)allocZeroedArray(1, sizeof(MeshEdge));
}

static void allocWorkLists()
{
    gCurveWorkList = (CurveRecord**)allocZeroedArray(kCurveWorkListInitial, sizeof(void*));
    gCurveWorkCapacity = kCurveWorkListInitial;
    gSurfaceWorkList = (SurfaceMeshRecord**)allocZeroedArray(kSurfaceWorkListInitial, sizeof(void*));
    gSurfaceWorkCapacity = kSurfaceWorkListInitial;
    gSelectedPrimitiveList = (CurveRecord**)allocZeroedArray(kSelectedPrimitiveInitial, sizeof(void*));
    gSelectedPrimitiveCapacity = kSelectedPrimitiveInitial;
    gMeshOperationList = (void**)allocZeroedArray(kMeshOperationInitial, sizeof(void*));
    gMeshOperationCapacity = kMeshOperationInitial;
    gClippedVolumeList = (VolumeMeshRecord**)allocZeroedArray(kClippedVolumeInitial, sizeof(void*));
    gClippedVolumeCapacity = kClippedVolumeInitial;
}

static BoundaryConditionSet* newBoundarySet()
{
    return (BoundaryConditionSet*)allocZeroedArray(1, sizeof(BoundaryConditionSet));
}

static PropertySet* newBuiltInPropertySet(int16_t elementType, const char* name, int32_t id)
{
    PropertySet* set = (PropertySet*)allocZeroedArray(1, sizeof(PropertySet));
    set->elementType = elementType;
    set->builtInId = id;
    std::snprintf(set->name, sizeof set->name, "%s", name);
    return set;
}

// The built-in boundary, field and property sets the solve preparation hands to objects
// that have none, and the scratch load sets.
static void allocBuiltInSets()
{
    gScratchLoadSet = (LoadSet*)allocZeroedArray(1, sizeof(LoadSet));
    gScratchLoadSet2 = (LoadSet*)allocZeroedArray(1, sizeof(LoadSet));
    gScratchLoadSet2->loadType = 8;
    gFreeBoundarySet = newBoundarySet();
    gRestrainedBoundarySet = newBoundarySet();
    gEmbeddedOnlyBoundarySet = newBoundarySet();
    for (int k = 0; k < kDofSlotCount; k++) {
        gFreeBoundarySet->dofFree[k] = 1; // free, value 0: no spring
        gFreeBoundarySet->values[k] = 0.0;
    }
    gDefaultFieldSet = (FieldConditionSet*)allocZeroedArray(1, sizeof(FieldConditionSet));
    gDefaultFieldSet->kind = kFieldKindEmpty;
    static const char* const kInterfaceNames[kSeepageInterfaceSetCount] = {
        "Seepage interface", "Seepage line interface", "Roruvev 3O interface", "Seepage surface interface"};
    gDefaultPropertySet = newBuiltInPropertySet(kElementTypeDefault, "", 0);
    for (int i = 0; i < kSeepageInterfaceSetCount; i++)
        gSeepageInterfaceSets[i] = newBuiltInPropertySet((int16_t)(30 + i), kInterfaceNames[i], 10001 + i);
    gSpareBuiltInPropertySet = newBuiltInPropertySet(0, "", 0);
}

// The render-face prototype: three node-sized corners and three division points, and the
// face over the corners (made by the renderer, which owns the face record).
static void allocRenderFacePrototype()
{
    for (int i = 0; i < 3; i++) {
        gPrototypeNodes[i] = newNodeRecord();
        gPrototypeDivisionPoints[i] = newDivisionPoint();
    }
    runService(gMakeRenderFacePrototypeSlot);
}

static void allocScratchElements()
{
    for (int i = 0; i < kScratchElementPairCount; i++) {
        gScratchSolidElements[i] = newElementRecord(4, kElementKindSolid);
        gScratchSurfaceElements[i] = newElementRecord(3, kElementKindSurface);
    }
    gScratchTriangle = newElementRecord(3, kElementKindSurface);
    gScratchQuad = newElementRecord(4, kElementKindSurface);
    for (int i = 0; i < 16; i++)
        gScratchElementNodes[i] = newNodeRecord();
}

static void initResultDirectories()
{
    ColumnTable* tables[kResultDirectoryCount] = {&gStageResultTable, &gDynamicStepResultTable, &gStepResultTable,
                                                  &gAdaptiveStepResultTable, &gTransientStepResultTable,
                                                  &gLoadCaseResultTable, &gFileStepTable};
    for (ColumnTable* t : tables)
        initColumnTable(t);
}

// Builds the workspace, in the order the start-up relies on. Called once by the frame
// window's start-up set-up, after the item sizes are set.
void allocModelWorkspace()
{
    gUndoSnapshot = nullptr;
    allocViewAndToolVectors();
    allocModelTables();
    allocWorkLists();
    allocBuiltInSets();
    allocRenderFacePrototype();
    gScratchNode2 = newNodeRecord();
    gCurvePointScratchList = (PointRecord**)allocZeroedArray(kCurvePointScratchCapacity, sizeof(void*));
    resetPointTable();
    resetNodeTable();
    for (int i = 0; i < 3; i++)
        gScratchPoints[i] = (PointRecord*)allocZeroedArray(1, sizeof(PointRecord));
    gDisplayPointBuffer = (double(*)[3])allocZeroedArray(kDisplayPointCapacity, 3 * sizeof(double));
    gDisplayWorkValues = newDoubles(kDisplayPointCapacity);
    gDisplayWorkValues2 = newDoubles(kDisplayPointCapacity);
    gDisplayTriple = newDoubles(3);
    gDisplayTriple2 = newDoubles(3);
    gScratchCurve = newCurveRecord();
    gScratchCurve2 = newCurveRecord();
    allocScratchElements();
    initResultDirectories();
}

// Frees every record of a set table from slot 0 up to the first null slot (with the
// count set to 0 first, every record lies past the count), nulling the slots.
static void freeSetTable(void** table, int capacity)
{
    for (int i = 0; table && i < capacity && table[i]; i++) {
        freeBlock(table[i]);
        table[i] = nullptr;
    }
}

// A dynamic motion set owns the times and values of its time history.
void freeMotionSetTable()
{
    for (int i = 0; gDynamicMotionSetTable && i < gDynamicMotionSetCapacity && gDynamicMotionSetTable[i]; i++) {
        DynamicMotionSet* set = gDynamicMotionSetTable[i];
        set->stepTimes = (double*)freeBlockReturningNull(set->stepTimes);
        set->stepValues = (double*)freeBlockReturningNull(set->stepValues);
    }
    freeSetTable((void**)gDynamicMotionSetTable, gDynamicMotionSetCapacity);
}

// A load set owns its per-target arrays, its corner points and its transient table.
void freeLoadSetTable()
{
    for (int i = 0; gLoadSetTable && i < gLoadSetCapacity && gLoadSetTable[i]; i++) {
        LoadSet* set = gLoadSetTable[i];
        freeBlock(set->objects);
        freeBlock(set->objectNumbers);
        freeBlock(set->objectStageMarks);
        freeBlock(set->appliedFlags);
        freeBlock(set->savedAppliedFlags);
        freeBlock(set->loadPoints);
        if (set->transientTable) {
            freeBlock(set->transientTable->times);
            freeBlock(set->transientTable->stepValues);
            freeBlock(set->transientTable);
        }
        freeBlock(set);
        gLoadSetTable[i] = nullptr;
    }
}

// The counts of a model whose objects belong to another model: nothing is freed.
static void forgetBorrowedModel()
{
    gVolumeMeshCount = 0;
    gSurfaceMeshCount = 0;
    gPrimitiveCount = 0;
    gCurveCount = 0;
    gConnectivitySetCount = 0;
    gParkedPropertySetCount = 0;
    gPropertySetCount = 0;
    gBoundaryConditionSetCount = 0;
    gLoadSetCount = 0;
    gFieldSetCount = 0;
    gInitialFieldSetCount = 0;
    gPorePressureSetCount = 0;
}

// The meshes and curves take their elements out of the element list as they go; what is
// left belongs to no object (a file may hold such elements) and goes before the sets its
// elements refer to.
static void freeUnownedElements()
{
    for (int i = 0; gElementTable && i < gElementCount; i++) {
        freeElementWithLinks(gElementTable[i]);
        gElementTable[i] = nullptr;
    }
    gElementCount = 0;
}

// Frees the objects and attribute sets of the model. Meshes, primitives and curves are
// counted out and freed as trailing records; the sets are freed table by table.
static void freeOwnedModel()
{
    forgetBorrowedModel();
    gDynamicMotionSetCount = 0;
    gLocalAxisSetCount = 0;
    freeTrailingVolumeMeshes();
    freeTrailingSurfaceMeshes();
    freeTrailingPrimitiveRecords();
    freeTrailingCurveRecords();
    freeUnownedElements();
    freeBoundarySetsPastCount();
    freeMotionSetTable();
    freeSetTable((void**)gLocalAxisSetTable, gLocalAxisSetCapacity);
    freeLoadSetTable();
    freeSetTable((void**)gPropertySetTable, gPropertySetCapacity);
    freeSetTable((void**)gParkedPropertySetTable, gParkedPropertySetCapacity);
    freeSetTable((void**)gConnectivitySetTable, gConnectivitySetCapacity);
    freeSetTable((void**)gFieldSetTable, gFieldSetCapacity);
    freeSetTable((void**)gInitialFieldSetTable, gInitialFieldSetCapacity);
    freeSetTable((void**)gPorePressureSetTable, gPorePressureSetCapacity);
    clearEmbeddedBars();
    runService(gFreeRenderFaceListsSlot);
    freeNodeWorkLists();
    resizeResultValueArray(0);
    // Nodes and key points that no object lists any more go as well, whether or not a
    // curve was freed above.
    if (gNodeCount > 0)
        purgeUnusedNodes();
    if (gPointCount > 0)
        purgeUnusedPoints();
}

// Frees the model's contents when its document closes; a model whose objects are
// borrowed (gModelObjectsBorrowed) only loses its counts. The element list, which holds
// the elements of the meshes and curves, is given back as a list.
void freeModelContents()
{
    if (gModelObjectsBorrowed)
        forgetBorrowedModel();
    else
        freeOwnedModel();
    if (!gModelObjectsBorrowed)
        gElementTable = (ElementRecord**)freeBlockReturningNull(gElementTable);
    gNodeCount = 0;
    gElementCount = 0;
    gUndoSnapshot = (ModelSnapshot*)freeBlockReturningNull(gUndoSnapshot);
    runService(gClearRenderListSlotsSlot); // the slots referred to the lists freed above
}
