// Documents, driven inside the running program: Close with the save question answered
// Save, Don't Save and Cancel through the responder, the question's text and the titles,
// Quit leaving the document open, the document's windows closed with it, the codes with
// which the File, Import and Save As Text commands end the running command, and the switch
// between the subjects of a coupled model.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/documents.h"
#include "app/project_info.h"
#include "app/startup.h"
#include "attributes/project_setup_dialog.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "interaction/edit_mode.h"
#include "model/analysis_settings.h"
#include "model/result_state.h"
#include "platform/common_dialogs.h"
#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/message.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "shell/frame_window.h"
#include "shell/menus.h"
#include "shell/panel_windows.h"
#include "shell/shell.h"
#include "shell/window_handles.h"
#include "shell/window_helpers.h"
#include "view/view_redraw.h"
#include "support/headless_fixture.h"

namespace {

// ---- The user's answers to the save question --------------------------------------------

std::vector<int> gAnswers;             // buttons to press, one per question, in order
std::vector<std::string> gQuestions;   // the message line of every question shown

// Reads the question's message line and presses the next button of gAnswers.
void answerSaveQuestion(PlatModalLoop* loop, void*)
{
    char text[300] = "";
    platGetDlgItemText(loop->window, 4, text, sizeof text);
    gQuestions.push_back(text);
    int button = gAnswers.empty() ? 2 : gAnswers.front();
    if (!gAnswers.empty())
        gAnswers.erase(gAnswers.begin());
    platSendMessage(loop->window, kMsgCommand, (uintptr_t)button, 0);
}

// ---- Savers the model-file services would install ----------------------------------------

int gSaveCalls = 0;        // saves asked for
int gSaveFailures = 0;     // the first n saves fail

bool recordingSaver()
{
    gSaveCalls++;
    if (gSaveFailures > 0) {
        gSaveFailures--;
        return false;
    }
    gDocumentModified = 0;
    return true;
}

// ---- Running the program around a scenario -----------------------------------------------

std::function<void()> gScenario; // what the user does once the program waits for input
bool gScenarioRan = false;       // the scenario ran

int runScenarioThenClose(void*)
{
    if (gScenarioRan)
        return 0;
    gScenarioRan = true;
    gScenario();
    gAnswers.assign(4, 3); // the closing frame may ask once more: "Don't Save"
    platPostMessage(gFrameWindow, kMsgClose, 0, 0);
    return 1;
}

class DocumentTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        gAnswers.clear();
        gQuestions.clear();
        gSaveCalls = 0;
        gSaveFailures = 0;
        gScenarioRan = false;
        platHeadlessAddModalHandler(kModalDialog, kSaveQuestionDialog, nullptr, answerSaveQuestion,
                                    nullptr, 0);
    }

    // Starts the program, runs the scenario when it waits for input, then closes it.
    void runProgramWith(std::function<void()> scenario)
    {
        gScenario = scenario;
        platHeadlessSetIdleHandler(runScenarioThenClose, nullptr);
        runApplication(nullptr, nullptr, nullptr, kSwShowNormal);
        ASSERT_TRUE(gScenarioRan);
    }

    // A document as the open or new commands leave it, with unsaved changes or not.
    static void openDocument(const char* name, bool modified)
    {
        std::strcpy(gDocumentName, name);
        showDocumentTitle();
        gDocumentModified = modified ? 1 : 0;
    }

    static std::string captionOf(WindowHandle window)
    {
        char text[300] = "";
        platGetWindowText(window, text, sizeof text);
        return text;
    }
};

// Records the code a running command's clean-up is given.
std::vector<int16_t> gCleanUpCodes;
void recordCleanUp(int16_t next)
{
    gCleanUpCodes.push_back(next);
}

} // namespace

