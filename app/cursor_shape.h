// The cursor shape by window, edit mode and the object under the mouse. No window class
// has a cursor of its own: every recorded cursor point comes here. Called by the message
// pump and polls, the frame, the model view and the palette's mouse-tracking windows.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "shell/shell.h"

extern uint8_t gCursorBusy;         // 1 while updateCursorShape runs; nested calls return at once
extern PackedPoint gLastHoverPoint; // cursor point of the last hover pick or window tip
extern uint8_t gHoverActive;        // the cursor is over the model view's drawing area in a hover mode

// Sets the cursor for the screen point: the forced cursor, or by the window under the
// point, the edit mode and command and the open panels; runs the hover pick in the model
// view and restores the current selection's information when the cursor leaves.
void updateCursorShape(PackedPoint point);
// True when the current tool panel is the property, load condition, boundary, field
// condition or local axis panel.
bool isAttributePanelCurrent();
// True when the window is one of those panels or the dynamic motion panel.
bool hasListHoverTips(WindowHandle window);
// For a point in the model view's client coordinates: the cross in the drawing modes, the
// hand in the section sketch mode, else (and outside the drawing area) the arrow.
void setCursorForDrawArea(PackedPoint point);
// Over the palette with object tips on: writes the current mode's object number back into
// the palette fields when they show this mode's picks.
void showPaletteFieldPick();
// "YieldSurfRight" while the mouse is over a contour line in the contour-marking mode,
// else the arrow.
void setContourMarkCursor();
