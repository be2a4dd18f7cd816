// Objects and device contexts of the drawing layer: selection returning the previous
// object, saved states, stale and unknown handles refused, deletion of selected
// objects, stock objects, display capabilities, memory contexts and mapping modes.
#include "test_raster_support.h"

TEST(GdiObjects, SelectReturnsThePreviousObjectOfItsKind)
{
    Canvas canvas(8, 8);
    GdiHandle pen = platCreatePen(kPenSolid, 2, platRgb(1, 2, 3));
    GdiHandle brush = platCreateSolidBrush(platRgb(4, 5, 6));
    PlatFontSpec spec = {};
    spec.height = 14;
    std::snprintf(spec.face, sizeof(spec.face), "arial");
    GdiHandle font = platCreateFont(&spec);
    EXPECT_EQ(platSelectObject(canvas.dc, pen), platGetStockObject(kStockBlackPen));
    EXPECT_EQ(platSelectObject(canvas.dc, brush), platGetStockObject(kStockWhiteBrush));
    EXPECT_EQ(platSelectObject(canvas.dc, font), platGetStockObject(kStockSystemFont));
    EXPECT_EQ(platGetCurrentObject(canvas.dc, kGdiKindPen), pen);
    EXPECT_EQ(platSelectObject(canvas.dc, platGetStockObject(kStockNullPen)), pen);
    EXPECT_EQ(platGetObjectKind(pen), kGdiKindPen);
    EXPECT_EQ(platGetObjectKind(brush), kGdiKindBrush);
    EXPECT_EQ(platGetObjectKind(font), kGdiKindFont);
}

TEST(GdiObjects, BadHandlesAreRefusedEverywhere)
{
    Canvas canvas(8, 8);
    GdiHandle pen = platCreatePen(kPenSolid, 1, 0);
    ASSERT_TRUE(platDeleteObject(pen));
    GdiHandle stale = pen;
    GdiHandle reused = platCreatePen(kPenSolid, 1, 0); // may take the freed slot
    EXPECT_NE(reused, stale);
    const GdiHandle badObjects[] = {0, stale, 0x7FFFF, 0xFFFFFFFFu};
    for (GdiHandle bad : badObjects) {
        EXPECT_EQ(platSelectObject(canvas.dc, bad), 0u) << bad;
        EXPECT_FALSE(platDeleteObject(bad)) << bad;
        EXPECT_EQ(platGetObjectKind(bad), kGdiKindNone) << bad;
        EXPECT_FALSE(platPointInRegion(bad, 0, 0)) << bad;
        PlatRect r = {0, 0, 4, 4};
        EXPECT_FALSE(platFillRect(canvas.dc, &r, bad)) << bad;
        PlatBitmapDesc desc;
        EXPECT_FALSE(platGetBitmapDesc(bad, &desc)) << bad;
        EXPECT_EQ(platCreatePatternBrush(bad), 0u) << bad;
    }
    DcHandle gone = platCreateCompatibleDc(0);
    ASSERT_TRUE(platDeleteDc(gone));
    const DcHandle badDcs[] = {0, gone, 0x12345};
    for (DcHandle bad : badDcs) {
        EXPECT_FALSE(platIsDc(bad));
        EXPECT_FALSE(platLineTo(bad, 3, 3));
        EXPECT_FALSE(platDeleteDc(bad));
        EXPECT_EQ(platSelectObject(bad, reused), 0u);
        EXPECT_EQ(platGetPixel(bad, 0, 0), kColourInvalid);
        EXPECT_FALSE(platBitBlt(canvas.dc, 0, 0, 2, 2, bad, 0, 0, kRopSrcCopy));
        EXPECT_FALSE(platTextOut(bad, 0, 0, "x", 1));
        EXPECT_EQ(platSaveDc(bad), 0);
    }
    // Pens made and deleted at a high rate never bring a stale handle back to life.
    for (int i = 0; i < 5000; ++i) {
        GdiHandle churn = platCreatePen(kPenSolid, 1, platRgb(uint32_t(i), 0, 0));
        ASSERT_NE(churn, stale);
        platDeleteObject(churn);
    }
    EXPECT_EQ(platGetObjectKind(stale), kGdiKindNone);
    // A pen handle used as a brush is refused too.
    PlatRect r = {0, 0, 4, 4};
    EXPECT_FALSE(platFillRect(canvas.dc, &r, reused));
}

