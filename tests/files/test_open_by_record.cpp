// Opening files through the Open dialog of their kind (filters, default extensions, the
// file-must-exist option, the record kept for some kinds, cancel), the start-up folder
// record, opening by record, and the typed text files with their type-code check.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/memory.h"
#include "files/file_kinds.h"
#include "shell/open_by_record.h"
#include "platform/common_dialogs.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/shell.h"
#include "support/headless_fixture.h"
#include "test_result_support.h"

namespace {

// What the Open dialog was shown with.
struct ShownDialog {
    int kind = 0;                     // kCommonDialog*
    std::vector<std::string> filter;  // descriptions and patterns in order
    std::string extension;            // default extension
    uint32_t flags = 0;               // kOfn* options
};

ShownDialog gShown;              // the last dialog shown
PlatCommonDialogAnswer gAnswer;  // the answer the presenter gives

int capturingPresenter(int kind, const void* data, PlatCommonDialogAnswer* answer)
{
    const PlatFileDialogRecord* record = (const PlatFileDialogRecord*)data;
    gShown = ShownDialog();
    gShown.kind = kind;
    for (const char* p = record->filter; p && *p; p += std::strlen(p) + 1)
        gShown.filter.push_back(p);
    gShown.extension = record->defaultExtension ? record->defaultExtension : "";
    gShown.flags = record->flags;
    *answer = gAnswer;
    return gAnswer.cancel ? 0 : 1;
}

class OpenByKindTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        setRecordSizes();
        home_ = platGetHomeFolder();
        ASSERT_TRUE(platSetCurrentFolder(home_.c_str()));
        platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, nullptr, results::answerOk, nullptr, 0);
        platSetCommonDialogPresenter(capturingPresenter);
        gAnswer = PlatCommonDialogAnswer();
    }
    void TearDown() override
    {
        platSetCommonDialogPresenter(nullptr);
        HeadlessTest::TearDown();
    }

    // A file of the working folder with the text.
    void writeText(const char* name, const char* text)
    {
        FILE* f = std::fopen((home_ + "/" + name).c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(text, f);
        std::fclose(f);
    }

    // The next Open dialog chooses `name`.
    static void choose(const char* name)
    {
        gAnswer = PlatCommonDialogAnswer();
        std::snprintf(gAnswer.path, sizeof gAnswer.path, "%s", name);
    }

    std::string home_; // working folder
};

} // namespace

TEST_F(OpenByKindTest, EachKindShowsItsFilterAndKeepsTheRecordOfSomeKinds)
{
    struct Case {
        int16_t kind;
        std::vector<std::string> filter;
        const char* extension;
        bool kept;
    } cases[] = {
        {1, {"Tessaron files {*.vnx}", "*.vnx"}, "vnx", true},
        {3, {"Animation files {*.ani}", "*.ani"}, "ani", true},
        {6, {"View data file {*.vie}", "*.vie", "Tessaron files {*.vnx}", "*.vnx"}, "vie", false},
        {9, {"Contour scale files {*.txt}", "*.txt"}, "txt", false},
        {14, {"Transient dynamic load files {*.txt}", "*.txt"}, "txt", false},
        {25, {}, "", false}, // property library: all files
        {33, {"Mesh data files {*.txt}", "*.txt"}, "txt", true},
        {70, {"CAD data files {*.dxf}", "*.dxf"}, "dxf", true},
        {71, {"Element insitu-stress file {*.txt}", "*.txt"}, "txt", false},
        {99, {}, "", false}, // outside the kinds: all files
    };
    writeText("chosen.dat", "x");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        gLastDialogFileSpec = FileSpec();
        choose("chosen.dat");
        char name[260] = "";
        FileStream stream = kNoFileStream;
        ASSERT_TRUE(showOpenDialogByKind(name, &stream, c.kind));
        EXPECT_EQ(gShown.kind, kCommonDialogOpenFile);
        EXPECT_EQ(gShown.filter, c.filter);
        EXPECT_EQ(gShown.extension, c.extension);
        EXPECT_TRUE(gShown.flags & kOfnFileMustExist);
        EXPECT_STREQ(name, "chosen.dat");
        EXPECT_NE(stream, kNoFileStream);
        closeFileStream(stream);
        EXPECT_EQ(gLastDialogFileSpec.path != nullptr, c.kept);
        if (c.kept) {
            EXPECT_EQ(std::string(gLastDialogFileSpec.path), home_ + "/chosen.dat");
        }
    }
    // Cancel: nothing chosen, nothing opened, nothing said.
    gAnswer.cancel = 1;
    char name[260] = "unchanged";
    FileStream stream = kNoFileStream;
    EXPECT_FALSE(showOpenDialogByKind(name, &stream, 14));
    EXPECT_STREQ(name, "unchanged");
    EXPECT_EQ(stream, kNoFileStream);
    EXPECT_TRUE(results::noticesShown().empty());
}

