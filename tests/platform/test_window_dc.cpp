// Window device contexts: drawing lands in the window's part of the top-level surface and
// stays inside it, the clip-children and clip-siblings rules, hidden windows, paint
// contexts limited to the update area and erased with the class brush, own-DC state,
// reading window pixels back, xor erasing, and contexts following moved windows.
#include <cstring>
#include <vector>

#include "platform/bitmap.h"
#include "platform/gdi.h"
#include "platform/image.h"
#include "platform/window_dc.h"
#include "support/headless_fixture.h"

namespace {

const uint32_t kRed = 0xFF0000;     // image words 0x00RRGGBB
const uint32_t kBlue = 0x0000FF;
const uint32_t kWhite = 0xFFFFFF;
const uint32_t kGreyWord = 0x808080;

PlatColour gPaintColour = kColourInvalid;   // what the test procedure paints with

// Paints its whole client area with gPaintColour (nothing when invalid) between begin
// and end paint.
intptr_t paintingProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (message != kMsgPaint)
        return platDefWindowProc(window, message, wParam, lParam);
    PlatPaintRecord paint;
    DcHandle dc = platBeginPaint(window, &paint);
    EXPECT_NE(0u, dc);
    EXPECT_EQ(window, platWindowFromDc(dc));
    if (gPaintColour != kColourInvalid) {
        GdiHandle brush = platCreateSolidBrush(gPaintColour);
        PlatRect all = {-1000, -1000, 1000, 1000};
        platFillRect(dc, &all, brush);
        platDeleteObject(brush);
    }
    platEndPaint(window, &paint);
    return 0;
}

class WindowDcTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        gPaintColour = kColourInvalid;
        registerTestClass("DcWindow", paintingProc, 0, kBrushWhite);
        registerTestClass("GreyWindow", paintingProc, 0, kBrushGrey);
        registerTestClass("OwnDcWindow", paintingProc, kCsOwnDc, kBrushWhite);
        top_ = makeTop("DcWindow", kWsPopup | kWsVisible);
    }
    WindowHandle makeTop(const char* className, uint32_t style)
    {
        return platCreateWindow(0, className, "", style, 0, 0, 200, 100, kNoWindow, 0, nullptr);
    }
    WindowHandle makeChild(WindowHandle parent, int32_t x, int32_t y, int32_t w, int32_t h,
                           uint32_t style = kWsVisible, const char* className = "DcWindow")
    {
        return platCreateWindow(0, className, "", kWsChild | style, x, y, w, h, parent, 1,
                                nullptr);
    }
    // Pixel of the top-level image of `window` at image coordinates.
    static uint32_t imagePixel(WindowHandle window, int32_t x, int32_t y)
    {
        PlatImage* image = nullptr;
        uint32_t pixel = 0xDEADBEEF;
        if (platGetWindowSurface(window, &image, nullptr, nullptr))
            platGetImagePixel(image, x, y, &pixel);
        return pixel;
    }
    // Fills a huge rectangle through a fresh context of the window.
    static void fillThroughDc(WindowHandle window, PlatColour colour, bool wholeWindow = false)
    {
        DcHandle dc = wholeWindow ? platGetWindowDc(window) : platGetDc(window);
        ASSERT_NE(0u, dc);
        GdiHandle brush = platCreateSolidBrush(colour);
        PlatRect all = {-1000, -1000, 1000, 1000};
        platFillRect(dc, &all, brush);
        platDeleteObject(brush);
        EXPECT_EQ(1, platReleaseDc(window, dc));
    }
    // Fills the whole top-level image with one word.
    static void clearSurface(WindowHandle window, uint32_t word)
    {
        PlatImage* image = nullptr;
        ASSERT_TRUE(platGetWindowSurface(window, &image, nullptr, nullptr));
        PlatRect all = {0, 0, image->width, image->height};
        platFillImageRect(image, &all, word);
    }
    static void flushPaints() { platHeadlessDispatchPending(100); }

    WindowHandle top_ = kNoWindow;
};

