// The line compatibility check: one pass over the key points, the curve chains and the
// chain end nodes that merges what coincides, drops what is degenerate or doubled, and
// reports the removals in one notice. Called by the Edit menu command and, with the
// report of a clean model off, by the set-up of the region-boundary selection mode.
//
// Design notes: the comparisons run from the end of each table towards its start, so a
// later record merges into an earlier one and removals only move records already seen.
#include "model/curves.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/services.h"
#include "core/tables.h"
#include "model/mesh_objects.h"

static const double kExtentToleranceFactor = 1e-15; // tolerance per unit of the key points' largest extent
static const double kLengthToleranceFactor = 1e-6;  // tolerance per unit of the shortest typed chain
static const double kClosedArcMinSweep = 0.01;      // a closed arc sweeping less than this (radians) is void
static const int kClosedSplineMinPoints = 3;        // a closed spline or polyline needs this many points

// What one run removed, in the order the report names them.
struct CleanupCounts {
    int16_t endPoints;   // key points merged away
    int16_t nodes;       // chain end nodes merged away
    int16_t invalid;     // chains that lost at least one segment
    int16_t overlapping; // duplicate chains removed
};

// ---------------------------------------------------------------------------------------
// Predicates
// ---------------------------------------------------------------------------------------

bool isInvalidCurveSegment(const CurveRecord* segment)
{
    bool closed = segment->startPoint == segment->endPoint;
    switch (segment->type) {
    case 0:
        return true;
    case 1:
        return closed;
    case 10: case 11: case 12: case 13: case 14:
    case 16: case 17: case 18: case 19:
        return closed && std::fabs(segment->geometry[kGeomSweptAngle]) < kClosedArcMinSweep;
    case 31: case 32: case 33: case 35: case 36: case 37: case 41:
        return closed && segment->pointCount < kClosedSplineMinPoints;
    default:
        return false;
    }
}

// True when both per-stage property arrays are absent, or both present and equal over
// the stage count.
static bool stageSetsAgree(const ElementRecord* a, const ElementRecord* b)
{
    if (!a->stagePropertySets && !b->stagePropertySets)
        return true;
    if (!a->stagePropertySets || !b->stagePropertySets)
        return false;
    for (int s = 0; s < gStageCount; s++)
        if (a->stagePropertySets[s] != b->stagePropertySets[s])
            return false;
    return true;
}

bool isDuplicateLineCurve(const CurveRecord* a, const CurveRecord* b)
{
    if (a->type != 1 || b->type != 1 || a->next || b->next)
        return false;
    if (a->layer != b->layer || a->elementCount != b->elementCount)
        return false;
    if (a->elementCount > 0) {
        const ElementRecord* ea = a->elements ? a->elements[0] : nullptr;
        const ElementRecord* eb = b->elements ? b->elements[0] : nullptr;
        if (!ea || !eb)
            return ea == eb;
        if (ea->propertySet != eb->propertySet || !stageSetsAgree(ea, eb))
            return false;
    }
    bool same = a->startPoint == b->startPoint && a->endPoint == b->endPoint;
    bool reversed = a->startPoint == b->endPoint && a->endPoint == b->startPoint;
    return same || reversed;
}

// ---------------------------------------------------------------------------------------
// Helpers on the tables
// ---------------------------------------------------------------------------------------

// Slots of a pointer table in use or kept past its count (the undo store), up to the
// first empty slot past the count.
static int usedSlotCount(void* const* table, int count, int capacity)
{
    int used = count;
    while (table && used < capacity && table[used])
        used++;
    return used;
}

void replaceCurveKeyPoint(PointRecord* oldPoint, PointRecord* newPoint)
{
    // Curves and primitives kept past their counts may come back through Redo, and the
    // merged point is freed, so they are switched over as well.
    int curves = usedSlotCount((void* const*)gCurveTable, gCurveCount, gCurveCapacity);
    for (int c = 0; c < curves; c++) {
        for (CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next) {
            if (segment->startPoint == oldPoint)
                segment->startPoint = newPoint;
            if (segment->endPoint == oldPoint)
                segment->endPoint = newPoint;
        }
    }
    int primitives =
        usedSlotCount((void* const*)gPrimitiveTable, gPrimitiveCount, gPrimitiveCapacity);
    for (int i = 0; i < primitives; i++) {
        CurveRecord* primitive = gPrimitiveTable[i];
        if (primitive->startPoint == oldPoint)
            primitive->startPoint = newPoint;
        if (primitive->endPoint == oldPoint)
            primitive->endPoint = newPoint;
    }
}

