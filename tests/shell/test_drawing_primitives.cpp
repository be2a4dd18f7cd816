// Lines, rectangles, polygons, ellipses, text and pixels drawn through the current port,
// read back from the window's pixels; the rectangle helpers; colour packing; and the pen
// selectors keeping the colour index and line width of the OpenGL path in step.
#include <gtest/gtest.h>

#include <functional>

#include "test_drawing_support.h"
#include "view/drawing_primitives.h"
#include "view/view_state.h"

namespace {

class DrawingPrimitivesTest : public DrawingTest {
protected:
    WindowHandle window_ = kNoWindow; // 120 x 80 surface with an open bracket

    void SetUp() override
    {
        DrawingTest::SetUp();
        window_ = makeSurface(120, 80);
        beginOnWhite(window_);
        selectPlainBlackPen();
        gPortBrush = platGetStockObject(kStockBlackBrush);
        gPortPen = gFixedPens[kPenBlack1];
    }
};

PackedPoint packed(int32_t x, int32_t y)
{
    PackedPoint point;
    makePackedPoint(x, y, &point);
    return point;
}

} // namespace

TEST_F(DrawingPrimitivesTest, LineLeavesItsEndPointAndMovesThePen)
{
    movePortPen(10, 10);
    drawPortLineTo(20, 10);
    drawPortLineToPoint(packed(20, 20));
    ClientPixels pixels(window_);
    EXPECT_FALSE(pixels.isWhite(10, 10));
    EXPECT_FALSE(pixels.isWhite(19, 10));
    EXPECT_FALSE(pixels.isWhite(20, 10)); // start of the second line
    EXPECT_FALSE(pixels.isWhite(20, 19));
    EXPECT_TRUE(pixels.isWhite(20, 20));  // the last end point is not drawn
    EXPECT_TRUE(pixels.isWhite(21, 10));
}

TEST_F(DrawingPrimitivesTest, FrameTouchesTheSamePixelsAsAFill)
{
    framePortRect({10, 10, 20, 20});
    fillPortRect({40, 10, 50, 20});
    ClientPixels pixels(window_);
    for (int32_t i = 10; i < 20; i++) {
        EXPECT_FALSE(pixels.isWhite(10, i));
        EXPECT_FALSE(pixels.isWhite(19, i));
        EXPECT_FALSE(pixels.isWhite(i, 10));
        EXPECT_FALSE(pixels.isWhite(i, 19));
    }
    EXPECT_TRUE(pixels.isWhite(20, 15));
    EXPECT_TRUE(pixels.isWhite(15, 20));
    EXPECT_TRUE(pixels.isWhite(15, 15));
    EXPECT_EQ(pixels.countInk(40, 10, 50, 20), 100);
    EXPECT_EQ(pixels.countInk(30, 0, 60, 40), 100); // right and bottom edges excluded
}

TEST_F(DrawingPrimitivesTest, WhitenAndBackgroundClearCoverOneMoreColumnAndRow)
{
    fillPortRect({0, 0, 120, 80});
    whitenPortRect({10, 10, 20, 20});
    gScreenColours.whiteBackground = 0;
    gPortBrush = platGetStockObject(kStockWhiteBrush);
    fillPortRect({50, 0, 120, 80});
    clearPortRectToBackground({60, 10, 70, 20}); // black on a black background
    ClientPixels pixels(window_);
    EXPECT_EQ(121, 11 * 11 - pixels.countInk(10, 10, 21, 21));
    EXPECT_FALSE(pixels.isWhite(21, 21));
    EXPECT_EQ(pixels.countInk(60, 10, 71, 21), 121);
    EXPECT_EQ(pixels.at(70, 20), 0x000000u);
    EXPECT_TRUE(pixels.isWhite(71, 21));
}