TEST_F(WindowDcTest, ChildDrawingLandsInPlaceAndStaysInsideItsAncestors)
{
    WindowHandle child = makeChild(top_, 50, 20, 40, 30);
    WindowHandle grandChild = makeChild(child, 30, 20, 30, 30);   // sticks out right, bottom
    flushPaints();
    clearSurface(top_, kWhite);
    fillThroughDc(child, platRgb(255, 0, 0));
    EXPECT_EQ(kRed, imagePixel(top_, 50, 20));
    EXPECT_EQ(kRed, imagePixel(top_, 89, 49));
    EXPECT_EQ(kWhite, imagePixel(top_, 49, 20));
    EXPECT_EQ(kWhite, imagePixel(top_, 90, 20));
    EXPECT_EQ(kWhite, imagePixel(top_, 50, 50));

    clearSurface(top_, kWhite);
    fillThroughDc(grandChild, platRgb(0, 0, 255));
    EXPECT_EQ(kBlue, imagePixel(top_, 80, 40));     // its own top left
    EXPECT_EQ(kBlue, imagePixel(top_, 89, 49));     // last pixel inside the child
    EXPECT_EQ(kWhite, imagePixel(top_, 90, 45));    // past the child's right edge
    EXPECT_EQ(kWhite, imagePixel(top_, 85, 50));    // past the child's bottom edge
    EXPECT_EQ(kWhite, imagePixel(top_, 79, 40));

    // The origin is the client's top left; the whole-window context starts at the frame.
    WindowHandle framed = platCreateWindow(0, "DcWindow", "Framed", kWsOverlappedWindow | kWsVisible,
                                           10, 10, 200, 150, kNoWindow, 0, nullptr);
    flushPaints();
    PlatRect client;
    PlatImage* image;
    ASSERT_TRUE(platGetWindowSurface(framed, &image, &client, nullptr));
    ASSERT_GT(client.left, 0);
    ASSERT_GT(client.top, 0);
    DcHandle dc = platGetDc(framed);
    platSetPixel(dc, 0, 0, platRgb(255, 0, 0));
    platReleaseDc(framed, dc);
    dc = platGetWindowDc(framed);
    platSetPixel(dc, 0, 0, platRgb(0, 0, 255));
    platReleaseDc(framed, dc);
    EXPECT_EQ(kRed, imagePixel(framed, client.left, client.top));
    EXPECT_EQ(kBlue, imagePixel(framed, 0, 0));
}

TEST_F(WindowDcTest, ParentDrawsOverChildrenUnlessItClipsThem)
{
    struct Case {
        uint32_t parentStyle;
        uint32_t expectedInChild;
    } cases[] = {{0, kRed}, {kWsClipChildren, kWhite}};
    for (const Case& c : cases) {
        WindowHandle parent = makeChild(top_, 0, 0, 200, 100, kWsVisible | c.parentStyle);
        WindowHandle child = makeChild(parent, 50, 20, 40, 30);
        WindowHandle hidden = makeChild(parent, 100, 20, 40, 30, 0);   // hidden: never clips
        flushPaints();
        clearSurface(top_, kWhite);
        fillThroughDc(parent, platRgb(255, 0, 0));
        EXPECT_EQ(c.expectedInChild, imagePixel(top_, 60, 30)) << c.parentStyle;
        EXPECT_EQ(kRed, imagePixel(top_, 110, 30)) << c.parentStyle;
        EXPECT_EQ(kRed, imagePixel(top_, 10, 10)) << c.parentStyle;
        (void)child;
        (void)hidden;
        platDestroyWindow(parent);
    }
}

TEST_F(WindowDcTest, ClipSiblingsLeavesHigherSiblingsAlone)
{
    // Children are stacked top first in creation order: `upper` lies above `lower`.
    struct Case {
        uint32_t lowerStyle;
        uint32_t expectedInOverlap;
    } cases[] = {{0, kRed}, {kWsClipSiblings, kWhite}};
    for (const Case& c : cases) {
        WindowHandle upper = makeChild(top_, 10, 10, 40, 40, kWsVisible | kWsClipSiblings);
        WindowHandle lower = makeChild(top_, 30, 30, 40, 40, kWsVisible | c.lowerStyle);
        ASSERT_EQ(upper, platChildWindowFromPoint(top_, PlatPoint{35, 35}, kCwpAll));
        flushPaints();
        clearSurface(top_, kWhite);
        fillThroughDc(lower, platRgb(255, 0, 0));
        EXPECT_EQ(c.expectedInOverlap, imagePixel(top_, 40, 40)) << c.lowerStyle;
        EXPECT_EQ(kRed, imagePixel(top_, 60, 60)) << c.lowerStyle;
        // The upper sibling has nothing above it: it draws its whole rectangle.
        fillThroughDc(upper, platRgb(0, 0, 255));
        EXPECT_EQ(kBlue, imagePixel(top_, 40, 40)) << c.lowerStyle;
        // Raised above, the lower one now covers the overlap.
        platBringWindowToTop(lower);
        fillThroughDc(lower, platRgb(255, 0, 0));
        EXPECT_EQ(kRed, imagePixel(top_, 40, 40)) << c.lowerStyle;
        platDestroyWindow(upper);
        platDestroyWindow(lower);
    }
}

