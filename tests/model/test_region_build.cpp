// Region building from curve layouts: closed joins, traced loops, pruning of dangling
// joins, merging of end points and the nesting of regions, joins and loose curves.
#include "region_fixture.h"

#include <cstdio>
#include <string>

#include "shell/shell.h"

using RegionBuild = RegionFixture;

TEST_F(RegionBuild, SquareOfFourLinesIsOneClosedRegion)
{
    addSquare(0, 0, 1, 1);
    buildRegionBoundaries(0);
    ASSERT_EQ(gRegionCount, 1);
    ASSERT_EQ(gCurveJoinCount, 1);
    const RegionRecord* r = gRegionTable[0];
    EXPECT_EQ(r->joinCount, 1);
    EXPECT_EQ(r->joins[0]->curveCount, 4);
    EXPECT_EQ(r->joins[0]->startPoint, r->joins[0]->endPoint);
    EXPECT_EQ(r->nested, 0);
    EXPECT_EQ(r->mark, 0);
    EXPECT_DOUBLE_EQ(r->boxMin[0], 0.0);
    EXPECT_DOUBLE_EQ(r->boxMax[1], 1.0);
}

TEST_F(RegionBuild, TwoSquaresSharingAnEdgeGiveTwoRegionsAndNoOuterLoop)
{
    // The outer rectangle split at (1, 0) and (1, 1), where the shared side meets it.
    addLine(0, 0, 1, 0);
    addLine(1, 0, 2, 0);
    addLine(2, 0, 2, 1);
    addLine(2, 1, 1, 1);
    addLine(1, 1, 0, 1);
    addLine(0, 1, 0, 0);
    addLine(1, 0, 1, 1);
    buildRegionBoundaries(0);
    ASSERT_EQ(gRegionCount, 2);
    EXPECT_EQ(gCurveJoinCount, 3);
    int shared = 0;
    for (int j = 0; j < gCurveJoinCount; j++)
        if (gCurveJoinTable[j]->regionUses == 2)
            shared++;
    EXPECT_EQ(shared, 1);
    for (int r = 0; r < gRegionCount; r++) {
        EXPECT_EQ(gRegionTable[r]->nested, 0);
        EXPECT_EQ(gRegionTable[r]->insideRegionCount, 0);
        EXPECT_EQ(boundaryCurveCount(gRegionTable[r]), 4);
    }
    EXPECT_NE(regionContaining(0.5, 0.5), regionContaining(1.5, 0.5));
}

TEST_F(RegionBuild, HoleInsideASquareIsNestedWithItsJoin)
{
    addSquare(0, 0, 10, 10);
    addSquare(4, 4, 6, 6);
    buildRegionBoundaries(0);
    ASSERT_EQ(gRegionCount, 2);
    const RegionRecord* outer = gRegionTable[0]->boxMax[0] > 9 ? gRegionTable[0] : gRegionTable[1];
    const RegionRecord* inner = outer == gRegionTable[0] ? gRegionTable[1] : gRegionTable[0];
    EXPECT_EQ(outer->nested, 0);
    EXPECT_EQ(inner->nested, 1);
    ASSERT_EQ(outer->insideRegionCount, 1);
    EXPECT_EQ(outer->insideRegions[0], inner);
    ASSERT_EQ(outer->insideJoinCount, 1);
    EXPECT_EQ(outer->insideJoins[0], inner->joins[0]);
    EXPECT_EQ(inner->insideRegionCount, 0);
    EXPECT_EQ(inner->insideJoinCount, 0);
}

TEST_F(RegionBuild, DanglingLineIsPrunedAndTheSquareStays)
{
    addSquare(0, 0, 1, 1);
    addLine(1, 1, 2, 2);
    buildRegionBoundaries(0);
    ASSERT_EQ(gRegionCount, 1);
    EXPECT_EQ(gCurveJoinCount, 1);
    EXPECT_EQ(boundaryCurveCount(gRegionTable[0]), 4);
    EXPECT_EQ(gRegionTable[0]->insideCurveCount, 0);
}

TEST_F(RegionBuild, OpenChainMakesNoRegion)
{
    addLine(0, 0, 1, 0);
    addLine(1, 0, 1, 1);
    addLine(1, 1, 2, 1);
    buildRegionBoundaries(0);
    EXPECT_EQ(gRegionCount, 0);
    EXPECT_EQ(gCurveJoinCount, 0);
}

TEST_F(RegionBuild, SquareWithADiagonalGivesTwoTriangles)
{
    addSquare(0, 0, 1, 1);
    addLine(0, 0, 1, 1);
    buildRegionBoundaries(0);
    ASSERT_EQ(gRegionCount, 2);
    EXPECT_EQ(gCurveJoinCount, 3);
    for (int r = 0; r < gRegionCount; r++) {
        EXPECT_EQ(gRegionTable[r]->joinCount, 2);
        EXPECT_EQ(boundaryCurveCount(gRegionTable[r]), 3);
    }
    EXPECT_NE(regionContaining(0.8, 0.2), regionContaining(0.2, 0.8));
    EXPECT_GE(regionContaining(0.8, 0.2), 0);
    EXPECT_GE(regionContaining(0.2, 0.8), 0);
}

