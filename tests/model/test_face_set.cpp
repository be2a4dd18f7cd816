// Loose faces to surface meshes: the face edge table, the crease cuts (sharp bends,
// edges of three faces), the grouping of connected faces (beyond the recursion depth
// too) and the closed boundary curves and sub-grids of the meshes made.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/memory.h"
#include "model/regions.h"
#include "model/model_fixture.h"
#include "shell/shell.h"

namespace {

class FaceSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::setUpEmptyModel(4);
        gNoticesMuted = 1;
    }

    // Puts the faces into the generated element list as the importer leaves them.
    static void setFaces(std::initializer_list<ElementRecord*> faces)
    {
        std::vector<ElementRecord*> list(faces);
        setFaceList(list);
    }

    static void setFaceList(const std::vector<ElementRecord*>& list)
    {
        gGeneratedElementList =
            (ElementRecord**)allocZeroedArray((int)list.size(), sizeof(ElementRecord*));
        gGeneratedElementCapacity = (int)list.size();
        gGeneratedElementCount = (int)list.size();
        for (size_t i = 0; i < list.size(); i++)
            gGeneratedElementList[i] = list[i];
    }

    // Boundary nodes of a mesh's only bounding chain (first node repeated when closed).
    static int boundaryNodeCount(const SurfaceMeshRecord* mesh)
    {
        return mesh->chainCount == 1 ? mesh->boundingChains[0]->nodeCount : -1;
    }

    static bool boundaryIsClosed(const SurfaceMeshRecord* mesh)
    {
        const CurveRecord* chain = mesh->boundingChains[0];
        return chain->startPoint == chain->endPoint &&
               chain->nodes[0] == chain->nodes[chain->nodeCount - 1];
    }
};

TEST_F(FaceSet, TwoCoplanarTrianglesMakeOneMeshWithOneClosedBoundary)
{
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(1, 0);
    NodeRecord* c = fixture::addNode(1, 1);
    NodeRecord* d = fixture::addNode(0, 1);
    setFaces({fixture::makeFace({a, b, c}), fixture::makeFace({a, c, d})});

    buildSurfaceMeshesFromFaces();

    ASSERT_EQ(gSurfaceMeshCount, 1);
    SurfaceMeshRecord* mesh = gSurfaceMeshTable[0];
    EXPECT_EQ(mesh->elementCount, 2);
    EXPECT_EQ(mesh->nodeCount, 4);
    ASSERT_EQ(mesh->edgeCount, 5);
    int boundary = 0;
    for (int e = 0; e < mesh->edgeCount; e++)
        boundary += mesh->edges[e]->flag;
    EXPECT_EQ(boundary, 4); // the diagonal is shared by both faces
    ASSERT_EQ(mesh->chainCount, 1);
    EXPECT_EQ(boundaryNodeCount(mesh), 5); // four nodes, the first closing the loop
    EXPECT_TRUE(boundaryIsClosed(mesh));
    EXPECT_EQ(mesh->boundingChains[0]->type, 37);
    EXPECT_EQ(gCurveCount, 1);
    // Sub-grids: 4 x 4 sub-triangles per face, 15 points each, 5 shared on the diagonal.
    EXPECT_EQ(mesh->elements[0]->subTriangleCount, 16);
    EXPECT_EQ(mesh->divisionCount, 25);
    EXPECT_EQ(gGeneratedElementList, nullptr);
    EXPECT_EQ(gGeneratedElementCount, 0);
}

TEST_F(FaceSet, FoldAtRightAngleGivesTwoMeshesEachClosed)
{
    NodeRecord* a = fixture::addNode(0, 0, 0);
    NodeRecord* b = fixture::addNode(1, 0, 0);
    NodeRecord* c = fixture::addNode(0.5, 1, 0);
    NodeRecord* d = fixture::addNode(0.5, 0, 1);
    setFaces({fixture::makeFace({a, b, c}), fixture::makeFace({b, a, d})});

    buildSurfaceMeshesFromFaces();

    ASSERT_EQ(gSurfaceMeshCount, 2);
    for (int m = 0; m < 2; m++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        EXPECT_EQ(mesh->elementCount, 1);
        ASSERT_EQ(mesh->chainCount, 1);
        EXPECT_EQ(boundaryNodeCount(mesh), 4);
        EXPECT_TRUE(boundaryIsClosed(mesh));
        for (int e = 0; e < mesh->edgeCount; e++)
            EXPECT_EQ(mesh->edges[e]->flag, 1);
    }
}

// Two consistently oriented triangles on the x axis, the second tilted so that the
// cosine between their normals is `cosine`.
static int meshesOfBentPair(double cosine)
{
    NodeRecord* a = fixture::addNode(0, 0, 0);
    NodeRecord* b = fixture::addNode(1, 0, 0);
    NodeRecord* c = fixture::addNode(0.5, 1, 0);
    NodeRecord* d = fixture::addNode(0.5, -cosine, std::sqrt(1.0 - cosine * cosine));
    ElementRecord* first = fixture::makeFace({a, b, c});
    ElementRecord* second = fixture::makeFace({b, a, d});
    gGeneratedElementList = (ElementRecord**)allocZeroedArray(2, sizeof(ElementRecord*));
    gGeneratedElementCapacity = 2;
    gGeneratedElementCount = 2;
    gGeneratedElementList[0] = first;
    gGeneratedElementList[1] = second;
    buildSurfaceMeshesFromFaces();
    return gSurfaceMeshCount;
}

