// The edit-mode machine: which set-up, press step and clean-up runs for each edit mode
// code, and the end of the current tool-window command before another one begins. Called
// by the palette, the menu handlers, the view's press dispatch and the document commands;
// the mode routines themselves come from the subsystems that own the modes.
//
// Design notes: the routines of the modes live in slots (filled by their owners through
// the install functions); an empty slot is passed over. setEditMode stores the new code
// before the set-up runs, so a set-up sees its own code and may itself switch the mode;
// endEditMode always leaves gEditMode 0.
#include "interaction/edit_mode.h"

#include "core/defaults.h"
#include "core/services.h"
#include "interaction/curve_selection.h"
#include "interaction/element_selection.h"
#include "interaction/mesh_selection.h"
#include "interaction/node_selection.h"
#include "interaction/selection_state.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/gl_picture.h"
#include "view/view_menu.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

// ---- Slots --------------------------------------------------------------------------------

static EditModeRoutine sRoutines[kEditModeRoutineSlotCount]; // installed mode routines; null where not installed
static EditModeGuard sGuards[kEditModeGuardSlotCount];       // installed press guards
static EditModeService sServices[kEditModeServiceSlotCount]; // installed coded services
static EditModePointRoutine sPointRoutines[kEditModePointSlotCount]; // installed point routines

// The routines of the modes that this folder and the view own, in their slots from the
// start (before any caller can replace them). The modes of the higher folders (the curve
// drawing and grid plane modes of geometry, ...) are installed by installServices.
static bool installBuiltRoutines()
{
    sRoutines[kBeginRegionBoundarySelectMode] = beginRegionBoundarySelectMode;
    sRoutines[kStepRegionBoundarySelectMode] = handleRegionSelectClick;
    sRoutines[kEndRegionBoundarySelectMode] = endRegionBoundarySelectMode;
    sRoutines[kSelectZoomWindowFrame] = setUpZoomWindowMode;
    sRoutines[kApplyZoomWindow] = applyZoomWindow;
    sRoutines[kEndZoomWindowMode] = endZoomWindowMode;
    sRoutines[kClearAllSelectionMarks] = clearAllSelectionMarks;
    sRoutines[kEndMarkContourMode] = endGenericCommandMode;
    sRoutines[kBeginNodeSelectMode] = beginNodeSelectMode;
    sRoutines[kStepNodeSelectMode] = [] { clickNodeSelectMode(); };
    sRoutines[kEndNodeSelectMode] = endNodeSelectMode;
    sRoutines[kBeginCurveSelectMode] = beginCurveSelectMode;
    sRoutines[kStepCurveSelectMode] = clickCurveSelectMode;
    sRoutines[kEndCurveSelectMode] = endCurveSelectMode;
    sRoutines[kBeginSurfaceMeshSelectMode] = beginSurfaceMeshSelectMode;
    sRoutines[kStepSurfaceMeshSelectMode] = clickSurfaceMeshSelectMode;
    sRoutines[kEndSurfaceMeshSelectMode] = endSurfaceMeshSelectMode;
    sRoutines[kBeginVolumeMeshSelectMode] = beginVolumeMeshSelectMode;
    sRoutines[kStepVolumeMeshSelectMode] = clickVolumeMeshSelectMode;
    sRoutines[kEndVolumeMeshSelectMode] = endVolumeMeshSelectMode;
    sRoutines[kBeginElementSelectMode] = beginElementSelectMode;
    sRoutines[kStepElementSelectMode] = clickElementSelectMode;
    sRoutines[kEndElementSelectMode] = endElementSelectMode;
    return true;
}

// The built routines go in before the first install or look-up, whichever file's start-up
// code runs first, so that an owner's later install (a wrapper) is never overwritten.
static void ensureBuiltRoutines()
{
    static const bool installed = installBuiltRoutines();
    (void)installed;
}

static const bool sBuiltRoutinesInstalled = (ensureBuiltRoutines(), true); // filled at load time

int installEditModeRoutine(int slot, EditModeRoutine routine)
{
    ensureBuiltRoutines();
    if (slot < 0 || slot >= kEditModeRoutineSlotCount)
        return 0;
    sRoutines[slot] = routine;
    return 1;
}

