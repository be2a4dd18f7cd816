// Edit fields driven as a user drives them: typing, caret and selection keys with Shift,
// Backspace and Delete, the clipboard keys, mouse selection, the text limit and the
// sideways scrolling rule, and the notifications each change sends to the parent.
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/bitmap.h"
#include "platform/clipboard.h"
#include "platform/control_paint.h"
#include "platform/edit_control.h"
#include "platform/image.h"
#include "platform/input.h"
#include "support/headless_fixture.h"
#include "window_test_log.h"

namespace {

const int kEditId = 61;

class EditTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        messageLog().clear();
        ASSERT_EQ(1, registerEditControlClasses());
        registerTestClass("EditParent", loggingProc, 0, kBrushButtonFace);
        parent_ = platCreateWindow(0, "EditParent", "Fields", kWsPopup | kWsVisible, 100, 100,
                                   300, 120, kNoWindow, 0, nullptr);
        platHeadlessSetInputGap(0);
    }
    WindowHandle makeEdit(uint32_t style = kEsAutoHScroll, int width = 160)
    {
        return platCreateWindow(0, "Edit", "", kWsChild | kWsVisible | kWsBorder | kWsTabStop |
                                                   style,
                                10, 10, width, 22, parent_, kEditId, nullptr);
    }
    void pump()
    {
        platHeadlessAdvanceClock(1);
        platHeadlessDispatchPending(10000);
    }
    // Clicks into the field (which takes the focus) and forgets the messages so far.
    void focusField(WindowHandle edit)
    {
        PlatRect client;
        platGetClientRect(edit, &client);
        platHeadlessClickOn(edit, client.right - 2, 10, kButtonLeft);
        pump();
        messageLog().clear();
    }
    static std::string textOf(WindowHandle edit)
    {
        char buffer[256];
        platGetWindowText(edit, buffer, sizeof buffer);
        return buffer;
    }
    static std::pair<int, int> selectionOf(WindowHandle edit)
    {
        uint32_t start = 99, end = 99;
        intptr_t packed = platSendMessage(edit, kEmGetSel, (uintptr_t)&start, (intptr_t)&end);
        EXPECT_EQ((int)start, platLowWord(packed));
        EXPECT_EQ((int)end, platHighWord(packed));
        return {(int)start, (int)end};
    }
    // Notification codes the parent received from the field, in order.
    std::vector<int> notifications() const
    {
        std::vector<int> codes;
        for (const LoggedMessage& entry : messageLog())
            if (entry.hwnd == parent_ && entry.message == kMsgCommand &&
                platLowWord((intptr_t)entry.wParam) == kEditId)
                codes.push_back(platHighWord((intptr_t)entry.wParam));
        return codes;
    }
    static void strokeWith(int modifier, int key)
    {
        platHeadlessKeyPress(modifier);
        platHeadlessKeyStroke(key);
        platHeadlessKeyRelease(modifier);
    }
    WindowHandle parent_ = kNoWindow;
};

TEST_F(EditTest, TypedTextWithShiftSelectionCopyAndPaste)
{
    WindowHandle edit = makeEdit();
    focusField(edit);
    EXPECT_EQ(edit, platGetFocus());
    platHeadlessTypeText("hello world");
    pump();
    EXPECT_EQ("hello world", textOf(edit));
    EXPECT_EQ(std::make_pair(11, 11), selectionOf(edit));

    platHeadlessKeyStroke(kVkHome);
    platHeadlessKeyPress(kVkShift);
    for (int i = 0; i < 5; i++)
        platHeadlessKeyStroke(kVkRight);
    platHeadlessKeyRelease(kVkShift);
    pump();
    EXPECT_EQ(std::make_pair(0, 5), selectionOf(edit));

    strokeWith(kVkControl, 'C');
    platHeadlessKeyStroke(kVkEnd);
    strokeWith(kVkControl, 'V');
    pump();
    EXPECT_STREQ("hello", platHeadlessClipboardText());
    EXPECT_EQ("hello worldhello", textOf(edit));
    EXPECT_EQ(std::make_pair(16, 16), selectionOf(edit));

    // Typing replaces a selection made backwards with Shift+Home.
    strokeWith(kVkShift, kVkHome);
    pump();
    EXPECT_EQ(std::make_pair(0, 16), selectionOf(edit));
    platHeadlessTypeText("x");
    pump();
    EXPECT_EQ("x", textOf(edit));
}

