// The division kernel: graded positions, layer positions, candidate division points by
// segment type (arcs exactly on the arc, every other type on its display polyline) and
// the division nodes found or added through the node coincidence search.
#include "geometry/curve_commands.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "core/vector_math.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "shell/shell.h"

int16_t gDivisionCount = 4;                          // divisions of the next chain divided
double gDivisionRatio = 1.0;                         // uniform until a grading is chosen
double gDivisionStartWeight = 1.0;                   // first division's weight
double gDivisionEndWeight = 1.0;                     // last division's weight
double gDivisionPositions[kMaxDivisionCount + 1] = {}; // positions of the last spacing computed
int gMaxDivisionLimit = kMaxDivisionCount + 1;       // 4001
int16_t gLayerPositionCount = 0;                     // 0 while no layer positions exist

static int gLayerCursor = 0;       // next layer position to place while a chain is sampled
static int gLayerOrder = 1;        // layer steps per division of the chain being divided
static std::unordered_map<NodeRecord*, NodeRecord*> gNodeLinks; // node -> node used in its place

// ---------------------------------------------------------------------------------------
// Positions
// ---------------------------------------------------------------------------------------

void gradedDivisionPositions(int16_t n, double ratio, double* out)
{
    out[0] = 0.0;
    if (n < 1)
        return;
    if (n > 1) {
        // Weights grow by a per division so that the last over the first is the ratio.
        const double a = std::pow(ratio, 1.0 / (n - 1));
        double w = 1.0, total = 0.0;
        for (int j = 0; j < n; j++) {
            total += w;
            w *= a;
        }
        double sum = 0.0;
        w = 1.0;
        for (int j = 1; j < n; j++) {
            sum += w;
            w *= a;
            out[j] = sum / total;
        }
    }
    out[n] = 1.0;
}

void checkDivisionLimit(int16_t n)
{
    if (n + 1 >= gMaxDivisionLimit)
        showNotice("Max division limit exceeded.");
}

// The division count the kernel works with: the notice above the limit, then at most
// the count the position array holds.
static int16_t usableDivisionCount()
{
    checkDivisionLimit(gDivisionCount);
    if (gDivisionCount > kMaxDivisionCount)
        return kMaxDivisionCount;
    return gDivisionCount < 1 ? 1 : gDivisionCount;
}

void computeDivisionSpacing()
{
    gradedDivisionPositions(usableDivisionCount(), gDivisionRatio, gDivisionPositions);
}

void scaleDivisionSpacing(double factor)
{
    computeDivisionSpacing();
    const int16_t n = gDivisionCount > kMaxDivisionCount ? kMaxDivisionCount : (gDivisionCount < 1 ? 1 : gDivisionCount);
    for (int j = 1; j <= n; j++)
        gDivisionPositions[j] *= factor;
}

void scaledDivisionSpacing(int16_t n, double ratio, double length, double* out)
{
    gradedDivisionPositions(n, ratio, out);
    for (int j = 1; j <= n; j++)
        out[j] *= length;
}

void buildLayerPositions()
{
    freeLayerSpacing();
    const int n = gDivisionCount > kMaxDivisionCount ? kMaxDivisionCount : (gDivisionCount < 1 ? 1 : gDivisionCount);
    gLayerOrder = gSubdivisionCount < 1 ? 1 : gSubdivisionCount;
    gLayerPositionCount = (int16_t)(gLayerOrder * n);
    gLayerPositions = (double*)allocZeroedArray(gLayerPositionCount + 1, sizeof(double));
    // Each division's own end is taken as it stands, so the last layer position is the
    // chain length exactly and never falls inside a segment.
    for (int j = 0; j < n; j++) {
        const double from = gDivisionPositions[j], to = gDivisionPositions[j + 1];
        for (int k = 1; k <= gLayerOrder; k++)
            gLayerPositions[j * gLayerOrder + k] =
                k == gLayerOrder ? to : from + (to - from) * k / gLayerOrder;
    }
}

void freeLayerSpacing()
{
    gLayerPositions = (double*)freeBlockReturningNull(gLayerPositions);
    gLayerPositionCount = 0;
}

// ---------------------------------------------------------------------------------------
// Candidate division points
// ---------------------------------------------------------------------------------------

