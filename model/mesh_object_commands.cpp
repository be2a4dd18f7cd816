// The Delete commands on surface and volume meshes: the edit guard that may discard
// results, the deletion with its refusals, and the redraw. Called by the Edit menu's
// delete item in the mesh selection modes and by Edit > Redo of a deletion (notify 0).
#include "core/services.h"
#include "core/view_codes.h"
#include "model/mesh_objects.h"

#include "core/tables.h"

// Deletes the selected surface meshes once the user lets results go; 1 when any was
// deleted, 0 when refused or nothing changed.
int deleteSurfaceMeshCommand(int16_t notify)
{
    if (!confirmEditDiscardingResults(kEditGeometry, "Deleting a surface mesh", 1))
        return 0;
    freeTrailingSurfaceMeshes();
    int result = deleteUnusedSurfaceMeshes();
    if (notify == 1)
        noteObjectDeletionStub(2);
    redrawView(kRedrawGraphicStyle, kRefreshExtents, kRebuildFaces);
    adjustDisplayForModelSize(0);
    return result;
}

// Selects with every selected volume the interface volumes that belong to it, so that
// an interface goes with the volume it lies on.
static void selectInterfacesOfSelectedVolumes()
{
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        VolumeMeshRecord* beside = volumeBesideInterface(volume);
        VolumeMeshRecord* pair[2] = {nullptr, nullptr};
        if (beside) {
            if (beside->selected)
                volume->selected = 1;
        } else if (volumesBothSidesOfInterface(volume, pair)) {
            if ((pair[0] && pair[0]->selected) || (pair[1] && pair[1]->selected))
                volume->selected = 1;
        }
    }
}

// Deletes the selected volume meshes with their interface volumes; 1 when any was
// deleted.
int deleteVolumeMeshCommand(int16_t notify)
{
    if (!confirmEditDiscardingResults(kEditGeometry, "Deleting a volume mesh", 1))
        return 0;
    selectInterfacesOfSelectedVolumes();
    runService(gDropInterfacesOfSelectedVolumesSlot);
    int result = deleteMarkedVolumeMeshes();
    if (notify == 1)
        noteObjectDeletionStub(3);
    redrawView(kRedrawGraphicStyle, kRefreshExtents, kRebuildFaces);
    adjustDisplayForModelSize(0);
    return result;
}
