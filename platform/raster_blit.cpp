// Blits: copies and stretches between contexts combined by any ternary raster operation,
// monochrome/colour conversion, and pattern fills. Halftone stretching averages the
// covered source area exactly (a box filter on integer ratios). Called by the shell's
// offscreen buffers, printing, the clipboard copy and picture import.
#include "platform/gdi_internal.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

bool ropUsesSource(uint32_t rop)
{
    uint32_t t = (rop >> 16) & 0xFF;
    return (((t >> 2) ^ t) & 0x33) != 0;
}

bool ropUsesPattern(uint32_t rop)
{
    uint32_t t = (rop >> 16) & 0xFF;
    return (((t >> 4) ^ t) & 0x0F) != 0;
}

// The destination's brush as a pattern source at device (x, y).
struct BlitPattern {
    const GdiBrushRec* brush; // null: plain colour
    uint32_t pixel;           // solid or hatch colour (text colour for mono patterns)
    uint32_t bkPixel;         // hatch gaps and white bits of mono patterns
};

uint32_t patternAt(const BlitPattern& p, int32_t x, int32_t y)
{
    if (!p.brush)
        return p.pixel;
    if (p.brush->style == kBrushHatched) {
        int hatch = p.brush->hatch;
        bool on;
        switch (hatch) {
        case kHatchHorizontal: on = (y & 7) == 0; break;
        case kHatchVertical: on = (x & 7) == 0; break;
        case kHatchForwardDiagonal: on = ((x - y) & 7) == 0; break;
        case kHatchBackwardDiagonal: on = ((x + y) & 7) == 0; break;
        case kHatchCross: on = (x & 7) == 0 || (y & 7) == 0; break;
        default: on = ((x - y) & 7) == 0 || ((x + y) & 7) == 0; break;
        }
        return on ? p.pixel : p.bkPixel;
    }
    uint32_t word = brushPixelAt(p.brush, x, y, p.pixel);
    if (p.brush->patternMono)
        return word ? p.bkPixel : p.pixel;
    return word;
}

bool setupPattern(GdiDc* dc, BlitPattern* p)
{
    GdiObject* object = findGdiObject(dc->state.brush, kGdiKindBrush);
    if (!object)
        return false;
    const GdiBrushRec& b = object->brush;
    p->brush = (b.style == kBrushHatched || b.style == kBrushPattern) ? &b : nullptr;
    p->pixel = platColourToPixel(b.style == kBrushNull ? 0 : b.colour);
    p->bkPixel = platColourToPixel(dc->state.bkColour);
    if (b.style == kBrushPattern && b.patternMono)
        p->pixel = platColourToPixel(dc->state.textColour);
    return true;
}

// A read-only copy of the source rectangle, converted for the destination: monochrome
// sources take the destination's text colour for black and background colour for
// white; colour sources going to a monochrome destination become white where they
// match the source's background colour. Pixels the source does not have are marked.
struct SourceBlock {
    int32_t left, top;           // device position of word 0 in the source
    int32_t width, height;       // extent
    std::vector<uint32_t> words; // converted pixels
    std::vector<uint8_t> valid;  // 1 where the source had a pixel
};

