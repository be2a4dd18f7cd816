// The selection marks of the model objects as one state: clearing every mark at once or by
// kind, whether some curve is selected (read when the Edit menu items are enabled), and the
// collectors and counters that hand the selected objects of a kind to the commands (the mesh
// commands and the move, rotate and resize mesh modes); the redraw and highlight of the
// selection, the picking of objects under the cursor and the region-boundary selection.
// One of the headers other folders include.
#pragma once

#include <cstdint>

#include "core/edit_modes.h"
#include "core/records.h"
#include "model/regions.h"
#include "shell/shell.h"
#include "view/view_redraw.h"

extern uint8_t gCurvesSelected; // some curve carries the selection mark; cleared by the selection set-ups

// Clears the selection marks of all nodes, curves, primitives, elements, surface meshes and
// volume meshes.
void clearAllSelectionMarks();

extern int16_t gCollectedCurveCount; // curves the last collector put into gCurveWorkList

// The selected curves (type code not 0) into gCurveWorkList in table order, then sorted by
// their selection order; sets gCollectedCurveCount.
void collectSelectedCurvesInOrder();
// The same; with requireDivided a selected curve without division nodes stops the
// collection (with the notice when reportRefusal) and the result is false.
bool collectSelectedDividedCurves(bool requireDivided, bool reportRefusal);

// The same with require-divided taken from the Auto Mesh keep-divisions option and the
// refusal always reported.
bool collectSelectedCurvesForAutoMesh();
// The objects of the move, rotate and resize mesh modes by the geometric kind (volume
// meshes, curves in order, or surface meshes, the mesh selections restored first); true
// when the list is not empty.
bool collectObjectsToTransform();
// Every surface (volume) mesh's selection back from the one saved at the last clearing.
void restoreSurfaceMeshSelection();
void restoreVolumeMeshSelection();

extern int32_t gCurveSelectionCounter; // running order number given to a curve when it becomes selected
extern uint8_t gObjectsSelected;       // the selection holds objects (Edit > Cut, Copy, Clear)

extern int16_t gSurfaceWorkCount;             // surface meshes in gSurfaceWorkList
extern CurveRecord** gPrimitiveWorkList;      // selected primitives, collected in table order
extern int16_t gPrimitiveWorkCount;           // entries in use
extern VolumeMeshRecord** gVolumeWorkList;    // selected volume meshes, collected in table order
extern int16_t gVolumeWorkCount;              // entries in use
extern int16_t gCollectedSurfaceMeshCount; // surface meshes the last collector put into gSurfaceWorkList
extern int16_t gCollectedVolumeMeshCount;  // volume meshes the last collector put into gVolumeWorkList

// The selected primitives, surface meshes and volume meshes into their work lists.
void collectSelectedPrimitives();
void collectSelectedSurfaceMeshes();
void collectSelectedVolumeMeshes();
// The number of selected objects of a kind (type-0 curves and primitives never count);
// true when not 0.
bool countSelectedCurves(int32_t* count);
bool countSelectedPrimitives(int32_t* count);
bool countSelectedSurfaceMeshes(int32_t* count);
bool countSelectedVolumeMeshes(int32_t* count);

// Clearing selections: one kind, the kind of gSelectionState, or every kind.
void clearNodeSelection();
void clearCurveSelection();
void clearPrimitiveSelection();
void saveAndClearElementSelection();
void saveAndClearSurfaceMeshSelection();
void saveAndClearVolumeMeshSelection();
void clearSelectionByState();
void clearEverySelection();

// ---- Selection redraw ---------------------------------------------------------------------
// The selection as a whole: its highlight redrawn by the selection state after a picture,
// Edit > Select All dispatched to the current selection mode, the Select All of each object
// kind with the selection rule of one object, and the end of the generic command mode.
// Called by the main view's paint, the redraw dispatcher's overlays, the Edit menu and the
// edit-mode machine.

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

// ---- Selection highlight ------------------------------------------------------------------
// Highlights of the selection drawn straight onto the main view over its picture, in the
// blue highlight pen and copy mode: node markers, selected curves, selected elements, and
// the selected surface and volume meshes; and their erasing, by showing the picture again.
// Called by the redraw of the selection by state, the selection modes and the redo
// routines of mesh generations.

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

// ---- Picking ------------------------------------------------------------------------------
// Picking under the cursor: the node, curve, line element, face or volume element, or render
// face that lies under a window point of the main view, from the window positions the
// projection passes stored. Called by the selection modes, the object search, the hover
// information and the information panels.