TEST_F(OpenByKindTest, OpeningByRecordCreatesMissingFilesAndReportsFailuresOnce)
{
    FileSpec spec;
    results::makeSpec(&spec, home_ + "/new.txt");
    FileStream first = kNoFileStream, second = kNoFileStream;
    ASSERT_TRUE(openFileByPathRecord(&spec, &first)); // created empty
    EXPECT_TRUE(platFileExists(spec.path));
    EXPECT_FALSE(openFileByPathRecord(&spec, &second)); // held without sharing
    FileSpec missing;
    results::makeSpec(&missing, home_ + "/no/such/folder/x.txt");
    EXPECT_FALSE(openFileByPathRecord(&missing, &second));
    EXPECT_EQ(second, kNoFileStream);
    EXPECT_EQ(results::noticesShown(), (std::vector<std::string>{"File opening error. File not found!"}));
    closeFileStream(first);
    recordStartupFolder();
    EXPECT_EQ(std::string(gStartupFolderSpec.path), home_);
    EXPECT_EQ(gStartupFolderSpec.fileOffset, home_.size());
    releaseFileSpec(&spec);
    releaseFileSpec(&missing);
}

TEST_F(OpenByKindTest, TypedTextFilesAreCheckedByTheirTypeCode)
{
    writeText("loads.txt", "   14  1.5 2.5\n");
    writeText("motions.txt", "15\n0.0 1.0\n");
    writeText("words.txt", "time value\n");
    writeText("library.txt", "24\n");
    writeText("drawing.dxf", "0\nSECTION\n");

    choose("loads.txt");
    FILE* stream = openTypedTextFile(14);
    ASSERT_NE(stream, nullptr);
    double value = 0;
    EXPECT_EQ(std::fscanf(stream, "%lf", &value), 1); // the reader goes on after the code
    EXPECT_EQ(value, 1.5);
    platCloseStdioFile(stream);

    struct Refusal {
        const char* file;
        int16_t kind;
        const char* notice; // null: refused silently
    } refusals[] = {
        {"motions.txt", 14, "Not a file with dynamic loads. The file type code should be 14 instead of 15."},
        {"words.txt", 22, "Not a file with object number. The file type code should be 22 instead of -1."},
        {"library.txt", 25, nullptr},
        {"motions.txt", 71, nullptr},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.file);
        int before = (int)results::noticesShown().size();
        choose(r.file);
        EXPECT_EQ(openTypedTextFile(r.kind), nullptr);
        std::vector<std::string> shown = results::noticesShown();
        if (r.notice) {
            ASSERT_EQ((int)shown.size(), before + 1);
            EXPECT_EQ(shown.back(), r.notice);
        } else {
            EXPECT_EQ((int)shown.size(), before);
        }
    }

    choose("drawing.dxf");
    stream = openTypedTextFile(70);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(std::fgetc(stream), '0'); // handed over unread
    platCloseStdioFile(stream);

    choose("motions.txt");
    stream = openTypedBinaryFile(15);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(std::fgetc(stream), '1'); // no code read
    platCloseStdioFile(stream);

    gAnswer.cancel = 1;
    int before = (int)results::noticesShown().size();
    EXPECT_EQ(openTypedTextFile(14), nullptr);
    EXPECT_EQ((int)results::noticesShown().size(), before);
}
