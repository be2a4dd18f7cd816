// Elements: shape codes from kind and node count, the shape family notice, removal from
// the element table (anchors included), and the unlinking of deleted objects from load
// sets, boundary-condition sets and the water table.
#include "core/defaults.h"
#include "core/objects.h"
#include "model/sets.h"
#include "post/result_views.h"
#include "shell/shell.h"
#include "test_model_fixture.h"

TEST(Elements, ShapeCodeFromKindAndNodeCount)
{
    struct Case { int nodes; int kind; int shape; };
    const Case cases[] = {
        {2, 1, 1}, {3, 1, 2}, {4, 1, 0},
        {3, 0, 3}, {6, 0, 4}, {4, 0, 5}, {8, 0, 6}, {4, 2, 5}, {8, 2, 6}, {5, 2, 0},
        {4, 3, 7}, {10, 3, 8}, {6, 3, 9}, {16, 3, 10}, {8, 3, 11}, {20, 3, 12},
        {12, 3, 19}, {15, 3, 20}, {5, 3, 0}, {3, 3, 0},
    };
    for (const Case& c : cases) {
        ElementRecord* e = newElementRecord(c.nodes, c.kind);
        EXPECT_EQ(e->shapeCode, c.shape) << c.nodes << " nodes, kind " << c.kind;
        EXPECT_EQ(e->nodeCount, c.nodes);
        EXPECT_EQ(e->indexWord, -1);
        EXPECT_EQ(e->stagePropertySets, nullptr);
        for (int i = 0; i < c.nodes; i++)
            EXPECT_EQ(e->nodes[i], nullptr);
        freeElementRecord(e);
    }
}

TEST_F(CoreTablesTest, ElementFamilyAndUndefinedShapeNotice)
{
    ElementRecord* e = newElementRecord(8, kElementKindSolid);
    EXPECT_EQ(elementFamilyOfShape(e), 3);
    e->shapeCode = 2;
    EXPECT_EQ(elementFamilyOfShape(e), 1);
    e->shapeCode = 6;
    EXPECT_EQ(elementFamilyOfShape(e), 2);
    e->shapeCode = 21;
    EXPECT_EQ(elementFamilyOfShape(e), 0);
    EXPECT_EQ(countNoticesWithText("Element shape not defined."), 1);
    freeElementRecord(e);
}

TEST_F(CoreTablesTest, MultiStageElementsGetPerStageArrays)
{
    gMultiStageOn = 1;
    gStageCount = 4;
    gCoupledAnalysis = 1;
    ElementRecord* e = newElementRecord(3, kElementKindSurface);
    ASSERT_NE(e->stagePropertySets, nullptr);
    ASSERT_NE(e->otherStagePropertySets, nullptr);
    for (int s = 0; s < 4; s++)
        EXPECT_EQ(e->stagePropertySets[s], nullptr);
    freeElementWithLinks(e);
}

// A table of `n` fresh 4-node surface elements.
static void makeElementTable(int n)
{
    gElementTable = (ElementRecord**)allocZeroedArray(n, sizeof(ElementRecord*));
    for (int i = 0; i < n; i++)
        gElementTable[i] = newElementRecord(4, kElementKindSurface);
    gElementCount = n;
}

TEST_F(CoreTablesTest, RemovingTheLastElementFreesTheTable)
{
    makeElementTable(3);
    ElementRecord* second = gElementTable[1];
    ElementRecord* third = gElementTable[2];
    removeElementFromTable(gElementTable[0]);
    ASSERT_EQ(gElementCount, 2);
    EXPECT_EQ(gElementTable[0], second);
    EXPECT_EQ(gElementTable[1], third);
    removeElementFromTable(second);
    removeElementFromTable(third);
    EXPECT_EQ(gElementCount, 0);
    EXPECT_EQ(gElementTable, nullptr);
}

