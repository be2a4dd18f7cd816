// The region-boundary selection and region meshing on small curve layouts: picking by the
// projected outline (nested regions, the five probe pixels), typed numbers and the number
// field, box tests, and the checks and kernel runs of region meshing with a recording kernel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objects.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "mesh/mesh_command_state.h"
#include "mesh/region_meshing.h"
#include "interaction/selection_state.h"
#include "model/mesh_objects.h"
#include "view/projection.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "view/view_state.h"
#include "model_fixture.h"

namespace {

void answerOk(PlatModalLoop* loop, void*)
{
    platEndModalLoop(loop, kIdOk);
}

// Notices shown so far, in order.
std::vector<std::string> noticesShown()
{
    std::vector<std::string> texts;
    for (int i = 0; i < platHeadlessModalCount(); i++) {
        PlatModalRecord record;
        if (platHeadlessGetModalRecord(i, &record))
            texts.push_back(record.text);
    }
    return texts;
}

int gKernelRuns = 0;          // runs of the recording kernel
uint8_t gKernelAnswer = 1;    // what it answers
std::vector<int> gKernelBatchFlags; // the batch flag of each run

uint8_t recordingKernel(uint8_t batch)
{
    gKernelRuns++;
    gKernelBatchFlags.push_back(batch);
    return gKernelAnswer;
}

// A model whose view shows model (x, y) at pixel (50 + 10 x, 250 - 10 y).
class RegionSelectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platStartup(kBackendHeadless);
        platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, nullptr, answerOk, nullptr, 0);
        setRecordSizes();
        allocModelWorkspace();
        gModelDimension = 3;
        gGeometricKind = 0;
        gCoincidenceTolerance = 1e-6;
        gZoomScale2d = 10.0;
        applyZoom2dToViewMatrix();
        gPanOffsetSlot[0] = 50.0;
        gPanOffsetSlot[1] = 250.0;
        gKernelRuns = 0;
        gKernelAnswer = 1;
        gRunTransfiniteMapping = recordingKernel;
        gRunTriangularMapping = recordingKernel;
        gRunPlanarMeshGenerator = recordingKernel;
        gTriangulateSelectedRegion = recordingKernel;
    }

    void TearDown() override
    {
        freeRegionBoundaries();
        resizeRegionVectorLists(-1);
        platShutdown();
    }

    // A divided line from a to b (the nodes are shared between lines).
    static CurveRecord* line(NodeRecord* a, NodeRecord* b)
    {
        return fixture::addLineChain({a, b});
    }

    static NodeRecord* node(double x, double y)
    {
        for (int i = 0; i < gNodeCount; i++)
            if (gNodeTable[i]->pos[0] == x && gNodeTable[i]->pos[1] == y)
                return gNodeTable[i];
        return fixture::addNode(x, y, 0);
    }

    // The four sides of a square as separate divided lines.
    static std::vector<CurveRecord*> square(double x0, double y0, double x1, double y1)
    {
        NodeRecord* a = node(x0, y0);
        NodeRecord* b = node(x1, y0);
        NodeRecord* c = node(x1, y1);
        NodeRecord* d = node(x0, y1);
        return {line(a, b), line(b, c), line(c, d), line(d, a)};
    }

    static RegionRecord* regionAtModelPoint(double x, double y)
    {
        int32_t pixel[2] = {(int32_t)(50 + 10 * x), (int32_t)(250 - 10 * y)};
        int32_t index = -1;
        return pickRegionAtPoint(pixel, &index);
    }
};

TEST_F(RegionSelectTest, PickingFindsTheNestedRegionNeverTheOuterOne)
{
    square(0, 0, 10, 10);
    square(3, 3, 7, 7);
    buildRegionBoundaries(0);
    ASSERT_EQ(gRegionCount, 2);
    RegionRecord* inner = regionAtModelPoint(5, 5);
    RegionRecord* outer = regionAtModelPoint(1, 5);
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(outer, nullptr);
    EXPECT_NE(inner, outer);
    EXPECT_EQ(outer->insideRegionCount, 1);
    EXPECT_EQ(outer->insideRegions[0], inner);
    // On the outer edge some probe pixels lie outside: nothing is picked.
    EXPECT_EQ(regionAtModelPoint(0, 5), nullptr);
    EXPECT_EQ(regionAtModelPoint(20, 5), nullptr);
}

