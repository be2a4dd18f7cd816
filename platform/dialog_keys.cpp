// The dialog keys: Tab and Shift+Tab over the tab stops, arrows within a group (radio
// buttons are pressed as the focus moves), Return for the focused push button or the
// default button (O.K. when there is none), Escape for Cancel, and mnemonics. Controls
// keep the keys they ask for through the get-dialog-code message. Called by the modal
// dialog loop and by programs running modeless dialogs.
#include <cctype>
#include <cstring>

#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog_internal.h"
#include "platform/edit_control.h"
#include "platform/input.h"
#include "platform/window.h"

static const int kMaxChildren = 512;   // controls a dialog key looks at

// The dialog's direct children in tab order (stacking order, top first).
static int listControls(WindowHandle dialog, WindowHandle* out)
{
    return platListWindowsInZOrder(dialog, out, kMaxChildren);
}

static uint32_t styleOf(WindowHandle window)
{
    return (uint32_t)platGetWindowLong(window, kGwlStyle);
}

// A control the focus can move to: visible itself (the dialog may not be shown yet) and
// enabled.
static int canTakeFocus(WindowHandle window)
{
    return (styleOf(window) & kWsVisible) && platIsWindowEnabled(window);
}

// The direct child of the dialog that holds `window` (the window itself for a control).
static WindowHandle controlOf(WindowHandle dialog, WindowHandle window)
{
    while (window && platIsWindow(window)) {
        WindowHandle parent = (styleOf(window) & kWsChild) ? platGetParent(window) : kNoWindow;
        if (parent == dialog)
            return window;
        window = parent;
    }
    return kNoWindow;
}

WindowHandle platGetNextDlgTabItem(WindowHandle dialog, WindowHandle control, int previous)
{
    WindowHandle children[kMaxChildren];
    int count = listControls(dialog, children);
    int start = -1;
    for (int i = 0; i < count; i++)
        if (children[i] == control)
            start = i;
    for (int step = 1; step <= count; step++) {
        int index;
        if (start < 0)
            index = previous ? count - step : step - 1;
        else
            index = ((previous ? start - step : start + step) % count + count) % count;
        WindowHandle candidate = children[index];
        if ((styleOf(candidate) & kWsTabStop) && canTakeFocus(candidate))
            return candidate;
    }
    return kNoWindow;
}

WindowHandle platGetNextDlgGroupItem(WindowHandle dialog, WindowHandle control, int previous)
{
    WindowHandle children[kMaxChildren];
    int count = listControls(dialog, children);
    int at = -1;
    for (int i = 0; i < count; i++)
        if (children[i] == control)
            at = i;
    if (at < 0)
        return kNoWindow;
    // The group runs from the control with the group style at or before it up to the
    // control before the next one with the group style.
    int first = at;
    while (first > 0 && !(styleOf(children[first]) & kWsGroup))
        first--;
    int last = at;
    while (last + 1 < count && !(styleOf(children[last + 1]) & kWsGroup))
        last++;
    int size = last - first + 1;
    for (int step = 1; step < size; step++) {
        int offset = ((at - first) + (previous ? -step : step)) % size;
        if (offset < 0)
            offset += size;
        WindowHandle candidate = children[first + offset];
        if (canTakeFocus(candidate))
            return candidate;
    }
    return control;
}

static int isButtonKind(WindowHandle window, uint32_t kind)
{
    char name[16];
    platGetClassName(window, name, sizeof name);
    return strcasecmp(name, kClassButton) == 0 && (styleOf(window) & kBsTypeMask) == kind;
}

// Presses the button with `id` as Return or Escape does: the command with the button's
// handle (or none) goes to the dialog.
static void pressDialogButton(WindowHandle dialog, int32_t id)
{
    WindowHandle button = platGetDlgItem(dialog, id);
    if (button && !platIsWindowEnabled(button))
        return;
    platSendMessage(dialog, kMsgCommand, (uintptr_t)platMakeLParam(id, kBnClicked),
                    (intptr_t)button);
}

// Moves the focus to a control; an edit taking it has its text selected.
static void focusControl(WindowHandle control)
{
    platSetFocus(control);
    if (platSendMessage(control, kMsgGetDlgCode, 0, 0) & kDlgcHasSetSel)
        platSendMessage(control, kEmSetSel, 0, -1);
}

