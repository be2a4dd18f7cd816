// The headless driver's modal handling and waits: message boxes answered by handlers, by
// scripted keys, or by the failure path when nothing answers; timers inside modal loops;
// waits with no input left; the idle handler; and the window-tree dump.
#include <cstring>
#include <string>

#include "platform/input.h"
#include "support/headless_fixture.h"
#include "window_test_log.h"

namespace {

class HeadlessModalTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        messageLog().clear();
        registerTestClass("LogWindow", loggingProc);
        frame_ = platCreateWindow(0, "LogWindow", "Tessaron :  ", kWsOverlappedWindow | kWsVisible,
                                  0, 0, 800, 600, kNoWindow, 0, nullptr);
        platValidateRect(frame_, nullptr);
    }
    WindowHandle frame_;
};

bool gOwnerWasDisabled = false;
void answerNoHandler(PlatModalLoop* loop, void* context)
{
    gOwnerWasDisabled = !platIsWindowEnabled(*(WindowHandle*)context);
    platEndModalLoop(loop, kIdNo);
}

TEST_F(HeadlessModalTest, MessageBoxAnsweredByAHandlerKeyedByCaption)
{
    platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, "Confirmation", answerNoHandler,
                                &frame_, 0);
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
    int answer = platMessageBox(frame_, "Save the model?", "Confirmation",
                                kMbYesNo | kMbIconWarning);
    EXPECT_EQ(kIdNo, answer);
    EXPECT_TRUE(gOwnerWasDisabled);
    EXPECT_TRUE(platIsWindowEnabled(frame_));          // enabled again afterwards
    EXPECT_EQ(kIdOk, platMessageBox(frame_, "Done.", "Notice", kMbOk | kMbIconWarning));
    ASSERT_EQ(2, platHeadlessModalCount());
    PlatModalRecord record;
    ASSERT_EQ(1, platHeadlessGetModalRecord(0, &record));
    EXPECT_EQ(kModalMessageBox, record.kind);
    EXPECT_STREQ("Confirmation", record.caption);
    EXPECT_STREQ("Save the model?", record.text);
    EXPECT_EQ(kMbYesNo | kMbIconWarning, record.style);
    EXPECT_EQ(kIdNo, record.result);
    EXPECT_EQ(0, platHeadlessGetModalRecord(2, &record));
}

// A handler that answers through the input script, as a user would.
void pressKeyHandler(PlatModalLoop*, void* context)
{
    platHeadlessKeyStroke(*(int*)context);
}

struct KeyCase {
    const char* name;
    uint32_t style;
    int key;
    int expected;
};

TEST_F(HeadlessModalTest, MessageBoxAnsweredByScriptedKeys)
{
    const KeyCase cases[] = {
        {"Return presses the first button", kMbYesNo, kVkReturn, kIdYes},
        {"Return presses the second default", kMbYesNo | kMbDefButton2, kVkReturn, kIdNo},
        {"Escape cancels", kMbYesNoCancel, kVkEscape, kIdCancel},
        {"Escape closes an O.K. box", kMbOk, kVkEscape, kIdOk},
        {"N answers No", kMbYesNo, 'N', kIdNo},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        int key = c.key;
        int number = platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, nullptr,
                                                 pressKeyHandler, &key, 1);
        EXPECT_EQ(c.expected, platMessageBox(frame_, "Question", "Notice", c.style));
        EXPECT_EQ(0, platHeadlessRemoveModalHandler(number));   // used once, gone
    }
    // The keys went to the box, not to the frame.
    EXPECT_EQ(0, countLogged(kMsgKeyDown, frame_));
    EXPECT_EQ(frame_, platGetFocus());
}

TEST_F(HeadlessModalTest, UnansweredMessageBoxFailsThroughTheCallbackWithItsDefault)
{
    expectDriverFailures();
    EXPECT_EQ(kIdYes, platMessageBox(frame_, "Overwrite?", "Confirmation", kMbYesNo));
    ASSERT_EQ(1u, failures_.size());
    EXPECT_NE(std::string::npos, failures_[0].find("Confirmation"));
    EXPECT_NE(std::string::npos, failures_[0].find("Overwrite?"));
    EXPECT_EQ(1, platHeadlessFailureCount());
    EXPECT_EQ(kIdOk, platMessageBox(kNoWindow, "x", nullptr, kMbOk));   // no owner
    EXPECT_EQ(2, platHeadlessFailureCount());
}

int gSolverPolls = 0;
void solverPollProc(WindowHandle, uint32_t, uintptr_t, uint32_t) { gSolverPolls++; }

TEST_F(HeadlessModalTest, TimersKeepRunningInsideAModalLoop)
{
    platSetTimer(kNoWindow, 10, 2000, solverPollProc);
    int key = kVkReturn;
    platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, "Solve Status",
                                [](PlatModalLoop*, void* context) {
                                    platHeadlessDelay(5000);   // the user answers late
                                    platHeadlessKeyStroke(*(int*)context);
                                },
                                &key, 0);
    EXPECT_EQ(kIdOk, platMessageBox(frame_, "Solving", "Solve Status", kMbOk));
    EXPECT_EQ(2, gSolverPolls);   // at 2 s and 4 s, before the answer at 5 s
}

