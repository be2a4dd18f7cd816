// The function keys F1 to F11 over the model view: a grid subdivision count in the drawing,
// reshape, move and grid modes, a division count for the selected curves in curve
// selection. Called by the keyboard hook.
#pragma once

#include <cstdint>

// Function key n (1..11): in edit modes 1-9, 19, 20, 22, 24, 28, 30 and -51 the grid
// subdivision count becomes n (the view redrawn when it changed and the grid is shown); in
// curve selection (11) the division count becomes n and the selected curves are divided at
// once, as a whole with Alt held; other modes nothing.
void applyFunctionKey(int16_t n);
