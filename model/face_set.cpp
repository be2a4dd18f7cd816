// Meshing a set of loose faces: the face edge table, the crease cuts, the grouping of
// edge-connected faces and one surface mesh per group with its boundary curves.
// Called by the drawing importer through buildSurfaceMeshesFromFaces.
//
// Design notes: each face keeps the table index of its edge j (node j to node j + 1, the
// last back to the first) in its work words, read as four 32-bit slots, so faces of up
// to four sides are handled (the drawing faces are three- or four-sided). The face's
// general mark is its visited byte and its removal mark its deferred byte while grouping.
#include "model/regions.h"

#include <cstring>

#include "core/memory.h"
#include "core/tables.h"
#include "core/vector_math.h"
#include "model/curves.h"
#include "model/mesh_objects.h"

const int kFaceEdgeSlots = 4; // edge indices a face's work words hold

FaceEdgeEntry* gFaceEdgeTable = nullptr; // edges of the face set being meshed
int gFaceEdgeCount = 0;                  // entries in use
int gFaceEdgeCapacity = 0;               // allocated entries

// ---------------------------------------------------------------------------------------
// Face edge words
// ---------------------------------------------------------------------------------------

// Edges of a face: one per node, at most the slots of its work words.
static int faceEdgeCount(const ElementRecord* face)
{
    return face->nodeCount < kFaceEdgeSlots ? face->nodeCount : kFaceEdgeSlots;
}

// Table index of the face's edge j, as the face recorded it.
static int faceEdgeIndex(const ElementRecord* face, int j)
{
    int32_t slots[kFaceEdgeSlots];
    std::memcpy(slots, face->workWord, sizeof(slots));
    return slots[j];
}

static void setFaceEdgeIndex(ElementRecord* face, int j, int index)
{
    int32_t slots[kFaceEdgeSlots];
    std::memcpy(slots, face->workWord, sizeof(slots));
    slots[j] = index;
    std::memcpy(face->workWord, slots, sizeof(slots));
}

// The two nodes of the face's edge j.
static NodeRecord* edgeStart(const ElementRecord* face, int j)
{
    return face->nodes[j];
}

static NodeRecord* edgeEnd(const ElementRecord* face, int j)
{
    return face->nodes[(j + 1) % faceEdgeCount(face)];
}

// ---------------------------------------------------------------------------------------
// The face edge table
// ---------------------------------------------------------------------------------------

void growFaceEdgeTable()
{
    int capacity = gFaceEdgeCapacity;
    while (capacity <= gFaceEdgeCount + kFaceEdgeTableMargin)
        capacity += kFaceEdgeTableStep;
    if (capacity == gFaceEdgeCapacity)
        return;
    gFaceEdgeTable =
        (FaceEdgeEntry*)reallocArray(gFaceEdgeTable, capacity, sizeof(FaceEdgeEntry));
    std::memset(gFaceEdgeTable + gFaceEdgeCapacity, 0,
                (size_t)(capacity - gFaceEdgeCapacity) * sizeof(FaceEdgeEntry));
    gFaceEdgeCapacity = capacity;
}

// Appends an entry on a and b listing `face` alone (or nothing); returns its index.
static int appendFaceEdge(NodeRecord* a, NodeRecord* b, ElementRecord* face)
{
    growFaceEdgeTable();
    FaceEdgeEntry* entry = &gFaceEdgeTable[gFaceEdgeCount];
    std::memset(entry, 0, sizeof(*entry));
    entry->node1 = a;
    entry->node2 = b;
    if (face) {
        entry->faces[0] = face;
        entry->faceCount = 1;
    }
    return gFaceEdgeCount++;
}

// Empties the table back to its initial capacity.
static void resetFaceEdgeTable()
{
    gFaceEdgeTable = (FaceEdgeEntry*)freeBlockReturningNull(gFaceEdgeTable);
    gFaceEdgeTable = (FaceEdgeEntry*)allocZeroedArray(kFaceEdgeTableInitial, sizeof(FaceEdgeEntry));
    gFaceEdgeCapacity = kFaceEdgeTableInitial;
    gFaceEdgeCount = 0;
}

