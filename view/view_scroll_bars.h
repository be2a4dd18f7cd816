// Scroll bars of the model view and the picture windows: the bars follow the box of
// everything drawn in the last picture together with the visible drawing area, and a
// scroll moves the picture (for the model view: its pan offset) and redraws it. Called by
// the redraw of the model view and the view windows' scroll messages.
#pragma once

#include <cstdint>

#include "platform/types.h"

extern int32_t gMainViewLineSteps[2]; // pixels per line step of the model view's bars (x, y)

// Sets both bars of the window from its picture extent and its drawing area.
void updateViewScrollBars(WindowHandle window);
// The picture's extent along the axis (0 x, 1 y) in window pixels.
void getScrollExtent(WindowHandle window, int axis, int32_t* minimum, int32_t* maximum);
// Set the bar's range, page (the drawing area's width or height) and position, each value
// taken as a signed 16-bit pixel; only for the model view and the educational picture
// windows.
void setHorizontalScrollBar(WindowHandle window, int32_t minimum, int32_t maximum, int32_t position);
void setVerticalScrollBar(WindowHandle window, int32_t minimum, int32_t maximum, int32_t position);
// The new position of a scroll request (kSb* code of the message, thumb position); true
// when it differs from the bar's current position.
bool computeScrollPosition(WindowHandle window, int axis, int request, int32_t thumb, int16_t* position);
// Moves the window's picture to the bar position and redraws it.
void applyScrollPosition(WindowHandle window, int axis, int32_t position);