EditModeRoutine installedEditModeRoutine(int slot)
{
    ensureBuiltRoutines();
    return slot >= 0 && slot < kEditModeRoutineSlotCount ? sRoutines[slot] : nullptr;
}

int installEditModeGuard(int slot, EditModeGuard guard)
{
    if (slot < 0 || slot >= kEditModeGuardSlotCount)
        return 0;
    sGuards[slot] = guard;
    return 1;
}

int installEditModeService(int slot, EditModeService service)
{
    if (slot < 0 || slot >= kEditModeServiceSlotCount)
        return 0;
    sServices[slot] = service;
    return 1;
}

int installEditModePointRoutine(int slot, EditModePointRoutine routine)
{
    if (slot < 0 || slot >= kEditModePointSlotCount)
        return 0;
    sPointRoutines[slot] = routine;
    return 1;
}

// Runs the point routine of the slot; true when it is installed and took the press.
static bool runPointRoutine(int slot, PackedPoint point)
{
    return sPointRoutines[slot] && sPointRoutines[slot](point);
}

// Runs the routine of the slot when one is installed.
static void runRoutine(int slot)
{
    if (sRoutines[slot])
        sRoutines[slot]();
}

// True when the guard of the slot is installed and took the press.
static bool guardTookPress(int slot)
{
    return sGuards[slot] && sGuards[slot]();
}

// Runs the coded service of the slot; 0 when none is installed.
static int runService(int slot, int16_t code)
{
    return sServices[slot] ? sServices[slot](code) : 0;
}

void runEditModeRoutine(int slot)
{
    if (slot >= 0 && slot < kEditModeRoutineSlotCount)
        runRoutine(slot);
}

int runEditModeService(int slot, int16_t code)
{
    if (slot < 0 || slot >= kEditModeServiceSlotCount)
        return 0;
    return runService(slot, code);
}

bool hasEditModeService(int slot)
{
    return slot >= 0 && slot < kEditModeServiceSlotCount && sServices[slot] != nullptr;
}

// ---- Mode 21 routines by command ----------------------------------------------------------

struct CommandPressEntry {
    int16_t commandCode;     // command code in gCurrentModeId
    EditModeRoutine step;    // press step of mode 21 for the command; null: nothing
    EditModeRoutine cleanUp; // clean-up of mode 21 for the command; null: nothing
};

const int kCommandPressCapacity = 64;                             // commands with their own mode-21 routines
static CommandPressEntry sCommandPress[kCommandPressCapacity];    // installed entries
static int sCommandPressCount = 0;                                // entries in use

// The entry of the command, null when the command has none.
static const CommandPressEntry* findCommandPress(int16_t commandCode)
{
    for (int i = 0; i < sCommandPressCount; i++)
        if (sCommandPress[i].commandCode == commandCode)
            return &sCommandPress[i];
    return nullptr;
}

int installCommandPressRoutines(int16_t commandCode, EditModeRoutine step, EditModeRoutine cleanUp)
{
    for (int i = 0; i < sCommandPressCount; i++) {
        if (sCommandPress[i].commandCode == commandCode) {
            sCommandPress[i].step = step;
            sCommandPress[i].cleanUp = cleanUp;
            return 1;
        }
    }
    if (sCommandPressCount >= kCommandPressCapacity)
        return 0;
    sCommandPress[sCommandPressCount++] = {commandCode, step, cleanUp};
    return 1;
}

// ---- Set-up, step and clean-up by code ----------------------------------------------------

