// The button class: push and default push buttons, check boxes (plain, automatic,
// three-state), radio buttons (plain and automatic, an automatic one clearing the others
// of its group), group boxes and owner-drawn buttons. A click (mouse, Space, the click
// message) changes the automatic check state first, then sends the clicked command to
// the parent; setting the check sends nothing. Created by the dialog manager and the
// program.
#include <cstdlib>
#include <cstring>

#include "platform/button.h"
#include "platform/control_paint.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/notify.h"
#include "platform/window.h"
#include "platform/window_internal.h"

// State of one button, in the window's control-data slot.
struct ButtonState {
    int check;          // kBst* check state
    int pushed;         // drawn pressed (mouse or Space held over it, or set-state)
    int tracking;       // the left button went down on it and is still down
    int spaceDown;      // Space went down while it had the focus
    int focused;        // it has the keyboard focus
    GdiHandle font;     // font given by the set-font message (not owned)
};

static ButtonState* stateOf(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return nullptr;
    if (!record->controlData)
        record->controlData = calloc(1, sizeof(ButtonState));
    return (ButtonState*)record->controlData;
}

static uint32_t kindOf(WindowHandle window)
{
    return (uint32_t)platGetWindowLong(window, kGwlStyle) & kBsTypeMask;
}

static int isCheckKind(uint32_t kind)
{
    return kind == kBsCheckBox || kind == kBsAutoCheckBox || kind == kBs3State ||
           kind == kBsAuto3State || kind == kBsRadioButton || kind == kBsAutoRadioButton;
}

// Clears the other automatic radio buttons of the group `button` is in (the group runs
// between siblings with the group style).
static void clearRadioGroup(WindowHandle button)
{
    WindowHandle parent = platGetParent(button);
    WindowHandle siblings[512];
    int count = platListWindowsInZOrder(parent, siblings, 512);
    int at = -1;
    for (int i = 0; i < count; i++)
        if (siblings[i] == button)
            at = i;
    if (at < 0)
        return;
    int first = at;
    while (first > 0 && !(platGetWindowLong(siblings[first], kGwlStyle) & kWsGroup))
        first--;
    for (int i = first; i < count; i++) {
        if (i > at && (platGetWindowLong(siblings[i], kGwlStyle) & kWsGroup))
            break;
        char name[16];
        platGetClassName(siblings[i], name, sizeof name);
        if (siblings[i] != button && strcasecmp(name, kClassButton) == 0 &&
            kindOf(siblings[i]) == kBsAutoRadioButton)
            platSendMessage(siblings[i], kBmSetCheck, kBstUnchecked, 0);
    }
}

// A completed click: the automatic kinds change their check, then the parent hears of it.
static void clickButton(WindowHandle button)
{
    ButtonState* state = stateOf(button);
    if (!state)
        return;
    switch (kindOf(button)) {
    case kBsAutoCheckBox:
        platSendMessage(button, kBmSetCheck, state->check == kBstChecked ? 0 : 1, 0);
        break;
    case kBsAuto3State:
        platSendMessage(button, kBmSetCheck, (uintptr_t)((state->check + 1) % 3), 0);
        break;
    case kBsAutoRadioButton:
        platSendMessage(button, kBmSetCheck, kBstChecked, 0);
        clearRadioGroup(button);
        break;
    default:
        break;
    }
    if (platIsWindow(button))
        platNotifyParentCommand(button, kBnClicked);
}

static int isInside(WindowHandle button, intptr_t lParam)
{
    PlatRect client;
    platGetClientRect(button, &client);
    int32_t x = platSignedLowWord(lParam), y = platSignedHighWord(lParam);
    return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
}

static void setPushed(WindowHandle button, ButtonState* state, int pushed)
{
    if (state->pushed != pushed) {
        state->pushed = pushed;
        platInvalidateRect(button, nullptr, 1);
    }
}

// Paints the button: the owner draws an owner-drawn one, the others are parts of the look.
static void paintButton(WindowHandle button, ButtonState* state)
{
    PlatPaintRecord paint;
    DcHandle dc = platBeginPaint(button, &paint);
    PlatRect client;
    platGetClientRect(button, &client);
    uint32_t style = (uint32_t)platGetWindowLong(button, kGwlStyle);
    uint32_t kind = style & kBsTypeMask;
    int enabled = platIsWindowEnabled(button);
    if (dc && kind == kBsOwnerDraw) {
        PlatDrawItemRecord item = {};
        item.controlType = kOdtButton;
        item.controlId = (uint32_t)platGetDlgCtrlId(button);
        item.itemAction = kOdaDrawEntire;
        item.itemState = (state->pushed ? kOdsSelected : 0) | (state->focused ? kOdsFocus : 0) |
                         (enabled ? 0 : kOdsDisabled);
        item.item = button;
        item.dc = dc;
        item.itemRect = client;
        platSendDrawItem(button, &item);
    } else if (dc) {
        char text[256];
        platGetWindowText(button, text, sizeof text);
        PlatControlLook look = {};
        look.text = text;
        look.state = (enabled ? kLookEnabled : 0) | (state->focused ? kLookFocused : 0) |
                     (state->pushed ? kLookPressed : 0);
        if (kind == kBsGroupBox) {
            look.part = kPartGroupBox;
        } else if (kind == kBsRadioButton || kind == kBsAutoRadioButton) {
            look.part = kPartRadioButton;
        } else if (isCheckKind(kind)) {
            look.part = kPartCheckBox;
        } else {
            look.part = kPartPushButton;
            if (kind == kBsDefPushButton)
                look.state |= kLookDefault;
        }
        if (state->check == kBstChecked)
            look.state |= kLookChecked;
        else if (state->check == kBstIndeterminate)
            look.state |= kLookIndeterminate;
        platPaintControlPart(dc, &client, &look);
    }
    platEndPaint(button, &paint);
}

