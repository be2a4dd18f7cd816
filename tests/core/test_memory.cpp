// The allocator: zero-filled blocks, the resize rules, freeing, the item-size table,
// and the fatal path of an allocation the system refuses (notice, memory line, exit 0).
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "core/memory.h"
#include "core/records.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/shell.h"
#include "solver/memory_log.h"

TEST(Memory, ZeroCountsGiveNullWithoutFailing)
{
    EXPECT_EQ(allocZeroedArray(0, 8), nullptr);
    EXPECT_EQ(tryAllocZeroedArray(0, 8), nullptr);
    EXPECT_EQ(allocZeroedBlock(0), nullptr);
    EXPECT_EQ(reallocArray(nullptr, 0, 8), nullptr);
    EXPECT_EQ(freeBlockReturningNull(nullptr), nullptr);
    freeBlock(nullptr);
}

TEST(Memory, BlocksStartZeroFilled)
{
    unsigned char* a = (unsigned char*)allocZeroedArray(100, 3);
    unsigned char* b = (unsigned char*)allocZeroedBlock(64);
    unsigned char* c = (unsigned char*)reallocArray(nullptr, 10, 4);
    ASSERT_TRUE(a && b && c);
    for (int i = 0; i < 300; i++)
        ASSERT_EQ(a[i], 0);
    for (int i = 0; i < 64; i++)
        ASSERT_EQ(b[i], 0);
    for (int i = 0; i < 40; i++)
        ASSERT_EQ(c[i], 0);
    freeBlock(a);
    freeBlock(b);
    EXPECT_EQ(freeBlockReturningNull(c), nullptr);
}

TEST(Memory, ReallocKeepsContentsAndZeroCountFrees)
{
    int* v = (int*)allocZeroedArray(4, sizeof(int));
    for (int i = 0; i < 4; i++)
        v[i] = 10 + i;
    v = (int*)reallocArray(v, 1000, sizeof(int));
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(v[i], 10 + i);
    v = (int*)reallocArray(v, 2, sizeof(int));
    EXPECT_EQ(v[1], 11);
    EXPECT_EQ(reallocArray(v, 0, sizeof(int)), nullptr);
}

TEST(Memory, RecordSizesFollowTheRecords)
{
    setRecordSizes();
    EXPECT_EQ(gRecordSizes[kSizeInt], 4u);
    EXPECT_EQ(gRecordSizes[kSizeFloat], 4u);
    EXPECT_EQ(gRecordSizes[kSizeDouble], 8u);
    EXPECT_EQ(gRecordSizes[kSizeDouble2], 8u);
    EXPECT_EQ(gRecordSizes[kSizeShort], 2u);
    EXPECT_EQ(gRecordSizes[kSizeFileWord], 8u);
    EXPECT_EQ(gRecordSizes[kSizeChar], 1u);
    EXPECT_EQ(gRecordSizes[kSizeByte], 1u);
    EXPECT_EQ(gRecordSizes[kSizePointer], 8u);
    EXPECT_EQ(gRecordSizes[kSizeNode], sizeof(NodeRecord));
    EXPECT_EQ(gRecordSizes[kSizeCurve], sizeof(CurveRecord));
    setRecordKindSize(kSizeSmallRecordB, 123);
    setRecordSizes();
    EXPECT_EQ(gRecordSizes[kSizeSmallRecordB], 123u); // owners' entries survive a refill
}

TEST(Memory, TryAllocReportsFailureQuietly)
{
    platFailNthAllocation(1);
    EXPECT_EQ(tryAllocZeroedArray(10, 8), nullptr);
    void* p = tryAllocZeroedArray(10, 8); // the injection fails once only
    EXPECT_NE(p, nullptr);
    freeBlock(p);
}

// ---- The fatal paths end the process with exit code 0 after the notice --------------

// Writes each message box's title and text to stderr, where the death test reads it.
static void echoMessageBox(PlatModalLoop* loop, void*)
{
    std::fprintf(stderr, "[%s] %s\n", loop->caption ? loop->caption : "", loop->text ? loop->text : "");
    platEndModalLoop(loop, kIdOk);
}

static void startEchoingNotices()
{
    platStartup(kBackendHeadless);
    platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, nullptr, echoMessageBox, nullptr, 0);
}

static std::string homePath(const char* name)
{
    const char* home = std::getenv("TESSARON_HOME");
    return std::string(home ? home : "/tmp") + "/" + name;
}

static std::string readWholeFile(const std::string& path)
{
    std::string text;
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f)
        return text;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    std::fclose(f);
    return text;
}

TEST(MemoryDeathTest, FailedAllocationShowsNoticeLogsAndExits)
{
    std::string logPath = homePath("LogFile.txt");
    EXPECT_EXIT(
        {
            startEchoingNotices();
            gLogFile = std::fopen(logPath.c_str(), "w");
            gMemoryLogOn = 1;
            platFailAllAllocations();
            allocZeroedArray(16, 8);
            std::fprintf(stderr, "returned\n");
        },
        ::testing::ExitedWithCode(0), "\\[Notice\\] Insufficient memory space!\n");
    // The memory-status line reached the log before it was closed.
    EXPECT_NE(readWholeFile(logPath).find("Tessaron Failed:: heap"), std::string::npos);
}

TEST(MemoryDeathTest, FailedResizeAndOversizedResizeEndTheProgram)
{
    EXPECT_EXIT(
        {
            startEchoingNotices();
            void* block = allocZeroedArray(4, 8);
            platFailNthAllocation(1);
            reallocArray(block, 100, 8);
        },
        ::testing::ExitedWithCode(0), "Insufficient memory space!  Memory reallocation failed.");
    // A resize past the signed 32-bit byte count is refused, never wrapped to a small block.
    EXPECT_EXIT(
        {
            startEchoingNotices();
            void* block = allocZeroedArray(4, 8);
            reallocArray(block, (int64_t)INT_MAX / 8 + 1, 8);
        },
        ::testing::ExitedWithCode(0), "Memory reallocation failed.");
}
