// The node selection mode (edit mode 10): finite-element nodes marked by a click, a
// rubber-band box or a typed number, shown by square markers on the model view, with
// Edit > Undo and Redo of the selection. Called by the edit-mode machine (set-up, press
// step, end), the palette's number field, the Edit menu and the number steps.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "core/edit_modes.h"

// Set-up of the mode: the node number field, every mark cleared, the nodes renumbered,
// their use counts and window positions refreshed, the selection state 5.
void beginNodeSelectMode();
// One press in the view: a click picks the node under the cursor (a plain click starts a
// new selection, Shift toggles), a box takes the nodes inside it. Returns whether some
// node is selected afterwards.
bool clickNodeSelectMode();
// End of the mode: no edit mode, the panel reset, the node selection dropped and erased.
void endNodeSelectMode();

// Selects node n (1-based) as a click would; "Invalid node number!" outside 1 to the node
// count.
void selectNodeByNumber(int32_t n);

// Edit > Undo: every selected node unselected and remembered; Redo selects the remembered
// nodes again.
void undoNodeSelection();
void redoNodeSelection();

// The node selection cleared after the markers are erased.
void clearNodeSelectionAndErase();
// True when some node carries the selection mark.
bool anyNodeSelected();
