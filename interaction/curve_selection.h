// The curve selection mode (edit mode 11, and the base-curve pick 91 of the line
// constraints): curves marked by a click, a rubber-band box (dragged down: the curves
// wholly inside; dragged up: also those crossing it) or a typed number, drawn in the
// highlight pen, with Edit > Undo and Redo of the selection. Called by the edit-mode
// machine, the palette's number field, the Edit menu and the number steps.
#pragma once

#include <cstdint>

#include "core/records.h"

// Set-up of modes 11 and 91: the curve number field, the selection order restarted, every
// mark cleared, the curves' active flags refreshed, the selection state 1.
void beginCurveSelectMode();
// One press in the view: a box when the mouse is dragged, else the curve under the cursor.
// A plain press starts a new selection, Shift toggles.
void clickCurveSelectMode();
// End of mode 11: no edit mode, the panel reset, the curve selection dropped and erased,
// the curve records left past the table count freed.
void endCurveSelectMode();

// Selects curve n (1-based) as a click would; a number outside 1 to the curve count
// selects nothing, silently.
void selectCurveByNumber(int32_t n);

// Edit > Undo: every selected curve unselected and remembered; Redo selects the
// remembered curves again.
void undoCurveSelection();
void redoCurveSelection();

// The curve selection cleared after its highlight is erased.
void clearCurveSelectionAndErase();
// True when some curve (type code not 0) is selected.
bool anyCurveSelected();
