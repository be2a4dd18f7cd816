// Curve segments: the constructor with its made-state flags, point arrays with the
// control-point notice, the line and polyline curves generators make between nodes,
// and division points. Called by curve and surface modelling, the generators, the model
// files and the greenhouse generator.
#include "core/objects.h"

#include <cstdio>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/services.h"

CurveRecord* gScratchCurve = nullptr;   // made by allocModelWorkspace
CurveRecord* gScratchCurve2 = nullptr;  // made by allocModelWorkspace
uint8_t gDefaultSplineDegree = 3;       // cubic splines

static bool gControlPointNoticeShown = false; // the control-point notice is shown once per run

// A new segment: empty name, visible, active, scratch and keep flags set, the layer of
// new objects, spline degree gDefaultSplineDegree, scale factors 1.0, every list empty.
CurveRecord* newCurveRecord()
{
    CurveRecord* c = (CurveRecord*)allocZeroedArray(1, sizeof(CurveRecord));
    c->active = 1;
    c->visible = 1;
    c->viewFlag = 1;
    c->hideEnabled = 1;
    c->stageDisplay = 1;
    c->scratch = 1;
    c->keep = 1;
    c->layer = layerOfNewObject();
    c->degree = gDefaultSplineDegree;
    c->scale[0] = 1.0;
    c->scale[1] = 1.0;
    return c;
}

static bool isSplineType(int16_t type)
{
    return type == 31 || type == 32 || type == 33;
}

// Allocates the point array for the point count. A spline of 1000 or more control points
// is reported once per run; it keeps all its points.
void allocCurvePoints(CurveRecord* curve)
{
    if (curve->pointCount <= 0)
        return;
    if (isSplineType(curve->type) && curve->pointCount >= kControlPointLimit && !gControlPointNoticeShown) {
        gControlPointNoticeShown = true;
        char text[96];
        std::snprintf(text, sizeof text, "The number of control points exceeds the limit, %d", kControlPointLimit);
        tellUser(text);
    }
    curve->points = (double(*)[3])allocZeroedArray(curve->pointCount, 3 * sizeof(double));
}

// Sets the point count to n: a first array is allocated, a changed count resizes the
// array (new points are not cleared), and 0 frees it.
void resizeCurvePoints(CurveRecord* curve, int16_t n)
{
    int16_t old = curve->pointCount;
    if (n <= 0) {
        curve->points = (double(*)[3])freeBlockReturningNull(curve->points);
        curve->pointCount = 0;
        return;
    }
    if (!curve->points || old == 0) {
        freeBlock(curve->points);
        curve->points = (double(*)[3])allocZeroedArray(n, 3 * sizeof(double));
    } else if (n != old) {
        curve->points = (double(*)[3])reallocArray(curve->points, n, 3 * sizeof(double));
    }
    curve->pointCount = n;
}

void resizeCurvePointsDup(CurveRecord* curve, int16_t n)
{
    resizeCurvePoints(curve, n);
}

DivisionPoint* newDivisionPoint()
{
    return (DivisionPoint*)allocZeroedArray(1, sizeof(DivisionPoint));
}

// A new 2-node line element on (a, b).
static ElementRecord* newLineElementOn(NodeRecord* a, NodeRecord* b)
{
    ElementRecord* e = newElementRecord(2, kElementKindLine);
    e->nodes[0] = a;
    e->nodes[1] = b;
    return e;
}

// Fills `count` division points from index `first` evenly from a to b; the first one
// carries a (when carryStart) and the last one b.
static void fillDivisionRun(DivisionPoint** points, int first, int intervals, NodeRecord* a, NodeRecord* b)
{
    for (int k = 0; k <= intervals; k++) {
        DivisionPoint* d = points[first + k];
        double t = (double)k / (double)intervals;
        for (int i = 0; i < 3; i++)
            d->pos[i] = a->pos[i] + t * (b->pos[i] - a->pos[i]);
        if (k == 0)
            d->node = a;
        if (k == intervals)
            d->node = b;
    }
}

// Division points of a node chain: gSubdivisionCount intervals between consecutive
// nodes, shared points at the inner nodes; none when the count is not positive.
static void makeDivisionPoints(CurveRecord* c, NodeRecord** nodes, int nodeCount)
{
    int sub = gSubdivisionCount;
    if (sub <= 0) {
        c->divisionCount = 0;
        return;
    }
    int count = (nodeCount - 1) * sub + 1;
    c->divisionPoints = (DivisionPoint**)allocZeroedArray(count, sizeof(DivisionPoint*));
    for (int k = 0; k < count; k++)
        c->divisionPoints[k] = newDivisionPoint();
    for (int n = 0; n + 1 < nodeCount; n++)
        fillDivisionRun(c->divisionPoints, n * sub, sub, nodes[n], nodes[n + 1]);
    c->divisionCount = (int16_t)count;
}

// A segment through the given nodes: points at the node positions, one line element per
// pair, key points found or added at both ends, and its division points.
static CurveRecord* newCurveThroughNodes(int16_t type, NodeRecord** nodes, int nodeCount)
{
    CurveRecord* c = newCurveRecord();
    c->type = type;
    c->nodeCount = (int16_t)nodeCount;
    c->pointCount = (int16_t)nodeCount;
    c->elementCount = (int16_t)(nodeCount - 1);
    allocCurvePoints(c);
    c->nodes = (NodeRecord**)allocZeroedArray(nodeCount, sizeof(NodeRecord*));
    c->elements = (ElementRecord**)allocZeroedArray(nodeCount - 1, sizeof(ElementRecord*));
    for (int n = 0; n < nodeCount; n++) {
        c->nodes[n] = nodes[n];
        for (int i = 0; i < 3; i++)
            c->points[n][i] = nodes[n]->pos[i];
    }
    for (int n = 0; n + 1 < nodeCount; n++)
        c->elements[n] = newLineElementOn(nodes[n], nodes[n + 1]);
    c->startPoint = findOrAddPoint(nodes[0]->pos);
    c->endPoint = findOrAddPoint(nodes[nodeCount - 1]->pos);
    makeDivisionPoints(c, nodes, nodeCount);
    return c;
}

CurveRecord* newLineCurveBetweenNodes(NodeRecord* a, NodeRecord* b)
{
    NodeRecord* nodes[2] = {a, b};
    return newCurveThroughNodes(1, nodes, 2);
}

CurveRecord* newPolylineCurveThroughNodes(NodeRecord* a, NodeRecord* m, NodeRecord* b)
{
    NodeRecord* nodes[3] = {a, m, b};
    return newCurveThroughNodes(36, nodes, 3);
}