TEST_F(CoreTablesTest, RemovingAHostAlsoRemovesItsAnchor)
{
    static PropertySet anchorSet = {};
    anchorSet.elementType = kAnchorElementType;
    makeElementTable(3);
    ElementRecord* host = gElementTable[0];
    ElementRecord* other = gElementTable[1];
    ElementRecord* anchor = gElementTable[2];
    anchor->propertySet = &anchorSet;
    AnchorBlock* block = (AnchorBlock*)allocZeroedArray(1, sizeof(AnchorBlock));
    block->hosts[0] = other;
    block->hosts[1] = host;
    anchor->connectivitySet = block;
    gAnchorsPresent = 1;
    removeElementFromTable(host);
    ASSERT_EQ(gElementCount, 1);
    EXPECT_EQ(gElementTable[0], other);
    EXPECT_EQ(gAnchorsPresent, 0); // recomputed: no curve carries an anchor
}

TEST_F(CoreTablesTest, RemoveElementsOfObjectsKeepsTheOthersInOrder)
{
    makeElementTable(5);
    ElementRecord* kept[3] = {gElementTable[0], gElementTable[2], gElementTable[4]};
    ElementRecord** doomed = (ElementRecord**)allocZeroedArray(3, sizeof(ElementRecord*));
    doomed[0] = gElementTable[1];
    doomed[1] = gElementTable[3];
    doomed[2] = gElementTable[4];
    doomed[0]->selected = 1;
    doomed[1]->selected = 1; // doomed[2] is not selected: kept when only selected go
    removeElementsOfObjects(doomed, 3, 1);
    ASSERT_EQ(gElementCount, 3);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(gElementTable[i], kept[i]);
}

TEST_F(CoreTablesTest, FreeingAnElementDropsTheTravelingPathAndEmbeddedBars)
{
    ElementRecord* e = newElementRecord(2, kElementKindLine);
    resizeTravelingPath(2);
    gTravelPathElementCount = 1;
    gTravelPathElements[0] = e;
    gTravelLoadApplied = 1;
    EmbeddedBarRecord* bar = (EmbeddedBarRecord*)allocZeroedArray(1, sizeof(EmbeddedBarRecord));
    bar->lineElement = e;
    gEmbeddedBarList = (EmbeddedBarRecord**)allocZeroedArray(1, sizeof(EmbeddedBarRecord*));
    gEmbeddedBarList[0] = bar;
    gEmbeddedBarCount = 1;
    freeElementWithLinks(e);
    EXPECT_EQ(gTravelPathElementCount, 0);
    EXPECT_EQ(gTravelPathElements, nullptr);
    EXPECT_EQ(gTravelLoadApplied, 0);
    EXPECT_EQ(gEmbeddedBarCount, 0);
    EXPECT_EQ(gEmbeddedBarList, nullptr);
    EXPECT_EQ(gEmbeddedBarsStale, 1);
}

// A load set of `kind` listing the given objects, with its per-target arrays.
static LoadSet* makeLoadSet(int16_t kind, void** objects, int n)
{
    LoadSet* set = (LoadSet*)allocZeroedArray(1, sizeof(LoadSet));
    set->objectKind = kind;
    set->objects = (void**)allocZeroedArray(n, sizeof(void*));
    set->appliedFlags = (uint8_t*)allocZeroedArray(n, 1);
    set->savedAppliedFlags = (uint8_t*)allocZeroedArray(n, 1);
    set->objectStageMarks = (int16_t*)allocZeroedArray(n, sizeof(int16_t));
    for (int i = 0; i < n; i++) {
        set->objects[i] = objects[i];
        set->appliedFlags[i] = (uint8_t)(10 + i);
    }
    set->objectCount = n;
    set->committedObjectCount = n;
    gLoadSetTable[gLoadSetCount++] = set;
    return set;
}

TEST_F(CoreTablesTest, LoadSetUnlinkingMatchesTheObjectKind)
{
    CurveRecord* c1 = newCurveRecord();
    CurveRecord* c2 = newCurveRecord();
    void* objects[2] = {c1, c2};
    LoadSet* curves = makeLoadSet(kLoadTargetCurves, objects, 2);
    LoadSet* nodes = makeLoadSet(kLoadTargetNodes, objects, 2); // same pointers, other kind
    removeCurveFromLoadSets(c1);
    ASSERT_EQ(curves->objectCount, 1);
    EXPECT_EQ(curves->committedObjectCount, 1);
    EXPECT_EQ(curves->objects[0], c2);
    EXPECT_EQ(curves->appliedFlags[0], 11); // the per-target flags move with their target
    EXPECT_EQ(nodes->objectCount, 2);
    removeCurveFromLoadSets(c2);
    EXPECT_EQ(curves->objectCount, 0);
    EXPECT_EQ(curves->objects, nullptr);
    EXPECT_EQ(curves->appliedFlags, nullptr);
    EXPECT_EQ(curves->objectStageMarks, nullptr);
    freeBlock(c1);
    freeBlock(c2);
}

