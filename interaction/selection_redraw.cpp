// The highlight of the selection by selection state, Select All by edit mode and by kind,
// the selection rule of single objects and the picked numbers shown in the palette.
#include "interaction/selection_state.h"

#include "core/defaults.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "interaction/mesh_selection.h"
#include "interaction/surface_selection_aid_state.h"
#include "core/services.h"
#include "model/mesh_objects.h"
#include "shell/drawing_port.h"
#include "shell/windows.h"
#include "shell/shell.h"
#include "view/gl_picture.h"
#include "view/view_redraw.h"

void redrawSelectionByState()
{
    if (gOpenGlView)
        gGlEdgeColourMode = 2;
    switch (gSelectionState) {
    case 1: drawSelectedCurvesHighlight(false); break;
    case 2: drawSelectedSurfaceMeshHighlight(0); break;
    case 3: drawSelectedVolumeMeshHighlight(0); break;
    case 5: drawSelectedNodeMarkers(false); break;
    case 11:
    case 12:
    case 13: drawSelectedElementHighlight(false); break;
    default: break; // primitives and region boundaries are redrawn by their pictures
    }
    if (gOpenGlView)
        gGlEdgeColourMode = gSurfaceSelectionAidOn ? 3 : 1;
}

void redrawSelectionAfterPaint()
{
    int16_t mode = gEditMode;
    if ((mode >= 10 && mode <= 18) || (mode >= 80 && mode <= 83) || mode == 91)
        redrawSelectionByState();
}

void redrawPrimitiveOrBoundarySelection()
{
    if (gEditMode != kEditModeSelectSurface && gEditMode != kEditModeRegionBoundary)
        return;
    if (gSelectionState == 8)
        drawSelectedRegions(1);
}

// ---- The selection rule of one object --------------------------------------------------

static bool isShiftHeld()
{
    return isKeyDown(kKeyShift);
}

void toggleNodeSelection(NodeRecord* node)
{
    if (node == nullptr || node->useCount == 0)
        return;
    node->mark2 = isShiftHeld() && node->mark2 == 1 ? 0 : 1;
}

// An edge curve generated for a surface primitive: never selectable.
static bool isPrimitiveEdgeCurve(const CurveRecord* curve)
{
    return (int8_t)curve->extraElementCount == -1;
}

void toggleCurveSelection(CurveRecord* curve)
{
    if (curve == nullptr || isPrimitiveEdgeCurve(curve) || !isCurveVisibleActive(curve))
        return;
    if (isShiftHeld() && curve->selected == 1) {
        curve->selected = 0;
        curve->scratch = 0; // Redo selects it again
        return;
    }
    curve->selected = 1;
    curve->selectionOrder = gCurveSelectionCounter++;
}

void toggleSurfaceMeshSelection(SurfaceMeshRecord* mesh)
{
    if (mesh != nullptr)
        mesh->selected = isShiftHeld() ? (mesh->selected ? 0 : 1) : 1;
}

void toggleVolumeMeshSelection(VolumeMeshRecord* mesh)
{
    if (mesh != nullptr)
        mesh->selected = isShiftHeld() ? (mesh->selected ? 0 : 1) : 1;
}

// ---- Picked numbers ----------------------------------------------------------------------

void updatePickedNodeNumber()
{
    gTypedObjectNumber = 0;
    int found = 0;
    for (int i = 0; i < gNodeCount; i++)
        if (gNodeTable[i]->mark2 == 1 && ++found == 1)
            gTypedObjectNumber = i + 1;
    if (found > 1)
        gTypedObjectNumber = 0;
}

void updatePickedCurveNumber()
{
    gTypedObjectNumber = 0;
    int found = 0;
    for (int c = 0; c < gCurveCount; c++)
        if (gCurveTable[c]->selected == 1 && ++found == 1)
            gTypedObjectNumber = c + 1;
    if (found > 1)
        gTypedObjectNumber = 0;
}

// One element of the walk in numbering order: the first selected one gives both numbers,
// the second clears the object number and ends the walk (keeping its table number).
static bool takePickedElement(const ElementRecord* element, int32_t count)
{
    if (element->selected != 1)
        return false;
    bool second = gPickedElementNumbers[0] != 0;
    gPickedElementNumbers[0] = second ? 0 : count;
    gPickedElementNumbers[1] = (double)(element->indexWord + 1);
    return second;
}

void updatePickedElementNumber()
{
    gPickedElementNumbers[0] = 0;
    gPickedElementNumbers[1] = -1;
    int32_t count = 0;
    if (gElementPickKind == kGeometricKindLine) {
        for (int c = 0; c < gCurveCount; c++)
            for (CurveRecord* segment = gCurveTable[c]; segment != nullptr; segment = segment->next)
                for (int e = 0; e < segment->elementCount; e++)
                    if (takePickedElement(segment->elements[e], ++count))
                        return;
    } else if (gElementPickKind == kGeometricKindVolume) {
        for (int v = 0; v < gVolumeMeshCount; v++)
            for (int e = 0; e < gVolumeMeshTable[v]->elementCount; e++)
                if (takePickedElement(gVolumeMeshTable[v]->elements[e], ++count))
                    return;
    } else {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            for (int e = 0; e < gSurfaceMeshTable[m]->elementCount; e++)
                if (takePickedElement(gSurfaceMeshTable[m]->elements[e], ++count))
                    return;
    }
}

