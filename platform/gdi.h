// Drawing layer: device contexts on images and bitmaps, pens, brushes, fonts, regions,
// palettes, raster operations, lines, shapes, text and blits. Called by the shell's
// drawing port, the window system (window DCs) and printing. Bitmaps, DIBs and image
// files are in platform/bitmap.h.
#pragma once

#include "platform/types.h"

// Colours are 0x00BBGGRR: red in the low byte (the program packs them that way).
typedef uint32_t PlatColour;
const PlatColour kColourInvalid = 0xFFFFFFFFu; // answer of a failed pixel read

inline PlatColour platRgb(uint32_t red, uint32_t green, uint32_t blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}
inline uint32_t platColourToPixel(PlatColour c) // to an image word 0x00RRGGBB
{
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline PlatColour platPixelToColour(uint32_t p) // from an image word
{
    return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

// ===== Objects =====

// Object kinds answered by platGetObjectKind.
const int kGdiKindNone = 0;
const int kGdiKindPen = 1;
const int kGdiKindBrush = 2;
const int kGdiKindFont = 3;
const int kGdiKindBitmap = 4;
const int kGdiKindRegion = 5;
const int kGdiKindPalette = 6;

// Pen styles (kPenStyle*).
const int kPenSolid = 0;
const int kPenDash = 1;
const int kPenDot = 2;
const int kPenDashDot = 3;
const int kPenDashDotDot = 4;
const int kPenNull = 5;
const int kPenInsideFrame = 6;

// Hatch styles of hatched brushes.
const int kHatchHorizontal = 0;
const int kHatchVertical = 1;
const int kHatchForwardDiagonal = 2;
const int kHatchBackwardDiagonal = 3;
const int kHatchCross = 4;
const int kHatchDiagonalCross = 5;

// Stock objects (platGetStockObject).
const int kStockWhiteBrush = 0;
const int kStockLightGreyBrush = 1;
const int kStockGreyBrush = 2;
const int kStockDarkGreyBrush = 3;
const int kStockBlackBrush = 4;
const int kStockNullBrush = 5;
const int kStockWhitePen = 6;
const int kStockBlackPen = 7;
const int kStockNullPen = 8;
const int kStockOemFixedFont = 10;
const int kStockAnsiFixedFont = 11;
const int kStockAnsiVarFont = 12;
const int kStockSystemFont = 13;
const int kStockDeviceDefaultFont = 14;
const int kStockDefaultPalette = 15;
const int kStockSystemFixedFont = 16;
const int kStockDefaultGuiFont = 17;
const int kStockCount = 18;

// Font weights and character sets.
const int kFontWeightNormal = 400;
const int kFontWeightBold = 700;
const int kCharsetAnsi = 0;
const int kCharsetDefault = 1;
const int kCharsetSymbol = 2;

// What a font is asked for with.
struct PlatFontSpec {
    int32_t height;    // > 0 cell height, < 0 character (em) height, 0 default, logical units
    int32_t width;     // average character width; 0 lets the mapper choose
    int32_t weight;    // 0 default, 400 normal, 700 bold
    bool italic;       // slanted
    bool underline;    // underlined
    bool strikeOut;    // struck out
    int32_t charset;   // kCharset*
    char face[32];     // face name, as the program spells it ("arial", "MS Sans Serif")
};

// A palette entry: red, green, blue and flags bytes.
struct PlatPaletteEntry {
    uint8_t red;   // 0..255
    uint8_t green; // 0..255
    uint8_t blue;  // 0..255
    uint8_t flags; // not used for drawing
};

// Makes a pen; widths below 1 draw 1 pixel wide. Returns 0 on a bad style.
GdiHandle platCreatePen(int style, int32_t width, PlatColour colour);
GdiHandle platCreateSolidBrush(PlatColour colour);
GdiHandle platCreateHatchBrush(int hatch, PlatColour colour);
// A brush that tiles a copy of the bitmap's pixels from the device origin.
GdiHandle platCreatePatternBrush(GdiHandle bitmap);
GdiHandle platCreateFont(const PlatFontSpec* spec);
GdiHandle platCreatePalette(const PlatPaletteEntry* entries, int count);
GdiHandle platGetStockObject(int stock);

// Deletes an object. Stock objects are left alone (true). An object still selected in a
// device context is deleted when it leaves the last one. False for an unknown handle.
bool platDeleteObject(GdiHandle object);
int platGetObjectKind(GdiHandle object); // kGdiKind*, kGdiKindNone for a bad handle
bool platGetFontSpec(GdiHandle font, PlatFontSpec* spec);
int platGetPaletteEntries(GdiHandle palette, int start, int count, PlatPaletteEntry* out);
int platSetPaletteEntries(GdiHandle palette, int start, int count, const PlatPaletteEntry* in);
int platCountGdiObjects(); // live objects made by the program (not stock), for leak checks

// ===== Device contexts =====

// Device capabilities (platGetDeviceCaps).
const int kCapsHorzRes = 0;        // pixels across
const int kCapsVertRes = 1;        // pixels down
const int kCapsBitsPixel = 2;      // bits per pixel
const int kCapsPlanes = 3;         // colour planes
const int kCapsLogPixelsX = 4;     // pixels per logical inch across
const int kCapsLogPixelsY = 5;     // pixels per logical inch down
const int kCapsPhysicalWidth = 6;  // page width in device units (printers)
const int kCapsPhysicalHeight = 7; // page height
const int kCapsPhysicalOffsetX = 8; // unprintable margin left
const int kCapsPhysicalOffsetY = 9; // unprintable margin top
const int kCapsHorzSize = 10;      // width in millimetres
const int kCapsVertSize = 11;      // height in millimetres
const int kCapsNumColours = 12;    // -1 for true colour
const int kCapsSizePalette = 13;   // palette entries (0: no palette device)
const int kCapsTechnology = 14;    // kTechnology*
const int kCapsCount = 15;

const int kTechnologyRasterDisplay = 1;
const int kTechnologyRasterPrinter = 2;

// The capability table of a device; kCapsCount values indexed by kCaps*.
struct PlatDeviceCaps {
    int32_t values[kCapsCount]; // see kCaps*
};

// Sets the screen the "DISPLAY" context and compatible memory contexts describe
// (default 1280 x 1024 at 32 bits, 96 pixels per inch).
void platSetScreenProfile(int32_t width, int32_t height, int32_t bitsPerPixel);
void platGetScreenCaps(PlatDeviceCaps* caps);

// Capabilities of a printed page: the paper is paperWidth x paperHeight device pixels
// at `dpi` pixels per inch; the printable area starts `marginX`, `marginY` pixels in and
// is as far from the other edges (A4 at 600 dpi: 4960 x 7016).
void platMakePageCaps(int32_t paperWidth, int32_t paperHeight, int32_t dpi, int32_t marginX,
                      int32_t marginY, PlatDeviceCaps* caps);

// The context of the whole display (draws nothing; answers capabilities).
DcHandle platCreateDisplayDc();
// A memory context compatible with `reference` (0: the display), holding a 1 x 1
// monochrome bitmap until a bitmap is selected.
DcHandle platCreateCompatibleDc(DcHandle reference);
// A context drawing on `image` (not owned), with the given capabilities (null: the
// screen's). Window contexts and printer pages are made this way.
DcHandle platCreateImageDc(PlatImage* image, const PlatDeviceCaps* caps);
// Points an image context at a rectangle of its image: device (0, 0) is `origin` in the
// image and `visible` (device coordinates, right/bottom excluded; null: the rest of the
// image) bounds every drawing. Call it again whenever the image is resized or moved.
bool platSetDcTarget(DcHandle dc, PlatImage* image, PlatPoint origin, const PlatRect* visible);
// Further limits an image context to a list of device rectangles (e.g. a window's
// visible parts); count 0 removes that limit.
bool platSetDcVisibleRects(DcHandle dc, const PlatRect* rects, int count);
// Puts the default objects and modes back (black pen, white brush, system font, copy
// pen, opaque white background, black text, no clip, MM_TEXT).
bool platResetDc(DcHandle dc);
bool platDeleteDc(DcHandle dc);
bool platIsDc(DcHandle dc);
int32_t platGetDeviceCaps(DcHandle dc, int index);

// Selects a pen, brush, font or bitmap and returns the one it replaces (0 on failure:
// bad handle, a bitmap into a non-memory context or one already selected elsewhere).
// A region selects a copy as the clip and returns a kRegion* code as a handle value.
GdiHandle platSelectObject(DcHandle dc, GdiHandle object);
GdiHandle platGetCurrentObject(DcHandle dc, int kind);
GdiHandle platSelectPalette(DcHandle dc, GdiHandle palette, bool background);
int platRealizePalette(DcHandle dc);

// Saves the state of a context on its stack; returns the new depth (0 on failure).
int platSaveDc(DcHandle dc);
// Restores the state saved at `level` (negative: relative to the top) and drops the
// states above it.
bool platRestoreDc(DcHandle dc, int level);

// Mix modes of pen drawing (ROP2).
const int kRop2Black = 1;
const int kRop2NotMergePen = 2;
const int kRop2MaskNotPen = 3;
const int kRop2NotCopyPen = 4;
const int kRop2MaskPenNot = 5;
const int kRop2Not = 6;
const int kRop2XorPen = 7;
const int kRop2NotMaskPen = 8;
const int kRop2MaskPen = 9;
const int kRop2NotXorPen = 10;
const int kRop2Nop = 11;
const int kRop2MergeNotPen = 12;
const int kRop2CopyPen = 13;
const int kRop2MergePenNot = 14;
const int kRop2MergePen = 15;
const int kRop2White = 16;

const int kBkTransparent = 1;
const int kBkOpaque = 2;
const int kFillAlternate = 1;
const int kFillWinding = 2;

// Stretch modes.
const int kStretchBlackOnWhite = 1;
const int kStretchWhiteOnBlack = 2;
const int kStretchColourOnColour = 3;
const int kStretchHalftone = 4;

// Text alignment bits.
const uint32_t kAlignLeft = 0;
const uint32_t kAlignUpdateCp = 1;
const uint32_t kAlignRight = 2;
const uint32_t kAlignCentre = 6;
const uint32_t kAlignTop = 0;
const uint32_t kAlignBottom = 8;
const uint32_t kAlignBaseline = 24;

// Mapping modes.
const int kMapText = 1;
const int kMapIsotropic = 7;
const int kMapAnisotropic = 8;

// Each setter returns the previous value (0 on a bad context).
int platSetRop2(DcHandle dc, int rop2);
int platGetRop2(DcHandle dc);
int platSetBkMode(DcHandle dc, int mode);
int platGetBkMode(DcHandle dc);
PlatColour platSetBkColour(DcHandle dc, PlatColour colour);
PlatColour platGetBkColour(DcHandle dc);
PlatColour platSetTextColour(DcHandle dc, PlatColour colour);
PlatColour platGetTextColour(DcHandle dc);
uint32_t platSetTextAlign(DcHandle dc, uint32_t align);
uint32_t platGetTextAlign(DcHandle dc);
int platSetPolyFillMode(DcHandle dc, int mode);
int platGetPolyFillMode(DcHandle dc);
int platSetStretchBltMode(DcHandle dc, int mode);
int platGetStretchBltMode(DcHandle dc);

int platSetMapMode(DcHandle dc, int mode);
int platGetMapMode(DcHandle dc);
bool platSetWindowOrg(DcHandle dc, int32_t x, int32_t y, PlatPoint* previous);
bool platSetViewportOrg(DcHandle dc, int32_t x, int32_t y, PlatPoint* previous);
bool platSetWindowExt(DcHandle dc, int32_t cx, int32_t cy, PlatPoint* previous);
bool platSetViewportExt(DcHandle dc, int32_t cx, int32_t cy, PlatPoint* previous);
bool platLogicalToDevice(DcHandle dc, PlatPoint* points, int count);
bool platDeviceToLogical(DcHandle dc, PlatPoint* points, int count);

// ===== Regions and clipping =====

// Results of region and clip calls.
const int kRegionError = 0;
const int kRegionNull = 1;    // empty
const int kRegionSimple = 2;  // one rectangle
const int kRegionComplex = 3; // more than one

// Combination modes.
const int kCombineAnd = 1;
const int kCombineOr = 2;
const int kCombineXor = 3;
const int kCombineDiff = 4;
const int kCombineCopy = 5;

GdiHandle platCreateRectRegion(int32_t left, int32_t top, int32_t right, int32_t bottom);
// dest := a op b (b unused for kCombineCopy); returns the kRegion* kind of the result.
int platCombineRegion(GdiHandle dest, GdiHandle a, GdiHandle b, int mode);
bool platSetRectRegion(GdiHandle region, int32_t left, int32_t top, int32_t right, int32_t bottom);
bool platOffsetRegion(GdiHandle region, int32_t dx, int32_t dy);
bool platPointInRegion(GdiHandle region, int32_t x, int32_t y);
bool platRegionsEqual(GdiHandle a, GdiHandle b);
int platGetRegionBox(GdiHandle region, PlatRect* box);
// Copies up to `capacity` rectangles (top-down, left-right); returns the full count.
int platGetRegionRects(GdiHandle region, PlatRect* rects, int capacity);

// Selects a copy of the region (device coordinates) as the clip; 0 removes the clip.
int platSelectClipRegion(DcHandle dc, GdiHandle region);
// 1 and `region` set to the clip when there is one, 0 when there is none, -1 on error.
int platGetClipRegion(DcHandle dc, GdiHandle region);
int platIntersectClipRect(DcHandle dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
int platExcludeClipRect(DcHandle dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
// The smallest rectangle around what can be drawn, in logical coordinates.
int platGetClipBox(DcHandle dc, PlatRect* box);
bool platPtVisible(DcHandle dc, int32_t x, int32_t y);

// ===== Drawing (logical coordinates, current objects and modes) =====

bool platMoveTo(DcHandle dc, int32_t x, int32_t y, PlatPoint* previous);
bool platGetCurrentPosition(DcHandle dc, PlatPoint* position);
// A line from the pen position to (x, y), the end point not drawn; the pen moves there.
bool platLineTo(DcHandle dc, int32_t x, int32_t y);
bool platPolyline(DcHandle dc, const PlatPoint* points, int count);
// Filled with the brush by the fill mode and outlined with the pen (closed).
bool platPolygon(DcHandle dc, const PlatPoint* points, int count);
bool platPolyPolygon(DcHandle dc, const PlatPoint* points, const int* counts, int polygons);
// Outline with the pen on left..right-1, top..bottom-1; inside filled with the brush.
bool platRectangle(DcHandle dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
bool platRoundRect(DcHandle dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   int32_t cornerWidth, int32_t cornerHeight);
// The ellipse inside the box left..right-1, top..bottom-1: pen outline, brush inside.
bool platEllipse(DcHandle dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
// Fills with a brush by copy, right and bottom excluded (the pen and the mix are unused).
bool platFillRect(DcHandle dc, const PlatRect* rect, GdiHandle brush);
// A one-pixel outline with a brush on the rectangle's inner edge.
bool platFrameRect(DcHandle dc, const PlatRect* rect, GdiHandle brush);
bool platInvertRect(DcHandle dc, const PlatRect* rect);
bool platFillRegion(DcHandle dc, GdiHandle region, GdiHandle brush);
bool platPaintRegion(DcHandle dc, GdiHandle region); // with the selected brush
// Sets a pixel; returns the colour set, kColourInvalid when nothing was drawn.
PlatColour platSetPixel(DcHandle dc, int32_t x, int32_t y, PlatColour colour);
PlatColour platGetPixel(DcHandle dc, int32_t x, int32_t y);
// Fills the area of pixels equal to `colour` reached from (x, y) with the brush.
bool platFloodFillSurface(DcHandle dc, int32_t x, int32_t y, PlatColour colour);

// ===== Blits =====

// Ternary raster operations (destination D, source S, pattern brush P).
const uint32_t kRopSrcCopy = 0x00CC0020;
const uint32_t kRopSrcPaint = 0x00EE0086;
const uint32_t kRopSrcAnd = 0x008800C6;
const uint32_t kRopSrcInvert = 0x00660046;
const uint32_t kRopSrcErase = 0x00440328;
const uint32_t kRopNotSrcCopy = 0x00330008;
const uint32_t kRopNotSrcErase = 0x001100A6;
const uint32_t kRopMergeCopy = 0x00C000CA;
const uint32_t kRopMergePaint = 0x00BB0226;
const uint32_t kRopPatCopy = 0x00F00021;
const uint32_t kRopPatPaint = 0x00FB0A09;
const uint32_t kRopPatInvert = 0x005A0049;
const uint32_t kRopPatAnd = 0x00A000C9; // destination AND pattern
const uint32_t kRopDstInvert = 0x00550009;
const uint32_t kRopBlackness = 0x00000042;
const uint32_t kRopWhiteness = 0x00FF0062;

// Copies width x height from (sx, sy) of `src` to (x, y) of `dst`, combined by `rop`.
// Pixels outside the source are left alone. src may be 0 for operations without source.
bool platBitBlt(DcHandle dst, int32_t x, int32_t y, int32_t width, int32_t height,
                DcHandle src, int32_t sx, int32_t sy, uint32_t rop);
// The same with scaling; negative extents mirror. Halftone mode averages the covered
// source area exactly; the other modes take the nearest pixel.
bool platStretchBlt(DcHandle dst, int32_t x, int32_t y, int32_t width, int32_t height,
                    DcHandle src, int32_t sx, int32_t sy, int32_t sw, int32_t sh, uint32_t rop);
bool platPatBlt(DcHandle dst, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rop);

// ===== Text (platform/text.cpp) =====

// Text is UTF-8, except in Symbol fonts, where each byte 0x20..0xFF is a Symbol code.

// Format flags of platDrawText.
const uint32_t kDtLeft = 0x0000;
const uint32_t kDtCentre = 0x0001;
const uint32_t kDtRight = 0x0002;
const uint32_t kDtVCentre = 0x0004;
const uint32_t kDtBottom = 0x0008;
const uint32_t kDtWordBreak = 0x0010;
const uint32_t kDtSingleLine = 0x0020;
const uint32_t kDtNoClip = 0x0100;
const uint32_t kDtCalcRect = 0x0400;
const uint32_t kDtNoPrefix = 0x0800;

// Metrics of the selected font, in logical units.
struct PlatTextMetrics {
    int32_t height;          // ascent + descent (the cell height)
    int32_t ascent;          // baseline to the cell top
    int32_t descent;         // baseline to the cell bottom
    int32_t internalLeading; // accent room inside the cell
    int32_t externalLeading; // suggested gap between lines
    int32_t aveCharWidth;    // width of a lower-case x
    int32_t maxCharWidth;    // widest character
    int32_t weight;          // 400 normal, 700 bold
    bool italic;             // slanted
    int32_t charset;         // kCharset*
};

// Draws `length` bytes of text at (x, y) by the alignment, in the text colour, on the
// background colour when the mode is opaque. Antialiasing is off.
bool platTextOut(DcHandle dc, int32_t x, int32_t y, const char* text, int length);
// The advance width and the cell height of the text.
bool platGetTextExtent(DcHandle dc, const char* text, int length, int32_t* width,
                       int32_t* height);
bool platGetTextMetrics(DcHandle dc, PlatTextMetrics* metrics);
bool platGetTextFace(DcHandle dc, char* face, int capacity); // the face really used
// Draws (or with kDtCalcRect measures, setting rect's right and bottom) lines of text in
// a rectangle; lines break at '\n' and, with kDtWordBreak, between words. Returns the
// height of the text, 0 on failure.
int32_t platDrawText(DcHandle dc, const char* text, int length, PlatRect* rect, uint32_t format);
