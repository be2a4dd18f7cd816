// The cursor point recorded by the polling functions and the window under it, with the
// conversions into that window's client coordinates. Read by picking, the element
// locators and the drag loops of the edit modes.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "shell/shell.h"

extern PackedPoint gCursorPoint;  // cursor point (screen coordinates) of the message polled last
extern WindowHandle gHoverWindow; // window under gCursorPoint at the last successful poll; kNoWindow when none

PackedPoint getCursorInHoverWindow();
// The cursor of the last poll in the window's client coordinates (screen ones for kNoWindow).
PackedPoint getCursorInWindow(WindowHandle window);
void getCursorInHoverWindowShorts(int32_t* point);
