// The pump and the cursor polls: a pumped message reaches its window, an empty queue runs
// the idle work and changes nothing, a poll takes a message without dispatching it and
// records the cursor and the window under it, a nested poll leaves the queue alone, the
// main-view point is refused outside the view, and a double click is taken once.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "shell/message_pump.h"
#include "shell/points_keys.h"
#include "shell/shell.h"
#include "support/headless_fixture.h"
#include "view/view_redraw.h"

namespace {

int gDispatched = 0;          // messages of kMsgUser the test window received
uint32_t gLastSeenMessage = 0; // last message the test window received

intptr_t countingProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    gLastSeenMessage = message;
    if (message == kMsgUser)
        gDispatched++;
    return platDefWindowProc(window, message, wParam, lParam);
}

PackedPoint pointAt(int32_t x, int32_t y)
{
    PackedPoint point = 0;
    makePackedPoint(x, y, &point);
    return point;
}

class PumpTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        registerTestClass("PumpWindow", countingProc);
        left_ = makeWindow(0, 0);
        right_ = makeWindow(400, 0);
        gDispatched = 0;
    }

    WindowHandle makeWindow(int32_t x, int32_t y)
    {
        WindowHandle window = platCreateWindow(0, "PumpWindow", "", kWsPopup | kWsVisible, x, y, 300,
                                               200, kNoWindow, 0, nullptr);
        EXPECT_NE(window, kNoWindow);
        platValidateRect(window, nullptr);
        return window;
    }

    // Takes everything the window creation left in the queue.
    void drainQueue()
    {
        while (pumpOneMessage()) {
        }
    }

    WindowHandle left_ = kNoWindow;  // popup at (0, 0), 300 x 200
    WindowHandle right_ = kNoWindow; // popup at (400, 0), 300 x 200
};

} // namespace

TEST_F(PumpTest, PumpDispatchesOneMessageAndIdlesOnAnEmptyQueue)
{
    drainQueue();
    platPostMessage(left_, kMsgUser, 7, 0);
    platPostMessage(left_, kMsgUser, 8, 0);
    EXPECT_TRUE(pumpOneMessage());
    EXPECT_EQ(gDispatched, 1);
    EXPECT_EQ(gLastMessage.message, kMsgUser);
    EXPECT_EQ(gLastMessage.wParam, 7u);
    EXPECT_TRUE(pumpOneMessage());
    EXPECT_EQ(gDispatched, 2);

    PlatMessage before = gLastMessage;
    PackedPoint cursorBefore = gCursorPoint;
    EXPECT_FALSE(pumpOneMessage()); // idle pass: nothing changes
    EXPECT_EQ(gLastMessage.wParam, before.wParam);
    EXPECT_EQ(gCursorPoint, cursorBefore);
    EXPECT_EQ(gHoverWindow, kNoWindow);
    EXPECT_EQ(gPointerWindow, kNoWindow);
}

TEST_F(PumpTest, QuitMessageEndsInTheLastMessage)
{
    drainQueue();
    platPostQuitMessage(3);
    while (pumpOneMessage() && gLastMessage.message != kMsgQuit) {
    }
    EXPECT_EQ(gLastMessage.message, kMsgQuit);
    EXPECT_EQ(gLastMessage.wParam, 3u);
}

TEST_F(PumpTest, PollTakesWithoutDispatchingAndRecordsTheWindowUnderTheCursor)
{
    drainQueue();
    platHeadlessMouseMove(450, 50);
    platHeadlessAdvanceClock(100);
    gLastSeenMessage = 0;
    EXPECT_TRUE(pollEventsTrackCursor());
    EXPECT_EQ(gLastMessage.message, kMsgMouseMove);
    EXPECT_NE(gLastSeenMessage, kMsgMouseMove); // taken, never dispatched
    EXPECT_EQ(gCursorPoint, pointAt(450, 50));
    EXPECT_EQ(gHoverWindow, right_);
    EXPECT_EQ(gPointerWindow, right_);
    EXPECT_EQ(getCursorInHoverWindow(), pointAt(50, 50));
    EXPECT_EQ(gPollBusy, 0);

    platHeadlessMouseMove(20, 30);
    platHeadlessAdvanceClock(100);
    EXPECT_EQ(pollCursorInHoverWindow(), pointAt(20, 30));
    EXPECT_EQ(gHoverWindow, left_);
}

TEST_F(PumpTest, NestedPollReturnsAtOnceWithoutTouchingTheQueue)
{
    drainQueue();
    platPostMessage(left_, kMsgUser, 1, 0);
    int queued = platQueuedMessageCount();
    gPollBusy = 1;
    EXPECT_FALSE(pollEventsTrackCursor());
    EXPECT_EQ(platQueuedMessageCount(), queued);
    gPollBusy = 0;
    EXPECT_TRUE(pollEventsTrackCursor());
    EXPECT_EQ(platQueuedMessageCount(), queued - 1);
    EXPECT_EQ(gDispatched, 0);
}

TEST_F(PumpTest, PollInAWindowLeavesTheHoverWindow)
{
    drainQueue();
    platHeadlessMouseMove(420, 10);
    platHeadlessAdvanceClock(100);
    pollEventsTrackCursor();
    ASSERT_EQ(gHoverWindow, right_);
    platHeadlessMouseMove(30, 40);
    platHeadlessAdvanceClock(100);
    EXPECT_EQ(pollCursorPointIn(right_), pointAt(-370, 40));
    EXPECT_EQ(gCursorPoint, pointAt(30, 40));
    EXPECT_EQ(gHoverWindow, right_);
    platHeadlessMouseMove(35, 45);
    platHeadlessAdvanceClock(100);
    EXPECT_EQ(pollCursorPointInAlt(left_), pointAt(35, 45));
}

TEST_F(PumpTest, MainViewPointOnlyOverTheView)
{
    drainQueue();
    gMainViewWindow = right_;
    platHeadlessMouseMove(410, 20);
    platHeadlessAdvanceClock(100);
    ASSERT_TRUE(takePendingMessageIntoLast());
    EXPECT_EQ(getCursorInMainView(), pointAt(10, 20));
    platHeadlessMouseMove(100, 20);
    platHeadlessAdvanceClock(100); // over the other window (a palette, a panel)
    ASSERT_TRUE(takePendingMessageIntoLast());
    EXPECT_EQ(getCursorInMainView(), pointAt(-10000, -10000));
    gMainViewWindow = kNoWindow;
}

TEST_F(PumpTest, DoubleClickIsTakenOnce)
{
    EXPECT_FALSE(takeDoubleClick());
    gDoubleClicked = 1;
    EXPECT_TRUE(takeDoubleClick());
    EXPECT_FALSE(takeDoubleClick());
}
