// The selection as a whole: its highlight redrawn by the selection state after a picture,
// Edit > Select All dispatched to the current selection mode, the Select All of each object
// kind with the selection rule of one object, and the end of the generic command mode.
// Called by the main view's paint, the redraw dispatcher's overlays, the Edit menu and the
// edit-mode machine.
#pragma once

#include <cstdint>

#include "core/records.h"

// Draws the highlight of the current selection by gSelectionState over the view; on
// OpenGL the edge colour mode shows the highlight colour while it draws.
void redrawSelectionByState();
// After the main view painted itself: the highlight again in the selection modes (10-18,
// 80-83 and 91).
void redrawSelectionAfterPaint();
// In edit modes 12 and 13, the selected region boundaries drawn again (state 8).
void redrawPrimitiveOrBoundarySelection();

// Edit > Select All by the edit mode: nodes (10), curves (11), region boundaries (13),
// surface meshes (14), volume meshes (15), elements (16-18); nothing in other modes.
void selectAllInCurrentMode();

// The selection rule of one object: with Shift held a selected object is unselected, in
// every other case it is selected. Nodes of nothing shown and hidden or inactive curves
// are left alone; a curve takes the next selection order number.
void toggleNodeSelection(NodeRecord* node);
void toggleCurveSelection(CurveRecord* curve);
// Meshes: with Shift the selection is inverted, otherwise set.
void toggleSurfaceMeshSelection(SurfaceMeshRecord* mesh);
void toggleVolumeMeshSelection(VolumeMeshRecord* mesh);

// Select All of each kind: the rule applied to every object, the highlight redrawn, the
// picked number and the palette values refreshed.
void selectAllNodes();
void selectAllCurves();
void selectAllElements();
void selectAllSurfaceMeshes();
void selectAllVolumeMeshes();

// The number of the only selected object of the kind into the palette's number (0 for
// none or several); elements also give the table number.
void updatePickedNodeNumber();
void updatePickedCurveNumber();
void updatePickedElementNumber();

// End routine of the generic command mode (21): no edit mode, the view buffer shown again.
void endGenericCommandMode();
