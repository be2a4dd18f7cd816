// Combo boxes of the drop-down list kind: the program's messages (0-based selection, -1
// clearing it, select-string by prefix from a start index, item heights, dropped width)
// change the box quietly; the user's choices in the dropped list (mouse, keys) and on
// the closed field send CBN_SELCHANGE with the drop-down and close-up notifications.
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/combo_box.h"
#include "platform/input.h"
#include "support/headless_fixture.h"
#include "window_test_log.h"

namespace {

const int kComboId = 4;

class ComboBoxTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        messageLog().clear();
        ASSERT_EQ(1, registerComboBoxClasses());
        registerTestClass("ComboParent", loggingProc, 0, kBrushButtonFace);
        parent_ = platCreateWindow(0, "ComboParent", "Sets", kWsPopup | kWsVisible, 100, 100,
                                   300, 240, kNoWindow, 0, nullptr);
        platHeadlessSetInputGap(0);
        pump();
    }
    WindowHandle makeCombo(int lines = 6, int height = 120)
    {
        WindowHandle combo = platCreateWindow(0, "ComboBox", "",
                                              kWsChild | kWsVisible | kWsVScroll | kWsTabStop |
                                                  kCbsDropDownList,
                                              20, 20, 150, height, parent_, kComboId, nullptr);
        for (int i = 1; i <= lines; i++) {
            std::string text = "Set " + std::to_string(i);
            platSendMessage(combo, kCbAddString, 0, (intptr_t)text.c_str());
        }
        messageLog().clear();
        return combo;
    }
    void pump()
    {
        platHeadlessAdvanceClock(1);
        platHeadlessDispatchPending(10000);
    }
    std::vector<int> notifications() const
    {
        std::vector<int> codes;
        for (const LoggedMessage& entry : messageLog())
            if (entry.hwnd == parent_ && entry.message == kMsgCommand &&
                platLowWord((intptr_t)entry.wParam) == kComboId)
                codes.push_back(platHighWord((intptr_t)entry.wParam));
        return codes;
    }
    static WindowHandle droppedList()
    {
        return platHeadlessFindWindow(kClassComboList, nullptr);
    }
    WindowHandle parent_ = kNoWindow;
};

TEST_F(ComboBoxTest, ProgramMessagesChangeTheBoxQuietly)
{
    WindowHandle combo = makeCombo();
    EXPECT_EQ(6, platSendMessage(combo, kCbGetCount, 0, 0));
    EXPECT_EQ(kCbErr, platSendMessage(combo, kCbGetCurSel, 0, 0));
    EXPECT_EQ(0, platSendMessage(combo, kCbSetCurSel, 0, 0));
    EXPECT_EQ(0, platSendMessage(combo, kCbGetCurSel, 0, 0));
    char text[32] = "";
    platGetWindowText(combo, text, sizeof text);
    EXPECT_STREQ("Set 1", text);
    EXPECT_EQ(kCbErr, platSendMessage(combo, kCbSetCurSel, (uintptr_t)-1, 0));
    EXPECT_EQ(kCbErr, platSendMessage(combo, kCbGetCurSel, 0, 0));
    platGetWindowText(combo, text, sizeof text);
    EXPECT_STREQ("", text);

    // Select-string: prefix, any case, searching after the start index and wrapping.
    platSendMessage(combo, kCbAddString, 0, (intptr_t)"Settlement");
    EXPECT_EQ(0, platSendMessage(combo, kCbSelectString, (uintptr_t)-1, (intptr_t)"set"));
    EXPECT_EQ(3, platSendMessage(combo, kCbSelectString, 2, (intptr_t)"SET"));
    EXPECT_EQ(6, platSendMessage(combo, kCbSelectString, 5, (intptr_t)"settl"));
    EXPECT_EQ(kCbErr, platSendMessage(combo, kCbSelectString, (uintptr_t)-1, (intptr_t)"zz"));
    EXPECT_EQ(6, platSendMessage(combo, kCbGetCurSel, 0, 0));   // unchanged by a miss
    EXPECT_EQ(10, platSendMessage(combo, kCbGetLbTextLen, 6, 0));
    EXPECT_EQ(kCbErr, platSendMessage(combo, kCbGetLbText, 9, (intptr_t)text));

    // Heights: -1 the field (the closed box is the field and its edges), 0 the lines.
    EXPECT_EQ(0, platSendMessage(combo, kCbSetItemHeight, (uintptr_t)-1, 18));
    EXPECT_EQ(0, platSendMessage(combo, kCbSetItemHeight, 0, 16));
    EXPECT_EQ(18, platSendMessage(combo, kCbGetItemHeight, (uintptr_t)-1, 0));
    EXPECT_EQ(16, platSendMessage(combo, kCbGetItemHeight, 0, 0));
    PlatRect rect;
    platGetWindowRect(combo, &rect);
    EXPECT_EQ(24, rect.bottom - rect.top);
    EXPECT_EQ(150, platSendMessage(combo, kCbSetDroppedWidth, 45, 0));   // never below the box
    EXPECT_EQ(200, platSendMessage(combo, kCbSetDroppedWidth, 200, 0));

    platSendMessage(combo, kCbResetContent, 0, 0);
    EXPECT_EQ(0, platSendMessage(combo, kCbGetCount, 0, 0));
    EXPECT_EQ(kCbErr, platSendMessage(combo, kCbGetCurSel, 0, 0));
    EXPECT_TRUE(notifications().empty());
}

