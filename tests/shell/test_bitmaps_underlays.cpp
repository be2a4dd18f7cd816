// Bitmaps and their pixel bytes on a small bitmap, pixel by pixel; the blits of whole
// bitmaps onto the port (plain, AND and centred); the buffer life and the second underlay
// that puts back what lay under a tip.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bitmap.h"
#include "platform/gdi.h"
#include "shell/drawing_port.h"
#include "shell/offscreen_buffers.h"
#include "support/main_view_fixture.h"

namespace {

class BitmapsUnderlaysTest : public MainViewTest {
protected:
    void SetUp() override { setUpMainView(400, 300); }

    // A 32-bit bitmap of w x h whose pixel (x, y) is colour(x, y) (0x00RRGGBB).
    static GdiHandle makeBitmap(int32_t w, int32_t h, uint32_t (*colour)(int32_t, int32_t))
    {
        std::vector<uint8_t> bytes((size_t)w * h * 4);
        for (int32_t y = 0; y < h; y++)
            for (int32_t x = 0; x < w; x++) {
                uint32_t c = colour(x, y);
                uint8_t* p = &bytes[((size_t)y * w + x) * 4];
                p[0] = (uint8_t)(c & 0xFF);         // blue
                p[1] = (uint8_t)((c >> 8) & 0xFF);  // green
                p[2] = (uint8_t)((c >> 16) & 0xFF); // red
                p[3] = 0;
            }
        return platCreateBitmap(w, h, 32, bytes.data());
    }

    // A memory context of w x h painted with `fill`, made the port.
    DcHandle makePort(int32_t w, int32_t h, uint32_t fill)
    {
        DcHandle dc = platCreateCompatibleDc(0);
        portBitmap_ = platCreateBitmap(w, h, 32, nullptr);
        platSelectObject(dc, portBitmap_);
        GdiHandle brush = platCreateSolidBrush(platRgb(fill >> 16, (fill >> 8) & 0xFF, fill & 0xFF));
        PlatRect all = {0, 0, w, h};
        platFillRect(dc, &all, brush);
        platDeleteObject(brush);
        gPortDC = dc;
        return dc;
    }

    // The port bitmap's pixel (0x00RRGGBB).
    uint32_t portPixel(int32_t x, int32_t y)
    {
        const PlatImage* image = platGetBitmapImage(portBitmap_);
        uint32_t value = 0xDEADBEEF;
        platGetImagePixel(const_cast<PlatImage*>(image), x, y, &value);
        return value & 0x00FFFFFF;
    }

