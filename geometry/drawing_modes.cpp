// The curve drawing modes: their state and life (set-up, clean-up), the menus of the
// kinds, the rubber band with its point markers, the test for enough points, finishing a
// curve and the Return key, and the press step that picks and snaps defining points.
// Called by the edit-mode machine, the menu dispatcher, the keyboard hook and the undo.
//
// Design notes: gDefiningPoints holds the key points of the curve being drawn; the entry
// one past the last holds the candidate under the cursor while the mouse moves. A snapped
// position that is no key point lives in the scratch point until it is accepted (then the
// scratch point joins the key point table). Accepted curves are committed by the curve
// builders; the drawing only decides when.
#include "geometry/drawing_modes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/defaults.h"
#include "core/objects.h"
#include "core/services.h"
#include "core/tables.h"
#include "geometry/curve_construction.h"
#include "geometry/defining_point_rules.h"
#include "geometry/grid.h"
#include "interaction/edit_mode.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "shell/drawing_port.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/drawing_primitives.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

// ---- Globals ------------------------------------------------------------------------------

PointRecord* gDefiningPoints[kDefiningPointCapacity + 1] = {}; // kept across steps for Undo and Redo
int16_t gDefiningPointCount = 0;   // none picked
int16_t gDrawCurveType = 1;        // set by the mode set-ups and the kind menus
int16_t gDrawPointCount = 2;       // set by the mode set-ups
CurveRecord gPreviewCurve = {};    // emptied by resetPickedPoints (type -1)
PointRecord* gLastAcceptedPoint = nullptr; // none
int16_t gMarkedPointCount = 0;     // no markers
int32_t gPointRedoMark = 0;        // nothing to redo
int32_t gModeStartCurveCount = 0;  // set when a mode begins
int32_t gCurveCountAtStart = 0;    // set by every commit
int32_t gLastDrawnCurveCount = -1; // none drawn
int16_t gCircleKind = 10;          // "Arc"
int16_t gEllipseKind = 21;         // "Quarter"
int16_t gSplineKind = 31;          // "Cubic Spline"
int16_t gLineConstraint = 0;       // "No Contraint"
double gArcAngle = 90.0;           // set to 90 when its panel opens
double gCircleRadius = 1.0;        // 1.0 for a new model
uint8_t gTypedPointPending = 0;    // no typed point
uint8_t gAngleWarningShown = 0;    // no notice shown
int16_t gRedoDepth = 0;            // nothing to redo

static int32_t sMarkedWindow[kDefiningPointCapacity + 1][2]; // window positions of the marked points
static int16_t sGridIndex = -1;      // quadrant of the grid snap in the running press
static uint8_t sSnapped = 0;         // the candidate was caught by an object or a grid node
static double sLastCandidate[3] = {1e29, 1e29, 1e29}; // the last candidate shown
static int16_t sPressModifier = 0;   // 2 when Shift or Tab was held at the press

// ---- Menus --------------------------------------------------------------------------------


// Inserts the kind menu of the mode into the bar and checks its kind.
static void insertKindMenu(int16_t number)
{
    MenuHandle menu = getTableMenuHandle(number);
    if (menu)
        insertMenuIntoBar(menu);
    redrawMenuBar();
    markModeMenuChoice(number);
}

// The panel of a circle or curve kind: opened or closed.
static void openKindPanel(int16_t kind)
{
    switch (kind) {
    case 14: openCenterAngleArcPanel(); break;
    case 19: openCircleRadiusPanel(); break;
    case 32: openBSplinePanel(); break;
    case 34: openNurbsPanel(); break;
    default: break;
    }
}

static void closeKindPanel(int16_t kind)
{
    switch (kind) {
    case 14: closeCenterAngleArcPanel(); break;
    case 19: closeCircleRadiusPanel(); break;
    case 32: closeBSplinePanel(); break;
    case 34: closeNurbsPanel(); break;
    default: break;
    }
}

// Stores a new kind: closes the old kind's panel, opens the new one's, sets the type.
static void changeDrawKind(int16_t* kindGlobal, int16_t kind)
{
    if (*kindGlobal == kind)
        return;
    closeKindPanel(*kindGlobal);
    *kindGlobal = kind;
    openKindPanel(kind);
    setDrawCurveType(kind);
}

