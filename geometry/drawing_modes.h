// The drawing modes of geometry/: the mode switch and its mode menus, the mode panels,
// the defining-point input with its coordinate fields and function keys, the line
// constraint menu and panel, the 3-D cursor, Undo and Redo within a drawing, the
// construction-plane frame and the reshaping of a primitive just drawn. The public header
// of geometry/ for the menus, the palettes, the keyboard and the edit modes.
#pragma once

#include <cstdint>

#include "core/edit_modes.h"
#include "core/records.h"
#include "platform/types.h"
#include "shell/shell.h"
#include "view/view_state.h" // gConstructionPlaneActive with the grid state

// ---- drawing modes -----------------------------------------------------------------------
// The curve drawing modes of the model view (Line, Circle, Ellipse, Curve, Rectangle and
// the construct-plane points): their shared drawing state (the defining points picked so
// far, the kind of curve, the preview curve), their set-up and clean-up, the menus of the
// kinds, the rubber band, the test for enough points, finishing a curve and the Return key.
// Called by the edit-mode machine, the menu dispatcher, the keyboard hook, the curve
// builders (which read the defining points) and the drawing undo.

const int16_t kDefiningPointCapacity = 1000; // defining points of one curve

// ---- Drawing state (geometry/drawing_modes.cpp) --------------------------------------------
extern PointRecord* gDefiningPoints[kDefiningPointCapacity + 1]; // key points picked so far; entry count holds the cursor candidate
extern int16_t gDefiningPointCount;  // defining points picked so far
extern int16_t gDrawCurveType;       // type code the mode makes
extern int16_t gDrawPointCount;      // defining points that complete one curve (1000 open-ended)
extern CurveRecord gPreviewCurve;    // the rubber band's curve; type -1 when empty
extern PointRecord* gLastAcceptedPoint; // key point accepted last; null when none
extern int16_t gMarkedPointCount;    // defining points that carry a marker
extern int32_t gPointRedoMark;       // highest defining point count reached in this step
extern int32_t gModeStartCurveCount; // gCurveCount when the mode began
extern int32_t gCurveCountAtStart;   // curves below belong to earlier operations; Redo's high-water mark
extern int32_t gLastDrawnCurveCount; // gCurveCount right after the last curve drawn; -1 none
extern int16_t gCircleKind;          // Circle mode kind 10-14, 16-19 (10 at start-up)
extern int16_t gEllipseKind;         // Ellipse mode kind 21-23 (21)
extern int16_t gSplineKind;          // Curve mode kind 31-36 (31)
extern int16_t gLineConstraint;      // Line mode constraint 0..5 (0 none)
extern double gArcAngle;             // swept angle of the centre and angle arc, degrees
extern double gCircleRadius;         // radius of the centre and radius circle
extern uint8_t gTypedPointPending;   // the last defining point was typed
extern uint8_t gAngleWarningShown;   // the invalid-angle notice was shown for this entry
extern int16_t gRedoDepth;           // Undo steps Redo may take back

// ---- Mode life ------------------------------------------------------------------------------

// Set-up and clean-up of edit modes 1-5 and -51 (the edit-mode machine's slots).
void beginCurveDrawMode();
void endCurveDrawMode();
// The press step of modes 1-5 and -51: picks the next defining point under the cursor
// (snapped to key points, stored points, nodes or the grid), follows the drag, and finishes
// the curve when it has its points.
void pressCurveDrawMode();

// The kind menus (Circle 512, Ellipse 515, Curve 516): store the kind and its panel.
void selectCircleMenuKind(int16_t position);
void selectEllipseMenuKind(int16_t position);
void selectCurveMenuKind(int16_t position);
void setDrawCurveType(int16_t type);

// The rubber band: n defining points (with the candidate past them), m of them marked.
void refreshRubberBand(int16_t n, int16_t m, uint8_t clear, uint8_t snapped);
void drawRubberBand(int16_t n, int16_t m, uint8_t clear, uint8_t snapped);
void drawDefiningPointMarkers(int16_t m, uint8_t snapped);
// Draws the overlays of the drawing in progress over the presented buffer (3-D cursor
// lines and the rubber band of the points picked so far).
void redrawDrawingOverlay();
// While drawing straight into the main view window: the window origin offset on or off.
void setDirectWindowOrigin(uint8_t on);