// True when some surface mesh lists the chain among its bounding chains.
static bool chainBoundsSurfaceMesh(const CurveRecord* chain)
{
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        const SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        for (int k = 0; mesh && mesh->boundingChains && k < mesh->chainCount; k++)
            if (mesh->boundingChains[k] == chain)
                return true;
    }
    return false;
}

// Every bounding-chain entry of every surface mesh (those kept past the count too, as
// the old chain is freed) that holds `oldChain` gets `newChain`; with no new chain the
// entry is dropped from the mesh's list.
static void replaceBoundingChain(const CurveRecord* oldChain, CurveRecord* newChain)
{
    int meshes = usedSlotCount((void* const*)gSurfaceMeshTable, gSurfaceMeshCount,
                               gSurfaceMeshCapacity);
    for (int m = 0; m < meshes; m++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        if (!mesh || !mesh->boundingChains)
            continue;
        int kept = 0;
        for (int k = 0; k < mesh->chainCount; k++) {
            CurveRecord* chain = mesh->boundingChains[k];
            if (chain == oldChain)
                chain = newChain;
            if (chain)
                mesh->boundingChains[kept++] = chain;
        }
        mesh->chainCount = (int16_t)kept;
    }
}

// Takes slot `index` out of the curve table; later entries move down, the freed last
// slot is cleared. The record itself is left to the caller.
static void removeCurveSlot(int index)
{
    for (int i = index; i < gCurveCount - 1; i++)
        gCurveTable[i] = gCurveTable[i + 1];
    gCurveCount--;
    gCurveTable[gCurveCount] = nullptr;
}

// Takes slot `index` out of the node table; later entries move down and keep their index.
static void removeNodeSlot(int index)
{
    for (int i = index; i < gNodeCount - 1; i++) {
        gNodeTable[i] = gNodeTable[i + 1];
        gNodeTable[i]->index = i;
    }
    gNodeCount--;
    gNodeTable[gNodeCount] = nullptr;
}

// ---------------------------------------------------------------------------------------
// The steps of the check
// ---------------------------------------------------------------------------------------

// The run's coincidence tolerance: a tiny fraction of the key points' largest extent,
// raised to a millionth of the shortest chain that has a typed first segment.
static double computeCleanupTolerance()
{
    double largest = 0.0;
    for (int i = 0; i < gModelDimension && gPointCount > 0; i++) {
        double low = gPointTable[0]->pos[i];
        double high = low;
        for (int p = 1; p < gPointCount; p++) {
            low = std::fmin(low, gPointTable[p]->pos[i]);
            high = std::fmax(high, gPointTable[p]->pos[i]);
        }
        largest = std::fmax(largest, high - low);
    }
    double tolerance = kExtentToleranceFactor * largest;
    bool anyTyped = false;
    double shortest = 0.0;
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* chain = gCurveTable[c];
        if (!chain || chain->type == 0)
            continue;
        double length = measureCurveChainLength(chain);
        shortest = anyTyped ? std::fmin(shortest, length) : length;
        anyTyped = true;
    }
    if (anyTyped && kLengthToleranceFactor * shortest > tolerance)
        tolerance = kLengthToleranceFactor * shortest;
    return tolerance;
}

// Merges coincident key points: a later point is replaced by the earlier one in every
// segment and leaves the point table. Returns the number merged away.
static int16_t mergeCoincidentKeyPoints(double tolerance)
{
    int16_t merged = 0;
    for (int p = gPointCount - 2; p >= 0; p--) {
        for (int q = gPointCount - 1; q > p; q--) {
            if (!pointsCoincide(gPointTable[p]->pos, gPointTable[q]->pos, tolerance))
                continue;
            replaceCurveKeyPoint(gPointTable[q], gPointTable[p]);
            removePointAt(q);
            merged++;
        }
    }
    return merged;
}

