// The small modal message dialogs: their templates, the shared message lines, the
// runners over the frame window and the main view, the notice with an opt-out button,
// the notice that closes itself, and their dialog procedures. Called by the questions,
// the solver's status messages and the renumbering results.
#include "shell/message_dialogs.h"

#include <cstring>
#include <strings.h>

#include "core/services.h"
#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/message.h"
#include "platform/static_control.h"
#include "platform/window.h"
#include "shell/fonts.h"
#include "shell/frame_window.h"
#include "shell/offscreen_buffers.h"
#include "shell/shell.h"

char gMessageText[kMessageLineSize] = "";  // copied from the caller's text by the runners
char gMessageText2[kMessageLineSize] = ""; // filled by the callers that show a second line
char gMessageText3[kMessageLineSize] = ""; // filled by the callers that show a third line
char gMessageText4[kMessageLineSize] = ""; // filled by the callers that show a fourth line
int16_t gTimedNoticeSeconds = 0;           // set by runTimedMessageDialog for its dialog

static const int32_t kTitleLineItem = 9999; // the title line of a template
static const uintptr_t kTimedNoticeTimer = 1; // timer id of the timed notice

// ============================== Templates ==============================
// Positions in dialog units: the icon at the left, the message lines beside it, the
// buttons along the bottom.

static const uint32_t kMessageDialogStyle = kWsPopup | kWsBorder | kDsModalFrame | kDsSetFont;
static const uint32_t kTextStyle = kSsLeft;
static const uint32_t kButtonStyle = kBsPushButton | kWsTabStop;
static const uint32_t kDefaultButtonStyle = kBsDefPushButton | kWsTabStop;

#define TEXT_ITEM(id, text, x, y, w, h) {kClassStatic, id, text, kTextStyle, x, y, w, h}
#define ICON_ITEM(id, icon, x, y) {kClassStatic, id, icon, kSsIcon, x, y, 20, 20}
#define BUTTON_ITEM(id, text, x, y, w) {kClassButton, id, text, kButtonStyle, x, y, w, 14}
#define DEFAULT_BUTTON_ITEM(id, text, x, y, w) {kClassButton, id, text, kDefaultButtonStyle, x, y, w, 14}
#define TEMPLATE(id, font, width, height, items) \
    {id, kMessageDialogStyle, nullptr, font, 8, width, height, items, (int)(sizeof items / sizeof items[0])}

static const char kModifyOrNewText[] = "Do you want to modify or generate a new set?";
static const char kNewSetText[] = "Do you want to generate a new set?";
static const char kResultsWillBeErased[] = "Editing will erase the solved results!";
static const char kResultsWereErased[] = "The solved results has been erased by this action!";

static const PlatDialogItem kPlacedNoteItems[] = {
    ICON_ITEM(6, "IDI_ASTERISK", 7, 7), TEXT_ITEM(4, "", 32, 7, 170, 10),
    TEXT_ITEM(5, "", 32, 19, 170, 10)};
static const PlatDialogItem kMissingRecentFileItems[] = {
    TEXT_ITEM(3, "", 7, 7, 226, 40),
    BUTTON_ITEM(2, "Delete the file name from the list.", 7, 52, 150), DEFAULT_BUTTON_ITEM(1, "O.K.", 176, 52, 57)};
static const PlatDialogItem kModifyOrNewItems[] = {
    ICON_ITEM(5, "IDI_WARNING", 7, 7), TEXT_ITEM(4, "", 32, 7, 186, 20),
    TEXT_ITEM(65535, kModifyOrNewText, 32, 31, 186, 10),
    DEFAULT_BUTTON_ITEM(1, "Modify", 52, 48, 50), BUTTON_ITEM(2, "New", 108, 48, 50),
    BUTTON_ITEM(3, "Cancel", 164, 48, 50)};
static const PlatDialogItem kNewSetItems[] = {
    ICON_ITEM(5, "IDI_WARNING", 7, 7), TEXT_ITEM(4, "", 32, 7, 186, 20),
    TEXT_ITEM(65535, kNewSetText, 32, 31, 186, 10),
    DEFAULT_BUTTON_ITEM(1, "Yes", 108, 48, 50), BUTTON_ITEM(2, "No", 164, 48, 50)};
static const PlatDialogItem kModifyOrNewErasedItems[] = {
    TEXT_ITEM(9999, kResultsWillBeErased, 7, 7, 211, 12), ICON_ITEM(5, "IDI_WARNING", 7, 23),
    TEXT_ITEM(4, "", 32, 23, 186, 20), TEXT_ITEM(65535, kModifyOrNewText, 32, 47, 186, 10),
    DEFAULT_BUTTON_ITEM(1, "Modify", 52, 64, 50), BUTTON_ITEM(2, "New", 108, 64, 50),
    BUTTON_ITEM(3, "Cancel", 164, 64, 50)};
