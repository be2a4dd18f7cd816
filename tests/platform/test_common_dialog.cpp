// The common dialogs answered as a user would through the headless driver: save and
// open with filter pairs, the filter index read back, offsets, default extension, the
// overwrite and must-exist questions asking again, the current folder moving to the
// file's folder; failures with their extended error codes; the colour chooser with its
// custom colours; print with a printer context and copies; page set-up margins; and the
// presenter seam the on-screen dialogs use.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/common_dialogs.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "support/headless_fixture.h"

namespace {

const char kExportFilter[] = "Tessaron export model {*.vnx}\0*.vnx\0Text files {*.txt}\0*.txt\0";

class CommonDialogTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        home_ = getenv("TESSARON_HOME");
        platCreateFolder((home_ + "/models").c_str());
        ASSERT_TRUE(platSetCurrentFolder(home_.c_str()));
        memset(&record_, 0, sizeof(record_));
        record_.structSize = sizeof(record_);
        record_.filter = kExportFilter;
        record_.file = file_;
        record_.fileCapacity = sizeof(file_);
        record_.fileTitle = title_;
        record_.fileTitleCapacity = sizeof(title_);
        record_.defaultExtension = "vnx";
        record_.flags = kOfnHideReadOnly | kOfnOverwritePrompt;
        strcpy(file_, "model");
        title_[0] = '\0';
    }

    static PlatCommonDialogAnswer pathAnswer(const char* path, uint32_t filterIndex = 0)
    {
        PlatCommonDialogAnswer answer;
        memset(&answer, 0, sizeof(answer));
        snprintf(answer.path, sizeof(answer.path), "%s", path);
        answer.filterIndex = filterIndex;
        return answer;
    }

    void makeFile(const std::string& path)
    {
        FILE* file = fopen(path.c_str(), "w");
        ASSERT_NE(file, nullptr);
        fclose(file);
    }

    std::string currentFolder()
    {
        char folder[1024];
        platGetCurrentFolder(folder, sizeof(folder));
        return folder;
    }

    std::string home_;
    PlatFileDialogRecord record_;
    char file_[kFileDialogPathMax];
    char title_[kFileDialogPathMax];
};

TEST_F(CommonDialogTest, SaveFillsTheRecordAndMovesTheCurrentFolder)
{
    // Extension by the chosen filter pair: the text pair gives ".txt".
    PlatCommonDialogAnswer answer = pathAnswer("models/export", 2);
    platHeadlessAddCommonDialogAnswer(kCommonDialogSaveFile, &answer, 1);
    ASSERT_TRUE(platGetSaveFileName(&record_));
    std::string expected = home_ + "/models/export.txt";
    EXPECT_EQ(std::string(file_), expected);
    EXPECT_STREQ(title_, "export.txt");
    EXPECT_STREQ(file_ + record_.fileOffset, "export.txt");
    EXPECT_STREQ(file_ + record_.fileExtension, "txt");
    EXPECT_EQ(record_.filterIndex, 2u);
    EXPECT_EQ(platCommDlgExtendedError(), 0u);
    EXPECT_EQ(currentFolder(), home_ + "/models");
    // The proposed name and the default caption were shown.
    PlatModalRecord shown;
    ASSERT_TRUE(platHeadlessGetModalRecord(platHeadlessModalCount() - 1, &shown));
    EXPECT_EQ(shown.kind, kModalCommonDialog);
    EXPECT_EQ(shown.id, kCommonDialogSaveFile);
    EXPECT_STREQ(shown.caption, "Save As");
    EXPECT_STREQ(shown.text, "model");

    // The first pair, a name with its own extension, and an absolute path.
    answer = pathAnswer("plain", 1);
    platHeadlessAddCommonDialogAnswer(kCommonDialogSaveFile, &answer, 1);
    ASSERT_TRUE(platGetSaveFileName(&record_));
    EXPECT_EQ(std::string(file_), home_ + "/models/plain.vnx");
    answer = pathAnswer((home_ + "/notes.dat").c_str());
    platHeadlessAddCommonDialogAnswer(kCommonDialogSaveFile, &answer, 1);
    ASSERT_TRUE(platGetSaveFileName(&record_));
    EXPECT_EQ(std::string(file_), home_ + "/notes.dat");
    EXPECT_EQ(record_.filterIndex, 1u);   // kept from the last choice
    EXPECT_EQ(currentFolder(), home_);
}

