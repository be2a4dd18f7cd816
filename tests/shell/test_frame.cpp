// The frame window procedure driven through the running frame: its caption (prefix and
// text, cut to 255 characters), the palette-button memory behind the mode option menu, the
// quit message posted after every command once closing was confirmed, the quiet flag that
// passes everything by, the popup recorded for the menu dispatcher, and the model view
// fitted to the frame's client area when the frame is resized.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "interaction/edit_mode.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/frame_window.h"
#include "shell/message_pump.h"
#include "shell/shell.h"
#include "app/startup.h"
#include "view/view_redraw.h"
#include "shell/tool_palettes.h"
#include "view/view_state.h"
#include "shell/window_helpers.h"
#include "support/headless_fixture.h"

namespace {

class FrameTest : public HeadlessTest {
protected:
    // The model view holds a GL context that only its own destruction releases.
    void TearDown() override
    {
        if (gMainViewWindow != kNoWindow && platIsWindow(gMainViewWindow))
            platDestroyWindow(gMainViewWindow);
        HeadlessTest::TearDown();
    }

    // Starts the program up to its loop: classes, frame (whose creation sets up the
    // program state) and prefix; the loop itself is not entered.
    void SetUp() override
    {
        HeadlessTest::SetUp();
        resetEditionCode();
        ASSERT_EQ(registerWindowClasses(), 6);
        std::strcpy(gTitlePrefix, "Tessaron :  ");
        WindowHandle frame = platCreateWindow(0, "Tessaron", gTitlePrefix,
                                              kWsOverlappedWindow | kWsClipChildren, 0, 0, 1280,
                                              1024, kNoWindow, 0, nullptr);
        ASSERT_NE(frame, kNoWindow);
        ASSERT_EQ(gFrameWindow, frame);
        platShowWindow(frame, kSwShowNormal);
    }

    std::string caption()
    {
        char text[512] = "";
        platGetWindowText(gFrameWindow, text, sizeof(text));
        return text;
    }

    void command(uint32_t id)
    {
        platSendMessage(gFrameWindow, kMsgCommand, id, 0);
    }

    // True when a quit message waits in the queue (it is taken out).
    bool quitPosted()
    {
        PlatMessage message;
        while (platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove)) {
            if (message.message == kMsgQuit)
                return true;
            platDispatchMessage(&message);
        }
        return false;
    }
};

} // namespace

TEST_F(FrameTest, CaptionIsThePrefixAndTheTextCutTo255)
{
    setFrameTitle("untitled");
    EXPECT_EQ(caption(), "Tessaron :  untitled");
    std::string longName(400, 'x');
    setFrameTitle(longName.c_str());
    std::string shown = caption();
    EXPECT_EQ(shown.size(), 255u);
    EXPECT_EQ(shown.substr(0, 12), "Tessaron :  ");
    setFrameTitle(nullptr);
    EXPECT_EQ(caption(), "Tessaron :  ");
}

TEST_F(FrameTest, CreationClearsTheClosingFlagAndSetsUpThePort)
{
    EXPECT_EQ(gClosingProgram, 0);
    EXPECT_EQ(gAccelerators, nullptr);
    EXPECT_NE(gSansFont12, 0u);
    EXPECT_NE(gArialFont16, 0u);
    EXPECT_NE(gArialFont14, 0u);
    EXPECT_EQ(gQuietUpdate, 0);
}

TEST_F(FrameTest, SameButtonTwiceLeavesTheModeMenuAllowed)
{
    command(12);
    EXPECT_EQ(gLastToolButton, 12);
    EXPECT_EQ(gModeMenuSuppressed, 1); // a different button from the one before
    command(12);
    EXPECT_EQ(gModeMenuSuppressed, 0);
    command(14);
    EXPECT_EQ(gModeMenuSuppressed, 1);
    EXPECT_EQ(gLastToolButton, 14);
    command(100); // menu commands leave the palette memory alone
    EXPECT_EQ(gLastToolButton, 14);
    platSendMessage(gFrameWindow, kMsgLButtonDown, 0, 0);
    EXPECT_EQ(gModeMenuSuppressed, 0);
}

TEST_F(FrameTest, PaletteIdsBelowHundredMenuIdsFromHundred)
{
    // Without a model view a palette button only beeps: that shows where 99 went.
    platResetBeepCount();
    command(99);
    EXPECT_EQ(platGetBeepCount(), 1);
    EXPECT_EQ(gLastToolButton, 99);
    command(100);      // a menu id no menu holds: the dispatcher finds nothing
    command(10000);    // run-time items go to the dispatcher as well
    EXPECT_EQ(platGetBeepCount(), 1);
    EXPECT_EQ(gLastToolButton, 99);
    EXPECT_EQ(gClosingProgram, 0);
    command(118);      // File > Quit through the dispatcher
    EXPECT_EQ(gClosingProgram, 1);
    EXPECT_TRUE(quitPosted());
}

namespace {
int16_t gCleanUpNext = 0; // code the running command's clean-up was given
void recordCleanUp(int16_t next)
{
    gCleanUpNext = next;
}
} // namespace

TEST_F(FrameTest, CloseEndsTheRunningCommandWithTheQuitCode)
{
    installCommandCleanUp(500, recordCleanUp, 0);
    gCurrentModeId = 500;
    platSendMessage(gFrameWindow, kMsgClose, 0, 0);
    EXPECT_EQ(gCleanUpNext, -115);
    EXPECT_EQ(gClosingProgram, 1);
}

TEST_F(FrameTest, OnceClosingIsConfirmedEveryCommandPostsQuit)
{
    command(150);
    EXPECT_FALSE(quitPosted());
    gClosingProgram = 1;
    command(150);
    EXPECT_TRUE(quitPosted());
    command(5);
    EXPECT_TRUE(quitPosted());
}

