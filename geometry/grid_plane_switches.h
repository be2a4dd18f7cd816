// The switches of the drawing grid's display: the grid shown, the three grid planes and the
// 3-D cursor, with the commands that show, hide, save and restore them around other work
// (the palette's toggle buttons, the drawing and selection modes, the camera view and the
// construction planes). Read by the palette rules, the redraw and the point snapping.
#pragma once

#include <cstdint>

extern uint8_t gGridShown;        // the grid planes are drawn
extern uint8_t gXyPlaneShown;     // the XY plane (plane index 0, normal Z) is on; tool button 31
extern uint8_t gYzPlaneShown;     // the YZ plane (plane index 1, normal X) is on; tool button 32
extern uint8_t gZxPlaneShown;     // the ZX plane (plane index 2, normal Y) is on; tool button 33
extern uint8_t g3dCursorOn;       // the 3-D cursor is on; tool button 30
extern uint8_t gAutoGridSwitching; // lets toggleGridSuppression and setGridSuppressedFlag act

// The names the palette and view code give the same switches.
extern uint8_t& gThreeDCursorOn;  // g3dCursorOn
extern uint8_t& gGridPlanesShown; // gGridShown
extern uint8_t& gGridPlaneXOn;    // gYzPlaneShown: the plane across the x axis
extern uint8_t& gGridPlaneYOn;    // gZxPlaneShown: the plane across the y axis
extern uint8_t& gGridPlaneZOn;    // gXyPlaneShown: the plane across the z axis

// flag 1 hides the grid, 0 shows it; redraws only when the flag changed; nothing at all
// while gAutoGridSwitching is clear.
void toggleGridSuppression(int16_t flag);
// The same change without a redraw.
void setGridSuppressedFlag(int16_t flag);
// Set or clear gGridShown whatever gAutoGridSwitching says; redraw when asked and changed.
void showDrawingGrid(int16_t redraw);
void hideDrawingGrid(int16_t redraw);
// Inverts gGridShown and redraws.
void toggleGridShown();

// The palette's toggle buttons 30 to 33.
void toggle3dCursor();
void toggleXyGridPlane();
void toggleYzGridPlane();
void toggleZxGridPlane();

// The flag of plane k (0 XY, 1 YZ, 2 ZX); false for another index.
bool isGridPlaneShown(int k);
// Non-zero: saves the argument and the three plane flags and clears the flags; 0 restores them.
void saveOrRestoreGridFlags(int16_t save);
// Around a construction plane: save the range, the working origin and the five flags, and
// put them back (with `buttons` set, the tool buttons 31, 32, 33 and 30 follow).
void saveGridStateForPlane();
void restoreGridStateAfterPlane(int16_t buttons);
// The plane flags as saved at the start of a drag or a construction plane (XY, YZ, ZX).
void getSavedPlaneFlags(uint8_t flags[3]);
