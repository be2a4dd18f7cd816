// Bitmaps: compatible, monochrome and device-independent bitmaps, their descriptions,
// their pixel bytes in the display format (B,G,R,X, top row first) and DIB rows in and
// out. Called by the shell's offscreen buffers, picture import and export, the OpenGL
// frame composition and bitmap_files.cpp.
#include "platform/gdi_internal.h"

#include <cstring>
#include <vector>

namespace {

GdiObject* findBitmap(GdiHandle bitmap)
{
    return findGdiObject(bitmap, kGdiKindBitmap);
}

int32_t monoRowBytes(int32_t width)
{
    return ((width + 15) / 16) * 2;
}

// A colour as stored in a bitmap of the given depth (monochrome keeps black or white).
uint32_t toBitmapWord(const GdiBitmapRec& bitmap, uint32_t pixel)
{
    pixel &= 0xFFFFFF;
    if (bitmap.bitsPixel != 1)
        return pixel;
    uint32_t sum = ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
    return sum >= 384 ? 0xFFFFFF : 0;
}

// The image row of DIB scan `scan` for a bitmap `height` rows high.
int32_t imageRowOfScan(const PlatDibHeader& h, int32_t height, int32_t scan)
{
    return h.height > 0 ? height - 1 - scan : scan;
}

} // namespace

// ===== DIB rows (shared with the BMP reader) =====

int64_t platDibRowBytes(int32_t width, int bitCount)
{
    return ((int64_t(width) * bitCount + 31) / 32) * 4;
}

bool isSupportedDibDepth(int bitCount)
{
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
           bitCount == 32;
}

// Decodes one DIB row of `width` pixels into image words; indices past the colour
// table read black.
void decodeDibRow(const uint8_t* row, int bitCount, int32_t width, const uint32_t* colours,
                  int colourCount, uint32_t* out)
{
    for (int32_t x = 0; x < width; ++x) {
        uint32_t v = 0;
        switch (bitCount) {
        case 1:
        case 4:
        case 8: {
            int64_t bit = int64_t(x) * bitCount;
            uint32_t byte = row[bit / 8];
            uint32_t index = (byte >> (8 - bitCount - (bit % 8))) & ((1u << bitCount) - 1);
            v = int(index) < colourCount ? colours[index] & 0xFFFFFF : 0;
            break;
        }
        case 16: {
            uint32_t w = row[2 * x] | (uint32_t(row[2 * x + 1]) << 8); // 5-5-5
            uint32_t r = (w >> 10) & 31, g = (w >> 5) & 31, b = w & 31;
            v = ((r << 3 | r >> 2) << 16) | ((g << 3 | g >> 2) << 8) | (b << 3 | b >> 2);
            break;
        }
        case 24: v = row[3 * x] | (uint32_t(row[3 * x + 1]) << 8) | (uint32_t(row[3 * x + 2]) << 16); break;
        default: v = row[4 * x] | (uint32_t(row[4 * x + 1]) << 8) | (uint32_t(row[4 * x + 2]) << 16); break;
        }
        out[x] = v;
    }
}

// Encodes image words as one 24- or 32-bit DIB row (padding bytes zero).
void encodeDibRow(const uint32_t* in, int32_t width, int bitCount, uint8_t* row)
{
    int bytes = bitCount / 8;
    std::memset(row, 0, size_t(platDibRowBytes(width, bitCount)));
    for (int32_t x = 0; x < width; ++x) {
        uint8_t* p = row + int64_t(x) * bytes;
        p[0] = uint8_t(in[x]);
        p[1] = uint8_t(in[x] >> 8);
        p[2] = uint8_t(in[x] >> 16);
    }
}

// ===== bitmaps =====

GdiHandle platCreateBitmap(int32_t width, int32_t height, int bitsPixel, const void* bits)
{
    if (bitsPixel != 1 && bitsPixel != 32)
        return 0;
    PlatImage image;
    if (!platAllocImage(&image, width, height))
        return 0;
    GdiObject* record = nullptr;
    GdiHandle h = addGdiObject(kGdiKindBitmap, &record);
    if (!h) {
        platFreeImage(&image);
        return 0;
    }
    record->bitmap.image = image;
    record->bitmap.bitsPixel = bitsPixel;
    if (bits) {
        int64_t rowBytes = bitsPixel == 1 ? monoRowBytes(width) : int64_t(width) * 4;
        platSetBitmapBits(h, rowBytes * height, bits);
    }
    return h;
}