TEST_F(WindowDcTest, HiddenWindowsDrawNothing)
{
    WindowHandle child = makeChild(top_, 50, 20, 40, 30);
    flushPaints();
    clearSurface(top_, kWhite);
    platShowWindow(child, kSwHide);
    fillThroughDc(child, platRgb(255, 0, 0));
    EXPECT_EQ(kWhite, imagePixel(top_, 60, 30));

    platShowWindow(child, kSwShowNa);
    platShowWindow(top_, kSwHide);   // hidden ancestor
    fillThroughDc(child, platRgb(255, 0, 0));
    fillThroughDc(top_, platRgb(255, 0, 0));
    EXPECT_EQ(kWhite, imagePixel(top_, 60, 30));
    EXPECT_EQ(kWhite, imagePixel(top_, 5, 5));

    platShowWindow(top_, kSwShowNa);
    fillThroughDc(child, platRgb(255, 0, 0));
    EXPECT_EQ(kRed, imagePixel(top_, 60, 30));
}

TEST_F(WindowDcTest, HidingOrMovingAChildRepaintsWhatItUncovers)
{
    WindowHandle grey = makeTop("GreyWindow", kWsPopup | kWsVisible);
    WindowHandle child = makeChild(grey, 50, 20, 40, 30);
    flushPaints();
    fillThroughDc(child, platRgb(255, 0, 0));
    platShowWindow(child, kSwHide);
    flushPaints();
    EXPECT_EQ(kGreyWord, imagePixel(grey, 60, 30));

    platShowWindow(child, kSwShowNa);
    flushPaints();
    fillThroughDc(child, platRgb(255, 0, 0));
    platMoveWindow(child, 120, 50, 40, 30, 1);   // not scrolled: the old place is erased
    flushPaints();
    EXPECT_EQ(kGreyWord, imagePixel(grey, 60, 30));
    EXPECT_EQ(kWhite, imagePixel(grey, 130, 60)); // the child repainted at its new place
}

TEST_F(WindowDcTest, PaintIsLimitedToTheUpdateAreaAfterTheClassBrushErase)
{
    WindowHandle grey = makeTop("GreyWindow", kWsPopup | kWsVisible);
    flushPaints();
    EXPECT_EQ(kGreyWord, imagePixel(grey, 100, 50));   // erased with the class brush
    clearSurface(grey, kRed);
    PlatRect area = {10, 10, 30, 30};

    platInvalidateRect(grey, &area, 1);   // erase only: the procedure paints nothing
    flushPaints();
    EXPECT_EQ(kGreyWord, imagePixel(grey, 10, 10));
    EXPECT_EQ(kGreyWord, imagePixel(grey, 29, 29));
    EXPECT_EQ(kRed, imagePixel(grey, 30, 29));
    EXPECT_EQ(kRed, imagePixel(grey, 9, 10));

    gPaintColour = platRgb(0, 0, 255);    // paints everything it can
    PlatRect other = {50, 40, 60, 45};
    platInvalidateRect(grey, &other, 0);
    flushPaints();
    EXPECT_EQ(kBlue, imagePixel(grey, 50, 40));
    EXPECT_EQ(kBlue, imagePixel(grey, 59, 44));
    EXPECT_EQ(kRed, imagePixel(grey, 60, 44));
    EXPECT_EQ(kRed, imagePixel(grey, 50, 45));
    EXPECT_EQ(kGreyWord, imagePixel(grey, 20, 20));

    // Two apart: the paint covers both and not the gap between them.
    PlatRect left = {100, 10, 110, 20}, right = {150, 60, 160, 70};
    platInvalidateRect(grey, &left, 0);
    platInvalidateRect(grey, &right, 0);
    flushPaints();
    EXPECT_EQ(kBlue, imagePixel(grey, 100, 10));
    EXPECT_EQ(kBlue, imagePixel(grey, 159, 69));
    EXPECT_EQ(kRed, imagePixel(grey, 130, 40));
    EXPECT_EQ(kRed, imagePixel(grey, 150, 10));
}

