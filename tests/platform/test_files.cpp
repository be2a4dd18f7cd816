// Tests of the handle-based files: sharing within the process, reads and writes with short
// reads at the end, 64-bit positions past 4 GiB, sizes and ends of file, file times, and
// the failures of bad handles and missing files.
#include "platform/files.h"
#include "platform/system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

// A fresh folder under the test's own working folder.
std::string makeFolder(const char* name)
{
    std::string folder = std::string(std::getenv("TESSARON_HOME")) + "/" + name;
    mkdir(folder.c_str(), 0777);
    return folder;
}

// Writes `text` into a new file.
void writeText(const std::string& path, const char* text)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs(text, file);
    std::fclose(file);
}

TEST(FileSharing, SecondExclusiveOpenFailsUntilTheFirstCloses)
{
    std::string path = makeFolder("share") + "/model.vnx";
    FileHandle first = platOpenFile(path.c_str(), kFileRead | kFileWrite, kShareNone, kOpenAlways);
    ASSERT_NE(first, kNoFile);

    platSetLastError(0);
    EXPECT_EQ(platOpenFile(path.c_str(), kFileRead | kFileWrite, kShareNone, kOpenExisting), kNoFile);
    EXPECT_EQ(platGetLastError(), kPlatErrSharingViolation);
    // Even a read that shares everything meets the exclusive open.
    EXPECT_EQ(platOpenFile(path.c_str(), kFileRead, kShareRead | kShareWrite, kOpenExisting), kNoFile);
    // Another spelling of the same file is the same file.
    std::string upper = path.substr(0, path.size() - 9) + "MODEL.VNX";
    EXPECT_EQ(platOpenFile(upper.c_str(), kFileRead, kShareRead, kOpenExisting), kNoFile);

    ASSERT_TRUE(platCloseFile(first));
    FileHandle again = platOpenFile(path.c_str(), kFileRead | kFileWrite, kShareNone, kOpenExisting);
    EXPECT_NE(again, kNoFile);
    EXPECT_TRUE(platCloseFile(again));
}

TEST(FileSharing, SharedReadsCoexistButExcludeWriters)
{
    std::string path = makeFolder("shared") + "/monitor.chk";
    writeText(path, "progress");
    FileHandle reader1 = platOpenFile(path.c_str(), kFileRead, kShareRead, kOpenExisting);
    FileHandle reader2 = platOpenFile(path.c_str(), kFileRead, kShareRead, kOpenExisting);
    EXPECT_NE(reader1, kNoFile);
    EXPECT_NE(reader2, kNoFile);
    EXPECT_EQ(platOpenFile(path.c_str(), kFileWrite, kShareRead, kOpenExisting), kNoFile);
    EXPECT_EQ(platGetLastError(), kPlatErrSharingViolation);
    platCloseFile(reader1);
    platCloseFile(reader2);
}

TEST(FileSharing, OpenFileCannotBeRenamedOrDeleted)
{
    std::string folder = makeFolder("busy");
    std::string path = folder + "/work.tmp";
    FileHandle file = platOpenFile(path.c_str(), kFileRead | kFileWrite, kShareNone, kCreateAlways);
    ASSERT_NE(file, kNoFile);
    EXPECT_FALSE(platDeleteFile(path.c_str()));
    EXPECT_EQ(platGetLastError(), kPlatErrSharingViolation);
    EXPECT_FALSE(platMoveFile(path.c_str(), (folder + "/moved.tmp").c_str()));
    EXPECT_EQ(platGetLastError(), kPlatErrSharingViolation);
    EXPECT_TRUE(platFileExists(path.c_str()));

    platCloseFile(file);
    EXPECT_TRUE(platMoveFile(path.c_str(), (folder + "/moved.tmp").c_str()));
    EXPECT_TRUE(platDeleteFile((folder + "/moved.tmp").c_str()));
}

TEST(FileDispositions, CreateOpenAndTruncate)
{
    std::string folder = makeFolder("dispositions");
    std::string path = folder + "/data.bin";

    platSetLastError(0);
    EXPECT_EQ(platOpenFile(path.c_str(), kFileRead, kShareNone, kOpenExisting), kNoFile);
    EXPECT_EQ(platGetLastError(), kPlatErrFileNotFound);
    EXPECT_EQ(platOpenFile((folder + "/missing/data.bin").c_str(), kFileWrite, kShareNone, kCreateAlways), kNoFile);
    EXPECT_EQ(platGetLastError(), kPlatErrPathNotFound);
    EXPECT_EQ(platOpenFile(folder.c_str(), kFileRead, kShareNone, kOpenExisting), kNoFile);
    EXPECT_EQ(platGetLastError(), kPlatErrAccessDenied);

    FileHandle file = platOpenFile(path.c_str(), kFileWrite, kShareNone, kOpenAlways);
    ASSERT_NE(file, kNoFile);
    uint32_t done = 0;
    EXPECT_TRUE(platWriteFile(file, "abcdef", 6, &done));
    EXPECT_EQ(done, 6u);
    platCloseFile(file);

    // Open-always keeps the contents, create-always empties the file.
    int64_t size = -1;
    file = platOpenFile(path.c_str(), kFileRead, kShareNone, kOpenAlways);
    EXPECT_TRUE(platGetFileSize(file, &size));
    EXPECT_EQ(size, 6);
    platCloseFile(file);
    file = platOpenFile(path.c_str(), kFileRead | kFileWrite, kShareNone, kCreateAlways);
    EXPECT_TRUE(platGetFileSize(file, &size));
    EXPECT_EQ(size, 0);
    platCloseFile(file);
}

