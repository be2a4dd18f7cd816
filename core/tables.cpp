// Growing and shrinking the model tables and work lists in their fixed steps, the
// node-table compaction, and the result value arrays. Called by the constructors of
// nodes, key points, curves and meshes, by the generators and by the model reset.
//
// Design notes: an index-rule grower is told the slot about to be written; a count-rule
// grower keeps kCountRuleMargin free slots past its list's count. Every resize goes
// through reallocArray, so a failure ends the program and callers never see one.
#include "core/tables.h"

#include "core/objects.h"
#include "core/memory.h"
#include "core/services.h"

// ---------------------------------------------------------------------------------------
// Allocation of the tables
// ---------------------------------------------------------------------------------------

// A zero-filled pointer table of `capacity` slots.
static void* newPointerTable(int capacity)
{
    return allocZeroedArray(capacity, gRecordSizes[kSizePointer] ? gRecordSizes[kSizePointer] : sizeof(void*));
}

// Counts of the object tables to 0 and every table made at its capacity. The node and
// key-point tables start at their initial capacities; the others keep a capacity that
// grew in an earlier model.
void allocModelTables()
{
    gNodeCount = 0;
    gElementCount = 0;
    gPointCount = 0;
    gCurveCount = 0;
    gSurfaceMeshCount = 0;
    gVolumeMeshCount = 0;
    gPropertySetCount = 0;
    gNodeCapacity = kInitialNodeCapacity;
    gPointCapacity = kInitialPointCapacity;
    gNodeTable = (NodeRecord**)newPointerTable(gNodeCapacity);
    gPointTable = (PointRecord**)newPointerTable(gPointCapacity);
    gCurveTable = (CurveRecord**)newPointerTable(gCurveCapacity);
    gPrimitiveTable = (CurveRecord**)newPointerTable(gPrimitiveCapacity);
    gSurfaceMeshTable = (SurfaceMeshRecord**)newPointerTable(gSurfaceMeshCapacity);
    gVolumeMeshTable = (VolumeMeshRecord**)newPointerTable(gVolumeMeshCapacity);
    gPropertySetTable = (PropertySet**)newPointerTable(gPropertySetCapacity);
    gParkedPropertySetTable = (PropertySet**)newPointerTable(gParkedPropertySetCapacity);
    gPropertyLayerTable = (PropertyLayer**)newPointerTable(gPropertyLayerCapacity);
    gBoundaryConditionSetTable = (BoundaryConditionSet**)newPointerTable(gBoundaryConditionSetCapacity);
    gFieldSetTable = (FieldConditionSet**)newPointerTable(gFieldSetCapacity);
    gInitialFieldSetTable = (FieldConditionSet**)newPointerTable(gInitialFieldSetCapacity);
    gPorePressureSetTable = (FieldConditionSet**)newPointerTable(gPorePressureSetCapacity);
    gConnectivitySetTable = (ConnectivitySet**)newPointerTable(gConnectivitySetCapacity);
    gDynamicMotionSetTable = (DynamicMotionSet**)newPointerTable(gDynamicMotionSetCapacity);
    gLoadSetTable = (LoadSet**)newPointerTable(gLoadSetCapacity);
    gLocalAxisSetTable = (LocalAxisSet**)newPointerTable(gLocalAxisSetCapacity);
    gElementTable = nullptr;
}

// ---------------------------------------------------------------------------------------
// Growth rules
// ---------------------------------------------------------------------------------------

// The capacity that the index rule gives for slot `index`: unchanged when index + 1 is
// below it, else raised by whole steps until it exceeds index + 1.
static int indexRuleCapacity(int index, int capacity, int step)
{
    if (index + 1 < capacity)
        return capacity;
    while (capacity <= index + 1)
        capacity += step;
    return capacity;
}

// The capacity that the count rule gives: room for kCountRuleMargin entries past count.
static int countRuleCapacity(int count, int capacity, int step)
{
    if (count + kCountRuleMargin < capacity)
        return capacity;
    while (capacity <= count + kCountRuleMargin)
        capacity += step;
    return capacity;
}

// Resizes a pointer table to `capacity` slots; with `clearFrom` >= 0 every slot from
// there up to the new capacity is set to null.
static void* resizePointerTable(void* table, int capacity, int clearFrom)
{
    void** grown = (void**)reallocArray(table, capacity, sizeof(void*));
    if (grown && clearFrom >= 0)
        for (int i = clearFrom; i < capacity; i++)
            grown[i] = nullptr;
    return grown;
}

void growNodeTable(int index)
{
    int capacity = indexRuleCapacity(index, gNodeCapacity, kNodeTableStep);
    if (capacity == gNodeCapacity && gNodeTable)
        return;
    gNodeTable = (NodeRecord**)resizePointerTable(gNodeTable, capacity, gNodeCount);
    gNodeCapacity = capacity;
}

