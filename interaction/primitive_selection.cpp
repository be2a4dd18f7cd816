// The surface primitive selection mode (edit mode 12) and the picking of a point on the
// surface primitives. Called by the edit-mode machine (installed at start-up), the palette's
// number field, the Edit menu and the commands that work on the picked primitive.
//
// Design notes: a primitive has no mesh to hit-test, so a click searches each primitive's
// parameter rectangle [0,1] x [0,1]: a grid of surface points is projected, and only the
// cells whose four corners lie within the cell's own projected size of the pixel are
// searched further, down to cells under two pixels (or depth 16). The hit with the greatest
// window depth (nearest the viewer) wins. The surface points come from the geometry folder
// through the primitive slots of core/services.h. The Undo memory of a primitive (cleared
// by Undo or a Shift click, so that Redo selects it again) is kept here by record.
#include "interaction/primitive_selection.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "core/defaults.h"
#include "core/services.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "interaction/object_numbers.h"
#include "interaction/selection_state.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "shell/drawing_port.h"
#include "shell/windows.h"
#include "view/drawing_primitives.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

// ==== Globals of the primitive pick and selection ==============================================

int32_t gPrimitivePickPixel[2] = {0, 0};            // pixel of the running search
double gPrimitiveHitDepth = -1e29;                  // best depth of the primitive being searched
double gPrimitiveHitWindowPoint[3] = {0, 0, 0};     // window point of that hit
double gPrimitiveHitParams[2] = {0, 0};             // its u, v
double gPickSurfaceParams[2] = {0, 0};              // u, v of the last winning hit
CurveRecord* gPickedPrimitive = nullptr;            // primitive of the last successful click
int32_t gPrimitiveSeedPixel[2] = {0, 0};            // pixel of the last successful click
double gPrimitiveSeedParams[2] = {0, 0};            // its surface parameters

static std::unordered_map<const CurveRecord*, uint8_t> sUndoKeep; // 0: unselected by Undo or Shift; absent: kept
static double sFrameCentre[3];                      // evaluation frame of the primitive searched
static double sFrameAxes[3][3];

const double kNoDepth = -1e29;       // depth of "no hit yet"
const int16_t kMaxPickDepth = 16;    // recursion limit of the search
const int kTraceSteps = 16;          // cells per side of the traced surface (highlight, box tests)

// ==== Picking a point on a primitive ============================================================

// Loads the primitive's centre and axes for evalPoint.
static void loadPrimitiveFrame(const CurveRecord* primitive)
{
    for (int i = 0; i < 3; i++) {
        sFrameCentre[i] = 0.0;
        for (int k = 0; k < 3; k++)
            sFrameAxes[i][k] = i == k ? 1.0 : 0.0;
    }
    primitiveCentre(primitive, sFrameCentre);
    primitiveAxes(primitive, sFrameAxes);
}

// The window point (x, y, depth) of the surface point at (u, v) of the loaded frame.
static void projectSurfacePoint(const CurveRecord* primitive, double u, double v, double window[3])
{
    double model[3] = {0, 0, 0};
    primitivePointAt(primitive, u, v, sFrameCentre, sFrameAxes, model);
    projectPointToWindowXYZ(model, window, 3);
}

// Grid parameters of `count` (3 or 5) points from a to b.
static void gridParameters(double a, double b, int count, double* out)
{
    if (count == 5) {
        const double w[5] = {0.0, 0.25, 0.5, 0.75, 1.0};
        for (int i = 0; i < 5; i++)
            out[i] = (1.0 - w[i]) * a + w[i] * b;
        return;
    }
    out[0] = a;
    out[1] = (a + b) / 2;
    out[2] = b;
}