TEST_F(WindowDcTest, EraseLeavesClippedChildrenAlone)
{
    WindowHandle parent = platCreateWindow(0, "GreyWindow", "", kWsPopup | kWsClipChildren,
                                           0, 0, 200, 100, kNoWindow, 0, nullptr);
    makeChild(parent, 50, 20, 40, 30);
    platShowWindow(parent, kSwShowNa);
    flushPaints();
    clearSurface(parent, kRed);
    platInvalidateRect(parent, nullptr, 1);
    platUpdateWindow(parent);   // the parent only: its child keeps the red
    EXPECT_EQ(kGreyWord, imagePixel(parent, 10, 10));
    EXPECT_EQ(kRed, imagePixel(parent, 60, 30));
}

TEST_F(WindowDcTest, OwnDcKeepsItsStateOtherWindowsGetFreshContexts)
{
    WindowHandle own = makeTop("OwnDcWindow", kWsPopup | kWsVisible);
    flushPaints();
    DcHandle first = platGetDc(own);
    ASSERT_NE(0u, first);
    GdiHandle pen = platCreatePen(kPenSolid, 3, platRgb(1, 2, 3));
    platSelectObject(first, pen);
    platSetRop2(first, kRop2XorPen);
    platSetTextColour(first, platRgb(9, 8, 7));
    platIntersectClipRect(first, 0, 0, 10, 10);
    EXPECT_EQ(1, platReleaseDc(own, first));
    DcHandle second = platGetDc(own);
    EXPECT_EQ(first, second);
    EXPECT_EQ(pen, platGetCurrentObject(second, kGdiKindPen));
    EXPECT_EQ(kRop2XorPen, platGetRop2(second));
    EXPECT_EQ(platRgb(9, 8, 7), platGetTextColour(second));
    PlatRect box;
    platGetClipBox(second, &box);
    EXPECT_EQ(10, box.right);
    platReleaseDc(own, second);
    EXPECT_EQ(own, platWindowFromDc(second));
    EXPECT_TRUE(platIsDc(second));   // kept after release

    DcHandle fresh = platGetDc(top_);
    platSetRop2(fresh, kRop2XorPen);
    platReleaseDc(top_, fresh);
    EXPECT_FALSE(platIsDc(fresh));
    EXPECT_EQ(kNoWindow, platWindowFromDc(fresh));
    fresh = platGetDc(top_);
    EXPECT_EQ(kRop2CopyPen, platGetRop2(fresh));
    EXPECT_EQ(0, platReleaseDc(own, fresh));   // not that window's context
    EXPECT_EQ(1, platReleaseDc(top_, fresh));

    DcHandle memory = platCreateCompatibleDc(0);
    EXPECT_EQ(kNoWindow, platWindowFromDc(memory));
    platDeleteDc(memory);
    DcHandle display = platGetDc(kNoWindow);   // the display's context
    ASSERT_NE(0u, display);
    EXPECT_EQ(32, platGetDeviceCaps(display, kCapsBitsPixel));
    EXPECT_EQ(kNoWindow, platWindowFromDc(display));
    EXPECT_EQ(1, platReleaseDc(kNoWindow, display));
    EXPECT_FALSE(platIsDc(display));

    platDestroyWindow(own);
    EXPECT_FALSE(platIsDc(second));
    platDeleteObject(pen);
}

