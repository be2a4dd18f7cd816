// The dialog item helpers: writers that change a control under the quiet-update flag,
// readers that apply the program's number rules, the interface-language label choice,
// and the Return-key and released-button tests. Called by every dialog and panel.
#include "shell/dialog_items.h"

#include "platform/combo_box.h"
#include "platform/dialog.h"
#include "platform/input.h"
#include "platform/static_control.h"
#include "platform/window.h"
#include "shell/clock_mouse.h"
#include "shell/masked_pictures.h"
#include "shell/shell.h"
#include "shell/value_validators.h"
#include "shell/message_pump.h"
#include "shell/points_keys.h"

int16_t gUiLanguage = kLanguageEnglish; // nothing in the program sets another code

static const int32_t kOkItem = 1;     // control id of O.K.
static const int32_t kCancelItem = 2; // control id of Cancel

// ============================== Writers ==============================

int setDialogItemText(WindowHandle dialog, int32_t item, const char* text)
{
    gQuietUpdate = 1;
    int result = platSetDlgItemText(dialog, item, text ? text : "");
    gQuietUpdate = 0;
    return result;
}

int setDialogItemLabel(WindowHandle dialog, int32_t item, const char* text)
{
    return setDialogItemText(dialog, item, text);
}

int clearDialogItemText(WindowHandle dialog, int32_t item)
{
    return setDialogItemText(dialog, item, "");
}

int setDialogItemInt(WindowHandle dialog, int32_t item, int32_t value)
{
    gQuietUpdate = 1;
    int result = platSetDlgItemInt(dialog, item, (uint32_t)value, 1);
    gQuietUpdate = 0;
    return result;
}

int setDialogItemNumber(WindowHandle dialog, int32_t item, double value)
{
    char text[64];
    formatDialogNumber(value, text, (int)sizeof text);
    return setDialogItemText(dialog, item, text);
}

int setDialogItemNumberTruncated(WindowHandle dialog, int32_t item, double value,
                                 int16_t decimals)
{
    return setDialogItemNumber(dialog, item, truncateToDecimals(value, decimals));
}

// English for code 0, Korean for 1, Chinese for 3, Japanese for 2; an absent variant
// falls back to English; any other code chooses nothing.
const char* chooseTextByLanguage(const char* english, const char* korean, const char* chinese,
                                 const char* japanese)
{
    const char* chosen = nullptr;
    switch (gUiLanguage) {
    case kLanguageEnglish: chosen = english; break;
    case kLanguageKorean: chosen = korean; break;
    case kLanguageChinese: chosen = chinese; break;
    case kLanguageJapanese: chosen = japanese; break;
    default: return nullptr;
    }
    return chosen ? chosen : english;
}

void setDialogItemTextByLanguage(WindowHandle dialog, int32_t item, const char* english,
                                 const char* korean, const char* chinese, const char* japanese)
{
    const char* text = chooseTextByLanguage(english, korean, chinese, japanese);
    if (text)
        setDialogItemText(dialog, item, text);
}

int setDialogItemLabelByLanguage(WindowHandle dialog, int32_t item, const char* english,
                                 const char* korean, const char* chinese, const char* japanese)
{
    const char* text = chooseTextByLanguage(english, korean, chinese, japanese);
    if (!text)
        return 0;
    return setDialogItemLabel(dialog, item, text);
}

void setDialogCheckBox(WindowHandle dialog, int32_t item, int flag)
{
    gQuietUpdate = 1;
    platCheckDlgButton(dialog, item, flag ? 1 : 0);
    gQuietUpdate = 0;
}

void setDialogCheckState(WindowHandle dialog, int32_t item, int16_t state)
{
    gQuietUpdate = 1;
    platCheckDlgButton(dialog, item, state);
    gQuietUpdate = 0;
}

void setDialogRadioButton(WindowHandle dialog, int32_t firstItem, int32_t lastItem,
                          int32_t onItem)
{
    gQuietUpdate = 1;
    platCheckRadioButton(dialog, firstItem, lastItem, onItem);
    gQuietUpdate = 0;
}

