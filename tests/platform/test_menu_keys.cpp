// The menu bar from the keyboard, as the default window procedure runs it: Alt pressed and
// released alone and F10 select the bar, Alt with a letter opens the bar menu of that
// letter (its mnemonic, else the first title that begins with it), and inside the menus
// letters, arrows, Return and Escape; from the frame and from a child window that has the
// focus. Each row is a key sequence and the command it posts to the frame (0: none).
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/menu.h"
#include "platform/system.h"
#include "support/headless_fixture.h"
#include "window_test_log.h"

namespace {

// Presses and releases the keys of one token: "Alt+F" (Alt held over F), "Alt", "F10",
// the arrows, "Return", "Escape", or a capital letter.
void pressToken(const std::string& token)
{
    if (token.rfind("Alt+", 0) == 0) {
        platHeadlessKeyPress(kVkMenu);
        platHeadlessKeyStroke(token[4]);
        platHeadlessKeyRelease(kVkMenu);
        return;
    }
    struct Named {
        const char* name;
        int key;
    };
    static const Named kNames[] = {{"Alt", kVkMenu},      {"F10", kVkF1 + 9},
                                   {"Down", kVkDown},     {"Up", kVkUp},
                                   {"Left", kVkLeft},     {"Right", kVkRight},
                                   {"Return", kVkReturn}, {"Escape", kVkEscape}};
    for (const Named& named : kNames)
        if (token == named.name) {
            platHeadlessKeyStroke(named.key);
            return;
        }
    platHeadlessKeyStroke(token[0]);
}

class MenuKeysTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        registerTestClass("KeysFrame", loggingProc);
        frame_ = platCreateWindow(0, "KeysFrame", "Tessaron", kWsOverlappedWindow | kWsVisible, 0,
                                  0, 640, 480, kNoWindow, 0, nullptr);
        view_ = platCreateWindow(0, "KeysFrame", "", kWsChild | kWsVisible, 90, 0, 400, 300,
                                 frame_, 1, nullptr);
        platSetActiveWindow(frame_);
        platSetFocus(frame_);
        // Bar titles as the program's: File, Edit, View without mnemonics; "Ar&eas" marks E.
        MenuHandle bar = platCreateMenu();
        file_ = platCreatePopupMenu();
        MenuHandle recent = platCreatePopupMenu();
        MenuHandle edit = platCreatePopupMenu();
        MenuHandle view = platCreatePopupMenu();
        MenuHandle areas = platCreatePopupMenu();
        MenuHandle help = platCreatePopupMenu();
        platAppendMenu(recent, kMfString, 1281, "a.vnx");
        platAppendMenu(file_, kMfString, 101, "&New...");
        platAppendMenu(file_, kMfString, 102, "&Open...");
        platAppendMenu(file_, kMfPopup, recent, "&Open Recent");
        platAppendMenu(file_, kMfSeparator, 0, nullptr);
        platAppendMenu(file_, kMfString, 106, "Save");
        platAppendMenu(file_, kMfString, 107, "Save As...");
        platAppendMenu(file_, kMfString, 118, "Quit");
        platAppendMenu(edit, kMfString, 201, "Undo");
        platAppendMenu(edit, kMfString, 202, "Redo");
        platAppendMenu(view, kMfString, 301, "&Zoom");
        platAppendMenu(areas, kMfString, 401, "&Make");
        platAppendMenu(help, kMfString | kMfGrayed, 501, "About");
        platAppendMenu(bar, kMfPopup, file_, "File");
        platAppendMenu(bar, kMfPopup, edit, "Edit");
        platAppendMenu(bar, kMfPopup, view, "View");
        platAppendMenu(bar, kMfPopup, areas, "Ar&eas");
        platAppendMenu(bar, kMfPopup, help, "Help");
        platSetMenu(frame_, bar);
        platHeadlessDispatchPending(100);
        messageLog().clear();
    }

    // Types the sequence (tokens apart by blanks), lets it fall due and dispatches it;
    // returns the command the frame received, 0 for none, -1 for more than one.
    int32_t run(const std::string& sequence)
    {
        messageLog().clear();
        std::istringstream tokens(sequence);
        std::string token;
        while (tokens >> token)
            pressToken(token);
        for (int round = 0; round < 3; round++) {
            platHeadlessAdvanceClock(1000);
            platHeadlessDispatchPending(200);
        }
        int32_t command = 0;
        for (const LoggedMessage& entry : messageLog())
            if (entry.hwnd == frame_ && entry.message == kMsgCommand)
                command = command ? -1 : (int32_t)(entry.wParam & 0xFFFF);
        return command;
    }

    WindowHandle frame_ = kNoWindow;
    WindowHandle view_ = kNoWindow;
    MenuHandle file_ = 0;
};

