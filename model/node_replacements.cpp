// Moving the curves onto merged nodes: the node's first link names the node that
// replaces it. Called by the curve clean-up after it merged coincident chain end nodes.
#include "model/curves.h"

#include <cmath>

#include "core/objects.h"
#include "core/tables.h"

static const double kEndPointMatchTolerance = 1e-5; // an end point within this of the old node moves with it

// True when the two positions agree within the end-point tolerance in every coordinate.
static bool isNearPosition(const double* a, const double* b)
{
    for (int i = 0; i < 3; i++)
        if (std::fabs(a[i] - b[i]) > kEndPointMatchTolerance)
            return false;
    return true;
}

// The node that replaces `node`, or null when it has none.
static NodeRecord* replacementOf(const NodeRecord* node)
{
    return node ? (NodeRecord*)node->link : nullptr;
}

// Moves a key point (when given) and a point-array point (when given) that sat on the
// old node onto the replacement's position.
static void moveEndPoints(const NodeRecord* old, const NodeRecord* replacement,
                          PointRecord* keyPoint, double* arrayPoint)
{
    if (keyPoint && isNearPosition(keyPoint->pos, old->pos))
        for (int i = 0; i < 3; i++)
            keyPoint->pos[i] = replacement->pos[i];
    if (arrayPoint && isNearPosition(arrayPoint, old->pos))
        for (int i = 0; i < 3; i++)
            arrayPoint[i] = replacement->pos[i];
}

// Replaces the segment's list nodes, moving its end points with the first and last.
static void replaceSegmentNodes(CurveRecord* segment)
{
    int last = segment->nodeCount - 1;
    for (int k = 0; k <= last; k++) {
        NodeRecord* old = segment->nodes[k];
        NodeRecord* replacement = replacementOf(old);
        if (!replacement)
            continue;
        if (k == 0)
            moveEndPoints(old, replacement, segment->startPoint,
                          segment->pointCount > 0 ? segment->points[0] : nullptr);
        if (k == last)
            moveEndPoints(old, replacement, segment->endPoint,
                          segment->pointCount > 0 ? segment->points[segment->pointCount - 1]
                                                  : nullptr);
        segment->nodes[k] = replacement;
    }
}

// Division points on replaced nodes take the replacement node and its position.
static void replaceDivisionNodes(CurveRecord* segment)
{
    for (int k = 0; k < segment->divisionCount; k++) {
        DivisionPoint* point = segment->divisionPoints ? segment->divisionPoints[k] : nullptr;
        NodeRecord* replacement = point ? replacementOf(point->node) : nullptr;
        if (!replacement)
            continue;
        point->node = replacement;
        for (int i = 0; i < 3; i++)
            point->pos[i] = replacement->pos[i];
    }
}

// Line element nodes take their replacements.
static void replaceElementNodes(CurveRecord* segment)
{
    for (int e = 0; e < segment->elementCount; e++) {
        ElementRecord* element = segment->elements ? segment->elements[e] : nullptr;
        if (!element)
            continue;
        for (int k = 0; k < element->nodeCount; k++) {
            NodeRecord* replacement = replacementOf(element->nodes[k]);
            if (replacement)
                element->nodes[k] = replacement;
        }
    }
}

// Drops repeated consecutive entries of the node list.
static void dropRepeatedNodes(CurveRecord* segment)
{
    if (segment->nodeCount < 2)
        return;
    int kept = 1;
    for (int k = 1; k < segment->nodeCount; k++)
        if (segment->nodes[k] != segment->nodes[kept - 1])
            segment->nodes[kept++] = segment->nodes[k];
    segment->nodeCount = (int16_t)kept;
}

// Frees the line elements whose first and last nodes are the same node, closing the gaps.
static void dropCollapsedElements(CurveRecord* segment)
{
    if (!segment->elements)
        return;
    int kept = 0;
    for (int e = 0; e < segment->elementCount; e++) {
        ElementRecord* element = segment->elements[e];
        bool collapsed = element && element->nodeCount >= 2 &&
                         element->nodes[0] == element->nodes[element->nodeCount - 1];
        if (!collapsed) {
            segment->elements[kept++] = element;
            continue;
        }
        removeElementFromTable(element); // also frees the element
    }
    for (int e = kept; e < segment->elementCount; e++)
        segment->elements[e] = nullptr;
    segment->elementCount = (int16_t)kept;
}

void applyNodeReplacements()
{
    for (int c = 0; c < gCurveCount; c++) {
        for (CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next) {
            if (segment->nodes)
                replaceSegmentNodes(segment);
            replaceDivisionNodes(segment);
            replaceElementNodes(segment);
            if (segment->nodes)
                dropRepeatedNodes(segment);
            dropCollapsedElements(segment);
        }
    }
}
