// Nodes and key points through their scratch records: a caller fills the scratch
// record's position and commits it; the commit either finds an existing record at the
// same place (within gCoincidenceTolerance) or moves the scratch record into its table
// and makes a fresh one. Also the generators' side-node list and key-point removal.
//
// Design notes: the scratch records always exist after start-up. When a commit finds an
// existing record the scratch record keeps the caller's data and serves the next caller.
#include "core/objects.h"

#include <cstring>

#include "core/memory.h"
#include "core/tables.h"

NodeRecord* gScratchNode = nullptr;          // made by resetNodeTable
NodeRecord* gScratchNode2 = nullptr;         // made by allocModelWorkspace
PointRecord* gScratchPoint = nullptr;        // made by resetPointTable
PointRecord* gScratchPoints[3] = {};         // made by allocModelWorkspace
uint8_t gNodeMergingOn = 1;                  // on at start-up
PointRecord* gCurrentPoint = nullptr;        // none until a curve tool picks one
NodeRecord** gSideNodeList = nullptr;        // built by markNodesOnCurvesAndMeshes
int gSideNodeCount = 0;                      // entries in use
int gSideNodeCapacity = 0;                   // allocated entries

// ---------------------------------------------------------------------------------------
// Nodes
// ---------------------------------------------------------------------------------------

NodeRecord* newNodeRecord()
{
    return (NodeRecord*)allocZeroedArray(1, sizeof(NodeRecord));
}

// Empties the node table (the records are not freed here) and makes a fresh scratch node.
void resetNodeTable()
{
    gNodeCount = 0;
    freeBlock(gScratchNode);
    gScratchNode = newNodeRecord();
}

// The scratch node joins the table at the count; a fresh scratch node takes its place.
void appendScratchNode()
{
    growNodeTable(gNodeCount);
    gScratchNode->index = gNodeCount;
    gNodeTable[gNodeCount] = gScratchNode;
    gNodeCount++;
    gScratchNode = newNodeRecord();
}

static void copyCoords(double* dst, const double* src)
{
    dst[0] = src[0];
    dst[1] = src[1];
    dst[2] = src[2];
}

// The node at `index` of a search, appending the scratch node when the search found
// none (index equal to the count).
static NodeRecord* takeFoundOrAppend(int index)
{
    if (index == gNodeCount)
        appendScratchNode();
    return gNodeTable[index];
}

NodeRecord* findOrAddNode(const double* coords)
{
    if (coords != gScratchNode->pos)
        copyCoords(gScratchNode->pos, coords);
    return takeFoundOrAppend(findNodeAt(gScratchNode));
}

NodeRecord* commitScratchNode()
{
    if (gNodeMergingOn)
        return findOrAddNode(gScratchNode->pos);
    appendScratchNode();
    return gNodeTable[gNodeCount - 1];
}

// With merging on every node is a candidate; with it off only the nodes the running
// mesh command made (from gFirstGeneratedNode on).
NodeRecord* addNodeAt(const double* coords)
{
    copyCoords(gScratchNode->pos, coords);
    int index = gNodeMergingOn ? findNodeAt(gScratchNode) : findGeneratedNodeAt(gScratchNode);
    return takeFoundOrAppend(index);
}

NodeRecord* appendNodeAt(const double* coords)
{
    copyCoords(gScratchNode->pos, coords);
    appendScratchNode();
    return gNodeTable[gNodeCount - 1];
}

// ---------------------------------------------------------------------------------------
// Side-node list
// ---------------------------------------------------------------------------------------

// Visits every node of the curve segments (when withCurves) and of surface meshes from
// firstMesh on, chain by chain, then mesh by mesh.
typedef void (*NodeVisitor)(NodeRecord* node);

static void visitCurveAndMeshNodes(bool withCurves, int firstMesh, NodeVisitor visit)
{
    if (withCurves)
        for (int c = 0; c < gCurveCount; c++)
            for (CurveRecord* seg = gCurveTable[c]; seg; seg = seg->next)
                for (int k = 0; k < seg->nodeCount; k++)
                    if (seg->nodes[k])
                        visit(seg->nodes[k]);
    for (int m = firstMesh < 0 ? 0 : firstMesh; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        if (!mesh)
            continue;
        for (int k = 0; k < mesh->nodeCount; k++)
            if (mesh->nodes[k])
                visit(mesh->nodes[k]);
    }
}

static int gDistinctCount = 0; // nodes counted by the marking pass below

static void clearUseCount(NodeRecord* node) { node->useCount = 0; }

static void countDistinct(NodeRecord* node)
{
    if (node->useCount == 0) {
        node->useCount = 1;
        gDistinctCount++;
    }
}

static void takeDistinct(NodeRecord* node)
{
    if (node->useCount == 1) {
        node->useCount = 0;
        gSideNodeList[gSideNodeCount++] = node;
    }
}

