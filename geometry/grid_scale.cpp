// Tolerances that follow the grid: two points coincide within 1/400 of a pixel's model
// length at the base zoom with the default precision. The zoom does not change them.
#include "geometry/grid_scale.h"

#include "core/coincidence.h"
#include "view/view_state.h"

double gGridScale = 1.0;             // default grid preference
int16_t gGridPitch = 16;             // default grid preference
double gCoincidenceFactor = 0.05;    // default Tolerance preference
double gGridPickTolerance = 1.0 / 16 * 0.05; // kept in step by updateViewScaleTolerances
double gGridMinimum[3] = {0.0, 0.0, 0.0}; // set by the grid's reset to the window
double gGridMaximum[3] = {0.0, 0.0, 0.0}; // set by the grid's reset to the window
double gGridOffset[3] = {0.0, 0.0, 0.0};  // cleared by the view reset
double gGridOrigin[3] = {0.0, 0.0, 0.0};  // cleared by the view reset
int16_t gGridBelowXAxis = 0;              // the grid area lies below the x axis
int16_t gGridState = 0;                   // 4 after the view reset
double gGridPlanePosition[3] = {0.0, 0.0, 0.0}; // moved by the grid-plane commands

void updateViewScaleTolerances()
{
    int16_t pitch = gGridPitch > 0 ? gGridPitch : 1;
    gGridPickTolerance = gGridScale / pitch * 0.05;
    gCoincidenceTolerance = gGridPickTolerance * gCoincidenceFactor;
    gZoomBaseScale = gGridScale > 0.0 ? pitch / gGridScale : 0.0;
    updateZoomScale();
}
