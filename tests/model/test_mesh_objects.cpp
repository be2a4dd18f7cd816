// Surface and volume mesh objects: construction, freeing without touching what other
// meshes share, the keep flag, the trailing-record store and its commit, deletion with
// its refusals and notices, and the comparison of meshes by their node sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/interface_volumes.h"
#include "model/sets.h"
#include "model/mesh_objects.h"
#include "model/model_fixture.h"
#include "model/result_state.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "view/view_state.h"

namespace {

std::vector<std::string> gNotices; // texts of the notices shown during a test

void recordNotice(PlatModalLoop* loop, void*)
{
    gNotices.push_back(loop->text ? loop->text : "");
    platEndModalLoop(loop, kIdOk);
}

// Starts the headless platform and records every notice box.
void captureNotices()
{
    platStartup(kBackendHeadless);
    platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, nullptr, recordNotice, nullptr, 0);
    gNotices.clear();
}

// A triangle mesh on three new nodes at `x`, appended to the table.
SurfaceMeshRecord* addTriangleMesh(double x)
{
    NodeRecord* a = fixture::addNode(x, 0);
    NodeRecord* b = fixture::addNode(x + 1, 0);
    NodeRecord* c = fixture::addNode(x, 1);
    return fixture::addSurfaceMesh({fixture::makeFace({a, b, c})});
}

// A mesh edge on two nodes.
MeshEdge* newEdge(NodeRecord* a, NodeRecord* b)
{
    MeshEdge* edge = (MeshEdge*)allocZeroedArray(1, sizeof(MeshEdge));
    edge->node1 = a;
    edge->node2 = b;
    return edge;
}

// Gives a mesh an edge list.
void setEdges(SurfaceMeshRecord* mesh, std::initializer_list<MeshEdge*> edges)
{
    mesh->edges = (MeshEdge**)allocZeroedArray((int)edges.size(), sizeof(MeshEdge*));
    mesh->edgeCount = 0;
    for (MeshEdge* edge : edges)
        mesh->edges[mesh->edgeCount++] = edge;
}

TEST(MeshObjects, NewRecordsHaveTheirListsAndLayer)
{
    fixture::setUpEmptyModel();
    initLayers();
    SurfaceMeshRecord* mesh = newSurfaceMeshRecord(2, 3, 4, 5, 6);
    EXPECT_EQ(mesh->chainCount, 2);
    EXPECT_EQ(mesh->elementCount, 3);
    EXPECT_EQ(mesh->edgeCount, 5);
    ASSERT_NE(mesh->divisionPoints, nullptr);
    EXPECT_EQ(mesh->elements[2], nullptr);
    EXPECT_EQ(mesh->name[0], '\0');
    EXPECT_EQ(mesh->layer, gLayers[0]);
    SurfaceMeshRecord* empty = newEmptySurfaceMesh();
    EXPECT_EQ(empty->nodes, nullptr);
    EXPECT_EQ(empty->visible, 0);
    resetSurfaceMeshFlags(empty, 0);
    EXPECT_EQ(empty->visible, 1);
    EXPECT_EQ(empty->stageDisplay, 1);
    EXPECT_EQ(empty->keep, 0);
    gGroupsOn = 1;
    VolumeMeshRecord* volume = newVolumeMeshRecord();
    EXPECT_EQ(volume->layer, gCurrentLayer);
    for (int i = 0; i < 3; i++) {
        mesh->elements[i] = nullptr;
    }
    mesh->elementCount = 0;
    mesh->edgeCount = 0;
    mesh->divisionCount = 0;
    freeSurfaceMeshRecord(mesh);
    freeSurfaceMeshRecord(empty);
    freeVolumeMeshRecord(volume);
    freeSurfaceMeshRecord(nullptr);
    freeVolumeMeshRecord(nullptr);
}

