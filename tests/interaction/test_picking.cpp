// Picking under a window point from stored window positions: the node tolerance (strictly
// below 5 pixels, positions truncated), line elements with a property set first, faces by
// depth with Alt reaching the farther one, 8-node faces around their centre, element
// numbers within their kind, and curves through the measuring pass.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "view/projection.h"
#include "interaction/selection_state.h"
#include "model/mesh_objects.h"
#include "model/sets.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "view/view_redraw.h"
#include "view/view_state.h"
#include "../model/model_fixture.h"

namespace {

PackedPoint at(int32_t x, int32_t y)
{
    PackedPoint p;
    makePackedPoint(x, y, &p);
    return p;
}

// Window positions equal to model x, y (one pixel per unit, no pan); depth = model z.
class PickingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platStartup(kBackendHeadless);
        setRecordSizes();
        allocModelWorkspace();
        gModelDimension = 3;
        gGeometricKind = 0;
    }
    void TearDown() override { platShutdown(); }

    static NodeRecord* nodeAt(double x, double y, double z = 0.0)
    {
        NodeRecord* node = fixture::addNode(x, y, z);
        node->screen[0] = x;
        node->screen[1] = y;
        node->screen[2] = z;
        return node;
    }
};

TEST_F(PickingTest, ElementNodeToleranceIsStrictAndUsesTruncatedPositions)
{
    struct Case {
        double x, y;
        bool picked;
    } cases[] = {
        {103, 104, false},  // distance exactly 5
        {104, 102, true},   // about 4.47
        {104.9, 104, false}, // counts as 104: distance 5.66
    };
    for (const Case& c : cases) {
        NodeRecord* node = nodeAt(c.x, c.y);
        ElementRecord* element = fixture::makeFace({node, node, node});
        EXPECT_EQ(pickElementNodeAtPoint(at(100, 100), element) == node, c.picked) << c.x << "," << c.y;
        freeElementRecord(element);
    }
}

TEST_F(PickingTest, NearestNodeOfAnElementFirstOnTies)
{
    NodeRecord* a = nodeAt(103, 100);
    NodeRecord* b = nodeAt(97, 100);
    NodeRecord* c = nodeAt(101, 101);
    ElementRecord* element = fixture::makeFace({a, b, c});
    EXPECT_EQ(pickElementNodeAtPoint(at(100, 100), element), c);
    ElementRecord* tie = fixture::makeFace({a, b, a});
    EXPECT_EQ(pickElementNodeAtPoint(at(100, 100), tie), a);
    freeElementRecord(element);
    freeElementRecord(tie);
}

TEST_F(PickingTest, OverlappingFacesByDepthAndAltReachesTheFarther)
{
    NodeRecord* n[6] = {nodeAt(0, 0, 5), nodeAt(100, 0, 5), nodeAt(0, 100, 5),
                        nodeAt(0, 0, -5), nodeAt(100, 0, -5), nodeAt(0, 100, -5)};
    SurfaceMeshRecord* back = fixture::addSurfaceMesh({fixture::makeFace({n[3], n[4], n[5]})});
    SurfaceMeshRecord* front = fixture::addSurfaceMesh({fixture::makeFace({n[0], n[1], n[2]})});
    (void)back;
    (void)front;
    int mesh = -1, element = -1;
    ASSERT_TRUE(pickSurfaceMeshFaceAtPoint(at(10, 10), &mesh, &element));
    EXPECT_EQ(mesh, 1); // the nearer (larger depth) face
    platHeadlessKeyPress(kVkMenu);
    platHeadlessAdvanceClock(50);
    platHeadlessDispatchPending(10);
    ASSERT_TRUE(pickSurfaceMeshFaceAtPoint(at(10, 10), &mesh, &element));
    EXPECT_EQ(mesh, 0);
    platHeadlessKeyRelease(kVkMenu);
    platHeadlessAdvanceClock(50);
    platHeadlessDispatchPending(10);
    EXPECT_FALSE(pickSurfaceMeshFaceAtPoint(at(90, 90), &mesh, &element));
    EXPECT_EQ(mesh, -1);
}

