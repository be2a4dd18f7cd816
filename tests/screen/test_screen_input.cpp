// Real X input reaching the layer on screen: double clicks, a drag that leaves the window,
// the wheel, Shift with a click; keys at the keyboard hook and in the asynchronous state
// in order with their characters (released when the program loses the keyboard); a poll
// loop without dispatch that sees the button change; timers on the real clock.
#include <string>
#include <vector>

#include "screen_support.h"

using namespace screen_test;

namespace {

struct MouseEvent {
    uint32_t message;   // kMsg*
    int32_t x, y;       // client point
    uintptr_t keys;     // kMk* flags or wheel word
};
std::vector<MouseEvent> gMouse;   // mouse messages the window received
std::vector<std::string> gKeys;   // key messages and characters, in order

intptr_t inputProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    switch (message) {
    case kMsgLButtonDown:
    case kMsgLButtonUp:
    case kMsgLButtonDblClk:
    case kMsgMouseMove:
        gMouse.push_back({message, (int16_t)platLowWord(lParam), (int16_t)platHighWord(lParam),
                          wParam});
        return 0;
    case kMsgMouseWheel:
        gMouse.push_back({message, 0, 0, wParam});
        return 0;
    case kMsgChar:
        gKeys.push_back(std::string("char ") + (char)wParam);
        return 0;
    default:
        return platDefWindowProc(window, message, wParam, lParam);
    }
}

intptr_t keyboardHook(int code, uintptr_t wParam, intptr_t lParam)
{
    if (code == kHookCodeAction)
        gKeys.push_back(std::string(((uint32_t)lParam >> 31) ? "up " : "down ") +
                        std::to_string((int)wParam));
    return 0;
}

int countOf(uint32_t message)
{
    int count = 0;
    for (const MouseEvent& event : gMouse)
        count += event.message == message;
    return count;
}

class ScreenInputTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        std::string problem = input_.open();
        if (!problem.empty())
            GTEST_SKIP() << problem;
        PlatWindowClass windowClass = {"Input", inputProc, kCsDblClks, kBrushWhite, 0, 0, 0, 0};
        ASSERT_NE(0, platRegisterClass(&windowClass));
        // A captioned window: the desktop gives it the keyboard when it is shown.
        window_ = platCreateWindow(0, "Input", "Input", kWsOverlappedWindow | kWsVisible, 100,
                                   100, 240, 200, kNoWindow, 0, nullptr);
        ASSERT_NE(kNoWindow, window_);
        platSetFocus(window_);
        ASSERT_TRUE(pumpUntil(
            [this] {
                QtHostInfo info;
                return qtGetHostInfo(window_, &info) && info.exposed;
            },
            5000));
        pumpFor(20);
        gMouse.clear();
        gKeys.clear();
    }
    // The screen point of a client point.
    PlatPoint at(int32_t x, int32_t y)
    {
        PlatPoint point = {x, y};
        platClientToScreen(window_, &point);
        return point;
    }
    XInput input_;
    WindowHandle window_ = kNoWindow;
};

TEST_F(ScreenInputTest, DoubleClickDragOutsideWheelAndShiftReachTheWindow)
{
    platSetDoubleClickTime(800);
    PlatPoint point = at(50, 40);
    input_.click(point.x, point.y);
    input_.click(point.x, point.y);
    ASSERT_TRUE(pumpUntil([] { return countOf(kMsgLButtonUp) == 2; }, 5000));
    EXPECT_EQ(1, countOf(kMsgLButtonDown));
    EXPECT_EQ(1, countOf(kMsgLButtonDblClk)) << "the second press is the double click";

    // A drag that leaves the window keeps reporting to it, with points outside the client.
    gMouse.clear();
    point = at(20, 20);
    input_.moveTo(point.x, point.y);
    input_.fakeButton(input_.display, 1, 1, 0);
    point = at(300, 200);
    input_.moveTo(point.x, point.y);
    input_.fakeButton(input_.display, 1, 0, 0);
    input_.flush(input_.display);
    ASSERT_TRUE(pumpUntil([] { return countOf(kMsgLButtonUp) == 1; }, 5000));
    const MouseEvent& up = gMouse.back();
    EXPECT_EQ(kMsgLButtonUp, up.message);
    EXPECT_EQ(300, up.x);
    EXPECT_EQ(200, up.y);
    bool movedOutside = false;
    for (const MouseEvent& event : gMouse)
        movedOutside |= event.message == kMsgMouseMove && event.x == 300 && event.y == 200 &&
                        (event.keys & kMkLButton);
    EXPECT_TRUE(movedOutside);

    // The wheel goes to the focus window: one notch up is +120.
    gMouse.clear();
    point = at(50, 50);
    input_.moveTo(point.x, point.y);
    input_.fakeButton(input_.display, 4, 1, 0);
    input_.fakeButton(input_.display, 4, 0, 0);
    input_.flush(input_.display);
    ASSERT_TRUE(pumpUntil([] { return countOf(kMsgMouseWheel) == 1; }, 5000));
    for (const MouseEvent& event : gMouse) {
        if (event.message == kMsgMouseWheel) {
            EXPECT_EQ(120, (int16_t)(event.keys >> 16));
        }
    }

    // Shift held during a click shows in the button message's key flags.
    gMouse.clear();
    input_.key(0xFFE1, true);
    point = at(30, 30);
    input_.click(point.x, point.y);
    input_.key(0xFFE1, false);
    ASSERT_TRUE(pumpUntil([] { return countOf(kMsgLButtonUp) == 1; }, 5000));
    for (const MouseEvent& event : gMouse) {
        if (event.message == kMsgLButtonDown) {
            EXPECT_NE(0u, event.keys & kMkShift);
        }
    }
}