// The character a caption's mnemonic mark names, 0 when it has none.
static int mnemonicOf(WindowHandle window)
{
    char text[256];
    platGetWindowText(window, text, sizeof text);
    for (const char* p = text; *p; p++)
        if (*p == '&') {
            if (p[1] == '&') {
                p++;
                continue;
            }
            return toupper((unsigned char)p[1]);
        }
    return 0;
}

// Runs the control whose caption has the mnemonic: a button is clicked (a push button
// through the dialog), a label moves the focus to the control after it. 1 when found.
static int runMnemonic(WindowHandle dialog, int character)
{
    WindowHandle children[kMaxChildren];
    int count = listControls(dialog, children);
    for (int i = 0; i < count; i++) {
        if (!canTakeFocus(children[i]) || mnemonicOf(children[i]) != toupper(character))
            continue;
        char name[16];
        platGetClassName(children[i], name, sizeof name);
        if (strcasecmp(name, kClassStatic) == 0) {
            for (int j = i + 1; j < count; j++)
                if (canTakeFocus(children[j]) &&
                    !(platSendMessage(children[j], kMsgGetDlgCode, 0, 0) & kDlgcStatic)) {
                    focusControl(children[j]);
                    break;
                }
            return 1;
        }
        if (strcasecmp(name, kClassButton) == 0) {
            if (isButtonKind(children[i], kBsGroupBox))
                continue;
            platSetFocus(children[i]);
            platSendMessage(children[i], kBmClick, 0, 0);
            return 1;
        }
    }
    return 0;
}

int platIsDialogMessage(WindowHandle dialog, const PlatMessage* message)
{
    if (!message || !platIsDialog(dialog))
        return 0;
    if (message->hwnd != dialog && !platIsChild(dialog, message->hwnd))
        return 0;
    uint32_t id = message->message;
    if (id != kMsgKeyDown && id != kMsgChar && id != kMsgSysChar)
        return 0;
    WindowHandle target = message->hwnd;
    uint32_t code = (uint32_t)platSendMessage(target, kMsgGetDlgCode, (uintptr_t)message->wParam,
                                              (intptr_t)message);
    if (code & kDlgcWantAllKeys)
        return 0;
    WindowHandle control = controlOf(dialog, target);
    if (id == kMsgSysChar) {
        // Alt with a letter: the mnemonic, wherever the focus is.
        return runMnemonic(dialog, (int)message->wParam);
    }
    if (id == kMsgChar) {
        if (code & kDlgcWantChars)
            return 0;
        int character = (int)message->wParam;
        if (character == '\t' || character == '\r' || character == 27)
            return 1;   // already acted on at key-down
        if (isalnum(character) && runMnemonic(dialog, character))
            return 1;
        return 0;
    }
    int key = (int)message->wParam;
    switch (key) {
    case kVkTab: {
        if (code & kDlgcWantTab)
            return 0;
        int previous = (platGetKeyState(kVkShift) & 0x8000) != 0;
        WindowHandle next = platGetNextDlgTabItem(dialog, control, previous);
        if (next)
            focusControl(next);
        return 1;
    }
    case kVkLeft:
    case kVkUp:
    case kVkRight:
    case kVkDown: {
        if (code & kDlgcWantArrows)
            return 0;
        if (!control)
            return 1;
        int previous = key == kVkLeft || key == kVkUp;
        WindowHandle next = platGetNextDlgGroupItem(dialog, control, previous);
        if (next && next != control) {
            platSetFocus(next);
            if (isButtonKind(next, kBsAutoRadioButton))
                platSendMessage(next, kBmClick, 0, 0);
        }
        return 1;
    }
    case kVkReturn: {
        if (control && (isButtonKind(control, kBsPushButton) ||
                        isButtonKind(control, kBsDefPushButton))) {
            pressDialogButton(dialog, platGetDlgCtrlId(control));
            return 1;
        }
        intptr_t answer = platSendMessage(dialog, kDmGetDefId, 0, 0);
        int32_t defaultId = platHighWord(answer) == (int)kDcHasDefId ? platLowWord(answer) : 1;
        pressDialogButton(dialog, defaultId);
        return 1;
    }
    case kVkEscape:
        pressDialogButton(dialog, 2);
        return 1;
    default:
        return 0;
    }
}
