// The hover pick of the model view by edit mode: the routine installed for the mode
// (shell/hover_picking.h) finds the object under the cursor; this file decides when picks
// run (the marking and tip options), puts the found number into the palette field and
// gives the cursor update its result; with object tips on, the label of the object (or the
// coordinates of the drawing modes' snap point) is shown at the cursor. Called by the
// cursor-shape update.
#include "app/hover_picking.h"

#include "core/services.h"
#include "core/tables.h"
#include "geometry/drawing_modes.h"
#include "interaction/edit_mode.h"
#include "interaction/hover_info.h"
#include "interaction/selection_state.h"
#include "app/coordinate_panels.h"
#include "view/projection.h"
#include "view/view_redraw.h"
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

// ---- Object tips -----------------------------------------------------------------------------

// The modes whose pick shows the object's label with object tips on.
static bool isLabelledMode(int16_t mode)
{
    return mode == 10 || mode == 11 || mode == 14 || mode == 15 || (mode >= 16 && mode <= 18);
}

// The table index of the property set of the element under the point, -1 for none.
static int32_t propertySetIndexUnder(PackedPoint point)
{
    int32_t number = 0;
    ElementRecord* element = pickElementAtPoint(point, &number);
    PropertySet* set = element != nullptr ? propertySetOfElement(element) : nullptr;
    for (int i = 0; set != nullptr && i < gPropertySetCount; i++)
        if (gPropertySetTable[i] == set)
            return i;
    return -1;
}

// The label of the picked object at the cursor (a client point of the main view), or its
// erasure when nothing was found.
static void showPickedObjectLabel(int16_t mode, PackedPoint client, int32_t number)
{
    if (!gShowObjectTip || !isLabelledMode(mode) || gMainViewWindow == kNoWindow)
        return;
    if (number <= 0) {
        showObjectLabelAtCursor(client, -1, -1, nullptr);
        return;
    }
    int32_t value = mode >= 16 ? propertySetIndexUnder(client) : -1;
    showObjectLabelAtCursor(client, number - 1, value, nullptr);
}

// The coordinate tip of the drawing modes at the snapped point; taken away when the cursor
// snaps to nothing.
static void showDrawingCoordinateTip()
{
    if (!gShowObjectTip || gMainViewWindow == kNoWindow)
        return;
    PackedPoint at = 0;
    if (!gHoverSnapFound) {
        makePackedPoint(-10000, -10000, &at);
        showObjectLabelAtCursor(at, -10000, -1, nullptr);
        return;
    }
    int32_t window[2];
    projectPointToWindow(gHoverSnapPoint, window);
    makePackedPoint(window[0], window[1], &at);
    showObjectLabelAtCursor(at, -10000, -1, gHoverSnapPoint);
}

// ---- The pick ------------------------------------------------------------------------------------

int16_t hoverPickUnderCursor(PackedPoint point, int skipDiagram)
{
    if (!skipDiagram && runHoverPickRoutine(kHoverDiagramSteps, point) != 0)
        return 0;
    int16_t mode = gEditMode;
    if ((mode >= 1 && mode <= 9) || mode == kEditModeConstructPlaneDraw) {
        runHoverPickRoutine(kHoverDrawingStep, point);
        showDrawingCoordinateTip();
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
    // The selection picks measure in the main view's client pixels.
    PackedPoint client = point;
    if (gMainViewWindow != kNoWindow)
        screenToWindowPoint(gMainViewWindow, &client);
    int32_t number = runHoverPickRoutine(slot, client);
    if (mode == 80)
        return number == 2 ? 2 : (number > 0 ? 1 : 0);
    showPickedObjectLabel(mode, client, number);
    if (number <= 0)
        return 0;
    showPickedNumber(mode, number);
    return 1;
}
