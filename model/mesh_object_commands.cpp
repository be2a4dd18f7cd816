// The Delete commands on surface and volume meshes: the edit guard that may discard
// results, the deletion with its refusals, and the redraw. Called by the Edit menu's
// delete item in the mesh selection modes and by Edit > Redo of a deletion (notify 0).
#include "model/mesh_objects.h"

#include "attributes/interface_volumes.h"
#include "core/tables.h"
#include "geometry/surface_services.h"
#include "post/display_size.h"
#include "solver/result_state.h"
#include "view/view_redraw.h"

// Deletes the selected surface meshes once the user lets results go; 1 when any was
// deleted, 0 when refused or nothing changed.
int deleteSurfaceMeshCommand(int16_t notify)
{
    if (!confirmEditDiscardingResults(1, "Deleting a surface mesh", 1))
        return 0;
    freeTrailingSurfaceMeshes();
    int result = deleteUnusedSurfaceMeshes();
    if (notify == 1)
        noteObjectDeletionStub(2);
    redrawModelView(0, 1, 1);
    adjustDisplayForModelSize(0);
    return result;
}

// Selects with every selected volume the interface volumes that belong to it, so that
// an interface goes with the volume it lies on.
static void selectInterfacesOfSelectedVolumes()
{
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        VolumeMeshRecord* beside = findVolumeBesideInterface(volume);
        VolumeMeshRecord* pair[2] = {nullptr, nullptr};
        if (beside) {
            if (beside->selected)
                volume->selected = 1;
        } else if (findVolumesBothSidesOfInterface(volume, pair)) {
            if ((pair[0] && pair[0]->selected) || (pair[1] && pair[1]->selected))
                volume->selected = 1;
        }
    }
}

// Deletes the selected volume meshes with their interface volumes; 1 when any was
// deleted.
int deleteVolumeMeshCommand(int16_t notify)
{
    if (!confirmEditDiscardingResults(1, "Deleting a volume mesh", 1))
        return 0;
    selectInterfacesOfSelectedVolumes();
    dropInterfacesOfSelectedVolumes();
    int result = deleteMarkedVolumeMeshes();
    if (notify == 1)
        noteObjectDeletionStub(3);
    redrawModelView(0, 1, 1);
    adjustDisplayForModelSize(0);
    return result;
}
