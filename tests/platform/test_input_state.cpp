// Mouse and keyboard input: drag loops that poll the physical button state, the
// synchronous and physical key states, key data bits, double clicks, the wheel, the
// held-button grab, cursor moves and input to disabled windows.
#include "platform/input.h"
#include "support/headless_fixture.h"
#include "window_test_log.h"

namespace {

class InputTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        messageLog().clear();
        registerTestClass("LogWindow", loggingProc);
        registerTestClass("DblWindow", loggingProc, kCsDblClks);
        window_ = platCreateWindow(0, "DblWindow", "", kWsPopup | kWsVisible, 100, 100, 300, 200,
                                   kNoWindow, 0, nullptr);
        platValidateRect(window_, nullptr);
    }
    void pumpAll()
    {
        platHeadlessAdvanceClock(1);
        while (platHeadlessPendingInput() > 0)
            platHeadlessAdvanceClock(10);
        platHeadlessDispatchPending(1000);
    }
    WindowHandle window_;
};

// The shape of the program's drag loops: wait for the press, then take messages without
// dispatching them while the button is physically held.
TEST_F(InputTest, DragLoopPollingTheButtonEndsWhenTheScriptReleasesIt)
{
    const PlatPoint path[] = {{120, 120}, {150, 130}, {200, 160}, {250, 190}};
    platHeadlessDrag(path, 4, kButtonLeft);
    int polls = 0;
    while (!(platGetAsyncKeyState(kVkLButton) & 0x8000) && polls < 100000)
        polls++;
    ASSERT_LT(polls, 100000);
    PlatPoint last = {0, 0};
    PlatMessage message;
    while ((platGetAsyncKeyState(kVkLButton) & 0x8000) && polls < 100000) {
        polls++;
        if (platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove))
            last = message.pt;
    }
    ASSERT_LT(polls, 100000);
    while (platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove))
        last = message.pt;
    EXPECT_EQ(250, last.x);
    EXPECT_EQ(190, last.y);
    EXPECT_EQ(0, platHeadlessPendingInput());
    EXPECT_EQ(0, countLogged(kMsgLButtonDown));   // taken, never dispatched
}

TEST_F(InputTest, SynchronousStateChangesWhenTheMessageIsTaken)
{
    platHeadlessKeyPress(kVkShift);
    platHeadlessAdvanceClock(10);
    EXPECT_TRUE(platGetAsyncKeyState(kVkShift) & 0x8000);
    EXPECT_FALSE(platGetKeyState(kVkShift) < 0);
    PlatMessage message;
    ASSERT_EQ(1, platPeekMessage(&message, kNoWindow, 0, 0, kPmNoRemove));
    EXPECT_FALSE(platGetKeyState(kVkShift) < 0);   // a peek that leaves it changes nothing
    ASSERT_EQ(1, platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove));
    EXPECT_TRUE(platGetKeyState(kVkShift) < 0);
    EXPECT_TRUE(platGetKeyState(kVkLShift) < 0);
    EXPECT_FALSE(platGetKeyState(kVkRShift) < 0);
    platHeadlessKeyPress(kVkRMenu);   // right Alt: Alt and right Alt, not left Alt
    pumpAll();
    EXPECT_TRUE(platGetKeyState(kVkMenu) < 0);
    EXPECT_TRUE(platGetKeyState(kVkRMenu) < 0);
    EXPECT_FALSE(platGetKeyState(kVkLMenu) < 0);
    EXPECT_EQ(0, platGetKeyState(0));
    EXPECT_EQ(0, platGetKeyState(4000));
}

TEST_F(InputTest, CapsLockToggles)
{
    platHeadlessKeyStroke(kVkCapital);
    pumpAll();
    EXPECT_EQ(1, platGetKeyState(kVkCapital) & 1);
    EXPECT_FALSE(platGetKeyState(kVkCapital) < 0);
    platHeadlessKeyStroke(kVkCapital);
    pumpAll();
    EXPECT_EQ(0, platGetKeyState(kVkCapital) & 1);
}

