// Surface and volume mesh records: constructors, flag resets, freeing one record without
// harming what other meshes share, and the table edits around the one-level undo store
// (records past a table's count). Called by the generators and their finishers, mesh
// editing, the model files, the importers and the delete operations.
#include "model/mesh_objects.h"

#include <cstring>

#include "core/memory.h"
#include "core/objects.h"
#include "core/services.h"
#include "core/tables.h"
#include "model/curves.h"
#include "model/sets.h"
#include "core/defaults.h"

// ---- Creation and reset ----------------------------------------------------------------------

// A zero-filled pointer list of `count` entries; null for none.
static void** newPointerList(int count)
{
    return (void**)allocZeroedArray(count, sizeof(void*));
}

// A zero-filled surface mesh with its five counts set and a list of null pointers for
// every non-zero count.
SurfaceMeshRecord* newSurfaceMeshRecord(int16_t chainCount, int elementCount, int nodeCount,
                                        int edgeCount, int divisionCount)
{
    SurfaceMeshRecord* mesh = (SurfaceMeshRecord*)allocZeroedArray(1, sizeof(SurfaceMeshRecord));
    mesh->chainCount = chainCount;
    mesh->elementCount = elementCount;
    mesh->nodeCount = nodeCount;
    mesh->edgeCount = edgeCount;
    mesh->divisionCount = divisionCount;
    mesh->layer = layerOfNewObject();
    mesh->hideEnabled = 1;
    mesh->boundingChains = (CurveRecord**)newPointerList(chainCount);
    mesh->elements = (ElementRecord**)newPointerList(elementCount);
    mesh->nodes = (NodeRecord**)newPointerList(nodeCount);
    mesh->edges = (MeshEdge**)newPointerList(edgeCount);
    mesh->divisionPoints = (DivisionPoint**)newPointerList(divisionCount);
    return mesh;
}

SurfaceMeshRecord* newEmptySurfaceMesh()
{
    return newSurfaceMeshRecord(0, 0, 0, 0, 0);
}

VolumeMeshRecord* newVolumeMeshRecord()
{
    VolumeMeshRecord* volume = (VolumeMeshRecord*)allocZeroedArray(1, sizeof(VolumeMeshRecord));
    volume->layer = layerOfNewObject();
    volume->hideEnabled = 1;
    return volume;
}

// The flags of a finished surface mesh: shown, unselected, with the given keep flag.
void resetSurfaceMeshFlags(SurfaceMeshRecord* mesh, uint8_t keep)
{
    mesh->keep = keep;
    mesh->visible = 1;
    mesh->stageDisplay = 1;
    mesh->viewFlag = 1;
    mesh->hideEnabled = 1;
    mesh->workIndex = 0;
    mesh->selected = 0;
    mesh->partCode = 0;
}

void resetVolumeMeshFlags(VolumeMeshRecord* volume)
{
    volume->visible = 1;
    volume->stageDisplay = 1;
    volume->viewFlag = 1;
    volume->hideEnabled = 1;
    volume->workMark = 0;
    volume->selected = 0;
}

// ---- Freeing one record -------------------------------------------------------------------------

// Removes every occurrence of `item` from a pointer list with a count, closing the gap
// and nulling the vacated last slots.
static void removeFromPointerList(void** list, int32_t* count, const void* item)
{
    int kept = 0;
    for (int i = 0; i < *count; i++) {
        if (list[i] != item)
            list[kept++] = list[i];
    }
    for (int i = kept; i < *count; i++)
        list[i] = nullptr;
    *count = kept;
}

// The other meshes whose shared elements and edges must survive: the counted records
// and the records still waiting past the count (up to the first empty slot), so that a
// record freed from the undo store never frees what a later one of the store holds.
static int surfaceSlotsInUse()
{
    int end = gSurfaceMeshCount;
    while (end < gSurfaceMeshCapacity && gSurfaceMeshTable[end])
        end++;
    return end;
}

static int volumeSlotsInUse()
{
    int end = gVolumeMeshCount;
    while (end < gVolumeMeshCapacity && gVolumeMeshTable[end])
        end++;
    return end;
}

