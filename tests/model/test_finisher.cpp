// The surface and volume finishers: flagged nodes made distinct in first-seen order, the
// work lists handed to the mesh and left empty, the flags and element sets of a new mesh,
// and the odd-division warning of quadratic generations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model_fixture.h"
#include "model/mesh_objects.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/platform.h"

namespace {

std::vector<std::string> gNotices; // notices shown during a test

void recordNotice(PlatModalLoop* loop, void*)
{
    gNotices.push_back(loop->text ? loop->text : "");
    platEndModalLoop(loop, kIdOk);
}

TEST(Finisher, SurfaceMeshTakesTheWorkListsWithDistinctNodes)
{
    fixture::setUpEmptyModel();
    fixture::startMeshCommand();
    gCurrentModeId = -222;
    SurfaceMeshRecord* mesh = fixture::prepareSquareGeneration(0);
    EXPECT_EQ(gSurfaceMeshCount, 1); // counted from the append on
    NodeRecord* first = gFlaggedNodeList[0];
    ElementRecord** elements = gGeneratedElementList;
    MeshEdge** edges = gMeshEdgeList;
    EXPECT_EQ(gGeneratedElementList[0]->orientSign, 1);
    EXPECT_EQ(gGeneratedElementList[0]->shapeCode, kShapeTri3);

    compactFlaggedNodes(1);
    ASSERT_EQ(mesh->nodeCount, 4);
    EXPECT_EQ(mesh->nodes[0], first);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(mesh->nodes[i]->useCount, 1);
    EXPECT_EQ(mesh->elements, elements);
    EXPECT_EQ(mesh->elementCount, 2);
    EXPECT_EQ(mesh->edges, edges);
    EXPECT_EQ(mesh->edgeCount, 5);
    EXPECT_EQ(mesh->commandCode, -222);
    EXPECT_EQ(mesh->keep, 1);
    EXPECT_EQ(mesh->visible, 1);
    EXPECT_EQ(mesh->elements[0]->propertySet, nullptr);

    EXPECT_EQ(gFlaggedNodeList, nullptr);
    EXPECT_EQ(gGeneratedElementList, nullptr);
    EXPECT_EQ(gMeshEdgeList, nullptr);
    EXPECT_EQ(gFlaggedNodeCount, 0);
    EXPECT_EQ(gGeneratedElementCount, 0);
    EXPECT_EQ(gCurveWorkCount, 0);
    EXPECT_EQ(gGeneratedNodeNumbers, nullptr);
}

TEST(Finisher, RepeatedFlaggedNodesStayOnceAtTheirFirstPlace)
{
    fixture::setUpEmptyModel();
    fixture::startMeshCommand();
    SurfaceMeshRecord* mesh = fixture::prepareSquareGeneration(0);
    NodeRecord* a = gFlaggedNodeList[1];
    NodeRecord* b = gFlaggedNodeList[2];
    // a three times, b once after it, and a again.
    NodeRecord* list[6] = {a, a, b, a, a, a};
    for (int i = 0; i < 6; i++)
        gFlaggedNodeList[i] = list[i];
    compactFlaggedNodes(0);
    ASSERT_EQ(mesh->nodeCount, 2);
    EXPECT_EQ(mesh->nodes[0], a);
    EXPECT_EQ(mesh->nodes[1], b);
    EXPECT_EQ(mesh->keep, 0);

    // A list of one node repeated keeps one entry.
    fixture::startMeshCommand();
    SurfaceMeshRecord* second = fixture::prepareSquareGeneration(5);
    NodeRecord* only = gFlaggedNodeList[0];
    for (int i = 0; i < 6; i++)
        gFlaggedNodeList[i] = only;
    compactFlaggedNodes(1);
    ASSERT_EQ(second->nodeCount, 1);
    EXPECT_EQ(second->nodes[0], only);
}

TEST(Finisher, LineModelOnlyReleasesTheFlaggedNodes)
{
    fixture::setUpEmptyModel();
    gGeometricKind = 1;
    gFlaggedNodeCount = 3;
    gGeneratorDivisionPointCount = 2;
    int meshes = gSurfaceMeshCount;
    prepareGeneratorLists();
    EXPECT_EQ(gSurfaceMeshCount, meshes); // no mesh in a line model
    ASSERT_NE(gGeneratorDivisionPoints, nullptr);
    EXPECT_NE(gGeneratorDivisionPoints[1], nullptr);
    compactFlaggedNodes(1);
    EXPECT_EQ(gFlaggedNodeList, nullptr);
    EXPECT_EQ(gFlaggedNodeCount, 0);
    for (int i = 0; i < 2; i++)
        freeBlock(gGeneratorDivisionPoints[i]);
    freeBlock(gGeneratorDivisionPoints);
    gGeneratorDivisionPoints = nullptr;
    freeBlock(gGeneratedNodeNumbers);
    gGeneratedNodeNumbers = nullptr;
    gGeometricKind = 0;
}

TEST(Finisher, VolumeMeshTakesItsListsAndIdentityAxes)
{
    fixture::setUpEmptyModel();
    fixture::startMeshCommand();
    gCurrentModeId = -300;
    gGeneratorElementNodeCount = 4;
    gVolumeNodeCount = 4;
    gVolumeElementWorkCount = 1;
    gVolumeSurfaceCount = 0;
    appendVolumeMesh();
    EXPECT_EQ(gVolumeMeshCount, 1);
    NodeRecord* n[4] = {fixture::addNode(0, 0), fixture::addNode(1, 0), fixture::addNode(0, 1),
                        fixture::addNode(0, 0, 1)};
    for (int i = 0; i < 4; i++) {
        gVolumeNodeList[i] = n[i];
        gVolumeElementWorkList[0]->nodes[i] = n[i];
    }
    ElementRecord* solid = gVolumeElementWorkList[0];
    EXPECT_EQ(solid->shapeCode, kShapeTet4);
    n[0]->link = n[1];
    finishVolumeMeshRecord();
    VolumeMeshRecord* volume = gVolumeMeshTable[0];
    EXPECT_EQ(volume->nodeCount, 4);
    EXPECT_EQ(volume->elementCount, 1);
    EXPECT_EQ(volume->elements[0], solid);
    EXPECT_EQ(volume->commandCode, -300);
    EXPECT_EQ(volume->visible, 1);
    EXPECT_EQ(n[0]->link, nullptr);
    for (int r = 0; r < 3; r++) {
        for (int c = 0; c < 3; c++)
            EXPECT_EQ(volume->axes[r][c], r == c ? 1.0 : 0.0);
    }
    EXPECT_EQ(gVolumeElementWorkList, nullptr);
    EXPECT_EQ(gVolumeElementWorkCount, 0);
    EXPECT_EQ(gVolumeElementWorkCapacity, 0);
}

TEST(Finisher, OddSeedDivisionWarningForQuadraticKindsOnly)
{
    fixture::setUpEmptyModel();
    platStartup(kBackendHeadless);
    platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, nullptr, recordNotice, nullptr, 0);
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(1, 0);
    NodeRecord* c = fixture::addNode(2, 0);
    NodeRecord* d = fixture::addNode(3, 0);
    CurveRecord* even = fixture::addLineChain({a, b}); // two nodes: one division
    CurveRecord* odd = fixture::addLineChain({b, c, d});
    growCurveWorkList(1);
    gCurveWorkList[0] = odd;
    gCurveWorkList[1] = even;
    gCurveWorkCount = 2;
    warnOddSeedDivisions(3);
    EXPECT_TRUE(gNotices.empty());
    warnOddSeedDivisions(4);
    ASSERT_EQ(gNotices.size(), 1u);
    EXPECT_EQ(gNotices[0], "Some of the seed curves have odd number of divisions. This mesh may not "
                           "be used for future 3-D volume mesh genertation.");
    gCurveWorkCount = 1; // the odd-node chain alone is fine
    warnOddSeedDivisions(6);
    EXPECT_EQ(gNotices.size(), 1u);
    gCurveWorkCount = 0;
}

} // namespace
