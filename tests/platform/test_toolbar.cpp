// Toolbars: the tool palette's wrapped layout (rows of three, separators as gaps between
// rows), button states by command id, clicks sent as commands (check buttons toggling,
// disabled buttons and releases off the button sending nothing), pictures from a bitmap
// strip, and the tooltip asking the parent for the button's text after the hover delay.
#include <cstring>

#include "common_controls_test.h"
#include "platform/bitmap.h"
#include "platform/window_dc.h"
#include "support/headless_fixture.h"

namespace {

class ToolbarTest : public CommonControlTest {
protected:
    void SetUp() override
    {
        CommonControlTest::SetUp();
        frame_ = createRecordingParent(0, 0, 400, 400);
    }
    // The standard palette: 88 pixels wide, wrapping, 21 x 16 pictures, buttons 1-9,
    // separator, 10-18, separator, 19-27, separator, 28-33, then 34, 36 and 37.
    WindowHandle makePalette()
    {
        WindowHandle palette = platCreateWindow(
            0, kClassToolbar, "",
            kWsChild | kWsVisible | kTbstyleWrapable | kTbstyleTooltips | kCcsNoDivider |
                kCcsNoParentAlign | kCcsNoResize,
            0, 0, 88, 400, frame_, 0, nullptr);
        platSendMessage(palette, kTbButtonStructSize, sizeof(PlatToolbarButton), 0);
        platSendMessage(palette, kTbSetBitmapSize, 0, platMakeLParam(21, 16));
        std::vector<PlatToolbarButton> buttons;
        int image = 0;
        auto add = [&](int first, int last) {
            for (int id = first; id <= last; id++) {
                PlatToolbarButton button = {};
                button.bitmap = image++;
                button.command = id;
                button.state = kTbstateEnabled;
                button.style = id <= 29 ? kBtnsCheck : kBtnsButton;
                button.data = palette;
                buttons.push_back(button);
            }
        };
        auto separator = [&]() {
            PlatToolbarButton button = {};
            button.style = kBtnsSep;
            buttons.push_back(button);
        };
        add(1, 9); separator(); add(10, 18); separator(); add(19, 27); separator(); add(28, 33);
        add(34, 34); add(36, 37);
        platSendMessage(palette, kTbAddButtons, buttons.size(), (intptr_t)buttons.data());
        return palette;
    }
    PlatRect rectOf(WindowHandle toolbar, int command)
    {
        PlatRect rect = {};
        platSendMessage(toolbar, kTbGetRect, command, (intptr_t)&rect);
        return rect;
    }
    void clickButton(WindowHandle toolbar, int command)
    {
        PlatRect rect = rectOf(toolbar, command);
        platHeadlessClickOn(toolbar, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2,
                            kButtonLeft);
        pumpInput();
    }
    WindowHandle frame_;
};

TEST_F(ToolbarTest, PaletteWrapsInRowsOfThreeWithGapsBetweenGroups)
{
    WindowHandle palette = makePalette();
    EXPECT_EQ(39, platSendMessage(palette, kTbButtonCount, 0, 0));
    EXPECT_EQ(platMakeLParam(28, 22), platSendMessage(palette, kTbGetButtonSize, 0, 0));
    struct Case { int command; PlatRect rect; };
    const Case cases[] = {
        {1, {0, 0, 28, 22}},     {3, {56, 0, 84, 22}},   {4, {0, 22, 28, 44}},
        {9, {56, 44, 84, 66}},   {10, {0, 72, 28, 94}},  {19, {0, 144, 28, 166}},
        {28, {0, 216, 28, 238}}, {33, {56, 238, 84, 260}}, {34, {0, 260, 28, 282}},
        {37, {56, 260, 84, 282}},
    };
    for (const Case& c : cases) {
        PlatRect rect = rectOf(palette, c.command);
        EXPECT_EQ(c.rect.left, rect.left) << c.command;
        EXPECT_EQ(c.rect.top, rect.top) << c.command;
        EXPECT_EQ(c.rect.right, rect.right) << c.command;
        EXPECT_EQ(c.rect.bottom, rect.bottom) << c.command;
    }
    EXPECT_EQ(12, platSendMessage(palette, kTbGetRows, 0, 0));
    PlatRect byIndex;   // index 9 is the first separator
    ASSERT_EQ(1, platSendMessage(palette, kTbGetItemRect, 9, (intptr_t)&byIndex));
    EXPECT_EQ(66, byIndex.top);
    EXPECT_EQ(72, byIndex.bottom);
    PlatToolbarButton button;
    ASSERT_EQ(1, platSendMessage(palette, kTbGetButton, 0, (intptr_t)&button));
    EXPECT_EQ((uint64_t)palette, button.data);
    EXPECT_EQ(-1, platSendMessage(palette, kTbCommandToIndex, 35, 0));
}

TEST_F(ToolbarTest, ClicksSendCommandsAndStatesFollowTheMessages)
{
    WindowHandle palette = makePalette();
    // The palette's enable states: indeterminate and disabled, enabled, enabled and pressed.
    platSendMessage(palette, kTbIndeterminate, 5, 1);
    platSendMessage(palette, kTbEnableButton, 5, 0);
    EXPECT_EQ(kTbstateIndeterminate, platSendMessage(palette, kTbGetState, 5, 0));
    platSendMessage(palette, kTbCheckButton, 2, 1);
    platSendMessage(palette, kTbPressButton, 2, 1);
    EXPECT_NE(0, platSendMessage(palette, kTbIsButtonChecked, 2, 0));
    EXPECT_NE(0, platSendMessage(palette, kTbIsButtonPressed, 2, 0));
    EXPECT_EQ(0, platSendMessage(palette, kTbEnableButton, 35, 1));   // no such button
    pumpInput();
    EXPECT_TRUE(controlEvents().empty());   // state messages report nothing

    clickButton(palette, 5);    // disabled: nothing
    clickButton(palette, 7);    // a check button: toggles, then the command
    clickButton(palette, 36);   // a plain button
    std::vector<ControlEvent> commands = eventsOf(kMsgCommand);
    ASSERT_EQ(2u, commands.size());
    EXPECT_EQ(7, commands[0].value);
    EXPECT_EQ(kBnClicked, commands[0].code);
    EXPECT_EQ(palette, commands[0].from);
    EXPECT_EQ(36, commands[1].value);
    EXPECT_NE(0, platSendMessage(palette, kTbIsButtonChecked, 7, 0));
    EXPECT_EQ(0, platSendMessage(palette, kTbIsButtonChecked, 36, 0));

    // Pressed on a button, released off it: no command.
    controlEvents().clear();
    PlatRect rect = rectOf(palette, 1);
    PlatPoint from = {rect.left + 5, rect.top + 5}, to = {rect.left + 5, rect.top + 200};
    platClientToScreen(palette, &from);
    platClientToScreen(palette, &to);
    const PlatPoint path[] = {from, to};
    platHeadlessDrag(path, 2, kButtonLeft);
    pumpInput();
    EXPECT_TRUE(eventsOf(kMsgCommand).empty());
    EXPECT_EQ(0, platSendMessage(palette, kTbIsButtonChecked, 1, 0));
}

TEST_F(ToolbarTest, PicturesComeFromTheStripAndChangeByCommand)
{
    WindowHandle toolbar = platCreateWindow(0, kClassToolbar, "", kWsChild | kWsVisible | kCcsNoResize,
                                            0, 0, 200, 30, frame_, 0, nullptr);
    platSendMessage(toolbar, kTbSetBitmapSize, 0, platMakeLParam(16, 12));
    // A strip of three pictures: red, green, blue.
    PlatImage strip = {48, 12, 48, nullptr};
    std::vector<uint32_t> pixels(48 * 12);
    for (int x = 0; x < 48; x++)
        for (int y = 0; y < 12; y++)
            pixels[y * 48 + x] = x < 16 ? 0xFF0000 : x < 32 ? 0x00FF00 : 0x0000FF;
    strip.pixels = pixels.data();
    GdiHandle bitmap = platCreateBitmapFromImage(&strip);
    PlatToolbarAddBitmap add = {0, bitmap};
    EXPECT_EQ(0, platSendMessage(toolbar, kTbAddBitmap, 3, (intptr_t)&add));
    platDeleteObject(bitmap);   // the strip was copied
    PlatToolbarButton buttons[2] = {};
    buttons[0].command = 61;
    buttons[0].state = kTbstateEnabled;
    buttons[1].command = 62;
    buttons[1].bitmap = 1;
    buttons[1].state = kTbstateEnabled;
    platSendMessage(toolbar, kTbAddButtons, 2, (intptr_t)buttons);
    platSendMessage(toolbar, kTbChangeBitmap, 61, 2);
    EXPECT_EQ(2, platSendMessage(toolbar, kTbGetBitmap, 61, 0));
    platUpdateWindow(toolbar);
    PlatImage shown = {};
    ASSERT_EQ(1, platCopyWindowPixels(toolbar, &shown));
    PlatRect first = rectOf(toolbar, 61), second = rectOf(toolbar, 62);
    int32_t cx = (first.left + first.right) / 2, cy = (first.top + first.bottom) / 2;
    EXPECT_EQ(0x0000FFu, shown.pixels[cy * shown.stride + cx] & 0xFFFFFF);
    cx = (second.left + second.right) / 2;
    EXPECT_EQ(0x00FF00u, shown.pixels[cy * shown.stride + cx] & 0xFFFFFF);
    platFreeImage(&shown);
}

TEST_F(ToolbarTest, WithoutNoResizeTheToolbarSpansItsParentAtTheBottom)
{
    WindowHandle toolbar = platCreateWindow(0, kClassToolbar, "", kWsChild | kWsVisible | kCcsBottom,
                                            0, 0, 0, 0, frame_, 0, nullptr);
    PlatToolbarButton buttons[2] = {};
    buttons[0].command = 64;
    buttons[1].command = 65;
    platSendMessage(toolbar, kTbAddButtons, 2, (intptr_t)buttons);
    platSendMessage(toolbar, kTbAutoSize, 0, 0);
    PlatRect rect;
    platGetWindowRect(toolbar, &rect);
    EXPECT_EQ(0, rect.left);
    EXPECT_EQ(400, rect.right);
    EXPECT_EQ(400 - 22, rect.top);   // one row of standard 23 x 22 buttons
    EXPECT_EQ(400, rect.bottom);
    clickButton(toolbar, 64);        // not enabled: no command
    EXPECT_TRUE(eventsOf(kMsgCommand).empty());
}

// The frame's tooltip texts: a constant text by command id, none for id 60.
intptr_t answerTipText(PlatNotifyHeader* header)
{
    if (header->code == kTtnGetDispInfo && header->id == 2)
        ((PlatNmTtDispInfo*)header)->text = "Circle";
    return 0;
}

TEST_F(ToolbarTest, HoveringShowsTheParentsTextAfterTheDelay)
{
    WindowHandle palette = makePalette();
    WindowHandle tooltip = (WindowHandle)platSendMessage(palette, kTbGetTooltips, 0, 0);
    ASSERT_NE(kNoWindow, tooltip);
    notifyAnswer() = answerTipText;
    PlatRect rect = rectOf(palette, 2);
    platHeadlessMouseMoveOn(palette, rect.left + 10, rect.top + 10);
    pumpInput();
    runClock(300);   // before the delay: no question yet
    EXPECT_TRUE(eventsOf(kMsgNotify, kTtnGetDispInfo).empty());
    runClock(300);
    std::vector<ControlEvent> asks = eventsOf(kMsgNotify, kTtnGetDispInfo);
    ASSERT_EQ(1u, asks.size());
    EXPECT_EQ(2u, asks[0].id);
    EXPECT_EQ(tooltip, asks[0].from);
    ASSERT_EQ(1u, eventsOf(kMsgNotify, kTtnShow).size());
    EXPECT_EQ(2u, eventsOf(kMsgNotify, kTtnShow)[0].id);
    EXPECT_TRUE(platIsWindowVisible(tooltip));
    char text[64];
    platGetWindowText(tooltip, text, sizeof text);
    EXPECT_STREQ("Circle", text);

    // Off the palette the tip goes; a button without a text shows none.
    platHeadlessMouseMove(300, 300);
    pumpInput();
    runClock(200);
    EXPECT_FALSE(platIsWindowVisible(tooltip));
    controlEvents().clear();
    rect = rectOf(palette, 3);
    platHeadlessMouseMoveOn(palette, rect.left + 10, rect.top + 10);
    pumpInput();
    runClock(700);
    EXPECT_EQ(1u, eventsOf(kMsgNotify, kTtnGetDispInfo).size());
    EXPECT_TRUE(eventsOf(kMsgNotify, kTtnShow).empty());
    EXPECT_FALSE(platIsWindowVisible(tooltip));
}

}  // namespace
