// The main tool palette: its buttons in both layouts, the enable and picture states on
// the toolbars, the rules that refresh them after a command, clicks reaching the frame
// and the press tracking of the palette commands.
#include <gtest/gtest.h>

#include "app/coordinate_panels.h"
#include "attributes/attribute_panels.h"
#include "core/defaults.h"
#include "geometry/grid.h"
#include "interaction/edit_mode.h"
#include "platform/dialog.h"
#include "platform/toolbar.h"
#include "platform/window.h"
#include "shell/panel_windows.h"
#include "shell/tool_palettes.h"
#include "test_tool_palette_support.h"
#include "view/gl_picture.h"
#include "view/view_redraw.h"

using palette_test::createTestFrame;
using palette_test::receivedCommands;

namespace {

class ToolPaletteTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        ASSERT_NE(createTestFrame(), kNoWindow);
    }

    // Makes the palette of the edition and a model view so the rules enable buttons.
    void createPalette(int16_t edition = kEditionGeneral)
    {
        gEditionCode = edition;
        ASSERT_EQ(createMainToolPalette(), 1);
        gMainViewWindow = platCreateWindow(0, "PaletteTestFrame", "", kWsChild | kWsVisible, 100,
                                           0, 600, 500, gFrameWindow, 0, nullptr);
    }

    static uint8_t toolbarState(int32_t button)
    {
        WindowHandle toolbar = (WindowHandle)gToolButtonTable[button].dataWord;
        return (uint8_t)platSendMessage(toolbar, kTbGetState, (uintptr_t)button, 0);
    }

    static int32_t toolbarPicture(int32_t button)
    {
        WindowHandle toolbar = (WindowHandle)gToolButtonTable[button].dataWord;
        return (int32_t)platSendMessage(toolbar, kTbGetBitmap, (uintptr_t)button, 0);
    }

    // The command ids of a toolbar in order, 0 for a separator.
    static std::vector<int32_t> toolbarCommands(WindowHandle toolbar)
    {
        std::vector<int32_t> commands;
        int count = (int)platSendMessage(toolbar, kTbButtonCount, 0, 0);
        for (int i = 0; i < count; i++) {
            PlatToolbarButton button = {};
            platSendMessage(toolbar, kTbGetButton, (uintptr_t)i, (intptr_t)&button);
            commands.push_back(button.style & kBtnsSep ? 0 : button.command);
        }
        return commands;
    }
};

} // namespace

TEST_F(ToolPaletteTest, StandardPaletteHoldsItsButtonsInOrder)
{
    createPalette();
    EXPECT_EQ(gExtendedToolPalette, 0);
    EXPECT_EQ(gToolButtonCount, 39);
    std::vector<int32_t> expected = {1,  2,  3,  4,  5,  6,  7,  8,  9,  0,  10, 11, 12, 13,
                                     14, 15, 16, 17, 18, 0,  19, 20, 21, 22, 23, 24, 25, 26,
                                     27, 0,  28, 29, 30, 31, 32, 33, 34, 36, 37};
    EXPECT_EQ(toolbarCommands(gToolPaletteWindow), expected);

    PlatRect rect;
    ASSERT_TRUE(platGetWindowRect(gToolPaletteWindow, &rect));
    EXPECT_EQ(rect.right - rect.left, 88);
    for (int32_t button : {35, 38, 39})
        EXPECT_EQ(gToolButtonTable[button].dataWord, 0u) << button;
    EXPECT_EQ(gToolButtonTable[29].style, kBtnsCheck);
    EXPECT_EQ(gToolButtonTable[30].style, kBtnsButton);
    EXPECT_EQ(gToolButtonTable[7].toolbarState, kTbstateIndeterminate);
    EXPECT_EQ(gToolButtonTable[7].stateWord, 0);
    EXPECT_EQ(findToolButtonByCode(60), -1);
    EXPECT_EQ(findToolButtonByCode(37), 37);

    // The view tools and the coordinate fields live on the palette.
    ASSERT_NE(gTrackballWindow, kNoWindow);
    EXPECT_EQ(platGetParent(gTrackballWindow), gToolPaletteWindow);
    PlatPoint corner = {0, 0};
    platMapWindowPoints(gZoomDialWindow, gToolPaletteWindow, &corner, 1);
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 362);
    for (int32_t id = 61; id <= 65; id++)
        EXPECT_NE(platGetDlgItem(gToolPaletteWindow, id), kNoWindow) << id;
}

