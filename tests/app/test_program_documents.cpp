// The documents of the running program as a user meets them: File > New answered in the
// Project Setup dialog makes an untitled model of the chosen analysis with a live palette,
// Cancel keeps the open model, File > Project Setup applies a change and refuses one that
// would strand meshes, File > Open Recent lists the models opened (kept across a restart)
// and reopens them or forgets one that is gone, and File > Open starts in the folder of
// the model named on the command line.
#include <functional>
#include <string>

#include "app/recent_files.h"
#include "attributes/analysis_state.h"
#include "attributes/project_setup_dialog.h"
#include "core/defaults.h"
#include "core/tables.h"
#include "geometry/drawing_modes.h"
#include "interaction/edit_mode.h"
#include "model/analysis_settings.h"
#include "model/mesh_objects.h"
#include "platform/common_dialogs.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "shell/tool_palettes.h"
#include "support/program_fixture.h"

namespace {

// What the user does in a modal dialog; the script ends it.
struct DialogUser {
    std::function<void(WindowHandle)> script;
};

void actInDialog(PlatModalLoop* loop, void* context)
{
    static_cast<DialogUser*>(context)->script(loop->window);
}

void click(WindowHandle dialog, int32_t id)
{
    WindowHandle control = platGetDlgItem(dialog, id);
    ASSERT_NE(control, kNoWindow) << "control " << id;
    PlatRect rect;
    platGetClientRect(control, &rect);
    platHeadlessClickOn(control, rect.right / 2, rect.bottom / 2, kButtonLeft);
    for (int i = 0; i < 20 && platHeadlessPendingInput() > 0; i++) {
        platHeadlessAdvanceClock(20);
        platHeadlessDispatchPending(1000);
    }
    platHeadlessDispatchPending(1000);
}

std::string windowText(WindowHandle window)
{
    char text[300] = "";
    platGetWindowText(window, text, (int)sizeof text);
    return text;
}

// The texts of the message boxes shown so far.
std::string noticesShown()
{
    std::string texts;
    PlatModalRecord record;
    for (int i = 0; i < platHeadlessModalCount(); i++)
        if (platHeadlessGetModalRecord(i, &record) && record.kind == kModalMessageBox)
            texts += std::string(record.text) + "|";
    return texts;
}

// The texts of the items of a menu as the user sees them.
std::vector<std::string> menuTexts(int16_t number)
{
    std::vector<std::string> texts;
    MenuHandle menu = platHeadlessFindMenu(gFrameWindow, number);
    for (int position = 1; menu; position++) {
        PlatMenuItemView item = {};
        if (!platHeadlessGetMenuItem(menu, position, &item))
            break;
        texts.push_back(item.text);
    }
    return texts;
}

class ProgramDocumentsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
    }

    // The user's answer to the next Project Setup dialog.
    void answerProjectSetup(std::function<void(WindowHandle)> script)
    {
        setupUser_.script = std::move(script);
        platHeadlessAddModalHandler(kModalDialog, kProjectSetupViscoDialog, nullptr, actInDialog, &setupUser_, 1);
    }

    // A copy of a test model in a folder of the working folder; its full path.
    static std::string copyModel(const char* model, const std::string& folder, const char* name)
    {
        std::string dir = std::string(platGetHomeFolder()) + "/" + folder;
        platCreateFolder(dir.c_str());
        std::string path = dir + "/" + name;
        EXPECT_TRUE(platCopyFile(dataModel(model).c_str(), path.c_str(), false));
        return path;
    }

    // Answers the next Open dialog with the path typed into it, noting the folder it
    // started in.
    void answerOpenDialog(const std::string& typed)
    {
        openTyped_ = typed;
        platHeadlessAddModalHandler(kModalCommonDialog, kCommonDialogOpenFile, nullptr, answerOpen, this, 1);
    }

    static void answerOpen(PlatModalLoop* loop, void* context)
    {
        ProgramDocumentsTest* test = static_cast<ProgramDocumentsTest*>(context);
        char folder[1024] = "";
        platGetCurrentFolder(folder, sizeof folder);
        test->openStartFolder_ = folder;
        PlatCommonDialogAnswer answer = {};
        std::snprintf(answer.path, sizeof answer.path, "%s", test->openTyped_.c_str());
        platHeadlessAnswerCommonDialog(loop, &answer);
    }

    DialogUser setupUser_;
    std::string openTyped_;       // what the user types into the Open dialog
    std::string openStartFolder_; // the folder the Open dialog started in
};

