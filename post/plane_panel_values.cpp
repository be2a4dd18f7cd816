// Storage of the plane, contour-level and pierce-line values shown by the coordinate panel.
#include "post/plane_panel_values.h"

uint8_t gParallelPlanesAlongAxis = 1; // along x at start-up
int16_t gParallelPlaneAxis = 0;       // x
double gParallelPlanePosition = 0.0;  // at the origin
double gParallelPlaneRadius = 0.0;    // none
double gPierceLineRatios[2] = {0.5, 0.5}; // the middle of the box
uint8_t gSlicePlaneSet = 0;           // no slice plane until one is set
double gSlicePlanePosition = 0.0;     // at the origin
uint8_t gCrossPointInCoordinates = 1; // coordinates at start-up
double gCrossPoint[3] = {0.0, 0.0, 0.0};           // the origin
double gCrossPointRatios[3] = {0.5, 0.5, 0.5};     // the middle of the box
double gContourLevelValue = 0.0;      // no level marked
