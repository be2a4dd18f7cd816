// The two mesh finishers that turn a generator's work lists into a surface or volume
// mesh, and the one-level Undo and Redo of generations and deletions through the records
// left past the tables' counts. Called by every mesh generator after it filled the
// lists, and by Edit > Undo / Redo by the code of the last operation.
#include "model/mesh_objects.h"

#include "core/defaults.h"
#include "core/memory.h"
#include "core/services.h"
#include "core/tables.h"
#include "core/view_codes.h"
#include "model/curves.h"
#include "model/sets.h"

// Object kinds of the automatic property assignment.
static const int16_t kAssignSurfaceElements = 2; // elements of new surface meshes
static const int16_t kAssignVolumeElements = 3;  // elements of new volume meshes

// Notice of an odd number of divisions on a seed curve of a quadratic generation.
static const char* const kOddDivisionNotice =
    "Some of the seed curves have odd number of divisions. This mesh may not be used for "
    "future 3-D volume mesh genertation.";

// Keeps each flagged node once, at its first place, using the use counts as marks:
// every node of the new mesh ends with use count 1.
static void removeRepeatedFlaggedNodes()
{
    for (int i = 0; i < gFlaggedNodeCount; i++)
        gFlaggedNodeList[i]->useCount = 0;
    int kept = 0;
    for (int i = 0; i < gFlaggedNodeCount; i++) {
        NodeRecord* node = gFlaggedNodeList[i];
        if (node->useCount != 0)
            continue;
        node->useCount = 1;
        gFlaggedNodeList[kept++] = node;
    }
    gFlaggedNodeCount = kept;
}

// New elements get the edited property set when the automatic assignment applies to
// their kind, no set otherwise; their first two field condition sets are cleared.
static void initNewElementSets(ElementRecord** elements, int count, int16_t objectKind)
{
    bool assign = isNewElementPropertyAuto(objectKind);
    for (int e = 0; e < count; e++) {
        ElementRecord* element = elements[e];
        element->fieldSet = nullptr;
        element->initialFieldSet = nullptr;
        if (assign)
            assignEditedPropertySet(element);
        else
            element->propertySet = nullptr;
    }
}

// The last steps of both finishers: embedded bars made stale by the new elements are
// cleared and the display adjusts to the grown model.
static void finishGeneration()
{
    if (anyCurveHasEmbeddedBar())
        clearEmbeddedBars();
    adjustDisplayForModelSize(1);
}

// The surface finisher on the mesh at gCurrentSurfaceMeshIndex: the flagged nodes become
// distinct, the node, element, edge and division point work lists become the mesh's own
// lists, its elements get their sets and its flags are reset with `keep`. The work lists
// are left empty. In a line model it only releases the flagged-node list.
void compactFlaggedNodes(uint8_t keep)
{
    if (gGeometricKind == kGeometricKindLine) {
        if (gFlaggedNodeCount != 0) {
            gFlaggedNodeList = (NodeRecord**)freeBlockReturningNull(gFlaggedNodeList);
            gFlaggedNodeCount = 0;
            gFlaggedNodeCapacity = 0;
        }
        return;
    }
    removeRepeatedFlaggedNodes();
    gFlaggedNodeList =
        (NodeRecord**)reallocArray(gFlaggedNodeList, gFlaggedNodeCount, sizeof(NodeRecord*));
    gGeneratedNodeNumbers = (int32_t*)freeBlockReturningNull(gGeneratedNodeNumbers);
    for (int i = 0; i < gFlaggedNodeCount; i++) {
        gFlaggedNodeList[i]->link = nullptr;
        gFlaggedNodeList[i]->link2 = nullptr;
    }
    SurfaceMeshRecord* mesh = gSurfaceMeshTable[gCurrentSurfaceMeshIndex];
    mesh->nodeCount = gFlaggedNodeCount;
    mesh->elementCount = gGeneratedElementCount;
    mesh->edgeCount = gMeshEdgeCount;
    mesh->commandCode = gCurrentModeId;
    mesh->divisionCount = gGeneratorDivisionPointCount;
    mesh->chainCount = gCurveWorkCount;
    mesh->nodes = gFlaggedNodeList;
    mesh->elements = gGeneratedElementList;
    mesh->edges = gMeshEdgeList;
    mesh->divisionPoints = gGeneratorDivisionPoints;
    initNewElementSets(mesh->elements, mesh->elementCount, kAssignSurfaceElements);
    resetSurfaceMeshFlags(mesh, keep);
    // The mesh owns the lists now; a stale capacity with a null list would let the next
    // grower skip its allocation, so the capacities go to 0 with the lists.
    gFlaggedNodeCount = 0;
    gGeneratedElementCount = 0;
    gFlaggedNodeList = nullptr;
    gGeneratedElementList = nullptr;
    gMeshEdgeList = nullptr;
    gCurveWorkCount = 0;
    gFlaggedNodeCapacity = 0;
    gGeneratedElementCapacity = 0;
    gMeshEdgeCapacity = 0;
    finishGeneration();
}