TEST_F(DocumentTest, TitlesShowTheDocumentNameOrUntitled)
{
    runProgramWith([] {
        openDocument("", false);
        ASSERT_NE(gMainViewWindow, kNoWindow);
        EXPECT_EQ(captionOf(gMainViewWindow), "untitled");
        EXPECT_EQ(captionOf(gFrameWindow), std::string(gTitlePrefix) + "untitled");
        WindowHandle view = gMainViewWindow;
        openDocument("beam.vnx", false);
        EXPECT_EQ(gMainViewWindow, view); // the existing view is renamed, not made again
        EXPECT_EQ(captionOf(gMainViewWindow), "beam.vnx");
        EXPECT_EQ(captionOf(gFrameWindow), std::string(gTitlePrefix) + "beam.vnx");
    });
}

TEST_F(DocumentTest, CloseWithoutChangesAsksNothing)
{
    runProgramWith([] {
        openDocument("beam.vnx", false);
        fileMenuCommand(21);
        EXPECT_TRUE(gQuestions.empty());
        EXPECT_EQ(gMainViewWindow, kNoWindow);
        EXPECT_EQ(captionOf(gFrameWindow), std::string(gTitlePrefix));
    });
}

TEST_F(DocumentTest, CloseOfAModifiedDocumentFollowsTheAnswer)
{
    struct Case {
        const char* name;         // what the user does
        std::vector<int> answers; // buttons pressed, question by question
        int saveFailures;         // saves that fail before one succeeds
        bool installSaver;        // the model-file saver is installed
        bool closed;              // the document is closed afterwards
        size_t questions;         // questions shown
        int saves;                // saves asked for
    } cases[] = {
        {"Cancel keeps everything open", {2}, 0, true, false, 1, 0},
        {"Don't Save closes", {3}, 0, true, true, 1, 0},
        {"Save saves, then closes", {1}, 0, true, true, 1, 1},
        {"a failed save asks again", {1, 2}, 1, true, false, 2, 1},
        {"a failed save, then Don't Save", {1, 3}, 1, true, true, 2, 1},
        {"no saver yet: the save fails and the question returns", {1, 2}, 0, false, false, 2, 0},
    };
    runProgramWith([&cases] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            gAnswers = c.answers;
            gQuestions.clear();
            gSaveCalls = 0;
            gSaveFailures = c.saveFailures;
            setDocumentRoutine(kSaveModelCommand, c.installSaver ? recordingSaver : nullptr);
            openDocument("beam.vnx", true);
            gResultState = kResultsComplete;
            fileMenuCommand(21);
            EXPECT_EQ(gMainViewWindow == kNoWindow, c.closed);
            EXPECT_EQ(gQuestions.size(), c.questions);
            EXPECT_EQ(gSaveCalls, c.saves);
            if (!c.closed) {
                EXPECT_EQ(gDocumentModified, 1);
                EXPECT_EQ(gResultState, kResultsComplete);
                gDocumentModified = 0;
                fileMenuCommand(21); // close it quietly for the next case
            } else {
                EXPECT_EQ(gDocumentModified, 0);
            }
            for (const std::string& question : gQuestions)
                EXPECT_EQ(question, "beam.vnx?");
        }
    });
}

TEST_F(DocumentTest, DontSaveMarksTheResultsAbsent)
{
    runProgramWith([] {
        openDocument("", true);
        gResultState = kResultsComplete;
        gAnswers = {3};
        fileMenuCommand(21);
        EXPECT_EQ(gResultState, kResultsNone);
        ASSERT_EQ(gQuestions.size(), 1u);
        EXPECT_EQ(gQuestions[0], "untitled?");
        // Without unsaved changes the results stay.
        openDocument("solved.vnx", false);
        gResultState = kResultsComplete;
        fileMenuCommand(21);
        EXPECT_EQ(gResultState, kResultsComplete);
    });
}

TEST_F(DocumentTest, QuitFollowsTheAnswerAndLeavesTheDocumentOpen)
{
    runProgramWith([] {
        openDocument("beam.vnx", true);
        gAnswers = {2};
        fileMenuCommand(22);
        EXPECT_EQ(gClosingProgram, 0); // Cancel: the program goes on
        EXPECT_NE(gMainViewWindow, kNoWindow);
        gAnswers = {3};
        fileMenuCommand(22);
        EXPECT_EQ(gClosingProgram, 1); // Don't Save: the program ends...
        EXPECT_NE(gMainViewWindow, kNoWindow); // ...without closing the document first
        EXPECT_EQ(gDocumentModified, 1);
    });
}

