// The brackets every picture of the main view is drawn between: by the drawing target the
// picture goes straight to the window, into an offscreen buffer that is then copied to the
// window, into a buffer the caller keeps (capture), or nowhere (the printer is the port).
// Called by every picture routine of the view and the result displays.
#pragma once

#include "shell/offscreen_buffers.h"

// Opens the picture: the window or the buffer becomes the port, cleared when asked.
void beginViewDrawing(OffscreenBuffer* buffer, bool clear);
// Closes it: the window bracket ends, or the buffer is copied to the main view.
void endViewDrawing(OffscreenBuffer buffer);
// Closes it without copying the buffer (after OpenGL pictures and self-shown buffers).
void endViewDrawingNoCopy();
// Switches between direct drawing (target 0) and buffered drawing (target 1).
void toggleOffscreenDrawing();
