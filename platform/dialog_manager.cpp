// The dialog manager: the template registry, making a dialog window and its controls
// from a template, the dialog window procedure that runs the program's dialog procedure
// before the default handling, and modal and modeless dialogs. Called by every dialog of
// the program and by the message boxes.
#include <cstdlib>
#include <cstring>

#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog_internal.h"
#include "platform/edit_control.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/notify.h"
#include "platform/window.h"
#include "platform/window_internal.h"

// ================================ Globals ================================

static const int kMaxTemplates = 1024;                     // registry capacity
static const PlatDialogTemplate* gTemplates[kMaxTemplates]; // registered templates
static int gTemplateCount = 0;                             // entries used

// ================================ Registry ================================

int platRegisterDialogTemplate(const PlatDialogTemplate* dialogTemplate)
{
    if (!dialogTemplate)
        return 0;
    for (int i = 0; i < gTemplateCount; i++)
        if (gTemplates[i]->id == dialogTemplate->id) {
            gTemplates[i] = dialogTemplate;
            return 1;
        }
    if (gTemplateCount >= kMaxTemplates)
        return 0;
    gTemplates[gTemplateCount++] = dialogTemplate;
    return 1;
}

int platRegisterDialogTemplates(const PlatDialogTemplate* templates, int count)
{
    int ok = 1;
    for (int i = 0; i < count; i++)
        ok &= platRegisterDialogTemplate(&templates[i]);
    return ok;
}

const PlatDialogTemplate* platFindDialogTemplate(int32_t id)
{
    for (int i = 0; i < gTemplateCount; i++)
        if (gTemplates[i]->id == id)
            return gTemplates[i];
    return nullptr;
}

void platClearDialogTemplates()
{
    gTemplateCount = 0;
}

// ================================ State ================================

PlatDialogState* findDialogState(WindowHandle dialog)
{
    PlatWindow* record = findWindowRecord(dialog);
    return record ? (PlatDialogState*)record->dialogData : nullptr;
}

int platIsDialog(WindowHandle window)
{
    return findDialogState(window) != nullptr;
}

GdiHandle platGetDialogFont(WindowHandle dialog)
{
    PlatDialogState* state = findDialogState(dialog);
    return state ? state->font : 0;
}

int platSetDialogResult(WindowHandle dialog, intptr_t result)
{
    PlatDialogState* state = findDialogState(dialog);
    if (!state)
        return 0;
    state->messageResult = result;
    return 1;
}

int32_t dialogUnitsToPixelsX(int32_t units, int32_t baseUnitX)
{
    return (units * baseUnitX + (units >= 0 ? 2 : -2)) / 4;
}

int32_t dialogUnitsToPixelsY(int32_t units, int32_t baseUnitY)
{
    return (units * baseUnitY + (units >= 0 ? 4 : -4)) / 8;
}

int platMapDialogRect(WindowHandle dialog, PlatRect* rect)
{
    PlatDialogState* state = findDialogState(dialog);
    if (!state || !rect)
        return 0;
    rect->left = dialogUnitsToPixelsX(rect->left, state->baseUnitX);
    rect->right = dialogUnitsToPixelsX(rect->right, state->baseUnitX);
    rect->top = dialogUnitsToPixelsY(rect->top, state->baseUnitY);
    rect->bottom = dialogUnitsToPixelsY(rect->bottom, state->baseUnitY);
    return 1;
}

// ================================ Default handling ================================

// The push button with the default style, kNoWindow when there is none.
static WindowHandle findDefaultPushButton(WindowHandle dialog)
{
    WindowHandle children[256];
    int count = platListWindowsInZOrder(dialog, children, 256);
    for (int i = count - 1; i >= 0; i--) {
        char name[16];
        platGetClassName(children[i], name, sizeof name);
        uint32_t style = (uint32_t)platGetWindowLong(children[i], kGwlStyle);
        if (strcasecmp(name, kClassButton) == 0 && (style & kBsTypeMask) == kBsDefPushButton)
            return children[i];
    }
    return kNoWindow;
}

