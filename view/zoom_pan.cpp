// Zoom and pan of the main view: the dial's factor scale, zoom steps, the wheel, the zoom
// window mode, fit to the model, move to centre, the right-button pan and the redraw that
// follows each step.
#include "view/view_state.h"

#include <cmath>

#include "core/defaults.h"
#include "core/edit_modes.h"
#include "core/services.h"
#include "core/tables.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "view/zoom_dial.h"

const double kZoomFactorTable[kZoomFactorCount] = {
    0.00097656, 0.00195313, 0.00390625, 0.0078125, 0.015625, 0.03125, 0.041667, 0.05,
    0.0625,     0.083334,   0.1,        0.125,     0.166667, 0.2,     0.25,     0.333334,
    0.5,        0.666667,   1,          1.5,       2,        3,       4,        5,
    6,          8,          10,         12,        16,       20,      24,       32,
    64,         128,        256,        512,       1024};

uint8_t gZoomInProgress = 0;
uint8_t gZoomPaletteBuilt = 0;
uint8_t gZoomDialBusy = 0;

const int16_t kSliderStep = 17;     // slider pixels between two ruler marks
const int16_t kSliderEnd = 306;     // slider position of the table's last entry
const double kStepOut = 0.70710678119;
const double kStepIn = 1.41421356237;

int16_t zoomFactorToSliderPos(double factor)
{
    int i = 0;
    while (i < kZoomFactorCount && !(kZoomFactorTable[i] > factor))
        i++;
    double frac = 0.0;
    if (i >= 1 && i <= kZoomFactorCount - 1)
        frac = (factor - kZoomFactorTable[i - 1]) / (kZoomFactorTable[i] - kZoomFactorTable[i - 1]);
    return (int16_t)(int32_t)(kSliderStep * (i - 19) + kSliderStep * frac);
}

double sliderPosToZoomFactor(int16_t p)
{
    if (p >= kSliderEnd)
        return kZoomFactorTable[kZoomFactorCount - 1];
    if (p <= -kSliderEnd)
        return kZoomFactorTable[0];
    double factor, d;
    int rem;
    if (p > 0) {
        int k = 19 + p / kSliderStep;
        rem = p - kSliderStep * (k - 19);
        d = kZoomFactorTable[k] - kZoomFactorTable[k - 1];
        factor = kZoomFactorTable[k - 1] + d * rem / kSliderStep;
    } else {
        int n = -p;
        int k = 18 - n / kSliderStep;
        rem = p + kSliderStep * (18 - k);
        d = kZoomFactorTable[k] - kZoomFactorTable[k - 1];
        factor = kZoomFactorTable[k] + d * rem / kSliderStep;
    }
    if (rem != 0) {
        // Round down to a decimal step no finer than one slider unit can show.
        double s = kSliderStep / d;
        if (s <= 1.0) {
            s = 1.0;
        } else {
            const double steps[] = {10, 100, 1000, 10000, 100000, 1000000};
            for (double step : steps)
                if (step >= s) {
                    s = step;
                    break;
                }
        }
        factor = (int16_t)(int32_t)(s * factor) / s;
    }
    return factor;
}

// True while an educational window shows the model instead of the main view.
static bool isEducationalViewCurrent()
{
    return gActiveAuxWindow != kNoWindow;
}

void refreshViewAfterZoom(int16_t road, int16_t keepCentre)
{
    if (gRecoveryWindow != kNoWindow || gAdaptiveProcessWindow != kNoWindow) {
        if (isEducationalViewCurrent())
            applyZoom3dToViewMatrix();
        return;
    }
    applyZoom2dToViewMatrix();
    if (keepCentre)
        keepCentreOnScreen();
    redrawModelView(road, kRefreshExtents, kKeepFaces);
}

void takeZoomSnapshot()
{
    // No view, or no model workspace to project with: nothing to copy.
    if (gMainViewWindow == kNoWindow || gPanOffsetSlot == nullptr)
        return;
    if (!isBufferCreated(gZoomSnapshotBuffer))
        snapshotMainViewBuffer(false);
}

