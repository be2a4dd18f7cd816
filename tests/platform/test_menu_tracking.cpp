// Menu tracking as the user drives it: popups answered by a modal handler, by scripted
// mouse and by keys, submenus opening with their init message, the owner's init and
// select messages in order, the command posted after the menu closes (or answered), and
// the frame's menu bar run by a click, by Alt and the arrow keys and by the driver's
// choice by menu number and position.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/menu.h"
#include "platform/window_dc.h"
#include "support/headless_fixture.h"
#include "window_test_log.h"

namespace {

const uint32_t kMenuMessages[] = {kMsgInitMenu, kMsgInitMenuPopup, kMsgMenuSelect, kMsgCommand};

// The menu messages the window received, as short strings: "init", "popup <handle-tag>",
// "select <low word> <flags>", "closed", "command <id>".
std::vector<std::string> menuEvents(WindowHandle window, MenuHandle tagged1 = 0,
                                    MenuHandle tagged2 = 0)
{
    std::vector<std::string> events;
    for (const LoggedMessage& entry : messageLog()) {
        if (entry.hwnd != window)
            continue;
        char text[64] = "";
        uint32_t low = (uint32_t)(entry.wParam & 0xFFFF), high = (uint32_t)(entry.wParam >> 16);
        if (entry.message == kMsgInitMenu)
            snprintf(text, sizeof text, "init");
        else if (entry.message == kMsgInitMenuPopup)
            snprintf(text, sizeof text, "popup %s at %d",
                     entry.wParam == tagged1 ? "A" : entry.wParam == tagged2 ? "B" : "?",
                     (int)(entry.lParam & 0xFFFF));
        else if (entry.message == kMsgMenuSelect && high == kMenuSelectClosed)
            snprintf(text, sizeof text, "closed");
        else if (entry.message == kMsgMenuSelect)
            snprintf(text, sizeof text, "select %u%s%s", low, (high & kMfPopup) ? " popup" : "",
                     (high & kMfHilite) ? "" : " NOT-HILITE");
        else if (entry.message == kMsgCommand)
            snprintf(text, sizeof text, "command %u", low);
        if (text[0])
            events.push_back(text);
    }
    return events;
}

class MenuTrackingTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        messageLog().clear();
        registerTestClass("TrackFrame", loggingProc);
        frame_ = platCreateWindow(0, "TrackFrame", "Tessaron", kWsOverlappedWindow | kWsVisible,
                                  0, 0, 640, 480, kNoWindow, 0, nullptr);
        platSetActiveWindow(frame_);
        platSetFocus(frame_);
        // Object popup: "&Nodes" 901, "&Elements" 902 (grayed), separator,
        // "&More" (submenu "&One" 911, "&Two" 912), "&Curves" 903.
        popup_ = platCreatePopupMenu();
        sub_ = platCreatePopupMenu();
        platAppendMenu(sub_, kMfString, 911, "&One");
        platAppendMenu(sub_, kMfString, 912, "&Two");
        platAppendMenu(popup_, kMfString, 901, "&Nodes");
        platAppendMenu(popup_, kMfString | kMfGrayed, 902, "&Elements");
        platAppendMenu(popup_, kMfSeparator, 0, nullptr);
        platAppendMenu(popup_, kMfPopup, sub_, "&More");
        platAppendMenu(popup_, kMfString, 903, "&Curves");
        platSetMenuNumber(popup_, 4208);
        platHeadlessDispatchPending(100);
        messageLog().clear();
    }

    // Runs the popup at (100, 100), then delivers the posted messages.
    int track(uint32_t flags)
    {
        int answer = platTrackPopupMenu(popup_, flags, 100, 100, frame_);
        afterTrack_ = menuEvents(frame_, popup_, sub_);
        platHeadlessDispatchPending(100);
        return answer;
    }

    // Screen point inside item `index` of the popup tracked at (100, 100).
    static void pointOnItem(int index, int32_t* x, int32_t* y)
    {
        static const int32_t tops[] = {103, 123, 143, 152, 172};
        *x = 130;
        *y = tops[index] + 6;
    }

    WindowHandle frame_;
    MenuHandle popup_;
    MenuHandle sub_;
    std::vector<std::string> afterTrack_;   // events seen when the track call returned
};

