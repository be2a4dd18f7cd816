// Hide modes and the large-model switch of the result display. Called by the visibility
// predicates, the mesh finishers, the undo and redo of generations and the deletions.
#include "model/mesh_objects.h"

#include "core/tables.h"

uint8_t gHideExceptSurfaceElements = 0; // off at start-up
uint8_t gHideExceptLineElements = 0;    // off at start-up
uint8_t gLargeModelDisplay = 0;         // small-model display at start-up

// `grown` tells whether meshes were added (1) or removed (0); either way the setting
// follows the count, so that it also switches back when the model shrinks.
int adjustDisplayForModelSize(int16_t grown)
{
    (void)grown;
    long count = 0;
    for (int s = 0; s < gSurfaceMeshCount; s++)
        count += gSurfaceMeshTable[s]->elementCount;
    for (int v = 0; v < gVolumeMeshCount; v++)
        count += gVolumeMeshTable[v]->elementCount;
    gLargeModelDisplay = count > kLargeModelElements ? 1 : 0;
    return (int)count;
}