TEST_F(DocumentTest, FileCommandsEndTheRunningCommandWithTheirCode)
{
    struct Case {
        void (*handler)(int16_t);
        int16_t position;
        int16_t code; // 0: the running command goes on
    } cases[] = {
        {fileMenuCommand, 1, -101},  {fileMenuCommand, 2, -102},  {fileMenuCommand, 5, -104},
        {fileMenuCommand, 7, -105},  {fileMenuCommand, 8, -106},  {fileMenuCommand, 10, 0},
        {fileMenuCommand, 11, -107}, {fileMenuCommand, 13, -109}, {fileMenuCommand, 15, 0},
        {fileMenuCommand, 16, -108}, {fileMenuCommand, 18, -110}, {fileMenuCommand, 19, 0},
        {fileMenuCommand, 21, -114}, {fileMenuCommand, 22, -115},
        {importMenuCommand, 1, -103}, {importMenuCommand, 3, -103},
        {saveAsTextMenuCommand, 1, -107}, {saveAsTextMenuCommand, 2, -107},
        {saveAsTextMenuCommand, 3, 0},
        {greenhouseFileMenuCommand, 7, -107}, {greenhouseFileMenuCommand, 8, -107},
        {greenhouseFileMenuCommand, 17, -114}, {greenhouseFileMenuCommand, 15, 0},
    };
    runProgramWith([&cases] {
        const int16_t running = -222; // a command with a tool window
        installCommandCleanUp(running, recordCleanUp, 0);
        PlatCommonDialogAnswer cancel = {};
        cancel.cancel = 1; // the file dialogs of Open, Save and Save As are cancelled
        platHeadlessAddCommonDialogAnswer(kCommonDialogOpenFile, &cancel, 0);
        platHeadlessAddCommonDialogAnswer(kCommonDialogSaveFile, &cancel, 0);
        platHeadlessAddCommonDialogAnswer(kCommonDialogPageSetup, &cancel, 0); // Page Setup and Print too
        platHeadlessAddCommonDialogAnswer(kCommonDialogPrint, &cancel, 0);
        // New and Project Setup show the Project Setup dialog: it is cancelled too.
        platHeadlessAddModalAnswer(kModalDialog, kProjectSetupViscoDialog, nullptr, -1, 0);
        // Get Info shows the Project Information dialog: closed with O.K.
        platHeadlessAddModalAnswer(kModalDialog, kProjectInfoDialog, nullptr, 1, 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.position);
            gCleanUpCodes.clear();
            gCurrentModeId = running;
            c.handler(c.position);
            if (c.code == 0) {
                EXPECT_TRUE(gCleanUpCodes.empty());
            } else {
                ASSERT_EQ(gCleanUpCodes.size(), 1u);
                EXPECT_EQ(gCleanUpCodes[0], c.code);
            }
        }
    });
    EXPECT_EQ(fileMenuEndCode(22), kCodeQuit);
    EXPECT_EQ(fileMenuEndCode(6), 0);
}

TEST_F(DocumentTest, AppendingSolvedDataIsRefusedForMultiStageModels)
{
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
    int16_t savedStages = gMultiStageOn;
    gMultiStageOn = 1;
    fileMenuCommand(5);
    gMultiStageOn = savedStages;
    PlatModalRecord record;
    ASSERT_TRUE(platHeadlessGetModalRecord(0, &record));
    EXPECT_STREQ(record.text, "This version of Tessaron does not support appending data to multi-stage models.");
}