// Runs the set-up of mode `code` (gEditMode already holds it).
static void runModeSetUp(int16_t code)
{
    if (isCurveDrawMode(code) || code == kEditModeConstructPlaneDraw) {
        runRoutine(kBeginCurveDrawMode);
        return;
    }
    switch (code) {
    case kEditModeDrawSurface: case kEditModeDrawSphere: case kEditModeDrawCylinder: case kEditModeDrawTorus: runRoutine(kBeginPrimitiveDrawMode); break;
    case kEditModeSelectNode: runRoutine(kBeginNodeSelectMode); break;
    case kEditModeSelectCurve: case kEditModeBaseCurvePick: runRoutine(kBeginCurveSelectMode); break;
    case kEditModeSelectSurface: runRoutine(kBeginPrimitiveSelectMode); break;
    case kEditModeRegionBoundary: runRoutine(kBeginRegionBoundarySelectMode); break;
    case kEditModeSelectSurfaceMesh: runRoutine(kBeginSurfaceMeshSelectMode); break;
    case kEditModeSelectVolumeMesh: runRoutine(kBeginVolumeMeshSelectMode); break;
    case kEditModeSelectLineElement: case kEditModeSelectSurfaceElement: case kEditModeSelectVolumeElement:
        gElementPickKind = (int16_t)(code - 15);
        runRoutine(kBeginElementSelectMode);
        break;
    case kEditModeReshapeCurve: runRoutine(kBeginCurveReshapeMode); break;
    case kEditModeReshapeSurface: runRoutine(kBeginSurfaceReshapeMode); break;
    case kEditModeMarkContour: gCursorOnContour = 0; break;
    case kEditModeMoveMesh: runRoutine(kBeginMoveMeshMode); break;
    case kEditModeRotateMesh: runRoutine(kBeginRotateMeshMode); break;
    case kEditModeResizeMesh: runRoutine(kBeginResizeMeshMode); break;
    case kEditModeParallelPlanes:
        runRoutine(kMarkAllMeshesWhenNoneMarked);
        runRoutine(kBeginParallelPlanesMode);
        break;
    case kEditModeOrthogonalPlanes:
        runRoutine(kMarkAllMeshesWhenNoneMarked);
        runRoutine(kBeginOrthogonalPlanesMode);
        break;
    case kEditModeClippingPlane:
        runRoutine(kMarkAllMeshesWhenNoneMarked);
        runRoutine(gUseOpenGl ? kEnterClippingMode : kBeginClippingPlaneMode);
        break;
    case kEditModeMoveGridPlane: runRoutine(kBeginMoveGridPlaneMode); break;
    case kEditModeResizeGridPlane: runRoutine(kBeginResizeGridPlaneMode); break;
    case kEditModeClipBox: runRoutine(gClipBoxVariant == 1 ? kEnterClipBoxMode : kBeginClipBoxFaceMode); break;
    case kEditModeZoomWindow: runRoutine(kSelectZoomWindowFrame); break;
    case kEditModeGreenhouseSelect:
        runRoutine(kClearAllSelectionMarks);
        gSelectionState = kSelectionStateCurves;
        break;
    case kEditModeGreenhousePosition: runRoutine(kBeginGreenhousePositionMode); break;
    case kEditModeGreenhouseSection: runRoutine(kBeginGreenhouseSectionMode); break;
    case kEditModeGreenhouseClamp: runRoutine(kBeginGreenhouseClampMode); break;
    default: break; // 99 and the codes without a set-up
    }
}

// The press step of mode 21: by the current command, else the contour marking.
static void runMarkContourStep()
{
    const CommandPressEntry* entry = findCommandPress(gCurrentModeId);
    if (entry) {
        if (entry->step)
            entry->step();
        return;
    }
    runRoutine(contourLineUnderCursor() < 0 ? kPickFaceUnderCursorForSection : kMarkContourLineText);
}

// Runs `step` unless the load-mark guard takes the press.
static void runGuardedStep(int step)
{
    if (!guardTookPress(kPickLoadMarkAtCursor))
        runRoutine(step);
}

// The press step of surface-mesh selection, with the surface choice of the volume auto mesh.
static void runSurfaceMeshSelectStep()
{
    if (guardTookPress(kPickLoadMarkAtCursor))
        return;
    if (!guardTookPress(kToggleAutoMeshSurfaceAtCursor))
        runRoutine(kStepSurfaceMeshSelectMode);
    if (guardTookPress(kIsAutoMeshSurfaceChoiceOn)) {
        runRoutine(kShowAutoMeshSurfaceCounts);
        runRoutine(kMarkAutoMeshSurfaceNodes);
        redrawModelView(kRedrawGraphicStyle, kRefreshExtents, kRebuildFaces);
    }
}