bool subdividePrimitivePick(const CurveRecord* primitive, double a, double b, double c, double d, int16_t depth)
{
    int nu = 3, nv = 3;
    if (depth == 0 && (primitive->type == 82 || primitive->type == 84))
        nu = nv = 5;
    else if (depth == 0 && primitive->type == 83)
        nv = 5;
    double us[5], vs[5], win[5][5][3], dist[5][5];
    gridParameters(a, b, nu, us);
    gridParameters(c, d, nv, vs);
    double minX = 1e29, minY = 1e29, maxX = -1e29, maxY = -1e29;
    for (int i = 0; i < nu; i++)
        for (int j = 0; j < nv; j++) {
            projectSurfacePoint(primitive, us[i], vs[j], win[i][j]);
            minX = std::min(minX, win[i][j][0]);
            maxX = std::max(maxX, win[i][j][0]);
            minY = std::min(minY, win[i][j][1]);
            maxY = std::max(maxY, win[i][j][1]);
            double dx = win[i][j][0] - gPrimitivePickPixel[0], dy = win[i][j][1] - gPrimitivePickPixel[1];
            dist[i][j] = std::sqrt(dx * dx + dy * dy);
        }
    double size = std::sqrt((maxX - minX) * (maxX - minX) + (maxY - minY) * (maxY - minY));
    if (size < 2.0 || depth >= kMaxPickDepth) {
        int bi = -1, bj = -1;
        for (int i = 0; i < nu; i++)
            for (int j = 0; j < nv; j++)
                if (dist[i][j] <= size && (bi < 0 || dist[i][j] < dist[bi][bj])) {
                    bi = i;
                    bj = j;
                }
        if (bi < 0)
            return false;
        if (win[bi][bj][2] <= gPrimitiveHitDepth)
            return true;
        gPrimitiveHitDepth = win[bi][bj][2];
        for (int k = 0; k < 3; k++)
            gPrimitiveHitWindowPoint[k] = win[bi][bj][k];
        gPrimitiveHitParams[0] = us[bi];
        gPrimitiveHitParams[1] = vs[bj];
        return true;
    }
    bool found = false;
    for (int i = 0; i + 1 < nu; i++)
        for (int j = 0; j + 1 < nv; j++)
            if (dist[i][j] <= size && dist[i + 1][j] <= size && dist[i][j + 1] <= size && dist[i + 1][j + 1] <= size)
                found = subdividePrimitivePick(primitive, us[i], us[i + 1], vs[j], vs[j + 1], (int16_t)(depth + 1)) || found;
    return found;
}

bool pickPointOnPrimitive(const CurveRecord* primitive)
{
    if (primitive == nullptr || !isCurveVisibleActive(primitive))
        return false;
    gPrimitiveHitDepth = kNoDepth;
    loadPrimitiveFrame(primitive);
    return subdividePrimitivePick(primitive, 0.0, 1.0, 0.0, 1.0, 0);
}

CurveRecord* pickPrimitiveAtPoint(PackedPoint& point)
{
    gPickDistance = gSearchRangePixels;
    gPrimitivePickPixel[0] = packedPointFullX(point);
    gPrimitivePickPixel[1] = packedPointFullY(point);
    CurveRecord* best = nullptr;
    double bestDepth = kNoDepth, bestWindow[3] = {0, 0, 0};
    for (int p = gPrimitiveCount - 1; p >= 0; p--) {
        CurveRecord* primitive = gPrimitiveTable[p];
        if (!pickPointOnPrimitive(primitive) || gPrimitiveHitDepth <= bestDepth)
            continue;
        best = primitive;
        bestDepth = gPrimitiveHitDepth;
        for (int k = 0; k < 3; k++)
            bestWindow[k] = gPrimitiveHitWindowPoint[k];
        gPickSurfaceParams[0] = gPrimitiveHitParams[0];
        gPickSurfaceParams[1] = gPrimitiveHitParams[1];
    }
    if (best == nullptr)
        return nullptr;
    // The hit back to a model point and projected again, so the point lies on the surface.
    double model[3] = {0, 0, 0}, again[3] = {0, 0, 0};
    uint8_t shifted = gModelShiftedToCentre;
    gModelShiftedToCentre = 1;
    windowPixelToModelPoint(bestWindow, model);
    gModelShiftedToCentre = shifted;
    projectPointToWindowXYZ(model, again, 3);
    makePackedPoint((int32_t)again[0], (int32_t)again[1], &point);
    return best;
}

CurveRecord* pickPrimitiveAtCursor()
{
    gPickDistance = gSearchRangePixels;
    gPickCursorPoint = pollCursorInHoverWindow();
    return pickPrimitiveAtPoint(gPickCursorPoint);
}