void highlightThenChooseCurves(PlatModalLoop*, void*)
{
    EXPECT_EQ(platHeadlessMenuHighlight(1), 1);
    EXPECT_EQ(platHeadlessMenuChoose(5), 1);
}

TEST_F(MenuTrackingTest, HandlerChoosesAndTheCommandIsPostedAfterTheMenuCloses)
{
    platHeadlessAddModalHandler(kModalPopupMenu, 4208, nullptr, highlightThenChooseCurves,
                                nullptr, 1);
    EXPECT_EQ(track(kTpmRightButton), 1);
    std::vector<std::string> expected = {"init", "popup A at 0", "select 901", "select 903",
                                         "closed"};
    EXPECT_EQ(afterTrack_, expected);   // nothing delivered yet
    expected.push_back("command 903");
    EXPECT_EQ(menuEvents(frame_, popup_, sub_), expected);
    PlatModalRecord record;
    ASSERT_TRUE(platHeadlessGetModalRecord(platHeadlessModalCount() - 1, &record));
    EXPECT_EQ(record.kind, kModalPopupMenu);
    EXPECT_EQ(record.id, 4208);
    EXPECT_EQ(record.result, 903);
    // The popup windows are gone.
    EXPECT_EQ(platHeadlessFindWindow("#32768", nullptr), kNoWindow);
}

void walkIntoTheSubmenu(PlatModalLoop*, void* context)
{
    MenuHandle sub = *(MenuHandle*)context;
    EXPECT_EQ(platHeadlessMenuChoose(2), 0);    // grayed
    EXPECT_EQ(platHeadlessMenuChoose(3), 0);    // separator
    EXPECT_EQ(platHeadlessMenuHighlight(4), 1); // opens the submenu
    EXPECT_EQ(platHeadlessOpenMenu(), sub);
    EXPECT_EQ(platHeadlessMenuChoose(2), 1);
}

TEST_F(MenuTrackingTest, SubmenuOpensWithItsInitAndAnswersTheCommand)
{
    platHeadlessAddModalHandler(kModalPopupMenu, kAnyModalId, nullptr, walkIntoTheSubmenu, &sub_,
                                1);
    EXPECT_EQ(track(kTpmReturnCmd), 912);
    std::vector<std::string> expected = {"init",         "popup A at 0", "select 3 popup",
                                         "popup B at 3", "select 912",   "closed"};
    EXPECT_EQ(menuEvents(frame_, popup_, sub_), expected);   // answered: nothing posted
}

TEST_F(MenuTrackingTest, ScriptedMouseHighlightsAndChoosesWithTheRightButton)
{
    int32_t x, y;
    pointOnItem(0, &x, &y);
    platHeadlessMouseMove(x, y);
    pointOnItem(1, &x, &y);
    platHeadlessClick(x, y, kButtonLeft);   // grayed: highlighted, not chosen
    pointOnItem(4, &x, &y);
    platHeadlessMouseMove(x, y);
    platHeadlessClick(x, y, kButtonRight);
    EXPECT_EQ(track(kTpmRightButton), 1);
    std::vector<std::string> expected = {"init",       "popup A at 0", "select 901", "select 902",
                                         "select 903", "closed",       "command 903"};
    EXPECT_EQ(menuEvents(frame_, popup_, sub_), expected);
    // The mouse went to the menu, not to the frame below it.
    EXPECT_EQ(countLogged(kMsgRButtonUp, frame_), 0);
    EXPECT_EQ(countLogged(kMsgMouseMove, frame_), 0);
}

TEST_F(MenuTrackingTest, RightButtonChoosesOnlyWithItsFlagAndAPressOutsideCancels)
{
    int32_t x, y;
    pointOnItem(0, &x, &y);
    platHeadlessClick(x, y, kButtonRight);   // ignored without the right-button flag
    platHeadlessClick(500, 400, kButtonLeft); // on the frame, outside the menu
    EXPECT_EQ(track(kTpmLeftButton | kTpmReturnCmd), 0);
    EXPECT_EQ(countLogged(kMsgCommand, frame_), 0);
    EXPECT_EQ(countLogged(kMsgLButtonDown, frame_), 0);
    EXPECT_EQ(afterTrack_.back(), "closed");
}