// Gives the default look to the push button with `id` and takes it from the others.
static void restyleDefaultButtons(WindowHandle dialog, int32_t id)
{
    WindowHandle children[256];
    int count = platListWindowsInZOrder(dialog, children, 256);
    for (int i = 0; i < count; i++) {
        char name[16];
        platGetClassName(children[i], name, sizeof name);
        if (strcasecmp(name, kClassButton) != 0)
            continue;
        uint32_t kind = (uint32_t)platGetWindowLong(children[i], kGwlStyle) & kBsTypeMask;
        if (kind != kBsPushButton && kind != kBsDefPushButton)
            continue;
        uint32_t wanted = platGetDlgCtrlId(children[i]) == id ? kBsDefPushButton : kBsPushButton;
        if (wanted != kind)
            platSendMessage(children[i], kBmSetStyle, wanted, 1);
    }
}

intptr_t platDefDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                           intptr_t lParam)
{
    PlatDialogState* state = findDialogState(dialog);
    if (!state)
        return platDefWindowProc(dialog, message, wParam, lParam);
    switch (message) {
    case kDmGetDefId: {
        int32_t id = state->defaultId;
        if (!id) {
            WindowHandle button = findDefaultPushButton(dialog);
            id = button ? platGetDlgCtrlId(button) : 0;
        }
        return id ? platMakeLParam(id, (int)kDcHasDefId) : 0;
    }
    case kDmSetDefId:
        state->defaultId = (int32_t)wParam;
        restyleDefaultButtons(dialog, (int32_t)wParam);
        return 1;
    case kMsgClose: {
        // Closing a dialog is pressing Cancel; the procedure decides what that does.
        WindowHandle cancel = platGetDlgItem(dialog, 2);
        if (cancel && !platIsWindowEnabled(cancel))
            return 0;
        platPostMessage(dialog, kMsgCommand, (uintptr_t)platMakeLParam(2, kBnClicked),
                        (intptr_t)cancel);
        return 0;
    }
    case kMsgGetFont:
        return (intptr_t)state->font;
    case kMsgSetFocus: {
        WindowHandle first = platGetNextDlgTabItem(dialog, kNoWindow, 0);
        if (first)
            platSetFocus(first);
        return 0;
    }
    default:
        return platDefWindowProc(dialog, message, wParam, lParam);
    }
}

// The dialog window's procedure: the program's dialog procedure first; when it answers
// 0 the default handling runs. A handled message answers the stored message result, the
// init message answers the procedure's own value.
static intptr_t dialogWindowProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                 intptr_t lParam)
{
    PlatWindow* record = findWindowRecord(dialog);
    if (record && message == kMsgNcCreate && !record->dialogData) {
        const PlatCreateRecord* create = (const PlatCreateRecord*)lParam;
        record->dialogData = create ? create->createParam : nullptr;
    }
    PlatDialogState* state = record ? (PlatDialogState*)record->dialogData : nullptr;
    if (!state)
        return platDefWindowProc(dialog, message, wParam, lParam);
    if (message == kMsgNcDestroy) {
        if (state->procedure)
            state->procedure(dialog, message, wParam, lParam);
        record->dialogData = nullptr;
        if (state->font)
            platDeleteObject(state->font);
        free(state);
        return platDefWindowProc(dialog, message, wParam, lParam);
    }
    if (state->procedure) {
        intptr_t outerResult = state->messageResult;
        state->messageResult = 0;
        intptr_t handled = state->procedure(dialog, message, wParam, lParam);
        state = findDialogState(dialog);
        if (!state)
            return handled;
        intptr_t result = state->messageResult;
        state->messageResult = outerResult;
        if (handled)
            return message == kMsgInitDialog ? handled : result;
    }
    return platDefDialogProc(dialog, message, wParam, lParam);
}

int registerDialogClasses()
{
    PlatWindowClass windowClass = {};
    windowClass.name = kClassDialog;
    windowClass.procedure = dialogWindowProc;
    windowClass.style = kCsDblClks;
    windowClass.background = kBrushButtonFace;
    return platRegisterClass(&windowClass) > 0;
}

// ================================ Making a dialog ================================

