// The span painter under every primitive: pen and brush paints, the mix (ROP2) and
// ternary (ROP3) raster operations, hatch and pattern brushes, and clipped writes of
// spans and pixels into the target image. Called by the raster, blit and text files.
#include "platform/gdi_internal.h"

namespace {

// On a monochrome surface every colour becomes black or white by its brightness.
uint32_t toSurfacePixel(const GdiDc* dc, PlatColour colour)
{
    uint32_t pixel = platColourToPixel(colour & 0xFFFFFF);
    if (!isMonochromeDc(dc))
        return pixel;
    uint32_t sum = ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
    return sum >= 384 ? 0xFFFFFF : 0;
}

// True where an 8 x 8 hatch pattern has its line.
bool isHatchPixel(int hatch, int32_t x, int32_t y)
{
    switch (hatch) {
    case kHatchHorizontal: return (y & 7) == 0;
    case kHatchVertical: return (x & 7) == 0;
    case kHatchForwardDiagonal: return ((x - y) & 7) == 0;
    case kHatchBackwardDiagonal: return ((x + y) & 7) == 0;
    case kHatchCross: return (x & 7) == 0 || (y & 7) == 0;
    default: return ((x - y) & 7) == 0 || ((x + y) & 7) == 0;
    }
}

inline uint32_t paintSource(const GdiPaint* paint, int32_t x, int32_t y, bool* skip)
{
    const GdiBrushRec* brush = paint->brush;
    if (brush->style == kBrushHatched) {
        if (isHatchPixel(brush->hatch, x, y))
            return paint->pixel;
        *skip = !paint->opaque;
        return paint->bkPixel;
    }
    uint32_t word = brushPixelAt(brush, x, y, paint->pixel);
    if (brush->patternMono)
        return word ? paint->bkPixel : paint->pixel; // black bits take the text colour
    return word;
}

// Writes one run of a row already clipped; x in device columns.
void writeRun(PlatImage* image, const GdiDc* dc, int32_t y, int32_t x0, int32_t x1,
              const GdiPaint* paint)
{
    uint32_t* row = image->pixels + int64_t(y + dc->origin.y) * image->stride + dc->origin.x;
    if (!paint->brush) {
        uint32_t pen = paint->pixel;
        switch (paint->rop2) {
        case kRop2CopyPen:
            for (int32_t x = x0; x < x1; ++x)
                row[x] = pen;
            return;
        case kRop2XorPen:
            for (int32_t x = x0; x < x1; ++x)
                row[x] ^= pen;
            return;
        default:
            for (int32_t x = x0; x < x1; ++x)
                row[x] = applyRop2(paint->rop2, pen, row[x]);
            return;
        }
    }
    for (int32_t x = x0; x < x1; ++x) {
        bool skip = false;
        uint32_t source = paintSource(paint, x, y, &skip);
        if (!skip)
            row[x] = applyRop2(paint->rop2, source, row[x]);
    }
}

} // namespace

uint32_t applyRop2(int rop2, uint32_t pen, uint32_t dest)
{
    uint32_t r;
    switch (rop2) {
    case kRop2Black: r = 0; break;
    case kRop2NotMergePen: r = ~(pen | dest); break;
    case kRop2MaskNotPen: r = ~pen & dest; break;
    case kRop2NotCopyPen: r = ~pen; break;
    case kRop2MaskPenNot: r = pen & ~dest; break;
    case kRop2Not: r = ~dest; break;
    case kRop2XorPen: r = pen ^ dest; break;
    case kRop2NotMaskPen: r = ~(pen & dest); break;
    case kRop2MaskPen: r = pen & dest; break;
    case kRop2NotXorPen: r = ~(pen ^ dest); break;
    case kRop2Nop: r = dest; break;
    case kRop2MergeNotPen: r = ~pen | dest; break;
    case kRop2MergePen: r = pen | dest; break;
    case kRop2MergePenNot: r = pen | ~dest; break;
    case kRop2White: r = 0xFFFFFF; break;
    default: r = pen; break;
    }
    return r & 0xFFFFFF;
}

// Any of the 256 ternary operations: bit (P*4 + S*2 + D) of the code's third byte is the
// result for that combination of pattern, source and destination bits.
uint32_t applyRop3(uint32_t rop, uint32_t pattern, uint32_t source, uint32_t dest)
{
    uint32_t table = (rop >> 16) & 0xFF;
    switch (table) {
    case 0xCC: return source;
    case 0xEE: return source | dest;
    case 0x88: return source & dest;
    case 0x66: return source ^ dest;
    case 0xF0: return pattern;
    case 0xA0: return pattern & dest;
    case 0x5A: return pattern ^ dest;
    case 0x55: return ~dest & 0xFFFFFF;
    case 0x00: return 0;
    case 0xFF: return 0xFFFFFF;
    default: break;
    }
    uint32_t r = 0;
    for (int i = 0; i < 8; ++i) {
        if (!((table >> i) & 1))
            continue;
        uint32_t p = (i & 4) ? pattern : ~pattern;
        uint32_t s = (i & 2) ? source : ~source;
        uint32_t d = (i & 1) ? dest : ~dest;
        r |= p & s & d;
    }
    return r & 0xFFFFFF;
}

// The brush's word at device (x, y): patterns tile from the device origin.
uint32_t brushPixelAt(const GdiBrushRec* brush, int32_t x, int32_t y, uint32_t fallback)
{
    if (brush->style != kBrushPattern || !brush->pattern.pixels)
        return fallback;
    const PlatImage& p = brush->pattern;
    int32_t px = x % p.width;
    int32_t py = y % p.height;
    if (px < 0)
        px += p.width;
    if (py < 0)
        py += p.height;
    return p.pixels[int64_t(py) * p.stride + px];
}

void makePenPaint(const GdiDc* dc, PlatColour colour, GdiPaint* paint)
{
    paint->rop2 = dc->state.rop2;
    paint->pixel = toSurfacePixel(dc, colour);
    paint->brush = nullptr;
    paint->bkPixel = 0;
    paint->opaque = false;
}

// Fills `paint` from a brush; false for the hollow brush or a bad handle (nothing to fill).
bool makeBrushPaint(const GdiDc* dc, GdiHandle brush, int rop2, GdiPaint* paint)
{
    GdiObject* object = findGdiObject(brush, kGdiKindBrush);
    if (!object || object->brush.style == kBrushNull)
        return false;
    const GdiBrushRec* b = &object->brush;
    paint->rop2 = rop2;
    paint->pixel = toSurfacePixel(dc, b->colour);
    paint->brush = b->style == kBrushSolid ? nullptr : b;
    paint->bkPixel = toSurfacePixel(dc, dc->state.bkColour);
    paint->opaque = dc->state.bkMode == kBkOpaque;
    if (b->style == kBrushPattern && b->patternMono)
        paint->pixel = toSurfacePixel(dc, dc->state.textColour); // for the black bits
    return true;
}

void paintSpan(GdiDc* dc, int32_t y, int32_t x0, int32_t x1, const GdiPaint* paint)
{
    if (x0 >= x1)
        return;
    PlatImage* image = getDcImage(dc);
    if (!image)
        return;
    for (const PlatRect& r : getEffectiveClip(dc)) {
        if (y < r.top || y >= r.bottom)
            continue;
        int32_t a = x0 > r.left ? x0 : r.left;
        int32_t b = x1 < r.right ? x1 : r.right;
        if (a < b)
            writeRun(image, dc, y, a, b, paint);
    }
}

void paintPixel(GdiDc* dc, int32_t x, int32_t y, const GdiPaint* paint)
{
    paintSpan(dc, y, x, x + 1, paint);
}
