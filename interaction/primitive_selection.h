// The surface primitive selection mode (edit mode 12) and the picking of a point on the
// surface primitives: a click resolved by a subdividing search of each primitive's
// parameter rectangle, boxes, typed numbers, Select All, Undo and Redo of the selection and
// its highlight. Called by the edit-mode machine, the palette's number field, the Edit menu,
// the reshape mode and the meshing over a primitive.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "shell/shell.h"

const int16_t kSelectionStatePrimitives = 7; // gSelectionState: surface primitives

// ---- Picking a point on a primitive ---------------------------------------------------------

extern int32_t gPrimitivePickPixel[2];        // window pixel the search looks for
extern double gPrimitiveHitDepth;             // best window depth of the primitive being searched (-1e29 none)
extern double gPrimitiveHitWindowPoint[3];    // window x, y and depth of that best hit
extern double gPrimitiveHitParams[2];         // its surface parameters u, v
extern double gPickSurfaceParams[2];          // u, v of the winning hit of the last pick over all primitives

// The primitive under the view's cursor (gPickCursorPoint is set to the cursor first).
CurveRecord* pickPrimitiveAtCursor();
// The primitive whose surface passes nearest the viewer under `point`, or null (the point
// is then unchanged); a hit moves the point onto the surface point found.
CurveRecord* pickPrimitiveAtPoint(PackedPoint& point);
// True when the shown, drawn primitive passes near gPrimitivePickPixel; the hit is in the
// gPrimitiveHit* globals.
bool pickPointOnPrimitive(const CurveRecord* primitive);
// The recursive search of the parameter rectangle [a, b] x [c, d] at `depth`; true when a
// hit (better or not) was found.
bool subdividePrimitivePick(const CurveRecord* primitive, double a, double b, double c, double d, int16_t depth);

// ---- Selection mode -------------------------------------------------------------------------

extern CurveRecord* gPickedPrimitive;     // primitive picked by the last click, null after a box or an empty click
extern int32_t gPrimitiveSeedPixel[2];    // window pixel of the last successful pick
extern double gPrimitiveSeedParams[2];    // its surface parameters

void beginPrimitiveSelectMode();
void clickPrimitiveSelectMode();
void endPrimitiveSelectMode();
// The full typed-number step (Shift unselects a selected primitive; "Invalid primitive
// number!" outside 1..count; the label of the only selected primitive).
void selectPrimitiveByTypedNumber(int32_t number);
void selectAllPrimitives();
void undoPrimitiveSelection();
void redoPrimitiveSelection();
// With Shift a selected primitive is unselected (its Undo memory cleared), otherwise selected.
void togglePrimitiveSelection(CurveRecord* primitive);
// clearPrimitiveSelection with the pick state and the highlight erased first.
void clearPrimitiveSelectionAndErase();
// The selected primitives painted light blue with their outline in black (mode 12 only).
void drawSelectedPrimitiveHighlight(bool eraseFirst);
// The 1-based number of the only selected primitive into the palette's number, else 0.
void updatePickedPrimitiveNumber();
// Index of the first primitive wholly inside the last rubber band, -1 when none.
int32_t firstPrimitiveInRubberBand();
// Window pixel where the primitive's label goes.
void primitiveLabelPoint(CurveRecord* primitive, int32_t out[2]);
// Box tests of a primitive's traced surface against the last rubber band.
bool isPrimitiveInsideRubberBand(const CurveRecord* primitive);
bool primitiveCrossesRubberBand(const CurveRecord* primitive);
// Whether the primitive remembers being unselected by Undo or a Shift click (Redo selects it).
bool isPrimitiveUndoCleared(const CurveRecord* primitive);

// Puts the mode's routines into the edit-mode machine and the picked-primitive redraw slot.
void installPrimitiveSelection();