// The dialog font and its base units: 8-point MS Sans Serif has 6 x 13 pixel base units
// at 96 pixels per inch; other sizes scale from it.
static void makeDialogFont(const PlatDialogTemplate* dialogTemplate, PlatDialogState* state)
{
    int32_t points = dialogTemplate->fontPoints > 0 ? dialogTemplate->fontPoints : 8;
    PlatFontSpec spec = {};
    spec.height = -(points * 96 + 36) / 72;
    spec.weight = kFontWeightNormal;
    const char* face = dialogTemplate->fontFace ? dialogTemplate->fontFace : "MS Sans Serif";
    strncpy(spec.face, face, sizeof spec.face - 1);
    state->font = platCreateFont(&spec);
    state->baseUnitX = (6 * points + 4) / 8;
    state->baseUnitY = (13 * points + 4) / 8;
}

// Makes the dialog window (hidden) and its controls from the template, sends the init
// message and gives the focus as it asks. Returns the dialog or kNoWindow.
WindowHandle makeDialogWindow(const PlatDialogTemplate* dialogTemplate, WindowHandle owner,
                              PlatDialogProc procedure, intptr_t initParam, int modal)
{
    PlatDialogState* state = (PlatDialogState*)calloc(1, sizeof(PlatDialogState));
    if (!state)
        return kNoWindow;
    state->procedure = procedure;
    state->dialogTemplate = dialogTemplate;
    state->modal = modal;
    state->initParam = initParam;
    makeDialogFont(dialogTemplate, state);

    int count = dialogTemplate->itemCount > 0 ? dialogTemplate->itemCount : 0;
    PlatRect* rects = (PlatRect*)calloc(count > 0 ? count : 1, sizeof(PlatRect));
    int32_t clientWidth = 0, clientHeight = 0;
    layoutDialogItems(dialogTemplate, state->baseUnitX, state->baseUnitY, rects, &clientWidth,
                      &clientHeight);

    // A child template makes a panel at the owner's client origin; any other a popup
    // centred on the owner's top-level window (or the screen). The low word holds the
    // dialog styles, not window styles.
    int child = (dialogTemplate->style & kWsChild) != 0;
    uint32_t style = dialogTemplate->style & ~(kWsVisible | 0xFFFFu);
    if (!child)
        style |= kWsPopup;
    uint32_t exStyle = (dialogTemplate->style & kDsModalFrame) ? kWsExDlgModalFrame : 0;
    PlatRect frame = {0, 0, clientWidth, clientHeight};
    platAdjustWindowRect(&frame, style, 0, exStyle);
    int32_t width = frame.right - frame.left;
    int32_t height = frame.bottom - frame.top;
    PlatRect around = {0, 0, platGetSystemMetric(kSmCxScreen), platGetSystemMetric(kSmCyScreen)};
    WindowHandle top = platIsWindow(owner) ? platGetAncestorTop(owner) : kNoWindow;
    if (top && !child)
        platGetWindowRect(top, &around);
    int32_t x = child ? 0 : around.left + ((around.right - around.left) - width) / 2;
    int32_t y = child ? 0 : around.top + ((around.bottom - around.top) - height) / 2;
    WindowHandle dialog =
        platCreateWindow(exStyle, kClassDialog, dialogTemplate->caption, style, x, y, width,
                         height, child ? owner : top, 0, state);
    if (!dialog) {
        if (state->font)
            platDeleteObject(state->font);
        free(state);
        free(rects);
        return kNoWindow;
    }
    // Controls in template order: each goes to the bottom, so the first item is at the
    // top of the stacking order, which is the tab order.
    for (int i = 0; i < count; i++) {
        const PlatDialogItem* item = &dialogTemplate->items[i];
        // Items are visible as written in a resource script; a dialog that wants one
        // hidden hides it in its init message.
        uint32_t itemStyle = item->style | kWsChild | kWsVisible;
        WindowHandle control = platCreateWindow(
            0, item->className, item->text ? item->text : "", itemStyle, rects[i].left,
            rects[i].top, rects[i].right - rects[i].left, rects[i].bottom - rects[i].top,
            dialog, (uint32_t)item->id, nullptr);
        if (control) {
            platSetWindowPos(control, kHwndBottom, 0, 0, 0, 0,
                             kSwpNoMove | kSwpNoSize | kSwpNoActivate | kSwpNoRedraw);
            platSendMessage(control, kMsgSetFont, (uintptr_t)state->font, 0);
        }
    }
    free(rects);
    WindowHandle first = platGetNextDlgTabItem(dialog, kNoWindow, 0);
    intptr_t giveFocus = platSendMessage(dialog, kMsgInitDialog, (uintptr_t)first, initParam);
    if (!platIsWindow(dialog))
        return kNoWindow;
    // The focus goes to the first tab stop once the dialog is shown (a hidden window
    // cannot take it), unless the procedure placed it itself.
    PlatDialogState* made = findDialogState(dialog);
    if (made)
        made->pendingFocus = giveFocus ? first : kNoWindow;
    return dialog;
}

