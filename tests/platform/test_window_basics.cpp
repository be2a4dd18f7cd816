// Window classes and windows: registration, the create and destroy message sequences,
// relations, control ids, texts, window words, visibility and the enabled state, and
// the failure results of unknown or stale handles.
#include <cstring>

#include "support/headless_fixture.h"
#include "window_test_log.h"

namespace {

class WindowBasicsTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        messageLog().clear();
        registerTestClass("LogWindow", loggingProc);
    }
};

void* gSeenCreateParam = nullptr;   // create parameter seen by refusingProc
intptr_t refusingProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (message == kMsgCreate) {
        gSeenCreateParam = ((PlatCreateRecord*)lParam)->createParam;
        return -1;
    }
    return platDefWindowProc(window, message, wParam, lParam);
}

TEST_F(WindowBasicsTest, RegisteringAClassTwiceIsHarmlessAndNamesIgnoreCase)
{
    PlatWindowClass first = {"VIEWTOOL", loggingProc, kCsOwnDc, kBrushWhite, 0, 0, 0, 0};
    int id = platRegisterClass(&first);
    ASSERT_GT(id, 0);
    PlatWindowClass again = {"viewtool", refusingProc, 0, kBrushGrey, 0, 0, 0, 0};
    EXPECT_EQ(id, platRegisterClass(&again));
    PlatWindowClass info;
    ASSERT_EQ(1, platGetClassInfo("ViewTool", &info));
    EXPECT_EQ(loggingProc, info.procedure);   // the first registration stays
    EXPECT_EQ(kCsOwnDc, info.style);
    PlatWindowClass unnamed = {nullptr, loggingProc, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, platRegisterClass(&unnamed));
}

TEST_F(WindowBasicsTest, UnregisterFailsWhileWindowsUseTheClass)
{
    WindowHandle window = platCreateWindow(0, "LogWindow", "", kWsOverlappedWindow, 0, 0, 100,
                                           100, kNoWindow, 0, nullptr);
    ASSERT_NE(kNoWindow, window);
    EXPECT_EQ(0, platUnregisterClass("LogWindow"));
    platDestroyWindow(window);
    EXPECT_EQ(1, platUnregisterClass("LogWindow"));
    EXPECT_EQ(kNoWindow, platCreateWindow(0, "LogWindow", "", 0, 0, 0, 10, 10, kNoWindow, 0,
                                          nullptr));
}

TEST_F(WindowBasicsTest, CreationSendsCreateMessagesBeforeReturningThenSizeAndMove)
{
    int param = 7;
    WindowHandle window = platCreateWindow(0, "LogWindow", "Frame", kWsOverlappedWindow, 10, 20,
                                           300, 200, kNoWindow, 0, &param);
    ASSERT_NE(kNoWindow, window);
    std::vector<uint32_t> expected = {kMsgNcCreate, kMsgCreate, kMsgSize, kMsgMove};
    EXPECT_EQ(expected, loggedIds(window));
    const LoggedMessage& create = messageLog()[1];
    // The create record is only valid during the call; its parameter was passed through.
    EXPECT_NE(0, create.lParam);
    const LoggedMessage& size = messageLog()[2];
    EXPECT_EQ(kSizeRestored, size.wParam);
    EXPECT_EQ(300 - 16, platLowWord(size.lParam));
    EXPECT_EQ(200 - 16 - 23, platHighWord(size.lParam));
    char text[32];
    EXPECT_EQ(5, platGetWindowText(window, text, sizeof(text)));
    EXPECT_STREQ("Frame", text);
}

TEST_F(WindowBasicsTest, CreateAnswerMinusOneRefusesTheWindow)
{
    registerTestClass("Refusing", refusingProc);
    int param = 3;
    EXPECT_EQ(kNoWindow, platCreateWindow(0, "Refusing", "", 0, 0, 0, 10, 10, kNoWindow, 0, &param));
    EXPECT_EQ(&param, gSeenCreateParam);
}

TEST_F(WindowBasicsTest, VisibleTopLevelWindowIsShownActivatedAndFocused)
{
    WindowHandle window = platCreateWindow(0, "LogWindow", "", kWsOverlappedWindow | kWsVisible,
                                           0, 0, 200, 100, kNoWindow, 0, nullptr);
    EXPECT_TRUE(platIsWindowVisible(window));
    EXPECT_EQ(window, platGetActiveWindow());
    EXPECT_EQ(window, platGetFocus());
    EXPECT_EQ(1, countLogged(kMsgShowWindow, window));
    EXPECT_EQ(1, countLogged(kMsgActivate, window));
    EXPECT_EQ(1, countLogged(kMsgSetFocus, window));
}

