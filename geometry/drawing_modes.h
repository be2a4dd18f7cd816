// The curve drawing modes of the model view (Line, Circle, Ellipse, Curve, Rectangle and
// the construct-plane points): their shared drawing state (the defining points picked so
// far, the kind of curve, the preview curve), their set-up and clean-up, the menus of the
// kinds, the rubber band, the test for enough points, finishing a curve and the Return key.
// Called by the edit-mode machine, the menu dispatcher, the keyboard hook, the curve
// builders (which read the defining points) and the drawing undo.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "shell/shell.h" // PackedPoint

const int16_t kDefiningPointCapacity = 1000; // defining points of one curve
const int16_t kEditModeDrawLine = 1;         // Line drawing
const int16_t kEditModeDrawCircle = 2;       // Circle drawing (arcs and circles)
const int16_t kEditModeDrawEllipse = 3;      // Ellipse drawing
const int16_t kEditModeDrawCurve = 4;        // Curve drawing (splines and polylines)
const int16_t kEditModeDrawRectangle = 5;    // Rectangle drawing
const int16_t kEditModeConstructPlane = -51; // construct-plane points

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
