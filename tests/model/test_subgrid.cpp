// Element sub-grids of generated meshes: sub-triangle counts of triangles and
// quadrilaterals, seed curve points taken exactly in either direction, division points
// shared at common nodes, and blends that reproduce linear data.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "model/regions.h"
#include "model/model_fixture.h"
#include "model/mesh_objects.h"

namespace {

// Generator lists for the given faces on the given nodes: flagged nodes, elements and the
// distinct edges of the faces, as an automatic generator leaves them before its finisher.
void setUpGeneration(std::initializer_list<NodeRecord*> nodes,
                     std::initializer_list<std::initializer_list<int>> faces)
{
    std::vector<NodeRecord*> n(nodes);
    std::vector<std::vector<int>> f;
    for (auto& face : faces)
        f.push_back(std::vector<int>(face));
    std::vector<std::pair<int, int>> edges;
    for (auto& face : f) {
        for (size_t k = 0; k < face.size(); k++) {
            int a = face[k];
            int b = face[(k + 1) % face.size()];
            bool listed = false;
            for (auto& e : edges)
                listed = listed || (e.first == a && e.second == b) || (e.first == b && e.second == a);
            if (!listed)
                edges.push_back({a, b});
        }
    }
    fixture::startMeshCommand();
    gGeneratorElementNodeCount = (int16_t)f[0].size();
    gFlaggedNodeCount = (int)n.size();
    gGeneratedElementCount = (int)f.size();
    gMeshEdgeCount = (int)edges.size();
    gGeneratorDivisionPointCount = 0;
    gCurveWorkCount = 0;
    prepareGeneratorLists();
    for (size_t i = 0; i < n.size(); i++)
        gFlaggedNodeList[i] = n[i];
    for (size_t e = 0; e < f.size(); e++) {
        for (size_t k = 0; k < f[e].size(); k++)
            gGeneratedElementList[e]->nodes[k] = n[f[e][k]];
    }
    for (size_t e = 0; e < edges.size(); e++) {
        gMeshEdgeList[e]->node1 = n[edges[e].first];
        gMeshEdgeList[e]->node2 = n[edges[e].second];
    }
}

// Finishes the generation and lists the mesh's distinct division points from its
// elements' sub-triangles, so that the mesh owns them.
SurfaceMeshRecord* finishAndCollect()
{
    SurfaceMeshRecord* mesh = gSurfaceMeshTable[gCurrentSurfaceMeshIndex];
    compactFlaggedNodes(1);
    std::vector<DivisionPoint*> points;
    std::set<DivisionPoint*> seen;
    for (int e = 0; e < mesh->elementCount; e++) {
        const ElementRecord* element = mesh->elements[e];
        for (int t = 0; t < element->subTriangleCount; t++) {
            for (DivisionPoint* p : element->subTriangles[t].corner) {
                if (seen.insert(p).second)
                    points.push_back(p);
            }
        }
    }
    freeBlock(mesh->divisionPoints);
    mesh->divisionPoints = (DivisionPoint**)allocZeroedArray((int)points.size(), sizeof(DivisionPoint*));
    for (size_t i = 0; i < points.size(); i++)
        mesh->divisionPoints[i] = points[i];
    mesh->divisionCount = (int)points.size();
    return mesh;
}

TEST(Subgrid, OneDivisionGivesCornerTrianglesOnly)
{
    fixture::setUpEmptyModel(1);
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(1, 0);
    NodeRecord* c = fixture::addNode(1, 1);
    NodeRecord* d = fixture::addNode(0, 1);
    NodeRecord* e = fixture::addNode(2, 0);
    setUpGeneration({a, b, c, d, e}, {{0, 1, 2, 3}});
    finishGeneratedMesh(nullptr, 0, nullptr, 0, kProjectPlain);
    ElementRecord* quad = gGeneratedElementList[0];
    EXPECT_EQ(quad->subTriangleCount, 2);
    SurfaceMeshRecord* mesh = finishAndCollect();
    EXPECT_EQ(mesh->divisionCount, 4);

    setUpGeneration({b, e, c}, {{0, 1, 2}});
    finishGeneratedMesh(nullptr, 0, nullptr, 0, kProjectPlain);
    ElementRecord* tri = gGeneratedElementList[0];
    ASSERT_EQ(tri->subTriangleCount, 1);
    std::set<NodeRecord*> corners;
    for (DivisionPoint* p : tri->subTriangles[0].corner)
        corners.insert(p->node);
    EXPECT_EQ(corners, (std::set<NodeRecord*>{b, e, c}));
    finishAndCollect();
}

// Distance of a point from the plane z = 0.5 x + 0.25 y + 1.
double offPlane(const double* p)
{
    return std::fabs(p[2] - (0.5 * p[0] + 0.25 * p[1] + 1.0));
}

TEST(Subgrid, FlatTriangleAndQuadKeepInteriorPointsOnTheirPlane)
{
    fixture::setUpEmptyModel(4);
    auto at = [](double x, double y) { return fixture::addNode(x, y, 0.5 * x + 0.25 * y + 1.0); };
    NodeRecord* a = at(0, 0);
    NodeRecord* b = at(4, 0);
    NodeRecord* c = at(5, 3);
    NodeRecord* d = at(-1, 4);
    setUpGeneration({a, b, c, d}, {{0, 1, 2}, {0, 2, 3}});
    finishGeneratedMesh(nullptr, 0, nullptr, 0, kProjectPlain);
    for (int e = 0; e < 2; e++) {
        const ElementRecord* tri = gGeneratedElementList[e];
        ASSERT_EQ(tri->subTriangleCount, 16);
        for (int t = 0; t < tri->subTriangleCount; t++) {
            for (const DivisionPoint* p : tri->subTriangles[t].corner)
                EXPECT_LT(offPlane(p->pos), 1e-12);
        }
    }
    // Rows of neighbouring elements share one division point per common node, and the
    // common edge's interior points.
    std::set<DivisionPoint*> first;
    std::set<DivisionPoint*> second;
    for (int t = 0; t < 16; t++) {
        for (DivisionPoint* p : gGeneratedElementList[0]->subTriangles[t].corner)
            first.insert(p);
        for (DivisionPoint* p : gGeneratedElementList[1]->subTriangles[t].corner)
            second.insert(p);
    }
    int shared = 0;
    for (DivisionPoint* p : first)
        shared += second.count(p) ? 1 : 0;
    EXPECT_EQ(shared, 5); // the diagonal a-c: 4 intervals, 5 points
    EXPECT_EQ(first.size(), 15u);
    SurfaceMeshRecord* mesh = finishAndCollect();
    EXPECT_EQ(mesh->divisionCount, 25);

    NodeRecord* e = at(8, 0);
    NodeRecord* f = at(8, 3);
    setUpGeneration({b, e, f, c}, {{0, 1, 2, 3}});
    finishGeneratedMesh(nullptr, 0, nullptr, 0, kProjectPlain);
    const ElementRecord* quad = gGeneratedElementList[0];
    ASSERT_EQ(quad->subTriangleCount, 32);
    for (int t = 0; t < quad->subTriangleCount; t++) {
        for (const DivisionPoint* p : quad->subTriangles[t].corner)
            EXPECT_LT(offPlane(p->pos), 1e-12);
    }
    finishAndCollect();
}

TEST(Subgrid, SubTrianglesFaceLikeTheirElement)
{
    fixture::setUpEmptyModel(2);
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(2, 0);
    NodeRecord* c = fixture::addNode(0, 2);
    setUpGeneration({a, b, c}, {{0, 1, 2}});
    finishGeneratedMesh(nullptr, 0, nullptr, 0, kProjectPlain);
    const ElementRecord* tri = gGeneratedElementList[0];
    for (int t = 0; t < tri->subTriangleCount; t++) {
        const SubTriangle& s = tri->subTriangles[t];
        double u[2] = {s.corner[1]->pos[0] - s.corner[0]->pos[0], s.corner[1]->pos[1] - s.corner[0]->pos[1]};
        double v[2] = {s.corner[2]->pos[0] - s.corner[0]->pos[0], s.corner[2]->pos[1] - s.corner[0]->pos[1]};
        EXPECT_GT(u[0] * v[1] - u[1] * v[0], 0.0) << "sub-triangle " << t; // counter-clockwise like a-b-c
    }
    finishAndCollect();
}

// True when some sub-triangle of the element has both a point at (x, y) and the division
// point carrying `node`.
bool pointNextToNode(const ElementRecord* element, double x, double y, const NodeRecord* node)
{
    for (int t = 0; t < element->subTriangleCount; t++) {
        bool hasPoint = false;
        bool hasNode = false;
        for (const DivisionPoint* p : element->subTriangles[t].corner) {
            hasPoint = hasPoint || (p->pos[0] == x && p->pos[1] == y);
            hasNode = hasNode || p->node == node;
        }
        if (hasPoint && hasNode)
            return true;
    }
    return false;
}

TEST(Subgrid, EdgesOnSeedCurvesTakeTheCurvePointsInEitherDirection)
{
    fixture::setUpEmptyModel(4);
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(4, 0);
    NodeRecord* c = fixture::addNode(0, 4);
    // Seed curves whose first interior division point (next to a) is moved off the
    // straight line: a-b runs with the element's side a-b, a-c against its side c-a.
    CurveRecord* ab = fixture::addLineChain({a, b});
    ab->divisionPoints[1]->pos[1] = -0.25;
    CurveRecord* ac = fixture::addLineChain({a, c});
    ac->divisionPoints[1]->pos[0] = -0.5;
    setUpGeneration({a, b, c}, {{0, 1, 2}});
    CurveRecord* chains[2] = {ab, ac};
    finishGeneratedMesh(chains, 2, nullptr, 0, kProjectPlain);
    const ElementRecord* tri = gGeneratedElementList[0];
    EXPECT_TRUE(pointNextToNode(tri, 1.0, -0.25, a));
    EXPECT_TRUE(pointNextToNode(tri, -0.5, 1.0, a));
    EXPECT_FALSE(pointNextToNode(tri, -0.5, 1.0, c));
    finishAndCollect();
}

TEST(Subgrid, PointsBetweenNodesAreProjectedOntoThePatches)
{
    fixture::setUpEmptyModel(2);
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(4, 0);
    NodeRecord* c = fixture::addNode(0, 4);
    // One background patch over the triangle, one unit above it.
    PatchVertex corners[3] = {};
    double positions[3][3] = {{-1, -1, 1}, {9, -1, 1}, {-1, 9, 1}};
    MeshPatch patch = {};
    for (int v = 0; v < 3; v++) {
        for (int k = 0; k < 3; k++) {
            corners[v].pos[k] = positions[v][k];
            patch.local[v][k] = positions[v][k];
        }
        patch.vertices[v] = &corners[v];
        patch.frame[v][v] = 1.0;
    }
    for (int k = 0; k < 3; k++) {
        patch.boxMin[k] = k < 2 ? -1.0 : 1.0;
        patch.boxMax[k] = k < 2 ? 9.0 : 1.0;
    }
    MeshPatch* patches[1] = {&patch};
    computePatchExtent(patches, 1);
    EXPECT_EQ(gPatchExtent, 10.0);

    setUpGeneration({a, b, c}, {{0, 1, 2}});
    finishGeneratedMesh(nullptr, 0, patches, 1, kProjectPatches);
    const ElementRecord* tri = gGeneratedElementList[0];
    ASSERT_EQ(tri->subTriangleCount, 4);
    for (int t = 0; t < tri->subTriangleCount; t++) {
        for (const DivisionPoint* p : tri->subTriangles[t].corner)
            EXPECT_DOUBLE_EQ(p->pos[2], p->node ? 0.0 : 1.0) << "sub-triangle " << t;
    }
    finishAndCollect();

    // A point away from every patch keeps its place and the projection reports it.
    double away[3] = {50, 50, 0};
    double out[3];
    EXPECT_FALSE(projectPointOntoPatches(away, out, patches, 1, 0));
    EXPECT_EQ(out[0], 50.0);
}

TEST(Subgrid, ParameterSpaceFillPlacesPointsThroughTheTriangles)
{
    fixture::setUpEmptyModel(2);
    // Points with parameters (u, v) in their direction field, placed at (2u, 3v, 0).
    auto point = [](double u, double v) {
        DivisionPoint* p = newDivisionPoint();
        p->dir[0] = u;
        p->dir[1] = v;
        p->pos[0] = 2 * u;
        p->pos[1] = 3 * v;
        return p;
    };
    std::vector<DivisionPoint*> made;
    auto keep = [&made](DivisionPoint* p) {
        made.push_back(p);
        return p;
    };
    DivisionPoint* c00 = keep(point(0, 0));
    DivisionPoint* c10 = keep(point(1, 0));
    DivisionPoint* c11 = keep(point(1, 1));
    DivisionPoint* c01 = keep(point(0, 1));
    SubTriangle triangles[2] = {{{c00, c10, c11}}, {{c00, c11, c01}}};
    // Sides of three points: 1 bottom, 2 right, 3 top and 4 left (both already reversed).
    DivisionPoint* s1[3] = {c00, keep(point(0.5, 0)), c10};
    DivisionPoint* s2[3] = {c10, keep(point(1, 0.5)), c11};
    DivisionPoint* s3[3] = {c01, keep(point(0.5, 1)), c11};
    DivisionPoint* s4[3] = {c00, keep(point(0, 0.5)), c01};
    DivisionPoint** sides[4] = {s1, s2, s3, s4};
    ElementRecord* quad = newElementRecord(4, kElementKindSurface);
    fillQuadSubgridInParameterSpace(quad, triangles, 2, sides, 3);
    ASSERT_EQ(quad->subTriangleCount, 8);
    // The centre is the only new point: blended to (0.5, 0.5) and placed at (1, 1.5).
    const DivisionPoint* centre = quad->subTriangles[0].corner[2]; // cell (0, 0): g + m + 1
    EXPECT_DOUBLE_EQ(centre->dir[0], 0.5);
    EXPECT_DOUBLE_EQ(centre->dir[1], 0.5);
    EXPECT_DOUBLE_EQ(centre->pos[0], 1.0);
    EXPECT_DOUBLE_EQ(centre->pos[1], 1.5);
    freeBlock((void*)centre);
    freeElementWithLinks(quad);
    for (DivisionPoint* p : made)
        freeBlock(p);
}

} // namespace