TEST(FileIo, ShortReadAtEndAndAccessRights)
{
    std::string path = makeFolder("io") + "/short.bin";
    writeText(path, "12345");
    FileHandle file = platOpenFile(path.c_str(), kFileRead, kShareRead, kOpenExisting);
    ASSERT_NE(file, kNoFile);
    char buffer[16] = {};
    uint32_t done = 99;
    EXPECT_TRUE(platReadFile(file, buffer, 3, &done));
    EXPECT_EQ(done, 3u);
    EXPECT_TRUE(platReadFile(file, buffer, sizeof buffer, &done));
    EXPECT_EQ(done, 2u);
    EXPECT_EQ(std::memcmp(buffer, "45", 2), 0);
    EXPECT_TRUE(platReadFile(file, buffer, sizeof buffer, &done));
    EXPECT_EQ(done, 0u);
    // A read-only handle does not write.
    EXPECT_FALSE(platWriteFile(file, "x", 1, &done));
    EXPECT_EQ(platGetLastError(), kPlatErrAccessDenied);
    EXPECT_EQ(done, 0u);
    EXPECT_FALSE(platSetEndOfFile(file));
    platCloseFile(file);
}

TEST(FileIo, SparseFilePastFourGigabytesReadsBack)
{
    std::string path = makeFolder("sparse") + "/big.bin";
    FileHandle file = platOpenFile(path.c_str(), kFileRead | kFileWrite, kShareNone, kCreateAlways);
    ASSERT_NE(file, kNoFile);
    const int64_t fiveGiB = 5LL << 30;
    int64_t position = 0;
    ASSERT_TRUE(platSeekFile(file, fiveGiB, kSeekBegin, &position));
    EXPECT_EQ(position, fiveGiB);
    uint32_t done = 0;
    ASSERT_TRUE(platWriteFile(file, "TAIL", 4, &done));
    int64_t size = 0;
    EXPECT_TRUE(platGetFileSize(file, &size));
    EXPECT_EQ(size, fiveGiB + 4);

    // Back to the end, and from there to the written bytes.
    EXPECT_TRUE(platSeekFile(file, 0, kSeekEnd, &position));
    EXPECT_EQ(position, fiveGiB + 4);
    EXPECT_TRUE(platSeekFile(file, -4, kSeekCurrent, &position));
    EXPECT_EQ(position, fiveGiB);
    char buffer[8] = {};
    EXPECT_TRUE(platReadFile(file, buffer, 8, &done));
    EXPECT_EQ(done, 4u);
    EXPECT_EQ(std::memcmp(buffer, "TAIL", 4), 0);
    // The gap reads as zeros.
    EXPECT_TRUE(platSeekFile(file, (4LL << 30) + 1, kSeekBegin, nullptr));
    EXPECT_TRUE(platReadFile(file, buffer, 4, &done));
    EXPECT_EQ(done, 4u);
    EXPECT_EQ(std::memcmp(buffer, "\0\0\0\0", 4), 0);

    // Cutting at a 64-bit position.
    EXPECT_TRUE(platSeekFile(file, fiveGiB + 2, kSeekBegin, nullptr));
    EXPECT_TRUE(platSetEndOfFile(file));
    EXPECT_TRUE(platGetFileSize(file, &size));
    EXPECT_EQ(size, fiveGiB + 2);
    platCloseFile(file);
    platDeleteFile(path.c_str());
}

TEST(FileIo, SeekBeforeStartFailsAndKeepsPosition)
{
    std::string path = makeFolder("seek") + "/s.bin";
    writeText(path, "0123456789");
    FileHandle file = platOpenFile(path.c_str(), kFileRead, kShareRead, kOpenExisting);
    int64_t position = 0;
    ASSERT_TRUE(platSeekFile(file, 4, kSeekBegin, &position));
    EXPECT_FALSE(platSeekFile(file, -5, kSeekCurrent, &position));
    EXPECT_EQ(platGetLastError(), kPlatErrNegativeSeek);
    EXPECT_FALSE(platSeekFile(file, -11, kSeekEnd, &position));
    EXPECT_FALSE(platSeekFile(file, 0, 7, &position));
    EXPECT_FALSE(platSeekFile(file, INT64_MAX, kSeekCurrent, &position));
    EXPECT_TRUE(platSeekFile(file, 0, kSeekCurrent, &position));
    EXPECT_EQ(position, 4);
    platCloseFile(file);
}

