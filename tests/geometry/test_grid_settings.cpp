// The drawing grid's state and the Grid Setting dialog: the reset to the window, the pitch
// rescale that keeps the grid on the screen, the working origin, the display switches and
// the dialog driven as a user would (fields typed, radios clicked, O.K. or Cancel).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "core/objects.h"
#include "geometry/grid.h"
#include "grid_fixture.h"
#include "platform/dialog.h"
#include "platform/window.h"

namespace {

// What the dialog handler does: fields typed and controls clicked in order, then the
// closing button.
struct DialogScript {
    std::vector<std::pair<int32_t, std::string>> steps; // (control, text); an empty text clicks the control
    int32_t closeWith = 1;                              // 1 O.K., 2 Cancel
    int32_t thenFix = 0;                                // when O.K. stays open: a field to retype
    std::string fixText;                                // ... with this text, then O.K. again
    bool stayedOpen = false;                            // the dialog was still there after O.K.
};

void clickControl(WindowHandle dialog, int32_t id)
{
    WindowHandle control = platGetDlgItem(dialog, id);
    ASSERT_NE(kNoWindow, control) << "control " << id;
    PlatRect rect;
    platGetClientRect(control, &rect);
    platHeadlessClickOn(control, rect.right / 2, rect.bottom / 2, kButtonLeft);
    platHeadlessDispatchPending(1000);
}

void runScript(PlatModalLoop* loop, void* context)
{
    DialogScript* script = static_cast<DialogScript*>(context);
    for (const auto& step : script->steps) {
        if (step.second.empty())
            clickControl(loop->window, step.first);
        else
            platSetDlgItemText(loop->window, step.first, step.second.c_str());
    }
    clickControl(loop->window, script->closeWith);
    if (!loop->ended && script->thenFix) {
        script->stayedOpen = true;
        platSetDlgItemText(loop->window, script->thenFix, script->fixText.c_str());
        clickControl(loop->window, 1);
    }
}

// Runs the Grid Setting dialog under the script.
void runGridDialog(DialogScript* script)
{
    platHeadlessAddModalHandler(kModalDialog, kGridSettingDialog, nullptr, runScript, script, 1);
    openGridSettingDialog();
}

using GridSettings = GridViewTest;

TEST_F(GridSettings, ResetLaysTheGridOverTheWindow)
{
    for (int i = 0; i < 3; i++) {
        EXPECT_DOUBLE_EQ(gGridRange.minimum[i], 0.0);
        EXPECT_DOUBLE_EQ(gGridRange.origin[i], 0.0);
        EXPECT_DOUBLE_EQ(gGridCursorPoint[i], 10.0);
    }
    EXPECT_DOUBLE_EQ(gGridRange.maximum[0], 50.0);
    EXPECT_DOUBLE_EQ(gGridRange.maximum[1], 37.0);
    EXPECT_DOUBLE_EQ(gGridRange.maximum[2], 37.0);
    EXPECT_EQ(gGridPlaneFilter, 4);
    EXPECT_DOUBLE_EQ(gZoomBaseScale, 16.0);
    EXPECT_NEAR(gGridPickTolerance, 1.0 / 16 * 0.05, 1e-15);
    EXPECT_NEAR(gCoincidenceTolerance, gGridPickTolerance * gCoincidenceFactor, 1e-15);

    gGridRangeDownward = 1;
    resetGridToView();
    EXPECT_NEAR(gGridRange.minimum[1], -36.26, 1e-9);
    EXPECT_NEAR(gGridRange.maximum[1], -0.74, 1e-9);
    EXPECT_DOUBLE_EQ(gGridRange.maximum[0], 50.0);
    // the older names read the same values
    EXPECT_DOUBLE_EQ(gGridMinimum[1], gGridRange.minimum[1]);
    EXPECT_EQ(gGridBelowXAxis, 1);
}

TEST_F(GridSettings, PitchChangeKeepsTheGridOnTheScreen)
{
    int32_t before[2], after[2];
    pixelOf(0, 0, 0, before);
    gGridPitch = 32;
    applyGridScaleAndPitch();
    EXPECT_DOUBLE_EQ(gGridRange.maximum[0], 25.0);
    EXPECT_DOUBLE_EQ(gGridRange.minimum[0], 0.0);
    EXPECT_EQ(gPrevGridPitch, 32);
    pixelOf(0, 0, 0, after);
    EXPECT_EQ(before[0], after[0]);
    EXPECT_EQ(before[1], after[1]);
    // the far corner stays where it was: 25 steps of 32 pixels = 50 steps of 16
    int32_t corner[2];
    pixelOf(25, 0, 0, corner);
    EXPECT_EQ(corner[0] - after[0], 800);
}

TEST_F(GridSettings, WorkingOriginWidensTheRangeToWholeSteps)
{
    gGridScale = 2.0;
    gGridOriginSlot[0] = 105.0; // beyond the maximum, between steps
    gGridOriginSlot[1] = -4.0;  // below the minimum, on a step
    gGridOriginSlot[2] = 3.0;   // inside
    moveGridOriginToWorkingPoint();
    EXPECT_DOUBLE_EQ(gGridRange.maximum[0], 106.0);
    EXPECT_DOUBLE_EQ(gGridRange.minimum[1], -4.0);
    EXPECT_DOUBLE_EQ(gGridRange.origin[0], 105.0);
    EXPECT_DOUBLE_EQ(gGridRange.origin[1], -4.0);
    EXPECT_DOUBLE_EQ(gGridRange.origin[2], 3.0);
    EXPECT_DOUBLE_EQ(gGridRange.minimum[2], 0.0);
}

TEST_F(GridSettings, SwitchesFollowTheAutomaticSwitchingFlag)
{
    gGridShown = 0;
    toggleGridSuppression(1); // already hidden: nothing
    EXPECT_EQ(gGridShown, 0);
    toggleGridSuppression(0);
    EXPECT_EQ(gGridShown, 1);
    gAutoGridSwitching = 0;
    toggleGridSuppression(1);
    EXPECT_EQ(gGridShown, 1); // refused while automatic switching is off
    hideDrawingGrid(0);
    EXPECT_EQ(gGridShown, 0); // the plain switches act regardless
    gAutoGridSwitching = 1;
    toggleYzGridPlane();
    EXPECT_EQ(gYzPlaneShown, 1);
    EXPECT_EQ(gGridShown, 1);
    EXPECT_TRUE(isGridPlaneShown(1));
    EXPECT_EQ(gGridPlaneXOn, 1); // the palette's name of the same switch
    saveOrRestoreGridFlags(1);
    EXPECT_FALSE(isGridPlaneShown(0) || isGridPlaneShown(1) || isGridPlaneShown(2));
    saveOrRestoreGridFlags(0);
    EXPECT_TRUE(isGridPlaneShown(0) && isGridPlaneShown(1));
}

TEST_F(GridSettings, StartupRepairsBadValues)
{
    gGridScale = 0.0;
    gGridPitch = 16;
    gGridAxisColours[0] = 4;
    checkGridSettingsAtStartup();
    EXPECT_DOUBLE_EQ(gGridScale, 1.0);
    EXPECT_EQ(gGridAxisColours[0], 2);
    gGridPitch = 500; // inside 1..1000: kept
    gGridAxisColours[0] = 4;
    checkGridSettingsAtStartup();
    EXPECT_EQ(gGridPitch, 500);
    EXPECT_EQ(gGridAxisColours[0], 4);
}

TEST_F(GridSettings, DialogOkAppliesPitchAndRedrawsTheGrid)
{
    DialogScript script;
    script.steps = {{8, "32"}, {13, ""}, {11, ""}, {19, ""}};
    runGridDialog(&script);
    EXPECT_EQ(gGridPitch, 32);
    EXPECT_DOUBLE_EQ(gGridRange.maximum[0], 25.0);
    EXPECT_EQ(gGridShowAxis, 0);
    EXPECT_EQ(gGridThickInterval, 12);
    EXPECT_EQ(gGridAxisColours[0], 1);
    EXPECT_EQ(gLastOperationCode, kGridSettingCommand);
    // The grid lines are now 32 pixels apart: x = 1 lies on a line, x = 0.5 between lines.
    int32_t line[2], between[2];
    pixelOf(1.0, 10.5, 0.0, line);
    pixelOf(0.5, 10.5, 0.0, between);
    EXPECT_EQ(line[0] - between[0], 16);
    EXPECT_NE(viewPixel(line[0], line[1]), viewPixel(between[0], between[1]));
    EXPECT_EQ(viewPixel(between[0], between[1]), viewPixel(between[0] + 8, between[1]));
}

TEST_F(GridSettings, CancelRestoresScaleAndColoursButKeepsTheSubdivision)
{
    DialogScript script;
    script.steps = {{7, "2.5"}, {16, ""}, {30, "4"}};
    script.closeWith = 2;
    runGridDialog(&script);
    EXPECT_DOUBLE_EQ(gGridScale, 1.0);
    EXPECT_EQ(gGridAxisColours[0], 2);
    EXPECT_EQ(gGridSubdivisions, 4);
    EXPECT_EQ(gGridSubdivisionOn, 1);

    script = DialogScript();
    script.steps = {{30, "1"}};
    runGridDialog(&script);
    EXPECT_EQ(gGridSubdivisions, 1);
    EXPECT_EQ(gGridSubdivisionOn, 0);

    script = DialogScript();
    script.steps = {{30, "200"}, {30, "0"}};
    runGridDialog(&script);
    EXPECT_EQ(gGridSubdivisions, 1); // both refused
    std::vector<std::string> texts = messageTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Wrong number of grid subdivision");
}

TEST_F(GridSettings, InvalidPitchKeepsTheDialogOpen)
{
    DialogScript script;
    script.steps = {{8, "200"}};
    script.thenFix = 8;
    script.fixText = "20";
    runGridDialog(&script);
    EXPECT_TRUE(script.stayedOpen);
    EXPECT_EQ(gGridPitch, 20);
    std::vector<std::string> texts = messageTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Invalid grid pitch.");
}

// O.K. takes a field only as it stands: letters, nothing, a number with more after it, a
// value out of range or a text longer than the readers take keep the dialog open with the
// field's notice, and nothing typed reaches the grid until the field is put right.
TEST_F(GridSettings, OkRefusesAFieldThatDoesNotHoldItsNumber)
{
    const std::string overLong = std::string(290, '0') + "16";
    struct Case {
        int32_t field;
        std::string text;
        const char* notice;
        std::string fix;
    };
    const Case cases[] = {
        {7, "abc", "Invalid grid scale.", "2"},
        {7, "1e308999", "Invalid grid scale.", "2"},
        {7, "2x", "Invalid grid scale.", "2"},
        {8, " ", "Invalid grid pitch.", "16"}, // a blank: the script clicks for ""
        {8, overLong, "Invalid grid pitch.", "16"},
        {28, "12x", "Invalid numeric value.", "12"},
        {33, "1e308999", "Invalid numeric value.", "40"},
        {31, " ", "Invalid numeric value.", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("field " + std::to_string(c.field) + " typed " + c.text.substr(0, 12));
        int before = (int)messageTexts().size();
        double maximum = gGridRange.maximum[0];
        DialogScript script;
        script.steps = {{c.field, c.text}};
        script.thenFix = c.field;
        script.fixText = c.fix;
        runGridDialog(&script);
        EXPECT_TRUE(script.stayedOpen);
        std::vector<std::string> texts = messageTexts();
        ASSERT_EQ((int)texts.size(), before + 1);
        EXPECT_EQ(texts.back(), c.notice);
        if (c.field == 7) {
            EXPECT_DOUBLE_EQ(gGridScale, 2.0); // the fix, never a part of the bad text
        }
        if (c.field == 33) {
            EXPECT_DOUBLE_EQ(gGridRange.maximum[0], 40.0);
        } else if (c.field != 7) { // a new scale rescales the range
            EXPECT_DOUBLE_EQ(gGridRange.maximum[0], maximum);
        }
    }
}

TEST_F(GridSettings, OriginOutsideItsRangeWidensTheRangeWithOneNotice)
{
    DialogScript script;
    script.steps = {{32, "2"}, {31, "5"}, {34, "3"}, {35, "1"}};
    runGridDialog(&script);
    EXPECT_DOUBLE_EQ(gGridRange.minimum[0], 2.0);
    EXPECT_DOUBLE_EQ(gGridRange.origin[0], 2.0);
    EXPECT_DOUBLE_EQ(gGridRange.minimum[1], 1.0);
    EXPECT_DOUBLE_EQ(gGridOriginSlot[0], 2.0);
    std::vector<std::string> texts = messageTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Grid origin is out of min-max range.  The range is adjusted.");
}

} // namespace
