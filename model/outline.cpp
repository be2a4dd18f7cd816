// Outlines built from curve chains: the counting helpers of nodes and division points
// along an edge, the outline's lifecycle, building an outline through chains taken end to
// end with oriented end tangents, reversing it, and snapping it onto candidate points.
// Called by the mesh commands, the mesh finisher, curve modelling and mesh editing.
#include "model/regions.h"

#include "core/objects.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "core/vector_math.h"
#include "model/curves.h"
#include "model/mesh_objects.h"

// ---- Counting helpers --------------------------------------------------------------------------

int16_t divisionPointCount(int16_t nodeCount)
{
    if (gSubdivisionCount <= 0)
        return 0;
    return (int16_t)(gSubdivisionCount * (nodeCount - 1) + 1);
}

// Without division points every point is a node, so the count stays as given.
int16_t divisionNodeCount(int16_t divisionCount)
{
    if (gSubdivisionCount <= 0)
        return divisionCount;
    return (int16_t)((divisionCount - 1) / gSubdivisionCount + 1);
}

bool isDivisionMultipleOfOrder(int16_t index)
{
    return gSubdivisionCount <= 0 || index % gSubdivisionCount == 0;
}

// ---- Lifecycle ------------------------------------------------------------------------------------

// A zeroed outline with room for `nodeCount` nodes and their division points, both
// counts set to the room made.
Outline* newOutline(int16_t nodeCount)
{
    Outline* outline = (Outline*)allocZeroedArray(1, sizeof(Outline));
    int16_t divisions = nodeCount > 0 ? divisionPointCount(nodeCount) : 0;
    outline->nodes = (NodeRecord**)allocZeroedArray(nodeCount, sizeof(NodeRecord*));
    outline->divisionPoints = (DivisionPoint**)allocZeroedArray(divisions, sizeof(DivisionPoint*));
    outline->nodeCount = nodeCount;
    outline->divisionCount = divisions;
    outline->nodeCapacity = nodeCount;
    outline->divisionCapacity = divisions;
    return outline;
}

// newOutline with every division point slot holding a fresh division point.
Outline* newOutlineWithDivisionPoints(int16_t nodeCount)
{
    Outline* outline = newOutline(nodeCount);
    for (int j = 0; j < outline->divisionCapacity; j++)
        outline->divisionPoints[j] = newDivisionPoint();
    return outline;
}

// Frees the two arrays and the record; the nodes and division points stay.
void freeOutline(Outline* outline)
{
    if (!outline)
        return;
    freeBlock(outline->nodes);
    freeBlock(outline->divisionPoints);
    freeBlock(outline);
}

void copyPointCoords(const DivisionPoint* source, DivisionPoint* target)
{
    for (int k = 0; k < gModelDimension && k < 3; k++)
        target->pos[k] = source->pos[k];
    target->node = source->node;
}

// ---- Building ----------------------------------------------------------------------------------------

// Appends by reference to the outline's division points and nodes; an entry past the
// room made at creation is dropped rather than written outside the array.
static void appendOutlinePoint(Outline* outline, DivisionPoint* point)
{
    if (outline->divisionCount < outline->divisionCapacity)
        outline->divisionPoints[outline->divisionCount++] = point;
}

static void appendOutlineNode(Outline* outline, NodeRecord* node)
{
    if (outline->nodeCount < outline->nodeCapacity)
        outline->nodes[outline->nodeCount++] = node;
}

// Appends the chain's division points (when division points are in use) and nodes; the
// joint shared with what is already listed, and between consecutive segments, is listed
// once.
void appendChainToOutline(Outline* outline, const CurveRecord* chain)
{
    if (gSubdivisionCount > 0) {
        NodeRecord* q = nullptr;
        if (outline->divisionCount > 0)
            q = outline->divisionPoints[outline->divisionCount - 1]->node;
        for (const CurveRecord* segment = chain; segment; segment = segment->next) {
            for (int j = 0; j < segment->divisionCount; j++) {
                DivisionPoint* point = segment->divisionPoints[j];
                if (q && point->node == q)
                    continue;
                appendOutlinePoint(outline, point);
            }
            q = segment->divisionCount > 0 ? segment->divisionPoints[segment->divisionCount - 1]->node
                                           : nullptr;
        }
    }
    NodeRecord* q = outline->nodeCount > 0 ? outline->nodes[outline->nodeCount - 1] : nullptr;
    for (const CurveRecord* segment = chain; segment; segment = segment->next) {
        for (int i = 0; i < segment->nodeCount; i++) {
            if (segment->nodes[i] != q) {
                appendOutlineNode(outline, segment->nodes[i]);
                q = segment->nodes[i];
            }
        }
    }
}