// Unlinks the invalid segments of every chain; a chain left empty leaves the table.
// Returns the number of chains that lost a segment.
static int16_t dropInvalidSegments()
{
    int16_t chains = 0;
    for (int c = gCurveCount - 1; c >= 0; c--) {
        CurveRecord* first = gCurveTable[c];
        CurveRecord* kept = nullptr;
        bool lost = false;
        for (CurveRecord* segment = first; segment;) {
            CurveRecord* next = segment->next;
            if (!isInvalidCurveSegment(segment)) {
                kept = segment;
            } else {
                if (kept)
                    kept->next = next;
                else
                    gCurveTable[c] = next;
                segment->next = nullptr;
                freeCurveRecord(segment); // the segment alone, with its lists and elements
                lost = true;
            }
            segment = next;
        }
        if (!lost)
            continue;
        chains++;
        if (gCurveTable[c] != first)
            replaceBoundingChain(first, gCurveTable[c]);
        if (!gCurveTable[c])
            removeCurveSlot(c);
    }
    return chains;
}

// Removes later duplicates of single straight lines, keeping the copy that bounds a
// surface mesh. Returns the number of chains removed.
static int16_t dropDuplicateLines()
{
    int16_t removed = 0;
    for (int p = gCurveCount - 2; p >= 0; p--) {
        bool pBoundsMesh = chainBoundsSurfaceMesh(gCurveTable[p]); // noted once per round
        for (int q = gCurveCount - 1; q > p; q--) {
            if (!isDuplicateLineCurve(gCurveTable[p], gCurveTable[q]))
                continue;
            if (!pBoundsMesh && chainBoundsSurfaceMesh(gCurveTable[q])) {
                CurveRecord* swap = gCurveTable[p];
                gCurveTable[p] = gCurveTable[q];
                gCurveTable[q] = swap;
            }
            CurveRecord* duplicate = gCurveTable[q];
            replaceBoundingChain(duplicate, gCurveTable[p]);
            removeCurveSlot(q);
            freeCurveRecord(duplicate);
            removed++;
        }
    }
    return removed;
}

// Marks the end nodes of every chain through their use counts and clears every node's
// first link (the replacement of a merge).
static void markChainEndNodes()
{
    for (int i = 0; i < gNodeCount; i++) {
        gNodeTable[i]->useCount = 0;
        gNodeTable[i]->link = nullptr;
    }
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* chain = gCurveTable[c];
        if (!chain || chain->nodeCount <= 0 || !chain->nodes)
            continue;
        chain->nodes[0]->useCount = 1;
        NodeRecord* last = lastNodeOfCurveChain(chain);
        if (last)
            last->useCount = 1;
    }
}

// Merges coincident chain end nodes: the later node gets the earlier as its replacement
// and leaves the node table. The merged nodes are listed in `merged` (room for every
// node). Returns the number merged away.
static int16_t mergeCoincidentEndNodes(double tolerance, NodeRecord** merged)
{
    int16_t count = 0;
    for (int p = gNodeCount - 2; p >= 0; p--) {
        NodeRecord* keep = gNodeTable[p];
        if (!keep->useCount)
            continue;
        for (int q = gNodeCount - 1; q > p; q--) {
            NodeRecord* node = gNodeTable[q];
            if (!node->useCount || !pointsCoincide(keep->pos, node->pos, tolerance))
                continue;
            node->link = keep;
            // A node merged earlier into this one follows it to its new replacement, so
            // no curve is left on a node that has left the table.
            for (int m = 0; m < count; m++)
                if (merged[m]->link == node)
                    merged[m]->link = keep;
            merged[count++] = node;
            removeNodeSlot(q);
        }
    }
    return count;
}

// True when the element list holds an element standing on the node.
static bool elementsUseNode(ElementRecord* const* elements, int count, const NodeRecord* node)
{
    for (int e = 0; elements && e < count; e++)
        for (int k = 0; elements[e] && k < elements[e]->nodeCount; k++)
            if (elements[e]->nodes[k] == node)
                return true;
    return false;
}