void growCurveTable(int index)
{
    int capacity = indexRuleCapacity(index, gCurveCapacity, kCurveTableStep);
    if (capacity == gCurveCapacity && gCurveTable)
        return;
    gCurveTable = (CurveRecord**)resizePointerTable(gCurveTable, capacity, gCurveCount);
    gCurveCapacity = capacity;
}

void growSurfaceMeshTable(int index)
{
    int capacity = indexRuleCapacity(index, gSurfaceMeshCapacity, kSurfaceMeshTableStep);
    if (capacity == gSurfaceMeshCapacity && gSurfaceMeshTable)
        return;
    gSurfaceMeshTable = (SurfaceMeshRecord**)resizePointerTable(gSurfaceMeshTable, capacity, gSurfaceMeshCount);
    gSurfaceMeshCapacity = capacity;
}

void growSurfaceWorkList(int index)
{
    int capacity = indexRuleCapacity(index, gSurfaceWorkCapacity, kSurfaceWorkListStep);
    if (capacity == gSurfaceWorkCapacity && gSurfaceWorkList)
        return;
    gSurfaceWorkList = (SurfaceMeshRecord**)resizePointerTable(gSurfaceWorkList, capacity, -1);
    gSurfaceWorkCapacity = capacity;
}

void growCurveWorkList(int index)
{
    int capacity = indexRuleCapacity(index, gCurveWorkCapacity, kCurveWorkListStep);
    if (capacity == gCurveWorkCapacity && gCurveWorkList)
        return;
    gCurveWorkList = (CurveRecord**)resizePointerTable(gCurveWorkList, capacity, -1);
    gCurveWorkCapacity = capacity;
}

void growPointTable(int index)
{
    int capacity = indexRuleCapacity(index, gPointCapacity, kPointTableStep);
    if (capacity == gPointCapacity && gPointTable)
        return;
    gPointTable = (PointRecord**)resizePointerTable(gPointTable, capacity, -1);
    gPointCapacity = capacity;
}

void growFlaggedNodeList()
{
    int capacity = countRuleCapacity(gFlaggedNodeCount, gFlaggedNodeCapacity, kFlaggedNodeStep);
    if (capacity == gFlaggedNodeCapacity && gFlaggedNodeList)
        return;
    gFlaggedNodeList = (NodeRecord**)resizePointerTable(gFlaggedNodeList, capacity, -1);
    gFlaggedNodeCapacity = capacity;
}

void growGeneratedElementList()
{
    int capacity = countRuleCapacity(gGeneratedElementCount, gGeneratedElementCapacity, kGeneratedElementStep);
    if (capacity == gGeneratedElementCapacity && gGeneratedElementList)
        return;
    gGeneratedElementList = (ElementRecord**)resizePointerTable(gGeneratedElementList, capacity, -1);
    gGeneratedElementCapacity = capacity;
}

void growThirdGeneratorList()
{
    int capacity = countRuleCapacity(gMeshEdgeCount, gMeshEdgeCapacity, kMeshEdgeStep);
    if (capacity == gMeshEdgeCapacity && gMeshEdgeList)
        return;
    gMeshEdgeList = (MeshEdge**)resizePointerTable(gMeshEdgeList, capacity, -1);
    gMeshEdgeCapacity = capacity;
}

// Negative n: the list and the elements it owns are freed. Zero: a fresh list of 50
// slots. Positive n: the count rule applied to n with step 200.
void resizeVolumeElementWorkList(int n)
{
    if (n < 0) {
        if (gVolumeElementWorkList) {
            for (int i = 0; i < gVolumeElementWorkCount; i++)
                if (gVolumeElementWorkList[i])
                    freeElementRecord(gVolumeElementWorkList[i]);
            freeBlock(gVolumeElementWorkList);
        }
        gVolumeElementWorkList = nullptr;
        gVolumeElementWorkCount = 0;
        gVolumeElementWorkCapacity = 0;
        return;
    }
    if (n == 0) {
        freeBlock(gVolumeElementWorkList);
        gVolumeElementWorkList = (ElementRecord**)newPointerTable(kVolumeElementInitial);
        gVolumeElementWorkCapacity = kVolumeElementInitial;
        return;
    }
    int capacity = countRuleCapacity(n, gVolumeElementWorkCapacity, kVolumeElementStep);
    if (capacity == gVolumeElementWorkCapacity && gVolumeElementWorkList)
        return;
    gVolumeElementWorkList = (ElementRecord**)resizePointerTable(gVolumeElementWorkList, capacity, -1);
    gVolumeElementWorkCapacity = capacity;
}

// ---------------------------------------------------------------------------------------
// Shrink rule
// ---------------------------------------------------------------------------------------

