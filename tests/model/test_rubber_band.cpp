// Rubber-band rectangles: drags through the headless driver (normalized rectangle, the
// selection mode from the drag direction, small drags refused, the zoom window's aspect),
// the band erased after the drag, and the box tests of nodes, curves and segments.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "model/mesh_objects.h"
#include "view/projection.h"
#include "platform/gdi.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/window_dc.h"
#include "platform/window.h"
#include "shell/message_pump.h"
#include "support/main_view_fixture.h"
#include "shell/drawing_pens.h"
#include "view/view_redraw.h"
#include "view/view_state.h"
#include "model_fixture.h"

namespace {

// A main view of 400 x 200 client pixels on a white surface, with the model workspace.
class RubberBandDragTest : public MainViewTest {
protected:
    void SetUp() override { setUpMainView(400, 200); }

    // Presses at the first client point and polls until the press is the message taken
    // last (as when a mode's step runs; empty polls move the virtual clock on), then
    // scripts the moves and the release.
    void scriptDrag(std::initializer_list<PlatPoint> points)
    {
        const PlatPoint* p = points.begin();
        platHeadlessMouseMoveOn(gMainViewWindow, p->x, p->y);
        platHeadlessMousePress(kButtonLeft);
        for (int i = 0; i < 1000 && gLastMessage.message != kMsgLButtonDown; i++)
            pollEventsTrackCursor();
        for (const PlatPoint* q = p + 1; q != points.end(); q++)
            platHeadlessMouseMoveOn(gMainViewWindow, q->x, q->y);
        platHeadlessMouseRelease(kButtonLeft);
    }

