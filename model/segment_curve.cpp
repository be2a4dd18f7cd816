// Segment curves through node runs, appended to the curve table.
#include "model/curves.h"

#include "core/objects.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "core/tables.h"

static const int16_t kSegmentCurveType = 37; // segment curve made from node chains
static const int16_t kLineCurveType = 1;     // straight line

// Division points of the run: gSubdivisionCount even intervals between consecutive
// nodes, the points at the nodes carrying them; none when the count is not positive.
static void makeRunDivisionPoints(CurveRecord* curve, NodeRecord** nodes, int count)
{
    int sub = gSubdivisionCount;
    if (sub <= 0)
        return;
    int total = (count - 1) * sub + 1;
    curve->divisionPoints = (DivisionPoint**)allocZeroedArray(total, sizeof(DivisionPoint*));
    for (int k = 0; k < total; k++)
        curve->divisionPoints[k] = newDivisionPoint();
    for (int n = 0; n + 1 < count; n++) {
        for (int k = 0; k <= sub; k++) {
            DivisionPoint* point = curve->divisionPoints[n * sub + k];
            double t = (double)k / (double)sub;
            for (int i = 0; i < 3; i++)
                point->pos[i] = nodes[n]->pos[i] + t * (nodes[n + 1]->pos[i] - nodes[n]->pos[i]);
            if (k == 0)
                point->node = nodes[n];
            if (k == sub)
                point->node = nodes[n + 1];
        }
    }
    curve->divisionCount = (int16_t)total;
}

CurveRecord* newSegmentCurveThroughNodes(NodeRecord** nodes, int count)
{
    CurveRecord* curve = newCurveRecord();
    curve->type = count == 2 ? kLineCurveType : kSegmentCurveType;
    curve->nodeCount = (int16_t)count;
    curve->pointCount = (int16_t)count;
    curve->elementCount = (int16_t)(count - 1);
    allocCurvePoints(curve);
    curve->nodes = (NodeRecord**)allocZeroedArray(count, sizeof(NodeRecord*));
    curve->elements = (ElementRecord**)allocZeroedArray(count - 1, sizeof(ElementRecord*));
    for (int n = 0; n < count; n++) {
        curve->nodes[n] = nodes[n];
        for (int i = 0; i < 3; i++)
            curve->points[n][i] = nodes[n]->pos[i];
    }
    for (int n = 0; n + 1 < count; n++) {
        ElementRecord* element = newElementRecord(2, kElementKindLine);
        element->nodes[0] = nodes[n];
        element->nodes[1] = nodes[n + 1];
        curve->elements[n] = element;
    }
    curve->startPoint = findOrAddPoint(nodes[0]->pos);
    curve->endPoint = findOrAddPoint(nodes[count - 1]->pos);
    makeRunDivisionPoints(curve, nodes, count);
    growCurveTable(gCurveCount);
    gCurveTable[gCurveCount++] = curve;
    return curve;
}
