// The message queue: retrieval order (posted, input, quit, paint, timer), paint starving
// timers, mouse-move coalescing, peek with and without removal and with filters,
// synchronous sends that re-enter, key translation, message time and point, and dispatch
// of timer procedures.
#include <string>

#include "support/headless_fixture.h"
#include "window_test_log.h"

namespace {

class QueueTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        messageLog().clear();
        registerTestClass("LogWindow", loggingProc);
        window_ = platCreateWindow(0, "LogWindow", "", kWsPopup | kWsVisible, 100, 100, 200, 100,
                                   kNoWindow, 0, nullptr);
    }
    // Takes (and dispatches) up to `count` messages, returning their ids in order.
    std::vector<uint32_t> takeAndDispatch(int count)
    {
        std::vector<uint32_t> ids;
        PlatMessage message;
        for (int i = 0; i < count && platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove); i++) {
            ids.push_back(message.message);
            if (message.message != kMsgQuit)
                platDispatchMessage(&message);
        }
        return ids;
    }
    WindowHandle window_;
};

TEST_F(QueueTest, PostedThenQuitThenPaintThenTimer)
{
    platSetTimer(window_, 1, 100, nullptr);
    platHeadlessAdvanceClock(150);                    // timer due, window needs painting
    platPostQuitMessage(3);
    platPostMessage(window_, kMsgUser + 1, 0, 0);     // posted after quit, still first
    platPostMessage(window_, kMsgUser + 2, 0, 0);
    std::vector<uint32_t> expected = {kMsgUser + 1, kMsgUser + 2, kMsgQuit, kMsgPaint, kMsgTimer};
    EXPECT_EQ(expected, takeAndDispatch(10));
}

TEST_F(QueueTest, QuitCarriesTheExitCodeAndIsTakenOnce)
{
    platPostQuitMessage(42);
    PlatMessage message;
    ASSERT_EQ(0, platGetMessage(&message, kNoWindow, 0, 0));
    EXPECT_EQ(kMsgQuit, message.message);
    EXPECT_EQ(42u, message.wParam);
    platValidateRect(window_, nullptr);
    EXPECT_EQ(0, platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove));
}

// The title window's rule: a window that never validates gets paint after paint and
// its timer never comes.
intptr_t neverValidatesProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                            intptr_t lParam)
{
    messageLog().push_back({window, message, wParam, lParam});
    if (message == kMsgPaint)
        return 0;
    return platDefWindowProc(window, message, wParam, lParam);
}

TEST_F(QueueTest, PaintStarvesTimersWhileTheWindowNeverValidates)
{
    registerTestClass("Title", neverValidatesProc);
    WindowHandle title = platCreateWindow(0, "Title", "", kWsPopup | kWsVisible, 0, 0, 50, 50,
                                          kNoWindow, 0, nullptr);
    platValidateRect(window_, nullptr);
    platSetTimer(title, 0, 10, nullptr);
    platHeadlessAdvanceClock(50);
    std::vector<uint32_t> ids = takeAndDispatch(200);
    ASSERT_EQ(200u, ids.size());
    for (uint32_t id : ids)
        EXPECT_EQ(kMsgPaint, id);
    EXPECT_EQ(0, countLogged(kMsgTimer, title));
    platValidateRect(title, nullptr);
    EXPECT_EQ(std::vector<uint32_t>({kMsgTimer}), takeAndDispatch(2));
}