bool edgeHasNodes(const NodeRecord* a, const NodeRecord* b, const FaceEdgeEntry* entry)
{
    return (entry->node1 == a && entry->node2 == b) || (entry->node1 == b && entry->node2 == a);
}

// ---------------------------------------------------------------------------------------
// Edge lookup while the table is built: an open-addressing hash from the unordered node
// pair to the entry index. Every pair has one entry while the table is built, so the
// hash finds the same entry as a search in table order, without its quadratic cost.
// ---------------------------------------------------------------------------------------

struct EdgeLookup {
    int32_t* slots; // entry index + 1 per slot, 0 empty
    uint64_t mask;  // slot count - 1 (a power of two)
};

// Slot of the unordered pair's hash.
static uint64_t hashNodePair(const NodeRecord* a, const NodeRecord* b)
{
    uint64_t x = (uint64_t)(uintptr_t)a;
    uint64_t y = (uint64_t)(uintptr_t)b;
    uint64_t h = (x < y ? x : y) * 0x9E3779B97F4A7C15ull ^ (x < y ? y : x);
    return h ^ (h >> 29);
}

// A lookup with room for `edges` entries at most half full.
static EdgeLookup newEdgeLookup(int edges)
{
    uint64_t size = 64;
    while (size < 2 * (uint64_t)edges)
        size *= 2;
    EdgeLookup lookup = {(int32_t*)allocZeroedArray((int64_t)size, sizeof(int32_t)), size - 1};
    return lookup;
}

// Index of the entry joining a and b, or -1; `slot` receives where such an entry goes.
static int findFaceEdge(const EdgeLookup* lookup, const NodeRecord* a, const NodeRecord* b,
                        uint64_t* slot)
{
    uint64_t i = hashNodePair(a, b) & lookup->mask;
    while (lookup->slots[i] != 0) {
        int index = lookup->slots[i] - 1;
        if (edgeHasNodes(a, b, &gFaceEdgeTable[index]))
            break;
        i = (i + 1) & lookup->mask;
    }
    *slot = i;
    return lookup->slots[i] - 1;
}

void buildFaceEdgeTable()
{
    resetFaceEdgeTable();
    EdgeLookup lookup = newEdgeLookup(kFaceEdgeSlots * gGeneratedElementCount);
    for (int f = 0; f < gGeneratedElementCount; f++) {
        ElementRecord* face = gGeneratedElementList[f];
        for (int j = 0; j < faceEdgeCount(face); j++) {
            uint64_t slot = 0;
            int index = findFaceEdge(&lookup, edgeStart(face, j), edgeEnd(face, j), &slot);
            if (index < 0) {
                index = appendFaceEdge(edgeStart(face, j), edgeEnd(face, j), nullptr);
                lookup.slots[slot] = index + 1;
            }
            setFaceEdgeIndex(face, j, index);
            FaceEdgeEntry* entry = &gFaceEdgeTable[index];
            if (entry->faceCount < kFaceEdgeFaceLimit)
                entry->faces[entry->faceCount++] = face;
        }
    }
    freeBlock(lookup.slots);
}

// ---------------------------------------------------------------------------------------
// Creases
// ---------------------------------------------------------------------------------------

// True when the two faces run some common edge in the same direction.
static bool facesRunEdgeAlike(const ElementRecord* a, const ElementRecord* b)
{
    bool alike = false;
    for (int i = 0; i < faceEdgeCount(a); i++)
        for (int j = 0; j < faceEdgeCount(b); j++)
            if (edgeStart(a, i) == edgeStart(b, j) && edgeEnd(a, i) == edgeEnd(b, j))
                alike = true;
    return alike;
}

double faceBendCosine(const FaceEdgeEntry* entry)
{
    double n1[3], n2[3];
    elementCornerNormal(entry->faces[0], n1);
    elementCornerNormal(entry->faces[1], n2);
    double sign = facesRunEdgeAlike(entry->faces[0], entry->faces[1]) ? -1.0 : 1.0;
    return sign * dotProduct(n1, n2);
}

