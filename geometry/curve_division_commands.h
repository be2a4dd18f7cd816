// The user's commands over the division of the selected curves: Divide with the current
// count and weights, Divide as a whole (the count spread over the selection by length),
// Undivide, Reverse (the weights of each curve swapped), Divide Smart (sizes taken from the
// divided curves around), the quick redraw of the selected curves, and the selection flags
// they read. Each command leaves curves that a mesh uses as they are. Called by the Divide
// menu, the Curve Division window and the digit keys of the curve selection mode.
#pragma once

#include <cstdint>

#include "core/records.h"

extern uint8_t gSelectedCurvesDivided; // a selected curve carries division nodes

// gCurvesSelected and gSelectedCurvesDivided from the selection, in the curve drawing modes
// 1-5 and the curve selection mode 11; both cleared in any other mode.
void refreshCurveSelectionFlags();

// Divide: every selected free curve gets gDivisionCount divisions with the weights
// gDivisionStartWeight : gDivisionEndWeight.
void redivideCurvesCommand();
// Divide as a whole: gDivisionCount divisions spread over the selected free curves by length.
void redivideSelectedCurves();
// Undivide: the divisions of every selected free curve removed.
void undivideSelectedCurves();
// Reverse: each selected free curve keeps its count and gets its weights swapped.
void reverseSelectedCurveGrading();
// Divide Smart: every selected undivided free curve divided so that its end sizes match the
// divisions of the divided curves around it.
void smartDivideSelectedCurves();
// One curve by the smart estimate; true when divided.
bool smartDivideCurve(CurveRecord* curve);
// Divides every selected free curve at its defining points: nodes at the vertices of its
// line and polyline segments; a segment whose points are not on it (arc, spline, ellipse)
// gets one equal part per span between its points.
void divideCurvesByControlPoints();

// The selected free curves drawn again into the view buffer and highlighted on the window.
void redrawSelectedCurveDivisions();
void drawSelectedCurveDivisions();