TEST(MeshObjects, FreeingAMeshLeavesSharedElementsAndEdges)
{
    fixture::setUpEmptyModel();
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(1, 0);
    NodeRecord* c = fixture::addNode(1, 1);
    NodeRecord* d = fixture::addNode(0, 1);
    ElementRecord* own = fixture::makeFace({a, b, c});
    ElementRecord* shared = fixture::makeFace({a, c, d});
    SurfaceMeshRecord* first = fixture::addSurfaceMesh({own, shared});
    SurfaceMeshRecord* second = fixture::addSurfaceMesh({shared});
    MeshEdge* ownEdge = newEdge(a, b);
    MeshEdge* sharedEdge = newEdge(a, c);
    setEdges(first, {ownEdge, sharedEdge});
    setEdges(second, {sharedEdge});

    deleteSurfaceMeshAt(0);
    ASSERT_EQ(gSurfaceMeshCount, 1);
    EXPECT_EQ(gSurfaceMeshTable[0], second);
    EXPECT_EQ(gSurfaceMeshTable[1], nullptr);
    // The shared element and edge are intact (ASan would flag a freed record here).
    EXPECT_EQ(second->elements[0]->nodeCount, 3);
    EXPECT_EQ(second->elements[0]->nodes[2], d);
    EXPECT_EQ(second->edges[0]->node2, c);
    // Index deletions ignore bad indices.
    deleteSurfaceMeshAt(-1);
    deleteSurfaceMeshAt(5);
    EXPECT_EQ(gSurfaceMeshCount, 1);
}

TEST(MeshObjects, TrailingRecordsSharingAnEdgeAreFreedOnce)
{
    fixture::setUpEmptyModel();
    SurfaceMeshRecord* first = addTriangleMesh(0);
    SurfaceMeshRecord* second = addTriangleMesh(5);
    MeshEdge* shared = newEdge(first->nodes[0], first->nodes[1]);
    setEdges(first, {shared});
    setEdges(second, {shared});
    // Both wait past the count, as after an undone generation.
    gSurfaceMeshCount = 0;
    freeTrailingSurfaceMeshes();
    EXPECT_EQ(gSurfaceMeshTable[0], nullptr);
    EXPECT_EQ(gSurfaceMeshTable[1], nullptr);
}

TEST(MeshObjects, KeepFlagDecidesWhatDeleteUnkeptRemoves)
{
    fixture::setUpEmptyModel();
    SurfaceMeshRecord* kept = addTriangleMesh(0);
    SurfaceMeshRecord* released = addTriangleMesh(5);
    SurfaceMeshRecord* boundary = addTriangleMesh(10);
    released->keep = 0;
    boundary->keep = 0;
    VolumeMeshRecord* volume = newVolumeMeshRecord();
    volume->surfaces = (SurfaceMeshRecord**)allocZeroedArray(1, sizeof(SurfaceMeshRecord*));
    volume->surfaces[0] = boundary;
    volume->surfaceCount = 1;
    growVolumeMeshTable(0);
    gVolumeMeshTable[gVolumeMeshCount++] = volume;

    deleteUnkeptSurfaceMeshes();
    ASSERT_EQ(gSurfaceMeshCount, 2);
    EXPECT_EQ(gSurfaceMeshTable[0], kept);
    EXPECT_EQ(gSurfaceMeshTable[1], boundary);
    EXPECT_EQ(gSurfaceMeshTable[2], nullptr);
}

TEST(MeshObjects, FreeTrailingWithoutTrailingRecordsOnlyShrinks)
{
    fixture::setUpEmptyModel();
    addTriangleMesh(0);
    NodeRecord* loose = fixture::addNode(9, 9);
    int nodes = gNodeCount;
    freeTrailingSurfaceMeshes();
    EXPECT_EQ(gNodeCount, nodes); // nothing purged
    EXPECT_EQ(gNodeTable[nodes - 1], loose);
    EXPECT_EQ(gSurfaceMeshCount, 1);
}

