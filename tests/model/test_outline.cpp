// Outlines: the node and division point counting helpers, outlines built from chains
// taken end to end with oriented end tangents, reversing, snapping onto candidates,
// offsets, the reordering of the edge outline slots, curves made from outlines, and the
// sub-triangles of mapped elements on the generator's grid.
#include <gtest/gtest.h>

#include "model/curves.h"
#include "model/regions.h"
#include "mesh/mesh_command_state.h"
#include "mesh/outline_sweeps.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/platform.h"

#include <cmath>
#include <string>
#include <vector>
#include "model/model_fixture.h"
#include "model/mesh_objects.h"

namespace {

double dot3(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The step from one division point to the next.
void stepBetween(const DivisionPoint* from, const DivisionPoint* to, double* out)
{
    for (int k = 0; k < 3; k++)
        out[k] = to->pos[k] - from->pos[k];
}

TEST(OutlineCounts, NodesSitOnMultiplesOfTheSubdivision)
{
    fixture::setUpEmptyModel(4);
    EXPECT_EQ(divisionPointCount(3), 9);
    EXPECT_EQ(divisionNodeCount(9), 3);
    for (int j = 0; j < 9; j++)
        EXPECT_EQ(isDivisionMultipleOfOrder((int16_t)j), j == 0 || j == 4 || j == 8) << j;
    Outline* outline = newOutline(3);
    EXPECT_EQ(outline->nodeCount, 3);
    EXPECT_EQ(outline->divisionCount, 9);
    freeOutline(outline);

    gSubdivisionCount = 0;
    EXPECT_EQ(divisionPointCount(3), 0);
    EXPECT_EQ(divisionNodeCount(3), 3);
    for (int j = 0; j < 5; j++)
        EXPECT_TRUE(isDivisionMultipleOfOrder((int16_t)j));
    outline = newOutline(3);
    EXPECT_EQ(outline->divisionPoints, nullptr);
    freeOutline(outline);
    freeOutline(nullptr);
}

TEST(OutlineBuild, ChainsMeetingEndToStartShareTheirJointOnce)
{
    fixture::setUpEmptyModel(4);
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(1, 0);
    NodeRecord* c = fixture::addNode(2, 0);
    NodeRecord* d = fixture::addNode(2, 1);
    CurveRecord* chains[2] = {fixture::addLineChain({a, b, c}), fixture::addLineChain({c, d})};
    Outline* outline = buildOutlineFromCurves(chains, 2);
    ASSERT_EQ(outline->nodeCount, 4);
    EXPECT_EQ(outline->nodes[0], a);
    EXPECT_EQ(outline->nodes[2], c);
    EXPECT_EQ(outline->nodes[3], d);
    ASSERT_EQ(outline->divisionCount, 13);
    EXPECT_EQ(outline->divisionPoints[4]->node, b);
    EXPECT_EQ(outline->divisionPoints[8]->node, c);
    EXPECT_EQ(outline->divisionPoints[12]->node, d);
    // The chains' own division points are listed, not copies.
    EXPECT_EQ(outline->divisionPoints[0], chains[0]->divisionPoints[0]);

    // Both end tangents point along the outline.
    double first[3];
    double last[3];
    stepBetween(outline->divisionPoints[0], outline->divisionPoints[1], first);
    stepBetween(outline->divisionPoints[11], outline->divisionPoints[12], last);
    EXPECT_GT(dot3(outline->startTangent, first), 0.0);
    EXPECT_GE(dot3(outline->endTangent, last), 0.0);

    // Reversing turns the order and the tangents; twice restores everything.
    Outline before = *outline;
    double startBefore[3] = {outline->startTangent[0], outline->startTangent[1], outline->startTangent[2]};
    double endBefore[3] = {outline->endTangent[0], outline->endTangent[1], outline->endTangent[2]};
    reverseOutline(outline);
    EXPECT_EQ(outline->nodes[0], d);
    EXPECT_EQ(outline->divisionPoints[0]->node, d);
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(outline->startTangent[k], -endBefore[k]);
        EXPECT_EQ(outline->endTangent[k], -startBefore[k]);
    }
    reverseOutline(outline);
    EXPECT_EQ(outline->nodes[0], a);
    EXPECT_EQ(outline->divisionPoints[12]->node, d);
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(outline->startTangent[k], before.startTangent[k]);
        EXPECT_EQ(outline->endTangent[k], before.endTangent[k]);
    }
    reverseOutline(nullptr);
    freeOutline(outline);
}