// Multiplies the zoom factor by a step and redraws in full.
static void zoomByStep(double step)
{
    takeZoomSnapshot();
    gZoomFactor *= step;
    updateZoomScale();
    refreshViewAfterZoom(kRedrawCurrent, 0);
    setCoordinatePanelForModeService(kEditModeZoomWindow);
    redrawInputPanelValues();
    updateZoomIndicator();
}

void zoomOutByStep()
{
    zoomByStep(kStepOut);
}

void zoomInByStep()
{
    zoomByStep(kStepIn);
}

void zoomByMouseWheel(int16_t delta)
{
    double pan[2] = {gPanOffsetSlot[0], gPanOffsetSlot[1]};
    gZoomInProgress = 1;
    gZoomPaletteBuilt = 0;
    if (delta > 0)
        gZoomFactor *= 1.1;
    else
        gZoomFactor /= 1.1;
    updateZoomScale();
    if (!isEducationalViewCurrent()) {
        gPanOffsetSlot[0] = pan[0];
        gPanOffsetSlot[1] = pan[1];
    }
    refreshViewAfterZoom(kRedrawQuickZoom, 0);
    updateZoomIndicator();
    redrawInputPanelValues();
    gZoomInProgress = 0;
}

void zoomToRubberBand(int result)
{
    PlatRect area = getWindowDrawArea(gMainViewWindow);
    double width = area.right - area.left;
    if (width <= 0.0)
        return;
    double ratio = (gRubberBandRect.right - gRubberBandRect.left) / width;
    if (ratio < 0.01)
        return;
    if (ratio < 0.1)
        ratio = 0.1;
    int16_t rc[2] = {(int16_t)(int32_t)((gRubberBandRect.left + gRubberBandRect.right) * 0.5),
                     (int16_t)(int32_t)((gRubberBandRect.top + gRubberBandRect.bottom) * 0.5)};
    int16_t wc[2] = {(int16_t)(int32_t)((area.left + area.right) * 0.5),
                     (int16_t)(int32_t)((area.top + area.bottom) * 0.5)};
    for (int i = 0; i < 2; i++) {
        if (result == 1)
            gPanOffsetSlot[i] = (gPanOffsetSlot[i] - rc[i]) / ratio + wc[i];
        else
            gPanOffsetSlot[i] = (gPanOffsetSlot[i] - wc[i]) * ratio + rc[i];
    }
    gZoomFactor = result == 1 ? gZoomFactor / ratio : gZoomFactor * ratio;
    updateZoomScale();
    updateZoomIndicator();
    refreshViewAfterZoom(kRedrawCurrent, 0);
    redrawInputPanelValues();
}

void applyZoomWindow()
{
    int result = dragZoomWindowRect();
    if (result != 0)
        zoomToRubberBand(result);
}

void setUpZoomWindowMode()
{
    redrawInputPanels();
}

void endZoomWindowMode()
{
    clearInputPanels();
}

void beginZoomWindowMode()
{
    if (!isKeyDown(kKeyAlt)) {
        dragZoomDial();
        return;
    }
    if (gEditMode == kEditModeZoomWindow) {
        switchEditMode(gSavedEditMode);
    } else {
        gSavedEditMode = gEditMode;
        switchEditMode(kEditModeZoomWindow);
    }
}

// Widens a 2-D box by a window point.
static void takeIn(double min[2], double max[2], const double p[2])
{
    for (int i = 0; i < 2; i++) {
        if (p[i] < min[i])
            min[i] = p[i];
        if (p[i] > max[i])
            max[i] = p[i];
    }
}

void projectedModelExtents(double min[2], double max[2])
{
    min[0] = min[1] = 1e29;
    max[0] = max[1] = -1e29;
    double window[3] = {0.0, 0.0, 0.0};
    if (gGridPlanesShown && (gGridPlaneXOn || gGridPlaneYOn || gGridPlaneZOn)) {
        for (int corner = 0; corner < 8; corner++) {
            double p[3];
            for (int i = 0; i < 3; i++)
                p[i] = (corner >> i) & 1 ? gGridMaximum[i] : gGridMinimum[i];
            projectPointToWindowXYZ(p, window, 2);
            takeIn(min, max, window);
        }
    }
    for (int i = 0; i < gNodeCount; i++) {
        projectPointToWindowXYZ(gNodeTable[i]->pos, window, 2);
        takeIn(min, max, window);
    }
    for (int i = 0; i < gPointCount; i++) {
        projectPointToWindowXYZ(gPointTable[i]->pos, window, 2);
        takeIn(min, max, window);
    }
}