TEST(FileHandles, InvalidAndStaleHandlesFailClearly)
{
    std::string path = makeFolder("handles") + "/h.bin";
    FileHandle file = platOpenFile(path.c_str(), kFileRead | kFileWrite, kShareNone, kCreateAlways);
    ASSERT_NE(file, kNoFile);
    ASSERT_TRUE(platCloseFile(file));
    // The slot is reused by the next open: the old handle must stay dead.
    FileHandle reused = platOpenFile(path.c_str(), kFileRead | kFileWrite, kShareNone, kOpenExisting);
    ASSERT_NE(reused, kNoFile);
    EXPECT_NE(reused, file);

    const FileHandle bad[] = {kNoFile, file, 0x12345u, 0xFFFFFFFFu};
    for (FileHandle handle : bad) {
        char buffer[4];
        uint32_t done = 7;
        int64_t value = 0;
        PlatFileTime time = 0;
        platSetLastError(0);
        EXPECT_FALSE(platReadFile(handle, buffer, 4, &done)) << handle;
        EXPECT_EQ(done, 0u);
        EXPECT_EQ(platGetLastError(), kPlatErrInvalidHandle);
        EXPECT_FALSE(platWriteFile(handle, buffer, 4, &done));
        EXPECT_FALSE(platSeekFile(handle, 0, kSeekBegin, &value));
        EXPECT_FALSE(platGetFileSize(handle, &value));
        EXPECT_FALSE(platSetEndOfFile(handle));
        EXPECT_FALSE(platGetFileWriteTime(handle, &time));
        EXPECT_FALSE(platCloseFile(handle));
    }
    EXPECT_TRUE(platCloseFile(reused));
    EXPECT_FALSE(platCloseFile(reused));
}

TEST(FileHandles, NullAndEmptyPathsFail)
{
    EXPECT_EQ(platOpenFile(nullptr, kFileRead, kShareNone, kOpenExisting), kNoFile);
    EXPECT_EQ(platGetLastError(), kPlatErrInvalidParameter);
    EXPECT_EQ(platOpenFile("", kFileRead, kShareNone, kOpenExisting), kNoFile);
    EXPECT_EQ(platOpenFile("x", 0, kShareNone, kOpenAlways), kNoFile);
    EXPECT_EQ(platOpenFile("x", kFileRead, kShareNone, 99), kNoFile);
    EXPECT_FALSE(platDeleteFile(nullptr));
    EXPECT_FALSE(platFileExists(nullptr));
    EXPECT_EQ(platOpenStdioFile(nullptr, "r"), nullptr);
}

TEST(FileTimes, LastWriteTimesFollowWritesAndCompare)
{
    std::string path = makeFolder("times") + "/monitor.chk";
    writeText(path, "a");
    // 1 January 2020 00:00:00 UTC and ten seconds later, as ticks since 1601.
    const PlatFileTime early = platFileTimeFromUnix(1577836800, 0);
    const PlatFileTime late = platFileTimeFromUnix(1577836810, 500);
    EXPECT_EQ(early, 132223104000000000ULL);
    EXPECT_EQ(platUnixSecondsFromFileTime(late), 1577836810);

    ASSERT_TRUE(platSetPathWriteTime(path.c_str(), early));
    PlatFileTime read = 0;
    EXPECT_TRUE(platGetPathWriteTime(path.c_str(), &read));
    EXPECT_EQ(read, early);
    FileHandle file = platOpenFile(path.c_str(), kFileRead, kShareRead, kOpenExisting);
    PlatFileTime fromHandle = 0;
    EXPECT_TRUE(platGetFileWriteTime(file, &fromHandle));
    EXPECT_EQ(fromHandle, early);
    platCloseFile(file);

    // A write moves the time on.
    file = platOpenFile(path.c_str(), kFileWrite, kShareRead, kOpenExisting);
    uint32_t done = 0;
    platWriteFile(file, "b", 1, &done);
    platCloseFile(file);
    PlatFileTime after = 0;
    EXPECT_TRUE(platGetPathWriteTime(path.c_str(), &after));
    EXPECT_EQ(platCompareFileTimes(after, early), 1);

    struct { PlatFileTime a, b; int expected; } cases[] = {
        {early, late, -1}, {late, early, 1}, {late, late, 0}, {0, 1, -1},
    };
    for (auto& c : cases)
        EXPECT_EQ(platCompareFileTimes(c.a, c.b), c.expected);
    EXPECT_FALSE(platGetPathWriteTime((path + ".missing").c_str(), &read));
    EXPECT_EQ(platGetLastError(), kPlatErrFileNotFound);
}

} // namespace
