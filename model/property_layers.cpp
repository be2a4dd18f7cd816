// Property layers as far as deleting meshes goes: a deleted surface mesh leaves the
// boundary lists of the layers. Called by the freeing of surface meshes.
#include "model/sets.h"

#include "core/tables.h"

void removeMeshFromPropertyLayers(const SurfaceMeshRecord* mesh)
{
    for (int l = 0; l < gPropertyLayerCount; l++) {
        PropertyLayer* layer = gPropertyLayerTable[l];
        if (!layer)
            continue;
        int kept = 0;
        for (int b = 0; b < layer->boundaryCount && b < kMaxLayerBoundaries; b++) {
            if (layer->boundaries[b] != mesh)
                layer->boundaries[kept++] = layer->boundaries[b];
        }
        for (int b = kept; b < layer->boundaryCount && b < kMaxLayerBoundaries; b++)
            layer->boundaries[b] = nullptr;
        layer->boundaryCount = (int16_t)kept;
    }
}