TEST_F(MenuTrackingTest, KeysMoveOverItemsIntoTheSubmenuAndChoose)
{
    // Down: Nodes, Down: Elements (grayed items can be highlighted), Down: More (the
    // separator is skipped), Right: the submenu opens on its first item, Return.
    const int keys[] = {kVkDown, kVkDown, kVkDown, kVkRight, kVkReturn};
    for (int key : keys)
        platHeadlessKeyStroke(key);
    EXPECT_EQ(track(0), 1);
    std::vector<std::string> expected = {"init",         "popup A at 0", "select 901",
                                         "select 902",   "select 3 popup", "popup B at 3",
                                         "select 911",   "closed",       "command 911"};
    EXPECT_EQ(menuEvents(frame_, popup_, sub_), expected);
    EXPECT_EQ(countLogged(kMsgKeyDown, frame_), 0);
}

TEST_F(MenuTrackingTest, EscapeClosesTheSubmenuThenTheMenuAndMnemonicsChoose)
{
    const int keys[] = {'M', kVkEscape, kVkEscape};
    for (int key : keys)
        platHeadlessKeyStroke(key);
    EXPECT_EQ(track(kTpmReturnCmd), 0);
    EXPECT_EQ(countLogged(kMsgInitMenuPopup, frame_), 2);   // the submenu was opened

    messageLog().clear();
    platHeadlessKeyStroke('C');   // "&Curves"
    EXPECT_EQ(track(kTpmReturnCmd), 903);
}

void pictureOfOpenPopup(PlatModalLoop*, void*)
{
    platHeadlessMenuHighlight(5);
    WindowHandle window = platHeadlessFindWindow("#32768", nullptr);
    ASSERT_NE(window, kNoWindow);
    platHeadlessDispatchPending(50);   // let the popups paint
    const char* home = getenv("TESSARON_HOME");
    if (home)
        platWriteWindowPng(window, (std::string(home) + "/menu_popup.png").c_str(), 1);
    platWriteWindowPng(window, "/tmp/tessaron-pictures/menu_popup.png", 1);
    platHeadlessMenuCancel();
}

TEST_F(MenuTrackingTest, PopupIsPaintedAndACancelledMenuPostsNothing)
{
    platHeadlessAddModalHandler(kModalPopupMenu, kAnyModalId, nullptr, pictureOfOpenPopup,
                                nullptr, 1);
    EXPECT_EQ(track(0), 1);
    EXPECT_EQ(countLogged(kMsgCommand, frame_), 0);
}

// ---- The frame's menu bar ----

class MenuBarTrackingTest : public MenuTrackingTest {
protected:
    void SetUp() override
    {
        MenuTrackingTest::SetUp();
        bar_ = platCreateMenu();
        file_ = platCreatePopupMenu();
        view_ = platCreatePopupMenu();
        recent_ = platCreatePopupMenu();
        platAppendMenu(recent_, kMfString, 1281, "a.vnx");
        platAppendMenu(recent_, kMfString | kMfGrayed, 1282, "b.vnx");
        platAppendMenu(file_, kMfString, 101, "&New");
        platAppendMenu(file_, kMfString, 102, "&Open");
        platAppendMenu(file_, kMfPopup, recent_, "Open &Recent");
        platAppendMenu(view_, kMfString, 301, "&Zoom");
        platAppendMenu(bar_, kMfPopup, file_, "&File");
        platAppendMenu(bar_, kMfPopup, view_, "&View");
        platSetMenuNumber(file_, 401);
        platSetMenuNumber(view_, 404);
        platSetMenuNumber(recent_, 209);
        platSetMenu(frame_, bar_);
        platHeadlessDispatchPending(100);
        messageLog().clear();
    }
    // Lets the scripted input fall due and dispatches it (the bar's loop takes what
    // follows the opening press or key), then the posted command.
    static void pumpScriptedInput()
    {
        platHeadlessAdvanceClock(1000);
        platHeadlessDispatchPending(100);
        platHeadlessDispatchPending(100);
    }
    MenuHandle bar_, file_, view_, recent_;
};