    static uint32_t pixel(int32_t x, int32_t y) { return viewPixel(x, y); }
};

TEST_F(RubberBandDragTest, DragDownGivesTheRectangleAndInsideMode)
{
    scriptDrag({{50, 40}, {90, 70}, {150, 120}});
    ASSERT_EQ(dragRubberBandRect(), 1);
    EXPECT_EQ(gRubberBandRect.left, 50);
    EXPECT_EQ(gRubberBandRect.top, 40);
    EXPECT_EQ(gRubberBandRect.right, 150);
    EXPECT_EQ(gRubberBandRect.bottom, 120);
    EXPECT_EQ(gBoxSelectMode, 1);
    // The band drawn twice in exclusive-or leaves the view as it was.
    EXPECT_EQ(pixel(50, 40), 0x00FFFFFFu);
    EXPECT_EQ(pixel(150, 80), 0x00FFFFFFu);
}

TEST_F(RubberBandDragTest, DragUpGivesTheSameRectangleAndTouchMode)
{
    scriptDrag({{150, 120}, {100, 60}, {50, 40}});
    ASSERT_EQ(dragRubberBandRect(), 1);
    EXPECT_EQ(gRubberBandRect.left, 50);
    EXPECT_EQ(gRubberBandRect.top, 40);
    EXPECT_EQ(gRubberBandRect.right, 150);
    EXPECT_EQ(gRubberBandRect.bottom, 120);
    EXPECT_EQ(gBoxSelectMode, 2);
}

TEST_F(RubberBandDragTest, SmallDragsAreRefusedAndLeaveTheRectangle)
{
    gRubberBandRect = {1, 2, 3, 4};
    scriptDrag({{100, 100}, {105, 105}});
    EXPECT_EQ(dragRubberBandRect(), 0);
    EXPECT_EQ(gRubberBandRect.right, 3);
    EXPECT_EQ(gBoxSelectMode, 0);

    scriptDrag({{100, 100}, {106, 100}}); // 6 pixels one way: a rectangle of zero height
    EXPECT_EQ(dragRubberBandRect(), 1);
    EXPECT_EQ(gRubberBandRect.top, gRubberBandRect.bottom);
}

TEST_F(RubberBandDragTest, ZoomWindowKeepsTheAspectOfTheDrawingArea)
{
    // A 400 x 200 area: k = 2. 100 right and 10 down gives the corner (ax + 100, ay + 50);
    // 10 right and 100 down gives (ax + 200, ay + 100).
    scriptDrag({{100, 50}, {200, 60}});
    ASSERT_EQ(dragZoomWindowRect(), 1);
    EXPECT_EQ(gRubberBandRect.right, 200);
    EXPECT_EQ(gRubberBandRect.bottom, 100);

    scriptDrag({{100, 50}, {110, 150}});
    ASSERT_EQ(dragZoomWindowRect(), 1);
    EXPECT_EQ(gRubberBandRect.right, 300);
    EXPECT_EQ(gRubberBandRect.bottom, 150);
}

TEST(RubberBandTests, SegmentCrossingCases)
{
    gRubberBandRect = {10, 10, 20, 20};
    struct Case {
        double p[2], q[2];
        bool crosses;
        const char* what;
    } cases[] = {
        {{0, 0}, {5, 30}, false, "both ends left"},
        {{15, 15}, {15.5, 40}, true, "vertical with an end inside"},
        {{0, 15}, {30, 15.5}, true, "horizontal across"},
        {{0, 12}, {30, 18}, true, "through the left and right edges"},
        {{0, 0}, {30, 30}, true, "diagonal through the box"},
        {{0, 22}, {8, 30}, false, "below and left without touching"},
        {{22, 0}, {30, 8}, false, "right and above"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(doesSegmentCrossRubberBand(c.p, c.q), c.crosses) << c.what;
}

TEST(RubberBandTests, NodesOnTheEdgeAreInsideAndPointsInAnyRect)
{
    gRubberBandRect = {10, 10, 20, 20};
    NodeRecord node = {};
    node.screen[0] = 20.0;
    node.screen[1] = 10.9; // truncated to 10: on the edge
    EXPECT_TRUE(isNodeInRubberBand(&node));
    node.screen[0] = 20.5; // truncated to 20
    EXPECT_TRUE(isNodeInRubberBand(&node));
    node.screen[0] = 21.0;
    EXPECT_FALSE(isNodeInRubberBand(&node));
    PackedPoint p;
    makePackedPoint(5, 5, &p);
    EXPECT_TRUE(isPointInRect({0, 0, 5, 5}, p));
    EXPECT_FALSE(isPointInRect({0, 0, 4, 5}, p));
}

class RubberBandModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setRecordSizes();
        allocModelWorkspace();
        gModelDimension = 3;
        gGeometricKind = 1; // line-element model: curves are judged by their nodes
    }
    static NodeRecord* nodeAt(double x, double y)
    {
        NodeRecord* node = fixture::addNode(x, y, 0);
        node->screen[0] = x;
        node->screen[1] = y;
        return node;
    }
};

TEST_F(RubberBandModelTest, ChainWithAHiddenSegmentIsNotInside)
{
    gRubberBandRect = {0, 0, 100, 100};
    NodeRecord* a = nodeAt(10, 10);
    NodeRecord* b = nodeAt(50, 10);
    NodeRecord* c = nodeAt(50, 50);
    CurveRecord* chain = fixture::addLineChain({a, b, c});
    EXPECT_TRUE(isCurveInRubberBand(chain));
    chain->next->visible = 0;
    EXPECT_FALSE(isCurveInRubberBand(chain));

    gRubberBandRect = {40, 0, 60, 20}; // the chain passes through the box's corner region
    chain->next->visible = 1;
    EXPECT_FALSE(isCurveInRubberBand(chain));
    EXPECT_TRUE(doesCurveCrossRubberBand(chain));
}

TEST_F(RubberBandModelTest, ContinuityAtAJointByTheDirections)
{
    gGeometricKind = 0;
    NodeRecord* a = nodeAt(0, 0);
    NodeRecord* b = nodeAt(10, 0);
    NodeRecord* c = nodeAt(20, 0);
    NodeRecord* d = nodeAt(10 + 8.660254, 5); // 30 degrees off the first line
    CurveRecord* first = fixture::addLineChain({a, b});
    CurveRecord* straight = fixture::addLineChain({b, c});
    CurveRecord* bent = fixture::addLineChain({b, d});
    CurveRecord* apart = fixture::addLineChain({c, d});
    EXPECT_TRUE(areCurvesContinuousAtJoint(first, straight));
    EXPECT_FALSE(areCurvesContinuousAtJoint(first, bent));
    EXPECT_FALSE(areCurvesContinuousAtJoint(first, apart));
}

} // namespace

namespace {

TEST(RubberBandTests, ElementCrossingByItsDrawnEdges)
{
    gRubberBandRect = {10, 10, 20, 20};
    NodeRecord nodes[3] = {};
    const double at[3][2] = {{0, 15}, {30, 15}, {15, 40}};
    for (int i = 0; i < 3; i++) {
        nodes[i].screen[0] = at[i][0];
        nodes[i].screen[1] = at[i][1];
    }
    NodeRecord* list[3] = {&nodes[0], &nodes[1], &nodes[2]};
    ElementRecord element = {};
    element.nodes = list;
    element.nodeCount = 3;
    EXPECT_TRUE(doesElementCrossRubberBand(&element, 0));  // the outline's first edge crosses
    nodes[1].screen[1] = 40;
    nodes[0].screen[1] = 40;
    EXPECT_FALSE(doesElementCrossRubberBand(&element, 0)); // everything below the box
    EXPECT_FALSE(doesElementCrossRubberBand(&element, 35)); // a type without edges
}

} // namespace
