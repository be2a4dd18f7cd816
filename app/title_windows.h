// The start-up title windows ("TitleWindow" and the unused "TitleWindow_OLD"): the
// module's picture and caption, closed by time, mouse moves or focus loss. Made by
// createTitleWindow (app/startup.h) during the start-up defaults.
#pragma once

#include <cstdint>

#include "platform/types.h"

extern uint32_t gTitleCreatedTick; // tick count (ms) when the title window was made
extern int16_t gTitleEventCount;   // mouse moves and focus losses seen, from 1
extern uint8_t gTitlePainted;      // the picture and caption have been drawn

intptr_t titleWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t oldTitleWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
// Deletes the picture and destroys the window quietly; clears gTitleWindow.
void closeTitleWindow(WindowHandle window);

// Paints a program picture (title window, About box): a shaded face of the colour
// (0x00RRGGBB) with a frame, the name in large letters and a line below it. Returns 1.
int paintProgramPicture(PlatImage* image, const char* name, const char* line, uint32_t face);