TEST_F(DocumentTest, InstalledRoutinesRunForTheirItems)
{
    static int calls[kDocumentRoutineCount];
    std::memset(calls, 0, sizeof calls);
    setDocumentRoutine(kNewModelCommand, [] { calls[kNewModelCommand]++; return true; });
    setDocumentRoutine(kOpenModelCommand, [] { calls[kOpenModelCommand]++; return true; });
    setDocumentRoutine(kSaveModelAs, [] { calls[kSaveModelAs]++; return true; });
    setDocumentRoutine(kImportDxfDrawing, [] { calls[kImportDxfDrawing]++; return true; });
    setDocumentRoutine(kRunProjectSetupDialog, [] { calls[kRunProjectSetupDialog]++; return false; });
    setDocumentRoutine(kRestoreSavedProjectSetup, [] { calls[kRestoreSavedProjectSetup]++; return true; });
    setDocumentRoutine(kApplyProjectSetup, [] { calls[kApplyProjectSetup]++; return true; });
    gEditionCode = kEditionGeneral;
    fileMenuCommand(1);
    fileMenuCommand(2);
    fileMenuCommand(8);
    importMenuCommand(3);
    fileMenuCommand(13); // the set-up is cancelled: its settings are put back
    EXPECT_EQ(calls[kNewModelCommand], 1);
    EXPECT_EQ(calls[kOpenModelCommand], 1);
    EXPECT_EQ(calls[kSaveModelAs], 1);
    EXPECT_EQ(calls[kImportDxfDrawing], 1);
    EXPECT_EQ(calls[kRunProjectSetupDialog], 1);
    EXPECT_EQ(calls[kRestoreSavedProjectSetup], 1);
    EXPECT_EQ(calls[kApplyProjectSetup], 0);
}

TEST_F(DocumentTest, SwitchSessionExchangesTheSubjectsOfACoupledModel)
{
    static int swaps = 0;
    setDocumentRoutine(kSwapSubjectPropertySets, [] { swaps++; return true; });
    // Without a field analysis type the switch does nothing.
    gStructAnalysisType = 1;
    gFieldAnalysisType = kNoAnalysisType;
    gCoupledSubject = kSubjectStructure;
    gAnalysisType = 1;
    gAnalysisFamily = 0;
    gResultState = kResultsComplete;
    gFieldResultState = kResultsNone;
    switchSessionCommand(1);
    EXPECT_EQ(gCoupledSubject, kSubjectStructure);
    EXPECT_EQ(gResultState, kResultsComplete);
    EXPECT_EQ(swaps, 0);

    struct Case {
        int16_t fieldType;
        int16_t family;
    } cases[] = {{13, kAnalysisFamilySeepage}, {10, kAnalysisFamilyHeat}, {21, kAnalysisFamilyHeat}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fieldType);
        gFieldAnalysisType = c.fieldType;
        gCleanUpCodes.clear();
        gCurrentModeId = -222;
        installCommandCleanUp(-222, recordCleanUp, 0);
        switchSessionCommand(1); // to the field
        EXPECT_EQ(gCoupledSubject, kSubjectField);
        EXPECT_EQ(gAnalysisType, c.fieldType);
        EXPECT_EQ(gAnalysisFamily, c.family);
        EXPECT_EQ(gResultState, kResultsNone);        // the field's state is now the current one
        EXPECT_EQ(gFieldResultState, kResultsComplete);
        ASSERT_EQ(gCleanUpCodes.size(), 1u);
        EXPECT_EQ(gCleanUpCodes[0], 0);               // the running command closes unconditionally
        int swapsBefore = swaps;
        switchSessionCommand(1);                      // already the field: nothing
        EXPECT_EQ(swaps, swapsBefore);
        switchSessionCommand(2);                      // back to "Structure"
        EXPECT_EQ(gCoupledSubject, kSubjectStructure);
        EXPECT_EQ(gAnalysisType, 1);
        EXPECT_EQ(gAnalysisFamily, 0);
        EXPECT_EQ(gResultState, kResultsComplete);
        EXPECT_EQ(gFieldResultState, kResultsNone);
    }
    EXPECT_EQ(swaps, 6);
    gCurrentModeId = 0;
}