TEST_F(ToolPaletteTest, PreAndPostPaletteHasThreeStrips)
{
    createPalette(kEditionProcessorOnly);
    EXPECT_EQ(gExtendedToolPalette, 1);
    EXPECT_EQ(gToolButtonCount, 59);
    std::vector<int32_t> top = {57, 58, 59, 0,  0,  0,  0,  1,  2,  3,  4,  5,  6,
                                7,  8,  9,  0,  10, 11, 12, 13, 14, 15, 0,  19, 20,
                                21, 22, 23, 24, 25, 26, 27, 0};
    EXPECT_EQ(toolbarCommands(gToolPaletteWindow), top);
    EXPECT_EQ(toolbarCommands(gToolStripThird), std::vector<int32_t>({28, 29, 30, 31, 32, 33}));
    std::vector<int32_t> left = {34, 35, 36, 37, 0,  40, 41, 42, 43, 44, 45,
                                 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56};
    EXPECT_EQ(toolbarCommands(gToolStripSecond), left);
    EXPECT_EQ(platGetParent(gToolStripThird), gToolPaletteWindow);
    for (int32_t button : {16, 17, 18, 38, 39})
        EXPECT_EQ(gToolButtonTable[button].dataWord, 0u) << button;
    EXPECT_EQ(findToolButtonByCode(56), 56);
    EXPECT_NE(gCornerPanel, kNoWindow); // the view tools float in their own panel
    EXPECT_EQ(platGetParent(gTrackballWindow), gCornerPanel);
    // The frame picture sends no clicks on this palette; the reference picture does.
    WindowHandle framePicture = platGetDlgItem(gToolPaletteWindow, 64);
    WindowHandle referencePicture = platGetDlgItem(gToolPaletteWindow, 65);
    EXPECT_EQ(platGetWindowLong(framePicture, kGwlStyle) & kSsNotify, 0);
    EXPECT_NE(platGetWindowLong(referencePicture, kGwlStyle) & kSsNotify, 0);
}

TEST_F(ToolPaletteTest, EnableStatesReachTheToolbar)
{
    createPalette();
    struct Case {
        int32_t button;
        int state;
        uint8_t expected; // toolbar state bits afterwards
    };
    const Case cases[] = {
        {5, 1, kTbstateIndeterminate},
        {5, 2, kTbstateEnabled},
        {5, 3, kTbstateEnabled | kTbstatePressed | kTbstateChecked},
        {30, 3, kTbstateEnabled}, // buttons from 30 on are never shown pressed
        {30, 4, kTbstateEnabled}, // stored only
        {29, 3, kTbstateEnabled | kTbstatePressed | kTbstateChecked},
        {29, 0, kTbstateEnabled | kTbstatePressed | kTbstateChecked}, // stored only
    };
    for (const Case& c : cases) {
        setToolButtonEnableState(c.button, c.state);
        EXPECT_EQ(getToolButtonEnableState(c.button), c.state) << c.button << "/" << c.state;
        EXPECT_EQ(toolbarState(c.button) & 0x1F, c.expected) << c.button << "/" << c.state;
    }
    // A button without a toolbar only keeps the digit.
    setToolButtonEnableState(35, 2);
    EXPECT_EQ(getToolButtonEnableState(35), 2);
    pressModeButton(0);
    pressModeButton(60);
    EXPECT_EQ(getToolButtonEnableState(1), 0);
}

TEST_F(ToolPaletteTest, PicturesFollowTheirDigitAndSendNothingWhenUnchanged)
{
    createPalette();
    int32_t normal = gToolButtonTable[12].imageIndex;
    setToolButtonPicture(12, 3);
    EXPECT_EQ(toolbarPicture(12), gToolButtonPressedImage[12]);
    setToolButtonPicture(12, 2);
    EXPECT_EQ(toolbarPicture(12), normal);
    setToolButtonPicture(12, 0);
    EXPECT_EQ(toolbarPicture(12), gToolButtonDisabledImage[12]);
    EXPECT_EQ(getToolButtonPicture(12), 0);

    // Same digit: the toolbar is not told again.
    platSendMessage(gToolPaletteWindow, kTbChangeBitmap, 12, 99);
    setToolButtonPicture(12, 0);
    EXPECT_EQ(toolbarPicture(12), 99);

    showToolButtonOn(31, true);
    EXPECT_TRUE(toolButtonPictureIs(31, 3));
    showToolButtonUp(31);
    EXPECT_TRUE(toolButtonPictureIs(31, 2));

    storeToolButtonEnableState(12, 1);
    storeToolButtonEnableState(13, 3);
    refreshToolButtonPictures();
    EXPECT_EQ(getToolButtonPicture(12), 1);
    EXPECT_EQ(getToolButtonPicture(13), 3);
    EXPECT_EQ(gToolButtonTable[13].stateWord, 33);
}

