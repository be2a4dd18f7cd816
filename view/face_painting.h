// Painting of render faces into the view buffer with polygons: one face as flat bands cut at
// the whole values of its corner shades or band positions, a face list in array order (the
// painter's algorithm after a depth sort), the area-subdivision road with supersampling of
// line-element models, the overlay image as line pixels, and the banded grey triangle of
// the slope display. Called by the shaded and contour picture drivers.
#pragma once

#include <cstdint>

#include "platform/gdi.h"
#include "platform/types.h"
#include "shell/drawing_port.h"
#include "view/view_redraw.h"

extern double gFaceListSpan;              // largest extent over the axes of the last spanned face list
extern uint8_t gBandLinesOn;              // band boundary lines of contour bands (mode 1)
extern OffscreenBuffer gSupersampleBuffer; // the enlarged picture while a supersampled picture is painted

// Paint modes of the painters.
const int16_t kPaintShaded = 0;       // face colour shaded to the band's light step
const int16_t kPaintBands = 1;        // contour band colours at full brightness
const int16_t kPaintShadedBands = 2;  // contour bands shaded by the face's light level, then the legend
const int16_t kPaintPlain = 3;        // plain white and grey

// Fills the face on the current port as a stack of flat bands cut at the whole values of
// its cornerShade values.
void paintRenderFace(RenderFace* face, int16_t mode);
// Makes the pen and brush of band `level` of the face current; gives the palette index
// (palette mode) or the RGB colour it chose.
void selectFaceBandColour(const RenderFace* face, int16_t level, int16_t* outIndex, PlatColour* outRgb,
                          int16_t mode);
// Pixel outline of one band polygon in the band's colour, clipped to the drawing rectangle.
void drawBandBoundaryLine(int16_t paletteIndex, PlatColour rgb, double middleValue, int16_t level,
                          const int32_t cornerX[3], const int32_t cornerY[3], const PlatPoint* polygon);
// Paints the faces in array order into the buffer (cleared unless gDrawWithoutClear) and
// presents it; clears gBandLinesOn.
void paintFacesInOrder(OffscreenBuffer* buffer, RenderFace** faces, int32_t count, int16_t mode);
// Every face of gKeptFaceList in band colours with shininess 0.
void paintSavedFacesFlat();
// Paints the first gRenderFaceCount faces of the array by area subdivision into the buffer,
// supersampled by gSupersampleFactor in line-element models.
void renderFacesToBitmap(OffscreenBuffer* buffer, RenderFace** faces, int16_t mode);
// Multiply or divide the corner window positions (each node once) and the face bounds by k.
void scaleFaceListGeometry(RenderFace** faces, int32_t count, int16_t k);
void unscaleFaceListGeometry(RenderFace** faces, int32_t count, int16_t k);
// Copies the enlarged picture of gSupersampleBuffer into the main view buffer, averaged.
void shrinkSupersampledBitmap();
// gFaceListSpan of the faces' screen bounds (0 without faces).
void computeFaceListSpan(RenderFace** faces, int32_t count);
// The overlay image as black pixels over the rectangle x0..x1-1, y0..y1-1, when the
// overlay is drawn as lines.
void drawOverlayImageLines(int16_t x0, int16_t x1, int16_t y0, int16_t y1);
// True when the overlay code is 1 or 5 in a plane analysis.
bool isOverlayDrawnAsLines();
// Copies the port pixel (x, y) to (x2, y2) unless it is the background; true when copied.
bool copyPixelIfNotBackground(int16_t x, int16_t y, int16_t x2, int16_t y2);
// Fills a triangle of pixel corners in grey bands of value levels base + step x band.
void paintTriangleInLevelBands(const int32_t points[6], const double values[3], int16_t base, int16_t step);
// Ascending sort of count corner values moving their pixel pairs along (equal values keep
// their order).
void sortTriangleCornersByValue(int32_t* points, double* values, int16_t count);
