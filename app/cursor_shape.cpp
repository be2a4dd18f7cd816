// The cursor shape by window, edit mode and command: the forced cursor, the rules of the
// model view's drawing area (attribute pick and fill, camera, view gestures, edit modes)
// with the hover pick, the rules of the result and educational windows, and the restore
// of the current selection's information when the cursor leaves the drawing area.
// Called whenever a cursor point is recorded: the pump and polls, the frame, the model
// view and the palette's mouse-tracking windows.
//
// Design notes: gCursorBusy guards against the recursion of a pick that polls the cursor
// itself; every path out of updateCursorShape clears it. The hover pick and the window
// tips run only when the point moved since the last one, so a resting cursor costs one
// comparison.
#include "app/cursor_shape.h"

#include "shell/shell.h"
#include "core/defaults.h"
#include "interaction/edit_mode.h"
#include "view/view_state.h"
#include "platform/input.h"
#include "platform/window.h"
#include "shell/windows.h"
#include "app/coordinate_panels.h"
#include "shell/drawing_port.h"
#include "app/hover_picking.h"
#include "view/view_redraw.h"

uint8_t gCursorBusy = 0;         // clear outside updateCursorShape
PackedPoint gLastHoverPoint = 0; // no pick has run yet
uint8_t gHoverActive = 0;        // the cursor starts outside the model view

// ---- Predicates ------------------------------------------------------------------------

bool isAttributePanelCurrent()
{
    WindowHandle panel = gCurrentToolPanel;
    if (panel == kNoWindow)
        return false;
    return panel == gPropertyPanel || panel == gLoadConditionPanel ||
           panel == gBoundaryConditionPanel || panel == gFieldBoundaryPanel ||
           panel == gLocalAxisPanel;
}

bool hasListHoverTips(WindowHandle window)
{
    if (window == kNoWindow)
        return false;
    return window == gPropertyPanel || window == gLoadConditionPanel ||
           window == gBoundaryConditionPanel || window == gFieldBoundaryPanel ||
           window == gLocalAxisPanel || window == gDynamicMotionPanel;
}

static bool isDrawingMode(int16_t mode)
{
    return (mode >= 1 && mode <= 9) || mode == kEditModeConstructPlaneDraw;
}

static bool isSelectionMode(int16_t mode)
{
    return (mode >= 10 && mode <= 18) || mode == kEditModeBaseCurvePick;
}

void setCursorForDrawArea(PackedPoint point)
{
    PlatRect area = getWindowDrawArea(gMainViewWindow);
    if (gMainViewWindow == kNoWindow || !isPointInRectExclusive(point, area))
        setArrowCursor();
    else if (isDrawingMode(gEditMode))
        setCrossCursor();
    else if (gEditMode == kEditModeSectionSketch)
        setHandCursor();
    else
        setArrowCursor();
}

void showPaletteFieldPick()
{
    if (!isSelectionMode(gEditMode))
        return;
    // The mode's frame again, then its own object number back into the fields.
    if (hasEditModeService(kSelectViewFrameForMode))
        runEditModeService(kSelectViewFrameForMode, gEditMode);
    refreshCoordinateValues();
}

// ---- Model view ------------------------------------------------------------------------

// The cursor by the current command code; true when one of the codes set it.
static bool setCursorByCommand()
{
    switch (gCurrentModeId) {
    case 999: setHandCursor(); return true;
    case 998: setRevolvesCursor(); return true;
    case 317: setContourMarkCursor(); return true;
    case 314: setContourMarkCursor(); return true;
    default: return false;
    }
}

// The cursor by the edit mode; sets *hoverMode in the modes that pick under the cursor.
static void setCursorByEditMode(bool* hoverMode)
{
    int16_t mode = gEditMode;
    if (isDrawingMode(mode))
        setCrossCursor();
    else if (mode == 13)
        setArrowCursor();
    else if (mode == kEditModeMarkContour)
        setContourMarkCursor();
    else if ((mode == 28 || mode == 29) && isKeyDown(kKeyShift))
        setHandCursor();
    else if (mode == 28)
        setPullHandCursor(); // the grab hand needs the grid's drag option, not kept yet
    else if (mode == 29)
        setFourArrowCursor();
    else if (mode == 38 || mode == 39)
        setFingerCursor();
    else if (!isSelectionMode(mode))
        setArrowCursor();
    if ((mode >= 1 && mode <= 18) || mode == kEditModeBaseCurvePick ||
        mode == kEditModeConstructPlaneDraw)
        *hoverMode = true;
}