TEST_F(RegionBuild, CircleInsideASquareIsNested)
{
    addSquare(0, 0, 10, 10);
    addCircle(5, 5, 2);
    buildRegionBoundaries(0);
    ASSERT_EQ(gRegionCount, 2);
    const RegionRecord* square = gRegionTable[0]->joins[0]->curveCount == 4 ? gRegionTable[0] : gRegionTable[1];
    const RegionRecord* circle = square == gRegionTable[0] ? gRegionTable[1] : gRegionTable[0];
    EXPECT_EQ(circle->joins[0]->curveCount, 1);
    EXPECT_EQ(circle->nested, 1);
    ASSERT_EQ(square->insideRegionCount, 1);
    EXPECT_EQ(square->insideRegions[0], circle);
    ASSERT_EQ(square->insideJoinCount, 1);
    EXPECT_EQ(square->insideJoins[0], circle->joins[0]);
    EXPECT_EQ(circle->insideRegionCount + circle->insideJoinCount + circle->insideCurveCount, 0);
}

TEST_F(RegionBuild, LooseLineBelongsToTheInnermostRegion)
{
    addSquare(0, 0, 10, 10);
    addSquare(2, 2, 8, 8);
    CurveRecord* outerLine = addLine(0.5, 0.5, 1.5, 0.5);
    CurveRecord* innerLine = addLine(4, 5, 6, 5);
    buildRegionBoundaries(0);
    ASSERT_EQ(gRegionCount, 2);
    const RegionRecord* outer = gRegionTable[0]->boxMax[0] > 9 ? gRegionTable[0] : gRegionTable[1];
    const RegionRecord* inner = outer == gRegionTable[0] ? gRegionTable[1] : gRegionTable[0];
    ASSERT_EQ(outer->insideCurveCount, 1);
    EXPECT_EQ(outer->insideCurves[0], outerLine);
    ASSERT_EQ(inner->insideCurveCount, 1);
    EXPECT_EQ(inner->insideCurves[0], innerLine);
}

TEST_F(RegionBuild, ThreeNestedSquaresListOnlyTheirDirectChild)
{
    addSquare(0, 0, 30, 30);
    addSquare(5, 5, 25, 25);
    addSquare(10, 10, 20, 20);
    buildRegionBoundaries(0);
    ASSERT_EQ(gRegionCount, 3);
    const RegionRecord* bySize[3] = {};
    for (int r = 0; r < 3; r++) {
        const double w = gRegionTable[r]->boxMax[0] - gRegionTable[r]->boxMin[0];
        bySize[w > 25 ? 0 : (w > 15 ? 1 : 2)] = gRegionTable[r];
    }
    ASSERT_EQ(bySize[0]->insideRegionCount, 1);
    EXPECT_EQ(bySize[0]->insideRegions[0], bySize[1]);
    ASSERT_EQ(bySize[0]->insideJoinCount, 1);
    EXPECT_EQ(bySize[0]->insideJoins[0], bySize[1]->joins[0]);
    ASSERT_EQ(bySize[1]->insideRegionCount, 1);
    EXPECT_EQ(bySize[1]->insideRegions[0], bySize[2]);
    EXPECT_EQ(bySize[2]->insideRegionCount, 0);
    EXPECT_EQ(bySize[0]->nested, 0);
    EXPECT_EQ(bySize[1]->nested, 1);
    EXPECT_EQ(bySize[2]->nested, 1);
}

TEST_F(RegionBuild, TwoAdjacentSquaresInsideALargeOne)
{
    addSquare(-5, -5, 10, 10);
    addLine(0, 0, 1, 0);
    addLine(1, 0, 2, 0);
    addLine(2, 0, 2, 1);
    addLine(2, 1, 1, 1);
    addLine(1, 1, 0, 1);
    addLine(0, 1, 0, 0);
    addLine(1, 0, 1, 1);
    buildRegionBoundaries(0);
    ASSERT_EQ(gRegionCount, 3);
    const RegionRecord* large = nullptr;
    for (int r = 0; r < 3; r++)
        if (gRegionTable[r]->boxMax[0] > 5)
            large = gRegionTable[r];
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->insideRegionCount, 2);
    // The two outer halves of the pair are inside joins; the shared side is not.
    int insideCurves = 0;
    for (int j = 0; j < large->insideJoinCount; j++) {
        EXPECT_EQ(large->insideJoins[j]->regionUses, 1);
        insideCurves += large->insideJoins[j]->curveCount;
    }
    EXPECT_EQ(insideCurves, 6);
}

