// Screen segments measured instead of drawn: the cursor distance with its bounding-box
// rejection and axis-wise rules, the pick test lowering the best distance, the point under
// the cursor, and the object screen box widened and tested by segments and display points.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/vector_math.h"
#include "model/curves.h"
#include "interaction/edit_mode.h"
#include "model/mesh_objects.h"
#include "view/projection.h"
#include "view/drawing_primitives.h"
#include "view/view_state.h"

namespace {

PackedPoint cursorAt(int32_t x, int32_t y)
{
    PackedPoint p;
    makePackedPoint(x, y, &p);
    return p;
}

TEST(ScreenSegmentDistance, CasesFromTheRules)
{
    struct Case {
        int32_t cx, cy, ax, ay, bx, by, limit, expected;
        const char* what;
    } cases[] = {
        {10, 10, 0, 0, 20, 0, 10, -1, "outside the widened box (10 is not below 0 + 5)"},
        {10, 4, 0, 0, 20, 0, 10, 4, "across a horizontal segment"},
        {25, 3, 0, 0, 20, 0, 20, 5, "beyond the end: the larger axis distance"},
        {5, 5, 10, 5, 0, 0, 20, 3, "flat segment: vertical distance at the column"},
        {12, 7, 10, 5, 0, 0, 20, 2, "beyond a: Euclidean, truncated"},
        {3, 10, 0, 0, 0, 20, 20, 3, "across a vertical segment"},
        {5, 10, 0, 0, 2, 20, 1, -1, "limit 1: strictly inside the box only"},
        {10, 0, 0, 0, 20, 0, 1, -1, "a horizontal segment cannot be hit with limit 1"},
        {1, 10, 0, 0, 2, 20, 1, 0, "steep segment: horizontal distance at the row"},
    };
    for (const Case& c : cases) {
        int32_t a[2] = {c.ax, c.ay}, b[2] = {c.bx, c.by};
        EXPECT_EQ(screenSegmentDistance(cursorAt(c.cx, c.cy), a, b, c.limit), c.expected) << c.what;
    }
}

class ScreenSegmentsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setRecordSizes();
        allocModelWorkspace();
        gModelDimension = 3;
        // A plain view: one pixel per model unit, no pan, model y down the screen.
        gZoomScale2d = 1.0;
        applyZoom2dToViewMatrix();
        gPanOffsetSlot[0] = gPanOffsetSlot[1] = 0.0;
        gViewCentre[0] = gViewCentre[1] = gViewCentre[2] = 0.0;
    }

    static void setDisplayPoints(std::initializer_list<std::array<double, 3>> points)
    {
        gDisplayPointCount = 0;
        for (const auto& p : points) {
            for (int i = 0; i < 3; i++)
                gDisplayPointBuffer[gDisplayPointCount][i] = p[i];
            gDisplayPointCount++;
        }
    }
};

TEST_F(ScreenSegmentsTest, PickTestLowersTheBestDistanceOnlyWhenNearer)
{
    gPickCursorPoint = cursorAt(10, 4);
    gPickDistance = 10;
    int32_t a[2] = {0, 0}, b[2] = {20, 0};
    EXPECT_EQ(pickTestScreenSegment(a, b), 4);
    EXPECT_EQ(gPickDistance, 4);
    int32_t c[2] = {0, 9}, d[2] = {20, 9};
    pickTestScreenSegment(c, d); // 5 away: not nearer
    EXPECT_EQ(gPickDistance, 4);
}

TEST_F(ScreenSegmentsTest, PolylinePickFindsTheNearestSegmentAndItsDepth)
{
    // Model y runs up, the screen y down: the polyline lies on screen row 0 then goes up.
    setDisplayPoints({{0, 0, 1}, {20, 0, 3}, {20, -20, 5}});
    gPickCursorPoint = cursorAt(10, 1);
    gPickDistance = 5;
    pickNearestDisplaySegment();
    EXPECT_EQ(gPickDistance, 1);
    EXPECT_NEAR(gPickPointZ, 2.0, 1e-9); // half-way along the first segment
}

TEST_F(ScreenSegmentsTest, CursorPointOnSegmentIsNotClampedAndIsKeptForCurveSelection)
{
    double a[3] = {0, 0, 0}, b[3] = {10, 0, 4}, p[3];
    gEditMode = 11;
    cursorPointOnSegment(cursorAt(15, 0), a, b, p);
    EXPECT_NEAR(p[0], 15.0, 1e-9);
    EXPECT_NEAR(p[2], 6.0, 1e-9);
    EXPECT_NEAR(gPickedCurvePoint[0], 15.0, 1e-9);
    // A segment shorter than a pixel gives its middle.
    double c[3] = {1, 1, 1}, d[3] = {1.2, 1, 2};
    cursorPointOnSegment(cursorAt(50, 50), c, d, p);
    EXPECT_NEAR(p[0], 1.1, 1e-9);
    EXPECT_NEAR(p[2], 1.5, 1e-9);
}

TEST_F(ScreenSegmentsTest, ObjectScreenBoxWidenedAndTestedByMode)
{
    setDisplayPoints({{2, -3, 0}, {8, -1, 0}});
    resetObjectScreenBox();
    gSegmentMode = 2;
    drawPolylineByMode();
    EXPECT_EQ(gObjectScreenBoxMin[0], 2);
    EXPECT_EQ(gObjectScreenBoxMax[0], 8);
    EXPECT_EQ(gObjectScreenBoxMin[1], 1);
    EXPECT_EQ(gObjectScreenBoxMax[1], 3);

    // Mode 9: a point on the box's edge counts as inside.
    gObjectScreenBoxMin[0] = 8;
    gObjectScreenBoxMin[1] = 0;
    gObjectScreenBoxMax[0] = 20;
    gObjectScreenBoxMax[1] = 20;
    gSegmentMode = 9;
    EXPECT_EQ(drawPolylineByMode(), 1);
    int32_t a[2] = {0, 0}, b[2] = {9, 5};
    EXPECT_EQ(drawSegmentByMode(a, b), 1); // only the second end inside
    int32_t c[2] = {0, 0}, d[2] = {7, 5};
    EXPECT_EQ(drawSegmentByMode(c, d), 0);
    gDisplayPointCount = 0;
    EXPECT_EQ(drawPolylineByMode(), 0);
}

} // namespace