TEST_F(InputTest, KeyDataBitsAndSystemKeys)
{
    platHeadlessKeyPress('A');
    platHeadlessKeyPress('A');   // held: repeat
    platHeadlessKeyRelease('A');
    platHeadlessKeyPress(kVkMenu);
    platHeadlessKeyStroke(kVkF1 + 3);
    platHeadlessKeyRelease(kVkMenu);
    pumpAll();
    std::vector<LoggedMessage> keys;
    for (const LoggedMessage& entry : messageLog())
        if (entry.message >= kMsgKeyFirst && entry.message <= kMsgKeyLast &&
            entry.message != kMsgChar && entry.message != kMsgSysChar)
            keys.push_back(entry);
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(kMsgKeyDown, keys[0].message);
    EXPECT_EQ(1, keys[0].lParam & 0xFFFF);              // repeat count
    EXPECT_EQ(0x1E, (keys[0].lParam >> 16) & 0xFF);     // scan code of A
    EXPECT_EQ(0, keys[0].lParam & (1 << 30));
    EXPECT_NE(0, keys[1].lParam & (1 << 30));           // was down before
    EXPECT_EQ(kMsgKeyUp, keys[2].message);
    EXPECT_NE(0, (uint32_t)keys[2].lParam & (1u << 31));
    ASSERT_GE(keys.size(), 4u);
    EXPECT_EQ(kMsgSysKeyDown, keys[3].message);         // Alt
    // Alt+F4 reached the default procedure, which closed the window.
    EXPECT_FALSE(platIsWindow(window_));
}

struct ClickCase {
    const char* name;
    const char* className;
    uint32_t doubleClickTime;   // 0: default
    uint32_t pause;             // ms between the two clicks
    int moveBy;                 // pixels the second click is away from the first
    bool expectDouble;
};

TEST_F(InputTest, DoubleClicksNeedTheClassStyleTheTimeAndTheBox)
{
    const ClickCase cases[] = {
        {"quick double click", "DblWindow", 0, 0, 0, true},
        {"class without double clicks", "LogWindow", 0, 0, 0, false},
        {"too slow for 500 ms", "DblWindow", 0, 600, 0, false},
        {"program's 800 ms", "DblWindow", 800, 600, 0, true},
        {"moved out of the box", "DblWindow", 0, 0, 3, false},
        {"inside the box", "DblWindow", 0, 0, 2, true},
    };
    int x = 400;
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        platSetDoubleClickTime(c.doubleClickTime);
        WindowHandle target = platCreateWindow(0, c.className, "", kWsPopup | kWsVisible, x, 400,
                                               50, 50, kNoWindow, 0, nullptr);
        platValidateRect(target, nullptr);
        messageLog().clear();
        platHeadlessClick(x + 10, 410, kButtonLeft);
        platHeadlessDelay(c.pause);
        platHeadlessClick(x + 10 + c.moveBy, 410, kButtonLeft);
        pumpAll();
        EXPECT_EQ(c.expectDouble ? 1 : 0, countLogged(kMsgLButtonDblClk, target));
        EXPECT_EQ(c.expectDouble ? 1 : 2, countLogged(kMsgLButtonDown, target));
        EXPECT_EQ(2, countLogged(kMsgLButtonUp, target));
        x += 60;
        platHeadlessAdvanceClock(2000);   // the next case starts afresh
    }
    EXPECT_EQ(500u, (platSetDoubleClickTime(0), platGetDoubleClickTime()));
}