TEST_F(QueueTest, MouseMovesAreCoalescedBetweenOtherInput)
{
    platValidateRect(window_, nullptr);
    platHeadlessSetInputGap(0);
    platHeadlessMouseMove(110, 110);
    platHeadlessMouseMove(120, 115);
    platHeadlessMouseMove(130, 120);
    platHeadlessMousePress(kButtonLeft);
    platHeadlessMouseMove(140, 125);
    platHeadlessMouseRelease(kButtonLeft);
    platHeadlessAdvanceClock(1);
    std::vector<PlatMessage> taken;
    PlatMessage message;
    while (platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove))
        taken.push_back(message);
    ASSERT_EQ(4u, taken.size());
    EXPECT_EQ(kMsgMouseMove, taken[0].message);
    EXPECT_EQ(130, taken[0].pt.x);                 // the latest position, screen coordinates
    EXPECT_EQ(30, platSignedLowWord(taken[0].lParam));   // client coordinates
    EXPECT_EQ(20, platSignedHighWord(taken[0].lParam));
    EXPECT_EQ(kMsgLButtonDown, taken[1].message);
    EXPECT_EQ(kMkLButton, taken[1].wParam);
    EXPECT_EQ(kMsgMouseMove, taken[2].message);
    EXPECT_EQ(140, taken[2].pt.x);
    EXPECT_EQ(kMsgLButtonUp, taken[3].message);
    EXPECT_EQ(window_, taken[3].hwnd);
}

TEST_F(QueueTest, PeekWithoutRemovalAndFilters)
{
    platValidateRect(window_, nullptr);
    WindowHandle other = platCreateWindow(0, "LogWindow", "", kWsPopup, 0, 0, 10, 10, kNoWindow,
                                          0, nullptr);
    platPostMessage(other, kMsgUser, 1, 0);
    platPostMessage(window_, kMsgCommand, 2, 0);
    platPostMessage(kNoWindow, kMsgUser + 5, 3, 0);   // thread message
    PlatMessage message;
    ASSERT_EQ(1, platPeekMessage(&message, kNoWindow, 0, 0, kPmNoRemove));
    EXPECT_EQ(1u, message.wParam);
    EXPECT_EQ(3, platQueuedMessageCount());
    ASSERT_EQ(1, platPeekMessage(&message, window_, 0, 0, kPmRemove));
    EXPECT_EQ(kMsgCommand, message.message);
    EXPECT_EQ(0, platPeekMessage(&message, window_, 0, 0, kPmRemove));
    ASSERT_EQ(1, platPeekMessage(&message, kNoWindow, kMsgUser + 1, kMsgUser + 9, kPmRemove));
    EXPECT_EQ(kNoWindow, message.hwnd);
    EXPECT_EQ(1, platQueuedMessageCount());
    platDestroyWindow(other);                          // its messages go with it
    EXPECT_EQ(0, platQueuedMessageCount());
    // A window filter takes the messages of descendants too; quit passes every filter.
    WindowHandle child = platCreateWindow(0, "LogWindow", "", kWsChild, 0, 0, 10, 10, window_, 4,
                                          nullptr);
    platPostMessage(child, kMsgCommand, 9, 0);
    ASSERT_EQ(1, platPeekMessage(&message, window_, kMsgCommand, kMsgCommand, kPmRemove));
    EXPECT_EQ(child, message.hwnd);
    platPostQuitMessage(0);
    ASSERT_EQ(1, platPeekMessage(&message, child, kMsgCommand, kMsgCommand, kPmRemove));
    EXPECT_EQ(kMsgQuit, message.message);
}

// Window A, on a user message, sends to B; B sends back to A while A's call is still
// running. Each call returns before the sender goes on.
WindowHandle gWindowA = kNoWindow, gWindowB = kNoWindow;
std::string gTrace;
intptr_t reenteringProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    const char* name = window == gWindowA ? "A" : "B";
    if (message == kMsgUser) {
        gTrace += std::string("<") + name;
        intptr_t answer = platSendMessage(gWindowB, kMsgUser + 1, wParam + 1, 0);
        gTrace += std::string(">") + name;
        return answer * 10;
    }
    if (message == kMsgUser + 1) {
        gTrace += std::string("<") + name;
        intptr_t answer = platSendMessage(gWindowA, kMsgUser + 2, wParam + 1, 0);
        gTrace += std::string(">") + name;
        return answer + 1;
    }
    if (message == kMsgUser + 2) {
        gTrace += std::string("=") + name;
        return (intptr_t)wParam;
    }
    return platDefWindowProc(window, message, wParam, lParam);
}

