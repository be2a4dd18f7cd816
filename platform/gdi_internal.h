// Inside of the drawing layer: the object and device-context records, their handle
// tables, and the span painter every primitive writes through. Included only by the
// drawing layer's own files (gdi_*.cpp, raster_*.cpp, region.cpp, text.cpp, bitmap*.cpp).
//
// Design notes:
// - Handles hold a table index in the low 20 bits and a generation above it; a freed
//   slot bumps its generation, so stale handles fail the lookup instead of aliasing.
// - Clip regions, visible rectangles and regions are band-sorted rectangle lists in
//   device coordinates (right and bottom excluded). The effective clip of a context is
//   cached and rebuilt when anything that shapes it changes.
// - Images hold 0x00RRGGBB words; colours given by callers are 0x00BBGGRR.
#pragma once

#include "platform/bitmap.h"
#include "platform/gdi.h"

#include <vector>

typedef std::vector<PlatRect> GdiRectList; // band-sorted, non-overlapping rectangles

const uint32_t kHandleIndexBits = 20;
const uint32_t kHandleIndexMask = (1u << kHandleIndexBits) - 1;

// Brush styles kept in a brush record.
const int kBrushSolid = 0;
const int kBrushNull = 1;
const int kBrushHatched = 2;
const int kBrushPattern = 3;

struct GdiPenRec {
    int style;        // kPen*
    int32_t width;    // logical width, at least 1
    PlatColour colour; // as given
};

struct GdiBrushRec {
    int style;         // kBrush*
    int hatch;         // kHatch* for hatched brushes
    PlatColour colour; // solid or hatch colour
    PlatImage pattern; // owned copy of a pattern brush's bitmap (empty otherwise)
    bool patternMono;  // the pattern came from a monochrome bitmap (black/white words)
};

struct GdiFontRec {
    PlatFontSpec spec;   // as asked for
    char family[64];     // family used for drawing ("Liberation Sans")
    int32_t weight;      // weight used (700 for "... bold" faces)
    bool symbol;         // Symbol codes are remapped to Greek and math characters
};

struct GdiBitmapRec {
    PlatImage image;     // owned 32-bit pixels (monochrome: 0 or 0xFFFFFF words)
    int bitsPixel;       // 1 or 32: the format the program sees
    DcHandle selectedIn; // memory context holding it, 0 when free
};

// One slot of the object table. Only the member of the slot's kind is used.
struct GdiObject {
    uint32_t generation;     // bumped when the slot is freed
    int kind;                // kGdiKind*, kGdiKindNone for a free slot
    bool stock;              // stock objects are never deleted
    bool deletePending;      // deleted while selected: freed when the last DC lets go
    int32_t selectCount;     // selections (current and saved states) holding it
    int32_t nextFree;        // free list link, -1 at the end
    GdiPenRec pen;           // kGdiKindPen
    GdiBrushRec brush;       // kGdiKindBrush
    GdiFontRec font;         // kGdiKindFont
    GdiBitmapRec bitmap;     // kGdiKindBitmap
    GdiRectList region;      // kGdiKindRegion
    std::vector<PlatPaletteEntry> palette; // kGdiKindPalette
};

// The part of a context saved and restored by platSaveDc / platRestoreDc.
struct GdiDcState {
    GdiHandle pen;           // selected pen
    GdiHandle brush;         // selected brush
    GdiHandle font;          // selected font
    GdiHandle bitmap;        // selected bitmap (memory contexts), else 0
    GdiHandle palette;       // selected palette
    int rop2;                // kRop2*
    int bkMode;              // kBkTransparent or kBkOpaque
    int polyFillMode;        // kFillAlternate or kFillWinding
    int stretchMode;         // kStretch*
    int mapMode;             // kMap*
    uint32_t textAlign;      // kAlign* bits
    PlatColour textColour;   // text and monochrome-source foreground
    PlatColour bkColour;     // opaque text background and hatch background
    PlatPoint penPos;        // current position, logical
    PlatPoint windowOrg;     // logical origin
    PlatPoint viewportOrg;   // device origin
    PlatPoint windowExt;     // logical extent (isotropic and anisotropic modes)
    PlatPoint viewportExt;   // device extent
    bool hasClip;            // a clip region is selected
    GdiRectList clip;        // the clip, device coordinates
};

const int kDcDisplay = 1;    // the whole screen; nothing drawn
const int kDcMemory = 2;     // draws on its selected bitmap
const int kDcImage = 3;      // draws on a caller's image (windows, printer pages)