// Steps shared by freeing and unlinking: removes the mesh from the load sets, property
// layers, boundary sets and water table, then leaves the object flag set on exactly the
// elements, the flag set on exactly the edges and the work word set on exactly the
// division points that no other mesh lists.
static void unlinkAndFlagSurfaceMesh(SurfaceMeshRecord* mesh)
{
    removeSurfaceMeshFromLoadSets(mesh);
    removeMeshFromPropertyLayers(mesh);
    deleteBoundarySetsOfMesh(mesh);
    removeMeshFromWaterTable(mesh);
    for (int e = 0; e < mesh->elementCount; e++)
        mesh->elements[e]->selected = 1;
    for (int e = 0; e < mesh->edgeCount; e++)
        mesh->edges[e]->flag = 1;
    for (int d = 0; d < mesh->divisionCount; d++) {
        if (mesh->divisionPoints[d])
            mesh->divisionPoints[d]->word = 1;
    }
    int end = surfaceSlotsInUse();
    for (int s = 0; s < end; s++) {
        SurfaceMeshRecord* other = gSurfaceMeshTable[s];
        if (other == mesh)
            continue;
        for (int e = 0; e < other->elementCount; e++)
            other->elements[e]->selected = 0;
        for (int e = 0; e < other->edgeCount; e++)
            other->edges[e]->flag = 0;
        for (int d = 0; d < other->divisionCount; d++) {
            if (other->divisionPoints[d])
                other->divisionPoints[d]->word = 0;
        }
    }
}

void unlinkSurfaceMesh(SurfaceMeshRecord* mesh)
{
    if (mesh)
        unlinkAndFlagSurfaceMesh(mesh);
}

// Removes the mesh from every stage's surface mesh list (multi-stage models).
static void removeMeshFromStages(SurfaceMeshRecord* mesh)
{
    if (!gMultiStageOn)
        return;
    for (int s = 0; s < gStageCount; s++) {
        StageRecord* stage = stageAt(s);
        if (stage)
            removeFromPointerList((void**)stage->surfaceMeshes, &stage->surfaceMeshCount, mesh);
    }
}

// Frees the mesh and the elements, edges and division points no other mesh lists; the
// shared ones stay with the meshes that hold them. A null mesh is ignored.
void freeSurfaceMeshRecord(SurfaceMeshRecord* mesh)
{
    if (!mesh)
        return;
    removeMeshFromStages(mesh);
    unlinkAndFlagSurfaceMesh(mesh);
    removeElementsOfObjects(mesh->elements, mesh->elementCount, 1);
    mesh->elements = nullptr;
    for (int e = 0; e < mesh->edgeCount; e++) {
        if (mesh->edges[e]->flag == 1)
            freeBlock(mesh->edges[e]);
    }
    for (int d = 0; d < mesh->divisionCount; d++) {
        DivisionPoint* point = mesh->divisionPoints[d];
        if (point && point->word == 1) {
            point->word = 0; // a point listed twice by this mesh is freed once
            freeBlock(point);
        }
    }
    if (mesh->chainCount != 0)
        freeBlock(mesh->boundingChains);
    freeBlock(mesh->nodes);
    freeBlock(mesh->edges);
    freeBlock(mesh->divisionPoints);
    freeBlock(mesh->replacementElements);
    freeBlock(mesh);
}

// Frees the volume, its node and surface lists and the elements no other volume lists;
// its surface meshes stay. A null volume is ignored.
void freeVolumeMeshRecord(VolumeMeshRecord* volume)
{
    if (!volume)
        return;
    if (gMultiStageOn) {
        for (int s = 0; s < gStageCount; s++) {
            StageRecord* stage = stageAt(s);
            if (stage)
                removeFromPointerList((void**)stage->volumeMeshes, &stage->volumeMeshCount, volume);
        }
    }
    removeVolumeMeshFromLoadSets(volume);
    freeBlock(volume->surfaces);
    volume->surfaces = nullptr;
    for (int e = 0; e < volume->elementCount; e++)
        volume->elements[e]->selected = 1;
    int end = volumeSlotsInUse();
    for (int v = 0; v < end; v++) {
        VolumeMeshRecord* other = gVolumeMeshTable[v];
        if (other == volume)
            continue;
        for (int e = 0; e < other->elementCount; e++)
            other->elements[e]->selected = 0;
    }
    removeElementsOfObjects(volume->elements, volume->elementCount, 1);
    freeBlock(volume->nodes);
    freeBlock(volume);
}

// ---- Table edits ----------------------------------------------------------------------------------

// Frees the records waiting past the surface mesh count (up to the first empty slot);
// when any was freed, frees the trailing curves, or purges unused nodes and points when
// no curve was freed. Shrinks the table at the end.
void freeTrailingSurfaceMeshes()
{
    int freed = 0;
    for (int i = gSurfaceMeshCount; i < gSurfaceMeshCapacity && gSurfaceMeshTable[i]; i++) {
        freeSurfaceMeshRecord(gSurfaceMeshTable[i]);
        gSurfaceMeshTable[i] = nullptr;
        freed++;
    }
    if (freed > 0 && !freeTrailingCurveRecords()) {
        purgeUnusedNodes();
        purgeUnusedPoints();
    }
    shrinkSurfaceMeshTable(gSurfaceMeshCount);
}

