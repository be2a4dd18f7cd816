// The keyboard hook: the program's keyboard commands on key release, routed by the key,
// the focused window, the open panels and the current edit mode. Runs inside message
// retrieval (the pump or a modal loop); none of its actions pumps keyboard messages, so
// it is never re-entered by its own work.
#include <cstdlib>

#include "education/education_window_handles.h"
#include "geometry/drawing_modes.h"
#include "geometry/grid_subdivision.h"
#include "interaction/edit_mode.h"
#include "interaction/typed_object_number.h"
#include "platform/button.h"
#include "platform/edit_control.h"
#include "platform/input.h"
#include "platform/message.h"
#include "platform/window.h"
#include "shell/coordinate_panels.h"
#include "shell/keyboard_hook.h"
#include "shell/panel_windows.h"
#include "shell/shell.h"
#include "shell/tool_palettes.h"
#include "view/view_redraw.h"

HookHandle gKeyboardHook = 0; // the installed keyboard hook; 0 before the frame exists

const intptr_t kKeySwallowed = 1;   // the key ends here
const intptr_t kKeyToWindow = 0;    // the key reaches its window without the rest of the chain
const intptr_t kKeyReleasedBit = (intptr_t)1 << 31; // bit 31 of the key data: a release

// ==== Windows the keys look at ============================================================

// The edit window of the palette's number field `index` (0-based) that is in use;
// kNoWindow past the fields in use or without a palette.
static WindowHandle paletteFieldWindow(int index)
{
    if (gToolPaletteWindow == kNoWindow || index < 0 || index >= gInputFieldCount)
        return kNoWindow;
    return platGetDlgItem(gToolPaletteWindow, kInputFieldFirst + index);
}

// Number of the palette's number fields in use.
static int paletteFieldCount()
{
    if (gToolPaletteWindow == kNoWindow || gInputFieldCount < 0)
        return 0;
    return gInputFieldCount > 3 ? 3 : gInputFieldCount;
}

// Index of the window among the `count` windows given by `windowAt`, -1 when it is none
// of them.
static int indexOfField(WindowHandle window, int count, WindowHandle (*windowAt)(int))
{
    if (window == kNoWindow)
        return -1;
    for (int i = 0; i < count; i++)
        if (windowAt(i) == window)
            return i;
    return -1;
}

// ==== Key actions =========================================================================

// Tab over a row of fields: the focus goes to the field after the focused one (the first
// when the focus is in none of them, wrapping after the last) with its text all selected.
static void cycleFieldFocus(int count, WindowHandle (*windowAt)(int))
{
    if (count <= 0)
        return;
    int current = indexOfField(platGetFocus(), count, windowAt);
    WindowHandle next = windowAt((current + 1) % count);
    if (next == kNoWindow)
        return;
    platSetFocus(next);
    platSendMessage(next, kEmSetSel, 0, -1);
}

static intptr_t handleTabKey()
{
    if (gCurrentToolPanel != kNoWindow)
        return kKeySwallowed;
    if (paletteFieldCount() > 0)
        cycleFieldFocus(paletteFieldCount(), paletteFieldWindow);
    return kKeySwallowed;
}

// Reads the text of every palette field in use as a double into the palette's values
// (text that is not a number reads as its leading number, or 0).
static void readPaletteFields()
{
    double* values = gInputPanelValues;
    if (!values)
        return;
    // In the selection modes the fields show the one typed object number.
    int count = values == &gTypedObjectNumber ? 1 : paletteFieldCount();
    for (int i = 0; i < count; i++) {
        char text[256];
        text[0] = 0;
        platGetWindowText(paletteFieldWindow(i), text, sizeof text);
        values[i] = atof(text);
    }
}