void readSourceBlock(GdiDc* src, GdiDc* dst, PlatRect area, SourceBlock* block)
{
    block->left = area.left;
    block->top = area.top;
    block->width = std::max(0, area.right - area.left);
    block->height = std::max(0, area.bottom - area.top);
    size_t n = size_t(block->width) * size_t(block->height);
    block->words.assign(n, 0);
    block->valid.assign(n, 0);
    PlatImage* image = getDcImage(src);
    if (!image || n == 0)
        return;
    PlatRect readable = {-src->origin.x, -src->origin.y, image->width - src->origin.x,
                         image->height - src->origin.y};
    if (src->kind == kDcImage) {
        readable.left = std::max(readable.left, src->visible.left);
        readable.top = std::max(readable.top, src->visible.top);
        readable.right = std::min(readable.right, src->visible.right);
        readable.bottom = std::min(readable.bottom, src->visible.bottom);
    }
    bool monoSource = isMonochromeDc(src), monoDest = isMonochromeDc(dst);
    uint32_t fore = platColourToPixel(dst->state.textColour);
    uint32_t back = platColourToPixel(dst->state.bkColour);
    uint32_t srcBack = platColourToPixel(src->state.bkColour);
    int32_t y0 = std::max(area.top, readable.top), y1 = std::min(area.bottom, readable.bottom);
    int32_t x0 = std::max(area.left, readable.left), x1 = std::min(area.right, readable.right);
    for (int32_t y = y0; y < y1; ++y) {
        const uint32_t* row = image->pixels + int64_t(y + src->origin.y) * image->stride + src->origin.x;
        size_t base = size_t(y - area.top) * size_t(block->width);
        for (int32_t x = x0; x < x1; ++x) {
            uint32_t v = row[x];
            if (monoSource && !monoDest)
                v = v ? back : fore;
            else if (!monoSource && monoDest)
                v = v == srcBack ? 0xFFFFFF : 0;
            block->words[base + size_t(x - area.left)] = v;
            block->valid[base + size_t(x - area.left)] = 1;
        }
    }
}

// Source sample positions of one axis: for destination pixel i, the source pixels of
// its footprint and their weights (overlap lengths in units of 1/dest of a source pixel).
struct AxisMap {
    std::vector<int32_t> first;   // first footprint entry of each destination pixel
    std::vector<int32_t> index;   // source pixel (relative to the source start)
    std::vector<int64_t> weight;  // overlap, source pixel j spans [j*d, (j+1)*d)
    std::vector<int32_t> nearest; // the one source pixel of nearest sampling
};

void buildAxisMap(int32_t d, int32_t s, AxisMap* map)
{
    map->first.assign(size_t(d) + 1, 0);
    map->index.clear();
    map->weight.clear();
    map->nearest.assign(size_t(d), 0);
    for (int32_t i = 0; i < d; ++i) {
        map->first[size_t(i)] = int32_t(map->index.size());
        int64_t lo = int64_t(i) * s, hi = int64_t(i + 1) * s; // in units of 1/d
        for (int64_t j = lo / d; j * d < hi; ++j) {
            int64_t a = std::max(lo, j * d), b = std::min(hi, (j + 1) * d);
            if (b > a) {
                map->index.push_back(int32_t(j));
                map->weight.push_back(b - a);
            }
        }
        map->nearest[size_t(i)] = int32_t((int64_t(2 * i + 1) * s) / (2 * int64_t(d)));
    }
    map->first[size_t(d)] = int32_t(map->index.size());
}

struct StretchJob {
    GdiDc* dst;           // destination context
    PlatRect dstRect;     // destination device rectangle (normalised)
    bool flipX, flipY;    // mirror the source along an axis
    int32_t srcW, srcH;   // source extent (positive)
    const SourceBlock* source; // converted source pixels, or null
    BlitPattern pattern;  // destination brush
    uint32_t rop;         // ternary operation
    int mode;             // kStretch*
    AxisMap xs, ys;       // sampling of both axes
};

