// Image files: BMP files decoded and encoded (any BI_RGB depth in, 24 or 32 bits out),
// BMP files read into bitmaps, and PNG files of any image through Qt. Called by picture
// import and export, window snapshots and tests.
//
// A BMP file is checked whole before any pixel is read: header sizes, depth, colour
// table and pixel rows must all lie inside the file, so a damaged file is refused.
#include "platform/gdi_internal.h"
#include "platform/qt/qt_drawing.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const int64_t kBmpMaxFileBytes = int64_t(1) << 31; // larger files are refused

uint32_t readU32(const uint8_t* p)
{
    return p[0] | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

uint16_t readU16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

void writeU32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

void writeU16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

// Reads a whole file into memory; false when it cannot be read or is too large.
bool readWholeFile(const char* path, std::vector<uint8_t>* data)
{
    FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f)
        return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    long size = ok ? std::ftell(f) : -1;
    ok = ok && size >= 0 && size < kBmpMaxFileBytes && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        data->resize(size_t(size));
        ok = size == 0 || std::fread(data->data(), 1, size_t(size), f) == size_t(size);
    }
    std::fclose(f);
    return ok;
}

} // namespace

bool platDecodeBmp(const uint8_t* data, size_t size, PlatImage* image)
{
    std::memset(image, 0, sizeof(*image));
    if (!data || size < size_t(kBmpFileHeaderSize + kBmpInfoHeaderSize) || data[0] != 'B' || data[1] != 'M')
        return false;
    uint32_t pixelOffset = readU32(data + 10);
    uint32_t headerSize = readU32(data + 14);
    if (headerSize < uint32_t(kBmpInfoHeaderSize) || headerSize > size - kBmpFileHeaderSize)
        return false;
    const uint8_t* info = data + kBmpFileHeaderSize;
    int32_t width = int32_t(readU32(info + 4));
    int32_t height = int32_t(readU32(info + 8));
    int bitCount = readU16(info + 14);
    uint32_t compression = readU32(info + 16);
    uint32_t coloursUsed = readU32(info + 32);
    if (width <= 0 || height == 0 || height == INT32_MIN || !isSupportedDibDepth(bitCount) ||
        compression != kDibRgb)
        return false;
    int32_t rows = height < 0 ? -height : height;
    if (width > kImageMaxSide || rows > kImageMaxSide || int64_t(width) * rows > kImageMaxPixels)
        return false;
    int colourCount = 0;
    if (bitCount <= 8) {
        colourCount = coloursUsed ? int(coloursUsed > 256 ? 257 : coloursUsed) : 1 << bitCount;
        if (colourCount > 256)
            return false;
    }
    uint64_t tableEnd = uint64_t(kBmpFileHeaderSize) + headerSize + uint64_t(colourCount) * 4;
    int64_t rowBytes = platDibRowBytes(width, bitCount);
    if (tableEnd > size || pixelOffset < tableEnd - uint64_t(colourCount) * 4 ||
        uint64_t(pixelOffset) + uint64_t(rowBytes) * uint64_t(rows) > size)
        return false;
    uint32_t colours[256] = {0};
    const uint8_t* table = data + kBmpFileHeaderSize + headerSize;
    for (int i = 0; i < colourCount; ++i)
        colours[i] = table[4 * i] | (uint32_t(table[4 * i + 1]) << 8) | (uint32_t(table[4 * i + 2]) << 16);
    if (!platAllocImage(image, width, rows))
        return false;
    for (int32_t scan = 0; scan < rows; ++scan) {
        int32_t y = height > 0 ? rows - 1 - scan : scan;
        decodeDibRow(data + pixelOffset + int64_t(scan) * rowBytes, bitCount, width, colours,
                     colourCount, image->pixels + int64_t(y) * image->stride);
    }
    return true;
}

bool platEncodeBmp(const PlatImage* image, int bitCount, const uint32_t* colourTable,
                   int colourCount, uint8_t** data, size_t* size)
{
    *data = nullptr;
    *size = 0;
    if (!image || !image->pixels || (bitCount != 24 && bitCount != 32) || colourCount < 0 ||
        colourCount > 256 || (colourCount > 0 && !colourTable))
        return false;
    int64_t rowBytes = platDibRowBytes(image->width, bitCount);
    int64_t pixelBytes = rowBytes * image->height;
    int64_t offset = kBmpFileHeaderSize + kBmpInfoHeaderSize + int64_t(colourCount) * 4;
    int64_t total = offset + pixelBytes;
    if (total >= kBmpMaxFileBytes)
        return false;
    uint8_t* out = static_cast<uint8_t*>(std::calloc(size_t(total), 1));
    if (!out)
        return false;
    out[0] = 'B';
    out[1] = 'M';
    writeU32(out + 2, uint32_t(total));
    writeU32(out + 10, uint32_t(offset));
    uint8_t* info = out + kBmpFileHeaderSize;
    writeU32(info, kBmpInfoHeaderSize);
    writeU32(info + 4, uint32_t(image->width));
    writeU32(info + 8, uint32_t(image->height)); // bottom row first
    writeU16(info + 12, 1);
    writeU16(info + 14, uint16_t(bitCount));
    writeU32(info + 16, kDibRgb);
    writeU32(info + 20, uint32_t(pixelBytes));
    writeU32(info + 32, uint32_t(colourCount));
    for (int i = 0; i < colourCount; ++i) {
        uint8_t* e = info + kBmpInfoHeaderSize + 4 * i;
        e[0] = uint8_t(colourTable[i]);
        e[1] = uint8_t(colourTable[i] >> 8);
        e[2] = uint8_t(colourTable[i] >> 16);
    }
    for (int32_t scan = 0; scan < image->height; ++scan) {
        int32_t y = image->height - 1 - scan;
        encodeDibRow(image->pixels + int64_t(y) * image->stride, image->width, bitCount,
                     out + offset + int64_t(scan) * rowBytes);
    }
    *data = out;
    *size = size_t(total);
    return true;
}

bool platReadBmpFile(const char* path, PlatImage* image)
{
    std::memset(image, 0, sizeof(*image));
    std::vector<uint8_t> data;
    if (!readWholeFile(path, &data))
        return false;
    return platDecodeBmp(data.data(), data.size(), image);
}

bool platWriteBmpFile(const char* path, const PlatImage* image, int bitCount)
{
    uint8_t* data = nullptr;
    size_t size = 0;
    if (!path || !platEncodeBmp(image, bitCount, nullptr, 0, &data, &size))
        return false;
    FILE* f = std::fopen(path, "wb");
    bool ok = f && std::fwrite(data, 1, size, f) == size;
    if (f && std::fclose(f) != 0)
        ok = false;
    std::free(data);
    return ok;
}

GdiHandle platLoadBmpFile(const char* path)
{
    PlatImage image;
    if (!platReadBmpFile(path, &image))
        return 0;
    GdiHandle bitmap = platCreateBitmapFromImage(&image);
    platFreeImage(&image);
    return bitmap;
}

bool platWriteImagePng(const PlatImage* image, const char* path)
{
    return qtWritePng(image, path);
}

bool platReadImagePng(const char* path, PlatImage* image)
{
    return qtReadPng(path, image);
}
