// The Mesh Carving command: its tool window (the carving kind, the object and tool lists
// taken from the selection, the remesh settings, the Carve button), its opener, clean-up
// and start-up values. The carving itself is done by the carving drivers, installed into
// their slots by the carving subsystem. Called by the Mesh menu, the tool-window router,
// the selection modes and the start-up defaults.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "platform/types.h"

const int16_t kCarvingWindowTemplate = 557;  // tool window "Mesh Carving"
const int kMaxCarvingObjects = 100;          // objects or tools one carve takes at most

// Carving kinds, in the order of the kind combo box.
const int16_t kCarveSurfaceByCurve = 1;      // surface meshes carved by curves
const int16_t kCarveSurfaceByPrimitive = 2;  // surface meshes carved by surface primitives
const int16_t kCarveVolumeBySurface = 3;     // volume meshes carved by surface meshes
const int16_t kCarveVolumeByPrimitive = 4;   // volume meshes carved by surface primitives

// The carving lists (borrowed pointers; the model tables own the objects).
extern VolumeMeshRecord* gCarvingVolumeList[kMaxCarvingObjects];   // object volume meshes (kinds 3, 4)
extern SurfaceMeshRecord* gCarvingSurfaceList[kMaxCarvingObjects]; // objects of kinds 1, 2; tools of kind 3
extern CurveRecord* gCarvingCurveList[kMaxCarvingObjects];         // tool curves (kind 1)
extern CurveRecord* gCarvingPrimitiveList[kMaxCarvingObjects];     // tool primitives (kinds 2, 4)
extern int16_t gCarvingObjectCount; // valid entries of the kind's object list
extern int16_t gCarvingToolCount;   // valid entries of the kind's tool list

extern int16_t gCarvingKind;            // current kind; -1 while the window is being set up
extern WindowHandle gCarvingWindow;     // the tool window, kNoWindow while closed
extern WindowHandle gCarvingKindCombo;  // its kind combo box (control 4)
extern uint8_t gToolOptionsExpanded;    // setting fields shown; shared with the Intersect window
extern uint8_t gDeleteCarvingSurface;   // kind 3: delete the carving-surface pieces that bound no volume

// A carving driver: carves the objects of the lists by the tools; true on success.
typedef bool (*CarvingDriver)();
// Installs the driver of a kind (1-4; null empties the slot); 1, or 0 for another kind.
int installCarvingDriver(int16_t kind, CarvingDriver driver);

// Mesh > Carve Mesh: ends the current command, opens the tool window in the first tool-panel
// slot and sets it up; while the command runs only brings its window to the front.
void openMeshCarvingCommand();
// Fills the kind combo box and the setting fields and applies the initial kind.
void setUpCarvingWindow();
// A command of the tool window's control `id` with its notification code.
void handleCarvingCommand(int16_t id, int16_t notification);
void handleCarvingKindChoice(int16_t notification);
void applyCarvingKind(int16_t kind);
// Lays the window out collapsed or expanded by gToolOptionsExpanded.
void toggleCarvingOptions();
// After a selection change of type 1 curves, 2 surface meshes, 3 volume meshes, 4 surface
// primitives: enables the buttons the selection can fill and draws the chosen objects.
void refreshCarvingSelection(int16_t selectionType);
// Clean-up of the command for the code of what starts next (0: close unconditionally).
void endCarvingCommand(int16_t next);
// Start-up values of the command's settings.
void resetCarvingSettings();
void showCarvingLimitNotice();
