// The object information panels of the model view: Node, Curve, Primitive, Surface,
// Volume and Element Info, each a modeless panel with an opener, a fill routine, a control
// handler (reached through the tool-window router) and a close routine under its own
// command code; the renumbering of objects by their number fields; the moves of the Node
// Info node (typed coordinates, a drag in the node selection mode) with their Undo and
// Redo. One of the headers other folders include. Called by the selection modes, the Edit
// menu, the panel close dispatch and start-up (installObjectInfoPanels).
#pragma once

#include <cstdint>

#include "core/records.h"
#include "platform/types.h"

// ---- Panels, current objects and saved state (interaction/object_info_panels.cpp) ------------

// Dialog templates of the panels.
const int16_t kNodeInfoTemplate = 310;
const int16_t kCurveInfoTemplate = 320;
const int16_t kPrimitiveInfoTemplate = 325;
const int16_t kSurfaceInfoTemplate = 330;
const int16_t kVolumeInfoTemplate = 340;
const int16_t kElementInfoTemplate = 350;

extern WindowHandle gNodeInfoPanel;      // Node Info (dialog 310); kNoWindow while closed
extern WindowHandle gCurveInfoPanel;     // Curve Info (dialog 320)
extern WindowHandle gPrimitiveInfoPanel; // Primitive Info (dialog 325)
extern WindowHandle gSurfaceInfoPanel;   // Surface Info (dialog 330)
extern WindowHandle gVolumeInfoPanel;    // Volume Info (dialog 340)
extern WindowHandle gElementInfoPanel;   // Element Info (dialog 350)

extern NodeRecord* gInfoNode;              // the node Node Info shows; null when none
extern CurveRecord* gInfoCurve;            // the curve (first segment) Curve Info shows
extern CurveRecord* gInfoPrimitive;        // the primitive Primitive Info shows
extern SurfaceMeshRecord* gInfoSurfaceMesh; // the surface mesh Surface Info shows
extern VolumeMeshRecord* gInfoVolumeMesh;  // the volume mesh Volume Info shows
extern ElementRecord* gInfoElement;        // the element Element Info shows

extern int32_t gInfoOpeningIndex;        // 0-based table index of the object when its panel opened
extern double gInfoOpeningCoords[3];     // the Node Info node's coordinates when opened or switched to
extern int16_t gModeIdBeforeNodeInfo;    // gCurrentModeId when Node Info entered its code
extern int16_t gCurveInfoDivisionCount;  // the division count Curve Info shows
extern uint8_t gElementNumberNoticeShown; // Element Info showed its invalid-number notice (once a run)
extern int32_t gInfoRedoIndex;           // the Node Info node's index kept by Undo for Redo
extern double gInfoRedoCoords[3];        // its coordinates kept by Undo for Redo

// Registers the templates, the tool-window and close routes and the command clean-ups of
// the panels, and joins them to the selection modes and the Edit menu, wrapping the
// routines installed before it. Called by installServices after the other installs; a
// second call wraps only what was installed anew since the first.
void installObjectInfoPanels();

// The palette's number entry of the selection modes: object n selected as before, then
// shown in the open panel of its kind (installed by installServices in place of the plain
// number selection).
void pickObjectByNumberWithInfo(int32_t n);
// The open panel of the current selection mode shows the one selected object.
void showTypedObjectInInfoPanel();
// The Object List View's object (kind 1 curve, 2 surface mesh, 3 volume mesh; 1-based
// table number) in its panel: shown when the panel is open, opened first when `open` is
// set. Returns 1 when an information panel is open afterwards.
int showListedObjectInfoPanel(int16_t kind, int32_t number, uint8_t open);

// Openers (nothing for a null object): make the object current, end the current command
// with the panel's code, open or raise the panel and fill it.
void openNodeInfo(NodeRecord* node);
void openCurveInfo(CurveRecord* curve);
void openPrimitiveInfo(CurveRecord* primitive);
void openSurfaceInfo(SurfaceMeshRecord* surfaceMesh);
void openVolumeInfo(VolumeMeshRecord* volumeMesh);
void openElementInfo(ElementRecord* element);