// Appends a candidate point at p to the segment's list.
static void addDivisionPointAt(CurveRecord* segment, const double* p)
{
    DivisionPoint* point = newDivisionPoint();
    for (int c = 0; c < 3; c++)
        point->pos[c] = c < gModelDimension ? p[c] : 0.0;
    segment->divisionPoints[segment->divisionCount++] = point;
}

static void addChainStartDivisionPoint(CurveRecord* segment)
{
    addDivisionPointAt(segment, segment->startPoint->pos);
    gLayerCursor++;
}

static void addChainEndDivisionPoint(CurveRecord* segment)
{
    addDivisionPointAt(segment, segment->endPoint->pos);
    gLayerCursor++;
}

// The point at `position` on the piece from p0 (arc length a) to p1 (arc length b).
static void addInterpolatedDivisionPoint(double position, double a, double b, const double* p0,
                                         const double* p1, CurveRecord* segment)
{
    const double f = b - a < 1e-6 ? 0.0 : (position - a) / (b - a);
    double p[3] = {0.0, 0.0, 0.0};
    for (int c = 0; c < 3; c++)
        p[c] = p0[c] + f * (p1[c] - p0[c]);
    addDivisionPointAt(segment, p);
}

// Arc points at their arc length, exactly on the arc.
static void sampleArcDivisionPoints(CurveRecord* segment)
{
    const double start = segment->geometry[kGeomChainLength];
    const double end = start + segment->geometry[kGeomLength];
    const double* centre = segment->points[0];
    const double radius = segment->geometry[kGeomRadius];
    setPlaneFrameFromNormal(centre, segment->startPoint->pos, &segment->geometry[kGeomNormal]);
    while (gLayerCursor < gLayerPositionCount && gLayerPositions[gLayerCursor] < end) {
        const double position = gLayerPositions[gLayerCursor];
        if (position >= start && radius > 0.0) {
            double theta = (position - start) / radius;
            if (segment->geometry[kGeomSweptAngle] < 0.0)
                theta = -theta;
            double p[3];
            for (int c = 0; c < 3; c++)
                p[c] = centre[c] + radius * std::cos(theta) * gPlaneFrame.axisU[c] +
                       radius * std::sin(theta) * gPlaneFrame.axisV[c];
            addDivisionPointAt(segment, p);
        }
        gLayerCursor++;
    }
}

// Points interpolated along the display polyline in the shared buffer. A position left
// before the segment's start (by a segment that gave no points) is passed over.
static void samplePolylineDivisionPoints(CurveRecord* segment)
{
    const double start = segment->geometry[kGeomChainLength];
    const double end = start + segment->geometry[kGeomLength];
    double a = start, s = start;
    for (int i = 0; i + 1 < gDisplayPointCount; i++) {
        if (gLayerCursor >= gLayerPositionCount || end < gLayerPositions[gLayerCursor])
            break;
        s += pointDistance(gDisplayPointBuffer[i], gDisplayPointBuffer[i + 1]);
        while (gLayerCursor < gLayerPositionCount && gLayerPositions[gLayerCursor] < s) {
            const double position = gLayerPositions[gLayerCursor];
            if (position >= a)
                addInterpolatedDivisionPoint(position, a, s, gDisplayPointBuffer[i],
                                             gDisplayPointBuffer[i + 1], segment);
            gLayerCursor++;
        }
        a = s;
    }
}

void sampleSegmentDivisionPoints(CurveRecord* segment)
{
    const int16_t t = segment->type;
    if (t == kCurvePoint) {
        segment->divisionPoints = nullptr;
        segment->divisionCount = 0;
        segment->nodes = nullptr;
        segment->nodeCount = 0;
        return;
    }
    segment->divisionPoints = (DivisionPoint**)allocZeroedArray(gLayerPositionCount + 1, sizeof(DivisionPoint*));
    segment->divisionCount = 0;
    if (gLayerCursor == 0)
        addChainStartDivisionPoint(segment);
    if (t == kCurveLine) {
        tessellateLineCurve(segment);
        samplePolylineDivisionPoints(segment);
    } else if (isArcOrCircleType(segment)) {
        sampleArcDivisionPoints(segment);
    } else if (isEllipseType(t)) {
        tessellateEllipseCurve(segment);
        samplePolylineDivisionPoints(segment);
    } else if ((t >= 31 && t <= 37) || t == kCurveRectangle || t == kCurvePointSequence) {
        tessellateCurveForDisplay(segment);
        samplePolylineDivisionPoints(segment);
    }
    if (!segment->next && t != kCurveRectangle)
        addChainEndDivisionPoint(segment);
    if (segment->divisionCount == 0)
        segment->divisionPoints = (DivisionPoint**)freeBlockReturningNull(segment->divisionPoints);
    else
        segment->divisionPoints = (DivisionPoint**)reallocArray(segment->divisionPoints, segment->divisionCount, sizeof(DivisionPoint*));
}

