// Buttons driven with the mouse and keys: automatic check boxes, three-state boxes and
// radio groups change state before the clicked command reaches the parent, setting the
// check sends nothing, a press released outside does not click, a disabled button
// ignores the click message, and an owner-drawn button asks its parent to draw it.
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/notify.h"
#include "platform/window_dc.h"
#include "support/headless_fixture.h"

namespace {

std::vector<std::string> gEvents;       // what the parent heard
WindowHandle gWatched = kNoWindow;      // button whose check the parent reads on a click
PlatDrawItemRecord gDrawItem;           // last draw-item record
int gDrawItems = 0;                     // draw-item messages received

intptr_t recordingParent(WindowHandle window, uint32_t message, uintptr_t wParam,
                         intptr_t lParam)
{
    if (message == kMsgCommand) {
        std::string event = "command " + std::to_string(platLowWord((intptr_t)wParam)) + "/" +
                            std::to_string(platHighWord((intptr_t)wParam));
        if (gWatched)
            event += " check " + std::to_string(platSendMessage(gWatched, kBmGetCheck, 0, 0));
        gEvents.push_back(event);
        return 0;
    }
    if (message == kMsgDrawItem) {
        gDrawItem = *(const PlatDrawItemRecord*)lParam;
        gDrawItems++;
        // Paint the swatch red, as the property colour buttons do.
        return 1;
    }
    return platDefWindowProc(window, message, wParam, lParam);
}

class ButtonTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        gEvents.clear();
        gWatched = kNoWindow;
        gDrawItems = 0;
        registerTestClass("ButtonParent", recordingParent, 0, kBrushButtonFace);
        parent_ = platCreateWindow(0, "ButtonParent", "Buttons",
                                   kWsOverlappedWindow | kWsVisible, 0, 0, 400, 300,
                                   kNoWindow, 0, nullptr);
    }
    WindowHandle make(uint32_t style, int32_t id, int32_t y, const char* text = "Choice")
    {
        return platCreateWindow(0, kClassButton, text, kWsChild | kWsVisible | style, 10, y, 120,
                                20, parent_, (uint32_t)id, nullptr);
    }
    void click(WindowHandle button)
    {
        platHeadlessClickOn(button, 10, 10, kButtonLeft);
        platHeadlessDispatchPending(100);
        while (platHeadlessPendingInput()) {
            platHeadlessAdvanceClock(20);
            platHeadlessDispatchPending(100);
        }
    }
    WindowHandle parent_ = kNoWindow;
};

TEST_F(ButtonTest, AutomaticKindsChangeBeforeTheParentHearsOfTheClick)
{
    struct Case {
        uint32_t style;
        std::vector<int> checks;   // check state seen by the parent after each click
    };
    const Case cases[] = {
        {kBsAutoCheckBox, {1, 0, 1}},
        {kBsAuto3State, {1, 2, 0}},
        {kBsCheckBox, {0, 0, 0}},        // a plain box leaves the state to the program
        {kBsAutoRadioButton, {1, 1, 1}}, // clicking a checked radio keeps it checked
    };
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        gEvents.clear();
        WindowHandle button = make(c.style, ++id, 10);
        gWatched = button;
        for (size_t i = 0; i < c.checks.size(); i++)
            click(button);
        ASSERT_EQ(c.checks.size(), gEvents.size());
        for (size_t i = 0; i < c.checks.size(); i++)
            EXPECT_EQ("command " + std::to_string(id) + "/0 check " + std::to_string(c.checks[i]),
                      gEvents[i]);
        platDestroyWindow(button);
    }
}

