// List boxes: the line operations and their answers, selection by mouse and keys with the
// notifications of the notify style, multiple and extended selection, and scrolling by
// the wheel and by the box's own scroll bar, each scroll seen by a call-window-procedure
// hook as a scroll message the box sent to itself.
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/gdi.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/list_box.h"
#include "platform/scroll_bar.h"
#include "platform/window_dc.h"
#include "support/headless_fixture.h"
#include "window_test_log.h"

namespace {

const int kListId = 91;

// Scroll messages a call-window-procedure hook saw going to the list box.
std::vector<int> gHookedScrollCodes;
WindowHandle gHookedList = kNoWindow;
HookHandle gScrollHook = 0;

intptr_t recordScrollHook(int code, uintptr_t wParam, intptr_t lParam)
{
    if (code == 0) {
        const PlatCallWndProcRecord* record = (const PlatCallWndProcRecord*)lParam;
        if (record->hwnd == gHookedList && record->message == kMsgVScroll)
            gHookedScrollCodes.push_back(platLowWord((intptr_t)record->wParam));
    }
    return platCallNextHook(gScrollHook, code, wParam, lParam);
}

// A hook that, as a property list does, paints a red swatch at the start of each
// visible line when the box ends a scroll, and validates it so the box keeps it.
HookHandle gSwatchHook = 0;
intptr_t drawSwatchesHook(int code, uintptr_t wParam, intptr_t lParam)
{
    const PlatCallWndProcRecord* record = (const PlatCallWndProcRecord*)lParam;
    if (code == 0 && record->hwnd == gHookedList && record->message == kMsgVScroll &&
        platLowWord((intptr_t)record->wParam) == kSbEndScroll) {
        DcHandle dc = platGetDc(gHookedList);
        GdiHandle red = platCreateSolidBrush(platRgb(255, 0, 0));
        int top = (int)platSendMessage(gHookedList, kLbGetTopIndex, 0, 0);
        for (int line = top; line < top + 3; line++) {
            PlatRect rect;
            platSendMessage(gHookedList, kLbGetItemRect, (uintptr_t)line, (intptr_t)&rect);
            PlatRect swatch = {rect.left, rect.top + 1, rect.left + 15, rect.bottom - 1};
            platFillRect(dc, &swatch, red);
            platValidateRect(gHookedList, &swatch);
        }
        platDeleteObject(red);
        platReleaseDc(gHookedList, dc);
    }
    return platCallNextHook(gSwatchHook, code, wParam, lParam);
}

class ListBoxTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        messageLog().clear();
        gHookedScrollCodes.clear();
        ASSERT_EQ(1, registerListBoxClasses());
        registerTestClass("ListParent", loggingProc, 0, kBrushButtonFace);
        parent_ = platCreateWindow(0, "ListParent", "Lists", kWsPopup | kWsVisible, 100, 100,
                                   320, 300, kNoWindow, 0, nullptr);
        platHeadlessSetInputGap(0);
    }
    WindowHandle makeList(uint32_t style, int lines = 10)
    {
        WindowHandle list = platCreateWindow(0, "ListBox", "",
                                             kWsChild | kWsVisible | kWsBorder | kWsTabStop | style,
                                             10, 10, 160, 100, parent_, kListId, nullptr);
        int height = (int)platSendMessage(list, kLbGetItemHeight, 0, 0);
        platMoveWindow(list, 10, 10, 160, lines * height + 2, 1);
        return list;
    }
    static void fill(WindowHandle list, int count)
    {
        for (int i = 1; i <= count; i++) {
            std::string line = "Line " + std::to_string(i);
            platSendMessage(list, kLbAddString, 0, (intptr_t)line.c_str());
        }
    }
    void pump()
    {
        platHeadlessAdvanceClock(1);
        platHeadlessDispatchPending(10000);
    }
    // Clicks the middle of a line (0-based, counted from the top line shown).
    static void clickLine(WindowHandle list, int shownLine)
    {
        int height = (int)platSendMessage(list, kLbGetItemHeight, 0, 0);
        platHeadlessClickOn(list, 20, shownLine * height + height / 2, kButtonLeft);
    }
    std::vector<int> notifications() const
    {
        std::vector<int> codes;
        for (const LoggedMessage& entry : messageLog())
            if (entry.hwnd == parent_ && entry.message == kMsgCommand &&
                platLowWord((intptr_t)entry.wParam) == kListId)
                codes.push_back(platHighWord((intptr_t)entry.wParam));
        return codes;
    }
    static std::string lineText(WindowHandle list, int index)
    {
        char buffer[64] = "";
        platSendMessage(list, kLbGetText, (uintptr_t)index, (intptr_t)buffer);
        return buffer;
    }
    void hookScrolls(WindowHandle list)
    {
        gHookedList = list;
        gScrollHook = platSetHook(kHookCallWndProc, recordScrollHook);
        ASSERT_NE(0u, gScrollHook);
    }
    WindowHandle parent_ = kNoWindow;
};

