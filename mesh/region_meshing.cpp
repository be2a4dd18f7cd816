// Region meshing: the checks of a region's boundary for the running mesh command, the
// kernel runs for one region or a batch, and the Generate button kept in step.
#include "mesh/region_meshing.h"

#include <cstdio>

#include "core/defaults.h"
#include "shell/windows.h"
#include "core/tables.h"
#include "interaction/curve_chains.h"
#include "interaction/selection_state.h"
#include "mesh/mesh_command_state.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "view/view_redraw.h"

bool isRegionMeshCommand()
{
    return gCurrentModeId == kCommandFourEdgeSurf || gCurrentModeId == kCommandThreeEdgeSurf ||
           gCurrentModeId == kCommandAutoMeshSurface || gCurrentModeId == kCommandAutoMeshTerrain;
}

static bool isAutoMeshCommand()
{
    return gCurrentModeId == kCommandAutoMeshSurface || gCurrentModeId == kCommandAutoMeshTerrain;
}

// Undivided boundary curves are refused by the mapped commands always, by Auto Mesh only
// while it keeps the existing divisions.
static uint8_t refusesUndivided()
{
    return isAutoMeshCommand() ? gAutoMeshKeepDivisions : 1;
}

// Runs a kernel; one not installed yet counts as a failed run.
static uint8_t runKernel(SurfaceMeshKernel kernel, uint8_t batch)
{
    return kernel != nullptr ? kernel(batch) : 0;
}

// The kernel of the running command.
static uint8_t runRegionKernel(uint8_t batch)
{
    if (gCurrentModeId == kCommandFourEdgeSurf)
        return runKernel(gRunTransfiniteMapping, batch);
    if (gCurrentModeId == kCommandThreeEdgeSurf)
        return runKernel(gRunTriangularMapping, batch);
    if (isAutoMeshCommand()) {
        if (gAutoMeshAlgorithm == 0)
            return runKernel(gTriangulateSelectedRegion, batch);
        uint8_t done = runKernel(gRunPlanarMeshGenerator, batch);
        if (!done && gMeshElementShape != 2)
            done = runKernel(gTriangulateSelectedRegion, batch);
        return done;
    }
    return 0;
}

void markRegionCurves(RegionRecord* region)
{
    for (int j = 0; j < region->joinCount; j++)
        for (int c = 0; c < region->joins[j]->curveCount; c++)
            region->joins[j]->curves[c]->selected = 1;
    for (int j = 0; j < region->insideJoinCount; j++)
        for (int c = 0; c < region->insideJoins[j]->curveCount; c++)
            region->insideJoins[j]->curves[c]->selected = 1;
    for (int c = 0; c < region->insideCurveCount; c++)
        region->insideCurves[c]->selected = 1;
}

uint8_t collectRegionCurves(RegionRecord* region, uint8_t refuseUndivided)
{
    clearCurveSelection();
    markRegionCurves(region);
    bool collected = collectSelectedDividedCurves(refuseUndivided != 0, false);
    if (!collected)
        clearCurveSelection();
    return collected ? 1 : 0;
}

// The mapped commands' boundary test: enough curves that order into one connected chain.
static bool passesMappingTest()
{
    int16_t needed = gCurrentModeId == kCommandFourEdgeSurf ? 4 : 3;
    return gCurveWorkCount >= needed && orderCurvesIntoChainByNodes(0);
}

// True when some surface mesh is bounded by exactly the curves of the work list.
static bool isWorkListAlreadyMeshed()
{
    for (int m = 0; m < gSurfaceMeshCount; m++)
        for (int k = 0; k < gSurfaceMeshTable[m]->chainCount; k++)
            gSurfaceMeshTable[m]->boundingChains[k]->mark = 0;
    for (int i = 0; i < gCurveWorkCount; i++)
        gCurveWorkList[i]->mark = 1;
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        const SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        if (mesh->chainCount != gCurveWorkCount)
            continue;
        bool all = true;
        for (int k = 0; k < mesh->chainCount && all; k++)
            all = mesh->boundingChains[k]->mark != 0;
        if (all)
            return true;
    }
    return false;
}

int16_t checkRegionForMeshing(RegionRecord* region)
{
    uint8_t collected = collectRegionCurves(region, refusesUndivided());
    if (isWorkListAlreadyMeshed())
        return -1;
    if (!collected) {
        showNotice("This region boundary consists of undivided curve(s).");
        return 0;
    }
    if (gCurrentModeId == kCommandFourEdgeSurf || gCurrentModeId == kCommandThreeEdgeSurf) {
        if (passesMappingTest())
            return 1;
        showNotice(gCurrentModeId == kCommandFourEdgeSurf
                       ? "This region boundary is not compatible for 4 edge mapping."
                       : "This region boundary is not compatible for 3 edge mapping.");
        return 0;
    }
    return isAutoMeshCommand() ? 1 : 0;
}

int16_t meshSingleRegion(RegionRecord* region)
{
    int16_t r = checkRegionForMeshing(region);
    if (r < 0)
        showNotice("The region is already meshed.");
    if (r <= 0)
        return -1;
    if (!runRegionKernel(0))
        return 0;
    region->mark = 0;
    return 1;
}

