// The face pipeline of the shaded picture on plates of 10^5 and 10^6 triangles: building
// the render face list from the mesh, sorting it by depth, painting it in order with
// polygons, painting it by area subdivision, and the whole shaded picture.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "model/mesh_objects.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "shell/drawing_pens.h"
#include "shell/drawing_port.h"
#include "shell/offscreen_buffers.h"
#include "view/depth_sort.h"
#include "view/draw_flags.h"
#include "view/view_redraw.h"
#include "view/face_painting.h"
#include "view/face_projection.h"
#include "view/view_menu.h"
#include "view/shaded_pictures.h"
#include "view/view_state.h"

namespace {

const int32_t kViewWidth = 1280;  // main view of the benchmarks
const int32_t kViewHeight = 1024;

intptr_t benchViewProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return platDefWindowProc(window, message, wParam, lParam);
}

// The workspace, the main view and its buffer, made once per process.
void startOnce()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    platStartup(kBackendHeadless);
    setRecordSizes();
    allocModelWorkspace();
    createDrawingPens();
    setDefaultLights(&gLightSettings);
    gModelDimension = 3;
    gAnalysisDimension = 3;
    gGeometricKind = 2;
    PlatWindowClass viewClass = {"BenchFaceView", benchViewProc, 0, kBrushWhite, 0, 0, 0, 0};
    platRegisterClass(&viewClass);
    gMainViewWindow = platCreateWindow(0, "BenchFaceView", "", kWsPopup | kWsVisible, 0, 0, kViewWidth,
                                       kViewHeight, kNoWindow, 0, nullptr);
    platHeadlessDispatchPending(100);
    gDrawTarget = 1;
    beginViewDrawing(&gMainViewBuffer, true);
    endViewDrawing(gMainViewBuffer);
}

// A tilted plate of side x side quadrilaterals (2 side^2 triangles) filling the view, as one
// surface mesh; made anew when the size changes (the previous plate is left to the process).
void buildPlate(int32_t faceCount)
{
    static int32_t built = 0;
    startOnce();
    if (built == faceCount)
        return;
    built = faceCount;
    int32_t side = 1;
    while (2 * side * side < faceCount)
        side++;
    resetNodeTable();
    gSurfaceMeshCount = 0;
    int32_t first = gNodeCount;
    for (int32_t j = 0; j <= side; j++)
        for (int32_t i = 0; i <= side; i++) {
            const double p[3] = {(double)i / side, (double)j / side, 0.2 * (double)i / side};
            appendNodeAt(p);
        }
    int32_t nodes = (side + 1) * (side + 1);
    SurfaceMeshRecord* mesh = newSurfaceMeshRecord(0, side * side, nodes, 0, 0);
    for (int32_t n = 0; n < nodes; n++)
        mesh->nodes[n] = gNodeTable[first + n];
    int32_t e = 0;
    for (int32_t j = 0; j < side; j++)
        for (int32_t i = 0; i < side; i++) {
            ElementRecord* quad = newElementRecord(4, kElementKindSurface);
            quad->nodes[0] = gNodeTable[first + j * (side + 1) + i];
            quad->nodes[1] = gNodeTable[first + j * (side + 1) + i + 1];
            quad->nodes[2] = gNodeTable[first + (j + 1) * (side + 1) + i + 1];
            quad->nodes[3] = gNodeTable[first + (j + 1) * (side + 1) + i];
            mesh->elements[e++] = quad;
        }
    resetSurfaceMeshFlags(mesh, 1);
    mesh->colourIndex = 4;
    growSurfaceMeshTable(gSurfaceMeshCount);
    gSurfaceMeshTable[gSurfaceMeshCount++] = mesh;
    // A view from above and to the side, 900 pixels across the plate.
    gViewAngles[0] = 30.0;
    gViewAngles[1] = 20.0;
    gViewAngles[2] = 0.0;
    anglesToRotationMatrix(gViewAngles, gViewRotation);
    gZoomFactor = 1.0;
    gZoomBaseScale = 900.0;
    gZoomScale2d = 900.0;
    applyZoom2dToViewMatrix();
    gViewCentre[0] = gViewCentre[1] = 0.5;
    gViewCentre[2] = 0.1;
    gPanOffsetSlot[0] = kViewWidth / 2;
    gPanOffsetSlot[1] = kViewHeight / 2;
}

