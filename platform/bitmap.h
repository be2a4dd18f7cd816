// Bitmaps: compatible and device-independent bitmaps, their pixel bytes, BMP files in and
// out and PNG files of any image. Called by the shell's offscreen buffers, picture
// import and export, the clipboard copy and the OpenGL frame composition.
#pragma once

#include "platform/gdi.h"
#include "platform/image.h"

#include <cstddef>

// What platGetBitmapDesc answers.
struct PlatBitmapDesc {
    int32_t width;      // pixels per row
    int32_t height;     // rows
    int32_t widthBytes; // bytes per row in the bitmap's own format (even)
    int32_t planes;     // 1
    int32_t bitsPixel;  // 1 (monochrome) or 32 (display format B,G,R,X)
};

// The header of a device-independent bitmap, as in a BMP file.
struct PlatDibHeader {
    int32_t width;          // pixels per row
    int32_t height;         // rows; positive: bottom row first, negative: top row first
    uint16_t planes;        // 1
    uint16_t bitCount;      // 1, 4, 8, 16, 24 or 32
    uint32_t compression;   // kDibRgb only
    uint32_t sizeImage;     // bytes of pixel data (0 allowed for kDibRgb)
    int32_t xPelsPerMeter;  // resolution, informative
    int32_t yPelsPerMeter;  // resolution, informative
    uint32_t coloursUsed;   // colour table entries (0: all for the depth)
    uint32_t coloursImportant; // informative
};

// A header with its colour table (entries 0x00RRGGBB, as B,G,R,0 bytes in a file).
struct PlatDibInfo {
    PlatDibHeader header; // the bitmap's shape
    uint32_t colours[256]; // colour table for depths up to 8 (also written for others)
};

const uint32_t kDibRgb = 0;
const int kBmpFileHeaderSize = 14; // "BM", size, two reserved words, pixel offset
const int kBmpInfoHeaderSize = 40;

// A bitmap in the format of the context's surface: a memory context holding a monochrome
// bitmap gives a monochrome one, any other context a 32-bit one. 0 on failure.
GdiHandle platCreateCompatibleBitmap(DcHandle dc, int32_t width, int32_t height);
// A bitmap of 1 or 32 bits per pixel, optionally set from bytes in its own format.
GdiHandle platCreateBitmap(int32_t width, int32_t height, int bitsPixel, const void* bits);
// A 32-bit bitmap of the header's size, set from DIB rows when `bits` is given.
GdiHandle platCreateDiBitmap(DcHandle dc, const PlatDibInfo* info, const void* bits);
// A 32-bit bitmap holding a copy of an image.
GdiHandle platCreateBitmapFromImage(const PlatImage* image);
bool platGetBitmapDesc(GdiHandle bitmap, PlatBitmapDesc* desc);
// The bitmap's image (owned by the bitmap; valid until it is deleted), null when bad.
const PlatImage* platGetBitmapImage(GdiHandle bitmap);

// Copies up to `capacity` bytes of the bitmap's pixels in its own format (top row
// first; 32-bit: B,G,R,0 per pixel; 1-bit: rows padded to 16 bits, 1 = white).
// Returns the bytes copied, 0 on failure.
int64_t platGetBitmapBits(GdiHandle bitmap, int64_t capacity, void* bits);
int64_t platSetBitmapBits(GdiHandle bitmap, int64_t count, const void* bits);

// Bytes of one DIB row of `width` pixels at `bitCount` (rows are padded to 4 bytes).
int64_t platDibRowBytes(int32_t width, int bitCount);

// Reads rows of the bitmap into `bits` in the format of `info` (24 or 32 bits, either
// row order). With bits null, fills in the header (32 bits, bottom-up) and answers the
// bitmap's height. Returns the rows copied, 0 on failure.
int platGetDiBits(DcHandle dc, GdiHandle bitmap, int startScan, int scanCount, void* bits,
                  PlatDibInfo* info);
// Writes rows given in the format of `info` (1, 4, 8, 16, 24 or 32 bits) into the
// bitmap; scan 0 is the bottom row of a bottom-up DIB. Returns the rows written.
int platSetDiBits(DcHandle dc, GdiHandle bitmap, int startScan, int scanCount,
                  const void* bits, const PlatDibInfo* info);

// Decodes a whole BMP file held in memory into a new image; false on a malformed,
// truncated or unsupported file (the image is then left empty).
bool platDecodeBmp(const uint8_t* data, size_t size, PlatImage* image);
// Encodes an image as a BMP file of 24 or 32 bits per pixel with `colourCount` colour
// table entries (may be 0); the caller frees *data with free(). False when out of memory.
bool platEncodeBmp(const PlatImage* image, int bitCount, const uint32_t* colourTable,
                   int colourCount, uint8_t** data, size_t* size);
bool platReadBmpFile(const char* path, PlatImage* image);
bool platWriteBmpFile(const char* path, const PlatImage* image, int bitCount);
// A bitmap read from a BMP file; 0 when the file is missing or malformed.
GdiHandle platLoadBmpFile(const char* path);

// PNG files of any image (written and read through Qt's image codecs).
bool platWriteImagePng(const PlatImage* image, const char* path);
bool platReadImagePng(const char* path, PlatImage* image);
