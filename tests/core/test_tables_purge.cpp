// Purges after deletions and failed generations: unused nodes and key points leave the
// tables in order, curves past the count are freed with their references, a failed
// generation's trailing meshes are discarded, and degenerate curves are dropped.
#include "core/objects.h"
#include "model/curves.h"
#include "model/sets.h"
#include "model/mesh_objects.h"
#include "core/defaults.h"
#include "test_model_fixture.h"

TEST_F(CoreTablesTest, PurgeUnusedNodesKeepsListedNodesInOrder)
{
    NodeRecord* a = appendTestNode(0, 0, 0);
    appendTestNode(5, 5, 5); // listed by nothing
    NodeRecord* c = appendTestNode(1, 0, 0);
    gCurveTable[0] = newLineCurveBetweenNodes(a, c);
    gCurveCount = 1;
    gScratchNode->useCount = 3;
    purgeUnusedNodes();
    ASSERT_EQ(gNodeCount, 2);
    EXPECT_EQ(gNodeTable[0], a);
    EXPECT_EQ(gNodeTable[1], c);
    EXPECT_EQ(gNodeTable[2], nullptr);
    EXPECT_EQ(gScratchNode->useCount, 0);
}

TEST_F(CoreTablesTest, PurgeUnusedPointsKeepsOrderAndForgetsTheCurrentPoint)
{
    const double p[4][3] = {{0, 0, 0}, {9, 9, 9}, {1, 0, 0}, {8, 8, 8}};
    PointRecord* pts[4];
    for (int i = 0; i < 4; i++)
        pts[i] = findOrAddPoint(p[i]);
    NodeRecord* a = appendTestNode(0, 0, 0);
    NodeRecord* b = appendTestNode(1, 0, 0);
    gCurveTable[0] = newLineCurveBetweenNodes(a, b); // ends at points 0 and 2
    gCurveCount = 1;
    gCurrentPoint = pts[3];
    purgeUnusedPoints();
    ASSERT_EQ(gPointCount, 2);
    EXPECT_EQ(gPointTable[0], pts[0]);
    EXPECT_EQ(gPointTable[1], pts[2]);
    EXPECT_EQ(gCurrentPoint, nullptr);
}

TEST_F(CoreTablesTest, TrailingCurvesAreFreedWithTheirReferences)
{
    NodeRecord* a = appendTestNode(0, 0, 0);
    NodeRecord* b = appendTestNode(1, 0, 0);
    NodeRecord* c = appendTestNode(2, 0, 0);
    gCurveTable[0] = newLineCurveBetweenNodes(a, b);
    CurveRecord* trailing = newLineCurveBetweenNodes(b, c);
    trailing->next = newLineCurveBetweenNodes(b, c); // a chain of two segments
    gCurveTable[1] = trailing;
    gCurveCount = 1; // the second curve lies past the count (a failed generation)
    LoadSet* set = (LoadSet*)allocZeroedArray(1, sizeof(LoadSet));
    set->objectKind = kLoadTargetCurves;
    set->objects = (void**)allocZeroedArray(2, sizeof(void*));
    set->objects[0] = gCurveTable[0];
    set->objects[1] = trailing;
    set->objectCount = 2;
    gLoadSetTable[0] = set;
    gLoadSetCount = 1;
    gWaterTableRecord.curves[0] = trailing;
    gWaterTableRecord.curveCount = 1;

    EXPECT_TRUE(freeTrailingCurveRecords());
    EXPECT_EQ(gCurveTable[1], nullptr);
    EXPECT_EQ(set->objectCount, 1);
    EXPECT_EQ(set->objects[0], gCurveTable[0]);
    EXPECT_EQ(gWaterTableRecord.curveCount, 0);
    EXPECT_EQ(gNodeCount, 2); // c was only on the freed curve
    EXPECT_EQ(gPointCount, 2);
    EXPECT_FALSE(freeTrailingCurveRecords());
}