// The volume finisher on the volume at gCurrentVolumeMeshIndex: the volume takes the
// node and element work lists, its elements get their sets, its axes the identity; in
// the geotechnical edition its solids are made left-handed.
void finishVolumeMeshRecord()
{
    for (int i = 0; i < gVolumeNodeCount; i++) {
        gVolumeNodeList[i]->link = nullptr;
        gVolumeNodeList[i]->link2 = nullptr;
    }
    VolumeMeshRecord* volume = gVolumeMeshTable[gCurrentVolumeMeshIndex];
    volume->nodeCount = gVolumeNodeCount;
    volume->elementCount = gVolumeElementWorkCount;
    volume->surfaceCount = gVolumeSurfaceCount;
    volume->commandCode = gCurrentModeId;
    volume->partCode = 0;
    resetVolumeMeshFlags(volume);
    volume->nodes = gVolumeNodeList;
    volume->elements = gVolumeElementWorkList;
    initNewElementSets(volume->elements, volume->elementCount, kAssignVolumeElements);
    for (int r = 0; r < gModelDimension && r < 3; r++) {
        for (int c = 0; c < gModelDimension && c < 3; c++)
            volume->axes[r][c] = r == c ? 1.0 : 0.0;
    }
    gVolumeElementWorkList = nullptr;
    resizeVolumeElementWorkList(-1);
    if (isGeotechnicalRun())
        orientVolumeLeftHand(volume);
    gMeshEdgeList = nullptr;
    gMeshEdgeCapacity = 0;
    gCurveWorkCount = 0;
    runService(gRefreshAnalysisTypeAfterMeshingSlot);
    finishGeneration();
}

// ---- Undo and redo ----------------------------------------------------------------------------

// Undo of a surface generation (curves in a line model): an earlier undo store is freed,
// then the count goes back to its value at the command's start, leaving this
// generation's records past it, still allocated.
void discardMeshesByMode()
{
    if (gGeometricKind == kGeometricKindLine) {
        freeTrailingCurveRecords();
        gCurveCount = gSavedCurveCount;
    } else {
        freeTrailingSurfaceMeshes();
        gSurfaceMeshCount = gSavedSurfaceMeshCount;
        detachUnusedCurves();
    }
    swapStageListCounts();
    redrawView(kRedrawGraphicStyle, kRefreshExtents, kRebuildFaces);
    adjustDisplayForModelSize(0);
}

// Undo of a volume generation; the surfaces made only for the undone volumes follow them
// past the surface count.
void undoVolumeGeneration()
{
    freeTrailingVolumeMeshes();
    gVolumeMeshCount = gSavedVolumeMeshCount;
    releaseUngroupedSurfaceMeshes();
    redrawView(kRedrawGraphicStyle, kRefreshExtents, kRebuildFaces);
    swapStageListCounts();
    adjustDisplayForModelSize(0);
}

// Redo of a surface generation, or undo of a surface mesh deletion: the count rises over
// the records waiting past it.
void refreshMeshViewAfterEdit()
{
    if (gGeometricKind == kGeometricKindLine)
        commitTrailingCurves();
    else
        commitTrailingSurfaceMeshes();
    redrawView(kRedrawGraphicStyle, kRefreshExtents, kRebuildFaces);
    if (!isShadedGlPicture())
        drawSurfaceMeshHighlight(0);
    swapStageListCounts();
    adjustDisplayForModelSize(1);
}

// Redo of a volume generation, or undo of a volume mesh deletion; the surface and curve
// counts rise with it.
void redoVolumeGeneration()
{
    commitTrailingVolumeMeshes();
    redrawView(kRedrawGraphicStyle, kRefreshExtents, kRebuildFaces);
    if (!isShadedGlPicture())
        drawVolumeMeshHighlight(0);
    swapStageListCounts();
    adjustDisplayForModelSize(1);
}

// For quadratic element kinds (4, 6): one notice when a seed chain of the curve work list
// has an even node count, that is an odd number of divisions.
void warnOddSeedDivisions(int16_t elementKind)
{
    if (elementKind != 4 && elementKind != 6)
        return;
    for (int c = 0; c < gCurveWorkCount; c++) {
        if (countChainNodes(gCurveWorkList[c]) % 2 == 0) {
            tellUser(kOddDivisionNotice);
            return;
        }
    }
}
