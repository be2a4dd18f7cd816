// Direction of an edge in the element node rings of a surface mesh.
#include "model/mesh_objects.h"

double edgeDirectionInMesh(const SurfaceMeshRecord* mesh, const NodeRecord* left,
                           const NodeRecord* right, const NodeRecord* current)
{
    const NodeRecord* a;
    const NodeRecord* b;
    if (left) {
        a = left;
        b = current != left ? current : right;
    } else {
        a = current;
        b = right;
    }
    for (int32_t e = 0; e < mesh->elementCount; e++) {
        const ElementRecord* element = mesh->elements[e];
        const int n = element->nodeCount;
        for (int k = 0; k < n; k++) {
            const NodeRecord* u = element->nodes[k];
            const NodeRecord* w = element->nodes[(k + 1) % n];
            if (u == a && w == b)
                return 1.0;
            if (u == b && w == a)
                return -1.0;
        }
    }
    return 0.0;
}
