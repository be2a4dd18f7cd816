// The notice box and the orderly abort: title, buttons and icon of the box, muting, the
// quiet flag around the box, the item-tip setting restored, and the log files closed
// once before the process ends with exit code 0.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "shell/shell.h"

namespace {

uint8_t gQuietSeenInBox = 0; // the quiet flag as the box saw it

void answerAndWatch(PlatModalLoop* loop, void*)
{
    gQuietSeenInBox = gQuietUpdate;
    gShowItemTip = 0; // a change made while the box is up
    platEndModalLoop(loop, kIdOk);
}

class NoticeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platStartup(kBackendHeadless);
        platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, nullptr, answerAndWatch, nullptr, 0);
    }
};

} // namespace

TEST_F(NoticeTest, ShowsAWarningBoxTitledNotice)
{
    gShowItemTip = 1;
    showNotice("Element shape not defined.");
    ASSERT_EQ(platHeadlessModalCount(), 1);
    PlatModalRecord record;
    ASSERT_TRUE(platHeadlessGetModalRecord(0, &record));
    EXPECT_EQ(record.kind, kModalMessageBox);
    EXPECT_STREQ(record.caption, "Notice");
    EXPECT_STREQ(record.text, "Element shape not defined.");
    EXPECT_EQ(record.style, kMbOk | kMbIconWarning);
    EXPECT_EQ(gQuietSeenInBox, 1);
    EXPECT_EQ(gQuietUpdate, 0);
    EXPECT_EQ(gShowItemTip, 1); // the setting from before the box is put back
}

TEST_F(NoticeTest, MutedNoticesShowNothing)
{
    gNoticesMuted = 1;
    showNotice("hidden");
    EXPECT_EQ(platHeadlessModalCount(), 0);
    gNoticesMuted = 0;
    showNotice("shown");
    EXPECT_EQ(platHeadlessModalCount(), 1);
}

TEST(Edition, PredicatesFollowTheCode)
{
    struct Case { int16_t code; bool general, fluid, generalOrFluid, unsaturated, geotech, prePost, greenhouse, unset; };
    const Case cases[] = {
        {0, true, false, true, false, false, false, false, false},
        {1, false, true, true, false, false, false, false, false},
        {2, false, false, false, true, false, false, false, false},
        {3, false, false, false, false, true, false, false, false},
        {6, false, false, false, false, false, true, false, false},
        {-3, false, false, false, false, false, false, true, false},
        {-1, false, false, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        gEditionCode = c.code;
        EXPECT_EQ(isGeneralEdition(), c.general) << c.code;
        EXPECT_EQ(isFluidEdition(), c.fluid) << c.code;
        EXPECT_EQ(isGeneralOrFluidEdition(), c.generalOrFluid) << c.code;
        EXPECT_EQ(isUnsaturatedFlowEdition(), c.unsaturated) << c.code;
        EXPECT_EQ(isGeotechnicalEdition(), c.geotech) << c.code;
        EXPECT_EQ(isPreAndPostEdition(), c.prePost) << c.code;
        EXPECT_EQ(isGreenhouseEdition(), c.greenhouse) << c.code;
        EXPECT_EQ(isUnsetEdition(), c.unset) << c.code;
    }
    resetEditionCode();
    EXPECT_EQ(gEditionCode, kEditionGeneral);
}

TEST(PackedPoint, SixteenBitHalves)
{
    PackedPoint p;
    makePackedPoint(70000, -5, &p);
    EXPECT_EQ(packedPointX(p), 4464); // the low 16 bits, signed
    EXPECT_EQ(packedPointY(p), -5);
}

TEST(AbortDeathTest, ClosesTheLogsOnceAndExitsWithZero)
{
    const char* home = std::getenv("TESSARON_HOME");
    std::string logPath = std::string(home ? home : "/tmp") + "/LogFile.txt";
    EXPECT_EXIT(
        {
            platStartup(kBackendHeadless);
            gLogFile = std::fopen(logPath.c_str(), "w");
            gConvergenceFile = std::fopen((logPath + ".conv").c_str(), "w");
            std::fputs("last line\n", gLogFile);
            closeLogFiles(); // a second close inside the abort must do nothing
            gLogFile = std::fopen(logPath.c_str(), "a");
            std::fputs("after reopen\n", gLogFile);
            abortApplication();
        },
        ::testing::ExitedWithCode(0), "");
    FILE* f = std::fopen(logPath.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char buf[128] = {};
    size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    EXPECT_EQ(std::string(buf, n), "last line\nafter reopen\n");
}
