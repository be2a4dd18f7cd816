// The drawing grid's scale and pitch and the tolerances derived from them: the pick
// tolerance, the model's coincidence tolerance and the view's base scale. Recomputed
// when a model is reset and when the grid or Tolerance preferences are applied.
#pragma once

#include <cstdint>

extern double gGridScale;         // model length of one grid step ("Scale"), 1e-6..1e10
extern int16_t gGridPitch;        // the same step in screen pixels ("Pitch"), 1..128
extern double gCoincidenceFactor; // "Grid precision  X" of the Tolerance preferences
extern double gGridPickTolerance; // scale / pitch x 0.05: the model length of a pick
extern double gViewBaseScale;     // pixels per model unit at the base zoom (pitch / scale)

// Recomputes gGridPickTolerance, gCoincidenceTolerance and gViewBaseScale from the grid
// scale, pitch and precision factor.
void updateViewScaleTolerances();
