// The curve drawing modes used as a user would: clicks on the grid in the Line, Circle,
// Curve and Rectangle modes commit curves of the chosen kind with their defining points;
// Return ends an open-ended curve; the drawing Undo and Redo reopen, drop and take back
// points and curves; the kind panels open and close with their kinds.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/tables.h"
#include "geometry/drawing_modes.h"
#include "geometry/grid.h"
#include "model/curves.h"
#include "grid_fixture.h"
#include "interaction/edit_mode.h"
#include "platform/dialog.h"
#include "shell/panel_windows.h"

namespace {

class DrawingModes : public GridViewTest {
protected:
    void SetUp() override
    {
        GridViewTest::SetUp();
        gStickToGrid = 1;
        gCircleKind = 10;
        gSplineKind = 31;
    }

    void TearDown() override
    {
        endEditMode();
        GridViewTest::TearDown();
    }

    // A click on the grid at model point (x, y) of the XY plane, run by the mode's step.
    static void clickAt(double x, double y)
    {
        int32_t w[2];
        pixelOf(x, y, 0.0, w);
        queueViewDrag({{w[0], w[1]}});
        handleViewClickByMode();
    }

    // The curve in slot i, checked for type and key points.
    static void expectCurve(int i, int16_t type, double x0, double y0, double x1, double y1)
    {
        ASSERT_LT(i, gCurveCount);
        const CurveRecord* c = gCurveTable[i];
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->type, type);
        ASSERT_NE(c->startPoint, nullptr);
        ASSERT_NE(c->endPoint, nullptr);
        EXPECT_DOUBLE_EQ(c->startPoint->pos[0], x0);
        EXPECT_DOUBLE_EQ(c->startPoint->pos[1], y0);
        EXPECT_DOUBLE_EQ(c->endPoint->pos[0], x1);
        EXPECT_DOUBLE_EQ(c->endPoint->pos[1], y1);
    }
};

TEST_F(DrawingModes, LineFromTwoClicksAndItsUndoRedo)
{
    ASSERT_TRUE(setEditMode(kEditModeDrawLine));
    EXPECT_EQ(gDrawCurveType, kCurveLine);
    clickAt(2.1, 3.2); // snaps to (2, 3)
    EXPECT_EQ(gDefiningPointCount, 1);
    EXPECT_EQ(gLastOperationCode, kEditModeDrawLine);
    clickAt(6.8, 5.1);
    ASSERT_EQ(gCurveCount, 1);
    expectCurve(0, kCurveLine, 2, 3, 7, 5);
    EXPECT_EQ(gDefiningPointCount, 0);
    EXPECT_EQ(gCurveTable[0]->selected, 1);

    undoDrawingStep(); // reopens the line with its first point
    EXPECT_EQ(gCurveCount, 0);
    EXPECT_EQ(gDefiningPointCount, 1);
    redoDrawingStep(); // takes the second point back and finishes the line again
    ASSERT_EQ(gCurveCount, 1);
    expectCurve(0, kCurveLine, 2, 3, 7, 5);

    // Clicking the first point again makes a point curve.
    clickAt(10, 10);
    clickAt(10, 10);
    ASSERT_EQ(gCurveCount, 2);
    EXPECT_EQ(gCurveTable[1]->type, kCurvePoint);
}

TEST_F(DrawingModes, ArcAndCircleFromThreeClicks)
{
    ASSERT_TRUE(setEditMode(kEditModeDrawCircle));
    selectCircleMenuKind(4); // "Three Point Arc"
    EXPECT_EQ(gDrawCurveType, kCurveThreePointArc);
    clickAt(10, 10);
    clickAt(14, 14);
    EXPECT_EQ(gCurveCount, 0);
    clickAt(18, 10);
    ASSERT_EQ(gCurveCount, 1);
    // the builder names the arc by its turning sense: clockwise from (10, 10) over (14, 14)
    expectCurve(0, kCurveCwArc, 10, 10, 18, 10);

    selectCircleMenuKind(9); // "Three Point Circle"
    EXPECT_EQ(gDrawCurveType, kCurveThreePointCircle);
    clickAt(30, 10);
    clickAt(34, 14);
    clickAt(38, 10);
    ASSERT_EQ(gCurveCount, 2);
    EXPECT_EQ(gCurveTable[1]->type, kCurveThreePointCircle);
    EXPECT_DOUBLE_EQ(gCurveTable[1]->startPoint->pos[0], 30.0);
}