// The source value of destination pixel (i, j) of the job: nearest, averaged
// (halftone) or combined by and/or (black-on-white, white-on-black when shrinking).
// False when the source has no pixel there.
bool sampleSource(const StretchJob& job, int32_t i, int32_t j, uint32_t* value)
{
    const SourceBlock& s = *job.source;
    int32_t dw = job.dstRect.right - job.dstRect.left, dh = job.dstRect.bottom - job.dstRect.top;
    int32_t ii = job.flipX ? dw - 1 - i : i, jj = job.flipY ? dh - 1 - j : j;
    bool shrink = job.srcW > dw || job.srcH > dh;
    if (job.mode == kStretchColourOnColour || (!shrink && job.mode != kStretchHalftone) ||
        (job.srcW == dw && job.srcH == dh)) {
        int32_t sx = job.xs.nearest[size_t(ii)], sy = job.ys.nearest[size_t(jj)];
        size_t k = size_t(sy) * size_t(s.width) + size_t(sx);
        if (!s.valid[k])
            return false;
        *value = s.words[k];
        return true;
    }
    uint64_t sum[3] = {0, 0, 0}, total = 0;
    uint32_t andAll = 0xFFFFFF, orAll = 0;
    for (int32_t a = job.ys.first[size_t(jj)]; a < job.ys.first[size_t(jj) + 1]; ++a) {
        size_t rowBase = size_t(job.ys.index[size_t(a)]) * size_t(s.width);
        for (int32_t b = job.xs.first[size_t(ii)]; b < job.xs.first[size_t(ii) + 1]; ++b) {
            size_t k = rowBase + size_t(job.xs.index[size_t(b)]);
            if (!s.valid[k])
                continue;
            uint32_t v = s.words[k];
            uint64_t w = uint64_t(job.ys.weight[size_t(a)]) * uint64_t(job.xs.weight[size_t(b)]);
            sum[0] += w * ((v >> 16) & 0xFF);
            sum[1] += w * ((v >> 8) & 0xFF);
            sum[2] += w * (v & 0xFF);
            total += w;
            andAll &= v;
            orAll |= v;
        }
    }
    if (total == 0)
        return false;
    if (job.mode == kStretchBlackOnWhite)
        *value = andAll;
    else if (job.mode == kStretchWhiteOnBlack)
        *value = orAll;
    else
        *value = uint32_t(((sum[0] + total / 2) / total) << 16 | ((sum[1] + total / 2) / total) << 8 |
                          ((sum[2] + total / 2) / total));
    return true;
}

void runStretch(StretchJob& job)
{
    GdiDc* dst = job.dst;
    PlatImage* image = getDcImage(dst);
    if (!image)
        return;
    const PlatRect& d = job.dstRect;
    for (const PlatRect& c : getEffectiveClip(dst)) {
        int32_t y0 = std::max(d.top, c.top), y1 = std::min(d.bottom, c.bottom);
        int32_t x0 = std::max(d.left, c.left), x1 = std::min(d.right, c.right);
        for (int32_t y = y0; y < y1; ++y) {
            uint32_t* row = image->pixels + int64_t(y + dst->origin.y) * image->stride + dst->origin.x;
            for (int32_t x = x0; x < x1; ++x) {
                uint32_t source = 0;
                if (job.source && !sampleSource(job, x - d.left, y - d.top, &source))
                    continue; // the source has no pixel here: leave the destination
                uint32_t pattern = patternAt(job.pattern, x, y);
                row[x] = applyRop3(job.rop, pattern, source, row[x]) & 0xFFFFFF;
            }
        }
    }
}