TEST(MeshObjects, MovePastCountAndCommitRestoresTheOrderOfTheStore)
{
    fixture::setUpEmptyModel();
    SurfaceMeshRecord* m0 = addTriangleMesh(0);
    SurfaceMeshRecord* m1 = addTriangleMesh(5);
    SurfaceMeshRecord* m2 = addTriangleMesh(10);
    moveSurfaceMeshPastCount(0);
    EXPECT_EQ(gSurfaceMeshCount, 2);
    EXPECT_EQ(gSurfaceMeshTable[0], m1);
    EXPECT_EQ(gSurfaceMeshTable[1], m2);
    EXPECT_EQ(gSurfaceMeshTable[2], m0);
    commitTrailingSurfaceMeshes();
    EXPECT_EQ(gSurfaceMeshCount, 3);
    clearSurfaceSlotsPastCount();
    EXPECT_EQ(gSurfaceMeshCount, 3);
}

TEST(MeshObjects, DeletionRefusesVolumeAndWaterTableSurfaces)
{
    fixture::setUpEmptyModel();
    captureNotices();
    SurfaceMeshRecord* inVolume = addTriangleMesh(0);
    SurfaceMeshRecord* waterTable = addTriangleMesh(5);
    SurfaceMeshRecord* plain = addTriangleMesh(10);
    VolumeMeshRecord* volume = newVolumeMeshRecord();
    volume->surfaces = (SurfaceMeshRecord**)allocZeroedArray(1, sizeof(SurfaceMeshRecord*));
    volume->surfaces[0] = inVolume;
    volume->surfaceCount = 1;
    growVolumeMeshTable(0);
    gVolumeMeshTable[gVolumeMeshCount++] = volume;
    gWaterTableDefined = 1;
    gWaterTableRecord.meshes[0] = waterTable;
    gWaterTableRecord.meshCount = 1;

    // Only the volume boundary selected: refused with its own notice.
    inVolume->selected = 1;
    EXPECT_EQ(deleteUnusedSurfaceMeshes(), 0);
    ASSERT_EQ(gNotices.size(), 1u);
    EXPECT_EQ(gNotices[0], "Surface(s) in volume could not be deleted.");

    // Only the water-table surface.
    inVolume->selected = 0;
    waterTable->selected = 1;
    EXPECT_EQ(deleteUnusedSurfaceMeshes(), 0);
    ASSERT_EQ(gNotices.size(), 2u);
    EXPECT_EQ(gNotices[1], "Water table surface(s) could not be deleted.");

    // Both kinds with a deletable one: the combined notice, one deletion.
    inVolume->selected = 1;
    plain->selected = 1;
    EXPECT_EQ(deleteUnusedSurfaceMeshes(), 1);
    ASSERT_EQ(gNotices.size(), 3u);
    EXPECT_EQ(gNotices[2], "Water table surface(s) and surface(s) in volume could not be deleted.");
    EXPECT_EQ(gSurfaceMeshCount, 2);
    EXPECT_EQ(gSurfaceMeshTable[2], plain); // waiting past the count for undo
    gWaterTableRecord.meshCount = 0;
    gWaterTableDefined = 0;
}

TEST(MeshObjects, SameNodeSetComparison)
{
    fixture::setUpEmptyModel();
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(1, 0);
    NodeRecord* c = fixture::addNode(0, 1);
    NodeRecord* d = fixture::addNode(1, 1);
    SurfaceMeshRecord* abc = fixture::addSurfaceMesh({fixture::makeFace({a, b, c})});
    SurfaceMeshRecord* cba = fixture::addSurfaceMesh({fixture::makeFace({c, b, a})});
    SurfaceMeshRecord* abd = fixture::addSurfaceMesh({fixture::makeFace({a, b, d})});
    EXPECT_EQ(haveSameNodeSet(abc, cba), 1);
    EXPECT_EQ(compareMeshObjects(abc, abc), 0);
    EXPECT_EQ(isSameOrDuplicateMesh(abc, abc), 1);
    EXPECT_EQ(compareMeshObjects(abc, cba), 1);
    EXPECT_EQ(haveSameNodeSet(abc, abd), 0);
    for (NodeRecord* n : {a, b, c, d})
        EXPECT_EQ(n->generalMark, 0);
}