TEST_F(CoreTablesTest, GreenhouseLoadSetsOfTheGeneratorAreLeftAlone)
{
    NodeRecord* n = appendTestNode(0, 0, 0);
    void* objects[1] = {n};
    LoadSet* user = makeLoadSet(kLoadTargetNodes, objects, 1);
    LoadSet* external = makeLoadSet(kLoadTargetNodes, objects, 1);
    LoadSet* list[1] = {external};
    gGreenhouseLoadSetList = list;
    gGreenhouseLoadSetCount = 1;
    gEditionCode = kEditionGreenhouse;
    removeNodeFromLoadSets(n);
    EXPECT_EQ(user->objectCount, 0);
    EXPECT_EQ(external->objectCount, 1);
    gGreenhouseLoadSetList = nullptr;
    gGreenhouseLoadSetCount = 0;
}

TEST_F(CoreTablesTest, BoundarySetsOfADeletedCurveAreDeletedEverywhere)
{
    CurveRecord* curve = newCurveRecord();
    BoundaryConditionSet* local = (BoundaryConditionSet*)allocZeroedArray(1, sizeof(BoundaryConditionSet));
    BoundaryConditionSet* plain = (BoundaryConditionSet*)allocZeroedArray(1, sizeof(BoundaryConditionSet));
    local->referenceCurve = curve;
    gBoundaryConditionSetTable[0] = local;
    gBoundaryConditionSetTable[1] = plain;
    gBoundaryConditionSetCount = 2;
    gMultiStageOn = 1;
    gStageCount = 2;
    NodeRecord* a = appendTestNode(0, 0, 0);
    NodeRecord* b = appendTestNode(1, 0, 0);
    a->boundarySet = local;
    a->stageBoundarySets = (BoundaryConditionSet**)allocZeroedArray(2, sizeof(BoundaryConditionSet*));
    a->stageBoundarySets[1] = local;
    b->boundarySet = plain;
    b->stageBoundarySets = (BoundaryConditionSet**)allocZeroedArray(2, sizeof(BoundaryConditionSet*));
    b->stageBoundarySets[0] = local;
    b->stageBoundarySets[1] = plain;
    gCurveTable[0] = curve;
    gCurveCount = 1;
    curve->boundarySet = local;

    deleteBoundarySetsOfCurve(curve);
    EXPECT_EQ(gBoundaryConditionSetCount, 1);
    EXPECT_EQ(gBoundaryConditionSetTable[0], plain);
    EXPECT_EQ(gBoundaryConditionSetTable[1], nullptr); // freed past the count
    EXPECT_EQ(a->boundarySet, nullptr);
    EXPECT_EQ(a->stageBoundarySets, nullptr); // emptied per-stage array released
    EXPECT_EQ(b->boundarySet, plain);
    ASSERT_NE(b->stageBoundarySets, nullptr);
    EXPECT_EQ(b->stageBoundarySets[0], nullptr);
    EXPECT_EQ(b->stageBoundarySets[1], plain);
    EXPECT_EQ(curve->boundarySet, nullptr);
}

TEST_F(CoreTablesTest, WaterTableListsLoseDeletedObjects)
{
    CurveRecord c1 = {}, c2 = {};
    gWaterTableRecord.curves[0] = &c1;
    gWaterTableRecord.curves[1] = &c2;
    gWaterTableRecord.curves[2] = &c1;
    gWaterTableRecord.curveCount = 3;
    removeCurveFromWaterTable(&c1);
    EXPECT_EQ(gWaterTableRecord.curveCount, 1);
    EXPECT_EQ(gWaterTableRecord.curves[0], &c2);
    EXPECT_EQ(gWaterTableRecord.curves[1], nullptr);
    SurfaceMeshRecord m = {};
    gWaterTableRecord.meshes[0] = &m;
    gWaterTableRecord.meshCount = 1;
    removeMeshFromWaterTable(&m);
    EXPECT_EQ(gWaterTableRecord.meshCount, 0);
}