// ==== Traced surface: highlight and box tests ===================================================

// The projected grid of the primitive's surface, (kTraceSteps + 1)^2 pixels, row by row in u.
static std::vector<PlatPoint> traceSurfaceGrid(const CurveRecord* primitive)
{
    std::vector<PlatPoint> grid;
    loadPrimitiveFrame(primitive);
    for (int i = 0; i <= kTraceSteps; i++)
        for (int j = 0; j <= kTraceSteps; j++) {
            double window[3];
            projectSurfacePoint(primitive, (double)i / kTraceSteps, (double)j / kTraceSteps, window);
            grid.push_back({(int32_t)window[0], (int32_t)window[1]});
        }
    return grid;
}

static bool insideBand(const PlatPoint& p)
{
    return p.x >= gRubberBandRect.left && p.x <= gRubberBandRect.right && p.y >= gRubberBandRect.top &&
           p.y <= gRubberBandRect.bottom;
}

bool isPrimitiveInsideRubberBand(const CurveRecord* primitive)
{
    if (primitive == nullptr)
        return false;
    for (const PlatPoint& p : traceSurfaceGrid(primitive))
        if (!insideBand(p))
            return false;
    return true;
}

bool primitiveCrossesRubberBand(const CurveRecord* primitive)
{
    if (primitive == nullptr)
        return false;
    for (const PlatPoint& p : traceSurfaceGrid(primitive))
        if (insideBand(p))
            return true;
    return false;
}

// Paints the traced cells of one primitive with the current brush and pen.
static void fillPrimitiveCells(const CurveRecord* primitive)
{
    std::vector<PlatPoint> grid = traceSurfaceGrid(primitive);
    const int n = kTraceSteps + 1;
    for (int i = 0; i < kTraceSteps; i++)
        for (int j = 0; j < kTraceSteps; j++) {
            PlatPoint cell[4] = {grid[i * n + j], grid[(i + 1) * n + j], grid[(i + 1) * n + j + 1], grid[i * n + j + 1]};
            fillPortPolygon(cell, 4);
        }
}

// Draws the primitive's parameter border and its middle lines in the current pen.
static void drawPrimitiveLines(const CurveRecord* primitive)
{
    std::vector<PlatPoint> grid = traceSurfaceGrid(primitive);
    const int n = kTraceSteps + 1;
    const int rows[3] = {0, kTraceSteps / 2, kTraceSteps};
    for (int r : rows)
        for (int k = 0; k < kTraceSteps; k++) {
            int32_t a[2] = {grid[r * n + k].x, grid[r * n + k].y}, b[2] = {grid[r * n + k + 1].x, grid[r * n + k + 1].y};
            drawWindowLine(a, b);
            int32_t c[2] = {grid[k * n + r].x, grid[k * n + r].y}, d[2] = {grid[(k + 1) * n + r].x, grid[(k + 1) * n + r].y};
            drawWindowLine(c, d);
        }
}

void drawSelectedPrimitiveHighlight(bool eraseFirst)
{
    if (gEditMode != kEditModeSelectSurface || gMainViewWindow == kNoWindow)
        return;
    if (eraseFirst && gDrawTarget == 1)
        presentMainViewBuffer();
    beginWindowDrawing(gMainViewWindow, 0);
    selectLightBluePenBrushText();
    for (int p = 0; p < gPrimitiveCount; p++)
        if (gPrimitiveTable[p]->selected == 1)
            fillPrimitiveCells(gPrimitiveTable[p]);
    selectBlackPen();
    for (int p = 0; p < gPrimitiveCount; p++)
        if (gPrimitiveTable[p]->selected == 1)
            drawPrimitiveLines(gPrimitiveTable[p]);
    endWindowDrawing();
    if (gShowNumbers)
        showPrimitiveNumbers();
}

// ==== Selection rule, numbers and the mode ======================================================

bool isPrimitiveUndoCleared(const CurveRecord* primitive)
{
    auto it = sUndoKeep.find(primitive);
    return it != sUndoKeep.end() && it->second == 0;
}

