// The window drawing brackets: clearing by window and background, the XOR kind, standing
// still while printing or inside an OpenGL frame, the saved clip put back, the draw-area
// rule of the windows with a header strip and the plot area.
#include <gtest/gtest.h>

#include "shell/window_handles.h"
#include "test_drawing_support.h"
#include "view/gl_picture.h"
#include "view/view_redraw.h"

namespace {

class DrawingPortTest : public DrawingTest {};

// Fills the whole client of the port's window with a mid grey through a fresh brush.
void fillWholeClientGrey(WindowHandle window)
{
    PlatRect client;
    platGetClientRect(window, &client);
    GdiHandle brush = platCreateSolidBrush(platRgb(128, 128, 128));
    platFillRect(gPortDC, &client, brush);
    platDeleteObject(brush);
}

} // namespace

TEST_F(DrawingPortTest, ClearKindPaintsBackgroundOnTheMainViewAndWhiteElsewhere)
{
    WindowHandle view = makeSurface(60, 40);
    WindowHandle other = makeSurface(60, 40);
    gMainViewWindow = view;
    gScreenColours.whiteBackground = 0; // black background
    beginWindowDrawing(view, kBracketClear);
    endWindowDrawing();
    beginWindowDrawing(other, kBracketClear);
    endWindowDrawing();
    ClientPixels viewPixels(view), otherPixels(other);
    EXPECT_EQ(viewPixels.at(30, 20), 0x000000u);
    EXPECT_EQ(viewPixels.at(59, 39), 0x000000u);
    EXPECT_EQ(otherPixels.countInk(0, 0, 60, 40), 0);

    // The on-white bracket paints white even on the main view.
    beginWindowDrawingOnWhite(view, kBracketClear);
    endWindowDrawing();
    ClientPixels whitened(view);
    EXPECT_EQ(whitened.countInk(0, 0, 60, 40), 0);
}

TEST_F(DrawingPortTest, XorKindDrawnTwiceLeavesTheWindowAsItWasAndEndsInCopyMode)
{
    WindowHandle window = makeSurface(60, 40);
    beginOnWhite(window);
    selectContrastPen();
    framePortRect({5, 5, 30, 20});
    endWindowDrawing();
    ClientPixels before(window);
    ASSERT_GT(before.countInk(0, 0, 60, 40), 0);

    beginWindowDrawing(window, kBracketXor);
    EXPECT_EQ(platGetRop2(gPortDC), kRop2XorPen);
    selectContrastPen();
    framePortRect({10, 8, 50, 35});
    framePortRect({10, 8, 50, 35});
    endWindowDrawing();
    ClientPixels after(window);
    for (int32_t y = 0; y < 40; y++)
        for (int32_t x = 0; x < 60; x++)
            ASSERT_EQ(after.at(x, y), before.at(x, y)) << x << "," << y;
    EXPECT_EQ(platGetRop2(gPortDC), kRop2CopyPen); // own context: the mode is kept and readable
    EXPECT_EQ(gPortWindow, window);                // the port still names the bracket's window
}

TEST_F(DrawingPortTest, BracketsStandStillWhilePrintingOrInsideAnOpenGlFrame)
{
    WindowHandle window = makeSurface(60, 40);
    DcHandle printer = platCreateCompatibleDc(0);
    struct Case { int16_t target; uint8_t glFrame; };
    const Case cases[] = {{kDrawTargetPrinter, 0}, {kDrawTargetWindow, 1}};
    for (const Case& c : cases) {
        gDrawTarget = c.target;
        gOpenGlView = c.glFrame;
        gPortDC = printer;
        gPortWindow = kNoWindow;
        gDrawRect = {1, 2, 3, 4};
        beginWindowDrawing(window, kBracketClear);
        EXPECT_EQ(gPortDC, printer);
        EXPECT_EQ(gPortWindow, kNoWindow);
        EXPECT_TRUE(rectsEqual(gDrawRect, {1, 2, 3, 4}));
        endWindowDrawing();
        EXPECT_EQ(gPortDC, printer);
        beginWindowDrawingAlt(window, kBracketXor);
        endWindowDrawingAlt();
        EXPECT_EQ(gPortDC, printer);
        EXPECT_EQ(platGetRop2(printer), kRop2CopyPen);
    }
    // The plain setter still works while printing.
    gDrawTarget = kDrawTargetPrinter;
    gOpenGlView = 0;
    setPortToWindow(window);
    EXPECT_EQ(gPortWindow, window);
    EXPECT_NE(gPortDC, printer);
    platDeleteDc(printer);
}