GdiHandle platCreateCompatibleBitmap(DcHandle handle, int32_t width, int32_t height)
{
    GdiDc* dc = findDc(handle);
    if (!dc || width < 0 || height < 0)
        return 0;
    if (width == 0 || height == 0)
        return platCreateBitmap(1, 1, 1, nullptr);
    return platCreateBitmap(width, height, isMonochromeDc(dc) ? 1 : 32, nullptr);
}

GdiHandle platCreateBitmapFromImage(const PlatImage* image)
{
    if (!image || !image->pixels)
        return 0;
    GdiHandle h = platCreateBitmap(image->width, image->height, 32, nullptr);
    GdiObject* record = findBitmap(h);
    if (!record)
        return 0;
    PlatImage& to = record->bitmap.image;
    for (int32_t y = 0; y < image->height; ++y)
        for (int32_t x = 0; x < image->width; ++x)
            to.pixels[int64_t(y) * to.stride + x] = image->pixels[int64_t(y) * image->stride + x] & 0xFFFFFF;
    return h;
}

GdiHandle platCreateDiBitmap(DcHandle dc, const PlatDibInfo* info, const void* bits)
{
    if (!info || info->header.width <= 0 || info->header.height == 0)
        return 0;
    int32_t height = info->header.height < 0 ? -info->header.height : info->header.height;
    GdiHandle h = platCreateBitmap(info->header.width, height, 32, nullptr);
    if (h && bits && platSetDiBits(dc, h, 0, height, bits, info) != height) {
        platDeleteObject(h);
        return 0;
    }
    return h;
}

bool platGetBitmapDesc(GdiHandle bitmap, PlatBitmapDesc* desc)
{
    GdiObject* object = findBitmap(bitmap);
    if (!object || !desc)
        return false;
    const GdiBitmapRec& b = object->bitmap;
    desc->width = b.image.width;
    desc->height = b.image.height;
    desc->widthBytes = b.bitsPixel == 1 ? monoRowBytes(b.image.width) : b.image.width * 4;
    desc->planes = 1;
    desc->bitsPixel = b.bitsPixel;
    return true;
}

const PlatImage* platGetBitmapImage(GdiHandle bitmap)
{
    GdiObject* object = findBitmap(bitmap);
    return object ? &object->bitmap.image : nullptr;
}

int64_t platGetBitmapBits(GdiHandle bitmap, int64_t capacity, void* bits)
{
    GdiObject* object = findBitmap(bitmap);
    if (!object || !bits || capacity <= 0)
        return 0;
    const GdiBitmapRec& b = object->bitmap;
    uint8_t* out = static_cast<uint8_t*>(bits);
    int64_t rowBytes = b.bitsPixel == 1 ? monoRowBytes(b.image.width) : int64_t(b.image.width) * 4;
    int64_t copied = 0;
    for (int32_t y = 0; y < b.image.height && copied + rowBytes <= capacity; ++y) {
        const uint32_t* row = b.image.pixels + int64_t(y) * b.image.stride;
        uint8_t* dst = out + copied;
        if (b.bitsPixel == 1) {
            std::memset(dst, 0, size_t(rowBytes));
            for (int32_t x = 0; x < b.image.width; ++x)
                if (row[x])
                    dst[x / 8] |= uint8_t(0x80 >> (x % 8));
        } else {
            for (int32_t x = 0; x < b.image.width; ++x) {
                dst[4 * x] = uint8_t(row[x]);
                dst[4 * x + 1] = uint8_t(row[x] >> 8);
                dst[4 * x + 2] = uint8_t(row[x] >> 16);
                dst[4 * x + 3] = 0;
            }
        }
        copied += rowBytes;
    }
    return copied;
}