// Moves `face` from entry `oldIndex` to a new entry of its own on the same nodes; the
// face's edge word that named the old entry names the new one.
static void detachFaceFromEdge(int oldIndex, ElementRecord* face)
{
    NodeRecord* a = gFaceEdgeTable[oldIndex].node1;
    NodeRecord* b = gFaceEdgeTable[oldIndex].node2;
    int index = appendFaceEdge(a, b, face);
    for (int j = 0; j < faceEdgeCount(face); j++)
        if (faceEdgeIndex(face, j) == oldIndex)
            setFaceEdgeIndex(face, j, index);
}

void splitFaceEdgesAtCreases()
{
    int count = gFaceEdgeCount; // entries added by the pass are not revisited
    for (int i = 0; i < count; i++) {
        int16_t faces = gFaceEdgeTable[i].faceCount;
        if (faces == 2) {
            if (faceBendCosine(&gFaceEdgeTable[i]) >= kFaceCreaseCosine)
                continue;
            detachFaceFromEdge(i, gFaceEdgeTable[i].faces[1]);
        } else if (faces >= 3) {
            for (int k = 1; k < faces; k++)
                detachFaceFromEdge(i, gFaceEdgeTable[i].faces[k]);
        } else {
            continue;
        }
        gFaceEdgeTable[i].faceCount = 1;
        for (int k = 1; k < kFaceEdgeFaceLimit; k++)
            gFaceEdgeTable[i].faces[k] = nullptr;
    }
}

// ---------------------------------------------------------------------------------------
// Boundary curves of a group
// ---------------------------------------------------------------------------------------

// Counts, per end node, the listed edges that end there, and clears the nodes' links.
static void countEdgeEnds(MeshEdge** edges, int count)
{
    for (int e = 0; e < count; e++) {
        edges[e]->node1->link2 = nullptr;
        edges[e]->node2->link2 = nullptr;
        edges[e]->node1->mark3 = 0;
        edges[e]->node2->mark3 = 0;
    }
    for (int e = 0; e < count; e++) {
        edges[e]->node1->mark3++;
        edges[e]->node2->mark3++;
    }
}

// A chain of the listed edges in progress: its nodes are linked head to tail through the
// nodes' second links.
struct EdgeChain {
    NodeRecord* head; // first node of the chain
    NodeRecord* tail; // last node of the chain
    bool closed;      // the chain has come back to its head
};

// Extends the chain by the edge when it touches the head or tail at a node where exactly
// two listed edges meet; true when it did.
static bool extendChain(EdgeChain* chain, const MeshEdge* edge)
{
    NodeRecord* ends[2] = {edge->node1, edge->node2};
    for (int k = 0; k < 2; k++) {
        NodeRecord* at = ends[k];
        NodeRecord* other = ends[1 - k];
        if (at == chain->tail && at->mark3 == 2) {
            at->link2 = other;
            chain->tail = other;
            chain->closed = other == chain->head;
            return true;
        }
        if (at == chain->head && at->mark3 == 2) {
            other->link2 = at;
            chain->head = other;
            chain->closed = other == chain->tail;
            return true;
        }
    }
    return false;
}

// True when the chain can grow no more: closed, or both ends at junctions or loose ends.
static bool isChainStopped(const EdgeChain* chain)
{
    return chain->closed || (chain->head->mark3 != 2 && chain->tail->mark3 != 2);
}

// Makes one curve through the chain's nodes from its head; a closed chain repeats its
// head at the end.
static void makeCurveOfChain(const EdgeChain* chain, int maxNodes)
{
    NodeRecord** nodes = (NodeRecord**)allocZeroedArray(maxNodes + 1, sizeof(NodeRecord*));
    int count = 0;
    NodeRecord* node = chain->head;
    do {
        nodes[count++] = node;
        node = (NodeRecord*)node->link2;
    } while (node && node != chain->head && count < maxNodes);
    if (node == chain->head)
        nodes[count++] = node;
    if (count >= 2)
        newSegmentCurveThroughNodes(nodes, count);
    freeBlock(nodes);
}

