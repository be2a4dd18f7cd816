// The selection state shared by the selection modes: curves collected in the order they
// were selected, point curves never collected or counted, the undivided refusal, and the
// clearing by state and of every mark.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "interaction/selection_state.h"
#include "mesh/mesh_command_state.h"
#include "model/mesh_objects.h"
#include "../model/model_fixture.h"

namespace {

class SelectionStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setRecordSizes();
        allocModelWorkspace();
        gModelDimension = 3;
    }
    static CurveRecord* divided(double x)
    {
        return fixture::addLineChain({fixture::addNode(x, 0), fixture::addNode(x + 1, 0)});
    }
};

TEST_F(SelectionStateTest, CurvesAreCollectedInSelectionOrder)
{
    CurveRecord* c1 = divided(0);
    CurveRecord* c2 = divided(2);
    CurveRecord* c3 = divided(4);
    CurveRecord* point = divided(6);
    point->type = 0;
    c3->selectionOrder = 1;
    c1->selectionOrder = 2;
    c2->selectionOrder = 3;
    c1->selected = c2->selected = c3->selected = point->selected = 1;
    collectSelectedCurvesInOrder();
    ASSERT_EQ(gCollectedCurveCount, 3);
    EXPECT_EQ(gCurveWorkList[0], c3);
    EXPECT_EQ(gCurveWorkList[1], c1);
    EXPECT_EQ(gCurveWorkList[2], c2);
    int32_t count = 0;
    EXPECT_TRUE(countSelectedCurves(&count));
    EXPECT_EQ(count, 3);
}

TEST_F(SelectionStateTest, UndividedCurvesAreRefusedOnlyWhenDivisionIsRequired)
{
    CurveRecord* c = divided(0);
    CurveRecord* bare = newCurveRecord();
    bare->type = 1;
    fixture::appendCurve(bare);
    c->selected = bare->selected = 1;
    EXPECT_FALSE(collectSelectedDividedCurves(true, false));
    EXPECT_TRUE(collectSelectedDividedCurves(false, false));
    EXPECT_EQ(gCollectedCurveCount, 2);
}

TEST_F(SelectionStateTest, ClearingByStateAndEveryMark)
{
    CurveRecord* c = divided(0);
    c->selected = 1;
    gSelectionState = 8; // region boundaries: nothing to clear here
    clearSelectionByState();
    EXPECT_EQ(c->selected, 1);
    gSelectionState = 1;
    clearSelectionByState();
    EXPECT_EQ(c->selected, 0);
    c->selected = 1;
    c->elements[0]->selected = 1;
    clearAllSelectionMarks();
    EXPECT_EQ(c->selected, 0);
    EXPECT_EQ(c->elements[0]->selected, 0);
}

TEST_F(SelectionStateTest, ObjectsToTransformFollowTheGeometricKind)
{
    CurveRecord* c = divided(0);
    CurveRecord* bare = newCurveRecord();
    bare->type = 1;
    fixture::appendCurve(bare);
    NodeRecord* n[3] = {fixture::addNode(0, 1), fixture::addNode(1, 1), fixture::addNode(0, 2)};
    SurfaceMeshRecord* mesh = fixture::addSurfaceMesh({fixture::makeFace({n[0], n[1], n[2]})});
    // Curves (line elements): the selected curves in their order.
    gGeometricKind = 1;
    EXPECT_FALSE(collectObjectsToTransform());
    c->selected = 1;
    EXPECT_TRUE(collectObjectsToTransform());
    EXPECT_EQ(gCurveWorkList[0], c);
    // Plane models: the surface mesh selection as it was before the last clearing.
    gGeometricKind = 0;
    mesh->selected = 1;
    saveAndClearSurfaceMeshSelection();
    EXPECT_EQ(mesh->selected, 0);
    EXPECT_TRUE(collectObjectsToTransform());
    EXPECT_EQ(mesh->selected, 1);
    EXPECT_EQ(gSurfaceWorkList[0], mesh);
    // The Auto Mesh form: undivided curves pass while new divisions are made.
    bare->selected = 1;
    gAutoMeshKeepDivisions = 0;
    EXPECT_TRUE(collectSelectedCurvesForAutoMesh());
    EXPECT_EQ(gCollectedCurveCount, 2);
}

} // namespace
