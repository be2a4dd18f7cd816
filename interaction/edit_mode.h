// The edit-mode machine of the model view and the tool-window command protocol: the one
// current edit mode (set up, stepped by left presses in the view, cleaned up) and the one
// current tool-window command (its code, its clean-up run when another command begins).
// With them the tool-window router, the palette and Edit menu commands, the view frames of
// the coordinate panel and the typed object numbers. One of the headers other folders
// include. Called by the palette, the menu handlers of every subsystem, the view's press
// dispatch and the document commands.
#pragma once

#include <cstdint>

#include "core/defaults.h" // gCurrentModeId, gLastOperationCode
#include "core/edit_modes.h"
#include "platform/types.h"
#include "shell/shell.h"

// ---- Codes --------------------------------------------------------------------------------

// The mode codes (EditModeCode, kEditMode*), gEditMode, gSavedEditMode and gSelectionState
// are in core/edit_modes.h.

// ---- Globals (interaction/interaction_globals.cpp) ----------------------------------------

extern int16_t gModeBeforeCommand;       // edit mode a command opener saved before setting its own
extern int16_t gClipBoxVariant;          // mode 38: 1 clip-box drag, any other value the clip-box face probe
extern int16_t gElementPickKind;         // 1 line, 2 surface, 3 volume elements (modes 16, 17, 18)
extern uint8_t gBoxSelectKind;           // kind of the last rubber-band box; 0 at the start of every press step
extern uint8_t gCursorOnContour;         // the cursor rests on a contour line (cleared when mode 21 starts)
extern int16_t gOrientationDisplayKind;  // Edit > Element Orientation display; 0 after every mode switch

// ---- The edit mode ------------------------------------------------------------------------

// Switches the edit mode to `code`: refuses (0, nothing changed) when `code` is current or
// the results guard declines; otherwise runs the old mode's clean-up, stores the code, runs
// the new mode's set-up, refreshes the palette buttons and returns 1.
uint8_t setEditMode(int16_t code);

// Runs the press step of the current edit mode (a left press in the model view that the
// view gestures declined). Nothing for codes without a step.
void handleViewClickByMode();

// Runs the current mode's clean-up and leaves gEditMode 0 whatever the clean-up did.
void endEditMode();

// Ends the current tool-window command unless `next` (the code of what starts next) is that
// command: its clean-up gets `next`, and closes unconditionally for 0. Then offers the stage
// window its close with `next` (kCloseStagePanel) while it is open.
void endCurrentMode(int16_t next);

// The results guard asked before a geometry mode: 1 when mode `code` may start.
uint8_t confirmGeometryEditAllowed(int16_t code);

// Enters the object selection mode fitting the model's geometric kind; `upper` 1 picks the
// meshes (volume, curve, surface), 0 the level below (surface, node, curve).
void enterObjectSelectMode(uint8_t upper);

// Shows "Wrong object selection command!" titled "Warning" and releases palette button `button`.
void refuseWrongSelectionCommand(int16_t button);

// ---- Routine slots of the modes -----------------------------------------------------------
// The set-up, press-step and clean-up routines belong to the subsystems that own the
// modes; each has a slot here, empty until its owner installs it (an empty slot is reached
// and does nothing). The machine decides which slot runs for which code and in which order.

typedef void (*EditModeRoutine)();