TEST_F(ListBoxTest, LineOperationsAndTheirAnswers)
{
    WindowHandle list = makeList(kWsVScroll);
    EXPECT_EQ(0, platSendMessage(list, kLbAddString, 0, (intptr_t)"beta"));
    EXPECT_EQ(1, platSendMessage(list, kLbAddString, 0, (intptr_t)"gamma"));
    EXPECT_EQ(0, platSendMessage(list, kLbInsertString, 0, (intptr_t)"alpha"));
    EXPECT_EQ(3, platSendMessage(list, kLbInsertString, (uintptr_t)-1, (intptr_t)"delta"));
    EXPECT_EQ(kLbErr, platSendMessage(list, kLbInsertString, 9, (intptr_t)"too far"));
    EXPECT_EQ(4, platSendMessage(list, kLbGetCount, 0, 0));
    EXPECT_EQ("gamma", lineText(list, 2));
    EXPECT_EQ(5, platSendMessage(list, kLbGetTextLen, 2, 0));

    EXPECT_EQ(kLbErr, platSendMessage(list, kLbGetCurSel, 0, 0));
    EXPECT_EQ(2, platSendMessage(list, kLbSetCurSel, 2, 0));
    EXPECT_EQ(2, platSendMessage(list, kLbGetCurSel, 0, 0));
    EXPECT_EQ(2, platSendMessage(list, kLbGetCaretIndex, 0, 0));
    EXPECT_EQ(1, platSendMessage(list, kLbGetSel, 2, 0));
    EXPECT_EQ(0, platSendMessage(list, kLbGetSel, 1, 0));
    EXPECT_EQ(kLbErr, platSendMessage(list, kLbGetSel, 7, 0));

    // Deleting a line before the selection moves it up with its line.
    EXPECT_EQ(3, platSendMessage(list, kLbDeleteString, 0, 0));
    EXPECT_EQ(1, platSendMessage(list, kLbGetCurSel, 0, 0));
    EXPECT_EQ("gamma", lineText(list, 1));
    EXPECT_EQ(kLbErr, platSendMessage(list, kLbDeleteString, 3, 0));

    EXPECT_EQ(1, platSendMessage(list, kLbFindString, (uintptr_t)-1, (intptr_t)"GAM"));
    EXPECT_EQ(kLbErr, platSendMessage(list, kLbFindStringExact, (uintptr_t)-1, (intptr_t)"gam"));
    EXPECT_EQ(0, platSendMessage(list, kLbSelectString, (uintptr_t)-1, (intptr_t)"b"));
    EXPECT_EQ(0, platSendMessage(list, kLbGetCurSel, 0, 0));

    EXPECT_EQ(kLbErr, platSendMessage(list, kLbSetCurSel, (uintptr_t)-1, 0));
    EXPECT_EQ(kLbErr, platSendMessage(list, kLbGetCurSel, 0, 0));
    platSendMessage(list, kLbResetContent, 0, 0);
    EXPECT_EQ(0, platSendMessage(list, kLbGetCount, 0, 0));
    EXPECT_EQ(0, platSendMessage(list, kLbGetTopIndex, 0, 0));
    EXPECT_TRUE(notifications().empty());   // the program's changes notify nothing
}

