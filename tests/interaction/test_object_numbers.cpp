// Object numbers of the selection tools: the labels are centred over their point by their
// digit count (checked in the view's pixels against the projected point), node numbers in
// blue and the others in red; the number steps wrap at both ends and pass 0 and 1 on for an
// empty table; the member steps of the Frame Diagram window move to the boundaries of a run
// of selected curves; a primitive number outside the table gets its notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "interaction/object_numbers.h"
#include "interaction/selection_state.h"
#include "model/mesh_objects.h"
#include "platform/modal.h"
#include "shell/drawing_port.h"
#include "support/main_view_fixture.h"
#include "view/number_labels.h"
#include "view/projection.h"
#include "view/view_state.h"
#include "../model/model_fixture.h"

namespace {

const uint32_t kBlue = 0x0000FF; // node numbers (0x00RRGGBB)
const uint32_t kRed = 0xFF0000;  // the other numbers

// A 300 x 200 main view at 10 pixels per unit with model (0, 0) at pixel (50, 150).
class ObjectNumbersTest : public MainViewTest {
protected:
    void SetUp() override
    {
        setUpMainView(300, 200);
        gGeometricKind = 0;
        gZoomScale2d = 10.0;
        applyZoom2dToViewMatrix();
        gPanOffsetSlot[0] = 50.0;
        gPanOffsetSlot[1] = 150.0;
        gDrawTarget = 0;
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, 1, 0);
        redrawModelView(-1, 1, 1);
    }

    // The box of the pixels of the colour: left, top, right, bottom; left > right for none.
    static void colourBox(uint32_t colour, int32_t box[4])
    {
        box[0] = box[1] = 1 << 20;
        box[2] = box[3] = -1;
        for (int32_t y = 0; y < 200; y++)
            for (int32_t x = 0; x < 300; x++)
                if ((viewPixel(x, y) & 0xFFFFFF) == colour) {
                    box[0] = std::min(box[0], x);
                    box[1] = std::min(box[1], y);
                    box[2] = std::max(box[2], x);
                    box[3] = std::max(box[3], y);
                }
    }
    static void clearView()
    {
        beginWindowDrawing(gMainViewWindow, kBracketClear);
        endWindowDrawing();
    }
};