TEST_F(DrawingPortTest, EndPutsBackTheClipTheContextHadAndDrawingIsClippedToTheDrawArea)
{
    WindowHandle window = makeSurface(80, 150);
    setPortToWindow(window);
    clipPortToRect({0, 0, 70, 140}); // a clip the own context holds before the bracket
    gFrameDiagramWindow = window;    // header strip of 110 pixels
    beginWindowDrawing(window, kBracketPlain);
    EXPECT_TRUE(rectsEqual(gDrawRect, {0, 110, 80, 150}));
    fillWholeClientGrey(window);
    endWindowDrawing();
    ClientPixels pixels(window);
    EXPECT_EQ(pixels.countInk(0, 0, 80, 110), 0); // the strip of controls is left alone
    EXPECT_EQ(pixels.at(40, 130), 0x808080u);

    GdiHandle clip = platCreateRectRegion(0, 0, 0, 0);
    ASSERT_EQ(platGetClipRegion(gPortDC, clip), 1);
    PlatRect box;
    platGetRegionBox(clip, &box);
    EXPECT_TRUE(rectsEqual(box, {0, 0, 70, 140}));
    platDeleteObject(clip);
}

TEST_F(DrawingPortTest, SaveAndRestoreClipRoundTripAndNoneRemovesTheClip)
{
    WindowHandle window = makeSurface(40, 40);
    setPortToWindow(window);
    EXPECT_EQ(savePortClip(), 0u); // a fresh context has no clip
    clipPortToRect({5, 5, 10, 10});
    GdiHandle saved = savePortClip();
    ASSERT_NE(saved, 0u);
    EXPECT_TRUE(platPointInRegion(saved, 5, 5));
    EXPECT_FALSE(platPointInRegion(saved, 10, 10));
    restorePortClip(0);
    EXPECT_EQ(savePortClip(), 0u);
    restorePortClip(saved); // the region object is deleted by the restore
    EXPECT_EQ(platGetObjectKind(saved), kGdiKindNone);
    EXPECT_TRUE(platPtVisible(gPortDC, 7, 7));
    EXPECT_FALSE(platPtVisible(gPortDC, 20, 20));
}

TEST_F(DrawingPortTest, DrawAreaFollowsTheWindowTable)
{
    WindowHandle window = makeSurface(200, 120);
    WindowHandle small = makeSurface(200, 100);
    struct Case { WindowHandle* global; PlatRect expected; };
    const Case cases[] = {
        {&gDynamicResponseWindow, {0, 90, 200, 120}}, {&gClippingPanel, {0, 102, 200, 120}},
        {&gFrameSectionWindow, {0, 40, 200, 120}},    {&gMohrCircleWindow, {0, 110, 200, 120}},
        {&gFrameDiagramWindow, {0, 110, 200, 120}},   {&gYieldSurfaceWindow, {0, 130, 200, 120}},
        {&gShapeFunctionWindow, {0, 144, 200, 120}},  {&gEigenModesWindow, {0, 144, 200, 120}},
        {&gPerformanceCurveWindow, {0, 110, 200, 120}}, {&gSunshinePictureWindow, {0, 120, 200, 120}},
        {&gTimeHistoryStepViewWindow, {0, 105, 200, 300}}, // client below 150 high: bottom 300
        {&gStageStepViewWindow, {0, 105, 200, 120}},  {&gAnimationWindow, {0, 0, 200, 104}},
    };
    EXPECT_TRUE(rectsEqual(getWindowDrawArea(window), {0, 0, 200, 120}));
    for (const Case& c : cases) {
        *c.global = window;
        EXPECT_TRUE(rectsEqual(getWindowDrawArea(window), c.expected)) << (c.global - &gDynamicResponseWindow);
        *c.global = kNoWindow;
    }
    gSectionSketchWindow = window;
    gSketchCanvasRect = {10, 20, 110, 90};
    EXPECT_TRUE(rectsEqual(getWindowDrawArea(window), {10, 20, 110, 90}));
    gSectionSketchWindow = kNoWindow;
    gObjectListViewWindow = window;
    gObjectListDrawRect = {4, 5, 6, 7};
    EXPECT_TRUE(rectsEqual(getWindowDrawArea(window), {4, 5, 6, 7}));
    EXPECT_TRUE(rectsEqual(getWindowDrawArea(small), {0, 0, 200, 100})); // other windows: the client
    EXPECT_TRUE(rectsEqual(getWindowDrawArea(kNoWindow), {0, 0, 0, 0}));
}