TEST(OutlineBuild, ReversedChainGivesTangentsAlongTheOutline)
{
    fixture::setUpEmptyModel(2);
    NodeRecord* a = fixture::addNode(3, 0);
    NodeRecord* b = fixture::addNode(0, 0);
    CurveRecord* chains[1] = {fixture::addLineChain({a, b})};
    Outline* outline = buildOutlineFromCurves(chains, 1);
    // The outline runs towards -x: so do both tangents.
    EXPECT_LT(outline->startTangent[0], 0.0);
    EXPECT_LT(outline->endTangent[0], 0.0);
    freeOutline(outline);
}

TEST(OutlineBuild, ClosedLoopListsItsFirstNodeAgain)
{
    fixture::setUpEmptyModel(1);
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(1, 0);
    NodeRecord* c = fixture::addNode(0, 1);
    CurveRecord* chains[2] = {fixture::addLineChain({a, b, c}), fixture::addLineChain({c, a})};
    Outline* outline = buildOutlineFromCurves(chains, 2);
    ASSERT_EQ(outline->nodeCount, 4);
    EXPECT_EQ(outline->nodes[3], a);
    ASSERT_EQ(outline->divisionCount, 4);
    EXPECT_EQ(outline->divisionPoints[3]->node, a);
    freeOutline(outline);
}

// A division point at (x, y) carrying `node` (may be null).
DivisionPoint* pointAt(double x, double y, NodeRecord* node)
{
    DivisionPoint* point = newDivisionPoint();
    point->pos[0] = x;
    point->pos[1] = y;
    point->node = node;
    return point;
}

TEST(OutlineSnap, CoincidingCandidatesWinAndNodePointsNeedNodes)
{
    fixture::setUpEmptyModel(1);
    NodeRecord* n0 = fixture::addNode(0, 0);
    NodeRecord* n1 = fixture::addNode(1, 0);
    NodeRecord* target = fixture::addNode(5, 5);
    Outline* outline = newOutlineWithDivisionPoints(2);
    outline->divisionPoints[0]->node = n0;
    outline->divisionPoints[1]->pos[0] = 1.0;
    outline->divisionPoints[1]->node = n1;

    // For point 0 (a node point at the origin) a coinciding candidate without a node is
    // ignored, the nearer node candidate wins. For point 1 the coinciding node candidate
    // wins over the nearer one listed first.
    DivisionPoint* candidates[3] = {pointAt(0, 0, nullptr), pointAt(1.0000001, 0, n1), pointAt(0.3, 0, n0)};
    DivisionPoint* sources[3] = {pointAt(7, 7, nullptr), pointAt(8, 8, target), pointAt(9, 9, n0)};
    Outline* snapped = snapOutlineToPoints(outline, candidates, sources, 3);
    EXPECT_EQ(snapped->divisionPoints[0]->pos[0], 9.0);
    EXPECT_EQ(snapped->divisionPoints[0]->node, n0);
    EXPECT_EQ(snapped->divisionPoints[1]->pos[0], 8.0);
    ASSERT_EQ(snapped->nodeCount, 2);
    EXPECT_EQ(snapped->nodes[0], n0);
    EXPECT_EQ(snapped->nodes[1], target);

    for (Outline* o : {outline, snapped}) {
        for (int j = 0; j < o->divisionCount; j++)
            freeBlock(o->divisionPoints[j]);
        freeOutline(o);
    }
    for (int i = 0; i < 3; i++) {
        freeBlock(candidates[i]);
        freeBlock(sources[i]);
    }
}

