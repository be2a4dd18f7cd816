// The progress window: opening with its message in the first panel slot, the bar's
// scaled range and position, closing with the slot given back, the solver's phase
// mapping, and calls made with no window open.
#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "shell/progress_window.h"
#include "core/tables.h"
#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/message.h"
#include "platform/progress.h"
#include "platform/window.h"
#include "platform/window_dc.h"
#include "shell/panel_windows.h"
#include "support/headless_fixture.h"

namespace {

class ProgressWindowTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        gAutoSolveOn = 0;
        gCurrentToolPanel = kNoWindow;
    }
    void TearDown() override
    {
        closeProgressWindow();
        HeadlessTest::TearDown();
    }

    static int32_t barPosition() { return (int32_t)platSendMessage(gProgressBar, kPbmGetPos, 0, 0); }
    static PlatPbRange barRange()
    {
        PlatPbRange range = {-1, -1};
        platSendMessage(gProgressBar, kPbmGetRange, 0, (intptr_t)&range);
        return range;
    }
};

void writePicture(WindowHandle window, const char* name)
{
    const char* home = getenv("TESSARON_HOME");
    if (home) {
        std::string folder = std::string(home) + "/pictures";
        mkdir(folder.c_str(), 0755);
        EXPECT_EQ(1, platWriteWindowPng(window, (folder + "/" + name).c_str(), 1));
    }
    struct stat info;
    if (stat("/tmp/tessaron-pictures", &info) == 0 && S_ISDIR(info.st_mode))
        platWriteWindowPng(window, (std::string("/tmp/tessaron-pictures/") + name).c_str(), 1);
}

TEST_F(ProgressWindowTest, OpensWithMessageAndEmptyBarInFirstSlot)
{
    WindowHandle previousPanel = platCreateWindow(0, "Static", "panel", kWsPopup, 0, 0, 10, 10,
                                                  kNoWindow, 0, nullptr);
    gCurrentToolPanel = previousPanel;
    gProgressSuppressed = 1;
    openProgressWindow("Generating mesh...");

    ASSERT_NE(kNoWindow, gProgressWindow);
    EXPECT_TRUE(platIsDialog(gProgressWindow));
    EXPECT_TRUE(platIsWindowVisible(gProgressWindow));
    EXPECT_EQ(gProgressWindow, gCurrentToolPanel);
    EXPECT_EQ(previousPanel, gSavedToolPanel);
    EXPECT_EQ(0, gProgressSuppressed);

    char text[64] = "";
    platGetWindowText(gProgressWindow, text, sizeof text);
    EXPECT_STREQ("Generating mesh...", text);
    platGetDlgItemText(gProgressWindow, kProgressMessageItem, text, sizeof text);
    EXPECT_STREQ("Generating mesh...", text);

    // The bar: control 4 at 20, 35, 255 x 18 pixels, scaled for the default 100000.
    ASSERT_NE(kNoWindow, gProgressBar);
    EXPECT_EQ(gProgressBar, platGetDlgItem(gProgressWindow, kProgressBarItem));
    char className[64] = "";
    platGetClassName(gProgressBar, className, sizeof className);
    EXPECT_STREQ("msctls_progress32", className);
    PlatRect bar;
    ASSERT_TRUE(platGetWindowRect(gProgressBar, &bar));
    PlatPoint corner = {bar.left, bar.top};
    platScreenToClient(gProgressWindow, &corner);
    EXPECT_EQ(20, corner.x);
    EXPECT_EQ(35, corner.y);
    EXPECT_EQ(255, bar.right - bar.left);
    EXPECT_EQ(18, bar.bottom - bar.top);
    EXPECT_EQ(0, barPosition());
    EXPECT_EQ(0, barRange().low);
    EXPECT_EQ(32767, barRange().high);
    EXPECT_DOUBLE_EQ(32767.0 / 100000.0, gProgressScale);

    setProgressPosition(50000);
    platHeadlessDispatchPending(100);
    writePicture(gProgressWindow, "progress_window.png");
    platDestroyWindow(previousPanel);
}

TEST_F(ProgressWindowTest, ScalesRangesAbove32767OntoTheBar)
{
    struct Case {
        int32_t range;     // range the window opens with
        int32_t position;  // caller's position
        int32_t maximum;   // expected bar maximum
        int32_t shown;     // expected bar position
    };
    const Case cases[] = {
        {100000, 50000, 32767, 16383},
        {100000, 100000, 32767, 32767},
        {100000, 250000, 32767, 32767}, // past the range: capped
        {32767, 32767, 32767, 32767},   // largest range shown unscaled
        {32767, 1234, 32767, 1234},
        {32768, 32768, 32767, 32767},   // smallest scaled range
        {32768, 16384, 32767, 16383},
        {1000, 500, 1000, 500},
        {5000000, 2500000, 32767, 16383},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        openProgressWindowWithRange(c.range, "Working");
        EXPECT_EQ(c.maximum, barRange().high);
        setProgressPosition(c.position);
        EXPECT_EQ(c.shown, barPosition());
        closeProgressWindow();
    }
}