// The face list of the plate, projected, coloured, culled and lit, as the painters get it.
// Returns the culled array (the caller frees it) with its count in gRenderFaceCount.
RenderFace** prepareFaces(int32_t faceCount)
{
    buildPlate(faceCount);
    setElementDrawFlags();
    projectAllNodes();
    gRenderFaces = buildElementFaceList(0);
    markPartColourCodes(32760, 1);
    computeFaceViewNormals(gRenderFaces, gRenderFaceCount);
    int visible = 0;
    RenderFace** culled = keepVisibleFaces(gRenderFaces, gRenderFaceCount, &visible);
    updateVertexNormalsInView();
    computeFaceLightLevels(gVertexNormals, gVertexNormalCount);
    storeFaceCornerValues(culled, visible);
    gRenderFaceCount = visible;
    return culled;
}

void BM_BuildFaceList(benchmark::State& state)
{
    buildPlate((int32_t)state.range(0));
    int built = 0;
    for (auto _ : state) {
        setElementDrawFlags();
        projectAllNodes();
        gRenderFaces = buildElementFaceList(0);
        built = gRenderFaceCount;
        benchmark::DoNotOptimize(gRenderFaces);
    }
    state.counters["faces"] = built;
    state.SetItemsProcessed(int64_t(state.iterations()) * built);
}

void BM_SortFacesByDepth(benchmark::State& state)
{
    RenderFace** culled = prepareFaces((int32_t)state.range(0));
    int count = gRenderFaceCount;
    std::vector<RenderFace*> work(culled, culled + count);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(work.data(), culled, sizeof(RenderFace*) * count);
        state.ResumeTiming();
        sortFacesByDepth(work.data(), count);
    }
    state.counters["faces"] = count;
    state.SetItemsProcessed(int64_t(state.iterations()) * count);
    freeBlock(culled);
}

void BM_PaintFacesInOrder(benchmark::State& state)
{
    RenderFace** culled = prepareFaces((int32_t)state.range(0));
    int count = gRenderFaceCount;
    sortFacesByDepth(culled, count);
    for (auto _ : state)
        paintFacesInOrder(&gMainViewBuffer, culled, count, kPaintShaded);
    state.counters["faces"] = count;
    state.SetItemsProcessed(int64_t(state.iterations()) * count);
    freeBlock(culled);
}

void BM_PaintBySubdivision(benchmark::State& state)
{
    RenderFace** culled = prepareFaces((int32_t)state.range(0));
    int count = gRenderFaceCount;
    gDrawRect = {0, 0, kViewWidth - 1, kViewHeight - 1};
    for (auto _ : state)
        renderFacesToBitmap(&gMainViewBuffer, culled, kPaintShaded);
    state.counters["faces"] = count;
    state.SetItemsProcessed(int64_t(state.iterations()) * count);
    freeBlock(culled);
}

void BM_FullShadedPicture(benchmark::State& state)
{
    buildPlate((int32_t)state.range(0));
    for (auto _ : state)
        drawShadedImage();
    state.counters["faces"] = gKeptFaceCount;
}

// Sizes outer, stages inner, so that each plate is built once.
BENCHMARK(BM_BuildFaceList)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortFacesByDepth)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintFacesInOrder)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintBySubdivision)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullShadedPicture)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildFaceList)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SortFacesByDepth)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PaintFacesInOrder)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PaintBySubdivision)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FullShadedPicture)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
