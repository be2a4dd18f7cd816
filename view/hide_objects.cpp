// View > Hide Objects: None, Selected Objects, Unselected Objects and Reverse.
#include "view/hide_objects.h"

#include "core/defaults.h"
#include "core/services.h"
#include "core/tables.h"
#include "core/view_codes.h"
#include "model/mesh_objects.h"
#include "model/sets.h"
#include "shell/menus.h"
#include "view/view_redraw.h"

namespace {

const int16_t kMenuHideObjects = 134;         // View > Hide Objects
const int16_t kPrimitiveMeshCommand = -245;   // gCurrentModeId while the primitive mesh command runs
const int16_t kSurfaceInterfaceType = 26;     // interface elements on a volume's surface
const int16_t kBetweenVolumesInterfaceType = 23; // interface elements between two volumes
const int8_t kOwnEdgeCurve = -1;              // primitiveEdgeMark of a primitive's own edge curve

// The filters of the submenu that "None" switches off, with their item positions.
const int kFilterFirstPosition = 6;
const int kFilterLastPosition = 11;

enum class HideWhich { Selected, Unselected };

// The shown flag of a curve chain: the first segment carries it, the others follow.
void setChainShown(CurveRecord* chain, uint8_t shown)
{
    for (CurveRecord* segment = chain; segment; segment = segment->next)
        segment->visible = shown;
}

void setChainUnselected(CurveRecord* chain)
{
    for (CurveRecord* segment = chain; segment; segment = segment->next)
        segment->selected = 0;
}

// The edge curves a primitive made for itself follow its shown flag.
void setPrimitiveShown(CurveRecord* primitive, uint8_t shown)
{
    primitive->visible = shown;
    for (int k = 0; k < primitive->boundingCount; k++) {
        CurveRecord* edge = primitive->boundingCurves ? primitive->boundingCurves[k] : nullptr;
        if (edge && edge->primitiveEdgeMark == kOwnEdgeCurve)
            setChainShown(edge, shown);
    }
}

bool matches(uint8_t selected, HideWhich which)
{
    return which == HideWhich::Selected ? selected != 0 : selected == 0;
}

// Element type of a volume mesh: that of the property set of its first element.
int16_t volumeElementType(const VolumeMeshRecord* volume)
{
    if (volume->elementCount <= 0 || !volume->elements || !volume->elements[0])
        return -1;
    const PropertySet* set = propertySetOfElementAnyStage(volume->elements[0]);
    return set ? set->elementType : -1;
}

// True when the first element of the surface mesh has no property set at any stage.
bool isSurfaceUnassigned(const SurfaceMeshRecord* mesh)
{
    if (mesh->elementCount <= 0 || !mesh->elements || !mesh->elements[0])
        return true;
    return propertySetOfElementAnyStage(mesh->elements[0]) == nullptr;
}

void hidePrimitives(HideWhich which)
{
    for (int p = 0; p < gPrimitiveCount; p++) {
        CurveRecord* primitive = gPrimitiveTable[p];
        if (!primitive || !isCurveShown(primitive) || !primitive->hideEnabled
            || !matches(primitive->selected, which))
            continue;
        setPrimitiveShown(primitive, 0);
        if (which == HideWhich::Selected)
            primitive->selected = 0;
    }
}

// Interface meshes that were shown and are not selected take their selection from the
// volumes beside them, so that they go or stay with those volumes.
void selectInterfacesWithNeighbours(HideWhich which)
{
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        if (!volume->bodyShown || volume->selected)
            continue;
        int16_t type = volumeElementType(volume);
        if (type == kSurfaceInterfaceType) {
            const VolumeMeshRecord* beside = volumeBesideInterface(volume);
            if (which == HideWhich::Selected)
                volume->selected = beside && (beside->selected || !beside->bodyShown);
            else
                volume->selected = !beside || (beside->bodyShown && beside->selected);
        } else if (type == kBetweenVolumesInterfaceType) {
            VolumeMeshRecord* pair[2] = {nullptr, nullptr};
            if (!volumesBothSidesOfInterface(volume, pair)) {
                volume->selected = 0;
                continue;
            }
            bool bothShown = pair[0]->bodyShown && pair[1]->bodyShown;
            if (which == HideWhich::Selected)
                volume->selected = !(bothShown && !pair[0]->selected && !pair[1]->selected);
            else
                volume->selected = bothShown && pair[0]->selected && pair[1]->selected;
        }
    }
}