TEST_F(ToolPaletteTest, WithoutAModelViewEveryButtonIsDisabled)
{
    gEditionCode = kEditionGeneral;
    ASSERT_EQ(createMainToolPalette(), 1);
    refreshToolButtonStates();
    for (int32_t button = 1; button <= 39; button++) {
        EXPECT_EQ(getToolButtonEnableState(button), 1) << button;
        EXPECT_EQ(getToolButtonPicture(button), 1) << button;
    }
    EXPECT_EQ(toolbarState(10) & (kTbstateEnabled | kTbstateIndeterminate), kTbstateIndeterminate);
}

TEST_F(ToolPaletteTest, RefreshReflectsTheModeAndTheToggles)
{
    createPalette();
    gEditMode = 11;
    gThreeDCursorOn = 1;
    gGridPlaneXOn = 1; // the YZ plane
    gGridPlaneZOn = 0; // the XY plane, on from the start, switched off
    refreshToolButtonStates();
    EXPECT_EQ(getToolButtonEnableState(11), 3);
    EXPECT_EQ(toolbarState(11) & kTbstateChecked, kTbstateChecked);
    EXPECT_EQ(getToolButtonEnableState(10), 2);
    EXPECT_EQ(getToolButtonEnableState(21), 1); // no results to mark
    EXPECT_EQ(getToolButtonEnableState(30), 3);
    EXPECT_EQ(getToolButtonEnableState(31), 2);
    EXPECT_EQ(getToolButtonEnableState(32), 3);
    EXPECT_EQ(getToolButtonPicture(11), 3);
    EXPECT_EQ(getToolButtonPicture(30), 3);

    // A line-element model: no surfaces, meshes or volume picks.
    gGeometricKind = 1;
    refreshToolButtonStates();
    for (int32_t button : {6, 7, 8, 9, 12, 13, 14, 15, 18, 20, 22, 27})
        EXPECT_EQ(getToolButtonEnableState(button), 1) << button;
    EXPECT_EQ(getToolButtonEnableState(16), 2);
}

TEST_F(ToolPaletteTest, MarkContourWithoutAContourPictureFallsBackToCurveSelection)
{
    createPalette();
    gEditMode = 21;
    gPictureKind = 0;
    gCurrentModeId = 0;
    refreshToolButtonStates();
    EXPECT_EQ(gEditMode, 11);
    EXPECT_EQ(getToolButtonEnableState(11), 3);
}

TEST_F(ToolPaletteTest, BoundaryWindowRulesFollowTheAnalysisType)
{
    createPalette();
    gCurrentToolPanel = platCreateWindow(0, "PaletteTestFrame", "Boundary", kWsOverlapped, 0, 0,
                                         200, 200, gFrameWindow, 0, nullptr);
    struct Case {
        int16_t analysisType;
        int expected11;
        int expected14;
    };
    const Case cases[] = {{5, 2, 2}, {15, 2, 2}, {0, 2, 1}, {22, 2, 1}, {30, 2, 2}};
    for (const Case& c : cases) {
        gAnalysisType = c.analysisType;
        refreshToolButtonStates();
        EXPECT_EQ(getToolButtonEnableState(10), 2) << c.analysisType;
        EXPECT_EQ(getToolButtonEnableState(11), c.expected11) << c.analysisType;
        EXPECT_EQ(getToolButtonEnableState(14), c.expected14) << c.analysisType;
        for (int32_t button : {1, 9, 12, 13, 15, 16, 17, 18, 19, 20, 22, 27, 28, 29})
            EXPECT_EQ(getToolButtonEnableState(button), 1) << c.analysisType << "/" << button;
    }
}

TEST_F(ToolPaletteTest, FlowDischargeInAVolumeSeepageModelKeepsTheClippingPlane)
{
    createPalette();
    gFlowDischargePanel = platCreateWindow(0, "PaletteTestFrame", "Flow Discharge", kWsOverlapped,
                                           0, 0, 200, 200, gFrameWindow, 0, nullptr);
    gCurrentToolPanel = gFlowDischargePanel;
    gGeometricKind = 3;
    gAnalysisType = 15;
    gAnalysisDimension = 3;
    refreshToolButtonStates();
    EXPECT_EQ(getToolButtonEnableState(27), 2);
    EXPECT_EQ(getToolButtonEnableState(14), 2);
    for (int32_t button : {1, 10, 11, 19, 26})
        EXPECT_EQ(getToolButtonEnableState(button), 1) << button;
}

TEST_F(ToolPaletteTest, SaveFollowsTheDocumentInThePreAndPostPalette)
{
    createPalette(kEditionProcessorOnly);
    // At start-up every picture is greyed except New and Open.
    resetToolButtonPictures();
    EXPECT_EQ(getToolButtonPicture(57), 2);
    EXPECT_EQ(getToolButtonPicture(58), 2);
    EXPECT_EQ(getToolButtonPicture(59), 1);
    EXPECT_EQ(getToolButtonPicture(40), 1);
    EXPECT_EQ(toolbarPicture(59), gToolButtonDisabledImage[59]);

    gDocumentModified = 0;
    refreshToolButtonStates();
    EXPECT_EQ(getToolButtonEnableState(59), 1);
    EXPECT_EQ(getToolButtonEnableState(57), 2);
    gDocumentModified = 1;
    refreshToolButtonStates();
    EXPECT_EQ(getToolButtonEnableState(59), 2);
}