// The press step of greenhouse member selection: the drawing's handles first; then, unless
// the sunshine picture is open, the light source point or the light direction.
static void runGreenhouseSelectionStep()
{
    PackedPoint point = pollCursorInHoverWindow();
    if (runPointRoutine(kPickGreenhouseHandle, point) || gSunshinePictureWindow != kNoWindow)
        return;
    if (gLightSourceDialog != kNoWindow)
        runPointRoutine(kDragLightSourcePoint, point);
    else if (guardTookPress(kIsLightSourceDirectionOn))
        runPointRoutine(kDragLightDirection, point);
}

// Runs the press step of mode `code`.
static void runModeStep(int16_t code)
{
    if (isCurveDrawMode(code) || code == kEditModeConstructPlaneDraw) {
        runRoutine(kStepCurveDrawMode);
        return;
    }
    switch (code) {
    case kEditModeDrawSurface: case kEditModeDrawSphere: case kEditModeDrawCylinder: case kEditModeDrawTorus:
        runRoutine(isReshapingNewPrimitive() ? kStepReshapeMode : kStepPrimitiveDrawMode);
        break;
    case kEditModeSelectNode: runGuardedStep(kStepNodeSelectMode); break;
    case kEditModeSelectCurve: case kEditModeBaseCurvePick: runGuardedStep(kStepCurveSelectMode); break;
    case kEditModeSelectSurface: runGuardedStep(kStepPrimitiveSelectMode); break;
    case kEditModeRegionBoundary: runRoutine(kStepRegionBoundarySelectMode); break;
    case kEditModeSelectSurfaceMesh: runSurfaceMeshSelectStep(); break;
    case kEditModeSelectVolumeMesh: runGuardedStep(kStepVolumeMeshSelectMode); break;
    case kEditModeSelectLineElement: case kEditModeSelectSurfaceElement: case kEditModeSelectVolumeElement: runGuardedStep(kStepElementSelectMode); break;
    case kEditModeReshapeCurve: case kEditModeReshapeSurface:
        if (toolWindowHandle(kToolWindowSlopeStability) != kNoWindow)
            runService(kHandleSlopePickMode, 2);
        else
            runRoutine(kStepReshapeMode);
        break;
    case kEditModeMarkContour: runMarkContourStep(); break;
    case kEditModeMoveMesh: runRoutine(kDragMoveHandle); break;
    case kEditModeRotateMesh: runRoutine(kDragRotateHandle); break;
    case kEditModeResizeMesh: runRoutine(kDragResizeHandle); break;
    case kEditModeParallelPlanes: runRoutine(kStepParallelPlanesMode); break;
    case kEditModeOrthogonalPlanes: runRoutine(gUseOpenGl ? kStepOrthogonalPlanesModeGl : kStepOrthogonalPlanesMode); break;
    case kEditModeClippingPlane: runRoutine(kStepClippingPlaneMode); break;
    case kEditModeMoveGridPlane: runRoutine(kStepMoveGridPlaneMode); break;
    case kEditModeResizeGridPlane: runRoutine(kStepResizeGridPlaneMode); break;
    case kEditModeClipBox: runRoutine(gClipBoxVariant == 1 ? kDragClipBox : kTrackClipBoxFace); break;
    case kEditModeZoomWindow: runRoutine(kApplyZoomWindow); break;
    case kEditModeGreenhouseSelect: runGreenhouseSelectionStep(); break;
    case kEditModeGreenhousePosition:
        runRoutine(guardTookPress(kIsMultiSpanGreenhouse) ? kStepGreenhouseMemberSelect : kStepGreenhousePositionMode);
        break;
    case kEditModeGreenhouseSection: runRoutine(kStepGreenhouseMemberSelect); break;
    case kEditModeGreenhouseClamp: runRoutine(kStepGreenhouseClampMode); break;
    case kEditModeSectionSketch: runRoutine(kStepSectionSketchMode); break;
    default: break;
    }
}

// The clean-up of mode 21: by the current command, else the contour marking's.
static void runMarkContourCleanUp()
{
    const CommandPressEntry* entry = findCommandPress(gCurrentModeId);
    if (entry) {
        if (entry->cleanUp)
            entry->cleanUp();
        return;
    }
    runRoutine(kEndMarkContourMode);
}