// ---- Select All ------------------------------------------------------------------------

// The highlight after a selection change: an OpenGL face picture is drawn again with the
// selection, any other picture gets the highlight over it.
static void redrawHighlight(void (*highlight)(bool))
{
    if (isGlShadedPicture())
        redrawModelView(kRedrawCurrent, kKeepExtents, kRebuildFaces);
    else
        highlight(true);
}

static void setSelectionFlags(bool any)
{
    if (any) {
        gObjectsSelected = 1;
        gUndoAvailable = 1;
    }
}

void selectAllNodes()
{
    gLastOperationCode = gEditMode;
    markNodesOfShownMeshes();
    for (int i = 0; i < gNodeCount; i++)
        toggleNodeSelection(gNodeTable[i]);
    drawSelectedNodeMarkers(true);
    if (gNodeCount > 0)
        gUndoAvailable = 1;
    updatePickedNodeNumber();
    redrawInputPanelValues();
}

void selectAllCurves()
{
    gLastOperationCode = gEditMode;
    for (int c = 0; c < gCurveCount; c++)
        toggleCurveSelection(gCurveTable[c]);
    redrawHighlight(drawSelectedCurvesHighlight);
    if (gCurveCount > 0) {
        setSelectionFlags(true);
        gCurvesSelected = 1;
    }
    updatePickedCurveNumber();
    redrawInputPanelValues();
    refreshCarvingLists(1);
}

void selectAllElements()
{
    gLastOperationCode = gEditMode;
    if (gElementPickKind == kGeometricKindVolume) {
        for (int v = 0; v < gVolumeMeshCount; v++)
            for (int e = 0; e < gVolumeMeshTable[v]->elementCount; e++)
                gVolumeMeshTable[v]->elements[e]->selected = 1;
        if (gVolumeMeshCount > 0)
            gUndoAvailable = 1;
    } else if (gElementPickKind == kGeometricKindLine) {
        // The element list of the first segment of each chain.
        for (int c = 0; c < gCurveCount; c++)
            for (int e = 0; e < gCurveTable[c]->elementCount; e++)
                gCurveTable[c]->elements[e]->selected = 1;
        if (gCurveCount > 0)
            gUndoAvailable = 1;
    } else {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            for (int e = 0; e < gSurfaceMeshTable[m]->elementCount; e++)
                gSurfaceMeshTable[m]->elements[e]->selected = 1;
        if (gSurfaceMeshCount > 0)
            gUndoAvailable = 1;
    }
    redrawHighlight(drawSelectedElementHighlight);
    updatePickedElementNumber();
    redrawInputPanelValues();
}

void selectAllSurfaceMeshes()
{
    gLastOperationCode = gEditMode;
    for (int m = 0; m < gSurfaceMeshCount; m++)
        toggleSurfaceMeshSelection(gSurfaceMeshTable[m]);
    redrawHighlight(drawSelectedSurfaceMeshHighlight);
    refreshCarvingLists(2);
    setSelectionFlags(gSurfaceMeshCount > 0);
    updatePickedSurfaceMeshNumber();
    redrawInputPanelValues();
}

void selectAllVolumeMeshes()
{
    gLastOperationCode = gEditMode;
    for (int v = 0; v < gVolumeMeshCount; v++)
        toggleVolumeMeshSelection(gVolumeMeshTable[v]);
    redrawHighlight(drawSelectedVolumeMeshHighlight);
    refreshCarvingLists(3);
    setSelectionFlags(gVolumeMeshCount > 0);
    updatePickedVolumeMeshNumber();
    redrawInputPanelValues();
}

void selectAllInCurrentMode()
{
    if (isFileDialogUp())
        return;
    switch (gEditMode) {
    case kEditModeSelectNode: selectAllNodes(); break;
    case kEditModeSelectCurve: selectAllCurves(); break;
    case kEditModeRegionBoundary: selectAllRegions(); break;
    case kEditModeSelectSurfaceMesh: selectAllSurfaceMeshes(); break;
    case kEditModeSelectVolumeMesh: selectAllVolumeMeshes(); break;
    case kEditModeSelectLineElement:
    case kEditModeSelectSurfaceElement:
    case kEditModeSelectVolumeElement: selectAllElements(); break;
    default: break; // mode 91 and every other mode: nothing
    }
}

void endGenericCommandMode()
{
    gEditMode = kEditModeNone;
    if (gDrawTarget == kDrawTargetBuffer)
        presentMainViewBuffer();
}