TEST(OutlineDerived, OffsetMakesNodesAtNodePositions)
{
    fixture::setUpEmptyModel(2);
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(1, 0);
    CurveRecord* chains[1] = {fixture::addLineChain({a, b})};
    Outline* outline = buildOutlineFromCurves(chains, 1);
    for (int j = 0; j < outline->divisionCount; j++)
        outline->divisionPoints[j]->dir[1] = 1.0;
    gOffsetDistance = 2.0;
    int nodes = gNodeCount;
    Outline* offset = offsetOutline(outline);
    ASSERT_EQ(offset->divisionCount, 3);
    EXPECT_EQ(offset->divisionPoints[1]->pos[1], 2.0);
    EXPECT_EQ(offset->divisionPoints[1]->node, nullptr);
    ASSERT_EQ(offset->nodeCount, 2);
    EXPECT_EQ(offset->nodes[1]->pos[0], 1.0);
    EXPECT_EQ(offset->nodes[1]->pos[1], 2.0);
    EXPECT_EQ(offset->divisionPoints[2]->node, offset->nodes[1]);
    EXPECT_EQ(gNodeCount, nodes + 2);

    // Slots: an outline ending at the node is reversed and moved to the counter's slot.
    gEdgeOutlines[0] = nullptr;
    gEdgeOutlines[3] = outline;
    int next = 0;
    orientOutlineFromNode(fixture::addNode(9, 9), 3, &next);
    EXPECT_EQ(next, 0);
    EXPECT_EQ(gEdgeOutlines[3], outline);
    orientOutlineFromNode(b, 3, &next);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(gEdgeOutlines[0], outline);
    EXPECT_EQ(outline->nodes[0], b);
    orientOutlineBetweenNodes(a, b, 0, &next); // runs b -> a: reversed again
    EXPECT_EQ(next, 2);
    EXPECT_EQ(gEdgeOutlines[1], outline);
    EXPECT_EQ(outline->nodes[0], a);
    gEdgeOutlines[1] = nullptr;
    freeOutline(outline);
    for (int j = 0; j < offset->divisionCount; j++)
        freeBlock(offset->divisionPoints[j]);
    freeOutline(offset);
}

std::vector<std::string> gNotices; // notices shown during a test

void recordNotice(PlatModalLoop* loop, void*)
{
    gNotices.push_back(loop->text ? loop->text : "");
    platEndModalLoop(loop, kIdOk);
}

