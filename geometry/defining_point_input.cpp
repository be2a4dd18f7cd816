// Defining points of the drawing modes from the keyboard and the hover: the snap search run
// while the mouse moves without a button (its marker and the coordinate panel follow the
// cursor), the typed point of the palette's fields, the Space key's repeat of the last
// point, the arrow keys' hover point, and the reference point of relative input. Called by
// the hover pick, the palette's field entry and the keyboard hook.
//
// Design notes: the hover search is the press search of the drawing modes without its side
// effects: no candidate entry, no scratch point, no rubber band, and the grid snap that
// never moves the grid planes. A typed or repeated point goes through the same validation
// and acceptance rules as a pressed one: a point already in the step is refused with a
// beep (outside the Curve mode and the point case), the third point of the arcs and
// ellipses that only shapes the curve stays out of the key point table, and the step is
// complete at its point count or at 1000 points.
#include "geometry/drawing_modes.h"

#include <algorithm>
#include <cstdlib>

#include "core/defaults.h"
#include "core/objects.h"
#include "core/services.h"
#include "core/tables.h"
#include "geometry/defining_point_rules.h"
#include "geometry/grid.h"
#include "interaction/edit_mode.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

double gHoverSnapPoint[3] = {0.0, 0.0, 0.0};              // no hover snap yet
uint8_t gHoverSnapFound = 0;                               // none found
double gRelativeReferencePoint[3] = {0.0, 0.0, 0.0};      // the model origin until a point is taken
double gRelativeReferencePlanePoint[3] = {0.0, 0.0, 0.0}; // the plane origin likewise

// The accepted point the reference point was last taken from, so that a point picked with
// the mouse becomes the reference of the next typed offset.
static const PointRecord* sReferenceSource = nullptr;

static const int16_t kConstructPlanePointType = 71; // the construct-plane step's curve type

// ============================== Hover snap ==============================

// One run of the snap search: the window point, the catch distance that shrinks with every
// closer candidate, the grid plane point that hides what lies behind it.
struct HoverSearch {
    PackedPoint w;         // the cursor in the main view's client pixels
    int32_t catchPixels;   // candidates must lie strictly closer than this
    bool gridActive;       // the cursor is over the grid range: hidden candidates skipped
    double gridWindow[3];  // window x, y and depth of the grid plane point under the cursor
    bool found;            // a candidate was taken
    double point[3];       // its model coordinates
};

// Takes the model point when it lies strictly closer than every candidate so far.
static void considerPoint(HoverSearch* search, const double pos[3])
{
    if (search->gridActive && !isNotBehindGridPoint(pos, search->gridWindow))
        return;
    int32_t distance = pixelDistanceToPoint(search->w, pos);
    if (distance >= search->catchPixels)
        return;
    search->catchPixels = distance;
    search->found = true;
    for (int i = 0; i < 3; i++)
        search->point[i] = pos[i];
}

// The object candidates: key points, stored points of curves and primitives, nodes in use,
// and the last point of an open spline (a second press on it ends the spline).
static void considerObjects(HoverSearch* search)
{
    if (gStickToCurveEnd)
        for (int i = 0; i < gPointCount; i++)
            considerPoint(search, gPointTable[i]->pos);
    if (gStickToControlPoint) {
        for (int i = 0; i < gCurveCount; i++)
            for (int k = 0; k < gCurveTable[i]->pointCount; k++)
                considerPoint(search, gCurveTable[i]->points[k]);
        for (int i = 0; i < gPrimitiveCount; i++)
            for (int k = 0; k < gPrimitiveTable[i]->pointCount; k++)
                considerPoint(search, gPrimitiveTable[i]->points[k]);
    }
    if (gStickToNode)
        for (int i = 0; i < gNodeCount; i++)
            if (gNodeTable[i]->useCount != 0)
                considerPoint(search, gNodeTable[i]->pos);
    int16_t t = gDrawCurveType;
    bool openSpline = t == 31 || t == 32 || t == 33 || t == 35 || t == 36;
    if (openSpline && !search->gridActive && gDefiningPointCount > 0 &&
        gDefiningPoints[gDefiningPointCount - 1])
        considerPoint(search, gDefiningPoints[gDefiningPointCount - 1]->pos);
}

