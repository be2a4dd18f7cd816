// The hover pick of the model view: the object of the current selection mode under the
// cursor is highlighted, its number shown in the palette field and its information panel
// filled. Called by the cursor-shape update.
//
// Design notes: what lies under the cursor is found by the picking services of the
// selection subsystem; each installs its routine into the slot of its modes here. An
// empty slot is reached and finds nothing.
#pragma once

#include <cstdint>

#include "shell/shell.h"

// Slots of the hover pick routines, by edit mode.
enum HoverPickSlot {
    kHoverDrawingStep,      // modes 1-9 and -51: moves the rubber band or snap marker (runs always)
    kHoverNodePick,         // mode 10
    kHoverCurvePick,        // modes 11 and 91
    kHoverPrimitivePick,    // mode 12
    kHoverRegionPick,       // mode 13
    kHoverSurfaceMeshPick,  // mode 14
    kHoverVolumeMeshPick,   // mode 15
    kHoverElementPick,      // modes 16-18
    kHoverContourLinePick,  // mode 21 (runs always)
    kHoverGreenhouseMember, // mode 80
    kHoverGreenhouseEdit,   // modes 81-83 (runs always)
    kHoverDiagramSteps,     // the frame-diagram hover steps run before every pick
    kHoverPickSlotCount
};

// A pick routine: looks under the screen point, highlights and fills its panel by the
// options, and returns the 1-based number of the object found, 0 for none. The greenhouse
// slots return the pick's result (1 found, 2 locked member, 0 or -1 none); the diagram
// slot returns non-zero when a diagram item took the hover.
typedef int32_t (*HoverPickRoutine)(PackedPoint point);

// Installs the routine (null empties the slot); 1, or 0 for a slot out of range.
int installHoverPickRoutine(int slot, HoverPickRoutine routine);

// Picks under the screen point by the current edit mode. Returns 1 when an object is under
// the cursor, 2 for a locked greenhouse member, 0 for none, -1 for the greenhouse modes
// 81-83 when their pick fails. `skipDiagram` leaves the frame-diagram hover steps out.
int16_t hoverPickUnderCursor(PackedPoint point, int skipDiagram);
