// The dialog manager driven as a user would: templates from the registry, the dialog
// procedure protocol (init, commands, end result), clicks on buttons, the dialog keys
// (Tab, arrows in a radio group, Return, Escape), the default-id and close handling,
// modeless dialogs with stored notify results, and a missing template.
#include <cstring>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/input.h"
#include "platform/notify.h"
#include "platform/static_control.h"
#include "support/headless_fixture.h"

namespace {

const int32_t kTemplateChoices = 700;
const int kIdName = 10, kIdBold = 11, kIdRadioA = 12, kIdRadioB = 13, kIdRadioC = 14,
          kIdApply = 15;

const PlatDialogItem kChoiceItems[] = {
    {kClassStatic, kIdName, "&Name of the set", kSsLeft, 7, 7, 80, 8},
    {kClassButton, kIdBold, "&Bold", kBsAutoCheckBox | kWsTabStop, 7, 20, 60, 10},
    {kClassButton, kIdRadioA, "Alpha", kBsAutoRadioButton | kWsGroup | kWsTabStop, 7, 34, 60, 10},
    {kClassButton, kIdRadioB, "Beta", kBsAutoRadioButton, 7, 46, 60, 10},
    {kClassButton, kIdRadioC, "Gamma", kBsAutoRadioButton, 7, 58, 60, 10},
    {kClassButton, kIdApply, "&Apply", kBsPushButton | kWsTabStop | kWsGroup, 80, 20, 50, 14},
    {kClassButton, 1, "OK", kBsDefPushButton | kWsTabStop, 80, 60, 50, 14},
    {kClassButton, 2, "Cancel", kBsPushButton | kWsTabStop, 80, 78, 50, 14},
};
const PlatDialogTemplate kChoicesTemplate = {
    kTemplateChoices, kWsCaption | kWsSysMenu | kDsModalFrame, "Choices", nullptr, 8, 140, 100,
    kChoiceItems, (int)(sizeof kChoiceItems / sizeof kChoiceItems[0])};

// What the dialog procedure saw.
struct DialogLog {
    std::vector<std::string> events;   // "init", "command 11/0", ...
    int checkAtOk = -1;                // check state of the Bold box when OK came
    int radioAtOk = 0;                 // id of the checked radio when OK came
    intptr_t initParam = 0;            // lParam of the init message
    int32_t focusAfterInit = 0;        // id of the focus when the modal handler ran
};
DialogLog gLog;

intptr_t choicesProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    switch (message) {
    case kMsgInitDialog:
        gLog.events.push_back("init");
        gLog.initParam = lParam;
        platCheckRadioButton(dialog, kIdRadioA, kIdRadioC, kIdRadioA);
        return 1;
    case kMsgCommand: {
        int id = platLowWord((intptr_t)wParam), code = platHighWord((intptr_t)wParam);
        gLog.events.push_back("command " + std::to_string(id) + "/" + std::to_string(code));
        if (id == 1) {
            gLog.checkAtOk = platIsDlgButtonChecked(dialog, kIdBold);
            for (int radio = kIdRadioA; radio <= kIdRadioC; radio++)
                if (platIsDlgButtonChecked(dialog, radio))
                    gLog.radioAtOk = radio;
            platEndDialog(dialog, 42);
        } else if (id == 2) {
            platEndDialog(dialog, 2);
        }
        return 1;
    }
    default:
        return 0;
    }
}

// Centre of a control in its own client coordinates.
PlatPoint centreOf(WindowHandle control)
{
    PlatRect rect;
    platGetClientRect(control, &rect);
    return PlatPoint{rect.right / 2, rect.bottom / 2};
}

void clickControl(WindowHandle dialog, int32_t id)
{
    WindowHandle control = platGetDlgItem(dialog, id);
    PlatPoint centre = centreOf(control);
    platHeadlessClickOn(control, centre.x, centre.y, kButtonLeft);
}

