// Start-up of the model workspace and the program defaults, the Auto Solve rule of a
// new model, the per-model reset, and freeing a model's contents when it closes.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "core/defaults.h"
#include "core/objects.h"
#include "geometry/grid.h"
#include "model/sets.h"
#include "model/mesh_objects.h"
#include "shell/shell.h"
#include "view/view_state.h"
#include "test_model_fixture.h"

namespace {

// The start-up steps of the model, in their order.
void startModel()
{
    startHeadlessNotices();
    setRecordSizes();
    allocModelWorkspace();
    setStartupDefaults();
    clearModelState();
}

class ModelStartupTest : public ::testing::Test {
protected:
    void SetUp() override { startModel(); }
};

} // namespace

TEST_F(ModelStartupTest, StartupLeavesAnEmptyModelWithItsDefaults)
{
    EXPECT_EQ(gNodeCount, 0);
    EXPECT_EQ(gElementCount, 0);
    EXPECT_EQ(gCurveCount, 0);
    EXPECT_EQ(gPointCount, 0);
    EXPECT_EQ(gModelDimension, 3);
    EXPECT_EQ(gNodeMergingOn, 1);
    EXPECT_EQ(gSubdivisionCount, 4);
    EXPECT_EQ(gContourBandCount, 10);
    EXPECT_EQ(gLayerDrawPass, 2);
    EXPECT_EQ(gDrawTarget, 1);
    EXPECT_EQ(gResultsAsDouble, 1);
    EXPECT_EQ(gAutoSolveOn, 1);
    EXPECT_DOUBLE_EQ(gArrowHeadAngle, 25.0);
    EXPECT_DOUBLE_EQ(gStepLoadFactor, 1.0);
    EXPECT_EQ(gUndoSnapshot, nullptr);
    EXPECT_EQ(gDoubleClickTime, platGetDoubleClickTime());
    ASSERT_NE(gScratchNode, nullptr);
    ASSERT_NE(gScratchPoint, nullptr);
    ASSERT_NE(gScratchNode2, nullptr);
    EXPECT_EQ(gCurveWorkCapacity, 300);
    EXPECT_EQ(gSurfaceWorkCapacity, 500);
    EXPECT_EQ(gSelectedPrimitiveCapacity, 100);
    EXPECT_EQ(gMeshOperationCapacity, 400);
    EXPECT_EQ(gClippedVolumeCapacity, 50);
    EXPECT_NE(gCurvePointScratchList, nullptr);
    EXPECT_EQ(gVolumeElementWorkList, nullptr);
    EXPECT_EQ(gScratchCurve->degree, 3);
    EXPECT_EQ(gScratchSolidElements[39]->shapeCode, kShapeTet4);
    EXPECT_EQ(gScratchSurfaceElements[0]->shapeCode, kShapeTri3);
    EXPECT_EQ(gScratchQuad->shapeCode, kShapeQuad4);
    EXPECT_EQ(gViewAngles, gToolVectors[0]);
    EXPECT_NE(gPanOffsetSlot, nullptr);
    EXPECT_EQ(gStageResultTable.rowCount, 0);
    EXPECT_EQ(gFileStepTable.offsets, nullptr);
    EXPECT_EQ(gCurrentLayer, gLayers[0]);
}

TEST_F(ModelStartupTest, BuiltInSets)
{
    for (int k = 0; k < kDofSlotCount; k++) {
        EXPECT_EQ(gFreeBoundarySet->dofFree[k], 1);
        EXPECT_EQ(gFreeBoundarySet->values[k], 0.0);
        EXPECT_EQ(gRestrainedBoundarySet->dofFree[k], 0);
        EXPECT_EQ(gEmbeddedOnlyBoundarySet->dofFree[k], 0);
    }
    EXPECT_EQ(gDefaultFieldSet->kind, 999);
    EXPECT_EQ(gDefaultPropertySet->elementType, -1);
    const char* names[4] = {"Seepage interface", "Seepage line interface", "Roruvev 3O interface",
                            "Seepage surface interface"};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(gSeepageInterfaceSets[i]->elementType, 30 + i);
        EXPECT_EQ(gSeepageInterfaceSets[i]->builtInId, 10001 + i);
        EXPECT_STREQ(gSeepageInterfaceSets[i]->name, names[i]);
    }
    EXPECT_EQ(gScratchLoadSet2->loadType, 8);
}

