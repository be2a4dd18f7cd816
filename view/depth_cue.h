// Depth cueing of the line and face pictures: the depth range of the projected picture and
// the darkening factor of a face by its depth. The range is refreshed by the projection
// passes; the factor is read by the face painters.
#pragma once

#include <cstdint>

extern uint8_t gDepthCuedOn;       // the Graphic menu's Depth Cued option
extern double gDepthMin;           // smallest window depth of the picture
extern double gDepthMax;           // largest window depth of the picture
extern double gDepthRange;         // gDepthMax - gDepthMin, 0 when negative
extern double gDepthCueFactor;     // darkening of the face being painted
extern int16_t gSupersampleFactor; // supersampling factor of the face painting

// With depth cueing on: the depth range over the curve nodes (line-element models) or the
// nodes of the surface-mesh edges, only those with a non-zero use mark when markedOnly.
void computeDepthRange(bool markedOnly);
// 0.7 x (gDepthMax - depth) / gDepthRange into gDepthCueFactor (0 when off or no range).
void computeDepthCueFactor(double depth);
