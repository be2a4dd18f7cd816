// Nodes and key points through the scratch records: coincidence reuse within the model
// tolerance (a box test), node merging on and off, the exclusion mark, table growth on
// append, the side-node list, and key-point removal and order.
#include "core/objects.h"
#include "test_model_fixture.h"

TEST_F(CoreTablesTest, FindOrAddNodeReusesACoincidingNode)
{
    const double p[3] = {1.0, 2.0, 3.0};
    NodeRecord* first = findOrAddNode(p);
    NodeRecord* scratchAfter = gScratchNode;
    EXPECT_NE(first, scratchAfter);
    EXPECT_EQ(gNodeCount, 1);
    EXPECT_EQ(first->index, 0);
    // Within the tolerance on every coordinate (a box, corners included): the same node.
    const double q[3] = {1.009, 1.991, 3.009};
    EXPECT_EQ(findOrAddNode(q), first);
    EXPECT_EQ(gNodeCount, 1);
    EXPECT_EQ(gScratchNode, scratchAfter); // the scratch record stays for the next caller
    // Just outside on one coordinate: a new node.
    const double r[3] = {1.0, 2.0, 3.0 + 0.0101};
    NodeRecord* second = findOrAddNode(r);
    EXPECT_NE(second, first);
    EXPECT_EQ(gNodeCount, 2);
    EXPECT_EQ(second->index, 1);
}

TEST_F(CoreTablesTest, CommitScratchNodeFollowsTheMergingOption)
{
    appendTestNode(0, 0, 0);
    gScratchNode->pos[0] = 0.0;
    gScratchNode->storedValue = 7.0; // caller's data set on the scratch record
    EXPECT_EQ(commitScratchNode(), gNodeTable[0]);
    EXPECT_EQ(gNodeCount, 1);
    EXPECT_EQ(gScratchNode->storedValue, 7.0); // kept: the commit found an existing node

    gNodeMergingOn = 0;
    NodeRecord* appended = commitScratchNode();
    EXPECT_EQ(gNodeCount, 2);
    EXPECT_EQ(appended, gNodeTable[1]);
    EXPECT_EQ(appended->storedValue, 7.0);
    EXPECT_EQ(gScratchNode->storedValue, 0.0); // a fresh scratch node
}

TEST_F(CoreTablesTest, AddNodeAtSearchesOnlyGeneratedNodesWithMergingOff)
{
    NodeRecord* old = appendTestNode(5, 5, 5);
    gFirstGeneratedNode = gNodeCount; // a mesh command starts
    const double p[3] = {5, 5, 5};
    gNodeMergingOn = 0;
    NodeRecord* made = addNodeAt(p);
    EXPECT_NE(made, old);
    EXPECT_EQ(gNodeCount, 2);
    EXPECT_EQ(addNodeAt(p), made); // the run's own node is reused
    EXPECT_EQ(gNodeCount, 2);
    gNodeMergingOn = 1;
    EXPECT_EQ(addNodeAt(p), old); // merging on: the first coinciding node of all
}

TEST_F(CoreTablesTest, ExcludedNodesAreNeverFound)
{
    NodeRecord* hidden = appendTestNode(1, 1, 1);
    hidden->excludeFromSearch = 1;
    const double p[3] = {1, 1, 1};
    NodeRecord* found = findOrAddNode(p);
    EXPECT_NE(found, hidden);
    EXPECT_EQ(gNodeCount, 2);
}

TEST_F(CoreTablesTest, AppendingTheTenThousandthNodeGrowsTheTable)
{
    for (int i = 0; i < 9999; i++)
        appendTestNode(i, 0, 0);
    ASSERT_EQ(gNodeCapacity, 10000);
    appendTestNode(-1, 0, 0);
    EXPECT_EQ(gNodeCapacity, 15000);
    EXPECT_EQ(gNodeCount, 10000);
    EXPECT_EQ(gNodeTable[9999]->index, 9999);
    EXPECT_EQ(gNodeTable[9999]->pos[0], -1.0);
    EXPECT_EQ(gNodeTable[10000], nullptr);
}