TEST_F(RegionBuild, CoincidentEndPointsAreMergedIntoOneKeyPoint)
{
    addLine(0, 0, 1, 0);
    addLine(1, 0, 0, 1);
    CurveRecord* last = addLine(0, 1, 0, 0);
    // A distinct key point at (nearly) the place of the first line's start.
    gCoincidenceTolerance = 1e-3;
    const double nearStart[3] = {0.0, 0.0005, 0.0};
    appendScratchPoint();
    PointRecord* separate = gPointTable[gPointCount - 1];
    separate->pos[0] = nearStart[0];
    separate->pos[1] = nearStart[1];
    last->endPoint = separate;
    last->points[1][1] = nearStart[1];
    const int pointsBefore = gPointCount;
    buildRegionBoundaries(0);
    EXPECT_EQ(gPointCount, pointsBefore - 1);
    EXPECT_EQ(last->endPoint, gCurveTable[0]->startPoint);
    ASSERT_EQ(gRegionCount, 1);
    EXPECT_EQ(gCurveJoinCount, 1);
}

TEST_F(RegionBuild, RectangleCurveIsSplitIntoFourLines)
{
    CurveRecord* rect = newCurveRecord();
    rect->type = 41;
    resizeCurvePoints(rect, 5);
    const double corners[5][2] = {{0, 0}, {3, 0}, {3, 2}, {0, 2}, {0, 0}};
    for (int k = 0; k < 5; k++) {
        rect->points[k][0] = corners[k][0];
        rect->points[k][1] = corners[k][1];
    }
    rect->startPoint = findOrAddPoint(rect->points[0]);
    rect->endPoint = rect->startPoint;
    addCurve(rect);
    buildRegionBoundaries(0);
    ASSERT_EQ(gCurveCount, 4);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(gCurveTable[i]->type, 1);
    ASSERT_EQ(gRegionCount, 1);
    EXPECT_EQ(boundaryCurveCount(gRegionTable[0]), 4);
}

TEST_F(RegionBuild, HiddenAndPointCurvesTakeNoPart)
{
    addSquare(0, 0, 1, 1);
    gCurveTable[0]->visible = 0;
    buildRegionBoundaries(0);
    EXPECT_EQ(gRegionCurveCount, 3);
    EXPECT_EQ(gRegionCount, 0);
}

TEST_F(RegionBuild, WorkListBuildTakesOnlyTheListedCurves)
{
    addSquare(0, 0, 1, 1);
    addSquare(5, 5, 6, 6);
    growCurveWorkList(4);
    for (int i = 0; i < 4; i++)
        gCurveWorkList[i] = gCurveTable[4 + i];
    gCurveWorkCount = 4;
    buildRegionBoundaries(1);
    ASSERT_EQ(gRegionCount, 1);
    EXPECT_DOUBLE_EQ(gRegionTable[0]->boxMin[0], 5.0);
}

TEST_F(RegionBuild, DiagnosticDumpIsWrittenOnlyInMeshDebugMode)
{
    addSquare(0, 0, 1, 1);
    FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    FILE* saved = gLogFile;
    gLogFile = log;
    buildRegionBoundaries(0);
    EXPECT_EQ(std::ftell(log), 0L);
    freeRegionBoundaries();
    gMeshDebugMode = 1;
    buildRegionBoundaries(0);
    gMeshDebugMode = 0;
    std::string text(std::ftell(log), '\0');
    std::rewind(log);
    ASSERT_EQ(std::fread(&text[0], 1, text.size(), log), text.size());
    gLogFile = saved;
    std::fclose(log);
    EXPECT_NE(text.find("curve join 1: 1  2  3  4  :dot"), std::string::npos) << text;
    EXPECT_NE(text.find("curve join 1: 0 0:  left=: right=  \n"), std::string::npos) << text;
    EXPECT_NE(text.find("curve join(vectL vectR): 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Region bound 1: insideRegion 0, insideCurve 0 : 1  insideJoin \n"),
              std::string::npos)
        << text;
}

TEST_F(RegionBuild, FacesInTwoPlanesSharingAnEdgeAreTracedPlaneByPlane)
{
    // Two faces of a box: the bottom (z = 0) and the front (y = 0) share the edge
    // (0,0,0)-(1,0,0).
    const double p[6][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 0, 1}, {0, 0, 1}};
    const int edges[7][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {1, 4}, {4, 5}, {5, 0}};
    for (const auto& e : edges)
        addLine3(p[e[0]], p[e[1]]);
    buildRegionBoundaries(0);
    ASSERT_EQ(gRegionCount, 2);
    bool flatInZ = false, flatInY = false;
    for (int r = 0; r < gRegionCount; r++) {
        const RegionRecord* region = gRegionTable[r];
        EXPECT_EQ(boundaryCurveCount(region), 4);
        flatInZ |= region->boxMax[2] - region->boxMin[2] < 1e-9;
        flatInY |= region->boxMax[1] - region->boxMin[1] < 1e-9;
        EXPECT_EQ(region->nested, 0);
    }
    EXPECT_TRUE(flatInZ);
    EXPECT_TRUE(flatInY);
}
