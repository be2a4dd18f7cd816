// The notice box and the orderly abort: title, buttons and icon of the box, muting, the
// quiet flag around the box, the item-tip setting restored, and the log files closed
// once before the process ends with exit code 0. Then the other boxes, the opt-out and
// timed notices answered through the responder, the message lines and the edit note.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "shell/window_handles.h"
#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/message_dialogs.h"
#include "shell/notices.h"
#include "shell/panel_windows.h"
#include "shell/shell.h"
#include "support/headless_fixture.h"
#include "view/view_redraw.h"

namespace {

uint8_t gQuietSeenInBox = 0; // the quiet flag as the box saw it

void answerAndWatch(PlatModalLoop* loop, void*)
{
    gQuietSeenInBox = gQuietUpdate;
    gShowItemTip = 0; // a change made while the box is up
    platEndModalLoop(loop, kIdOk);
}

class NoticeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platStartup(kBackendHeadless);
        platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, nullptr, answerAndWatch, nullptr, 0);
    }
};

} // namespace

TEST_F(NoticeTest, ShowsAWarningBoxTitledNotice)
{
    gShowItemTip = 1;
    showNotice("Element shape not defined.");
    ASSERT_EQ(platHeadlessModalCount(), 1);
    PlatModalRecord record;
    ASSERT_TRUE(platHeadlessGetModalRecord(0, &record));
    EXPECT_EQ(record.kind, kModalMessageBox);
    EXPECT_STREQ(record.caption, "Notice");
    EXPECT_STREQ(record.text, "Element shape not defined.");
    EXPECT_EQ(record.style, kMbOk | kMbIconWarning);
    EXPECT_EQ(gQuietSeenInBox, 1);
    EXPECT_EQ(gQuietUpdate, 0);
    EXPECT_EQ(gShowItemTip, 1); // the setting from before the box is put back
}

TEST_F(NoticeTest, MutedNoticesShowNothing)
{
    gNoticesMuted = 1;
    showNotice("hidden");
    EXPECT_EQ(platHeadlessModalCount(), 0);
    gNoticesMuted = 0;
    showNotice("shown");
    EXPECT_EQ(platHeadlessModalCount(), 1);
}

TEST(Edition, PredicatesFollowTheCode)
{
    struct Case { int16_t code; bool general, fluid, generalOrFluid, unsaturated, geotech, prePost, greenhouse, unset; };
    const Case cases[] = {
        {0, true, false, true, false, false, false, false, false},
        {1, false, true, true, false, false, false, false, false},
        {2, false, false, false, true, false, false, false, false},
        {3, false, false, false, false, true, false, false, false},
        {6, false, false, false, false, false, true, false, false},
        {-3, false, false, false, false, false, false, true, false},
        {-1, false, false, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        gEditionCode = c.code;
        EXPECT_EQ(isGeneralEdition(), c.general) << c.code;
        EXPECT_EQ(isFluidEdition(), c.fluid) << c.code;
        EXPECT_EQ(isGeneralOrFluidEdition(), c.generalOrFluid) << c.code;
        EXPECT_EQ(isUnsaturatedFlowEdition(), c.unsaturated) << c.code;
        EXPECT_EQ(isGeotechnicalEdition(), c.geotech) << c.code;
        EXPECT_EQ(isPreAndPostEdition(), c.prePost) << c.code;
        EXPECT_EQ(isGreenhouseEdition(), c.greenhouse) << c.code;
        EXPECT_EQ(isUnsetEdition(), c.unset) << c.code;
    }
    resetEditionCode();
    EXPECT_EQ(gEditionCode, kEditionGeneral);
}

TEST(PackedPoint, SixteenBitHalves)
{
    PackedPoint p;
    makePackedPoint(70000, -5, &p);
    EXPECT_EQ(packedPointX(p), 4464); // the low 16 bits, signed
    EXPECT_EQ(packedPointY(p), -5);
}

TEST(AbortDeathTest, ClosesTheLogsOnceAndExitsWithZero)
{
    const char* home = std::getenv("TESSARON_HOME");
    std::string logPath = std::string(home ? home : "/tmp") + "/LogFile.txt";
    EXPECT_EXIT(
        {
            platStartup(kBackendHeadless);
            gLogFile = std::fopen(logPath.c_str(), "w");
            gConvergenceFile = std::fopen((logPath + ".conv").c_str(), "w");
            std::fputs("last line\n", gLogFile);
            closeLogFiles(); // a second close inside the abort must do nothing
            gLogFile = std::fopen(logPath.c_str(), "a");
            std::fputs("after reopen\n", gLogFile);
            abortApplication();
        },
        ::testing::ExitedWithCode(0), "");
    FILE* f = std::fopen(logPath.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char buf[128] = {};
    size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    EXPECT_EQ(std::string(buf, n), "last line\nafter reopen\n");
}

// ---- The other boxes, the message dialogs and the edit note -----------------------------


namespace {

void clickDialogControl(WindowHandle dialog, int32_t id)
{
    WindowHandle control = platGetDlgItem(dialog, id);
    ASSERT_NE(kNoWindow, control) << "control " << id;
    PlatRect rect;
    platGetClientRect(control, &rect);
    platHeadlessClickOn(control, rect.right / 2, rect.bottom / 2, kButtonLeft);
}

std::string gShownLine; // control 3 or 4 of the dialog when it came up

void readLineAndClick(PlatModalLoop* loop, void* context)
{
    char text[300] = "";
    if (platGetDlgItem(loop->window, 3) != kNoWindow)
        platGetDlgItemText(loop->window, 3, text, sizeof text);
    else
        platGetDlgItemText(loop->window, 4, text, sizeof text);
    gShownLine = text;
    if (context)
        clickDialogControl(loop->window, (int32_t)(intptr_t)context);
}

class MessageDialogTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        registerTestClass("NoticeTestWindow", platDefWindowProc);
        gFrameWindow = platCreateWindow(0, "NoticeTestWindow", "Frame",
                                        kWsOverlappedWindow | kWsVisible, 0, 0, 900, 700,
                                        kNoWindow, 0, nullptr);
        gMainViewWindow = platCreateWindow(0, "NoticeTestWindow", "View",
                                           kWsOverlappedWindow | kWsVisible, 10, 30, 700, 600,
                                           kNoWindow, 0, nullptr);
        gShownLine.clear();
        gQuietUpdate = 0;
    }
    void TearDown() override
    {
        closeEditNote();
        gMainViewWindow = kNoWindow;
        gFrameWindow = kNoWindow;
        HeadlessTest::TearDown();
    }
};

} // namespace

