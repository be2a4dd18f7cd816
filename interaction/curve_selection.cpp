// The curve selection mode: set-up, press step (box or click), end, the typed curve number
// and Undo and Redo of the selection. A curve's selection is read on its chain's first
// segment (the table entry); the segment's scratch flag is the Undo memory (cleared on a
// curve that Undo or a Shift click unselects, so that Redo selects it again).
#include "interaction/curve_selection.h"

#include "core/defaults.h"
#include "core/tables.h"
#include "model/curves.h"
#include "interaction/curve_chains.h"
#include "interaction/edit_mode.h"
#include "view/projection.h"
#include "interaction/selection_state.h"
#include "core/services.h"
#include "model/mesh_objects.h"
#include "shell/drawing_port.h"
#include "shell/windows.h"
#include "shell/shell.h"
#include "view/gl_picture.h"
#include "view/view_redraw.h"

const int16_t kCarveCurves = 1; // the carving window's selection kind of curves

void beginCurveSelectMode()
{
    runEditModeService(kSelectViewFrameForMode, kEditModeSelectCurve);
    gNumberStepDirection = 0;
    for (int c = 0; c < gCurveCount; c++)
        gCurveTable[c]->selectionOrder = -1;
    gCurveSelectionCounter = 0;
    clearAllSelectionMarks();
    updateCurveActiveFlags();
    gSelectionState = kSelectionStateCurves;
    suppressGrid(1); // selection works without the drawing grid
    refreshCarvingLists(kCarveCurves);
    rebuildElementOrientationMenu();
    refreshEditMenuForSelection(); // Select All follows the objects of the mode
}

bool anyCurveSelected()
{
    int32_t count = 0;
    return countSelectedCurves(&count);
}

// The box of a press: dragged down, the curves wholly inside; dragged up, also the curves
// that cross it. Each goes through the selection rule.
static void selectCurvesInBox()
{
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* curve = gCurveTable[c];
        bool taken = gBoxSelectMode == 1 ? isCurveInRubberBand(curve) : doesCurveCrossRubberBand(curve);
        if (taken)
            toggleCurveSelection(curve);
    }
}

// The highlight after a change: an OpenGL face picture is drawn again with it, any other
// picture gets it over the picture.
static void redrawCurveHighlight()
{
    if (isGlShadedPicture())
        redrawModelView(kRedrawCurrent, kKeepExtents, kRebuildFaces);
    else
        drawSelectedCurvesHighlight(true);
}

// The flags and the palette number after a change of the selection.
static void noteCurveSelectionChange()
{
    bool any = anyCurveSelected();
    gCurvesSelected = any ? 1 : 0;
    gUndoAvailable = any ? 1 : 0;
    gObjectsSelected = any ? 1 : 0;
    updatePickedCurveNumber();
    redrawInputPanelValues();
}

// The selection-change refreshes of the tool windows that work on the curve selection, in
// their order (each does nothing while its window is closed): the carving window collects
// the curves, the Curve Division window shows their fields.
static void refreshCurveSelectionWindows()
{
    refreshCarvingLists(kCarveCurves);
    refreshDivisionWindow();
}

void clickCurveSelectMode()
{
    if (isFileDialogUp())
        return;
    gLastOperationCode = gEditMode;
    if (!isKeyDown(kKeyShift))
        clearCurveSelection();
    if (dragRubberBandRect()) {
        selectCurvesInBox();
    } else {
        CurveRecord* curve = pickCurveAtCursor();
        if (curve != nullptr) {
            gLastPickPoint = gPickCursorPoint;
            toggleCurveSelection(curve);
        }
    }
    redrawCurveHighlight();
    noteCurveSelectionChange();
    refreshCurveSelectionWindows();
}

void endCurveSelectMode()
{
    gEditMode = kEditModeNone;
    clearInputPanels();
    clearCurveSelectionAndErase();
    freeTrailingCurveRecords();
    rebuildElementOrientationMenu();
}

void clearCurveSelectionAndErase()
{
    eraseViewOverlays();
    clearCurveSelection();
}

void selectCurveByNumber(int32_t n)
{
    if (!isKeyDown(kKeyShift))
        clearCurveSelection();
    if (n >= 1 && n <= gCurveCount)
        toggleCurveSelection(gCurveTable[n - 1]);
    redrawCurveHighlight();
    updatePickedCurveNumber();
    redrawInputPanelValues();
    refreshCurveSelectionWindows();
}

void undoCurveSelection()
{
    if (gDrawTarget == kDrawTargetBuffer)
        presentMainViewBuffer();
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* curve = gCurveTable[c];
        if (curve->selected == 1) {
            curve->selected = 0;
            curve->scratch = 0;
        } else {
            curve->scratch = 1;
        }
    }
}

void redoCurveSelection()
{
    if (gDrawTarget == kDrawTargetBuffer)
        presentMainViewBuffer();
    for (int c = 0; c < gCurveCount; c++)
        if (gCurveTable[c]->scratch == 0)
            gCurveTable[c]->selected = 1;
    redrawCurveHighlight();
}
