// The Line menu (menu 511) that the Line drawing mode puts in the bar: the constraint of the
// next straight lines. Only "No Contraint" is in the program; the constrained lines (angle
// to an axis, parallel, normal, tangent or angled to a base curve) come with their tool
// window. Called by the menu dispatcher and the menu states.
#pragma once

#include <cstdint>

// Menu 511's handler: the constraint of the item at the 1-based position.
void lineMenuCommand(int16_t position);
// True for the items whose constraint is in the program.
bool isLineMenuItemBuilt(int16_t position);
