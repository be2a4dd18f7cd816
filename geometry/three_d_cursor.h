// The 3-D cursor: a point that Ctrl-drag moves over the grid planes, caught by key points,
// stored points and nodes within the pick distance or else snapped to the grid, drawn with
// lines dropped onto the three grid planes and the subdivision lines of its grid cell.
// Called by the model view's Ctrl press, the drawing modes and the hover repaint.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Runs the Ctrl-drag until the mouse button is released.
void track3dCursor();
// The Ctrl gesture of the model view: track3dCursor; always true (the press is taken).
bool dragGridCursorWithCtrl();
// Presents the view buffer again and draws the overlays of the 3-D cursor and the drawing.
void refresh3dCursorDisplay();
// The drops from the point onto the three grid planes (3-D cursor on only).
void draw3dCursorLines(const double point[3]);
// The subdivision lines of the grid cell holding the point (subdivision on only).
void drawCellSubdivisionLines(const double point[3]);
// Grows `rect` by the window end points of those lines with a margin of 2 pixels.
void boundCellSubdivisionLines(const double point[3], PlatRect* rect);
