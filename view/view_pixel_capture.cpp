// Pixel copies of the main view buffer and the stereo composition. The copies use the
// 32-bit layout of the view bitmaps: four bytes per pixel, blue first, rows top down.
#include "view/view_pixel_capture.h"

#include "core/memory.h"
#include "platform/bitmap.h"
#include "shell/drawing_port.h"

int32_t gCapturedRowBytes = 0;      // of the last copy
int16_t gCapturedBytesPerPixel = 4; // the view bitmaps hold 32 bits per pixel
int32_t gCapturedWidth = 0;         // of the last copy
int32_t gCapturedHeight = 0;        // of the last copy
uint8_t* gCapturedPixelsA = nullptr; // second stereo eye
uint8_t* gCapturedPixelsB = nullptr; // first stereo eye

const int kStereoLevels = 15; // brightness levels 0..14 of each eye

uint8_t* captureViewBitmapPixels(OffscreenBuffer buffer)
{
    PlatBitmapDesc desc = {};
    if (buffer.bitmap == 0 || !platGetBitmapDesc(buffer.bitmap, &desc) || desc.width <= 0 || desc.height <= 0)
        return nullptr;
    int64_t rowBytes = int64_t(desc.width) * 4;
    int64_t size = rowBytes * desc.height;
    uint8_t* pixels = (uint8_t*)allocZeroedArray(size, 1);
    platGetBitmapBits(buffer.bitmap, size, pixels);
    gCapturedRowBytes = (int32_t)rowBytes;
    gCapturedBytesPerPixel = 4;
    gCapturedWidth = desc.width;
    gCapturedHeight = desc.height;
    return pixels;
}

int64_t pixelByteOffset(int32_t x, int32_t y)
{
    if (x < 0 || y < 0 || x >= gCapturedWidth || y >= gCapturedHeight)
        return -1;
    return int64_t(x) * gCapturedBytesPerPixel + int64_t(y) * gCapturedRowBytes;
}

bool isBackgroundColour(const uint8_t* bytes)
{
    uint8_t v = isWhiteBackground() ? 255 : 0;
    return bytes[0] == v && bytes[1] == v && bytes[2] == v;
}

void captureViewPixelsToBufferA()
{
    freeBlock(gCapturedPixelsA);
    gCapturedPixelsA = captureViewBitmapPixels(gMainViewBuffer);
}

void captureViewPixelsToBufferB()
{
    freeBlock(gCapturedPixelsB);
    gCapturedPixelsB = captureViewBitmapPixels(gMainViewBuffer);
}

// Brightness level 0..14 of one captured pixel; 0 for the background.
static int stereoLevel(const uint8_t* p)
{
    if (isBackgroundColour(p))
        return 0;
    int luminance = (p[0] * 29 + p[1] * 150 + p[2] * 77) >> 8;
    int level = 1 + luminance * (kStereoLevels - 2) / 255;
    return level > kStereoLevels - 1 ? kStereoLevels - 1 : level;
}

void composeCapturedViewPixels()
{
    if (gCapturedPixelsA && gCapturedPixelsB && isBufferCreated(gMainViewBuffer)) {
        int64_t size = int64_t(gCapturedRowBytes) * gCapturedHeight;
        uint8_t* out = (uint8_t*)allocZeroedArray(size, 1);
        for (int64_t at = 0; at + 3 < size; at += 4) {
            int a = stereoLevel(gCapturedPixelsB + at); // first eye: red
            int b = stereoLevel(gCapturedPixelsA + at); // second eye: cyan
            if (a == 0 && b == 0) {
                uint8_t v = isWhiteBackground() ? 255 : 0;
                out[at] = out[at + 1] = out[at + 2] = v;
                continue;
            }
            uint8_t red = (uint8_t)(255 * a / (kStereoLevels - 1));
            uint8_t cyan = (uint8_t)(255 * b / (kStereoLevels - 1));
            out[at] = cyan;
            out[at + 1] = cyan;
            out[at + 2] = red;
        }
        platSetBitmapBits(gMainViewBuffer.bitmap, size, out);
        freeBlock(out);
        presentBufferToMainView(gMainViewBuffer);
    }
    freeBlock(gCapturedPixelsA);
    freeBlock(gCapturedPixelsB);
    gCapturedPixelsA = nullptr;
    gCapturedPixelsB = nullptr;
}