void selectCircleMenuKind(int16_t position)
{
    if (position == 6)
        return; // the separator
    changeDrawKind(&gCircleKind, (int16_t)(position + 9));
    gDrawPointCount = gCircleKind == 19 ? 2 : 3;
    markModeMenuChoice(512);
}

void selectEllipseMenuKind(int16_t position)
{
    changeDrawKind(&gEllipseKind, (int16_t)(position + 20));
    markModeMenuChoice(515);
}

void selectCurveMenuKind(int16_t position)
{
    changeDrawKind(&gSplineKind, (int16_t)(position + 30));
    markModeMenuChoice(516);
}

void setDrawCurveType(int16_t type)
{
    gDrawCurveType = type;
    gPreviewCurve.type = type;
    if (gDefiningPointCount > 0)
        refreshRubberBand(gDefiningPointCount, gDefiningPointCount, 1, 0);
}

// ---- Mode set-up and clean-up -------------------------------------------------------------

// The per-mode set-ups: view frame, kind menu, type, point count and panel.
static void beginModeByKind()
{
    bool sketch = isSketchCanvasShown();
    switch (gEditMode) {
    case kEditModeDrawLine:
        runEditModeService(kSelectViewFrameForMode, 1);
        if (!sketch)
            insertKindMenu(511);
        gDrawCurveType = 1;
        gDrawPointCount = 2;
        break;
    case kEditModeDrawCircle:
        if (!sketch) {
            runEditModeService(kSelectViewFrameForMode, 2);
            insertKindMenu(512);
        }
        gDrawCurveType = gCircleKind;
        gDrawPointCount = gCircleKind == 19 ? 2 : 3;
        openKindPanel(gCircleKind);
        break;
    case kEditModeDrawEllipse:
        if (!sketch) {
            runEditModeService(kSelectViewFrameForMode, 3);
            insertKindMenu(515);
        }
        gDrawCurveType = gEllipseKind;
        gDrawPointCount = 3;
        break;
    case kEditModeDrawCurve:
        if (!sketch) {
            runEditModeService(kSelectViewFrameForMode, 4);
            insertKindMenu(516);
            openKindPanel(gSplineKind);
        }
        gDrawCurveType = gSplineKind;
        gDrawPointCount = kDefiningPointCapacity;
        break;
    case kEditModeDrawRectangle:
        runEditModeService(kSelectViewFrameForMode, 5);
        gDrawCurveType = 41;
        gDrawPointCount = 2;
        break;
    case kEditModeConstructPlaneDraw:
        runEditModeService(kSelectViewFrameForMode, kEditModeConstructPlaneDraw);
        gDrawCurveType = 71;
        gDrawPointCount = 5;
        break;
    default:
        break;
    }
    gPreviewCurve.type = -1;
}

void beginCurveDrawMode()
{
    toggleGridSuppression(0);
    beginModeByKind();
    gModeStartCurveCount = gCurveCount;
    gPointRedoMark = 0;
    freeTrailingCurveRecords();
    resetPickedPoints();
    if (g3dCursorOn)
        draw3dCursorLines(gGridCursorPoint);
    gTypedPointPending = 0;
    gLastDrawnCurveCount = -1;
}

// Removes the kind menu of the ending mode and closes its panel.
static void endModeByKind()
{
    bool sketch = isSketchCanvasShown();
    switch (gEditMode) {
    case kEditModeDrawLine:
    case kEditModeConstructPlaneDraw:
        if (!sketch)
            removeMenuFromBar(511);
        break;
    case kEditModeDrawCircle:
        if (!sketch)
            removeMenuFromBar(512);
        closeKindPanel(gCircleKind);
        break;
    case kEditModeDrawEllipse:
        if (!sketch)
            removeMenuFromBar(515);
        break;
    case kEditModeDrawCurve:
        if (!sketch)
            removeMenuFromBar(516);
        closeKindPanel(gSplineKind);
        break;
    default:
        break;
    }
    if (!sketch) {
        redrawMenuBar();
        clearInputPanels();
    }
}

