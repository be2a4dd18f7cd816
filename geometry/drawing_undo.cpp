// The drawing modes' Undo and Redo. Points dropped by Undo stay in the defining point list
// past the count (up to gPointRedoMark) and curves set aside stay in their table slots past
// gCurveCount, which is what lets Redo take them back; the next operation frees them.
#include "geometry/drawing_modes.h"

#include "core/tables.h"
#include "model/curves.h"
#include "model/sets.h"
#include "shell/drawing_port.h"
#include "shell/windows.h"
#include "view/view_redraw.h"

// Drops the last picked point and shows the rubber band without it.
static void dropLastPickedPoint()
{
    gLastAcceptedPoint = nullptr;
    gDefiningPointCount--;
    refreshRubberBand(gDefiningPointCount, gDefiningPointCount, 0, 0);
    if (gDefiningPointCount == 0)
        gPreviewCurve.type = -1;
}

// The defining points that reopening a curve of type `type` with `pointCount` stored
// points restores.
static int16_t reopenedPointCount(int16_t type, int16_t pointCount)
{
    if (type == 0 || type == 1 || (type >= 31 && type <= 33) || type == 35 || type == 36)
        return (int16_t)(pointCount - 1);
    if (type == 41 || type == 83 || type == 84)
        return 1;
    if (type == 82)
        return 0;
    return 2; // arcs, circles, ellipses and the net primitives
}

// Frees the curve just finished and puts its defining points back, less the last.
static void reopenLastDrawnCurve()
{
    CurveRecord* curve = gCurveTable[gCurveCount - 1];
    int16_t type = curve ? curve->type : gDrawCurveType;
    int16_t points = curve ? curve->pointCount : 2;
    int16_t restored = reopenedPointCount(type, points);
    if (restored < 0)
        restored = 0;
    gDefiningPointCount = restored;
    gMarkedPointCount = restored;
    freeCurveRecord(curve);
    gCurveTable[gCurveCount - 1] = nullptr;
    gCurveCount--;
    gLastDrawnCurveCount = -1;
    gLastAcceptedPoint = nullptr;
    gPreviewCurve.type = gDrawCurveType;
    redrawModelView(kRedrawGraphicStyle, kKeepExtents, kKeepFaces);
    drawRubberBand(gDefiningPointCount, gDefiningPointCount, 0, 0);
    refreshDrawPanelButton();
}

void undoDrawingStep()
{
    if (gDefiningPointCount > 0) {
        dropLastPickedPoint();
        gLastDrawnCurveCount = -1;
        refreshDrawPanelButton();
        return;
    }
    if (gCurveCount > 0 && gCurveCount == gLastDrawnCurveCount) {
        reopenLastDrawnCurve();
        return;
    }
    if (gModeStartCurveCount < gCurveCount) {
        gCurveCount--;
        swapStageListCounts();
        redrawModelView(kRedrawGraphicStyle, kKeepExtents, kKeepFaces);
        return;
    }
    beepWarning();
}

// Takes the next point past the count back; finishes the curve when that completes it.
static void redoPickedPoint()
{
    gLastAcceptedPoint = gDefiningPoints[gDefiningPointCount];
    gDefiningPointCount++;
    int16_t c = gDefiningPointCount;
    bool pointCurve = c == 2 && gDefiningPoints[0] == gDefiningPoints[1];
    if (pointCurve || c >= gDrawPointCount) {
        finishRedoneCurve();
        gRedoDepth = 0;
    } else if (c == 2) {
        gPreviewCurve.type = gDrawCurveType;
    }
    refreshRubberBand(gDefiningPointCount, gDefiningPointCount, 1, 0);
    refreshDrawPanelButton();
}

void redoDrawingStep()
{
    if (gCurveCount < gCurveCountAtStart - 1) {
        growCurveTable(gCurveCount);
        if (gCurveTable[gCurveCount]) {
            gCurveCount++;
            swapStageListCounts();
            redrawModelView(kRedrawGraphicStyle, kKeepExtents, kKeepFaces);
            return;
        }
    }
    if (gDefiningPointCount < gPointRedoMark) {
        redoPickedPoint();
        return;
    }
    beepWarning();
}

void truncateDrawingRedo()
{
    if (gDefiningPointCount < gPointRedoMark) {
        gPointRedoMark = gDefiningPointCount;
        if (gDefiningPointCount < 2)
            gPreviewCurve.type = -1;
    }
    if (freeTrailingCurveRecords())
        resetPickedPoints();
}

void undoCurveGeneration()
{
    freeTrailingCurveRecords();
    gCurveCount = gCurveCountAtStart;
    redrawModelView(kRedrawGraphicStyle, kKeepExtents, kKeepFaces);
}