TEST_F(ProgressWindowTest, RangeChangesKeepLowerBoundAndSuppressionFreezesBar)
{
    openProgressWindowWithRange(100, "Working");
    setProgressRangeLow(10);
    EXPECT_EQ(10, barRange().low);
    EXPECT_EQ(100, barRange().high);

    setProgressRange(200000);
    EXPECT_EQ(200000, gProgressRangeUnscaled);
    EXPECT_EQ(10, barRange().low);
    EXPECT_EQ(32767, barRange().high);
    setProgressPosition(100000);
    EXPECT_EQ(16383, barPosition());

    setProgressRangeLow(0);
    EXPECT_EQ(32767, barRange().high);

    gProgressSuppressed = 1;
    setProgressPosition(200000);
    setProgressRange(50);
    EXPECT_EQ(16383, barPosition());
    EXPECT_EQ(32767, barRange().high);
    EXPECT_EQ(200000, gProgressRangeUnscaled);
}

TEST_F(ProgressWindowTest, ClosingGivesSlotBackAndDestroysWindow)
{
    WindowHandle previousPanel = platCreateWindow(0, "Static", "panel", kWsPopup, 0, 0, 10, 10,
                                                  kNoWindow, 0, nullptr);
    gCurrentToolPanel = previousPanel;
    openProgressWindow("First");
    WindowHandle first = gProgressWindow;
    // Opening again replaces the open window rather than leaving it behind.
    openProgressWindow("Working");
    WindowHandle window = gProgressWindow;
    EXPECT_FALSE(platIsWindow(first));
    EXPECT_EQ(previousPanel, gSavedToolPanel);
    closeProgressWindow();
    EXPECT_FALSE(platIsWindow(window));
    EXPECT_EQ(kNoWindow, gProgressWindow);
    EXPECT_EQ(kNoWindow, gProgressBar);
    EXPECT_EQ(previousPanel, gCurrentToolPanel);
    EXPECT_EQ(kNoWindow, platHeadlessFindWindow(nullptr, "Working"));

    // A second close, and every call with no window open, changes nothing.
    closeProgressWindow();
    setProgressPosition(10);
    setProgressRange(10);
    setProgressRangeLow(5);
    createProgressBar(10);
    gSolverProgressOn = 1;
    updateSolverProgress(1, 1000);
    gSolverProgressOn = 0;
    EXPECT_EQ(kNoWindow, gProgressBar);
    EXPECT_EQ(previousPanel, gCurrentToolPanel);
    platDestroyWindow(previousPanel);
}

TEST_F(ProgressWindowTest, SolverPhasesMapOntoHundredUnitsPerPass)
{
    struct Case {
        int32_t phase;
        int32_t step;
        int32_t position; // expected caller position (range 1000: shown unscaled)
    };
    // Pass 2, 10000 equations, 4000 elements.
    const Case cases[] = {
        {1, 5000, 205},  {2, 5000, 215}, {3, 7000, 220}, {7, 1000, 220}, {4, 0, 230},
        {5, 5000, 255},  {6, 5000, 285}, {9, 10000, 300}, {8, 2000, 250}, {11, 5000, 0},
    };
    openProgressWindowWithRange(1000, "Solving");
    gSolverProgressOn = 1;
    gSolverPassIndex = 2;
    gEquationCount = 10000;
    gElementCount = 4000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        setProgressPosition(999);
        updateSolverProgress(c.phase, c.step);
        EXPECT_EQ(c.position, barPosition());
    }

    // Steps off the 1000 grid, Auto Solve, the solver not reporting: the bar stays.
    setProgressPosition(7);
    updateSolverProgress(1, 1500);
    EXPECT_EQ(7, barPosition());
    gAutoSolveOn = 1;
    updateSolverProgress(1, 5000);
    EXPECT_EQ(7, barPosition());
    gAutoSolveOn = 0;
    gSolverProgressOn = 0;
    updateSolverProgress(1, 5000);
    EXPECT_EQ(7, barPosition());

    // No equations yet: the step share is empty rather than a division by zero.
    gSolverProgressOn = 1;
    gEquationCount = 0;
    updateSolverProgress(2, 3000);
    EXPECT_EQ(210, barPosition());
    gSolverProgressOn = 0;
}

} // namespace