// Return in an open tool panel presses its default button: the panel answers the
// get-default-id message with kDcHasDefId in the high word and the button id in the low
// word; a disabled button is left alone.
static void pressPanelDefaultButton(WindowHandle panel)
{
    intptr_t answer = platSendMessage(panel, kMsgUser, 0, 0);
    if ((uint32_t)platHighWord(answer) != kDcHasDefId)
        return;
    WindowHandle button = platGetDlgItem(panel, platLowWord(answer));
    if (button != kNoWindow && platIsWindowEnabled(button))
        platSendMessage(button, kBmClick, 0, 0);
}

// Return: in a palette number field it takes the typed values; with a tool panel open it
// presses the panel's default button; the key never reaches a window.
static intptr_t handleReturnKey()
{
    WindowHandle focus = platGetFocus();
    if (indexOfField(focus, paletteFieldCount(), paletteFieldWindow) >= 0) {
        readPaletteFields();
        return kKeySwallowed;
    }
    if (gCurrentToolPanel != kNoWindow) {
        pressPanelDefaultButton(gCurrentToolPanel);
        return kKeySwallowed;
    }
    if ((gEditMode >= 1 && gEditMode <= 5) || gEditMode == kEditModeConstructPlaneDraw)
        finishCurveByKey(); // ends the curve being drawn
    return kKeySwallowed;
}

// Space goes into a palette number field that has the focus; elsewhere it belongs to the
// drawing step and no window sees it.
static intptr_t handleSpaceKey(HookHandle hook, int code, uintptr_t key, intptr_t data)
{
    if (indexOfField(platGetFocus(), paletteFieldCount(), paletteFieldWindow) >= 0)
        return platCallNextHook(hook, code, key, data); // the field takes the space
    return kKeySwallowed;
}

// End, Home and the arrows outside the greenhouse module. While the Shape Function or
// the Eigen Modes window is open the keys belong to that window: they reach it without
// the rest of the chain (its probe and eigenvector steps take them once those windows
// handle keys). Otherwise the selection modes (10 to 18 and 91) step through the objects
// and take the key.
static intptr_t handleStepKey(HookHandle hook, int code, uintptr_t key, intptr_t data)
{
    if (gShapeFunctionWindow != kNoWindow || gEigenModesWindow != kNoWindow)
        return kKeyToWindow;
    int mode = gEditMode;
    if ((mode >= 10 && mode <= 18) || mode == 91)
        return kKeySwallowed;
    return platCallNextHook(hook, code, key, data);
}

// F1 switches the grid subdivision option off, F2 to F12 switch it on.
static void handleFunctionKeyRelease(int virtualKey)
{
    gGridSubdivisionOn = virtualKey == kVkF1 ? 0 : 1;
}

intptr_t keyboardHookProc(int code, uintptr_t virtualKey, intptr_t keyData)
{
    HookHandle hook = gKeyboardHook;
    if (code != kHookCodeAction || !(keyData & kKeyReleasedBit))
        return platCallNextHook(hook, code, virtualKey, keyData);

    int key = (int)virtualKey;
    switch (key) {
    case kVkBack:
    case kVkDelete:
        // In the model view these keys act on the selection; the view never sees them.
        if (gMainViewWindow != kNoWindow && platGetFocus() == gMainViewWindow)
            return kKeySwallowed;
        break;
    case kVkTab:
        return handleTabKey();
    case kVkReturn:
        return handleReturnKey();
    case kVkSpace:
        return handleSpaceKey(hook, code, virtualKey, keyData);
    case kVkEnd:
    case kVkHome:
    case kVkLeft:
    case kVkUp:
    case kVkRight:
    case kVkDown:
        if (isGreenhouseEdition())
            break;
        return handleStepKey(hook, code, virtualKey, keyData);
    default:
        if (key >= kVkF1 && key <= kVkF12)
            handleFunctionKeyRelease(key);
        break;
    }
    return platCallNextHook(hook, code, virtualKey, keyData);
}

HookHandle installKeyboardHook()
{
    if (!gKeyboardHook)
        gKeyboardHook = platSetHook(kHookKeyboard, keyboardHookProc);
    return gKeyboardHook;
}