// ---------------------------------------------------------------------------------------
// Division nodes
// ---------------------------------------------------------------------------------------

// Links the division nodes of line-interface curves to those of their partner curves, so
// that both sides of an interface are divided onto the same nodes.
static void linkInterfaceNodes()
{
    for (int i = 0; i < gCurveCount; i++) {
        CurveRecord* curve = gCurveTable[i];
        if (!curve || !curve->paired || curve->elementCount < 1 || !curve->elements)
            continue;
        if (!isLineInterfaceProp(curve->elements[0], 0))
            continue;
        CurveRecord* s = curve;
        CurveRecord* p = curve->paired;
        for (; s && p; s = s->next, p = p->next)
            for (int k = 0; k < s->nodeCount && k < p->nodeCount; k++)
                if (s->nodes[k] && p->nodes[k])
                    gNodeLinks[s->nodes[k]] = p->nodes[k];
    }
}

void assignCurveChainDivisionNodes(CurveRecord* chain)
{
    if (!chain)
        return;
    gNodeLinks.clear();
    linkInterfaceNodes();
    buildLayerPositions();
    gLayerCursor = 0;
    for (CurveRecord* s = chain; s; s = s->next)
        sampleSegmentDivisionPoints(s);

    // Every gLayerOrder-th candidate point of the chain carries a node.
    int j = 0, k = 0;
    for (CurveRecord* s = chain; s; s = s->next) {
        int count = 0;
        for (int i = 0; i < s->divisionCount; i++)
            if ((j + i) % gLayerOrder == 0)
                count++;
        s->nodeCount = (int16_t)count;
        s->nodes = count ? (NodeRecord**)allocZeroedArray(count, sizeof(NodeRecord*)) : nullptr;
        int placed = 0;
        for (int i = 0; i < s->divisionCount; i++, j++) {
            if (j % gLayerOrder != 0)
                continue;
            DivisionPoint* point = s->divisionPoints[i];
            NodeRecord* node = findOrAddNode(point->pos);
            auto link = gNodeLinks.find(node);
            if (link != gNodeLinks.end())
                node = link->second;
            node->storedValue = gChainLength < 1e-6 ? 0.0 : gDivisionPositions[k] / gChainLength;
            point->node = node;
            s->nodes[placed++] = node;
            k++;
        }
    }
    freeLayerSpacing();
    gNodeLinks.clear();
}

void updateChainDivisionNodes(CurveRecord* chain)
{
    measureCurveChainLength(chain);
    scaleDivisionSpacing(gChainLength);
    assignCurveChainDivisionNodes(chain);
}

void deriveChainGradingFromNodes(CurveRecord* chain)
{
    if (!chain)
        return;
    // The chain's nodes in order with their running distances, a repeat of the node
    // before (a shared joint) taken once.
    std::vector<NodeRecord*> nodes;
    std::vector<double> sums;
    for (CurveRecord* s = chain; s; s = s->next)
        for (int i = 0; i < s->nodeCount; i++) {
            NodeRecord* node = s->nodes[i];
            if (!node || (!nodes.empty() && nodes.back() == node))
                continue;
            sums.push_back(nodes.empty() ? 0.0 : sums.back() + pointDistance(nodes.back()->pos, node->pos));
            nodes.push_back(node);
        }
    const size_t n = nodes.size();
    if (n >= 2) {
        const double first = sums[1], last = sums[n - 1] - sums[n - 2];
        if (first > last) {
            chain->scale[0] = 1.0;
            chain->scale[1] = first > 0.0 ? last / first : 1.0;
        } else {
            chain->scale[0] = last > 0.0 ? first / last : 1.0;
            chain->scale[1] = 1.0;
        }
    }
    const double total = n ? sums[n - 1] : 0.0;
    for (size_t i = 0; i < n; i++)
        nodes[i]->storedValue = total > 0.0 ? sums[i] / total : 0.0;
}
