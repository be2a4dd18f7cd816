// The state of the current pick: the window point picked at, the best distance found so
// far, and what the nearest curve point was. Written by the pick routines and the measuring
// passes of the drawing primitives; read by the selection modes.
#pragma once

#include <cstdint>

#include "shell/shell.h"

extern PackedPoint gPickCursorPoint; // window point of the current pick
extern int32_t gPickDistance;        // best distance so far in pixels
extern double gPickPointZ;           // third model coordinate of the nearest curve point found
extern double gPickedCurvePoint[3];  // model point under the cursor on the last winning segment (curve and line-element selection)
extern int16_t gSearchRangePixels;   // "Search Range" of the Tolerance preferences, pixels (5)
