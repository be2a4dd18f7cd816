// The non-client paint step of windows: frame, caption bar, window scroll bars and menu
// bar, drawn on the whole window when it is shown, sized, moved, restyled, retitled or
// (de)activated. Called by the window system, the scroll bars and the default procedure.
#pragma once

#include <cstdint>

#include "platform/types.h"

const uint32_t kMsgNcPaint = 0x0085;   // paint the non-client area (wParam 1: all of it)

// Caption colours (0x00RRGGBB) of active and inactive windows.
const int kCaptionColourActive = 0;       // bar of the active window (the look's highlight)
const int kCaptionColourActiveText = 1;   // its text
const int kCaptionColourInactive = 2;     // bar of other windows
const int kCaptionColourInactiveText = 3; // their text
uint32_t platGetCaptionColour(int which);

// Asks for the window's non-client area to be painted: now when the window is shown and
// waits for no paint, otherwise at its next begin paint (or validation). Windows without
// a non-client area and invalid handles are left alone. Returns 1 when painted now.
int platRedrawNonClient(WindowHandle window);
// The window and every descendant with a non-client area get the request (a window that
// is shown with its children, a top-level window whose activation changed).
void platRedrawNonClientTree(WindowHandle window);
// The same for the window and its descendants that have a caption (activation).
void platRedrawCaptionTree(WindowHandle window);
// Whether the window's caption is drawn in the active colours: a top-level window that is
// the active one, or a child whose top-level window is.
int platIsCaptionActive(WindowHandle window);

// ---- For the window system ----
// Paints the non-client area now (the default handling of kMsgNcPaint); 1 when painted.
int paintNonClientByDefault(WindowHandle window);
// Sends kMsgNcPaint when a request waits and the window is shown (begin paint, validation).
void flushNonClientRequest(WindowHandle window);
