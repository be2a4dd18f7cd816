// The window procedures of the program's drawing windows: the model view ("MainWindow"),
// the auxiliary windows ("AuxWindow": educational, adaptive-process, animation and other
// result views), the aerial view ("AerialWindow") and the small text window that shows
// one line of text. Presses go to the mouse dispatch by window, paints to the paint
// dispatch, closes to the close dispatch. Registered and created by the start-up.
#pragma once

#include <cstdint>

#include "platform/types.h"

const uint32_t kMainViewDoubleClickTime = 800; // double-click time the model view sets, milliseconds
const int kTextWindowCapacity = 256;           // bytes of the text window's buffer

// ---- Globals (shell/view_windows.cpp, shell/aerial_window.cpp, shell/text_window.cpp) ----
extern uint8_t gMainViewReady;    // presses in the model view count only while set (cleared during its creation)
extern uint8_t gAerialSizing;     // set by a user resize of the aerial window until its next size message
extern WindowHandle gTextWindow;  // the text window; kNoWindow before it is made
extern uint8_t gTextWindowOpen;   // 1 while the text window exists
extern char gTextWindowText[kTextWindowCapacity]; // the line shown in the text window
extern int16_t gTextWindowLine;   // line number (1-based) the text is shown at

// Window procedures: (window, message, wParam, lParam) -> 0 for handled messages, else the
// default procedure's result. While gQuietUpdate is set every message goes to the default.
intptr_t mainViewWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t auxWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t aerialWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t textWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// The auxiliary windows' size step: refreshes the port of the active educational window
// and drops the stored size of the System Equations window when it is open.
void handleAuxWindowSize(WindowHandle window, int32_t width, int32_t height);

// Registers the class "text window" and creates the text window once; nothing while open.
void createTextWindow();
// Opens the text window if needed and shows the text ("Blank text" for null) at the line.
void showTextLine(const char* text, int16_t line);
