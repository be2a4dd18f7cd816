// The model file commands as a user meets them in the running program: Save of an
// untitled model asking for a name, Save in place, New with the save question, Open
// through the dialog and the command line, a refused file leaving the open model alone,
// a blocked work file keeping the old file, and the work file around a solve with the
// results committed into the model file (or the model file untouched when none came).
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "model/result_state.h"
#include "test_model_file_support.h"

#include "app/documents.h"
#include "app/model_file_commands.h"
#include "app/startup.h"
#include "core/objects.h"
#include "files/buffered_stream.h"
#include "files/result_file.h"
#include "files/work_file.h"
#include "platform/common_dialogs.h"
#include "platform/message.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "shell/frame_window.h"
#include "shell/open_by_record.h"
#include "view/view_redraw.h"

using namespace modelfile;

namespace {

std::function<void()> gScenario; // what the user does once the program waits for input
bool gScenarioRan = false;       // the scenario ran
std::vector<int> gAnswers;       // buttons for the save questions, in order

int runScenarioThenClose(void*)
{
    if (gScenarioRan)
        return 0;
    gScenarioRan = true;
    gScenario();
    gDocumentModified = 0; // closing asks nothing more
    platPostMessage(gFrameWindow, kMsgClose, 0, 0);
    return 1;
}

void answerSaveQuestion(PlatModalLoop* loop, void*)
{
    int button = gAnswers.empty() ? 2 : gAnswers.front();
    if (!gAnswers.empty())
        gAnswers.erase(gAnswers.begin());
    platSendMessage(loop->window, kMsgCommand, (uintptr_t)button, 0);
}

// The project set-up of New, confirmed by the user.
bool acceptProjectSetup()
{
    return true;
}

// The model settings the test model is built under.
void setModelKind()
{
    gModelDimension = 3;
    gNodeMergingOn = 0;
    gEditionCode = kEditionGeneral;
    gAnalysisType = 5;
    gAnalysisFamily = 0;
    gStructAnalysisType = 5;
    gFieldAnalysisType = kNoAnalysisType;
}

// The next file dialog of the kind answers `name` (or cancels for null).
void answerFileDialog(int kind, const char* name)
{
    PlatCommonDialogAnswer answer = {};
    if (name)
        std::snprintf(answer.path, sizeof answer.path, "%s", name);
    else
        answer.cancel = 1;
    platHeadlessAddCommonDialogAnswer(kind, &answer, 1);
}

std::string mainViewTitle()
{
    char text[300] = "";
    if (gMainViewWindow != kNoWindow)
        platGetWindowText(gMainViewWindow, text, sizeof text);
    return text;
}

class ModelFileCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        platStartup(kBackendHeadless);
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
        platHeadlessAddModalHandler(kModalDialog, kSaveQuestionDialog, nullptr, answerSaveQuestion, nullptr, 0);
        home_ = platGetHomeFolder();
        platSetCurrentFolder(home_.c_str());
        gScenarioRan = false;
        gAnswers.clear();
    }

    void runProgram(const char* commandLine, std::function<void()> scenario)
    {
        gScenario = scenario;
        platHeadlessSetIdleHandler(runScenarioThenClose, nullptr);
        runApplication(nullptr, nullptr, commandLine, kSwShowNormal);
        ASSERT_TRUE(gScenarioRan);
    }

    std::string home_; // working folder
};

} // namespace

TEST_F(ModelFileCommands, SaveNewAndOpenThroughTheFileMenu)
{
    runProgram(nullptr, [&] {
        setModelKind();
        resetModelFormatState();
        showDocumentTitle();
        buildTestModel();
        gDocumentModified = 1;

        // Save of an untitled model is Save As.
        answerFileDialog(kCommonDialogSaveFile, "beam");
        fileMenuCommand(7);
        EXPECT_STREQ(gDocumentName, "beam.vnx");
        EXPECT_EQ(mainViewTitle(), "beam.vnx");
        EXPECT_EQ(gLastOperationCode, kCodeSaveModelAs);
        EXPECT_EQ(gDocumentModified, 0);
        EXPECT_FALSE(platFileExists(homePath(kWorkFileName).c_str()));
        EXPECT_EQ(std::string(gModelFolder), home_);

        // An edit saved in place, without a dialog.
        const double at[3] = {5, 6, 7};
        appendNodeAt(at);
        gDocumentModified = 1;
        int dialogs = platHeadlessModalCount();
        fileMenuCommand(7);
        EXPECT_EQ(gLastOperationCode, kCodeSaveModel);
        EXPECT_EQ(gDocumentModified, 0);
        EXPECT_FALSE(platFileExists(homePath(kWorkFileName).c_str()));
        EXPECT_EQ(platHeadlessModalCount(), dialogs);
        const std::string saved = describeModel();

        // New: the save question of the changed model ("Don't Save"), then an empty model.
        clearTestModel(); // the test's own element records are freed here, not by the close
        setDocumentRoutine(kRunProjectSetupDialog, acceptProjectSetup);
        gDocumentModified = 1;
        gAnswers = {3};
        fileMenuCommand(1);
        EXPECT_TRUE(gAnswers.empty());
        EXPECT_STREQ(gDocumentName, "");
        EXPECT_EQ(mainViewTitle(), "untitled");
        EXPECT_EQ(gNodeCount, 0);

        // Cancelling the Open dialog changes nothing.
        answerFileDialog(kCommonDialogOpenFile, nullptr);
        fileMenuCommand(2);
        EXPECT_STREQ(gDocumentName, "");

        // Open brings the saved model back.
        setModelKind();
        answerFileDialog(kCommonDialogOpenFile, "beam.vnx");
        fileMenuCommand(2);
        EXPECT_STREQ(gDocumentName, "beam.vnx");
        EXPECT_EQ(mainViewTitle(), "beam.vnx");
        EXPECT_EQ(gLastOperationCode, kCodeOpenModel);
        EXPECT_EQ(describeModel(), saved);

        // A file of another program is refused and the open model stays as it was.
        FILE* junk = std::fopen(homePath("other.vnx").c_str(), "wb");
        std::fputs("This is not a model file at all, only some text.", junk);
        std::fclose(junk);
        int notices = (int)noticesShown().size();
        answerFileDialog(kCommonDialogOpenFile, "other.vnx");
        fileMenuCommand(2);
        EXPECT_EQ((int)noticesShown().size(), notices + 1);
        EXPECT_STREQ(gDocumentName, "beam.vnx");
        EXPECT_EQ(describeModel(), saved);
        clearTestModel();
    });
}