// Chains the group's boundary edges (the flagged mesh edges) into curves appended to the
// curve table, each curve running between junction or loose-end nodes, or closed.
static void chainBoundaryEdgesIntoCurves()
{
    MeshEdge** edges = (MeshEdge**)allocZeroedArray(gMeshEdgeCount + 1, sizeof(MeshEdge*));
    int count = 0;
    for (int e = 0; e < gMeshEdgeCount; e++)
        if (gMeshEdgeList[e]->flag)
            edges[count++] = gMeshEdgeList[e];
    uint8_t* taken = (uint8_t*)allocZeroedArray(count + 1, sizeof(uint8_t));
    while (count > 0) {
        countEdgeEnds(edges, count);
        EdgeChain chain = {edges[0]->node1, edges[0]->node2, false};
        chain.head->link2 = chain.tail;
        std::memset(taken, 0, (size_t)count);
        taken[0] = 1;
        int chainEdges = 1;
        bool grew = true;
        while (grew && !isChainStopped(&chain)) {
            grew = false;
            for (int e = 1; e < count && !chain.closed; e++) {
                if (taken[e] || !extendChain(&chain, edges[e]))
                    continue;
                taken[e] = 1;
                chainEdges++;
                grew = true;
            }
        }
        makeCurveOfChain(&chain, chainEdges + 1);
        int kept = 0;
        for (int e = 0; e < count; e++)
            if (!taken[e])
                edges[kept++] = edges[e];
        count = kept;
    }
    freeBlock(taken);
    freeBlock(edges);
    for (int e = 0; e < gMeshEdgeCount; e++) {
        if (!gMeshEdgeList[e]->flag)
            continue;
        gMeshEdgeList[e]->node1->mark3 = 0; // the counts and links were this pass's own
        gMeshEdgeList[e]->node2->mark3 = 0;
        gMeshEdgeList[e]->node1->link2 = nullptr;
        gMeshEdgeList[e]->node2->link2 = nullptr;
    }
}

// ---------------------------------------------------------------------------------------
// One group to one surface mesh
// ---------------------------------------------------------------------------------------

// gFlaggedNodeList := the nodes of the group's faces, in node-table order.
static void collectGroupNodes()
{
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->generatorMark = 0;
    for (int f = 0; f < gGeneratedElementCount; f++)
        for (int k = 0; k < gGeneratedElementList[f]->nodeCount; k++)
            gGeneratedElementList[f]->nodes[k]->generatorMark = 1;
    int count = 0;
    for (int i = 0; i < gNodeCount; i++)
        count += gNodeTable[i]->generatorMark;
    gFlaggedNodeList = (NodeRecord**)allocZeroedArray(count, sizeof(NodeRecord*));
    gFlaggedNodeCapacity = count;
    gFlaggedNodeCount = 0;
    for (int i = 0; i < gNodeCount; i++) {
        if (!gNodeTable[i]->generatorMark)
            continue;
        gNodeTable[i]->generatorMark = 0;
        gFlaggedNodeList[gFlaggedNodeCount++] = gNodeTable[i];
    }
}

// gMeshEdgeList := one new edge per table entry the group's faces name, in table order,
// flagged when the entry has fewer than two faces.
static void collectGroupEdges()
{
    for (int i = 0; i < gFaceEdgeCount; i++)
        gFaceEdgeTable[i].visitMark = 0;
    for (int f = 0; f < gGeneratedElementCount; f++)
        for (int j = 0; j < faceEdgeCount(gGeneratedElementList[f]); j++)
            gFaceEdgeTable[faceEdgeIndex(gGeneratedElementList[f], j)].visitMark = 1;
    int count = 0;
    for (int i = 0; i < gFaceEdgeCount; i++)
        count += gFaceEdgeTable[i].visitMark;
    gMeshEdgeList = (MeshEdge**)allocZeroedArray(count, sizeof(MeshEdge*));
    gMeshEdgeCapacity = count;
    gMeshEdgeCount = 0;
    for (int i = 0; i < gFaceEdgeCount; i++) {
        if (!gFaceEdgeTable[i].visitMark)
            continue;
        MeshEdge* edge = (MeshEdge*)allocZeroedArray(1, sizeof(MeshEdge));
        edge->node1 = gFaceEdgeTable[i].node1;
        edge->node2 = gFaceEdgeTable[i].node2;
        edge->flag = gFaceEdgeTable[i].faceCount < 2 ? 1 : 0;
        gMeshEdgeList[gMeshEdgeCount++] = edge;
    }
}