struct GdiDc {
    uint32_t generation;     // bumped when the slot is freed
    int kind;                // kDc*, 0 for a free slot
    int32_t nextFree;        // free list link
    PlatImage* target;       // caller's image drawn on (image contexts), else null
    PlatImage bitmapImage;   // copy of the selected bitmap's image record (memory contexts)
    PlatPoint origin;        // image position of device (0, 0)
    PlatRect visible;        // device rectangle that may be drawn (image contexts)
    bool hasVisibleRects;    // visibleRects further limit drawing
    GdiRectList visibleRects; // device rectangles (window visibility)
    PlatDeviceCaps caps;     // what platGetDeviceCaps answers
    GdiDcState state;        // current state
    std::vector<GdiDcState> saved; // platSaveDc stack
    bool clipValid;          // effectiveClip is up to date
    GdiRectList effectiveClip; // device rectangles drawing may touch
};

// How a span or pixel is painted.
struct GdiPaint {
    int rop2;                // kRop2* mix
    uint32_t pixel;          // solid colour as an image word
    const GdiBrushRec* brush; // pattern or hatch brush, or null for the solid colour
    uint32_t bkPixel;        // hatch background as an image word
    bool opaque;             // hatch background drawn
};

// ----- tables (gdi_objects.cpp, gdi_dc.cpp) -----
GdiObject* findGdiObject(GdiHandle handle, int kind); // kind 0: any kind; null when bad
GdiHandle addGdiObject(int kind, GdiObject** record); // new zeroed slot
GdiDc* findDc(DcHandle handle);
void retainGdiObject(GdiHandle handle);   // one more selection holds it
void releaseGdiObject(GdiHandle handle);  // one fewer; frees a pending deletion
void invalidateDcClip(GdiDc* dc);
const GdiRectList& getEffectiveClip(GdiDc* dc);
bool isMonochromeDc(const GdiDc* dc);     // memory context with a monochrome bitmap
PlatImage* getDcImage(GdiDc* dc);         // the image drawn on, null when none

// ----- mapping (gdi_dc.cpp) -----
PlatPoint mapToDevice(const GdiDc* dc, int32_t x, int32_t y);
int32_t scaleWidthToDevice(const GdiDc* dc, int32_t width);
PlatRect mapRectToDevice(const GdiDc* dc, int32_t left, int32_t top, int32_t right, int32_t bottom);

// ----- regions (region.cpp) -----
void setRectList(GdiRectList* list, const PlatRect& rect); // empty rect: empty list
void combineRectLists(const GdiRectList& a, const GdiRectList& b, int mode, GdiRectList* out);
int rectListKind(const GdiRectList& list);
PlatRect rectListBox(const GdiRectList& list);

// ----- painting (raster_paint.cpp) -----
void makePenPaint(const GdiDc* dc, PlatColour colour, GdiPaint* paint);
bool makeBrushPaint(const GdiDc* dc, GdiHandle brush, int rop2, GdiPaint* paint); // false: null brush
void paintSpan(GdiDc* dc, int32_t y, int32_t x0, int32_t x1, const GdiPaint* paint); // x1 excluded
void paintPixel(GdiDc* dc, int32_t x, int32_t y, const GdiPaint* paint);
uint32_t applyRop2(int rop2, uint32_t pen, uint32_t dest);
uint32_t applyRop3(uint32_t rop, uint32_t pattern, uint32_t source, uint32_t dest);
uint32_t brushPixelAt(const GdiBrushRec* brush, int32_t x, int32_t y, uint32_t fallback);

// ----- shapes shared between raster files -----
// Fills a polygon given in device coordinates into spans (right and bottom excluded).
void fillDevicePolygon(GdiDc* dc, const PlatPoint* points, const int* counts, int polygons,
                       bool winding, const GdiPaint* paint);
// A pen outline of device points (closed when `close`), with the DC's selected pen.
void strokeDevicePath(GdiDc* dc, const PlatPoint* points, int count, bool close);
// Frees the pixels of a brush record.
void freeBrushPattern(GdiBrushRec* brush);
// Resolves a font spec to the family, weight and symbol flag used for drawing.
void resolveFontFace(const PlatFontSpec* spec, GdiFontRec* font);

// ----- DIB rows (bitmap.cpp; used by the BMP reader and writer) -----
bool isSupportedDibDepth(int bitCount); // 1, 4, 8, 16, 24 or 32
// One DIB row of `width` pixels into image words; indices past the table read black.
void decodeDibRow(const uint8_t* row, int bitCount, int32_t width, const uint32_t* colours,
                  int colourCount, uint32_t* out);
// Image words into one 24- or 32-bit DIB row, padding bytes zero.
void encodeDibRow(const uint32_t* in, int32_t width, int bitCount, uint8_t* row);