TEST_F(CommonDialogTest, OverwritePromptAsksAndANoShowsTheDialogAgain)
{
    makeFile(home_ + "/a.vnx");
    makeFile(home_ + "/c.vnx");
    PlatCommonDialogAnswer first = pathAnswer("a");
    PlatCommonDialogAnswer second = pathAnswer("b");
    platHeadlessAddCommonDialogAnswer(kCommonDialogSaveFile, &first, 1);
    platHeadlessAddCommonDialogAnswer(kCommonDialogSaveFile, &second, 1);
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, "Confirm Save As", kIdNo, 1);
    ASSERT_TRUE(platGetSaveFileName(&record_));
    EXPECT_EQ(std::string(file_), home_ + "/b.vnx");
    int boxes = 0;
    for (int i = 0; i < platHeadlessModalCount(); i++) {
        PlatModalRecord shown;
        platHeadlessGetModalRecord(i, &shown);
        if (shown.kind == kModalMessageBox) {
            boxes++;
            EXPECT_STREQ(shown.text, "a.vnx already exists.\nDo you want to replace it?");
        }
    }
    EXPECT_EQ(boxes, 1);

    // Yes replaces; without the prompt flag nobody is asked.
    PlatCommonDialogAnswer replace = pathAnswer("c");
    platHeadlessAddCommonDialogAnswer(kCommonDialogSaveFile, &replace, 2);
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, "Confirm Save As", kIdYes, 1);
    ASSERT_TRUE(platGetSaveFileName(&record_));
    EXPECT_EQ(std::string(file_), home_ + "/c.vnx");
    int count = platHeadlessModalCount();
    record_.flags = 0;
    ASSERT_TRUE(platGetSaveFileName(&record_));
    EXPECT_EQ(platHeadlessModalCount(), count + 1);   // the dialog alone
}

TEST_F(CommonDialogTest, OpenNeedsAnExistingFileAndCanKeepTheFolder)
{
    makeFile(home_ + "/models/Mesh.vnx");
    record_.flags = kOfnFileMustExist | kOfnHideReadOnly;
    record_.title = "Open Model";
    PlatCommonDialogAnswer missing = pathAnswer("models/none");
    PlatCommonDialogAnswer present = pathAnswer("models/mesh");   // case-insensitive match
    platHeadlessAddCommonDialogAnswer(kCommonDialogOpenFile, &missing, 1);
    platHeadlessAddCommonDialogAnswer(kCommonDialogOpenFile, &present, 1);
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, "Open Model", kIdOk, 1);
    ASSERT_TRUE(platGetOpenFileName(&record_));
    EXPECT_EQ(std::string(file_), home_ + "/models/Mesh.vnx");
    EXPECT_EQ(currentFolder(), home_ + "/models");
    PlatModalRecord box;
    ASSERT_TRUE(platHeadlessGetModalRecord(1, &box));
    EXPECT_EQ(box.kind, kModalMessageBox);
    EXPECT_STREQ(box.text, "none.vnx\nFile not found.\nCheck the file name and try again.");

    ASSERT_TRUE(platSetCurrentFolder(home_.c_str()));
    record_.flags |= kOfnNoChangeDir;
    platHeadlessAddCommonDialogAnswer(kCommonDialogOpenFile, &present, 1);
    ASSERT_TRUE(platGetOpenFileName(&record_));
    EXPECT_EQ(currentFolder(), home_);
}