TEST_F(PickingTest, EightNodeFaceIsSearchedAroundItsCentre)
{
    // Corners 0, 2, 4, 6 and midsides 1, 3, 5, 7 of a 20 x 20 square.
    NodeRecord* n[8] = {nodeAt(0, 0), nodeAt(10, 0), nodeAt(20, 0), nodeAt(20, 10),
                        nodeAt(20, 20), nodeAt(10, 20), nodeAt(0, 20), nodeAt(0, 10)};
    ElementRecord* element = newElementRecord(8, kElementKindSurface);
    for (int k = 0; k < 8; k++)
        element->nodes[k] = n[k];
    double depth = -1e29, model[3] = {0, 0, 0};
    int triangle = -1;
    int32_t p[2] = {12, 9};
    ASSERT_TRUE(screenPointInElement(p, element, &depth, &triangle, model));
    EXPECT_NEAR(model[0], 12.0, 1e-9);
    EXPECT_NEAR(model[1], 9.0, 1e-9);
    int32_t outside[2] = {25, 5};
    EXPECT_FALSE(screenPointInElement(outside, element, &depth, &triangle, model));
    freeElementRecord(element);
}

TEST_F(PickingTest, LineElementWithAPropertySetWins)
{
    gGeometricKind = 1;
    // Diagonal lines: 1 and 3 pixels from the point at its column.
    NodeRecord* a = nodeAt(0, 1);
    NodeRecord* b = nodeAt(100, 101);
    NodeRecord* c = nodeAt(0, -3);
    NodeRecord* d = nodeAt(100, 97);
    CurveRecord* near = fixture::addLineChain({a, b});
    CurveRecord* far = fixture::addLineChain({c, d});
    ASSERT_GT(near->elementCount, 0);
    ASSERT_GT(far->elementCount, 0);
    EXPECT_EQ(pickLineElementAtPoint(at(50, 50)), near->elements[0]);
    PropertySet set = {};
    far->elements[0]->propertySet = &set;
    EXPECT_EQ(pickLineElementAtPoint(at(50, 50)), far->elements[0]);
    far->elements[0]->propertySet = nullptr;
}

TEST_F(PickingTest, ElementNumbersCountEveryObjectOfTheKind)
{
    gElementPickKind = 2;
    NodeRecord* n[6] = {nodeAt(0, 0), nodeAt(10, 0), nodeAt(0, 10),
                        nodeAt(20, 0), nodeAt(30, 0), nodeAt(20, 10)};
    SurfaceMeshRecord* hidden = fixture::addSurfaceMesh({fixture::makeFace({n[0], n[1], n[2]}),
                                                         fixture::makeFace({n[0], n[1], n[2]})});
    fixture::addSurfaceMesh({fixture::makeFace({n[3], n[4], n[5]})});
    hidden->visible = 0;
    int32_t number = -1;
    ElementRecord* element = pickElementAtPoint(at(22, 2), &number);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(number, 3); // the hidden mesh's two elements count
    number = -1;
    EXPECT_EQ(pickElementAtPoint(at(2, 2), &number), nullptr); // hidden: not picked
    EXPECT_EQ(number, -1);
}

TEST_F(PickingTest, CurveUnderThePointThroughTheMeasuringPass)
{
    gGeometricKind = 1;
    NodeRecord* a = nodeAt(0, 50);
    NodeRecord* b = nodeAt(100, 50);
    NodeRecord* c = nodeAt(0, 60);
    NodeRecord* d = nodeAt(100, 60);
    CurveRecord* lower = fixture::addLineChain({a, b});
    CurveRecord* upper = fixture::addLineChain({c, d});
    // The search range of 5 widens a segment's box by 2 pixels: a horizontal line is hit
    // from 1 pixel away, not from 2.
    EXPECT_EQ(pickCurveAtPoint(at(40, 51)), lower);
    EXPECT_EQ(pickCurveAtPoint(at(40, 59)), upper);
    EXPECT_EQ(pickCurveAtPoint(at(40, 52)), nullptr);
    EXPECT_EQ(pickNodeAtPoint(at(98, 59)), d);
}

} // namespace