void endCurveDrawMode()
{
    endModeByKind();
    if (hasEnoughDefiningPoints()) {
        commitDrawnCurve();
        gCurveCountAtStart = gCurveCount;
    } else {
        discardPickedPoints();
    }
    purgeUnusedPoints();
    gModeStartCurveCount = gCurveCount;
    gLastDrawnCurveCount = -1;
}

void resetPickedPoints()
{
    gDefiningPointCount = 0;
    gMarkedPointCount = 0;
    gGridSnapPlaneIndex = -1;
    if (gPreviewCurve.type != -1) {
        gPreviewCurve.type = -1;
        gPreviewCurve.startPoint = nullptr;
        gPreviewCurve.endPoint = nullptr;
        std::free(gPreviewCurve.points);
        gPreviewCurve.points = nullptr;
        gPreviewCurve.pointCount = 0;
    }
}

void discardPickedPoints()
{
    presentMainViewBuffer();
    if (g3dCursorOn)
        draw3dCursorLines(gGridCursorPoint);
    resetPickedPoints();
}

// ---- Rubber band --------------------------------------------------------------------------

void setDirectWindowOrigin(uint8_t on)
{
    (void)on;
    gWindowOrigin[0] = 0; // the main view buffer lies at the window's client origin
    gWindowOrigin[1] = 0;
}

void drawDefiningPointMarkers(int16_t m, uint8_t snapped)
{
    for (int16_t i = 0; i < m && i <= kDefiningPointCapacity; i++) {
        if (!gDefiningPoints[i])
            continue;
        projectPointToWindow(gDefiningPoints[i]->pos, sMarkedWindow[i]);
        drawMarkerSymbol(sMarkedWindow[i], 4);
        if (snapped && i == m - 1)
            drawMarkerSymbol(sMarkedWindow[i], 5);
    }
    gMarkedPointCount = m;
}

// True when the two last of the n points differ.
static bool lastTwoPointsDiffer(int16_t n)
{
    if (n < 2 || !gDefiningPoints[n - 1] || !gDefiningPoints[n - 2])
        return false;
    const double* a = gDefiningPoints[n - 1]->pos;
    const double* b = gDefiningPoints[n - 2]->pos;
    return a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
}

void drawRubberBand(int16_t n, int16_t m, uint8_t clear, uint8_t snapped)
{
    if (g3dCursorOn)
        draw3dCursorLines(gGridCursorPoint);
    if (n <= 0 || gMainViewWindow == kNoWindow)
        return;
    setDirectWindowOrigin(1);
    beginWindowDrawing(gMainViewWindow, kBracketPlain);
    selectBluePenBrush();
    if (gDrawCurveType == 19 || lastTwoPointsDiffer(n)) {
        gPreviewCurve.type = gDrawCurveType;
        int16_t savedMode = gSegmentMode;
        gSegmentMode = 7; // the preview geometry only
        setCurveDefiningPoints(&gPreviewCurve, n);
        gSegmentMode = 1;
        drawCurveGeometry(&gPreviewCurve);
        gSegmentMode = savedMode;
    } else if (clear) {
        gPreviewCurve.type = -1;
    }
    if (!(gDrawCurveType == 71 && n > 3))
        drawDefiningPointMarkers(m, snapped);
    endWindowDrawing();
    setDirectWindowOrigin(0);
}

void refreshRubberBand(int16_t n, int16_t m, uint8_t clear, uint8_t snapped)
{
    presentMainViewBuffer();
    drawRubberBand(n, m, clear, snapped);
}

void redrawDrawingOverlay()
{
    if (gEditMode >= kEditModeDrawLine && gEditMode <= kEditModeDrawRectangle && gDefiningPointCount > 0)
        drawRubberBand(gDefiningPointCount, gDefiningPointCount, 0, 0);
    else if (g3dCursorOn)
        draw3dCursorLines(gGridCursorPoint);
}

// ---- Enough points and finishing ----------------------------------------------------------