TEST(GdiObjects, SelectedObjectsOutliveTheirDeletionUntilReplaced)
{
    Canvas canvas(8, 8);
    int before = platCountGdiObjects();
    GdiHandle pen = platCreatePen(kPenSolid, 1, platRgb(255, 0, 0));
    platSelectObject(canvas.dc, pen);
    EXPECT_TRUE(platDeleteObject(pen));
    platMoveTo(canvas.dc, 0, 1, nullptr);
    platLineTo(canvas.dc, 5, 1); // still draws with the deleted pen
    EXPECT_EQ(canvas.at(2, 1), 0xFF0000u);
    EXPECT_EQ(platSelectObject(canvas.dc, platGetStockObject(kStockBlackPen)), pen);
    EXPECT_EQ(platGetObjectKind(pen), kGdiKindNone); // freed when it left the context
    EXPECT_EQ(platCountGdiObjects(), before);
    EXPECT_TRUE(platDeleteObject(platGetStockObject(kStockBlackPen))); // stock: left alone
    EXPECT_EQ(platGetObjectKind(platGetStockObject(kStockBlackPen)), kGdiKindPen);
}

TEST(GdiObjects, SavedStatesComeBackWithTheirObjectsAndModes)
{
    Canvas canvas(8, 8);
    GdiHandle pen = platCreatePen(kPenSolid, 1, platRgb(0, 255, 0));
    platSetRop2(canvas.dc, kRop2XorPen);
    int level = platSaveDc(canvas.dc);
    EXPECT_EQ(level, 1);
    platSelectObject(canvas.dc, pen);
    platSetRop2(canvas.dc, kRop2CopyPen);
    platSetTextColour(canvas.dc, platRgb(9, 9, 9));
    platIntersectClipRect(canvas.dc, 0, 0, 2, 2);
    EXPECT_EQ(platSaveDc(canvas.dc), 2);
    EXPECT_TRUE(platRestoreDc(canvas.dc, -2)); // back to level 1, dropping level 2
    EXPECT_EQ(platGetCurrentObject(canvas.dc, kGdiKindPen), platGetStockObject(kStockBlackPen));
    EXPECT_EQ(platGetRop2(canvas.dc), kRop2XorPen);
    EXPECT_EQ(platGetTextColour(canvas.dc), platRgb(0, 0, 0));
    PlatRect box;
    platGetClipBox(canvas.dc, &box);
    EXPECT_EQ(box.right, 8);
    EXPECT_FALSE(platRestoreDc(canvas.dc, 1)); // nothing saved any more
    EXPECT_TRUE(platDeleteObject(pen));
    EXPECT_EQ(platGetObjectKind(pen), kGdiKindNone);
}

TEST(GdiObjects, ResetPutsTheDefaultsBack)
{
    Canvas canvas(8, 8);
    platSelectObject(canvas.dc, platGetStockObject(kStockNullPen));
    platSetBkMode(canvas.dc, kBkTransparent);
    platSetMapMode(canvas.dc, kMapIsotropic);
    ASSERT_TRUE(platResetDc(canvas.dc));
    EXPECT_EQ(platGetCurrentObject(canvas.dc, kGdiKindPen), platGetStockObject(kStockBlackPen));
    EXPECT_EQ(platGetCurrentObject(canvas.dc, kGdiKindBrush), platGetStockObject(kStockWhiteBrush));
    EXPECT_EQ(platGetBkMode(canvas.dc), kBkOpaque);
    EXPECT_EQ(platGetRop2(canvas.dc), kRop2CopyPen);
    EXPECT_EQ(platGetMapMode(canvas.dc), kMapText);
    EXPECT_EQ(platGetBkColour(canvas.dc), platRgb(255, 255, 255));
}