TEST_F(ListBoxTest, SortedBoxKeepsLinesInOrder)
{
    WindowHandle list = makeList(kLbsSort);
    const char* lines[] = {"pear", "Apple", "fig", "banana"};
    for (const char* line : lines)
        platSendMessage(list, kLbAddString, 0, (intptr_t)line);
    EXPECT_EQ("Apple", lineText(list, 0));
    EXPECT_EQ("banana", lineText(list, 1));
    EXPECT_EQ("fig", lineText(list, 2));
    EXPECT_EQ("pear", lineText(list, 3));
}

TEST_F(ListBoxTest, ItemRectanglesFollowTheTopLine)
{
    WindowHandle list = makeList(kWsVScroll, 10);
    fill(list, 30);
    int height = (int)platSendMessage(list, kLbGetItemHeight, 0, 0);
    platSendMessage(list, kLbSetTopIndex, 25, 0);
    EXPECT_EQ(20, platSendMessage(list, kLbGetTopIndex, 0, 0));   // the last page at most
    PlatRect rect;
    ASSERT_EQ(1, platSendMessage(list, kLbGetItemRect, 25, (intptr_t)&rect));
    EXPECT_EQ(5 * height, rect.top);
    EXPECT_EQ(6 * height, rect.bottom);
    EXPECT_EQ(0, rect.left);
    PlatRect client;
    platGetClientRect(list, &client);
    EXPECT_EQ(client.right, rect.right);
    EXPECT_EQ(kLbErr, platSendMessage(list, kLbGetItemRect, 30, (intptr_t)&rect));
}

TEST_F(ListBoxTest, WheelScrollsThroughScrollMessagesTheHookSees)
{
    WindowHandle list = makeList(kWsVScroll | kLbsNotify, 10);
    fill(list, 30);
    clickLine(list, 0);   // the wheel goes to the focus
    pump();
    hookScrolls(list);
    platHeadlessMouseWheel(-120);
    pump();
    EXPECT_EQ(3, platSendMessage(list, kLbGetTopIndex, 0, 0));
    EXPECT_EQ((std::vector<int>{kSbLineDown, kSbLineDown, kSbLineDown, kSbEndScroll}),
              gHookedScrollCodes);
    EXPECT_EQ(3, platGetScrollPos(list, kSbVert));

    gHookedScrollCodes.clear();
    platHeadlessMouseWheel(240);
    pump();
    EXPECT_EQ(0, platSendMessage(list, kLbGetTopIndex, 0, 0));
    EXPECT_EQ(7u, gHookedScrollCodes.size());
    // Scrolling changes no selection: only the click notified.
    EXPECT_EQ((std::vector<int>{kLbnSetFocus, kLbnSelChange}), notifications());
}

TEST_F(ListBoxTest, DrawingAHookMakesAtTheEndOfAScrollStays)
{
    WindowHandle list = makeList(kWsVScroll | kLbsNotify, 10);
    fill(list, 30);
    clickLine(list, 0);
    pump();
    gHookedList = list;
    gSwatchHook = platSetHook(kHookCallWndProc, drawSwatchesHook);
    platHeadlessMouseWheel(-120);
    pump();
    ASSERT_EQ(3, platSendMessage(list, kLbGetTopIndex, 0, 0));
    PlatImage* image = nullptr;
    PlatRect client;
    ASSERT_EQ(1, platGetWindowSurface(list, &image, &client, nullptr));
    int height = (int)platSendMessage(list, kLbGetItemHeight, 0, 0);
    uint32_t pixel = 0;
    ASSERT_TRUE(platGetImagePixel(image, client.left + 5, client.top + height / 2, &pixel));
    EXPECT_EQ(0xFF0000u, pixel & 0xFFFFFF);   // the swatch of the new top line
    ASSERT_TRUE(platGetImagePixel(image, client.left + 40, client.top + height / 2, &pixel));
    EXPECT_NE(0xFF0000u, pixel & 0xFFFFFF);   // the line's text area is the box's own
    platUnhook(gSwatchHook);
}