TEST_F(ProgramDocumentsTest, NewFromTheFileMenuMakesAnUntitledModelOfTheChosenAnalysis)
{
    bool viewBefore = true;
    std::string viewTitle, frameTitle;
    int16_t structType = -9, kind = -9, dimension = -9, field = -9;
    int linePicture = 0;
    uint8_t modified = 1;
    step([&] {
        viewBefore = gMainViewWindow != kNoWindow;
        answerProjectSetup([](WindowHandle dialog) {
            EXPECT_TRUE(platIsDlgButtonChecked(dialog, 4)); // a new program: plane strain
            click(dialog, 11);                              // "2-D frame"
            click(dialog, 1);
        });
        EXPECT_TRUE(chooseMenuItem(401, 1));
    });
    step([&] {
        ASSERT_NE(gMainViewWindow, kNoWindow);
        viewTitle = windowText(gMainViewWindow);
        frameTitle = windowText(gFrameWindow);
        structType = gStructAnalysisType;
        field = gFieldAnalysisType;
        kind = gGeometricKind;
        dimension = gAnalysisDimension;
        linePicture = getToolButtonPicture(kEditModeDrawLine);
        modified = gDocumentModified;
        savePicture("new_frame_model");
    });
    runProgram();
    EXPECT_FALSE(viewBefore);
    EXPECT_EQ(viewTitle, "untitled");
    EXPECT_NE(frameTitle.find("untitled"), std::string::npos);
    EXPECT_EQ(structType, 8);
    EXPECT_EQ(field, -1);
    EXPECT_EQ(kind, kGeometricKindLine);
    EXPECT_EQ(dimension, 2);
    EXPECT_EQ(linePicture, kToolPictureNormal);
    EXPECT_EQ(modified, 0);
}

TEST_F(ProgramDocumentsTest, NewCancelledKeepsTheOpenModelAndNewConfirmedReplacesIt)
{
    std::string path = copyModel("good_with_curves.vnx", "models", "lines.vnx");
    int16_t typeBefore = -9;
    int curves = -1;
    std::string name, title;
    int16_t typeAfter = -9, fieldAfter = -9;
    step([&] {
        typeBefore = gStructAnalysisType;
        answerProjectSetup([](WindowHandle dialog) {
            click(dialog, 13); // "2-D plane heat"
            click(dialog, 2);
        });
        EXPECT_TRUE(chooseMenuItem(401, 1));
    });
    step([&] {
        curves = gCurveCount;
        name = gDocumentName;
        title = windowText(gMainViewWindow);
        typeAfter = gStructAnalysisType;
        fieldAfter = gFieldAnalysisType;
        // New again, this time confirmed: the model goes.
        answerProjectSetup([](WindowHandle dialog) {
            click(dialog, 8); // "3-D solid"
            click(dialog, 1);
        });
        EXPECT_TRUE(chooseMenuItem(401, 1));
    });
    int curvesAfterNew = -1, linePicture = 0;
    int16_t kind = -9;
    std::string newTitle;
    step([&] {
        curvesAfterNew = gCurveCount;
        newTitle = windowText(gMainViewWindow);
        kind = gGeometricKind;
        linePicture = getToolButtonPicture(kEditModeDrawLine);
    });
    runProgram(path.c_str());
    EXPECT_EQ(curves, 2);
    EXPECT_EQ(name, "lines.vnx");
    EXPECT_EQ(title, "lines.vnx");
    EXPECT_EQ(typeAfter, typeBefore);
    EXPECT_EQ(fieldAfter, -1);
    EXPECT_EQ(curvesAfterNew, 0);
    EXPECT_EQ(newTitle, "untitled");
    EXPECT_EQ(kind, kGeometricKindVolume);
    EXPECT_EQ(linePicture, kToolPictureNormal);
}

TEST_F(ProgramDocumentsTest, ProjectSetupAppliesAChangeAndRefusesOneThatStrandsMeshes)
{
    std::string path = copyModel("good_with_curves.vnx", "models", "lines.vnx");
    int16_t dynamic = 0, typeAfterRefusal = -9;
    uint8_t modified = 0, velocity = 0;
    bool frameRefused = false;
    step([&] {
        answerProjectSetup([](WindowHandle dialog) {
            click(dialog, kSetupDynamic);
            click(dialog, 1);
        });
        EXPECT_TRUE(chooseMenuItem(401, 13));
    });
    step([&] {
        dynamic = gDynamicAnalysis;
        modified = gDocumentModified;
        velocity = gOutputItemSwitches[kOutputVelocity];
        // The model gets a surface mesh: a frame analysis would leave it without elements.
        growSurfaceMeshTable(gSurfaceMeshCount);
        gSurfaceMeshTable[gSurfaceMeshCount++] = newEmptySurfaceMesh();
        answerProjectSetup([&](WindowHandle dialog) {
            click(dialog, 12); // "3-D frame"
            frameRefused = platIsDlgButtonChecked(dialog, 12) == 0;
            click(dialog, 2);
        });
        EXPECT_TRUE(chooseMenuItem(401, 13));
    });
    step([&] { typeAfterRefusal = gStructAnalysisType; });
    runProgram(path.c_str());
    EXPECT_EQ(dynamic, 1);
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(velocity, 1);
    EXPECT_TRUE(frameRefused);
    EXPECT_NE(typeAfterRefusal, 9);
    EXPECT_NE(noticesShown().find("The surface and volume objects should be removed to modify the analysis subject."),
              std::string::npos);
}