std::vector<uintptr_t> gHookedKeys;   // keys the keyboard hook saw
intptr_t recordingKeyboardHook(int, uintptr_t key, intptr_t)
{
    gHookedKeys.push_back(key);
    return 0;   // deliver without calling the next hook
}

TEST_F(HeadlessModalTest, KeyboardHookRunsInsideAModalLoop)
{
    platSetHook(kHookKeyboard, recordingKeyboardHook);
    int key = kVkReturn;
    platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, nullptr, pressKeyHandler, &key, 1);
    EXPECT_EQ(kIdOk, platMessageBox(frame_, "Hooked", "Notice", kMbOk));
    ASSERT_FALSE(gHookedKeys.empty());
    EXPECT_EQ((uintptr_t)kVkReturn, gHookedKeys[0]);
}

TEST_F(HeadlessModalTest, GetMessageWithNothingLeftFailsInsteadOfHanging)
{
    expectDriverFailures();
    PlatMessage message;
    EXPECT_EQ(-1, platGetMessage(&message, kNoWindow, 0, 0));
    EXPECT_EQ(kMsgQuit, message.message);
    EXPECT_EQ(0, platWaitMessage());
    EXPECT_EQ(2u, failures_.size());
    EXPECT_NE(std::string::npos, failures_[0].find("no input left"));
}

TEST_F(HeadlessModalTest, IdleHandlerCanFeedAWait)
{
    int calls = 0;
    platHeadlessSetIdleHandler(
        [](void* context) {
            int* count = (int*)context;
            if (++*count > 2)
                return 0;
            platHeadlessKeyStroke('A');
            return 1;
        },
        &calls);
    expectDriverFailures();
    PlatMessage message;
    int keyDowns = 0;
    while (platGetMessage(&message, kNoWindow, 0, 0) > 0)
        if (message.message == kMsgKeyDown)
            keyDowns++;
    EXPECT_EQ(2, keyDowns);
    EXPECT_EQ(3, calls);
    EXPECT_EQ(1u, failures_.size());   // the third call gave up
}

TEST_F(HeadlessModalTest, TimersAloneDoNotKeepAnUnansweredModalLoopAlive)
{
    expectDriverFailures();
    platSetTimer(kNoWindow, 0, 2000, solverPollProc);
    EXPECT_EQ(kIdOk, platMessageBox(frame_, "Waiting", "Notice", kMbOk));
    EXPECT_EQ(1u, failures_.size());
    EXPECT_GT(gSolverPolls, 0);
}

TEST_F(HeadlessModalTest, FilteredWaitThatOnlyTimersCouldAnswerFails)
{
    expectDriverFailures();
    WindowHandle other = platCreateWindow(0, "LogWindow", "", kWsPopup, 0, 0, 10, 10, kNoWindow,
                                          0, nullptr);
    platSetTimer(frame_, 1, 100, nullptr);   // due, but never for `other`
    PlatMessage message;
    EXPECT_EQ(-1, platGetMessage(&message, other, 0, 0));
    EXPECT_EQ(1u, failures_.size());
}

// A window that never validates keeps a modal loop busy; with nobody answering, the loop
// still ends through the failure path.
intptr_t neverValidatesProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                            intptr_t lParam)
{
    if (message == kMsgPaint)
        return 0;
    return platDefWindowProc(window, message, wParam, lParam);
}

TEST_F(HeadlessModalTest, BusyButUnansweredModalLoopEndsThroughTheFailurePath)
{
    expectDriverFailures();
    registerTestClass("Title", neverValidatesProc);
    platCreateWindow(0, "Title", "", kWsPopup | kWsVisible, 0, 0, 10, 10, kNoWindow, 0, nullptr);
    platHeadlessSetPollQuantum(100);   // let the endless paints use up time quickly
    EXPECT_EQ(kIdOk, platMessageBox(frame_, "Busy", "Notice", kMbOk));
    EXPECT_EQ(1u, failures_.size());
}

TEST_F(HeadlessModalTest, DumpListsTheTree)
{
    platCreateWindow(0, "LogWindow", "Apply", kWsChild | kWsVisible, 10, 10, 50, 20, frame_, 3,
                     nullptr);
    char small[16];
    int length = platHeadlessDumpWindows(small, sizeof(small));
    EXPECT_EQ(15u, strlen(small));
    std::string dump(length + 1, '\0');
    platHeadlessDumpWindows(&dump[0], length + 1);
    EXPECT_NE(std::string::npos, dump.find("LogWindow \"Tessaron :  \" id=0 (0,0)-(800,600) visible"));
    EXPECT_NE(std::string::npos, dump.find("  "));
    EXPECT_NE(std::string::npos, dump.find("\"Apply\" id=3"));
    EXPECT_EQ(platHeadlessFindControl(frame_, 3), platHeadlessFindWindow("LogWindow", "Apply"));
}

}  // namespace
