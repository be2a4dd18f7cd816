// The wireframe drawing of curves and line elements, checked on the main view's pixels:
// point curves with their marker, bare curves hidden or shown, node gaps, control points
// with their construction lines, chain end markers, nodes on curves, the unclosed-curve
// mark, spring, double-line and anchor symbols, screen arcs; and the display points of
// primitive arcs and the angle helpers.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "model/sets.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/window.h"
#include "shell/drawing_pens.h"
#include "shell/drawing_port.h"
#include "shell/offscreen_buffers.h"
#include "support/main_view_fixture.h"
#include "view/drawing_primitives.h"
#include "view/element_wireframe.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "view/view_state.h"
#include "../model/model_fixture.h"

namespace {

const double kPi = 3.141592653589793;

// A 300 x 200 main view at 10 pixels per unit with model (0, 0) at pixel (50, 150).
class CurveWireframeTest : public MainViewTest {
protected:
    void SetUp() override
    {
        setUpMainView(300, 200);
        gGeometricKind = 0;
        gZoomScale2d = 10.0;
        applyZoom2dToViewMatrix();
        gPanOffsetSlot[0] = 50.0;
        gPanOffsetSlot[1] = 150.0;
        gDrawTarget = 1;
        gHideUnmeshedCurves = 0;
        gShowControlPoints = 0;
        gShowNodesOnCurve = 0;
        gUnclosedCurve = nullptr;
    }

    static uint32_t pixel(int32_t x, int32_t y) { return viewPixel(x, y) & 0xFFFFFF; }
    static uint32_t background() { return pixel(2, 2); }

