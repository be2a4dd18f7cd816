// What the object information panels ask of the curve and grid code: the redivision of one
// curve by its own weights, and the drawing plane point and 3-D cursor point that a dragged
// node takes. The public header of geometry/ for the service slots (app/services.cpp).
#pragma once

#include <cstdint>

#include "core/records.h"

// Divides the curve chain into `count` elements graded by its two division weights (both 1
// when either is at most 1e-6); the division commands' count and ratio are left as used.
// Line elements, attributes and boundary conditions follow as with Divide, unused nodes are
// purged and the divisions are drawn as Divide draws them. True when divided.
bool redivideCurveByWeights(CurveRecord* curve, int16_t count);
// The chain's division nodes, sub-grid points and line elements removed.
void clearCurveDivisionsForInfo(CurveRecord* curve);
// The model point on the grid plane under a client point of the main view, rounded to the
// grid, with its window position; `onGrid` set when it is a grid node. False when no grid
// plane lies under the point (or the grid is hidden).
bool pointOnDrawingPlaneAtCursor(uint64_t point, int32_t window[2], double model[3], uint8_t* onGrid);
// The 3-D cursor's position while it is on; false while it is off.
bool threeDCursorPoint(double model[3]);