TEST_F(ObjectNumbersTest, DigitCountsCentreTheLabels)
{
    const struct {
        int32_t n;
        int digits;
    } cases[] = {{1, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {999, 3}, {9999, 4}, {10000, 5}, {100000, 5}, {2000000, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(digitCountForLabel(c.n), c.digits) << c.n;
}

// The label's text starts 3 pixels per digit left of the projected point, its cell top on
// the point's row (AtPoint, baseline 10 below) or 7 pixels above it (AbovePoint).
TEST_F(ObjectNumbersTest, LabelsSitOnTheirProjectedPoint)
{
    const double point[3] = {10.0, 5.0, 0.0};
    int32_t window[2];
    projectPointToWindow(point, window);
    ASSERT_EQ(window[0], 150);
    ASSERT_EQ(window[1], 100);
    const struct {
        int32_t n;
        bool above;
    } cases[] = {{7, false}, {42, false}, {512, true}, {12345, false}};
    for (const auto& c : cases) {
        clearView();
        beginWindowDrawing(gMainViewWindow, kBracketPlain);
        platSetTextColour(gPortDC, platRgb(255, 0, 0));
        selectLabelFontBySetting();
        if (c.above)
            drawNumberLabelAbovePoint(c.n, point);
        else
            drawNumberLabelAtPoint(c.n, point);
        endWindowDrawing();
        int32_t box[4];
        colourBox(kRed, box);
        ASSERT_LE(box[0], box[2]) << c.n << ": nothing drawn";
        int left = 150 - 3 * digitCountForLabel(c.n);
        int cellTop = c.above ? 100 - 7 : 100;
        EXPECT_GE(box[0], left) << c.n;
        EXPECT_LE(box[0], left + 2) << c.n;
        EXPECT_GE(box[1], cellTop) << c.n;
        EXPECT_LE(box[3], cellTop + 13) << c.n; // the Arial 13 cell of setting 1
    }
}

// Show Number in node selection with nothing selected numbers the nodes of the shown
// curves in blue; with one node selected only that one; curves get red numbers at the
// middle of their chain.
TEST_F(ObjectNumbersTest, NodeAndCurveNumbersByTheSelection)
{
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(10, 0);
    NodeRecord* c = fixture::addNode(20, 0);
    fixture::addLineChain({a, b});
    fixture::addLineChain({b, c});
    clearView();
    showNodeNumbers();
    int32_t box[4];
    colourBox(kBlue, box);
    EXPECT_LE(box[0], 50 + 2);   // "1" over node a at x 50
    EXPECT_GE(box[2], 250 - 3);  // "3" over node c at x 250
    EXPECT_GE(box[1], 150);
    // Only the selected node b: its number alone, around x 150.
    clearView();
    b->mark2 = 1;
    showNodeNumbers();
    colourBox(kBlue, box);
    EXPECT_GE(box[0], 147);
    EXPECT_LE(box[2], 156);
    b->mark2 = 0;
    // Curves: "1" at x 100 and "2" at x 200, in red.
    clearView();
    showCurveNumbers();
    colourBox(kRed, box);
    EXPECT_GE(box[0], 97);
    EXPECT_LE(box[0], 100);
    EXPECT_GE(box[2], 200);
    EXPECT_LE(box[2], 206);
    colourBox(kBlue, box);
    EXPECT_GT(box[0], box[2]); // no blue
}

// Previous from number 1 wraps to the last, next from the last to 1; with an empty table
// previous passes 0 and next 1 to the pick, which says the number is invalid.
TEST_F(ObjectNumbersTest, NumberStepsWrapAndAnEmptyTableIsRefused)
{
    gEditMode = kEditModeSelectSurface;
    stepToPreviousObject();
    EXPECT_EQ(gTypedObjectNumber, 0.0);
    stepToNextObject();
    ASSERT_FALSE(notices().empty());
    EXPECT_EQ(notices().back(), "Invalid primitive number!");
    EXPECT_EQ(gTypedObjectNumber, 1.0); // the step leaves the number it passed
    gEditMode = kEditModeSelectCurve;
    for (int i = 0; i < 3; i++) {
        NodeRecord* p = fixture::addNode(10.0 * i, 0);
        NodeRecord* q = fixture::addNode(10.0 * i, 10);
        fixture::addLineChain({p, q});
    }
    gTypedObjectNumber = 1;
    stepToPreviousObject();
    EXPECT_EQ(gTypedObjectNumber, 3.0);
    EXPECT_EQ(gCurveTable[2]->selected, 1);
    stepToNextObject();
    EXPECT_EQ(gTypedObjectNumber, 1.0);
    EXPECT_EQ(gCurveTable[0]->selected, 1);
    EXPECT_EQ(gCurveTable[2]->selected, 0);
    EXPECT_EQ(gCurvesSelected, 1);
    stepToLastObject();
    EXPECT_EQ(gTypedObjectNumber, 3.0);
    gEditMode = kEditModeNone;
}

// With "Extend selection to adjacent connection" the member steps go to the curve before
// and after a run of selected curves; without it they are the number steps.
TEST_F(ObjectNumbersTest, MemberStepsMoveToTheEndsOfASelectedRun)
{
    gEditMode = kEditModeSelectCurve;
    for (int i = 0; i < 5; i++) {
        NodeRecord* p = fixture::addNode(10.0 * i, 0);
        NodeRecord* q = fixture::addNode(10.0 * i + 10, 0);
        fixture::addLineChain({p, q});
    }
    gSelectionState = kSelectionStateCurves;
    gExtendToAdjacent = 1;
    // Curves 2 and 3 selected (numbers): previous picks 1, the one before the run.
    gCurveTable[1]->selected = gCurveTable[2]->selected = 1;
    stepToPreviousMember();
    EXPECT_EQ(gTypedObjectNumber, 1.0);
    gCurveTable[0]->selected = 0;
    gCurveTable[1]->selected = gCurveTable[2]->selected = 1;
    stepToNextMember();
    EXPECT_EQ(gTypedObjectNumber, 4.0); // the one after the run
    EXPECT_EQ(gCurveTable[3]->selected, 1);
    // A run reaching the last curve: the next member wraps to curve 1.
    for (int i = 0; i < 5; i++)
        gCurveTable[i]->selected = i >= 3;
    stepToNextMember();
    EXPECT_EQ(gTypedObjectNumber, 1.0);
    // Without the option: the plain number step.
    gExtendToAdjacent = 0;
    gTypedObjectNumber = 2;
    stepToNextMember();
    EXPECT_EQ(gTypedObjectNumber, 3.0);
    gEditMode = kEditModeNone;
}

// Show Number outside the selection tools says what to do and draws nothing.
TEST_F(ObjectNumbersTest, TheSwitchNeedsASelectionTool)
{
    gEditMode = kEditModeDrawLine;
    EXPECT_FALSE(applyCurrentSelectionTool(true));
    ASSERT_FALSE(notices().empty());
    EXPECT_EQ(notices().back(), "Press one of the selection tools first!");
    EXPECT_TRUE(applyCurrentSelectionTool(false));
    gEditMode = kEditModeRegionBoundary;
    size_t shown = notices().size();
    EXPECT_TRUE(applyCurrentSelectionTool(true)); // numbers nothing, and succeeds
    EXPECT_EQ(notices().size(), shown);
    gEditMode = kEditModeNone;
}

} // namespace
