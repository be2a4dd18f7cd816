// Consistent orientation of face lists (degenerate faces marked, neighbours turned) and
// right- and left-handed solid elements.
#include <gtest/gtest.h>

#include <vector>

#include "core/defaults.h"
#include "core/objects.h"
#include "core/memory.h"
#include "core/tables.h"
#include "model/mesh_objects.h"
#include "view/face_orientation.h"
#include "shell/shell.h"

namespace {

class Orientation : public ::testing::Test {
protected:
    void SetUp() override
    {
        allocModelTables();
        resetNodeTable();
        gModelDimension = 3;
        gDocumentModified = 0;
    }

    void TearDown() override
    {
        for (RenderFace* f : faces)
            freeBlock(f);
        freeBlock(gResultFaceList);
        gResultFaceList = nullptr;
        gResultFaceCount = 0;
        for (ElementRecord* e : elements)
            freeElementRecord(e);
    }

    NodeRecord* node(double x, double y, double z)
    {
        const double c[3] = {x, y, z};
        return appendNodeAt(c);
    }

    // Loads the faces (three nodes each) as the result face list.
    void setFaces(std::vector<std::vector<NodeRecord*>> corners)
    {
        gResultFaceList = (RenderFace**)allocZeroedArray((int64_t)corners.size(), sizeof(RenderFace*));
        for (const auto& c : corners) {
            RenderFace* f = (RenderFace*)allocZeroedArray(1, sizeof(RenderFace));
            for (int i = 0; i < 3; i++)
                f->corner[i] = c[i];
            faces.push_back(f);
            gResultFaceList[gResultFaceCount++] = f;
        }
    }

    ElementRecord* solid(std::vector<NodeRecord*> nodes)
    {
        ElementRecord* e = newElementRecord((int)nodes.size(), kElementKindSolid);
        for (size_t i = 0; i < nodes.size(); i++)
            e->nodes[i] = nodes[i];
        elements.push_back(e);
        return e;
    }

    std::vector<RenderFace*> faces;       // freed after the test
    std::vector<ElementRecord*> elements; // freed after the test
};

} // namespace

TEST_F(Orientation, NeighbourRunningTheSharedEdgeTheSameWayIsTurned)
{
    NodeRecord* a = node(0, 0, 0);
    NodeRecord* b = node(1, 0, 0);
    NodeRecord* c = node(1, 1, 0);
    NodeRecord* d = node(2, 1, 0);
    setFaces({{a, b, c}, {b, c, d}});
    orientRenderFacesConsistently(0, 2);
    EXPECT_EQ(faces[0]->orientState, 1);
    EXPECT_EQ(faces[1]->orientState, 1);
    EXPECT_EQ(faces[1]->corner[0], d);
    EXPECT_EQ(faces[1]->corner[1], c);
    EXPECT_EQ(faces[1]->corner[2], b);
    EXPECT_EQ(faces[0]->corner[0], a); // the seed keeps its order
}

TEST_F(Orientation, DegenerateFacesAreMarkedAndNeverSeed)
{
    NodeRecord* a = node(0, 0, 0);
    NodeRecord* b = node(1, 0, 0);
    NodeRecord* c = node(1, 1, 0);
    NodeRecord* e = node(5, 5, 0);
    NodeRecord* f = node(6, 5, 0);
    NodeRecord* g = node(6, 6, 0);
    // Two degenerate faces sharing an edge with a good face and with each other, and a
    // face sharing no edge with anything.
    setFaces({{a, a, b}, {a, b, c}, {b, a, a}, {e, f, g}});
    orientRenderFacesConsistently(0, 4);
    EXPECT_EQ(faces[0]->orientState, -1);
    EXPECT_EQ(faces[2]->orientState, -1);
    EXPECT_EQ(faces[1]->orientState, 1);
    EXPECT_EQ(faces[3]->orientState, 1);
    EXPECT_EQ(faces[3]->corner[0], e);
    EXPECT_EQ(faces[3]->corner[2], g);
}

TEST_F(Orientation, StripOfFacesEndsConsistentAndEmptyRangeDoesNothing)
{
    // A strip of four triangles listed with alternating orders.
    NodeRecord* p[6] = {node(0, 0, 0), node(0, 1, 0), node(1, 0, 0),
                        node(1, 1, 0), node(2, 0, 0), node(2, 1, 0)};
    setFaces({{p[0], p[2], p[1]}, {p[1], p[2], p[3]}, {p[2], p[4], p[3]}, {p[3], p[4], p[5]}});
    orientRenderFacesConsistently(2, 2);
    EXPECT_EQ(faces[2]->orientState, 0);
    orientRenderFacesConsistently(0, 4);
    // Every shared edge is now run in opposite directions by its two faces.
    for (int i = 0; i < 4; i++)
        for (int j = i + 1; j < 4; j++)
            for (int e = 0; e < 3; e++)
                for (int k = 0; k < 3; k++) {
                    const bool same = faces[i]->corner[e] == faces[j]->corner[k] &&
                                      faces[i]->corner[(e + 1) % 3] == faces[j]->corner[(k + 1) % 3];
                    EXPECT_FALSE(same) << i << " " << j;
                }
}