TEST_F(EditTest, EveryChangeSendsUpdateThenChangeAndSelectionSendsNothing)
{
    WindowHandle edit = makeEdit();
    platSetWindowText(edit, "12.5");   // a programmatic change notifies too
    EXPECT_EQ((std::vector<int>{kEnUpdate, kEnChange}), notifications());
    EXPECT_EQ(std::make_pair(0, 0), selectionOf(edit));

    messageLog().clear();
    platSendMessage(edit, kEmSetSel, 0, -1);
    EXPECT_EQ(std::make_pair(0, 4), selectionOf(edit));
    EXPECT_TRUE(notifications().empty());

    platHeadlessClickOn(edit, 150, 10, kButtonLeft);
    pump();
    EXPECT_EQ((std::vector<int>{kEnSetFocus}), notifications());

    messageLog().clear();
    platHeadlessTypeText("7");
    platHeadlessKeyStroke(kVkBack);
    platHeadlessKeyStroke(kVkLeft);   // caret moves: no notification
    pump();
    EXPECT_EQ((std::vector<int>{kEnUpdate, kEnChange, kEnUpdate, kEnChange}), notifications());

    messageLog().clear();
    platSetFocus(parent_);
    EXPECT_EQ((std::vector<int>{kEnKillFocus}), notifications());
}

// One editing case: starting text and selection, the keys, the text and selection after.
struct EditingCase {
    const char* name;
    const char* text;
    int anchor, caret;          // selection set with the select message first
    int modifier;               // key held during the stroke (0: none)
    int key;                    // virtual key stroked
    const char* expectText;
    int expectStart, expectEnd;
    const char* expectClipboard; // null: not checked
};

TEST_F(EditTest, EditingKeysFollowTheSelectionRules)
{
    const EditingCase cases[] = {
        {"backspace deletes the character before", "abcd", 2, 2, 0, kVkBack, "acd", 1, 1, nullptr},
        {"backspace deletes the selection", "abcd", 1, 3, 0, kVkBack, "ad", 1, 1, nullptr},
        {"backspace at the start does nothing", "abcd", 0, 0, 0, kVkBack, "abcd", 0, 0, nullptr},
        {"delete removes the character after", "abcd", 1, 1, 0, kVkDelete, "acd", 1, 1, nullptr},
        {"delete at the end does nothing", "abcd", 4, 4, 0, kVkDelete, "abcd", 4, 4, nullptr},
        {"shift+delete cuts", "abcd", 3, 1, kVkShift, kVkDelete, "ad", 1, 1, "bc"},
        {"ctrl+x cuts", "abcd", 0, 2, kVkControl, 'X', "cd", 0, 0, "ab"},
        {"ctrl+insert copies", "abcd", 2, 4, kVkControl, kVkInsert, "abcd", 2, 4, "cd"},
        {"left collapses a selection to its start", "abcd", 3, 1, 0, kVkLeft, "abcd", 1, 1, nullptr},
        {"right collapses a selection to its end", "abcd", 1, 3, 0, kVkRight, "abcd", 3, 3, nullptr},
        {"shift+left shrinks from the caret", "abcd", 1, 3, kVkShift, kVkLeft, "abcd", 1, 2, nullptr},
        {"shift+end extends to the end", "abcd", 1, 1, kVkShift, kVkEnd, "abcd", 1, 4, nullptr},
        {"ctrl+right jumps a word", "ab cd", 0, 0, kVkControl, kVkRight, "ab cd", 3, 3, nullptr},
        {"ctrl+left jumps back a word", "ab cd", 5, 5, kVkControl, kVkLeft, "ab cd", 3, 3, nullptr},
        {"ctrl+a selects everything", "abcd", 2, 2, kVkControl, 'A', "abcd", 0, 4, nullptr},
        {"ctrl+c without a selection keeps the clipboard", "abcd", 2, 2, kVkControl, 'C', "abcd",
         2, 2, "old"},
    };
    for (const EditingCase& c : cases) {
        SCOPED_TRACE(c.name);
        WindowHandle edit = makeEdit();
        focusField(edit);
        ASSERT_TRUE(platCopyTextToClipboard(parent_, "old", -1));
        platSetWindowText(edit, c.text);
        platSendMessage(edit, kEmSetSel, (uintptr_t)c.anchor, c.caret);
        if (c.modifier)
            strokeWith(c.modifier, c.key);
        else
            platHeadlessKeyStroke(c.key);
        pump();
        EXPECT_EQ(c.expectText, textOf(edit));
        EXPECT_EQ(std::make_pair(c.expectStart, c.expectEnd), selectionOf(edit));
        if (c.expectClipboard) {
            EXPECT_STREQ(c.expectClipboard, platHeadlessClipboardText());
        }
        platDestroyWindow(edit);
    }
}