// Moves the pan offset so that the middle of the projected box lands on the area's middle.
static void panExtentsToAreaCentre(const PlatRect& area, const double min[2], const double max[2])
{
    gPanOffsetSlot[0] += (area.left + area.right) / 2.0 - (min[0] + max[0]) / 2.0;
    gPanOffsetSlot[1] += (area.top + area.bottom) / 2.0 - (min[1] + max[1]) / 2.0;
}

double fitViewToModel()
{
    PlatRect area = getWindowDrawArea(gMainViewWindow);
    gDrawRect = area;
    double w = area.right - area.left, h = area.bottom - area.top;
    if (gGraphicStyle == kStylePrimitives || w <= 0.0 || h <= 0.0)
        return gZoomFactor;
    double min[2], max[2];
    projectedModelExtents(min, max);
    double rx = (max[0] - min[0]) / w, ry = (max[1] - min[1]) / h;
    double r = rx > ry ? rx : ry;
    if (!(r >= 1e-6))
        return gZoomFactor;
    gZoomFactor = gZoomFactor / r * 0.9;
    updateZoomScale();
    applyZoom2dToViewMatrix();
    projectedModelExtents(min, max);
    panExtentsToAreaCentre(area, min, max);
    return gZoomFactor;
}

void zoomToExtents()
{
    takeZoomSnapshot();
    fitViewToModel();
    applyZoom2dToViewMatrix();
    redrawModelView(kRedrawCurrent, kRefreshExtents, kKeepFaces);
    setCoordinatePanelForModeService(kEditModeZoomWindow);
    redrawInputPanelValues();
    updateZoomIndicator();
}

void centreModelInView()
{
    double min[2], max[2];
    projectedModelExtents(min, max);
    if (min[0] > max[0])
        return; // nothing to centre
    PlatRect area = getWindowDrawArea(gMainViewWindow);
    gDrawRect = area;
    panExtentsToAreaCentre(area, min, max);
    applyZoom2dToViewMatrix();
    redrawModelView(kRedrawCurrent, kRefreshExtents, kKeepFaces);
}

void dragPanRightButton()
{
    const int16_t kDragModeId = 999; // the mode id while a pan drag runs
    int16_t savedModeId = gCurrentModeId;
    PackedPoint press = getCursorInHoverWindow();
    double startPan[2] = {(double)(int32_t)gPanOffsetSlot[0], (double)(int32_t)gPanOffsetSlot[1]};
    gCurrentModeId = kDragModeId;
    PackedPoint last = press;
    bool moved = false;
    while (isMouseButtonDown()) {
        PackedPoint now = pollCursorInHoverWindow();
        if (packedPointsEqual(now, last))
            continue;
        last = now;
        int32_t dx = packedPointDx(now, press), dy = packedPointDy(now, press);
        if (dx != 0 || dy != 0)
            moved = true;
        if (moved) {
            gPanOffsetSlot[0] = startPan[0] + dx;
            gPanOffsetSlot[1] = startPan[1] + dy;
            gCurrentModeId = savedModeId;
            redrawModelView(kRedrawQuickPan, kKeepExtents, kKeepFaces);
            gCurrentModeId = kDragModeId;
        }
    }
    gCurrentModeId = savedModeId;
    pollEventsTrackCursor();
    PackedPoint end = getCursorInHoverWindow();
    if (moved && !packedPointsEqual(end, press))
        redrawModelView(kRedrawCurrent, kRefreshExtents, kKeepFaces);
    else if (gRightClickInViewSlot)
        gRightClickInViewSlot(); // released where it was pressed: a right click
}

void applyPerspectiveSwitch()
{
    redrawModelView(kRedrawCurrent, kRefreshExtents, kRebuildFaces);
}
