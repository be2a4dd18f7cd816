// The shaded picture drivers of the main view: the shaded image, the shaded image with a
// mesh or outline overlay, the transparent picture, their quick redraws from the kept face
// list, stereo pairs, and the overlay image they paint into the shaded pixels. Called by
// the redraw dispatcher, the Graphic menu and the result views.
#pragma once

#include <cstdint>

#include "shell/drawing_port.h"

extern uint8_t* gOverlayPixels; // pixel copy of the overlay picture (layout of post/view_pixel_capture.h); null when none

// Full shaded image (picture kind 2).
void drawShadedImage();
// Full shaded image with the overlay of gOverlayCode (picture kind 16).
void drawShadedImageViaBitmap();
// Kind 2 and kind 16 again from gKeptFaceList, without rebuilding the faces.
void redrawShadedImageQuick();
void redrawShadedImageViaBitmapQuick();
// The transparent picture (picture kind 3): the shaded image blended by area subdivision,
// whatever the hidden-surface method.
void drawTransparentImage();
// One picture body with a full face build into the buffer.
void drawShadedPictureBody(OffscreenBuffer* buffer);
// The full GDI body: draw flags, projection, faces, culling, light and painting; leaves the
// full face list in gKeptFaceList.
void paintShadedPictureGdi(OffscreenBuffer* buffer);
// The quick GDI body from gKeptFaceList (the kept list itself is not freed).
void repaintShadedPictureGdi(OffscreenBuffer* buffer);
// Draws the overlay picture of the code into the view buffer and keeps its pixels in
// gOverlayPixels; nothing with OpenGL on or code 0.
void captureOverlayImage(int16_t code);
// Recolours the view bitmap where the overlay pixels are not background.
void applyOverlayToViewBitmap(const uint8_t* overlayPixels, int16_t code);
// New value of one colour channel under an overlay line of the code.
int32_t overlayChannelValue(int32_t channel, int16_t code);

// The shaded, transparent and overlay pictures as the redraw dispatcher routes them: kind
// 2, 3 or 16 on a road (10 a result picture, any other value the current picture or the
// Graphic style), rebuilt or repainted from the kept faces. False for any other kind, or
// when the display option of the kind is off (the caller then draws its fallback).
bool redrawShadedPictureByKind(int16_t kind, int16_t road, int16_t rebuildFaces);
