// Bitmaps of the program's resources and their pixel bytes, and the blits of whole bitmaps
// onto the current drawing port. The pixel blocks come from the core allocator; the blits
// go through a temporary memory context (blitBitmapWithRop of the tool palettes).
#include "shell/bitmaps.h"

#include "core/memory.h"
#include "platform/bitmap.h"
#include "platform/gdi.h"
#include "platform/resource.h"
#include "shell/drawing_port.h"
#include "shell/tool_palettes.h"

// The bitmap's description; false (and a zeroed record) for a bad bitmap.
static bool describeBitmap(GdiHandle bitmap, PlatBitmapDesc* desc)
{
    *desc = PlatBitmapDesc{};
    return bitmap != 0 && platGetBitmapDesc(bitmap, desc);
}

GdiHandle loadBitmapResource(int16_t id)
{
    return platLoadBitmap(id);
}

void deleteBitmap(GdiHandle bitmap)
{
    if (bitmap != 0)
        platDeleteObject(bitmap);
}

PlatRect getBitmapRect(GdiHandle bitmap)
{
    PlatBitmapDesc desc;
    describeBitmap(bitmap, &desc);
    PlatRect rect = {0, 0, desc.width, desc.height};
    return rect;
}

PlatRect getBitmapRectInclusive(GdiHandle bitmap)
{
    PlatRect rect = getBitmapRect(bitmap);
    rect.right -= 1;
    rect.bottom -= 1;
    return rect;
}

uint16_t getBitmapRowBytes(GdiHandle bitmap)
{
    PlatBitmapDesc desc;
    if (!describeBitmap(bitmap, &desc))
        return 0;
    return (uint16_t)(desc.widthBytes * desc.planes);
}

int16_t getBitmapBitsPerPixel(GdiHandle bitmap)
{
    PlatBitmapDesc desc;
    describeBitmap(bitmap, &desc);
    return (int16_t)desc.bitsPixel;
}

// Bytes of the bitmap's pixel block: height x row bytes x planes (at least one byte, so a
// bad bitmap still gets a block the caller can free).
static int64_t pixelBlockSize(GdiHandle bitmap)
{
    PlatBitmapDesc desc;
    describeBitmap(bitmap, &desc);
    int64_t size = (int64_t)desc.height * desc.widthBytes * desc.planes;
    return size > 0 ? size : 1;
}

void* copyBitmapPixels(GdiHandle bitmap)
{
    int64_t size = pixelBlockSize(bitmap);
    void* block = allocZeroedArray(size, 1);
    if (bitmap != 0)
        platGetBitmapBits(bitmap, size, block);
    return block;
}

void* allocBitmapPixelBuffer(GdiHandle bitmap)
{
    return allocZeroedArray(pixelBlockSize(bitmap), 1);
}

void setBitmapPixels(GdiHandle bitmap, int32_t count, const void* bytes)
{
    if (bitmap != 0 && bytes != nullptr && count > 0)
        platSetBitmapBits(bitmap, count, bytes);
}

void freeBlockIfSet(void* block)
{
    if (block != nullptr)
        freeBlock(block);
}

void blitBitmapToPort(GdiHandle bitmap, PlatRect rect)
{
    blitBitmapWithRop(gPortDC, bitmap, rect.left, rect.top, kRopSrcCopy);
}

void blitBitmapToPortAnd(GdiHandle bitmap, PlatRect rect)
{
    blitBitmapWithRop(gPortDC, bitmap, rect.left, rect.top, kRopSrcAnd);
}

void drawBitmapAt(GdiHandle bitmap, int16_t x, int16_t y)
{
    PlatRect rect = {x, y, x, y};
    blitBitmapToPort(bitmap, rect);
}

void placeBitmapAt(GdiHandle bitmap, int16_t x, int16_t y)
{
    PlatRect rect = {x, y, x, y};
    blitBitmapToPortAnd(bitmap, rect);
}

void centreBitmapAt(GdiHandle bitmap, int16_t x, int16_t y)
{
    PlatRect size = getBitmapRect(bitmap);
    int32_t left = x - size.right / 2; // C++ division truncates toward zero
    int32_t top = y - size.bottom / 2;
    PlatRect rect = {left, top, left, top};
    blitBitmapToPortAnd(bitmap, rect);
}

bool noOpBitmapCallTrue(GdiHandle)
{
    return true;
}

void noOpBitmapCall(GdiHandle) {}