TEST_F(DrawingPortTest, PlotAreaSetsTheTopOfThreeGraphWindows)
{
    WindowHandle window = makeSurface(200, 120);
    EXPECT_TRUE(rectsEqual(getWindowPlotArea(window), {0, 0, 200, 120}));
    gSystemEquationDemoWindow = window;
    EXPECT_TRUE(rectsEqual(getWindowPlotArea(window), {0, 50, 200, 120}));
    gSystemEquationDemoWindow = kNoWindow;
    gAdaptiveProcessWindow = window;
    EXPECT_TRUE(rectsEqual(getWindowPlotArea(window), {0, 20, 200, 120}));
    gAdaptiveProcessWindow = kNoWindow;
    gAnimationWindow = window;
    EXPECT_TRUE(rectsEqual(getWindowPlotArea(window), {0, 20, 200, 120}));
    EXPECT_TRUE(rectsEqual(getWindowPlotArea(kNoWindow), {0, 0, 0, 0}));
}

TEST_F(DrawingPortTest, PortWindowAndReleaseOfAFreshContext)
{
    WindowHandle window = makeSurface(40, 40, "PlainSurface");
    setPortToWindowB(window);
    WindowHandle owner = kNoWindow;
    getPortWindow(&owner);
    EXPECT_EQ(owner, window);
    DcHandle dc = gPortDC;
    releasePort(kNoWindow);
    EXPECT_EQ(gPortDC, dc);        // keeps its released value
    EXPECT_FALSE(platIsDc(dc));    // a fresh context is gone once given back
}

TEST_F(DrawingPortTest, AuxiliaryBracketAroundANullWindowDrawsNothing)
{
    beginWindowDrawing(kNoWindow, kBracketClear);
    EXPECT_TRUE(rectsEqual(gDrawRect, {0, 0, 0, 0}));
    endWindowDrawing();
}

TEST_F(DrawingPortTest, FirstMatchingWindowOfTheTableWins)
{
    WindowHandle window = makeSurface(200, 120);
    gAnimationWindow = window;
    gDynamicResponseWindow = window;
    EXPECT_TRUE(rectsEqual(getWindowDrawArea(window), {0, 90, 200, 120}));
    gSectionSketchWindow = window;
    gSketchCanvasRect = {1, 1, 2, 2};
    EXPECT_TRUE(rectsEqual(getWindowDrawArea(window), {1, 1, 2, 2}));
}

TEST_F(DrawingPortTest, AltBracketKeepsItsOwnSavedClip)
{
    WindowHandle window = makeSurface(60, 60);
    setPortToWindow(window);
    clipPortToRect({0, 0, 30, 30});
    beginWindowDrawingAlt(window, kBracketPlain); // saves the 30 x 30 clip
    endWindowDrawing();                           // the first pair had nothing saved
    EXPECT_EQ(savePortClip(), 0u);
    endWindowDrawingAlt();                        // puts its own saved clip back
    GdiHandle clip = savePortClip();
    ASSERT_NE(clip, 0u);
    PlatRect box;
    platGetRegionBox(clip, &box);
    EXPECT_TRUE(rectsEqual(box, {0, 0, 30, 30}));
    platDeleteObject(clip);
}