TEST_F(InputTest, WheelGoesToTheFocusWindowAndBubblesToItsParent)
{
    WindowHandle child = platCreateWindow(0, "LogWindow", "", kWsChild | kWsVisible, 10, 10, 50,
                                          50, window_, 3, nullptr);
    platSetFocus(child);
    messageLog().clear();
    platHeadlessMouseWheel(-120);
    pumpAll();
    ASSERT_EQ(1, countLogged(kMsgMouseWheel, child));
    ASSERT_EQ(1, countLogged(kMsgMouseWheel, window_));   // passed up by the default procedure
    for (const LoggedMessage& entry : messageLog()) {
        if (entry.message == kMsgMouseWheel) {
            EXPECT_EQ(-120, platSignedHighWord((intptr_t)entry.wParam));
        }
    }
}

TEST_F(InputTest, HeldButtonKeepsTheMouseOnThePressedWindowAndReportsModifiers)
{
    platHeadlessKeyPress(kVkShift);
    platHeadlessMouseMove(110, 110);
    platHeadlessMousePress(kButtonLeft);
    platHeadlessMouseMove(50, 40);                  // outside the window
    platHeadlessMouseRelease(kButtonLeft);
    platHeadlessMouseMove(60, 40);                  // released: nobody there
    platHeadlessKeyRelease(kVkShift);
    pumpAll();
    int outsideMoves = 0;
    for (const LoggedMessage& entry : messageLog()) {
        if (entry.message == kMsgMouseMove && platSignedLowWord(entry.lParam) == -50) {
            outsideMoves++;
            EXPECT_EQ(kMkLButton | kMkShift, entry.wParam);
            EXPECT_EQ(-60, platSignedHighWord(entry.lParam));
        }
    }
    EXPECT_EQ(1, outsideMoves);
    EXPECT_EQ(1, countLogged(kMsgLButtonUp, window_));
    EXPECT_EQ(2, countLogged(kMsgMouseMove, window_));
}

TEST_F(InputTest, SettingTheCursorPositionQueuesAMouseMove)
{
    ASSERT_EQ(1, platSetCursorPos(200, 150));
    PlatPoint cursor;
    platGetCursorPos(&cursor);
    EXPECT_EQ(200, cursor.x);
    pumpAll();
    ASSERT_EQ(1, countLogged(kMsgMouseMove, window_));
    EXPECT_EQ(platMakeLParam(100, 50), messageLog().back().lParam);
    EXPECT_EQ(kCursorArrow, platSetCursor(kCursorWait));
    EXPECT_EQ(kCursorWait, platGetCursor());
    EXPECT_EQ(-1, platShowCursor(0));
    EXPECT_EQ(0, platShowCursor(1));
}

TEST_F(InputTest, DisabledWindowsAndTheirChildrenGetNoMouseInput)
{
    WindowHandle child = platCreateWindow(0, "LogWindow", "", kWsChild | kWsVisible, 10, 10, 50,
                                          50, window_, 3, nullptr);
    platEnableWindow(window_, 0);
    messageLog().clear();
    platHeadlessClick(120, 120, kButtonLeft);
    platHeadlessClick(250, 250, kButtonLeft);
    pumpAll();
    EXPECT_EQ(0, countLogged(kMsgLButtonDown));
    EXPECT_EQ(0, countLogged(kMsgMouseMove, child));
    EXPECT_FALSE(platGetAsyncKeyState(kVkLButton) & 0x8000);
}

TEST_F(InputTest, CaptureTakesTheMouseWhereverItIs)
{
    WindowHandle other = platCreateWindow(0, "LogWindow", "", kWsPopup | kWsVisible, 600, 600,
                                          50, 50, kNoWindow, 0, nullptr);
    EXPECT_EQ(kNoWindow, platSetCapture(other));
    platHeadlessClick(150, 150, kButtonLeft);
    pumpAll();
    EXPECT_EQ(1, countLogged(kMsgLButtonDown, other));
    EXPECT_EQ(0, countLogged(kMsgLButtonDown, window_));
    platReleaseCapture();
    EXPECT_EQ(1, countLogged(kMsgCaptureChanged, other));
    EXPECT_EQ(kNoWindow, platGetCapture());
}

}  // namespace