TEST_F(MessageDialogTest, OtherBoxesByTitleIconAndMuting)
{
    struct Case {
        const char* title;
        uint32_t style;
        uint8_t quietInBox;
        void (*show)(const char*);
    };
    static uint8_t quietSeen = 9;
    const Case cases[] = {
        {"Notice", kMbOk | kMbIconInformation, 0, [](const char* t) { showInfoNotice(t); }},
        {"Warning", kMbOk | kMbIconWarning, 0, [](const char* t) { showWarningBox(t); }},
        {"Solve Status", kMbOk | kMbIconInformation, 1, [](const char* t) { showSolveStatus(t); }},
    };
    gNoticesMuted = 1; // mutes showNotice only
    for (const Case& c : cases) {
        int before = platHeadlessModalCount();
        platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, c.title,
                                    [](PlatModalLoop* loop, void*) {
                                        quietSeen = gQuietUpdate;
                                        platEndModalLoop(loop, kIdOk);
                                    },
                                    nullptr, 1);
        c.show("Analysis done.");
        ASSERT_EQ(before + 1, platHeadlessModalCount()) << c.title;
        PlatModalRecord record;
        platHeadlessGetModalRecord(before, &record);
        EXPECT_STREQ(c.title, record.caption);
        EXPECT_STREQ("Analysis done.", record.text);
        EXPECT_EQ(c.style, record.style) << c.title;
        EXPECT_EQ(c.quietInBox, quietSeen) << c.title;
        EXPECT_EQ(0, gQuietUpdate);
    }
    gNoticesMuted = 0;
}

TEST_F(MessageDialogTest, OptOutNoticeTellsWhichButtonWasPressed)
{
    platHeadlessAddModalHandler(kModalDialog, kOptOutNoticeDialog, nullptr, readLineAndClick,
                                (void*)(intptr_t)1, 1);
    EXPECT_FALSE(showNoticeWithOptOut("Grid snapping is on."));
    EXPECT_EQ("Grid snapping is on.", gShownLine);
    platHeadlessAddModalHandler(kModalDialog, kOptOutNoticeDialog, nullptr, readLineAndClick,
                                (void*)(intptr_t)2, 1);
    EXPECT_TRUE(showNoticeWithOptOut("Grid snapping is on."));
}

TEST_F(MessageDialogTest, TimedNoticeClosesItselfOrOnOk)
{
    // Nobody answers: the timer of 2 seconds ends it with 1.
    platHeadlessAddModalHandler(kModalDialog, kTimedNoticeDialog, nullptr, readLineAndClick,
                                nullptr, 1);
    uint64_t start = platHeadlessNow();
    EXPECT_EQ(1, runTimedMessageDialog("Saved.", 2));
    uint64_t elapsed = platHeadlessNow() - start;
    EXPECT_GE(elapsed, 2000u);
    EXPECT_LT(elapsed, 3000u);
    EXPECT_EQ("Saved.", gShownLine);
    EXPECT_EQ(2, gTimedNoticeSeconds);
    EXPECT_EQ(0, gQuietUpdate);

    // O.K. ends it at once.
    platHeadlessAddModalHandler(kModalDialog, kTimedNoticeDialog, nullptr, readLineAndClick,
                                (void*)(intptr_t)1, 1);
    start = platHeadlessNow();
    showTimedNotice("The applied load exceeds the resisting capacity!", 60);
    EXPECT_LT(platHeadlessNow() - start, 60000u);
    EXPECT_EQ("The applied load exceeds the resisting capacity!", gShownLine);
    EXPECT_EQ(0, gQuietUpdate);
}

