// The drawing modes' defining points that do not come from a mouse press: the hover snap
// that shows, while the mouse moves over the model view, where a press would land (and
// writes that position into the coordinate panel), the typed point taken from the panel's
// fields, the Space key that repeats the last point, the arrow keys that take the hover
// snap into the fields, and the reference point of relative input. Called by the hover
// pick, the palette's field entry and the keyboard hook.
#pragma once

#include <cstdint>

#include "shell/shell.h" // PackedPoint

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
