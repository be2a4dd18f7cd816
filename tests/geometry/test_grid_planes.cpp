// The grid planes: quadrant geometry and draw list, the grid drawn into the model view,
// the quadrant and plane point under a window point, and the Move and Resize grid plane
// modes driven by dragging.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/grid.h"
#include "grid_fixture.h"
#include "interaction/edit_mode.h"
#include "platform/input.h"
#include "shell/points_keys.h"
#include "view/view_redraw.h"

namespace {

// A window point as the picking takes it.
PackedPoint windowPoint(int32_t x, int32_t y)
{
    PackedPoint p;
    makePackedPoint(x, y, &p);
    return p;
}

// The window point of a model point.
PackedPoint pointOf(double x, double y, double z)
{
    int32_t w[2];
    double p[3] = {x, y, z};
    projectPointToWindow(p, w);
    return windowPoint(w[0], w[1]);
}

class GridPlanes : public GridViewTest {
protected:
    // A 20 x 20 x 20 box with its origin at (10, 10, 10), all planes on.
    void centreOrigin()
    {
        for (int i = 0; i < 3; i++) {
            gGridRange.minimum[i] = 0.0;
            gGridRange.maximum[i] = 20.0;
            gGridRange.origin[i] = gGridOriginSlot[i] = 10.0;
        }
        gXyPlaneShown = gYzPlaneShown = gZxPlaneShown = 1;
    }
};

TEST_F(GridPlanes, QuadrantCornersFollowThePlanePattern)
{
    gGridRange = {{0, 1, 2}, {30, 31, 32}, {10, 11, 12}};
    for (int q = 0; q < 12; q++) {
        int16_t axes[3];
        quadrantAxes(q, axes);
        EXPECT_EQ(axes[0], q / 4);
        EXPECT_EQ(axes[1], (q / 4 + 1) % 3);
        EXPECT_EQ(axes[2], (q / 4 + 2) % 3);
        int pattern = q % 4;
        bool highP = pattern == 1 || pattern == 2, highS = pattern >= 2;
        double lowP = highP ? gGridRange.origin[axes[0]] : gGridRange.minimum[axes[0]];
        double topP = highP ? gGridRange.maximum[axes[0]] : gGridRange.origin[axes[0]];
        double lowS = highS ? gGridRange.origin[axes[1]] : gGridRange.minimum[axes[1]];
        double topS = highS ? gGridRange.maximum[axes[1]] : gGridRange.origin[axes[1]];
        const double expectP[4] = {lowP, topP, topP, lowP}, expectS[4] = {lowS, lowS, topS, topS};
        for (int corner = 0; corner < 4; corner++) {
            double point[3];
            gridReferencePoint(gridQuadrantCorner(q, corner), point);
            EXPECT_DOUBLE_EQ(point[axes[0]], expectP[corner]) << q << " " << corner;
            EXPECT_DOUBLE_EQ(point[axes[1]], expectS[corner]) << q << " " << corner;
            EXPECT_DOUBLE_EQ(point[axes[2]], gGridRange.origin[axes[2]]) << q << " " << corner;
        }
    }
}

TEST_F(GridPlanes, DrawListKeepsShownQuadrantsWithExtent)
{
    struct Case {
        uint8_t xy, yz, zx;
        int16_t filter;
        double originX;
        int expected; // quadrants in the list
    } cases[] = {
        {1, 0, 0, 4, 10.0, 4},  // XY only: its four quadrants
        {1, 1, 1, 4, 10.0, 12}, // all planes
        {1, 1, 1, 1, 10.0, 4},  // the filter keeps plane 1 only
        {1, 1, 1, 3, 10.0, 12},
        {1, 1, 1, 4, 0.0, 8},   // origin X on the minimum: the quadrants from minimum to origin on X vanish
    };
    for (const Case& c : cases) {
        centreOrigin();
        gXyPlaneShown = c.xy;
        gYzPlaneShown = c.yz;
        gZxPlaneShown = c.zx;
        gGridPlaneFilter = c.filter;
        gGridRange.origin[0] = c.originX;
        rotateView(20, 30, 0);
        computeGridReferencePoints();
        sortGridQuadrants();
        int count = 0;
        while (count < 12 && gQuadrantDrawList[count] >= 0)
            count++;
        EXPECT_EQ(count, c.expected) << c.filter << " " << c.originX;
        for (int i = 1; i < count; i++)
            EXPECT_LE(gQuadrantDepths[gQuadrantDrawList[i - 1]], gQuadrantDepths[gQuadrantDrawList[i]]);
        if (c.filter == 4 && c.xy && !c.yz) {
            for (int i = 0; i < count; i++)
                EXPECT_LT(gQuadrantDrawList[i], 4);
        }
    }
}

TEST_F(GridPlanes, GridLinesAndThickLinesAreDrawn)
{
    gGridThickInterval = 5;
    gGridRange.origin[0] = 3.0; // the thick lines count from 0, not from the origin
    gGridRange.maximum[0] = 30.0;
    redrawModelView(0, 1, 0);
    int32_t thick[2], thin[2], cell[2], outside[2];
    pixelOf(5.0, 20.5, 0.0, thick);
    pixelOf(6.0, 20.5, 0.0, thin);
    pixelOf(6.5, 20.5, 0.0, cell);
    pixelOf(40.5, 20.5, 0.0, outside); // right of the grid box
    uint32_t thickColour = viewPixel(thick[0], thick[1]);
    uint32_t thinColour = viewPixel(thin[0], thin[1]);
    uint32_t fill = viewPixel(cell[0], cell[1]);
    EXPECT_NE(thinColour, fill);
    EXPECT_NE(thickColour, thinColour);
    EXPECT_EQ(viewPixel(outside[0], outside[1]), viewPixel(outside[0] + 40, outside[1]));
    int32_t ten[2];
    pixelOf(10.0, 20.5, 0.0, ten);
    EXPECT_EQ(viewPixel(ten[0], ten[1]), thickColour);
    // Hidden grid: nothing of it drawn
    gGridShown = 0;
    redrawModelView(0, 1, 0);
    EXPECT_EQ(viewPixel(cell[0], cell[1]), viewPixel(outside[0] + 40, outside[1]));
}

// True when the pixel is clearly red (the X axis's default colour).
bool isReddish(uint32_t pixel)
{
    uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    return r > 150 && r > g + 40 && r > b + 40;
}

TEST_F(GridPlanes, AxesAreDrawnAsLinesOrShadedBars)
{
    centreOrigin();
    gYzPlaneShown = gZxPlaneShown = 0;
    gGridAxisColours[0] = 2; // red X axis
    gGridAxisThickness = 10;
    int32_t on[2], off[2];
    pixelOf(15.0, 10.0, 10.0, on);
    pixelOf(15.0, 10.25, 10.0, off); // 4 pixels above the axis
    gGridAxisShape = 0;
    redrawModelView(0, 1, 0);
    EXPECT_TRUE(isReddish(viewPixel(on[0], on[1])));
    EXPECT_FALSE(isReddish(viewPixel(off[0], off[1])));
    gGridAxisShape = 1;
    redrawModelView(0, 1, 0);
    EXPECT_TRUE(isReddish(viewPixel(on[0], on[1])));
    EXPECT_TRUE(isReddish(viewPixel(off[0], off[1]))); // the bar is 10 pixels thick
    gGridShowAxis = 0;
    redrawModelView(0, 1, 0);
    EXPECT_FALSE(isReddish(viewPixel(on[0], on[1])));
}

TEST_F(GridPlanes, RulersOnlyInThePlainFrontViewWithSubdivision)
{
    gGridSubdivisions = 4;
    gGridSubdivisionOn = 1;
    redrawModelView(0, 1, 0);
    EXPECT_EQ(gRulersDrawn, 1);
    // a whole-step tick along the top ruler, 10 pixels long
    int32_t step[2];
    pixelOf(20.0, 0.0, 0.0, step);
    EXPECT_NE(viewPixel(step[0], 5), viewPixel(step[0] + 2, 5));
    gGridSubdivisionOn = 0;
    redrawModelView(0, 1, 0);
    EXPECT_EQ(gRulersDrawn, 0);
    gGridSubdivisionOn = 1;
    rotateView(10, 0, 0);
    redrawModelView(0, 1, 0);
    EXPECT_EQ(gRulersDrawn, 0);
}

TEST_F(GridPlanes, QuadrantUnderThePointInTheFrontView)
{
    centreOrigin();
    struct Case {
        double x, y;
        int quadrant;
    } cases[] = {{5, 5, 0}, {15, 5, 1}, {15, 15, 2}, {5, 15, 3}, {25, 5, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(findGridQuadrantAtCursor(pointOf(c.x, c.y, 10)), c.quadrant) << c.x << " " << c.y;
    EXPECT_EQ(gPickedQuadrant, 3); // the last hit
    EXPECT_EQ(gPickedQuadrantAxes[2], 2);
}

TEST_F(GridPlanes, PlanePointUnderTheCursorInvertsTheProjection)
{
    centreOrigin();
    double out[3];
    EXPECT_EQ(pickGridPlanePoint(pointOf(15.5, 12.25, 10), 2, out), 2);
    EXPECT_NEAR(out[0], 15.5, 0.07);
    EXPECT_NEAR(out[1], 12.25, 0.07);
    EXPECT_DOUBLE_EQ(out[2], 10.0);
    EXPECT_EQ(pickGridPlanePoint(pointOf(23.0, 12.0, 10), 2, out), 1); // beyond the range
    EXPECT_NEAR(out[0], 23.0, 0.07);
    EXPECT_EQ(pickGridPlanePoint(pointOf(15, 15, 10), 12, out), 0);
    // A rotated view: the ZX plane's point comes back from its pixel.
    rotateView(25, 35, 10);
    PackedPoint w = pointOf(13.0, 10.0, 4.0);
    ASSERT_EQ(pickGridPlanePoint(w, 11, out), 2); // the ZX quadrant of high x, low z
    EXPECT_DOUBLE_EQ(out[1], 10.0);
    int32_t back[2];
    projectPointToWindow(out, back);
    EXPECT_LE(std::abs(back[0] - packedPointX(w)), 1);
    EXPECT_LE(std::abs(back[1] - packedPointY(w)), 1);
    EXPECT_NEAR(out[0], 13.0, 0.3);
    EXPECT_NEAR(out[2], 4.0, 0.3);
}

TEST_F(GridPlanes, MovingAPlaneSnapsToWholeSteps)
{
    centreOrigin();
    PackedPoint from = windowPoint(400, 300), along, against;
    // Front view: the XY plane's normal points at the viewer, no move.
    EXPECT_FALSE(moveGridPlaneOneStep(from, windowPoint(420, 300), 2));
    rotateView(30, 30, 0);
    double dx = gViewDrawMatrix[2][0], dy = gViewDrawMatrix[2][1];
    double length = std::sqrt(dx * dx + dy * dy);
    makePackedPoint(400 + (int32_t)(20 * dx / length), 300 + (int32_t)(20 * dy / length), &along);
    makePackedPoint(400 - (int32_t)(20 * dx / length), 300 - (int32_t)(20 * dy / length), &against);
    gGridOriginSlot[2] = gGridRange.origin[2] = 2.4;
    const double upward[2] = {3.0, 4.0};
    for (double expected : upward) {
        EXPECT_TRUE(moveGridPlaneOneStep(from, along, 2));
        EXPECT_DOUBLE_EQ(gGridRange.origin[2], expected);
    }
    gGridOriginSlot[2] = gGridRange.origin[2] = 2.4;
    const double downward[2] = {2.0, 1.0};
    for (double expected : downward) {
        EXPECT_TRUE(moveGridPlaneOneStep(from, against, 2));
        EXPECT_DOUBLE_EQ(gGridRange.origin[2], expected);
    }
    gGridOriginSlot[2] = 20.0;
    gGridRange.origin[2] = 20.0;
    EXPECT_TRUE(moveGridPlaneOneStep(from, along, 2));
    EXPECT_DOUBLE_EQ(gGridRange.maximum[2], 21.0); // the box grows to hold the plane
}

TEST_F(GridPlanes, ShiftDragTranslatesAndResizeStopsAtFiveSteps)
{
    centreOrigin();
    // Less than a step: nothing.
    EXPECT_FALSE(translateGridBox(pointOf(12, 12, 10), pointOf(12.5, 12, 10), 2));
    EXPECT_TRUE(translateGridBox(pointOf(12, 12, 10), pointOf(15.2, 12, 10), 2));
    EXPECT_DOUBLE_EQ(gGridRange.minimum[0], 3.0);
    EXPECT_DOUBLE_EQ(gGridRange.maximum[0], 23.0);
    EXPECT_DOUBLE_EQ(gGridRange.origin[0], 10.0);

    centreOrigin();
    // A press above the middle moves the maximum; it stops 5 steps above the minimum's
    // side only as far as the origin allows.
    EXPECT_TRUE(resizeGridBox(pointOf(15, 18, 10), pointOf(15, 14.1, 10), 2));
    EXPECT_DOUBLE_EQ(gGridRange.maximum[1], 17.0);
    EXPECT_TRUE(resizeGridBox(pointOf(15, 17, 10), pointOf(15, -3, 10), 2));
    EXPECT_DOUBLE_EQ(gGridRange.maximum[1], 10.0); // 5 steps, then held at the origin
    EXPECT_DOUBLE_EQ(gGridRange.minimum[1], 0.0);
    centreOrigin();
    EXPECT_TRUE(resizeGridBox(pointOf(15, 2, 10), pointOf(15, 9, 10), 2)); // the minimum side
    EXPECT_DOUBLE_EQ(gGridRange.minimum[1], 7.0);
    gGridOriginSlot[1] = gGridRange.origin[1] = 18.0;
    EXPECT_TRUE(resizeGridBox(pointOf(15, 7, 10), pointOf(15, 16, 10), 2));
    EXPECT_DOUBLE_EQ(gGridRange.minimum[1], 15.0); // exactly 5 steps below the maximum
}

TEST_F(GridPlanes, ResizeModeDragsTheBoxSide)
{
    centreOrigin();
    ASSERT_TRUE(setEditMode(29));
    int32_t a[2], b[2];
    pixelOf(18, 15, 10, a);
    pixelOf(25.8, 15, 10, b);
    queueViewDrag({{a[0], a[1]}, {a[0] + 72, a[1]}, {b[0], b[1]}}); // 4.5 steps (4 applied), then 3.3 (3)
    handleViewClickByMode();
    EXPECT_DOUBLE_EQ(gGridRange.maximum[0], 27.0);
    EXPECT_EQ(gDraggingGridPlane, 0);
    // A press outside every quadrant changes nothing.
    GridRange before = gGridRange;
    queueViewDrag({{790, 10}, {700, 10}});
    handleViewClickByMode();
    EXPECT_DOUBLE_EQ(gGridRange.maximum[0], before.maximum[0]);
    endEditMode();
}

TEST_F(GridPlanes, ShiftDragInTheMoveModeShiftsTheBox)
{
    centreOrigin();
    gYzPlaneShown = gZxPlaneShown = 0;
    ASSERT_TRUE(setEditMode(28));
    EXPECT_EQ(gGridShown, 1);
    int32_t a[2], b[2];
    pixelOf(12.5, 12.5, 10, a);
    pixelOf(12.5, 16.8, 10, b);
    platHeadlessKeyPress(kVkShift);
    queueViewDrag({{a[0], a[1]}, {b[0], b[1]}});
    handleViewClickByMode();
    platHeadlessKeyRelease(kVkShift);
    EXPECT_DOUBLE_EQ(gGridRange.minimum[1], 4.0);
    EXPECT_DOUBLE_EQ(gGridRange.maximum[1], 24.0);
    EXPECT_DOUBLE_EQ(gGridRange.minimum[0], 0.0);
    endEditMode();
}

} // namespace
