// Mouse-press dispatch by window: a press in the model view is a view gesture (right or
// middle button, Ctrl, Alt), an overlay drag, an armed rectangle copy of the picture or the
// current edit mode's step; presses in the result and educational windows go to their
// owners. Called by the view window procedures after they recorded gHoverWindow and
// gCursorPoint.
#include "app/window_dispatch.h"

#include "app/menu_states.h"
#include "app/view_gestures.h"
#include "app/window_dispatch_internal.h"
#include "core/defaults.h"
#include "geometry/drawing_modes.h"
#include "interaction/edit_mode.h"
#include "model/analysis_settings.h"
#include "post/result_views.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

// ---- Gesture and overlay slots ------------------------------------------------------------

static ViewGesture sGestures[kViewGestureSlotCount];   // installed gestures; null where not installed
static ViewOverlay sOverlays[kViewOverlaySlotCount];   // installed overlays; null routines where not installed

// The right-button pan of the view (the drag itself; a press released in place is a click).
static bool panView()
{
    dragPanRightButton();
    return true;
}

// The gestures whose owners are part of the program, in their slots from the start.
static bool installBuiltGestures()
{
    sGestures[kPanViewWithRightButton] = panView;
    sGestures[kRotateViewWithMiddleButton] = rotateViewWithMiddleButton;
    sGestures[kDragGridPlaneWithCtrl] = dragGridCursorWithCtrl;
    return true;
}

static const bool sBuiltGesturesInstalled = installBuiltGestures(); // filled at load time

int installViewGesture(int slot, ViewGesture gesture)
{
    if (slot < 0 || slot >= kViewGestureSlotCount)
        return 0;
    sGestures[slot] = gesture;
    return 1;
}

int installViewOverlay(int slot, const ViewOverlay* overlay)
{
    if (slot < 0 || slot >= kViewOverlaySlotCount)
        return 0;
    sOverlays[slot] = overlay ? *overlay : ViewOverlay{nullptr, nullptr};
    return 1;
}

// Runs the gesture of the slot; true when it is installed and handled the press.
static bool runGesture(int slot)
{
    return sGestures[slot] && sGestures[slot]();
}

// ---- Overlays -----------------------------------------------------------------------------

bool dragViewOverlay()
{
    PackedPoint press = getCursorInHoverWindow();
    int32_t x = packedPointX(press);
    int32_t y = packedPointY(press);
    const ViewOverlay* hit = nullptr;
    for (int i = 0; i < kViewOverlaySlotCount && !hit; i++)
        if (sOverlays[i].hit && sOverlays[i].hit(x, y))
            hit = &sOverlays[i];
    if (!hit)
        return false;
    PackedPoint last = press;
    while (isMouseButtonDown()) {
        PackedPoint point = pollCursorInHoverWindow();
        if (packedPointsEqual(point, last))
            continue;
        last = point;
        if (hit->moveBy)
            hit->moveBy(packedPointX(point) - x, packedPointY(point) - y);
    }
    if (!packedPointsEqual(last, press))
        redrawModelView(kRedrawCurrent, kKeepExtents, kKeepFaces);
    return true;
}

// ---- The model view -----------------------------------------------------------------------

// Follow-ups of a press by the tool window in the first panel slot, the frame section
// window's picks, and the click state.
static void finishModelViewPress()
{
    if (const WindowRoutes* panel = findWindowRoutes(gCurrentToolPanel))
        if (panel->afterPress)
            panel->afterPress(gCurrentToolPanel);
    if (gFrameSectionWindow != kNoWindow && gEditMode != kEditModeMarkContour)
        runEditModeRoutine(gContourUnderCursor < 0 ? kPickFaceUnderCursorForSection : kMarkContourLineText);
    gClickState = 2;
}

// The left press that no gesture took: the open educational windows first, then the slope
// picks, then the frame member picks around the current edit mode's step.
static void plainModelViewPress()
{
    if (gSystemEquationDemoWindow != kNoWindow) {
        runGesture(kPressEquationsStep);
        return;
    }
    if (runGesture(kPressTravelingLoadDiagram))
        return; // the traveling load diagram panel took the press
    if (gShapeFunctionWindow != kNoWindow) {
        runGesture(kPressShapeFunctionView);
        return;
    }
    if (gRectCopyArmed) {
        copyViewRectToClipboard();
        finishModelViewPress();
        return;
    }
    if (gSlopeStabilityWindow != kNoWindow && runEditModeService(kHandleSlopePickMode, 3)) {
        finishModelViewPress();
        return;
    }
    gUndoAvailable = 0;
    bool framePicks = !gDynamicAnalysis && !gMultiStageOn;
    if (framePicks && !isGreenhouseEdition() && runGesture(kPickFrameMemberBeforeStep))
        return;
    handleViewClickByMode();
    updateEditMenuState();
    if (framePicks)
        runGesture(kPickFrameMemberAfterStep);
    finishModelViewPress();
}

int viewClickInModelView()
{
    if (isKeyDown(kKeyRightButton)) {
        if (dragViewOverlay())
            return 0;
        bool frameModel = gAnalysisType >= kAnalysisTruss2d && gAnalysisType <= kAnalysisFrame3d; // trusses and frames
        if (frameModel && runGesture(kPickFrameMemberWithRightButton))
            return 0;
        runGesture(kPanViewWithRightButton);
        return 0;
    }
    if (isKeyDown(kKeyMiddleButton)) {
        runGesture(kRotateViewWithMiddleButton);
        return 0;
    }
    if (isKeyDown(kKeyCtrl) && gEditMode != kEditModeZoomWindow) {
        if (runGesture(kIsMemberDiagramShown)) {
            runGesture(isKeyDown(kKeyShift) ? kPickDiagramLabelCtrlShift : kPickDiagramValueCtrl);
            finishModelViewPress();
            return 0;
        }
        if (gEditMode != kEditModeSelectSurfaceMesh) {
            runGesture(kDragGridPlaneWithCtrl);
            return 0;
        }
        // Ctrl in surface-mesh selection: the mode's own step takes the press
    }
    if (isKeyDown(kKeyEitherAlt)) {
        if (runGesture(kIsMemberDiagramShown))
            runGesture(kPickDiagramValueAlt);
        return 0;
    }
    plainModelViewPress();
    return 1;
}

// ---- Dispatch by window -------------------------------------------------------------------

// A press in a window that is no view of its own: only a tool panel's window counts.
static void pressInToolPanel()
{
    WindowHandle window = gPointerWindow;
    if (window == kNoWindow || (window != gCurrentToolPanel && window != gSecondToolPanel))
        return;
    const WindowRoutes* entry = findWindowRoutes(window);
    if (entry && entry->pressKind == kPressInToolPanel && entry->press)
        entry->press(window);
    gClickState = 3;
}

void dispatchViewClick()
{
    WindowHandle window = gHoverWindow;
    if (window != kNoWindow && window == gMainViewWindow) {
        if (runGesture(kIsFaceMarkModeOn))
            runGesture(kMarkFrontFacesInBox);
        else
            viewClickInModelView();
        return;
    }
    const WindowRoutes* entry = findWindowRoutes(window);
    if (entry && entry->pressKind == kPressDirect) {
        if (entry->press)
            entry->press(window);
        return;
    }
    pressInToolPanel();
}