// True when the defining points make a curve of gDrawCurveType.
bool hasEnoughDefiningPoints();
// Finishes the curve when there are enough points; the Return key; the Redo's finish.
void finishDrawnCurve();
void finishCurveByKey();
void finishRedoneCurve();
// Forget the picked points (the list keeps its entries for Undo); discard also repaints.
void resetPickedPoints();
void discardPickedPoints();

// ---- drawing mode panels -----------------------------------------------------------------
// The small panels of four curve kinds in the drawing modes: "Center & Angle Arc" (the
// angle), "Circle Radius" (the radius), "B-Spline Curve" and "NURBS Curve" (the degree).
// Opened and closed by the drawing modes and their kind menus; their controls come back
// through the tool-window router.

const int16_t kCenterAngleArcPanelTemplate = 487; // "Center & Angle Arc"
const int16_t kCircleRadiusPanelTemplate = 488;   // "Circle Radius"
const int16_t kBSplinePanelTemplate = 489;        // "B-Spline Curve"
const int16_t kNurbsPanelTemplate = 490;          // "NURBS Curve"

extern WindowHandle gCenterAngleArcPanel; // open panel, kNoWindow while closed
extern WindowHandle gCircleRadiusPanel;   // open panel, kNoWindow while closed
extern WindowHandle gBSplinePanel;        // open panel, kNoWindow while closed
extern WindowHandle gNurbsPanel;          // open panel, kNoWindow while closed

void openCenterAngleArcPanel();
// A control of the panel with its notification: 1 "Make Circle"; 2 the Degree field, whose
// typed angle is taken while the user types and checked when the entry ends (the field
// loses the focus, or "Make Circle", which then waits for a good angle).
void handleCenterAngleArcPanel(int16_t id, int16_t notification);
void closeCenterAngleArcPanel();
void refreshCenterAngleArcButton();
void openCircleRadiusPanel();
// The same for the Radius field (any number, no range).
void handleCircleRadiusPanel(int16_t id, int16_t notification);
void closeCircleRadiusPanel();
void refreshCircleRadiusButton();
void openBSplinePanel();
void handleBSplinePanel(int16_t id, int16_t notification);
void closeBSplinePanel();
void openNurbsPanel();
void handleNurbsPanel(int16_t id, int16_t notification);
void closeNurbsPanel();
// Fills the degree list of a B-spline or NURBS panel and selects the present degree.
void fillDegreeCombo(WindowHandle panel);
// A selection change of the degree list (notification 1) sets the degree.
void applyDegreeChoice(WindowHandle panel, int16_t notification);
// Enables the "Make Circle" button of whichever panel is current by the points picked.
void refreshDrawPanelButton();

// ---- defining point input ----------------------------------------------------------------
// The drawing modes' defining points that do not come from a mouse press: the hover snap
// that shows, while the mouse moves over the model view, where a press would land (and
// writes that position into the coordinate panel), the typed point taken from the panel's
// fields, the Space key that repeats the last point, the arrow keys that take the hover
// snap into the fields, and the reference point of relative input. Called by the hover
// pick, the palette's field entry and the keyboard hook.

extern double gHoverSnapPoint[3];              // model point a press at the cursor would take
extern uint8_t gHoverSnapFound;                // gHoverSnapPoint holds a point
extern double gRelativeReferencePoint[3];      // the last accepted or typed point (model frame)
extern double gRelativeReferencePlanePoint[3]; // the same in the construction plane's frame

// The snap search of a press, run for the hover feedback at the main view's client point
// `w`: nearest key point, stored curve or primitive point, node in use, last point of an
// open spline, 3-D cursor point or grid node within the catch distance. Sets
// gHoverSnapPoint and gHoverSnapFound and moves the hover marker; no rubber band, no
// candidate. Nothing for a point with a negative coordinate.
void showHoverSnapAt(PackedPoint w);

// The hover step of edit modes 1-9 and -51 (the hover pick's drawing slot): the screen
// point is taken to the main view, the hover snap runs, and the coordinate panel shows the
// snapped position (the offset from the reference point with relative input) without
// changing the values behind it. Returns 0 (no object is picked in these modes).
int32_t hoverDrawingStep(PackedPoint screenPoint);

// The arrow, Home and End keys in modes 1-5 and 7-9: when a hover snap exists, its
// coordinates become the input point and the fields show it; true when taken.
bool takeHoverSnapPoint();

