// The questions answered as a user would through the headless responder: the Yes/No
// confirmation, the O.K./Cancel dialog, the two edit questions of a solved model with
// their dialogs or the edit note, and the erasure of results they lead to.
#include <string>

#include "model/diagram_display_options.h"
#include "model/result_state.h"
#include "core/defaults.h"
#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/system.h"
#include "platform/window.h"
#include "shell/message_dialogs.h"
#include "shell/notices.h"
#include "shell/questions.h"
#include "shell/shell.h"
#include "support/headless_fixture.h"
#include "view/view_redraw.h"

namespace {

// Clicks a control of the dialog the modal loop shows, as a user would.
void clickControl(WindowHandle dialog, int32_t id)
{
    WindowHandle control = platGetDlgItem(dialog, id);
    ASSERT_NE(kNoWindow, control) << "control " << id;
    PlatRect rect;
    platGetClientRect(control, &rect);
    platHeadlessClickOn(control, rect.right / 2, rect.bottom / 2, kButtonLeft);
}

struct SeenDialog {
    std::string line4;    // text of control 4 when the dialog came up
    std::string title;    // text of control 9999, "" when absent
    uint8_t quiet = 0;    // gQuietUpdate while the dialog was up
    std::string icon;     // text of control 5 (the icon of the question dialogs)
};
SeenDialog gSeen;

// A responder that records what the dialog shows and clicks the button in `context`.
void recordAndClick(PlatModalLoop* loop, void* context)
{
    char text[256] = "";
    platGetDlgItemText(loop->window, 4, text, sizeof text);
    gSeen.line4 = text;
    text[0] = '\0';
    platGetDlgItemText(loop->window, 9999, text, sizeof text);
    gSeen.title = text;
    text[0] = '\0';
    platGetDlgItemText(loop->window, 5, text, sizeof text);
    gSeen.icon = text;
    gSeen.quiet = gQuietUpdate;
    clickControl(loop->window, (int32_t)(intptr_t)context);
}

class QuestionsTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        registerTestClass("QuestionsTestFrame", platDefWindowProc);
        gFrameWindow = platCreateWindow(0, "QuestionsTestFrame", "Frame",
                                        kWsOverlappedWindow | kWsVisible, 0, 0, 900, 700,
                                        kNoWindow, 0, nullptr);
        gMainViewWindow = platCreateWindow(0, "QuestionsTestFrame", "View",
                                           kWsOverlappedWindow | kWsVisible, 20, 40, 600, 500,
                                           kNoWindow, 0, nullptr);
        gSeen = SeenDialog();
        gResultState = kResultsNone;
        gFieldResultState = kResultsNone;
        gCoupledAnalysis = 0;
        gInstantDiagramUpdate = 0;
        gAskBeforeAttributeEdit = 0;
        gDocumentModified = 0;
        gEditErasesResults = 0;
        platResetBeepCount();
    }
    void TearDown() override
    {
        closeEditNote();
        gMainViewWindow = kNoWindow;
        gFrameWindow = kNoWindow;
        HeadlessTest::TearDown();
    }
    // Makes the model look solved.
    void solve() { gResultState = kResultsComplete; }
};

TEST_F(QuestionsTest, ConfirmationIsAYesNoWarningBroughtToTheFront)
{
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, "Confirmation", kIdYes, 1);
    EXPECT_TRUE(askConfirmation("Delete all?"));
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, "Confirmation", kIdNo, 1);
    EXPECT_FALSE(askConfirmation("Delete all?"));
    PlatModalRecord record;
    ASSERT_TRUE(platHeadlessGetModalRecord(0, &record));
    EXPECT_STREQ("Delete all?", record.text);
    EXPECT_EQ(kMbYesNo | kMbIconWarning | kMbSetForeground, record.style);
    EXPECT_EQ(0, gQuietUpdate);
    // Muting silences only the notice box.
    gNoticesMuted = 1;
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, "Confirmation", kIdYes, 1);
    EXPECT_TRUE(askConfirmation("Still asked"));
    gNoticesMuted = 0;
}