TEST_F(CommonDialogTest, CancelAndFailuresLeaveTheRecordWithTheirCodes)
{
    struct Case {
        const char* name;      // what goes wrong
        uint32_t structSize;   // record size given
        uint32_t capacity;     // path buffer size given
        int cancel;            // the user cancels
        const char* path;      // name chosen
        uint32_t error;        // error the answer reports
        uint32_t expected;     // extended error afterwards
    };
    const Case cases[] = {
        {"cancel", sizeof(PlatFileDialogRecord), kFileDialogPathMax, 1, "x", 0, 0},
        {"bad size", 12, kFileDialogPathMax, 0, "x", 0, kCderrStructSize},
        {"wildcard name", sizeof(PlatFileDialogRecord), kFileDialogPathMax, 0, "a*b", 0,
         kFnerrInvalidFilename},
        {"empty name", sizeof(PlatFileDialogRecord), kFileDialogPathMax, 0, "", 0,
         kFnerrInvalidFilename},
        {"small buffer", sizeof(PlatFileDialogRecord), 8, 0, "long-name", 0, kFnerrBufferTooSmall},
        {"dialog failed", sizeof(PlatFileDialogRecord), kFileDialogPathMax, 0, "x",
         kCderrInitialization, kCderrInitialization},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        strcpy(file_, "model");
        record_.structSize = c.structSize;
        record_.fileCapacity = c.capacity;
        record_.fileOffset = 0;
        PlatCommonDialogAnswer answer = pathAnswer(c.path);
        answer.cancel = c.cancel;
        answer.error = c.error;
        int handler = platHeadlessAddCommonDialogAnswer(kCommonDialogSaveFile, &answer, 1);
        EXPECT_FALSE(platGetSaveFileName(&record_));
        EXPECT_EQ(platCommDlgExtendedError(), c.expected);
        EXPECT_STREQ(file_, "model");
        EXPECT_EQ(record_.fileOffset, 0);
        platHeadlessRemoveModalHandler(handler);
    }
    EXPECT_EQ(currentFolder(), home_);
}

TEST_F(CommonDialogTest, ColourChooserKeepsCustomColours)
{
    PlatColour custom[kCustomColourCount];
    for (int i = 0; i < kCustomColourCount; i++)
        custom[i] = platRgb(i, i, i);
    PlatColourDialogRecord record;
    memset(&record, 0, sizeof(record));
    record.structSize = sizeof(record);
    record.colour = platRgb(255, 0, 0);
    record.customColours = custom;
    record.flags = kCcRgbInit | kCcFullOpen;

    // OK without picking: the preselected colour.
    PlatCommonDialogAnswer answer;
    memset(&answer, 0, sizeof(answer));
    platHeadlessAddCommonDialogAnswer(kCommonDialogColour, &answer, 1);
    ASSERT_TRUE(platChooseColour(&record));
    EXPECT_EQ(record.colour, platRgb(255, 0, 0));

    // A colour picked and a custom colour edited.
    answer.hasColour = 1;
    answer.colour = platRgb(0, 128, 255);
    answer.hasCustomColours = 1;
    memcpy(answer.customColours, custom, sizeof(custom));
    answer.customColours[3] = platRgb(1, 2, 3);
    platHeadlessAddCommonDialogAnswer(kCommonDialogColour, &answer, 1);
    ASSERT_TRUE(platChooseColour(&record));
    EXPECT_EQ(record.colour, platRgb(0, 128, 255));
    EXPECT_EQ(custom[3], platRgb(1, 2, 3));
    EXPECT_EQ(custom[4], platRgb(4, 4, 4));

    // Cancel keeps everything; without the start flag OK gives black.
    answer.cancel = 1;
    platHeadlessAddCommonDialogAnswer(kCommonDialogColour, &answer, 1);
    EXPECT_FALSE(platChooseColour(&record));
    EXPECT_EQ(record.colour, platRgb(0, 128, 255));
    EXPECT_EQ(platCommDlgExtendedError(), 0u);
    memset(&answer, 0, sizeof(answer));
    platHeadlessAddCommonDialogAnswer(kCommonDialogColour, &answer, 1);
    record.flags = 0;
    ASSERT_TRUE(platChooseColour(&record));
    EXPECT_EQ(record.colour, platRgb(0, 0, 0));
}

