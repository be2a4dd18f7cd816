// Highlights of the selection drawn straight onto the main view over its picture, in the
// blue highlight pen and copy mode: node markers, selected curves, selected elements, and
// the selected surface and volume meshes. Called by the redraw of the selection by state,
// the selection modes and the redo routines of mesh generations.
#pragma once

#include <cstdint>

#include "core/records.h"

// One node's marker, a 5 x 5 square outline about its projected pixel, with the current pen
// on the current port; nothing for null.
void drawNodeMarker(const NodeRecord* node);
// The markers of every selected node (node selection mode only); eraseFirst wipes earlier
// overlays by presenting the view buffer first.
void drawSelectedNodeMarkers(bool eraseFirst);
// Every selected curve chain in the highlight pen (curve selection mode only).
void drawSelectedCurvesHighlight(bool eraseFirst);
// The selected elements of the selection state's kind (element selection modes only).
void drawSelectedElementHighlight(bool eraseFirst);

// Shows the selected surface (volume) meshes highlighted: the main view is repainted
// when some mesh of the kind is selected. The flag is passed as 0 by every caller.
void drawSelectedSurfaceMeshHighlight(int16_t flag);
void drawSelectedVolumeMeshHighlight(int16_t flag);
