// Blits of the drawing layer: the ternary raster operations, halftone stretching that
// averages the covered source exactly, nearest-pixel stretching and mirroring,
// monochrome/colour conversion, overlapping copies and sources with missing pixels.
#include "test_raster_support.h"

namespace {

struct RopCase {
    const char* name;
    uint32_t rop;
    uint32_t (*expect)(uint32_t p, uint32_t s, uint32_t d);
};

uint32_t low24(uint32_t v)
{
    return v & 0xFFFFFF;
}

// Three channels of a word.
int channel(uint32_t v, int c)
{
    return int((v >> (16 - 8 * c)) & 0xFF);
}

} // namespace

TEST(RasterBlit, TernaryOperationsCombinePatternSourceAndDestination)
{
    const RopCase cases[] = {
        {"SRCCOPY", kRopSrcCopy, [](uint32_t, uint32_t s, uint32_t) { return s; }},
        {"SRCPAINT", kRopSrcPaint, [](uint32_t, uint32_t s, uint32_t d) { return s | d; }},
        {"SRCAND", kRopSrcAnd, [](uint32_t, uint32_t s, uint32_t d) { return s & d; }},
        {"SRCINVERT", kRopSrcInvert, [](uint32_t, uint32_t s, uint32_t d) { return s ^ d; }},
        {"SRCERASE", kRopSrcErase, [](uint32_t, uint32_t s, uint32_t d) { return low24(s & ~d); }},
        {"NOTSRCCOPY", kRopNotSrcCopy, [](uint32_t, uint32_t s, uint32_t) { return low24(~s); }},
        {"NOTSRCERASE", kRopNotSrcErase, [](uint32_t, uint32_t s, uint32_t d) { return low24(~(s | d)); }},
        {"MERGECOPY", kRopMergeCopy, [](uint32_t p, uint32_t s, uint32_t) { return p & s; }},
        {"MERGEPAINT", kRopMergePaint, [](uint32_t, uint32_t s, uint32_t d) { return low24(~s | d); }},
        {"PATCOPY", kRopPatCopy, [](uint32_t p, uint32_t, uint32_t) { return p; }},
        {"PATPAINT", kRopPatPaint, [](uint32_t p, uint32_t s, uint32_t d) { return low24(p | ~s | d); }},
        {"PATINVERT", kRopPatInvert, [](uint32_t p, uint32_t, uint32_t d) { return p ^ d; }},
        {"PATAND", kRopPatAnd, [](uint32_t p, uint32_t, uint32_t d) { return p & d; }},
        {"DSTINVERT", kRopDstInvert, [](uint32_t, uint32_t, uint32_t d) { return low24(~d); }},
        {"BLACKNESS", kRopBlackness, [](uint32_t, uint32_t, uint32_t) { return 0u; }},
        {"WHITENESS", kRopWhiteness, [](uint32_t, uint32_t, uint32_t) { return 0xFFFFFFu; }},
    };
    const uint32_t pattern = 0x33CC0F;
    for (const RopCase& c : cases) {
        Canvas source(8, 8), dest(8, 8);
        source.scramble(3);
        dest.scramble(5);
        std::vector<uint32_t> s = source.snapshot(), d = dest.snapshot();
        GdiHandle brush = platCreateSolidBrush(platPixelToColour(pattern));
        platSelectObject(dest.dc, brush);
        ASSERT_TRUE(platBitBlt(dest.dc, 0, 0, 8, 8, source.dc, 0, 0, c.rop)) << c.name;
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(dest.image.pixels[i], c.expect(pattern, s[i], d[i])) << c.name << " pixel " << i;
        platSelectObject(dest.dc, platGetStockObject(kStockWhiteBrush));
        platDeleteObject(brush);
    }
    Canvas dest(4, 4);
    EXPECT_FALSE(platBitBlt(dest.dc, 0, 0, 4, 4, 0, 0, 0, kRopSrcCopy)); // needs a source
    EXPECT_TRUE(platPatBlt(dest.dc, 0, 0, 4, 4, kRopBlackness));
    EXPECT_EQ(dest.countInked(), 16);
    EXPECT_FALSE(platPatBlt(dest.dc, 0, 0, 4, 4, kRopSrcCopy));
}

TEST(RasterBlit, HalftoneShrinkByFourAveragesEachBlockExactly)
{
    // A plain copy takes the direct block path; OR onto black (the same picture) goes
    // through the general area-weighted path. Both must give the exact block means.
    for (uint32_t rop : {kRopSrcCopy, kRopSrcPaint}) {
        Canvas source(64, 48), dest(16, 12);
        source.scramble(99);
        if (rop == kRopSrcPaint)
            platPatBlt(dest.dc, 0, 0, 16, 12, kRopBlackness);
        platSetStretchBltMode(dest.dc, kStretchHalftone);
        ASSERT_TRUE(platStretchBlt(dest.dc, 0, 0, 16, 12, source.dc, 0, 0, 64, 48, rop));
        for (int by = 0; by < 12; ++by)
            for (int bx = 0; bx < 16; ++bx)
                for (int c = 0; c < 3; ++c) {
                    int sum = 0;
                    for (int y = 0; y < 4; ++y)
                        for (int x = 0; x < 4; ++x)
                            sum += channel(source.at(4 * bx + x, 4 * by + y), c);
                    ASSERT_EQ(channel(dest.at(bx, by), c), (sum + 8) / 16)
                        << bx << "," << by << " channel " << c << " rop " << rop;
                }
    }
}