TEST(MeshObjects, CollapsedElementsAndEmptyMeshes)
{
    fixture::setUpEmptyModel();
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(1, 0);
    NodeRecord* c = fixture::addNode(0, 1);
    ElementRecord* good = fixture::makeFace({a, b, c});
    ElementRecord* collapsed = fixture::makeFace({a, b, b});
    SurfaceMeshRecord* mesh = fixture::addSurfaceMesh({collapsed, good});
    EXPECT_FALSE(removeCollapsedElements(mesh));
    ASSERT_EQ(mesh->elementCount, 1);
    EXPECT_EQ(mesh->elements[0], good);
    freeElementRecord(collapsed);

    SurfaceMeshRecord* empty1 = newEmptySurfaceMesh();
    SurfaceMeshRecord* empty2 = newEmptySurfaceMesh();
    growSurfaceMeshTable(gSurfaceMeshCount + 2);
    gSurfaceMeshTable[gSurfaceMeshCount++] = empty1;
    gSurfaceMeshTable[gSurfaceMeshCount++] = empty2;
    EXPECT_EQ(dropEmptySurfaces(), 1);
    EXPECT_EQ(gSurfaceMeshTable[0], mesh);
    EXPECT_EQ(gSurfaceMeshTable[1], nullptr);
}

TEST(MeshObjects, RepeatedVolumeNodesKeepTheirFirstPlace)
{
    fixture::setUpEmptyModel();
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(1, 0);
    VolumeMeshRecord* volume = newVolumeMeshRecord();
    volume->nodes = (NodeRecord**)allocZeroedArray(4, sizeof(NodeRecord*));
    volume->nodes[0] = b;
    volume->nodes[1] = a;
    volume->nodes[2] = b;
    volume->nodes[3] = a;
    volume->nodeCount = 4;
    removeDuplicateVolumeNodes(volume);
    ASSERT_EQ(volume->nodeCount, 2);
    EXPECT_EQ(volume->nodes[0], b);
    EXPECT_EQ(volume->nodes[1], a);
    freeVolumeMeshRecord(volume);
}

// A volume listing the given surfaces, appended to the volume table.
VolumeMeshRecord* addVolume(std::initializer_list<SurfaceMeshRecord*> surfaces)
{
    VolumeMeshRecord* volume = newVolumeMeshRecord();
    resetVolumeMeshFlags(volume);
    volume->surfaces = (SurfaceMeshRecord**)allocZeroedArray((int)surfaces.size(), sizeof(SurfaceMeshRecord*));
    for (SurfaceMeshRecord* surface : surfaces)
        volume->surfaces[volume->surfaceCount++] = surface;
    growVolumeMeshTable(gVolumeMeshCount);
    gVolumeMeshTable[gVolumeMeshCount++] = volume;
    return volume;
}

TEST(MeshObjects, DeletingAVolumeTakesTheInterfaceBesideIt)
{
    fixture::setUpEmptyModel();
    SurfaceMeshRecord* face = addTriangleMesh(0);
    SurfaceMeshRecord* other = addTriangleMesh(5);
    VolumeMeshRecord* volume = addVolume({face});
    VolumeMeshRecord* untouched = addVolume({other});
    VolumeMeshRecord* interface = addVolume({face});
    interface->commandCode = kInterfaceVolumeCommand;
    EXPECT_EQ(findVolumeBesideInterface(interface), volume);
    EXPECT_EQ(findVolumeBesideInterface(volume), nullptr);

    volume->selected = 1;
    EXPECT_EQ(deleteVolumeMeshCommand(1), 1);
    ASSERT_EQ(gVolumeMeshCount, 1);
    EXPECT_EQ(gVolumeMeshTable[0], untouched);
    // Both wait past the count; the surfaces stay (they are kept meshes).
    EXPECT_NE(gVolumeMeshTable[1], nullptr);
    EXPECT_NE(gVolumeMeshTable[2], nullptr);
    EXPECT_EQ(gSurfaceMeshCount, 2);
}