TEST_F(DrawingPrimitivesTest, PolygonsFillOutlineAndKeepTheFillRule)
{
    platSetPolyFillMode(gPortDC, kFillAlternate);
    fillPortPolygon(nullptr, 0);
    EXPECT_EQ(platGetPolyFillMode(gPortDC), kFillAlternate);
    const PlatPoint square[] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    fillPortPolygon(square, 4);
    EXPECT_EQ(platGetPolyFillMode(gPortDC), kFillAlternate);

    // A pentagram: the winding rule fills its centre, the alternate rule leaves it.
    const PlatPoint star[] = {{60, 5}, {72, 40}, {42, 18}, {78, 18}, {48, 40}};
    gPortBrush = platGetStockObject(kStockBlackBrush);
    fillPortPolygonAlternate(star, 5);
    ClientPixels alternate(window_);
    EXPECT_TRUE(alternate.isWhite(60, 24));
    fillPortPolygon(star, 5);
    ClientPixels winding(window_);
    EXPECT_FALSE(winding.isWhite(60, 24));
    EXPECT_EQ(winding.countInk(10, 10, 31, 31), winding.countInk(0, 0, 40, 40));
    EXPECT_EQ(winding.countInk(11, 11, 30, 30), 19 * 19);

    const PlatPoint triangle[] = {{90, 50}, {110, 50}, {100, 70}};
    drawPortPolygonOutline(triangle, 3);
    ClientPixels outline(window_);
    EXPECT_FALSE(outline.isWhite(100, 50));
    EXPECT_FALSE(outline.isWhite(90, 50)); // closed back to the first point
    EXPECT_TRUE(outline.isWhite(100, 57)); // not filled
}

TEST_F(DrawingPrimitivesTest, EllipsesOutlinedHollowOrFilled)
{
    drawPortEllipse({10, 10, 50, 50});
    EXPECT_EQ(platGetCurrentObject(gPortDC, kGdiKindBrush), platGetStockObject(kStockNullBrush));
    fillPortEllipse({60, 10, 100, 50});
    ClientPixels pixels(window_);
    EXPECT_TRUE(pixels.isWhite(30, 30));
    EXPECT_FALSE(pixels.isWhite(30, 10));
    EXPECT_FALSE(pixels.isWhite(80, 30));
    EXPECT_TRUE(pixels.isWhite(61, 11)); // corner outside the ellipse
}

TEST_F(DrawingPrimitivesTest, TextSitsTenPixelsAboveYAndOutOfRangeDrawsNothing)
{
    platSetTextColour(gPortDC, platRgb(0, 0, 0));
    drawPortText(10, 40, "Hg");
    ClientPixels first(window_);
    int top = -1;
    for (int32_t y = 0; y < 80 && top < 0; y++)
        if (first.countInk(0, y, 120, y + 1))
            top = y;
    ASSERT_GE(top, 30);
    EXPECT_EQ(first.countInk(0, 0, 120, 30), 0); // nothing above the cell's top at y - 10
    EXPECT_EQ(platGetBkMode(gPortDC), kBkOpaque); // the mode is put back

    // At y = 5 the cell's top lies at -5: the same picture 35 rows higher, cut at the top.
    whitenPortRect({0, 0, 119, 79});
    drawPortText(10, 5, "Hg");
    drawPortText(-1, 40, "Hg");
    drawPortText(40000, 40, "Hg");
    drawPortText(10, 40000, "Hg");
    ClientPixels second(window_);
    for (int32_t y = 0; y + 35 < 80; y++)
        for (int32_t x = 0; x < 120; x++)
            ASSERT_EQ(second.at(x, y), first.at(x, y + 35)) << x << "," << y;
}

