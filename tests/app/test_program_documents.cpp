// The documents of the running program as a user meets them: File > New answered in the
// Project Setup dialog makes an untitled model of the chosen analysis with a live palette,
// Cancel keeps the open model, File > Project Setup applies a change and refuses one that
// would strand meshes, File > Open Recent lists the models opened (kept across a restart)
// and reopens them or forgets one that is gone, and File > Open starts in the folder of
// the model named on the command line.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "app/menu_states.h"
#include "app/print_view.h"
#include "app/recent_files.h"
#include "attributes/analysis_state.h"
#include "attributes/project_setup_dialog.h"
#include "core/defaults.h"
#include "core/tables.h"
#include "files/model_file.h"
#include "geometry/drawing_modes.h"
#include "interaction/edit_mode.h"
#include "model/analysis_settings.h"
#include "model/mesh_objects.h"
#include "model/result_state.h"
#include "platform/common_dialogs.h"
#include "platform/dialog.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "platform/print.h"
#include "shell/menus.h"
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

// ---- Printing, page set-up, close, file status and new versions -----------------------------

// A small printer for the tests: 150 dpi, so that a page is quick to write.
PlatPrinter smallPrinter(int orientation)
{
    PlatPrinter printer = {};
    std::snprintf(printer.name, sizeof printer.name, "Test 150 dpi");
    printer.paperWidth = 1240;
    printer.paperHeight = 1754;
    printer.dpi = 150;
    printer.offsetX = 25;
    printer.offsetY = 25;
    printer.orientation = orientation;
    printer.copies = 1;
    return printer;
}