// Position 0 becomes index -1, which leaves the combo box without a selection.
void setDialogComboChoice(WindowHandle comboBox, int16_t position)
{
    gQuietUpdate = 1;
    platSendMessage(comboBox, kCbSetCurSel, (uintptr_t)(intptr_t)(position - 1), 0);
    gQuietUpdate = 0;
}

static void enableItemQuietly(WindowHandle dialog, int32_t item, int enable)
{
    gQuietUpdate = 1;
    platEnableWindow(platGetDlgItem(dialog, item), enable);
    gQuietUpdate = 0;
}

void disableDialogItem(WindowHandle dialog, int32_t item) { enableItemQuietly(dialog, item, 0); }
void disableDialogControl(WindowHandle dialog, int32_t item) { enableItemQuietly(dialog, item, 0); }
void enableDialogItem(WindowHandle dialog, int32_t item) { enableItemQuietly(dialog, item, 1); }
void enableDialogControl(WindowHandle dialog, int32_t item) { enableItemQuietly(dialog, item, 1); }

// A disabled O.K. button may have held the focus; the dialog takes it so that its keys
// keep working.
void disableDialogOkButton(WindowHandle dialog)
{
    platEnableWindow(platGetDlgItem(dialog, kOkItem), 0);
    if (platGetFocus() == kNoWindow)
        platSetFocus(dialog);
}

void enableDialogOkButton(WindowHandle dialog)
{
    platEnableWindow(platGetDlgItem(dialog, kOkItem), 1);
}

void showDialogItem(WindowHandle dialog, int32_t item)
{
    platShowWindow(platGetDlgItem(dialog, item), kSwShow);
}

void hideDialogItem(WindowHandle dialog, int32_t item)
{
    platShowWindow(platGetDlgItem(dialog, item), kSwHide);
}

void setDialogItemPicture(WindowHandle dialog, int32_t item, GdiHandle bitmap)
{
    if (bitmap == 0)
        return;
    setControlPictureMasked(platGetDlgItem(dialog, item), bitmap);
}

void setDialogItemBitmap(WindowHandle dialog, int32_t item, GdiHandle bitmap)
{
    if (bitmap == 0)
        return;
    WindowHandle control = platGetDlgItem(dialog, item);
    platSendMessage(control, kStmSetImage, (uintptr_t)kImageBitmap, (intptr_t)bitmap);
    platInvalidateRect(control, nullptr, 1);
    platUpdateWindow(control);
}

void refreshDialogItemPicture(WindowHandle dialog, int32_t item)
{
    WindowHandle control = platGetDlgItem(dialog, item);
    GdiHandle bitmap = (GdiHandle)platSendMessage(control, kStmGetImage, (uintptr_t)kImageBitmap, 0);
    setDialogItemPicture(dialog, item, bitmap);
}

// ============================== Readers ==============================

bool getDialogItemText(WindowHandle dialog, int32_t item, char* buffer)
{
    if (!buffer)
        return false;
    int length = platGetDlgItemText(dialog, item, buffer, kDialogTextSize);
    if (length <= 0)
        buffer[0] = '\0';
    return length > 0;
}

// Reads the text under the quiet flag into a kDialogTextSize scratch buffer. False when the
// field holds more than the buffer takes: a number is never read from a cut text (a field
// holding "1" and 300 zeros must not read as the 254 characters that fit).
static bool readItemTextQuietly(WindowHandle dialog, int32_t item, char* text)
{
    gQuietUpdate = 1;
    WindowHandle control = platGetDlgItem(dialog, item);
    int fullLength = control != kNoWindow ? platGetWindowTextLength(control) : 0;
    int length = platGetDlgItemText(dialog, item, text, kDialogTextSize);
    gQuietUpdate = 0;
    if (length <= 0)
        text[0] = '\0';
    return fullLength < kDialogTextSize;
}

bool getDialogItemInt(WindowHandle dialog, int32_t item, int32_t* value)
{
    char text[kDialogTextSize];
    if (!readItemTextQuietly(dialog, item, text))
        return false;
    return parseDialogInt(text, value);
}

bool getDialogItemNumber(WindowHandle dialog, int32_t item, double* value)
{
    char text[kDialogTextSize];
    if (!readItemTextQuietly(dialog, item, text))
        return false;
    return parseDialogReal(text, value);
}

