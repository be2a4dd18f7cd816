// Duration texts, the timing log written only without Auto Solve, the load-step lines
// of the log file and the progress step thresholds.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/time_log.h"
#include "shell/shell.h"

namespace {

std::string readFile(const char* path)
{
    std::string text;
    FILE* f = std::fopen(path, "r");
    if (!f)
        return text;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    std::fclose(f);
    return text;
}

// Runs the test in the test's own working folder.
class TimeLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("TESSARON_HOME");
        ASSERT_NE(home, nullptr);
        ASSERT_EQ(chdir(home), 0);
    }
};

} // namespace

TEST(TimeLog, DurationSplitsIntoHoursMinutesSecondsTicks)
{
    char text[48];
    formatDuration(1000, 1000 + 223410, text); // 3723 s and 30 ticks
    EXPECT_STREQ(text, " 1: 2: 3:30");
    formatDuration(0xFFFFFFF0u, 0x0000000Au, text); // a wrapped clock: 26 ticks
    EXPECT_STREQ(text, " 0: 0: 0:26");
}

TEST_F(TimeLogTest, TimeLogIsWrittenOnlyWithoutAutoSolve)
{
    gAutoSolveOn = 1;
    writeTimeLog(0, 60, 120, 180);
    EXPECT_EQ(readFile("timelog.txt"), "");
    gAutoSolveOn = 0;
    writeTimeLog(0, 60, 3660, 223410);
    EXPECT_EQ(readFile("timelog.txt"), "Input time =     0:0:1:0\n"
                                       "Solution time =  0:1:0:0\n"
                                       "Smoothing time = 1:1:2:30\n"
                                       "Total time =     1:2:3:30\n");
    writeTimeLog(0, 1, 2, 3); // each solve replaces the log
    EXPECT_EQ(readFile("timelog.txt").substr(0, 24), "Input time =     0:0:0:1");
}

TEST_F(TimeLogTest, LoadStepTimesGoToTheLogFile)
{
    gLogFile = std::fopen("LogFile.txt", "w");
    ASSERT_NE(gLogFile, nullptr);
    gAutoSolveOn = 0;
    writeLoadStepTimes(0, 120, 125);
    gAutoSolveOn = 1;
    writeLoadStepTimes(0, 1, 2);
    closeLogFiles();
    EXPECT_EQ(readFile("LogFile.txt"), "Load step time =     0:0:2:0\nFailure iteration time =  0:0:0:5\n");
}

TEST(TimeLog, ProgressStepThresholds)
{
    struct Case { int32_t count; int32_t step; };
    const Case cases[] = {{999, 100}, {1000, 100}, {2500, 200}, {5000, 500}, {12000, 1000},
                          {99999, 5000}, {100000, 10000}, {5000000, 100000}};
    for (const Case& c : cases) {
        chooseProgressStep(c.count);
        EXPECT_EQ(gProgressStep, c.step) << c.count;
    }
    chooseProgressStep(2500);
    EXPECT_TRUE(isProgressStep(400));
    EXPECT_FALSE(isProgressStep(450));
}