TEST_F(DrawingPrimitivesTest, HaloTextRingsTheLabelAndEndsInItsLastColour)
{
    gPortBrush = platGetStockObject(kStockBlackBrush);
    fillPortRect({0, 0, 120, 80}); // a dark picture under a white-background label
    drawPortRedHaloText(10, 30, "WW");
    EXPECT_EQ(platGetTextColour(gPortDC), platRgb(255, 63, 63));
    ClientPixels pixels(window_);
    int red = 0, white = 0;
    for (int32_t y = 0; y < 80; y++)
        for (int32_t x = 0; x < 120; x++) {
            red += pixels.at(x, y) == 0xFF3F3Fu;
            white += pixels.at(x, y) == 0xFFFFFFu;
        }
    EXPECT_GT(red, 0);
    EXPECT_GT(white, 0); // the ring in the background colour
    drawPortHaloText(10, 60, "WW");
    EXPECT_EQ(platGetTextColour(gPortDC), platRgb(0, 0, 0));
}

TEST_F(DrawingPrimitivesTest, ClippedPixelsIncludeEveryEdgeOfTheDrawRect)
{
    gDrawRect = {10, 10, 20, 20};
    clipPortToRect({0, 0, 120, 80});
    setPortPixelClipped(20, 15, platRgb(255, 0, 0));
    setPortPixelClipped(21, 15, platRgb(255, 0, 0));
    setPortPixelClippedB(10, 10, platRgb(0, 0, 255));
    setPortPixelClippedB(9, 10, platRgb(0, 0, 255));
    setPortPixelGrey(20, 20, 0.5);
    setPortPixelGrey(15, 21, 0.5);
    gColourIndexTable[7] = platRgb(1, 2, 3);
    setPortPixelByColourIndex(12, 12, 7);
    setPortPixelByColourIndex(12, 13, 5000); // outside the table: nothing
    setPortPixelRgb(50, 50, 0x1FF, 0x100, 0x7F);
    ClientPixels pixels(window_);
    EXPECT_EQ(pixels.at(20, 15), 0xFF0000u);
    EXPECT_TRUE(pixels.isWhite(21, 15));
    EXPECT_EQ(pixels.at(10, 10), 0x0000FFu);
    EXPECT_TRUE(pixels.isWhite(9, 10));
    EXPECT_EQ(pixels.at(20, 20), 0x7F7F7Fu);
    EXPECT_TRUE(pixels.isWhite(15, 21));
    EXPECT_EQ(pixels.at(12, 12), 0x010203u);
    EXPECT_TRUE(pixels.isWhite(12, 13));
    EXPECT_EQ(pixels.at(50, 50), 0xFF007Fu); // low bytes of the components
}

TEST_F(DrawingPrimitivesTest, PixelTestsFollowTheBackground)
{
    setPortPixelRed(5, 5);
    setPortPixelBlue(6, 5);
    erasePortPixel(5, 5);
    EXPECT_TRUE(isPortPixelWhite(5, 5));
    EXPECT_FALSE(isPortPixelForeground(5, 5));
    EXPECT_TRUE(isPortPixelForeground(6, 5));
    gScreenColours.whiteBackground = 0;
    erasePortPixel(7, 5);
    EXPECT_TRUE(isPortPixelBlack(7, 5));
    EXPECT_FALSE(isPortPixelForeground(7, 5));
    EXPECT_TRUE(isPortPixelForeground(5, 5)); // white is foreground on black
}

TEST_F(DrawingPrimitivesTest, ColourIndexOfAPixelWalksTheShadeBand)
{
    gShadeIndexFirst = 100;
    gShadeIndexLast = 103;
    gColourIndexTable[100] = platRgb(250, 0, 0);
    gColourIndexTable[101] = platRgb(180, 0, 0);
    gColourIndexTable[102] = platRgb(120, 0, 0);
    gColourIndexTable[103] = platRgb(60, 0, 0);
    setPortPixelRgb(1, 1, 200, 9, 9);
    setPortPixelRgb(2, 1, 10, 9, 9);
    EXPECT_EQ(colourIndexOfPortPixel(0, 1, 1), 101);
    EXPECT_EQ(colourIndexOfPortPixel(0, 2, 1), 104); // none matches: last + 1
    gShadeIndexFirst = 250;
    gShadeIndexLast = 255; // white entries never match; last + 1 counts in 8 bits
    EXPECT_EQ(colourIndexOfPortPixel(0, 2, 1), 0);
}

