// The hover pick routines of the model view by slot: the picking services install the
// routine of their modes; the hover pick (app/hover_picking.cpp) runs them. The drawing
// modes' snap is installed at start-up with the other services.
#include "shell/hover_picking.h"

static HoverPickRoutine gHoverPickRoutines[kHoverPickSlotCount] = {}; // installed by the picking services; null: nothing found

int installHoverPickRoutine(int slot, HoverPickRoutine routine)
{
    if (slot < 0 || slot >= kHoverPickSlotCount)
        return 0;
    gHoverPickRoutines[slot] = routine;
    return 1;
}

int32_t runHoverPickRoutine(int slot, PackedPoint point)
{
    if (slot < 0 || slot >= kHoverPickSlotCount)
        return 0;
    HoverPickRoutine routine = gHoverPickRoutines[slot];
    return routine ? routine(point) : 0;
}
