// Snapping of window points to the drawing grid: rounding to steps and subdivisions with
// Stick To Grid, the adaptive fractions without it, the origin lines, and the grid growing
// under a drawing drag that leaves it.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/grid.h"
#include "grid_fixture.h"

namespace {

PackedPoint centrePixel()
{
    PackedPoint p;
    makePackedPoint(400, 300, &p);
    return p;
}

class SnapToGrid : public GridViewTest {
protected:
    void SetUp() override
    {
        GridViewTest::SetUp();
        for (int i = 0; i < 3; i++) {
            gGridRange.minimum[i] = -10.0;
            gGridRange.maximum[i] = 10.0;
            gGridRange.origin[i] = gGridOriginSlot[i] = 0.0;
        }
        gStickToGrid = 1;
        gGridSnapPlaneIndex = -1;
    }

    // Snaps the model point (x, y) of the XY plane seen at `zoom`; the model result.
    static bool snapAt(double x, double y, double zoom, double out[3], uint8_t* stuck)
    {
        centreViewOn(x, y, 0.0, zoom);
        int16_t quadrant = -1;
        int32_t window[2];
        *stuck = 0;
        return snapPointToGrid(centrePixel(), &quadrant, window, out, stuck) == 1;
    }
};

TEST(GridRounding, HalvesRoundAwayFromZero)
{
    EXPECT_EQ(roundHalfAway(2.5, 1.0), 3);
    EXPECT_EQ(roundHalfAway(-2.5, 1.0), -3);
    EXPECT_EQ(roundHalfAway(2.49, 1.0), 2);
    EXPECT_EQ(roundHalfAway(0.6, 0.25), 2);
    EXPECT_EQ(roundHalfAway(-0.6, 0.25), -2);
}

TEST_F(SnapToGrid, StickToGridRoundsToStepsSubdivisionsAndOriginLines)
{
    struct Case {
        double x, y;
        int16_t subdivisions;
        double origin;
        double sx, sy;
    } cases[] = {
        {2.6, -2.6, 0, 0.0, 3.0, -3.0},
        {2.4, -2.4, 0, 0.0, 2.0, -2.0},
        {2.49, 0.2, 0, 0.3, 2.0, 0.3}, // the origin line is nearer than 0
        {2.6, -2.6, 4, 0.0, 2.5, -2.5},
        {2.2, 1.9, 4, 0.0, 2.25, 2.0},
        {2.2, 1.9, 1, 0.0, 2.0, 2.0}, // one subdivision is none
    };
    for (const Case& c : cases) {
        gGridSubdivisions = c.subdivisions;
        gGridSubdivisionOn = c.subdivisions > 0;
        gGridRange.origin[0] = gGridRange.origin[1] = c.origin;
        double out[3];
        uint8_t stuck;
        ASSERT_TRUE(snapAt(c.x, c.y, 100.0, out, &stuck)) << c.x;
        EXPECT_NEAR(out[0], c.sx, 1e-9) << c.x << " " << c.y;
        EXPECT_NEAR(out[1], c.sy, 1e-9) << c.x << " " << c.y;
        EXPECT_DOUBLE_EQ(out[2], 0.0);
        EXPECT_EQ(stuck, 1);
    }
}

TEST_F(SnapToGrid, WithoutStickToGridTheStepSplitsByTheCellSize)
{
    gStickToGrid = 0;
    struct Case {
        double pixelsPerStep;
        int divisions;
    } cases[] = {{37.0, 50}, {600.0, 1000}, {8.0, 10}, {3.0, 5}};
    for (const Case& c : cases) {
        double out[3];
        uint8_t stuck;
        ASSERT_TRUE(snapAt(3.3217, 1.4443, c.pixelsPerStep / 16.0, out, &stuck));
        double steps = out[0] * c.divisions;
        EXPECT_NEAR(steps, std::round(steps), 1e-6) << c.pixelsPerStep;
        EXPECT_NEAR(out[0], 3.3217, 1.0 / c.divisions) << c.pixelsPerStep;
        EXPECT_NEAR(out[1], 1.4443, 1.0 / c.divisions) << c.pixelsPerStep;
    }
    // The cursor on a grid node's pixel gives the node, stuck.
    double out[3];
    uint8_t stuck;
    ASSERT_TRUE(snapAt(3.0, 2.0, 2.0, out, &stuck));
    EXPECT_DOUBLE_EQ(out[0], 3.0);
    EXPECT_DOUBLE_EQ(out[1], 2.0);
    EXPECT_EQ(stuck, 1);
}

TEST_F(SnapToGrid, NoPlaneUnderTheCursorGivesNothing)
{
    gXyPlaneShown = 0;
    double out[3];
    uint8_t stuck;
    EXPECT_FALSE(snapAt(2.0, 2.0, 1.0, out, &stuck));
    // The drawing snap falls back on the quadrant of the last drawn point.
    gGridSnapPlaneIndex = 2;
    int16_t quadrant = -1;
    int32_t window[2];
    EXPECT_EQ(snapDrawingPointToGrid(centrePixel(), &quadrant, window, out, &stuck), 1);
    EXPECT_EQ(quadrant, 2);
    EXPECT_DOUBLE_EQ(out[0], 2.0);
}

TEST_F(SnapToGrid, DrawingDragBeyondTheRangeGrowsTheGrid)
{
    saveGridStateForPlane();
    getSavedPlaneFlags(gLastPlaneFlags);
    gGridChangedInDrag = 0;
    centreViewOn(14.2, 3.0, 0.0, 1.0);
    int16_t quadrant = 2;
    int32_t window[2];
    double out[3];
    uint8_t stuck = 0;
    ASSERT_EQ(snapDrawingPointToGrid(centrePixel(), &quadrant, window, out, &stuck), 1);
    EXPECT_DOUBLE_EQ(out[0], 14.0);
    EXPECT_DOUBLE_EQ(gGridRange.maximum[0], 15.0);
    EXPECT_EQ(gGridChangedInDrag, 1);
    // The 3-D cursor's snap refuses the point that left its quadrant.
    quadrant = 0;
    EXPECT_EQ(snapPointToGrid(centrePixel(), &quadrant, window, out, &stuck), 0);
    EXPECT_EQ(quadrant, -1);
    restoreGridStateAfterPlane(0);
    EXPECT_DOUBLE_EQ(gGridRange.maximum[0], 10.0);
}

} // namespace
