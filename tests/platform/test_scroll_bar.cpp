// Window scroll bars: range, page and position with their clamping, the bar hidden or
// disabled when not needed (and the size message that hiding brings), and the mouse on
// the non-client bars turned into scroll messages with their codes, auto-repeat included.
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/scroll_bar.h"
#include "support/headless_fixture.h"
#include "window_test_log.h"

namespace {

class ScrollBarTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        messageLog().clear();
        registerTestClass("ScrolledView", loggingProc, 0, kBrushWhite);
        view_ = platCreateWindow(0, "ScrolledView", "View",
                                 kWsPopup | kWsVisible | kWsVScroll | kWsHScroll, 50, 50, 300,
                                 200, kNoWindow, 0, nullptr);
        platHeadlessSetInputGap(0);
        pump();
        messageLog().clear();
    }
    // Applies the scripted input as time passes and dispatches what it brings.
    void pump()
    {
        do {
            platHeadlessAdvanceClock(10);
            platHeadlessDispatchPending(10000);
        } while (platHeadlessPendingInput() > 0);
    }
    // Scroll codes the view received with the message (kMsgVScroll / kMsgHScroll).
    std::vector<int> scrollCodes(uint32_t message) const
    {
        std::vector<int> codes;
        for (const LoggedMessage& entry : messageLog())
            if (entry.hwnd == view_ && entry.message == message)
                codes.push_back(platLowWord((intptr_t)entry.wParam));
        return codes;
    }
    int lastScrollPosition(uint32_t message, int code) const
    {
        int position = -1;
        for (const LoggedMessage& entry : messageLog())
            if (entry.hwnd == view_ && entry.message == message &&
                platLowWord((intptr_t)entry.wParam) == code)
                position = platHighWord((intptr_t)entry.wParam);
        return position;
    }
    void setBar(int bar, int minimum, int maximum, unsigned page, int position, uint32_t extra = 0)
    {
        PlatScrollInfo info = {kSifRange | kSifPage | kSifPos | extra, minimum, maximum, page,
                               position, 0};
        platSetScrollInfo(view_, bar, &info, 1);
    }
    WindowHandle view_ = kNoWindow;
};

TEST_F(ScrollBarTest, InfoIsClampedAndReadBack)
{
    PlatScrollInfo info = {kSifAll, 0, 0, 0, 0, 0};
    ASSERT_EQ(1, platGetScrollInfo(view_, kSbVert, &info));
    EXPECT_EQ(0, info.minimum);
    EXPECT_EQ(100, info.maximum);   // the range a scroll style starts with

    struct Case {
        int minimum, maximum;
        unsigned page;
        int position;
        unsigned expectPage;
        int expectPosition;
    } cases[] = {
        {0, 99, 10, 50, 10, 50},
        {0, 99, 10, 95, 10, 90},     // the page's last line is the range's last
        {0, 99, 10, -4, 10, 0},
        {-50, 50, 0, 60, 0, 50},     // no page: the maximum itself
        {0, 99, 500, 3, 100, 0},     // the page never exceeds the range
    };
    for (const Case& c : cases) {
        setBar(kSbVert, c.minimum, c.maximum, c.page, c.position, kSifDisableNoScroll);
        PlatScrollInfo read = {kSifAll, 0, 0, 0, 0, 0};
        ASSERT_EQ(1, platGetScrollInfo(view_, kSbVert, &read));
        EXPECT_EQ(c.expectPage, read.page);
        EXPECT_EQ(c.expectPosition, read.position);
        EXPECT_EQ(c.expectPosition, platGetScrollPos(view_, kSbVert));
    }
    EXPECT_EQ(0, platSetScrollPos(view_, kSbVert, 7, 1));
    EXPECT_EQ(0, platGetScrollPos(view_, kSbVert));   // range 0..99, page 100: only 0
}

TEST_F(ScrollBarTest, BarNotNeededIsHiddenOrKeptDisabled)
{
    PlatRect before;
    platGetClientRect(view_, &before);
    // With disable-no-scroll the bar stays and the client keeps its size.
    setBar(kSbVert, 0, 49, 100, 0, kSifDisableNoScroll);
    EXPECT_NE(0, platGetWindowLong(view_, kGwlStyle) & (intptr_t)kWsVScroll);
    EXPECT_EQ(0, countLogged(kMsgSize, view_));

    // Without it the bar goes, the client widens by the bar and the view hears of it.
    setBar(kSbVert, 0, 49, 100, 0);
    EXPECT_EQ(0, platGetWindowLong(view_, kGwlStyle) & (intptr_t)kWsVScroll);
    PlatRect after;
    platGetClientRect(view_, &after);
    EXPECT_EQ(before.right + platGetSystemMetric(kSmCxVScroll), after.right);
    ASSERT_EQ(1, countLogged(kMsgSize, view_));

    // A range larger than the page brings it back.
    setBar(kSbVert, 0, 499, 100, 0);
    EXPECT_NE(0, platGetWindowLong(view_, kGwlStyle) & (intptr_t)kWsVScroll);
    platGetClientRect(view_, &after);
    EXPECT_EQ(before.right, after.right);
}

