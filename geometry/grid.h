// The drawing grid and its planes: the grid scale and the fit of the grid to the view, the
// plane switches and the plane picking, the Grid Setting dialog, the subdivision keys, the
// grid planes of the 3-D view and snapping to the grid. The public header of geometry/ for
// the views, the palettes and the keyboard.
#pragma once

#include <cstdint>

#include "interaction/edit_mode.h" // the Stick To switches
#include "platform/types.h"
#include "shell/shell.h"
#include "view/view_state.h"       // the grid box and the plane switches

// ---- grid scale --------------------------------------------------------------------------
// The drawing grid's state: the step length in model units (scale) and in pixels (pitch),
// the grid range with its origin, the working origin, the 3-D cursor point, the axis and
// thick-line settings, and the tolerances derived from scale and pitch. Also the grid's
// reset to the main view, the applying of a changed scale or pitch, the start-up check and
// the grid block of the preferences. Called by the Grid Setting dialog, the model reset,
// the view code, the grid planes, the snapping and the drawing modes.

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
extern double gGridCursorPoint[3]; // last snapped 3-D cursor position
extern int16_t gGridAxisColours[3]; // X, Y, Z axis colour codes (1 blue, 2 red, 3 grey, 4 green)
extern int16_t gGridShowAxis;     // coordinate axes drawn on the planes
extern int16_t gGridAxisShape;    // 0 line, 1 shaded bar
extern int16_t gGridAxisThickness; // axis thickness in pixels
extern int16_t gGridThickInterval; // thick line every so many steps from coordinate 0; 0 none
extern int16_t gGridTransparency; // 0 translucent, 1 opaque, 2 transparent (OpenGL road)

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

// ---- grid plane switches -----------------------------------------------------------------
// The switches of the drawing grid's display: the grid shown, the three grid planes and the
// 3-D cursor, with the commands that show, hide, save and restore them around other work
// (the palette's toggle buttons, the drawing and selection modes, the camera view and the
// construction planes). Read by the palette rules, the redraw and the point snapping.

extern uint8_t gAutoGridSwitching; // lets toggleGridSuppression and setGridSuppressedFlag act

// flag 1 hides the grid, 0 shows it; redraws only when the flag changed; nothing at all
// while gAutoGridSwitching is clear.
void toggleGridSuppression(int16_t flag);
// The same change without a redraw.
void setGridSuppressedFlag(int16_t flag);
// Set or clear gGridShown whatever gAutoGridSwitching says; redraw when asked and changed.
void showDrawingGrid(int16_t redraw);
void hideDrawingGrid(int16_t redraw);
// Inverts gGridShown and redraws.
void toggleGridShown();

// The palette's toggle buttons 30 to 33.
void toggle3dCursor();
void toggleXyGridPlane();
void toggleYzGridPlane();
void toggleZxGridPlane();

// The flag of plane k (0 XY, 1 YZ, 2 ZX); false for another index.
bool isGridPlaneShown(int k);
// Non-zero: saves the argument and the three plane flags and clears the flags; 0 restores them.
void saveOrRestoreGridFlags(int16_t save);
// Around a construction plane: save the range, the working origin and the five flags, and
// put them back (with `buttons` set, the tool buttons 31, 32, 33 and 30 follow).
void saveGridStateForPlane();
void restoreGridStateAfterPlane(int16_t buttons);
// The plane flags as saved at the start of a drag or a construction plane (XY, YZ, ZX).
void getSavedPlaneFlags(uint8_t flags[3]);

// ---- grid plane picking ------------------------------------------------------------------
// Picking on the grid planes: the quadrant under a window point, the plane point under it
// (an inverse projection by rectangle search, good for every projection of the view), and
// the Move and Resize grid plane modes (edit modes 28 and 29) that change the grid by
// dragging. Called by the edit-mode machine, the snapping and the 3-D cursor.

extern int16_t gPickedQuadrant;        // quadrant found by the last findFrontGridQuadrant
extern int16_t gPickedQuadrantAxes[3]; // its in-plane axes p, s and its normal axis
extern int32_t gGridDragStep;          // drag threshold in pixels (zoom factor x pitch x 0.5)
extern uint8_t gDraggingGridPlane;     // the button is held in mode 28 or 29

// The front quadrant under the window point; -1 when none.
int findGridQuadrantAtCursor(PackedPoint point);
int findFrontGridQuadrant(PackedPoint point);
// True when the window point lies in quadrant q's projected quadrilateral.
bool isPointInGridQuadrant(PackedPoint point, int q);
// The model point of quadrant q's plane under the window point: 0 none (or q out of
// 0..11), 1 found outside the grid range, 2 found inside it.
int pickGridPlanePoint(PackedPoint point, int q, double out[3]);

// The axis of the largest change between two model points and the change in whole grid
// steps; false when it is within a tenth of a step.
bool gridDisplacementAlongAxis(const double a[3], const double b[3], int* axis, double* displacement);
// The drag steps; each returns whether the grid changed.
bool moveGridPlaneOneStep(PackedPoint from, PackedPoint to, int q);
bool translateGridBox(PackedPoint from, PackedPoint to, int q);
bool resizeGridBox(PackedPoint from, PackedPoint to, int q);

// Edit modes 28 ("Move grid plane") and 29 ("Resize grid plane").
void beginMoveGridPlaneMode();
void pressMoveGridPlaneMode();
void endMoveGridPlaneMode();
void beginResizeGridPlaneMode();
void pressResizeGridPlaneMode();
void endResizeGridPlaneMode();