// Negates `tangent` when it points against the step from `from` to `to`; a zero product
// leaves it unchanged.
static void orientTangentAlong(double* tangent, const double* from, const double* to)
{
    double step[3] = {0.0, 0.0, 0.0};
    double dot = 0.0;
    for (int k = 0; k < gModelDimension && k < 3; k++) {
        step[k] = to[k] - from[k];
        dot += tangent[k] * step[k];
    }
    if (dot < 0.0) {
        for (int k = 0; k < gModelDimension && k < 3; k++)
            tangent[k] = -tangent[k];
    }
}

// Orients both end tangents along the outline's first and last steps, taken between
// division points when it has at least two, else between nodes.
static void orientOutlineTangents(Outline* outline)
{
    int d = outline->divisionCount;
    int n = outline->nodeCount;
    if (d >= 2) {
        orientTangentAlong(outline->startTangent, outline->divisionPoints[0]->pos,
                           outline->divisionPoints[1]->pos);
        orientTangentAlong(outline->endTangent, outline->divisionPoints[d - 2]->pos,
                           outline->divisionPoints[d - 1]->pos);
    } else if (n >= 2) {
        orientTangentAlong(outline->startTangent, outline->nodes[0]->pos, outline->nodes[1]->pos);
        orientTangentAlong(outline->endTangent, outline->nodes[n - 2]->pos, outline->nodes[n - 1]->pos);
    }
}

// The chains must follow one another end to start; the room is computed on that
// assumption: 1 plus, per chain, its distinct nodes minus 1.
Outline* buildOutlineFromCurves(CurveRecord** chains, int16_t count)
{
    int capacity = 1;
    for (int c = 0; c < count; c++)
        capacity += countChainNodes(chains[c]) - 1;
    if (capacity < 0)
        capacity = 0;
    Outline* outline = newOutline((int16_t)capacity);
    outline->nodeCount = 0;
    outline->divisionCount = 0;
    for (int c = 0; c < count; c++)
        appendChainToOutline(outline, chains[c]);
    if (count > 0)
        curveEndTangents(chains[0], outline);
    orientOutlineTangents(outline);
    return outline;
}

// Reverses the division points and nodes in place; the tangents swap ends and turn.
void reverseOutline(Outline* outline)
{
    if (!outline)
        return;
    for (int i = 0, j = outline->divisionCount - 1; i < j; i++, j--) {
        DivisionPoint* point = outline->divisionPoints[i];
        outline->divisionPoints[i] = outline->divisionPoints[j];
        outline->divisionPoints[j] = point;
    }
    for (int i = 0, j = outline->nodeCount - 1; i < j; i++, j--) {
        NodeRecord* node = outline->nodes[i];
        outline->nodes[i] = outline->nodes[j];
        outline->nodes[j] = node;
    }
    for (int k = 0; k < 3; k++) {
        double start = outline->startTangent[k];
        outline->startTangent[k] = -outline->endTangent[k];
        outline->endTangent[k] = -start;
    }
}

// ---- Snapping -------------------------------------------------------------------------------------------

// Index of the candidate for `point`: among the eligible ones (those with a node when the
// point has one) the first coinciding within 1e-6, else the nearest; -1 when none is
// eligible.
static int chooseSnapCandidate(const DivisionPoint* point, DivisionPoint** candidates, int n)
{
    bool needNode = point->node != nullptr;
    for (int i = 0; i < n; i++) {
        if ((!needNode || candidates[i]->node) && pointsCoincide(point->pos, candidates[i]->pos, 1e-6))
            return i;
    }
    int best = -1;
    double bestDistance = 1e29;
    for (int i = 0; i < n; i++) {
        if (needNode && !candidates[i]->node)
            continue;
        double distance = pointDistance(point->pos, candidates[i]->pos);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// A new outline whose division point j copies the source of the candidate chosen for
// the outline's point j; the nodes the chosen sources carry become its nodes. A point
// with no eligible candidate stays a zero point without a node.
Outline* snapOutlineToPoints(const Outline* outline, DivisionPoint** candidates,
                             DivisionPoint** sources, int n)
{
    Outline* result = newOutlineWithDivisionPoints(outline->nodeCount);
    result->nodeCount = 0;
    for (int j = 0; j < outline->divisionCount && j < result->divisionCapacity; j++) {
        int chosen = chooseSnapCandidate(outline->divisionPoints[j], candidates, n);
        if (chosen < 0)
            continue;
        copyPointCoords(sources[chosen], result->divisionPoints[j]);
        if (sources[chosen]->node)
            appendOutlineNode(result, sources[chosen]->node);
    }
    return result;
}