    // Non-background pixels inside the box (x0..x1, y0..y1), ends included.
    static int inkIn(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    {
        const uint32_t bg = background();
        int n = 0;
        for (int32_t y = y0; y <= y1; y++)
            for (int32_t x = x0; x <= x1; x++)
                n += pixel(x, y) != bg;
        return n;
    }

    // A bare segment (no nodes) of the type with its shape points and key points.
    static CurveRecord* bareSegment(int16_t type, std::initializer_list<std::array<double, 3>> points)
    {
        CurveRecord* c = newCurveRecord();
        c->type = type;
        c->pointCount = (int16_t)points.size();
        allocCurvePoints(c);
        int k = 0;
        for (const auto& p : points) {
            for (int j = 0; j < 3; j++)
                c->points[k][j] = p[j];
            k++;
        }
        c->startPoint = findOrAddPoint(c->points[0]);
        c->endPoint = findOrAddPoint(c->points[c->pointCount - 1]);
        return c;
    }

    // Draws a symbol routine onto the cleared main view buffer and presents it.
    template <typename F>
    static void drawOnView(F draw)
    {
        beginViewDrawing(&gMainViewBuffer, true);
        selectForegroundPen();
        draw();
        endViewDrawing(gMainViewBuffer);
    }

    static void writePicture(const char* name)
    {
        PlatImage* image = nullptr;
        if (platGetWindowSurface(gMainViewWindow, &image, nullptr, nullptr))
        {
            platCreateFolder("test_output");
            platCreateFolder("test_output/view");
            platWriteImagePng(image, (std::string("test_output/view/") + name).c_str());
        }
    }
};

TEST_F(CurveWireframeTest, PointCurveShowsItsMarker)
{
    CurveRecord* point = bareSegment(0, {{{5, 5, 0}}});
    fixture::appendCurve(point);
    ASSERT_EQ(redrawModelView(-1, 1, 1), 1);
    writePicture("point_curve.png");
    // Model (5, 5) is pixel (100, 100): a small square frame around it.
    EXPECT_GT(inkIn(97, 97, 103, 103), 4);
    EXPECT_EQ(inkIn(110, 90, 200, 110), 0);
}

TEST_F(CurveWireframeTest, HideUnmeshedCurvesLeavesBareCurvesOut)
{
    fixture::appendCurve(bareSegment(1, {{{0, 5, 0}}, {{20, 5, 0}}}));
    redrawModelView(-1, 1, 1);
    EXPECT_GT(inkIn(120, 99, 180, 101), 40); // the line at y = 100
    gHideUnmeshedCurves = 1;
    redrawModelView(-1, 1, 1);
    EXPECT_EQ(inkIn(120, 99, 180, 101), 0);
}

TEST_F(CurveWireframeTest, NodeGapsAtInnerNodesOnly)
{
    NodeRecord* a = fixture::addNode(0, 5);
    NodeRecord* m = fixture::addNode(10, 5);
    NodeRecord* b = fixture::addNode(20, 5);
    fixture::appendCurve(newPolylineCurveThroughNodes(a, m, b));
    redrawModelView(-1, 1, 1);
    writePicture("node_gaps.png");
    const uint32_t bg = background();
    EXPECT_NE(pixel(125, 100), bg); // on the line
    EXPECT_EQ(pixel(150, 100), bg); // the gap at the inner node
}

TEST_F(CurveWireframeTest, ControlPointsAndArcConstruction)
{
    // A quarter arc about model (10, 5) of radius 5 from (15, 5) to (10, 10).
    CurveRecord* arc = bareSegment(10, {{{10, 5, 0}}});
    arc->startPoint = findOrAddPoint(std::array<double, 3>{15, 5, 0}.data());
    arc->endPoint = findOrAddPoint(std::array<double, 3>{10, 10, 0}.data());
    arc->geometry[kGeomNormal + 2] = 1.0;
    arc->geometry[kGeomRadius] = 5.0;
    arc->geometry[kGeomSweptAngle] = kPi / 2;
    fixture::appendCurve(arc);
    redrawModelView(-1, 1, 1);
    const uint32_t bg = background();
    // Centre (150, 100), start (200, 100): no radius line without the option.
    EXPECT_EQ(pixel(175, 100), bg);
    gShowControlPoints = 1;
    redrawModelView(-1, 1, 1);
    writePicture("control_points.png");
    EXPECT_EQ(pixel(175, 100), 0xBFBFBFu); // the light grey radius to the start
    EXPECT_EQ(pixel(150, 75), 0xBFBFBFu);  // and to the end point (150, 50)
    EXPECT_GT(inkIn(147, 97, 153, 103), 4); // the cross at the centre
}

TEST_F(CurveWireframeTest, ChainEndMarkersInLineModels)
{
    gGeometricKind = kGeometricKindLine;
    CurveRecord* first = bareSegment(1, {{{0, 5, 0}}, {{10, 5, 0}}});
    CurveRecord* second = bareSegment(1, {{{10, 5, 0}}, {{20, 5, 0}}});
    first->next = second;
    fixture::appendCurve(first);
    redrawModelView(-1, 1, 1);
    writePicture("chain_ends.png");
    // The chain's ends (50, 100) and (250, 100) get a square; the joint (150, 100) none.
    EXPECT_GT(inkIn(47, 97, 53, 99), 1);
    EXPECT_GT(inkIn(247, 97, 253, 99), 1);
    EXPECT_EQ(inkIn(147, 97, 153, 98), 0);
}

TEST_F(CurveWireframeTest, LineElementsDrawnByClassInLineModels)
{
    gGeometricKind = kGeometricKindLine;
    NodeRecord* a = fixture::addNode(0, 5);
    NodeRecord* b = fixture::addNode(20, 5);
    fixture::addLineChain({a, b});
    redrawModelView(-1, 1, 1);
    EXPECT_GT(inkIn(100, 100, 200, 100), 90);
    gSkipLineElements = 1; // over a member diagram the elements are left out
    redrawModelView(-1, 1, 1);
    EXPECT_EQ(inkIn(100, 100, 200, 100), 0);
    gSkipLineElements = 0;
}

TEST_F(CurveWireframeTest, NodesOnCurvesAndTheUnclosedCurveMark)
{
    NodeRecord* a = fixture::addNode(0, 5);
    NodeRecord* m = fixture::addNode(10, 5);
    NodeRecord* b = fixture::addNode(20, 5);
    CurveRecord* chain = fixture::appendCurve(newPolylineCurveThroughNodes(a, m, b));
    gShowNodesOnCurve = 1;
    redrawModelView(-1, 1, 1);
    EXPECT_GT(inkIn(147, 97, 153, 99), 1); // marker 2 above the inner node's gap
    gShowNodesOnCurve = 0;
    gUnclosedCurve = chain;
    redrawModelView(-1, 1, 1);
    writePicture("unclosed_curve.png");
    EXPECT_EQ(pixel(125, 100), 0xFF0000u); // the chain in red
    EXPECT_GT(inkIn(45, 78, 70, 94), 0);   // its number "1" above the start point
    gUnclosedCurve = nullptr;
}

TEST_F(CurveWireframeTest, SpringZigzagCentredBetweenItsEnds)
{
    EXPECT_NEAR(springZigzagStart(40.0 * 40.0), 0.49, 1e-12); // 40 pixels apart
    EXPECT_EQ(springZigzagStart(4.0 * 4.0), 0.0);             // 4 pixels: from the first node
    const double a[2] = {50, 100}, b[2] = {250, 100};
    drawOnView([&] { drawSpringSymbol(a, b); });
    writePicture("spring.png");
    // The zigzag spans 8h = 8 pixels from x = 149 and swings 4 pixels either side.
    EXPECT_GT(inkIn(149, 103, 158, 105), 0);
    EXPECT_GT(inkIn(149, 95, 158, 97), 0);
    EXPECT_EQ(inkIn(60, 95, 140, 98), 0); // elsewhere only the straight line
    EXPECT_GT(inkIn(60, 100, 140, 100), 70);
}

TEST_F(CurveWireframeTest, DoubleLinesAndAnchorsAndEndReleases)
{
    NodeRecord* a = fixture::addNode(0, 5);
    NodeRecord* b = fixture::addNode(20, 5);
    ElementRecord* bar = fixture::addLineChain({a, b})->elements[0];
    projectMarkedNodes();
    a->screen[0] = 50, a->screen[1] = 100, b->screen[0] = 250, b->screen[1] = 100;
    drawOnView([&] { drawSlipElement(bar); });
    EXPECT_GT(inkIn(100, 99, 200, 99), 90);  // one pixel above
    EXPECT_GT(inkIn(100, 101, 200, 101), 90); // and below
    EXPECT_EQ(inkIn(100, 100, 200, 100), 0);  // not on the axis
    drawOnView([&] { drawAnchorSymbol(bar); });
    writePicture("anchor.png");
    EXPECT_GT(inkIn(100, 100, 200, 100), 90);
    EXPECT_GT(inkIn(51, 96, 54, 99), 0);      // a tick at the first end
    EXPECT_GT(inkIn(246, 101, 249, 104), 0);  // and at the second
    // A member 1 pixel long along its dominant axis gets no release mark.
    b->screen[0] = 51;
    drawOnView([&] { drawEndReleaseSymbol(bar, 1); });
    EXPECT_EQ(inkIn(40, 90, 60, 110), 0);
}

TEST_F(CurveWireframeTest, ScreenArcTurnsCounterClockwise)
{
    const int32_t centre[2] = {150, 100};
    drawOnView([&] { drawScreenArc(20, 0.0, kPi, centre); });
    EXPECT_GT(inkIn(148, 79, 152, 81), 0);  // the top of the half circle
    EXPECT_EQ(inkIn(140, 110, 160, 125), 0); // nothing below the centre
}

TEST(CurveDisplayPoints, PrimitiveArcsAndCircles)
{
    setRecordSizes();
    allocModelWorkspace();
    gModelDimension = 2;
    CurveRecord* p = newCurveRecord();
    p->pointCount = 1;
    allocCurvePoints(p);
    p->points[0][0] = 1.0, p->points[0][1] = 2.0, p->points[0][2] = 3.0;
    PointRecord start = {};
    start.pos[0] = 2.0, start.pos[1] = 2.0, start.pos[2] = 3.0;
    p->startPoint = &start;
    p->geometry[kGeomNormal + 2] = 1.0;
    p->geometry[kGeomRadius] = 1.0;
    tessellatePrimitiveArc(p, 0.0, 2 * kPi);
    ASSERT_EQ(gDisplayPointCount, 161);
    EXPECT_NEAR(gDisplayPointBuffer[0][0], 2.0, 1e-12);
    EXPECT_NEAR(gDisplayPointBuffer[160][0], 2.0, 1e-12);
    EXPECT_NEAR(gDisplayPointBuffer[40][1], 3.0, 1e-12); // a quarter turn: (1, 3)
    EXPECT_NEAR(gDisplayPointBuffer[40][2], 3.0, 1e-12); // the third coordinate written too
    tessellatePrimitiveArc(p, 1.0, 1.05);
    EXPECT_EQ(gDisplayPointCount, 6);
    double out[3] = {0, 0, 0};
    pointOnPrimitiveCircle(p, kPi, out);
    EXPECT_NEAR(out[0], 0.0, 1e-12);
    EXPECT_NEAR(out[1], 2.0, 1e-12);
    p->geometry[kGeomRadius] = 0.000001;
    pointOnPrimitiveCircle(p, 1.0, out);
    EXPECT_EQ(out[0], 1.0);
    EXPECT_EQ(out[1], 2.0);
    // The circle set from a frame: start point at centre + radius x first axis.
    const double centre[3] = {0, 0, 0};
    const double frame[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    gModelDimension = 3;
    setPrimitiveCircle(p, 2.0, centre, frame, 0, 1, 2);
    EXPECT_EQ(start.pos[1], 2.0);
    EXPECT_EQ(p->geometry[kGeomRadius], 2.0);
    EXPECT_EQ(p->geometry[kGeomNormal + 2], 1.0);
    freeBlock(p->points);
    freeBlock(p);
}

TEST(CurveDisplayPoints, AnglesOnArcsAndAtVertices)
{
    setRecordSizes();
    allocModelWorkspace();
    gModelDimension = 3;
    const double o[3] = {0, 0, 0}, q[3] = {1, 0, 0}, r[3] = {2, 0, 0}, s[3] = {-1, 0, 0};
    EXPECT_NEAR(angleAtVertex(o, o, q), kPi / 2, 1e-12); // a zero side
    EXPECT_NEAR(angleAtVertex(o, q, r), 0.0, 1e-7);
    EXPECT_NEAR(angleAtVertex(o, q, s), kPi, 1e-7);
    const double tiny[3] = {1e-20, 0, 0};
    EXPECT_NEAR(angleAtVertex(o, tiny, q), 0.0, 1e-7);        // 1e-20 still counts
    EXPECT_NEAR(angleAtVertexFine(o, tiny, q), kPi / 2, 1e-12); // but not for the fine form
    CurveRecord* arc = newCurveRecord();
    arc->pointCount = 1;
    allocCurvePoints(arc);
    PointRecord start = {};
    start.pos[0] = 1.0;
    arc->startPoint = &start;
    arc->geometry[kGeomNormal + 2] = 1.0;
    arc->geometry[kGeomRadius] = 1.0;
    const double clockwiseQuarter[3] = {0, -1, 0};
    EXPECT_NEAR(angleOnArc(arc, clockwiseQuarter), 3 * kPi / 2, 1e-12);
    const double half[3] = {-1, 0, 0};
    EXPECT_NEAR(angleOnArc(arc, half), kPi, 1e-7);
    freeBlock(arc->points);
    freeBlock(arc);
}

TEST(ElementEdges, SolidEdgesByNodeCount)
{
    NodeRecord nodes[20] = {};
    NodeRecord* list[20];
    for (int k = 0; k < 20; k++)
        list[k] = &nodes[k];
    ElementRecord element = {};
    element.nodes = list;
    ElementEdge edges[kMaxElementEdges];
    int16_t count = -1;
    const struct { uint8_t nodes; int16_t edges; } cases[] = {{4, 6}, {6, 9}, {8, 12}, {10, 12}, {15, 18}, {20, 24}, {7, 0}};
    for (const auto& c : cases) {
        element.nodeCount = c.nodes;
        collectSolidEdges(&element, edges, &count);
        EXPECT_EQ(count, c.edges) << (int)c.nodes << " nodes";
    }
}

} // namespace
