// The drawing grid's scale and pitch and the tolerances derived from them: the pick
// tolerance, the model's coincidence tolerance and the view's base scale. Recomputed
// when a model is reset and when the grid or Tolerance preferences are applied.
#pragma once

#include <cstdint>

extern double gGridScale;         // model length of one grid step ("Scale"), 1e-6..1e10
extern int16_t gGridPitch;        // the same step in screen pixels ("Pitch"), 1..128
extern double gCoincidenceFactor; // "Grid precision  X" of the Tolerance preferences
extern double gGridPickTolerance; // scale / pitch x 0.05: the model length of a pick
extern double gGridMinimum[3];    // lower corner of the grid area (model units)
extern double gGridMaximum[3];    // upper corner of the grid area (model units)
extern double gGridOffset[3];     // offset of the grid
extern double gGridOrigin[3];     // origin of the grid
extern int16_t gGridBelowXAxis;   // 1: the grid area lies below the x axis
extern int16_t gGridState;        // state code of the grid (4 after the view reset)
extern double gGridPlanePosition[3]; // positions of the grid planes across x, y and z (model units)

// Recomputes gGridPickTolerance, gCoincidenceTolerance and the view's base scale gZoomBaseScale from the grid
// scale, pitch and precision factor, then updates the zoom scale.
void updateViewScaleTolerances();
