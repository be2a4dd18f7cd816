// The hover pick routines of the model view: what lies under the cursor is found by the
// picking services of the selection subsystem; each installs its routine into the slot of
// its modes here (shell/hover_pick_routines.cpp), and the hover pick (app/hover_picking.h)
// runs them. An empty slot is reached and finds nothing.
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

// Runs the routine of the slot at the screen point; 0 when the slot is empty.
int32_t runHoverPickRoutine(int slot, PackedPoint point);
