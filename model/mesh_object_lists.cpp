// Checks and rebuilds of the mesh objects' lists: repeated volume nodes, bounding chains
// from the curve work list, empty and collapsed meshes, comparison of meshes by their
// node sets, node marks from the meshes, and the merging of duplicate surfaces after a
// volume generation. Called by the volume generators, mesh editing, carving and import.
#include "model/mesh_objects.h"

#include <unordered_set>

#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "model/sets.h"
#include "core/defaults.h"

// Removes repeated node entries, keeping each node at its first place, and shrinks the
// list when the count changed.
void removeDuplicateVolumeNodes(VolumeMeshRecord* volume)
{
    std::unordered_set<const NodeRecord*> seen;
    int kept = 0;
    for (int i = 0; i < volume->nodeCount; i++) {
        NodeRecord* node = volume->nodes[i];
        if (seen.insert(node).second)
            volume->nodes[kept++] = node;
    }
    if (kept == volume->nodeCount)
        return;
    volume->nodes = (NodeRecord**)reallocArray(volume->nodes, kept, sizeof(NodeRecord*));
    volume->nodeCount = kept;
}

// Bounding chains := the work-list curves all of whose segments' nodes belong to the
// mesh's elements, in work-list order; each work-list curve's mark tells whether it did.
void collectMeshBoundingChains(SurfaceMeshRecord* mesh)
{
    std::unordered_set<const NodeRecord*> meshNodes;
    for (int e = 0; e < mesh->elementCount; e++) {
        const ElementRecord* element = mesh->elements[e];
        for (int k = 0; k < element->nodeCount; k++)
            meshNodes.insert(element->nodes[k]);
    }
    int16_t count = 0;
    for (int c = 0; c < gCurveWorkCount; c++) {
        CurveRecord* chain = gCurveWorkList[c];
        bool inside = true;
        for (const CurveRecord* segment = chain; segment && inside; segment = segment->next) {
            for (int k = 0; k < segment->nodeCount && inside; k++)
                inside = meshNodes.count(segment->nodes[k]) > 0;
        }
        chain->mark = inside ? 1 : 0;
        if (inside)
            count++;
    }
    if (mesh->chainCount != 0)
        freeBlock(mesh->boundingChains);
    mesh->boundingChains = (CurveRecord**)allocZeroedArray(count, sizeof(CurveRecord*));
    mesh->chainCount = 0;
    for (int c = 0; c < gCurveWorkCount; c++) {
        if (gCurveWorkList[c]->mark)
            mesh->boundingChains[mesh->chainCount++] = gCurveWorkList[c];
    }
}

// Removes from a volume's surface list the surfaces with fewer than `minimum` elements.
static void dropSmallSurfacesFromVolume(VolumeMeshRecord* volume, int minimum)
{
    int kept = 0;
    for (int k = 0; k < volume->surfaceCount; k++) {
        SurfaceMeshRecord* surface = volume->surfaces[k];
        if (surface && surface->elementCount < minimum)
            continue;
        volume->surfaces[kept++] = surface;
    }
    for (int k = kept; k < volume->surfaceCount; k++)
        volume->surfaces[k] = nullptr;
    volume->surfaceCount = (int16_t)kept;
}

// Frees every surface mesh of the table without elements and closes the gaps, from the
// last down, so that consecutive empty meshes all go.
static void freeEmptySurfaceMeshes()
{
    for (int s = gSurfaceMeshCount - 1; s >= 0; s--) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[s];
        if (mesh->elementCount >= 1)
            continue;
        freeSurfaceMeshRecord(mesh);
        for (int i = s; i < gSurfaceMeshCount - 1; i++)
            gSurfaceMeshTable[i] = gSurfaceMeshTable[i + 1];
        gSurfaceMeshCount--;
        gSurfaceMeshTable[gSurfaceMeshCount] = nullptr;
    }
}

void dropEmptySurfacesOfVolume(VolumeMeshRecord* volume)
{
    dropSmallSurfacesFromVolume(volume, 1);
    freeEmptySurfaceMeshes();
}