TEST_F(ListBoxTest, OwnScrollBarArrowsPagesAndThumbSendScrollMessagesToTheBox)
{
    WindowHandle list = makeList(kWsVScroll, 10);
    fill(list, 40);
    hookScrolls(list);
    PlatRect window;
    platGetWindowRect(list, &window);
    int size = platGetSystemMetric(kSmCxVScroll);
    int barX = window.right - 1 - size / 2;

    platHeadlessClick(barX, window.bottom - 1 - size / 2, kButtonLeft);   // down arrow
    pump();
    EXPECT_EQ(1, platSendMessage(list, kLbGetTopIndex, 0, 0));
    EXPECT_EQ((std::vector<int>{kSbLineDown, kSbEndScroll}), gHookedScrollCodes);

    gHookedScrollCodes.clear();
    platHeadlessClick(barX, window.bottom - 1 - size - 4, kButtonLeft);   // page area below
    pump();
    EXPECT_EQ(10, platSendMessage(list, kLbGetTopIndex, 0, 0));
    EXPECT_EQ((std::vector<int>{kSbPageDown, kSbEndScroll}), gHookedScrollCodes);

    // Drag the thumb to the bottom end of the bar.
    gHookedScrollCodes.clear();
    PlatScrollInfo info = {kSifAll, 0, 0, 0, 0, 0};
    ASSERT_EQ(1, platGetScrollInfo(list, kSbVert, &info));
    EXPECT_EQ(39, info.maximum);
    EXPECT_EQ(10u, info.page);
    int track = (window.bottom - window.top - 2) - 2 * size;
    int thumb = track * 10 / 40;
    int thumbTop = window.top + 1 + size + (track - thumb) * 10 / 30;
    PlatPoint path[3] = {{barX, thumbTop + 2}, {barX, thumbTop + 20}, {barX, window.bottom + 50}};
    platHeadlessDrag(path, 3, kButtonLeft);
    pump();
    EXPECT_EQ(30, platSendMessage(list, kLbGetTopIndex, 0, 0));
    ASSERT_GE(gHookedScrollCodes.size(), 4u);
    EXPECT_EQ(kSbThumbTrack, gHookedScrollCodes.front());
    EXPECT_EQ(kSbThumbPosition, gHookedScrollCodes[gHookedScrollCodes.size() - 2]);
    EXPECT_EQ(kSbEndScroll, gHookedScrollCodes.back());
    EXPECT_EQ(kNoWindow, platGetCapture());
}

TEST_F(ListBoxTest, ClicksKeysAndDoubleClicksNotifyTheParent)
{
    WindowHandle list = makeList(kWsVScroll | kLbsNotify, 5);
    fill(list, 12);
    WindowHandle other = makeList(0, 2);
    platMoveWindow(other, 200, 10, 80, 40, 1);
    platSetWindowLong(other, kGwlId, kListId + 1);
    messageLog().clear();

    clickLine(list, 2);
    pump();
    EXPECT_EQ(2, platSendMessage(list, kLbGetCurSel, 0, 0));
    EXPECT_EQ((std::vector<int>{kLbnSetFocus, kLbnSelChange}), notifications());

    messageLog().clear();
    platHeadlessAdvanceClock(2000);
    int height = (int)platSendMessage(list, kLbGetItemHeight, 0, 0);
    PlatPoint point = {20, 3 * height + height / 2};
    platClientToScreen(list, &point);
    platHeadlessDoubleClick(point.x, point.y, kButtonLeft);
    pump();
    EXPECT_EQ(3, platSendMessage(list, kLbGetCurSel, 0, 0));
    EXPECT_EQ((std::vector<int>{kLbnSelChange, kLbnDblClk, kLbnSelChange}), notifications());

    // Keys move the selection and scroll it into view.
    messageLog().clear();
    platHeadlessKeyStroke(kVkEnd);
    pump();
    EXPECT_EQ(11, platSendMessage(list, kLbGetCurSel, 0, 0));
    EXPECT_EQ(7, platSendMessage(list, kLbGetTopIndex, 0, 0));
    platHeadlessKeyStroke(kVkUp);
    platHeadlessTypeText("l");   // next line starting with "L", wrapping round
    pump();
    EXPECT_EQ(11, platSendMessage(list, kLbGetCurSel, 0, 0));
    EXPECT_EQ((std::vector<int>{kLbnSelChange, kLbnSelChange, kLbnSelChange}), notifications());

    messageLog().clear();
    platSendMessage(list, kLbSetCurSel, 4, 0);   // the program's change: silent
    platSetFocus(other);
    EXPECT_EQ((std::vector<int>{kLbnKillFocus}), notifications());
}

