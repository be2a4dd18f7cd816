// Embedded bar data against mesh objects: a mesh deletion or a new generation makes the
// bar records stale when one of the mesh's elements is a bar or hosts one. Called by the
// mesh deletions and the finishers.
#include "model/sets.h"

#include "core/services.h"
#include "core/tables.h"

bool anyCurveHasEmbeddedBar()
{
    for (int c = 0; c < gCurveCount; c++) {
        for (const CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next) {
            for (int e = 0; e < segment->elementCount; e++) {
                const PropertySet* set = propertySetOfElementAnyStage(segment->elements[e]);
                if (set && (set->elementType == 18 || set->elementType == 19))
                    return true;
            }
        }
    }
    return false;
}

// Clears the bar data for the first listed element a bar record names.
static void clearBarsOfElements(ElementRecord* const* elements, int count)
{
    for (int e = 0; e < count && gEmbeddedBarCount > 0; e++)
        clearBarsIfElementUsed(elements[e]);
}

void clearEmbeddedBarsOfMesh(const SurfaceMeshRecord* mesh)
{
    clearBarsOfElements(mesh->elements, mesh->elementCount);
}

void clearEmbeddedBarsOfVolume(const VolumeMeshRecord* volume)
{
    clearBarsOfElements(volume->elements, volume->elementCount);
}