// One step down when the count lies below the reduced capacity and that capacity is not
// below the minimum; returns the (possibly) new capacity.
static int shrinkPointerTable(void** table, int count, int capacity, int step, int minimum)
{
    int reduced = capacity - step;
    if (count >= reduced || reduced < minimum || !*table)
        return capacity;
    *table = reallocArray(*table, reduced, sizeof(void*));
    return reduced;
}

void shrinkNodeTable(int count)
{
    gNodeCapacity = shrinkPointerTable((void**)&gNodeTable, count, gNodeCapacity, kNodeTableStep, kNodeTableMinimum);
}

void shrinkCurveTable(int count)
{
    gCurveCapacity = shrinkPointerTable((void**)&gCurveTable, count, gCurveCapacity, kCurveTableStep, kSmallTableMinimum);
}

void shrinkSurfaceMeshTable(int count)
{
    gSurfaceMeshCapacity = shrinkPointerTable((void**)&gSurfaceMeshTable, count, gSurfaceMeshCapacity,
                                              kSurfaceMeshTableStep, kSmallTableMinimum);
}

void shrinkSurfaceWorkList(int count)
{
    gSurfaceWorkCapacity = shrinkPointerTable((void**)&gSurfaceWorkList, count, gSurfaceWorkCapacity,
                                              kSurfaceWorkListStep, kSurfaceWorkListMinimum);
}

void shrinkPointTable(int count)
{
    gPointCapacity = shrinkPointerTable((void**)&gPointTable, count, gPointCapacity, kPointTableStep, kSmallTableMinimum);
}

// ---------------------------------------------------------------------------------------
// Nodes owned by the tables
// ---------------------------------------------------------------------------------------

// Makes room in the flagged-node list and returns a new node for the caller to store
// at the list's count.
NodeRecord* newFlaggedNode()
{
    growFlaggedNodeList();
    return newNodeRecord();
}

// Keeps the nodes whose use count is positive, in order, and frees the others; slots
// from the new count up to the old one become null. Table indices are not renumbered.
void compactNodeTable()
{
    int kept = 0;
    for (int i = 0; i < gNodeCount; i++) {
        NodeRecord* node = gNodeTable[i];
        if (node && node->useCount > 0)
            gNodeTable[kept++] = node;
        else if (node)
            freeNodeRecord(node);
    }
    for (int i = kept; i < gNodeCount; i++)
        gNodeTable[i] = nullptr;
    gNodeCount = kept;
}

// Takes the node out of the load sets that list nodes, then frees it.
void freeNodeRecord(NodeRecord* node)
{
    if (!node)
        return;
    dropNodeFromLoadSets(node);
    freeBlock(node);
}

void freeAllNodes()
{
    for (int i = 0; i < gNodeCount; i++) {
        freeBlock(gNodeTable[i]);
        gNodeTable[i] = nullptr;
    }
    gNodeCount = 0;
    shrinkNodeTable(0);
}

// ---------------------------------------------------------------------------------------
// Result value arrays
// ---------------------------------------------------------------------------------------

// n = 0 frees both arrays; otherwise the array in use grows to exactly n values when it
// holds fewer.
void resizeResultValueArray(int n)
{
    if (n == 0) {
        gResultValuesDouble = (double*)freeBlockReturningNull(gResultValuesDouble);
        gResultValuesFloat = (float*)freeBlockReturningNull(gResultValuesFloat);
        gResultValuesDoubleCapacity = 0;
        gResultValuesFloatCapacity = 0;
        return;
    }
    if (gResultsAsDouble) {
        if (gResultValuesDoubleCapacity >= n)
            return;
        gResultValuesDouble = (double*)reallocArray(gResultValuesDouble, n, sizeof(double));
        gResultValuesDoubleCapacity = n;
    } else {
        if (gResultValuesFloatCapacity >= n)
            return;
        gResultValuesFloat = (float*)reallocArray(gResultValuesFloat, n, sizeof(float));
        gResultValuesFloatCapacity = n;
    }
}

// Start-up only: nothing is held yet, so the pointers are simply forgotten.
void clearResultValueArrays()
{
    gResultValuesDouble = nullptr;
    gResultValuesFloat = nullptr;
    gResultValuesDoubleCapacity = 0;
    gResultValuesFloatCapacity = 0;
}

// ---------------------------------------------------------------------------------------
// Pointer lists and the work lists of the generators
// ---------------------------------------------------------------------------------------

void freeOwnedPointerList(void*** list, int* count)
{
    int n = *count;
    if (*list) {
        for (int i = 0; i < n; i++)
            freeBlock((*list)[i]);
        freeBlock(*list);
    }
    *list = nullptr;
    *count = 0;
}

// Frees the records the generators' flagged-node list and the result face list own,
// then the lists themselves.
void freeNodeWorkLists()
{
    freeOwnedPointerList((void***)&gFlaggedNodeList, &gFlaggedNodeCount);
    gFlaggedNodeCapacity = 0;
    runService(gFreeResultFaceListSlot);
}
