// Inside the Object List View: the listed objects as one record whatever their kind, and
// the routines its two files share (the panel in object_list_view.cpp, the preview, the
// panel procedure and the view-scale combo in object_list_preview.cpp).
#pragma once

#include <cstdint>

#include "platform/types.h"

// One listed object of the gSelectionState kind.
struct ListedObject {
    void* record;       // CurveRecord*, SurfaceMeshRecord* or VolumeMeshRecord*
    const char* name;   // its name, empty when unnamed
    int32_t listNumber; // its table position (0-based)
    int32_t count;      // objects of its kind in the model
    bool reserved;      // it carries the reservation mark
    bool selected;      // it is selected
    bool shown;         // it is shown (and active)
};

// The object at list position `position` of the kind's sorted list; false past the end.
bool listedObjectAt(int16_t kind, int32_t position, ListedObject* out);
// The object of list line `line` (lines skip unshown and, with the filter, unnamed objects).
bool listedObjectOfLine(int32_t line, ListedObject* out);
// The panel's width by the preview's state, moved left to stay within the main view.
void layOutObjectListView();
// The zoom trackbar set from gPreviewZoom (6000 + 1000 log2 of the zoom).
void setPreviewTrackbarFromZoom();
// The panel's scale combo forgotten when the panel closes.
void forgetScaleCombo();
// Buttons 34 and 35: the object list files, through their service slots.
void saveReservationList();
void readReservationList();
// Buttons 36 and 37: the help dialog (373 or 372) over the frame, the panel hidden meanwhile.
void runObjectListHelp(int16_t templateId);
// The panel's dialog procedure.
intptr_t objectListPanelProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);
