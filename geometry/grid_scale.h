// The drawing grid's state: the step length in model units (scale) and in pixels (pitch),
// the grid range with its origin, the working origin, the 3-D cursor point, the axis and
// thick-line settings, and the tolerances derived from scale and pitch. Also the grid's
// reset to the main view, the applying of a changed scale or pitch, the start-up check and
// the grid block of the preferences. Called by the Grid Setting dialog, the model reset,
// the view code, the grid planes, the snapping and the drawing modes.
#pragma once

#include <cstdint>

// Minimum, maximum and origin of the grid per axis.
struct GridRange {
    double minimum[3]; // lower corner of the grid box (model units)
    double maximum[3]; // upper corner of the grid box (model units)
    double origin[3];  // origin of the grid planes; normally inside [minimum, maximum]
};

// The grid's block of the preference record, 32 bytes in the preference file (little-endian).
struct GridPreference {
    int16_t axisColours[3]; // X, Y, Z axis colour codes: 1 blue, 2 red, 3 grey, 4 green
    int16_t showAxis;       // coordinate axes drawn (0 or 1)
    int16_t axisShape;      // 0 line, 1 shaded bar
    int16_t axisThickness;  // axis thickness in pixels, 1..128
    int16_t pitch;          // pixels per grid step, 1..128
    int16_t thickInterval;  // thick line every 5, 10 or 12 steps; 0 none
    int16_t transparency;   // grid planes: 0 translucent, 1 opaque, 2 transparent
    uint8_t reserved[6];    // no content of their own
    double scale;           // model length of one grid step, 1e-6..1e10
};
static_assert(sizeof(GridPreference) == 32, "the grid block keeps its file layout");

const int16_t kGridSettingCommand = -180; // gLastOperationCode while the Grid Setting dialog runs

extern double gGridScale;         // model length of one grid step ("Scale"), 1e-6..1e10
extern double gPrevGridScale;     // scale in force before the last applied change
extern int16_t gGridPitch;        // the same step in screen pixels ("Pitch"), 1..128
extern int16_t gPrevGridPitch;    // pitch in force before the last applied change
extern double gCoincidenceFactor; // "Grid precision  X" of the Tolerance preferences
extern double gGridPickTolerance; // scale / pitch x 0.05: the model length of a pick
extern GridRange gGridRange;      // the grid box and its origin
extern double* gGridOriginSlot;   // working grid origin (3 doubles) read and written by snapping and plane moves
extern double gGridCursorPoint[3]; // last snapped 3-D cursor position
extern int16_t gGridPlaneFilter;  // planes that may be drawn: 3 or 4 all, 0-2 only that plane index
extern int16_t gGridRangeDownward; // the grid reset lays the Y range below the origin
extern int16_t gGridAxisColours[3]; // X, Y, Z axis colour codes (1 blue, 2 red, 3 grey, 4 green)
extern int16_t gGridShowAxis;     // coordinate axes drawn on the planes
extern int16_t gGridAxisShape;    // 0 line, 1 shaded bar
extern int16_t gGridAxisThickness; // axis thickness in pixels
extern int16_t gGridThickInterval; // thick line every so many steps from coordinate 0; 0 none
extern int16_t gGridTransparency; // 0 translucent, 1 opaque, 2 transparent (OpenGL road)
extern double gGridOffset[3];     // offset of the grid, cleared by the view reset

// The names the view code gives the same values.
extern double (&gGridMinimum)[3];       // gGridRange.minimum
extern double (&gGridMaximum)[3];       // gGridRange.maximum
extern double (&gGridPlanePosition)[3]; // gGridRange.origin: where the three planes lie
extern double (&gGridOrigin)[3];        // the working origin behind gGridOriginSlot
extern int16_t& gGridBelowXAxis;        // gGridRangeDownward
extern int16_t& gGridState;             // gGridPlaneFilter

// Recomputes gGridPickTolerance, gCoincidenceTolerance and the view's base scale gZoomBaseScale from the grid
// scale, pitch and precision factor, then updates the zoom scale.
void updateViewScaleTolerances();

// Applies a changed scale or pitch to the view: the range keeps its size on the screen, the
// range origin keeps its pixel, and the previous scale and pitch take the new values.
void applyGridScaleAndPitch();
// The range rescale step of applyGridScaleAndPitch (from the previous scale and pitch).
void rescaleGridRangeForPitch();

// Lays the grid out over the main view's drawing area (steps = size / pitch), origin 0.
void resetGridToView();
void resetGridRangeUpward(const int32_t steps[3]);
void resetGridRangeDownward(const int32_t steps[3]);

// Repairs a scale outside [1e-6, 1e10] or a pitch outside 1..1000 with the defaults and
// zeroes the window origin offsets.
void checkGridSettingsAtStartup();

// Makes the working grid origin the range origin, widening the range to whole steps.
void moveGridOriginToWorkingPoint();

// The grid block of the preferences: defaults, applied to the live values, captured.
void fillDefaultGridPreference(GridPreference* preference);
void applyGridPreference(const GridPreference* preference);
void captureGridPreference(GridPreference* preference);

// a / b rounded to the nearest integer, halves away from zero.
int64_t roundHalfAway(double a, double b);
// x / step truncated toward zero when it lies within +-limit, else x / step itself.
double truncateSteps(double x, double step, double limit);