TEST_F(DrawingModes, PolylineEndsWithReturnAndSplineWithTheMode)
{
    ASSERT_TRUE(setEditMode(kEditModeDrawCurve));
    selectCurveMenuKind(6); // "Polyline"
    EXPECT_EQ(gDrawCurveType, 36);
    const double points[4][2] = {{2, 2}, {6, 3}, {9, 7}, {12, 4}};
    for (const auto& p : points)
        clickAt(p[0], p[1]);
    EXPECT_EQ(gCurveCount, 0); // open-ended: only Return or the last point again ends it
    finishCurveByKey();
    ASSERT_EQ(gCurveCount, 1);
    const CurveRecord* polyline = gCurveTable[0];
    EXPECT_EQ(polyline->type, 36);
    ASSERT_EQ(polyline->pointCount, 4);
    for (int i = 0; i < 4; i++) {
        EXPECT_DOUBLE_EQ(polyline->points[i][0], points[i][0]);
        EXPECT_DOUBLE_EQ(polyline->points[i][1], points[i][1]);
    }

    // Undo reopens it with three points; Redo takes the fourth back; Return ends it again.
    undoDrawingStep();
    EXPECT_EQ(gCurveCount, 0);
    EXPECT_EQ(gDefiningPointCount, 3);
    redoDrawingStep();
    EXPECT_EQ(gDefiningPointCount, 4);
    finishCurveByKey();
    EXPECT_EQ(gCurveCount, 1);

    // A cubic spline of three points left pending is committed when the mode ends, as the
    // curve through three points.
    selectCurveMenuKind(1);
    clickAt(20, 2);
    clickAt(24, 6);
    clickAt(28, 3);
    endEditMode();
    ASSERT_EQ(gCurveCount, 2);
    EXPECT_EQ(gCurveTable[1]->type, 35);
}

