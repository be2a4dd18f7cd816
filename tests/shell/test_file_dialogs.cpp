// The Save dialog by file kind: the filter list, default extension and options of each
// kind, the name proposed, the output kind taken from the chosen filter, the overwrite
// prompt, cancels and failures with their notices, and creation of the chosen file.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/memory.h"
#include "shell/open_by_record.h"
#include "platform/common_dialogs.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "shell/file_dialogs.h"
#include "shell/file_specs.h"
#include "shell/shell.h"
#include "support/headless_fixture.h"

namespace {

// What the dialog was shown with, captured by the test presenter.
struct ShownDialog {
    int kind = 0;                 // kCommonDialog*
    std::vector<std::string> filter; // descriptions and patterns in order
    std::string defaultExtension; // default extension
    uint32_t flags = 0;           // kOfn* options
    std::string proposed;         // name proposed
};

ShownDialog gShown;                 // the last dialog shown
PlatCommonDialogAnswer gAnswer;     // the answer the presenter gives
int gPresenterCalls = 0;            // dialogs shown through the presenter

int capturingPresenter(int kind, const void* data, PlatCommonDialogAnswer* answer)
{
    const PlatFileDialogRecord* record = (const PlatFileDialogRecord*)data;
    gPresenterCalls++;
    gShown = ShownDialog();
    gShown.kind = kind;
    for (const char* p = record->filter; p && *p; p += std::strlen(p) + 1)
        gShown.filter.push_back(p);
    gShown.defaultExtension = record->defaultExtension ? record->defaultExtension : "";
    gShown.flags = record->flags;
    gShown.proposed = record->file;
    *answer = gAnswer;
    return gAnswer.cancel ? 0 : 1;
}

class FileDialogTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        setRecordSizes();
        home_ = platGetHomeFolder();
        ASSERT_TRUE(platSetCurrentFolder(home_.c_str()));
        gEditionCode = kEditionGeneral;
        gSaveOutputKind = 0;
        gAnswer = PlatCommonDialogAnswer();
        gPresenterCalls = 0;
    }

    // Answers the next Save dialog with `name` (and a filter pair, 0 to keep the first).
    static void answerSave(const char* name, uint32_t filterIndex = 0)
    {
        PlatCommonDialogAnswer answer = {};
        std::strcpy(answer.path, name);
        answer.filterIndex = filterIndex;
        platHeadlessAddCommonDialogAnswer(kCommonDialogSaveFile, &answer, 1);
    }

    // Text of the n-th modal loop ("" when none).
    static std::string modalText(int index)
    {
        PlatModalRecord record;
        if (!platHeadlessGetModalRecord(index, &record))
            return "";
        return record.text;
    }

    std::string home_; // the working folder, current at the start of each test
};

} // namespace

TEST_F(FileDialogTest, EachKindShowsItsFilterExtensionAndOptions)
{
    const uint32_t prompt = kOfnOverwritePrompt;
    const uint32_t hidden = kOfnOverwritePrompt | kOfnHideReadOnly;
    struct Case {
        int16_t kind;
        int16_t edition;
        std::vector<std::string> filter;
        const char* extension;
        uint32_t flags;
    } cases[] = {
        {1, kEditionGeneral, {"Tessaron file {*.vnx}", "*.vnx"}, "vnx", hidden},
        {1, kEditionProcessorOnly, {"Korvel model file {*.vnx}", "*.vnx"}, "vnx", hidden},
        {2, kEditionGeneral, {"Flac 3D mesh files {*.flac3D}", "*.flac3D"}, "flac3D", hidden},
        {33, kEditionGeneral, {"Flac 3D mesh files {*.flac3D}", "*.flac3D"}, "flac3D", hidden},
        {3, kEditionGeneral, {"Matrix files {*.stf}", "*.stf"}, "stf", prompt},
        {4, kEditionGeneral,
         {"Bipmap image files {*.BMP}", "*.BMP", "Tessaron image files {*.img}", "*.img"}, "bmp", prompt},
        {6, kEditionGeneral, {"View transformation files {*.vie}", "*.vie"}, "vie", prompt},
        {7, kEditionGeneral,
         {"Tessaron files {*.vnx}", "*.vnx", "Text files {*.txt}", "*.txt", "All files {*.*}", "*.*"}, "vnx", prompt},
        {7, kEditionProcessorOnly,
         {"KORVEL model files {*.vnx}", "*.vnx", "Text files {*.txt}", "*.txt", "All files {*.*}", "*.*"}, "vnx", prompt},
        {18, kEditionGeneral, {"Conductitivity function files {*.txt}", "*.txt"}, "txt", prompt},
        {21, kEditionGeneral, {"Slope stability data files {*.saf}", "*.saf"}, "saf", prompt},
        {30, kEditionProcessorOnly,
         {"Korvel export model {*.vnx}", "*.vnx", "Text files {*.txt}", "*.txt"}, "vnx", hidden},
        {46, kEditionGeneral, {"Object list data files {*.txt}", "*.txt"}, "txt", prompt},
        {71, kEditionGeneral, {"Element insitu-stress file {*.txt}", "*.txt"}, "txt", prompt},
        {81, kEditionGeneral, {"Brenlow data {*.brm}", "*.brm"}, "brm", hidden},
        {82, kEditionGeneral, {"Brenlow data {*.brm}", "*.brm"}, "brm", prompt},
    };
    platSetCommonDialogPresenter(capturingPresenter);
    gAnswer.cancel = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        gEditionCode = c.edition;
        FileSpec result = {};
        EXPECT_FALSE(runFileDialogByKind(c.kind, "proposal", &result));
        EXPECT_EQ(gShown.kind, kCommonDialogSaveFile);
        EXPECT_EQ(gShown.filter, c.filter);
        EXPECT_EQ(gShown.defaultExtension, c.extension);
        EXPECT_EQ(gShown.flags, c.flags); // never the keep-folder option
        EXPECT_EQ(gShown.proposed, "proposal");
        EXPECT_EQ(result.path, nullptr); // a cancel leaves the caller's record
    }
    platSetCommonDialogPresenter(nullptr);
}