// Fill routines: nothing while the panel is closed or for a null object. Controls are
// enabled only for a selected object (a previewed one shows disabled).
void fillNodeInfo(NodeRecord* node);
void fillCurveInfo(CurveRecord* curve, uint8_t bringToFront);
void fillPrimitiveInfo(CurveRecord* primitive);
void fillSurfaceInfo(SurfaceMeshRecord* surfaceMesh, uint8_t bringToFront);
void fillVolumeInfo(VolumeMeshRecord* volumeMesh, uint8_t bringToFront);
void fillElementInfo(ElementRecord* element);

// Control handlers: every command of the panel, whatever its notification.
void handleNodeInfoCommand(int16_t id);
void handleCurveInfoCommand(int16_t id);
void handlePrimitiveInfoCommand(int16_t id);
void handleSurfaceInfoCommand(int16_t id);
void handleVolumeInfoCommand(int16_t id);
void handleElementInfoCommand(int16_t id);

// Close routines: destroy the panel and leave its command code (Node Info returns to the
// code in force before it).
void closeNodeInfo();
void closeCurveInfo();
void closePrimitiveInfo();
void closeSurfaceInfo();
void closeVolumeInfo();
void closeElementInfo();

// ---- Renumbering (interaction/object_info_numbers.cpp) -------------------------------------
// Moves the object to the 0-based index of its table: the objects between its old and new
// places shift by one; the table is renumbered. Nothing for an index out of the table.
void moveNodeToNumber(NodeRecord* node, int32_t index);
void moveCurveToNumber(CurveRecord* curve, int32_t index);
void movePrimitiveToNumber(CurveRecord* primitive, int32_t index);
void moveSurfaceMeshToNumber(SurfaceMeshRecord* surfaceMesh, int32_t index);
void moveVolumeMeshToNumber(VolumeMeshRecord* volumeMesh, int32_t index);
void moveElementToNumber(ElementRecord* element, int32_t index);

// ---- Node Info moves (interaction/node_info_moves.cpp) -------------------------------------

const int kMaxCurvesAtMovedNode = 30; // curves that may end at a moved node

// Lists the curves (first segments) that end at the node; true when the node may move.
// Refusals show their notice: the node inside a curve's node list, more than 30 curves,
// or any merged curve in the model.
bool collectCurvesAtMovedNode(NodeRecord* node, CurveRecord** curves, int* count);
// Makes the listed curves' ends at the node follow it; 1, or 0 after "Unmatching node!".
int reshapeCurvesAtNode(NodeRecord* node, CurveRecord** curves, int count);
// Smooths the curves' sub-grid points and the surface meshes' sub-grid around a moved node.
void followNodeWithShapePoints(NodeRecord* node);
// Marks (word2 = 1) the fixed points of a set of sub-grid triangles: every point on a node
// and both ends of every edge that no other triangle of the set shares.
void markFixedNetPoints(SubTriangle* const* triangles, int count);
// Node Info's typed coordinate: axis 0..2 of the Node Info node takes the value when the
// move is allowed. True when the node moved.
bool moveNodeInfoNodeTo(int axis, double value);
// A press in the node selection mode while Node Info is open: true when it was on the Node
// Info node and the node was dragged until the release.
bool dragNodeInfoNode(NodeRecord* node);
// Undo and Redo of Node Info's moves: back to the number and coordinates of the opening,
// and forward to those Undo kept.
void undoNodeInfoEdit();
void redoNodeInfoEdit();
// The Element Stiffness window follows a moved node of its element (educational view).
void refreshElementWindowForNode(NodeRecord* node);
// Edit > Undo and Edit > Redo in the node selection mode while Node Info is open; true when
// they took the command (the Edit menu's own Undo and Redo run otherwise).
bool undoByMode();
bool redoByMode();
