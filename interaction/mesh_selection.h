// The surface-mesh selection mode (edit mode 14, with its Select menu 522: Any Surface,
// Outer Surface Only, Intra Surface Only) and the volume-mesh selection mode (15): meshes
// marked by a click, a rubber-band box or a typed number and drawn by their outlines in
// the highlight pen. Called by the edit-mode machine, the menu dispatcher (menu 522), the
// palette's number field, the number steps and the hover pick.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "shell/shell.h"

const int16_t kSelectMenu = 522; // the Select menu of the surface-mesh selection mode

extern uint8_t gOuterSurfaceOnly; // Select > Outer Surface Only: picks take surfaces of at most one volume

// Surface meshes (mode 14): set-up (the Select menu joins the menu bar), press step, end.
void beginSurfaceMeshSelectMode();
void clickSurfaceMeshSelectMode();
void endSurfaceMeshSelectMode();
// Volume meshes (mode 15).
void beginVolumeMeshSelectMode();
void clickVolumeMeshSelectMode();
void endVolumeMeshSelectMode();

// The box or click pick of a press in mode 14 under the Select option (a filtered pick
// that takes nothing is repeated over every shown surface mesh); the mesh a click picked,
// null for a box or nothing.
SurfaceMeshRecord* pickSurfaceMeshesForSelection();
// The first shown volume mesh (table order) whose surface list holds the surface mesh of
// the face under the cursor (under the point, with its table index out); null for none.
VolumeMeshRecord* pickVolumeMeshAtCursor();
VolumeMeshRecord* pickVolumeMeshAtPoint(PackedPoint point, int32_t* index);

// Selects mesh n (1-based) as a click would; "Invalid surface number!" or "Invalid volume
// number!" outside 1 to the table count.
void selectSurfaceMeshByNumber(int32_t n);
void selectVolumeMeshByNumber(int32_t n);

// The Ctrl filter of a press in mode 14: a selected surface mesh that bounds two or more
// volume meshes, or has a coincident twin in the selection, is unselected.
void dropSharedSurfacesFromSelection();

// The palette number: the 1-based table place of the only selected mesh, 0 for none or
// several.
void updatePickedSurfaceMeshNumber();
void updatePickedVolumeMeshNumber();

// Menu 522: item 1 Any Surface, 2 Outer Surface Only, 3 Intra Surface Only; the chosen
// item is checked.
void setSurfaceSelectOption(int16_t position);
