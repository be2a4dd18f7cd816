// Lines of the drawing layer: the end point left out in every direction, xor lines and
// polylines undone by drawing them again, pen styles and widths, and clipping.
#include "test_raster_support.h"

#include <cstdlib>

namespace {

struct LineCase {
    const char* name;
    int32_t x0, y0, x1, y1;
};

GdiHandle selectNewPen(DcHandle dc, int style, int32_t width, PlatColour colour)
{
    GdiHandle pen = platCreatePen(style, width, colour);
    platSelectObject(dc, pen);
    return pen;
}

} // namespace

TEST(RasterLines, LastPixelIsLeftOutInEveryDirection)
{
    const LineCase cases[] = {
        {"horizontal right", 2, 5, 12, 5}, {"horizontal left", 12, 5, 2, 5},
        {"vertical down", 5, 2, 5, 12},    {"vertical up", 5, 12, 5, 2},
        {"diagonal", 2, 2, 12, 12},        {"diagonal back", 12, 12, 2, 2},
        {"steep", 5, 2, 8, 14},            {"shallow", 2, 9, 17, 4},
    };
    for (const LineCase& c : cases) {
        Canvas canvas(24, 24);
        platMoveTo(canvas.dc, c.x0, c.y0, nullptr);
        ASSERT_TRUE(platLineTo(canvas.dc, c.x1, c.y1)) << c.name;
        int expected = std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0));
        EXPECT_EQ(canvas.countInked(), expected) << c.name;
        EXPECT_TRUE(canvas.inked(c.x0, c.y0)) << c.name;
        EXPECT_FALSE(canvas.inked(c.x1, c.y1)) << c.name;
        PlatPoint pos;
        platGetCurrentPosition(canvas.dc, &pos);
        EXPECT_EQ(pos.x, c.x1) << c.name;
        EXPECT_EQ(pos.y, c.y1) << c.name;
    }
    Canvas canvas(8, 8);
    platMoveTo(canvas.dc, 3, 3, nullptr);
    platLineTo(canvas.dc, 3, 3);
    EXPECT_EQ(canvas.countInked(), 0); // a line to its own start draws nothing
}

TEST(RasterLines, DiagonalCoversOnePixelPerColumn)
{
    Canvas canvas(16, 16);
    platMoveTo(canvas.dc, 2, 2, nullptr);
    platLineTo(canvas.dc, 12, 12);
    for (int i = 2; i < 12; ++i)
        EXPECT_TRUE(canvas.inked(i, i)) << i;
}

TEST(RasterLines, XorLinesAndPolylinesDrawnTwiceRestoreEveryPixel)
{
    for (int32_t width : {1, 2, 3, 5}) {
        Canvas canvas(64, 64);
        canvas.scramble(7);
        std::vector<uint32_t> before = canvas.snapshot();
        platSetRop2(canvas.dc, kRop2XorPen);
        GdiHandle pen = selectNewPen(canvas.dc, kPenSolid, width, platRgb(0x12, 0x34, 0xF6));
        const PlatPoint zigzag[] = {{3, 3}, {60, 10}, {10, 50}, {55, 58}, {30, 2}, {30, 40}};
        for (int pass = 0; pass < 2; ++pass) {
            platMoveTo(canvas.dc, 1, 62, nullptr);
            platLineTo(canvas.dc, 62, 20);
            platPolyline(canvas.dc, zigzag, 6);
            if (pass == 0) {
                EXPECT_NE(canvas.snapshot(), before) << width;
            }
        }
        EXPECT_EQ(canvas.snapshot(), before) << "width " << width;
        platSelectObject(canvas.dc, platGetStockObject(kStockBlackPen));
        platDeleteObject(pen);
    }
}

TEST(RasterLines, XorPolylineDrawsEachVertexOnce)
{
    Canvas canvas(32, 32);
    platSetRop2(canvas.dc, kRop2XorPen);
    selectNewPen(canvas.dc, kPenSolid, 1, platRgb(255, 255, 255)); // white xor: white -> black
    const PlatPoint square[] = {{2, 2}, {20, 2}, {20, 20}, {2, 20}, {2, 2}};
    platPolyline(canvas.dc, square, 5);
    EXPECT_EQ(canvas.countInked(), 4 * 18); // every pixel flipped exactly once
    EXPECT_EQ(canvas.at(20, 2), kBlack);
    EXPECT_EQ(canvas.at(2, 2), kBlack);
}

