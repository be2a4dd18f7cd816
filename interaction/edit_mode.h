// The edit-mode machine of the model view and the tool-window command protocol: the one
// current edit mode (set up, stepped by left presses in the view, cleaned up) and the one
// current tool-window command (its code, its clean-up run when another command begins).
// Called by the palette, the menu handlers of every subsystem, the view's press dispatch
// and the document commands.
#pragma once

#include <cstdint>

#include "core/defaults.h" // gCurrentModeId, gLastOperationCode
#include "shell/shell.h"    // PackedPoint
#include "platform/types.h"

// ---- Codes --------------------------------------------------------------------------------

typedef int16_t EditModeCode;               // an edit mode code; the palette modes equal their button numbers
const EditModeCode kEditModeNone = 0;       // no edit mode
const EditModeCode kEditModeSelectCurve = 11;       // curve selection
const EditModeCode kEditModeSelectSurface = 12;     // surface primitive selection
const EditModeCode kEditModeSelectSurfaceMesh = 14; // surface mesh selection
const EditModeCode kEditModeSelectVolumeMesh = 15;  // volume mesh selection
const EditModeCode kEditModeMarkContour = 21;       // "Mark contour", and the generic mode of mouse-driven commands
const EditModeCode kEditModeBaseCurvePick = 91;     // base-curve selection of a line constraint
const EditModeCode kEditModeConstructPlaneDraw = -51; // drawing on a construction plane
const int16_t kSelectionStateCurves = 1;    // gSelectionState: curves are being selected

// ---- Globals (interaction/edit_mode_globals.cpp) ------------------------------------------

extern EditModeCode gEditMode;           // the current edit mode; kEditModeNone when none
extern int16_t gModeBeforeCommand;       // edit mode a command opener saved before setting its own
extern int16_t gSavedEditMode;           // edit mode to return to after the view tools (modes 38, 39)
extern int16_t gClipBoxVariant;          // mode 38: 1 clip-box drag, any other value the clip-box face probe
extern int16_t gElementPickKind;         // 1 line, 2 surface, 3 volume elements (modes 16, 17, 18)
extern int16_t gSelectionState;          // kSelectionState* code of what is being selected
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