// A new side-node list of exactly `count` slots (the old one is freed).
static void allocSideNodeList(int count)
{
    freeBlock(gSideNodeList);
    gSideNodeList = (NodeRecord**)allocZeroedArray(count, sizeof(NodeRecord*));
    gSideNodeCount = 0;
    gSideNodeCapacity = count;
}

// Lists each distinct node of the curve segments (only when firstMesh is 0) and of the
// surface meshes from firstMesh on, once, in that order. Leaves their use counts at 0.
void markNodesOnCurvesAndMeshes(int firstMesh)
{
    bool withCurves = firstMesh == 0;
    visitCurveAndMeshNodes(withCurves, firstMesh, clearUseCount);
    gDistinctCount = 0;
    visitCurveAndMeshNodes(withCurves, firstMesh, countDistinct);
    allocSideNodeList(gDistinctCount);
    visitCurveAndMeshNodes(withCurves, firstMesh, takeDistinct);
}

// The same over n given node lists (lists[i] holding counts[i] nodes).
void collectSideNodesOfLists(int n, NodeRecord*** lists, const int* counts)
{
    NodeVisitor passes[3] = {clearUseCount, countDistinct, takeDistinct};
    gDistinctCount = 0;
    for (int p = 0; p < 3; p++) {
        if (p == 2)
            allocSideNodeList(gDistinctCount);
        for (int i = 0; i < n; i++)
            for (int k = 0; k < counts[i]; k++)
                if (lists[i][k])
                    passes[p](lists[i][k]);
    }
}

// The first side node coinciding with the scratch node, or null.
static NodeRecord* findSideNodeAtScratch()
{
    for (int i = 0; i < gSideNodeCount; i++)
        if (pointsCoincide(gSideNodeList[i]->pos, gScratchNode->pos, gCoincidenceTolerance))
            return gSideNodeList[i];
    return nullptr;
}

// Reuses a coinciding side node, or appends the scratch node both to the side-node list
// (growing a full list by 100) and to the node table.
NodeRecord* findOrAddSideNode(const double* coords)
{
    copyCoords(gScratchNode->pos, coords);
    NodeRecord* found = findSideNodeAtScratch();
    if (found)
        return found;
    if (gSideNodeCount >= gSideNodeCapacity) {
        gSideNodeList = (NodeRecord**)reallocArray(gSideNodeList, gSideNodeCapacity + kSideNodeListStep,
                                                   sizeof(NodeRecord*));
        gSideNodeCapacity += kSideNodeListStep;
    }
    gSideNodeList[gSideNodeCount++] = gScratchNode;
    appendScratchNode();
    return gNodeTable[gNodeCount - 1];
}

NodeRecord* commitScratchSideNode(int reuse)
{
    if (reuse) {
        NodeRecord* found = findSideNodeAtScratch();
        if (found)
            return found;
    }
    appendScratchNode();
    return gNodeTable[gNodeCount - 1];
}

// The list is freed; its nodes belong to the node table.
void freeSideNodeList()
{
    gSideNodeList = (NodeRecord**)freeBlockReturningNull(gSideNodeList);
    gSideNodeCount = 0;
    gSideNodeCapacity = 0;
}

// ---------------------------------------------------------------------------------------
// Key points
// ---------------------------------------------------------------------------------------

static PointRecord* newPointRecord()
{
    return (PointRecord*)allocZeroedArray(1, sizeof(PointRecord));
}

void resetPointTable()
{
    gPointCount = 0;
    freeBlock(gScratchPoint);
    gScratchPoint = newPointRecord();
}

void appendScratchPoint()
{
    growPointTable(gPointCount);
    gPointTable[gPointCount] = gScratchPoint;
    gPointCount++;
    gScratchPoint = newPointRecord();
}

PointRecord* findOrAddPoint(const double* coords)
{
    copyCoords(gScratchPoint->pos, coords);
    int index = findPointIndex(gScratchPoint);
    if (index == gPointCount)
        appendScratchPoint();
    return gPointTable[index];
}

void setCurveEndPointCoords(CurveRecord* curve, const double* start, const double* end)
{
    copyCoords(curve->startPoint->pos, start);
    copyCoords(curve->endPoint->pos, end);
}

// Frees the point at `index`, moves the later points down one slot, nulls the freed
// last slot and gives back a step of the table when the count allows.
void removePointAt(int index)
{
    if (index < 0 || index >= gPointCount)
        return;
    PointRecord* point = gPointTable[index];
    gPointCount--;
    if (point == gCurrentPoint)
        gCurrentPoint = nullptr;
    freeBlock(point);
    for (int i = index; i < gPointCount; i++)
        gPointTable[i] = gPointTable[i + 1];
    gPointTable[gPointCount] = nullptr;
    shrinkPointTable(gPointCount);
}

void removeLastPoint()
{
    if (gPointCount > 0)
        removePointAt(gPointCount - 1);
}

void freeAllPoints()
{
    for (int i = 0; i < gPointCount; i++) {
        freeBlock(gPointTable[i]);
        gPointTable[i] = nullptr;
    }
    gCurrentPoint = nullptr;
    gPointCount = 0;
}