TEST_F(WindowBasicsTest, DisabledWindowIsShownButNotActivated)
{
    WindowHandle frame = platCreateWindow(0, "LogWindow", "", kWsOverlappedWindow | kWsVisible,
                                          0, 0, 200, 100, kNoWindow, 0, nullptr);
    WindowHandle disabled = platCreateWindow(kWsExTransparent, "LogWindow", "", kWsDisabled, 10,
                                             10, 50, 50, frame, 0, nullptr);
    platShowWindow(disabled, kSwShowNormal);
    EXPECT_TRUE(platIsWindowVisible(disabled));
    EXPECT_EQ(frame, platGetActiveWindow());
    EXPECT_EQ(frame, platGetFocus());
}

TEST_F(WindowBasicsTest, DestroySendsDestroyParentFirstAndFinalMessagesChildrenFirst)
{
    WindowHandle parent = platCreateWindow(0, "LogWindow", "", kWsOverlappedWindow, 0, 0, 200,
                                           200, kNoWindow, 0, nullptr);
    WindowHandle child = platCreateWindow(0, "LogWindow", "", kWsChild | kWsVisible, 0, 0, 50,
                                          50, parent, 5, nullptr);
    WindowHandle owned = platCreateWindow(0, "LogWindow", "", kWsPopup, 0, 0, 50, 50, parent,
                                          0, nullptr);
    ASSERT_EQ(parent, platGetOwner(owned));
    messageLog().clear();
    ASSERT_EQ(1, platDestroyWindow(parent));
    std::vector<std::pair<WindowHandle, uint32_t>> order;
    for (const LoggedMessage& entry : messageLog())
        if (entry.message == kMsgDestroy || entry.message == kMsgNcDestroy)
            order.push_back({entry.hwnd, entry.message});
    std::vector<std::pair<WindowHandle, uint32_t>> expected = {
        {owned, kMsgDestroy}, {owned, kMsgNcDestroy}, {parent, kMsgDestroy},
        {child, kMsgDestroy}, {child, kMsgNcDestroy}, {parent, kMsgNcDestroy}};
    EXPECT_EQ(expected, order);
    EXPECT_FALSE(platIsWindow(parent));
    EXPECT_FALSE(platIsWindow(child));
    EXPECT_FALSE(platIsWindow(owned));
}

TEST_F(WindowBasicsTest, CloseByDefaultDestroysTheWindow)
{
    WindowHandle window = platCreateWindow(0, "LogWindow", "", 0, 0, 0, 10, 10, kNoWindow, 0,
                                           nullptr);
    platSendMessage(window, kMsgClose, 0, 0);
    EXPECT_FALSE(platIsWindow(window));
}

TEST_F(WindowBasicsTest, ControlIdsParentsAndEnumeration)
{
    WindowHandle panel = platCreateWindow(0, "LogWindow", "Panel", kWsPopup, 0, 0, 300, 300,
                                          kNoWindow, 0, nullptr);
    WindowHandle ok = platCreateWindow(0, "LogWindow", "O.K.", kWsChild, 0, 0, 10, 10, panel, 1,
                                       nullptr);
    WindowHandle group = platCreateWindow(0, "LogWindow", "", kWsChild, 0, 0, 10, 10, panel, 20,
                                          nullptr);
    WindowHandle inner = platCreateWindow(0, "LogWindow", "", kWsChild, 0, 0, 5, 5, group, 21,
                                          nullptr);
    EXPECT_EQ(ok, platGetDlgItem(panel, 1));
    EXPECT_EQ(kNoWindow, platGetDlgItem(panel, 21));   // direct children only
    EXPECT_EQ(inner, platHeadlessFindControl(panel, 21));
    EXPECT_EQ(kNoWindow, platGetDlgItem(panel, 999));
    EXPECT_EQ(20, platGetDlgCtrlId(group));
    EXPECT_EQ(panel, platGetParent(ok));
    EXPECT_EQ(panel, platGetAncestorTop(inner));
    EXPECT_TRUE(platIsChild(panel, inner));
    std::vector<WindowHandle> visited;
    int count = platEnumChildWindows(panel, [](WindowHandle w, void* context) {
        static_cast<std::vector<WindowHandle>*>(context)->push_back(w);
        return 1;
    }, &visited);
    EXPECT_EQ(3, count);
    std::vector<WindowHandle> expected = {ok, group, inner};   // creation order, depth first
    EXPECT_EQ(expected, visited);
    EXPECT_EQ(panel, platFindWindow("logwindow", "Panel"));
    EXPECT_EQ(kNoWindow, platFindWindow(nullptr, "O.K."));     // top-level windows only
    EXPECT_EQ(ok, platHeadlessFindWindow(nullptr, "O.K."));
}