// The bounding box of the pixels of an image that are not white; left > right when none.
PlatRect drawnBox(const PlatImage& image)
{
    PlatRect box = {image.width, image.height, -1, -1};
    for (int32_t y = 0; y < image.height; y++)
        for (int32_t x = 0; x < image.width; x++)
            if ((image.pixels[y * image.stride + x] & 0xFFFFFF) != 0xFFFFFF) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// Header int 12 of a model file: the release (x 100) of the program that created it.
int32_t creatorReleaseOfFile(const std::string& path)
{
    int32_t header[13] = {};
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return -2;
    size_t read = std::fread(header, sizeof header[0], 13, file);
    std::fclose(file);
    return read == 13 ? header[12] : -2;
}

TEST_F(ProgramDocumentsTest, PrintWritesOnePageWhosePictureIsTheViewEnlarged)
{
    PlatPrintJobReport report = {};
    PlatRect view = {0, 0, 0, 0};
    PlatRect frameClient = {0, 0, 0, 0};
    bool printEnabled = false, frameEnabledAfter = false;
    int drawnInView = 0;
    step([] { platPostMessage(gFrameWindow, kMsgCommand, 37, 0); }); // the model to the middle, unclipped
    step([&] {
        printEnabled = menuItem(401, 19).enabled != 0;
        // The view's drawn area, in client pixels of the view.
        PlatRect client = {0, 0, 0, 0};
        platGetClientRect(gMainViewWindow, &client);
        view = {client.right, client.bottom, -1, -1};
        for (int32_t y = 0; y < client.bottom; y++)
            for (int32_t x = 0; x < client.right; x++)
                if (viewPixel(x, y) != 0xFFFFFF) {
                    drawnInView++;
                    view.left = std::min(view.left, x);
                    view.right = std::max(view.right, x);
                    view.top = std::min(view.top, y);
                    view.bottom = std::max(view.bottom, y);
                }
        platGetClientRect(gFrameWindow, &frameClient);
        savePicture("before_print");
        PlatCommonDialogAnswer answer = {};
        answer.hasPrinter = 1;
        answer.printer = smallPrinter(kPrintPortrait);
        platHeadlessAddCommonDialogAnswer(kCommonDialogPrint, &answer, 1);
        EXPECT_TRUE(chooseMenuItem(401, 19)); // File > Print
    });
    step([&] {
        platGetLastPrintJob(&report);
        frameEnabledAfter = platIsWindowEnabled(gFrameWindow) != 0;
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_TRUE(printEnabled);
    EXPECT_TRUE(frameEnabledAfter);
    ASSERT_EQ(report.outcome, kPrintJobFinished);
    EXPECT_FALSE(report.pdf);
    ASSERT_EQ(report.pagesWritten, 1);
    PlatImage page = {};
    std::string pagePath = std::string(report.output) + "/page-001.png";
    ASSERT_TRUE(platReadImagePng(pagePath.c_str(), &page)) << pagePath;
    platCreateFolder("test_output");
    platCreateFolder("test_output/program");
    platWriteImagePng(&page, "test_output/program/printed_page.png");
    // The page is the printable area; the picture is the view's, enlarged by the printer
    // scale (92 % of the page over the frame's client area) and moved 4 % of the page in
    // from the printable corner and by the unprintable margin.
    const double width = 1240, height = 1754;
    double scale = std::min(std::floor(0.92 * width) / (frameClient.right - frameClient.left),
                            std::floor(0.92 * height) / (frameClient.bottom - frameClient.top));
    double shiftX = std::floor(0.04 * width) + 25, shiftY = std::floor(0.04 * height) + 25;
    ASSERT_GT(drawnInView, 50);
    PlatRect printed = drawnBox(page);
    double slack = 3 * scale + 4; // pen widths grow with the scale
    EXPECT_NEAR(printed.left, view.left * scale + shiftX, slack);
    EXPECT_NEAR(printed.top, view.top * scale + shiftY, slack);
    EXPECT_NEAR(printed.right, view.right * scale + shiftX, slack);
    EXPECT_NEAR(printed.bottom, view.bottom * scale + shiftY, slack);
    platFreeImage(&page);
}

TEST_F(ProgramDocumentsTest, PageSetupChoicesAreKeptAndTheNextPrintStartsFromThem)
{
    PlatRect margins = {0, 0, 0, 0};
    int orientation = 0;
    PlatRect target = {0, 0, 0, 0};
    PlatPrintJobReport report = {};
    int32_t jobBeforeCancel = -1, jobAfterCancel = -2;
    step([&] {
        PlatCommonDialogAnswer answer = {};
        answer.hasPrinter = 1;
        answer.printer = smallPrinter(kPrintLandscape);
        answer.hasMargins = 1;
        answer.margins = {1500, 999, 0, 2000}; // 1.5 inch counts as 1, 0.999 as 0
        platHeadlessAddCommonDialogAnswer(kCommonDialogPageSetup, &answer, 1);
        EXPECT_TRUE(chooseMenuItem(401, 18)); // File > Page Setup...
    });
    step([&] {
        margins = gPageSetup.margins;
        orientation = gPageSetup.printer.orientation;
        DcHandle dc = platCreatePrinterDc(&gPageSetup.printer);
        target = printTargetRect(dc);
        platDeletePrinterDc(dc);
        PlatCommonDialogAnswer answer = {}; // the user keeps the preselected printer
        platHeadlessAddCommonDialogAnswer(kCommonDialogPrint, &answer, 1);
        EXPECT_TRUE(chooseMenuItem(401, 19));
    });
    step([&] {
        platGetLastPrintJob(&report);
        jobBeforeCancel = report.jobId;
        PlatCommonDialogAnswer cancel = {};
        cancel.cancel = 1;
        platHeadlessAddCommonDialogAnswer(kCommonDialogPrint, &cancel, 1);
        EXPECT_TRUE(chooseMenuItem(401, 19));
    });
    step([&] {
        PlatPrintJobReport last = {};
        platGetLastPrintJob(&last);
        jobAfterCancel = last.jobId;
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(margins.left, 1500);
    EXPECT_EQ(margins.bottom, 2000);
    EXPECT_EQ(orientation, kPrintLandscape);
    // Whole inches at 150 dpi, less the 25-pixel unprintable margin; the page is turned.
    EXPECT_EQ(target.left, 150 - 25);
    EXPECT_EQ(target.top, -25);
    EXPECT_EQ(target.right, (1754 - 50) - 25);
    EXPECT_EQ(target.bottom, (1240 - 50) - 2 * 150 - 25);
    ASSERT_EQ(report.outcome, kPrintJobFinished);
    PlatImage page = {};
    ASSERT_TRUE(platReadImagePng((std::string(report.output) + "/page-001.png").c_str(), &page));
    EXPECT_EQ(page.width, 1754 - 50); // landscape, as Page Setup chose
    EXPECT_EQ(page.height, 1240 - 50);
    platFreeImage(&page);
    EXPECT_EQ(jobAfterCancel, jobBeforeCancel); // a cancelled dialog prints nothing
    EXPECT_EQ(noticesShown(), "");              // and says nothing
    EXPECT_EQ(commonDialogErrorText(0), nullptr);
    EXPECT_STREQ(commonDialogErrorText(2), "Failure during initialization.");
}

TEST_F(ProgramDocumentsTest, CloseGreysTheModelMenusAndTheDocumentItems)
{
    bool viewItemBefore = false, viewItemAfter = true, meshItemAfter = true;
    bool printAfter = true, closeAfter = true, newAfter = false;
    step([&] {
        viewItemBefore = menuItem(kMenuView, 1).enabled != 0;
        EXPECT_TRUE(chooseMenuItem(401, 21)); // File > Close
    });
    step([&] {
        refreshMenusOnPopup(platHeadlessFindMenu(gFrameWindow, 401));
        viewItemAfter = menuItem(kMenuView, 1).enabled != 0;
        meshItemAfter = menuItem(kMenuMesh, 1).enabled != 0;
        printAfter = menuItem(401, 19).enabled != 0;
        closeAfter = menuItem(401, 21).enabled != 0;
        newAfter = menuItem(401, 1).enabled != 0;
        savePicture("closed_model_menus");
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_TRUE(viewItemBefore);
    EXPECT_FALSE(viewItemAfter);
    EXPECT_FALSE(meshItemAfter);
    EXPECT_FALSE(printAfter);
    EXPECT_FALSE(closeAfter);
    EXPECT_TRUE(newAfter);
}

TEST_F(ProgramDocumentsTest, UpdateFileStatusTakesTheResultStateTheFileHolds)
{
    std::string path = copyModel("good_with_curves.vnx", "models", "status.vnx");
    int16_t stateBefore = 0, stateAfter = 0;
    bool itemEnabled = false;
    step([&] {
        // Results in memory that the file no longer holds (an outside solver was undone).
        gResultState = kResultsComplete;
        stateBefore = gResultState;
        itemEnabled = menuItem(401, 15).enabled != 0;
        EXPECT_TRUE(chooseMenuItem(401, 15)); // File > Update File Status
    });
    step([&] { stateAfter = gResultState; });
    runProgram(path.c_str());
    EXPECT_EQ(stateBefore, kResultsComplete);
    EXPECT_TRUE(itemEnabled);
    EXPECT_EQ(stateAfter, kResultsNone);
}

TEST_F(ProgramDocumentsTest, UpdateFileStatusOfAFileThatIsGoneChangesNothing)
{
    std::string path = copyModel("good_with_curves.vnx", "models", "gone.vnx");
    int16_t stateAfter = 0;
    int curvesAfter = -1;
    step([&] {
        platDeleteFile(path.c_str());
        gResultState = kResultsComplete;
        EXPECT_TRUE(chooseMenuItem(401, 15));
    });
    step([&] {
        stateAfter = gResultState;
        curvesAfter = gCurveCount;
    });
    runProgram(path.c_str());
    EXPECT_EQ(noticesShown(), "File opening error. File gone.vnx not found!|");
    EXPECT_EQ(stateAfter, kResultsComplete); // what the program holds stays
    EXPECT_EQ(curvesAfter, 2);
}

TEST_F(ProgramDocumentsTest, SaveAsNewVersionStampsTheRunningReleaseAsTheCreator)
{
    std::string path = copyModel("good_with_curves.vnx", "models", "old.vnx");
    std::string plain = std::string(platGetHomeFolder()) + "/models/plain.vnx";
    std::string renewed = std::string(platGetHomeFolder()) + "/models/renewed.vnx";
    std::string textPlain, textWithAlt, textAfterAlt;
    int32_t runningRelease = creatorReleaseOfFile(dataModel("good_with_curves.vnx"));
    step([&] {
        gCreatorRelease = 327; // a model first saved by release 3.27
        PlatCommonDialogAnswer answer = {};
        std::snprintf(answer.path, sizeof answer.path, "%s", plain.c_str());
        platHeadlessAddCommonDialogAnswer(kCommonDialogSaveFile, &answer, 1);
        EXPECT_TRUE(chooseMenuItem(401, 8)); // File > Save As...
        textPlain = menuItem(401, 8).text;
    });
    step([&] { platHeadlessKeyPress(kVkMenu); }); // Alt held as the File menu opens
    step([&] {
        PlatCommonDialogAnswer answer = {};
        std::snprintf(answer.path, sizeof answer.path, "%s", renewed.c_str());
        platHeadlessAddCommonDialogAnswer(kCommonDialogSaveFile, &answer, 1);
        EXPECT_TRUE(chooseMenuItem(401, 8));
        textWithAlt = menuItem(401, 8).text;
    });
    step([&] { platHeadlessKeyRelease(kVkMenu); });
    step([&] {
        platHeadlessKeyStroke(kVkEscape); // leaves the menu bar that the Alt key selected
    });
    step([&] {
        refreshMenusOnPopup(platHeadlessFindMenu(gFrameWindow, 401));
        textAfterAlt = menuItem(401, 8).text;
    });
    runProgram(path.c_str());
    EXPECT_EQ(textPlain, "Save As...");
    EXPECT_EQ(textWithAlt, "Save As New Version...");
    EXPECT_EQ(textAfterAlt, "Save As...");
    EXPECT_EQ(creatorReleaseOfFile(plain), 327);
    EXPECT_EQ(runningRelease, 514);
    EXPECT_EQ(creatorReleaseOfFile(renewed), runningRelease);
}

} // namespace