// Modal handler: clicks the Bold box, the Gamma radio and OK, as a user would.
void clickThroughHandler(PlatModalLoop* loop, void*)
{
    gLog.focusAfterInit = platGetDlgCtrlId(platGetFocus());
    clickControl(loop->window, kIdBold);
    clickControl(loop->window, kIdRadioC);
    clickControl(loop->window, 1);
}

// Modal handler running the keys in the context (virtual keys, 0 ends the list).
void keysHandler(PlatModalLoop*, void* context)
{
    for (const int* key = (const int*)context; *key; key++) {
        if (*key == -1) {
            platHeadlessKeyPress(kVkShift);
            continue;
        }
        if (*key == -2) {
            platHeadlessKeyRelease(kVkShift);
            continue;
        }
        platHeadlessKeyStroke(*key);
    }
}

class DialogManagerTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        gLog = DialogLog();
        platClearDialogTemplates();
        platRegisterDialogTemplate(&kChoicesTemplate);
        registerTestClass("DialogOwner", platDefWindowProc);
        frame_ = platCreateWindow(0, "DialogOwner", "Tessaron", kWsOverlappedWindow | kWsVisible,
                                  0, 0, 800, 600, kNoWindow, 0, nullptr);
    }
    WindowHandle frame_ = kNoWindow;
};

TEST_F(DialogManagerTest, ClicksChangeTheControlsAndTheProcedureEndsTheDialog)
{
    platHeadlessAddModalHandler(kModalDialog, kTemplateChoices, nullptr, clickThroughHandler,
                                nullptr, 1);
    intptr_t result = platDialogBox(kTemplateChoices, frame_, choicesProc, 1234);
    EXPECT_EQ(42, result);
    EXPECT_EQ(1234, gLog.initParam);
    // The clicks arrive as commands in order; the automatic buttons changed before.
    std::vector<std::string> expected = {"init", "command 11/0", "command 14/0", "command 1/0"};
    EXPECT_EQ(expected, gLog.events);
    EXPECT_EQ(kBstChecked, gLog.checkAtOk);
    EXPECT_EQ(kIdRadioC, gLog.radioAtOk);
    // The first tab stop had the focus when the dialog came up; the dialog is gone and
    // the owner enabled again.
    EXPECT_EQ(kIdBold, gLog.focusAfterInit);
    EXPECT_EQ(kNoWindow, platHeadlessFindWindow(kClassDialog, "Choices"));
    EXPECT_TRUE(platIsWindowEnabled(frame_));
    PlatModalRecord record;
    ASSERT_EQ(1, platHeadlessGetModalRecord(0, &record));
    EXPECT_EQ(kModalDialog, record.kind);
    EXPECT_EQ(kTemplateChoices, record.id);
    EXPECT_STREQ("Choices", record.caption);
}

