// Speed of the OpenGL layer's swap: a full-screen 1920 x 1080 picture copied from the
// context's back buffer into a window surface image, as every OpenGL frame of the main
// view ends.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/gl.h"

static void benchSwapFullScreen(benchmark::State& state)
{
    const int32_t kWidth = 1920;
    const int32_t kHeight = 1080;
    PlatPixelFormat wanted = {kPfdDrawToWindow | kPfdSupportOpenGl | kPfdDoubleBuffer,
                              kPfdTypeRgba, 32, 0, 0, 0, 0, 24, 1, kPfdMainPlane};
    GlTargetHandle target = platCreateGlTarget(platChooseGlPixelFormat(&wanted), kWidth, kHeight);
    GlContextHandle context = platCreateGlContext(target);
    if (!context || !platMakeGlCurrent(target, context)) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    std::vector<uint32_t> pixels(size_t(kWidth) * kHeight, 0);
    PlatImage surface = {kWidth, kHeight, kWidth, pixels.data()};
    PlatRect client = {0, 0, kWidth, kHeight};
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    for (auto _ : state) {
        platSwapGlBuffers(target, &surface, &client);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 4);
    platDeleteGlContext(context);
    platDestroyGlTarget(target);
}
BENCHMARK(benchSwapFullScreen)->Unit(benchmark::kMillisecond);