TEST_F(ModelFileCommands, ABlockedWorkFileKeepsTheOldFileAndSaysSo)
{
    runProgram(nullptr, [&] {
        setModelKind();
        resetModelFormatState();
        showDocumentTitle();
        buildTestModel();
        answerFileDialog(kCommonDialogSaveFile, "kept.vnx");
        ASSERT_TRUE(saveModelAs());
        const std::vector<uint8_t> old = readBytes(homePath("kept.vnx"));
        // Something in the folder holds the work file's name.
        ASSERT_TRUE(platCreateFolder(homePath(kWorkFileName).c_str()));
        const double at[3] = {1, 2, 3};
        appendNodeAt(at);
        gDocumentModified = 1;
        gResultState = kResultsComplete;
        EXPECT_FALSE(saveModelCommand());
        EXPECT_TRUE(readBytes(homePath("kept.vnx")) == old);
        EXPECT_EQ(gDocumentModified, 1);
        std::vector<std::string> shown = noticesShown();
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown[shown.size() - 2], "Failure while creating the temporary file!");
        EXPECT_EQ(shown.back(), "File error in saving the data!");
        // The save question does not take a failed save for a saved document.
        gAnswers = {1, 3};
        EXPECT_TRUE(askSaveChanges());
        EXPECT_TRUE(gAnswers.empty()); // asked again after the failed save, then "Don't Save"
        platRemoveFolder(homePath(kWorkFileName).c_str());
        gModelClippedByPlane = 1;
        EXPECT_FALSE(saveModelCommand());
        EXPECT_EQ(noticesShown().back(), "This model has been transmuted!  The file cannot be saved.");
        gModelClippedByPlane = 0;
        clearTestModel();
    });
}

TEST_F(ModelFileCommands, AFailedSaveAsOverAnExistingModelLeavesItWhole)
{
    runProgram(nullptr, [&] {
        setModelKind();
        resetModelFormatState();
        showDocumentTitle();
        buildTestModel();
        answerFileDialog(kCommonDialogSaveFile, "kept.vnx");
        ASSERT_TRUE(saveModelAs());
        const std::vector<uint8_t> old = readBytes(homePath("kept.vnx"));
        ASSERT_FALSE(old.empty());
        const double at[3] = {1, 2, 3};
        appendNodeAt(at);
        gDocumentModified = 1;
        // Save As onto the model's own file, then onto another existing model, replacing it
        // ("Yes"): the write fails part way, and each chosen file is left as it was.
        platHeadlessClearModalHandlers();
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, "kept.vnx already exists.\nDo you want to replace it?", kIdYes, 0);
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, "other.vnx already exists.\nDo you want to replace it?", kIdYes, 0);
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
        for (const char* name : {"kept.vnx", "other.vnx"}) {
            if (std::strcmp(name, "other.vnx") == 0) {
                gFileWriteFailAfter = -1;
                answerFileDialog(kCommonDialogSaveFile, "other.vnx");
                ASSERT_TRUE(saveModelAs());
            }
            const std::vector<uint8_t> before = readBytes(homePath(name));
            gFileWriteFailAfter = 500;
            answerFileDialog(kCommonDialogSaveFile, name);
            EXPECT_FALSE(saveModelAs()) << name;
            gFileWriteFailAfter = -1;
            EXPECT_TRUE(readBytes(homePath(name)) == before) << name;
            EXPECT_EQ(noticesShown().back(), "File error in saving the data!");
            EXPECT_FALSE(platFileExists(homePath(kWorkFileName).c_str()));
        }
        EXPECT_TRUE(readBytes(homePath("kept.vnx")) == old);
        clearTestModel();
    });
}