TEST(RasterBlit, HalftoneWeighsPartlyCoveredPixelsByArea)
{
    // Three pixels onto two: each destination pixel covers one and a half source pixels.
    Canvas source(3, 1), dest(2, 1);
    source.image.pixels[0] = 0x000000;
    source.image.pixels[1] = 0x5A5A5A; // 90
    source.image.pixels[2] = 0xC8C8C8; // 200
    platSetStretchBltMode(dest.dc, kStretchHalftone);
    platStretchBlt(dest.dc, 0, 0, 2, 1, source.dc, 0, 0, 3, 1, kRopSrcCopy);
    EXPECT_EQ(dest.at(0, 0), 0x1E1E1Eu); // (2 * 0 + 90) / 3 = 30
    EXPECT_EQ(dest.at(1, 0), 0xA3A3A3u); // (90 + 2 * 200) / 3 = 163.3
}

TEST(RasterBlit, NearestStretchRepeatsAndMirrorsPixels)
{
    Canvas source(2, 2), dest(6, 6);
    source.image.pixels[0] = 0x111111;
    source.image.pixels[1] = 0x222222;
    source.image.pixels[2] = 0x333333;
    source.image.pixels[3] = 0x444444;
    platSetStretchBltMode(dest.dc, kStretchColourOnColour);
    platStretchBlt(dest.dc, 0, 0, 6, 6, source.dc, 0, 0, 2, 2, kRopSrcCopy);
    EXPECT_EQ(dest.at(0, 0), 0x111111u);
    EXPECT_EQ(dest.at(2, 2), 0x111111u);
    EXPECT_EQ(dest.at(3, 2), 0x222222u);
    EXPECT_EQ(dest.at(5, 5), 0x444444u);
    // A negative destination width mirrors left and right.
    platStretchBlt(dest.dc, 6, 0, -6, 6, source.dc, 0, 0, 2, 2, kRopSrcCopy);
    EXPECT_EQ(dest.at(0, 0), 0x222222u);
    EXPECT_EQ(dest.at(5, 0), 0x111111u);
}

TEST(RasterBlit, MonochromeAndColourConvertByTheContextColours)
{
    // Mono to colour: black takes the destination's text colour, white its background.
    const uint8_t bits[2] = {0xA0, 0x00}; // 1 0 1 0 ...: white, black, white, black
    GdiHandle mono = platCreateBitmap(4, 1, 1, bits);
    DcHandle memory = platCreateCompatibleDc(0);
    platSelectObject(memory, mono);
    Canvas dest(4, 1);
    platSetTextColour(dest.dc, platRgb(255, 0, 0));
    platSetBkColour(dest.dc, platRgb(0, 0, 255));
    platBitBlt(dest.dc, 0, 0, 4, 1, memory, 0, 0, kRopSrcCopy);
    EXPECT_EQ(dest.at(0, 0), 0x0000FFu);
    EXPECT_EQ(dest.at(1, 0), 0xFF0000u);
    // Colour to mono: the source's background colour becomes white, the rest black.
    Canvas source(4, 1);
    source.image.pixels[1] = 0x123456;
    platSetBkColour(source.dc, platRgb(255, 255, 255));
    platBitBlt(memory, 0, 0, 4, 1, source.dc, 0, 0, kRopSrcCopy);
    uint8_t back[2] = {0, 0};
    platGetBitmapBits(mono, 2, back);
    EXPECT_EQ(back[0], 0xB0); // 1 0 1 1
    platDeleteDc(memory);
    platDeleteObject(mono);
}

TEST(RasterBlit, OverlappingCopiesAndMissingSourcePixels)
{
    Canvas canvas(8, 1);
    for (int i = 0; i < 8; ++i)
        canvas.image.pixels[i] = uint32_t(i);
    platBitBlt(canvas.dc, 1, 0, 7, 1, canvas.dc, 0, 0, kRopSrcCopy); // scroll right by one
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(canvas.at(i, 0), uint32_t(i - 1));
    for (int shift : {1, -1}) { // scroll down and up by one row
        Canvas column(1, 8);
        for (int i = 0; i < 8; ++i)
            column.image.pixels[i] = uint32_t(i);
        platBitBlt(column.dc, 0, shift > 0 ? 1 : 0, 1, 7, column.dc, 0, shift > 0 ? 0 : 1, kRopSrcCopy);
        for (int y = 0; y < 7; ++y)
            EXPECT_EQ(column.at(0, shift > 0 ? y + 1 : y), uint32_t(shift > 0 ? y : y + 1)) << shift;
    }
    // Source pixels beyond the source's surface leave the destination alone.
    Canvas small(2, 2), dest(4, 4);
    small.scramble(1);
    dest.scramble(2);
    std::vector<uint32_t> before = dest.snapshot();
    platBitBlt(dest.dc, 0, 0, 4, 4, small.dc, 0, 0, kRopSrcCopy);
    EXPECT_EQ(dest.at(1, 1), small.at(1, 1));
    EXPECT_EQ(dest.at(3, 3), before[15]);
    EXPECT_EQ(dest.at(2, 0), before[2]);
}

TEST(RasterBlit, PatternInvertTwiceRestores)
{
    Canvas canvas(16, 16);
    canvas.scramble(4);
    std::vector<uint32_t> before = canvas.snapshot();
    GdiHandle brush = platCreateHatchBrush(kHatchDiagonalCross, platRgb(10, 200, 30));
    platSelectObject(canvas.dc, brush);
    platPatBlt(canvas.dc, 2, 2, 10, 10, kRopPatInvert);
    EXPECT_NE(canvas.snapshot(), before);
    platPatBlt(canvas.dc, 2, 2, 10, 10, kRopPatInvert);
    EXPECT_EQ(canvas.snapshot(), before);
}