// The faces of gGeneratedElementList (one group) become a surface mesh appended to the
// surface mesh table, bounded by the curves made of its boundary edges.
static void makeSurfaceMeshFromFaceGroup()
{
    collectGroupNodes();
    collectGroupEdges();
    int firstCurve = gCurveCount;
    chainBoundaryEdgesIntoCurves();
    gCurveWorkCount = 0;
    for (int c = firstCurve; c < gCurveCount; c++) {
        growCurveWorkList(gCurveWorkCount);
        gCurveWorkList[gCurveWorkCount++] = gCurveTable[c];
    }
    gGeneratorDivisionPoints = nullptr; // the mesh collects its own below
    gGeneratorDivisionPointCount = 0;
    finishGeneratedMesh(gCurveWorkList, gCurveWorkCount, nullptr, 0, kProjectPlain);
    appendSurfaceMesh();
    SurfaceMeshRecord* mesh = gSurfaceMeshTable[gCurrentSurfaceMeshIndex];
    compactFlaggedNodes(1);
    gMeshEdgeCount = 0;
    buildMeshTriangleNodeList(mesh);
}

// ---------------------------------------------------------------------------------------
// Grouping
// ---------------------------------------------------------------------------------------

// Marks the face and, through edges not yet crossed, its neighbours as one group; past
// the depth limit a neighbour is deferred instead, to be taken up from the top level.
static void markConnectedFaces(ElementRecord* face, int depth)
{
    if (face->mark)
        return;
    face->mark = 1;          // visited
    face->removalMark = 0;   // no longer deferred
    for (int j = 0; j < faceEdgeCount(face); j++) {
        FaceEdgeEntry* entry = &gFaceEdgeTable[faceEdgeIndex(face, j)];
        if (entry->visitMark)
            continue;
        entry->visitMark = 1;
        for (int k = 0; k < entry->faceCount; k++) {
            ElementRecord* other = entry->faces[k];
            if (depth + 1 < kFaceGroupDepthLimit)
                markConnectedFaces(other, depth + 1);
            else if (!other->mark)
                other->removalMark = 1; // deferred
        }
    }
}

// Marks the group of the working list's first face, resuming at deferred faces until
// none is left.
static void markFirstGroup(ElementRecord** working, int count)
{
    for (int f = 0; f < count; f++) {
        working[f]->mark = 0;
        working[f]->removalMark = 0;
    }
    for (int i = 0; i < gFaceEdgeCount; i++)
        gFaceEdgeTable[i].visitMark = 0;
    markConnectedFaces(working[0], 0);
    bool deferred = true;
    while (deferred) {
        deferred = false;
        for (int f = 1; f < count; f++) {
            if (!working[f]->removalMark)
                continue;
            deferred = true;
            markConnectedFaces(working[f], 0);
        }
    }
}

void groupFacesIntoMeshes()
{
    ElementRecord** working = gGeneratedElementList;
    int count = gGeneratedElementCount;
    gGeneratedElementList = nullptr;
    while (count > 0) {
        markFirstGroup(working, count);
        int visited = 0;
        for (int f = 0; f < count; f++)
            visited += working[f]->mark;
        gGeneratedElementList = (ElementRecord**)allocZeroedArray(visited, sizeof(ElementRecord*));
        gGeneratedElementCapacity = visited;
        gGeneratedElementCount = 0;
        int rest = 0;
        for (int f = 0; f < count; f++) {
            ElementRecord* face = working[f];
            if (face->mark)
                gGeneratedElementList[gGeneratedElementCount++] = face;
            else
                working[rest++] = face;
        }
        for (int f = 0; f < gGeneratedElementCount; f++)
            gGeneratedElementList[f]->mark = 0;
        makeSurfaceMeshFromFaceGroup();
        count = rest;
    }
    freeBlock(working);
    gGeneratedElementList = nullptr;
    gGeneratedElementCount = 0;
    gGeneratedElementCapacity = 0;
}

void buildSurfaceMeshesFromFaces()
{
    if (gGeneratedElementCount == 0)
        return;
    buildFaceEdgeTable();
    splitFaceEdgesAtCreases();
    groupFacesIntoMeshes();
    gFaceEdgeTable = (FaceEdgeEntry*)freeBlockReturningNull(gFaceEdgeTable);
    gFaceEdgeCount = 0;
    gFaceEdgeCapacity = 0;
}