static const PlatDialogItem kNewSetErasedItems[] = {
    TEXT_ITEM(9999, kResultsWillBeErased, 7, 7, 211, 12), ICON_ITEM(5, "IDI_WARNING", 7, 23),
    TEXT_ITEM(4, "", 32, 23, 186, 20), TEXT_ITEM(65535, kNewSetText, 32, 47, 186, 10),
    DEFAULT_BUTTON_ITEM(1, "Yes", 108, 64, 50), BUTTON_ITEM(2, "No", 164, 64, 50)};
static const PlatDialogItem kEditNoteItems[] = {
    ICON_ITEM(6, "IDI_WARNING", 7, 7), TEXT_ITEM(4, "", 32, 7, 170, 10),
    TEXT_ITEM(5, "", 32, 19, 170, 10)};
static const PlatDialogItem kErasedEditNoteItems[] = {
    TEXT_ITEM(9999, kResultsWereErased, 7, 7, 195, 12), ICON_ITEM(6, "IDI_WARNING", 7, 23),
    TEXT_ITEM(4, "", 32, 23, 170, 10), TEXT_ITEM(5, "", 32, 35, 170, 10)};
static const PlatDialogItem kOptOutNoticeItems[] = {
    TEXT_ITEM(3, "", 7, 7, 226, 40),
    BUTTON_ITEM(2, "Do Not Show This Message Again", 7, 52, 150), DEFAULT_BUTTON_ITEM(1, "O.K.", 176, 52, 57)};
static const PlatDialogItem kOkCancelItems[] = {
    ICON_ITEM(5, "IDI_QUESTION", 7, 7), TEXT_ITEM(4, "", 32, 7, 186, 40),
    DEFAULT_BUTTON_ITEM(1, "O.K.", 108, 52, 50), BUTTON_ITEM(2, "Cancel", 164, 52, 50)};
static const PlatDialogItem kTimedNoticeItems[] = {
    TEXT_ITEM(4, "", 7, 7, 186, 30), DEFAULT_BUTTON_ITEM(1, "O.K.", 75, 42, 50)};

static const PlatDialogTemplate kMessageDialogTemplates[] = {
    TEMPLATE(381, "Arial", 210, 36, kPlacedNoteItems),
    TEMPLATE(383, "Arial", 240, 73, kMissingRecentFileItems),
    TEMPLATE(391, "Arial", 225, 69, kModifyOrNewItems),
    TEMPLATE(392, "Arial", 225, 69, kNewSetItems),
    TEMPLATE(393, "Arial", 225, 85, kModifyOrNewErasedItems),
    TEMPLATE(394, "Arial", 225, 85, kNewSetErasedItems),
    TEMPLATE(395, "Arial", 210, 36, kEditNoteItems),
    TEMPLATE(396, "Arial", 210, 52, kErasedEditNoteItems),
    TEMPLATE(399, "Arial", 240, 73, kOptOutNoticeItems),
    TEMPLATE(401, "Arial", 225, 73, kOkCancelItems),
    TEMPLATE(419, "MS Sans Serif", 200, 63, kTimedNoticeItems),
};

void registerMessageDialogTemplates()
{
    platRegisterDialogTemplates(kMessageDialogTemplates,
                                (int)(sizeof kMessageDialogTemplates / sizeof kMessageDialogTemplates[0]));
}

// Registered on first use as well, so that a box asked for before start-up finished
// still has its template.
void ensureMessageDialogTemplates()
{
    if (!platFindDialogTemplate(kOkCancelDialog))
        registerMessageDialogTemplates();
}

// ============================== Message lines ==============================

// Cut to 255 bytes, never inside a multibyte character.
void copyMessageLine(char* line, const char* text)
{
    if (!line)
        return;
    if (!text)
        text = "";
    size_t length = std::strlen(text);
    if (length > (size_t)kMessageLineSize - 1) {
        length = (size_t)kMessageLineSize - 1;
        while (length > 0 && ((unsigned char)text[length] & 0xC0) == 0x80)
            length--;
    }
    std::memmove(line, text, length);
    line[length] = '\0';
}

// Sets the item's text when the dialog has that item as a text. Icons keep their
// picture: in the question dialogs control 5 is the warning icon, not a second line.
// The platform call is made directly so that a runner's quiet region stays raised while
// the dialog fills.
static void setItemIfPresent(WindowHandle dialog, int32_t item, const char* text)
{
    WindowHandle control = platGetDlgItem(dialog, item);
    if (control == kNoWindow)
        return;
    uint32_t style = (uint32_t)platGetWindowLong(control, kGwlStyle);
    char className[32] = "";
    platGetClassName(control, className, (int)sizeof className);
    if (strcasecmp(className, kClassStatic) == 0 && (style & kSsTypeMask) == kSsIcon)
        return;
    platSetDlgItemText(dialog, item, text);
}

