// Marker symbols on the main view as a user sees them: every marker kind drawn at a point
// covers the stated pixels and leaves the rest; markers at the drawing rectangle's edge,
// printer scaling, the picking twin, the gaps punched into curves at their nodes, and the
// quadratic edge and arc lines.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/defaults.h"
#include "geometry/grid.h"
#include "model/curves.h"
#include "shell/drawing_port.h"
#include "support/main_view_fixture.h"
#include "view/drawing_primitives.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace {

class MarkerTest : public MainViewTest {
protected:
    void SetUp() override
    {
        setUpMainView(120, 120);
        gDrawTarget = 0;
        gSelectedLineThickness = 1;
    }

    // Opens a cleared drawing on the main view with a 1-pixel pen and a filled brush.
    void beginDrawing()
    {
        beginWindowDrawing(gMainViewWindow, kBracketClear);
        selectBlueLinePenGl();
        background = viewPixel(2, 2);
    }

    bool drawn(int32_t x, int32_t y) const { return viewPixel(x, y) != background; }

    uint32_t background = 0; // the cleared view's colour
};

struct MarkerCase {
    int16_t kind;                           // marker kind
    std::vector<std::pair<int, int>> on;    // offsets from the point that are drawn
    std::vector<std::pair<int, int>> off;   // offsets that stay background
};

TEST_F(MarkerTest, EachKindCoversItsPixels)
{
    const MarkerCase cases[] = {
        {1, {{-1, -1}, {0, 0}, {1, 1}}, {{2, 2}, {-2, 0}}},
        {10, {{-1, -1}, {1, 1}}, {{2, 2}}},
        {2, {{-1, -1}, {1, 1}, {1, -1}}, {{0, 0}, {2, 2}}},      // hollow: centre in background
        {3, {{-2, -2}, {0, 0}, {2, 2}, {2, -2}}, {{3, 3}, {0, -2}}},
        {4, {{-3, -3}, {3, 3}, {3, -3}}, {{4, 4}, {0, -3}}},
        {7, {{-2, -2}, {0, 0}, {2, 2}}, {{3, 3}, {-3, 0}}},
        {8, {{-2, -2}, {2, 2}, {-2, 2}}, {{0, 0}, {3, 3}}},
        {12, {{0, 0}, {0, -3}, {3, 0}}, {{-5, -5}, {5, 5}}},
        {13, {{0, 0}, {2, 0}}, {{4, 4}, {-4, 0}}},
        {14, {{0, 0}}, {{3, 0}, {0, 3}}},
        {15, {{-7, -7}, {7, 7}, {0, -7}}, {{0, 0}, {8, 8}, {-8, 0}}},
        {5, {}, {{0, 0}, {6, 6}}},
        {6, {}, {{0, 0}, {5, 5}}},
        {9, {}, {{3, 3}}},
        {11, {}, {{3, 3}}},
        {0, {}, {{0, 0}, {1, 1}, {-1, -1}}},
        {16, {}, {{0, 0}, {1, 1}, {-1, -1}}},
    };
    const int32_t p[2] = {60, 60};
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(c.kind);
        beginDrawing();
        drawMarkerSymbol(p, c.kind);
        endWindowDrawing();
        for (auto [dx, dy] : c.on)
            EXPECT_TRUE(drawn(p[0] + dx, p[1] + dy)) << dx << "," << dy;
        for (auto [dx, dy] : c.off)
            EXPECT_FALSE(drawn(p[0] + dx, p[1] + dy)) << dx << "," << dy;
    }
    // The outline circles draw a ring around the centre.
    for (int16_t kind : {5, 6}) {
        beginDrawing();
        drawMarkerSymbol(p, kind);
        endWindowDrawing();
        int ring = 0;
        for (int dy = -5; dy <= 5; dy++)
            ring += drawn(p[0], p[1] + dy);
        EXPECT_GE(ring, 2) << kind;
        EXPECT_FALSE(drawn(p[0], p[1])) << kind;
    }
}