void togglePrimitiveSelection(CurveRecord* primitive)
{
    if (primitive == nullptr)
        return;
    if (isKeyDown(kKeyShift) && primitive->selected == 1) {
        primitive->selected = 0;
        sUndoKeep[primitive] = 0;
    } else {
        primitive->selected = 1;
    }
}

void updatePickedPrimitiveNumber()
{
    gTypedObjectNumber = 0;
    int found = 0;
    for (int p = 0; p < gPrimitiveCount; p++)
        if (gPrimitiveTable[p]->selected == 1 && ++found == 1)
            gTypedObjectNumber = p + 1;
    if (found > 1)
        gTypedObjectNumber = 0;
}

static int countSelected()
{
    int32_t count = 0;
    countSelectedPrimitives(&count);
    return count;
}

// The flags, palette number and tool windows after a change of the selection.
static void notePrimitiveSelectionChange()
{
    bool any = countSelected() > 0;
    gUndoAvailable = any ? 1 : 0;
    gObjectsSelected = any ? 1 : 0;
    updatePickedPrimitiveNumber();
    redrawInputPanelValues();
}

// Clears the selection and the pick state that lives on it.
static void clearPrimitivePickState()
{
    clearPrimitiveSelection();
    gPickedPrimitive = nullptr;
    gPrimitiveWorkCount = 0;
}

void clearPrimitiveSelectionAndErase()
{
    eraseViewOverlays();
    clearPrimitivePickState();
}

void beginPrimitiveSelectMode()
{
    runEditModeService(kSelectViewFrameForMode, kEditModeSelectSurface);
    gNumberStepDirection = 0;
    clearAllSelectionMarks();
    gSelectionState = kSelectionStatePrimitives;
    suppressGrid(1);
    sUndoKeep.clear();
    refreshEditMenuForSelection();
    refreshCarvingLists(4);
}

void clickPrimitiveSelectMode()
{
    gLastOperationCode = gEditMode;
    if (!isKeyDown(kKeyShift))
        clearPrimitivePickState();
    gPickedPrimitive = nullptr;
    if (dragRubberBandRect()) {
        for (int p = 0; p < gPrimitiveCount; p++) {
            CurveRecord* primitive = gPrimitiveTable[p];
            if (!isCurveVisibleActive(primitive))
                continue; // the box offers only shown primitives
            bool taken = gBoxSelectMode == 1 ? isPrimitiveInsideRubberBand(primitive) : primitiveCrossesRubberBand(primitive);
            if (taken)
                togglePrimitiveSelection(primitive);
        }
    } else {
        gPickedPrimitive = pickPrimitiveAtCursor();
        if (gPickedPrimitive != nullptr) {
            togglePrimitiveSelection(gPickedPrimitive);
            gLastPickPoint = gPickCursorPoint;
            gPrimitiveSeedPixel[0] = gPrimitivePickPixel[0];
            gPrimitiveSeedPixel[1] = gPrimitivePickPixel[1];
            gPrimitiveSeedParams[0] = gPickSurfaceParams[0];
            gPrimitiveSeedParams[1] = gPickSurfaceParams[1];
        }
    }
    if (isAutoMeshPrimitiveWindowOpen() && countSelected() > 1) {
        clearPrimitivePickState();
        showNotice("Multiple selection is not allowed for the primitive surface mesh generation.");
    }
    drawSelectedPrimitiveHighlight(true);
    notePrimitiveSelectionChange();
    refreshCarvingLists(4);
}

void endPrimitiveSelectMode()
{
    gEditMode = kEditModeNone;
    clearInputPanels();
    clearPrimitiveSelectionAndErase();
    freeTrailingPrimitiveRecords();
    sUndoKeep.clear();
}

void selectPrimitiveByTypedNumber(int32_t number)
{
    if (!isKeyDown(kKeyShift))
        clearPrimitivePickState();
    bool valid = number >= 1 && number <= gPrimitiveCount && gPrimitiveTable[number - 1] != nullptr;
    if (!valid) {
        showNotice("Invalid primitive number!");
        gTypedObjectNumber = 0;
        redrawInputPanelValues();
    } else {
        togglePrimitiveSelection(gPrimitiveTable[number - 1]);
    }
    drawSelectedPrimitiveHighlight(true);
    if (valid)
        updatePickedPrimitiveNumber();
    bool any = countSelected() > 0;
    gUndoAvailable = any ? 1 : 0;
    gObjectsSelected = any ? 1 : 0;
    redrawInputPanelValues();
    refreshCarvingLists(4);
}