// The common copy: same size, no mirroring, colour to colour, plain SRCCOPY. Rows are
// moved directly (memmove, in an order safe for overlapping areas of one image).
// False when the blit is not of that kind.
bool tryPlainCopy(GdiDc* dst, const PlatRect& d, GdiDc* src, PlatPoint s, int32_t sw, int32_t sh,
                  int32_t width, int32_t height, uint32_t rop)
{
    if (rop != kRopSrcCopy || sw != width || sh != height || width <= 0 || height <= 0 ||
        d.right - d.left != sw || d.bottom - d.top != sh || isMonochromeDc(src) || isMonochromeDc(dst))
        return false;
    if (src->state.mapMode != kMapText || dst->state.mapMode != kMapText)
        return false;
    PlatImage* from = getDcImage(src);
    PlatImage* to = getDcImage(dst);
    if (!from || !to)
        return true; // nothing to read or write
    PlatRect readable = {-src->origin.x, -src->origin.y, from->width - src->origin.x,
                         from->height - src->origin.y};
    if (src->kind == kDcImage) {
        readable.left = std::max(readable.left, src->visible.left);
        readable.top = std::max(readable.top, src->visible.top);
        readable.right = std::min(readable.right, src->visible.right);
        readable.bottom = std::min(readable.bottom, src->visible.bottom);
    }
    int32_t offX = s.x - d.left, offY = s.y - d.top; // destination to source
    bool upward = from == to && offY < 0; // copy bottom rows first when moving down
    const GdiRectList& clip = getEffectiveClip(dst);
    if (from == to && clip.size() > 1)
        return false; // one part could overwrite what another still has to read
    for (const PlatRect& c : clip) {
        int32_t x0 = std::max({d.left, c.left, readable.left - offX});
        int32_t x1 = std::min({d.right, c.right, readable.right - offX});
        int32_t y0 = std::max({d.top, c.top, readable.top - offY});
        int32_t y1 = std::min({d.bottom, c.bottom, readable.bottom - offY});
        if (x0 >= x1 || y0 >= y1)
            continue;
        for (int32_t k = 0; k < y1 - y0; ++k) {
            int32_t y = upward ? y1 - 1 - k : y0 + k;
            uint32_t* out = to->pixels + int64_t(y + dst->origin.y) * to->stride + x0 + dst->origin.x;
            const uint32_t* in = from->pixels + int64_t(y + offY + src->origin.y) * from->stride +
                                 x0 + offX + src->origin.x;
            std::memmove(out, in, size_t(x1 - x0) * 4);
        }
    }
    return true;
}

// Halftone shrink by a whole factor k in both directions (the supersampled picture
// case): each destination pixel is the rounded mean of its k x k block, read straight
// from the source image. False when the blit is not of that kind.
bool tryBoxShrink(GdiDc* dst, const PlatRect& d, GdiDc* src, const PlatRect& area, bool flip,
                  uint32_t rop)
{
    int32_t dw = d.right - d.left, dh = d.bottom - d.top;
    int32_t sw = area.right - area.left, sh = area.bottom - area.top;
    if (rop != kRopSrcCopy || dst->state.stretchMode != kStretchHalftone || flip || dw <= 0 ||
        dh <= 0 || sw % dw != 0 || sh % dh != 0 || sw / dw != sh / dh || sw / dw < 2 ||
        isMonochromeDc(src) || isMonochromeDc(dst) || src == dst)
        return false;
    PlatImage* from = getDcImage(src);
    PlatImage* to = getDcImage(dst);
    if (!from || !to || from == to)
        return false;
    PlatRect readable = {-src->origin.x, -src->origin.y, from->width - src->origin.x,
                         from->height - src->origin.y};
    if (src->kind == kDcImage) {
        readable.left = std::max(readable.left, src->visible.left);
        readable.top = std::max(readable.top, src->visible.top);
        readable.right = std::min(readable.right, src->visible.right);
        readable.bottom = std::min(readable.bottom, src->visible.bottom);
    }
    if (area.left < readable.left || area.top < readable.top || area.right > readable.right ||
        area.bottom > readable.bottom)
        return false; // partly missing sources take the general path
    int32_t k = sw / dw;
    uint32_t count = uint32_t(k) * uint32_t(k), half = count / 2;
    std::vector<uint32_t> sums(size_t(dw) * 3);
    for (const PlatRect& c : getEffectiveClip(dst)) {
        int32_t x0 = std::max(d.left, c.left), x1 = std::min(d.right, c.right);
        int32_t y0 = std::max(d.top, c.top), y1 = std::min(d.bottom, c.bottom);
        for (int32_t y = y0; y < y1; ++y) {
            std::fill(sums.begin(), sums.end(), 0u);
            for (int32_t r = 0; r < k; ++r) {
                const uint32_t* row = from->pixels +
                    int64_t(area.top + (y - d.top) * k + r + src->origin.y) * from->stride +
                    area.left + src->origin.x;
                for (int32_t x = x0; x < x1; ++x) {
                    const uint32_t* p = row + int64_t(x - d.left) * k;
                    uint32_t* sum = &sums[size_t(x - x0) * 3];
                    for (int32_t q = 0; q < k; ++q) {
                        sum[0] += (p[q] >> 16) & 0xFF;
                        sum[1] += (p[q] >> 8) & 0xFF;
                        sum[2] += p[q] & 0xFF;
                    }
                }
            }
            uint32_t* out = to->pixels + int64_t(y + dst->origin.y) * to->stride + dst->origin.x;
            for (int32_t x = x0; x < x1; ++x) {
                const uint32_t* sum = &sums[size_t(x - x0) * 3];
                out[x] = ((sum[0] + half) / count) << 16 | ((sum[1] + half) / count) << 8 |
                         ((sum[2] + half) / count);
            }
        }
    }
    return true;
}

} // namespace