// The same for volume meshes; any freed volume also frees the trailing surface meshes.
void freeTrailingVolumeMeshes()
{
    int freed = 0;
    for (int i = gVolumeMeshCount; i < gVolumeMeshCapacity && gVolumeMeshTable[i]; i++) {
        freeVolumeMeshRecord(gVolumeMeshTable[i]);
        gVolumeMeshTable[i] = nullptr;
        freed++;
    }
    if (freed > 0) {
        freeTrailingSurfaceMeshes();
        purgeUnusedNodes();
        purgeUnusedPoints();
    }
}

void clearSurfaceSlotsPastCount()
{
    for (int i = gSurfaceMeshCount; i < gSurfaceMeshCapacity; i++)
        gSurfaceMeshTable[i] = nullptr;
}

void clearVolumeSlotsPastCount()
{
    for (int i = gVolumeMeshCount; i < gVolumeMeshCapacity; i++)
        gVolumeMeshTable[i] = nullptr;
}

// Raises the surface mesh count over the records waiting past it, then the curve count.
void commitTrailingSurfaceMeshes()
{
    while (gSurfaceMeshCount < gSurfaceMeshCapacity && gSurfaceMeshTable[gSurfaceMeshCount])
        gSurfaceMeshCount++;
    commitTrailingCurves();
}

void commitTrailingVolumeMeshes()
{
    while (gVolumeMeshCount < gVolumeMeshCapacity && gVolumeMeshTable[gVolumeMeshCount])
        gVolumeMeshCount++;
    commitTrailingSurfaceMeshes();
}

// Takes the record at `index` out of the counted part and puts it just past the new
// count; the later counted records move down by one.
void moveSurfaceMeshPastCount(int index)
{
    if (index < 0 || index >= gSurfaceMeshCount)
        return;
    SurfaceMeshRecord* mesh = gSurfaceMeshTable[index];
    for (int i = index; i < gSurfaceMeshCount - 1; i++)
        gSurfaceMeshTable[i] = gSurfaceMeshTable[i + 1];
    gSurfaceMeshCount--;
    gSurfaceMeshTable[gSurfaceMeshCount] = mesh;
}

void moveVolumeMeshPastCount(int index)
{
    if (index < 0 || index >= gVolumeMeshCount)
        return;
    VolumeMeshRecord* volume = gVolumeMeshTable[index];
    for (int i = index; i < gVolumeMeshCount - 1; i++)
        gVolumeMeshTable[i] = gVolumeMeshTable[i + 1];
    gVolumeMeshCount--;
    gVolumeMeshTable[gVolumeMeshCount] = volume;
}

// Frees the record at `index` at once and closes the gap, then purges the curves, nodes
// and points no longer used. Ignored for a negative index or an empty table.
void deleteSurfaceMeshAt(int index)
{
    if (index < 0 || gSurfaceMeshCount <= 0 || index >= gSurfaceMeshCount)
        return;
    freeSurfaceMeshRecord(gSurfaceMeshTable[index]);
    for (int i = index; i < gSurfaceMeshCount - 1; i++)
        gSurfaceMeshTable[i] = gSurfaceMeshTable[i + 1];
    gSurfaceMeshCount--;
    gSurfaceMeshTable[gSurfaceMeshCount] = nullptr;
    purgeUnusedCurves();
    purgeUnusedNodes();
    purgeUnusedPoints();
}

void deleteVolumeMeshAt(int index)
{
    if (index < 0 || gVolumeMeshCount <= 0 || index >= gVolumeMeshCount)
        return;
    freeVolumeMeshRecord(gVolumeMeshTable[index]);
    for (int i = index; i < gVolumeMeshCount - 1; i++)
        gVolumeMeshTable[i] = gVolumeMeshTable[i + 1];
    gVolumeMeshCount--;
    gVolumeMeshTable[gVolumeMeshCount] = nullptr;
    deleteUnkeptSurfaceMeshes();
    purgeUnusedCurves();
    purgeUnusedNodes();
    purgeUnusedPoints();
}

// Nothing while the index lies below the capacity minus one; otherwise the capacity
// rises in steps of 1000 until it exceeds index + 1 and the new slots are nulled.
void growVolumeMeshTable(int index)
{
    if (index < gVolumeMeshCapacity - 1)
        return;
    int capacity = gVolumeMeshCapacity;
    while (capacity <= index + 1)
        capacity += kVolumeMeshTableStep;
    gVolumeMeshTable = (VolumeMeshRecord**)reallocArray(gVolumeMeshTable, capacity, sizeof(void*));
    for (int i = gVolumeMeshCount; i < capacity; i++) {
        if (i >= gVolumeMeshCapacity)
            gVolumeMeshTable[i] = nullptr;
    }
    gVolumeMeshCapacity = capacity;
}
