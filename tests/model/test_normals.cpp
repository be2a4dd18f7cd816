// Triangle and element normals, the averaged normal of a node over its connected
// elements, and the orientation of elements around a node.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/defaults.h"
#include "core/objects.h"
#include "core/memory.h"
#include "core/tables.h"
#include "model/mesh_objects.h"
#include "shell/shell.h"

namespace {

class Normals : public ::testing::Test {
protected:
    void SetUp() override
    {
        allocModelTables();
        resetNodeTable();
        gModelDimension = 3;
        gNoticesMuted = 1;
    }

    void TearDown() override
    {
        for (ElementRecord* e : madeElements)
            freeElementRecord(e);
        for (SurfaceMeshRecord* m : madeMeshes) {
            freeBlock(m->elements);
            freeBlock(m);
        }
        gSurfaceMeshCount = 0;
    }

    std::vector<ElementRecord*> madeElements;   // freed after the test
    std::vector<SurfaceMeshRecord*> madeMeshes; // freed after the test

    NodeRecord* node(double x, double y, double z = 0.0)
    {
        const double c[3] = {x, y, z};
        return appendNodeAt(c);
    }

    ElementRecord* face(std::vector<NodeRecord*> nodes)
    {
        ElementRecord* e = newElementRecord((int)nodes.size(), kElementKindSurface);
        for (size_t i = 0; i < nodes.size(); i++)
            e->nodes[i] = nodes[i];
        madeElements.push_back(e);
        return e;
    }

    // A surface mesh of the given elements appended to the surface mesh table.
    SurfaceMeshRecord* mesh(std::vector<ElementRecord*> elements)
    {
        SurfaceMeshRecord* m = (SurfaceMeshRecord*)allocZeroedArray(1, sizeof(SurfaceMeshRecord));
        m->elements = (ElementRecord**)allocZeroedArray((int64_t)elements.size(), sizeof(ElementRecord*));
        for (size_t i = 0; i < elements.size(); i++)
            m->elements[i] = elements[i];
        m->elementCount = (int32_t)elements.size();
        growSurfaceMeshTable(gSurfaceMeshCount);
        gSurfaceMeshTable[gSurfaceMeshCount++] = m;
        madeMeshes.push_back(m);
        return m;
    }
};

void expectVector(const double* v, double x, double y, double z, double tol = 1e-9)
{
    EXPECT_NEAR(v[0], x, tol);
    EXPECT_NEAR(v[1], y, tol);
    EXPECT_NEAR(v[2], z, tol);
}

} // namespace

TEST_F(Normals, TriangleNormalsFollowTheRightHandRule)
{
    const double ccw[9] = {0, 0, 0, 2, 0, 0, 0, 3, 0};
    double n[3];
    triangleUnitNormal(ccw, n);
    expectVector(n, 0, 0, 1);
    NodeRecord* a = node(0, 0);
    NodeRecord* b = node(0, 2);
    NodeRecord* c = node(2, 0);
    triangleNormalFromNodes(a, b, c, n, 1);
    expectVector(n, 0, 0, -1);
    // Screen positions: the same test on the second coordinate set.
    for (NodeRecord* p : {a, b, c})
        for (int i = 0; i < 3; i++)
            p->screen[i] = p->pos[i];
    NodeRecord* tri[3] = {a, c, b};
    triangleScreenNormal(tri, n);
    expectVector(n, 0, 0, 1);
    triangleNormalFromNodes(a, c, b, n, 0);
    expectVector(n, 0, 0, 1);
}

TEST_F(Normals, DegenerateTrianglesGiveTheZeroVectorOrTheBetterCrossProduct)
{
    double n[3] = {9, 9, 9};
    triangleNormalFromNodes(node(0, 0), node(1, 0), node(2, 0), n, 1);
    expectVector(n, 0, 0, 0);
    // A sliver: the first cross product (of two short edges) is tiny, a longer pair wins
    // with the same orientation.
    NodeRecord* a = node(0, 0);
    NodeRecord* b = node(0.001, 0.0);
    NodeRecord* c = node(100, 0.05);
    triangleNormalFromNodes(a, b, c, n, 1);
    expectVector(n, 0, 0, 1);
    DivisionPoint p[3] = {};
    p[1].pos[0] = 1.0;
    p[2].pos[1] = 1.0;
    triangleNormalFromPointBlocks(&p[0], &p[1], &p[2], n);
    expectVector(n, 0, 0, 1);
}

