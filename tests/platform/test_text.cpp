// Text of the drawing layer: transparent and opaque backgrounds, extents and metrics,
// alignment, the Symbol face drawing Greek letters, face mapping to Liberation fonts,
// and text laid out in a rectangle.
#include "test_raster_support.h"

#include <cstring>

namespace {

const uint32_t kBlue = 0x0000FF; // image word

GdiHandle makeFont(const char* face, int32_t height, int32_t weight = 0)
{
    PlatFontSpec spec = {};
    spec.height = height;
    spec.weight = weight;
    std::strncpy(spec.face, face, sizeof(spec.face) - 1);
    return platCreateFont(&spec);
}

// Draws `text` with the face at (x, y) on a fresh canvas and returns its pixels.
std::vector<uint32_t> drawWith(const char* face, const char* text, int32_t height = 16)
{
    Canvas canvas(60, 30);
    platSelectObject(canvas.dc, makeFont(face, height));
    platSetBkMode(canvas.dc, kBkTransparent);
    platTextOut(canvas.dc, 5, 5, text, int(std::strlen(text)));
    return canvas.snapshot();
}

} // namespace

TEST(Text, TransparentAndOpaqueBackgrounds)
{
    for (int mode : {kBkTransparent, kBkOpaque}) {
        Canvas canvas(80, 40);
        platSelectObject(canvas.dc, makeFont("arial", 16));
        platSetBkMode(canvas.dc, mode);
        platSetBkColour(canvas.dc, platRgb(0, 0, 255));
        platSetTextColour(canvas.dc, platRgb(0, 0, 0));
        ASSERT_TRUE(platTextOut(canvas.dc, 10, 10, "Hello", 5));
        int32_t width = 0, height = 0;
        ASSERT_TRUE(platGetTextExtent(canvas.dc, "Hello", 5, &width, &height));
        int black = 0, blue = 0, other = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 80; ++x) {
                uint32_t v = canvas.at(x, y);
                bool inCell = x >= 10 && x < 10 + width && y >= 10 && y < 10 + height;
                black += v == kBlack ? 1 : 0;
                blue += v == kBlue ? 1 : 0;
                other += (v != kBlack && v != kBlue && v != kWhite) ? 1 : 0; // no antialiasing
                if (mode == kBkOpaque && inCell) {
                    EXPECT_NE(v, kWhite) << x << "," << y;
                }
                if (!inCell) {
                    EXPECT_EQ(v, kWhite) << "outside the cell " << x << "," << y;
                }
            }
        EXPECT_GT(black, 20);
        EXPECT_EQ(other, 0);
        EXPECT_EQ(blue > 0, mode == kBkOpaque);
        if (mode == kBkOpaque) {
            EXPECT_EQ(black + blue, width * height);
        }
    }
}

TEST(Text, ExtentsAndMetricsAgree)
{
    Canvas canvas(10, 10);
    platSelectObject(canvas.dc, makeFont("arial", 16));
    PlatTextMetrics tm;
    ASSERT_TRUE(platGetTextMetrics(canvas.dc, &tm));
    EXPECT_EQ(tm.height, tm.ascent + tm.descent);
    EXPECT_LE(tm.height, 16);
    EXPECT_GE(tm.height, 14);
    EXPECT_EQ(tm.weight, kFontWeightNormal);
    int32_t wa, wb, wab, h;
    platGetTextExtent(canvas.dc, "W", 1, &wa, &h);
    platGetTextExtent(canvas.dc, "A", 1, &wb, &h);
    platGetTextExtent(canvas.dc, "WA", 2, &wab, &h);
    EXPECT_EQ(wab, wa + wb); // no kerning, as the program's width sums expect
    EXPECT_EQ(h, tm.height);
    int32_t w0 = -1;
    platGetTextExtent(canvas.dc, "", 0, &w0, &h);
    EXPECT_EQ(w0, 0);
    // Bigger cells give bigger text; a negative height asks for the em size.
    platSelectObject(canvas.dc, makeFont("arial", 32));
    int32_t big;
    platGetTextExtent(canvas.dc, "W", 1, &big, &h);
    EXPECT_GT(big, wa);
    EXPECT_LE(h, 32);
    platSelectObject(canvas.dc, makeFont("arial", -20));
    platGetTextMetrics(canvas.dc, &tm);
    EXPECT_GT(tm.height, 20);
}

TEST(Text, AlignmentPlacesTheCellAroundThePoint)
{
    struct AlignCase {
        uint32_t align;
        bool rightOfX; // ink starts at or after x
        bool leftOfX;  // ink ends at or before x
    };
    const AlignCase cases[] = {
        {kAlignLeft | kAlignTop, true, false},
        {kAlignRight | kAlignTop, false, true},
        {kAlignCentre | kAlignTop, false, false},
    };
    for (const AlignCase& c : cases) {
        Canvas canvas(120, 40);
        platSelectObject(canvas.dc, makeFont("arial", 16));
        platSetTextAlign(canvas.dc, c.align);
        platTextOut(canvas.dc, 60, 10, "HHH", 3);
        PlatRect ink = canvas.inkBox();
        EXPECT_EQ(ink.left >= 60, c.rightOfX) << c.align;
        EXPECT_EQ(ink.right <= 60, c.leftOfX) << c.align;
        EXPECT_GE(ink.top, 10);
    }
    // On the baseline, capitals sit on the point's row.
    Canvas canvas(120, 40);
    platSelectObject(canvas.dc, makeFont("arial", 16));
    platSetTextAlign(canvas.dc, kAlignLeft | kAlignBaseline);
    platTextOut(canvas.dc, 10, 30, "HH", 2);
    EXPECT_EQ(canvas.inkBox().bottom, 30);
    // With the update flag, the text goes at the pen position, which moves past it.
    Canvas moving(120, 40);
    platSelectObject(moving.dc, makeFont("arial", 16));
    platSetTextAlign(moving.dc, kAlignUpdateCp);
    platMoveTo(moving.dc, 7, 3, nullptr);
    platTextOut(moving.dc, 0, 0, "HH", 2);
    int32_t width, height;
    platGetTextExtent(moving.dc, "HH", 2, &width, &height);
    PlatPoint pos;
    platGetCurrentPosition(moving.dc, &pos);
    EXPECT_EQ(pos.x, 7 + width);
    EXPECT_GE(moving.inkBox().left, 7);
}