TEST_F(DialogManagerTest, DialogKeysMoveTheFocusPressRadiosAndEndTheDialog)
{
    struct Case {
        const char* name;
        std::vector<int> keys;        // -1 Shift down, -2 Shift up
        intptr_t result;              // answer of the dialog
        int radio;                    // radio checked at OK (0: OK never came)
        int bold;                     // Bold check at OK
    };
    const Case cases[] = {
        // Return anywhere but on a push button presses the default button (OK).
        {"return", {kVkReturn}, 42, kIdRadioA, 0},
        {"escape", {kVkEscape}, 2, 0, -1},
        // Space toggles the focused check box; Tab reaches the radio group, Down moves
        // and presses the next radio.
        {"space tab down", {kVkSpace, kVkTab, kVkDown, kVkDown, kVkReturn}, 42, kIdRadioC, 1},
        // Up from the first radio wraps to the last one of the group.
        {"wrap", {kVkTab, kVkUp, kVkReturn}, 42, kIdRadioC, 0},
        // Shift+Tab from the first stop wraps to Cancel; Return presses the focused button.
        {"shift tab", {-1, kVkTab, -2, kVkReturn}, 2, 0, -1},
        // Alt+A presses Apply, Escape then cancels.
        {"mnemonic", {kVkMenu, 0x41, kVkEscape}, 2, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gLog = DialogLog();
        std::vector<int> keys = c.keys;
        keys.push_back(0);
        if (std::string(c.name) == "mnemonic") {
            // Alt held while A is struck.
            platHeadlessAddModalHandler(
                kModalDialog, kTemplateChoices, nullptr,
                [](PlatModalLoop*, void*) {
                    platHeadlessKeyPress(kVkMenu);
                    platHeadlessKeyStroke('A');
                    platHeadlessKeyRelease(kVkMenu);
                    platHeadlessKeyStroke(kVkEscape);
                },
                nullptr, 1);
        } else {
            platHeadlessAddModalHandler(kModalDialog, kTemplateChoices, nullptr, keysHandler,
                                        keys.data(), 1);
        }
        intptr_t result = platDialogBox(kTemplateChoices, frame_, choicesProc, 0);
        EXPECT_EQ(c.result, result);
        if (c.radio) {
            EXPECT_EQ(c.radio, gLog.radioAtOk);
            EXPECT_EQ(c.bold, gLog.checkAtOk);
        }
        if (std::string(c.name) == "mnemonic") {
            ASSERT_GE(gLog.events.size(), 3u);
            EXPECT_EQ("command 15/0", gLog.events[1]);
        }
        platHeadlessClearInput();
    }
}

TEST_F(DialogManagerTest, MissingTemplateFailsAndDefaultHandlingAnswers)
{
    EXPECT_EQ(kDialogFailed, platDialogBox(519, frame_, choicesProc, 0));
    EXPECT_EQ(kNoWindow, platCreateDialog(519, frame_, choicesProc, 0));
    EXPECT_TRUE(gLog.events.empty());

    WindowHandle dialog = platCreateDialog(kTemplateChoices, frame_, choicesProc, 0);
    ASSERT_NE(kNoWindow, dialog);
    EXPECT_FALSE(platIsWindowVisible(dialog));   // the template is not visible
    // The default button answers the get-default-id message; setting another moves the
    // default look.
    intptr_t answer = platSendMessage(dialog, kDmGetDefId, 0, 0);
    EXPECT_EQ((int)kDcHasDefId, platHighWord(answer));
    EXPECT_EQ(1, platLowWord(answer));
    platSendMessage(dialog, kDmSetDefId, kIdApply, 0);
    EXPECT_EQ(kIdApply, platLowWord(platSendMessage(dialog, kDmGetDefId, 0, 0)));
    EXPECT_EQ(kBsDefPushButton,
              (uint32_t)platGetWindowLong(platGetDlgItem(dialog, kIdApply), kGwlStyle) & 0xF);
    EXPECT_EQ(kBsPushButton,
              (uint32_t)platGetWindowLong(platGetDlgItem(dialog, 1), kGwlStyle) & 0xF);
    // The dialog and its controls share the dialog font.
    EXPECT_NE(0, platSendMessage(dialog, kMsgGetFont, 0, 0));
    EXPECT_EQ(platSendMessage(dialog, kMsgGetFont, 0, 0),
              platSendMessage(platGetDlgItem(dialog, kIdBold), kMsgGetFont, 0, 0));
    EXPECT_EQ((intptr_t)platGetDialogFont(dialog), platSendMessage(dialog, kMsgGetFont, 0, 0));
    // Closing is Cancel.
    platSendMessage(dialog, kMsgClose, 0, 0);
    platHeadlessDispatchPending(50);
    ASSERT_FALSE(gLog.events.empty());
    EXPECT_EQ("command 2/0", gLog.events.back());
    // A modeless dialog ended is hidden, not destroyed.
    EXPECT_TRUE(platIsWindow(dialog));
    platDestroyWindow(dialog);
}

// A modeless panel procedure that answers a notification through the stored result.
intptr_t notifyAnsweringProc(WindowHandle dialog, uint32_t message, uintptr_t, intptr_t lParam)
{
    if (message == kMsgNotify) {
        const PlatNotifyHeader* header = (const PlatNotifyHeader*)lParam;
        gLog.events.push_back("notify " + std::to_string(header->code));
        platSetDialogResult(dialog, 77);
        return 1;
    }
    return 0;
}

TEST_F(DialogManagerTest, ModelessDialogAnswersNotificationsWithTheStoredResult)
{
    static const PlatDialogItem items[] = {
        {kClassStatic, 65535, "Panel", kSsLeft, 0, 0, 0, 0},
        {kClassButton, 3, "Go", kBsPushButton | kWsTabStop, 0, 0, 0, 0},
    };
    static const PlatDialogTemplate panel = {701, kWsChild | kWsVisible, nullptr, nullptr, 8, 0, 0,
                                             items, 2};
    platRegisterDialogTemplate(&panel);
    WindowHandle dialog = platCreateDialog(701, frame_, notifyAnsweringProc, 0);
    ASSERT_NE(kNoWindow, dialog);
    EXPECT_TRUE(platIsWindowVisible(dialog));
    EXPECT_EQ(frame_, platGetParent(dialog));
    // The procedure returned 0 from init: nobody took the focus for it.
    EXPECT_NE(platGetDlgItem(dialog, 3), platGetFocus());
    PlatNotifyHeader header = {};
    EXPECT_EQ(77, platNotifyParent(platGetDlgItem(dialog, 3), -2, &header));
    EXPECT_EQ(platGetDlgItem(dialog, 3), header.from);
    EXPECT_EQ(3u, header.id);
    ASSERT_EQ(1u, gLog.events.size());
    EXPECT_EQ("notify -2", gLog.events[0]);
}

} // namespace