TEST_F(WindowBasicsTest, TextGoesThroughTheTextMessages)
{
    WindowHandle window = platCreateWindow(0, "LogWindow", "", 0, 0, 0, 10, 10, kNoWindow, 0,
                                           nullptr);
    messageLog().clear();
    ASSERT_EQ(1, platSetWindowText(window, "Tessaron :  Model"));
    EXPECT_EQ(1, countLogged(kMsgSetText, window));
    EXPECT_EQ(17, platGetWindowTextLength(window));
    char small[8];
    EXPECT_EQ(7, platGetWindowText(window, small, sizeof(small)));   // cut to fit
    EXPECT_STREQ("Tessaro", small);
    EXPECT_EQ(1, countLogged(kMsgGetText, window));
}

TEST_F(WindowBasicsTest, UserDataExtraWordsAndStyles)
{
    WindowHandle window = platCreateWindow(kWsExTopmost, "LogWindow", "", kWsPopup, 0, 0, 10, 10,
                                           kNoWindow, 0, nullptr);
    EXPECT_EQ(0, platSetWindowLong(window, kGwlUserData, 1234));
    EXPECT_EQ(1234, platSetWindowLong(window, kGwlUserData, 99));
    EXPECT_EQ(99, platGetWindowLong(window, kGwlUserData));
    EXPECT_EQ(0, platSetWindowLong(window, 8, 77));        // class gives 16 extra bytes
    EXPECT_EQ(77, platGetWindowLong(window, 8));
    EXPECT_EQ(0, platGetWindowLong(window, 16));            // beyond the extra bytes
    EXPECT_EQ(0, platSetWindowLong(window, 12, 5));         // would run past the end
    EXPECT_TRUE(platGetWindowLong(window, kGwlExStyle) & kWsExTopmost);
    EXPECT_EQ((intptr_t)loggingProc, platGetWindowLong(window, kGwlWndProc));
}

TEST_F(WindowBasicsTest, ShowHideAndEnableSendTheirMessagesOnChangesOnly)
{
    WindowHandle window = platCreateWindow(0, "LogWindow", "", kWsPopup, 0, 0, 10, 10, kNoWindow,
                                           0, nullptr);
    messageLog().clear();
    EXPECT_EQ(0, platShowWindow(window, kSwShowNa));
    EXPECT_EQ(1, platShowWindow(window, kSwShowNa));
    EXPECT_EQ(1, countLogged(kMsgShowWindow, window));
    EXPECT_EQ(1, platShowWindow(window, kSwHide));
    EXPECT_FALSE(platIsWindowVisible(window));
    EXPECT_EQ(0, platEnableWindow(window, 0));   // was enabled
    EXPECT_EQ(1, platEnableWindow(window, 0));   // already disabled: no message
    EXPECT_FALSE(platIsWindowEnabled(window));
    EXPECT_EQ(1, countLogged(kMsgEnable, window));
    EXPECT_EQ(1, platEnableWindow(window, 1));
    EXPECT_TRUE(platIsWindowEnabled(window));
}

TEST_F(WindowBasicsTest, FocusMovesWithKillAndSetFocusMessages)
{
    WindowHandle frame = platCreateWindow(0, "LogWindow", "", kWsOverlappedWindow | kWsVisible, 0,
                                          0, 300, 300, kNoWindow, 0, nullptr);
    WindowHandle a = platCreateWindow(0, "LogWindow", "", kWsChild | kWsVisible, 0, 0, 10, 10,
                                      frame, 1, nullptr);
    WindowHandle b = platCreateWindow(0, "LogWindow", "", kWsChild | kWsVisible, 20, 0, 10, 10,
                                      frame, 2, nullptr);
    platSetFocus(a);
    messageLog().clear();
    EXPECT_EQ(a, platSetFocus(b));
    ASSERT_EQ(2u, messageLog().size());
    EXPECT_EQ(kMsgKillFocus, messageLog()[0].message);
    EXPECT_EQ((uintptr_t)b, messageLog()[0].wParam);
    EXPECT_EQ(kMsgSetFocus, messageLog()[1].message);
    EXPECT_EQ((uintptr_t)a, messageLog()[1].wParam);
    platEnableWindow(b, 0);                     // disabling the focus window loses the focus
    EXPECT_EQ(kNoWindow, platGetFocus());
    platSetFocus(a);
    platDestroyWindow(a);
    EXPECT_EQ(kNoWindow, platGetFocus());
}

