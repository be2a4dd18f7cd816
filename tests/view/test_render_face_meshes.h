// Small meshes for the face pipeline tests, made through the model database's node and
// element creation: a cube of hexahedra with its six bounding quadrilateral surfaces (one
// volume), and a flat plate of quadrilaterals (an open surface). The view helper places a
// 400 x 300 drawing area with the model centre in its middle at 100 pixels per unit.
// Header-only; every test process starts from fresh globals.
#pragma once

#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "model/mesh_objects.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "shell/drawing_port.h"
#include "view/draw_flags.h"
#include "view/view_redraw.h"
#include "view/view_state.h"
#include "../model/model_fixture.h"

namespace render_mesh {

inline std::vector<std::string> gNotices; // texts of the notice boxes shown during a test

// Records a notice box and closes it.
inline void recordNotice(PlatModalLoop* loop, void*)
{
    gNotices.push_back(loop->text ? loop->text : "");
    platEndModalLoop(loop, kIdOk);
}

// Starts the headless platform and records every notice box.
inline void captureNotices()
{
    platStartup(kBackendHeadless);
    platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, nullptr, recordNotice, nullptr, 0);
    gNotices.clear();
}

// The first call sets up an empty 3-D model with the workspace; a later call in the same
// test hides every mesh and volume made so far, so that a table of cases can build one
// small model after another without freeing (or losing) the earlier records.
inline void setUpModel()
{
    static bool ready = false;
    if (!ready) {
        setRecordSizes();
        allocModelWorkspace();
        gModelDimension = 3;
        gGeometricKind = 0;
        ready = true;
        return;
    }
    for (int m = 0; m < gSurfaceMeshCount; m++)
        gSurfaceMeshTable[m]->visible = 0;
    for (int v = 0; v < gVolumeMeshCount; v++)
        gVolumeMeshTable[v]->visible = 0;
}

// A finished surface mesh of the elements, its nodes each listed once, in the table.
inline SurfaceMeshRecord* addMesh(const std::vector<ElementRecord*>& elements)
{
    std::vector<NodeRecord*> nodes;
    for (ElementRecord* element : elements)
        for (int k = 0; k < element->nodeCount; k++) {
            bool listed = false;
            for (NodeRecord* node : nodes)
                listed = listed || node == element->nodes[k];
            if (!listed)
                nodes.push_back(element->nodes[k]);
        }
    SurfaceMeshRecord* mesh = newSurfaceMeshRecord(0, (int)elements.size(), (int)nodes.size(), 0, 0);
    for (size_t e = 0; e < elements.size(); e++)
        mesh->elements[e] = elements[e];
    for (size_t n = 0; n < nodes.size(); n++)
        mesh->nodes[n] = nodes[n];
    resetSurfaceMeshFlags(mesh, 1);
    growSurfaceMeshTable(gSurfaceMeshCount);
    gSurfaceMeshTable[gSurfaceMeshCount++] = mesh;
    return mesh;
}

// An element of the given kind on the nodes in order.
inline ElementRecord* makeElement(const std::vector<NodeRecord*>& nodes, int kind)
{
    ElementRecord* element = newElementRecord((int)nodes.size(), kind);
    for (size_t k = 0; k < nodes.size(); k++)
        element->nodes[k] = nodes[k];
    return element;
}

// The cube [x0, x0 + size]^3 cut into n^3 hexahedra. Its six sides are separate surface
// meshes (order -x, +x, -y, +y, -z, +z) of n^2 quadrilaterals whose normals point out of
// the cube, except the sides listed in `inwardSides`, stored the other way round.
struct Cube {
    VolumeMeshRecord* volume;        // the volume listing the six sides
    SurfaceMeshRecord* sides[6];     // bounding surfaces
    std::vector<NodeRecord*> nodes;  // (n+1)^3 grid nodes, x fastest
    int n;                           // hexahedra per edge
};