TEST_F(FaceSet, CreaseCutOffIsTheCosine095)
{
    EXPECT_EQ(meshesOfBentPair(kFaceCreaseCosine + 1e-9), 1);
}

TEST_F(FaceSet, SlightlySharperBendParts)
{
    EXPECT_EQ(meshesOfBentPair(kFaceCreaseCosine - 1e-9), 2);
}

TEST_F(FaceSet, BendCosineTurnsForFacesRunningTheEdgeAlike)
{
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(1, 0);
    NodeRecord* c = fixture::addNode(0.5, 1);
    NodeRecord* d = fixture::addNode(0.5, -1);
    // Both faces run a -> b: they face opposite ways but lie in one plane.
    ElementRecord* first = fixture::makeFace({a, b, c});
    ElementRecord* second = fixture::makeFace({a, b, d});
    FaceEdgeEntry entry = {};
    entry.node1 = a;
    entry.node2 = b;
    entry.faces[0] = first;
    entry.faces[1] = second;
    entry.faceCount = 2;
    EXPECT_NEAR(faceBendCosine(&entry), 1.0, 1e-12);

    setFaces({first, second});
    buildSurfaceMeshesFromFaces();
    EXPECT_EQ(gSurfaceMeshCount, 1);
}

TEST_F(FaceSet, ThreeFacesOnOneEdgeGiveThreeMeshes)
{
    NodeRecord* a = fixture::addNode(0, 0, 0);
    NodeRecord* b = fixture::addNode(1, 0, 0);
    NodeRecord* c = fixture::addNode(0.5, 1, 0);
    NodeRecord* d = fixture::addNode(0.5, -1, 0);
    NodeRecord* e = fixture::addNode(0.5, 0, 1);
    setFaces({fixture::makeFace({a, b, c}), fixture::makeFace({b, a, d}),
              fixture::makeFace({a, b, e})});

    buildSurfaceMeshesFromFaces();

    ASSERT_EQ(gSurfaceMeshCount, 3);
    for (int m = 0; m < 3; m++) {
        EXPECT_EQ(gSurfaceMeshTable[m]->elementCount, 1);
        EXPECT_EQ(boundaryNodeCount(gSurfaceMeshTable[m]), 4);
    }
}

TEST_F(FaceSet, SeparateFacesBecomeSeparateMeshesInListOrder)
{
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(1, 0);
    NodeRecord* c = fixture::addNode(0, 1);
    NodeRecord* d = fixture::addNode(5, 0);
    NodeRecord* e = fixture::addNode(6, 0);
    NodeRecord* f = fixture::addNode(6, 1);
    NodeRecord* g = fixture::addNode(5, 1);
    ElementRecord* triangle = fixture::makeFace({a, b, c});
    ElementRecord* quad = fixture::makeFace({d, e, f, g});
    setFaces({triangle, quad});

    buildSurfaceMeshesFromFaces();

    ASSERT_EQ(gSurfaceMeshCount, 2);
    EXPECT_EQ(gSurfaceMeshTable[0]->elements[0], triangle);
    EXPECT_EQ(gSurfaceMeshTable[1]->elements[0], quad);
    EXPECT_EQ(boundaryNodeCount(gSurfaceMeshTable[1]), 5);
    EXPECT_EQ(quad->subTriangleCount, 2 * 4 * 4);
}

TEST_F(FaceSet, StripLongerThanTheRecursionLimitStaysOneMesh)
{
    gSubdivisionCount = 1;
    const int columns = 150; // 300 triangles in a row, connected end to end
    std::vector<NodeRecord*> bottom, top;
    for (int i = 0; i <= columns; i++) {
        bottom.push_back(fixture::addNode(i, 0));
        top.push_back(fixture::addNode(i, 1));
    }
    std::vector<ElementRecord*> faces;
    for (int i = 0; i < columns; i++) {
        faces.push_back(fixture::makeFace({bottom[i], bottom[i + 1], top[i + 1]}));
        faces.push_back(fixture::makeFace({bottom[i], top[i + 1], top[i]}));
    }
    setFaceList(faces);

    buildSurfaceMeshesFromFaces();

    ASSERT_EQ(gSurfaceMeshCount, 1);
    SurfaceMeshRecord* mesh = gSurfaceMeshTable[0];
    EXPECT_EQ(mesh->elementCount, 2 * columns);
    ASSERT_EQ(mesh->chainCount, 1);
    EXPECT_EQ(boundaryNodeCount(mesh), 2 * (columns + 1) + 1);
    EXPECT_TRUE(boundaryIsClosed(mesh));
}

TEST_F(FaceSet, EmptyFaceListDoesNothing)
{
    buildSurfaceMeshesFromFaces();
    EXPECT_EQ(gSurfaceMeshCount, 0);
    EXPECT_EQ(gCurveCount, 0);
}

} // namespace
