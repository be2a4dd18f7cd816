// Tests of the system services: memory status with its override, page size, injected
// allocation failures, beeps, host version, process exit with flushed streams, and the
// code-page conversions.
#include "platform/files.h"
#include "platform/system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(MemoryStatus, HostValuesAreSaneAndTheOverrideWins)
{
    PlatMemoryStatus status;
    ASSERT_TRUE(platGetMemoryStatus(&status));
    EXPECT_GT(status.totalPhysical, 0u);
    EXPECT_LE(status.availPhysical, status.totalPhysical);
    EXPECT_GE(status.availPageFile, status.availPhysical);
    EXPECT_GT(status.availVirtual, 0u);
    EXPECT_LE(status.memoryLoad, 100u);

    PlatMemoryStatus fixed = {};
    fixed.availPhysical = 512ull << 20;
    fixed.availPageFile = 1024ull << 20;
    fixed.availVirtual = 2048ull << 20;
    platSetMemoryStatusOverride(&fixed);
    ASSERT_TRUE(platGetMemoryStatus(&status));
    EXPECT_EQ(status.availPhysical >> 20, 512u);
    EXPECT_EQ(status.availPageFile >> 20, 1024u);
    EXPECT_EQ(status.availVirtual >> 20, 2048u);
    platSetMemoryStatusOverride(nullptr);
    ASSERT_TRUE(platGetMemoryStatus(&status));
    EXPECT_NE(status.totalPhysical, 0u);
    EXPECT_FALSE(platGetMemoryStatus(nullptr));
    uint32_t page = platGetPageSize();
    EXPECT_GE(page, 4096u);
    EXPECT_EQ(page & (page - 1), 0u);
}

TEST(AllocationFailure, NthFromNowOnceOrAllUntilCleared)
{
    EXPECT_FALSE(platShouldFailAllocation());
    platFailNthAllocation(3);
    bool answers[5];
    for (bool& answer : answers)
        answer = platShouldFailAllocation();
    const bool expected[5] = {false, false, true, false, false};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(answers[i], expected[i]) << i;

    platFailNthAllocation(1);
    EXPECT_TRUE(platShouldFailAllocation());
    platFailAllAllocations();
    EXPECT_TRUE(platShouldFailAllocation());
    EXPECT_TRUE(platShouldFailAllocation());
    platClearAllocationFailure();
    EXPECT_FALSE(platShouldFailAllocation());
    platFailNthAllocation(0);
    EXPECT_FALSE(platShouldFailAllocation());
}

std::vector<uint32_t> gHostBeeps;
void recordHostBeep(uint32_t kind) { gHostBeeps.push_back(kind); }

TEST(Beep, CountedHeadlessAndPassedToTheHost)
{
    EXPECT_EQ(platGetBeepCount(), 0);
    platBeep(kPlatBeepExclamation);
    platBeep(kPlatBeepExclamation);
    EXPECT_EQ(platGetBeepCount(), 2);
    EXPECT_EQ(platGetLastBeepKind(), kPlatBeepExclamation);
    platSetBeepHandler(recordHostBeep);
    platBeep(kPlatBeepError);
    platSetBeepHandler(nullptr);
    EXPECT_EQ(gHostBeeps, std::vector<uint32_t>{kPlatBeepError});
    platResetBeepCount();
    EXPECT_EQ(platGetBeepCount(), 0);
}

TEST(Version, HostVersionIsKnown)
{
    int major = -1, minor = -1;
    EXPECT_TRUE(platGetHostVersion(&major, &minor));
    EXPECT_GE(major, 2);
    EXPECT_GE(minor, 0);
    EXPECT_TRUE(platGetHostVersion(nullptr, nullptr));
}

// Writes into a layer stream and a plain stream without closing them, then exits.
void writeAndExit(const std::string& path, const std::string& plainPath)
{
    FILE* log = platOpenStdioFile(path.c_str(), "w");
    std::fputs("last words\n", log);
    FILE* plain = std::fopen(plainPath.c_str(), "w");
    std::fputs("plain", plain);
    platExitProcess(9);
}

TEST(ExitProcess, ExitsWithTheCodeAfterFlushingStreams)
{
    std::string folder = std::string(std::getenv("TESSARON_HOME"));
    std::string path = folder + "/LogFile.txt";
    std::string plainPath = folder + "/plain.txt";
    EXPECT_EXIT(writeAndExit(path, plainPath), ::testing::ExitedWithCode(9), "");
    FILE* log = std::fopen(path.c_str(), "r");
    ASSERT_NE(log, nullptr);
    char line[32] = {};
    std::fgets(line, sizeof line, log);
    std::fclose(log);
    EXPECT_STREQ(line, "last words\n");
    FILE* plain = std::fopen(plainPath.c_str(), "r");
    ASSERT_NE(plain, nullptr);
    std::fgets(line, sizeof line, plain);
    std::fclose(plain);
    EXPECT_STREQ(line, "plain");
}

TEST(TextCodes, LegacyCodePagesRoundTripThroughUtf8)
{
    struct { int codePage; const char* legacy; const char* utf8; } cases[] = {
        {kPlatCodePageChineseSimplified, "\xB9\xD8\xD3\xDA", "\xE5\x85\xB3\xE4\xBA\x8E"},          // "About"
        {kPlatCodePageKorean, "\xC7\xD1\xB1\xDB", "\xED\x95\x9C\xEA\xB8\x80"},                     // "Hangul"
        {kPlatCodePageJapanese, "\x93\xFA\x96\x7B", "\xE6\x97\xA5\xE6\x9C\xAC"},                   // "Japan"
        {kPlatCodePageJapanese, "abc", "abc"},
    };
    for (auto& c : cases) {
        char out[32];
        int length = platConvertText(c.codePage, kPlatCodePageUtf8, c.legacy, std::strlen(c.legacy), out, sizeof out);
        ASSERT_EQ(length, (int)std::strlen(c.utf8)) << c.codePage;
        EXPECT_EQ(std::string(out, length), c.utf8);
        length = platConvertText(kPlatCodePageUtf8, c.codePage, c.utf8, std::strlen(c.utf8), out, sizeof out);
        ASSERT_EQ(length, (int)std::strlen(c.legacy));
        EXPECT_EQ(std::string(out, length), c.legacy);
    }
}

TEST(TextCodes, WideTextAndFailures)
{
    uint16_t wide[8];
    EXPECT_EQ(platTextToWide(kPlatCodePageJapanese, "\x93\xFA\x96\x7B!", wide, 8), 3);
    EXPECT_EQ(wide[0], 0x65E5);
    EXPECT_EQ(wide[1], 0x672C);
    EXPECT_EQ(wide[2], '!');
    EXPECT_EQ(wide[3], 0);
    // Too small, an invalid sequence, an unknown code page.
    EXPECT_EQ(platTextToWide(kPlatCodePageJapanese, "abcdef", wide, 3), -1);
    EXPECT_EQ(wide[0], 0);
    char out[8];
    EXPECT_EQ(platConvertText(kPlatCodePageUtf8, kPlatCodePageKorean, "\xFF\xFE", 2, out, sizeof out), -1);
    EXPECT_EQ(platConvertText(1252, kPlatCodePageUtf8, "a", 1, out, sizeof out), -1);
    EXPECT_EQ(platGetLastError(), kPlatErrInvalidParameter);
    EXPECT_EQ(platConvertText(kPlatCodePageUtf8, kPlatCodePageUtf8, "", 0, out, sizeof out), 0);
}

} // namespace