// Every surface of a shown volume is shown; every bounding curve of a shown surface is
// shown and active.
void showSurfacesAndCurvesOfShownMeshes()
{
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        if (!volume->visible)
            continue;
        for (int s = 0; s < volume->surfaceCount; s++)
            if (volume->surfaces[s])
                volume->surfaces[s]->visible = 1;
    }
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        if (!isMeshObjectShown(mesh))
            continue;
        for (int c = 0; c < mesh->chainCount; c++) {
            CurveRecord* chain = mesh->boundingChains ? mesh->boundingChains[c] : nullptr;
            for (CurveRecord* segment = chain; segment; segment = segment->next) {
                segment->active = 1;
                segment->visible = 1;
            }
        }
    }
}

// A full redraw of the main view after the flags changed.
void redrawAfterHiding()
{
    redrawModelView(kRedrawCurrent, kRefreshExtents, kRebuildFaces);
}

void hideObjects(HideWhich which)
{
    if (gCurrentModeId == kPrimitiveMeshCommand) {
        hidePrimitives(which);
        redrawAfterHiding();
        return;
    }
    bool unselect = which == HideWhich::Selected;
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* curve = gCurveTable[c];
        if (!curve || !isCurveShown(curve) || !curve->hideEnabled || !matches(curve->selected, which))
            continue;
        setChainShown(curve, 0);
        if (unselect)
            setChainUnselected(curve);
    }
    hidePrimitives(which);
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        if (!isMeshObjectShown(mesh) || !mesh->hideEnabled || !matches(mesh->selected, which))
            continue;
        mesh->visible = 0;
        if (unselect)
            mesh->selected = 0;
    }
    for (int v = 0; v < gVolumeMeshCount; v++)
        gVolumeMeshTable[v]->bodyShown = isVolumeObjectShown(gVolumeMeshTable[v]) ? 1 : 0;
    selectInterfacesWithNeighbours(which);
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        bool hiddenNow = false;
        if (isVolumeObjectShown(volume) && volume->hideEnabled && matches(volume->selected, which)) {
            volume->visible = 0;
            hiddenNow = true;
            if (unselect)
                volume->selected = 0;
        }
        if (volume->visible || (which == HideWhich::Selected && !hiddenNow))
            continue;
        // The unassigned surfaces of a hidden volume go with it (only those with hiding
        // enabled when hiding the selection; all of them when hiding the rest).
        for (int s = 0; s < volume->surfaceCount; s++) {
            SurfaceMeshRecord* surface = volume->surfaces[s];
            if (!surface || !isSurfaceUnassigned(surface))
                continue;
            if (which == HideWhich::Unselected || surface->hideEnabled)
                surface->visible = 0;
        }
    }
    showSurfacesAndCurvesOfShownMeshes();
    redrawAfterHiding();
}

} // namespace

void hideSelectedObjects()
{
    hideObjects(HideWhich::Selected);
}

void hideUnselectedObjects()
{
    hideObjects(HideWhich::Unselected);
}

