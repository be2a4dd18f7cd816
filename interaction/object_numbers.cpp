// Object numbers of the selection modes: the count of the current mode's objects, the
// selection of object n by the mode's by-number routine, and the four number steps.
#include "interaction/edit_mode.h"

#include "core/services.h"
#include "core/tables.h"
#include "interaction/curve_selection.h"
#include "interaction/element_selection.h"
#include "interaction/mesh_selection.h"
#include "interaction/node_selection.h"
#include "interaction/selection_state.h"
#include "shell/windows.h"

int16_t gNumberStepDirection = 0; // no step taken yet

int32_t countObjectsForSelectionMode()
{
    switch (gEditMode) {
    case kEditModeSelectNode: return gNodeCount;
    case kEditModeSelectCurve: case kEditModeBaseCurvePick: return gCurveCount;
    case kEditModeSelectSurface: return gPrimitiveCount;
    case kEditModeRegionBoundary: return gRegionCount;
    case kEditModeSelectSurfaceMesh: return gSurfaceMeshCount;
    case kEditModeSelectVolumeMesh: return gVolumeMeshCount;
    case kEditModeSelectLineElement: case kEditModeSelectSurfaceElement: case kEditModeSelectVolumeElement: return countElementsOfMode();
    default: return 1;
    }
}

void pickObjectByNumber(int32_t n)
{
    switch (gEditMode) {
    case kEditModeSelectNode: selectNodeByNumber(n); break;
    case kEditModeSelectCurve: case kEditModeBaseCurvePick: selectCurveByNumber(n); break;
    case kEditModeRegionBoundary: selectRegionBoundaryByNumber(n); break;
    case kEditModeSelectSurfaceMesh: selectSurfaceMeshByNumber(n); break;
    case kEditModeSelectVolumeMesh: selectVolumeMeshByNumber(n); break;
    case kEditModeSelectLineElement: case kEditModeSelectSurfaceElement: case kEditModeSelectVolumeElement: selectElementByNumber(n); break;
    default: break; // primitives (12) are picked in their own mode's window
    }
}

// The element modes show their number in the first of their two palette values.
static bool isElementMode()
{
    return isElementSelectMode(gEditMode);
}

// Picks object n and leaves its number in the palette field.
static void stepTo(int32_t n)
{
    pickObjectByNumber(n);
    if (isElementMode())
        gPickedElementNumbers[0] = n;
    else
        gTypedObjectNumber = n;
    redrawInputPanelValues();
}

// The current number of the palette field.
static int32_t currentObjectNumber()
{
    return (int32_t)(isElementMode() ? gPickedElementNumbers[0] : gTypedObjectNumber);
}

void stepToFirstObject()
{
    if (isFileDialogUp())
        return;
    stepTo(1);
}

void stepToLastObject()
{
    if (isFileDialogUp())
        return;
    stepTo(countObjectsForSelectionMode());
}

void stepToPreviousObject()
{
    if (isFileDialogUp())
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
    if (isFileDialogUp())
        return;
    bool again = isKeyDown(kKeyShift) && gNumberStepDirection == -1;
    int32_t n = again ? currentObjectNumber() : currentObjectNumber() + 1;
    gNumberStepDirection = 1;
    if (n > countObjectsForSelectionMode())
        n = 1;
    stepTo(n);
}
