// Speed of the message queue the idle loop spins on: a peek that finds nothing with a
// window tree of panels and controls, and a post-peek-dispatch round trip.
#include <benchmark/benchmark.h>

#include "platform/platform.h"

namespace {

intptr_t plainProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return platDefWindowProc(window, message, wParam, lParam);
}

// Starts the layer with a frame and `panels` panels of 20 controls each, all painted.
void buildWindowTree(int panels)
{
    platStartup(kBackendHeadless);
    PlatWindowClass windowClass = {"BenchWindow", plainProc, 0, kBrushWhite, 0, 0, 0, 0};
    platRegisterClass(&windowClass);
    WindowHandle frame = platCreateWindow(0, "BenchWindow", "", kWsOverlappedWindow | kWsVisible,
                                          0, 0, 1280, 1024, kNoWindow, 0, nullptr);
    for (int p = 0; p < panels; p++) {
        WindowHandle panel = platCreateWindow(0, "BenchWindow", "", kWsPopup | kWsVisible,
                                              10 * p, 10, 300, 400, frame, 0, nullptr);
        for (int c = 0; c < 20; c++)
            platCreateWindow(0, "BenchWindow", "", kWsChild | kWsVisible, 10, 20 * c, 100, 18,
                             panel, (uint32_t)(c + 1), nullptr);
    }
    platHeadlessDispatchPending(100000);
}

void benchEmptyPeek(benchmark::State& state)
{
    buildWindowTree((int)state.range(0));
    PlatMessage message;
    for (auto _ : state)
        benchmark::DoNotOptimize(platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove));
    platShutdown();
}
BENCHMARK(benchEmptyPeek)->Arg(1)->Arg(20);

void benchPostPeekDispatch(benchmark::State& state)
{
    buildWindowTree(1);
    WindowHandle frame = platFindWindow("BenchWindow", nullptr);
    PlatMessage message;
    for (auto _ : state) {
        platPostMessage(frame, kMsgUser, 0, 0);
        platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove);
        benchmark::DoNotOptimize(platDispatchMessage(&message));
    }
    platShutdown();
}
BENCHMARK(benchPostPeekDispatch);

}  // namespace
