// Polyline curves made from outlines: the mesh commands and curve modelling turn an
// outline (a collapsed multi-segment chain, an offset or revolved edge) into one segment
// curve of type 37 with its key points, line elements and grading.
#include "model/regions.h"

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/vector_math.h"
#include "core/services.h"
#include "model/curves.h"

const int16_t kCurveSegmentType = 37; // polyline through node chains

// Number of the outline's division points that carry a node, or -1 when every such node
// is the node of the first division point (the outline collapses onto one node).
static int countDistinctNodePoints(const Outline* outline)
{
    int count = 0;
    bool distinct = false;
    NodeRecord* first = outline->divisionCount > 0 ? outline->divisionPoints[0]->node : nullptr;
    for (int j = 0; j < outline->divisionCount; j++) {
        NodeRecord* node = outline->divisionPoints[j]->node;
        if (!node)
            continue;
        count++;
        if (node != first)
            distinct = true;
    }
    return distinct ? count : -1;
}

// Division-point mode: the curve lists the outline's division points, the nodes of those
// that carry one and the positions of all of them. The old division points of a given
// curve stay (the outline lists them); its old lists are released.
static CurveRecord* fillCurveFromDivisionPoints(const Outline* outline, CurveRecord* curve)
{
    int nodeCount = countDistinctNodePoints(outline);
    if (nodeCount < 0)
        return nullptr;
    if (!curve)
        curve = newCurveRecord();
    freeBlock(curve->nodes);
    freeBlock(curve->divisionPoints);
    freeBlock(curve->points);
    curve->points = nullptr;
    curve->nodeCount = (int16_t)nodeCount;
    curve->divisionCount = outline->divisionCount;
    curve->pointCount = outline->divisionCount;
    curve->type = kCurveSegmentType;
    allocCurvePoints(curve);
    curve->nodes = (NodeRecord**)allocZeroedArray(nodeCount, sizeof(NodeRecord*));
    curve->divisionPoints = (DivisionPoint**)allocZeroedArray(outline->divisionCount, sizeof(DivisionPoint*));
    int n = 0;
    for (int j = 0; j < outline->divisionCount; j++) {
        DivisionPoint* point = outline->divisionPoints[j];
        curve->divisionPoints[j] = point;
        if (point->node)
            curve->nodes[n++] = point->node;
        for (int k = 0; k < 3; k++)
            curve->points[j][k] = point->pos[k];
    }
    return curve;
}

// Node mode (no division points): the curve lists the outline's nodes and positions.
static CurveRecord* fillCurveFromNodes(const Outline* outline, CurveRecord* curve)
{
    if (outline->nodeCount <= 0)
        return nullptr;
    if (curve)
        freeCurveChainLists(curve);
    else
        curve = newCurveRecord();
    curve->nodeCount = outline->nodeCount;
    curve->pointCount = outline->nodeCount;
    curve->type = kCurveSegmentType;
    allocCurvePoints(curve);
    curve->nodes = (NodeRecord**)allocZeroedArray(outline->nodeCount, sizeof(NodeRecord*));
    for (int i = 0; i < outline->nodeCount; i++) {
        curve->nodes[i] = outline->nodes[i];
        for (int k = 0; k < 3; k++)
            curve->points[i][k] = outline->nodes[i]->pos[k];
    }
    return curve;
}

// End factor of the grading that keeps the last interval's length relative to the
// first: (1 - p[n-2]) / p[1] over the nodes' arc-length parameters p.
static double lastIntervalFactor(const CurveRecord* curve)
{
    int n = curve->nodeCount;
    if (n < 3)
        return 1.0;
    double total = 0.0;
    for (int i = 1; i < n; i++)
        total += pointDistance(curve->nodes[i - 1]->pos, curve->nodes[i]->pos);
    double first = pointDistance(curve->nodes[0]->pos, curve->nodes[1]->pos);
    double last = pointDistance(curve->nodes[n - 2]->pos, curve->nodes[n - 1]->pos);
    if (total <= 0.0 || first <= 0.0)
        return 1.0;
    return (last / total) / (first / total);
}

// A polyline curve through the outline, made in `curve` when one is given, else new;
// null when the outline has no node or collapses onto one node. The curve gets its key
// points, its flags, its line elements and a grading that keeps the end intervals.
CurveRecord* curveFromOutline(const Outline* outline, CurveRecord* curve)
{
    if (gSubdivisionCount >= 1)
        curve = fillCurveFromDivisionPoints(outline, curve);
    else
        curve = fillCurveFromNodes(outline, curve);
    if (!curve)
        return nullptr;
    curve->startPoint = findOrAddPoint(curve->points[0]);
    curve->endPoint = findOrAddPoint(curve->points[curve->pointCount - 1]);
    curve->next = nullptr;
    curve->active = 1;
    curve->visible = 1;
    curve->viewFlag = 1;
    curve->hideEnabled = 1;
    curve->stageDisplay = 1;
    curve->scratch = 1;
    curve->keep = gGeometricKind == kGeometricKindLine ? 1 : 0;
    setDivisionNodeParameters(curve);
    buildLineElementsOfChain(curve);
    setChainDivisionGrading(curve, 1.0, lastIntervalFactor(curve));
    return curve;
}
