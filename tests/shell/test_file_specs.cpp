// File specifications: companion names in the folder of another file or in the current
// folder, the cut at the first dot, empty-file creation, the exchange of two files by
// renaming, the final delete, and opening files by their record.
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/memory.h"
#include "shell/open_by_record.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/file_specs.h"
#include "shell/file_streams.h"
#include "support/headless_fixture.h"

namespace {

class FileSpecTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        setRecordSizes();
        home_ = platGetHomeFolder();
        ASSERT_TRUE(platSetCurrentFolder(home_.c_str()));
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
    }

    // A record as the Save dialog leaves it: the full path and the length of its folder.
    static FileSpec dialogSpec(const char* path)
    {
        FileSpec spec;
        initFileSpec(&spec);
        std::strcpy(spec.path, path);
        const char* name = std::strrchr(path, '/');
        const char* back = std::strrchr(path, '\\');
        if (back > name)
            name = back;
        spec.fileOffset = name ? (uint16_t)(name + 1 - path) : 0;
        std::strcpy(spec.title, name ? name + 1 : path);
        return spec;
    }

    // Writes `text` as the whole file.
    static void writeFile(const char* path, const char* text)
    {
        FILE* file = platOpenStdioFile(path, "wb");
        ASSERT_NE(file, nullptr);
        std::fputs(text, file);
        platCloseStdioFile(file);
    }

    // The whole file as text ("<missing>" when it cannot be opened).
    static std::string readFile(const char* path)
    {
        FILE* file = platOpenStdioFile(path, "rb");
        if (!file)
            return "<missing>";
        std::string text;
        int c;
        while ((c = std::fgetc(file)) != EOF)
            text += (char)c;
        platCloseStdioFile(file);
        return text;
    }

    // Text of the n-th message box shown ("" when none).
    static std::string boxText(int index)
    {
        PlatModalRecord record;
        if (!platHeadlessGetModalRecord(index, &record))
            return "";
        return record.text;
    }

    std::string home_; // the working folder, current during the test
};

} // namespace

TEST_F(FileSpecTest, NamesInTheFolderOfAnotherFile)
{
    struct Case {
        const char* sourcePath;  // path of the source record
        uint16_t fileOffset;     // its folder length
        const char* expected;    // path of "x.tmp" in its folder
    } cases[] = {
        {"/a/m.vnx", 3, "/a/x.tmp"},          // folder with its separator
        {"/a/b/m.vnx", 4, "/a/b/x.tmp"},      // folder cut without its separator gets one
        {"C:\\a\\m.vnx", 5, "C:\\a\\x.tmp"},  // a program path keeps its own separator
        {"m.vnx", 0, "x.tmp"},                // not filled by a dialog: a bare name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sourcePath);
        FileSpec source;
        initFileSpec(&source);
        std::strcpy(source.path, c.sourcePath);
        source.fileOffset = c.fileOffset;
        FileSpec out;
        EXPECT_EQ(fileSpecInSameFolder(&source, "x.tmp", &out), 0);
        EXPECT_STREQ(out.path, c.expected);
        EXPECT_STREQ(out.title, "x.tmp");
        EXPECT_EQ(out.fileOffset, 0);
        char buffer[kFileSpecBufferSize];
        EXPECT_EQ(pathInSameFolder(&source, "x.tmp", buffer), 0);
        EXPECT_STREQ(buffer, c.expected);
        releaseFileSpec(&out);
        releaseFileSpec(&source);
    }
}

TEST_F(FileSpecTest, NamesInTheCurrentFolder)
{
    FileSpec out;
    EXPECT_EQ(fileSpecInCurrentFolder("x.tmp", &out), 0);
    EXPECT_EQ(std::string(out.path), home_ + "/x.tmp");
    EXPECT_STREQ(out.title, "x.tmp");
    EXPECT_EQ(out.structSize, sizeof(FileSpec));
    EXPECT_EQ(out.pathCapacity, kFileSpecBufferSize);
    // From a record built here the companion name is the bare name.
    FileSpec companion;
    fileSpecInSameFolder(&out, "y.tmp", &companion);
    EXPECT_STREQ(companion.path, "y.tmp");
    releaseFileSpec(&companion);
    releaseFileSpec(&out);
    // At the root the separator is doubled, and the name still works.
    ASSERT_TRUE(platSetCurrentFolder("/"));
    fileSpecInCurrentFolder("x.tmp", &out);
    EXPECT_STREQ(out.path, "//x.tmp");
    releaseFileSpec(&out);
}