TEST(Text, SymbolFaceDrawsGreekAndMathCharacters)
{
    struct SymbolCase {
        const char* symbolText; // bytes in the Symbol encoding
        const char* unicode;    // the same characters as UTF-8
    };
    const SymbolCase cases[] = {
        {"D", "\xCE\x94"},        // Delta
        {"a", "\xCE\xB1"},        // alpha
        {"s", "\xCF\x83"},        // sigma
        {"\xB1", "\xC2\xB1"},     // plus-minus
        {"\xA5", "\xE2\x88\x9E"}, // infinity
        {"123", "123"},
    };
    for (const SymbolCase& c : cases) {
        std::vector<uint32_t> symbol = drawWith("symbol", c.symbolText);
        std::vector<uint32_t> unicode = drawWith("arial", c.unicode);
        EXPECT_EQ(symbol, unicode) << c.unicode;
    }
    EXPECT_NE(drawWith("symbol", "D"), drawWith("arial", "D"));
}

TEST(Text, WindowsFacesMapToLiberationFonts)
{
    struct FaceCase {
        const char* face;
        const char* family;
        int32_t weight;
    };
    const FaceCase cases[] = {
        {"MS Sans Serif", "Liberation Sans", 400}, {"arial", "Liberation Sans", 400},
        {"arial bold", "Liberation Sans", 700},   {"Tahoma", "Liberation Sans", 400},
        {"symbol", "Liberation Sans", 400},       {"Courier New", "Liberation Mono", 400},
        {"Times New Roman", "Liberation Serif", 400},
    };
    for (const FaceCase& c : cases) {
        Canvas canvas(4, 4);
        platSelectObject(canvas.dc, makeFont(c.face, 13));
        char face[64] = {0};
        ASSERT_TRUE(platGetTextFace(canvas.dc, face, sizeof(face))) << c.face;
        EXPECT_STREQ(face, c.family) << c.face;
        PlatTextMetrics tm;
        platGetTextMetrics(canvas.dc, &tm);
        EXPECT_EQ(tm.weight, c.weight) << c.face;
    }
    // "arial bold" draws the same as arial asked for weight 700.
    Canvas a(60, 30), b(60, 30);
    platSelectObject(a.dc, makeFont("arial bold", 16));
    platSelectObject(b.dc, makeFont("arial", 16, 700));
    platTextOut(a.dc, 2, 2, "Bold", 4);
    platTextOut(b.dc, 2, 2, "Bold", 4);
    EXPECT_EQ(a.snapshot(), b.snapshot());
}

TEST(Text, DrawTextMeasuresAndLaysOutLines)
{
    Canvas canvas(200, 100);
    platSelectObject(canvas.dc, makeFont("arial", 14));
    int32_t width, height;
    platGetTextExtent(canvas.dc, "Apply", 5, &width, &height);
    PlatRect r = {10, 20, 10, 20};
    EXPECT_EQ(platDrawText(canvas.dc, "Apply", 5, &r, kDtCalcRect | kDtSingleLine), height);
    EXPECT_EQ(r.right - r.left, width);
    EXPECT_EQ(r.bottom - r.top, height);
    EXPECT_EQ(canvas.countInked(), 0); // measuring draws nothing
    r = {0, 0, 0, 0};
    EXPECT_EQ(platDrawText(canvas.dc, "one\ntwo\r\nthree", -1, &r, kDtCalcRect), 3 * height);
    r = {0, 0, 0, 0};
    platDrawText(canvas.dc, "&File", -1, &r, kDtCalcRect);
    int32_t fileWidth;
    platGetTextExtent(canvas.dc, "File", 4, &fileWidth, &height);
    EXPECT_EQ(r.right, fileWidth); // the prefix marker takes no room
    // Word breaking keeps lines within the box; drawing is clipped to it.
    r = {0, 0, 60, 0};
    int32_t total = platDrawText(canvas.dc, "alpha beta gamma delta", -1, &r, kDtCalcRect | kDtWordBreak);
    EXPECT_GE(total, 2 * height);
    EXPECT_LE(r.right, 60);
    PlatRect box = {20, 30, 120, 60};
    platSetBkMode(canvas.dc, kBkTransparent);
    platDrawText(canvas.dc, "Centred text that is too long to fit", -1, &box, kDtCentre | kDtSingleLine | kDtVCentre);
    PlatRect ink = canvas.inkBox();
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.right, 120);
    EXPECT_GE(ink.top, 30);
    EXPECT_LE(ink.bottom, 60);
}
