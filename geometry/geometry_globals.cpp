// ============================== Geometry globals ==============================
// The words of the geometry folder that are nothing but storage: the drawing grid's
// subdivision, the construction plane switch, the reshape flag of a new primitive and the
// line-constraint tool window. Owner: each section names the code that changes its words;
// the declarations are in geometry/grid.h and geometry/drawing_modes.h. Lifetime: the run.
#include "geometry/drawing_modes.h"
#include "geometry/grid.h"

// ==== Grid subdivision (Grid Setting dialog and the function keys; read by snapping) ======

int16_t gGridSubdivisions = 0;  // subdivisions of one grid step
uint8_t gGridSubdivisionOn = 0; // snapping to the subdivisions is in use

// ==== Construction plane (the plane commands) ==============================================
// gConstructionPlaneActive is kept with the grid state in view/view_globals.cpp.

// ==== Primitive reshape (the primitive drawing modes) ======================================

uint8_t gReshapingNewPrimitive = 0; // no primitive being reshaped

// ==== Line-constraint tool window (its opener sets it, its clean-up clears it) =============

WindowHandle gLineConstraintPanel = kNoWindow; // closed until a line-constraint command opens it
