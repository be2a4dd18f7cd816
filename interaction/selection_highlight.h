// Highlights of the selection drawn straight onto the main view over its picture, in the
// blue highlight pen and copy mode: node markers, selected curves, selected elements, and
// the selected surface and volume meshes; and their erasing, by showing the picture again.
// Called by the redraw of the selection by state, the selection modes and the redo
// routines of mesh generations.
#pragma once

#include <cstdint>

#include "core/records.h"

// Removes everything drawn straight on the main view: an OpenGL face picture is drawn
// again, a picture held in the view buffer is copied to the window again; else nothing.
void eraseViewOverlays();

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

// The selected shown surface meshes (surface-mesh selection mode only) and the selected
// shown volume meshes (volume-mesh selection mode only), each by its outline; nothing over
// a contour picture of the selected objects.
void drawSelectedSurfaceMeshHighlight(bool eraseFirst);
void drawSelectedVolumeMeshHighlight(bool eraseFirst);
// One surface mesh by the edges of its edge list (a volume mesh: each of its surface
// meshes) in the current pen; off an OpenGL frame with OpenGL on, its nodes are projected
// first.
void drawSurfaceMeshOutline(const SurfaceMeshRecord* mesh);
void drawVolumeMeshOutline(const VolumeMeshRecord* volume);
