// Interface volumes beside ordinary volumes, their unlinking when deleted, and the curve
// marks of selected surface meshes. Called by the delete operations of mesh objects.
#include "attributes/interface_volumes.h"

#include "attributes/property_assignment.h"
#include "core/tables.h"
#include "model/mesh_objects.h"
#include "model/sets.h"

// True when the two volumes list a common surface mesh.
static bool shareSurface(const VolumeMeshRecord* a, const VolumeMeshRecord* b)
{
    for (int i = 0; i < a->surfaceCount; i++) {
        for (int k = 0; k < b->surfaceCount; k++) {
            if (a->surfaces[i] && a->surfaces[i] == b->surfaces[k])
                return true;
        }
    }
    return false;
}

// The ordinary volumes sharing a surface with an interface volume: up to two, written
// to `found`; the number found (a third is not looked for).
static int volumesBesideInterface(const VolumeMeshRecord* volume, VolumeMeshRecord* found[2])
{
    if (!volume || volume->commandCode != kInterfaceVolumeCommand)
        return 0;
    int count = 0;
    for (int v = 0; v < gVolumeMeshCount && count < 2; v++) {
        VolumeMeshRecord* other = gVolumeMeshTable[v];
        if (other == volume || other->commandCode == kInterfaceVolumeCommand)
            continue;
        if (shareSurface(volume, other))
            found[count++] = other;
    }
    return count;
}

VolumeMeshRecord* findVolumeBesideInterface(const VolumeMeshRecord* volume)
{
    VolumeMeshRecord* found[2] = {nullptr, nullptr};
    return volumesBesideInterface(volume, found) == 1 ? found[0] : nullptr;
}

bool findVolumesBothSidesOfInterface(const VolumeMeshRecord* volume, VolumeMeshRecord* pair[2])
{
    VolumeMeshRecord* found[2] = {nullptr, nullptr};
    if (volumesBesideInterface(volume, found) != 2)
        return false;
    pair[0] = found[0];
    pair[1] = found[1];
    return true;
}

// Element type of the first element of the volume that has a property set, or -1.
static int16_t firstAssignedType(const VolumeMeshRecord* volume)
{
    for (int e = 0; e < volume->elementCount; e++) {
        const PropertySet* set = getObjectPropertyAnyStage(volume->elements[e]);
        if (set)
            return set->elementType;
    }
    return -1;
}

void dropInterfacesOfSelectedVolumes()
{
    freeTrailingVolumeMeshes();
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        if (!volume->selected)
            continue;
        int16_t type = firstAssignedType(volume);
        if (type != 23 && type != 26 && type != 28)
            continue;
        for (int k = 0; k < volume->surfaceCount; k++) {
            SurfaceMeshRecord* surface = volume->surfaces[k];
            if (surface && surface->paired) {
                surface->paired->paired = nullptr;
                surface->paired = nullptr;
            }
        }
    }
}

void markCurvesOfSelectedMeshes()
{
    for (int c = 0; c < gCurveCount; c++) {
        for (CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next)
            segment->selectMark = 0;
    }
    for (int s = 0; s < gSurfaceMeshCount; s++) {
        const SurfaceMeshRecord* mesh = gSurfaceMeshTable[s];
        if (!mesh->selected)
            continue;
        for (int k = 0; k < mesh->chainCount; k++) {
            for (CurveRecord* segment = mesh->boundingChains[k]; segment; segment = segment->next)
                segment->selectMark = 1;
        }
    }
}