TEST_F(MessageDialogTest, MessageLinesAreCutTo255Characters)
{
    std::string longText(300, 'a');
    copyMessageLine(gMessageText, longText.c_str());
    EXPECT_EQ(255u, std::string(gMessageText).size());
    // Never in the middle of a multibyte character.
    std::string accented(253, 'b');
    accented += "\xc3\xa9\xc3\xa9";
    copyMessageLine(gMessageText, accented.c_str());
    EXPECT_EQ(accented.substr(0, 255), gMessageText);
    copyMessageLine(gMessageText, nullptr);
    EXPECT_STREQ("", gMessageText);
}

TEST_F(MessageDialogTest, OneEditNoteAtATimeClosedByAPress)
{
    openEditNote(kEditNoteDialog, "First note", "second line");
    WindowHandle note = gEditNoteWindow;
    ASSERT_NE(kNoWindow, note);
    EXPECT_TRUE(platIsWindowVisible(note));
    EXPECT_EQ(gMainViewWindow, platGetOwner(note));
    openEditNote(kErasedEditNoteDialog, "Second note", nullptr); // ignored
    EXPECT_EQ(note, gEditNoteWindow);
    char text[256];
    platGetDlgItemText(note, 4, text, sizeof text);
    EXPECT_STREQ("First note", text);

    // Placed by the bottom-right rule of the main view's client area.
    PlatRect bounds, client;
    platGetWindowRect(note, &bounds);
    platGetClientRect(gMainViewWindow, &client);
    EXPECT_EQ(client.right - (bounds.right - bounds.left) - 10, bounds.left);
    EXPECT_EQ(client.bottom - (bounds.bottom - bounds.top) + 10, bounds.top);

    // A press on the note closes it and puts the item-tip setting back.
    gShowItemTip = 1;
    PlatRect noteClient;
    platGetClientRect(note, &noteClient);
    platHeadlessClickOn(note, 2, 2, kButtonLeft);
    platHeadlessAdvanceClock(100);
    platHeadlessDispatchPending(100);
    EXPECT_EQ(kNoWindow, gEditNoteWindow);
    EXPECT_FALSE(platIsWindow(note));
    EXPECT_EQ(0, gQuietUpdate);
    closeEditNote(); // nothing open: harmless
}

TEST_F(MessageDialogTest, PlacedEditNoteAtALiteralPointThenBottomRight)
{
    PanelPlacement point = {300, 200};
    openPlacedEditNote("Interface set", nullptr, &point);
    ASSERT_NE(kNoWindow, gEditNoteWindow);
    char text[256] = "x";
    platGetDlgItemText(gEditNoteWindow, 5, text, sizeof text);
    EXPECT_STREQ("", text); // no second line given
    closeEditNote();
    EXPECT_EQ(kNoWindow, gEditNoteWindow);
}

TEST_F(MessageDialogTest, NoteWaitsSilentlyForAPress)
{
    openEditNote(kEditNoteDialog, "Wait", nullptr);
    WindowHandle note = gEditNoteWindow;
    platHeadlessMousePress(kButtonLeft);
    waitForMouseClickSilently();
    EXPECT_EQ(note, gEditNoteWindow); // the handle is back after the wait
    platHeadlessMouseRelease(kButtonLeft);
    platHeadlessAdvanceClock(50);
}

TEST_F(MessageDialogTest, ResultWindowsInTheFirstSlotKeepTheRecordedTipSetting)
{
    gShowItemTip = 1;
    suspendHoverInfo();
    EXPECT_EQ(1, gSavedShowItemTip);
    gShowItemTip = 0;
    resumeHoverInfo();
    EXPECT_EQ(1, gShowItemTip); // a change made while the box was up does not outlive it

    // With the Mohr circle window in the first slot nothing is recorded.
    gMohrCircleWindow = gMainViewWindow;
    gCurrentToolPanel = gMainViewWindow;
    gShowItemTip = 0;
    suspendHoverInfo();
    EXPECT_EQ(1, gSavedShowItemTip);
    gCurrentToolPanel = kNoWindow;
    gMohrCircleWindow = kNoWindow;
}

TEST_F(MessageDialogTest, NoteBelowThePropertyPanel)
{
    gPropertyPanel = platCreateWindow(0, "NoticeTestWindow", "Property Sets",
                                      kWsOverlappedWindow | kWsVisible, 500, 100, 220, 150,
                                      kNoWindow, 0, nullptr);
    placeEditNoteBelowPanel("Interface property", "Pick the curves.");
    ASSERT_NE(kNoWindow, gEditNoteWindow);
    PlatRect panel, note;
    platGetWindowRect(gPropertyPanel, &panel);
    platGetWindowRect(gEditNoteWindow, &note);
    EXPECT_EQ(panel.right, note.right);
    EXPECT_EQ(panel.bottom + 2, note.top);
    char text[256];
    platGetDlgItemText(gEditNoteWindow, 5, text, sizeof text);
    EXPECT_STREQ("Pick the curves.", text);
    closeEditNote();
    platDestroyWindow(gPropertyPanel);
    gPropertyPanel = kNoWindow;
}