bool hasEnoughDefiningPoints()
{
    int c = gDefiningPointCount;
    if (c <= 0)
        return false;
    int16_t t = gDrawCurveType;
    if ((t >= 10 && t <= 13) || (t >= 16 && t <= 18))
        return gModelDimension == 2 ? c >= 1 : c >= 3;
    if (t == 1 || (t >= 31 && t <= 33) || t == 35 || t == 36)
        return c > 1;
    if (t == 41)
        return c >= 2;
    if ((t >= 21 && t <= 23) || t == 211 || t == 221 || t == 231 || t == 241 || t == 261 || t == 271)
        return c == 3;
    if (t == 81 || (t >= 85 && t <= 87) || t == 90 || t == 83 || t == 84) {
        int need = (t == 83 || t == 84) ? 1 : 2;
        if (c <= need)
            return false;
        if (!lastTwoPointsDiffer((int16_t)c)) {
            gDefiningPointCount--;
            beepWarning();
            return false;
        }
        return true;
    }
    return true; // 0, 14, 19, 34, 37, 71, 82 and the rest: one point
}

void finishDrawnCurve()
{
    if (!hasEnoughDefiningPoints())
        return;
    gUndoAvailable = 1;
    gDocumentModified = 1;
    commitDrawnCurve();
    resetPickedPoints();
    gLastDrawnCurveCount = gCurveCountAtStart = gCurveCount;
}

void finishRedoneCurve()
{
    if (!hasEnoughDefiningPoints())
        return;
    commitDrawnCurve();
    resetPickedPoints();
    gCurveCountAtStart = gCurveCount;
}

void finishCurveByKey()
{
    bool primitive = (gDrawCurveType >= 81 && gDrawCurveType <= 87) || gDrawCurveType == 90;
    if (gEditMode >= kEditModeDrawLine && gEditMode <= kEditModeDrawTorus && primitive) {
        beepWarning();
        return;
    }
    if (!gTypedPointPending)
        finishDrawnCurve();
    gTypedPointPending = 0;
}

// ---- Picking defining points --------------------------------------------------------------

// The scratch point at `pos` as the candidate.
static PointRecord* scratchCandidate(const double pos[3])
{
    for (int i = 0; i < 3; i++)
        gScratchPoint->pos[i] = pos[i];
    return gScratchPoint;
}

// The snap search at window point w: the nearest key point, stored point, node, 3-D cursor
// point or grid node within the catch distance; null when none. The candidate also goes
// into the entry past the last defining point.
static PointRecord* findDrawingPointAt(PackedPoint w)
{
    if (gStickToNode)
        countNodeUsage(1);
    int32_t d = gStickToGrid ? 16 : gSearchRangePixels;
    double gridWindow[3];
    int16_t lookup = sGridIndex;
    bool gridActive = gGridShown && pickPlanePointAsWindowPoint(w, &lookup, gridWindow);
    gDefiningPoints[gDefiningPointCount] = nullptr;
    sSnapped = 0;
    PointRecord* candidate = nullptr;
    auto better = [&](const double* pos) {
        if (gridActive && !isNotBehindGridPoint(pos, gridWindow))
            return false;
        int32_t distance = pixelDistanceToPoint(w, pos);
        if (distance >= d)
            return false;
        d = distance;
        sSnapped = 1;
        return true;
    };
    if (gStickToCurveEnd)
        for (int i = 0; i < gPointCount; i++)
            if (better(gPointTable[i]->pos))
                candidate = gPointTable[i];
    if (gStickToControlPoint) {
        for (int i = 0; i < gCurveCount; i++)
            for (int k = 0; k < gCurveTable[i]->pointCount; k++)
                if (better(gCurveTable[i]->points[k]))
                    candidate = scratchCandidate(gCurveTable[i]->points[k]);
        for (int i = 0; i < gPrimitiveCount; i++)
            for (int k = 0; k < gPrimitiveTable[i]->pointCount; k++)
                if (better(gPrimitiveTable[i]->points[k]))
                    candidate = scratchCandidate(gPrimitiveTable[i]->points[k]);
    }
    if (gStickToNode)
        for (int i = 0; i < gNodeCount; i++)
            if (gNodeTable[i]->useCount != 0 && better(gNodeTable[i]->pos))
                candidate = scratchCandidate(gNodeTable[i]->pos);
    int16_t t = gDrawCurveType;
    bool openSpline = t == 31 || t == 32 || t == 33 || t == 35 || t == 36;
    if (openSpline && !gridActive && gDefiningPointCount > 0) {
        PointRecord* last = gDefiningPoints[gDefiningPointCount - 1];
        if (last && better(last->pos))
            candidate = last;
    }
    if (gGridShown) {
        if (g3dCursorOn && better(gGridCursorPoint))
            candidate = scratchCandidate(gGridCursorPoint);
        int32_t window[2];
        double model[3];
        uint8_t stuck = sSnapped;
        if (gridActive && snapDrawingPointToGrid(w, &sGridIndex, window, model, &stuck)) {
            int32_t distance = std::max(std::abs(window[0] - packedPointX(w)), std::abs(window[1] - packedPointY(w)));
            if (distance < d) {
                d = distance;
                sSnapped = stuck;
                candidate = scratchCandidate(model);
            }
        }
    }
    gDefiningPoints[gDefiningPointCount] = candidate;
    if (!candidate) {
        sLastCandidate[0] = sLastCandidate[1] = sLastCandidate[2] = 1e29;
        return nullptr;
    }
    if (std::memcmp(sLastCandidate, candidate->pos, sizeof(sLastCandidate)) != 0) {
        refreshRubberBand((int16_t)(gDefiningPointCount + 1), (int16_t)(gDefiningPointCount + 1), 1, sSnapped);
        std::memcpy(sLastCandidate, candidate->pos, sizeof(sLastCandidate));
    }
    gGridSnapPlaneIndex = sGridIndex;
    return candidate;
}

