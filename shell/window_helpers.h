// Thin window helpers: the model view's drawing area, placement, size,
// caption and visibility changes made under the quiet-update flag, parking a window off
// screen, rectangles of the frame and the screen, hit tests and the per-window record.
// Called by the documents, the result and educational windows and the panels.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "shell/shell.h"

extern int32_t gViewScrollStep[2]; // scroll steps (x, y) in pixels of the view windows; (10, 10) once the main view opens

// The drawing area of the model view; while no view is open, the area the view will have
// when it opens (so a model read before its view still gets a view centred in it).
PlatRect getMainViewDrawArea();
// The model view's place in the frame's client area: right of the standard palette, or
// below the extended palette's strip, filling the rest.
void placeMainView(int32_t* left, int32_t* top, int32_t* width, int32_t* height);

// Brings the window to the top of the stacking order; quiet. Returns the platform flag.
bool raiseWindowQuietly(WindowHandle window);
// Destroys the window when there is one; quiet.
void closeWindowQuietly(WindowHandle window);
void closeWindowQuietlyB(WindowHandle window);
// Invalidates the client area without erasing, shows the window and updates it at once.
void repaintWindow(WindowHandle window);
void hideWindowNow(WindowHandle window);
// Moves the window to (x, y) keeping its size and stacking order; a foreground flag of 1
// also brings it to the foreground and activates it; quiet.
void moveWindowQuietly(WindowHandle window, int32_t x, int16_t y, int16_t foreground);
// Sets the size keeping position and stacking order; without the redraw flag nothing is
// redrawn; quiet.
void resizeWindowQuietlyB(WindowHandle window, int16_t width, int16_t height, int16_t redraw);
// Moves a window whose left edge is below 2500 by 5000 pixels right and down; quiet.
void parkWindowOffScreen(WindowHandle window);
// Moves a window whose left edge is beyond 2500 by 5000 pixels left and up; quiet.
void unparkWindow(WindowHandle window);
// Sets the caption; quiet. Returns the platform flag.
bool setWindowTitle(WindowHandle window, const char* text);

PlatRect readWindowBounds(WindowHandle window);        // window rectangle, screen coordinates
PlatRect readWindowBoundsQuietly(WindowHandle window); // the same under the quiet flag
PlatRect getWindowSizeRect(WindowHandle window);       // (0, 0, width, height)
void getFrameClientRect(PlatRect* rect);               // client rectangle of the frame window
// The frame's client rectangle with its left set to 87 and its top to 41.
void getMainViewPlacementRect(PlatRect* rect);
int16_t getScreenWidth();
int16_t getScreenHeight();
// The window under the screen point (kNoWindow for none) into `window`; returns 0.
int findWindowAtPoint(PackedPoint point, WindowHandle* window);
WindowHandle getActiveWindowHandle();
WindowHandle getParentWindow(WindowHandle window);
// Marks the whole client area as painted.
void validateWholeWindow(WindowHandle window);
// Attaches a zero-filled 16-byte record as the window's user data; getWindowRecord reads
// it back (null when none) and freeWindowRecord frees it when the window's owner closes it.
void attachWindowRecord(WindowHandle window);
void* getWindowRecord(WindowHandle window);
void freeWindowRecord(WindowHandle window);