TEST(MeshObjects, DuplicateSurfacesOfANewVolumeAreReplacedByTheEarlierOnes)
{
    fixture::setUpEmptyModel();
    SurfaceMeshRecord* earlier = addTriangleMesh(0);
    gSavedSurfaceMeshCount = (uint16_t)gSurfaceMeshCount;
    gSavedVolumeMeshCount = (uint16_t)gVolumeMeshCount;
    SurfaceMeshRecord* duplicate =
        fixture::addSurfaceMesh({fixture::makeFace({earlier->nodes[2], earlier->nodes[0], earlier->nodes[1]})});
    SurfaceMeshRecord* fresh = addTriangleMesh(5);
    VolumeMeshRecord* volume = addVolume({duplicate, fresh});
    LoadSet* load = (LoadSet*)allocZeroedArray(1, sizeof(LoadSet));
    load->objectKind = kLoadTargetSurfaceMeshes;
    load->objects = (void**)allocZeroedArray(1, sizeof(void*));
    load->objects[0] = duplicate;
    load->objectCount = 1;
    gLoadSetTable[gLoadSetCount++] = load;

    assignSurfacesToVolumes();
    ASSERT_EQ(gSurfaceMeshCount, 2);
    EXPECT_EQ(gSurfaceMeshTable[0], earlier);
    EXPECT_EQ(gSurfaceMeshTable[1], fresh);
    EXPECT_EQ(volume->surfaces[0], earlier);
    EXPECT_EQ(volume->surfaces[1], fresh);
    EXPECT_EQ(load->objects[0], earlier);
}

TEST(MeshObjects, BoundingChainsAreTheWorkCurvesOnTheMeshNodes)
{
    fixture::setUpEmptyModel();
    SurfaceMeshRecord* mesh = addTriangleMesh(0);
    NodeRecord* outside = fixture::addNode(9, 9);
    CurveRecord* onMesh = fixture::addLineChain({mesh->nodes[0], mesh->nodes[1]});
    CurveRecord* offMesh = fixture::addLineChain({mesh->nodes[1], outside});
    growCurveWorkList(1);
    gCurveWorkList[0] = offMesh;
    gCurveWorkList[1] = onMesh;
    gCurveWorkCount = 2;
    collectMeshBoundingChains(mesh);
    ASSERT_EQ(mesh->chainCount, 1);
    EXPECT_EQ(mesh->boundingChains[0], onMesh);
    EXPECT_EQ(onMesh->mark, 1);
    EXPECT_EQ(offMesh->mark, 0);
    gCurveWorkCount = 0;
}

int gAnswer = kIdNo; // answer of the edit guard's question

void answerQuestion(PlatModalLoop* loop, void*)
{
    gNotices.push_back(loop->text ? loop->text : "");
    platEndModalLoop(loop, gAnswer);
}

TEST(MeshObjects, EditGuardRefusalLeavesTheModelUnchanged)
{
    fixture::setUpEmptyModel();
    platStartup(kBackendHeadless);
    platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, nullptr, answerQuestion, nullptr, 0);
    gNotices.clear();
    SurfaceMeshRecord* mesh = addTriangleMesh(0);
    mesh->selected = 1;
    gResultState = kResultsComplete;
    gAnswer = kIdNo;
    EXPECT_EQ(deleteSurfaceMeshCommand(1), 0);
    EXPECT_EQ(gSurfaceMeshCount, 1);
    EXPECT_EQ(gResultState, kResultsComplete);
    ASSERT_EQ(gNotices.size(), 1u);
    EXPECT_NE(gNotices[0].find("Action : Deleting a surface mesh"), std::string::npos);

    // Consent erases the results and deletes.
    gAnswer = kIdYes;
    EXPECT_EQ(deleteSurfaceMeshCommand(1), 1);
    EXPECT_EQ(gSurfaceMeshCount, 0);
    EXPECT_FALSE(hasSolutionResults());
}

} // namespace