int16_t meshRegionsInBatch()
{
    setWaitCursor();
    gShowMeshProgress = isAutoMeshCommand() ? 1 : 0;
    int32_t total = 0;
    for (int i = 0; i < gRegionCount; i++)
        if (gRegionTable[i]->mark != 0)
            total++;
    if (gShowMeshProgress && gProgressWindow == kNoWindow) {
        openProgressWindow("Processing mesh generation...");
        setProgressPosition(0);
    } else {
        closeProgressWindow();
    }
    bool meshed = false, toldMeshed = false;
    int16_t lastCheck = 0;
    int32_t done = 0;
    for (int i = 0; i < gRegionCount; i++) {
        RegionRecord* region = gRegionTable[i];
        if (region->mark != 1)
            continue;
        int16_t r = checkRegionForMeshing(region);
        lastCheck = r;
        if (r < 0 && !toldMeshed) {
            showNotice("One or more regions are already meshed.");
            toldMeshed = true;
        }
        if (r > 0) {
            gProgressSuppressed = 1;
            WindowHandle savedWindow = gProgressWindow;
            uint8_t savedShow = gShowMeshProgress;
            gProgressWindow = kNoWindow;
            gShowMeshProgress = 0;
            if (runRegionKernel(1)) {
                meshed = true;
                if (isAutoMeshCommand())
                    gLastOperationCode = gCurrentModeId;
            }
            gProgressSuppressed = 0;
            gProgressWindow = savedWindow;
            gShowMeshProgress = savedShow;
            done++;
            if (total > 0)
                setProgressPosition((int32_t)((double)done / total * 100000.0));
        }
        region->mark = 0;
    }
    setArrowCursor();
    closeProgressWindow();
    if (meshed) {
        clearRegionMarks();
        redrawModelView(kRedrawGraphicStyle, kKeepExtents, kRebuildFaces);
        return 1;
    }
    return lastCheck < 0 ? -1 : 0;
}

int16_t meshSelectedRegions()
{
    int count = 0;
    RegionRecord* last = nullptr;
    for (int i = 0; i < gRegionCount; i++)
        if (gRegionTable[i]->mark == 1) {
            count++;
            last = gRegionTable[i];
        }
    if (count == 0) {
        gAutoMeshFailReason = 6;
        return 0;
    }
    return count == 1 ? meshSingleRegion(last) : meshRegionsInBatch();
}

int16_t checkSelectedRegionsForMeshing()
{
    int refused = 0;
    for (int i = 0; i < gRegionCount; i++) {
        RegionRecord* region = gRegionTable[i];
        if (region->mark != 0 && !collectRegionCurves(region, refusesUndivided())) {
            region->mark = 0;
            refused++;
        }
    }
    if (refused == 1)
        showNotice("One of the selected region bounds consists of undivided curve(s).");
    else if (refused > 1)
        showNotice("Some of the selected region bounds consist of undivided curve(s).");
    if (gCurrentModeId == kCommandFourEdgeSurf || gCurrentModeId == kCommandThreeEdgeSurf) {
        int failed = 0;
        for (int i = 0; i < gRegionCount; i++) {
            RegionRecord* region = gRegionTable[i];
            if (region->mark == 0)
                continue;
            collectRegionCurves(region, refusesUndivided());
            if (!passesMappingTest()) {
                region->mark = 0;
                failed++;
            }
        }
        bool four = gCurrentModeId == kCommandFourEdgeSurf;
        if (failed == 1)
            showNotice(four ? "One of the selected region bounds is not compatible for  4 edge mapping."
                            : "One of the selected region bounds is not compatible for  3 edge mapping.");
        else if (failed > 1)
            showNotice(four ? "Some of the selected region bounds are not compatible for  4 edge mapping."
                            : "Some of the selected region bounds are not compatible for  3 edge mapping.");
    }
    return 1;
}

uint8_t refreshRegionMeshCommand()
{
    if (!isRegionMeshCommand())
        return 0;
    int count = 0;
    RegionRecord* only = nullptr;
    for (int i = 0; i < gRegionCount; i++)
        if (gRegionTable[i]->mark == 1) {
            count++;
            only = gRegionTable[i];
        }
    if (count == 0)
        return 0;
    if (count == 1)
        checkRegionForMeshing(only);
    else
        checkSelectedRegionsForMeshing();
    bool anySelected = false;
    for (int i = 0; i < gRegionCount; i++)
        if (gRegionTable[i]->mark != 0)
            anySelected = true;
    WindowHandle window = gCurrentModeId == kCommandFourEdgeSurf    ? gFourEdgeSurfWindow
                          : gCurrentModeId == kCommandThreeEdgeSurf ? gThreeEdgeSurfWindow
                                                                    : gAutoMeshWindow;
    if (window != kNoWindow) {
        if (anySelected)
            enableDialogItem(window, 1);
        else
            disableDialogItem(window, 1);
    }
    return anySelected ? 1 : 0;
}

void dumpRegionBoundaries()
{
    if (gLogFile == nullptr)
        return;
    fprintf(gLogFile, "numRegionBound=%d\n", (int)gRegionCount);
    for (int16_t i = 0; i < (int16_t)gRegionCount; i++) {
        const RegionRecord* region = gRegionTable[i];
        fprintf(gLogFile, "regionBound %d %d %d nInside %d ", i, region->joinCount,
                region->insideCurveCount, region->insideRegionCount);
        for (int16_t j = 0; j < region->joinCount; j++)
            fprintf(gLogFile, "    curveJoin %d %d\n", j, region->joins[j]->curveCount);
        for (int16_t j = 0; j < region->insideRegionCount; j++) {
            const RegionRecord* inner = region->insideRegions[j];
            fprintf(gLogFile, "    insideRegion %d %d %d %d ", j, inner->joinCount,
                    inner->insideCurveCount, inner->insideJoinCount);
            for (int16_t k = 0; k < inner->joinCount; k++)
                fprintf(gLogFile, "    curveJoin %d %d\n", k, inner->joins[k]->curveCount);
        }
    }
}