enum EditModeRoutineSlot {
    kBeginCurveDrawMode, kStepCurveDrawMode, kEndCurveDrawMode,             // modes 1-5, -51 (and 91's clean-up)
    kBeginPrimitiveDrawMode, kStepPrimitiveDrawMode, kEndPrimitiveDrawMode, // modes 6-9
    kStepReshapeMode,                                                       // modes 19, 20; 6-9 while reshaping the new primitive
    kBeginNodeSelectMode, kStepNodeSelectMode, kEndNodeSelectMode,          // mode 10
    kBeginCurveSelectMode, kStepCurveSelectMode, kEndCurveSelectMode,       // modes 11, 91
    kBeginPrimitiveSelectMode, kStepPrimitiveSelectMode, kEndPrimitiveSelectMode, // mode 12
    kBeginRegionBoundarySelectMode, kStepRegionBoundarySelectMode, kEndRegionBoundarySelectMode, // mode 13
    kBeginSurfaceMeshSelectMode, kStepSurfaceMeshSelectMode, kEndSurfaceMeshSelectMode, // mode 14
    kBeginVolumeMeshSelectMode, kStepVolumeMeshSelectMode, kEndVolumeMeshSelectMode,    // mode 15
    kBeginElementSelectMode, kStepElementSelectMode, kEndElementSelectMode,             // modes 16-18
    kBeginCurveReshapeMode, kEndCurveReshapeMode,                           // mode 19
    kBeginSurfaceReshapeMode, kEndSurfaceReshapeMode,                       // mode 20
    kPickFaceUnderCursorForSection, kMarkContourLineText, kEndMarkContourMode, // mode 21 of ordinary commands
    kBeginMoveMeshMode, kDragMoveHandle, kEndMoveMeshMode,                  // mode 22
    kBeginRotateMeshMode, kDragRotateHandle, kEndRotateMeshMode,            // mode 23
    kBeginResizeMeshMode, kDragResizeHandle, kEndResizeMeshMode,            // mode 24
    kMarkAllMeshesWhenNoneMarked,                                           // set-up of modes 25-27, first
    kBeginParallelPlanesMode, kStepParallelPlanesMode, kEndParallelPlanesMode,          // mode 25
    kBeginOrthogonalPlanesMode, kStepOrthogonalPlanesMode, kStepOrthogonalPlanesModeGl, kEndOrthogonalPlanesMode, // mode 26
    kEnterClippingMode, kBeginClippingPlaneMode, kStepClippingPlaneMode, kLeaveClippingMode, // mode 27
    kCloseSectionDiagramWindow,                                             // mode 27's clean-up while the section diagram is open
    kBeginMoveGridPlaneMode, kStepMoveGridPlaneMode, kEndMoveGridPlaneMode,             // mode 28
    kBeginResizeGridPlaneMode, kStepResizeGridPlaneMode, kEndResizeGridPlaneMode,       // mode 29
    kEnterClipBoxMode, kDragClipBox, kEndClipBoxMode,                       // mode 38, variant 1
    kBeginClipBoxFaceMode, kTrackClipBoxFace, kEndClipBoxFaceMode,          // mode 38, other variants
    kSelectZoomWindowFrame, kApplyZoomWindow, kEndZoomWindowMode,           // mode 39
    kClearAllSelectionMarks,                                                // mode 80
    kBeginGreenhousePositionMode, kStepGreenhousePositionMode, kClearGreenhousePositionEdit, // mode 81
    kStepGreenhouseMemberSelect,                                            // modes 81 (several spans), 82
    kBeginGreenhouseSectionMode, kClearGreenhouseSectionEdit,               // mode 82
    kBeginGreenhouseClampMode, kStepGreenhouseClampMode, kEndGreenhouseClampMode, // mode 83
    kStepSectionSketchMode, kEndSectionSketchMode,                          // mode 99
    kShowAutoMeshSurfaceCounts, kMarkAutoMeshSurfaceNodes,                  // mode 14 while the Auto Mesh(Volume) surface choice is on
    kCloseDeformedShapePanels,                                              // after every mode switch
    kEditModeRoutineSlotCount
};

// Press guards: true when the guard took the press (the mode's step then does not run).
typedef bool (*EditModeGuard)();

enum EditModeGuardSlot {
    kPickLoadMarkAtCursor,          // selection steps: a load arrow under the cursor makes its load set current
    kToggleAutoMeshSurfaceAtCursor, // mode 14: toggles the surface in the Auto Mesh(Volume) choice
    kIsAutoMeshSurfaceChoiceOn,     // true while the Auto Mesh(Volume) window chooses surfaces (no press taken)
    kIsMultiSpanGreenhouse,         // true when the greenhouse has more than one span (no press taken)
    kIsLightSourceDirectionOn,      // true while Light Source Direction of the greenhouse Graphic menu is on (no press taken)
    kEditModeGuardSlotCount
};

// Services that take a code; the result is used where the slot says so.
typedef int (*EditModeService)(int16_t code);

enum EditModeServiceSlot {
    kSelectViewFrameForMode,       // picks the view frame of mode `code` (result unused)
    kCloseObjectListViewUnlessKept, // closes the Object List View unless mode `code` keeps it (result unused)
    kCloseStagePanel,              // offers the stage window its close before command `code` (result unused)
    kHandleSlopePickMode,          // slip-circle picks of the slope view, kind `code`; 1 when it took the press
    kEditModeServiceSlotCount
};

// Press routines that take the cursor point (client pixels of the window under it) polled
// by the step; true when the routine took the press.
typedef bool (*EditModePointRoutine)(PackedPoint point);