TEST_F(ButtonTest, RadioGroupClearsOnlyItsOwnGroupAndSetCheckIsQuiet)
{
    WindowHandle a = make(kBsAutoRadioButton | kWsGroup, 1, 10, "A");
    WindowHandle b = make(kBsAutoRadioButton, 2, 35, "B");
    WindowHandle c = make(kBsAutoRadioButton | kWsGroup, 3, 60, "C");   // next group
    // Setting checks from the program sends nothing.
    platSendMessage(a, kBmSetCheck, kBstChecked, 0);
    platSendMessage(c, kBmSetCheck, kBstChecked, 0);
    EXPECT_TRUE(gEvents.empty());
    click(b);
    EXPECT_EQ(kBstUnchecked, platSendMessage(a, kBmGetCheck, 0, 0));
    EXPECT_EQ(kBstChecked, platSendMessage(b, kBmGetCheck, 0, 0));
    EXPECT_EQ(kBstChecked, platSendMessage(c, kBmGetCheck, 0, 0));
    ASSERT_EQ(1u, gEvents.size());
    EXPECT_EQ("command 2/0", gEvents[0]);
    // A checked radio is a tab stop; the cleared one is not.
    EXPECT_TRUE(platGetWindowLong(b, kGwlStyle) & kWsTabStop);
    EXPECT_FALSE(platGetWindowLong(a, kGwlStyle) & kWsTabStop);
    // The indeterminate state only sticks on three-state boxes.
    WindowHandle box = make(kBsCheckBox, 4, 85);
    platSendMessage(box, kBmSetCheck, kBstIndeterminate, 0);
    EXPECT_EQ(kBstChecked, platSendMessage(box, kBmGetCheck, 0, 0));
    WindowHandle three = make(kBs3State, 5, 110);
    platSendMessage(three, kBmSetCheck, kBstIndeterminate, 0);
    EXPECT_EQ(kBstIndeterminate, platSendMessage(three, kBmGetCheck, 0, 0));
    // Push buttons have no check.
    WindowHandle push = make(kBsPushButton, 6, 135);
    platSendMessage(push, kBmSetCheck, kBstChecked, 0);
    EXPECT_EQ(0, platSendMessage(push, kBmGetCheck, 0, 0));
}

TEST_F(ButtonTest, PressReleasedOutsideDoesNotClickAndDisabledIgnoresTheClickMessage)
{
    WindowHandle button = make(kBsPushButton, 7, 10, "Push");
    PlatPoint drag[] = {{0, 0}, {0, 0}};
    PlatPoint inside = {20, 15};
    platClientToScreen(parent_, &inside);
    drag[0] = inside;
    drag[1] = PlatPoint{inside.x + 200, inside.y + 100};
    platHeadlessDrag(drag, 2, kButtonLeft);
    while (platHeadlessPendingInput()) {
        platHeadlessAdvanceClock(20);
        platHeadlessDispatchPending(100);
    }
    EXPECT_TRUE(gEvents.empty());
    EXPECT_EQ(0, platSendMessage(button, kBmGetState, 0, 0) & kBstPushed);
    // Space on the focused button clicks it; the click message does too.
    platSetFocus(button);
    platHeadlessKeyStroke(kVkSpace);
    while (platHeadlessPendingInput()) {
        platHeadlessAdvanceClock(20);
        platHeadlessDispatchPending(100);
    }
    platSendMessage(button, kBmClick, 0, 0);
    ASSERT_EQ(2u, gEvents.size());
    EXPECT_EQ("command 7/0", gEvents[1]);
    platEnableWindow(button, 0);
    platSendMessage(button, kBmClick, 0, 0);
    EXPECT_EQ(2u, gEvents.size());
}

TEST_F(ButtonTest, OwnerDrawnButtonAsksItsParentToDrawIt)
{
    WindowHandle swatch = make(kBsOwnerDraw, 9, 10);
    platUpdateWindow(swatch);
    ASSERT_GE(gDrawItems, 1);
    EXPECT_EQ(kOdtButton, gDrawItem.controlType);
    EXPECT_EQ(9u, gDrawItem.controlId);
    EXPECT_EQ(swatch, gDrawItem.item);
    EXPECT_NE(0u, gDrawItem.dc);
    EXPECT_EQ(120, gDrawItem.itemRect.right);
    EXPECT_EQ(20, gDrawItem.itemRect.bottom);
    EXPECT_EQ(kOdaDrawEntire, gDrawItem.itemAction);
    // Pressed and focused while the mouse is held on it.
    gDrawItems = 0;
    platHeadlessMouseMoveOn(swatch, 5, 5);
    platHeadlessMousePress(kButtonLeft);
    while (platHeadlessPendingInput()) {
        platHeadlessAdvanceClock(20);
        platHeadlessDispatchPending(100);
    }
    platUpdateWindow(swatch);
    ASSERT_GE(gDrawItems, 1);
    EXPECT_TRUE(gDrawItem.itemState & kOdsSelected);
    EXPECT_TRUE(gDrawItem.itemState & kOdsFocus);
    platHeadlessMouseRelease(kButtonLeft);
}

} // namespace