TEST(GdiObjects, DisplayCapabilitiesFollowTheScreenProfile)
{
    DcHandle display = platCreateDisplayDc();
    EXPECT_EQ(platGetDeviceCaps(display, kCapsHorzRes), 1280);
    EXPECT_EQ(platGetDeviceCaps(display, kCapsVertRes), 1024);
    EXPECT_EQ(platGetDeviceCaps(display, kCapsBitsPixel), 32);
    EXPECT_EQ(platGetDeviceCaps(display, kCapsPlanes), 1);
    EXPECT_EQ(platGetDeviceCaps(display, kCapsLogPixelsX), 96);
    platDeleteDc(display);
    platSetScreenProfile(1920, 1080, 16);
    display = platCreateDisplayDc();
    EXPECT_EQ(platGetDeviceCaps(display, kCapsHorzRes), 1920);
    EXPECT_EQ(platGetDeviceCaps(display, kCapsBitsPixel), 16);
    EXPECT_EQ(platGetPixel(display, 0, 0), kColourInvalid); // the display draws nothing
    EXPECT_EQ(platGetDeviceCaps(display, 999), 0);
    platDeleteDc(display);
    platSetScreenProfile(1280, 1024, 32);
}

TEST(GdiObjects, PageContextsAnswerPrinterCapabilities)
{
    PlatDeviceCaps caps;
    platMakePageCaps(4960, 7016, 600, 100, 120, &caps);
    PlatImage page;
    ASSERT_TRUE(platAllocImage(&page, 4760, 6776));
    DcHandle printer = platCreateImageDc(&page, &caps);
    EXPECT_EQ(platGetDeviceCaps(printer, kCapsPhysicalWidth), 4960);
    EXPECT_EQ(platGetDeviceCaps(printer, kCapsPhysicalHeight), 7016);
    EXPECT_EQ(platGetDeviceCaps(printer, kCapsHorzRes), 4760);
    EXPECT_EQ(platGetDeviceCaps(printer, kCapsPhysicalOffsetY), 120);
    EXPECT_EQ(platGetDeviceCaps(printer, kCapsLogPixelsX), 600);
    EXPECT_EQ(platGetDeviceCaps(printer, kCapsTechnology), kTechnologyRasterPrinter);
    EXPECT_EQ(platGetDeviceCaps(printer, kCapsHorzSize), 201); // millimetres
    platDeleteDc(printer);
    platFreeImage(&page);
}

TEST(GdiObjects, MemoryContextsDrawOnTheirSelectedBitmap)
{
    DcHandle memory = platCreateCompatibleDc(0);
    // A fresh memory context holds a 1 x 1 monochrome bitmap, so bitmaps compatible with
    // it are monochrome; bitmaps compatible with a colour context are 32-bit.
    GdiHandle mono = platCreateCompatibleBitmap(memory, 10, 10);
    PlatBitmapDesc desc;
    ASSERT_TRUE(platGetBitmapDesc(mono, &desc));
    EXPECT_EQ(desc.bitsPixel, 1);
    Canvas canvas(4, 4);
    GdiHandle colour = platCreateCompatibleBitmap(canvas.dc, 20, 10);
    ASSERT_TRUE(platGetBitmapDesc(colour, &desc));
    EXPECT_EQ(desc.bitsPixel, 32);
    EXPECT_EQ(desc.widthBytes, 80);
    GdiHandle original = platSelectObject(memory, colour);
    EXPECT_NE(original, 0u);
    EXPECT_EQ(platGetDeviceCaps(memory, kCapsBitsPixel), 32);
    PlatRect all = {0, 0, 20, 10};
    platFillRect(memory, &all, platGetStockObject(kStockWhiteBrush));
    platMoveTo(memory, 0, 5, nullptr);
    platLineTo(memory, 30, 5);
    EXPECT_EQ(platGetPixel(memory, 19, 5), platRgb(0, 0, 0));
    EXPECT_EQ(platGetPixel(memory, 20, 5), kColourInvalid);
    // A bitmap is in one memory context at a time, and cannot go into an image context.
    DcHandle other = platCreateCompatibleDc(memory);
    EXPECT_EQ(platSelectObject(other, colour), 0u);
    EXPECT_EQ(platSelectObject(canvas.dc, colour), 0u);
    EXPECT_EQ(platSelectObject(memory, original), colour);
    EXPECT_NE(platSelectObject(other, colour), 0u);
    platDeleteDc(other);
    platDeleteDc(memory);
    EXPECT_TRUE(platDeleteObject(colour));
    EXPECT_TRUE(platDeleteObject(mono));
    EXPECT_EQ(platCreateCompatibleBitmap(canvas.dc, 40000, 10), 0u);
}