TEST_F(ModelStartupTest, AutoSolveFollowsTheModelKind)
{
    struct Case { int16_t kind; int16_t dynamic, materialNonlinear, geometricNonlinear, multiStage; uint8_t on; };
    const Case cases[] = {
        {1, 0, 0, 0, 0, 1}, // a static linear truss or frame model
        {1, 1, 0, 0, 0, 0}, {1, 0, 1, 0, 0, 0}, {1, 0, 0, 1, 0, 0}, {1, 0, 0, 0, 1, 0},
        {0, 0, 0, 0, 0, 0}, // a plane model
        {3, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        gGeometricKind = c.kind;
        gDynamicAnalysis = c.dynamic;
        gMaterialNonlinear = c.materialNonlinear;
        gGeometricNonlinear = c.geometricNonlinear;
        gMultiStageOn = c.multiStage;
        resetModelSettings();
        EXPECT_EQ(gAutoSolveOn, c.on);
        EXPECT_EQ(gAutoSolveMenuOn, c.on);
    }
}

TEST_F(ModelStartupTest, ResetModelSettingsStartsANewModel)
{
    gFirstGeneratedNode = 17;
    gGroupsOn = 1;
    gDocumentModified = 1;
    gCurrentModeId = -5;
    gAngleTolerance = 1.0;
    resizeCurvePoints(gScratchCurve, 4);
    resetModelSettings();
    EXPECT_EQ(gFirstGeneratedNode, 0);
    EXPECT_EQ(gGroupsOn, 0);
    EXPECT_EQ(gDocumentModified, 0);
    EXPECT_EQ(gCurrentModeId, 0);
    EXPECT_DOUBLE_EQ(gAngleTolerance, 0.17453292519943295);
    EXPECT_EQ(gScratchCurve->points, nullptr);
    EXPECT_EQ(gScratchCurve->pointCount, 0);
}

// A small model: two curves on three nodes, a load set on one curve, a boundary set, a
// property set; every record reachable only through the tables.
static void buildSmallModel()
{
    NodeRecord* a = appendTestNode(0, 0, 0);
    NodeRecord* b = appendTestNode(1, 0, 0);
    NodeRecord* c = appendTestNode(2, 0, 0);
    gCurveTable[0] = newLineCurveBetweenNodes(a, b);
    gCurveTable[1] = newLineCurveBetweenNodes(b, c);
    gCurveCount = 2;
    LoadSet* set = (LoadSet*)allocZeroedArray(1, sizeof(LoadSet));
    set->objectKind = kLoadTargetCurves;
    set->objects = (void**)allocZeroedArray(1, sizeof(void*));
    set->objects[0] = gCurveTable[1];
    set->objectCount = 1;
    gLoadSetTable[0] = set;
    gLoadSetCount = 1;
    gBoundaryConditionSetTable[0] = (BoundaryConditionSet*)allocZeroedArray(1, sizeof(BoundaryConditionSet));
    gBoundaryConditionSetCount = 1;
    a->boundarySet = gBoundaryConditionSetTable[0];
    gPropertySetTable[0] = (PropertySet*)allocZeroedArray(1, sizeof(PropertySet));
    gPropertySetCount = 1;
}

TEST_F(ModelStartupTest, ClosingAModelFreesEveryObject)
{
    buildSmallModel();
    ASSERT_EQ(gPointCount, 3);
    freeModelContents();
    clearModelState();
    EXPECT_EQ(gNodeCount, 0);
    EXPECT_EQ(gCurveCount, 0);
    EXPECT_EQ(gPointCount, 0);
    EXPECT_EQ(gLoadSetCount, 0);
    EXPECT_EQ(gCurveTable[0], nullptr);
    EXPECT_EQ(gCurveTable[1], nullptr);
    EXPECT_EQ(gNodeTable[0], nullptr);
    EXPECT_EQ(gPointTable[0], nullptr);
    EXPECT_EQ(gLoadSetTable[0], nullptr);
    EXPECT_EQ(gBoundaryConditionSetTable[0], nullptr);
    EXPECT_EQ(gPropertySetTable[0], nullptr);
    // The sanitizer's leak check at exit confirms nothing was lost on the way.
}

TEST_F(ModelStartupTest, ABorrowedModelOnlyLosesItsCounts)
{
    buildSmallModel();
    CurveRecord* first = gCurveTable[0];
    gModelObjectsBorrowed = 1;
    freeModelContents();
    EXPECT_EQ(gCurveCount, 0);
    EXPECT_EQ(gLoadSetCount, 0);
    EXPECT_EQ(gNodeCount, 0);
    EXPECT_EQ(gCurveTable[0], first); // still there: it belongs to the other model
}

TEST(Defaults, FailureStageFile)
{
    const char* home = std::getenv("TESSARON_HOME");
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(chdir(home), 0);
    writeFailureStage(7);
    FILE* f = std::fopen("stage.txt", "r");
    ASSERT_NE(f, nullptr);
    char line[64] = {};
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    std::fclose(f);
    EXPECT_STREQ(line, "failure stage 7\n");
}

TEST_F(ModelStartupTest, CoincidenceToleranceFollowsTheGrid)
{
    // Defaults: scale 1, pitch 16, precision 0.05: 1/400 of a pixel's model length.
    EXPECT_DOUBLE_EQ(gCoincidenceTolerance, 1.0 / 16 * 0.05 * 0.05);
    gGridScale = 2.0;
    gGridPitch = 10;
    gCoincidenceFactor = 0.1;
    resetModelSettings();
    EXPECT_DOUBLE_EQ(gGridPickTolerance, 0.01);
    EXPECT_DOUBLE_EQ(gCoincidenceTolerance, 0.001);
    EXPECT_DOUBLE_EQ(gZoomBaseScale, 5.0);
}
