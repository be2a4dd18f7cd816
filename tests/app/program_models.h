// Meshes built straight into the model tables for the whole-program tests: a flat mesh of
// quadrilaterals and a volume mesh over it, as a generation leaves them.
#pragma once

#include <vector>

#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "model/mesh_objects.h"

// A surface mesh of nx x ny square quadrilaterals of side h from (x0, y0), its nodes,
// elements (also in the element table) and edges made through the model tables, appended
// to the surface mesh table as a generation leaves it.
inline SurfaceMeshRecord* addQuadMesh(double x0, double y0, double h, int nx, int ny)
{
    std::vector<NodeRecord*> nodes;
    for (int j = 0; j <= ny; j++)
        for (int i = 0; i <= nx; i++) {
            double p[3] = {x0 + i * h, y0 + j * h, 0.0};
            nodes.push_back(appendNodeAt(p));
        }
    int edgeCount = nx * (ny + 1) + ny * (nx + 1);
    SurfaceMeshRecord* mesh = newSurfaceMeshRecord(0, nx * ny, (int)nodes.size(), edgeCount, 0);
    for (size_t k = 0; k < nodes.size(); k++)
        mesh->nodes[k] = nodes[k];
    auto node = [&](int i, int j) { return nodes[(size_t)(j * (nx + 1) + i)]; };
    int e = 0;
    for (int j = 0; j < ny; j++)
        for (int i = 0; i < nx; i++) {
            ElementRecord* quad = newElementRecord(4, kElementKindSurface);
            quad->nodes[0] = node(i, j);
            quad->nodes[1] = node(i + 1, j);
            quad->nodes[2] = node(i + 1, j + 1);
            quad->nodes[3] = node(i, j + 1);
            mesh->elements[e++] = quad;
            gElementTable = (ElementRecord**)reallocArray(gElementTable, gElementCount + 1, sizeof(ElementRecord*));
            gElementTable[gElementCount++] = quad;
        }
    int edge = 0;
    auto addEdge = [&](NodeRecord* a, NodeRecord* b) {
        mesh->edges[edge] = (MeshEdge*)allocZeroedArray(1, sizeof(MeshEdge));
        mesh->edges[edge]->node1 = a;
        mesh->edges[edge]->node2 = b;
        edge++;
    };
    for (int j = 0; j <= ny; j++)
        for (int i = 0; i < nx; i++)
            addEdge(node(i, j), node(i + 1, j));
    for (int i = 0; i <= nx; i++)
        for (int j = 0; j < ny; j++)
            addEdge(node(i, j), node(i, j + 1));
    resetSurfaceMeshFlags(mesh, 1);
    growSurfaceMeshTable(gSurfaceMeshCount);
    gSurfaceMeshTable[gSurfaceMeshCount++] = mesh;
    return mesh;
}

// A volume mesh bounded by the surface mesh, appended to its table.
inline VolumeMeshRecord* addVolumeOver(SurfaceMeshRecord* surface)
{
    VolumeMeshRecord* volume = newVolumeMeshRecord();
    resetVolumeMeshFlags(volume);
    volume->surfaces = (SurfaceMeshRecord**)allocZeroedArray(1, sizeof(SurfaceMeshRecord*));
    volume->surfaces[0] = surface;
    volume->surfaceCount = 1;
    growVolumeMeshTable(gVolumeMeshCount);
    gVolumeMeshTable[gVolumeMeshCount++] = volume;
    return volume;
}