TEST_F(CoreTablesTest, DiscardFailedMeshObjectsFreesWhatAGenerationLeft)
{
    NodeRecord* a = appendTestNode(0, 0, 0);
    NodeRecord* b = appendTestNode(1, 0, 0);
    gCurveTable[0] = newLineCurveBetweenNodes(a, b);
    gCurveCount = 1;
    // A surface mesh appended past the count by a generation that then failed.
    SurfaceMeshRecord* mesh = (SurfaceMeshRecord*)allocZeroedArray(1, sizeof(SurfaceMeshRecord));
    NodeRecord* orphan = appendTestNode(3, 3, 3);
    mesh->nodes = (NodeRecord**)allocZeroedArray(1, sizeof(NodeRecord*));
    mesh->nodes[0] = orphan;
    mesh->nodeCount = 1;
    gSurfaceMeshTable[0] = mesh;
    discardFailedMeshObjects();
    EXPECT_EQ(gSurfaceMeshTable[0], nullptr);
    EXPECT_EQ(gNodeCount, 2);
    EXPECT_EQ(gCurveCount, 1); // the kept curve stays
}

TEST_F(CoreTablesTest, DegenerateCurvesLeaveTheTables)
{
    NodeRecord* a = appendTestNode(0, 0, 0);
    NodeRecord* b = appendTestNode(1, 0, 0);
    CurveRecord* good = newLineCurveBetweenNodes(a, b);
    CurveRecord* collapsed = newLineCurveBetweenNodes(a, b);
    collapsed->nodeCount = 1; // merged end nodes left a single node
    CurveRecord* bare = newCurveRecord(); // neither nodes nor elements: kept
    gCurveTable[0] = good;
    gCurveTable[1] = collapsed;
    gCurveTable[2] = bare;
    gCurveCount = 3;
    gElementTable = (ElementRecord**)allocZeroedArray(2, sizeof(ElementRecord*));
    gElementTable[0] = good->elements[0];
    gElementTable[1] = collapsed->elements[0];
    gElementCount = 2;
    SurfaceMeshRecord mesh = {};
    CurveRecord* chains[2] = {collapsed, good};
    mesh.boundingChains = chains;
    mesh.chainCount = 2;
    gSurfaceMeshTable[0] = &mesh;
    gSurfaceMeshCount = 1;

    dropDegenerateCurves();
    ASSERT_EQ(gCurveCount, 2);
    EXPECT_EQ(gCurveTable[0], good);
    EXPECT_EQ(gCurveTable[1], bare);
    EXPECT_EQ(gCurveTable[2], nullptr);
    ASSERT_EQ(gElementCount, 1);
    EXPECT_EQ(gElementTable[0], good->elements[0]);
    ASSERT_EQ(mesh.chainCount, 1);
    EXPECT_EQ(chains[0], good);
    gSurfaceMeshTable[0] = nullptr;
    gSurfaceMeshCount = 0;
    freeCurveRecord(collapsed); // dropped records are the caller's to free
}

TEST_F(CoreTablesTest, AFreedCurveLeavesStagesAndPropertyLayers)
{
    NodeRecord* a = appendTestNode(0, 0, 0);
    NodeRecord* b = appendTestNode(1, 0, 0);
    CurveRecord* kept = newLineCurveBetweenNodes(a, b);
    CurveRecord* doomed = newLineCurveBetweenNodes(a, b);
    StageRecord stage = {};
    CurveRecord* stageCurves[3] = {doomed, kept, nullptr};
    stage.curves = stageCurves;
    stage.curveCount = 2;
    gStageTable[0] = &stage;
    gStageCount = 1;
    gMultiStageOn = 1;
    PropertyLayer layer = {};
    layer.boundaries[0] = kept;
    layer.boundaries[1] = doomed;
    layer.boundaryCount = 2;
    gPropertyLayerTable[0] = &layer;
    gPropertyLayerCount = 1;
    freeCurveRecord(doomed);
    EXPECT_EQ(stage.curveCount, 1);
    EXPECT_EQ(stageCurves[0], kept);
    EXPECT_EQ(stageCurves[1], nullptr);
    EXPECT_EQ(layer.boundaryCount, 1);
    EXPECT_EQ(layer.boundaries[0], kept);
    gStageTable[0] = nullptr;
    gPropertyLayerTable[0] = nullptr;
    gCurveTable[0] = kept;
    gCurveCount = 1;
}