// Shows the dialog and gives the focus the init message asked for.
void showDialogWindow(WindowHandle dialog)
{
    platShowWindow(dialog, kSwShow);
    PlatDialogState* state = findDialogState(dialog);
    if (!state)
        return;
    WindowHandle first = state->pendingFocus;
    state->pendingFocus = kNoWindow;
    if (first && platIsWindow(first)) {
        platSetFocus(first);
        // An edit that gets the focus this way has its text selected.
        if (platSendMessage(first, kMsgGetDlgCode, 0, 0) & kDlgcHasSetSel)
            platSendMessage(first, kEmSetSel, 0, -1);
    }
}

WindowHandle platCreateDialog(int32_t templateId, WindowHandle owner,
                              PlatDialogProc procedure, intptr_t initParam)
{
    const PlatDialogTemplate* dialogTemplate = platFindDialogTemplate(templateId);
    if (!dialogTemplate)
        return kNoWindow;
    WindowHandle dialog = makeDialogWindow(dialogTemplate, owner, procedure, initParam, 0);
    if (dialog && (dialogTemplate->style & kWsVisible))
        showDialogWindow(dialog);
    return dialog;
}

// Dialog keys of a modal dialog, applied before dispatch.
static int filterDialogKeys(PlatModalLoop* loop, const PlatMessage* message)
{
    return platIsDialogMessage(loop->window, message);
}

intptr_t platDialogBox(int32_t templateId, WindowHandle owner, PlatDialogProc procedure,
                       intptr_t initParam)
{
    const PlatDialogTemplate* dialogTemplate = platFindDialogTemplate(templateId);
    if (!dialogTemplate)
        return kDialogFailed;
    WindowHandle focus = platGetFocus();
    WindowHandle top = platIsWindow(owner) ? platGetAncestorTop(owner) : kNoWindow;
    WindowHandle dialog = makeDialogWindow(dialogTemplate, top, procedure, initParam, 1);
    if (!dialog)
        return kDialogFailed;
    PlatDialogState* state = findDialogState(dialog);
    intptr_t result = 0;
    if (state && state->ended) {
        result = state->result;   // ended while it was being initialised
    } else if (state) {
        showDialogWindow(dialog);
        PlatModalLoop loop = {};
        loop.kind = kModalDialog;
        loop.id = templateId;
        loop.caption = dialogTemplate->caption;
        loop.style = dialogTemplate->style;
        loop.window = dialog;
        loop.owner = top;
        loop.filterMessage = filterDialogKeys;
        loop.defaultResult = 2;   // Cancel when the loop has to end without an answer
        state->loop = &loop;
        result = platRunModalLoop(&loop);
        state = findDialogState(dialog);
        if (state) {
            state->loop = nullptr;
            if (state->ended)
                result = state->result;
        }
    }
    if (platIsWindow(dialog))
        platDestroyWindow(dialog);
    if (top && platIsWindow(top))
        platSetActiveWindow(top);
    if (platIsWindow(focus))
        platSetFocus(focus);
    return result;
}

int platEndDialog(WindowHandle dialog, intptr_t result)
{
    PlatDialogState* state = findDialogState(dialog);
    if (!state)
        return 0;
    state->ended = 1;
    state->result = result;
    if (state->loop)
        platEndModalLoop(state->loop, result);
    else if (!state->modal)
        platShowWindow(dialog, kSwHide);
    return 1;
}