TEST_F(MarkerTest, EdgesOfTheDrawingRectangleCountAsInside)
{
    beginDrawing();
    const PlatRect r = gDrawRect;
    const int32_t corner[2] = {r.right, r.bottom}; // on the right and bottom edges
    const int32_t rightEdge[2] = {r.right, 40};
    const int32_t beyond[2] = {r.right + 1, 80};
    drawMarkerSymbol(corner, 1);
    drawMarkerSymbol(rightEdge, 15);
    drawMarkerSymbol(beyond, 15);
    endWindowDrawing();
    EXPECT_TRUE(drawn(r.right - 1, r.bottom - 1));
    EXPECT_TRUE(drawn(r.right - 7, 40));  // the left side of the frame on the right edge
    EXPECT_FALSE(drawn(r.right - 6, 80)); // the frame one pixel beyond is not drawn
}

TEST_F(MarkerTest, PrinterScaleWidensMarkersButNotTheFrame)
{
    setPortToWindow(gMainViewWindow);
    gDrawRect = getWindowDrawArea(gMainViewWindow);
    background = viewPixel(2, 2);
    selectBlueLinePenGl();
    gDrawTarget = kDrawTargetPrinter;
    gPrinterScale = 2.5;
    const int32_t p[2] = {40, 40};
    drawMarkerSymbol(p, 1); // rectangle (x-2, y-2, x+5, y+5)
    const int32_t q[2] = {80, 80};
    drawMarkerSymbol(q, 15);
    releasePort(gMainViewWindow);
    gDrawTarget = 0;
    EXPECT_TRUE(drawn(38, 38));
    EXPECT_TRUE(drawn(44, 44));
    EXPECT_FALSE(drawn(45, 45));
    EXPECT_FALSE(drawn(37, 40));
    EXPECT_TRUE(drawn(73, 73));
    EXPECT_TRUE(drawn(87, 87));
    EXPECT_FALSE(drawn(88, 88));
}

TEST_F(MarkerTest, PickingTwinMeasuresTheMarker)
{
    beginDrawing();
    endWindowDrawing();
    struct Case {
        int16_t kind;
        int32_t px, py;     // pick point
        bool hit;           // result
        int32_t distance;   // gPickDistance afterwards (started at 100)
    };
    const Case cases[] = {
        {1, 50, 50, true, 0},   {1, 52, 50, false, 100}, {5, 54, 54, true, 0},
        {6, 53, 53, true, 0},   {6, 54, 50, false, 100}, {2, 50, 56, false, 4},
        {3, 50, 50, false, 0},  {4, 47, 47, false, 0},   {7, 50, 50, false, 100},
    };
    const int32_t p[2] = {50, 50};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        makePackedPoint(c.px, c.py, &gPickCursorPoint);
        gPickDistance = 100;
        EXPECT_EQ(measureMarkerToPick(p, c.kind), c.hit);
        EXPECT_EQ(gPickDistance, c.distance);
    }
    // Outside the drawing rectangle nothing is measured.
    const int32_t outside[2] = {gDrawRect.right + 5, 50};
    makePackedPoint(outside[0], 50, &gPickCursorPoint);
    gPickDistance = 100;
    EXPECT_FALSE(measureMarkerToPick(outside, 1));
    EXPECT_EQ(gPickDistance, 100);
}

TEST_F(MarkerTest, GapsAreCutIntoDrawnCurvesAtTheirNodes)
{
    // A segment of three nodes on a horizontal line y = 50.
    NodeRecord nodes[3] = {};
    NodeRecord* list[3] = {&nodes[0], &nodes[1], &nodes[2]};
    for (int k = 0; k < 3; k++) {
        nodes[k].screen[0] = 20 + 30 * k;
        nodes[k].screen[1] = 50;
    }
    CurveRecord curve = {};
    curve.nodes = list;
    curve.nodeCount = 3;
    beginDrawing();
    const int32_t a[2] = {10, 50}, b[2] = {100, 50};
    drawWindowLine(a, b);
    drawCurveNodeGaps(&curve, 0);
    double plus[2] = {90.5, 50.2};
    drawPlusGap(plus);
    endWindowDrawing();
    EXPECT_FALSE(drawn(20, 50)); // first node
    EXPECT_FALSE(drawn(50, 50)); // middle node
    EXPECT_TRUE(drawn(80, 50));  // the last node of the chain's end keeps its pixel
    EXPECT_TRUE(drawn(35, 50));
    EXPECT_FALSE(drawn(90, 50)); // the plus gap
    EXPECT_FALSE(drawn(91, 50));
    EXPECT_TRUE(drawn(93, 50));
}