TEST_F(RegionSelectTest, TypedNumbersAndTheNumberField)
{
    square(0, 0, 10, 10);
    square(10, 0, 20, 10);
    buildRegionBoundaries(0);
    ASSERT_EQ(gRegionCount, 2);
    gEditMode = kEditModeRegionBoundary;

    selectRegionBoundaryByNumber(2);
    EXPECT_EQ(gRegionTable[1]->mark, 1);
    EXPECT_EQ(gTypedObjectNumber, 2);

    selectRegionBoundaryByNumber(3);
    ASSERT_EQ(noticesShown().size(), 1u);
    EXPECT_EQ(noticesShown()[0], "Invalid curve boundary number!");
    EXPECT_EQ(gTypedObjectNumber, 0);
    EXPECT_EQ(gRegionTable[1]->mark, 0); // cleared without Shift

    gRegionTable[0]->mark = gRegionTable[1]->mark = 1;
    updateSelectedRegionNumber();
    EXPECT_EQ(gTypedObjectNumber, 0); // two selected: empty field
}

TEST_F(RegionSelectTest, BoxTestsOverTheBoundaryPoints)
{
    square(0, 0, 10, 10);
    buildRegionBoundaries(0);
    ASSERT_EQ(gRegionCount, 1);
    // The square spans pixels 50..150 by 150..250.
    gRubberBandRect = {50, 150, 150, 250};
    EXPECT_TRUE(isRegionInsideBox(gRegionTable[0]));   // bounds included
    gRubberBandRect = {60, 140, 160, 260};
    EXPECT_FALSE(isRegionInsideBox(gRegionTable[0]));
    EXPECT_TRUE(doesRegionTouchBox(gRegionTable[0]));
    gRubberBandRect = {200, 0, 300, 100};
    EXPECT_FALSE(doesRegionTouchBox(gRegionTable[0]));
}

TEST_F(RegionSelectTest, ChecksByCommandAndBoundary)
{
    NodeRecord* a = node(0, 0);
    NodeRecord* b = node(10, 0);
    NodeRecord* c = node(5, 8);
    line(a, b);
    line(b, c);
    line(c, a);
    buildRegionBoundaries(0);
    ASSERT_EQ(gRegionCount, 1);
    RegionRecord* triangle = gRegionTable[0];

    gCurrentModeId = kCommandThreeEdgeSurf;
    EXPECT_EQ(checkRegionForMeshing(triangle), 1);
    gCurrentModeId = kCommandFourEdgeSurf;
    EXPECT_EQ(checkRegionForMeshing(triangle), 0);
    ASSERT_EQ(noticesShown().size(), 1u);
    EXPECT_EQ(noticesShown()[0], "This region boundary is not compatible for 4 edge mapping.");
    gCurrentModeId = kCommandAutoMeshSurface;
    EXPECT_EQ(checkRegionForMeshing(triangle), 1);
    gCurrentModeId = 5;
    EXPECT_EQ(checkRegionForMeshing(triangle), 0); // no region-meshing command: no notice
    EXPECT_EQ(noticesShown().size(), 1u);
}

TEST_F(RegionSelectTest, NoRegionSelectedMeshesNothing)
{
    square(0, 0, 10, 10);
    buildRegionBoundaries(0);
    gCurrentModeId = kCommandFourEdgeSurf;
    EXPECT_EQ(meshSelectedRegions(), 0);
    EXPECT_EQ(gAutoMeshFailReason, 6);
    EXPECT_TRUE(noticesShown().empty());
    EXPECT_EQ(gKernelRuns, 0);
}

TEST_F(RegionSelectTest, SingleRegionRunsTheKernelAloneAndClearsItsMark)
{
    square(0, 0, 10, 10);
    buildRegionBoundaries(0);
    gCurrentModeId = kCommandFourEdgeSurf;
    gRegionTable[0]->mark = 1;
    EXPECT_EQ(meshSelectedRegions(), 1);
    ASSERT_EQ(gKernelRuns, 1);
    EXPECT_EQ(gKernelBatchFlags[0], 0);
    EXPECT_EQ(gRegionTable[0]->mark, 0);
    EXPECT_EQ(gCurveWorkCount, 4); // the ordered boundary for the kernel

    gKernelAnswer = 0; // a failing kernel leaves the mark
    gRegionTable[0]->mark = 1;
    EXPECT_EQ(meshSelectedRegions(), 0);
    EXPECT_EQ(gRegionTable[0]->mark, 1);
}

