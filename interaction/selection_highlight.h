// Highlights of the selected surface and volume meshes in the mesh selection modes,
// redrawn after edits that bring meshes back (Redo of a generation, Undo of a deletion).
#pragma once

#include <cstdint>

// Shows the selected surface (volume) meshes highlighted: the main view is repainted
// when some mesh of the kind is selected. The flag is passed as 0 by every caller.
void drawSelectedSurfaceMeshHighlight(int16_t flag);
void drawSelectedVolumeMeshHighlight(int16_t flag);