TEST_F(ListBoxTest, MultipleAndExtendedSelection)
{
    WindowHandle multiple = makeList(kLbsMultipleSel | kLbsNotify, 6);
    fill(multiple, 6);
    clickLine(multiple, 1);
    clickLine(multiple, 4);
    clickLine(multiple, 1);   // toggles off again
    pump();
    EXPECT_EQ(0, platSendMessage(multiple, kLbGetSel, 1, 0));
    EXPECT_EQ(1, platSendMessage(multiple, kLbGetSel, 4, 0));
    EXPECT_EQ(1, platSendMessage(multiple, kLbGetSelCount, 0, 0));
    platSendMessage(multiple, kLbSetSel, 1, -1);
    int32_t items[8] = {0};
    EXPECT_EQ(6, platSendMessage(multiple, kLbGetSelItems, 8, (intptr_t)items));
    EXPECT_EQ(5, items[5]);
    EXPECT_EQ(kLbErr, platSendMessage(multiple, kLbSetCurSel, 1, 0));
    platDestroyWindow(multiple);

    WindowHandle extended = makeList(kLbsExtendedSel, 6);
    fill(extended, 6);
    platHeadlessAdvanceClock(2000);
    clickLine(extended, 1);
    platHeadlessKeyPress(kVkShift);
    clickLine(extended, 3);
    platHeadlessKeyRelease(kVkShift);
    platHeadlessKeyPress(kVkControl);
    clickLine(extended, 5);
    platHeadlessKeyRelease(kVkControl);
    pump();
    int32_t chosen[8] = {0};
    ASSERT_EQ(4, platSendMessage(extended, kLbGetSelItems, 8, (intptr_t)chosen));
    EXPECT_EQ(1, chosen[0]);
    EXPECT_EQ(3, chosen[2]);
    EXPECT_EQ(5, chosen[3]);
    EXPECT_EQ(5, platSendMessage(extended, kLbGetCaretIndex, 0, 0));
}

TEST_F(ListBoxTest, PaintsLinesSelectionAndScrollBar)
{
    WindowHandle list = makeList(kWsVScroll, 8);
    fill(list, 20);
    pump();
    platSendMessage(list, kLbSetCurSel, 2, 0);
    platSendMessage(list, kLbSetTopIndex, 1, 0);
    pump();
    PlatImage* image = nullptr;
    ASSERT_EQ(1, platGetWindowSurface(list, &image, nullptr, nullptr));
    std::string home = getenv("TESSARON_HOME") ? getenv("TESSARON_HOME") : ".";
    EXPECT_TRUE(platWriteImagePng(image, (home + "/list_box.png").c_str()));
    platWriteImagePng(image, "/tmp/tessaron-pictures/list_box.png");
    // The scroll bar area right of the client is painted (no longer the parent's colour).
    PlatRect client, window;
    platGetWindowSurface(list, nullptr, &client, &window);
    uint32_t pixel = 0;
    ASSERT_TRUE(platGetImagePixel(image, client.right + 2, client.top + 30, &pixel));
    EXPECT_NE(0u, pixel);
    EXPECT_LE(client.right, window.right);
}

} // namespace
