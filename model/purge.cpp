// Purges of the model after deletions and failed generations: unused nodes and key
// points, the records a failed generation left past the table counts, and curves that
// degenerated to nothing. The use marks are recomputed right before each purge.
#include "core/objects.h"
#include "core/memory.h"
#include "core/tables.h"
#include "model/curves.h"
#include "model/mesh_objects.h"

// Recounts every node's uses, frees the unused ones and gives back a step of the table.
void purgeUnusedNodes()
{
    countNodeUses();
    compactNodeTable();
    if (gScratchNode)
        gScratchNode->useCount = 0;
    shrinkNodeTable(gNodeCount);
}

// Marks the key points curves and primitives end at, then removes the others from the
// last down, so the survivors keep their order.
void purgeUnusedPoints()
{
    markPointsInUse();
    for (int i = gPointCount - 1; i >= 0; i--)
        if (gPointTable[i] && gPointTable[i]->useCount == 0)
            removePointAt(i);
}

// The clean-up after a failed or cancelled generation, or before a save.
void discardFailedMeshObjects()
{
    freeTrailingVolumeMeshes();
    freeTrailingSurfaceMeshes();
    purgeUnusedCurves();
    purgeUnusedNodes();
    purgeUnusedPoints();
}

// Takes one element out of the element table (the freed end slot nulled); the element
// itself stays with its curve.
static void dropFromElementTable(const ElementRecord* element)
{
    for (int i = 0; i < gElementCount; i++) {
        if (gElementTable[i] != element)
            continue;
        for (int k = i; k < gElementCount - 1; k++)
            gElementTable[k] = gElementTable[k + 1];
        gElementCount--;
        gElementTable[gElementCount] = nullptr;
        return;
    }
}

// Takes the chain out of every surface mesh's bounding-chain list.
static void dropFromBoundingChains(const CurveRecord* chain)
{
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        if (!mesh || !mesh->boundingChains)
            continue;
        int kept = 0;
        for (int k = 0; k < mesh->chainCount; k++)
            if (mesh->boundingChains[k] != chain)
                mesh->boundingChains[kept++] = mesh->boundingChains[k];
        for (int k = kept; k < mesh->chainCount; k++)
            mesh->boundingChains[k] = nullptr;
        mesh->chainCount = (int16_t)kept;
    }
}

// Curves that collapsed to a single node, or that have nodes without line elements or
// line elements without nodes, leave the meshes' bounding lists, the element table and
// the curve table. The records are not freed here.
void dropDegenerateCurves()
{
    for (int c = gCurveCount - 1; c >= 0; c--) {
        CurveRecord* chain = gCurveTable[c];
        if (!chain)
            continue;
        int nodes = countChainNodes(chain);
        int elements = countChainElements(chain);
        bool degenerate = nodes == 1 || (nodes > 0 && elements == 0) || (elements > 0 && nodes == 0);
        if (!degenerate)
            continue;
        dropFromBoundingChains(chain);
        for (int k = 0; k < chain->elementCount; k++)
            dropFromElementTable(chain->elements[k]);
        for (int k = c; k < gCurveCount - 1; k++)
            gCurveTable[k] = gCurveTable[k + 1];
        gCurveCount--;
        gCurveTable[gCurveCount] = nullptr;
    }
}
