// Tooltips on their own: a tool with a fixed text shown after the initial delay under the
// cursor, hidden after the pop-up time, a button press hiding it until the mouse leaves
// the tool, and an inactive tooltip showing nothing.
#include "common_controls_test.h"
#include "platform/input.h"
#include "support/headless_fixture.h"

namespace {

class TooltipTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        controlEvents().clear();
        notifyAnswer() = nullptr;
        registerCommonControls();
        registerTestClass("Owner", ownerProc);
        owner_ = platCreateWindow(0, "Owner", "", kWsPopup | kWsVisible, 100, 100, 300, 200,
                                  kNoWindow, 0, nullptr);
        tooltip_ = platCreateWindow(0, kClassTooltip, "", kWsPopup, 0, 0, 0, 0, owner_, 0, nullptr);
        gTooltip = tooltip_;
        PlatToolInfo tool = {};
        tool.size = sizeof tool;
        tool.window = owner_;
        tool.id = 51;
        tool.rect = {10, 10, 60, 40};
        tool.text = (char*)"Graph";
        EXPECT_EQ(1, platSendMessage(tooltip_, kTtmAddTool, 0, (intptr_t)&tool));
    }
    // The owner relays its mouse messages to the tooltip and records its notifications.
    static intptr_t ownerProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                              intptr_t lParam)
    {
        if (message >= kMsgMouseFirst && message <= kMsgMouseLast && gTooltip) {
            PlatMessage relayed = {window, message, wParam, lParam, 0, {0, 0}};
            platSendMessage(gTooltip, kTtmRelayEvent, 0, (intptr_t)&relayed);
        }
        return recordingParentProc(window, message, wParam, lParam);
    }
    static WindowHandle gTooltip;
    WindowHandle owner_, tooltip_;
};

WindowHandle TooltipTest::gTooltip = kNoWindow;

TEST_F(TooltipTest, ShowsUnderTheCursorThenPopsAfterItsTime)
{
    EXPECT_EQ(1, platSendMessage(tooltip_, kTtmGetToolCount, 0, 0));
    EXPECT_EQ(500, platSendMessage(tooltip_, kTtmGetDelayTime, kTtdtInitial, 0));
    platHeadlessMouseMoveOn(owner_, 20, 20);
    pumpInput();
    runClock(600);
    ASSERT_TRUE(platIsWindowVisible(tooltip_));
    char text[32];
    platGetWindowText(tooltip_, text, sizeof text);
    EXPECT_STREQ("Graph", text);
    PlatRect rect;
    platGetWindowRect(tooltip_, &rect);
    EXPECT_EQ(120, rect.left);    // at the cursor, below it
    EXPECT_GT(rect.top, 120);
    ASSERT_EQ(1u, eventsOf(kMsgNotify, kTtnShow).size());
    EXPECT_EQ(51u, eventsOf(kMsgNotify, kTtnShow)[0].id);
    EXPECT_TRUE(eventsOf(kMsgNotify, kTtnGetDispInfo).empty());   // a fixed text: no question
    runClock(5100);
    EXPECT_FALSE(platIsWindowVisible(tooltip_));
    EXPECT_EQ(1u, eventsOf(kMsgNotify, kTtnPop).size());
}

TEST_F(TooltipTest, APressHidesTheTipUntilTheMouseLeavesAndInactiveShowsNothing)
{
    platHeadlessMouseMoveOn(owner_, 20, 20);
    pumpInput();
    runClock(600);
    ASSERT_TRUE(platIsWindowVisible(tooltip_));
    platHeadlessClickOn(owner_, 22, 22, kButtonLeft);
    platHeadlessMouseMoveOn(owner_, 25, 25);
    pumpInput();
    runClock(1000);
    EXPECT_FALSE(platIsWindowVisible(tooltip_));   // still on the tool after the press
    platHeadlessMouseMoveOn(owner_, 150, 150);
    platHeadlessMouseMoveOn(owner_, 20, 20);
    pumpInput();
    runClock(600);
    EXPECT_TRUE(platIsWindowVisible(tooltip_));    // left and came back

    platSendMessage(tooltip_, kTtmActivate, 0, 0);
    EXPECT_FALSE(platIsWindowVisible(tooltip_));
    platHeadlessMouseMoveOn(owner_, 150, 150);
    platHeadlessMouseMoveOn(owner_, 20, 20);
    pumpInput();
    runClock(600);
    EXPECT_FALSE(platIsWindowVisible(tooltip_));
}

}  // namespace