TEST_F(MenuBarTrackingTest, ClickOnTheBarOpensTheMenuAndAClickChooses)
{
    PlatRect title;
    ASSERT_TRUE(platGetMenuBarItemRect(frame_, 0, &title));
    platHeadlessClick((title.left + title.right) / 2, (title.top + title.bottom) / 2,
                      kButtonLeft);
    platHeadlessClick(title.left + 30, title.bottom + 3 + 20 + 8, kButtonLeft);   // "&Open"
    pumpScriptedInput();
    std::vector<std::string> expected = {"init", "select 0 popup", "popup A at 0", "select 102",
                                         "closed", "command 102"};
    EXPECT_EQ(menuEvents(frame_, file_), expected);
}

TEST_F(MenuBarTrackingTest, AltOrF10ThenArrowsOpenTheNextMenuAndReturnChooses)
{
    const int startKeys[] = {kVkMenu, kVkF1 + 9};
    for (int startKey : startKeys) {
        SCOPED_TRACE(startKey);
        messageLog().clear();
        platHeadlessKeyStroke(startKey);
        platHeadlessKeyStroke(kVkRight);
        platHeadlessKeyStroke(kVkDown);
        platHeadlessKeyStroke(kVkReturn);
        pumpScriptedInput();
        std::vector<std::string> expected = {"init",         "select 0 popup", "select 1 popup",
                                             "popup A at 1", "select 301",     "closed",
                                             "command 301"};
        EXPECT_EQ(menuEvents(frame_, view_), expected);
    }
}

TEST_F(MenuBarTrackingTest, DriverChoosesByMenuNumberAndPosition)
{
    ASSERT_EQ(platHeadlessChooseMenuItem(frame_, 209, 1), 1);
    platHeadlessDispatchPending(100);
    std::vector<std::string> expected = {"init",          "select 0 popup", "popup A at 0",
                                         "select 2 popup", "popup B at 2",  "select 1281",
                                         "closed",        "command 1281"};
    EXPECT_EQ(menuEvents(frame_, file_, recent_), expected);

    // A grayed item, a submenu item and a menu not in the bar post nothing.
    messageLog().clear();
    EXPECT_EQ(platHeadlessChooseMenuItem(frame_, 209, 2), 0);
    EXPECT_EQ(platHeadlessChooseMenuItem(frame_, 401, 3), 0);
    EXPECT_EQ(platHeadlessChooseMenuItem(frame_, 4208, 1), 0);
    EXPECT_EQ(platHeadlessChooseMenuItem(frame_, 401, 9), 0);
    platHeadlessDispatchPending(100);
    EXPECT_EQ(countLogged(kMsgCommand, frame_), 0);
}

void chooseFirstRecentFile(PlatModalLoop* loop, void*)
{
    EXPECT_EQ(loop->id, 209);
    EXPECT_EQ(platHeadlessMenuHighlight(2), 1);   // grayed, can be highlighted
    EXPECT_EQ(platHeadlessMenuChoose(2), 0);      // but not chosen
    EXPECT_EQ(platHeadlessMenuChoose(1), 1);
}

TEST_F(MenuBarTrackingTest, MenuOpenedByNumberIsAnsweredByAHandler)
{
    platHeadlessAddModalHandler(kModalPopupMenu, 209, nullptr, chooseFirstRecentFile, nullptr, 1);
    EXPECT_EQ(platHeadlessOpenMenuByNumber(frame_, 209), 1281);
    platHeadlessDispatchPending(100);
    std::vector<std::string> expected = {"init",         "select 0 popup", "popup A at 0",
                                         "select 2 popup", "popup B at 2", "select 1282",
                                         "select 1281",  "closed",         "command 1281"};
    EXPECT_EQ(menuEvents(frame_, file_, recent_), expected);
    EXPECT_EQ(platHeadlessOpenMenuByNumber(frame_, 4208), 0);   // not in the bar
}

} // namespace