// Removes empty surfaces from every volume and from the table; the count left.
int dropEmptySurfaces()
{
    for (int v = 0; v < gVolumeMeshCount; v++)
        dropSmallSurfacesFromVolume(gVolumeMeshTable[v], 1);
    freeEmptySurfaceMeshes();
    return gSurfaceMeshCount;
}

// Frees every volume mesh without elements and closes the gaps; the count left.
int deleteEmptyVolumeMeshes()
{
    for (int v = gVolumeMeshCount - 1; v >= 0; v--) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        if (volume->elementCount >= 1)
            continue;
        freeVolumeMeshRecord(volume);
        for (int i = v; i < gVolumeMeshCount - 1; i++)
            gVolumeMeshTable[i] = gVolumeMeshTable[i + 1];
        gVolumeMeshCount--;
        gVolumeMeshTable[gVolumeMeshCount] = nullptr;
    }
    return gVolumeMeshCount;
}

// Number of distinct nodes of an element.
static int distinctNodeCount(const ElementRecord* element)
{
    int distinct = 0;
    for (int i = 0; i < element->nodeCount; i++) {
        bool repeated = false;
        for (int j = 0; j < i && !repeated; j++)
            repeated = element->nodes[j] == element->nodes[i];
        if (!repeated)
            distinct++;
    }
    return distinct;
}

// Removes from the element list, from the last down, every element with at most two
// distinct nodes; true when no element remains.
bool removeCollapsedElements(SurfaceMeshRecord* mesh)
{
    for (int e = mesh->elementCount - 1; e >= 0; e--) {
        if (distinctNodeCount(mesh->elements[e]) > 2)
            continue;
        for (int i = e; i < mesh->elementCount - 1; i++)
            mesh->elements[i] = mesh->elements[i + 1];
        mesh->elementCount--;
        mesh->elements[mesh->elementCount] = nullptr;
    }
    return mesh->elementCount == 0;
}

// ---- Comparison by node sets -----------------------------------------------------------------

int compareMeshObjects(SurfaceMeshRecord* a, SurfaceMeshRecord* b)
{
    if (a == b)
        return 0;
    return haveSameNodeSet(a, b);
}

int isSameOrDuplicateMesh(SurfaceMeshRecord* a, SurfaceMeshRecord* b)
{
    if (a == b)
        return 1;
    return haveSameNodeSet(a, b);
}

// 1 when both meshes list the same nodes: marks the nodes of a (general mark) and checks
// every node of b; the marks of a are cleared again either way.
int haveSameNodeSet(SurfaceMeshRecord* a, SurfaceMeshRecord* b)
{
    if (a->nodeCount != b->nodeCount)
        return 0;
    for (int i = 0; i < a->nodeCount; i++)
        a->nodes[i]->generalMark = 1;
    int same = 1;
    for (int i = 0; i < b->nodeCount && same; i++)
        same = b->nodes[i]->generalMark == 1;
    for (int i = 0; i < a->nodeCount; i++)
        a->nodes[i]->generalMark = 0;
    return same;
}

// With on = 0 clears every node's general mark; otherwise marks every node that neither
// a surface mesh nor a curve segment lists.
void setNodeMarksFromMeshes(int on)
{
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->generalMark = on ? 1 : 0;
    if (!on)
        return;
    for (int s = 0; s < gSurfaceMeshCount; s++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[s];
        for (int i = 0; i < mesh->nodeCount; i++)
            mesh->nodes[i]->generalMark = 0;
    }
    for (int c = 0; c < gCurveCount; c++) {
        for (CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next) {
            for (int i = 0; i < segment->nodeCount; i++)
                segment->nodes[i]->generalMark = 0;
        }
    }
}

