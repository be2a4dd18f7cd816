// Recomputation of the derived marks: node use counts, key-point use counts, marks set
// along one curve chain, the curves' in-use and active flags and the surface meshes'
// used-by-a-volume flags. Called right before use by the purges, drawing, selection,
// modelling, meshing and the attribute code; nothing here runs on its own.
#include "model/mesh_objects.h"

#include "core/tables.h"
#include "model/sets.h"
#include "core/defaults.h"
#include "core/services.h"

uint8_t gShowMeshedCurves = 0; // off at start-up; toggled by the view menu's "Show Meshed Curves"

// Sets the use count of every node of the node table to 0.
static void clearNodeUseCounts()
{
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->useCount = 0;
}

// Adds 1 to the use count of each node of a node list.
static void addNodeListUses(NodeRecord** nodes, int count)
{
    for (int i = 0; i < count; i++)
        nodes[i]->useCount++;
}

// Adds the nodes of every volume mesh and surface mesh of the tables.
static void addMeshNodeUses()
{
    for (int v = 0; v < gVolumeMeshCount; v++)
        addNodeListUses(gVolumeMeshTable[v]->nodes, gVolumeMeshTable[v]->nodeCount);
    for (int s = 0; s < gSurfaceMeshCount; s++)
        addNodeListUses(gSurfaceMeshTable[s]->nodes, gSurfaceMeshTable[s]->nodeCount);
}

// Every node's use count becomes the number of volume meshes, surface meshes and curve
// segments listing it (a node listed twice by one object counts twice).
void countNodeUses()
{
    clearNodeUseCounts();
    addMeshNodeUses();
    for (int c = 0; c < gCurveCount; c++) {
        for (CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next)
            addNodeListUses(segment->nodes, segment->nodeCount);
    }
}

// As countNodeUses without the curve segments.
void countNodeMeshUses()
{
    clearNodeUseCounts();
    addMeshNodeUses();
}

// Counts the nodes of the shown objects: shown surface meshes, and with includeCurves
// the shown active chains and, in models with member diagrams, the nodes of slip
// elements on any curve.
void countNodeUsage(int16_t includeCurves)
{
    clearNodeUseCounts();
    for (int s = 0; s < gSurfaceMeshCount; s++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[s];
        if (isSurfaceMeshShown(mesh))
            addNodeListUses(mesh->nodes, mesh->nodeCount);
    }
    if (!includeCurves)
        return;
    updateCurveActiveFlags();
    for (int c = 0; c < gCurveCount; c++) {
        if (!isCurveVisibleActive(gCurveTable[c]))
            continue;
        for (CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next)
            addNodeListUses(segment->nodes, segment->nodeCount);
    }
    if (!modelHasMemberDiagrams())
        return;
    for (int c = 0; c < gCurveCount; c++) {
        for (CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next) {
            for (int e = 0; e < segment->elementCount; e++) {
                ElementRecord* element = segment->elements[e];
                if (isSlipElementProp(element, 1))
                    addNodeListUses(element->nodes, element->nodeCount);
            }
        }
    }
}

// ---- Key points --------------------------------------------------------------------------

// Sets the use count of the end key points of every segment of a chain.
static void setChainPointUses(CurveRecord* chain, int32_t value)
{
    for (CurveRecord* segment = chain; segment; segment = segment->next) {
        if (segment->startPoint)
            segment->startPoint->useCount = value;
        if (segment->endPoint)
            segment->endPoint->useCount = value;
    }
}

// Every key point's use count becomes 0, then 1 for the end points of every segment of
// every curve chain and of every surface primitive.
void markPointsInUse()
{
    for (int i = 0; i < gPointCount; i++)
        gPointTable[i]->useCount = 0;
    for (int c = 0; c < gCurveCount; c++)
        setChainPointUses(gCurveTable[c], 1);
    for (int p = 0; p < gPrimitiveCount; p++)
        setChainPointUses(gPrimitiveTable[p], 1);
}

// Clears the use counts of the chain's key points, then marks the chain's two ends in
// use unless the chain is in use by a mesh or is a divided chain of a line model.
void markCurveChainEnds(CurveRecord* chain)
{
    setChainPointUses(chain, 0);
    if (chain->inUse || (gGeometricKind == kGeometricKindLine && chain->nodeCount > 0))
        return;
    CurveRecord* last = chain;
    while (last->next)
        last = last->next;
    if (chain->startPoint)
        chain->startPoint->useCount = 1;
    if (last->endPoint)
        last->endPoint->useCount = 1;
}

void setCurveKeyPointUseCounts(CurveRecord* chain, int16_t value)
{
    setChainPointUses(chain, value);
}

// ---- Node marks along a chain ----------------------------------------------------------------

// The use count of every node of every segment of the chain becomes the value.
void setCurveNodeMarks(CurveRecord* chain, int16_t value)
{
    for (CurveRecord* segment = chain; segment; segment = segment->next) {
        for (int i = 0; i < segment->nodeCount; i++)
            segment->nodes[i]->useCount = value;
    }
}

// The general mark of every node of the chain becomes the value; a non-zero value is
// set only on nodes whose third mark is non-zero.
void setCurveNodeFlagBytes(CurveRecord* chain, uint8_t value)
{
    for (CurveRecord* segment = chain; segment; segment = segment->next) {
        for (int i = 0; i < segment->nodeCount; i++) {
            NodeRecord* node = segment->nodes[i];
            if (value == 0 || node->mark3 != 0)
                node->generalMark = value;
        }
    }
}

