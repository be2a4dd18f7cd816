// Collecting a mesh's division points from its elements' sub-triangles, through the
// points' work word as a seen mark.
#include "model/mesh_objects.h"

#include "core/memory.h"

// Sets (value 1) or clears (value 0) the mark of every sub-triangle corner of the mesh.
static void markSubtriangleCorners(SurfaceMeshRecord* mesh, int64_t value)
{
    for (int e = 0; e < mesh->elementCount; e++) {
        ElementRecord* element = mesh->elements[e];
        for (int t = 0; element->subTriangles && t < element->subTriangleCount; t++)
            for (int k = 0; k < 3; k++)
                element->subTriangles[t].corner[k]->word = value;
    }
}

void buildMeshTriangleNodeList(SurfaceMeshRecord* mesh)
{
    markSubtriangleCorners(mesh, 0);
    int count = 0;
    for (int pass = 0; pass < 2; pass++) {
        // Pass 0 counts the points while marking them; pass 1 stores them while clearing.
        for (int e = 0; e < mesh->elementCount; e++) {
            ElementRecord* element = mesh->elements[e];
            for (int t = 0; element->subTriangles && t < element->subTriangleCount; t++) {
                for (int k = 0; k < 3; k++) {
                    DivisionPoint* point = element->subTriangles[t].corner[k];
                    if (pass == 0 && point->word == 0) {
                        point->word = 1;
                        count++;
                    } else if (pass == 1 && point->word == 1) {
                        point->word = 0;
                        mesh->divisionPoints[mesh->divisionCount++] = point;
                    }
                }
            }
        }
        if (pass == 0) {
            mesh->divisionPoints =
                (DivisionPoint**)allocZeroedArray(count, sizeof(DivisionPoint*));
            mesh->divisionCount = 0;
        }
    }
}