TEST_F(DocumentTest, FrameResultsOfACoupledPassAreReadUnderTheStructuralType)
{
    static std::vector<int16_t> typesWhileReading;
    static int swaps = 0;
    typesWhileReading.clear();
    setDocumentRoutine(kSwapSubjectPropertySets, [] { swaps++; return true; });
    setDocumentRoutine(kReadStoredFrameResults, [] {
        typesWhileReading.push_back(gAnalysisType);
        return true;
    });
    gStructAnalysisType = 8;
    gFieldAnalysisType = 13;
    gAnalysisType = 13;
    gAnalysisFamily = kAnalysisFamilySeepage;
    gResultState = kResultsComplete;
    gSolvedCoupled = 1;
    reloadFrameResults();
    ASSERT_EQ(typesWhileReading.size(), 1u);
    EXPECT_EQ(typesWhileReading[0], 8); // read as the structure
    EXPECT_EQ(gAnalysisType, 13);        // and back to the field afterwards
    EXPECT_EQ(swaps, 2);
    // Solved in separate passes: no exchange.
    gSolvedCoupled = 0;
    reloadFrameResults();
    EXPECT_EQ(typesWhileReading.back(), 13);
    EXPECT_EQ(swaps, 2);
    // Without results nothing is read.
    gResultState = kResultsNone;
    reloadFrameResults();
    EXPECT_EQ(typesWhileReading.size(), 2u);
}

TEST_F(DocumentTest, QuitFromTheMenuEndsTheProgramWithoutClosingTheDocument)
{
    static int closes = 0;    // documents closed (the last step of a close)
    static int idleCalls = 0; // waits for input
    closes = 0;
    idleCalls = 0;
    setDocumentRoutine(kFreeFlowPaths, [] { closes++; return true; });
    gAnswers = {3};
    platHeadlessSetIdleHandler(
        [](void*) -> int {
            if (idleCalls++ > 0)
                return 0; // still running after Quit
            openDocument("beam.vnx", true);
            platPostMessage(gFrameWindow, kMsgCommand, 118, 0); // File > Quit
            return 1;
        },
        nullptr);
    EXPECT_EQ(runApplication(nullptr, nullptr, nullptr, kSwShowNormal), 0);
    EXPECT_EQ(idleCalls, 1);
    EXPECT_EQ(gClosingProgram, 1);
    EXPECT_EQ(closes, 0);
    ASSERT_EQ(gQuestions.size(), 1u);
    EXPECT_EQ(gQuestions[0], "beam.vnx?");
}

TEST_F(DocumentTest, CloseFromTheMenuClosesTheDocument)
{
    runProgramWith([] {
        openDocument("beam.vnx", true);
        gAnswers = {3};
        dispatchMenuItem(401, 21, 1); // File > Close
        EXPECT_EQ(gMainViewWindow, kNoWindow);
        EXPECT_EQ(gQuestions.size(), 1u);
    });
}

TEST_F(DocumentTest, CloseTakesTheDocumentsWindowsAndPanelsWithIt)
{
    runProgramWith([] {
        openDocument("beam.vnx", false);
        PlatRect rect = {10, 10, 200, 200};
        gAerialWindow = openAuxWindow("Aerial View", rect, 0);
        gEigenModesWindow = openAuxWindow("Eigen Modes", rect, 0);
        gCurrentToolPanel = openAuxWindow("panel", rect, 0);
        WindowHandle opened[] = {gAerialWindow, gEigenModesWindow, gCurrentToolPanel};
        for (WindowHandle window : opened)
            ASSERT_TRUE(platIsWindow(window));
        fileMenuCommand(21);
        for (WindowHandle window : opened)
            EXPECT_FALSE(platIsWindow(window));
        EXPECT_EQ(gAerialWindow, kNoWindow);
        EXPECT_EQ(gEigenModesWindow, kNoWindow);
        EXPECT_EQ(gCurrentToolPanel, kNoWindow);
    });
}