TEST_F(CoreTablesTest, SideNodeListTakesDistinctNodesOfCurvesThenMeshes)
{
    NodeRecord* a = appendTestNode(0, 0, 0);
    NodeRecord* b = appendTestNode(1, 0, 0);
    NodeRecord* c = appendTestNode(2, 0, 0);
    CurveRecord* curve = newLineCurveBetweenNodes(a, b);
    gCurveTable[0] = curve;
    gCurveCount = 1;
    SurfaceMeshRecord mesh = {};
    NodeRecord* meshNodes[3] = {b, c, a};
    mesh.nodes = meshNodes;
    mesh.nodeCount = 3;
    gSurfaceMeshTable[0] = &mesh;
    gSurfaceMeshCount = 1;
    b->useCount = 9;

    markNodesOnCurvesAndMeshes(0);
    ASSERT_EQ(gSideNodeCount, 3);
    EXPECT_EQ(gSideNodeCapacity, 3);
    EXPECT_EQ(gSideNodeList[0], a);
    EXPECT_EQ(gSideNodeList[1], b);
    EXPECT_EQ(gSideNodeList[2], c);
    EXPECT_EQ(b->useCount, 0);

    const double nearB[3] = {1.005, 0, 0};
    EXPECT_EQ(findOrAddSideNode(nearB), b);
    EXPECT_EQ(gNodeCount, 3);
    const double fresh[3] = {7, 7, 7};
    NodeRecord* made = findOrAddSideNode(fresh); // the full list grows by 100
    EXPECT_EQ(gSideNodeCapacity, 103);
    EXPECT_EQ(gSideNodeCount, 4);
    EXPECT_EQ(gSideNodeList[3], made);
    EXPECT_EQ(gNodeTable[3], made);

    markNodesOnCurvesAndMeshes(1); // meshes from 1 on, no curves: none
    EXPECT_EQ(gSideNodeCount, 0);
    gSurfaceMeshTable[0] = nullptr;
    gSurfaceMeshCount = 0;
    freeSideNodeList();
    EXPECT_EQ(gSideNodeList, nullptr);
    EXPECT_EQ(gSideNodeCapacity, 0);
}

TEST_F(CoreTablesTest, FullSideNodeListOfSevenGrowsToOneHundredSeven)
{
    NodeRecord* list[7];
    for (int i = 0; i < 7; i++)
        list[i] = appendTestNode(i, 0, 0);
    NodeRecord** lists[1] = {list};
    const int counts[1] = {7};
    collectSideNodesOfLists(1, lists, counts);
    ASSERT_EQ(gSideNodeCapacity, 7);
    const double p[3] = {0, 5, 0};
    findOrAddSideNode(p);
    EXPECT_EQ(gSideNodeCapacity, 107);
    // commitScratchSideNode appends to the table only, or reuses on request.
    gScratchNode->pos[0] = 3.0;
    EXPECT_EQ(commitScratchSideNode(1), list[3]);
    int before = gSideNodeCount;
    NodeRecord* appended = commitScratchSideNode(0);
    EXPECT_EQ(gNodeTable[gNodeCount - 1], appended);
    EXPECT_EQ(gSideNodeCount, before);
}

TEST_F(CoreTablesTest, KeyPointsMergeAndRemovalKeepsOrder)
{
    const double p0[3] = {0, 0, 0}, p1[3] = {1, 0, 0}, p2[3] = {2, 0, 0}, p3[3] = {3, 0, 0};
    PointRecord* a = findOrAddPoint(p0);
    PointRecord* b = findOrAddPoint(p1);
    PointRecord* c = findOrAddPoint(p2);
    PointRecord* d = findOrAddPoint(p3);
    EXPECT_EQ(findOrAddPoint(p1), b);
    EXPECT_EQ(gPointCount, 4);
    gCurrentPoint = b;
    removePointAt(1);
    EXPECT_EQ(gCurrentPoint, nullptr);
    ASSERT_EQ(gPointCount, 3);
    EXPECT_EQ(gPointTable[0], a);
    EXPECT_EQ(gPointTable[1], c);
    EXPECT_EQ(gPointTable[2], d);
    EXPECT_EQ(gPointTable[3], nullptr);
    removeLastPoint();
    EXPECT_EQ(gPointCount, 2);
    EXPECT_EQ(gPointTable[2], nullptr);
    freeAllPoints();
    EXPECT_EQ(gPointCount, 0);
}

TEST_F(CoreTablesTest, RemovingPointsShrinksTheTableOneStep)
{
    for (int i = 0; i < 701; i++) {
        const double p[3] = {(double)i, 0, 0};
        findOrAddPoint(p);
    }
    ASSERT_EQ(gPointCapacity, 900);
    while (gPointCount > 400)
        removePointAt(0);
    EXPECT_EQ(gPointCapacity, 500); // one step per removal, never below 500
    EXPECT_EQ(gPointTable[0]->pos[0], 301.0);
}