static intptr_t buttonProc(WindowHandle button, uint32_t message, uintptr_t wParam,
                           intptr_t lParam)
{
    if (message == kMsgNcDestroy) {
        PlatWindow* record = findWindowRecord(button);
        if (record && record->controlData) {
            free(record->controlData);
            record->controlData = nullptr;
        }
        return platDefWindowProc(button, message, wParam, lParam);
    }
    ButtonState* state = stateOf(button);
    if (!state)
        return platDefWindowProc(button, message, wParam, lParam);
    uint32_t kind = kindOf(button);
    switch (message) {
    case kMsgGetDlgCode:
        if (kind == kBsGroupBox)
            return kDlgcStatic;
        if (kind == kBsDefPushButton)
            return kDlgcButton | kDlgcDefPushButton;
        if (kind == kBsPushButton)
            return kDlgcButton | kDlgcUndefPushButton;
        if (kind == kBsRadioButton || kind == kBsAutoRadioButton)
            return kDlgcButton | kDlgcRadioButton;
        return kDlgcButton;
    case kMsgLButtonDown:
    case kMsgLButtonDblClk:
        if (kind == kBsGroupBox)
            return 0;
        platSetFocus(button);
        platSetCapture(button);
        state->tracking = 1;
        setPushed(button, state, 1);
        return 0;
    case kMsgMouseMove:
        if (state->tracking)
            setPushed(button, state, isInside(button, lParam));
        return 0;
    case kMsgLButtonUp: {
        if (!state->tracking)
            return 0;
        state->tracking = 0;
        int inside = isInside(button, lParam);
        setPushed(button, state, 0);
        if (platGetCapture() == button)
            platReleaseCapture();
        if (inside)
            clickButton(button);
        return 0;
    }
    case kMsgCaptureChanged:
        if (state->tracking) {
            state->tracking = 0;
            setPushed(button, state, 0);
        }
        return 0;
    case kMsgKeyDown:
        if (wParam == (uintptr_t)kVkSpace && kind != kBsGroupBox) {
            state->spaceDown = 1;
            setPushed(button, state, 1);
        }
        return 0;
    case kMsgKeyUp:
        if (wParam == (uintptr_t)kVkSpace && state->spaceDown) {
            state->spaceDown = 0;
            setPushed(button, state, 0);
            clickButton(button);
        }
        return 0;
    case kBmClick:
        if (platIsWindowEnabled(button) && kind != kBsGroupBox)
            clickButton(button);
        return 0;
    case kBmSetCheck:
        if (isCheckKind(kind)) {
            int check = (int)wParam;
            if (check != kBstIndeterminate || kind == kBs3State || kind == kBsAuto3State)
                check = check == kBstIndeterminate ? kBstIndeterminate : (check ? 1 : 0);
            else
                check = kBstChecked;
            if (state->check != check) {
                state->check = check;
                platInvalidateRect(button, nullptr, 1);
            }
            // A radio button that is checked is reached by Tab; the others are not.
            if (kind == kBsRadioButton || kind == kBsAutoRadioButton) {
                intptr_t style = platGetWindowLong(button, kGwlStyle);
                platSetWindowLong(button, kGwlStyle,
                                  check ? (style | (intptr_t)kWsTabStop)
                                        : (style & ~(intptr_t)kWsTabStop));
            }
        }
        return 0;
    case kBmGetCheck:
        return isCheckKind(kind) ? state->check : 0;
    case kBmGetState:
        return state->check | (state->pushed ? kBstPushed : 0) | (state->focused ? kBstFocus : 0);
    case kBmSetState:
        setPushed(button, state, wParam ? 1 : 0);
        return 0;
    case kBmSetStyle: {
        intptr_t style = platGetWindowLong(button, kGwlStyle);
        platSetWindowLong(button, kGwlStyle, (style & ~(intptr_t)0xFFFF) | (intptr_t)(wParam & 0xFFFF));
        if (lParam)
            platInvalidateRect(button, nullptr, 1);
        return 0;
    }
    case kMsgSetFocus:
        state->focused = 1;
        platInvalidateRect(button, nullptr, 1);
        return 0;
    case kMsgKillFocus:
        state->focused = 0;
        if (state->spaceDown) {
            state->spaceDown = 0;
            setPushed(button, state, 0);
        }
        platInvalidateRect(button, nullptr, 1);
        return 0;
    case kMsgEnable:
        platInvalidateRect(button, nullptr, 1);
        return 0;
    case kMsgSetFont:
        state->font = (GdiHandle)wParam;
        if (lParam)
            platInvalidateRect(button, nullptr, 1);
        return 0;
    case kMsgGetFont:
        return (intptr_t)state->font;
    case kMsgSetText: {
        intptr_t result = platDefWindowProc(button, message, wParam, lParam);
        platInvalidateRect(button, nullptr, 1);
        return result;
    }
    case kMsgPaint:
        paintButton(button, state);
        return 0;
    default:
        return platDefWindowProc(button, message, wParam, lParam);
    }
}

int registerButtonClasses()
{
    PlatWindowClass windowClass = {};
    windowClass.name = kClassButton;
    windowClass.procedure = buttonProc;
    windowClass.style = kCsDblClks;
    windowClass.background = kBrushButtonFace;
    return platRegisterClass(&windowClass) > 0;
}
