// The pixel painters of the subdivision renderer: which render faces cover one pixel and in
// which depth order, and the colour of the pixel from the nearest opaque face, from the
// blended stack of translucent faces, or as a plain zone. Also the colour code and colour
// index of a face. Called by the area subdivision of the face pictures at every pixel.
#pragma once

#include <cstdint>

#include "view/view_redraw.h"

extern uint8_t gSurfaceCodeNoticeShown; // "Surface code not defined" was shown this run
extern int16_t gPixelColourIndex;       // colour index of the last shaded pixel
extern int16_t gTransparencyMinPercent; // light passed by a translucent face seen edge-on, percent
extern int16_t gTransparencyMaxPercent; // light passed by a translucent face seen face-on, percent
extern double gTransparencyExponent;    // exponent of the facing value in the transparency law

// The colour code of the face's element, else of its mesh part, else 32767.
int16_t faceColourCode(const RenderFace* face);
// The element's property colour index while faces are coloured by property, else the mesh
// part's colour index; 0 when the face has no part.
int16_t faceColourIndex(const RenderFace* face);

// Moves the faces whose projected triangle contains the pixel to the front of the array,
// nearest first, with their depth and value at the pixel, and returns how many of them
// are to be painted (0: the pixel is empty). type: 0 shaded, 1 and 2 contour, 3 zones.
int32_t collectFacesAtPixel(int16_t x, int16_t y, RenderFace** faces, int32_t count, int16_t type);
// Paint one pixel of the current port: from the nearest opaque face, from the blended
// stack of translucent faces in front of it, or in the plain zone colours. A pixel that no
// face covers is left as it is.
void paintOpaquePixel(int16_t x, int16_t y, RenderFace** faces, int32_t count, int16_t type);
void paintTranslucentPixel(int16_t x, int16_t y, RenderFace** faces, int32_t count, int16_t type);
void paintZonePixel(int16_t x, int16_t y, RenderFace** faces, int32_t count, int16_t type);

// Fraction of light a translucent face passes at the pixel, by its facing value.
double faceTransparency(const RenderFace* face);
double transparencyForNormal(double normalZ);
// Share factor of a face behind another: (1 - shade in front) x the depth attenuation of
// volume models (spanned by gFaceListSpan).
double layerAttenuation(const RenderFace* previous, const RenderFace* face, double previousShade);
// Ordered-dither step of a shade level at the pixel for the indexed palettes.
int32_t ditherShadeLevel(int16_t x, int16_t y, int32_t level);