// True when `anchor` is an anchor element and `element` one of its two host elements.
bool isHostOfAnchorElement(const ElementRecord* element, const ElementRecord* anchor)
{
    if (!anchor || !isAnchorElement(anchor))
        return false;
    const AnchorBlock* block = (const AnchorBlock*)anchor->connectivitySet;
    return block && (block->hosts[0] == element || block->hosts[1] == element);
}

void ignoreElementPoint(ElementRecord*, double, double)
{
}

// ---- Duplicate surfaces of a volume generation --------------------------------------------------

// True when one of the new volume meshes lists the surface.
static bool isListedByNewVolume(const SurfaceMeshRecord* surface)
{
    for (int v = gSavedVolumeMeshCount; v < gVolumeMeshCount; v++) {
        const VolumeMeshRecord* volume = gVolumeMeshTable[v];
        for (int k = 0; k < volume->surfaceCount; k++) {
            if (volume->surfaces[k] == surface)
                return true;
        }
    }
    return false;
}

// Replaces the surface `from` by `to` in the load sets, the boundary sets' local
// directions, the new volumes' surface lists and the stage lists.
static void replaceSurfaceEverywhere(SurfaceMeshRecord* from, SurfaceMeshRecord* to)
{
    for (int l = 0; l < gLoadSetCount; l++) {
        LoadSet* set = gLoadSetTable[l];
        for (int i = 0; set && i < set->objectCount; i++) {
            if (set->objects[i] == from)
                set->objects[i] = to;
        }
    }
    for (int b = 0; b < gBoundaryConditionSetCount; b++) {
        if (gBoundaryConditionSetTable[b] && gBoundaryConditionSetTable[b]->referenceMesh == from)
            gBoundaryConditionSetTable[b]->referenceMesh = to;
    }
    for (int v = gSavedVolumeMeshCount; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        for (int k = 0; k < volume->surfaceCount; k++) {
            if (volume->surfaces[k] == from)
                volume->surfaces[k] = to;
        }
    }
    if (!gMultiStageOn)
        return;
    for (int s = 0; s < gStageCount; s++) {
        StageRecord* stage = stageAt(s);
        if (!stage)
            continue;
        bool hasTarget = false;
        for (int i = 0; i < stage->surfaceMeshCount; i++)
            hasTarget = hasTarget || stage->surfaceMeshes[i] == to;
        int kept = 0;
        for (int i = 0; i < stage->surfaceMeshCount; i++) {
            SurfaceMeshRecord* mesh = stage->surfaceMeshes[i];
            if (mesh == from) {
                if (hasTarget)
                    continue;
                mesh = to;
                hasTarget = true;
            }
            stage->surfaceMeshes[kept++] = mesh;
        }
        for (int i = kept; i < stage->surfaceMeshCount; i++)
            stage->surfaceMeshes[i] = nullptr;
        stage->surfaceMeshCount = kept;
    }
}

// After a volume generation: each new surface that a new volume lists and that has the
// same nodes as an earlier, unlinked surface is replaced by that surface everywhere and
// deleted.
void assignSurfacesToVolumes()
{
    bool anyLinked = false;
    for (int s = gSavedSurfaceMeshCount; s < gSurfaceMeshCount; s++) {
        SurfaceMeshRecord* surface = gSurfaceMeshTable[s];
        surface->duplicateOf = nullptr;
        if (!isListedByNewVolume(surface))
            continue;
        for (int t = 0; t < s; t++) {
            SurfaceMeshRecord* earlier = gSurfaceMeshTable[t];
            if (!earlier->duplicateOf && compareMeshObjects(surface, earlier) == 1) {
                surface->duplicateOf = earlier;
                anyLinked = true;
                break;
            }
        }
    }
    if (!anyLinked)
        return;
    for (int s = gSurfaceMeshCount - 1; s >= (int)gSavedSurfaceMeshCount; s--) {
        SurfaceMeshRecord* surface = gSurfaceMeshTable[s];
        if (!surface->duplicateOf)
            continue;
        replaceSurfaceEverywhere(surface, surface->duplicateOf);
        deleteSurfaceMeshAt(s);
    }
}
