// The surface selection aid of the volume mesher: surfaces already chosen for the volume's
// shell are put aside as reserved, the edges where the chosen surfaces do not yet close (the
// gap) are found and marked, and the unselected surfaces along the gap can be shown. Called
// by the surface-mesh selection step (through the edit-mode machine), the volume mesher's
// tool window, the element drawing set-up and the view overlays.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "interaction/surface_selection_aid_state.h"
#include "shell/shell.h"

extern uint8_t gAidShowSelectedOnly;   // "Display the selected surface(s) only"
extern uint8_t gAidMarkGap;            // "Mark the unclosed suface gap"
extern uint8_t gAidShowGapAdjacent;    // "Display the surface(s) adjacent to the gap"
extern int16_t gAidReservedDisplay;    // 0 show reserved, 1 reserved only, 2 hide reserved
extern int16_t gSavedGlEdgeColourMode; // OpenGL edge colour mode kept while the aid is on
extern int32_t gAidSelectedCount;      // selected surfaces at the last count
extern int32_t gAidReservedCount;      // reserved surfaces at the last count
extern int32_t gAidMarkedCount;
extern WindowHandle gVolumeMeshWindow; // the Auto Mesh (Volume) tool window; kNoWindow while closed        // reserved surfaces marked for exclusion at the last count

// The aid's marks of one surface mesh (kept by record, off the model file).
bool isSurfaceReserved(const SurfaceMeshRecord* mesh);
bool isSurfaceExcludeMarked(const SurfaceMeshRecord* mesh);
bool isSurfaceGapAdjacent(const SurfaceMeshRecord* mesh);
int16_t surfaceAidDrawFlag(const SurfaceMeshRecord* mesh);
void setSurfaceReserved(SurfaceMeshRecord* mesh, bool reserved);
// Whether the bounding chain that starts with `chain` is a gap edge after markSurfaceGaps.
bool isCurveGapEdge(const CurveRecord* chain);
// Forgets every mark of the aid (a new model).
void resetSurfaceSelectionAid();

// The press step in the surface-mesh selection mode: false while the aid is off (the
// ordinary step runs), else the surface under the cursor is selected or marked; true when a
// surface was found.
bool clickSurfaceSelectionAid();
// Gap edges of the selected surfaces and the unselected surfaces along the gap.
void markSurfaceGaps();
// The reservation buttons: Reserve, Exclude from reservation, Clear the reservation.
void reserveSelectedSurfaces();
void excludeMarkedSurfaces();
void clearSurfaceReservation();
// After gSurfaceSelectionAidOn changed: reserved surfaces leave (on) or rejoin (off) the
// selection; the edge colour mode follows.
void switchSurfaceSelectionAid();
// The counts (and, with a window, its statics 16 and 26 and the control states).
void showSurfaceAidCounts(WindowHandle window);
// The selected and reserved surfaces into gSurfaceWorkList (gCollectedSurfaceMeshCount).
void collectAidSurfaces();
// Decides the surface's aidDrawFlag; true when the aid governs its drawing.
bool setAidSurfaceDrawFlag(SurfaceMeshRecord* mesh);
bool isAidSurfacePickable(const SurfaceMeshRecord* mesh);
bool findAidSurfaceFaceAtScreenPoint(const int32_t point[2], int* surfaceIndex, int* elementIndex);
bool pickAidSurfaceAtCursor(int* surfaceIndex, int* elementIndex);
// The gap curves, while "Mark the unclosed suface gap" is on.
void drawSurfaceGapCurves();

// Puts the aid's press guard and refreshes into the surface-mesh selection step.
void installSurfaceSelectionAid();
