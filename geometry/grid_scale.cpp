// The drawing grid's state and the operations that lay it out: tolerances from scale and
// pitch, the rescale that keeps the grid's size on the screen when the pitch changes, the
// reset to the main view, the start-up repair and the preference block.
#include "geometry/grid.h"


#include <cmath>
#include <cstring>

#include "core/defaults.h"
#include "core/objects.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/drawing_primitives.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

// ---- Globals ------------------------------------------------------------------------------

double gGridScale = 1.0;             // default grid preference
double gPrevGridScale = 1.0;         // follows gGridScale after every applied change
int16_t gGridPitch = 16;             // default grid preference
int16_t gPrevGridPitch = 16;         // follows gGridPitch after every applied change
double gCoincidenceFactor = 0.05;    // default Tolerance preference
double gGridPickTolerance = 1.0 / 16 * 0.05; // kept in step by updateViewScaleTolerances
double gGridCursorPoint[3] = {10.0, 10.0, 10.0};   // 10 per axis after a grid reset
int16_t gGridAxisColours[3] = {2, 4, 1}; // red X, green Y, blue Z
int16_t gGridShowAxis = 1;           // axes shown
int16_t gGridAxisShape = 0;          // lines
int16_t gGridAxisThickness = 10;     // pixels
int16_t gGridThickInterval = 10;     // a thick line every ten steps
int16_t gGridTransparency = 0;       // translucent

// ---- Rounding helpers ---------------------------------------------------------------------

int64_t roundHalfAway(double a, double b)
{
    double q = a / b;
    return q >= 0.0 ? (int64_t)(q + 0.5) : (int64_t)(q - 0.5);
}

double truncateSteps(double x, double step, double limit)
{
    double q = x / step;
    if (q >= -limit && q <= limit)
        return (double)(int64_t)q;
    return q;
}

// ---- Tolerances and scale -----------------------------------------------------------------

void updateViewScaleTolerances()
{
    int16_t pitch = gGridPitch > 0 ? gGridPitch : 1;
    gGridPickTolerance = gGridScale / pitch * 0.05;
    gCoincidenceTolerance = gGridPickTolerance * gCoincidenceFactor;
    gZoomBaseScale = gGridScale > 0.0 ? pitch / gGridScale : 0.0;
    updateZoomScale();
}

// The count of previous steps from the origin to the side, rescaled to the new pitch.
static double rescaledSteps(double span)
{
    double n = truncateSteps(span + gGridPickTolerance, gPrevGridScale, 1e9);
    return n * gPrevGridPitch / (double)gGridPitch;
}

void rescaleGridRangeForPitch()
{
    int count = modelAxisCount();
    for (int i = 0; i < count; i++) {
        double origin = gGridRange.origin[i];
        double up = rescaledSteps(gGridRange.maximum[i] - origin);
        double down = rescaledSteps(origin - gGridRange.minimum[i]);
        gGridRange.maximum[i] = origin + up * gGridScale;
        gGridRange.minimum[i] = origin - down * gGridScale;
    }
}

void applyGridScaleAndPitch()
{
    double before[3], after[3];
    projectPointToWindowXYZ(gGridRange.origin, before, 2);
    rescaleGridRangeForPitch();
    updateViewScaleTolerances();
    applyZoom2dToViewMatrix();
    keepCentreOnScreen();
    projectPointToWindowXYZ(gGridRange.origin, after, 2);
    gPanOffsetSlot[0] += before[0] - after[0];
    gPanOffsetSlot[1] += before[1] - after[1];
    gPrevGridScale = gGridScale;
    gPrevGridPitch = gGridPitch;
}

// ---- Reset --------------------------------------------------------------------------------

// Origin, working origin and 3-D cursor point of a fresh grid.
static void resetGridOrigins()
{
    for (int i = 0; i < 3; i++) {
        gGridRange.origin[i] = 0.0;
        gGridOriginSlot[i] = 0.0;
        gGridCursorPoint[i] = 10.0;
    }
}