TEST_F(DrawingModes, RectangleAndItsUndo)
{
    ASSERT_TRUE(setEditMode(kEditModeDrawRectangle));
    EXPECT_EQ(gDrawCurveType, 41);
    clickAt(3, 4);
    clickAt(9, 8);
    ASSERT_EQ(gCurveCount, 1);
    const CurveRecord* r = gCurveTable[0];
    EXPECT_EQ(r->type, 41);
    ASSERT_EQ(r->pointCount, 5);
    const double expected[5][2] = {{3, 4}, {3, 8}, {9, 8}, {9, 4}, {3, 4}};
    for (int i = 0; i < 5; i++) {
        EXPECT_DOUBLE_EQ(r->points[i][0], expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(r->points[i][1], expected[i][1]) << i;
    }
    undoDrawingStep(); // reopened with its first corner
    EXPECT_EQ(gCurveCount, 0);
    EXPECT_EQ(gDefiningPointCount, 1);
    undoDrawingStep(); // the corner dropped
    EXPECT_EQ(gDefiningPointCount, 0);
    undoDrawingStep(); // nothing left: a beep, nothing changes
    EXPECT_EQ(gCurveCount, 0);
}

TEST_F(DrawingModes, UndoTwiceAfterTwoCurvesReopensTheSecondThenDropsItsPoint)
{
    ASSERT_TRUE(setEditMode(kEditModeDrawLine));
    clickAt(1, 1);
    clickAt(5, 1);
    clickAt(1, 3);
    clickAt(5, 3);
    ASSERT_EQ(gCurveCount, 2);
    undoDrawingStep();
    EXPECT_EQ(gCurveCount, 1);
    EXPECT_EQ(gDefiningPointCount, 1);
    undoDrawingStep();
    EXPECT_EQ(gDefiningPointCount, 0);
    undoDrawingStep(); // the first line is set aside past the count
    EXPECT_EQ(gCurveCount, 0);
    redoDrawingStep(); // and counted in again
    EXPECT_EQ(gCurveCount, 1);
    expectCurve(0, kCurveLine, 1, 1, 5, 1);
}

TEST_F(DrawingModes, EnoughPointsByTypeAndDimension)
{
    struct Case {
        int16_t type;
        int16_t dimension;
        int16_t count;
        bool enough;
    } cases[] = {
        {13, 3, 1, false}, {13, 3, 3, true}, {13, 2, 1, true}, {1, 3, 1, false}, {1, 3, 2, true},
        {41, 3, 2, true},  {21, 3, 2, false}, {21, 3, 3, true}, {14, 3, 1, true}, {36, 3, 1, false},
        {19, 3, 1, true},  {71, 3, 1, true},  {1, 3, 0, false},
    };
    static PointRecord points[3] = {{nullptr, {0, 0, 0}, 0, 0}, {nullptr, {1, 0, 0}, 0, 0}, {nullptr, {2, 1, 0}, 0, 0}};
    for (const Case& c : cases) {
        gModelDimension = c.dimension;
        gDrawCurveType = c.type;
        for (int i = 0; i < 3; i++)
            gDefiningPoints[i] = &points[i];
        gDefiningPointCount = c.count;
        EXPECT_EQ(hasEnoughDefiningPoints(), c.enough) << c.type << " " << c.dimension << " " << c.count;
    }
    gModelDimension = 3;
    gDefiningPointCount = 0;
}

TEST_F(DrawingModes, CentreAndAnglePanelFollowsTheCircleKind)
{
    ASSERT_TRUE(setEditMode(kEditModeDrawCircle));
    selectCircleMenuKind(5); // "Center && Angle Arc"
    ASSERT_NE(gCenterAngleArcPanel, kNoWindow);
    EXPECT_EQ(gCurrentToolPanel, gCenterAngleArcPanel);
    char text[32] = "";
    platGetDlgItemText(gCenterAngleArcPanel, 2, text, sizeof text);
    EXPECT_STREQ(text, "90");
    WindowHandle degree = platGetDlgItem(gCenterAngleArcPanel, 2);
    platSetFocus(degree);
    platSetDlgItemText(gCenterAngleArcPanel, 2, "45");
    platHeadlessDispatchPending(100);
    EXPECT_DOUBLE_EQ(gArcAngle, 45.0);
    platSetFocus(gCenterAngleArcPanel); // that entry ends, taken
    EXPECT_TRUE(messageTexts().empty());
    platSetDlgItemText(gCenterAngleArcPanel, 2, "400");
    platHeadlessDispatchPending(100);
    EXPECT_DOUBLE_EQ(gArcAngle, 45.0); // not taken; told when the entry ends
    EXPECT_TRUE(messageTexts().empty());
    platSetFocus(degree);
    platSetFocus(gCenterAngleArcPanel); // the field loses the focus: the entry ends
    platHeadlessDispatchPending(100);
    EXPECT_DOUBLE_EQ(gArcAngle, 45.0); // refused, with the notice
    char shown[32] = "";
    platGetDlgItemText(gCenterAngleArcPanel, 2, shown, sizeof shown);
    EXPECT_STREQ(shown, "45");
    selectCircleMenuKind(1); // another kind closes it
    EXPECT_EQ(gCenterAngleArcPanel, kNoWindow);
    EXPECT_EQ(gCircleKind, 10);

    selectCircleMenuKind(10); // "Center && Radius Circle"
    ASSERT_NE(gCircleRadiusPanel, kNoWindow);
    EXPECT_EQ(gDrawPointCount, 2);
    closeCircleRadiusPanel(); // closed by hand: back to "Arc"
    EXPECT_EQ(gCircleKind, 10);
    EXPECT_EQ(gDrawCurveType, 10);
    bool noticeSeen = false;
    for (const std::string& t : messageTexts())
        noticeSeen = noticeSeen || t == "Invalid angle. Out of allowable range.";
    EXPECT_TRUE(noticeSeen);
}

// The Radius field takes any number as the user types it and, when its entry ends, gives
// the radius from before back for a text that is no number, with the notice.
TEST_F(DrawingModes, RadiusFieldKeepsItsRadiusForATextThatIsNoNumber)
{
    ASSERT_TRUE(setEditMode(kEditModeDrawCircle));
    gCircleRadius = 2.5;
    selectCircleMenuKind(10); // "Center && Radius Circle"
    ASSERT_NE(gCircleRadiusPanel, kNoWindow);
    WindowHandle radius = platGetDlgItem(gCircleRadiusPanel, 2);
    struct Case {
        const char* text;
        double after;  // the radius once the entry ended
        bool noticed;  // "Invalid numeric value." was shown
    };
    const Case cases[] = {{"4", 4.0, false}, {"-3", -3.0, false}, {"abc", -3.0, true},
                          {"7x", -3.0, true}, {"", -3.0, true},   {"1e308999", -3.0, true}};
    for (const Case& c : cases) {
        size_t before = messageTexts().size();
        platSetFocus(radius);
        platSetDlgItemText(gCircleRadiusPanel, 2, c.text);
        platHeadlessDispatchPending(100);
        platSetFocus(gCircleRadiusPanel); // the entry ends
        platHeadlessDispatchPending(100);
        EXPECT_DOUBLE_EQ(gCircleRadius, c.after) << c.text;
        EXPECT_EQ(messageTexts().size(), before + (c.noticed ? 1 : 0)) << c.text;
        if (c.noticed) {
            EXPECT_EQ(messageTexts().back(), "Invalid numeric value.");
        }
    }
    closeCircleRadiusPanel();
}

} // namespace