enum EditModePointSlot {
    kPickGreenhouseHandle,  // mode 80: a handle of the greenhouse drawing under the point
    kDragLightSourcePoint,  // mode 80 while the light-source dialog is open
    kDragLightDirection,    // mode 80 while Light Source Direction is on
    kEditModePointSlotCount
};

// Install a routine (null empties the slot); 1, or 0 for a slot out of range.
int installEditModeRoutine(int slot, EditModeRoutine routine);
int installEditModeGuard(int slot, EditModeGuard guard);
int installEditModeService(int slot, EditModeService service);
int installEditModePointRoutine(int slot, EditModePointRoutine routine);

// The routine installed in a slot (null when empty or out of range): a subsystem that adds
// to a mode's routine installs its own and calls the one it found there.
EditModeRoutine installedEditModeRoutine(int slot);

// Run an installed slot from outside the machine (the view's press dispatch runs the section
// picks and the slope picks); an empty slot does nothing (a service then gives 0).
void runEditModeRoutine(int slot);
int runEditModeService(int slot, int16_t code);
bool hasEditModeService(int slot); // the slot holds a service

// ---- Mode 21 by command -------------------------------------------------------------------
// A mouse-driven command runs in mode 21; its press step and its mode clean-up are looked up
// by gCurrentModeId. Commands without an entry get the contour marking of ordinary commands.
// Returns 1, or 0 when the table is full. A null step or clean-up does nothing for that code.
int installCommandPressRoutines(int16_t commandCode, EditModeRoutine step, EditModeRoutine cleanUp);

// ---- The tool-window command protocol -----------------------------------------------------
// A command clean-up gets the code of what starts next: it returns at once when that code
// continues in its window, and closes unconditionally for 0.

typedef void (*CommandCleanUp)(int16_t next);

// Installs the clean-up of command `code` for endCurrentMode; `keptFor` is a further code
// (besides `code` itself) for which the clean-up is skipped, 0 for none. A null clean-up
// removes the entry. Returns 1, or 0 when the table is full.
int installCommandCleanUp(int16_t code, CommandCleanUp cleanUp, int16_t keptFor);

// The opener's half of the protocol: ends the current command with `code`, saves gEditMode
// into gModeBeforeCommand and stores `code` in gCurrentModeId. Returns 0 when `code` was
// current already (the opener then only brings its window to the top), 1 otherwise; the
// opener then opens its window and calls setEditMode with its working mode.
uint8_t beginToolWindowCommand(int16_t code);

// The common shape of a command clean-up once it decided to close: destroys *window (quietly)
// and clears it, clears gCurrentToolPanel when it held the window, stores `code` in
// gLastOperationCode, clears gCurrentModeId, and with `restoreMode` 1 returns to
// gModeBeforeCommand through setEditMode.
void closeToolWindowCommand(int16_t code, WindowHandle* window, uint8_t restoreMode);

// ---- Tool window router -------------------------------------------------------------------
// The router of tool-window commands: every button or control command of a modeless tool
// window or panel comes here with the window's handle and goes to the command that owns
// the window. Called by the panel procedure that all tool windows share.

// A command's handler of its tool window's controls: (window, control id, notification).
typedef void (*ToolWindowHandler)(WindowHandle window, int16_t id, int16_t notification);

// Hands control `id` with `notification` of `window` to the owning command's handler, then
// refreshes the Edit menu state; a null or unknown window is ignored.
void routeToolWindowCommand(WindowHandle window, int16_t id, int16_t notification);

// Registers the handle global of a command's tool window (0 while closed) and the handler
// that gets its controls; registering a handle global again replaces its handler, a null
// handler removes it. Returns 1, or 0 when the table is full or the global is null.
int addToolWindowRoute(const WindowHandle* handleGlobal, ToolWindowHandler handler);

// The handlers of the light-source dialog (gLightSourceDialog) by its kind: 498 the general
// light source, 499 the greenhouse light source; a null handler leaves the kind unhandled.
void setLightSourceHandlers(ToolWindowHandler generalHandler, ToolWindowHandler greenhouseHandler);

// ---- Object information ------------------------------------------------------------------
// The command codes (gCurrentModeId) of the object information panels
// (interaction/object_info.h); ending one of them closes its panel.
const int16_t kModeIdNodeInfo = 501;      // Node Info
const int16_t kModeIdCurveInfo = 502;     // Curve Info
const int16_t kModeIdSurfaceInfo = 503;   // Surface Info
const int16_t kModeIdVolumeInfo = 504;    // Volume Info
const int16_t kModeIdElementInfo = 505;   // Element Info
const int16_t kModeIdPrimitiveInfo = 506; // Primitive Info

