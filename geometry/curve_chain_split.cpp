// Splitting curve chains: an undivided chain at a key point (located, cut or parted at a
// joint, its pieces put in its place at the end of the curve table), and a divided chain
// at one of its nodes (the pieces share out the nodes, line elements and division points).
#include "geometry/curve_chain_split.h"

#include <initializer_list>

#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "geometry/chain_node_parameters.h"
#include "geometry/curve_commands.h"
#include "geometry/curve_split.h"
#include "geometry/element_copy.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "model/regions.h"

// Removes the chain from the curve table, closing the gap.
static void removeFromCurveTable(const CurveRecord* chain)
{
    for (int i = 0; i < gCurveCount; i++) {
        if (gCurveTable[i] != chain)
            continue;
        for (int k = i; k + 1 < gCurveCount; k++)
            gCurveTable[k] = gCurveTable[k + 1];
        gCurveTable[--gCurveCount] = nullptr;
        return;
    }
}

// Frees a discarded piece (a closed curve reopened): its records and point arrays only,
// since copied segments share the lists' contents with the original.
static void freePieceRecords(CurveRecord* piece)
{
    while (piece) {
        CurveRecord* next = piece->next;
        freeBlock(piece->points);
        freeBlock(piece->nodes);
        freeBlock(piece->elements);
        freeBlock(piece->divisionPoints);
        freeBlock(piece);
        piece = next;
    }
}

// Appends a piece to the curve table with its scratch flag clear.
static void appendPiece(CurveRecord* piece)
{
    if (!piece)
        return;
    piece->scratch = 0;
    growCurveTable(gCurveCount);
    gCurveTable[gCurveCount++] = piece;
}

// The segment of the chain ending at the split point (a joint), or null.
static CurveRecord* segmentEndingAtSplit(CurveRecord* chain)
{
    for (CurveRecord* s = chain; s && s->next; s = s->next)
        if (s->endPoint == gSplitPoint)
            return s;
    return nullptr;
}

// The pieces of a chain that was divided into one element: each is divided into one
// element again, evenly (the division count is put back afterwards, the ratio stays 1).
static void divideEachPieceOnce(CurveRecord* first, CurveRecord* second)
{
    int16_t savedCount = gDivisionCount;
    gDivisionCount = 1;
    gDivisionRatio = 1.0;
    for (CurveRecord* piece : {first, second})
        if (piece && piece->type != -1) {
            redivideCurveChain(piece);
            setChainDivisionGrading(piece, 1.0, 1.0);
        }
    gDivisionCount = savedCount;
}

int splitCurveAtPoint(CurveRecord* chain, uint8_t recordParent)
{
    if (!chain)
        return 0;
    markCurvesUsedByMeshes();
    // A chain divided into more than one element is refused; one divided into a single
    // element is split and each piece divided into one element again.
    if (chain->nodeCount > 2)
        return -1;
    gSplitSegmentIndex = 0;
    if (!splitSegmentByType(chain, gSplitPoint->pos))
        return 0;
    const int index = findPointIndex(gSplitPoint);
    if (index < gPointCount)
        gSplitPoint = gPointTable[index];
    gSplitSegmentCursor = 0;
    if (gSplitPoint == chain->startPoint || gSplitPoint == curveChainEndPoint(chain))
        return 0;
    CurveRecord* first = nullptr;
    CurveRecord* second = nullptr;
    CurveRecord* joint = segmentEndingAtSplit(chain);
    if (joint) {
        gSplitPoint->useCount = 1;
        first = chain;
        second = joint->next;
        joint->next = nullptr;
    } else {
        for (CurveRecord* s = chain; s; s = s->next)
            s->type = s->importWord;
        gSplitPoint->useCount = 1;
        splitCurveChainAt(chain, &first, &second);
        for (CurveRecord* piece : {first, second})
            if (piece) {
                piece->displayPtr = chain->displayPtr;
                piece->layer = chain->layer;
                if (recordParent)
                    piece->link = chain;
            }
        if (chain->nodeCount == 2)
            divideEachPieceOnce(first, second);
    }
    removeFromCurveTable(chain);
    if (first && first->type == -1) {
        freePieceRecords(first);
        first = nullptr;
    }
    if (second && second->type == -1) {
        freePieceRecords(second);
        second = nullptr;
    }
    appendPiece(first);
    appendPiece(second);
    if (!chain->scratch && chain != first)
        freeCurveRecord(chain);
    purgeUnusedNodes();
    return 1;
}