// Every operation given a handle that was never valid, or whose window is gone, fails
// with its documented failure value and touches nothing.
TEST_F(WindowBasicsTest, InvalidAndStaleHandlesGiveFailureValues)
{
    WindowHandle stale = platCreateWindow(0, "LogWindow", "", 0, 0, 0, 10, 10, kNoWindow, 0,
                                          nullptr);
    platDestroyWindow(stale);
    WindowHandle reused = platCreateWindow(0, "LogWindow", "", 0, 0, 0, 10, 10, kNoWindow, 0,
                                           nullptr);
    ASSERT_NE(stale, reused);   // same slot, new generation
    const WindowHandle bad[] = {kNoWindow, stale, 0x12345678u, 0xFFFFFFFFu};
    for (WindowHandle window : bad) {
        SCOPED_TRACE(window);
        PlatRect rect = {1, 2, 3, 4};
        PlatPoint point = {5, 6};
        char text[8] = "x";
        EXPECT_FALSE(platIsWindow(window));
        EXPECT_EQ(0, platDestroyWindow(window));
        EXPECT_EQ(0, platSendMessage(window, kMsgUser, 0, 0));
        EXPECT_EQ(0, platGetWindowRect(window, &rect));
        EXPECT_EQ(0, platGetClientRect(window, &rect));
        EXPECT_EQ(0, platClientToScreen(window, &point));
        EXPECT_EQ(5, point.x);
        EXPECT_EQ(0, platGetWindowText(window, text, sizeof(text)));
        EXPECT_STREQ("", text);
        EXPECT_EQ(0, platSetWindowText(window, "a"));
        EXPECT_EQ(0, platShowWindow(window, kSwShow));
        EXPECT_EQ(0, platEnableWindow(window, 1));
        EXPECT_EQ(0, platIsWindowEnabled(window));
        EXPECT_EQ(0, platSetWindowPos(window, kHwndTop, 0, 0, 1, 1, 0));
        EXPECT_EQ(0, platInvalidateRect(window, nullptr, 1));
        EXPECT_EQ(0, platSetWindowLong(window, kGwlUserData, 1));
        EXPECT_EQ(kNoWindow, platGetParent(window));
        EXPECT_EQ(kNoWindow, platGetDlgItem(window, 1));
        EXPECT_EQ(kNoWindow, platSetFocus(window));
        EXPECT_EQ(kNoWindow, platChildWindowFromPoint(window, point, kCwpAll));
        EXPECT_EQ(kHtError, platHitTest(window, point));
        if (window != kNoWindow) {   // kNoWindow asks for a window-less timer
            EXPECT_EQ(0u, platSetTimer(window, 1, 100, nullptr));
        }
        EXPECT_EQ(kNoWindow, platSetCapture(window));
        EXPECT_EQ(0, platGetWindowSurface(window, nullptr, nullptr, nullptr));
    }
    EXPECT_EQ(kNoWindow, platCreateWindow(0, "LogWindow", "", kWsChild, 0, 0, 1, 1, stale, 1,
                                          nullptr));
    EXPECT_EQ(kNoWindow, platCreateWindow(0, "LogWindow", "", kWsChild, 0, 0, 1, 1, kNoWindow, 1,
                                          nullptr));
    EXPECT_EQ(kNoWindow, platCreateWindow(0, "NoSuchClass", "", 0, 0, 0, 1, 1, kNoWindow, 0,
                                          nullptr));
    EXPECT_EQ(0, platPostMessage(stale, kMsgUser, 0, 0));
    EXPECT_EQ(0, platDispatchMessage(nullptr));
}

TEST(WindowWithoutLayer, CallsBeforeStartupFailCleanly)
{
    EXPECT_EQ(kNoWindow, platCreateWindow(0, "X", "", 0, 0, 0, 1, 1, kNoWindow, 0, nullptr));
    EXPECT_EQ(0, platPostMessage(kNoWindow, kMsgUser, 0, 0));
    PlatMessage message;
    EXPECT_EQ(0, platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove));
    EXPECT_EQ(-1, platGetMessage(&message, kNoWindow, 0, 0));
    EXPECT_EQ(0, platMessageBox(kNoWindow, "text", "Notice", kMbOk));
    EXPECT_EQ(0, platSetHook(kHookKeyboard, [](int, uintptr_t, intptr_t) -> intptr_t { return 0; }));
    platShutdown();   // harmless when not started
    EXPECT_EQ(-1, platGetBackend());
    EXPECT_EQ(0, platStartup(kBackendScreen));   // not available in this build yet
    ASSERT_EQ(1, platStartup(kBackendHeadless));
    EXPECT_EQ(0, platStartup(kBackendHeadless));  // already running
    EXPECT_EQ(kBackendHeadless, platGetBackend());
    platShutdown();
    EXPECT_FALSE(platIsStarted());
}

}  // namespace
