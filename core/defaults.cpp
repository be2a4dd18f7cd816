// Program defaults set once at start-up, the emptying of the model when a document
// closes or a new one begins, and the model-level settings renewed for every new or
// opened model. Called by the frame window's start-up, the New and Open commands, the
// model reader and the document close.
#include "core/defaults.h"

#include <cstdio>

#include "core/memory.h"
#include "core/objects.h"
#include "core/services.h"
#include "core/tables.h"
#include "core/view_codes.h"
#include "platform/files.h"
#include "platform/input.h"

// The settings whose start value is not zero, then the start-up set-ups that follow
// them. Called once, right after allocModelWorkspace.
void setStartupDefaults()
{
    gModelDimension = 3;
    gCurveDisplaySubdivision = 10;
    gDrawTarget = 1;
    gRealsStoredAsDouble = 1;
    gWriteRealsAsDouble = 1;
    gResultsAsDouble = gWriteRealsAsDouble;
    gAutoSolveOn = 1;
    gAutoSolveMenuOn = 1;
    gDiagramSelectedMembersOnly = isGreenhouseRun() ? 1 : 0;
    gLayerDrawPass = 2;
    gContourBandCount = 10;
    gNodeMergingOn = 1;
    setNoticesMuted(0);
    gStepLoadFactor = 1.0;
    gArrowHeadAngle = 25.0;
    recordDoubleClickTime();
    if (gInitUnitSettingsSlot)
        gInitUnitSettingsSlot(1); // the saved units restored and the unit records built
    runService(gRecordSystemVersionSlot);
    runService(gCreateTextFontsSlot);
    runService(gInitLayersSlot);
    runService(gCheckGridSettingsAtStartupSlot);
    runService(gUpdateViewScaleTolerancesSlot);
    clearResultValueArrays();
    runService(gForgetVertexNormalListSlot);
    resizeVolumeElementWorkList(-1);
    runService(gResetRemeshSettingsSlot);
    runService(gResetCarvingSettingsSlot);
    runService(gResetProjectSetupForEditionSlot);
    runService(gInitHoverInfoSlot);
    runService(gCreateTitleWindowSlot);
}

// Empties the model without freeing anything: every count becomes 0 and the model-level
// words start again. Called at start-up and by the document close.
void clearModelState()
{
    gNodeCount = 0;
    gElementCount = 0;
    gCurveCount = 0;
    gPointCount = 0;
    gPrimitiveCount = 0;
    gSurfaceMeshCount = 0;
    gVolumeMeshCount = 0;
    gPropertySetCount = 0;
    gParkedPropertySetCount = 0;
    gPropertyLayerCount = 0;
    gLoadSetCount = 0;
    gBoundaryConditionSetCount = 0;
    gFieldSetCount = 0;
    gInitialFieldSetCount = 0;
    gPorePressureSetCount = 0;
    gLocalAxisSetCount = 0;
    gConnectivitySetCount = 0;
    gDynamicMotionSetCount = 0;
    gFlaggedNodeCount = 0;
    gGeneratedElementCount = 0;
    gDisplayScope = kScopeAll;
    gAnchorsPresent = 0;
    gSubdivisionCount = 4;
    // The drawing grid and the view start again from the model view's size.
    runService(gResetGridToViewSlot);
    runService(gResetViewToDefaultSlot);
    setArrowAngle(gArrowHeadAngle);
}

// A scratch curve loses its points.
static void emptyScratchCurve(CurveRecord* curve)
{
    if (!curve)
        return;
    curve->points = (double(*)[3])freeBlockReturningNull(curve->points);
    curve->pointCount = 0;
}

// Auto Solve is on for static linear truss and frame models that are not multi-stage.
static void applyAutoSolveRule()
{
    bool lineModel = gGeometricKind == kGeometricKindLine;
    bool on = lineModel && !isDynamicStructural() && !isMaterialNonlinearStatic() && !isGeometricNonlinear() &&
              !gMultiStageOn;
    gAutoSolveOn = on ? 1 : 0;
    gAutoSolveMenuOn = gAutoSolveOn;
}

// The model-level settings of a new or opened model.
void resetModelSettings()
{
    gLastOperationCode = 0;
    gCurrentModeId = 0;
    setUndoAvailable(0);
    setDocumentModified(0);
    gModelClippedByPlane = 0;
    runService(gResetGroupsSlot);
    gFirstGeneratedNode = 0;
    gAngleTolerance = 0.17453292519943295;
    runService(gUpdateViewScaleTolerancesSlot);
    emptyScratchCurve(gScratchCurve);
    emptyScratchCurve(gScratchCurve2);
    freeNodeWorkLists();
    runService(gFreeRenderFaceListsSlot);
    runService(gClearSurfaceSlotsPastCountSlot);
    runService(gClearVolumeSlotsPastCountSlot);
    applyAutoSolveRule();
    runService(gResetMenusForModelSlot);
    redrawView(kRedrawGraphicStyle, kKeepExtents, kRebuildFaces);
}

// The system tick count in milliseconds.
uint32_t readTickCount()
{
    return platGetTickCount();
}

void recordDoubleClickTime()
{
    gDoubleClickTime = platGetDoubleClickTime();
    gStartupTickCount = readTickCount();
}

// Writes "failure stage <n>" into "stage.txt" in the current folder.
void writeFailureStage(int stage)
{
    FILE* f = platOpenStdioFile("stage.txt", "w");
    if (!f)
        return;
    std::fprintf(f, "failure stage %d\n", stage);
    platCloseStdioFile(f);
}
