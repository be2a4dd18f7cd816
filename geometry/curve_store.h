// The curve table's trailing store and chain lists: curves moved past the count when no
// mesh keeps them (the undo store of mesh generations and deletions), committed again
// by Redo, and the freeing of a chain's lists before it is remade.
#pragma once

#include "core/records.h"

// Moves every curve with neither keep flag (after marking the curves meshes use) past the
// curve count, from the last to the first.
void detachUnusedCurves();
// Raises the curve count over the non-null slots that follow it, then sizes the table.
void commitTrailingCurves();
// Frees the point array, node list, division points and their list and the line elements
// of every segment of the chain, zeroing their counts; nothing for none.
void freeCurveChainLists(CurveRecord* chain);
