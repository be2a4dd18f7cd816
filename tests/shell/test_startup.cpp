// The program as a user starts it: the working folder and its two logs, the six window
// classes, the frame of the module with its caption at (0, 0) over the whole screen, the
// loop until the frame is closed, the orderly shutdown, the notice of a low-colour display
// and the command-line rule for model paths.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/platform.h"
#include "platform/menu.h"
#include "app/documents.h"
#include "app/frame_window.h"
#include "shell/frame_window.h"
#include "shell/menus.h"
#include "shell/message_pump.h"
#include "shell/shell.h"
#include "app/startup.h"
#include "view/view_redraw.h"
#include "support/headless_fixture.h"

namespace {

// What the test saw from inside the running program, once the start-up was done.
struct RunningState {
    bool seen = false;                 // the idle handler ran inside the loop
    std::string caption;               // the frame caption
    PlatRect frameRect = {0, 0, 0, 0}; // the frame's window rectangle
    bool logOpen = false;              // both logs open while running
    bool menuBar = false;              // the frame carries the menu bar of the module
    int idleCalls = 0;                 // times the idle handler ran
};

// The test's stand-in for the user: when the program waits for input it records what it
// sees and closes the frame, the way a click on the close box does.
int inspectAndClose(void* context)
{
    RunningState* state = static_cast<RunningState*>(context);
    state->idleCalls++;
    if (state->seen)
        return 0; // a second wait: the close did not end the program
    state->seen = true;
    char caption[256] = "";
    platGetWindowText(gFrameWindow, caption, sizeof(caption));
    state->caption = caption;
    platGetWindowRect(gFrameWindow, &state->frameRect);
    state->logOpen = gLogFile != nullptr && gConvergenceFile != nullptr;
    state->menuBar = platGetMenu(gFrameWindow) != 0 && platGetMenu(gFrameWindow) == gMenuBar;
    platPostMessage(gFrameWindow, kMsgClose, 0, 0);
    return 1;
}

class StartupTest : public HeadlessTest {
protected:
    // Runs the program with the command line; the idle handler closes it.
    int runProgram(const char* commandLine)
    {
        platHeadlessSetIdleHandler(inspectAndClose, &state_);
        return runApplication(nullptr, nullptr, commandLine, kSwShowNormal);
    }

    std::string homeFile(const char* name)
    {
        return std::string(platGetHomeFolder()) + "/" + name;
    }

    RunningState state_;
};

} // namespace

TEST_F(StartupTest, StartsRunsAndEndsWhenTheFrameIsClosed)
{
    platSetScreenProfile(1280, 1024, 32);
    int exitCode = runProgram(nullptr);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(state_.seen);
    EXPECT_EQ(state_.idleCalls, 1);
    EXPECT_EQ(gLastMessage.message, kMsgQuit);

    // The working folder holds the two logs, open while the program ran.
    EXPECT_TRUE(state_.logOpen);
    EXPECT_TRUE(platFileExists(homeFile("LogFile.txt").c_str()));
    EXPECT_TRUE(platFileExists(homeFile("Convergence.txt").c_str()));

    // The frame of the general module covers the whole screen from (0, 0); its caption is
    // the one the title window gave it, with the program's version.
    EXPECT_EQ(state_.caption, "Tessaron/Structure 5.14 :  ");
    EXPECT_EQ(state_.frameRect.left, 0);
    EXPECT_EQ(state_.frameRect.top, 0);
    EXPECT_EQ(state_.frameRect.right, 1280);
    EXPECT_EQ(state_.frameRect.bottom, 1024);
    EXPECT_EQ(gScreenWidth, 1280);
    EXPECT_EQ(gScreenHeight, 1024);
    EXPECT_EQ(gDisplayColourClass, 4);
    EXPECT_EQ(gHostByteOrder, 1);
    EXPECT_EQ(gKoreanTextMode, 0);
    EXPECT_EQ(platHeadlessModalCount(), 0); // no notice on a 32-bit display

    // The frame is not destroyed by the program, and the logs are closed after the loop.
    EXPECT_TRUE(platIsWindow(gFrameWindow));
    EXPECT_EQ(gClosingProgram, 1);
    EXPECT_EQ(gLogFile, nullptr);
    EXPECT_EQ(gConvergenceFile, nullptr);

    // The menu bar was attached while running and is gone after the shutdown.
    EXPECT_TRUE(state_.menuBar);
    EXPECT_EQ(gMenuBar, 0u);
    EXPECT_EQ(platGetMenu(gFrameWindow), 0u);
}

