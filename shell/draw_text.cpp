// Text on the current drawing port: plain, scaled for the printer and ringed ("halo")
// labels, each placed with the top of its cell 10 pixels above the given y. Uses the
// port's current font and text colour. Called by the label drawing of every view.
#include "shell/drawing_port.h"

#include <cstring>

#include "core/services.h"

namespace {

const int32_t kTextRaise = 10; // the text cell's top lies this far above y

// Length of a text as the port takes it: 16 bits.
int16_t textLength16(const char* text)
{
    return text ? (int16_t)strlen(text) : 0;
}

// Draws one line transparently at (x, y) and puts the background mode back.
void drawTransparent(int32_t x, int32_t y, const char* text, int16_t length)
{
    int previousMode = platSetBkMode(gPortDC, kBkTransparent);
    if (length > 0)
        platTextOut(gPortDC, x, y, text, length);
    platSetBkMode(gPortDC, previousMode);
}

// The four background passes around (x, y - 10) and the last pass in `last`.
void drawHalo(int32_t x, int32_t y, const char* text, PlatColour last)
{
    int16_t length = textLength16(text);
    PlatColour background = isWhiteBackground() ? platRgb(255, 255, 255) : platRgb(0, 0, 0);
    int previousMode = platSetBkMode(gPortDC, kBkTransparent);
    if (length > 0) {
        platSetTextColour(gPortDC, background);
        platTextOut(gPortDC, x - 1, y - kTextRaise, text, length);
        platTextOut(gPortDC, x + 1, y - kTextRaise, text, length);
        platTextOut(gPortDC, x, y - kTextRaise + 1, text, length);
        platTextOut(gPortDC, x, y - kTextRaise - 1, text, length);
        platSetTextColour(gPortDC, last);
        platTextOut(gPortDC, x, y - kTextRaise, text, length);
    } else {
        platSetTextColour(gPortDC, last);
    }
    platSetBkMode(gPortDC, previousMode);
}

} // namespace

void drawPortText(int32_t x, int32_t y, const char* text)
{
    if (x < 0 || x > 32767 || y < 0 || y > 32767)
        return;
    platSetTextAlign(gPortDC, kAlignLeft | kAlignTop);
    drawTransparent(x, y - kTextRaise, text, textLength16(text));
}

void drawPortChar(int32_t x, int32_t y, char character)
{
    drawTransparent(x, y - kTextRaise, &character, 1);
}

void drawPortTextScaled(int16_t x, int16_t y, const char* text)
{
    int32_t px = x;
    int32_t py = y - kTextRaise;
    if (gDrawTarget == kDrawTargetPrinter) {
        px = (int32_t)(px * printerScale());
        py = (int32_t)(py * printerScale());
    }
    drawTransparent(px, py, text, textLength16(text));
}

void drawPortHaloText(int32_t x, int32_t y, const char* text)
{
    drawHalo(x, y, text, isWhiteBackground() ? platRgb(0, 0, 0) : platRgb(255, 255, 255));
}

void drawPortRedHaloText(int32_t x, int32_t y, const char* text)
{
    drawHalo(x, y, text, platRgb(255, 63, 63)); // light red
}

void setPortTextAlignment()
{
    platSetTextAlign(gPortDC, kAlignLeft | kAlignTop);
}