TEST_F(WindowDcTest, OwnDcFollowsItsWindowWhenMovedAndResized)
{
    WindowHandle child = makeChild(top_, 10, 10, 20, 20, kWsVisible, "OwnDcWindow");
    flushPaints();
    DcHandle dc = platGetDc(child);   // kept, as the main view keeps its context
    platMoveWindow(child, 100, 40, 60, 50, 1);
    clearSurface(top_, kWhite);
    GdiHandle brush = platCreateSolidBrush(platRgb(255, 0, 0));
    PlatRect all = {-1000, -1000, 1000, 1000};
    platFillRect(dc, &all, brush);
    EXPECT_EQ(kWhite, imagePixel(top_, 15, 15));    // the old place
    EXPECT_EQ(kRed, imagePixel(top_, 100, 40));
    EXPECT_EQ(kRed, imagePixel(top_, 159, 89));     // the new size
    EXPECT_EQ(kWhite, imagePixel(top_, 160, 89));
    // So does a paint context of the window: it is the same context.
    PlatPaintRecord paint;
    EXPECT_EQ(dc, platBeginPaint(child, &paint));
    platEndPaint(child, &paint);
    EXPECT_TRUE(platIsDc(dc));
    platFillRect(dc, &all, brush);   // the paint limit is gone again
    EXPECT_EQ(kRed, imagePixel(top_, 120, 60));
    platDeleteObject(brush);
    platReleaseDc(child, dc);
}

TEST_F(WindowDcTest, WindowPixelsReadBackIntoAMemoryBitmap)
{
    WindowHandle child = makeChild(top_, 50, 20, 40, 30);
    flushPaints();
    DcHandle dc = platGetDc(child);
    for (int32_t i = 0; i < 20; i++)
        platSetPixel(dc, i, i / 2, platRgb(uint32_t(10 * i), 255 - i, 7));
    EXPECT_EQ(platRgb(50, 250, 7), platGetPixel(dc, 5, 2));
    DcHandle memory = platCreateCompatibleDc(dc);
    GdiHandle bitmap = platCreateCompatibleBitmap(dc, 40, 30);
    ASSERT_NE(0u, bitmap);
    platSelectObject(memory, bitmap);
    ASSERT_TRUE(platBitBlt(memory, 0, 0, 40, 30, dc, 0, 0, kRopSrcCopy));
    for (int32_t i = 0; i < 20; i++)
        EXPECT_EQ(platRgb(uint32_t(10 * i), 255 - i, 7), platGetPixel(memory, i, i / 2)) << i;
    EXPECT_EQ(platRgb(255, 255, 255), platGetPixel(memory, 39, 29));
    // And back: a blit from memory onto the window lands in its place.
    platPatBlt(memory, 0, 0, 40, 30, kRopBlackness);
    platBitBlt(dc, 0, 0, 40, 30, memory, 0, 0, kRopSrcCopy);
    EXPECT_EQ(0u, imagePixel(top_, 89, 49));
    EXPECT_EQ(kWhite, imagePixel(top_, 90, 49));
    platReleaseDc(child, dc);
    platDeleteDc(memory);
    platDeleteObject(bitmap);
}

TEST_F(WindowDcTest, XorDrawnTwiceRestoresThePixels)
{
    WindowHandle child = makeChild(top_, 20, 10, 150, 80);
    flushPaints();
    DcHandle dc = platGetDc(child);
    for (int32_t y = 0; y < 80; y += 3)
        for (int32_t x = 0; x < 150; x += 5)
            platSetPixel(dc, x, y, platRgb(uint32_t(x), uint32_t(y * 3), uint32_t(x ^ y)));
    PlatImage before;
    ASSERT_EQ(1, platCopyWindowPixels(top_, &before));
    GdiHandle pen = platCreatePen(kPenSolid, 1, platRgb(255, 255, 255));
    GdiHandle old = platSelectObject(dc, pen);
    platSetRop2(dc, kRop2XorPen);
    platSelectObject(dc, platGetStockObject(kStockNullBrush));
    for (int pass = 0; pass < 2; pass++) {
        platRectangle(dc, 5, 5, 120, 60);   // a rubber band
        platMoveTo(dc, 0, 0, nullptr);
        platLineTo(dc, 149, 79);
        PlatRect box = {30, 20, 90, 50};
        platInvertRect(dc, &box);
        PlatImage during;
        ASSERT_EQ(1, platCopyWindowPixels(top_, &during));
        bool same = std::memcmp(before.pixels, during.pixels,
                                sizeof(uint32_t) * size_t(before.stride) * size_t(before.height)) == 0;
        EXPECT_EQ(pass == 1, same) << pass;
        platFreeImage(&during);
    }
    platSelectObject(dc, old);
    platReleaseDc(child, dc);
    platDeleteObject(pen);
    platFreeImage(&before);
}

} // namespace