TEST_F(Orientation, Tetrahedron4RightAndLeftHanded)
{
    NodeRecord* n1 = node(0, 0, 0);
    NodeRecord* n2 = node(1, 0, 0);
    NodeRecord* n3 = node(0, 1, 0);
    NodeRecord* n4 = node(0, 0, 1);
    ElementRecord* tet = solid({n1, n2, n3, n4}); // 1, 2, 3 counter-clockwise seen from 4
    orientTetra4(tet, kRightHand);
    EXPECT_EQ(tet->nodes[1], n2);
    EXPECT_EQ(gDocumentModified, 0);
    orientTetra4(tet, kLeftHand);
    EXPECT_EQ(tet->nodes[1], n3);
    EXPECT_EQ(tet->nodes[2], n2);
    EXPECT_EQ(gDocumentModified, 1);
    // A flat tetrahedron is left alone either way.
    ElementRecord* flat = solid({n1, n2, n3, node(1, 1, 0)});
    orientTetra4(flat, kLeftHand);
    orientTetra4(flat, kRightHand);
    EXPECT_EQ(flat->nodes[1], n2);
}

TEST_F(Orientation, VolumeElementsByNodeCount)
{
    // A unit hexahedron with its top face listed first-face-down (left-handed), a wedge
    // and a 5-node element that is left alone.
    std::vector<NodeRecord*> bottom = {node(0, 0, 0), node(0, 1, 0), node(1, 1, 0), node(1, 0, 0)};
    std::vector<NodeRecord*> top = {node(0, 0, 1), node(0, 1, 1), node(1, 1, 1), node(1, 0, 1)};
    std::vector<NodeRecord*> hexNodes = bottom;
    hexNodes.insert(hexNodes.end(), top.begin(), top.end());
    ElementRecord* hex = solid(hexNodes);
    ElementRecord* wedge = solid({bottom[0], bottom[3], bottom[2], top[0], top[3], top[2]});
    ElementRecord* pyramid = solid({bottom[0], bottom[1], bottom[2], bottom[3], node(0.5, 0.5, 1)});
    VolumeMeshRecord* volume = (VolumeMeshRecord*)allocZeroedArray(1, sizeof(VolumeMeshRecord));
    ElementRecord* list[3] = {hex, wedge, pyramid};
    volume->elements = list;
    volume->elementCount = 3;
    gVolumeMeshTable[gVolumeMeshCount++] = volume;
    orientAllVolumesRightHand();
    EXPECT_EQ(hex->nodes[1], bottom[3]); // 2-4 and 6-8 swapped
    EXPECT_EQ(hex->nodes[3], bottom[1]);
    EXPECT_EQ(hex->nodes[5], top[3]);
    EXPECT_EQ(wedge->nodes[1], bottom[3]); // already right-handed
    EXPECT_EQ(pyramid->nodes[1], bottom[1]);
    // A second run with the same hand changes nothing but marks the document again.
    gDocumentModified = 0;
    orientVolumeRightHand(volume);
    EXPECT_EQ(hex->nodes[1], bottom[3]);
    EXPECT_EQ(gDocumentModified, 1);
    orientVolumeLeftHand(volume);
    EXPECT_EQ(hex->nodes[1], bottom[1]);
    EXPECT_EQ(wedge->nodes[1], bottom[2]);
    gVolumeMeshCount = 0;
    freeBlock(volume);
}

TEST_F(Orientation, QuadraticSolidsKeepMidSideNodesBetweenTheirCorners)
{
    // A 10-node tetrahedron listed left-handed: corners 1, 3, 5 clockwise seen from 10.
    NodeRecord* c1 = node(0, 0, 0);
    NodeRecord* c2 = node(0, 1, 0);
    NodeRecord* c3 = node(1, 0, 0);
    NodeRecord* c4 = node(0, 0, 1);
    auto mid = [&](NodeRecord* a, NodeRecord* b) {
        return node(0.5 * (a->pos[0] + b->pos[0]), 0.5 * (a->pos[1] + b->pos[1]),
                    0.5 * (a->pos[2] + b->pos[2]));
    };
    NodeRecord* m12 = mid(c1, c2);
    NodeRecord* m23 = mid(c2, c3);
    NodeRecord* m31 = mid(c3, c1);
    NodeRecord* m14 = mid(c1, c4);
    NodeRecord* m24 = mid(c2, c4);
    NodeRecord* m34 = mid(c3, c4);
    ElementRecord* tet10 = solid({c1, m12, c2, m23, c3, m31, m14, m24, m34, c4});
    orientTetra10(tet10, kRightHand);
    const NodeRecord* expected[10] = {c1, m31, c3, m23, c2, m12, m14, m34, m24, c4};
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(tet10->nodes[i], expected[i]) << i;
}

TEST_F(Orientation, ReverseNodesAfterFirstTurnsAFaceOver)
{
    struct Case {
        int count;
        int expected[8];
    };
    const Case cases[] = {
        {3, {0, 2, 1}},
        {4, {0, 3, 2, 1}},
        {6, {0, 5, 4, 3, 2, 1}},
        {8, {0, 7, 6, 5, 4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        std::vector<NodeRecord*> nodes;
        for (int i = 0; i < c.count; i++)
            nodes.push_back(node(i, 0, 0));
        ElementRecord* e = solid(nodes);
        reverseNodesAfterFirst(e);
        for (int i = 0; i < c.count; i++)
            EXPECT_EQ(e->nodes[i], nodes[c.expected[i]]) << c.count << " nodes, position " << i;
    }
}