TEST_F(ModelFileCommands, CommandLineOpensTheNamedModel)
{
    runProgram(nullptr, [&] {
        setModelKind();
        resetModelFormatState();
        showDocumentTitle();
        buildTestModel();
        ASSERT_TRUE(saveModelTo(homePath("Dam A.VNX")));
        const std::string saved = describeModel();
        clearTestModel();
        gDocumentName[0] = '\0';
        EXPECT_FALSE(openModelFromCommandLine("a.vnx"));      // too short
        EXPECT_FALSE(openModelFromCommandLine("/m/a.b.vnx")); // a further dot in the name
        std::string line = "\"" + homePath("Dam A.VNX") + "\"";
        ASSERT_TRUE(openModelFromCommandLine(line.c_str()));
        EXPECT_STREQ(gDocumentName, "Dam A.VNX");
        EXPECT_EQ(mainViewTitle(), "Dam A.VNX");
        EXPECT_EQ(describeModel(), saved);
        EXPECT_EQ(gLastOperationCode, kCodeOpenModel);
        EXPECT_EQ(std::string(gModelFolder), home_);
        clearTestModel();
    });
}

TEST_F(ModelFileCommands, ACommandLineFileThatCannotBeReadEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string line = homePath("missing.vnx");
    EXPECT_EXIT(runApplication(nullptr, nullptr, line.c_str(), kSwShowNormal), ::testing::ExitedWithCode(0), "");
}

TEST_F(ModelFileCommands, TheWorkFileBracketsASolve)
{
    runProgram(nullptr, [&] {
        setModelKind();
        resetModelFormatState();
        showDocumentTitle();
        buildTestModel();
        answerFileDialog(kCommonDialogSaveFile, "solved.vnx");
        ASSERT_TRUE(saveModelAs());
        const std::vector<uint8_t> before = readBytes(homePath("solved.vnx"));

        // A solve that produces no results leaves the model file untouched.
        gDocumentModified = 1;
        ASSERT_TRUE(saveModelBeforeSolve());
        EXPECT_TRUE(platFileExists(homePath(kWorkFileName).c_str()));
        EXPECT_EQ(gDocumentModified, 0);
        gResultState = kResultsNone;
        commitSolvedModelFile();
        EXPECT_EQ(gDocumentModified, 1);
        EXPECT_FALSE(platFileExists(homePath(kWorkFileName).c_str()));
        EXPECT_TRUE(readBytes(homePath("solved.vnx")) == before);

        // A solve with results: the solver appends them to the work file, which then
        // becomes the model file.
        ASSERT_TRUE(saveModelBeforeSolve());
        FileStream work = kNoFileStream;
        ASSERT_TRUE(openFileByPathRecord(&gWorkFileSpec, &work));
        gResultsAsDouble = 1;
        rebuildResultStepRows(&gStepResultTable, 0, 0, 1, false, 1.0);
        ASSERT_TRUE(prepareResultFileForSolve(work));
        ASSERT_TRUE(beginResultStep(work));
        resizeResultValueArray(3);
        for (int i = 0; i < 3; i++)
            setResultValue(i, 1.25 * i);
        ASSERT_TRUE(writeResultItem(work, 1, 1, 3, 1, 1));
        ASSERT_TRUE(finishResultStep(work, &gStepResultTable, 0));
        ASSERT_TRUE(rewriteResultFileHeader(work));
        closeFileStream(work);
        gResultState = kResultsComplete;
        commitSolvedModelFile();
        EXPECT_FALSE(platFileExists(homePath(kWorkFileName).c_str()));
        EXPECT_EQ(gDocumentModified, 0);

        // The solved file holds its results behind the model data.
        freeColumnTable(&gStepResultTable);
        std::memset(gResultItemOffsets, 0, sizeof gResultItemOffsets);
        ASSERT_TRUE(openFileByPathRecord(&gModelFileSpec, &gModelFile));
        int32_t header[100];
        ASSERT_TRUE(readResultFileHeader(gModelFile, gSectionDirectory[gModelEndSlot], header));
        ASSERT_EQ(gStepResultTable.rowCount, 1);
        ASSERT_TRUE(readResultItemOffsets(gModelFile, gStepResultTable.offsets[0]));
        closeFileStream(gModelFile);
        gModelFile = kNoFileStream;
        gLoadedStepIndex = 0;
        int n = 0;
        ASSERT_TRUE(loadResultComponents(1, -1, 0, 7000, &n));
        EXPECT_EQ(n, 3);
        EXPECT_DOUBLE_EQ(getResultValue(2), 2.5);

        // Save As of the unedited solved model carries the results into the copy.
        answerFileDialog(kCommonDialogSaveFile, "copy.vnx");
        ASSERT_TRUE(saveModelAs());
        std::vector<uint8_t> original = readBytes(homePath("solved.vnx"));
        std::vector<uint8_t> copy = readBytes(homePath("copy.vnx"));
        ASSERT_EQ(copy.size(), original.size());
        int64_t end = gSectionDirectory[gModelEndSlot];
        EXPECT_TRUE(std::equal(original.begin() + end, original.end(), copy.begin() + end));
        clearTestModel();
    });
}
