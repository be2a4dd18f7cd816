// Defining points that come from the keyboard and the hover: typed points (absolute and
// relative to the last point) make curves, a typed point repeated in the step is refused
// with a beep, Space repeats the last point (a point curve, or the end of an open spline),
// the hover snap finds what a press would take without touching the step, and the arrow
// keys take it into the fields.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/tables.h"
#include "geometry/drawing_modes.h"
#include "geometry/grid.h"
#include "grid_fixture.h"
#include "app/coordinate_panels.h"
#include "interaction/edit_mode.h"
#include "platform/system.h"
#include "shell/points_keys.h"

namespace {

class DefiningPointInput : public GridViewTest {
protected:
    void SetUp() override
    {
        GridViewTest::SetUp();
        gStickToGrid = 1;
        gStickToCurveEnd = 1;
        gRelativeCoordinates = 0;
        gSplineKind = 31;
    }
    void TearDown() override
    {
        endEditMode();
        gRelativeCoordinates = 0;
        GridViewTest::TearDown();
    }
    // The fields typed and Return: the values reach the input point (or the offset), then
    // the drawing step.
    static void typePoint(double x, double y, double z = 0.0)
    {
        double* values = gRelativeCoordinates ? gInputDelta : gInputPoint;
        values[0] = x;
        values[1] = y;
        values[2] = z;
        acceptTypedDrawingPoint();
    }
    static void expectEnds(const CurveRecord* c, double x0, double y0, double x1, double y1)
    {
        ASSERT_NE(c, nullptr);
        EXPECT_DOUBLE_EQ(c->startPoint->pos[0], x0);
        EXPECT_DOUBLE_EQ(c->startPoint->pos[1], y0);
        EXPECT_DOUBLE_EQ(c->endPoint->pos[0], x1);
        EXPECT_DOUBLE_EQ(c->endPoint->pos[1], y1);
    }
    static PackedPoint windowPointOf(double x, double y)
    {
        int32_t w[2];
        pixelOf(x, y, 0.0, w);
        PackedPoint point;
        makePackedPoint(w[0], w[1], &point);
        return point;
    }
};

TEST_F(DefiningPointInput, TypedPointsAbsoluteAndRelativeMakeLines)
{
    ASSERT_TRUE(setEditMode(kEditModeDrawLine));
    typePoint(2, 3);
    EXPECT_EQ(gDefiningPointCount, 1);
    EXPECT_EQ(gTypedPointPending, 1);
    typePoint(7.5, 3);
    ASSERT_EQ(gCurveCount, 1);
    expectEnds(gCurveTable[0], 2, 3, 7.5, 3);

    // Relative input: each typed offset counts from the point taken last.
    gRelativeCoordinates = 1;
    typePoint(0, 4); // from (7.5, 3)
    typePoint(-1.5, 0);
    ASSERT_EQ(gCurveCount, 2);
    expectEnds(gCurveTable[1], 7.5, 7, 6, 7);

    // A point picked with the mouse is the reference of the next typed offset.
    int32_t w[2];
    pixelOf(20, 10, 0, w);
    queueViewDrag({{w[0], w[1]}});
    handleViewClickByMode();
    ASSERT_EQ(gDefiningPointCount, 1);
    typePoint(5, 0);
    ASSERT_EQ(gCurveCount, 3);
    expectEnds(gCurveTable[2], 20, 10, 25, 10);
}

TEST_F(DefiningPointInput, ATypedPointAlreadyInTheStepIsRefused)
{
    ASSERT_TRUE(setEditMode(kEditModeDrawRectangle));
    typePoint(1, 1);
    int beeps = platGetBeepCount();
    typePoint(4, 4);
    ASSERT_EQ(gCurveCount, 1); // two corners make the rectangle
    EXPECT_EQ(platGetBeepCount(), beeps);

    ASSERT_TRUE(setEditMode(kEditModeDrawCircle)); // three-point arc
    typePoint(1, 1);
    typePoint(3, 1);
    typePoint(1, 1); // the first point again: refused with a beep, the step goes on
    EXPECT_EQ(gDefiningPointCount, 2);
    EXPECT_EQ(platGetBeepCount(), beeps + 1);
    typePoint(2, 2);
    EXPECT_EQ(gCurveCount, 2);
}

TEST_F(DefiningPointInput, SpaceRepeatsTheLastPoint)
{
    ASSERT_TRUE(setEditMode(kEditModeDrawLine));
    typePoint(2, 2);
    repeatLastAcceptedPoint(); // the first point again: a point curve
    ASSERT_EQ(gCurveCount, 1);
    EXPECT_EQ(gCurveTable[0]->type, 0);

    ASSERT_TRUE(setEditMode(kEditModeDrawCurve));
    typePoint(1, 1);
    typePoint(3, 2);
    typePoint(5, 1);
    EXPECT_EQ(gCurveCount, 1); // the spline is open-ended
    repeatLastAcceptedPoint(); // ends it with the points it has
    ASSERT_EQ(gCurveCount, 2);
    expectEnds(gCurveTable[1], 1, 1, 5, 1);

    // Outside the drawing modes Space takes nothing.
    ASSERT_TRUE(setEditMode(kEditModeSelectCurve));
    int curves = gCurveCount;
    repeatLastAcceptedPoint();
    EXPECT_EQ(gCurveCount, curves);
}

TEST_F(DefiningPointInput, HoverSnapFindsWhatAPressWouldTakeWithoutTouchingTheStep)
{
    ASSERT_TRUE(setEditMode(kEditModeDrawLine));
    typePoint(10, 10);
    typePoint(20, 10);
    ASSERT_EQ(gCurveCount, 1);
    struct Case {
        double x, y;        // where the cursor rests (model coordinates of the XY plane)
        double snapX, snapY; // the point a press would take
    };
    const Case cases[] = {
        {10.2, 10.1, 10, 10}, // the key point at the line's start
        {14.3, 6.8, 14, 7},   // a grid node
        {19.9, 10.3, 20, 10}, // the line's end
    };
    for (const Case& c : cases) {
        showHoverSnapAt(windowPointOf(c.x, c.y));
        ASSERT_EQ(gHoverSnapFound, 1) << c.x << " " << c.y;
        EXPECT_DOUBLE_EQ(gHoverSnapPoint[0], c.snapX);
        EXPECT_DOUBLE_EQ(gHoverSnapPoint[1], c.snapY);
        EXPECT_EQ(gDefiningPointCount, 0);
    }
    // Far off the grid and every point, nothing is found.
    gGridShown = 0;
    showHoverSnapAt(windowPointOf(40, 30));
    EXPECT_EQ(gHoverSnapFound, 0);
    gGridShown = 1;

    // The arrow keys take the hover point as the input point.
    showHoverSnapAt(windowPointOf(14.3, 6.8));
    ASSERT_TRUE(takeHoverSnapPoint());
    EXPECT_DOUBLE_EQ(gInputPoint[0], 14.0);
    EXPECT_DOUBLE_EQ(gInputPoint[1], 7.0);
    gHoverSnapFound = 0;
    EXPECT_FALSE(takeHoverSnapPoint());
}

} // namespace
