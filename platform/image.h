// 32-bit images: making, freeing and filling the PlatImage records that back windows,
// bitmaps and printer pages. Called by the drawing layer, the window surfaces and tests.
#pragma once

#include "platform/types.h"

// Largest width or height of an image, and largest pixel count; bigger requests fail.
const int32_t kImageMaxSide = 32767;
const int64_t kImageMaxPixels = int64_t(1) << 28;

// Gives `image` a zero-filled (black) pixel block of width x height. Returns false and
// leaves an empty image when a side is not positive or the size is beyond the limits.
bool platAllocImage(PlatImage* image, int32_t width, int32_t height);

// Frees the pixel block of an image made by platAllocImage and empties the record.
void platFreeImage(PlatImage* image);

// Fills the part of `rect` (right and bottom excluded) that lies inside the image.
void platFillImageRect(PlatImage* image, const PlatRect* rect, uint32_t pixel);

// Reads one pixel (0x00RRGGBB); returns false outside the image.
bool platGetImagePixel(const PlatImage* image, int32_t x, int32_t y, uint32_t* pixel);
