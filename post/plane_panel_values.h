// The values the palette's coordinate panel shows and takes for the plane modes of the
// result views (parallel, orthogonal and clipping planes), the contour marking and the
// curve plot along a pierce line, with the settings that decide how they are shown.
// Written by those modes and by the panel's field entries; read by the panel.
#pragma once

#include <cstdint>

extern uint8_t gParallelPlanesAlongAxis;  // the parallel planes run along a model axis (else radial)
extern int16_t gParallelPlaneAxis;        // their axis code: 0 x, 1 y, 2 z
extern double gParallelPlanePosition;     // position of the parallel planes along their axis
extern double gParallelPlaneRadius;       // radius of radial parallel planes
extern double gPierceLineRatios[2];       // the pierce line of the curve plot as two ratios
extern uint8_t gSlicePlaneSet;            // a slice plane is set for the clipping-plane mode
extern double gSlicePlanePosition;        // position of the slice plane
extern uint8_t gCrossPointInCoordinates;  // the orthogonal planes' cross point is given in coordinates (else ratios)
extern double gCrossPoint[3];             // the cross point in model coordinates
extern double gCrossPointRatios[3];       // the cross point as ratios of the model box
extern double gContourLevelValue;         // the contour level marked in mode 21