// The grid candidates: the 3-D cursor point, then the grid node (or subdivision) under the
// cursor, whichever lies closer.
static void considerGrid(HoverSearch* search)
{
    if (!gGridShown)
        return;
    if (g3dCursorOn)
        considerPoint(search, gGridCursorPoint);
    int16_t quadrant = -1;
    int32_t window[2];
    double model[3];
    uint8_t stuck = 0;
    if (!snapPointToGrid(search->w, &quadrant, window, model, &stuck))
        return;
    int32_t distance = std::max(std::abs(window[0] - packedPointX(search->w)),
                                std::abs(window[1] - packedPointY(search->w)));
    if (distance >= search->catchPixels)
        return;
    search->catchPixels = distance;
    search->found = true;
    for (int i = 0; i < 3; i++)
        search->point[i] = model[i];
}

// Moves the hover marker to the snapped point, or takes it away.
static void showHoverMarker()
{
    PackedPoint at = gNoCursorPoint;
    if (gHoverSnapFound) {
        int32_t window[2];
        projectPointToWindow(gHoverSnapPoint, window);
        makePackedPoint(window[0], window[1], &at);
    }
    // With object tips on, the tip takes the marker's place.
    if (!gShowObjectTip && gMarkObjectUnderCursor)
        moveSnapMarker(at);
}

void showHoverSnapAt(PackedPoint w)
{
    if (packedPointX(w) < 0 || packedPointY(w) < 0)
        return;
    if (gStickToNode)
        countNodeUsage(1);
    HoverSearch search = {};
    search.w = w;
    search.catchPixels = gStickToGrid ? 16 : gSearchRangePixels;
    int16_t quadrant = -1;
    search.gridActive = gGridShown && pickPlanePointAsWindowPoint(w, &quadrant, search.gridWindow);
    considerObjects(&search);
    considerGrid(&search);
    gHoverSnapFound = search.found ? 1 : 0;
    if (search.found)
        for (int i = 0; i < 3; i++)
            gHoverSnapPoint[i] = search.point[i];
    showHoverMarker();
}

int32_t hoverDrawingStep(PackedPoint screenPoint)
{
    if (gMainViewWindow == kNoWindow)
        return 0;
    PackedPoint w = screenPoint;
    screenToWindowPoint(gMainViewWindow, &w);
    showHoverSnapAt(w);
    if (!gHoverSnapFound || gInputFieldCount <= 0)
        return 0;
    double shown[3];
    for (int i = 0; i < 3; i++)
        shown[i] = gRelativeCoordinates ? gHoverSnapPoint[i] - gRelativeReferencePoint[i]
                                        : gHoverSnapPoint[i];
    echoCoordinatesInPanel(shown);
    return 0;
}

bool takeHoverSnapPoint()
{
    if (!gHoverSnapFound)
        return false;
    for (int i = 0; i < 3; i++)
        gInputPoint[i] = gHoverSnapPoint[i];
    if (gRelativeCoordinates)
        for (int i = 0; i < 3; i++)
            gInputDelta[i] = gInputPoint[i] - gRelativeReferencePoint[i];
    redrawInputPanelValues();
    return true;
}

// ============================== Reference point ==============================

void updateRelativeReference()
{
    double* point = gConstructionPlaneActive ? gInputPlanePoint : gInputPoint;
    double* reference = gConstructionPlaneActive ? gRelativeReferencePlanePoint : gRelativeReferencePoint;
    for (int i = 0; i < gModelDimension && i < 3; i++) {
        if (gRelativeCoordinates)
            gInputDelta[i] = point[i] - reference[i];
        reference[i] = point[i];
    }
    sReferenceSource = gLastAcceptedPoint;
}

