// Bitmaps and their pixel arrays: bitmap resources of the program loaded by id, their
// sizes and row layout, copies of their pixel bytes into blocks of the core allocator and
// back, and the blits of a whole bitmap onto the current drawing port (plain, or combined
// by AND so that white pixels leave the port as it is). Called by the palettes, the view
// button strip, the result windows and the educational pictures.
#pragma once

#include <cstdint>

#include "platform/types.h"

// A new bitmap of the program's bitmap resource with the id (the caller deletes it with
// deleteBitmap); 0 when no resource has the id.
GdiHandle loadBitmapResource(int16_t id);
// Deletes the bitmap; nothing for 0.
void deleteBitmap(GdiHandle bitmap);

// (0, 0, width, height) of the bitmap, and the inclusive form (0, 0, width - 1, height - 1);
// a bad bitmap gives (0, 0, 0, 0) and (0, 0, -1, -1).
PlatRect getBitmapRect(GdiHandle bitmap);
PlatRect getBitmapRectInclusive(GdiHandle bitmap);
// Bytes per scan line times planes; 0 for a bad bitmap.
uint16_t getBitmapRowBytes(GdiHandle bitmap);
// Bits per pixel (1 or 32); 0 for a bad bitmap.
int16_t getBitmapBitsPerPixel(GdiHandle bitmap);

// A zero-filled block of height x row bytes x planes bytes holding a copy of the bitmap's
// pixel bytes (top row first, in the bitmap's own format). The caller frees it with
// freeBlockIfSet. Allocation failure takes the allocator's fatal path.
void* copyBitmapPixels(GdiHandle bitmap);
// The same block, zero-filled, without copying.
void* allocBitmapPixelBuffer(GdiHandle bitmap);
// Writes `count` pixel bytes (in the bitmap's own format) into the bitmap.
void setBitmapPixels(GdiHandle bitmap, int32_t count, const void* bytes);
// Frees a block of the core allocator when it is set.
void freeBlockIfSet(void* block);

// Copies the whole bitmap onto the current port with its top-left at the rectangle's
// (left, top); the AND form leaves the port unchanged under white pixels.
void blitBitmapToPort(GdiHandle bitmap, PlatRect rect);
void blitBitmapToPortAnd(GdiHandle bitmap, PlatRect rect);
// blitBitmapToPort with the top-left at (x, y).
void drawBitmapAt(GdiHandle bitmap, int16_t x, int16_t y);
// blitBitmapToPortAnd with the top-left at (x, y).
void placeBitmapAt(GdiHandle bitmap, int16_t x, int16_t y);
// blitBitmapToPortAnd centred on (x, y): top-left (x - width / 2, y - height / 2), each
// half truncated toward zero.
void centreBitmapAt(GdiHandle bitmap, int16_t x, int16_t y);

// Calls kept around pixel access of older pictures; they do nothing.
bool noOpBitmapCallTrue(GdiHandle bitmap);
void noOpBitmapCall(GdiHandle bitmap);