TEST_F(FrameTest, CloseEndsTheProgramWithoutDestroyingTheFrame)
{
    platSendMessage(gFrameWindow, kMsgClose, 0, 0);
    EXPECT_EQ(gClosingProgram, 1);
    EXPECT_TRUE(quitPosted());
    EXPECT_TRUE(platIsWindow(gFrameWindow));
}

TEST_F(FrameTest, QuietFlagPassesEveryMessageBy)
{
    gQuietUpdate = 1;
    command(12);
    platSendMessage(gFrameWindow, kMsgInitMenuPopup, 77, 0);
    gQuietUpdate = 0;
    EXPECT_EQ(gLastToolButton, 0);
    EXPECT_EQ(gLastPopupMenu, 0u);
    platSendMessage(gFrameWindow, kMsgInitMenuPopup, 77, 0);
    EXPECT_EQ(gLastPopupMenu, 77u);
}

TEST_F(FrameTest, ResizingTheFrameStretchesTheModelView)
{
    openMainViewWindow("untitled");
    ASSERT_NE(gMainViewWindow, kNoWindow);
    platSetWindowPos(gFrameWindow, kHwndTop, 0, 0, 900, 600, kSwpNoMove | kSwpNoZOrder);
    PlatRect client;
    getFrameClientRect(&client);
    PlatRect view = readWindowBounds(gMainViewWindow);
    PlatPoint corner = {view.left, view.top};
    platScreenToClient(gFrameWindow, &corner);
    EXPECT_EQ(corner.x, 88); // the view keeps its place
    EXPECT_EQ(corner.y, 0);
    EXPECT_EQ(corner.x + (view.right - view.left), client.right);
    EXPECT_EQ(corner.y + (view.bottom - view.top), client.bottom);
}

TEST_F(FrameTest, MouseMoveOverTheFrameRecordsTheNextMessagesPoint)
{
    platHeadlessMouseMove(300, 300);
    platHeadlessAdvanceClock(100);
    PlatMessage first;
    while (platPeekMessage(&first, kNoWindow, 0, 0, kPmRemove) && first.message != kMsgMouseMove)
        platDispatchMessage(&first);
    ASSERT_EQ(first.message, kMsgMouseMove);
    platHeadlessClick(310, 320, kButtonLeft);
    platHeadlessAdvanceClock(100);
    platDispatchMessage(&first); // the frame takes the next message itself
    EXPECT_NE(gLastMessage.message, 0u);
    PackedPoint expected = 0;
    makePackedPoint(310, 320, &expected);
    EXPECT_EQ(gCursorPoint, expected);
}

TEST_F(FrameTest, ExtendedPaletteCornerPanelFollowsMinimiseAndRestore)
{
    registerTestClass("CornerPanel", platDefWindowProc);
    gCornerPanel = platCreateWindow(0, "CornerPanel", "", kWsPopup | kWsVisible, 0, 0, 100, 100,
                                    gFrameWindow, 0, nullptr);
    gExtendedToolPalette = 1;
    platSendMessage(gFrameWindow, kMsgSize, kSizeMinimized, 0);
    EXPECT_FALSE(platIsWindowVisible(gCornerPanel));
    platSendMessage(gFrameWindow, kMsgSize, kSizeRestored, 0);
    EXPECT_TRUE(platIsWindowVisible(gCornerPanel));
    platSendMessage(gFrameWindow, kMsgSize, kSizeMinimized, 0);
    platSendMessage(gFrameWindow, kMsgSize, kSizeMaximized, 0);
    EXPECT_TRUE(platIsWindowVisible(gCornerPanel));
    platSendMessage(gFrameWindow, kMsgSize, kSizeMinimized, 0);
    platSendMessage(gFrameWindow, kMsgSize, 4, 0); // another size type changes nothing
    EXPECT_FALSE(platIsWindowVisible(gCornerPanel));
    gExtendedToolPalette = 0;
    platSendMessage(gFrameWindow, kMsgSize, kSizeRestored, 0); // standard palette: left alone
    EXPECT_FALSE(platIsWindowVisible(gCornerPanel));
}

TEST_F(FrameTest, ToolTipShownRemembersTheButton)
{
    gModeMenuSuppressed = 1;
    gEditMode = 10;
    PlatNotifyHeader header = {kNoWindow, 11, kTtnShow};
    platSendMessage(gFrameWindow, kMsgNotify, 0, (intptr_t)&header);
    EXPECT_EQ(gLastToolButton, 11);
    EXPECT_EQ(gModeMenuSuppressed, 1); // not the button of the current mode
    header.id = 10;
    platSendMessage(gFrameWindow, kMsgNotify, 0, (intptr_t)&header);
    EXPECT_EQ(gLastToolButton, 10);
    EXPECT_EQ(gModeMenuSuppressed, 0);
    gEditMode = 0;
}

TEST_F(FrameTest, MouseWheelZoomsTheModelViewOnly)
{
    double before = gZoomFactor;
    platSendMessage(gFrameWindow, kMsgMouseWheel, (uintptr_t)platMakeLParam(0, 120), 0);
    EXPECT_EQ(gZoomFactor, before); // no model view: nothing to zoom
    openMainViewWindow("untitled");
    before = gZoomFactor;
    platSendMessage(gFrameWindow, kMsgMouseWheel, (uintptr_t)platMakeLParam(0, 120), 0);
    EXPECT_DOUBLE_EQ(gZoomFactor, before * 1.1);
    platSendMessage(gFrameWindow, kMsgMouseWheel, (uintptr_t)platMakeLParam(0, -120), 0);
    EXPECT_DOUBLE_EQ(gZoomFactor, before);
}