TEST_F(ProgramDocumentsTest, OpenRecentListsTheModelsOpenedAndKeepsTheListForTheNextRun)
{
    std::string first = copyModel("good_with_curves.vnx", "models", "first.vnx");
    std::string second = copyModel("good.vnx", "models", "second.vnx");
    std::vector<std::string> afterOpen, afterReopen;
    std::string reopened;
    int curvesReopened = -1;
    step([&] {
        EXPECT_TRUE(menuItem(401, 3).enabled); // "Open Recent"
        EXPECT_EQ(menuTexts(kRecentFilesMenu), std::vector<std::string>{"first"});
        answerOpenDialog(second);
        EXPECT_TRUE(chooseMenuItem(401, 2));
    });
    step([&] {
        afterOpen = menuTexts(kRecentFilesMenu);
        EXPECT_TRUE(chooseMenuItem(kRecentFilesMenu, 2)); // "first"
    });
    step([&] {
        reopened = gDocumentName;
        curvesReopened = gCurveCount;
        afterReopen = menuTexts(kRecentFilesMenu);
    });
    runProgram(first.c_str());
    EXPECT_EQ(afterOpen, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(reopened, "first.vnx");
    EXPECT_EQ(curvesReopened, 2);
    EXPECT_EQ(afterReopen, (std::vector<std::string>{"first", "second"})); // moved up, not repeated

    // What the next run reads from the working folder: the same list, in the same order.
    loadRecentFileList();
    ASSERT_EQ(gRecentFileCount, 2);
    EXPECT_EQ(std::string(gRecentFileNames[0]), first);
    EXPECT_EQ(std::string(gRecentFileNames[1]), second);
}

TEST_F(ProgramDocumentsTest, OpenRecentOfTheLastRunForgetsAModelThatIsGone)
{
    // The list a former run left in the working folder.
    std::string first = copyModel("good_with_curves.vnx", "models", "first.vnx");
    std::string second = copyModel("good.vnx", "models", "second.vnx");
    addRecentFilePath(second.c_str());
    addRecentFilePath(first.c_str());
    std::vector<std::string> atStart, afterForget;
    std::string failure;
    bool viewOpened = true;
    DialogUser forget;
    forget.script = [&](WindowHandle dialog) {
        failure = windowText(platGetDlgItem(dialog, 3));
        click(dialog, 2); // "Delete the file name from the list."
    };
    step([&] {
        atStart = menuTexts(kRecentFilesMenu);
        platDeleteFile(second.c_str());
        platHeadlessAddModalHandler(kModalDialog, 383, nullptr, actInDialog, &forget, 1);
        EXPECT_TRUE(chooseMenuItem(kRecentFilesMenu, 2));
    });
    step([&] {
        afterForget = menuTexts(kRecentFilesMenu);
        viewOpened = gMainViewWindow != kNoWindow;
    });
    runProgram();
    EXPECT_EQ(atStart, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(failure, "File opening error. File second.vnx not found!");
    EXPECT_EQ(afterForget, std::vector<std::string>{"first"});
    EXPECT_FALSE(viewOpened);
}

TEST_F(ProgramDocumentsTest, FileOpenStartsInTheFolderOfTheModelNamedOnTheCommandLine)
{
    std::string first = copyModel("good_with_curves.vnx", "project", "first.vnx");
    copyModel("good.vnx", "project", "second.vnx");
    std::string opened;
    step([&] {
        answerOpenDialog("second.vnx"); // typed without a folder
        EXPECT_TRUE(chooseMenuItem(401, 2));
    });
    step([&] { opened = gDocumentName; });
    runProgram(first.c_str());
    EXPECT_EQ(openStartFolder_, std::string(platGetHomeFolder()) + "/project");
    EXPECT_EQ(opened, "second.vnx");
}

} // namespace