    GdiHandle portBitmap_ = 0;
};

uint32_t gradient(int32_t x, int32_t y) { return (uint32_t)(x * 16) << 16 | (uint32_t)(y * 20) << 8 | 0x40; }
uint32_t ringOfBlack(int32_t x, int32_t y) { return (x == 0 || y == 0) ? 0x000000 : 0xFFFFFF; }

TEST_F(BitmapsUnderlaysTest, SizesRowsAndPixelBytesOfASmallBitmap)
{
    GdiHandle bitmap = makeBitmap(15, 9, gradient);
    PlatRect rect = getBitmapRect(bitmap);
    PlatRect inclusive = getBitmapRectInclusive(bitmap);
    EXPECT_EQ(rect.right, 15);
    EXPECT_EQ(rect.bottom, 9);
    EXPECT_EQ(inclusive.right, 14);
    EXPECT_EQ(inclusive.bottom, 8);
    EXPECT_EQ(getBitmapBitsPerPixel(bitmap), 32);
    EXPECT_EQ(getBitmapRowBytes(bitmap), 15 * 4);

    // The copied block holds every pixel in B, G, R, 0 order, top row first.
    uint8_t* bytes = static_cast<uint8_t*>(copyBitmapPixels(bitmap));
    for (int32_t y = 0; y < 9; y++)
        for (int32_t x = 0; x < 15; x++) {
            const uint8_t* p = bytes + ((size_t)y * 15 + x) * 4;
            uint32_t c = gradient(x, y);
            ASSERT_EQ(p[0], c & 0xFF) << x << "," << y;
            ASSERT_EQ(p[1], (c >> 8) & 0xFF) << x << "," << y;
            ASSERT_EQ(p[2], (c >> 16) & 0xFF) << x << "," << y;
        }

    // Written back changed, the bitmap shows the change; the empty block is all zero.
    bytes[(4 * 15 + 7) * 4 + 2] = 0xEE; // red of pixel (7, 4)
    setBitmapPixels(bitmap, 15 * 9 * 4, bytes);
    uint32_t value = 0;
    platGetImagePixel(const_cast<PlatImage*>(platGetBitmapImage(bitmap)), 7, 4, &value);
    EXPECT_EQ((value >> 16) & 0xFF, 0xEEu);
    uint8_t* empty = static_cast<uint8_t*>(allocBitmapPixelBuffer(bitmap));
    std::vector<uint8_t> zeros(15 * 9 * 4, 0);
    EXPECT_EQ(memcmp(empty, zeros.data(), zeros.size()), 0);
    freeBlockIfSet(bytes);
    freeBlockIfSet(empty);
    freeBlockIfSet(nullptr);
    deleteBitmap(bitmap);
    EXPECT_EQ(getBitmapBitsPerPixel(bitmap), 0); // deleted: no longer a bitmap
}

TEST_F(BitmapsUnderlaysTest, PlainAndAndBlitsAndTheCentredPlacement)
{
    GdiHandle bitmap = makeBitmap(15, 9, ringOfBlack);
    makePort(200, 200, 0x00FF00);
    // centreBitmapAt(100, 100): top-left at (100 - 7, 100 - 4) = (93, 96); AND keeps the
    // port's green under the white pixels and puts black on the ring.
    centreBitmapAt(bitmap, 100, 100);
    EXPECT_EQ(portPixel(93, 96), 0x000000u);
    EXPECT_EQ(portPixel(92, 96), 0x00FF00u);
    EXPECT_EQ(portPixel(93, 95), 0x00FF00u);
    EXPECT_EQ(portPixel(94, 97), 0x00FF00u); // white pixel: the port shows through
    EXPECT_EQ(portPixel(107, 96), 0x000000u); // the last column of the top row
    EXPECT_EQ(portPixel(108, 96), 0x00FF00u);
    // The plain blit copies white too.
    drawBitmapAt(bitmap, 10, 20);
    EXPECT_EQ(portPixel(10, 20), 0x000000u);
    EXPECT_EQ(portPixel(11, 21), 0xFFFFFFu);
    EXPECT_EQ(portPixel(24, 28), 0xFFFFFFu);
    EXPECT_EQ(portPixel(25, 28), 0x00FF00u);
    placeBitmapAt(bitmap, 40, 40);
    EXPECT_EQ(portPixel(40, 40), 0x000000u);
    EXPECT_EQ(portPixel(41, 41), 0x00FF00u);
    deleteBitmap(bitmap);
}

TEST_F(BitmapsUnderlaysTest, BufferForARectangleIsOnePixelLargerAndBecomesThePort)
{
    OffscreenBuffer buffer = {0, 0, kNoWindow};
    PlatRect rect = {0, 0, 100, 50};
    ASSERT_TRUE(createOffscreenBuffer(&buffer, gMainViewWindow, rect));
    PlatRect bounds = getBufferBounds(buffer);
    EXPECT_EQ(bounds.right, 101);
    EXPECT_EQ(bounds.bottom, 51);
    EXPECT_EQ(gPortDC, buffer.memoryDc);
    EXPECT_EQ(getBufferBitmap(buffer), buffer.bitmap);
    // Forgetting it drops the bitmap and the context without touching the window.
    dropOffscreenBitmap(&buffer);
    EXPECT_FALSE(isBufferCreated(buffer));
    EXPECT_EQ(buffer.bitmap, 0u);
    EXPECT_EQ(buffer.window, gMainViewWindow);
}

// Paints a rectangle of the main view's surface in a colour.
void paintView(PlatRect rect, uint32_t colour)
{
    DcHandle dc = platGetDc(gMainViewWindow);
    GdiHandle brush = platCreateSolidBrush(platRgb(colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF));
    platFillRect(dc, &rect, brush);
    platDeleteObject(brush);
    platReleaseDc(gMainViewWindow, dc);
}

TEST_F(BitmapsUnderlaysTest, SecondUnderlayPutsBackWhatLayUnderATipAndOnlyInItsWindow)
{
    // A picture: a red square with a blue bar through it.
    paintView({40, 40, 140, 140}, 0xFF0000);
    paintView({40, 80, 140, 90}, 0x0000FF);
    std::vector<uint32_t> before;
    for (int y = 30; y < 150; y++)
        for (int x = 30; x < 150; x++)
            before.push_back(viewPixel(x, y) & 0xFFFFFF);
    PlatRect tip = {50, 60, 130, 120};
    EXPECT_FALSE(gSecondUnderlayReady);
    saveSecondUnderlay(gMainViewWindow, tip);
    EXPECT_TRUE(gSecondUnderlayReady);
    EXPECT_EQ(getBufferBounds(gSecondUnderlayBuffer).right, 301);
    paintView({50, 60, 131, 121}, 0xFFFFBF); // the tip covers the picture
    EXPECT_EQ(viewPixel(90, 85) & 0xFFFFFF, 0xFFFFBFu);

    // Another window's restore draws nothing.
    WindowHandle other = platCreateWindow(0, "ViewWindow", "", kWsPopup | kWsVisible, 500, 0, 200, 200,
                                          kNoWindow, 0, nullptr);
    restoreSecondUnderlay(other, tip);
    EXPECT_EQ(viewPixel(90, 85) & 0xFFFFFF, 0xFFFFBFu);

    restoreSecondUnderlay(gMainViewWindow, tip);
    std::vector<uint32_t> after;
    for (int y = 30; y < 150; y++)
        for (int x = 30; x < 150; x++)
            after.push_back(viewPixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(after, before);
    platDestroyWindow(other);
}

TEST_F(BitmapsUnderlaysTest, PartOfABufferAndTheOrCopy)
{
    OffscreenBuffer buffer = {0, 0, kNoWindow};
    createOffscreenBuffer(&buffer, gMainViewWindow, {0, 0, 60, 60});
    GdiHandle brush = platCreateSolidBrush(platRgb(0, 0, 255));
    PlatRect square = {20, 20, 40, 40};
    platFillRect(buffer.memoryDc, &square, brush);
    platDeleteObject(brush);
    paintView({0, 0, 400, 300}, 0xFF0000);
    // From (20, 20) of the buffer to (100, 100): the blue square lands at (100, 100).
    int32_t source[2] = {20, 20};
    presentBufferPart(buffer, gMainViewWindow, source, {100, 100, 119, 119});
    EXPECT_EQ(viewPixel(100, 100) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(viewPixel(119, 119) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(viewPixel(120, 119) & 0xFFFFFF, 0xFF0000u);
    // OR of white buffer pixels and blue ones onto red: white stays white, blue makes magenta.
    presentBufferRectOr(buffer, gMainViewWindow, {200, 0, 259, 59});
    EXPECT_EQ(viewPixel(205, 5) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(viewPixel(230, 30) & 0xFFFFFF, 0xFF00FFu);
    freeOffscreenBuffer(&buffer);
}

// The view button strip: drawn into a cleared main view picture at the top centre, 5
// pixels below the top, only while it is switched on.
TEST_F(BitmapsUnderlaysTest, ViewButtonStripAtTheTopCentreOfTheMainViewPicture)
{
    PlatRect area = {0, 0, 399, 299};
    createOffscreenBuffer(&gMainViewBuffer, gMainViewWindow, area);
    auto bufferPixel = [](int32_t x, int32_t y) {
        uint32_t value = 0;
        platGetImagePixel(const_cast<PlatImage*>(platGetBitmapImage(gMainViewBuffer.bitmap)), x, y, &value);
        return value & 0xFFFFFF;
    };
    auto changedInStrip = [&](uint32_t background) {
        int count = 0;
        for (int32_t y = 5; y < 37; y++)
            for (int32_t x = 128; x < 272; x++)
                count += bufferPixel(x, y) != background ? 1 : 0;
        return count;
    };
    ASSERT_TRUE(prepareOffscreenBuffer(&gMainViewBuffer, &area, true));
    uint32_t background = bufferPixel(5, 5);
    EXPECT_EQ(changedInStrip(background), 0);
    gViewButtonStripOn = 1;
    ASSERT_TRUE(prepareOffscreenBuffer(&gMainViewBuffer, &area, true));
    EXPECT_EQ(gViewButtonStripRect.left, (400 - 144) / 2);
    EXPECT_EQ(gViewButtonStripRect.top, 5);
    EXPECT_GT(changedInStrip(background), 144 * 32 / 4);
    // Nothing of it outside its place.
    EXPECT_EQ(bufferPixel(gViewButtonStripRect.left - 1, 20), background);
    EXPECT_EQ(bufferPixel(200, 4), background);
    EXPECT_EQ(bufferPixel(200, 37), background);
    freeOffscreenBuffer(&gMainViewBuffer);
}

} // namespace