extern double gPickedModelPoint[3]; // model point of the last face pick in modes 14, 15, 17, 18, 21
extern uint8_t gIntraSurfaceOnly;   // Intra Surface option: only surfaces used by two or more volumes
extern PackedPoint gLastPickPoint;  // window point of the object picked by the last click of a selection mode

// Nodes.
NodeRecord* pickNodeAtCursor();
NodeRecord* pickNodeAtPoint(PackedPoint point);
NodeRecord* pickElementNodeAtCursor(const ElementRecord* element);
NodeRecord* pickElementNodeAtPoint(PackedPoint point, const ElementRecord* element);
NodeRecord* pickCurveNodeAtCursor(const CurveRecord* segment);
NodeRecord* pickCurveNodeAtPoint(PackedPoint point, const CurveRecord* segment);

// Curves.
CurveRecord* pickCurveAtCursor();
CurveRecord* pickCurveAtPoint(PackedPoint point);
void measureCurveToPick(const CurveRecord* curve);

// Line elements: the nearest below 5 pixels, elements with a property set first.
ElementRecord* pickLineElementAtCursor();
ElementRecord* pickLineElementAtPoint(PackedPoint point);

// Faces and elements.
bool screenPointInElement(const int32_t point[2], const ElementRecord* element, double* bestDepth,
                          int* triangle, double modelPoint[3]);
bool findSurfaceMeshFaceAtScreenPoint(const int32_t point[2], int* meshIndex, int* elementIndex);
bool pickSurfaceMeshFaceAtCursor(int* meshIndex, int* elementIndex);
bool pickSurfaceMeshFaceAtPoint(PackedPoint point, int* meshIndex, int* elementIndex);
bool pickFrontFaceAtScreenPoint(const int32_t point[2], double modelPoint[3], int* meshIndex,
                                int* elementIndex);
ElementRecord* pickElementAtCursor();
ElementRecord* pickElementAtPoint(PackedPoint point, int32_t* number);

// The face of the render face list under a window point, nearest the viewer.
RenderFace* pickRenderFaceAtScreenPoint(const int16_t point[2], double areaCoords[3]);

// ---- Region select ------------------------------------------------------------------------
// The region-boundary selection mode (edit mode 13): regions built from the shown curves are
// picked by click, box, typed number, Select All or double click, highlighted on the view in
// exclusive-or, and the surface mesh a selected region bounds can be deleted. Called by the
// edit-mode machine, the palette's number field, the Edit menu and the hover tracking.

extern RegionRecord* gHoverRegion; // region drawn with the hover highlight, or null

void beginRegionBoundarySelectMode();
void endRegionBoundarySelectMode();
// A mouse press in the mode: box or click selection, then the double-click generate.
void handleRegionSelectClick();
void selectRegionBoundaryByNumber(int32_t n);
void selectAllRegions();
// Sets the mark, or inverts it with Shift held.
void toggleRegionMark(RegionRecord* region);
// The 1-based number of the only selected region into the palette's number field (0 else).
void updateSelectedRegionNumber();

// Picking by window point: the region whose outline holds the point (all five probe pixels)
// and is nearest, never one whose nested region holds it.
RegionRecord* pickRegionAtCursor();
RegionRecord* pickRegionAtPoint(const int32_t point[2], int32_t* index);
uint8_t regionContainsPoint(const RegionRecord* region, const int32_t point[2], double* depth);
uint8_t regionOutlineContainsPixel(const RegionRecord* region, const int32_t point[2], double* depth);
int16_t testOutlinePixel(int32_t x, int32_t y, double* depth);
// Box tests over the boundary display points against the rubber band.
uint8_t isRegionInsideBox(const RegionRecord* region);
uint8_t doesRegionTouchBox(const RegionRecord* region);
// Marks the region under the cursor and runs the Generate step of the running mesh command.
void generateForRegionAtCursor();

// Highlights in exclusive-or on the main view.
void drawSelectedRegions(uint8_t presentFirst);
void setHoverRegion(RegionRecord* region);
void drawRegionHighlight(const RegionRecord* region);
void buildRegionScreenOutline(const RegionRecord* region);
void appendCurveToScreenOutline(CurveRecord* chain, uint8_t forward);

// Deleting the surface mesh a selected region bounds (while a region-meshing command runs).
uint8_t deleteRegionMeshes();
uint8_t markRegionMeshForDeletion(const RegionRecord* region);
// Empties the region, join and joint tables without freeing (model reset).
void resetRegionTables();
// The Edit menu's Undo and Redo in the mode: they do nothing.
void undoRegionSelection();
void redoRegionSelection();
// Trace direction arrow of a join, drawn only while the mesh debug mode is on.
void drawJoinDirectionArrow(const CurveJoin* join, const double point[3], const double direction[3]);
