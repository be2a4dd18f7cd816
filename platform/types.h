// Basic value types of the platform layer: handles, points, rectangles and the 32-bit
// image record shared by windows, bitmaps and printer pages. Every platform header and
// many system headers include this one, so it stays small.
#pragma once

#include <cstdint>

// Handles are small integers: an index into the layer's table in the low 20 bits and a
// generation count above it, so that a stale or forged handle is recognised and refused.
// 0 is never a valid handle.
typedef uint32_t WindowHandle;   // a window, dialog or control
typedef uint32_t GdiHandle;      // a pen, brush, font, bitmap, region or palette
typedef uint32_t DcHandle;       // a device context
typedef uint32_t MenuHandle;     // a menu bar or popup menu

const WindowHandle kNoWindow = 0;

struct PlatPoint {
    int32_t x; // horizontal pixel position
    int32_t y; // vertical pixel position
};

struct PlatRect {
    int32_t left;   // first column inside
    int32_t top;    // first row inside
    int32_t right;  // first column past the right edge
    int32_t bottom; // first row past the bottom edge
};

// A 32-bit image: pixels are 0x00RRGGBB words, rows top to bottom.
struct PlatImage {
    int32_t width;     // pixels per row
    int32_t height;    // rows
    int32_t stride;    // words from one row to the next (>= width)
    uint32_t* pixels;  // owned by whoever made the image
};

// OpenGL drawing targets (one per GL window or control) and rendering contexts; handles
// of the same index-and-generation form as the others. 0 is never valid.
typedef uint32_t GlTargetHandle;
typedef uint32_t GlContextHandle;