TEST_F(QuestionsTest, OkCancelDialogShowsTheTextAndAnswersByButton)
{
    platHeadlessAddModalHandler(kModalDialog, kOkCancelDialog, nullptr, recordAndClick,
                                (void*)(intptr_t)1, 1);
    EXPECT_TRUE(askOkCancel("Proceed with the split?"));
    EXPECT_EQ("Proceed with the split?", gSeen.line4);
    EXPECT_EQ(1, gSeen.quiet); // the runner keeps the other windows deaf meanwhile
    EXPECT_EQ(0, gQuietUpdate);

    platHeadlessAddModalHandler(kModalDialog, kOkCancelDialog, nullptr, recordAndClick,
                                (void*)(intptr_t)2, 1);
    EXPECT_FALSE(askTriangleAndQuad());
    EXPECT_EQ("Incompatible for the \"Quad only\" option!\nUse\"Triangle and Quad\" option?",
              gSeen.line4);
}

TEST_F(QuestionsTest, AMessageDialogThatCannotBeMadeAnswersNothing)
{
    expectDriverFailures();
    EXPECT_EQ(-1, runMessageDialog(12345, "x")); // no such template
    EXPECT_EQ(0, gQuietUpdate);
    EXPECT_STREQ("x", gMessageText);
}

TEST_F(QuestionsTest, ModifyOrNewAskedWhenThePreferenceSaysAsk)
{
    gAskBeforeAttributeEdit = 1;
    solve();
    struct Case { int button; int16_t answer; int16_t stateAfter; };
    const Case cases[] = {
        {3, kEditCancel, kResultsComplete}, // Cancel leaves the results alone
        {2, kEditNewSet, kResultsNone},     // New erases them
    };
    for (const Case& c : cases) {
        solve();
        gDocumentModified = 0;
        platHeadlessAddModalHandler(kModalDialog, kModifyOrNewErasedDialog, nullptr,
                                    recordAndClick, (void*)(intptr_t)c.button, 1);
        EXPECT_EQ(c.answer, askModifyOrNewSet("Boundary set 2", "line two", 0));
        EXPECT_EQ("Boundary set 2", gSeen.line4);
        EXPECT_EQ("Editing will erase the solved results!", gSeen.title);
        EXPECT_EQ("IDI_WARNING", gSeen.icon); // the icon is not taken for a message line
        EXPECT_EQ(c.stateAfter, gResultState);
        EXPECT_EQ(c.stateAfter == kResultsNone ? 1 : 0, gDocumentModified);
        EXPECT_EQ(kNoWindow, gEditNoteWindow);
    }
    EXPECT_EQ(2, platGetBeepCount());

    // Without results the plain dialog 391 is asked and nothing is erased.
    gResultState = kResultsNone;
    gDocumentModified = 0;
    platHeadlessAddModalHandler(kModalDialog, kModifyOrNewDialog, nullptr, recordAndClick,
                                (void*)(intptr_t)1, 1);
    EXPECT_EQ(kEditModify, askModifyOrNewSet("Load set 1", nullptr, 0));
    EXPECT_EQ("", gSeen.title);
    EXPECT_EQ(0, gDocumentModified);
}

TEST_F(QuestionsTest, ModifyOrNewOnlyNotifiesWhenThePreferenceSaysSo)
{
    solve();
    EXPECT_EQ(kEditModify, askModifyOrNewSet("Property set 3", "is modified.", 0));
    EXPECT_EQ(0, platHeadlessModalCount()); // nothing modal was shown
    ASSERT_NE(kNoWindow, gEditNoteWindow);
    char text[256];
    platGetDlgItemText(gEditNoteWindow, 9999, text, sizeof text);
    EXPECT_STREQ("The solved results has been erased by this action!", text);
    platGetDlgItemText(gEditNoteWindow, 4, text, sizeof text);
    EXPECT_STREQ("Property set 3", text);
    platGetDlgItemText(gEditNoteWindow, 5, text, sizeof text);
    EXPECT_STREQ("is modified.", text);
    EXPECT_EQ(kResultsNone, gResultState);
    EXPECT_EQ(1, gDocumentModified);
    EXPECT_EQ(0, gEditErasesResults); // consumed by the erasure
}