TEST(DrawingRects, HelpersTable)
{
    PlatRect rect;
    setRectShorts(&rect, 70000, -1, 32768, 5);
    EXPECT_TRUE(rectsEqual(rect, {4464, -1, -32768, 5}));
    rect = {10, 20, 30, 40};
    offsetRectShorts(&rect, -5, 7);
    EXPECT_TRUE(rectsEqual(rect, {5, 27, 25, 47}));
    inflateRectBy(&rect, 2, 3);
    EXPECT_TRUE(rectsEqual(rect, {3, 24, 27, 50}));
    EXPECT_TRUE(rectsEqual(unionRects({0, 5, 10, 8}, {-2, 6, 4, 20}), {-2, 5, 10, 20}));
    EXPECT_FALSE(rectsEqual({0, 0, 1, 1}, {0, 0, 1, 2}));
    struct Case { int32_t x, y; bool inside; };
    const Case cases[] = {{10, 10, true}, {19, 19, true}, {20, 15, false}, {15, 20, false}, {9, 15, false}};
    for (const Case& c : cases) {
        PackedPoint point;
        makePackedPoint(c.x, c.y, &point);
        EXPECT_EQ(isPointInRectExclusive(point, {10, 10, 20, 20}), c.inside) << c.x << "," << c.y;
    }
    EXPECT_EQ(passHandleThrough(1234u), 1234u);
}

TEST(DrawingColours, PackingReadsComponentsSignedOrUnsigned)
{
    ColourRecord colour = {255, 128, 1};
    EXPECT_EQ(packColourBytes(&colour), 0x0180FFu);
    EXPECT_EQ(packColourShorts(&colour), 0x0180FFu);
    ColourRecord wide = {0xFFFF, 0, 0}; // -1 signed, 65535 unsigned
    EXPECT_EQ(packColourBytes(&wide), 0xFFFFFFFFu);
    EXPECT_EQ(packColourShorts(&wide), 65535u);
    ColourRecord out = {0, 0, 0};
    unpackColourBytes(0x12345678u, &out);
    EXPECT_EQ(out.red, 0x78);
    EXPECT_EQ(out.green, 0x56);
    EXPECT_EQ(out.blue, 0x1234);
}

// Each selector: the colour index and width it writes (-1: left alone) and the pen drawn.
TEST_F(DrawingPrimitivesTest, PenSelectorsSetPenColourIndexAndWidthTogether)
{
    struct Case {
        const char* name;
        void (*select)();
        int16_t index, width;          // expected gColourIndex, gLineWidth (-1 unchanged)
        uint32_t pixel;                // 0x00RRGGBB of the drawn line
        int thickness;                 // rows the horizontal line covers
    };
    const Case cases[] = {
        {"plain black", selectPlainBlackPen, -1, -1, 0x000000, 1},
        {"plain black B", selectPlainBlackPenB, -1, -1, 0x000000, 1},
        {"contrast", selectContrastPen, 15, 1, 0x000000, 1},
        {"contrast 2", selectContrastPen2, 15, 2, 0x000000, 2},
        {"contrast 3", selectContrastPen3, 15, 3, 0x000000, 3},
        {"20", selectThickPen20, 20, 2, 0x7F0000, 2},
        {"40", selectThickPen40, 40, 2, 0x007F00, 2},
        {"40 bright", selectThickPen40Bright, 40, 2, 0x00EF00, 2},
        {"30", selectThickPen30, 30, 2, 0x0000FF, 2},
        {"32", selectThickPen32, 32, 2, 0x7F7FFF, 2},
        {"54", selectThickPen54, 54, 2, 0xBF00BF, 2},
        {"23", selectThickPen23, 23, 2, 0xFF7F7F, 2},
        {"wide 23", selectWidePen23, 23, 3, 0xFF7F7F, 3},
        {"12", selectThickPen12, 12, 2, 0x7F7F7F, 2},
        {"wide 100", selectWidePen100, 100, 3, 0x9F009F, 3},
        {"wide pink", selectWidePinkPen, -1, -1, 0xFFBFBF, 3},
        {"wide grey", selectWideGreyPenByBackground, -1, -1, 0xEFEFEF, 3},
        {"grey", selectGreyPenByBackground, -1, -1, 0xDFDFDF, 3},
    };
    int32_t y = 5;
    for (const Case& c : cases) {
        gColourIndex = -7;
        gLineWidth = -7;
        c.select();
        EXPECT_EQ(gColourIndex, c.index < 0 ? -7 : c.index) << c.name;
        EXPECT_EQ(gLineWidth, c.width < 0 ? -7 : c.width) << c.name;
        whitenPortRect({0, 0, 119, 79});
        movePortPen(20, 40);
        drawPortLineTo(100, 40);
        ClientPixels pixels(window_);
        EXPECT_EQ(pixels.at(60, 40), c.pixel) << c.name;
        int rows = 0;
        for (int32_t row = 30; row < 50; row++)
            rows += pixels.at(60, row) == c.pixel;
        EXPECT_EQ(rows, c.thickness) << c.name;
        y++;
    }
}

