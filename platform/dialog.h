// Dialogs of the layer: the template registry (templates are tables in code, items in
// dialog units, laid out automatically where an item has no rectangle), modal and
// modeless dialogs run by a dialog procedure, the default dialog handling (default
// button, close as cancel, stored notify results), the dialog keys (Tab, arrows in radio
// groups, Return, Escape, mnemonics) and the item helpers. Called by every dialog of the
// program, the panels and the message boxes.
#pragma once

#include <cstdint>

#include "platform/message.h"
#include "platform/types.h"

// A dialog procedure: nonzero when it handled the message (for the init message: nonzero
// gives the focus to the first tab stop).
typedef intptr_t (*PlatDialogProc)(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                   intptr_t lParam);

// Dialog messages.
const uint32_t kDmGetDefId = 0x0400;   // answer: MAKELONG(id, kDcHasDefId), 0 for none
const uint32_t kDmSetDefId = 0x0401;   // wParam: id of the new default push button
const uint32_t kDlgcMessage = 0x0087;  // same as kMsgGetDlgCode

// Dialog styles of a template (besides kWs*).
const uint32_t kDsModalFrame = 0x0080;
const uint32_t kDsSetFont = 0x0040;
const uint32_t kDsCentre = 0x0800;

// Answer of a dialog box whose template is missing.
const intptr_t kDialogFailed = -1;

// One item of a template. A rectangle of all zeros is laid out automatically.
struct PlatDialogItem {
    const char* className;   // kClass* name ("Button", "Static", "Edit", ...)
    int32_t id;              // control id (65535 for an unnamed static)
    const char* text;        // caption or initial text, may be null
    uint32_t style;          // class style bits with kWs* bits (kWsChild and kWsVisible
                             // are implied)
    int32_t x, y;            // dialog units from the client's top-left
    int32_t width, height;   // dialog units; both 0 with x, y 0: laid out automatically
};

// A template: a table in code, registered once; the registry keeps the pointer.
struct PlatDialogTemplate {
    int32_t id;                  // template id the program refers to
    uint32_t style;              // kWs* and kDs* bits of the dialog window
    const char* caption;         // title bar text
    const char* fontFace;        // "MS Sans Serif" when null
    int32_t fontPoints;          // 8 when 0
    int32_t width, height;       // client size in dialog units; 0: from the layout
    const PlatDialogItem* items; // the controls, in tab order
    int itemCount;               // entries in items
};

// ---- Registry ----
// Registers a template (a later one with the same id replaces it); 1, 0 for a null one.
int platRegisterDialogTemplate(const PlatDialogTemplate* dialogTemplate);
int platRegisterDialogTemplates(const PlatDialogTemplate* templates, int count);
const PlatDialogTemplate* platFindDialogTemplate(int32_t id);   // null when unknown
void platClearDialogTemplates();

// ---- Dialogs ----
// Runs a modal dialog over the owner's top-level window until the procedure ends it;
// returns the end result, kDialogFailed when the template is missing or the window
// cannot be made. `initParam` arrives as the init message's lParam.
intptr_t platDialogBox(int32_t templateId, WindowHandle owner, PlatDialogProc procedure,
                       intptr_t initParam);
// Makes a modeless dialog (shown when its template has kWsVisible); kNoWindow when the
// template is missing.
WindowHandle platCreateDialog(int32_t templateId, WindowHandle owner,
                              PlatDialogProc procedure, intptr_t initParam);
// Ends a modal dialog with the result (the dialog goes when its loop ends); for a
// modeless one it only hides it. 1, 0 for a window that is not a dialog.
int platEndDialog(WindowHandle dialog, intptr_t result);
// The default handling of a dialog message (what happens when the procedure answers 0).
intptr_t platDefDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                           intptr_t lParam);
// Stores the result of the message being handled (the notify answer); 1 / 0.
int platSetDialogResult(WindowHandle dialog, intptr_t result);
// Applies the dialog keys to a message meant for the dialog or its controls; 1 when
// taken (the message must then not be dispatched again).
int platIsDialogMessage(WindowHandle dialog, const PlatMessage* message);
// Converts a rectangle from dialog units of the dialog's font to pixels (in place).
int platMapDialogRect(WindowHandle dialog, PlatRect* rect);
// Whether the window is a dialog made by the layer.
int platIsDialog(WindowHandle window);
// The dialog font (a drawing-layer font handle) given to every control of the dialog.
GdiHandle platGetDialogFont(WindowHandle dialog);
// Next or previous control with a tab stop / in the same group (wrapping); kNoWindow.
WindowHandle platGetNextDlgTabItem(WindowHandle dialog, WindowHandle control, int previous);
WindowHandle platGetNextDlgGroupItem(WindowHandle dialog, WindowHandle control, int previous);

// ---- Item helpers ----
intptr_t platSendDlgItemMessage(WindowHandle dialog, int32_t id, uint32_t message,
                                uintptr_t wParam, intptr_t lParam);
int platSetDlgItemText(WindowHandle dialog, int32_t id, const char* text);   // 1 / 0
// Copies the item's text (at most size - 1 characters); returns the length copied.
int platGetDlgItemText(WindowHandle dialog, int32_t id, char* buffer, int size);
// Writes the value in decimal (unsigned when `isSigned` is 0); 1 / 0.
int platSetDlgItemInt(WindowHandle dialog, int32_t id, uint32_t value, int isSigned);
// Reads the item's text as an integer: leading blanks, an optional '-' (signed only),
// digits up to the end; anything else, or a value out of range, fails: 0 with *ok 0.
uint32_t platGetDlgItemInt(WindowHandle dialog, int32_t id, int* ok, int isSigned);
// Check states: 0 unchecked, 1 checked, 2 indeterminate.
int platCheckDlgButton(WindowHandle dialog, int32_t id, int state);           // 1 / 0
int platIsDlgButtonChecked(WindowHandle dialog, int32_t id);                  // 0 for none
// Checks `checkId` and unchecks the other radio buttons with ids first..last; 1 / 0.
int platCheckRadioButton(WindowHandle dialog, int32_t firstId, int32_t lastId,
                         int32_t checkId);
