// The result display's view of the model: the two Hide modes that leave only surface or
// only line elements in view, and the switch to the large-model display after meshes
// were added or removed.
#pragma once

#include <cstdint>

const int kLargeModelElements = 100000; // element count above which the large-model display is used

extern uint8_t gHideExceptSurfaceElements; // Hide menu "Except Surface Elements" is on
extern uint8_t gHideExceptLineElements;    // Hide menu "Except Line Elements" is on
extern uint8_t gLargeModelDisplay;         // the result display uses its large-model setting

// Counts the elements of all surface and volume meshes; above kLargeModelElements the
// large-model display goes on, at or below it off. Returns the count (0 for none).
int adjustDisplayForModelSize(int16_t grown);