// A point accepted by a press since the last reference update becomes the reference, so
// that a typed offset counts from the point the user picked last.
static void followPickedReference()
{
    if (!gLastAcceptedPoint || gLastAcceptedPoint == sReferenceSource)
        return;
    for (int i = 0; i < 3; i++)
        gRelativeReferencePoint[i] = gLastAcceptedPoint->pos[i];
    if (!gConstructionPlaneActive)
        for (int i = 0; i < 3; i++)
            gRelativeReferencePlanePoint[i] = gLastAcceptedPoint->pos[i];
    sReferenceSource = gLastAcceptedPoint;
}

// ============================== Validation and acceptance ==============================

// The candidate of a typed point: the key point at the input point, or the scratch point
// holding it.
static PointRecord* typedCandidate()
{
    for (int i = 0; i < 3; i++)
        gScratchPoint->pos[i] = gInputPoint[i];
    int index = findPointIndex(gScratchPoint);
    if (index >= 0 && index < gPointCount)
        return gPointTable[index];
    return gScratchPoint;
}

// Shows the candidate as one more point of the rubber band, then accepts it and finishes
// the curve when it completes the step.
static void takeCandidate(PointRecord* candidate)
{
    gDefiningPoints[gDefiningPointCount] = candidate;
    refreshRubberBand((int16_t)(gDefiningPointCount + 1), (int16_t)(gDefiningPointCount + 1), 1, 1);
    if (acceptDefiningPoint(candidate, true))
        finishDrawnCurve();
}

static bool isConstructPlaneStepOnPlane()
{
    return gDrawCurveType == kConstructPlanePointType && gConstructionPlaneActive;
}

void acceptTypedDrawingPoint()
{
    if (isConstructPlaneStepOnPlane()) {
        beepWarning();
        return;
    }
    if (!gScratchPoint)
        return;
    gTypedPointPending = 1;
    freeTrailingCurveRecords();
    gUndoAvailable = 1;
    gDocumentModified = 1;
    followPickedReference();
    if (gRelativeCoordinates) {
        double* point = gConstructionPlaneActive ? gInputPlanePoint : gInputPoint;
        const double* reference = gConstructionPlaneActive ? gRelativeReferencePlanePoint
                                                           : gRelativeReferencePoint;
        for (int i = 0; i < gModelDimension && i < 3; i++)
            point[i] = reference[i] + gInputDelta[i];
        if (gConstructionPlaneActive)
            for (int i = 0; i < 3; i++)
                gInputPoint[i] = gInputPlanePoint[i]; // the plane frame is the model frame here
    }
    updateRelativeReference();
    PointRecord* candidate = typedCandidate();
    gLastOperationCode = gEditMode;
    if (validateDefiningPoint(candidate))
        takeCandidate(candidate);
    sReferenceSource = gLastAcceptedPoint;
    refreshDrawPanelButton();
}

void repeatLastAcceptedPoint()
{
    if (isConstructPlaneStepOnPlane()) {
        beepWarning();
        return;
    }
    if (!gLastAcceptedPoint)
        return;
    int16_t mode = gEditMode;
    if (!((mode >= 1 && mode <= 5) || mode == kEditModeConstructPlaneDraw))
        return;
    gUndoAvailable = 1;
    gDocumentModified = 1;
    PointRecord* candidate = gLastAcceptedPoint;
    if (validateDefiningPoint(candidate)) {
        gLastOperationCode = mode;
        for (int i = 0; i < 3; i++)
            gInputPoint[i] = candidate->pos[i];
        updateRelativeReference();
        redrawInputPanelValues();
        takeCandidate(candidate);
        sReferenceSource = gLastAcceptedPoint;
    }
    refreshDrawPanelButton();
}