TEST(RasterLines, PenStylesDrawTheirOnOffRuns)
{
    struct StyleCase {
        int style;
        std::vector<int> runs; // on, off, on, ... from the start of the line
    };
    const StyleCase cases[] = {
        {kPenSolid, {60}},
        {kPenDash, {18, 6, 18, 6}},
        {kPenDot, {3, 3, 3, 3}},
        {kPenDashDot, {9, 6, 3, 6, 9}},
        {kPenDashDotDot, {9, 3, 3, 3, 3, 3, 9}},
    };
    for (const StyleCase& c : cases) {
        Canvas canvas(80, 4);
        platSetBkMode(canvas.dc, kBkTransparent);
        selectNewPen(canvas.dc, c.style, 1, platRgb(0, 0, 0));
        platMoveTo(canvas.dc, 0, 1, nullptr);
        platLineTo(canvas.dc, 60, 1);
        int x = 0;
        for (size_t r = 0; r < c.runs.size() && x < 60; ++r)
            for (int k = 0; k < c.runs[r] && x < 60; ++k, ++x)
                EXPECT_EQ(canvas.inked(x, 1), r % 2 == 0) << "style " << c.style << " x " << x;
    }
    // In the opaque mode the gaps take the background colour.
    Canvas canvas(40, 4);
    platSetBkMode(canvas.dc, kBkOpaque);
    platSetBkColour(canvas.dc, platRgb(0, 0, 255));
    selectNewPen(canvas.dc, kPenDash, 1, platRgb(255, 0, 0));
    platMoveTo(canvas.dc, 0, 1, nullptr);
    platLineTo(canvas.dc, 30, 1);
    EXPECT_EQ(canvas.at(0, 1), 0xFF0000u);
    EXPECT_EQ(canvas.at(20, 1), 0x0000FFu);
}

TEST(RasterLines, WidePensCoverTheirWidthWithRoundEnds)
{
    for (int32_t width = 1; width <= 6; ++width) {
        Canvas canvas(60, 40);
        selectNewPen(canvas.dc, kPenSolid, width, platRgb(0, 0, 0));
        platMoveTo(canvas.dc, 10, 20, nullptr);
        platLineTo(canvas.dc, 50, 20);
        int rows = 0;
        for (int y = 0; y < 40; ++y)
            rows += canvas.inked(30, y) ? 1 : 0;
        EXPECT_EQ(rows, width) << "horizontal width " << width;
        int columns = 0;
        Canvas vertical(40, 60);
        selectNewPen(vertical.dc, kPenSolid, width, platRgb(0, 0, 0));
        platMoveTo(vertical.dc, 20, 10, nullptr);
        platLineTo(vertical.dc, 20, 50);
        for (int x = 0; x < 40; ++x)
            columns += vertical.inked(x, 30) ? 1 : 0;
        EXPECT_EQ(columns, width) << "vertical width " << width;
        if (width >= 3) {
            EXPECT_TRUE(canvas.inked(50, 20)) << "a wide line's round end covers its end point";
            EXPECT_FALSE(canvas.inked(50 + width, 20));
        }
    }
}

TEST(RasterLines, NullPenDrawsNothingButMovesThePen)
{
    Canvas canvas(20, 20);
    platSelectObject(canvas.dc, platGetStockObject(kStockNullPen));
    platMoveTo(canvas.dc, 1, 1, nullptr);
    platLineTo(canvas.dc, 15, 9);
    EXPECT_EQ(canvas.countInked(), 0);
    PlatPoint pos;
    platGetCurrentPosition(canvas.dc, &pos);
    EXPECT_EQ(pos.x, 15);
}

TEST(RasterLines, LinesAreClippedToTheClipRegion)
{
    Canvas canvas(40, 40);
    GdiHandle region = platCreateRectRegion(10, 10, 20, 20);
    platSelectClipRegion(canvas.dc, region);
    platDeleteObject(region); // the context keeps its own copy
    platMoveTo(canvas.dc, 0, 0, nullptr);
    platLineTo(canvas.dc, 39, 39);
    platMoveTo(canvas.dc, 0, 15, nullptr);
    platLineTo(canvas.dc, 39, 15);
    PlatRect box = canvas.inkBox();
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.top, 10);
    EXPECT_EQ(box.right, 20);
    EXPECT_EQ(box.bottom, 20);
    // Lines far outside the surface are cheap and harmless.
    platSelectClipRegion(canvas.dc, 0);
    platMoveTo(canvas.dc, -100000, 5, nullptr);
    EXPECT_TRUE(platLineTo(canvas.dc, 100000, 5));
    EXPECT_EQ(canvas.at(0, 5), kBlack);
    EXPECT_EQ(canvas.at(39, 5), kBlack);
}

TEST(RasterLines, ClippedLinesKeepTheirPixelsAndSkipTheRest)
{
    // The same lines drawn whole and through a small clip must agree inside the clip,
    // including lines whose ends lie far outside the surface.
    const LineCase cases[] = {
        {"shallow", -37, 3, 90, 51},  {"steep", 5, -80, 33, 120},     {"back", 70, 60, -9, 14},
        {"up", 11, 90, 47, -31},       {"far", -2000000000, -1999999990, 2000000000, 2000000010},
        {"far steep", 31, -2000000000, 29, 2000000000},
    };
    for (const LineCase& c : cases) {
        Canvas whole(64, 64), clipped(64, 64);
        platIntersectClipRect(clipped.dc, 20, 18, 41, 45);
        for (Canvas* canvas : {&whole, &clipped}) {
            platMoveTo(canvas->dc, c.x0, c.y0, nullptr);
            platLineTo(canvas->dc, c.x1, c.y1);
        }
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                bool inside = x >= 20 && x < 41 && y >= 18 && y < 45;
                EXPECT_EQ(clipped.inked(x, y), inside && whole.inked(x, y)) << c.name << " " << x << "," << y;
            }
    }
}