// True while the "Clipping Plane Section Diagram" window is open (mode 27 then ends by closing it).
static bool isSectionDiagramOpen()
{
    return gClippingPanel != kNoWindow;
}

// Runs the clean-up of mode `code`.
static void runModeCleanUp(int16_t code)
{
    if (isCurveDrawMode(code) || code == kEditModeConstructPlaneDraw || code == kEditModeBaseCurvePick) {
        runRoutine(kEndCurveDrawMode);
        return;
    }
    switch (code) {
    case kEditModeDrawSurface: case kEditModeDrawSphere: case kEditModeDrawCylinder: case kEditModeDrawTorus: runRoutine(kEndPrimitiveDrawMode); break;
    case kEditModeSelectNode: runRoutine(kEndNodeSelectMode); break;
    case kEditModeSelectCurve: runRoutine(kEndCurveSelectMode); break;
    case kEditModeSelectSurface: runRoutine(kEndPrimitiveSelectMode); break;
    case kEditModeRegionBoundary: runRoutine(kEndRegionBoundarySelectMode); break;
    case kEditModeSelectSurfaceMesh: runRoutine(kEndSurfaceMeshSelectMode); break;
    case kEditModeSelectVolumeMesh: runRoutine(kEndVolumeMeshSelectMode); break;
    case kEditModeSelectLineElement: case kEditModeSelectSurfaceElement: case kEditModeSelectVolumeElement: runRoutine(kEndElementSelectMode); break;
    case kEditModeReshapeCurve: runRoutine(kEndCurveReshapeMode); break;
    case kEditModeReshapeSurface: runRoutine(kEndSurfaceReshapeMode); break;
    case kEditModeMarkContour: runMarkContourCleanUp(); break;
    case kEditModeMoveMesh: runRoutine(kEndMoveMeshMode); break;
    case kEditModeRotateMesh: runRoutine(kEndRotateMeshMode); break;
    case kEditModeResizeMesh: runRoutine(kEndResizeMeshMode); break;
    case kEditModeParallelPlanes: runRoutine(kEndParallelPlanesMode); break;
    case kEditModeOrthogonalPlanes: runRoutine(kEndOrthogonalPlanesMode); break;
    case kEditModeClippingPlane: runRoutine(isSectionDiagramOpen() ? kCloseSectionDiagramWindow : kLeaveClippingMode); break;
    case kEditModeMoveGridPlane: runRoutine(kEndMoveGridPlaneMode); break;
    case kEditModeResizeGridPlane: runRoutine(kEndResizeGridPlaneMode); break;
    case kEditModeClipBox: runRoutine(gClipBoxVariant == 1 ? kEndClipBoxMode : kEndClipBoxFaceMode); break;
    case kEditModeZoomWindow: runRoutine(kEndZoomWindowMode); break;
    case kEditModeGreenhousePosition: runRoutine(kClearGreenhousePositionEdit); break;
    case kEditModeGreenhouseSection: runRoutine(kClearGreenhouseSectionEdit); break;
    case kEditModeGreenhouseClamp: runRoutine(kEndGreenhouseClampMode); break;
    case kEditModeSectionSketch: runRoutine(kEndSectionSketchMode); break;
    default: break; // 0, 80 and the codes without a clean-up
    }
}

// ---- The edit mode ------------------------------------------------------------------------

uint8_t setEditMode(int16_t code)
{
    if (gEditMode == kEditModeBaseCurvePick && toolWindowHandle(kToolWindowLineConstraint) != kNoWindow)
        gEditMode = kEditModeDrawLine; // the base-curve pick counts as line drawing
    if (code == gEditMode)
        return 0;
    if (!confirmGeometryEditAllowed(code))
        return 0;
    endEditMode();
    gEditMode = code;
    gOrientationDisplayKind = 0;
    if (gObjectListViewWindow != kNoWindow)
        runService(kCloseObjectListViewUnlessKept, code);
    runModeSetUp(code);
    runService(kSelectViewFrameForMode, gEditMode); // as it stands after the set-up
    if (gEditMode != kEditModeBaseCurvePick)
        refreshToolButtonStates();
    runRoutine(kCloseDeformedShapePanels);
    return 1;
}

