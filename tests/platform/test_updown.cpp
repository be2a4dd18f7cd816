// Up-down controls: placed over the right edge of their buddy (which gets narrower), the
// delta notification asked before every step (even at an end of the range), the parent
// refusing a step, the scroll message after it, the buddy's text left alone unless the
// buddy-integer style asks, and wrapping.
#include "common_controls_test.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "support/headless_fixture.h"

namespace {

intptr_t plainProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return platDefWindowProc(window, message, wParam, lParam);
}

class UpDownTest : public CommonControlTest {
protected:
    void SetUp() override
    {
        CommonControlTest::SetUp();
        registerTestClass("BuddyField", plainProc);
        parent_ = createRecordingParent(100, 100, 300, 200);
        buddy_ = platCreateWindow(0, "BuddyField", "7", kWsChild | kWsVisible, 40, 30, 80, 20,
                                  parent_, 5, nullptr);
    }
    WindowHandle makeSpin(uint32_t extra = 0)
    {
        return platCreateUpDownControl(kWsVisible | kWsBorder | kUdsAlignRight | extra, 0, 0, 0, 0,
                                       parent_, 6, buddy_, 1000, 1, 1);
    }
    // Clicks the upper (up = 1) or lower half of the control.
    void clickArrow(WindowHandle spin, int up)
    {
        PlatRect client;
        platGetClientRect(spin, &client);
        platHeadlessClickOn(spin, client.right / 2, up ? 2 : client.bottom - 3, kButtonLeft);
        pumpInput();
    }
    WindowHandle parent_, buddy_;
};

TEST_F(UpDownTest, SitsOverTheBuddysRightEdgeWithItsRangeAndPosition)
{
    WindowHandle spin = makeSpin();
    ASSERT_NE(kNoWindow, spin);
    PlatRect spinRect, buddyRect;
    platGetWindowRect(spin, &spinRect);
    platGetWindowRect(buddy_, &buddyRect);
    EXPECT_EQ(buddyRect.right, spinRect.left);
    EXPECT_EQ(100 + 40 + 80, spinRect.right);        // the buddy's old right edge
    EXPECT_EQ(buddyRect.top, spinRect.top);
    EXPECT_EQ(buddyRect.bottom, spinRect.bottom);
    EXPECT_EQ(6, platGetDlgCtrlId(spin));
    EXPECT_EQ(1, platSendMessage(spin, kUdmGetPos32, 0, 0));
    EXPECT_EQ(platMakeLParam(1000, 1), platSendMessage(spin, kUdmGetRange, 0, 0));
    EXPECT_EQ(buddy_, (WindowHandle)platSendMessage(spin, kUdmGetBuddy, 0, 0));
}

TEST_F(UpDownTest, EveryStepAsksTheParentThenReportsThePosition)
{
    WindowHandle spin = makeSpin();
    clickArrow(spin, 1);
    clickArrow(spin, 0);
    clickArrow(spin, 0);   // at the lower end: still asked, the position stays
    std::vector<ControlEvent>& events = controlEvents();
    ASSERT_EQ(9u, events.size());
    const int deltas[] = {1, -1, -1};
    const int positions[] = {2, 1, 1};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(kMsgNotify, events[3 * i].message);
        EXPECT_EQ(kUdnDeltaPos, events[3 * i].code);
        EXPECT_EQ(deltas[i], events[3 * i].value);
        EXPECT_EQ(6u, events[3 * i].id);
        EXPECT_EQ(kMsgVScroll, events[3 * i + 1].message);
        EXPECT_EQ(kSbThumbPosition, events[3 * i + 1].code);
        EXPECT_EQ(positions[i], events[3 * i + 1].value);
        EXPECT_EQ(spin, events[3 * i + 1].from);
        EXPECT_EQ(kSbEndScroll, events[3 * i + 2].code);
    }
    char text[16];
    platGetWindowText(buddy_, text, sizeof text);
    EXPECT_STREQ("7", text);   // no buddy-integer style: the text is the panel's
}

TEST_F(UpDownTest, RefusedStepsWrapAndTheBuddyInteger)
{
    WindowHandle spin = makeSpin(kUdsWrap | kUdsSetBuddyInt);
    notifyAnswer() = [](PlatNotifyHeader*) -> intptr_t { return 1; };
    clickArrow(spin, 1);
    EXPECT_EQ(1, platSendMessage(spin, kUdmGetPos32, 0, 0));
    EXPECT_EQ(1u, eventsOf(kMsgVScroll, kSbThumbPosition).size());   // reported all the same
    notifyAnswer() = nullptr;
    clickArrow(spin, 0);   // wraps from the lower end to the upper
    EXPECT_EQ(1000, platSendMessage(spin, kUdmGetPos32, 0, 0));
    char text[16];
    platGetWindowText(buddy_, text, sizeof text);
    EXPECT_STREQ("1000", text);
}

intptr_t quietDialogProc(WindowHandle, uint32_t, uintptr_t, intptr_t)
{
    return 0;
}

TEST_F(UpDownTest, AutoBuddyInATemplateTakesTheItemBefore)
{
    registerEditControlClasses();
    static const PlatDialogItem items[] = {
        {kClassEdit, 3, "5", kWsBorder | kWsTabStop, 10, 10, 50, 12},
        {kClassUpDown, 6, "", kUdsAutoBuddy | kUdsAlignRight | kUdsSetBuddyInt, 0, 0, 10, 12},
    };
    static const PlatDialogTemplate spinDialog = {
        7101, kWsPopup | kWsCaption, "Spin", nullptr, 0, 120, 60, items, 2};
    platRegisterDialogTemplate(&spinDialog);
    WindowHandle dialog = platCreateDialog(7101, parent_, quietDialogProc, 0);
    ASSERT_NE(kNoWindow, dialog);
    WindowHandle edit = platGetDlgItem(dialog, 3), spin = platGetDlgItem(dialog, 6);
    EXPECT_EQ(edit, (WindowHandle)platSendMessage(spin, kUdmGetBuddy, 0, 0));
    PlatRect editRect, spinRect;
    platGetWindowRect(edit, &editRect);
    platGetWindowRect(spin, &spinRect);
    EXPECT_EQ(editRect.right, spinRect.left);
    platSendMessage(spin, kUdmSetRange32, 0, 100);
    platSendMessage(spin, kUdmSetPos32, 0, 42);
    char text[16];
    platGetWindowText(edit, text, sizeof text);
    EXPECT_STREQ("42", text);
}

}  // namespace
