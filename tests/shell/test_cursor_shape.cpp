// The cursor shape by window and mode: the forced cursor, the edit modes and commands in
// the model view's drawing area, the hover pick with its options, leaving the drawing
// area, nested calls and the cursors of other windows.
#include <gtest/gtest.h>

#include "../support/headless_fixture.h"
#include "core/defaults.h"
#include "interaction/edit_mode.h"
#include "view/view_state.h"
#include "platform/input.h"
#include "platform/window.h"
#include "shell/window_handles.h"
#include "app/coordinate_panels.h"
#include "app/cursor_shape.h"
#include "shell/cursors.h"
#include "shell/hover_picking.h"
#include "shell/tool_palettes.h"
#include "test_tool_palette_support.h"
#include "view/view_redraw.h"

namespace {

int gPickCalls = 0;        // calls of the installed node pick
int32_t gPickAnswer = 0;   // what it finds

int32_t countingNodePick(PackedPoint)
{
    gPickCalls++;
    return gPickAnswer;
}

class CursorShapeTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        ASSERT_NE(palette_test::createTestFrame(), kNoWindow);
        ASSERT_EQ(createMainToolPalette(), 1);
        gMainViewWindow = platCreateWindow(0, "PaletteTestFrame", "", kWsChild | kWsVisible | kWsVScroll,
                                           100, 0, 600, 500, gFrameWindow, 0, nullptr);
        ASSERT_NE(gMainViewWindow, kNoWindow);
        loadCursorSet();
        gEditMode = 0;
    }

    // A screen point at a client point of the window, packed.
    static PackedPoint pointIn(WindowHandle window, int32_t x, int32_t y)
    {
        PlatPoint point = {x, y};
        platClientToScreen(window, &point);
        PackedPoint packed;
        makePackedPoint(point.x, point.y, &packed);
        return packed;
    }

    static int cursorOf(int id) { return gCursorSet[id]; }
};

} // namespace

TEST_F(CursorShapeTest, ForcedCursorOverridesEveryRule)
{
    gForcedCursor = cursorOf(kCursorIdWait);
    gEditMode = 1;
    updateCursorShape(pointIn(gMainViewWindow, 50, 50));
    EXPECT_EQ(platGetCursor(), cursorOf(kCursorIdWait));
    platSetCursor(cursorOf(kCursorIdArrow));
    updateCursorShape(pointIn(gToolPaletteWindow, 40, 420));
    EXPECT_EQ(platGetCursor(), cursorOf(kCursorIdWait));
}

TEST_F(CursorShapeTest, CursorByEditModeAndCommandInTheDrawingArea)
{
    struct Case {
        int16_t mode;
        int16_t command;
        int cursor; // kCursorId*, -1: the cursor is kept
    };
    const Case cases[] = {
        {1, 0, kCursorIdCross},     {9, 0, kCursorIdCross},       {-51, 0, kCursorIdCross},
        {13, 0, kCursorIdArrow},    {28, 0, kCursorIdPullHand},   {29, 0, kCursorIdFourArrow},
        {38, 0, kCursorIdFinger},   {39, 0, kCursorIdFinger},     {40, 0, kCursorIdArrow},
        {0, 0, kCursorIdArrow},     {10, 0, -1},                  {18, 0, -1},
        {91, 0, -1},                {1, 999, kCursorIdHand},      {10, 998, kCursorIdRevolves},
    };
    int x = 10;
    for (const Case& c : cases) {
        gEditMode = c.mode;
        gCurrentModeId = c.command;
        platSetCursor(cursorOf(kCursorIdCamera));
        updateCursorShape(pointIn(gMainViewWindow, x++, 60));
        int expected = c.cursor < 0 ? cursorOf(kCursorIdCamera) : cursorOf(c.cursor);
        EXPECT_EQ(platGetCursor(), expected) << c.mode << "/" << c.command;
    }
    gCurrentModeId = 0;
}

TEST_F(CursorShapeTest, ShiftMakesTheHandInTheGridPlaneModesWhateverTheButtons)
{
    gEditMode = 28;
    platHeadlessKeyPress(kVkShift);
    platHeadlessMouseMoveOn(gMainViewWindow, 30, 30);
    platHeadlessMousePress(kButtonLeft);
    platHeadlessAdvanceClock(100);
    platHeadlessDispatchPending(100);
    updateCursorShape(pointIn(gMainViewWindow, 30, 30));
    EXPECT_EQ(platGetCursor(), cursorOf(kCursorIdHand));
    platHeadlessMouseRelease(kButtonLeft);
    platHeadlessKeyRelease(kVkShift);
    platHeadlessAdvanceClock(100);
    platHeadlessDispatchPending(100);
    updateCursorShape(pointIn(gMainViewWindow, 31, 30));
    EXPECT_EQ(platGetCursor(), cursorOf(kCursorIdPullHand));
}