TEST_F(EditTest, PasteTakesOneLineAndTheLimitCutsInput)
{
    WindowHandle edit = makeEdit();
    focusField(edit);
    ASSERT_TRUE(platCopyTextToClipboard(parent_, "first\r\nsecond", -1));
    strokeWith(kVkShift, kVkInsert);
    pump();
    EXPECT_EQ("first", textOf(edit));

    platSendMessage(edit, kEmLimitText, 7, 0);
    platHeadlessTypeText("12345");
    pump();
    EXPECT_EQ("first12", textOf(edit));

    // The limit binds the user, not the program.
    platSetWindowText(edit, "a much longer text");
    EXPECT_EQ("a much longer text", textOf(edit));

    // With the clipboard held by another program nothing happens.
    platHeadlessHoldClipboard(1);
    platSendMessage(edit, kEmSetSel, 0, -1);
    platSendMessage(edit, kMsgPaste, 0, 0);
    EXPECT_EQ("a much longer text", textOf(edit));
    platHeadlessHoldClipboard(0);
}

TEST_F(EditTest, TypingPastTheLimitIsRefusedWithMaxTextAndTheTextReadsWhole)
{
    WindowHandle edit = makeEdit();
    EXPECT_EQ(30000, (int)platSendMessage(edit, kEmGetLimitText, 0, 0));
    platSendMessage(edit, kEmLimitText, 8, 0);
    EXPECT_EQ(8, (int)platSendMessage(edit, kEmGetLimitText, 0, 0));
    focusField(edit);

    // Eight characters fill the field; the ninth is refused and the parent told, with no
    // change notification, so the text stays exactly what was accepted.
    platHeadlessTypeText("1e308999");
    pump();
    messageLog().clear();
    platHeadlessTypeText("7");
    pump();
    EXPECT_EQ("1e308999", textOf(edit));
    EXPECT_EQ((std::vector<int>{kEnMaxText}), notifications());

    // A paste over a selection takes what the limit leaves room for, after the notice.
    platSendMessage(edit, kEmSetSel, 6, 8);
    ASSERT_TRUE(platCopyTextToClipboard(parent_, "12345", -1));
    messageLog().clear();
    strokeWith(kVkControl, 'V');
    pump();
    EXPECT_EQ("1e308912", textOf(edit));
    EXPECT_EQ((std::vector<int>{kEnMaxText, kEnUpdate, kEnChange}), notifications());

    // A text the program set past the limit is kept and read whole; deleting from it works
    // and tells nothing about the limit, typing into it is refused.
    std::string longText = "1" + std::string(299, '0');
    platSetWindowText(edit, longText.c_str());
    EXPECT_EQ(300, platGetWindowTextLength(edit));
    std::string read(301, '\0');
    EXPECT_EQ(300, platGetWindowText(edit, &read[0], 301));
    EXPECT_EQ(longText, read.c_str());
    platSendMessage(edit, kEmSetSel, 300, 300);
    messageLog().clear();
    platHeadlessKeyStroke(kVkBack);
    pump();
    EXPECT_EQ(299, platGetWindowTextLength(edit));
    EXPECT_EQ((std::vector<int>{kEnUpdate, kEnChange}), notifications());
    messageLog().clear();
    platHeadlessTypeText("5");
    pump();
    EXPECT_EQ(299, platGetWindowTextLength(edit));
    EXPECT_EQ((std::vector<int>{kEnMaxText}), notifications());
}

