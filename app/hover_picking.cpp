// The hover pick of the model view by edit mode: the routine installed for the mode
// (shell/hover_picking.h) finds the object under the cursor; this file decides when picks
// run (the marking and tip options), puts the found number into the palette field and
// gives the cursor update its result. Called by the cursor-shape update.
#include "app/hover_picking.h"

#include "interaction/edit_mode.h"
#include "app/coordinate_panels.h"
#include "view/view_state.h"

// The slot of the selection modes whose pick needs the marking or tip option; -1 else.
static int selectionSlotOfMode(int16_t mode)
{
    switch (mode) {
    case 10: return kHoverNodePick;
    case 11: case kEditModeBaseCurvePick: return kHoverCurvePick;
    case 12: return kHoverPrimitivePick;
    case 13: return kHoverRegionPick;
    case 14: return kHoverSurfaceMeshPick;
    case 15: return kHoverVolumeMeshPick;
    case 16: case 17: case 18: return kHoverElementPick;
    case 80: return kHoverGreenhouseMember;
    default: return -1;
    }
}

// The picked number goes into the palette field while object tips are off (the tip shows
// the object then); primitives have no palette number.
static void showPickedNumber(int16_t mode, int32_t number)
{
    if (gShowObjectTip || mode == 12 || mode == 80)
        return;
    showNumberInFirstField(number);
}

int16_t hoverPickUnderCursor(PackedPoint point, int skipDiagram)
{
    if (!skipDiagram && runHoverPickRoutine(kHoverDiagramSteps, point) != 0)
        return 0;
    int16_t mode = gEditMode;
    if ((mode >= 1 && mode <= 9) || mode == kEditModeConstructPlaneDraw) {
        runHoverPickRoutine(kHoverDrawingStep, point);
        return 0;
    }
    if (mode == kEditModeMarkContour)
        return runHoverPickRoutine(kHoverContourLinePick, point) > 0 ? 1 : 0;
    if (mode >= 81 && mode <= 83) {
        int32_t result = runHoverPickRoutine(kHoverGreenhouseEdit, point);
        return result > 0 ? (int16_t)result : -1;
    }
    int slot = selectionSlotOfMode(mode);
    if (slot < 0 || (!gMarkObjectUnderCursor && !gShowObjectTip))
        return 0;
    int32_t number = runHoverPickRoutine(slot, point);
    if (mode == 80)
        return number == 2 ? 2 : (number > 0 ? 1 : 0);
    if (number <= 0)
        return 0;
    showPickedNumber(mode, number);
    return 1;
}
