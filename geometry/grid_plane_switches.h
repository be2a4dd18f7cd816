// The switches of the 3-D cursor and the drawing grid's planes, toggled by the palette's
// toggle buttons and read by the palette rules, the redraw and the point snapping.
#pragma once

#include <cstdint>

extern uint8_t gThreeDCursorOn;  // the 3-D cursor is shown
extern uint8_t gGridPlanesShown; // the drawing grid's planes are shown
extern uint8_t gGridPlaneXOn;    // the plane across the x axis (the YZ plane) is on
extern uint8_t gGridPlaneYOn;    // the plane across the y axis (the ZX plane) is on
extern uint8_t gGridPlaneZOn;    // the plane across the z axis (the XY plane) is on