TEST_F(QuestionsTest, InstantDiagramsKeepTheResultsOfAModify)
{
    solve();
    gInstantDiagramUpdate = 1;
    EXPECT_EQ(kEditModify, askModifyOrNewSet("Load set 1", nullptr, 0));
    ASSERT_NE(kNoWindow, gEditNoteWindow);
    EXPECT_EQ(kNoWindow, platGetDlgItem(gEditNoteWindow, 9999)); // note 395, not 396
    EXPECT_EQ(kResultsComplete, gResultState);
}

TEST_F(QuestionsTest, GenerateNewSetCases)
{
    // Instant diagram updates: yes at once, no beep, no box, no note.
    solve();
    gInstantDiagramUpdate = 1;
    EXPECT_TRUE(askGenerateNewSet("a", "b", 0));
    EXPECT_EQ(0, platGetBeepCount());
    EXPECT_EQ(0, platHeadlessModalCount());
    EXPECT_EQ(kNoWindow, gEditNoteWindow);
    EXPECT_EQ(0, gEditErasesResults);
    EXPECT_EQ(kResultsComplete, gResultState);

    // Asked: No refuses and keeps the results.
    gInstantDiagramUpdate = 0;
    gAskBeforeAttributeEdit = 1;
    platHeadlessAddModalHandler(kModalDialog, kNewSetErasedDialog, nullptr, recordAndClick,
                                (void*)(intptr_t)2, 1);
    EXPECT_FALSE(askGenerateNewSet("Load set 4", nullptr, 0));
    EXPECT_EQ(kResultsComplete, gResultState);
    // Yes erases them.
    platHeadlessAddModalHandler(kModalDialog, kNewSetErasedDialog, nullptr, recordAndClick,
                                (void*)(intptr_t)1, 1);
    EXPECT_TRUE(askGenerateNewSet("Load set 4", nullptr, 0));
    EXPECT_EQ("Load set 4", gSeen.line4);
    EXPECT_EQ(kResultsNone, gResultState);
}

TEST_F(QuestionsTest, CoupledFieldEditErasesOnlyTheFieldResults)
{
    gCoupledAnalysis = 1;
    gResultState = kResultsComplete;
    gFieldResultState = kResultsComplete;
    EXPECT_TRUE(askGenerateNewSet("Field set", nullptr, 1));
    EXPECT_EQ(kResultsNone, gFieldResultState);
    EXPECT_EQ(kResultsComplete, gResultState);
}

} // namespace

namespace {

WindowHandle gDialogOwner = kNoWindow; // owner of the last dialog the responder saw

TEST_F(QuestionsTest, MessageDialogOverTheViewShowsTheLinesTheCallerFilled)
{
    copyMessageLine(gMessageText, "Nodes renumbered: 120");
    platHeadlessAddModalHandler(
        kModalDialog, kNewSetDialog, nullptr,
        [](PlatModalLoop* loop, void* context) {
            gDialogOwner = loop->owner;
            recordAndClick(loop, context);
        },
        (void*)(intptr_t)1, 1);
    EXPECT_EQ(1, runMessageDialogOverView(kNewSetDialog));
    EXPECT_EQ("Nodes renumbered: 120", gSeen.line4);
    EXPECT_EQ(gMainViewWindow, gDialogOwner);
    EXPECT_EQ(0, gSeen.quiet); // no quiet flag over the view
}

} // namespace
