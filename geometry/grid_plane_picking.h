// Picking on the grid planes: the quadrant under a window point, the plane point under it
// (an inverse projection by rectangle search, good for every projection of the view), and
// the Move and Resize grid plane modes (edit modes 28 and 29) that change the grid by
// dragging. Called by the edit-mode machine, the snapping and the 3-D cursor.
#pragma once

#include <cstdint>

#include "shell/shell.h" // PackedPoint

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
