// Colour values and single pixels on the current drawing port: packing colour records,
// clipped pixel setters by colour, colour index and grey level, and the pixel tests the
// hidden-line and shading code reads back. Called by the software renderers.
#include "shell/drawing_port.h"

#include "core/services.h"
#include "shell/drawing_pens.h"

namespace {

const PlatColour kWhite = 0x00FFFFFF; // (255, 255, 255)
const PlatColour kBlack = 0x00000000; // (0, 0, 0)

// Inside gDrawRect with all four edges included.
bool isInsideDrawRect(int16_t x, int16_t y)
{
    return gDrawRect.left <= x && x <= gDrawRect.right && gDrawRect.top <= y && y <= gDrawRect.bottom;
}

// The pixel as a colour value; kColourInvalid outside the port.
PlatColour readPortPixel(int16_t x, int16_t y)
{
    return platGetPixel(gPortDC, x, y);
}

} // namespace

PlatColour packColourBytes(const ColourRecord* colour)
{
    int32_t value = (int16_t)colour->red + 256 * (int16_t)colour->green + 65536 * (int16_t)colour->blue;
    return (PlatColour)value;
}

PlatColour packColourShorts(const ColourRecord* colour)
{
    return (PlatColour)colour->red + 256u * colour->green + 65536u * colour->blue;
}

void unpackColourBytes(PlatColour value, ColourRecord* colour)
{
    colour->red = value & 0xFF;
    colour->green = (value >> 8) & 0xFF;
    colour->blue = (uint16_t)(value >> 16);
}

void setPortPixelRgb(int16_t x, int16_t y, int16_t red, int16_t green, int16_t blue)
{
    platSetPixel(gPortDC, x, y, platRgb(red & 0xFF, green & 0xFF, blue & 0xFF));
}

void setPortPixelClipped(int16_t x, int16_t y, PlatColour colour)
{
    if (isInsideDrawRect(x, y))
        platSetPixel(gPortDC, x, y, colour);
}

void setPortPixelClippedB(int16_t x, int16_t y, PlatColour colour)
{
    setPortPixelClipped(x, y, colour);
}

void setPortPixelByColourIndex(int16_t x, int16_t y, int16_t colourIndex)
{
    if (!isInsideDrawRect(x, y) || !gColourIndexTable)
        return;
    if (colourIndex < 0 || colourIndex >= kColourTableSize)
        return; // outside the table: nothing to read the colour from
    platSetPixel(gPortDC, x, y, gColourIndexTable[colourIndex]);
}

void setPortPixelGrey(int16_t x, int16_t y, double value)
{
    if (!isInsideDrawRect(x, y))
        return;
    int16_t level = (int16_t)(int32_t)(value * 255.0);
    platSetPixel(gPortDC, x, y, platRgb(level & 0xFF, level & 0xFF, level & 0xFF));
}

// The stored section-stress picture, which keeps darker pixels, joins this test when that
// view exists; until then no stored picture is active and every pixel is set.
void setPortPixelByValue(int16_t x, int16_t y, double level, double tint, int16_t option, int16_t kind,
                         int16_t colourCode)
{
    if (!isInsideDrawRect(x, y))
        return;
    platSetPixel(gPortDC, x, y, shadedFaceColour(colourCode, level, tint, option, kind));
}

void erasePortPixel(int16_t x, int16_t y)
{
    platSetPixel(gPortDC, x, y, isWhiteBackground() ? kWhite : kBlack);
}

void setPortPixelRed(int16_t x, int16_t y)
{
    platSetPixel(gPortDC, x, y, platRgb(255, 0, 0));
}

void setPortPixelBlue(int16_t x, int16_t y)
{
    platSetPixel(gPortDC, x, y, platRgb(0, 0, 255));
}

bool isPortPixelForeground(int16_t x, int16_t y)
{
    PlatColour pixel = readPortPixel(x, y) & 0x00FFFFFF;
    return isWhiteBackground() ? pixel != kWhite : pixel != kBlack;
}

bool isPortPixelWhite(int16_t x, int16_t y)
{
    return readPortPixel(x, y) == kWhite;
}

bool isPortPixelBlack(int16_t x, int16_t y)
{
    return readPortPixel(x, y) == kBlack;
}

int16_t colourIndexOfPortPixel(uint32_t, int16_t x, int16_t y)
{
    uint32_t pixelRed = readPortPixel(x, y) & 0xFF;
    if (gColourIndexTable) {
        for (int index = gShadeIndexFirst; index <= gShadeIndexLast; index++) {
            if (index < 0 || index >= kColourTableSize)
                continue;
            if ((gColourIndexTable[index] & 0xFF) <= pixelRed)
                return (int16_t)index;
        }
    }
    return (uint8_t)(gShadeIndexLast + 1);
}
