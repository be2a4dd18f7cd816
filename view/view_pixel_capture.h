// Pixel copies of the main view picture: the overlay images of the shaded and contour
// pictures, the two images of a stereo pair and their combination into one red-cyan
// picture. Called by the shaded picture drivers and the per-pixel painters.
#pragma once

#include <cstdint>

#include "shell/drawing_port.h"

extern int32_t gCapturedRowBytes;      // bytes per row of the last pixel copy
extern int16_t gCapturedBytesPerPixel; // bytes per pixel of the last pixel copy (4)
extern int32_t gCapturedWidth;         // pixels per row of the last pixel copy
extern int32_t gCapturedHeight;        // rows of the last pixel copy
extern uint8_t* gCapturedPixelsA;      // second stereo image, null when none
extern uint8_t* gCapturedPixelsB;      // first stereo image, null when none

// A new copy of the buffer bitmap's pixels (rows top down, bytes blue, green, red, 0); the
// caller frees it with freeBlock. Records the row length, pixel size and extent. Null when
// the buffer has no bitmap.
uint8_t* captureViewBitmapPixels(OffscreenBuffer buffer);
// Byte offset of pixel (x, y) in the last copy; negative outside it.
int64_t pixelByteOffset(int32_t x, int32_t y);
// True when the three colour bytes are the view background (white or black by the setting).
bool isBackgroundColour(const uint8_t* bytes);
// Copies of the main view buffer into the second (A) and first (B) stereo images; the
// image they replace is freed.
void captureViewPixelsToBufferA();
void captureViewPixelsToBufferB();
// Combines the two stereo images into the main view buffer, the first eye in red and the
// second in cyan, each at the brightness of its own picture; pixels that are background
// in both stay background. Presents the buffer and frees both images.
void composeCapturedViewPixels();