TEST_F(FileSpecTest, PathsThatDoNotFitAreNeverCut)
{
    // A companion whose full path would pass 259 characters gets no path, so that opening
    // it fails instead of naming a shortened file.
    std::string longName(250, 'n');
    FileSpec source = dialogSpec("/some/folder/m.vnx");
    FileSpec out;
    fileSpecInSameFolder(&source, longName.c_str(), &out);
    EXPECT_STREQ(out.path, "");
    EXPECT_EQ(createEmptyFile(&out), 1);
    releaseFileSpec(&out);
    releaseFileSpec(&source);
    // In a current folder too long for the record the bare name still names the file there.
    std::string deep = home_;
    while (deep.size() < 270) {
        deep += "/deeper_folder_name";
        ASSERT_TRUE(platCreateFolder(deep.c_str()));
    }
    ASSERT_TRUE(platSetCurrentFolder(deep.c_str()));
    fileSpecInCurrentFolder("x.tmp", &out);
    EXPECT_STREQ(out.path, "x.tmp");
    EXPECT_EQ(createEmptyFile(&out), 0);
    EXPECT_TRUE(platFileExists((deep + "/x.tmp").c_str()));
    releaseFileSpec(&out);
}

TEST_F(FileSpecTest, CutAtFirstDot)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {{"model.v1.vnx", "model"}, {"model", "model"}, {".hidden", ""}, {"", ""}};
    for (const Case& c : cases) {
        char buffer[32];
        std::strcpy(buffer, c.text);
        cutAtFirstDot(buffer);
        EXPECT_STREQ(buffer, c.expected) << c.text;
    }
}

TEST_F(FileSpecTest, CreatesOrEmptiesFiles)
{
    writeFile("old.txt", "content");
    FileSpec spec = dialogSpec((home_ + "/old.txt").c_str());
    EXPECT_EQ(createEmptyFile(&spec), 0);
    EXPECT_EQ(readFile("old.txt"), "");
    char title[kFileSpecBufferSize];
    copyFileSpecTitle(&spec, title);
    EXPECT_STREQ(title, "old.txt");
    releaseFileSpec(&spec);

    FileSpec made;
    EXPECT_TRUE(createFileInCurrentFolder("new.txt", &made));
    EXPECT_TRUE(platFileExists("new.txt"));
    releaseFileSpec(&made);

    // Companions of the file being saved go into its folder.
    ASSERT_TRUE(platCreateFolder("models"));
    gSaveFileSpec = dialogSpec((home_ + "/models/beam.vnx").c_str());
    EXPECT_TRUE(createFileInSameFolder("beam.tmp", &made));
    EXPECT_TRUE(platFileExists("models/beam.tmp"));
    releaseFileSpec(&made);
    releaseFileSpec(&gSaveFileSpec);
    EXPECT_EQ(platHeadlessModalCount(), 0);
}

TEST_F(FileSpecTest, CreationFailuresAreReported)
{
    FileSpec spec = dialogSpec((home_ + "/missing/folder.txt").c_str());
    EXPECT_EQ(createEmptyFile(&spec), 1);
    releaseFileSpec(&spec);
    FileSpec made;
    EXPECT_FALSE(createFileInCurrentFolder("missing/x.txt", &made));
    EXPECT_EQ(boxText(0), "File opening error 3!");
    releaseFileSpec(&made);
    // A file held open by the program cannot be emptied either.
    FileHandle held = platOpenFile("held.txt", kFileRead | kFileWrite, kShareNone, kCreateAlways);
    ASSERT_NE(held, kNoFile);
    gSaveFileSpec = dialogSpec((home_ + "/model.vnx").c_str());
    EXPECT_FALSE(createFileInSameFolder("held.txt", &made));
    EXPECT_EQ(boxText(1), "File opening error 3!");
    platCloseFile(held);
    releaseFileSpec(&made);
    releaseFileSpec(&gSaveFileSpec);
}