// Runs the hover pick when the point moved and shows its result in the cursor.
static void runHoverPick(PackedPoint point)
{
    if (point == gLastHoverPoint)
        return;
    gLastHoverPoint = point;
    int16_t found = hoverPickUnderCursor(point, 0);
    if (found == 2)
        setLineMoveCursor();
    else if (found > 0)
        setFingerCursor();
    else if (found < 0)
        setArrowCursor();
}

// The rules of the model view at the screen point; sets *hoverMode when the point lies in
// the drawing area in a mode with hover picking.
static void updateModelViewCursor(PackedPoint point, bool* hoverMode)
{
    PackedPoint client = point;
    screenToWindowPoint(gMainViewWindow, &client);
    PlatRect area = getWindowDrawArea(gMainViewWindow);
    if (!isPointInRectExclusive(client, area)) {
        setArrowCursor();
        return;
    }
    if (gCameraViewPanel != kNoWindow && !gCameraViewOn) {
        setCameraCursor();
    } else if (gSunshinePictureWindow != kNoWindow) {
        // the sunshine view keeps the cursor its own drag set
    } else if (!setCursorByCommand()) {
        setCursorByEditMode(hoverMode);
        runHoverPick(point);
    }
    if (gCurrentToolPanel != kNoWindow)
        suspendHoverInfo();
}

// ---- Other windows ---------------------------------------------------------------------

static bool isRightButtonHeld()
{
    return isMouseButtonDown() && isKeyDown(kKeyRightButton);
}

// The rules of the other windows; false when the window's rule ends the update at once
// (the hover state is then left as it is).
static bool updateOtherWindowCursor(WindowHandle window, PackedPoint point)
{
    if (window == kNoWindow) {
        setArrowCursor();
        return true;
    }
    if (window == gRecoveryWindow && isRightButtonHeld()) {
        setHandCursor();
    } else if (window == gAerialWindow) {
        setFingerCursor();
    } else if (window == gElementStiffnessWindow) {
        gLastHoverPoint = point;
        return false;
    } else if ((window == gDynamicResponseWindow || window == gTimeHistoryStepViewWindow ||
                window == gFrameSectionWindow || window == gMohrCircleWindow ||
                window == gClippingPanel) &&
               isRightButtonHeld()) {
        setHandCursor();
    } else if (hasListHoverTips(window)) {
        setArrowCursor();
    } else if (window == gYieldSurfaceWindow || window == gFrameSectionWindow ||
               window == gPerformanceCurveWindow || window == gSunshinePictureWindow) {
        gLastHoverPoint = point;
        return false;
    } else if (window == gMohrCircleWindow) {
        if (isMouseButtonDown())
            setHandCursor();
        return false;
    } else if (window == gFrameDiagramWindow) {
        if (!isMouseButtonDown())
            setArrowCursor();
    } else if (window == gShapeFunctionWindow || window == gEigenModesWindow) {
        if (isMouseButtonDown())
            setArrowCursor();
        return false;
    } else if (gToolPaletteWindow != kNoWindow && platGetParent(window) == gToolPaletteWindow &&
               gShowObjectTip) {
        showPaletteFieldPick();
    } else {
        setArrowCursor();
    }
    return true;
}

// ---- Leaving the drawing area ----------------------------------------------------------

// The cursor left the drawing area: the palette fields show the current selection again.
static void restoreCurrentSelection()
{
    switch (gEditMode) {
    case 10: case 11: case 12: case 14: case 15: case 16: case 17: case 18:
        refreshCoordinateValues();
        break;
    default: break;
    }
}

// ---- The update ------------------------------------------------------------------------

void updateCursorShape(PackedPoint point)
{
    if (gForcedCursor) {
        platSetCursor(gForcedCursor);
        return;
    }
    if (gCursorBusy)
        return;
    WindowHandle window = kNoWindow;
    findWindowAtPoint(point, &window);
    gCursorBusy = 1;
    bool hoverMode = false;
    if (window != kNoWindow && window == gMainViewWindow) {
        updateModelViewCursor(point, &hoverMode);
    } else if (!updateOtherWindowCursor(window, point)) {
        gCursorBusy = 0;
        return;
    }
    if (hoverMode) {
        gHoverActive = 1;
    } else if (gHoverActive) {
        gHoverActive = 0;
        restoreCurrentSelection();
    }
    gCursorBusy = 0;
}

void setContourMarkCursor()
{
    if (gCursorOnContour)
        setYieldSurfRightCursor();
    else
        setArrowCursor();
}
