// Tolerances that follow the grid: two points coincide within 1/400 of a pixel's model
// length at the base zoom with the default precision. The zoom does not change them.
#include "geometry/grid_scale.h"

#include "core/coincidence.h"

double gGridScale = 1.0;             // default grid preference
int16_t gGridPitch = 16;             // default grid preference
double gCoincidenceFactor = 0.05;    // default Tolerance preference
double gGridPickTolerance = 1.0 / 16 * 0.05; // kept in step by updateViewScaleTolerances
double gViewBaseScale = 16.0;        // kept in step by updateViewScaleTolerances

void updateViewScaleTolerances()
{
    int16_t pitch = gGridPitch > 0 ? gGridPitch : 1;
    gGridPickTolerance = gGridScale / pitch * 0.05;
    gCoincidenceTolerance = gGridPickTolerance * gCoincidenceFactor;
    gViewBaseScale = gGridScale > 0.0 ? pitch / gGridScale : 0.0;
}
