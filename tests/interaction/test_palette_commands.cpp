// The tool palette's commands: mode buttons switch the edit mode with the display scope of
// the plane modes, greyed buttons and refusals beep or put the buttons back, "Mark contour"
// keeps the mode, the file buttons end the current command with their codes, and Return in
// a coordinate field records which field was entered.
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "app/palette_commands.h"
#include "core/defaults.h"
#include "interaction/edit_mode.h"
#include "model/result_state.h"
#include "platform/input.h"
#include "platform/system.h"
#include "app/documents.h"
#include "shell/message_pump.h"
#include "shell/shell.h"
#include "app/startup.h"
#include "shell/tool_palettes.h"
#include "support/headless_fixture.h"
#include "view/gl_picture.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

namespace {

intptr_t plainProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return platDefWindowProc(window, message, wParam, lParam);
}

std::vector<int16_t> gCleanUpNext; // codes given to the test command's clean-up

void closeTestCommand(int16_t next)
{
    gCleanUpNext.push_back(next);
    gCurrentModeId = 0;
}

class PaletteTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        registerTestClass("PaletteView", plainProc);
        gMainViewWindow = platCreateWindow(0, "PaletteView", "Model", kWsOverlapped | kWsVisible, 0, 0,
                                           400, 300, kNoWindow, 0, nullptr);
        for (int button = 1; button < kToolButtonLimit; button++)
            gToolButtonTable[button].commandId = button;
        gPictureKind = 1;
    }

    // The user clicks an enabled button.
    void click(int16_t button)
    {
        if (button > 0 && button < kToolButtonLimit)
            storeToolButtonPicture(button, kToolPictureNormal);
        handleToolPaletteButton(button);
    }
};

} // namespace

TEST_F(PaletteTest, ModeButtonsSwitchTheEditMode)
{
    click(10);
    EXPECT_EQ(gEditMode, 10);
    click(17);
    EXPECT_EQ(gEditMode, 17);
    EXPECT_EQ(gElementPickKind, 2);
    EXPECT_EQ(platGetBeepCount(), 0);
}

TEST_F(PaletteTest, PlaneModesSetTheDisplayScope)
{
    struct Case { int16_t button; int16_t scope; };
    const Case cases[] = {{27, 2}, {26, 3}, {25, 4}, {12, 0}, {25, 4}, {29, 0}};
    for (const Case& c : cases) {
        click(c.button);
        EXPECT_EQ(gEditMode, c.button);
        EXPECT_EQ(gDisplayScope, c.scope) << c.button;
    }
}

TEST_F(PaletteTest, GreyedButtonsNegativeIdsAndNoViewBeep)
{
    click(10);
    storeToolButtonPicture(14, kToolPictureDisabled);
    handleToolPaletteButton(14);
    EXPECT_EQ(platGetBeepCount(), 1);
    handleToolPaletteButton(-3);
    EXPECT_EQ(platGetBeepCount(), 2);
    gMainViewWindow = kNoWindow;
    click(12);
    EXPECT_EQ(platGetBeepCount(), 3);
    EXPECT_EQ(gEditMode, 10);
}

TEST_F(PaletteTest, ARefusedSwitchKeepsTheModeAndPutsTheButtonsBack)
{
    click(10);
    gResultState = kResultsComplete;
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdNo, 1);
    click(1); // straight line: the results question, declined
    EXPECT_EQ(gEditMode, 10);
    EXPECT_EQ(getToolButtonEnableState(10), kToolEnablePressed);
    EXPECT_NE(getToolButtonEnableState(1), kToolEnablePressed);
}

TEST_F(PaletteTest, NodalReactionWindowTakesOnlyNodeCurveAndSurfacePicks)
{
    click(12);
    platCreateWindow(0, "PaletteView", "Nodal Reacion", kWsOverlapped | kWsVisible, 0, 0, 100, 100,
                     kNoWindow, 0, nullptr);
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
    click(15);
    EXPECT_EQ(gEditMode, 12);
    ASSERT_EQ(platHeadlessModalCount(), 1);
    PlatModalRecord record;
    platHeadlessGetModalRecord(0, &record);
    EXPECT_STREQ(record.text, "Not available for nodal reaction!");
    for (int16_t button : {10, 11, 14}) {
        click(button);
        EXPECT_EQ(gEditMode, button);
    }
    EXPECT_EQ(platHeadlessModalCount(), 1);
}