TEST(OutlineDerived, RevolvedOutlinesTurnAboutTheAxis)
{
    fixture::setUpEmptyModel(2);
    NodeRecord* a = fixture::addNode(1, 0);
    NodeRecord* b = fixture::addNode(2, 0);
    CurveRecord* chains[1] = {fixture::addLineChain({a, b})};
    Outline* outline = buildOutlineFromCurves(chains, 1);
    double origin[3] = {0, 0, 0};
    double up[3] = {0, 0, 1};
    setUpAxisFrame(origin, up);
    const double halfPi = 1.5707963267948966;

    // A quarter turn takes (1, 0, 0) to (0, -1, 0), with an advance of 3 along the axis.
    Outline* turned = revolveOutline(outline, 3.0, halfPi);
    ASSERT_EQ(turned->nodeCount, 2);
    EXPECT_NEAR(turned->nodes[0]->pos[0], 0.0, 1e-12);
    EXPECT_NEAR(turned->nodes[0]->pos[1], -1.0, 1e-12);
    EXPECT_NEAR(turned->nodes[0]->pos[2], 3.0, 1e-12);
    EXPECT_NEAR(turned->divisionPoints[1]->pos[1], -1.5, 1e-12);
    EXPECT_EQ(turned->divisionPoints[1]->node, nullptr);
    EXPECT_EQ(turned->divisionPoints[2]->node, turned->nodes[1]);

    // The path of node a to its image in two divisions of one sweep step each.
    platStartup(kBackendHeadless);
    platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, nullptr, recordNotice, nullptr, 0);
    gSweepDivisionCount = 0;
    EXPECT_EQ(revolveArcOutline(a, turned->nodes[0]), nullptr);
    ASSERT_EQ(gNotices.size(), 1u);
    EXPECT_EQ(gNotices[0], "Zero number of division.");

    gSubdivisionCount = 1;
    gSweepDivisionCount = 2;
    double angles[3] = {0, halfPi / 2, halfPi};
    double advances[3] = {0, 1.5, 3};
    gLayerAngles = angles;
    gLayerPositions = advances;
    Outline* path = revolveArcOutline(a, turned->nodes[0]);
    ASSERT_NE(path, nullptr);
    ASSERT_EQ(path->nodeCount, 3);
    EXPECT_EQ(path->nodes[0], a);
    EXPECT_EQ(path->nodes[2], turned->nodes[0]);
    EXPECT_NEAR(path->nodes[1]->pos[0], std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(path->nodes[1]->pos[1], -std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(path->nodes[1]->pos[2], 1.5, 1e-12);
    EXPECT_EQ(path->divisionPoints[2]->node, turned->nodes[0]);
    gLayerAngles = nullptr;
    gLayerPositions = nullptr;

    for (Outline* o : {turned, path}) {
        for (int j = 0; j < o->divisionCount; j++)
            freeBlock(o->divisionPoints[j]);
        freeOutline(o);
    }
    freeOutline(outline);
}

TEST(OutlineCurve, CurveFromOutlineAndCollapsedOutline)
{
    fixture::setUpEmptyModel(2);
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(1, 0);
    NodeRecord* c = fixture::addNode(1, 1);
    CurveRecord* chains[1] = {fixture::addLineChain({a, b, c})};
    Outline* outline = buildOutlineFromCurves(chains, 1);
    CurveRecord* curve = curveFromOutline(outline, nullptr);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->type, 37);
    EXPECT_EQ(curve->nodeCount, 3);
    EXPECT_EQ(curve->divisionCount, 5);
    EXPECT_EQ(curve->pointCount, 5);
    EXPECT_EQ(curve->nodes[2], c);
    EXPECT_EQ(curve->points[4][1], 1.0);
    EXPECT_EQ(curve->elementCount, 2);
    EXPECT_EQ(curve->next, nullptr);
    EXPECT_EQ(curve->active, 1);
    EXPECT_EQ(curve->keep, 0);
    fixture::appendCurve(curve);
    freeOutline(outline);

    // Every node-bearing point holds the same node: no curve.
    Outline* collapsed = newOutlineWithDivisionPoints(2);
    collapsed->divisionPoints[0]->node = a;
    collapsed->divisionPoints[2]->node = a;
    EXPECT_EQ(curveFromOutline(collapsed, nullptr), nullptr);
    for (int j = 0; j < collapsed->divisionCount; j++)
        freeBlock(collapsed->divisionPoints[j]);
    freeOutline(collapsed);

    // Node mode without division points.
    gSubdivisionCount = 0;
    Outline* plain = newOutline(2);
    plain->nodes[0] = a;
    plain->nodes[1] = c;
    CurveRecord* nodeCurve = curveFromOutline(plain, nullptr);
    ASSERT_NE(nodeCurve, nullptr);
    EXPECT_EQ(nodeCurve->nodeCount, 2);
    EXPECT_EQ(nodeCurve->pointCount, 2);
    fixture::appendCurve(nodeCurve);
    plain->nodeCount = 0;
    EXPECT_EQ(curveFromOutline(plain, nullptr), nullptr);
    freeOutline(plain);
}

// Fills gGeneratorDivisionPoints with `count` numbered points.
void makeGrid(int count)
{
    gGeneratorDivisionPointCount = count;
    gGeneratorDivisionPoints = (DivisionPoint**)allocZeroedArray(count, sizeof(DivisionPoint*));
    for (int i = 0; i < count; i++) {
        gGeneratorDivisionPoints[i] = newDivisionPoint();
        setDivisionGridIndex(gGeneratorDivisionPoints[i], (int16_t)i, (int16_t)(100 + i));
    }
}

