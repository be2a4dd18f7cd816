// Drawing into windows: lines and polygon fills through a window context (a view with a
// strip of clipped child controls), presenting a 1920 x 1080 offscreen picture into a
// window (the blit the main view does every frame), and an OpenGL swap into a window.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/bitmap.h"
#include "platform/gdi.h"
#include "platform/gl.h"
#include "platform/platform.h"
#include "platform/window_dc.h"

namespace {

const int32_t kWidth = 1920;
const int32_t kHeight = 1080;

intptr_t benchProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return platDefWindowProc(window, message, wParam, lParam);
}

// The headless layer with a full-HD view window that clips a row of `controls` child
// controls (their rectangles split the window's drawable area).
struct ViewWindow {
    WindowHandle window = kNoWindow;
    explicit ViewWindow(int controls = 8)
    {
        platStartup(kBackendHeadless);
        PlatWindowClass windowClass = {"BenchView", benchProc, kCsOwnDc, kBrushWhite, 0, 0, 0, 0};
        platRegisterClass(&windowClass);
        PlatWindowClass controlClass = {"BenchControl", benchProc, 0, kBrushButtonFace, 0, 0, 0, 0};
        platRegisterClass(&controlClass);
        window = platCreateWindow(0, "BenchView", "", kWsPopup | kWsVisible | kWsClipChildren, 0,
                                  0, kWidth, kHeight, kNoWindow, 0, nullptr);
        for (int i = 0; i < controls; i++)
            platCreateWindow(0, "BenchControl", "", kWsChild | kWsVisible | kWsClipSiblings,
                             10 + 120 * i, 10, 100, 24, window, uint32_t(100 + i), nullptr);
        platHeadlessDispatchPending(1000);
    }
    ~ViewWindow() { platShutdown(); }
};

// Reproducible pseudo-random points inside the view.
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

// Lines with the mix of range 0, in a view with range 1 controls.
void BM_WindowDcLines(benchmark::State& state)
{
    ViewWindow view(int(state.range(1)));
    DcHandle dc = platGetDc(view.window);
    std::vector<PlatPoint> points = makePoints(4096, 7);
    GdiHandle pen = platCreatePen(kPenSolid, 1, platRgb(20, 40, 200));
    platSelectObject(dc, pen);
    platSetRop2(dc, int(state.range(0)));
    size_t i = 0;
    int64_t pixels = 0;
    for (auto _ : state) {
        const PlatPoint& a = points[i % points.size()];
        const PlatPoint& b = points[(i + 1) % points.size()];
        platMoveTo(dc, a.x, a.y, nullptr);
        platLineTo(dc, b.x, b.y);
        int32_t dx = b.x > a.x ? b.x - a.x : a.x - b.x, dy = b.y > a.y ? b.y - a.y : a.y - b.y;
        pixels += dx > dy ? dx : dy;
        i++;
    }
    state.counters["lines/s"] = benchmark::Counter(double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
    state.counters["pixels/s"] = benchmark::Counter(double(pixels), benchmark::Counter::kIsRate);
    platSelectObject(dc, platGetStockObject(kStockBlackPen));
    platDeleteObject(pen);
}
BENCHMARK(BM_WindowDcLines)
    ->Args({kRop2CopyPen, 0})
    ->Args({kRop2XorPen, 0})
    ->Args({kRop2CopyPen, 8})
    ->Args({kRop2XorPen, 8});

// Filled quadrilaterals in a view with range 0 controls.
void BM_WindowDcPolygons(benchmark::State& state)
{
    ViewWindow view(int(state.range(0)));
    DcHandle dc = platGetDc(view.window);
    std::vector<PlatPoint> points = makePoints(4096 * 4, 11);
    GdiHandle brush = platCreateSolidBrush(platRgb(200, 120, 40));
    platSelectObject(dc, brush);
    // Quadrilaterals of about 100 x 100 pixels around random centres (mesh faces).
    size_t i = 0;
    for (auto _ : state) {
        PlatPoint c = points[i % points.size()];
        PlatPoint quad[4] = {{c.x - 50, c.y - 40}, {c.x + 45, c.y - 50}, {c.x + 50, c.y + 45},
                             {c.x - 40, c.y + 50}};
        platPolygon(dc, quad, 4);
        i++;
    }
    state.counters["polygons/s"] = benchmark::Counter(double(state.iterations()),
                                                      benchmark::Counter::kIsRate);
    platSelectObject(dc, platGetStockObject(kStockWhiteBrush));
    platDeleteObject(brush);
}
BENCHMARK(BM_WindowDcPolygons)->Arg(0)->Arg(8);

// The view's frame present: its offscreen buffer copied whole onto the window context.
void BM_PresentFullHdBuffer(benchmark::State& state)
{
    ViewWindow view;
    DcHandle dc = platGetDc(view.window);
    DcHandle memory = platCreateCompatibleDc(dc);
    GdiHandle bitmap = platCreateCompatibleBitmap(dc, kWidth, kHeight);
    platSelectObject(memory, bitmap);
    platPatBlt(memory, 0, 0, kWidth, kHeight, kRopWhiteness);
    for (auto _ : state) {
        platBitBlt(dc, 0, 0, kWidth, kHeight, memory, 0, 0, kRopSrcCopy);
        platReleaseDc(view.window, dc);   // the change notice of a present
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()),
                                                    benchmark::Counter::kIsRate);
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 4);
    platDeleteDc(memory);
    platDeleteObject(bitmap);
}
BENCHMARK(BM_PresentFullHdBuffer)->Unit(benchmark::kMillisecond);

// A full-HD OpenGL frame swapped into the view window (the clear is timed with it).
void BM_GlSwapFullHd(benchmark::State& state)
{
    ViewWindow view;
    DcHandle dc = platGetDc(view.window);
    PlatPixelFormat wanted = {kPfdDrawToWindow | kPfdSupportOpenGl | kPfdDoubleBuffer,
                              kPfdTypeRgba, 32, 0, 0, 0, 0, 24, 1, kPfdMainPlane};
    if (!platSetPixelFormat(dc, platChooseGlPixelFormat(&wanted))) {
        state.SkipWithError("no pixel format");
        return;
    }
    GlContextHandle context = platCreateWindowGlContext(dc);
    if (!context || !platMakeWindowGlCurrent(dc, context)) {
        state.SkipWithError("no GL context");
        return;
    }
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (auto _ : state)
        platSwapWindowBuffers(dc);
    state.counters["swaps/s"] = benchmark::Counter(double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
    platMakeWindowGlCurrent(0, 0);
    platDeleteGlContext(context);
}
BENCHMARK(BM_GlSwapFullHd)->Unit(benchmark::kMillisecond);

} // namespace