TEST_F(RegionSelectTest, AlreadyMeshedRegionsAreToldOnce)
{
    std::vector<CurveRecord*> first = square(0, 0, 10, 10);
    square(10, 0, 20, 10);
    square(20, 0, 30, 10);
    buildRegionBoundaries(0);
    ASSERT_EQ(gRegionCount, 3);
    // A surface mesh bounded by exactly the first square's curves.
    SurfaceMeshRecord* mesh = fixture::addSurfaceMesh({fixture::makeFace({node(0, 0), node(10, 0), node(10, 10)})});
    mesh->boundingChains = (CurveRecord**)allocZeroedArray(4, sizeof(CurveRecord*));
    for (int k = 0; k < 4; k++)
        mesh->boundingChains[k] = first[k];
    mesh->chainCount = 4;

    RegionRecord* meshed = regionAtModelPoint(5, 5);
    ASSERT_NE(meshed, nullptr);
    gCurrentModeId = kCommandAutoMeshSurface;
    meshed->mark = 1;
    EXPECT_EQ(meshSelectedRegions(), -1);
    ASSERT_EQ(noticesShown().size(), 1u);
    EXPECT_EQ(noticesShown()[0], "The region is already meshed.");
    EXPECT_EQ(meshed->mark, 1);

    for (int i = 0; i < gRegionCount; i++)
        gRegionTable[i]->mark = 1;
    EXPECT_EQ(meshSelectedRegions(), 1);
    EXPECT_EQ(gKernelRuns, 2); // the two free squares, in batch
    for (int flag : gKernelBatchFlags)
        EXPECT_EQ(flag, 1);
    std::vector<std::string> texts = noticesShown();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "One or more regions are already meshed.");
    for (int i = 0; i < gRegionCount; i++)
        EXPECT_EQ(gRegionTable[i]->mark, 0);
}

TEST_F(RegionSelectTest, UndividedCurvesAreRefusedUnlessAutoMeshDividesThem)
{
    // Undivided lines between key points only.
    double p[4][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    for (int i = 0; i < 4; i++) {
        CurveRecord* c = newCurveRecord();
        c->type = 1;
        resizeCurvePoints(c, 2);
        for (int k = 0; k < 3; k++) {
            c->points[0][k] = p[i][k];
            c->points[1][k] = p[(i + 1) % 4][k];
        }
        c->startPoint = findOrAddPoint(p[i]);
        c->endPoint = findOrAddPoint(p[(i + 1) % 4]);
        growCurveTable(gCurveCount);
        gCurveTable[gCurveCount++] = c;
    }
    buildRegionBoundaries(0);
    ASSERT_EQ(gRegionCount, 1);
    gCurrentModeId = kCommandAutoMeshSurface;
    gAutoMeshKeepDivisions = 0;
    EXPECT_EQ(checkRegionForMeshing(gRegionTable[0]), 1);
    gAutoMeshKeepDivisions = 1;
    EXPECT_EQ(checkRegionForMeshing(gRegionTable[0]), 0);
    ASSERT_EQ(noticesShown().size(), 1u);
    EXPECT_EQ(noticesShown()[0], "This region boundary consists of undivided curve(s).");
}

TEST_F(RegionSelectTest, PlanarGeneratorFallsBackToTheTriangulatorForTriangles)
{
    square(0, 0, 10, 10);
    buildRegionBoundaries(0);
    gCurrentModeId = kCommandAutoMeshSurface;
    gAutoMeshAlgorithm = 1;
    gKernelAnswer = 0;
    gMeshElementShape = 1;
    gRegionTable[0]->mark = 1;
    meshSelectedRegions();
    EXPECT_EQ(gKernelRuns, 2); // planar generator, then the triangulator
    gKernelRuns = 0;
    gMeshElementShape = 2;
    meshSelectedRegions();
    EXPECT_EQ(gKernelRuns, 1); // quadrilaterals: no second attempt
}

} // namespace
