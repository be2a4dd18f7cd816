// Filled shapes of the drawing layer: polygon fill rules (alternate and winding on a
// pentagram), the right and bottom edges left out of fills, rectangle frames one pixel
// inside, ellipses touching their bounding box, xor shapes undone, pixels, flood fill.
#include "test_raster_support.h"

#include <cmath>

namespace {

const uint32_t kRed = 0xFF0000; // image word

void usePenAndBrush(DcHandle dc, GdiHandle pen, GdiHandle brush)
{
    platSelectObject(dc, pen);
    platSelectObject(dc, brush);
}

// The five points of a star drawn by joining every second vertex of a pentagon.
std::vector<PlatPoint> pentagram(int32_t cx, int32_t cy, double radius)
{
    std::vector<PlatPoint> points;
    for (int i = 0; i < 5; ++i) {
        double angle = -M_PI / 2 + (i * 2) * 2 * M_PI / 5;
        points.push_back({int32_t(std::lround(cx + radius * std::cos(angle))),
                          int32_t(std::lround(cy + radius * std::sin(angle)))});
    }
    return points;
}

} // namespace

TEST(RasterShapes, PentagramFillsByWindingOrAlternateRule)
{
    for (int mode : {kFillAlternate, kFillWinding}) {
        Canvas canvas(100, 100);
        usePenAndBrush(canvas.dc, platGetStockObject(kStockNullPen), platGetStockObject(kStockBlackBrush));
        platSetPolyFillMode(canvas.dc, mode);
        std::vector<PlatPoint> star = pentagram(50, 50, 45);
        ASSERT_TRUE(platPolygon(canvas.dc, star.data(), 5));
        EXPECT_EQ(canvas.inked(50, 52), mode == kFillWinding) << "the inner pentagon";
        EXPECT_TRUE(canvas.inked(50, 12)) << "the top point";
        EXPECT_TRUE(canvas.inked(20, 42)) << "the left point";
        EXPECT_FALSE(canvas.inked(10, 90)) << "outside";
    }
}