TEST_F(MenuKeysTest, KeySequencesPostTheCommandOfTheItemTheyReach)
{
    struct Row {
        const char* keys;
        int32_t command;
    };
    const Row rows[] = {
        // Alt with a letter: the bar title that begins with it (none has a mnemonic).
        {"Alt+F N", 101},
        {"Alt+F O Return", 102},             // two items share O: the highlight stops on the first
        {"Alt+F O O Right Return", 1281},    // the second opens its submenu with Right
        {"Alt+F Q", 118},                    // an item without mnemonic by its first letter
        {"Alt+F S Return", 106},             // "Save" and "Save As..." share S
        {"Alt+F S S Return", 107},
        {"Alt+E M", 401},                    // a title's mnemonic wins over a first letter
        // Arrows: Left and Right between the bar's menus, Down and Up over the items.
        {"Alt+V Left Return", 201},
        {"Alt+V Right Return", 401},
        {"Alt+F Up Return", 118},            // Up from the first item wraps to the last
        // Alt alone and F10 select the first title; Down or Return opens it.
        {"Alt Down Return", 101},
        {"Alt Return Down Return", 102},
        {"F10 Right Down Down Return", 202},
        // Escape closes one level: the popup, then the bar.
        {"Alt+F Escape Right Down Return", 201},
        {"Alt+F O O Right Escape Return Escape Escape Escape", 0}, // Return reopens the submenu
        {"Alt+F Escape Escape", 0},
        {"Alt Escape", 0},
        {"Alt Alt", 0},                      // Alt again leaves the bar
        // A grayed item is not chosen; a letter no title stands for opens nothing.
        {"Alt+H Return Escape Escape", 0},
        {"Alt+X", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        EXPECT_EQ(run(row.keys), row.command);
        EXPECT_EQ(platHeadlessOpenMenu(), (MenuHandle)0) << "the menu closed";
    }
}

TEST_F(MenuKeysTest, AltLetterSendsTheInitAndSelectMessagesThenTheCommand)
{
    EXPECT_EQ(run("Alt+F N"), 101);
    std::vector<std::string> events;
    for (const LoggedMessage& entry : messageLog()) {
        if (entry.hwnd != frame_)
            continue;
        uint32_t low = (uint32_t)(entry.wParam & 0xFFFF), high = (uint32_t)(entry.wParam >> 16);
        char text[64] = "";
        if (entry.message == kMsgSysCommand)
            std::snprintf(text, sizeof text, "keymenu %c", (char)entry.lParam);
        else if (entry.message == kMsgInitMenu)
            std::snprintf(text, sizeof text, "init");
        else if (entry.message == kMsgInitMenuPopup)
            std::snprintf(text, sizeof text, "popup %s", entry.wParam == file_ ? "File" : "?");
        else if (entry.message == kMsgMenuSelect && high == kMenuSelectClosed)
            std::snprintf(text, sizeof text, "closed");
        else if (entry.message == kMsgMenuSelect)
            std::snprintf(text, sizeof text, "select %u%s", low, (high & kMfPopup) ? " popup" : "");
        else if (entry.message == kMsgCommand)
            std::snprintf(text, sizeof text, "command %u", low);
        if (text[0])
            events.push_back(text);
    }
    std::vector<std::string> expected = {"keymenu f", "init",   "select 0 popup", "popup File",
                                         "select 101", "closed", "command 101"};
    EXPECT_EQ(events, expected);
}

TEST_F(MenuKeysTest, KeysOfAChildWithTheFocusRunTheFramesBar)
{
    platSetFocus(view_);
    EXPECT_EQ(run("Alt+F N"), 101);
    // The keys and the menu-key system command went to the child; the bar is the frame's.
    EXPECT_EQ(countLogged(kMsgSysChar, view_), 1);
    EXPECT_EQ(countLogged(kMsgSysCommand, view_), 1);
    EXPECT_EQ(run("Alt Down Return"), 101);
    EXPECT_EQ(run("F10 Down Return"), 101);
    EXPECT_EQ(platGetFocus(), view_);
}

TEST_F(MenuKeysTest, AltWithAnotherKeyBetweenAndUnknownLettersLeaveTheBar)
{
    // Alt with Shift pressed in between is no "Alt alone".
    platHeadlessKeyPress(kVkMenu);
    platHeadlessKeyStroke(kVkShift);
    platHeadlessKeyRelease(kVkMenu);
    EXPECT_EQ(run(""), 0);
    EXPECT_EQ(countLogged(kMsgInitMenu, frame_), 0);
    // Alt held over a click in the view is the view's gesture, not the bar's.
    PlatPoint inside = {50, 50};
    platClientToScreen(view_, &inside);
    platHeadlessKeyPress(kVkMenu);
    platHeadlessClick(inside.x, inside.y, kButtonLeft);
    platHeadlessKeyRelease(kVkMenu);
    EXPECT_EQ(run(""), 0);
    EXPECT_EQ(countLogged(kMsgInitMenu, frame_), 0);
    // A letter no title stands for beeps and opens nothing.
    platResetBeepCount();
    EXPECT_EQ(run("Alt+X"), 0);
    EXPECT_EQ(countLogged(kMsgInitMenu, frame_), 0);
    EXPECT_EQ(platGetBeepCount(), 1);
    // A window without a bar (nor a top-level window with one) ignores the keys.
    platSetMenu(frame_, 0);
    EXPECT_EQ(run("Alt+F N"), 0);
    EXPECT_EQ(run("Alt Down Return"), 0);
    EXPECT_EQ(countLogged(kMsgInitMenu, frame_), 0);
}

} // namespace