// True when something other than the counted curves still refers to the node: an element
// of a surface or volume mesh, or a curve, surface or volume mesh kept past its table's
// count (the undo store).
static bool isNodeStillReferenced(const NodeRecord* node)
{
    int surfaces = usedSlotCount((void* const*)gSurfaceMeshTable, gSurfaceMeshCount,
                                 gSurfaceMeshCapacity);
    for (int m = 0; m < surfaces; m++)
        if (elementsUseNode(gSurfaceMeshTable[m]->elements, gSurfaceMeshTable[m]->elementCount, node))
            return true;
    int volumes = usedSlotCount((void* const*)gVolumeMeshTable, gVolumeMeshCount,
                                gVolumeMeshCapacity);
    for (int v = 0; v < volumes; v++)
        if (elementsUseNode(gVolumeMeshTable[v]->elements, gVolumeMeshTable[v]->elementCount, node))
            return true;
    int curves = usedSlotCount((void* const*)gCurveTable, gCurveCount, gCurveCapacity);
    for (int c = gCurveCount; c < curves; c++)
        for (const CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next)
            for (int k = 0; segment->nodes && k < segment->nodeCount; k++)
                if (segment->nodes[k] == node)
                    return true;
    return false;
}

// After the curves moved onto the replacements: a merged node that something else still
// refers to goes back into the node table (a mesh keeps a numbered node); the others are
// freed.
static void settleMergedNodes(NodeRecord** merged, int count)
{
    for (int m = 0; m < count; m++) {
        NodeRecord* node = merged[m];
        if (!isNodeStillReferenced(node)) {
            freeNodeRecord(node);
            continue;
        }
        node->link = nullptr;
        growNodeTable(gNodeCount);
        node->index = gNodeCount;
        gNodeTable[gNodeCount++] = node;
    }
}

// Shows the removal report, or the clean-model notice when asked for.
static void reportCleanup(const CleanupCounts& counts, uint8_t reportClean)
{
    struct Entry {
        int16_t count;     // what was removed
        const char* first; // the text when it opens the report
        const char* later; // the text when it follows another count
    };
    const Entry entries[4] = {
        {counts.endPoints, "%d mismatching end point(s)", "%d mismatching end point(s)"},
        {counts.nodes, "%d mismatching node(s)", ", %d mismatching node(s)"},
        {counts.invalid, "%d invalid curve(s)", ", %d invalid curve(s)"},
        {counts.overlapping, "%d overlapping curve(s)", ", %d overlapping curve(s)"},
    };
    char text[256] = "";
    bool any = false;
    for (const Entry& entry : entries) {
        if (entry.count == 0)
            continue;
        size_t used = std::strlen(text);
        std::snprintf(text + used, sizeof(text) - used, any ? entry.later : entry.first,
                      (int)entry.count);
        any = true;
    }
    if (!any) {
        if (reportClean)
            tellUser("No mismatching end points, no invalid curves, and no overlapping curves");
        return;
    }
    size_t used = std::strlen(text);
    std::snprintf(text + used, sizeof(text) - used, " were removed.");
    tellUser(text);
    purgeUnusedCurves();
    purgeUnusedNodes();
    purgeUnusedPoints();
}

void checkLineCompatibility(uint8_t reportClean)
{
    CleanupCounts counts = {};
    double tolerance = computeCleanupTolerance();
    counts.endPoints = mergeCoincidentKeyPoints(tolerance);
    counts.invalid = dropInvalidSegments();
    counts.overlapping = dropDuplicateLines();
    markChainEndNodes();
    NodeRecord** merged =
        (NodeRecord**)allocZeroedArray(gNodeCount > 0 ? gNodeCount : 1, sizeof(NodeRecord*));
    counts.nodes = mergeCoincidentEndNodes(tolerance, merged);
    applyNodeReplacements();
    settleMergedNodes(merged, counts.nodes);
    freeBlock(merged);
    reportCleanup(counts, reportClean);
}