namespace {

// The user chooses File > Quit from the menu bar once the program waits for input.
int chooseFileQuit(void* context)
{
    int* calls = static_cast<int*>(context);
    if ((*calls)++ > 0)
        return 0;
    MenuHandle file = platHeadlessFindMenu(gFrameWindow, 401);
    PlatMenuItemView item;
    if (!file || !platHeadlessGetMenuItem(file, 22, &item) || std::string(item.text) != "&Quit")
        return 0;
    return platHeadlessChooseMenuItem(gFrameWindow, 401, 22);
}

// Closing with unsaved changes: the first close is cancelled in the save question and the
// program goes on; the second is answered "Don't Save" and ends it.
struct CloseVisit {
    int calls = 0;
    bool runningAfterCancel = false;
};

int closeTwice(void* context)
{
    CloseVisit* visit = static_cast<CloseVisit*>(context);
    visit->calls++;
    if (visit->calls == 1) {
        showDocumentTitle(); // a document view is open
        gDocumentModified = 1;
        platHeadlessAddModalAnswer(kModalDialog, 130, nullptr, 2, 1); // Cancel
        platPostMessage(gFrameWindow, kMsgClose, 0, 0);
        return 1;
    }
    if (visit->calls == 2) {
        visit->runningAfterCancel = gClosingProgram == 0 && gMainViewWindow != kNoWindow;
        platHeadlessAddModalAnswer(kModalDialog, 130, nullptr, 3, 1); // Don't Save
        platPostMessage(gFrameWindow, kMsgClose, 0, 0);
        return 1;
    }
    return 0;
}

// The user presses Alt+F4 once the program waits for input.
int pressAltF4(void* context)
{
    int* calls = static_cast<int*>(context);
    if ((*calls)++ > 0)
        return 0;
    platHeadlessKeyPress(kVkMenu);
    platHeadlessKeyStroke(kVkF1 + 3);
    platHeadlessKeyRelease(kVkMenu);
    return 1;
}

} // namespace

TEST_F(StartupTest, AltF4ClosesTheProgram)
{
    int calls = 0;
    platHeadlessSetIdleHandler(pressAltF4, &calls);
    EXPECT_EQ(runApplication(nullptr, nullptr, nullptr, kSwShowNormal), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gClosingProgram, 1);
}

TEST_F(StartupTest, QuitFromTheFileMenuEndsTheProgram)
{
    int calls = 0;
    platHeadlessSetIdleHandler(chooseFileQuit, &calls);
    EXPECT_EQ(runApplication(nullptr, nullptr, nullptr, kSwShowNormal), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gClosingProgram, 1);
    EXPECT_EQ(gLastMessage.message, kMsgQuit);
}

TEST_F(StartupTest, CancellingTheSaveQuestionKeepsTheProgramRunning)
{
    CloseVisit visit;
    platHeadlessSetIdleHandler(closeTwice, &visit);
    EXPECT_EQ(runApplication(nullptr, nullptr, nullptr, kSwShowNormal), 0);
    EXPECT_EQ(visit.calls, 2);
    EXPECT_TRUE(visit.runningAfterCancel);
    EXPECT_EQ(gClosingProgram, 1);
    EXPECT_EQ(gMainViewWindow, kNoWindow); // the document was closed
    EXPECT_EQ(gDocumentModified, 0);
}

TEST_F(StartupTest, RegistersTheSixWindowClasses)
{
    runProgram(nullptr);
    struct Expected {
        const char* name;
        uint32_t style;
        int background;
    };
    const uint32_t child = kCsOwnDc | kCsDblClks | kCsHRedraw | kCsVRedraw;
    const Expected classes[] = {
        {"Tessaron", kCsHRedraw | kCsVRedraw, kBrushGrey},
        {"TitleWindow", child, kBrushGrey},
        {"TitleWindow_OLD", child, kBrushGrey},
        {"MainWindow", child, kBrushWhite},
        {"AuxWindow", child, kBrushWhite},
        {"AerialWindow", child, kBrushWhite},
    };
    for (const Expected& expected : classes) {
        PlatWindowClass found = {};
        ASSERT_EQ(platGetClassInfo(expected.name, &found), 1) << expected.name;
        EXPECT_EQ(found.style, expected.style) << expected.name;
        EXPECT_EQ(found.background, expected.background) << expected.name;
        EXPECT_EQ(found.classExtraBytes, 0) << expected.name;
        EXPECT_EQ(found.windowExtraBytes, 0) << expected.name;
    }
    PlatWindowClass frame = {};
    platGetClassInfo("Tessaron", &frame);
    EXPECT_EQ((void*)frame.procedure, (void*)frameWindowProc);
}

