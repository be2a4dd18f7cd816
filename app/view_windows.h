// The window procedures of the program's drawing windows: the model view ("MainWindow"),
// the auxiliary windows ("AuxWindow": educational, adaptive-process, animation and other
// result views) and the aerial view ("AerialWindow"); the text window is shell's
// (shell/text_window.h). Presses go to the mouse dispatch by window, paints to the paint
// dispatch, closes to the close dispatch. Registered and created by the start-up.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "shell/shell.h"

const uint32_t kMainViewDoubleClickTime = 800; // double-click time the model view sets, milliseconds

// ---- Globals (app/view_windows.cpp, app/aerial_window.cpp) ----
extern uint8_t gMainViewReady;    // presses in the model view count only while set (cleared during its creation)
extern uint8_t gAerialSizing;     // set by a user resize of the aerial window until its next size message

// Window procedures: (window, message, wParam, lParam) -> 0 for handled messages, else the
// default procedure's result. While gQuietUpdate is set every message goes to the default.
intptr_t mainViewWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t auxWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t aerialWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// The auxiliary windows' size step: refreshes the port of the active educational window
// and drops the stored size of the System Equations window when it is open.
void handleAuxWindowSize(WindowHandle window, int32_t width, int32_t height);