TEST_F(FileSpecTest, ExchangeSwapsContentsAndLeavesNoScratchFile)
{
    writeFile("a.vnx", "first");
    writeFile("b.vnx", "second");
    FileSpec a = dialogSpec((home_ + "/a.vnx").c_str());
    FileSpec b = dialogSpec((home_ + "/b.vnx").c_str());
    EXPECT_EQ(exchangeFiles(&a, &b), 0);
    EXPECT_EQ(readFile("a.vnx"), "second");
    EXPECT_EQ(readFile("b.vnx"), "first");
    EXPECT_FALSE(platFileExists("Vor1_nex"));
    // A scratch file left over from an earlier run does not stop the exchange.
    writeFile("Vor1_nex", "stale");
    exchangeFiles(&a, &b);
    EXPECT_EQ(readFile("a.vnx"), "first");
    EXPECT_EQ(readFile("b.vnx"), "second");
    EXPECT_FALSE(platFileExists("Vor1_nex"));
    releaseFileSpec(&a);
    releaseFileSpec(&b);
}

TEST_F(FileSpecTest, DeleteAndFreeIgnoresAMissingFile)
{
    writeFile("gone.tmp", "x");
    FileSpec spec = dialogSpec((home_ + "/gone.tmp").c_str());
    deleteFileAndFreeSpec(&spec);
    EXPECT_FALSE(platFileExists("gone.tmp"));
    EXPECT_EQ(spec.path, nullptr);
    EXPECT_EQ(spec.title, nullptr);
    FileSpec missing = dialogSpec((home_ + "/never.tmp").c_str());
    deleteFileAndFreeSpec(&missing);
    EXPECT_EQ(missing.path, nullptr);
}

TEST_F(FileSpecTest, OpeningByRecordCreatesAndReportsOncePerRun)
{
    FileSpec spec = dialogSpec((home_ + "/fresh.bin").c_str());
    FileStream stream = kNoFileStream;
    ASSERT_TRUE(openFileByPathRecord(&spec, &stream));
    EXPECT_TRUE(platFileExists("fresh.bin"));
    EXPECT_EQ(gLastOpenedFileSpec.path, spec.path); // a shallow copy
    // Held without sharing: a second open fails, with the notice once in the run.
    FileStream second = kNoFileStream;
    EXPECT_FALSE(openFileByPathRecord(&spec, &second));
    EXPECT_FALSE(openFileByPathRecord(&spec, &second));
    EXPECT_EQ(second, kNoFileStream);
    ASSERT_EQ(platHeadlessModalCount(), 1);
    EXPECT_EQ(boxText(0), "File opening error. File not found!");
    closeFileStream(stream);
    releaseFileSpec(&spec);
}

TEST_F(FileSpecTest, OpeningAnExistingFileNamesTheMissingOne)
{
    FileSpec spec = dialogSpec((home_ + "/absent.vnx").c_str());
    FileStream stream = kNoFileStream;
    char message[300];
    EXPECT_FALSE(openExistingFileQuiet(&spec, &stream, message));
    EXPECT_STREQ(message, "File opening error. File absent.vnx not found!");
    EXPECT_EQ(platHeadlessModalCount(), 0);
    EXPECT_FALSE(openExistingFileWithNotice(&spec, &stream));
    EXPECT_FALSE(openExistingFileWithNotice(&spec, &stream));
    EXPECT_EQ(platHeadlessModalCount(), 2); // every time
    EXPECT_EQ(boxText(1), "File opening error. File absent.vnx not found!");
    EXPECT_FALSE(platFileExists("absent.vnx"));
    writeFile("absent.vnx", "now");
    EXPECT_TRUE(openExistingFileWithNotice(&spec, &stream));
    closeFileStream(stream);
    releaseFileSpec(&spec);
}