TEST_F(StartupTest, LowColourDisplayGivesOneNoticeBeforeTheFrameExists)
{
    platSetScreenProfile(1024, 768, 16);
    struct Seen {
        int notices = 0;
        bool frameExisted = false;
    } seen;
    platHeadlessAddModalHandler(
        kModalMessageBox, kAnyModalId, nullptr,
        [](PlatModalLoop* loop, void* context) {
            Seen* s = static_cast<Seen*>(context);
            s->notices++;
            s->frameExisted = gFrameWindow != kNoWindow;
            platEndModalLoop(loop, kIdOk);
        },
        &seen, 0);
    EXPECT_EQ(runProgram(nullptr), 0);
    ASSERT_EQ(seen.notices, 1);
    EXPECT_FALSE(seen.frameExisted);
    PlatModalRecord record;
    ASSERT_TRUE(platHeadlessGetModalRecord(0, &record));
    EXPECT_STREQ(record.caption, "Notice");
    EXPECT_STREQ(record.text, "Set the display device to 24 bit or higher color mode. Otherwise, the "
                              "program may not work properly.");
    EXPECT_EQ(gDisplayColourClass, 2);
    EXPECT_EQ(state_.frameRect.right, 1024); // start-up went on
}

TEST_F(StartupTest, WithoutInputLeftAHeadlessRunEndsOnItsOwn)
{
    expectDriverFailures();
    EXPECT_EQ(runApplication(nullptr, nullptr, nullptr, kSwShowNormal), 0);
    EXPECT_EQ(gLogFile, nullptr);
}

TEST_F(StartupTest, APathWithAnotherExtensionStartsTheProgramEmpty)
{
    EXPECT_EQ(runProgram("/home/user/models/bridge.txt"), 0);
    EXPECT_TRUE(state_.seen);
    EXPECT_EQ(gMainViewWindow, kNoWindow);
    EXPECT_EQ(state_.caption, "Tessaron/Structure 5.14 :  ");
}

// The rule by which the command line names a model file.
TEST(ModelCommandLine, AcceptsOnlyTheModelExtension)
{
    struct Case {
        const char* line;
        bool accepted;
        const char* path;
    };
    const Case cases[] = {
        {"a.vnx", false, ""},                                  // 5 characters
        {"ab.vnx", false, ""},                                 // 6 characters: ignored even though it names a file
        {"abc.vnx", true, "abc.vnx"},                          // 7 characters
        {"\"/home/user/my models/Dam A.vnx\"", true, "/home/user/my models/Dam A.vnx"},
        {"/data/BRIDGE.VNX", true, "/data/BRIDGE.VNX"},        // capitals accepted
        {"/data/bridge.VnX", true, "/data/bridge.VnX"},
        {"/data/bridge", false, ""},                           // no extension
        {"/data/bridge.old.vnx", false, ""},                   // a further dot in the file name
        {"/data/bridge.txt", false, ""},                       // another extension
        {"/data/bridge.vnxx", false, ""},
        {"/data/v1.2/bridge.vnx", true, "/data/v1.2/bridge.vnx"}, // dots in folders do not count
        {"C:\\v1.2\\bridge.vnx", true, "C:\\v1.2\\bridge.vnx"},
        {"C:bridge.vnx", true, "C:bridge.vnx"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        char path[256] = "";
        EXPECT_EQ(parseModelCommandLine(c.line, path, sizeof(path)), c.accepted) << c.line;
        if (c.accepted) {
            EXPECT_STREQ(path, c.path) << c.line;
        }
    }
    char path[8];
    EXPECT_FALSE(parseModelCommandLine("/a/very/long/path/model.vnx", path, sizeof(path)));
    EXPECT_FALSE(parseModelCommandLine(nullptr, path, sizeof(path)));
}
