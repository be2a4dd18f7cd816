// Set-up of a generation: the generators' work lists sized from the counts the
// generator set, the surface or volume mesh record appended at its table's count, new
// face elements, and the curve-chain counts the generators size their lists by.
// Called by every mesh generator before it fills the lists.
#include "model/mesh_objects.h"

#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "core/defaults.h"

// ============================== Generation work state ==============================
// Owned by the running generation: set by the generator and its command, handed to the
// mesh by the finisher.
int32_t* gGeneratedNodeNumbers = nullptr;           // freed by the surface finisher
DivisionPoint** gGeneratorDivisionPoints = nullptr; // handed to the mesh by the finisher
int gGeneratorDivisionPointCount = 0;               // set by the generator before the set-up
NodeRecord** gVolumeNodeList = nullptr;             // handed to the volume by its finisher
int gVolumeNodeCount = 0;                           // set by the volume generator
int16_t gVolumeSurfaceCount = 0;                    // set by the volume generator
int gCurrentSurfaceMeshIndex = 0;                   // set by appendSurfaceMesh
int gCurrentVolumeMeshIndex = 0;                    // set by appendVolumeMesh
uint16_t gSavedSurfaceMeshCount = 0;                // set by the mesh commands when they start
uint16_t gSavedVolumeMeshCount = 0;                 // set by the mesh commands when they start
int gSavedCurveCount = 0;                           // set by the mesh commands when they start
int16_t gGeneratorElementNodeCount = 0;             // set by the generator before the set-up

// A list of `count` new zero-filled division points.
static DivisionPoint** newDivisionPointList(int count)
{
    DivisionPoint** list = (DivisionPoint**)allocZeroedArray(count, sizeof(DivisionPoint*));
    for (int i = 0; i < count; i++)
        list[i] = newDivisionPoint();
    return list;
}

// A new element of the generation with its orientation sign set.
static ElementRecord* newOrientedElement(int nodeCount, int kind)
{
    ElementRecord* element = newElementRecord(nodeCount, kind);
    element->orientSign = 1;
    return element;
}

// Allocates the work lists at the counts the generator set. A line model gets only the
// node, node-number and division point lists; a surface generation also appends its mesh
// and gets its face elements and zero-filled edges ready in the lists.
void prepareGeneratorLists()
{
    if (gGeometricKind != kGeometricKindLine)
        appendSurfaceMesh();
    gFlaggedNodeList = (NodeRecord**)allocZeroedArray(gFlaggedNodeCount, sizeof(NodeRecord*));
    gFlaggedNodeCapacity = gFlaggedNodeCount;
    gGeneratedNodeNumbers = (int32_t*)allocZeroedArray(gFlaggedNodeCount, sizeof(int32_t));
    gGeneratorDivisionPoints = newDivisionPointList(gGeneratorDivisionPointCount);
    if (gGeometricKind == kGeometricKindLine)
        return;
    gGeneratedElementList =
        (ElementRecord**)allocZeroedArray(gGeneratedElementCount, sizeof(ElementRecord*));
    gGeneratedElementCapacity = gGeneratedElementCount;
    for (int e = 0; e < gGeneratedElementCount; e++)
        gGeneratedElementList[e] = newOrientedElement(gGeneratorElementNodeCount, kElementKindShell);
    gMeshEdgeList = (MeshEdge**)allocZeroedArray(gMeshEdgeCount, sizeof(MeshEdge*));
    gMeshEdgeCapacity = gMeshEdgeCount;
    for (int e = 0; e < gMeshEdgeCount; e++)
        gMeshEdgeList[e] = (MeshEdge*)allocZeroedArray(1, sizeof(MeshEdge));
}

// Appends the surface mesh being made at the count; its bounding chains are the first
// gCurveWorkCount curves of the curve work list.
void appendSurfaceMesh()
{
    gCurrentSurfaceMeshIndex = gSurfaceMeshCount;
    gSurfaceMeshCount++;
    growSurfaceMeshTable(gCurrentSurfaceMeshIndex);
    SurfaceMeshRecord* mesh = newSurfaceMeshRecord(gCurveWorkCount, 0, 0, 0, 0);
    for (int c = 0; c < gCurveWorkCount; c++)
        mesh->boundingChains[c] = gCurveWorkList[c];
    gSurfaceMeshTable[gCurrentSurfaceMeshIndex] = mesh;
}

ElementRecord* newGeneratedElement(int nodeCount)
{
    growGeneratedElementList();
    return newOrientedElement(nodeCount, kElementKindShell);
}

// Appends the volume mesh being made at the count with an empty surface list of
// gVolumeSurfaceCount slots, and allocates the volume node list and the element work
// list filled with new solid elements.
void appendVolumeMesh()
{
    growVolumeMeshTable(gVolumeMeshCount);
    gCurrentVolumeMeshIndex = gVolumeMeshCount;
    gVolumeMeshCount++;
    VolumeMeshRecord* volume = newVolumeMeshRecord();
    gVolumeMeshTable[gCurrentVolumeMeshIndex] = volume;
    volume->surfaces = (SurfaceMeshRecord**)allocZeroedArray(gVolumeSurfaceCount, sizeof(void*));
    volume->fieldSet = nullptr;
    volume->initialFieldSet = nullptr;
    gVolumeNodeList = (NodeRecord**)allocZeroedArray(gVolumeNodeCount, sizeof(NodeRecord*));
    gVolumeElementWorkList =
        (ElementRecord**)allocZeroedArray(gVolumeElementWorkCount, sizeof(ElementRecord*));
    gVolumeElementWorkCapacity = gVolumeElementWorkCount;
    for (int e = 0; e < gVolumeElementWorkCount; e++)
        gVolumeElementWorkList[e] = newOrientedElement(gGeneratorElementNodeCount, kElementKindSolid);
}
