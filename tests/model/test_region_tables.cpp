// Growth rules of the region builder's tables and lists, and the region made from one
// closed join.
#include <gtest/gtest.h>

#include "core/memory.h"
#include "model/regions.h"

TEST(RegionTables, InitialisingTwiceLeavesAnEmptyTableWithRoomForMoreThanThirty)
{
    resizeRegionTable(0);
    resizeRegionTable(0);
    EXPECT_EQ(gRegionCount, 0);
    EXPECT_GT(gRegionCapacity, 30);
    resizeRegionTable(-1);
    EXPECT_EQ(gRegionTable, nullptr);
    EXPECT_EQ(gRegionCapacity, 0);
}

TEST(RegionTables, NegativeCountOnAnEmptyTableFreesNothing)
{
    resizeCurveJoinTable(-1);
    EXPECT_EQ(gCurveJoinCount, 0);
    EXPECT_EQ(gCurveJoinTable, nullptr);
}

TEST(RegionTables, GrowthKeepsTheCapacityAboveCountPlusMargin)
{
    struct Case {
        void (*resize)(int32_t);
        int32_t* capacity;
        int32_t n;
        int32_t expected;
    };
    const Case cases[] = {
        // Joints: initial 20 grows at once to 50 (> 0 + 20), stays for 25 (> 45), then
        // grows by 30 for 40 until above 60.
        {resizeCurveJointTable, &gCurveJointCapacity, 0, 50},
        {resizeCurveJointTable, &gCurveJointCapacity, 25, 50},
        {resizeCurveJointTable, &gCurveJointCapacity, 40, 80},
        {resizeRegionTable, &gRegionCapacity, 0, 70},
        {resizeRegionTable, &gRegionCapacity, 45, 110},
        {resizeTraceJoinStack, &gTraceJoinCapacity, 0, 70},
        {resizeTraceJointStack, &gTraceJointCapacity, 0, 50},
        {resizeOutlineScreenPoints, &gOutlineScreenCapacity, 0, 60},
        {resizeOutlinePointsAlt, &gOutlineAltCapacity, 0, 60},
    };
    for (const Case& c : cases) {
        c.resize(c.n);
        EXPECT_EQ(*c.capacity, c.expected) << "n = " << c.n;
    }
    resizeCurveJointTable(-1);
    resizeRegionTable(-1);
    resizeTraceJoinStack(-1);
    resizeTraceJointStack(-1);
    resizeOutlineScreenPoints(-1);
    resizeOutlinePointsAlt(-1);
}

TEST(RegionTables, OutlineListsKeepTheirInitialCapacityAndGrowTogether)
{
    resizeRegionVectorLists(0);
    EXPECT_EQ(gOutlinePointCapacity, 30);
    EXPECT_EQ(gOutlinePointCount, 0);
    gOutlinePoints[0][0] = 7.0;
    resizeRegionVectorLists(40);
    EXPECT_EQ(gOutlinePointCapacity, 90);
    EXPECT_DOUBLE_EQ(gOutlinePoints[0][0], 7.0);
    gOutlineParams[89][2] = 1.0; // both lists hold the whole capacity
    resizeRegionVectorLists(-1);
    EXPECT_EQ(gOutlinePoints, nullptr);
    EXPECT_EQ(gOutlineParams, nullptr);
}

TEST(RegionTables, RegionFromAClosedJoinAndFreeingTheBuild)
{
    PointRecord point = {};
    resizeCurveJoinTable(0);
    resizeCurveJointTable(0);
    resizeRegionTable(0);
    CurveJoin* join = (CurveJoin*)allocZeroedArray(1, sizeof(CurveJoin));
    join->startPoint = &point;
    join->endPoint = &point;
    gCurveJoinTable[gCurveJoinCount++] = join;
    RegionRecord* region = newRegionFromJoin(join);
    ASSERT_EQ(gRegionCount, 1);
    EXPECT_EQ(gRegionTable[0], region);
    EXPECT_EQ(region->joinCount, 1);
    EXPECT_EQ(region->joins[0]->startPoint, region->joins[0]->endPoint);
    EXPECT_EQ(region->insideJoinCount + region->insideRegionCount + region->insideCurveCount, 0);
    region->mark = 1;
    clearRegionMarks();
    EXPECT_EQ(region->mark, 0);
    saveOrRestoreRegionTable(1);
    gRegionCount = 0;
    saveOrRestoreRegionTable(0);
    EXPECT_EQ(gRegionCount, 1);
    EXPECT_EQ(gRegionTable[0], region);
    freeRegionBoundaries();
    EXPECT_EQ(gRegionCount, 0);
    EXPECT_EQ(gCurveJoinCount, 0);
    EXPECT_EQ(gCurveJointCount, 0);
}