TEST_F(ToolPaletteTest, AClickOnAButtonSendsItsNumberToTheFrame)
{
    createPalette();
    refreshToolButtonStates();
    PlatRect rect;
    ASSERT_TRUE(getToolButtonRect(36, &rect));
    receivedCommands().clear();
    platHeadlessClickOn(gToolPaletteWindow, rect.left + 3, rect.top + 3, kButtonLeft);
    platHeadlessAdvanceClock(100);
    platHeadlessDispatchPending(100);
    ASSERT_EQ(receivedCommands().size(), 1u);
    EXPECT_EQ(receivedCommands()[0].id, 36);
}

TEST_F(ToolPaletteTest, PressTrackingTellsWhereTheButtonWasReleased)
{
    createPalette();
    refreshToolButtonStates();
    PlatRect rect;
    ASSERT_TRUE(getToolButtonRect(30, &rect));

    // The button is held when the tracking starts; the release comes while it waits.
    platHeadlessMouseMoveOn(gToolPaletteWindow, rect.left + 2, rect.top + 2);
    platHeadlessMousePress(kButtonLeft);
    platHeadlessAdvanceClock(100);
    platHeadlessMouseRelease(kButtonLeft);
    EXPECT_TRUE(trackToolButtonPress(30));
    EXPECT_EQ(getToolButtonPicture(30), 4); // left as it is

    setToolButtonPicture(31, 2);
    ASSERT_TRUE(getToolButtonRect(31, &rect));
    platHeadlessMouseMoveOn(gToolPaletteWindow, rect.left + 2, rect.top + 2);
    platHeadlessMousePress(kButtonLeft);
    platHeadlessAdvanceClock(100);
    platHeadlessMouseMoveOn(gToolPaletteWindow, rect.right, rect.top + 2); // right edge is out
    platHeadlessMouseRelease(kButtonLeft);
    EXPECT_FALSE(trackToggleButtonPress(31));
    EXPECT_EQ(getToolButtonPicture(31), 2); // put back
}

TEST_F(ToolPaletteTest, DataWordOfToolWindowButtonsCarriesTwoValues)
{
    ToolButtonEntry table[2] = {};
    table[1].dataWord = 0x12345;
    pushToolButtonValue(table, 1, 7);
    EXPECT_EQ(table[1].dataWord, (uint64_t)0x23450007);
}

TEST_F(ToolPaletteTest, GreenhouseViewToolsLiveInTheCornerPanel)
{
    gEditionCode = kEditionGreenhouse;
    ASSERT_EQ(createMainToolPalette(), 1);
    EXPECT_FALSE(platIsWindowVisible(gToolPaletteWindow));
    ASSERT_NE(openCornerPanel(), kNoWindow);
    ASSERT_EQ(createViewToolWindows(), 1);
    EXPECT_EQ(platGetParent(gTrackballWindow), gCornerPanel);
    PlatRect trackball;
    platGetClientRect(gTrackballWindow, &trackball);
    EXPECT_EQ(trackball.right, 84);
    EXPECT_EQ(trackball.bottom, 83);
    PlatPoint corner = {0, 0};
    platMapWindowPoints(gZoomDialWindow, gCornerPanel, &corner, 1);
    EXPECT_EQ(corner.y, 83);

    // Without a model view the panel is hidden; with one it sits at the frame's right
    // edge, pulled back inside the screen, its bottom 23 pixels above the frame's.
    placeCornerPanelIfUsed();
    EXPECT_FALSE(platIsWindowVisible(gCornerPanel));
    gMainViewWindow = platCreateWindow(0, "PaletteTestFrame", "", kWsChild | kWsVisible, 100, 0,
                                       600, 500, gFrameWindow, 0, nullptr);
    placeCornerPanelIfUsed();
    EXPECT_TRUE(platIsWindowVisible(gCornerPanel));
    PlatRect frame, panel;
    platGetWindowRect(gFrameWindow, &frame);
    platGetWindowRect(gCornerPanel, &panel);
    int32_t screenWidth = platGetSystemMetric(kSmCxScreen);
    int32_t width = panel.right - panel.left;
    EXPECT_EQ(panel.left, frame.right + width > screenWidth ? screenWidth - width : frame.right);
    EXPECT_EQ(panel.bottom, frame.bottom - 23);
}