TEST_F(CursorShapeTest, CameraPanelWithTheCameraOffShowsTheCamera)
{
    gEditMode = 1;
    gCameraViewPanel = gFrameWindow; // any open window stands for the panel
    updateCursorShape(pointIn(gMainViewWindow, 40, 40));
    EXPECT_EQ(platGetCursor(), cursorOf(kCursorIdCamera));
}

TEST_F(CursorShapeTest, HoverPickRunsOnlyWithItsOptionsAndOnlyWhenTheCursorMoved)
{
    installHoverPickRoutine(kHoverNodePick, countingNodePick);
    gEditMode = 10;
    gPickAnswer = 4;
    double values[1] = {0};
    gInputPanelValues = values;
    gInputFieldCount = 1;
    refreshCoordinatePanel();

    platSetCursor(cursorOf(kCursorIdCamera));
    updateCursorShape(pointIn(gMainViewWindow, 20, 20));
    EXPECT_EQ(gPickCalls, 0); // neither marking nor tips: no pick
    EXPECT_EQ(platGetCursor(), cursorOf(kCursorIdCamera));

    gMarkObjectUnderCursor = 1;
    updateCursorShape(pointIn(gMainViewWindow, 21, 20));
    EXPECT_EQ(gPickCalls, 1);
    EXPECT_EQ(platGetCursor(), cursorOf(kCursorIdFinger));
    char text[32] = "";
    platGetWindowText(platGetDlgItem(gToolPaletteWindow, 61), text, sizeof text);
    EXPECT_STREQ(text, "4");
    EXPECT_EQ(gHoverActive, 1);

    updateCursorShape(pointIn(gMainViewWindow, 21, 20)); // the cursor rests
    EXPECT_EQ(gPickCalls, 1);

    // With object tips on, the number is left to the tip.
    gShowObjectTip = 1;
    gPickAnswer = 6;
    updateCursorShape(pointIn(gMainViewWindow, 22, 20));
    platGetWindowText(platGetDlgItem(gToolPaletteWindow, 61), text, sizeof text);
    EXPECT_STREQ(text, "4");
}

TEST_F(CursorShapeTest, LeavingTheDrawingAreaShowsTheArrowAndTheCurrentSelection)
{
    gEditMode = 10;
    gInputPanelValues = &gTypedObjectNumber;
    gInputFieldCount = 1;
    gTypedObjectNumber = 5;
    refreshCoordinatePanel();
    updateCursorShape(pointIn(gMainViewWindow, 50, 50));
    EXPECT_EQ(gHoverActive, 1);
    showNumberInFirstField(9); // what a hover over another node showed

    PlatRect client;
    platGetClientRect(gMainViewWindow, &client);
    updateCursorShape(pointIn(gMainViewWindow, client.right + 3, 50)); // on the scroll bar
    EXPECT_EQ(platGetCursor(), cursorOf(kCursorIdArrow));
    EXPECT_EQ(gHoverActive, 0);
    char text[32] = "";
    platGetWindowText(platGetDlgItem(gToolPaletteWindow, 61), text, sizeof text);
    EXPECT_STREQ(text, "5");
}

TEST_F(CursorShapeTest, ANestedCallLeavesTheCursorAlone)
{
    gEditMode = 1;
    platSetCursor(cursorOf(kCursorIdCamera));
    gCursorBusy = 1;
    updateCursorShape(pointIn(gMainViewWindow, 50, 50));
    EXPECT_EQ(platGetCursor(), cursorOf(kCursorIdCamera));
    gCursorBusy = 0;
    updateCursorShape(pointIn(gMainViewWindow, 50, 50));
    EXPECT_EQ(platGetCursor(), cursorOf(kCursorIdCross));
}

TEST_F(CursorShapeTest, OtherWindowsHaveTheirOwnCursors)
{
    gAerialWindow = platCreateWindow(0, "PaletteTestFrame", "Aerial", kWsOverlapped | kWsVisible,
                                     800, 600, 100, 100, kNoWindow, 0, nullptr);
    updateCursorShape(pointIn(gAerialWindow, 20, 20));
    EXPECT_EQ(platGetCursor(), cursorOf(kCursorIdFinger));

    gEditMode = 1;
    updateCursorShape(pointIn(gToolPaletteWindow, 40, 420)); // over the palette
    EXPECT_EQ(platGetCursor(), cursorOf(kCursorIdArrow));
}