// ---- Palette commands ---------------------------------------------------------------------
// The words the main tool palette's commands (app/palette_commands.cpp) share with the
// selection modes, the keyboard and the coordinate fields, and the palettes' sizes.

extern uint8_t gContourMenuRequested; // the contour-quantity popup of "Mark contour" was requested (read by the popup-command handler)
extern int16_t gEnteredFieldIndex;    // index (0-2) of the palette coordinate field entered with Return

const int16_t kStandardPaletteButtons = 39; // buttons of the standard palette
const int16_t kPrePostPaletteButtons = 59;  // buttons of the pre- and post-processor palette

// ---- Edit menu ----------------------------------------------------------------------------
// The Edit menu (menu 402) of the model view: its handler, Undo and Redo of the last
// operation by its code, Clear, Send Behind, Select All, the four "Stick To" snapping
// switches with their check marks, the redo count, and the item states refreshed when the
// menu opens. Called by the menu dispatcher, the menu states and the start-up defaults.

extern int16_t gRedoCount;       // Undo steps that Redo can take back
extern uint8_t gClipboardFilled; // Cut or Copy left objects to paste
extern uint8_t gStickToGrid;         // Edit > "Stick To Grid" (item 24)
extern uint8_t gStickToCurveEnd;     // Edit > "Stick To Curve End" (item 25): the key points
extern uint8_t gStickToNode;         // Edit > "Stick To Node" (item 26): nodes in use
extern uint8_t gStickToControlPoint; // Edit > "Stick To Control Point" (item 27): stored points

// Menu 402's handler: the item at the 1-based position.
void handleEditMenu(int16_t position);
// True when the item at the position runs a command of the program.
bool isEditMenuItemBuilt(int16_t position);

// Undo and Redo of the last operation (gLastOperationCode); Redo only while gRedoCount > 0.
void undoLastOperation();
void redoLastOperation();
// Forgets what Redo could bring back; gRedoCount 0.
void dropRedoData();
// Edit > Clear by the edit mode; true when something was deleted.
bool clearSelectedObjects();
// The selected curves move to the front of the curve table, in their order.
void sendCurvesBehind();
// Each inverts its switch and sets the check mark of its own item.
void toggleStickToGrid();
void toggleStickToCurveEnd();
void toggleStickToNode();
void toggleStickToControlPoint();
// The four Stick To check marks from their switches (the switches are on from start-up).
void checkStickToItems();
// Undo and Redo by the undo state and redo count, Intersect's text by Alt, Send Behind.
void refreshEditMenuState();

// ---- View frames --------------------------------------------------------------------------
// The coordinate panel shows the frame of each edit mode (app/view_frames.cpp, installed as
// the kSelectViewFrameForMode service); the selection modes keep the element numbers it shows.

// The two numbers of the element selection modes shown in the palette's two fields: [0] the
// number of the only selected element within its kind (0 for none or several), [1] its
// table number (-1 for none).
extern double gPickedElementNumbers[2];

// ---- Typed object number ------------------------------------------------------------------
// The number of the one object selected in the current selection mode, shown in the
// palette's number field. Written by the selection routines, read by the coordinate panel.

extern double gTypedObjectNumber; // 1-based number of the one selected object; 0 for none or several

// ---- Object numbers -----------------------------------------------------------------------
// The object numbers of the selection modes: how many objects the current mode counts,
// the selection of object n by the mode's by-number routine (a number typed into the
// palette's number field, or reached by the number steps), and the four number steps of
// the arrow, Home and End keys over the model view. Called by the palette's number-field
// entry and by the keyboard hook.

extern int16_t gNumberStepDirection; // -1 after a step back, +1 after a step forward; 0 after every selection set-up

// The number of objects of the current selection mode: nodes (10), curves (11, 91),
// primitives (12), region boundaries (13), surface meshes (14), volume meshes (15), the
// line elements of the first segment of every curve (16), the elements of every surface
// mesh (17) or volume mesh (18); 1 in any other mode.
int32_t countObjectsForSelectionMode();

// Selects object n of the current selection mode through its by-number routine (which
// answers an invalid number with its own notice); nothing outside the selection modes.
void pickObjectByNumber(int32_t n);

// The number steps (nothing while a file dialog is up): the first object, the last, the
// previous one (wrapping to the last) and the next one (wrapping to the first). With Shift
// held, the first step after a change of direction picks the current object again. Each
// leaves the number picked in the palette field.
void stepToFirstObject();
void stepToLastObject();
void stepToPreviousObject();
void stepToNextObject();