namespace {

// Ends at once in its init message, or asks a question from a button and ends with the
// answer: dialogs that never wait and dialogs that open a box over themselves.
intptr_t quickProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (message == kMsgInitDialog && lParam == 1) {
        platEndDialog(dialog, 9);
        return 1;
    }
    if (message == kMsgCommand && platLowWord((intptr_t)wParam) == kIdApply) {
        int answer = platMessageBox(dialog, "Apply now?", "Confirmation", kMbYesNo);
        // The dialog is disabled under its box and enabled again after it.
        gLog.events.push_back(platIsWindowEnabled(dialog) ? "enabled" : "disabled");
        platEndDialog(dialog, answer);
        return 1;
    }
    return 0;
}

TEST_F(DialogManagerTest, DialogEndedInItsInitAndABoxOverADialog)
{
    EXPECT_EQ(9, platDialogBox(kTemplateChoices, frame_, quickProc, 1));
    EXPECT_EQ(0, platHeadlessModalCount());   // no loop ran
    EXPECT_EQ(kNoWindow, platHeadlessFindWindow(kClassDialog, "Choices"));

    platHeadlessAddModalHandler(
        kModalDialog, kTemplateChoices, nullptr,
        [](PlatModalLoop* loop, void*) { clickControl(loop->window, kIdApply); }, nullptr, 1);
    platHeadlessAddModalHandler(
        kModalMessageBox, kAnyModalId, "Confirmation",
        [](PlatModalLoop* loop, void*) {
            // The box is owned by the dialog, which it disables.
            WindowHandle dialog = platHeadlessFindWindow(kClassDialog, "Choices");
            EXPECT_FALSE(platIsWindowEnabled(dialog));
            EXPECT_EQ(dialog, loop->owner);
            platEndModalLoop(loop, kIdYes);
        },
        nullptr, 1);
    EXPECT_EQ(kIdYes, platDialogBox(kTemplateChoices, frame_, quickProc, 0));
    ASSERT_EQ(1u, gLog.events.size());
    EXPECT_EQ("enabled", gLog.events[0]);
    EXPECT_TRUE(platIsWindowEnabled(frame_));
}

} // namespace
