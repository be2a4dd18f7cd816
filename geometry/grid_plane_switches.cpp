// The 3-D cursor and grid-plane switches; all off at start-up. Written by the toggle
// commands of the palette, read by the palette rules and the drawing.
#include "geometry/grid_plane_switches.h"

uint8_t gThreeDCursorOn = 0;  // off until button 30 turns it on
uint8_t gGridPlanesShown = 0; // off until a grid plane is turned on
uint8_t gGridPlaneXOn = 0;    // YZ plane off
uint8_t gGridPlaneYOn = 0;    // ZX plane off
uint8_t gGridPlaneZOn = 0;    // XY plane off
