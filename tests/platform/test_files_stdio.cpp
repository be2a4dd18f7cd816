// Tests of the C-stream shim: exclusive write streams within the process, text-mode reads
// that take "\r\n" as "\n" (with positions that ftell and fseek agree on), and missing files.
#include "platform/files.h"
#include "platform/system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

std::string makeFolder(const char* name)
{
    std::string folder = std::string(std::getenv("TESSARON_HOME")) + "/" + name;
    mkdir(folder.c_str(), 0777);
    return folder;
}

void writeBytes(const std::string& path, const char* bytes, size_t count)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes, 1, count, file);
    std::fclose(file);
}

std::string readAll(FILE* stream)
{
    std::string text;
    int c;
    while ((c = std::fgetc(stream)) != EOF)
        text += (char)c;
    return text;
}

TEST(StdioFiles, WriteStreamsAreExclusiveWithinTheProcess)
{
    std::string path = makeFolder("stdio") + "/LogFile.txt";
    FILE* log = platOpenStdioFile(path.c_str(), "w");
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(platOpenStdioFile(path.c_str(), "w"), nullptr);
    EXPECT_EQ(platGetLastError(), kPlatErrSharingViolation);
    EXPECT_EQ(platOpenStdioFile(path.c_str(), "r"), nullptr);
    EXPECT_EQ(platOpenFile(path.c_str(), kFileRead, kShareRead | kShareWrite, kOpenExisting), kNoFile);
    std::fputs("line\n", log);
    EXPECT_EQ(platCloseStdioFile(log), 0);

    // Closed: it opens again, and two readers may share it.
    FILE* reader1 = platOpenStdioFile(path.c_str(), "r");
    FILE* reader2 = platOpenStdioFile(path.c_str(), "rb");
    ASSERT_NE(reader1, nullptr);
    ASSERT_NE(reader2, nullptr);
    EXPECT_EQ(readAll(reader1), "line\n");
    // A writer or an exclusive handle meets the readers.
    EXPECT_EQ(platOpenStdioFile(path.c_str(), "a"), nullptr);
    EXPECT_EQ(platOpenFile(path.c_str(), kFileRead | kFileWrite, kShareNone, kOpenExisting), kNoFile);
    platCloseStdioFile(reader1);
    platCloseStdioFile(reader2);
    FileHandle exclusive = platOpenFile(path.c_str(), kFileRead | kFileWrite, kShareNone, kOpenExisting);
    EXPECT_NE(exclusive, kNoFile);
    EXPECT_EQ(platOpenStdioFile(path.c_str(), "rb"), nullptr);
    platCloseFile(exclusive);
}

TEST(StdioFiles, StreamClosedWithPlainFcloseDoesNotLockTheFile)
{
    std::string path = makeFolder("fclose") + "/report.txt";
    FILE* stream = platOpenStdioFile(path.c_str(), "w");
    ASSERT_NE(stream, nullptr);
    std::fclose(stream);
    FileHandle file = platOpenFile(path.c_str(), kFileRead | kFileWrite, kShareNone, kOpenExisting);
    EXPECT_NE(file, kNoFile);
    platCloseFile(file);
    EXPECT_TRUE(platDeleteFile(path.c_str()));
}

TEST(StdioFiles, TextReadsTakeCrLfAsLf)
{
    std::string path = makeFolder("text") + "/cards.dat";
    const char bytes[] = "one\r\ntwo\nthree\r\n\r\nlone\rcr\r";
    writeBytes(path, bytes, sizeof bytes - 1);

    FILE* text = platOpenStdioFile(path.c_str(), "r");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(readAll(text), "one\ntwo\nthree\n\nlone\rcr\r");
    platCloseStdioFile(text);

    FILE* binary = platOpenStdioFile(path.c_str(), "rb");
    ASSERT_NE(binary, nullptr);
    EXPECT_EQ(readAll(binary), std::string(bytes, sizeof bytes - 1));
    platCloseStdioFile(binary);

    // Lines and numbers through the usual readers; ftell and fseek agree on positions.
    text = platOpenStdioFile(path.c_str(), "rt");
    char line[32];
    ASSERT_NE(std::fgets(line, sizeof line, text), nullptr);
    EXPECT_STREQ(line, "one\n");
    long mark = std::ftell(text);
    EXPECT_EQ(mark, 4);
    ASSERT_NE(std::fgets(line, sizeof line, text), nullptr);
    EXPECT_STREQ(line, "two\n");
    ASSERT_NE(std::fgets(line, sizeof line, text), nullptr);
    EXPECT_STREQ(line, "three\n");
    ASSERT_EQ(std::fseek(text, mark, SEEK_SET), 0);
    ASSERT_NE(std::fgets(line, sizeof line, text), nullptr);
    EXPECT_STREQ(line, "two\n");
    std::rewind(text);
    ASSERT_NE(std::fgets(line, sizeof line, text), nullptr);
    EXPECT_STREQ(line, "one\n");
    ASSERT_EQ(std::fseek(text, 0, SEEK_END), 0);
    EXPECT_EQ(std::ftell(text), 23);
    platCloseStdioFile(text);
}

TEST(StdioFiles, LongTextFileWithCrLfAcrossBufferEdges)
{
    std::string path = makeFolder("long") + "/long.txt";
    std::string crlf, lf;
    for (int i = 0; i < 5000; i++) {
        std::string number = std::to_string(i * 7919);
        crlf += number + "\r\n";
        lf += number + "\n";
    }
    writeBytes(path, crlf.data(), crlf.size());
    FILE* text = platOpenStdioFile(path.c_str(), "r");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(readAll(text), lf);
    platCloseStdioFile(text);
}

TEST(StdioFiles, ModesAndMissingFiles)
{
    std::string folder = makeFolder("modes");
    std::string path = folder + "/a.txt";
    EXPECT_EQ(platOpenStdioFile(path.c_str(), "r"), nullptr);
    EXPECT_EQ(platGetLastError(), kPlatErrFileNotFound);
    EXPECT_EQ(platOpenStdioFile((folder + "/none/a.txt").c_str(), "w"), nullptr);
    EXPECT_EQ(platOpenStdioFile(path.c_str(), "x"), nullptr);
    EXPECT_EQ(platOpenStdioFile(path.c_str(), "wz"), nullptr);
    EXPECT_EQ(platOpenStdioFile(folder.c_str(), "r"), nullptr);

    FILE* stream = platOpenStdioFile(path.c_str(), "w");
    std::fputs("abc\n", stream);
    platCloseStdioFile(stream);
    stream = platOpenStdioFile(path.c_str(), "a");
    std::fputs("def\n", stream);
    platCloseStdioFile(stream);
    stream = platOpenStdioFile(path.c_str(), "r+");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(readAll(stream), "abc\ndef\n");
    platCloseStdioFile(stream);
    stream = platOpenStdioFile(path.c_str(), "w+");
    EXPECT_EQ(readAll(stream), "");
    platCloseStdioFile(stream);
    EXPECT_EQ(platCloseStdioFile(nullptr), EOF);
}

} // namespace