// The typed coordinates (the input point, or the offset from the reference point with
// relative input) as the next defining point of the drawing mode; the curve is finished
// when the point completes it. A construct-plane step on a construction plane only beeps.
void acceptTypedDrawingPoint();

// The Space key: the point accepted last is taken again (modes 1-5 and -51); a point curve
// or the end of an open spline, or the next point of the step.
void repeatLastAcceptedPoint();

// After each accepted or typed point: with relative input the fields' values become the
// offset from the previous reference point; the point becomes the reference.
void updateRelativeReference();

// ---- function keys -----------------------------------------------------------------------
// The function keys F1 to F11 over the model view: a grid subdivision count in the drawing,
// reshape, move and grid modes, a division count for the selected curves in curve
// selection. Called by the keyboard hook.

// Function key n (1..11): in edit modes 1-9, 19, 20, 22, 24, 28, 30 and -51 the grid
// subdivision count becomes n (the view redrawn when it changed and the grid is shown); in
// curve selection (11) the division count becomes n and the selected curves are divided at
// once, as a whole with Alt held; other modes nothing.
void applyFunctionKey(int16_t n);

// ---- line constraint menu ----------------------------------------------------------------
// The Line menu (menu 511) that the Line drawing mode puts in the bar: the constraint of the
// next straight lines. Only "No Contraint" is in the program; the constrained lines (angle
// to an axis, parallel, normal, tangent or angled to a base curve) come with their tool
// window. Called by the menu dispatcher and the menu states.

// Menu 511's handler: the constraint of the item at the 1-based position.
void lineMenuCommand(int16_t position);
// True for the items whose constraint is in the program.
bool isLineMenuItemBuilt(int16_t position);

// ---- line constraint panel ---------------------------------------------------------------
// The line-constraint tool window of curve drawing ("Line Angled To Axis", "Line Parallel
// to Base", "Line Normal to Base", "Line Tangent to Base"): its handle. Read by the
// edit-mode machine, which counts a base-curve pick as line drawing while it is open.

extern WindowHandle gLineConstraintPanel; // the line-constraint tool window; kNoWindow while closed

// ---- three d cursor ----------------------------------------------------------------------
// The 3-D cursor: a point that Ctrl-drag moves over the grid planes, caught by key points,
// stored points and nodes within the pick distance or else snapped to the grid, drawn with
// lines dropped onto the three grid planes and the subdivision lines of its grid cell.
// Called by the model view's Ctrl press, the drawing modes and the hover repaint.

// Runs the Ctrl-drag until the mouse button is released.
void track3dCursor();
// The Ctrl gesture of the model view: track3dCursor; always true (the press is taken).
bool dragGridCursorWithCtrl();
// Presents the view buffer again and draws the overlays of the 3-D cursor and the drawing.
void refresh3dCursorDisplay();
// The drops from the point onto the three grid planes (3-D cursor on only).
void draw3dCursorLines(const double point[3]);
// The subdivision lines of the grid cell holding the point (subdivision on only).
void drawCellSubdivisionLines(const double point[3]);
// Grows `rect` by the window end points of those lines with a margin of 2 pixels.
void boundCellSubdivisionLines(const double point[3], PlatRect* rect);

// ---- drawing undo ------------------------------------------------------------------------
// Undo and Redo while a curve drawing mode runs: a picked point is dropped or taken back,
// the curve just finished is reopened with its defining points, and earlier curves of the
// mode are set aside past the curve count and counted in again. Called by the Edit menu's
// Undo and Redo when the last operation was a drawing step, and by the drawing press.

// Edit > Undo in a drawing mode; a warning beep when there is nothing to undo.
void undoDrawingStep();
// Edit > Redo in a drawing mode; a warning beep when there is nothing to redo.
void redoDrawingStep();
// A new click after an Undo: the points past the count can no longer be redone.
void truncateDrawingRedo();
// Undo of the curve-generating commands that record their start count.
void undoCurveGeneration();

// ---- construction plane state ------------------------------------------------------------
// Whether drawing and picking work in a construction plane's local frame: set while a plane
// other than the model's own frame is current. Read by the coordinate panel and the input.


// ---- primitive reshape state -------------------------------------------------------------
// Whether the surface primitive just drawn is being reshaped: while set, a press in the
// primitive drawing modes reshapes it instead of drawing a new one. Set by primitive
// drawing, read by the edit-mode machine.

extern uint8_t gReshapingNewPrimitive; // 1 while the primitive just drawn takes the presses of modes 6-9
