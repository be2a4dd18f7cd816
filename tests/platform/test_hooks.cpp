// Hook chains: the keyboard hook sees keys at retrieval and can swallow them, mouse hooks
// are called last installed first and a hook that does not chain ends the chain, and the
// call-window-procedure hook sees sent messages only.
#include <string>

#include "platform/input.h"
#include "support/headless_fixture.h"
#include "window_test_log.h"

namespace {

class HookTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        messageLog().clear();
        registerTestClass("LogWindow", loggingProc);
        window_ = platCreateWindow(0, "LogWindow", "", kWsPopup | kWsVisible, 0, 0, 200, 200,
                                   kNoWindow, 0, nullptr);
        platValidateRect(window_, nullptr);
        platHeadlessSetInputGap(0);
    }
    void pumpAll()
    {
        platHeadlessAdvanceClock(1);
        platHeadlessDispatchPending(1000);
    }
    WindowHandle window_;
};

HookHandle gKeyboardHook = 0;
std::vector<intptr_t> gKeyData;   // key data seen by the keyboard hook
intptr_t swallowDeleteHook(int code, uintptr_t key, intptr_t keyData)
{
    gKeyData.push_back(keyData);
    if (code == kHookCodeAction && key == (uintptr_t)kVkDelete)
        return 1;
    return platCallNextHook(gKeyboardHook, code, key, keyData);
}

TEST_F(HookTest, KeyboardHookSwallowsAKeyAndPassesTheOthers)
{
    gKeyboardHook = platSetHook(kHookKeyboard, swallowDeleteHook);
    ASSERT_NE(0u, gKeyboardHook);
    platHeadlessKeyStroke(kVkDelete);
    platHeadlessKeyStroke(kVkTab);
    pumpAll();
    EXPECT_EQ(1, countLogged(kMsgKeyDown));   // only Tab's key down came through
    for (const LoggedMessage& entry : messageLog()) {
        if (entry.message == kMsgKeyDown || entry.message == kMsgKeyUp) {
            EXPECT_EQ((uintptr_t)kVkTab, entry.wParam);
        }
    }
    ASSERT_EQ(4u, gKeyData.size());
    EXPECT_EQ(0, gKeyData[0] & (1u << 31));        // press
    EXPECT_NE(0, gKeyData[1] & (1u << 31));        // release carries bit 31
    // A swallowed key never reaches the synchronous state either.
    EXPECT_GE(platGetKeyState(kVkDelete), 0);
}

std::string gMouseTrace;
HookHandle gChainingHook = 0, gStoppingHook = 0, gLateHook = 0;
PlatMouseHookRecord gLastMouseRecord;
intptr_t chainingHook(int code, uintptr_t message, intptr_t record)
{
    gMouseTrace += "1";
    return platCallNextHook(gChainingHook, code, message, record);
}
intptr_t stoppingHook(int, uintptr_t, intptr_t record)
{
    gMouseTrace += "2";
    gLastMouseRecord = *(PlatMouseHookRecord*)record;
    return 0;   // never calls the next hook, message still delivered
}
intptr_t lateHook(int code, uintptr_t message, intptr_t record)
{
    gMouseTrace += "3";
    return platCallNextHook(gLateHook, code, message, record);
}

TEST_F(HookTest, MouseHooksRunLastInstalledFirstAndAHookThatDoesNotChainEndsTheChain)
{
    gChainingHook = platSetHook(kHookMouse, chainingHook);
    gStoppingHook = platSetHook(kHookMouse, stoppingHook);
    gLateHook = platSetHook(kHookMouse, lateHook);
    platHeadlessMouseMove(50, 60);
    pumpAll();
    EXPECT_EQ("32", gMouseTrace);
    EXPECT_EQ(window_, gLastMouseRecord.hwnd);
    EXPECT_EQ(kHtClient, gLastMouseRecord.hitTestCode);
    EXPECT_EQ(50, gLastMouseRecord.pt.x);
    EXPECT_EQ(1, countLogged(kMsgMouseMove, window_));
    ASSERT_EQ(1, platUnhook(gStoppingHook));
    EXPECT_EQ(0, platUnhook(gStoppingHook));
    gMouseTrace.clear();
    platHeadlessMouseMove(70, 60);
    pumpAll();
    EXPECT_EQ("31", gMouseTrace);
}

intptr_t swallowPressesHook(int code, uintptr_t message, intptr_t record)
{
    if (message == kMsgLButtonDown || message == kMsgLButtonUp)
        return 1;
    return platCallNextHook(0, code, message, record);
}

TEST_F(HookTest, MouseHookCanSwallowPresses)
{
    platSetHook(kHookMouse, swallowPressesHook);
    platHeadlessClick(20, 20, kButtonLeft);
    pumpAll();
    EXPECT_EQ(1, countLogged(kMsgMouseMove, window_));
    EXPECT_EQ(0, countLogged(kMsgLButtonDown, window_));
    EXPECT_EQ(0, countLogged(kMsgLButtonUp, window_));
}

std::vector<PlatCallWndProcRecord> gSentSeen;
HookHandle gCallHook = 0;
intptr_t callWndProcHook(int code, uintptr_t wParam, intptr_t lParam)
{
    gSentSeen.push_back(*(PlatCallWndProcRecord*)lParam);
    return platCallNextHook(gCallHook, code, wParam, lParam);
}

TEST_F(HookTest, CallWindowProcedureHookSeesSentMessagesOnly)
{
    gCallHook = platSetHook(kHookCallWndProc, callWndProcHook);
    platSendMessage(window_, kMsgVScroll, kSbLineDown, 0);
    platPostMessage(window_, kMsgUser, 0, 0);
    platHeadlessDispatchPending(10);
    ASSERT_EQ(1u, gSentSeen.size());
    EXPECT_EQ(277u, gSentSeen[0].message);
    EXPECT_EQ(window_, gSentSeen[0].hwnd);
    EXPECT_EQ((uintptr_t)kSbLineDown, gSentSeen[0].wParam);
    EXPECT_EQ(1, countLogged(kMsgUser, window_));   // delivered, but not through the hook
    EXPECT_EQ(0u, platSetHook(99, callWndProcHook));
    EXPECT_EQ(0, platCallNextHook(12345, 0, 0, 0));
}

}  // namespace