void freeGrid()
{
    for (int i = 0; i < gGeneratorDivisionPointCount; i++)
        freeBlock(gGeneratorDivisionPoints[i]);
    freeBlock(gGeneratorDivisionPoints);
    gGeneratorDivisionPoints = nullptr;
    gGeneratorDivisionPointCount = 0;
}

TEST(OutlineSubtriangles, QuadCountsAndAlternatingDiagonals)
{
    fixture::setUpEmptyModel(2);
    makeGrid(25);
    ElementRecord* quad4 = newElementRecord(4, kElementKindSurface);
    buildQuadSubgrid(quad4, 0, 6, 8); // 3 x 3 grid, row stride 3
    ASSERT_EQ(quad4->subTriangleCount, 8);
    // Cell (0, 0) is even: (p', p, q) first; cell (0, 1) is odd: (p, q, q').
    EXPECT_EQ(quad4->subTriangles[0].corner[0], gGeneratorDivisionPoints[1]);
    EXPECT_EQ(quad4->subTriangles[0].corner[1], gGeneratorDivisionPoints[0]);
    EXPECT_EQ(quad4->subTriangles[0].corner[2], gGeneratorDivisionPoints[3]);
    EXPECT_EQ(quad4->subTriangles[2].corner[0], gGeneratorDivisionPoints[1]);
    EXPECT_EQ(quad4->subTriangles[2].corner[1], gGeneratorDivisionPoints[4]);
    EXPECT_EQ(quad4->subTriangles[2].corner[2], gGeneratorDivisionPoints[5]);
    ElementRecord* quad8 = newElementRecord(8, kElementKindSurface);
    buildQuadSubgrid(quad8, 0, 20, 24); // 5 x 5 grid
    EXPECT_EQ(quad8->subTriangleCount, 32);
    DivisionPoint* found = findSubtrianglePoint(4, 104, &quad8, 1);
    EXPECT_EQ(found, gGeneratorDivisionPoints[4]);
    freeElementWithLinks(quad4);
    freeElementWithLinks(quad8);
    freeGrid();
}

TEST(OutlineSubtriangles, TriangleOnARowByRowGrid)
{
    fixture::setUpEmptyModel(2);
    makeGrid(6); // rows: 0 / 1 2 / 3 4 5
    ElementRecord* tri = newElementRecord(3, kElementKindSurface);
    buildTriangleSubgrid(tri, 3, 5, 0); // the apex is found from the base 3-5
    ASSERT_EQ(tri->subTriangleCount, 4);
    int expected[4][3] = {{0, 1, 2}, {1, 3, 4}, {1, 4, 2}, {2, 4, 5}};
    for (int t = 0; t < 4; t++) {
        for (int k = 0; k < 3; k++)
            EXPECT_EQ(tri->subTriangles[t].corner[k], gGeneratorDivisionPoints[expected[t][k]]) << t;
    }
    ElementRecord* structured = newElementRecord(3, kElementKindSurface);
    freeGrid();
    makeGrid(9); // 3 x 3 structured grid
    buildTriangleSubgridFromGrid(structured, 0, 6, 8);
    EXPECT_EQ(structured->subTriangleCount, 4);
    EXPECT_EQ(structured->subTriangles[0].corner[0], gGeneratorDivisionPoints[0]);
    EXPECT_EQ(structured->subTriangles[0].corner[1], gGeneratorDivisionPoints[3]);
    EXPECT_EQ(structured->subTriangles[0].corner[2], gGeneratorDivisionPoints[4]);
    freeElementWithLinks(tri);
    freeElementWithLinks(structured);
    freeGrid();
}

TEST(OutlineSubtrianglesDeathTest, MissingGridPairEndsTheProgram)
{
    fixture::setUpEmptyModel(2);
    makeGrid(9);
    ElementRecord* quad = newElementRecord(4, kElementKindSurface);
    buildQuadSubgrid(quad, 0, 6, 8);
    EXPECT_EXIT(findSubtrianglePoint(1, 1, &quad, 1), ::testing::ExitedWithCode(0), "");
    freeElementWithLinks(quad);
    freeGrid();
}

} // namespace