// Follows the mouse while a button is held and takes the point at release; true when that
// point completes the step.
static bool trackDrawingPointDrag()
{
    sLastCandidate[0] = sLastCandidate[1] = sLastCandidate[2] = 1e29;
    if (gCurveCount > 0 && gCurveTable[gCurveCount - 1])
        gCurveTable[gCurveCount - 1]->selected = 0;
    sPressModifier = (isKeyDown(kKeyShift) || isKeyDown(kKeyTab)) ? 2 : 0;
    saveGridStateForPlane();
    getSavedPlaneFlags(gLastPlaneFlags);
    gGridChangedInDrag = 0;
    sSnapped = 0;
    sGridIndex = -1;
    PackedPoint cursor = getCursorInHoverWindow();
    PackedPoint previous;
    makePackedPoint(-9999, -9999, &previous);
    PointRecord* candidate = nullptr;
    while (true) {
        if (!packedPointsEqual(cursor, previous)) {
            candidate = findDrawingPointAt(cursor);
            previous = cursor;
        }
        if (!isMouseButtonDown())
            break;
        cursor = pollCursorInHoverWindow();
    }
    if (gGridChangedInDrag) {
        restoreGridStateAfterPlane(0);
        redrawModelView(kRedrawGraphicStyle, kKeepExtents, kKeepFaces);
        refreshRubberBand((int16_t)(gDefiningPointCount + 1), (int16_t)(gDefiningPointCount + 1), 1, 1);
    }
    if (sPressModifier != 2 && candidate && validateDefiningPoint(candidate))
        return acceptDefiningPoint(candidate, sPressModifier == 0);
    refreshRubberBand(gDefiningPointCount, gDefiningPointCount, 1, sSnapped);
    return false;
}

void pressCurveDrawMode()
{
    gTypedPointPending = 0;
    if (gDrawCurveType == 71 && gConstructionPlaneActive) {
        beepWarning(); // construct-plane points are not taken on a construction plane
        return;
    }
    truncateDrawingRedo();
    freeTrailingCurveRecords();
    gLastOperationCode = gEditMode;
    if (trackDrawingPointDrag())
        finishDrawnCurve();
    if (gDefiningPointCount > 0) {
        gUndoAvailable = 1;
        gDocumentModified = 1;
    }
    refreshDrawPanelButton();
}