TEST(GdiObjects, ImageContextsDrawThroughAnOriginAndVisibleArea)
{
    Canvas canvas(40, 40);
    // As a child window's context: device (0, 0) at (10, 5) of the image, 20 x 10 visible.
    PlatRect visible = {0, 0, 20, 10};
    ASSERT_TRUE(platSetDcTarget(canvas.dc, &canvas.image, PlatPoint{10, 5}, &visible));
    PlatRect all = {-50, -50, 100, 100};
    platFillRect(canvas.dc, &all, platGetStockObject(kStockBlackBrush));
    EXPECT_EQ(canvas.countInked(), 200);
    PlatRect ink = canvas.inkBox();
    EXPECT_EQ(ink.left, 10);
    EXPECT_EQ(ink.top, 5);
    EXPECT_EQ(ink.right, 30);
    EXPECT_EQ(ink.bottom, 15);
    EXPECT_EQ(platGetPixel(canvas.dc, 0, 0), platRgb(0, 0, 0));
    PlatRect box;
    EXPECT_EQ(platGetClipBox(canvas.dc, &box), kRegionSimple);
    EXPECT_EQ(box.right, 20);
    EXPECT_EQ(box.bottom, 10);
    // Visible parts can be further limited (an overlapping sibling cut out).
    PlatRect parts[2] = {{0, 0, 5, 10}, {15, 0, 20, 10}};
    platSetDcVisibleRects(canvas.dc, parts, 2);
    EXPECT_FALSE(platPtVisible(canvas.dc, 10, 5));
    EXPECT_TRUE(platPtVisible(canvas.dc, 16, 5));
}

TEST(GdiObjects, MappingModesMoveAndScaleDrawing)
{
    Canvas canvas(100, 100);
    // The text mode: window origin (-4, -4) moves logical (0, 0) to device (4, 4);
    // extents are ignored.
    platSetWindowOrg(canvas.dc, -4, -4, nullptr);
    platSetWindowExt(canvas.dc, 50, 50, nullptr);
    platSetPixel(canvas.dc, 0, 0, platRgb(0, 0, 0));
    EXPECT_TRUE(canvas.inked(4, 4));
    PlatPoint p = {10, 10};
    platLogicalToDevice(canvas.dc, &p, 1);
    EXPECT_EQ(p.x, 14);
    // The isotropic mode keeps one scale: window 100 x 50 onto viewport 50 x 50 gives
    // half size both ways.
    platSetWindowOrg(canvas.dc, 0, 0, nullptr);
    EXPECT_EQ(platSetMapMode(canvas.dc, kMapIsotropic), kMapText);
    platSetWindowExt(canvas.dc, 100, 50, nullptr);
    platSetViewportExt(canvas.dc, 50, 50, nullptr);
    p = {40, 40};
    platLogicalToDevice(canvas.dc, &p, 1);
    EXPECT_EQ(p.x, 20);
    EXPECT_EQ(p.y, 20);
    platDeviceToLogical(canvas.dc, &p, 1);
    EXPECT_EQ(p.x, 40);
    platSetMapMode(canvas.dc, kMapAnisotropic);
    platSetWindowExt(canvas.dc, 100, 50, nullptr);
    platSetViewportExt(canvas.dc, 50, 50, nullptr);
    p = {40, 40};
    platLogicalToDevice(canvas.dc, &p, 1);
    EXPECT_EQ(p.x, 20);
    EXPECT_EQ(p.y, 40);
}

TEST(GdiObjects, PalettesAreRecords)
{
    PlatPaletteEntry entries[256];
    for (int i = 0; i < 256; ++i)
        entries[i] = {uint8_t(i), uint8_t(255 - i), 7, 0};
    GdiHandle palette = platCreatePalette(entries, 256);
    ASSERT_NE(palette, 0u);
    Canvas canvas(4, 4);
    EXPECT_EQ(platSelectPalette(canvas.dc, palette, true), platGetStockObject(kStockDefaultPalette));
    EXPECT_EQ(platRealizePalette(canvas.dc), 0);
    PlatPaletteEntry out[4];
    EXPECT_EQ(platGetPaletteEntries(palette, 0, 0, nullptr), 256);
    EXPECT_EQ(platGetPaletteEntries(palette, 254, 4, out), 2);
    EXPECT_EQ(out[1].red, 255);
    EXPECT_EQ(out[1].green, 0);
    EXPECT_EQ(platGetPaletteEntries(platGetStockObject(kStockDefaultPalette), 0, 0, nullptr), 20);
    EXPECT_EQ(platCreatePalette(entries, 0), 0u);
}