TEST_F(FileDialogTest, KindsWithoutASaveDialogShowNothing)
{
    platSetCommonDialogPresenter(capturingPresenter);
    for (int16_t kind : {0, 8, 10, 99}) {
        FileSpec result = {};
        EXPECT_FALSE(runFileDialogByKind(kind, "x", &result)) << kind;
    }
    EXPECT_EQ(gPresenterCalls, 0);
    platSetCommonDialogPresenter(nullptr);
}

TEST_F(FileDialogTest, ChosenFileIsCreatedAndBecomesTheCurrentFolder)
{
    ASSERT_TRUE(platCreateFolder("out"));
    answerSave("out/scale");
    FileSpec result = {};
    ASSERT_TRUE(runFileDialogByKind(9, "contour", &result));
    std::string expected = home_ + "/out/scale.txt";
    EXPECT_EQ(std::string(result.path), expected);
    EXPECT_STREQ(result.title, "scale.txt");
    EXPECT_EQ(result.fileOffset, home_.size() + 5);
    EXPECT_EQ(result.filterIndex, 1u);
    EXPECT_TRUE(platFileExists(expected.c_str()));
    char folder[1024];
    platGetCurrentFolder(folder, sizeof folder);
    EXPECT_EQ(std::string(folder), home_ + "/out");
    PlatModalRecord record;
    ASSERT_TRUE(platHeadlessGetModalRecord(0, &record));
    EXPECT_STREQ(record.caption, "Save As");
    EXPECT_STREQ(record.text, "contour");
    // A companion named in the chosen file's folder.
    FileSpec companion;
    fileSpecInSameFolder(&result, "scale.bak", &companion);
    EXPECT_EQ(std::string(companion.path), home_ + "/out/scale.bak");
    releaseFileSpec(&companion);
    releaseFileSpec(&result);
}

TEST_F(FileDialogTest, OutputKindFollowsTheKindAndTheChosenFilter)
{
    struct Case {
        int16_t kind;
        uint32_t filterIndex;
        int16_t outputKind;
    } cases[] = {{1, 1, 1}, {30, 1, 30}, {30, 2, 2}, {2, 1, 2}, {80, 1, 2}, {33, 1, 33}, {81, 1, 81}};
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, "Confirm Save As", kIdYes, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 10 + (int)c.filterIndex);
        gSaveOutputKind = -5;
        answerSave("export", c.filterIndex);
        FileSpec result = {};
        ASSERT_TRUE(runFileDialogByKind(c.kind, "", &result));
        EXPECT_EQ(gSaveOutputKind, c.outputKind);
        EXPECT_EQ(result.filterIndex, c.filterIndex);
        releaseFileSpec(&result);
    }
    // Kinds outside that family leave the output kind alone.
    gSaveOutputKind = 3;
    answerSave("picture");
    FileSpec result = {};
    ASSERT_TRUE(runFileDialogByKind(4, "", &result));
    EXPECT_EQ(gSaveOutputKind, 3);
    releaseFileSpec(&result);
}