TEST_F(Normals, ElementNormalsAtNodesAndCentre)
{
    // A flat quadrilateral in the plane z = x tilted about y: normal (-1, 0, 1) / sqrt 2.
    ElementRecord* quad = face({node(0, 0, 0), node(1, 0, 1), node(1, 1, 1), node(0, 1, 0)});
    const double s = 1.0 / std::sqrt(2.0);
    double n[3];
    for (int16_t k = 0; k <= 4; k++) {
        ASSERT_TRUE(elementNormalAtNode(quad, k, n)) << k;
        expectVector(n, -s, 0, s);
    }
    elementCentreNormal(quad, n);
    expectVector(n, -s, 0, s);
    elementCornerNormal(quad, n);
    expectVector(n, -s, 0, s);
    // Quadratic faces: the mid-side nodes on the straight sides.
    ElementRecord* tri6 = face({node(2, 0), node(1, 1), node(0, 2), node(0, 1), node(0, 0), node(1, 0)});
    for (int16_t k = 0; k <= 6; k++) {
        ASSERT_TRUE(elementNormalAtNode(tri6, k, n)) << k;
        expectVector(n, 0, 0, 1);
    }
    elementCentreNormal(tri6, n);
    expectVector(n, 0, 0, 1);
    ElementRecord* quad8 = face({node(0, 0), node(1, 0), node(2, 0), node(2, 1), node(2, 2),
                                 node(1, 2), node(0, 2), node(0, 1)});
    for (int16_t k = 0; k <= 8; k++) {
        ASSERT_TRUE(elementNormalAtNode(quad8, k, n)) << k;
        expectVector(n, 0, 0, 1);
    }
    elementCornerNormal(quad8, n);
    expectVector(n, 0, 0, 1);
    // A line element has no face: false and a zero vector.
    ElementRecord* line = newElementRecord(2, kElementKindLine);
    madeElements.push_back(line);
    line->nodes[0] = node(0, 0);
    line->nodes[1] = node(1, 0);
    EXPECT_FALSE(elementNormalAtNode(line, 2, n));
    expectVector(n, 0, 0, 0);
}

TEST_F(Normals, AveragedNodeNormalTurnsReversedElementsToTheSeedsSide)
{
    // A fan of four triangles around the centre node of a tent: the second is listed
    // the other way round.
    NodeRecord* c = node(0, 0, 1);
    NodeRecord* r[4] = {node(1, 0), node(0, 1), node(-1, 0), node(0, -1)};
    ElementRecord* t0 = face({c, r[0], r[1]});
    ElementRecord* t1 = face({c, r[2], r[1]}); // reversed
    ElementRecord* t2 = face({c, r[2], r[3]});
    ElementRecord* t3 = face({c, r[3], r[0]});
    SurfaceMeshRecord* m = mesh({t0, t1, t2, t3});
    double n[3];
    averageNodeNormal(m, nullptr, c, n);
    expectVector(n, 0, 0, 1);
    EXPECT_EQ(t0->orientSign, 1);
    EXPECT_EQ(t1->orientSign, -1);
    EXPECT_EQ(t2->orientSign, 1);
    EXPECT_EQ(t3->orientSign, 1);
    // Without a mesh the surface mesh table is searched and gives the same.
    double all[3];
    const double length = nodeNormalOnMesh(nullptr, nullptr, c, all);
    expectVector(all, 0, 0, 1);
    EXPECT_GT(length, 1.0);
    // With an element given, only its centre normal counts.
    averageNodeNormal(m, t1, c, n);
    double centre[3];
    elementNormalAtNode(t1, 3, centre);
    expectVector(n, centre[0], centre[1], centre[2]);
}

TEST_F(Normals, NodeOnNoElementAndUnreachableElements)
{
    NodeRecord* lonely = node(5, 5);
    double n[3];
    averageNodeNormal(nullptr, nullptr, lonely, n);
    expectVector(n, 1, 0, 0);
    // Two triangles touching only at the node, on opposite sides of the plane: the
    // second cannot be reached from the seed through shared neighbours and adds nothing.
    NodeRecord* c = node(0, 0);
    ElementRecord* a = face({c, node(1, 0), node(1, 1)});
    ElementRecord* b = face({c, node(-1, -1), node(-1, 0)});
    SurfaceMeshRecord* m = mesh({a, b});
    averageNodeNormal(m, nullptr, c, n);
    expectVector(n, 0, 0, 1);
    EXPECT_EQ(b->orientSign, 0);
}

TEST_F(Normals, HundredConnectedElementsAllContribute)
{
    NodeRecord* c = node(0, 0);
    std::vector<ElementRecord*> fan;
    NodeRecord* prev = node(1, 0);
    for (int k = 1; k <= 100; k++) {
        const double a = 2.0 * M_PI * k / 100.0;
        NodeRecord* next = k == 100 ? fan[0]->nodes[1] : node(std::cos(a), std::sin(a));
        fan.push_back(face({c, prev, next}));
        prev = next;
    }
    SurfaceMeshRecord* m = mesh(fan);
    double n[3];
    averageNodeNormal(m, nullptr, c, n);
    expectVector(n, 0, 0, 1);
    for (ElementRecord* e : fan)
        EXPECT_EQ(e->orientSign, 1);
}

TEST_F(Normals, AccumulatedNormalsTurnTowardTheDominantComponent)
{
    ElementRecord* up = face({node(0, 0), node(1, 0), node(0, 1)});
    double sum[3] = {0, 0, 0};
    int16_t count = 0;
    accumulateElementNodeNormals(up, nullptr, sum, &count);
    EXPECT_EQ(count, 3);
    expectVector(sum, 0, 0, -3); // third component negated
    ElementRecord* down = face({node(0, 0), node(0, 1), node(1, 0)});
    accumulateElementNodeNormals(down, down->nodes[0], sum, &count);
    EXPECT_EQ(count, 4);
    expectVector(sum, 0, 0, -4); // turned to agree with the sum
}