TEST_F(ComboBoxTest, ClickDropsTheListAndAClickChoosesALine)
{
    WindowHandle combo = makeCombo();
    platSendMessage(combo, kCbSetItemHeight, 0, 16);
    platSendMessage(combo, kCbSetCurSel, 0, 0);
    platHeadlessClickOn(combo, 100, 8, kButtonLeft);
    pump();
    WindowHandle list = droppedList();
    ASSERT_NE(kNoWindow, list);
    EXPECT_EQ(1, platSendMessage(combo, kCbGetDroppedState, 0, 0));
    EXPECT_EQ((std::vector<int>{kCbnSetFocus, kCbnDropDown}), notifications());
    PlatRect field, dropped;
    platGetWindowRect(combo, &field);
    platGetWindowRect(list, &dropped);
    EXPECT_EQ(field.bottom, dropped.top);
    EXPECT_EQ(field.left, dropped.left);

    std::string home = getenv("TESSARON_HOME") ? getenv("TESSARON_HOME") : ".";
    pump();
    PlatImage* image = nullptr;
    if (platGetWindowSurface(combo, &image, nullptr, nullptr)) {
        platWriteImagePng(image, (home + "/combo_field.png").c_str());
        platWriteImagePng(image, "/tmp/tessaron-pictures/combo_field.png");
    }
    if (platGetWindowSurface(list, &image, nullptr, nullptr)) {
        EXPECT_TRUE(platWriteImagePng(image, (home + "/combo_list.png").c_str()));
        platWriteImagePng(image, "/tmp/tessaron-pictures/combo_list.png");
    }

    messageLog().clear();
    platHeadlessMouseMoveOn(list, 30, 2 * 16 + 8);
    platHeadlessClickOn(list, 30, 2 * 16 + 8, kButtonLeft);
    pump();
    EXPECT_EQ(kNoWindow, droppedList());
    EXPECT_EQ(2, platSendMessage(combo, kCbGetCurSel, 0, 0));
    EXPECT_EQ((std::vector<int>{kCbnSelEndOk, kCbnCloseUp, kCbnSelChange}), notifications());

    // Choosing the line already chosen changes nothing, so no CBN_SELCHANGE.
    platHeadlessClickOn(combo, 100, 8, kButtonLeft);
    pump();
    list = droppedList();
    ASSERT_NE(kNoWindow, list);
    messageLog().clear();
    platHeadlessMouseMoveOn(list, 30, 2 * 16 + 8);
    platHeadlessClickOn(list, 30, 2 * 16 + 8, kButtonLeft);
    pump();
    EXPECT_EQ((std::vector<int>{kCbnSelEndOk, kCbnCloseUp}), notifications());
}

