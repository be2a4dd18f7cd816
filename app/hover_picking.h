// The hover pick of the model view: the object of the current selection mode under the
// cursor is highlighted, its number shown in the palette field and its information panel
// filled. Called by the cursor-shape update.
#pragma once

#include <cstdint>

#include "shell/windows.h"

// Picks under the screen point by the current edit mode. Returns 1 when an object is under
// the cursor, 2 for a locked greenhouse member, 0 for none, -1 for the greenhouse modes
// 81-83 when their pick fails. `skipDiagram` leaves the frame-diagram hover steps out.
int16_t hoverPickUnderCursor(PackedPoint point, int skipDiagram);
