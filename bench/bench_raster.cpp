// Drawing-layer throughput: one-pixel, xor and wide lines, polygon fills, text, the copy
// of a 1920 x 1080 picture onto a window surface (the presentation step) and the
// halftone shrink of a supersampled picture.
#include "platform/bitmap.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

const int32_t kWidth = 1920;
const int32_t kHeight = 1080;

// A full-HD white surface with a context on it.
struct Surface {
    PlatImage image;
    DcHandle dc;
    Surface(int32_t width = kWidth, int32_t height = kHeight)
    {
        platAllocImage(&image, width, height);
        PlatRect all = {0, 0, width, height};
        platFillImageRect(&image, &all, 0xFFFFFF);
        dc = platCreateImageDc(&image, nullptr);
    }
    ~Surface()
    {
        platDeleteDc(dc);
        platFreeImage(&image);
    }
};

// Reproducible pseudo-random points inside the surface.
std::vector<PlatPoint> makePoints(size_t count, uint32_t seed)
{
    std::vector<PlatPoint> points(count);
    for (PlatPoint& p : points) {
        seed = seed * 1664525u + 1013904223u;
        p.x = int32_t((seed >> 8) % kWidth);
        seed = seed * 1664525u + 1013904223u;
        p.y = int32_t((seed >> 8) % kHeight);
    }
    return points;
}

void runLines(benchmark::State& state, int rop2, int32_t width)
{
    Surface surface;
    std::vector<PlatPoint> points = makePoints(4096, 1);
    GdiHandle pen = platCreatePen(kPenSolid, width, platRgb(20, 40, 200));
    platSelectObject(surface.dc, pen);
    platSetRop2(surface.dc, rop2);
    size_t i = 0;
    int64_t pixels = 0;
    for (auto _ : state) {
        const PlatPoint& a = points[i % points.size()];
        const PlatPoint& b = points[(i + 1) % points.size()];
        platMoveTo(surface.dc, a.x, a.y, nullptr);
        platLineTo(surface.dc, b.x, b.y);
        pixels += std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["pixels/s"] = benchmark::Counter(double(pixels), benchmark::Counter::kIsRate);
    platSelectObject(surface.dc, platGetStockObject(kStockBlackPen));
    platDeleteObject(pen);
}

void BM_LinesCopy(benchmark::State& state)
{
    runLines(state, kRop2CopyPen, 1);
}
BENCHMARK(BM_LinesCopy);

void BM_LinesXor(benchmark::State& state)
{
    runLines(state, kRop2XorPen, 1);
}
BENCHMARK(BM_LinesXor);

void BM_LinesWide3(benchmark::State& state)
{
    runLines(state, kRop2CopyPen, 3);
}
BENCHMARK(BM_LinesWide3);

// Filled triangles of about 100 pixels a side, with outline (the shaded-face case).
void BM_PolygonFillSmall(benchmark::State& state)
{
    Surface surface;
    std::vector<PlatPoint> corners = makePoints(3000, 2);
    GdiHandle brush = platCreateSolidBrush(platRgb(200, 120, 40));
    platSelectObject(surface.dc, brush);
    size_t i = 0;
    for (auto _ : state) {
        PlatPoint base = corners[i % corners.size()];
        PlatPoint tri[3] = {base, {base.x + 90, base.y + 20}, {base.x + 30, base.y + 100}};
        platPolygon(surface.dc, tri, 3);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    platSelectObject(surface.dc, platGetStockObject(kStockWhiteBrush));
    platDeleteObject(brush);
}
BENCHMARK(BM_PolygonFillSmall);

// A 200-vertex self-crossing polygon over the whole surface, winding fill.
void BM_PolygonFillLarge(benchmark::State& state)
{
    Surface surface;
    std::vector<PlatPoint> points = makePoints(200, 3);
    GdiHandle brush = platCreateSolidBrush(platRgb(40, 120, 200));
    platSelectObject(surface.dc, brush);
    platSetPolyFillMode(surface.dc, kFillWinding);
    for (auto _ : state)
        platPolygon(surface.dc, points.data(), int(points.size()));
    state.SetItemsProcessed(state.iterations());
    state.counters["Mpixels/s"] =
        benchmark::Counter(double(kWidth) * kHeight * 1e-6 * double(state.iterations()), benchmark::Counter::kIsRate);
    platSelectObject(surface.dc, platGetStockObject(kStockWhiteBrush));
    platDeleteObject(brush);
}
BENCHMARK(BM_PolygonFillLarge);

// The presentation step: a finished 1920 x 1080 offscreen picture copied onto the
// window surface.
void BM_Present1920x1080(benchmark::State& state)
{
    Surface window;
    DcHandle memory = platCreateCompatibleDc(window.dc);
    GdiHandle bitmap = platCreateCompatibleBitmap(window.dc, kWidth, kHeight);
    platSelectObject(memory, bitmap);
    for (auto _ : state) {
        platBitBlt(window.dc, 0, 0, kWidth, kHeight, memory, 0, 0, kRopSrcCopy);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kWidth) * kHeight * 4);
    platDeleteDc(memory);
    platDeleteObject(bitmap);
}
BENCHMARK(BM_Present1920x1080)->Unit(benchmark::kMillisecond);

// The 4x supersampled picture averaged down by the halftone stretch.
void BM_HalftoneShrink4(benchmark::State& state)
{
    Surface target(640, 360);
    Surface source(2560, 1440);
    platSetStretchBltMode(target.dc, kStretchHalftone);
    for (auto _ : state)
        platStretchBlt(target.dc, 0, 0, 640, 360, source.dc, 0, 0, 2560, 1440, kRopSrcCopy);
    state.SetItemsProcessed(state.iterations() * 2560 * 1440);
}
BENCHMARK(BM_HalftoneShrink4)->Unit(benchmark::kMillisecond);

void BM_TextOut(benchmark::State& state)
{
    Surface surface;
    PlatFontSpec spec = {};
    spec.height = 14;
    std::strcpy(spec.face, "arial");
    GdiHandle font = platCreateFont(&spec);
    platSelectObject(surface.dc, font);
    platSetBkMode(surface.dc, kBkTransparent);
    const char* label = "Node 1234: 5.678e+003";
    int32_t y = 0;
    for (auto _ : state) {
        platTextOut(surface.dc, 10, y, label, int(std::strlen(label)));
        y = (y + 17) % (kHeight - 20);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextOut);

} // namespace