TEST(RasterShapes, FillsLeaveOutTheRightAndBottomEdges)
{
    struct FillCase {
        const char* name;
        bool withPen;        // black pen, else the null pen
        int figure;          // 0 polygon, 1 rectangle, 2 fill rect
        PlatRect inkBox;     // expected bounding box of the ink
        int count;           // expected inked pixels
    };
    const FillCase cases[] = {
        {"polygon, no pen", false, 0, {10, 10, 20, 20}, 100},
        {"polygon with pen", true, 0, {10, 10, 21, 21}, 121},
        {"rectangle with pen", true, 1, {10, 10, 20, 20}, 100},
        {"rectangle, no pen", false, 1, {10, 10, 19, 19}, 81},
        {"fill rect", false, 2, {10, 10, 20, 20}, 100},
    };
    for (const FillCase& c : cases) {
        Canvas canvas(32, 32);
        usePenAndBrush(canvas.dc, platGetStockObject(c.withPen ? kStockBlackPen : kStockNullPen),
                       platGetStockObject(kStockGreyBrush));
        const PlatPoint square[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
        PlatRect r = {10, 10, 20, 20};
        if (c.figure == 0)
            platPolygon(canvas.dc, square, 4);
        else if (c.figure == 1)
            platRectangle(canvas.dc, 10, 10, 20, 20);
        else
            platFillRect(canvas.dc, &r, platGetStockObject(kStockGreyBrush));
        PlatRect box = canvas.inkBox();
        EXPECT_EQ(box.left, c.inkBox.left) << c.name;
        EXPECT_EQ(box.top, c.inkBox.top) << c.name;
        EXPECT_EQ(box.right, c.inkBox.right) << c.name;
        EXPECT_EQ(box.bottom, c.inkBox.bottom) << c.name;
        EXPECT_EQ(canvas.countInked(), c.count) << c.name;
    }
}

TEST(RasterShapes, RectangleFrameLiesOnePixelInside)
{
    Canvas canvas(32, 32);
    GdiHandle brush = platCreateSolidBrush(platRgb(255, 0, 0));
    usePenAndBrush(canvas.dc, platGetStockObject(kStockBlackPen), brush);
    platRectangle(canvas.dc, 10, 10, 20, 20);
    for (int i = 10; i < 20; ++i) {
        EXPECT_EQ(canvas.at(i, 10), kBlack);
        EXPECT_EQ(canvas.at(i, 19), kBlack);
        EXPECT_EQ(canvas.at(10, i), kBlack);
        EXPECT_EQ(canvas.at(19, i), kBlack);
        EXPECT_EQ(canvas.at(20, i), kWhite);
        EXPECT_EQ(canvas.at(i, 20), kWhite);
    }
    EXPECT_EQ(canvas.at(11, 11), kRed);
    EXPECT_EQ(canvas.at(18, 18), kRed);

    // A frame drawn with a brush touches the same pixels.
    Canvas framed(32, 32);
    PlatRect r = {10, 10, 20, 20};
    platFrameRect(framed.dc, &r, platGetStockObject(kStockBlackBrush));
    EXPECT_EQ(framed.countInked(), 36);
    EXPECT_EQ(framed.at(19, 19), kBlack);
    EXPECT_EQ(framed.at(15, 15), kWhite);
}

TEST(RasterShapes, WidePenFramesAreCentredOnTheOutline)
{
    Canvas canvas(40, 40);
    GdiHandle pen = platCreatePen(kPenSolid, 3, platRgb(0, 0, 0));
    usePenAndBrush(canvas.dc, pen, platGetStockObject(kStockNullBrush));
    platRectangle(canvas.dc, 10, 10, 30, 30);
    PlatRect box = canvas.inkBox();
    EXPECT_EQ(box.left, 9);
    EXPECT_EQ(box.top, 9);
    EXPECT_EQ(box.right, 31);
    EXPECT_EQ(box.bottom, 31);
    EXPECT_TRUE(canvas.inked(11, 20));
    EXPECT_FALSE(canvas.inked(12, 20));
}

TEST(RasterShapes, EllipsesTouchEveryEdgeOfTheirBox)
{
    const PlatRect boxes[] = {{10, 10, 41, 31}, {5, 5, 6, 6},   {5, 5, 7, 7},   {3, 4, 6, 13},
                              {2, 2, 60, 9},    {8, 8, 48, 48}, {0, 0, 64, 2},  {20, 1, 21, 40}};
    for (const PlatRect& b : boxes) {
        Canvas canvas(64, 48);
        usePenAndBrush(canvas.dc, platGetStockObject(kStockBlackPen), platGetStockObject(kStockNullBrush));
        platEllipse(canvas.dc, b.left, b.top, b.right, b.bottom);
        PlatRect ink = canvas.inkBox();
        EXPECT_EQ(ink.left, b.left) << b.left << "," << b.top << "," << b.right << "," << b.bottom;
        EXPECT_EQ(ink.top, b.top) << b.left << "," << b.top << "," << b.right << "," << b.bottom;
        EXPECT_EQ(ink.right, b.right) << b.left << "," << b.top << "," << b.right << "," << b.bottom;
        EXPECT_EQ(ink.bottom, b.bottom) << b.left << "," << b.top << "," << b.right << "," << b.bottom;
    }
    // A larger ellipse leaves its box corners and its centre alone, and its outline is
    // symmetric about both axes of the box.
    Canvas canvas(64, 48);
    usePenAndBrush(canvas.dc, platGetStockObject(kStockBlackPen), platGetStockObject(kStockNullBrush));
    platEllipse(canvas.dc, 10, 10, 41, 31);
    EXPECT_FALSE(canvas.inked(10, 10));
    EXPECT_FALSE(canvas.inked(40, 30));
    EXPECT_FALSE(canvas.inked(25, 20));
    for (int y = 10; y < 31; ++y)
        for (int x = 10; x < 41; ++x) {
            EXPECT_EQ(canvas.inked(x, y), canvas.inked(50 - x, y));
            EXPECT_EQ(canvas.inked(x, y), canvas.inked(x, 40 - y));
        }
}

TEST(RasterShapes, FilledEllipseHasOutlineAndInside)
{
    Canvas canvas(64, 48);
    GdiHandle brush = platCreateSolidBrush(platRgb(255, 0, 0));
    usePenAndBrush(canvas.dc, platGetStockObject(kStockBlackPen), brush);
    platEllipse(canvas.dc, 10, 10, 41, 31);
    EXPECT_EQ(canvas.at(25, 20), kRed);
    EXPECT_EQ(canvas.at(10, 20), kBlack);
    EXPECT_EQ(canvas.at(25, 10), kBlack);
    EXPECT_EQ(canvas.at(25, 30), kBlack);
}

TEST(RasterShapes, XorShapesDrawnTwiceRestoreEveryPixel)
{
    for (int32_t width : {1, 2, 4}) {
        Canvas canvas(80, 80);
        canvas.scramble(11);
        std::vector<uint32_t> before = canvas.snapshot();
        GdiHandle pen = platCreatePen(kPenSolid, width, platRgb(200, 100, 50));
        GdiHandle brush = platCreateSolidBrush(platRgb(10, 220, 130));
        usePenAndBrush(canvas.dc, pen, brush);
        platSetRop2(canvas.dc, kRop2XorPen);
        platSetPolyFillMode(canvas.dc, kFillWinding);
        std::vector<PlatPoint> star = pentagram(40, 40, 35);
        for (int pass = 0; pass < 2; ++pass) {
            platPolygon(canvas.dc, star.data(), 5);
            platRectangle(canvas.dc, 5, 60, 70, 75);
            platEllipse(canvas.dc, 3, 3, 50, 33);
            platRoundRect(canvas.dc, 40, 5, 78, 50, 12, 10);
        }
        EXPECT_EQ(canvas.snapshot(), before) << "width " << width;
    }
}

TEST(RasterShapes, PixelsAreSetReadAndClipped)
{
    Canvas canvas(16, 16);
    EXPECT_EQ(platSetPixel(canvas.dc, 3, 4, platRgb(1, 2, 3)), platRgb(1, 2, 3));
    EXPECT_EQ(canvas.at(3, 4), 0x010203u);
    EXPECT_EQ(platGetPixel(canvas.dc, 3, 4), platRgb(1, 2, 3));
    EXPECT_EQ(platGetPixel(canvas.dc, 16, 4), kColourInvalid);
    EXPECT_EQ(platSetPixel(canvas.dc, -1, 0, platRgb(1, 2, 3)), kColourInvalid);
    platIntersectClipRect(canvas.dc, 0, 0, 8, 8);
    EXPECT_EQ(platSetPixel(canvas.dc, 9, 9, platRgb(1, 2, 3)), kColourInvalid);
    EXPECT_EQ(canvas.at(9, 9), kWhite);
}

TEST(RasterShapes, FloodFillStopsAtOtherColours)
{
    Canvas canvas(32, 32);
    usePenAndBrush(canvas.dc, platGetStockObject(kStockBlackPen), platGetStockObject(kStockNullBrush));
    platRectangle(canvas.dc, 5, 5, 20, 20);
    GdiHandle brush = platCreateSolidBrush(platRgb(255, 0, 0));
    platSelectObject(canvas.dc, brush);
    EXPECT_TRUE(platFloodFillSurface(canvas.dc, 10, 10, platRgb(255, 255, 255)));
    EXPECT_EQ(canvas.at(6, 6), kRed);
    EXPECT_EQ(canvas.at(18, 18), kRed);
    EXPECT_EQ(canvas.at(5, 5), kBlack);
    EXPECT_EQ(canvas.at(25, 25), kWhite);
    EXPECT_FALSE(platFloodFillSurface(canvas.dc, 5, 5, platRgb(255, 255, 255))); // not that colour
}

TEST(RasterShapes, HatchAndPatternBrushesTileFromTheOrigin)
{
    Canvas canvas(32, 32);
    GdiHandle hatch = platCreateHatchBrush(kHatchHorizontal, platRgb(0, 0, 0));
    PlatRect r = {0, 0, 32, 32};
    platSetBkMode(canvas.dc, kBkTransparent);
    platFillRect(canvas.dc, &r, hatch);
    EXPECT_EQ(canvas.at(5, 0), kBlack);
    EXPECT_EQ(canvas.at(5, 8), kBlack);
    EXPECT_EQ(canvas.at(5, 4), kWhite);

    const uint32_t checker[4] = {0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000};
    uint8_t bytes[16];
    for (int i = 0; i < 4; ++i) {
        bytes[4 * i] = uint8_t(checker[i]);
        bytes[4 * i + 1] = uint8_t(checker[i] >> 8);
        bytes[4 * i + 2] = uint8_t(checker[i] >> 16);
        bytes[4 * i + 3] = 0;
    }
    GdiHandle bitmap = platCreateBitmap(2, 2, 32, bytes);
    GdiHandle pattern = platCreatePatternBrush(bitmap);
    platDeleteObject(bitmap); // the brush keeps its own copy
    Canvas tiled(8, 8);
    platFillRect(tiled.dc, &r, pattern);
    EXPECT_EQ(tiled.at(0, 0), kBlack);
    EXPECT_EQ(tiled.at(1, 0), kWhite);
    EXPECT_EQ(tiled.at(6, 7), kWhite);
    EXPECT_EQ(tiled.at(7, 7), kBlack);
}

TEST(RasterShapes, HugeFiguresOfAZoomedViewDrawOnlyWhatShows)
{
    // Coordinates near the 32-bit limits (a deep zoom) must neither overflow nor walk
    // the whole figure: only the visible rows and columns are touched.
    Canvas canvas(50, 50);
    GdiHandle pen = platCreatePen(kPenSolid, 3, platRgb(0, 0, 0));
    usePenAndBrush(canvas.dc, pen, platGetStockObject(kStockGreyBrush));
    const int32_t big = 2000000000;
    platSetWindowOrg(canvas.dc, -10, -10, nullptr); // an origin that would overflow
    EXPECT_TRUE(platEllipse(canvas.dc, -big, -big, big, big));
    EXPECT_TRUE(canvas.inked(25, 25)); // deep inside: the brush
    EXPECT_TRUE(platRectangle(canvas.dc, -big, 5, big, 30));
    const PlatPoint triangle[] = {{-big, -big}, {big, 0}, {0, big}};
    EXPECT_TRUE(platPolygon(canvas.dc, triangle, 3));
    platMoveTo(canvas.dc, -big, -big, nullptr);
    EXPECT_TRUE(platLineTo(canvas.dc, big, big));
    const PlatPoint path[] = {{-big, 3}, {big, 40}, {-big, big}};
    EXPECT_TRUE(platPolyline(canvas.dc, path, 3));
    EXPECT_TRUE(platRoundRect(canvas.dc, -big, -big, big, big, big, big));
}
