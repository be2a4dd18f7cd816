// Timers on the virtual clock: window timers with their ids, replacement and killing;
// window-less timers that ignore the requested id; waits that jump to the next timer.
#include "support/headless_fixture.h"
#include "window_test_log.h"

namespace {

class TimerTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        messageLog().clear();
        registerTestClass("LogWindow", loggingProc);
        window_ = platCreateWindow(0, "LogWindow", "", kWsPopup, 0, 0, 10, 10, kNoWindow, 0,
                                   nullptr);
    }
    // Takes a timer message when one is due; returns its id or -1.
    long takeTimer()
    {
        PlatMessage message;
        if (!platPeekMessage(&message, kNoWindow, kMsgTimer, kMsgTimer, kPmRemove))
            return -1;
        platDispatchMessage(&message);
        return (long)message.wParam;
    }
    WindowHandle window_;
};

TEST_F(TimerTest, WindowTimerFiresOnTheVirtualClockWithItsId)
{
    EXPECT_EQ(1u, platSetTimer(window_, 0, 10000, nullptr));   // id 0 is a valid id
    platHeadlessAdvanceClock(9990);
    EXPECT_EQ(-1, takeTimer());
    platHeadlessAdvanceClock(10);
    EXPECT_EQ(0, takeTimer());
    EXPECT_EQ(-1, takeTimer());                  // next one 10 s after this one
    platHeadlessAdvanceClock(10000);
    EXPECT_EQ(0, takeTimer());
    EXPECT_EQ(2, countLogged(kMsgTimer, window_));
}

TEST_F(TimerTest, SettingTheSameIdReplacesAndKillStops)
{
    platSetTimer(window_, 5, 100, nullptr);
    platSetTimer(window_, 6, 300, nullptr);
    platHeadlessAdvanceClock(50);
    platSetTimer(window_, 5, 500, nullptr);      // restarts with the new interval
    platHeadlessAdvanceClock(300);
    EXPECT_EQ(6, takeTimer());
    EXPECT_EQ(-1, takeTimer());
    platHeadlessAdvanceClock(200);
    EXPECT_EQ(5, takeTimer());
    EXPECT_EQ(1, platKillTimer(window_, 5));
    EXPECT_EQ(0, platKillTimer(window_, 5));
    platHeadlessAdvanceClock(1000);
    EXPECT_EQ(6, takeTimer());
    EXPECT_EQ(-1, takeTimer());
    platDestroyWindow(window_);                  // a destroyed window's timers go with it
    platHeadlessAdvanceClock(1000);
    EXPECT_EQ(-1, takeTimer());
}

std::vector<uintptr_t> gTicks;   // ids the timer procedure was called with
void pollTimerProc(WindowHandle window, uint32_t message, uintptr_t id, uint32_t)
{
    EXPECT_EQ(kNoWindow, window);
    EXPECT_EQ(kMsgTimer, message);
    gTicks.push_back(id);
}

TEST_F(TimerTest, WindowlessTimerIgnoresTheRequestedIdAndCannotBeKilledByIt)
{
    uintptr_t first = platSetTimer(kNoWindow, 10, 2000, pollTimerProc);
    ASSERT_NE(0u, first);
    EXPECT_NE(10u, first);
    EXPECT_EQ(0, platKillTimer(kNoWindow, 10));   // fails: the timer keeps ticking
    uintptr_t second = platSetTimer(kNoWindow, 10, 2000, pollTimerProc);
    EXPECT_NE(first, second);                     // every launch adds one more
    platHeadlessAdvanceClock(2000);
    while (takeTimer() != -1) {
    }
    ASSERT_EQ(2u, gTicks.size());
    EXPECT_EQ(1, platKillTimer(kNoWindow, first));
    gTicks.clear();
    platHeadlessAdvanceClock(2000);
    while (takeTimer() != -1) {
    }
    EXPECT_EQ(std::vector<uintptr_t>({second}), gTicks);
}

TEST_F(TimerTest, WaitingJumpsTheClockToTheNextTimer)
{
    platSetTimer(window_, 3, 2000, nullptr);
    uint64_t before = platHeadlessNow();
    PlatMessage message;
    ASSERT_EQ(1, platGetMessage(&message, kNoWindow, 0, 0));
    EXPECT_EQ(kMsgTimer, message.message);
    EXPECT_EQ(3u, message.wParam);
    EXPECT_GE(platHeadlessNow() - before, 2000u);
    EXPECT_LT(platHeadlessNow() - before, 2100u);
}

}  // namespace
