// Small models for the model database tests: an empty model with its tables, nodes at
// given places, line chains through nodes, face elements and surface meshes appended to
// their tables, and a small surface generation run the way the mapped meshers run one.
// Header-only; every test process starts from fresh globals.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "model/mesh_objects.h"

namespace fixture {

// An empty model: record sizes, tables, scratch records, 3-D, `subdivisions` division
// intervals between nodes, a plane (non-line) model.
inline void setUpEmptyModel(int16_t subdivisions = 4)
{
    setRecordSizes();
    allocModelTables();
    resetNodeTable();
    resetPointTable();
    gModelDimension = 3;
    gSubdivisionCount = subdivisions;
    gGeometricKind = 0;
}

// A node appended at (x, y, z) without a coincidence search.
inline NodeRecord* addNode(double x, double y, double z = 0.0)
{
    double coords[3] = {x, y, z};
    return appendNodeAt(coords);
}

// Appends a curve chain to the curve table; returns it.
inline CurveRecord* appendCurve(CurveRecord* chain)
{
    growCurveTable(gCurveCount);
    gCurveTable[gCurveCount++] = chain;
    return chain;
}

// A chain of line segments through the nodes in order, appended to the curve table.
inline CurveRecord* addLineChain(std::initializer_list<NodeRecord*> nodes)
{
    std::vector<NodeRecord*> list(nodes);
    CurveRecord* first = nullptr;
    CurveRecord* last = nullptr;
    for (size_t i = 0; i + 1 < list.size(); i++) {
        CurveRecord* segment = newLineCurveBetweenNodes(list[i], list[i + 1]);
        if (last)
            last->next = segment;
        else
            first = segment;
        last = segment;
    }
    return appendCurve(first);
}

// A face element on the nodes in order.
inline ElementRecord* makeFace(std::initializer_list<NodeRecord*> nodes)
{
    std::vector<NodeRecord*> list(nodes);
    ElementRecord* element = newElementRecord((int)list.size(), kElementKindSurface);
    for (size_t i = 0; i < list.size(); i++)
        element->nodes[i] = list[i];
    return element;
}

// A finished surface mesh of the given elements (its nodes: theirs, each once), appended
// to the surface mesh table.
inline SurfaceMeshRecord* addSurfaceMesh(std::initializer_list<ElementRecord*> elements)
{
    std::vector<NodeRecord*> nodes;
    for (ElementRecord* element : elements) {
        for (int k = 0; k < element->nodeCount; k++) {
            bool listed = false;
            for (NodeRecord* node : nodes)
                listed = listed || node == element->nodes[k];
            if (!listed)
                nodes.push_back(element->nodes[k]);
        }
    }
    SurfaceMeshRecord* mesh =
        newSurfaceMeshRecord(0, (int)elements.size(), (int)nodes.size(), 0, 0);
    int e = 0;
    for (ElementRecord* element : elements)
        mesh->elements[e++] = element;
    for (size_t n = 0; n < nodes.size(); n++)
        mesh->nodes[n] = nodes[n];
    resetSurfaceMeshFlags(mesh, 1);
    growSurfaceMeshTable(gSurfaceMeshCount);
    gSurfaceMeshTable[gSurfaceMeshCount++] = mesh;
    return mesh;
}

// ---- A generation -------------------------------------------------------------------------
// Saves the counts as a mesh command does when it starts.
inline void startMeshCommand()
{
    freeTrailingSurfaceMeshes();
    gSavedSurfaceMeshCount = (uint16_t)gSurfaceMeshCount;
    gSavedVolumeMeshCount = (uint16_t)gVolumeMeshCount;
    gSavedCurveCount = gCurveCount;
}

// Sets the counts and prepares the lists of a two-triangle square at x (the mesh is
// appended at once); fills them with the square's nodes, faces and edges.
inline SurfaceMeshRecord* prepareSquareGeneration(double x)
{
    NodeRecord* n[4] = {addNode(x, 0), addNode(x + 1, 0), addNode(x + 1, 1), addNode(x, 1)};
    gGeneratorElementNodeCount = 3;
    gFlaggedNodeCount = 6;
    gGeneratedElementCount = 2;
    gMeshEdgeCount = 5;
    gGeneratorDivisionPointCount = 0;
    gCurveWorkCount = 0;
    prepareGeneratorLists();
    NodeRecord* flagged[6] = {n[0], n[1], n[2], n[0], n[2], n[3]};
    for (int i = 0; i < 6; i++)
        gFlaggedNodeList[i] = flagged[i];
    int faces[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (int e = 0; e < 2; e++) {
        for (int k = 0; k < 3; k++)
            gGeneratedElementList[e]->nodes[k] = n[faces[e][k]];
    }
    int edges[5][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}};
    for (int e = 0; e < 5; e++) {
        gMeshEdgeList[e]->node1 = n[edges[e][0]];
        gMeshEdgeList[e]->node2 = n[edges[e][1]];
    }
    return gSurfaceMeshTable[gCurrentSurfaceMeshIndex];
}

// A whole generation: command start, lists, finisher.
inline SurfaceMeshRecord* generateSquare(double x)
{
    startMeshCommand();
    SurfaceMeshRecord* mesh = prepareSquareGeneration(x);
    compactFlaggedNodes(1);
    return mesh;
}

} // namespace fixture