bool platStretchBlt(DcHandle dstHandle, int32_t x, int32_t y, int32_t width, int32_t height,
                    DcHandle srcHandle, int32_t sx, int32_t sy, int32_t sw, int32_t sh, uint32_t rop)
{
    GdiDc* dst = findDc(dstHandle);
    if (!dst)
        return false;
    bool needSource = ropUsesSource(rop);
    GdiDc* src = needSource ? findDc(srcHandle) : nullptr;
    if (needSource && !src)
        return false;
    StretchJob job;
    job.dst = dst;
    job.rop = rop;
    job.mode = dst->state.stretchMode;
    job.source = nullptr;
    if (!setupPattern(dst, &job.pattern) && ropUsesPattern(rop))
        return false;
    PlatPoint a = mapToDevice(dst, x, y), b = mapToDevice(dst, x + width, y + height);
    job.dstRect = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    int32_t dw = job.dstRect.right - job.dstRect.left, dh = job.dstRect.bottom - job.dstRect.top;
    if (dw == 0 || dh == 0)
        return true;
    if (int64_t(dw) * dh > kImageMaxPixels)
        return false;
    if (needSource && tryPlainCopy(dst, job.dstRect, src, mapToDevice(src, sx, sy), sw, sh, width, height, rop))
        return true;
    SourceBlock block;
    if (needSource) {
        PlatPoint p = mapToDevice(src, sx, sy), q = mapToDevice(src, sx + sw, sy + sh);
        PlatRect area = {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
        job.srcW = area.right - area.left;
        job.srcH = area.bottom - area.top;
        if (job.srcW == 0 || job.srcH == 0)
            return true;
        if (int64_t(job.srcW) * job.srcH > kImageMaxPixels)
            return false;
        // A negative extent on one side only mirrors the picture.
        job.flipX = (b.x < a.x) != (q.x < p.x);
        job.flipY = (b.y < a.y) != (q.y < p.y);
        if (tryBoxShrink(dst, job.dstRect, src, area, job.flipX || job.flipY, rop))
            return true;
        readSourceBlock(src, dst, area, &block); // a copy, so overlapping blits are safe
        job.source = &block;
        buildAxisMap(dw, job.srcW, &job.xs);
        buildAxisMap(dh, job.srcH, &job.ys);
    }
    runStretch(job);
    return true;
}

bool platBitBlt(DcHandle dst, int32_t x, int32_t y, int32_t width, int32_t height,
                DcHandle src, int32_t sx, int32_t sy, uint32_t rop)
{
    return platStretchBlt(dst, x, y, width, height, src, sx, sy, width, height, rop);
}

bool platPatBlt(DcHandle dst, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rop)
{
    if (ropUsesSource(rop))
        return false;
    return platStretchBlt(dst, x, y, width, height, 0, 0, 0, width, height, rop);
}
