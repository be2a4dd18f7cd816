// The frame window: its procedure (creation-time set-up, fitting the model view, routing
// of commands to the tool palette or the menu dispatcher, tool tips, the mouse wheel and
// the end of the program) and the frame caption. Called by the window system, the
// documents and every subsystem that renames the document.
#pragma once

#include <cstdint>

#include "platform/types.h"

extern void* gAccelerators;          // accelerator table "VornexAccelerators": the program has none, so it stays null
extern GdiHandle gSansFont12;        // "MS Sans Serif", height 12, normal weight
extern GdiHandle gArialFont16;       // "arial", height 16, bold
extern GdiHandle gArialFont14;       // "arial", height 14, bold
extern MenuHandle gLastPopupMenu;    // popup menu of the last popup-opening message; the dispatcher looks there first
extern uint8_t gLastToolButton;      // id of the palette button pressed, or whose tip was shown, last
extern uint8_t gModeMenuSuppressed;  // while set the mode option menu of the palette is not shown
extern uint8_t gClosingProgram;      // set once the user confirmed ending the program; every later command posts the quit message

const int kFrameCaptionCapacity = 256; // caption buffer: prefix and text hold at most 255 characters

// The frame window's procedure.
intptr_t frameWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                         intptr_t lParam);
// Sets the frame caption to gTitlePrefix followed by the text (cut to fit 255 characters).
void setFrameTitle(const char* text);