TEST_F(FileDialogTest, OverwritePromptDecidesWhetherAnExistingFileIsReplaced)
{
    FILE* file = platOpenStdioFile("model.vnx", "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("precious", file);
    platCloseStdioFile(file);

    // "No" shows the dialog again; the user then cancels: nothing is touched.
    answerSave("model");
    PlatCommonDialogAnswer cancel = {};
    cancel.cancel = 1;
    platHeadlessAddCommonDialogAnswer(kCommonDialogSaveFile, &cancel, 1);
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, "Confirm Save As", kIdNo, 1);
    FileSpec result = {};
    EXPECT_FALSE(runFileDialogByKind(1, "model", &result));
    EXPECT_EQ(result.path, nullptr);
    int64_t size = -1;
    FileHandle check = platOpenFile("model.vnx", kFileRead, kShareRead, kOpenExisting);
    platGetFileSize(check, &size);
    platCloseFile(check);
    EXPECT_EQ(size, 8);

    // "Yes" replaces it. A model file is replaced through the work file once the new one is
    // complete, so the chosen file is still whole here.
    answerSave("model");
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, "Confirm Save As", kIdYes, 1);
    ASSERT_TRUE(runFileDialogByKind(1, "model", &result));
    check = platOpenFile("model.vnx", kFileRead, kShareRead, kOpenExisting);
    platGetFileSize(check, &size);
    platCloseFile(check);
    EXPECT_EQ(size, 8);
    releaseFileSpec(&result);

    // Files its writer writes in place are emptied for it.
    file = platOpenStdioFile("matrix.stf", "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("precious", file);
    platCloseStdioFile(file);
    answerSave("matrix");
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, "Confirm Save As", kIdYes, 1);
    ASSERT_TRUE(runFileDialogByKind(3, "matrix", &result));
    check = platOpenFile("matrix.stf", kFileRead, kShareRead, kOpenExisting);
    platGetFileSize(check, &size);
    platCloseFile(check);
    EXPECT_EQ(size, 0);
    releaseFileSpec(&result);
}

TEST_F(FileDialogTest, FailuresAreReportedForTheModelAndOutputKindsOnly)
{
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
    PlatCommonDialogAnswer failure = {};
    failure.error = kFnerrInvalidFilename;
    platHeadlessAddCommonDialogAnswer(kCommonDialogSaveFile, &failure, 2);
    FileSpec result = {};
    EXPECT_FALSE(runFileDialogByKind(1, "m", &result));  // reported
    EXPECT_FALSE(runFileDialogByKind(9, "s", &result));  // not reported
    ASSERT_EQ(platHeadlessModalCount(), 3);
    EXPECT_EQ(modalText(1), "The file name is invalid.");

    // A cancel is never reported.
    PlatCommonDialogAnswer cancel = {};
    cancel.cancel = 1;
    platHeadlessAddCommonDialogAnswer(kCommonDialogSaveFile, &cancel, 1);
    EXPECT_FALSE(runFileDialogByKind(30, "m", &result));
    EXPECT_EQ(platHeadlessModalCount(), 4);
    EXPECT_EQ(result.path, nullptr);
}

TEST_F(FileDialogTest, AFileThatCannotBeCreatedIsReported)
{
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, "Notice", kIdOk, 0);
    FileHandle held = platOpenFile("locked.txt", kFileRead | kFileWrite, kShareNone, kCreateAlways);
    ASSERT_NE(held, kNoFile);
    answerSave("locked.txt");
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, "Confirm Save As", kIdYes, 1);
    FileSpec result = {};
    EXPECT_FALSE(runFileDialogByKind(22, "", &result));
    EXPECT_EQ(modalText(platHeadlessModalCount() - 1), "File creation error!");
    EXPECT_NE(result.path, nullptr); // the caller's record was filled before the failure
    platCloseFile(held);
    releaseFileSpec(&result);
}

TEST_F(FileDialogTest, ErrorTexts)
{
    EXPECT_STREQ(fileDialogErrorText(1), "The lStructSize member of a OPENFILENAME structure is invalid.");
    EXPECT_STREQ(fileDialogErrorText(0x3003),
                 "The buffer pointed toby the lpstrFile member of the structure is too small.");
    EXPECT_EQ(fileDialogErrorText(0), nullptr);
    EXPECT_EQ(fileDialogErrorText(12), nullptr);
}

TEST_F(FileDialogTest, OpeningViaTheDialogKeepsTheRecordOnCancel)
{
    FileSpec kept;
    initFileSpec(&kept);
    std::strcpy(kept.path, "kept");
    char* keptPath = kept.path;
    PlatCommonDialogAnswer cancel = {};
    cancel.cancel = 1;
    platHeadlessAddCommonDialogAnswer(kCommonDialogSaveFile, &cancel, 1);
    FileStream stream = kNoFileStream;
    EXPECT_FALSE(openFileViaDialog(46, "objects", &kept, &stream));
    EXPECT_EQ(kept.path, keptPath);
    EXPECT_STREQ(kept.path, "kept");
    releaseFileSpec(&kept);

    answerSave("objects");
    ASSERT_TRUE(openFileViaDialog(46, "objects", &kept, &stream));
    EXPECT_EQ(std::string(kept.path), home_ + "/objects.txt");
    EXPECT_NE(stream, kNoFileStream);
    closeFileStream(stream);
    releaseFileSpec(&kept);
}
