// Handle of the line-constraint tool window of curve drawing; its opener sets it and its
// clean-up clears it.
#include "geometry/line_constraint_panel.h"

WindowHandle gLineConstraintPanel = kNoWindow; // closed until a line-constraint command opens it
