// State of one dialog made by the dialog manager, kept in the window's dialog-data slot,
// and the helpers the dialog files share. Private to platform/dialog*.cpp.
#pragma once

#include "platform/dialog.h"
#include "platform/modal.h"

struct PlatDialogState {
    PlatDialogProc procedure;       // the program's dialog procedure
    const PlatDialogTemplate* dialogTemplate; // template it was made from
    intptr_t messageResult;         // result stored for the message being handled
    int32_t defaultId;              // id set by the set-default-id message, 0 for none
    GdiHandle font;                 // dialog font given to every control (owned)
    int32_t baseUnitX;              // average character width of the font, pixels
    int32_t baseUnitY;              // character height of the font, pixels
    int modal;                      // run by platDialogBox
    int ended;                      // platEndDialog was called
    intptr_t result;                // result given to platEndDialog
    PlatModalLoop* loop;            // the modal loop while it runs, else null
    intptr_t initParam;             // lParam of the init message
    WindowHandle pendingFocus;      // control to focus once shown, kNoWindow for none
};

PlatDialogState* findDialogState(WindowHandle dialog);   // null for a non-dialog

// Pixel rectangles of the template's items in client coordinates (auto layout where an
// item has none) and the client size; `rects` holds itemCount entries.
void layoutDialogItems(const PlatDialogTemplate* dialogTemplate, int32_t baseUnitX,
                       int32_t baseUnitY, PlatRect* rects, int32_t* clientWidth,
                       int32_t* clientHeight);
// Dialog units to pixels with the base units.
int32_t dialogUnitsToPixelsX(int32_t units, int32_t baseUnitX);
int32_t dialogUnitsToPixelsY(int32_t units, int32_t baseUnitY);

// Makes the dialog window (hidden) and its controls from a template that need not be
// registered, and sends the init message; kNoWindow on failure. The message boxes build
// their own templates this way.
WindowHandle makeDialogWindow(const PlatDialogTemplate* dialogTemplate, WindowHandle owner,
                              PlatDialogProc procedure, intptr_t initParam, int modal);
// Shows a dialog made by makeDialogWindow and gives the focus its init message asked for.
void showDialogWindow(WindowHandle dialog);
