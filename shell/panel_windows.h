// Modeless panels and the window helpers around them: the first panel-slot global,
// opening a panel from a dialog template, and the quiet hide/destroy/text helpers.
// Called by the core progress window and the commands that open tool panels.
#pragma once

#include <cstdint>

#include "platform/types.h"

extern WindowHandle gCurrentToolPanel; // the modeless panel in the first panel slot; kNoWindow when empty

// Where a panel goes when it opens: the screen point of its top-left corner.
struct PanelPlacement {
    int16_t x; // screen x of the panel's left edge
    int16_t y; // screen y of the panel's top edge
};

// Creates the panel from the dialog template as a modeless dialog owned by the main view,
// sets its title under the quiet-update flag, moves it to the placement (left where the
// layer put it when null) and shows it. Returns the panel, kNoWindow when it could not be made.
WindowHandle openPanelDialog(int16_t templateId, const char* title,
                             const PanelPlacement* placement);

// The dialog procedure every panel shares: everything goes to the default dialog handling.
intptr_t panelDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                         intptr_t lParam);

// Destroys the window under the quiet-update flag; the platform result, 0 for no handle.
int destroyWindowQuietly(WindowHandle window);

// Hides the window.
void hideWindow(WindowHandle window);

// Sets the text of a dialog item under the quiet-update flag; 1 on success, 0 otherwise.
int setDialogItemText(WindowHandle dialog, int32_t item, const char* text);