// Applies `delta` (or sets `value` when `set` is true) to the use count of the segment's
// first node and of the last node of its chain; nothing for a segment without nodes.
static void changeCurveEndMarks(CurveRecord* segment, bool set, int16_t value)
{
    if (!segment || segment->nodeCount <= 0)
        return;
    NodeRecord* ends[2] = {segment->nodes[0], nullptr};
    for (CurveRecord* s = segment; s; s = s->next) {
        if (s->nodeCount > 0)
            ends[1] = s->nodes[s->nodeCount - 1];
    }
    for (NodeRecord* node : ends) {
        if (set)
            node->useCount = value;
        else
            node->useCount = (int16_t)(node->useCount + value);
    }
}

void setCurveEndMarks(CurveRecord* segment, int16_t value)
{
    changeCurveEndMarks(segment, true, value);
}

void incrementCurveEndMarks(CurveRecord* segment)
{
    changeCurveEndMarks(segment, false, 1);
}

void decrementCurveEndMarks(CurveRecord* segment)
{
    changeCurveEndMarks(segment, false, -1);
}

// ---- Curves used by meshes ---------------------------------------------------------------------

// Steps 1 and 2 of the in-use marking over a list of chains: clears the flag on every
// segment, then sets it on the first segment of each paired chain and on its partner.
static void resetInUseFlags(CurveRecord** chains, int count)
{
    for (int c = 0; c < count; c++) {
        for (CurveRecord* segment = chains[c]; segment; segment = segment->next)
            segment->inUse = 0;
    }
    for (int c = 0; c < count; c++) {
        CurveRecord* first = chains[c];
        if (first && first->paired) {
            first->inUse = 1;
            first->paired->inUse = 1;
        }
    }
}

// Sets the in-use flag on every segment of the bounding chains of one surface mesh.
static void markBoundingChainsInUse(const SurfaceMeshRecord* mesh)
{
    for (int k = 0; k < mesh->chainCount; k++) {
        for (CurveRecord* segment = mesh->boundingChains[k]; segment; segment = segment->next)
            segment->inUse = 1;
    }
}

// Marks in use the curves of the table that bound any surface mesh or are paired.
void markCurvesUsedByMeshes()
{
    resetInUseFlags(gCurveTable, gCurveCount);
    for (int s = 0; s < gSurfaceMeshCount; s++)
        markBoundingChainsInUse(gSurfaceMeshTable[s]);
}

// The same over the chains of the curve work list.
void markWorkCurvesUsedByMeshes()
{
    resetInUseFlags(gCurveWorkList, gCurveWorkCount);
    for (int s = 0; s < gSurfaceMeshCount; s++)
        markBoundingChainsInUse(gSurfaceMeshTable[s]);
}

// As markCurvesUsedByMeshes; in a multi-stage model with a current stage only the
// surface meshes of that stage count.
void markCurvesUsedByStageMeshes()
{
    resetInUseFlags(gCurveTable, gCurveCount);
    if (gMultiStageOn && gCurrentStage) {
        for (int s = 0; s < gCurrentStage->surfaceMeshCount; s++) {
            if (gCurrentStage->surfaceMeshes[s])
                markBoundingChainsInUse(gCurrentStage->surfaceMeshes[s]);
        }
        return;
    }
    for (int s = 0; s < gSurfaceMeshCount; s++)
        markBoundingChainsInUse(gSurfaceMeshTable[s]);
}

// markCurvesUsedByMeshes, then also every segment carrying an embedded bar or embedded
// frame element (element type 18 or 19 at any stage).
void markCurvesUsedByMeshesOrEmbedded()
{
    markCurvesUsedByMeshes();
    for (int c = 0; c < gCurveCount; c++) {
        for (CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next) {
            for (int e = 0; e < segment->elementCount; e++) {
                const PropertySet* set = propertySetOfElementAnyStage(segment->elements[e]);
                if (set && (set->elementType == 18 || set->elementType == 19)) {
                    segment->inUse = 1;
                    break;
                }
            }
        }
    }
}

// Clears every surface mesh's used-by-a-volume flag, then sets it on every surface mesh
// listed by a volume mesh.
void markSurfaceMeshesUsedByVolumes()
{
    for (int s = 0; s < gSurfaceMeshCount; s++)
        gSurfaceMeshTable[s]->usedByVolume = 0;
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        for (int k = 0; k < volume->surfaceCount; k++) {
            if (volume->surfaces[k])
                volume->surfaces[k]->usedByVolume = 1;
        }
    }
}

// ---- Active flags ---------------------------------------------------------------------------------

// Recomputes every chain's active flag (held by its first segment). With "Show Meshed
// Curves" on every chain is active. Otherwise a chain in use by a mesh becomes inactive
// only when hiding is enabled for it, its first line element has no property set at the
// current stage, and no shown surface mesh is bounded by it.
void updateCurveActiveFlags()
{
    if (gShowMeshedCurves) {
        for (int c = 0; c < gCurveCount; c++)
            gCurveTable[c]->active = 1;
        return;
    }
    markCurvesUsedByMeshes();
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* first = gCurveTable[c];
        if (first->elementCount > 0 && propertySetOfElement(first->elements[0]))
            first->active = 1;
        else
            first->active = !(first->inUse && first->hideEnabled);
    }
    for (int s = 0; s < gSurfaceMeshCount; s++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[s];
        if (!isSurfaceMeshShown(mesh))
            continue;
        for (int k = 0; k < mesh->chainCount; k++) {
            if (mesh->boundingChains[k])
                mesh->boundingChains[k]->active = 1;
        }
    }
}

// Sets the flag after the four visibility flags on every segment of every chain; the
// attribute drawing calls it before drawing the marks of curves.
void refreshAllCurves()
{
    for (int c = 0; c < gCurveCount; c++) {
        for (CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next)
            segment->scratch = 1;
    }
}