void reverseHiddenObjects()
{
    if (gCurrentModeId != kPrimitiveMeshCommand) {
        markCurvesUsedByMeshes();
        for (int c = 0; c < gCurveCount; c++) {
            CurveRecord* curve = gCurveTable[c];
            if (!curve || curve->inUse)
                continue;
            if (!curve->visible)
                setChainShown(curve, 1);
            else if (curve->hideEnabled)
                setChainShown(curve, 0);
        }
    }
    for (int p = 0; p < gPrimitiveCount; p++) {
        CurveRecord* primitive = gPrimitiveTable[p];
        if (!primitive)
            continue;
        if (!primitive->visible)
            setPrimitiveShown(primitive, 1);
        else if (primitive->hideEnabled)
            setPrimitiveShown(primitive, 0);
    }
    if (gCurrentModeId == kPrimitiveMeshCommand) {
        redrawAfterHiding();
        return;
    }
    // Surfaces of volumes follow their volumes; the others are reversed on their own.
    for (int m = 0; m < gSurfaceMeshCount; m++)
        gSurfaceMeshTable[m]->usedByVolume = 0;
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        for (int s = 0; s < volume->surfaceCount; s++)
            if (volume->surfaces[s])
                volume->surfaces[s]->usedByVolume = 1;
    }
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        if (mesh->usedByVolume)
            continue;
        if (!mesh->visible)
            mesh->visible = 1;
        else if (mesh->hideEnabled)
            mesh->visible = 0;
    }
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        if (!volume->visible)
            volume->visible = 1;
        else if (volume->hideEnabled)
            volume->visible = 0;
    }
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        for (int s = 0; s < volume->surfaceCount; s++) {
            SurfaceMeshRecord* surface = volume->surfaces[s];
            if (!surface)
                continue;
            if (volume->visible)
                surface->visible = 1;
            else if (surface->hideEnabled && isSurfaceUnassigned(surface))
                surface->visible = 0;
        }
    }
    showSurfacesAndCurvesOfShownMeshes();
    redrawAfterHiding();
}

void hideNoObjects()
{
    gHideExceptSurfaceElements = 0;
    gHideExceptLineElements = 0;
    gHideUnmeshedCurves = 0;
    if (MenuHandle menu = getMenuHandle(kMenuHideObjects))
        for (int p = kFilterFirstPosition; p <= kFilterLastPosition; p++)
            checkMenuItemAt(menu, p, 0);
    for (int c = 0; c < gCurveCount; c++)
        setChainShown(gCurveTable[c], 1);
    for (int p = 0; p < gPrimitiveCount; p++)
        if (gPrimitiveTable[p])
            setPrimitiveShown(gPrimitiveTable[p], 1);
    for (int m = 0; m < gSurfaceMeshCount; m++)
        gSurfaceMeshTable[m]->visible = 1;
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        volume->visible = 1;
        for (int s = 0; s < volume->surfaceCount; s++)
            if (volume->surfaces[s])
                volume->surfaces[s]->visible = 1;
    }
    redrawAfterHiding();
}

void showInterfacesOfShownVolumes()
{
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        int16_t type = volumeElementType(volume);
        if (type != kSurfaceInterfaceType && type != kBetweenVolumesInterfaceType)
            continue;
        if (volume->surfaceCount < 1 || !volume->surfaces[0])
            continue;
        // Whether a shown volume mesh other than this one lists the surface.
        auto heldByShownVolume = [volume](const SurfaceMeshRecord* surface) {
            for (int o = 0; o < gVolumeMeshCount; o++) {
                const VolumeMeshRecord* other = gVolumeMeshTable[o];
                if (other == volume || !isVolumeObjectShown(other))
                    continue;
                for (int s = 0; s < other->surfaceCount; s++)
                    if (other->surfaces[s] == surface)
                        return true;
            }
            return false;
        };
        bool shown = heldByShownVolume(volume->surfaces[0]);
        if (type == kBetweenVolumesInterfaceType)
            shown = shown && volume->surfaceCount >= 2 && volume->surfaces[1]
                    && heldByShownVolume(volume->surfaces[1]);
        volume->visible = shown ? 1 : 0;
    }
}

void handleHideObjectsMenu(int16_t, int16_t position, uint8_t)
{
    switch (position) {
    case 1:
        hideNoObjects();
        break;
    case 2:
        hideSelectedObjects();
        break;
    case 3:
        hideUnselectedObjects();
        break;
    case 4:
        reverseHiddenObjects();
        break;
    default:
        break;
    }
}

bool isHideObjectsItemBuilt(int16_t position)
{
    return position >= 1 && position <= 4;
}
