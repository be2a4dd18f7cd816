// Deletion of surface and volume meshes with the refusals that protect volume
// boundaries and water-table surfaces: selected meshes are moved past their table's
// count, where Edit > Undo can raise the count over them again and the next discard
// frees them. Called by the delete commands, volume editing and the Edit menu.
#include "model/mesh_objects.h"

#include "core/services.h"
#include "core/tables.h"
#include "model/curves.h"
#include "model/sets.h"
#include "core/defaults.h"

// Notices of the surface mesh deletion.
static const char* const kRefusedBoth =
    "Water table surface(s) and surface(s) in volume could not be deleted.";
static const char* const kRefusedInVolume = "Surface(s) in volume could not be deleted.";
static const char* const kRefusedWaterTable = "Water table surface(s) could not be deleted.";

// Frees, from the last down, every surface mesh that stands for no mesh of its own (keep
// flag 0) and that no volume lists, closing the gaps.
void deleteUnkeptSurfaceMeshes()
{
    markSurfaceMeshesUsedByVolumes();
    for (int s = gSurfaceMeshCount - 1; s >= 0; s--) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[s];
        if (mesh->keep || mesh->usedByVolume)
            continue;
        freeSurfaceMeshRecord(mesh);
        for (int i = s; i < gSurfaceMeshCount - 1; i++)
            gSurfaceMeshTable[i] = gSurfaceMeshTable[i + 1];
        gSurfaceMeshCount--;
        gSurfaceMeshTable[gSurfaceMeshCount] = nullptr;
    }
}

// Moves past the count, from the last down, every unkept surface mesh that no volume
// lists any more, and then the curves no longer used; the records wait for a discard.
void releaseUngroupedSurfaceMeshes()
{
    markSurfaceMeshesUsedByVolumes();
    for (int s = gSurfaceMeshCount - 1; s >= 0; s--) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[s];
        if (mesh->keep || mesh->usedByVolume)
            continue;
        moveSurfaceMeshPastCount(s);
        clearEmbeddedBarsOfMesh(mesh);
    }
    detachUnusedCurves();
}

// Sets the mark on the meshes of one water-table record.
static void markWaterTableMeshes(const WaterTableRecord* record)
{
    for (int i = 0; i < record->meshCount && i < kWaterTableObjectLimit; i++) {
        if (record->meshes[i])
            record->meshes[i]->waterTableMark = 1;
    }
}

// Recomputes every surface mesh's water table mark from the water-table records.
void markWaterTableSurfaces()
{
    for (int s = 0; s < gSurfaceMeshCount; s++)
        gSurfaceMeshTable[s]->waterTableMark = 0;
    if (!gWaterTableDefined)
        return;
    if (gStagedWaterTables == 0) {
        markWaterTableMeshes(&gWaterTableRecord);
        return;
    }
    if (!gStageWaterTables)
        return;
    for (int k = 0; k < gStageCount; k++)
        markWaterTableMeshes(&gStageWaterTables[k]);
}

// Moves every selected surface mesh past the count unless a volume lists it or a water
// table names it; one notice tells which kinds were refused. Result 1 when the count
// changed; the moved meshes leave the stage lists and their unused curves the count.
int deleteUnusedSurfaceMeshes()
{
    markSurfaceMeshesUsedByVolumes();
    markWaterTableSurfaces();
    runService(gMarkCurvesOfSelectedMeshesSlot);
    int countBefore = gSurfaceMeshCount;
    bool refusedInVolume = false;
    bool refusedWaterTable = false;
    for (int s = gSurfaceMeshCount - 1; s >= 0; s--) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[s];
        if (!mesh->selected)
            continue;
        if (mesh->usedByVolume) {
            refusedInVolume = true;
        } else if (mesh->waterTableMark) {
            refusedWaterTable = true;
        } else {
            moveSurfaceMeshPastCount(s);
            clearEmbeddedBarsOfMesh(mesh);
        }
    }
    if (refusedInVolume && refusedWaterTable)
        tellUser(kRefusedBoth);
    else if (refusedInVolume)
        tellUser(kRefusedInVolume);
    else if (refusedWaterTable)
        tellUser(kRefusedWaterTable);
    if (gSurfaceMeshCount == countBefore)
        return 0;
    detachUnusedCurves();
    compactStageMeshLists();
    return 1;
}

// Frees the previous undo store, then moves every selected volume mesh past the count;
// the surfaces only those volumes used follow them. Result 1 when the count changed.
int deleteMarkedVolumeMeshes()
{
    freeTrailingVolumeMeshes();
    int countBefore = gVolumeMeshCount;
    for (int v = gVolumeMeshCount - 1; v >= 0; v--) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        if (volume->selected != 1)
            continue;
        moveVolumeMeshPastCount(v);
        clearEmbeddedBarsOfVolume(volume);
    }
    adjustDisplayForModelSize(0);
    if (gVolumeMeshCount == countBefore)
        return 0;
    releaseUngroupedSurfaceMeshes();
    compactStageVolumeLists();
    return 1;
}
