// Object numbers of the selection modes: the count of the current mode's objects, the
// selection of object n by the mode's by-number routine, and the four number steps.
#include "interaction/object_numbers.h"

#include "core/tables.h"
#include "files/file_kinds.h"
#include "interaction/curve_selection.h"
#include "interaction/edit_mode.h"
#include "interaction/element_selection.h"
#include "interaction/mesh_selection.h"
#include "interaction/node_selection.h"
#include "interaction/typed_object_number.h"
#include "interaction/view_frames.h"
#include "model/region_select.h"
#include "post/palette_field_entry.h"
#include "shell/coordinate_panels.h"
#include "shell/points_keys.h"

int16_t gNumberStepDirection = 0; // no step taken yet

// A number typed into the palette's number field selects by the current mode.
static const bool sTypedNumberInstalled = (installPaletteNumberSelection(pickObjectByNumber), true);

int32_t countObjectsForSelectionMode()
{
    switch (gEditMode) {
    case 10: return gNodeCount;
    case 11: case kEditModeBaseCurvePick: return gCurveCount;
    case 12: return gPrimitiveCount;
    case 13: return gRegionCount;
    case 14: return gSurfaceMeshCount;
    case 15: return gVolumeMeshCount;
    case 16: case 17: case 18: return countElementsOfMode();
    default: return 1;
    }
}

void pickObjectByNumber(int32_t n)
{
    switch (gEditMode) {
    case 10: selectNodeByNumber(n); break;
    case 11: case kEditModeBaseCurvePick: selectCurveByNumber(n); break;
    case 13: selectRegionBoundaryByNumber(n); break;
    case 14: selectSurfaceMeshByNumber(n); break;
    case 15: selectVolumeMeshByNumber(n); break;
    case 16: case 17: case 18: selectElementByNumber(n); break;
    default: break; // primitives (12) are picked in their own mode's window
    }
}

// The element modes show their number in the first of their two palette values.
static bool isElementMode()
{
    return gEditMode >= 16 && gEditMode <= 18;
}

// Picks object n and leaves its number in the palette field.
static void stepTo(int32_t n)
{
    pickObjectByNumber(n);
    if (isElementMode())
        gPickedElementNumbers[0] = n;
    else
        gTypedObjectNumber = n;
    refreshInputPanelValues();
}

// The current number of the palette field.
static int32_t currentObjectNumber()
{
    return (int32_t)(isElementMode() ? gPickedElementNumbers[0] : gTypedObjectNumber);
}

void stepToFirstObject()
{
    if (gFileDialogActive)
        return;
    stepTo(1);
}

void stepToLastObject()
{
    if (gFileDialogActive)
        return;
    stepTo(countObjectsForSelectionMode());
}

void stepToPreviousObject()
{
    if (gFileDialogActive)
        return;
    bool again = isKeyDown(kKeyShift) && gNumberStepDirection == 1;
    int32_t n = again ? currentObjectNumber() : currentObjectNumber() - 1;
    gNumberStepDirection = -1;
    if (n <= 0)
        n = countObjectsForSelectionMode();
    stepTo(n);
}

void stepToNextObject()
{
    if (gFileDialogActive)
        return;
    bool again = isKeyDown(kKeyShift) && gNumberStepDirection == -1;
    int32_t n = again ? currentObjectNumber() : currentObjectNumber() + 1;
    gNumberStepDirection = 1;
    if (n > countObjectsForSelectionMode())
        n = 1;
    stepTo(n);
}
