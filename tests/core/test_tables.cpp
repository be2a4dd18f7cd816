// The model tables: initial capacities, growth by index and count rules with new slots
// cleared where the rule says so, one-step shrinking with its minimums, the volume
// element work list, node compaction and the result value arrays.
#include "core/objects.h"
#include "test_model_fixture.h"

TEST_F(CoreTablesTest, TablesStartAtTheirInitialCapacities)
{
    EXPECT_EQ(gNodeCapacity, 10000);
    EXPECT_EQ(gPointCapacity, 500);
    EXPECT_EQ(gCurveCapacity, 500);
    EXPECT_EQ(gPrimitiveCapacity, 200);
    EXPECT_EQ(gSurfaceMeshCapacity, 500);
    EXPECT_EQ(gVolumeMeshCapacity, 1000);
    EXPECT_EQ(gPropertySetCapacity, 100);
    EXPECT_EQ(gLoadSetCapacity, 1000);
    EXPECT_EQ(gBoundaryConditionSetCapacity, 100);
    EXPECT_EQ(gFieldSetCapacity, 1000);
    EXPECT_EQ(gPropertyLayerCapacity, 20);
    EXPECT_EQ(gConnectivitySetCapacity, 10);
    EXPECT_EQ(gElementTable, nullptr);
    EXPECT_EQ(gNodeCount, 0);
    for (int i = 0; i < gNodeCapacity; i++)
        ASSERT_EQ(gNodeTable[i], nullptr);
}

TEST_F(CoreTablesTest, NodeTableGrowsByWholeStepsAndClearsFromTheCount)
{
    growNodeTable(9998); // index + 1 below the capacity: nothing happens
    EXPECT_EQ(gNodeCapacity, 10000);
    growNodeTable(9999);
    EXPECT_EQ(gNodeCapacity, 15000);
    for (int i = 0; i < gNodeCapacity; i++)
        ASSERT_EQ(gNodeTable[i], nullptr);

    gNodeTable = (NodeRecord**)freeBlockReturningNull(gNodeTable);
    gNodeCapacity = 10000;
    growNodeTable(14999); // two steps in one resize
    EXPECT_EQ(gNodeCapacity, 20000);
}

TEST_F(CoreTablesTest, GrowingKeepsRecordsBelowTheCountAndDropsThoseAbove)
{
    NodeRecord* kept = appendTestNode(1, 2, 3);
    gNodeTable[5] = kept; // a stale slot above the count
    growNodeTable(gNodeCapacity - 1);
    EXPECT_EQ(gNodeTable[0], kept);
    EXPECT_EQ(gNodeTable[5], nullptr);
}

TEST_F(CoreTablesTest, CurveAndMeshTablesGrowByTwoHundred)
{
    growCurveTable(499);
    EXPECT_EQ(gCurveCapacity, 700);
    growSurfaceMeshTable(700);
    EXPECT_EQ(gSurfaceMeshCapacity, 900);
    for (int i = 0; i < 900; i++)
        ASSERT_EQ(gSurfaceMeshTable[i], nullptr);
    growPointTable(499);
    EXPECT_EQ(gPointCapacity, 700);
    growCurveWorkList(300);
    EXPECT_EQ(gCurveWorkCapacity, 200 * 2); // from no list: 0 + 200 + 200 > 301
}

TEST_F(CoreTablesTest, ShrinkingMovesOneStepAndRespectsTheMinimum)
{
    growNodeTable(14000);
    ASSERT_EQ(gNodeCapacity, 15000);
    shrinkNodeTable(9000);
    EXPECT_EQ(gNodeCapacity, 10000);
    shrinkNodeTable(9000);
    EXPECT_EQ(gNodeCapacity, 10000);

    growCurveTable(650);
    ASSERT_EQ(gCurveCapacity, 700);
    shrinkCurveTable(300);
    EXPECT_EQ(gCurveCapacity, 500);
    shrinkCurveTable(300);
    EXPECT_EQ(gCurveCapacity, 500);

    growPointTable(700);
    ASSERT_EQ(gPointCapacity, 900);
    shrinkPointTable(800); // count not below the reduced capacity 700
    EXPECT_EQ(gPointCapacity, 900);
    shrinkPointTable(10);
    EXPECT_EQ(gPointCapacity, 700);
}