TEST_F(ComboBoxTest, ClickOutsideClosesTheListUnchosen)
{
    WindowHandle combo = makeCombo();
    platSendMessage(combo, kCbSetCurSel, 1, 0);
    platHeadlessClickOn(combo, 100, 8, kButtonLeft);
    pump();
    ASSERT_NE(kNoWindow, droppedList());
    messageLog().clear();
    platHeadlessClickOn(parent_, 280, 220, kButtonLeft);
    pump();
    EXPECT_EQ(kNoWindow, droppedList());
    EXPECT_EQ(1, platSendMessage(combo, kCbGetCurSel, 0, 0));
    EXPECT_EQ((std::vector<int>{kCbnSelEndCancel, kCbnCloseUp}), notifications());
}

TEST_F(ComboBoxTest, KeysChooseOnTheClosedFieldAndInTheDroppedList)
{
    WindowHandle combo = makeCombo();
    platSetFocus(combo);
    platSendMessage(combo, kCbSetCurSel, 1, 0);
    messageLog().clear();
    platHeadlessKeyStroke(kVkDown);
    platHeadlessKeyStroke(kVkEnd);
    platHeadlessKeyStroke(kVkEnd);     // already at the end: nothing
    platHeadlessTypeText("s");         // next line starting with "s", wrapping round
    pump();
    EXPECT_EQ(0, platSendMessage(combo, kCbGetCurSel, 0, 0));
    EXPECT_EQ((std::vector<int>{kCbnSelChange, kCbnSelChange, kCbnSelChange}), notifications());

    // F4 drops the list; arrows move its highlight only; Return chooses.
    messageLog().clear();
    platHeadlessKeyStroke(kVkF1 + 3);
    platHeadlessKeyStroke(kVkDown);
    platHeadlessKeyStroke(kVkDown);
    pump();
    ASSERT_NE(kNoWindow, droppedList());
    EXPECT_EQ(0, platSendMessage(combo, kCbGetCurSel, 0, 0));
    platHeadlessKeyStroke(kVkReturn);
    pump();
    EXPECT_EQ(kNoWindow, droppedList());
    EXPECT_EQ(2, platSendMessage(combo, kCbGetCurSel, 0, 0));
    EXPECT_EQ((std::vector<int>{kCbnDropDown, kCbnSelEndOk, kCbnCloseUp, kCbnSelChange}),
              notifications());

    // Alt+Down drops it, Escape closes it unchosen.
    messageLog().clear();
    platHeadlessKeyPress(kVkMenu);
    platHeadlessKeyStroke(kVkDown);
    platHeadlessKeyRelease(kVkMenu);
    pump();
    ASSERT_NE(kNoWindow, droppedList());
    platHeadlessKeyStroke(kVkUp);
    platHeadlessKeyStroke(kVkEscape);
    pump();
    EXPECT_EQ(kNoWindow, droppedList());
    EXPECT_EQ(2, platSendMessage(combo, kCbGetCurSel, 0, 0));
    EXPECT_EQ((std::vector<int>{kCbnDropDown, kCbnSelEndCancel, kCbnCloseUp}), notifications());
}

TEST_F(ComboBoxTest, DroppedListTakesTheBoxHeightAndScrollsLongLists)
{
    // Made 120 high: the field keeps 24, the list gets the other 96 (six lines of 16).
    WindowHandle combo = makeCombo(40);
    platSendMessage(combo, kCbShowDropDown, 1, 0);
    WindowHandle list = droppedList();
    ASSERT_NE(kNoWindow, list);
    EXPECT_NE(0, platGetWindowLong(list, kGwlStyle) & (intptr_t)kWsVScroll);
    PlatRect client;
    platGetClientRect(list, &client);
    EXPECT_EQ(6 * 16, client.bottom);
    platSendMessage(combo, kCbShowDropDown, 0, 0);
    EXPECT_EQ(kNoWindow, droppedList());
    platDestroyWindow(combo);

    // Laid out at its closed height, a box shows up to thirty lines.
    combo = makeCombo(40, 24);
    platSendMessage(combo, kCbShowDropDown, 1, 0);
    list = droppedList();
    ASSERT_NE(kNoWindow, list);
    platGetClientRect(list, &client);
    EXPECT_EQ(30 * 16, client.bottom);
    platSendMessage(combo, kCbShowDropDown, 0, 0);
}

} // namespace