// Gives the item the large bold font (redrawn) when the dialog has that item.
void setItemLargeBoldFont(WindowHandle dialog, int32_t item)
{
    WindowHandle control = platGetDlgItem(dialog, item);
    if (control != kNoWindow && gArialFont16 != 0)
        platSendMessage(control, kMsgSetFont, (uintptr_t)gArialFont16, 1);
}

// ============================== Dialog procedures ==============================

intptr_t messageDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                           intptr_t lParam)
{
    (void)lParam;
    if (message == kMsgInitDialog) {
        suspendHoverInfo();
        setDialogTitleLineFont(dialog);
        setItemIfPresent(dialog, 4, gMessageText);
        setItemIfPresent(dialog, 5, gMessageText2);
        setItemIfPresent(dialog, 6, gMessageText3);
        setItemIfPresent(dialog, 7, gMessageText4);
        return 1;
    }
    if (message == kMsgCommand) {
        int id = platLowWord((intptr_t)wParam);
        if (id == 1 || id == 2 || id == 3) {
            resumeHoverInfo();
            platEndDialog(dialog, id);
        }
        return 1;
    }
    return 0;
}

intptr_t optOutNoticeDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                intptr_t lParam)
{
    (void)lParam;
    if (gQuietUpdate)
        return 0;
    if (message == kMsgInitDialog) {
        setItemIfPresent(dialog, 3, gMessageText);
        setItemLargeBoldFont(dialog, 3);
        return 1;
    }
    if (message == kMsgCommand) {
        int id = platLowWord((intptr_t)wParam);
        if (id == 1 || id == 2) {
            platEndDialog(dialog, id);
            return 1;
        }
    }
    return 0;
}

intptr_t timedNoticeDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                               intptr_t lParam)
{
    (void)lParam;
    switch (message) {
    case kMsgInitDialog:
        setDialogTitleLineFont(dialog);
        setItemIfPresent(dialog, 4, gMessageText);
        setItemIfPresent(dialog, 5, gMessageText2);
        platSetTimer(dialog, kTimedNoticeTimer, (uint32_t)gTimedNoticeSeconds * 1000u, nullptr);
        return 1;
    case kMsgCommand: {
        int id = platLowWord((intptr_t)wParam);
        if (id == 1 || id == 2 || id == 3) {
            platKillTimer(dialog, kTimedNoticeTimer);
            platEndDialog(dialog, id);
        }
        return 1;
    }
    case kMsgTimer:
        platKillTimer(dialog, kTimedNoticeTimer);
        platEndDialog(dialog, 1);
        return 1;
    default:
        return 0;
    }
}

// ============================== Runners ==============================

int16_t runMessageDialog(int16_t dialogId, const char* text)
{
    ensureMessageDialogTemplates();
    copyMessageLine(gMessageText, text);
    gQuietUpdate = 1;
    intptr_t result = platDialogBox(dialogId, gFrameWindow, messageDialogProc, 0);
    gQuietUpdate = 0;
    return (int16_t)result;
}

int16_t runMessageDialogAlt(int16_t dialogId, const char* text)
{
    return runMessageDialog(dialogId, text);
}

int16_t runMessageDialogOverView(int16_t dialogId)
{
    ensureMessageDialogTemplates();
    intptr_t result = platDialogBox(dialogId, mainViewWindow(), messageDialogProc, 0);
    presentMainViewBuffer(); // repairs what the box covered
    return (int16_t)result;
}

bool showNoticeWithOptOut(const char* text)
{
    ensureMessageDialogTemplates();
    suspendHoverInfo();
    copyMessageLine(gMessageText, text);
    intptr_t result = platDialogBox(kOptOutNoticeDialog, gFrameWindow, optOutNoticeDialogProc, 0);
    resumeHoverInfo();
    return result == 2;
}

int16_t runTimedMessageDialog(const char* text, int16_t seconds)
{
    ensureMessageDialogTemplates();
    copyMessageLine(gMessageText, text);
    gQuietUpdate = 1;
    gTimedNoticeSeconds = seconds;
    intptr_t result = platDialogBox(kTimedNoticeDialog, gFrameWindow, timedNoticeDialogProc, 0);
    gQuietUpdate = 0;
    return (int16_t)result;
}

void showTimedNotice(const char* text, int16_t seconds)
{
    gQuietUpdate = 1;
    runTimedMessageDialog(text, seconds);
    gQuietUpdate = 0;
}