// ---------------------------------------------------------------------------------------
// Divided chains
// ---------------------------------------------------------------------------------------

// Makes the piece's lists: nodes from..from+count-1, line elements like the old ones
// from..from+count-2, and `divisions` division points copied from index firstDivision.
static void giveShareOfLists(CurveRecord* piece, const CurveRecord* segment, int from, int count,
                             int firstDivision, int divisions)
{
    piece->nodeCount = (int16_t)count;
    piece->nodes = (NodeRecord**)allocZeroedArray(count, sizeof(NodeRecord*));
    for (int i = 0; i < count; i++)
        piece->nodes[i] = segment->nodes[from + i];
    int elements = count - 1;
    if (from + elements > segment->elementCount)
        elements = segment->elementCount - from;
    if (elements < 0)
        elements = 0;
    piece->elementCount = (int16_t)elements;
    piece->elements = (ElementRecord**)allocZeroedArray(elements, sizeof(ElementRecord*));
    for (int i = 0; i < elements; i++) {
        const ElementRecord* old = segment->elements[from + i];
        ElementRecord* e = newElementLike(old, kElementKindLine);
        for (int k = 0; k < old->nodeCount && k < e->nodeCount; k++)
            e->nodes[k] = old->nodes[k];
        e->mark = old->mark;
        piece->elements[i] = e;
    }
    if (firstDivision + divisions > segment->divisionCount)
        divisions = segment->divisionCount - firstDivision;
    if (divisions < 0)
        divisions = 0;
    piece->divisionCount = (int16_t)divisions;
    piece->divisionPoints = (DivisionPoint**)allocZeroedArray(divisions, sizeof(DivisionPoint*));
    for (int i = 0; i < divisions; i++) {
        piece->divisionPoints[i] = newDivisionPoint();
        copyPointCoords(segment->divisionPoints[firstDivision + i], piece->divisionPoints[i]);
    }
}

// The segment of the chain whose node list holds the node, walked together with the
// first piece's segments; its position in the list goes to *k.
static CurveRecord* findSplitSegment(CurveRecord* chain, CurveRecord* firstPiece,
                                     const NodeRecord* node, int* k, CurveRecord** pieceSegment)
{
    CurveRecord* f = firstPiece;
    for (CurveRecord* s = chain; s; s = s->next) {
        for (int i = 0; i < s->nodeCount; i++)
            if (s->nodes[i] == node) {
                *k = i;
                *pieceSegment = f;
                return s;
            }
        f = f ? f->next : nullptr;
    }
    return nullptr;
}

int splitMeshedCurveAtNode(CurveRecord* chain, NodeRecord* node, CurveRecord** pair)
{
    if (!chain || (chain->nodeCount > 0 && chain->nodes[0] == node) ||
        node == lastNodeOfCurveChain(chain))
        return 0;
    gSplitSegmentIndex = 0;
    gDisplayPointCount = 0;
    if (!splitSegmentByType(chain, node->pos))
        findNearestDisplayPoint(chain, node->pos);
    for (CurveRecord* s = chain; s; s = s->next)
        s->type = s->importWord;
    for (int i = 0; i < 3; i++)
        gScratchPoint->pos[i] = node->pos[i];
    const int index = findPointIndex(gScratchPoint);
    if (index == gPointCount)
        appendScratchPoint();
    gSplitPoint = gPointTable[index];
    gSplitSegmentCursor = 0;
    CurveRecord* first = nullptr;
    CurveRecord* second = nullptr;
    splitCurveChainAt(chain, &first, &second);
    int k = -1;
    CurveRecord* pieceSegment = nullptr;
    CurveRecord* segment = findSplitSegment(chain, first, node, &k, &pieceSegment);
    if (segment && k < segment->nodeCount - 1 && pieceSegment && second) {
        const int n = segment->nodeCount, r = n - k;
        const int firstDivisions = divisionPointCount((int16_t)(k + 1));
        giveShareOfLists(pieceSegment, segment, 0, k + 1, 0, firstDivisions);
        giveShareOfLists(second, segment, k, r, firstDivisions - 1, divisionPointCount((int16_t)r));
    }
    updateChainNodeParameters(first);
    updateChainNodeParameters(second);
    if (first && first->type == -1) {
        freePieceRecords(first);
        first = nullptr;
    }
    if (second && second->type == -1) {
        freePieceRecords(second);
        second = nullptr;
    }
    pair[0] = first;
    pair[1] = second;
    return 1;
}