TEST_F(CommonDialogTest, PrintReturnsAContextForThePreselectedPrinterWithCopies)
{
    PlatPrinter landscape;
    platGetDefaultPrinter(&landscape);
    landscape.orientation = kPrintLandscape;
    PlatPrintDialogRecord record;
    memset(&record, 0, sizeof(record));
    record.structSize = sizeof(record);
    record.flags = kPdReturnDc | kPdCollate;
    record.fromPage = record.toPage = record.minPage = record.maxPage = record.copies = 1;
    record.hasPrinter = 1;
    record.printer = landscape;

    PlatCommonDialogAnswer answer;
    memset(&answer, 0, sizeof(answer));
    answer.copies = 2;
    platHeadlessAddCommonDialogAnswer(kCommonDialogPrint, &answer, 1);
    ASSERT_TRUE(platPrintDialog(&record));
    ASSERT_TRUE(platIsPrinterDc(record.dc));
    PlatPrinter used;
    ASSERT_TRUE(platGetPrinterOfDc(record.dc, &used));
    EXPECT_EQ(used.orientation, kPrintLandscape);
    EXPECT_EQ(used.copies, 2);
    EXPECT_EQ(record.copies, 2);
    EXPECT_EQ(record.fromPage, 1);
    EXPECT_TRUE(platDeletePrinterDc(record.dc));

    // Cancel: no context, error 0.
    answer.cancel = 1;
    platHeadlessAddCommonDialogAnswer(kCommonDialogPrint, &answer, 1);
    record.dc = 0;
    EXPECT_FALSE(platPrintDialog(&record));
    EXPECT_EQ(record.dc, 0u);
    EXPECT_EQ(platCommDlgExtendedError(), 0u);
    // An unusable printer chosen fails instead of making a bad context.
    memset(&answer, 0, sizeof(answer));
    answer.hasPrinter = 1;
    platHeadlessAddCommonDialogAnswer(kCommonDialogPrint, &answer, 1);
    EXPECT_FALSE(platPrintDialog(&record));
    EXPECT_EQ(platCommDlgExtendedError(), kCderrInitialization);
}

TEST_F(CommonDialogTest, PageSetupMarginsPersistInThousandthsOfAnInch)
{
    PlatPageSetupRecord record;
    memset(&record, 0, sizeof(record));
    record.structSize = sizeof(record);
    record.flags = kPsdMargins | kPsdInThousandthsOfInches;
    PlatCommonDialogAnswer answer;
    memset(&answer, 0, sizeof(answer));
    answer.hasMargins = 1;
    answer.margins = {1500, 1000, 750, 2000};
    platHeadlessAddCommonDialogAnswer(kCommonDialogPageSetup, &answer, 1);
    ASSERT_TRUE(platPageSetupDialog(&record));
    EXPECT_EQ(record.margins.left, 1500);
    EXPECT_EQ(record.margins.bottom, 2000);
    EXPECT_TRUE(record.hasPrinter);
    EXPECT_EQ(record.paperSize.x, 4960 * 1000 / 600);   // A4 at 600 dpi
    EXPECT_EQ(record.paperSize.y, 7016 * 1000 / 600);

    // The next set-up starts from them; OK without edits keeps them, cancel too.
    memset(&answer, 0, sizeof(answer));
    platHeadlessAddCommonDialogAnswer(kCommonDialogPageSetup, &answer, 1);
    ASSERT_TRUE(platPageSetupDialog(&record));
    EXPECT_EQ(record.margins.right, 750);
    answer.cancel = 1;
    answer.hasMargins = 1;
    platHeadlessAddCommonDialogAnswer(kCommonDialogPageSetup, &answer, 1);
    EXPECT_FALSE(platPageSetupDialog(&record));
    EXPECT_EQ(record.margins.top, 1000);
}

// A stand-in for the on-screen dialogs: answers every file dialog with "shown.vnx".
int gPresenterCalls = 0;
int presentFileDialog(int kind, const void* record, PlatCommonDialogAnswer* answer)
{
    gPresenterCalls++;
    EXPECT_EQ(kind, kCommonDialogSaveFile);
    EXPECT_STREQ(((const PlatFileDialogRecord*)record)->file, "model");
    snprintf(answer->path, sizeof(answer->path), "shown");
    return 1;
}

TEST_F(CommonDialogTest, PresenterAnswersInsteadOfTheModalStep)
{
    platSetCommonDialogPresenter(presentFileDialog);
    int modalsBefore = platHeadlessModalCount();
    bool chosen = platGetSaveFileName(&record_);
    platSetCommonDialogPresenter(nullptr);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(gPresenterCalls, 1);
    EXPECT_EQ(platHeadlessModalCount(), modalsBefore);
    EXPECT_EQ(std::string(file_), home_ + "/shown.vnx");
}

} // namespace
