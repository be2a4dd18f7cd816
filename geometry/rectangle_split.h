// Replacing a rectangle curve by its four sides. Called by the region builder before it
// gathers the shown curves, and by the region-boundary selection.
#pragma once

#include "core/records.h"

// Appends four line curves between consecutive corners of the rectangle's point array
// (key points found or added through the coincidence search, selection mark set, the
// rectangle's layer and display record), then removes the rectangle from the curve
// table and frees it.
void splitRectangleIntoLines(CurveRecord* rectangle);