TEST_F(ScreenInputTest, KeysReachTheHookInOrderWithTheirCharactersAndTheAsyncState)
{
    HookHandle hook = platSetHook(kHookKeyboard, keyboardHook);
    ASSERT_NE(0u, hook);
    input_.key(0xFFE1, true);   // Shift held
    ASSERT_TRUE(pumpUntil([] { return platGetAsyncKeyState(kVkShift) < 0; }, 5000));
    EXPECT_LT(platGetAsyncKeyState(kVkLShift), 0);
    EXPECT_GE(platGetAsyncKeyState(kVkRShift), 0);
    input_.key('a', true);
    input_.key('a', false);
    input_.key(0xFFE1, false);
    input_.key(0xFF0D, true);
    input_.key(0xFF0D, false);
    ASSERT_TRUE(pumpUntil([] { return gKeys.size() >= 7; }, 5000));
    pumpFor(20);
    std::vector<std::string> expected = {"down 16", "down 65", "char A", "up 65",
                                         "up 16",   "down 13", "char \r", "up 13"};
    EXPECT_EQ(expected, gKeys);
    EXPECT_GE(platGetAsyncKeyState(kVkShift), 0);
    platUnhook(hook);

    // A key still held when the program loses the keyboard does not stay down.
    input_.key(0xFFE9, true);   // left Alt, as when switching to another program
    ASSERT_TRUE(pumpUntil([] { return platGetAsyncKeyState(kVkMenu) < 0; }, 5000));
    input_.dropFocus();
    EXPECT_TRUE(pumpUntil([] { return platGetAsyncKeyState(kVkMenu) >= 0; }, 5000));
    EXPECT_GE(platGetAsyncKeyState(kVkLMenu), 0);
    input_.key(0xFFE9, false);
}

TEST_F(ScreenInputTest, PollLoopWithoutDispatchSeesTheButtonGoDownAndUp)
{
    // The program's drag loops only read the physical state and take messages without
    // dispatching them; Qt's events must keep coming in meanwhile.
    PlatPoint point = at(50, 50);
    input_.moveTo(point.x, point.y);
    input_.fakeButton(input_.display, 1, 1, 0);
    input_.flush(input_.display);
    uint64_t end = platGetElapsedMilliseconds() + 5000;
    while (platGetAsyncKeyState(kVkLButton) >= 0 && platGetElapsedMilliseconds() < end) {
    }
    EXPECT_LT(platGetAsyncKeyState(kVkLButton), 0);
    point = at(70, 60);
    input_.moveTo(point.x, point.y);
    input_.fakeButton(input_.display, 1, 0, 0);
    input_.flush(input_.display);
    PlatMessage message;
    int pressed = 0, released = 0;
    while (platGetAsyncKeyState(kVkLButton) < 0 && platGetElapsedMilliseconds() < end) {
        if (platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove)) {
            pressed += message.message == kMsgLButtonDown;
            released += message.message == kMsgLButtonUp;
        }
    }
    EXPECT_GE(platGetAsyncKeyState(kVkLButton), 0);
    PlatPoint cursor;
    platGetCursorPos(&cursor);
    EXPECT_EQ(point.x, cursor.x);
    EXPECT_EQ(point.y, cursor.y);
    // The button messages were queued in order for the loop's caller to take.
    while (platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove)) {
        pressed += message.message == kMsgLButtonDown;
        released += message.message == kMsgLButtonUp && pressed;
    }
    EXPECT_EQ(1, pressed);
    EXPECT_EQ(1, released);
}

int gTimerTicks = 0;
void countTick(WindowHandle, uint32_t, uintptr_t, uint32_t)
{
    gTimerTicks++;
}

TEST_F(ScreenInputTest, TimersRunOnTheRealClock)
{
    uint32_t start = platGetTickCount();
    uintptr_t timer = platSetTimer(kNoWindow, 1, 30, countTick);
    ASSERT_NE(0u, timer);
    // A blocking wait: the layer sleeps in Qt's event wait and wakes for the timer.
    PlatMessage message;
    while (gTimerTicks < 3 && platGetMessage(&message, kNoWindow, 0, 0) > 0)
        platDispatchMessage(&message);
    uint32_t elapsed = platGetTickCount() - start;
    platKillTimer(kNoWindow, timer);
    EXPECT_EQ(3, gTimerTicks);
    EXPECT_GE(elapsed, 90u) << "three 30 ms periods of real time";
}

} // namespace