bool getDialogItemWholeNumber(WindowHandle dialog, int32_t item, double* value)
{
    char text[kDialogTextSize];
    if (!readItemTextQuietly(dialog, item, text))
        return false;
    return parseDialogRealWhole(text, value);
}

bool isDialogCheckBoxOn(WindowHandle dialog, int32_t item)
{
    gQuietUpdate = 1;
    int state = platIsDlgButtonChecked(dialog, item);
    gQuietUpdate = 0;
    return state != 0;
}

bool getDialogItemShortInRange(WindowHandle dialog, int32_t item, int16_t low, int16_t high,
                               int16_t* value)
{
    if ((int16_t)item < 0)
        return false;
    int32_t read = 0;
    if (!getDialogItemInt(dialog, item, &read))
        return false;
    if (read < low || read > high)
        return false;
    *value = (int16_t)read;
    return true;
}

bool getDialogItemNumberInRange(WindowHandle dialog, int32_t item, double low, double high,
                                double* value)
{
    if ((int16_t)item < 0)
        return false;
    double read = 0.0;
    if (!getDialogItemNumber(dialog, item, &read))
        return false;
    if (read < low || read > high)
        return false;
    *value = read;
    return true;
}

// The candidate is held as a 16-bit value, as the row index of the listing is.
bool readDialogItemIndex(WindowHandle dialog, int32_t item, int32_t low, int32_t count,
                         int32_t* index)
{
    int32_t typed = 0;
    if (!getDialogItemInt(dialog, item, &typed))
        return false;
    int32_t candidate = (int16_t)(typed - 1);
    if (candidate == *index)
        return false;
    int32_t stored = candidate;
    if (stored < low)
        stored = low;
    if (stored > count - 1)
        stored = count - 1;
    *index = stored;
    if (stored != candidate)
        setDialogItemInt(dialog, item, stored + 1);
    return true;
}

// ============================== Keys and buttons ==============================

bool isReturnKeyDown(WindowHandle window, int32_t item, int flag)
{
    (void)window;
    (void)item;
    (void)flag;
    gQuietUpdate = 1;
    bool down = (platGetAsyncKeyState(kVkReturn) & 0x8000) != 0;
    gQuietUpdate = 0;
    return down;
}

bool pollEventForReturnKey(PlatMessage* message, int16_t* keyWord)
{
    if (!pollEventsTrackCursor())
        return true;
    if (message)
        *message = gLastMessage;
    if (isReturnKeyDown(kNoWindow, 0, 0)) {
        if (keyWord)
            *keyWord = 1;
        return true;
    }
    return false;
}

// Lets one pending message through, then, while a button is held, drains the queue into
// the shared message record without dispatching; the child of the dialog under the last
// message's point decides.
int findReleasedDialogButton(WindowHandle dialog)
{
    if (dialog == kNoWindow)
        return -1;
    if (platPeekMessage(&gLastMessage, kNoWindow, 0, 0, kPmRemove)) {
        platTranslateMessage(&gLastMessage);
        platDispatchMessage(&gLastMessage);
    }
    if (!isMouseButtonDown())
        return -1;
    while (isMouseButtonDown())
        platPeekMessage(&gLastMessage, kNoWindow, 0, 0, kPmRemove);
    PackedPoint last = getLastMessagePoint();
    PlatPoint point = {packedPointX(last), packedPointY(last)};
    platScreenToClient(dialog, &point);
    WindowHandle hit = platChildWindowFromPoint(dialog, point, kCwpAll);
    if (hit != kNoWindow && hit == platGetDlgItem(dialog, kOkItem))
        return 1;
    if (hit != kNoWindow && hit == platGetDlgItem(dialog, kCancelItem))
        return 2;
    return -1;
}

int noReleasedButton()
{
    return -1;
}

// ============================== No-ops ==============================

void noOpWindowCall3(WindowHandle window, int32_t value)
{
    (void)window;
    (void)value;
}

void noOpWindowCall4(WindowHandle window, int32_t value)
{
    (void)window;
    (void)value;
}

void noOpValueCall(intptr_t value)
{
    (void)value;
}