TEST_F(EditTest, FieldWithoutSidewaysScrollingTakesOnlyWhatFits)
{
    WindowHandle narrow = makeEdit(0, 40);
    focusField(narrow);
    platHeadlessTypeText("WWWWWWWWWWWWWWWWWWWW");
    pump();
    std::string kept = textOf(narrow);
    EXPECT_GT(kept.size(), 0u);
    EXPECT_LT(kept.size(), 20u);

    platDestroyWindow(narrow);
    WindowHandle scrolling = makeEdit(kEsAutoHScroll, 40);
    focusField(scrolling);
    platHeadlessTypeText("WWWWWWWWWWWWWWWWWWWW");
    pump();
    EXPECT_EQ(20u, textOf(scrolling).size());
}

TEST_F(EditTest, MouseDragSelectsAndDoubleClickSelectsAWord)
{
    WindowHandle edit = makeEdit(kEsAutoHScroll, 200);
    platSetWindowText(edit, "alpha beta gamma");
    focusField(edit);
    EXPECT_EQ(std::make_pair(16, 16), selectionOf(edit));   // the click lands past the end

    PlatPoint from = {2, 10}, to = {500, 10};
    platClientToScreen(edit, &from);
    platClientToScreen(edit, &to);
    PlatPoint path[2] = {from, to};
    platHeadlessDrag(path, 2, kButtonLeft);
    pump();
    EXPECT_EQ(std::make_pair(0, 16), selectionOf(edit));
    EXPECT_EQ(kNoWindow, platGetCapture());

    // Double click on the middle word: find its place from the caret the click gives.
    platSendMessage(edit, kEmSetSel, (uintptr_t)-1, 0);
    platHeadlessAdvanceClock(1000);
    int x = 0;
    for (; x < 200; x++) {
        platHeadlessClickOn(edit, x, 10, kButtonLeft);
        pump();
        platHeadlessAdvanceClock(1000);
        if (selectionOf(edit).first >= 8)
            break;
    }
    ASSERT_LT(x, 200);
    PlatPoint point = {x, 10};
    platClientToScreen(edit, &point);
    platHeadlessDoubleClick(point.x, point.y, kButtonLeft);
    pump();
    EXPECT_EQ(std::make_pair(6, 10), selectionOf(edit));
}

TEST_F(EditTest, FocusedFieldPaintsTextSelectionAndCaret)
{
    WindowHandle edit = makeEdit(kEsAutoHScroll, 200);
    platSetWindowText(edit, "Selected text");
    focusField(edit);
    platSendMessage(edit, kEmSetSel, 0, 8);
    platUpdateWindow(edit);
    PlatImage* image = nullptr;
    PlatRect client;
    ASSERT_EQ(1, platGetWindowSurface(edit, &image, &client, nullptr));
    // The selection band is drawn in the highlight colour inside the field.
    int highlightPixels = 0;
    uint32_t highlight = platGetLookColour(kLookColourHighlight);
    for (int y = client.top; y < client.bottom; y++)
        for (int x = client.left; x < client.right; x++) {
            uint32_t pixel = 0;
            platGetImagePixel(image, x, y, &pixel);
            highlightPixels += (pixel & 0xFFFFFF) == (highlight & 0xFFFFFF);
        }
    EXPECT_GT(highlightPixels, 50);
    std::string home = getenv("TESSARON_HOME") ? getenv("TESSARON_HOME") : ".";
    EXPECT_TRUE(platWriteImagePng(image, (home + "/edit_field.png").c_str()));
    platWriteImagePng(image, "/tmp/tessaron-pictures/edit_field.png");
}

} // namespace