void resetGridRangeUpward(const int32_t steps[3])
{
    for (int i = 0; i < 3; i++) {
        gGridRange.minimum[i] = 0.0;
        gGridRange.maximum[i] = steps[i] * gGridScale;
    }
    resetGridOrigins();
}

void resetGridRangeDownward(const int32_t steps[3])
{
    resetGridRangeUpward(steps);
    double length = steps[1] * gGridScale;
    gGridRange.minimum[1] = -0.98 * length;
    gGridRange.maximum[1] = -0.02 * length;
}

void resetGridToView()
{
    PlatRect area = getMainViewDrawArea();
    int32_t pitch = gGridPitch > 0 ? gGridPitch : 1;
    int32_t across = (area.right - area.left) / pitch;
    int32_t down = (area.bottom - area.top) / pitch;
    int32_t steps[3] = {across, down, down};
    gGridPlaneFilter = 4;
    if (gGridRangeDownward)
        resetGridRangeDownward(steps);
    else
        resetGridRangeUpward(steps);
    gZoomBaseScale = gGridScale > 0.0 ? pitch / gGridScale : 0.0;
    updateZoomScale();
    invalidateCachedPenSets();
}

// ---- Start-up and preferences -------------------------------------------------------------

void fillDefaultGridPreference(GridPreference* preference)
{
    std::memset(preference, 0, sizeof(*preference));
    preference->axisColours[0] = 2;
    preference->axisColours[1] = 4;
    preference->axisColours[2] = 1;
    preference->showAxis = 1;
    preference->axisShape = gGridRangeDownward ? 1 : 0; // shaded bars in the pre- and post-processor edition
    preference->axisThickness = 10;
    preference->pitch = 16;
    preference->thickInterval = 10;
    preference->transparency = 0;
    preference->scale = 1.0;
}

void applyGridPreference(const GridPreference* preference)
{
    for (int i = 0; i < 3; i++)
        gGridAxisColours[i] = preference->axisColours[i];
    gGridShowAxis = preference->showAxis;
    gGridAxisShape = preference->axisShape;
    gGridAxisThickness = preference->axisThickness;
    gGridPitch = preference->pitch;
    gGridThickInterval = preference->thickInterval;
    gGridTransparency = preference->transparency;
    gGridScale = preference->scale;
}

void captureGridPreference(GridPreference* preference)
{
    std::memset(preference, 0, sizeof(*preference));
    for (int i = 0; i < 3; i++)
        preference->axisColours[i] = gGridAxisColours[i];
    preference->showAxis = gGridShowAxis;
    preference->axisShape = gGridAxisShape;
    preference->axisThickness = gGridAxisThickness;
    preference->pitch = gGridPitch;
    preference->thickInterval = gGridThickInterval;
    preference->transparency = gGridTransparency;
    preference->scale = gGridScale;
}

void checkGridSettingsAtStartup()
{
    if (!(gGridScale >= 1e-6 && gGridScale <= 1e10) || gGridPitch < 1 || gGridPitch > 1000) {
        GridPreference defaults;
        fillDefaultGridPreference(&defaults);
        applyGridPreference(&defaults);
    }
    gPrevGridScale = gGridScale;
    gPrevGridPitch = gGridPitch;
    gWindowOrigin[0] = 0;
    gWindowOrigin[1] = 0;
}

// ---- Working origin -----------------------------------------------------------------------

void moveGridOriginToWorkingPoint()
{
    int count = modelAxisCount();
    for (int i = 0; i < count; i++) {
        double w = gGridOriginSlot[i];
        double b = truncateSteps(w, gGridScale, 1e9);
        bool whole = std::fabs(b * gGridScale - w) <= 1e-6;
        if (w > gGridRange.maximum[i])
            gGridRange.maximum[i] = whole ? w : (b + 1) * gGridScale;
        if (w < gGridRange.minimum[i])
            gGridRange.minimum[i] = whole ? w : (b - 1) * gGridScale;
        gGridRange.origin[i] = w;
    }
    redrawModelView(kRedrawGraphicStyle, kRefreshExtents, kKeepFaces);
}
