// The text window: a small child of the frame that shows one line of text at a given line
// number (the tool palette code shows lines with it). Defined in shell/text_window.cpp.
#pragma once

#include <cstdint>

#include "platform/types.h"

const int kTextWindowCapacity = 256; // bytes of the text window's buffer

extern WindowHandle gTextWindow;                  // the text window; kNoWindow before it is made
extern uint8_t gTextWindowOpen;                   // 1 while the text window exists
extern char gTextWindowText[kTextWindowCapacity]; // the line shown in the text window
extern int16_t gTextWindowLine;                   // line number (1-based) the text is shown at

// The text window's procedure: paints the line; while gQuietUpdate is set every message
// goes to the default procedure.
intptr_t textWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
// Registers the class "text window" and creates the text window once; nothing while open.
void createTextWindow();
// Opens the text window if needed and shows the text ("Blank text" for null) at the line.
void showTextLine(const char* text, int16_t line);
