// The frame window's shared state (its fonts, the last popup menu and palette button, the
// closing flag) and the frame caption. The procedure is app/frame_window.h; the globals
// are defined in shell/shell_globals.cpp, the caption in shell/window_text.cpp. Called by
// the documents and every subsystem that renames the document.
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

// Sets the frame caption to gTitlePrefix followed by the text (cut to fit 255 characters).
void setFrameTitle(const char* text);