inline Cube addCube(int n, double size = 1.0, double x0 = 0.0, std::vector<int> inwardSides = {})
{
    Cube cube;
    cube.n = n;
    int m = n + 1;
    double h = size / n;
    for (int k = 0; k < m; k++)
        for (int j = 0; j < m; j++)
            for (int i = 0; i < m; i++)
                cube.nodes.push_back(fixture::addNode(x0 + i * h, j * h, k * h));
    auto at = [&](int i, int j, int k) { return cube.nodes[(k * m + j) * m + i]; };
    std::vector<ElementRecord*> solids;
    for (int k = 0; k < n; k++)
        for (int j = 0; j < n; j++)
            for (int i = 0; i < n; i++)
                solids.push_back(makeElement({at(i, j, k), at(i + 1, j, k), at(i + 1, j + 1, k), at(i, j + 1, k),
                                              at(i, j, k + 1), at(i + 1, j, k + 1), at(i + 1, j + 1, k + 1),
                                              at(i, j + 1, k + 1)},
                                             kElementKindSolid));
    // Per side: the fixed axis and its value, and the in-plane axes u, v with u x v outward.
    const int axes[6][4] = {{0, 0, 2, 1}, {0, 1, 1, 2}, {1, 0, 0, 2}, {1, 1, 2, 0}, {2, 0, 1, 0}, {2, 1, 0, 1}};
    for (int s = 0; s < 6; s++) {
        bool inward = false;
        for (int side : inwardSides)
            inward = inward || side == s;
        std::vector<ElementRecord*> quads;
        for (int a = 0; a < n; a++)
            for (int b = 0; b < n; b++) {
                int corner[4][2] = {{a, b}, {a + 1, b}, {a + 1, b + 1}, {a, b + 1}};
                std::vector<NodeRecord*> quad;
                for (int c = 0; c < 4; c++) {
                    int g[3];
                    g[axes[s][0]] = axes[s][1] * n;
                    g[axes[s][2]] = corner[c][0];
                    g[axes[s][3]] = corner[c][1];
                    quad.push_back(at(g[0], g[1], g[2]));
                }
                if (inward)
                    std::swap(quad[1], quad[3]);
                quads.push_back(makeElement(quad, kElementKindSurface));
            }
        cube.sides[s] = addMesh(quads);
    }
    VolumeMeshRecord* volume = newVolumeMeshRecord();
    volume->elementCount = (int)solids.size();
    volume->elements = (ElementRecord**)allocZeroedArray(volume->elementCount, sizeof(ElementRecord*));
    for (size_t e = 0; e < solids.size(); e++)
        volume->elements[e] = solids[e];
    volume->nodeCount = (int)cube.nodes.size();
    volume->nodes = (NodeRecord**)allocZeroedArray(volume->nodeCount, sizeof(NodeRecord*));
    for (size_t i = 0; i < cube.nodes.size(); i++)
        volume->nodes[i] = cube.nodes[i];
    volume->surfaceCount = 6;
    volume->surfaces = (SurfaceMeshRecord**)allocZeroedArray(6, sizeof(SurfaceMeshRecord*));
    for (int s = 0; s < 6; s++) {
        volume->surfaces[s] = cube.sides[s];
        cube.sides[s]->usedByVolume = 1;
    }
    resetVolumeMeshFlags(volume);
    growVolumeMeshTable(gVolumeMeshCount);
    gVolumeMeshTable[gVolumeMeshCount++] = volume;
    cube.volume = volume;
    return cube;
}

// A flat plate of n x n quadrilaterals of `size` at height z, facing +z, one surface mesh.
inline SurfaceMeshRecord* addPlate(int n, double size = 1.0, double z = 0.0, double x0 = 0.0)
{
    int m = n + 1;
    double h = size / n;
    std::vector<NodeRecord*> nodes;
    for (int j = 0; j < m; j++)
        for (int i = 0; i < m; i++)
            nodes.push_back(fixture::addNode(x0 + i * h, j * h, z));
    std::vector<ElementRecord*> quads;
    for (int j = 0; j < n; j++)
        for (int i = 0; i < n; i++)
            quads.push_back(makeElement({nodes[j * m + i], nodes[j * m + i + 1], nodes[(j + 1) * m + i + 1],
                                         nodes[(j + 1) * m + i]},
                                        kElementKindSurface));
    return addMesh(quads);
}

// The view: rotation from the three view angles (degrees), `scale` pixels per unit, the
// point `centre` at the middle of a 400 x 300 drawing area; then every node is projected.
inline void placeView(const double angles[3], const double centre[3], double scale = 100.0)
{
    gZoomFactor = 1.0;
    gZoomBaseScale = scale;
    gZoomScale2d = scale;
    anglesToRotationMatrix(angles, gViewRotation);
    applyZoom2dToViewMatrix();
    for (int i = 0; i < 3; i++)
        gViewCentre[i] = centre[i];
    gPanOffsetSlot[0] = 200.0;
    gPanOffsetSlot[1] = 150.0;
    gWindowOrigin[0] = gWindowOrigin[1] = 0;
    gDrawRect = PlatRect{0, 0, 400, 300};
    projectAllNodes();
}

// Draw flags, then the face list stored as the current list.
inline void buildFaces(uint8_t noVertexNormals)
{
    setElementDrawFlags();
    RenderFace** faces = buildElementFaceList(noVertexNormals);
    gRenderFaces = faces;
}

} // namespace render_mesh