// ---- grid setting dialog -----------------------------------------------------------------
// The Grid Setting dialog (template 501, View > "Grid Setting..."): scale, pitch, thick
// lines, coordinate axes, subdivision, origin and range and plane transparency. Its command
// handler also serves the Preferences sheet's Grid page. Called by the View menu and the
// Preferences sheet.

const int32_t kGridSettingDialog = 501; // template of the Grid Setting dialog

extern GridPreference gGridSettingBackup; // live settings captured when the dialog opens
extern double gGridDialogRange[9];        // X min, origin, max, Y min, origin, max, Z min, origin, max (controls 31-39)

// View > "Grid Setting...": runs dialog 501 modally over the frame window.
void openGridSettingDialog();
// The dialog's handler: id -1 initialisation, -2 after the end, else a control id. Returns
// 1 (close: accepted), -1 (close: cancelled) or 0 (stay open).
int applyGridSettings(WindowHandle dialog, int32_t id);
// Writes the live settings into the controls (origin and range only while the dialog runs).
void fillGridSettingDialog(WindowHandle dialog);
// Clamps the dialog's range values to their origins, with one notice when any changed.
void clampGridRangeToOrigin();
// Copies the dialog's values into gGridRange and the origin into the working origin.
void storeGridRangeFields();
// Copies gGridRange into the dialog's values.
void loadGridRangeFields();

// ---- grid subdivision --------------------------------------------------------------------
// The subdivision of the drawing grid's step: the "SubDivision" count and check box of
// the Grid Setting dialog. The function keys of the keyboard switch the option and set
// the count; point snapping reads both.

extern int16_t gGridSubdivisions; // number of subdivisions of one grid step ("SubDivision" field)
extern uint8_t gGridSubdivisionOn; // snapping to the subdivisions is in use ("SubDivision" check box)

// ---- grid planes -------------------------------------------------------------------------
// The grid planes through the grid origin: their nineteen reference points, the twelve
// quadrants (four per plane), the back-to-front draw list and the drawing of a quadrant
// with its fill, grid lines, thick lines, coordinate axes and labels, and the rulers along
// the window edges. Called by the view's picture routines, the plane picking and snapping.

extern int16_t gQuadrantScreenCorners[12][4][3]; // window x, y, depth of each quadrant corner (+1, truncated)
extern double gQuadrantDepths[12];              // screen depth of each quadrant's outer corner
extern int16_t gQuadrantDrawList[12];           // quadrants to draw, back to front; -1 past the last
extern uint8_t gGridRulersOn;                   // rulers wanted (1 from start-up)
extern uint8_t gRulersDrawn;                    // rulers drawn in the last frame
extern int32_t gRulerMarker[2];                 // last ruler marker position; -10000 when none

// Reference point `point` (0..18) of the grid in model coordinates.
void gridReferencePoint(int point, double out[3]);
// Corner `corner` (0..3) of quadrant q as a reference point number.
int gridQuadrantCorner(int q, int corner);
// The in-plane axes and the normal axis of quadrant q.
void quadrantAxes(int q, int16_t axes[3]);

// Projects the reference points into gQuadrantScreenCorners and the depths.
void computeGridReferencePoints();
void computeQuadrantDepths();
// Builds gQuadrantDrawList from the shown planes and the depths.
void sortGridQuadrants();
// Recomputes the screen corners and depths (and the grid colours) before a drawing.
void refreshGridDisplay();

// Draws the grid planes into the current port; resets the ruler markers when hidden.
void updateGridPlanes();
void drawGridQuadrant(int q);
// One grid line of plane `plane` at step index `index` from model point `from` to `to`.
void drawGridLine(int plane, int64_t index, const double from[3], const double to[3]);
void drawGridAxisSegment(const double from[3], const double to[3], int end);
void drawGridAxisLabels(int q);
void drawGridAxisLabel(int axis);
void drawGridRulers();
// Erases the previous ruler marker and, with `show` and a point, draws the new one.
void moveRulerMarkers(int16_t show, const double* point);

// ---- snap to grid ------------------------------------------------------------------------
// Snapping of picked window points to the drawing grid: the plane point under the cursor
// rounded to the grid, its subdivisions or a fine fraction of a step that follows the
// cursor, and to the origin lines when nearer; the grid planes following a drawing drag.
// Called by the drawing modes, the 3-D cursor, the reshape drags and the point picks.

extern int16_t gGridSnapPlaneIndex;  // quadrant of the last point placed by a drawing mode; -1 none
extern uint8_t gGridChangedInDrag;   // the planes or the range changed during a drawing drag
extern uint8_t gLastPlaneFlags[3];   // XY, YZ, ZX as autoAdjustGridPlanes last left them

extern const int16_t kNiceDivisions[12]; // 1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000

// The 3-D cursor's snap: 1 with a point (window pixels and model point), 0 when no plane
// lies under the cursor. *quadrant: the quadrant in use, -1 to look it up (set to -1 and 0
// returned when the point has left it). *stuck: set when the point landed on a grid node.
int snapPointToGrid(PackedPoint point, int16_t* quadrant, int32_t window[2], double model[3], uint8_t* stuck);
// The drawing modes' snap: keeps the quadrant once chosen, accepts points outside the
// range, and lets the grid planes follow the point.
int snapDrawingPointToGrid(PackedPoint point, int16_t* quadrant, int32_t window[2], double model[3],
                           uint8_t* stuck);
// The unrounded plane point under the cursor as window x, y and depth; true inside the range.
bool pickPlanePointAsWindowPoint(PackedPoint point, int16_t* quadrant, double out[3]);
// Switches the planes and grows the range so that the grid follows a drawing drag.
void autoAdjustGridPlanes(int quadrant, int p, int s, int normal, const double point[3]);
