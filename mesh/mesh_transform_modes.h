// The move, rotate and resize mesh modes (edit modes 22, 23 and 24): the selected meshes
// (volume meshes in volume models, curves in line-element models, surface meshes in the
// others) are moved, turned and scaled by dragging the edges of the clip box around them,
// or by the values typed into the palette's move, rotation and scale fields. Before
// anything moves, the selection is torn loose from the unselected objects. Called by the
// edit-mode machine (set-up, press step, clean-up) and by the palette's field entry.
#pragma once

#include <cstdint>

// ---- State (mesh/mesh_transform_modes.cpp) ------------------------------------------------
// The values themselves (gMoveDistance, gObjectAngles, gObjectScales) are in mesh_menu.h.

extern uint8_t gMoveActive;   // mode 22 was set up with objects to move; its clean-up runs
extern uint8_t gRotateActive; // the same for mode 23
extern uint8_t gResizeActive; // the same for mode 24
extern double gMeshRotation[3][3]; // accumulated rotation of mode 23 (identity at set-up)
extern double* gMovingNodeOrigins; // 3 doubles per moving node, table order; null outside the modes
extern int32_t gMovingNodeCount;   // nodes that move

// ---- The modes ----------------------------------------------------------------------------
// Set-ups: with nothing selected the notice "No objects are selected!" and the object
// selection mode (the mode is not entered, false). Otherwise the selection is detached,
// the box built and drawn, the transformation reset and the node positions saved.
bool beginMoveMeshMode();
bool beginRotateMeshMode();
bool beginResizeMeshMode();
// Press steps: a press within 10 pixels of a shown box edge drags it until the release;
// the nodes take their new positions at the release.
void dragMoveHandle();
void dragRotateHandle();
void dragResizeHandle();
// The typed values: the nodes recomputed from their saved positions, the view redrawn.
// Nothing unless the matching mode was set up.
void applyTypedMove();
void applyTypedRotation();
void applyTypedResize();
// Clean-ups: nothing unless the mode was set up; the saved positions freed, the panels
// reset, the box wiped from the window.
void endMoveMeshMode();
void endRotateMeshMode();
void endResizeMeshMode();

// ---- Detaching ----------------------------------------------------------------------------

// Volume models: each boundary surface mesh that a selected volume mesh shares with an
// unselected one is copied, and the copy takes its place in the selected volume.
void detachSharedSurfaceMeshes();
// Each node that the moving objects share with unselected objects of the same kind is
// copied, and the moving objects take the copy. Leaves the moving nodes listed.
void detachSharedNodes();
// Multi-stage models: each stage's surface mesh and curve lists follow its volume meshes.
void rebuildStageObjectLists();
// Volume models: the surface meshes shown are exactly those of the shown volume meshes.
void markSurfacesOfShownVolumes();

// The moving nodes from their saved positions: moved by gMoveDistance, turned by the
// rotation about the box centre, or scaled by gObjectScales about it.
void applyMoveToNodes();
void applyRotationToNodes(const double rotation[3][3]);
void applyResizeToNodes();