TEST_F(DrawingPrimitivesTest, ContrastAndGreySelectorsFollowABlackBackground)
{
    gScreenColours.whiteBackground = 0;
    selectContrastPen2();
    EXPECT_EQ(gColourIndex, 10);
    EXPECT_EQ(gLineWidth, 2);
    EXPECT_EQ(platGetCurrentObject(gPortDC, kGdiKindPen), gFixedPens[kPenWhite2]);
    selectWideGreyPenByBackground();
    EXPECT_EQ(platGetCurrentObject(gPortDC, kGdiKindPen), gFixedPens[kPenGrey63w3]);
    selectGreyPenByBackground();
    EXPECT_EQ(platGetCurrentObject(gPortDC, kGdiKindPen), gFixedPens[kPenGrey127Second1]);
    EXPECT_EQ(gLineWidth, 2); // the grey selectors leave the width alone
}

TEST_F(DrawingPrimitivesTest, ScaledTextMovesByThePrinterScaleOnlyWhilePrinting)
{
    platSetTextColour(gPortDC, platRgb(0, 0, 0));
    gPrinterScale = 2.0;
    drawPortTextScaled(10, 20, "I");
    ClientPixels screen(window_);
    EXPECT_GT(screen.countInk(10, 10, 20, 30), 0); // at (10, 20 - 10)
    EXPECT_EQ(screen.countInk(0, 0, 10, 80), 0);

    whitenPortRect({0, 0, 119, 79});
    gDrawTarget = kDrawTargetPrinter; // the port stays on the window context standing in for the page
    drawPortTextScaled(10, 20, "I");
    gDrawTarget = kDrawTargetWindow;
    ClientPixels printed(window_);
    EXPECT_EQ(printed.countInk(0, 0, 20, 20), 0);
    EXPECT_GT(printed.countInk(20, 20, 30, 40), 0); // at (20, 20)
}

TEST_F(DrawingPrimitivesTest, PixelByValueTakesTheFaceColourInsideTheDrawRect)
{
    gDrawRect = {0, 0, 50, 50};
    ShadeColour amber = {0, 0, 0, 0};
    faceColourForCode(32730, 0.8, 0.0, 0, 0, &amber);
    setPortPixelByValue(10, 10, 0.8, 0.0, 0, 0, 32730);
    setPortPixelByValue(51, 10, 0.8, 0.0, 0, 0, 32730);
    ClientPixels pixels(window_);
    EXPECT_EQ(pixels.at(10, 10), (uint32_t)(amber.red << 16 | amber.green << 8 | amber.blue));
    EXPECT_FALSE(pixels.isWhite(10, 10));
    EXPECT_TRUE(pixels.isWhite(51, 10));
}