TEST_F(ScrollBarTest, ArrowsPagesAndThumbSendScrollCodes)
{
    setBar(kSbVert, 0, 999, 100, 0);
    setBar(kSbHorz, 0, 99, 50, 0);
    PlatRect window;
    platGetWindowRect(view_, &window);
    int size = platGetSystemMetric(kSmCxVScroll);
    int barX = window.right - size / 2;
    int barBottom = window.bottom - size;   // the horizontal bar lies below the vertical

    platHeadlessClick(barX, barBottom - size / 2, kButtonLeft);   // down arrow
    platHeadlessClick(barX, window.top + size / 2, kButtonLeft);  // up arrow
    platHeadlessClick(barX, barBottom - size - 3, kButtonLeft);   // below the thumb
    pump();
    EXPECT_EQ((std::vector<int>{kSbLineDown, kSbEndScroll, kSbLineUp, kSbEndScroll,
                                kSbPageDown, kSbEndScroll}),
              scrollCodes(kMsgVScroll));
    EXPECT_EQ(kNoWindow, platGetCapture());

    // The horizontal bar's right arrow.
    platHeadlessClick(window.right - size - size / 2, window.bottom - size / 2, kButtonLeft);
    pump();
    EXPECT_EQ((std::vector<int>{kSbLineDown, kSbEndScroll}), scrollCodes(kMsgHScroll));

    // Dragging the thumb to the far end tracks and ends at the last position (the moves
    // come after the press is taken, as a hand makes them).
    messageLog().clear();
    platHeadlessSetInputGap(10);
    PlatPoint path[3] = {{barX, window.top + size + 3}, {barX, window.top + 80},
                         {barX, window.bottom + 100}};
    platHeadlessDrag(path, 3, kButtonLeft);
    pump();
    std::vector<int> codes = scrollCodes(kMsgVScroll);   // moves may be coalesced
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(kSbThumbTrack, codes[0]);
    EXPECT_EQ(kSbThumbPosition, codes[codes.size() - 2]);
    EXPECT_EQ(kSbEndScroll, codes.back());
    EXPECT_EQ(900, lastScrollPosition(kMsgVScroll, kSbThumbPosition));
    EXPECT_GT(lastScrollPosition(kMsgVScroll, kSbThumbTrack), 0);
    // The bar itself moves only when the program sets the position.
    EXPECT_EQ(0, platGetScrollPos(view_, kSbVert));
}

TEST_F(ScrollBarTest, HeldArrowRepeatsAndDisabledBarIgnoresPresses)
{
    setBar(kSbVert, 0, 999, 100, 0);
    PlatRect window;
    platGetWindowRect(view_, &window);
    int size = platGetSystemMetric(kSmCxVScroll);
    platHeadlessMouseMove(window.right - size / 2, window.bottom - size - size / 2);
    platHeadlessMousePress(kButtonLeft);
    platHeadlessDelay(1000);
    platHeadlessMouseRelease(kButtonLeft);
    pump();
    std::vector<int> codes = scrollCodes(kMsgVScroll);
    ASSERT_GE(codes.size(), 5u);   // the press, then repeats after the delay
    EXPECT_LE(codes.size(), 20u);
    for (size_t i = 0; i + 1 < codes.size(); i++)
        EXPECT_EQ(kSbLineDown, codes[i]);
    EXPECT_EQ(kSbEndScroll, codes.back());

    messageLog().clear();
    setBar(kSbVert, 0, 9, 100, 0, kSifDisableNoScroll);
    platHeadlessClick(window.right - size / 2, window.bottom - size - size / 2, kButtonLeft);
    pump();
    EXPECT_TRUE(scrollCodes(kMsgVScroll).empty());
}

TEST_F(ScrollBarTest, BarsArePaintedInTheFrame)
{
    setBar(kSbVert, 0, 999, 250, 400);
    setBar(kSbHorz, 0, 99, 50, 0);
    PlatImage* image = nullptr;
    PlatRect client;
    ASSERT_EQ(1, platGetWindowSurface(view_, &image, &client, nullptr));
    uint32_t pixel = 0xFFFFFF;
    ASSERT_TRUE(platGetImagePixel(image, client.right + 1, client.top + 100, &pixel));
    EXPECT_NE(0xFFFFFFu, pixel & 0xFFFFFF);   // not the white client any more
    std::string home = getenv("TESSARON_HOME") ? getenv("TESSARON_HOME") : ".";
    EXPECT_TRUE(platWriteImagePng(image, (home + "/scroll_bars.png").c_str()));
    platWriteImagePng(image, "/tmp/tessaron-pictures/scroll_bars.png");
}

} // namespace