TEST_F(PaletteTest, ZoomButtonZoomsOutOnItsLeftPartAndInOnTheRest)
{
    gToolPaletteWindow = platCreateWindow(0, "PaletteView", "Palette", kWsOverlapped | kWsVisible, 300, 40,
                                          60, 400, kNoWindow, 0, nullptr);
    // the press that sent the command was at client x of the palette
    auto pressAt = [](int32_t x) {
        PlatPoint point = {x, 5};
        platClientToScreen(gToolPaletteWindow, &point);
        gLastMessage.pt = point;
    };
    struct Case { uint8_t extended; int32_t x; double factor; };
    const Case cases[] = {{0, 14, 1 / std::sqrt(2.0)}, {0, 15, std::sqrt(2.0)}, {1, 40, 1 / std::sqrt(2.0)}};
    for (const Case& c : cases) {
        gExtendedToolPalette = c.extended;
        gZoomFactor = 1.0;
        pressAt(c.x);
        click(34);
        EXPECT_NEAR(gZoomFactor, c.factor, 1e-9) << (int)c.extended << " x " << c.x;
    }
}

TEST_F(PaletteTest, MarkContourKeepsTheCurrentMode)
{
    click(10);
    click(21);
    EXPECT_EQ(gEditMode, 10);
    EXPECT_EQ(gContourMenuRequested, 1);

    gPictureKind = 4;
    gEditMode = kEditModeMarkContour;
    click(21);
    EXPECT_EQ(gEditMode, kEditModeMarkContour);
    EXPECT_EQ(gContourMenuRequested, 0);
}

TEST_F(PaletteTest, FileButtonsEndTheCurrentCommandWithTheirCodes)
{
    gToolButtonCount = kExtendedToolButtonCount; // the file buttons are on the pre/post palette
    gExtendedToolPalette = 1;
    installCommandCleanUp(-221, closeTestCommand, 0);
    for (int16_t button : {57, 58, 59}) {
        gCurrentModeId = -221;
        click(button);
    }
    EXPECT_EQ(gCleanUpNext, (std::vector<int16_t>{-101, -102, -105}));
}

TEST_F(PaletteTest, ReturnInACoordinateFieldRecordsTheField)
{
    platHeadlessKeyPress(kVkReturn);
    platHeadlessAdvanceClock(50);
    handleToolPaletteButton(62);
    EXPECT_EQ(gEnteredFieldIndex, 1);
    handleToolPaletteButton(63);
    EXPECT_EQ(gEnteredFieldIndex, 2);
    platHeadlessKeyRelease(kVkReturn);
    platHeadlessAdvanceClock(50);
}

// ---- In the running program ------------------------------------------------------------------

namespace {

int gScenarioStep = 0;           // step of the user's scenario reached
std::vector<int16_t> gModesSeen; // edit mode after each palette click
int gButtonStateSeen = -1;       // enable state of the current mode's button after clicking it again

// Clicks the middle of palette button `button` on the palette toolbar.
void clickPaletteButton(int32_t button)
{
    PlatRect rect;
    ASSERT_TRUE(getToolButtonRect(button, &rect));
    ASSERT_TRUE(platHeadlessClickOn(gToolPaletteWindow, (rect.left + rect.right) / 2,
                                    (rect.top + rect.bottom) / 2, kButtonLeft));
}

// The user opens a model, clicks "Select surface", then "Select curve" twice on the
// palette, and closes the program; each step runs when the program waits for input.
int paletteScenario(void*)
{
    switch (gScenarioStep++) {
    case 0:
        std::strcpy(gDocumentName, "frame");
        showDocumentTitle();
        refreshToolButtonStates();
        clickPaletteButton(12);
        return 1;
    case 1:
        gModesSeen.push_back(gEditMode);
        clickPaletteButton(11);
        return 1;
    case 2:
        gModesSeen.push_back(gEditMode);
        clickPaletteButton(11); // the current mode's button again
        return 1;
    case 3:
        gModesSeen.push_back(gEditMode);
        gButtonStateSeen = getToolButtonEnableState(11);
        platPostMessage(gFrameWindow, kMsgClose, 0, 0);
        return 1;
    default:
        return 0;
    }
}

} // namespace

TEST_F(PaletteTest, AUserClicksModeButtonsInTheRunningProgram)
{
    gMainViewWindow = kNoWindow;
    gGlContextWanted = 0; // the clicks need no OpenGL picture
    platHeadlessSetIdleHandler(paletteScenario, nullptr);
    runApplication(nullptr, nullptr, nullptr, kSwShowNormal);
    EXPECT_EQ(gModesSeen, (std::vector<int16_t>{12, 11, 11}));
    EXPECT_EQ(gButtonStateSeen, kToolEnablePressed) << "the mode's button stays down";
}