void handleViewClickByMode()
{
    gBoxSelectKind = 0;
    runService(kSelectViewFrameForMode, gEditMode);
    runModeStep(gEditMode);
}

void endEditMode()
{
    runModeCleanUp(gEditMode);
    gEditMode = kEditModeNone;
}

uint8_t confirmGeometryEditAllowed(int16_t code)
{
    if (toolWindowHandle(kToolWindowFlowDischarge) != kNoWindow || toolWindowHandle(kToolWindowSlopeStability) != kNoWindow)
        return 1;
    bool geometry = isCurveDrawMode(code) || isPrimitiveDrawMode(code) || code == kEditModeReshapeCurve ||
                    code == kEditModeReshapeSurface ||
                    code == kEditModeConstructPlaneDraw;
    if (!geometry)
        return 1;
    return confirmEditDiscardingResults(kEditGeometry, "Editing the model geometry", 1) ? 1 : 0;
}

void enterObjectSelectMode(uint8_t upper)
{
    int16_t code;
    if (upper)
        code = gGeometricKind == kGeometricKindVolume ? kEditModeSelectVolumeMesh
                                   : (gGeometricKind == kGeometricKindLine ? kEditModeSelectCurve : kEditModeSelectSurfaceMesh);
    else
        code = gGeometricKind == kGeometricKindVolume ? kEditModeSelectSurfaceMesh
                                   : (gGeometricKind == kGeometricKindLine ? kEditModeSelectNode : kEditModeSelectCurve);
    setEditMode(code);
}

void refuseWrongSelectionCommand(int16_t button)
{
    showWarningBox("Wrong object selection command!");
    releaseToolButton(button);
}

// ---- Command clean-ups --------------------------------------------------------------------

struct CommandCleanUpEntry {
    int16_t code;            // the command's code in gCurrentModeId
    CommandCleanUp cleanUp;  // its clean-up, given the next command's code
    int16_t keptFor;         // a further next code for which the clean-up is skipped; 0 none
};

const int kCommandCleanUpCapacity = 160;                          // commands with a clean-up
static CommandCleanUpEntry sCleanUps[kCommandCleanUpCapacity];    // installed clean-ups
static int sCleanUpCount = 0;                                     // entries in use

int installCommandCleanUp(int16_t code, CommandCleanUp cleanUp, int16_t keptFor)
{
    for (int i = 0; i < sCleanUpCount; i++) {
        if (sCleanUps[i].code != code)
            continue;
        if (cleanUp) {
            sCleanUps[i].cleanUp = cleanUp;
            sCleanUps[i].keptFor = keptFor;
        } else {
            sCleanUps[i] = sCleanUps[--sCleanUpCount];
        }
        return 1;
    }
    if (!cleanUp)
        return 1;
    if (sCleanUpCount >= kCommandCleanUpCapacity)
        return 0;
    sCleanUps[sCleanUpCount++] = {code, cleanUp, keptFor};
    return 1;
}

void endCurrentMode(int16_t next)
{
    if (next == gCurrentModeId)
        return; // the command continues: nothing is closed, the stage window neither
    for (int i = 0; i < sCleanUpCount; i++) {
        if (sCleanUps[i].code != gCurrentModeId)
            continue;
        if (sCleanUps[i].keptFor == 0 || sCleanUps[i].keptFor != next)
            sCleanUps[i].cleanUp(next);
        break;
    }
    if (toolWindowHandle(kToolWindowStage) != kNoWindow)
        runService(kCloseStagePanel, next);
}

uint8_t beginToolWindowCommand(int16_t code)
{
    if (code == gCurrentModeId)
        return 0;
    endCurrentMode(code);
    gModeBeforeCommand = gEditMode;
    gCurrentModeId = code;
    return 1;
}

void closeToolWindowCommand(int16_t code, WindowHandle* window, uint8_t restoreMode)
{
    if (window && *window != kNoWindow) {
        WindowHandle closing = *window;
        *window = kNoWindow;
        if (gCurrentToolPanel == closing)
            gCurrentToolPanel = kNoWindow;
        destroyWindowQuietly(closing);
    }
    gLastOperationCode = code;
    gCurrentModeId = 0;
    if (restoreMode)
        setEditMode(gModeBeforeCommand);
}
