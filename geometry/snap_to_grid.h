// Snapping of picked window points to the drawing grid: the plane point under the cursor
// rounded to the grid, its subdivisions or a fine fraction of a step that follows the
// cursor, and to the origin lines when nearer; the grid planes following a drawing drag.
// Called by the drawing modes, the 3-D cursor, the reshape drags and the point picks.
#pragma once

#include <cstdint>

#include "shell/shell.h" // PackedPoint

extern uint8_t gStickToGrid;         // Edit > "Stick To Grid" (item 24)
extern uint8_t gStickToCurveEnd;     // Edit > "Stick To Curve End" (item 25): the key points
extern uint8_t gStickToNode;         // Edit > "Stick To Node" (item 26): nodes in use
extern uint8_t gStickToControlPoint; // Edit > "Stick To Control Point" (item 27): stored points
extern int16_t gGridSnapPlaneIndex;  // quadrant of the last point placed by a drawing mode; -1 none
extern uint8_t gGridChangedInDrag;   // the planes or the range changed during a drawing drag
extern uint8_t gLastPlaneFlags[3];   // XY, YZ, ZX as autoAdjustGridPlanes last left them

extern const int16_t kNiceDivisions[12]; // 1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000

// The 3-D cursor's snap: 1 with a point (window pixels and model point), 0 when no plane
// lies under the cursor. *quadrant: the quadrant in use, -1 to look it up (set to -1 and 0
// returned when the point has left it). *stuck: set when the point landed on a grid node.
int snapPointToGrid(PackedPoint point, int16_t* quadrant, int32_t window[2], double model[3], uint8_t* stuck);
// The drawing modes' snap: keeps the quadrant once chosen, accepts points outside the
// range, and lets the grid planes follow the point.
int snapDrawingPointToGrid(PackedPoint point, int16_t* quadrant, int32_t window[2], double model[3],
                           uint8_t* stuck);
// The unrounded plane point under the cursor as window x, y and depth; true inside the range.
bool pickPlanePointAsWindowPoint(PackedPoint point, int16_t* quadrant, double out[3]);
// Switches the planes and grows the range so that the grid follows a drawing drag.
void autoAdjustGridPlanes(int quadrant, int p, int s, int normal, const double point[3]);
