// The picture strips of the palette toolbars (bitmaps 100-105 and 112) and the
// placeholders of the view-tool windows, registered with the resource registry. Until the
// artwork exists each button's cell shows its button number on a plain face, so every
// button stays recognisable. Called once by the palette creation.
#include "shell/tool_palette_pictures.h"

#include "platform/resource.h"

static const int32_t kCellWidth = 21;   // one button picture, pixels
static const int32_t kCellHeight = 16;

// Button numbers shown in the cells of each strip, in strip order.
static const int32_t kStandardStripButtons[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                                25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 36, 37};
static const int32_t kFileStripButtons[] = {57, 58, 59};
static const int32_t kGridStripButtons[] = {28, 29, 30, 31, 32, 33};
static const int32_t kViewStripButtons[] = {34, 35, 36, 37, 40, 41, 42, 43, 44, 45, 46,
                                            47, 48, 49, 50, 51, 52, 53, 54, 55, 56};

// Looks of a strip: face, frame and digit colours (0x00RRGGBB).
struct StripLook {
    uint32_t face;   // cell background
    uint32_t frame;  // one-pixel cell frame
    uint32_t ink;    // digits
};
static const StripLook kNormalLook = {0xD4D0C8, 0x808080, 0x000000};
static const StripLook kDisabledLook = {0xE4E2DC, 0xB0B0B0, 0xA0A0A0};
static const StripLook kPressedLook = {0x808080, 0x404040, 0xFFFFFF};

// 3 x 5 digit glyphs, one row per entry, bit 2 the left column.
static const uint8_t kDigitGlyphs[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

static void putPixel(PlatImage* image, int32_t x, int32_t y, uint32_t colour)
{
    if (x >= 0 && y >= 0 && x < image->width && y < image->height)
        image->pixels[y * image->stride + x] = colour;
}

// One cell at column `cell`: face, frame and the number centred.
static void paintCell(PlatImage* image, int cell, int32_t number, const StripLook* look)
{
    int32_t left = cell * kCellWidth;
    for (int32_t y = 0; y < kCellHeight; y++)
        for (int32_t x = 0; x < kCellWidth; x++) {
            bool edge = x == 0 || y == 0 || x == kCellWidth - 1 || y == kCellHeight - 1;
            putPixel(image, left + x, y, edge ? look->frame : look->face);
        }
    int digits[2];
    int count = 0;
    if (number >= 10)
        digits[count++] = number / 10 % 10;
    digits[count++] = number % 10;
    int32_t width = count * 4 - 1;
    int32_t x0 = left + (kCellWidth - width) / 2;
    int32_t y0 = (kCellHeight - 5) / 2;
    for (int d = 0; d < count; d++)
        for (int row = 0; row < 5; row++)
            for (int column = 0; column < 3; column++)
                if (kDigitGlyphs[digits[d]][row] & (4 >> column))
                    putPixel(image, x0 + d * 4 + column, y0 + row, look->ink);
}

static int paintStrip(PlatImage* image, const int32_t* buttons, int count, const StripLook* look)
{
    for (int cell = 0; cell < count; cell++)
        paintCell(image, cell, buttons[cell], look);
    return 1;
}

#define STRIP_PAINTER(name, buttons, look)                                                   \
    static int name(PlatImage* image)                                                        \
    {                                                                                        \
        return paintStrip(image, buttons, (int)(sizeof buttons / sizeof buttons[0]), &look); \
    }
STRIP_PAINTER(paintStandardNormal, kStandardStripButtons, kNormalLook)
STRIP_PAINTER(paintStandardDisabled, kStandardStripButtons, kDisabledLook)
STRIP_PAINTER(paintStandardPressed, kStandardStripButtons, kPressedLook)
STRIP_PAINTER(paintFileStrip, kFileStripButtons, kNormalLook)
STRIP_PAINTER(paintGridNormal, kGridStripButtons, kNormalLook)
STRIP_PAINTER(paintGridPressed, kGridStripButtons, kPressedLook)
STRIP_PAINTER(paintViewStrip, kViewStripButtons, kNormalLook)

static const PlatBitmapResource kPaletteBitmaps[] = {
    {kStripStandardNormal, nullptr, 36 * kCellWidth, kCellHeight, nullptr, paintStandardNormal},
    {kStripStandardDisabled, nullptr, 36 * kCellWidth, kCellHeight, nullptr, paintStandardDisabled},
    {kStripStandardPressed, nullptr, 36 * kCellWidth, kCellHeight, nullptr, paintStandardPressed},
    {kStripFile, nullptr, 3 * kCellWidth, kCellHeight, nullptr, paintFileStrip},
    {kStripGridNormal, nullptr, 6 * kCellWidth, kCellHeight, nullptr, paintGridNormal},
    {kStripGridPressed, nullptr, 6 * kCellWidth, kCellHeight, nullptr, paintGridPressed},
    {kStripView, nullptr, 21 * kCellWidth, kCellHeight, nullptr, paintViewStrip},
    {kTrackballPlaceholder, "TrackballPlaceholder", 84, 80, nullptr, nullptr},
    {kZoomDialPlaceholder, "ZoomDialPlaceholder", 84, 28, nullptr, nullptr},
};

void registerToolPalettePictures()
{
    platRegisterBitmapResources(kPaletteBitmaps,
                                (int)(sizeof kPaletteBitmaps / sizeof kPaletteBitmaps[0]));
}