TEST_F(QueueTest, SentMessagesReenterSynchronously)
{
    registerTestClass("Reenter", reenteringProc);
    gWindowA = platCreateWindow(0, "Reenter", "", kWsPopup, 0, 0, 10, 10, kNoWindow, 0, nullptr);
    gWindowB = platCreateWindow(0, "Reenter", "", kWsPopup, 0, 0, 10, 10, kNoWindow, 0, nullptr);
    EXPECT_EQ((3 + 1) * 10, platSendMessage(gWindowA, kMsgUser, 1, 0));
    EXPECT_EQ("<A<B=A>B>A", gTrace);
    EXPECT_EQ(0, platQueuedMessageCount());   // nothing went through the queue
}

TEST_F(QueueTest, TranslateTurnsKeyDownsIntoCharactersBeforeTheKeyUp)
{
    platValidateRect(window_, nullptr);
    ASSERT_EQ(window_, platGetFocus());
    platHeadlessSetInputGap(0);
    platHeadlessTypeText("aB1.");
    platHeadlessAdvanceClock(1);
    std::string typed;
    PlatMessage message;
    while (platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove)) {
        if (message.message == kMsgChar)
            typed += (char)message.wParam;
        platTranslateMessage(&message);
    }
    EXPECT_EQ("aB1.", typed);
    // A char arrives right after its key down, before the key up.
    messageLog().clear();
    platHeadlessKeyStroke('Q');
    platHeadlessAdvanceClock(1);
    while (platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove)) {
        platTranslateMessage(&message);
        platDispatchMessage(&message);
    }
    EXPECT_EQ(std::vector<uint32_t>({kMsgKeyDown, kMsgChar, kMsgKeyUp}), loggedIds(window_));
}

TEST_F(QueueTest, MessageTimeAndPointAreThoseOfTheMessageTakenLast)
{
    platValidateRect(window_, nullptr);
    platHeadlessSetTickBase(1000);
    platSetCursorPos(150, 130);
    platHeadlessAdvanceClock(25);
    PlatMessage message;
    ASSERT_EQ(1, platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove));
    EXPECT_EQ(kMsgMouseMove, message.message);
    EXPECT_EQ(1000u, message.time);          // queued at the tick of the move
    EXPECT_EQ(1000u, platGetMessageTime());
    EXPECT_EQ(150, platGetMessagePos().x);
    EXPECT_EQ(130, platGetMessagePos().y);
    EXPECT_GE(platGetTickCount(), 1025u);
}

int gTimerProcCalls = 0;
void countingTimerProc(WindowHandle, uint32_t, uintptr_t, uint32_t) { gTimerProcCalls++; }

TEST_F(QueueTest, DispatchCallsOnlyTimerProceduresOfLiveTimers)
{
    // A posted timer message naming a procedure that no timer has is not called.
    platPostMessage(kNoWindow, kMsgTimer, 77, (intptr_t)countingTimerProc);
    PlatMessage message;
    ASSERT_EQ(1, platPeekMessage(&message, kNoWindow, kMsgTimer, kMsgTimer, kPmRemove));
    platDispatchMessage(&message);
    EXPECT_EQ(0, gTimerProcCalls);
    uintptr_t id = platSetTimer(kNoWindow, 0, 50, countingTimerProc);
    platHeadlessAdvanceClock(50);
    ASSERT_EQ(1, platPeekMessage(&message, kNoWindow, kMsgTimer, kMsgTimer, kPmRemove));
    EXPECT_EQ(id, message.wParam);
    platDispatchMessage(&message);
    EXPECT_EQ(1, gTimerProcCalls);
}

}  // namespace