TEST_F(MarkerTest, QuadraticEdgeAndArcLines)
{
    beginDrawing();
    // A quadratic edge bowing up through its mid point.
    const int32_t e1[2] = {10, 80}, mid[2] = {40, 60}, e2[2] = {70, 80};
    drawQuadraticEdgeLine(e1, mid, e2);
    endWindowDrawing();
    EXPECT_TRUE(drawn(40, 60));
    EXPECT_FALSE(drawn(40, 80)); // not the straight chord
    EXPECT_TRUE(drawn(11, 80) || drawn(11, 79));
    // Arcs: a tiny sweep still has 6 points; a quarter circle has 41.
    const double centre[3] = {0, 0, 0}, normal[3] = {0, 0, 1};
    drawArcPolyline(centre, 1.0, 0.0, M_PI / 100.0, normal);
    EXPECT_EQ(gDisplayPointCount, 6);
    drawArcPolyline(centre, 2.0, 0.0, M_PI / 2.0, normal);
    EXPECT_EQ(gDisplayPointCount, 41);
    EXPECT_NEAR(gDisplayPointBuffer[40][0], 0.0, 1e-12);
    EXPECT_NEAR(gDisplayPointBuffer[40][1], 2.0, 1e-12);
    EXPECT_NEAR(gDisplayPointBuffer[20][0], std::sqrt(2.0), 1e-12);
}

} // namespace

namespace {

TEST_F(MarkerTest, SegmentCullingAndGridPlaneTests)
{
    beginDrawing();
    const PlatRect r = gDrawRect;
    endWindowDrawing();
    struct Case {
        double ax, ay, bx, by;
        bool outside;
    };
    const Case cases[] = {
        {r.left - 5.0, 50, r.right + 5.0, 50, false}, // crosses the rectangle
        {r.left - 5.0, 10, r.left - 1.0, 90, true},   // wholly left of it
        {10, r.bottom + 1.0, 90, r.bottom + 9.0, true}, // wholly below it
        {r.left - 5.0, r.top - 5.0, r.left + 5.0, r.top - 1.0, true},
        {r.left - 5.0, 50, r.left + 5.0, r.top - 9.0, false}, // passes a corner
    };
    for (const Case& c : cases) {
        const double a[2] = {c.ax, c.ay}, b[2] = {c.bx, c.by};
        EXPECT_EQ(isSegmentOutsideWindow(a, b), c.outside) << c.ax << "," << c.ay;
    }
    // The x grid plane at x = 5 (the XY plane, on from the start, switched off).
    gGridPlanesShown = 1;
    gGridPlaneZOn = 0;
    gGridPlaneXOn = 1;
    gGridPlanePosition[0] = 5.0;
    const double p[3] = {5, 0, 0}, q[3] = {5, 3, 1}, s[3] = {6, 0, 0};
    EXPECT_TRUE(isPointOnGridPlane(p));
    EXPECT_TRUE(isSegmentOnGridPlane(p, q));
    EXPECT_FALSE(isSegmentOnGridPlane(p, s));
    gGridPlaneXOn = 0;
    EXPECT_FALSE(isSegmentOnGridPlane(p, q));
    gGridPlaneXOn = 1;
    gGridPlanesShown = 0;
    EXPECT_FALSE(isPointOnGridPlane(p));
}

} // namespace