int64_t platSetBitmapBits(GdiHandle bitmap, int64_t count, const void* bits)
{
    GdiObject* object = findBitmap(bitmap);
    if (!object || !bits || count <= 0)
        return 0;
    GdiBitmapRec& b = object->bitmap;
    const uint8_t* in = static_cast<const uint8_t*>(bits);
    int64_t rowBytes = b.bitsPixel == 1 ? monoRowBytes(b.image.width) : int64_t(b.image.width) * 4;
    int64_t used = 0;
    for (int32_t y = 0; y < b.image.height && used + rowBytes <= count; ++y) {
        uint32_t* row = b.image.pixels + int64_t(y) * b.image.stride;
        const uint8_t* src = in + used;
        for (int32_t x = 0; x < b.image.width; ++x) {
            if (b.bitsPixel == 1)
                row[x] = (src[x / 8] & (0x80 >> (x % 8))) ? 0xFFFFFF : 0;
            else
                row[x] = src[4 * x] | (uint32_t(src[4 * x + 1]) << 8) | (uint32_t(src[4 * x + 2]) << 16);
        }
        used += rowBytes;
    }
    return used;
}

int platGetDiBits(DcHandle dc, GdiHandle bitmap, int startScan, int scanCount, void* bits,
                  PlatDibInfo* info)
{
    GdiObject* object = findBitmap(bitmap);
    if (!findDc(dc) || !object || !info)
        return 0;
    const PlatImage& image = object->bitmap.image;
    PlatDibHeader& h = info->header;
    if (!bits) {
        // Describe the bitmap: its size, 32 bits unless a depth was asked for.
        int depth = (h.bitCount == 24 || h.bitCount == 32) ? h.bitCount : 32;
        h.width = image.width;
        h.height = image.height;
        h.planes = 1;
        h.bitCount = uint16_t(depth);
        h.compression = kDibRgb;
        h.sizeImage = uint32_t(platDibRowBytes(image.width, depth) * image.height);
        return image.height;
    }
    if ((h.bitCount != 24 && h.bitCount != 32) || h.compression != kDibRgb || startScan < 0 ||
        scanCount <= 0 || h.width <= 0)
        return 0;
    // Rows are as wide as the header says; a narrower bitmap leaves the rest black and a
    // wider one is cut.
    int64_t rowBytes = platDibRowBytes(h.width, h.bitCount);
    std::vector<uint32_t> words(size_t(h.width), 0);
    int32_t shared = h.width < image.width ? h.width : image.width;
    uint8_t* out = static_cast<uint8_t*>(bits);
    int copied = 0;
    for (int scan = startScan; scan < startScan + scanCount && scan < image.height; ++scan) {
        int32_t y = imageRowOfScan(h, image.height, scan);
        std::memcpy(words.data(), image.pixels + int64_t(y) * image.stride, size_t(shared) * 4);
        encodeDibRow(words.data(), h.width, h.bitCount, out + int64_t(copied) * rowBytes);
        ++copied;
    }
    return copied;
}

int platSetDiBits(DcHandle dc, GdiHandle bitmap, int startScan, int scanCount, const void* bits,
                  const PlatDibInfo* info)
{
    (void)dc; // the bitmap's own format decides; the context only names the device
    GdiObject* object = findBitmap(bitmap);
    if (!object || !info || !bits || startScan < 0 || scanCount <= 0)
        return 0;
    const PlatDibHeader& h = info->header;
    if (!isSupportedDibDepth(h.bitCount) || h.compression != kDibRgb || h.width <= 0 || h.height == 0)
        return 0;
    GdiBitmapRec& b = object->bitmap;
    int colourCount = h.bitCount <= 8 ? (h.coloursUsed ? int(h.coloursUsed) : 1 << h.bitCount) : 0;
    if (colourCount > 256)
        colourCount = 256;
    int64_t rowBytes = platDibRowBytes(h.width, h.bitCount);
    int32_t dibHeight = h.height < 0 ? -h.height : h.height;
    std::vector<uint32_t> words(size_t(h.width));
    const uint8_t* in = static_cast<const uint8_t*>(bits);
    int written = 0;
    for (int scan = startScan; scan < startScan + scanCount && scan < dibHeight; ++scan) {
        decodeDibRow(in + int64_t(scan - startScan) * rowBytes, h.bitCount, h.width, info->colours,
                     colourCount, words.data());
        ++written;
        int32_t y = h.height > 0 ? b.image.height - 1 - scan : scan;
        if (y < 0 || y >= b.image.height)
            continue;
        uint32_t* row = b.image.pixels + int64_t(y) * b.image.stride;
        for (int32_t x = 0; x < h.width && x < b.image.width; ++x)
            row[x] = toBitmapWord(b, words[size_t(x)]);
    }
    return written;
}