TEST_F(CoreTablesTest, CountRuleListsKeepFiftyFreeSlots)
{
    gFlaggedNodeCount = 950;
    gFlaggedNodeCapacity = 1000;
    gFlaggedNodeList = (NodeRecord**)allocZeroedArray(1000, sizeof(NodeRecord*));
    growFlaggedNodeList();
    EXPECT_EQ(gFlaggedNodeCapacity, 2000);
    gFlaggedNodeCount = 1900;
    growFlaggedNodeList();
    EXPECT_EQ(gFlaggedNodeCapacity, 2000); // 1950 < 2000: nothing happens

    growGeneratedElementList(); // from no list at count 0
    EXPECT_EQ(gGeneratedElementCapacity, 200);
    gMeshEdgeCount = 0;
    growThirdGeneratorList();
    EXPECT_EQ(gMeshEdgeCapacity, 200);
    NodeRecord* n = newFlaggedNode();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->useCount, 0);
    freeBlock(n);
}

TEST_F(CoreTablesTest, VolumeElementWorkListLifecycle)
{
    resizeVolumeElementWorkList(-1); // no list: harmless
    EXPECT_EQ(gVolumeElementWorkCapacity, 0);
    EXPECT_EQ(gVolumeElementWorkCount, 0);
    resizeVolumeElementWorkList(0);
    EXPECT_EQ(gVolumeElementWorkCapacity, 50);
    resizeVolumeElementWorkList(20);
    EXPECT_EQ(gVolumeElementWorkCapacity, 250);
    gVolumeElementWorkList[0] = newElementRecord(4, kElementKindSolid);
    gVolumeElementWorkCount = 1;
    resizeVolumeElementWorkList(-1); // frees the owned element too
    EXPECT_EQ(gVolumeElementWorkList, nullptr);
    EXPECT_EQ(gVolumeElementWorkCount, 0);
}

TEST_F(CoreTablesTest, CompactNodeTableKeepsUsedNodesInOrder)
{
    NodeRecord* a = appendTestNode(0, 0, 0);
    appendTestNode(1, 0, 0);
    NodeRecord* c = appendTestNode(2, 0, 0);
    appendTestNode(3, 0, 0);
    a->useCount = 1;
    c->useCount = 2;
    compactNodeTable();
    ASSERT_EQ(gNodeCount, 2);
    EXPECT_EQ(gNodeTable[0], a);
    EXPECT_EQ(gNodeTable[1], c);
    EXPECT_EQ(gNodeTable[2], nullptr);
    EXPECT_EQ(gNodeTable[3], nullptr);
    EXPECT_EQ(c->index, 2); // table indices are not renumbered here
}

TEST_F(CoreTablesTest, ResultValueArrayGrowsToExactlyN)
{
    gResultsAsDouble = 1;
    resizeResultValueArray(0);
    resizeResultValueArray(37);
    EXPECT_EQ(gResultValuesDoubleCapacity, 37);
    EXPECT_EQ(gResultValuesFloatCapacity, 0);
    resizeResultValueArray(10); // enough room already
    EXPECT_EQ(gResultValuesDoubleCapacity, 37);
    gResultsAsDouble = 0;
    resizeResultValueArray(5);
    EXPECT_EQ(gResultValuesFloatCapacity, 5);
    resizeResultValueArray(0);
    EXPECT_EQ(gResultValuesDouble, nullptr);
    EXPECT_EQ(gResultValuesFloat, nullptr);
    EXPECT_EQ(gResultValuesDoubleCapacity, 0);
}
