// The rules every defining point of the drawing modes goes through, whether it came from a
// mouse press, a typed coordinate or the hover search: the pixel catch distance, the test
// against the grid plane under the cursor, and the validation and acceptance of a point into
// gDefiningPoints. Called by geometry/drawing_modes.cpp (presses) and
// geometry/defining_point_input.cpp (typed points, Space and the hover feedback).
#pragma once

#include <cstdint>

#include "core/records.h"
#include "shell/shell.h"

// The larger of the x and y pixel differences between a window point and a model point's
// projection (Chebyshev distance).
int32_t pixelDistanceToPoint(PackedPoint w, const double pos[3]);

// False when the model point lies behind the grid plane point under the cursor (window
// depths, one pixel of slack).
bool isNotBehindGridPoint(const double pos[3], const double gridWindow[3]);

// True when two key points lie at the same place.
bool isSameDefiningPlace(const PointRecord* a, const PointRecord* b);

// False (with a warning beep) when the candidate may not become the next defining point: it
// repeats an earlier point of the step (a point curve from a repeated first point and the
// open-ended Curve mode excepted).
bool validateDefiningPoint(const PointRecord* p);

// Accepts the candidate as the next defining point; true when the step is complete.
// `repeatEndsCurve`: a repeat of the last point ends an open-ended curve (a mouse press with
// Shift or Tab held does not). A candidate in the scratch point becomes a key point (the key
// point at that place when there is one), except the third point of the types whose third
// point only shapes the curve.
bool acceptDefiningPoint(PointRecord* p, bool repeatEndsCurve);