void selectAllPrimitives()
{
    gLastOperationCode = gEditMode;
    for (int p = 0; p < gPrimitiveCount; p++)
        togglePrimitiveSelection(gPrimitiveTable[p]);
    drawSelectedPrimitiveHighlight(true);
    if (gPrimitiveCount > 0)
        gObjectsSelected = gUndoAvailable = 1;
    updatePickedPrimitiveNumber();
    redrawInputPanelValues();
    refreshCarvingLists(4);
}

void undoPrimitiveSelection()
{
    if (gDrawTarget == 1)
        presentMainViewBuffer();
    for (int p = 0; p < gPrimitiveCount; p++) {
        CurveRecord* primitive = gPrimitiveTable[p];
        if (primitive->selected == 1) {
            primitive->selected = 0;
            sUndoKeep[primitive] = 0;
        } else {
            sUndoKeep[primitive] = 1;
        }
    }
    updatePickedPrimitiveNumber();
    redrawInputPanelValues();
}

void redoPrimitiveSelection()
{
    if (gDrawTarget == 1)
        presentMainViewBuffer();
    for (int p = 0; p < gPrimitiveCount; p++)
        if (isPrimitiveUndoCleared(gPrimitiveTable[p]))
            gPrimitiveTable[p]->selected = 1;
    drawSelectedPrimitiveHighlight(false);
    notePrimitiveSelectionChange();
}

int32_t firstPrimitiveInRubberBand()
{
    for (int p = 0; p < gPrimitiveCount; p++)
        if (isPrimitiveInsideRubberBand(gPrimitiveTable[p]))
            return p;
    return -1;
}

void primitiveLabelPoint(CurveRecord* primitive, int32_t out[2])
{
    out[0] = out[1] = 0;
    if (primitive == nullptr)
        return;
    // Walks the parameter border (v = 0, u = 1, v = 1, u = 0) and stops at the first corner
    // whose pick finds this very primitive.
    const double corners[4][2] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
    loadPrimitiveFrame(primitive);
    for (const auto& corner : corners) {
        double window[3];
        loadPrimitiveFrame(primitive);
        projectSurfacePoint(primitive, corner[0], corner[1], window);
        out[0] = (int32_t)window[0];
        out[1] = (int32_t)window[1];
        PackedPoint point;
        makePackedPoint(out[0], out[1], &point);
        if (pickPrimitiveAtPoint(point) == primitive)
            return;
    }
}

// ==== Start-up ==================================================================================

static void (*sPreviousPickedRedraw)() = nullptr; // the picked-primitive redraw before ours

// The typed number and the redraw of picked primitives reach the highlight in mode 12.
static void redrawPickedPrimitives()
{
    if (gEditMode == kEditModeSelectSurface) {
        drawSelectedPrimitiveHighlight(true);
        updatePickedPrimitiveNumber();
        return;
    }
    if (sPreviousPickedRedraw)
        sPreviousPickedRedraw();
}

// The mode's routines go into their slots at load time, before any start-up code wraps
// them (the number display, the object information panels) or a test replaces them.
static bool installPrimitiveSelectRoutines()
{
    installEditModeRoutine(kBeginPrimitiveSelectMode, beginPrimitiveSelectMode);
    installEditModeRoutine(kStepPrimitiveSelectMode, clickPrimitiveSelectMode);
    installEditModeRoutine(kEndPrimitiveSelectMode, endPrimitiveSelectMode);
    return true;
}

static const bool sRoutinesInstalled = installPrimitiveSelectRoutines(); // filled at load time

void installPrimitiveSelection()
{
    (void)sRoutinesInstalled;
    if (gRedrawPrimitiveOrBoundarySelectionSlot != redrawPickedPrimitives) {
        sPreviousPickedRedraw = gRedrawPrimitiveOrBoundarySelectionSlot;
        gRedrawPrimitiveOrBoundarySelectionSlot = redrawPickedPrimitives;
    }
}
