// The brackets every picture of the main view is drawn between: by the drawing target the
// picture goes straight to the window, into an offscreen buffer that is then copied to the
// window, into a buffer the caller keeps (capture), or nowhere (the printer is the port).
// Called by every picture routine of the view and the result displays.
#pragma once

#include "shell/offscreen_buffers.h"

// Opens the picture: the window or the buffer becomes the port, cleared when asked.
void beginViewDrawing(OffscreenBuffer* buffer, bool clear);
// Closes it: the window bracket ends, or the buffer is copied to the main view and the
// cursor marks are renewed; nothing while printing, capturing or inside an OpenGL frame.
void endViewDrawing(OffscreenBuffer buffer);
// Closes it without copying the buffer (after OpenGL pictures and self-shown buffers);
// the cursor marks are renewed under the buffered target.
void endViewDrawingNoCopy();
// Switches between direct drawing (target 0) and buffered drawing (target 1).
void toggleOffscreenDrawing();
// The quick redraw after a zoom or pan step: the last picture stretched into the view
// buffer and presented, the screen positions of the nodes in use (and of the corners of
// the kept contour faces) refreshed, and the overlays drawn (without line elements while a
// member diagram is shown).
void quickRedrawAfterZoom();
// Called by drawing code of other views after view drawing; does nothing.
void unusedViewStub();
