// Element measures: signed areas, areas in a triangle's own plane, point-in-triangle and
// -quadrilateral tests in space, tetrahedron volumes and volume coordinates, hexahedron
// and wedge volumes.
#include <gtest/gtest.h>

#include <cmath>

#include "core/defaults.h"
#include "core/vector_math.h"
#include "core/records.h"

namespace {

class Measure : public ::testing::Test {
protected:
    void SetUp() override { gModelDimension = 3; }
};

// A hand-made element over stack nodes at the given x-y positions.
struct TestElement {
    NodeRecord nodes[8] = {};
    NodeRecord* pointers[8] = {};
    ElementRecord element = {};
    TestElement(const double xy[][2], int n)
    {
        for (int i = 0; i < n; i++) {
            nodes[i].pos[0] = xy[i][0];
            nodes[i].pos[1] = xy[i][1];
            pointers[i] = &nodes[i];
        }
        element.nodes = pointers;
        element.nodeCount = (uint8_t)n;
    }
};

TEST_F(Measure, PlaneAreas)
{
    const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, c[3] = {0, 1, 0};
    EXPECT_DOUBLE_EQ(triangleSignedAreaXY(a, b, c), 0.5);
    EXPECT_DOUBLE_EQ(triangleSignedAreaXY(a, c, b), -0.5);

    struct Case { const char* name; double xy[8][2]; int n; double area; } cases[] = {
        {"unit square counter-clockwise", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 4, 1.0},
        {"unit square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 4, -1.0},
        {"3-node triangle", {{0, 0}, {4, 0}, {0, 3}}, 3, 6.0},
        {"straight 6-node triangle", {{0, 0}, {2, 0}, {4, 0}, {2, 1.5}, {0, 3}, {0, 1.5}}, 6, 6.0},
        {"8-node square", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}, 8, 4.0},
        {"5 nodes have no area", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.5}}, 5, 0.0},
    };
    for (const Case& k : cases) {
        TestElement e(k.xy, k.n);
        EXPECT_DOUBLE_EQ(elementAreaXY(&e.element), k.area) << k.name;
    }
}

TEST_F(Measure, AreaInOwnPlaneLeavesItsFrame)
{
    const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, c[3] = {0, 0, 1};
    EXPECT_NEAR(projectPointsToPlane2d(a, b, c), 0.5, 1e-15);
    EXPECT_NEAR(gPlaneFrame.normal[0], 0.0, 1e-15);
    EXPECT_NEAR(gPlaneFrame.normal[1], -1.0, 1e-15);
    EXPECT_NEAR(gPlaneFrame.normal[2], 0.0, 1e-15);
    const double d[3] = {3, 4, 0}, e[3] = {3, 4, 2};
    EXPECT_NEAR(projectPointsToPlane2d(a, d, e), 5.0, 1e-12);
}

TEST_F(Measure, PointInTriangleAndQuadInSpace)
{
    const double tri[3][3] = {{0, 0, 0}, {2, 0, 2}, {0, 2, 0}};
    // The centroid moved 3 along the plane normal (-1, 0, 1)/sqrt(2): projected back in.
    const double off = 3 / std::sqrt(2.0);
    const double in[3] = {2.0 / 3 - off, 2.0 / 3, 2.0 / 3 + off}, out[3] = {2, 2, 2};
    EXPECT_TRUE(isPointInTriangle3d(tri, in));
    EXPECT_FALSE(isPointInTriangle3d(tri, out));
    const double flat[3][3] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
    EXPECT_FALSE(isPointInTriangle3d(flat, in));

    const double quad[4][3] = {{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}};
    const double above[3] = {1.5, 0.5, 7}, beside[3] = {2.5, 1, 1};
    EXPECT_TRUE(isPointInQuad3d(quad, above));
    EXPECT_FALSE(isPointInQuad3d(quad, beside));
}

TEST_F(Measure, TetrahedronVolumeAndCoordinates)
{
    const double tet[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    EXPECT_DOUBLE_EQ(tetrahedronVolume(tet), kOneSixth);
    const double mirrored[4][3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    EXPECT_DOUBLE_EQ(tetrahedronVolume(mirrored), kOneSixth); // never negative

    double l[4];
    const double centroid[3] = {0.25, 0.25, 0.25};
    EXPECT_EQ(tetrahedronVolumeCoords(tet, centroid, l), kTetraInside);
    for (double x : l)
        EXPECT_NEAR(x, 0.25, 1e-12);
    EXPECT_EQ(tetrahedronVolumeCoords(tet, tet[2], l), kTetraInside);
    EXPECT_NEAR(l[2], 1.0, 1e-12);
    const double far[3] = {1, 1, 1};
    EXPECT_EQ(tetrahedronVolumeCoords(tet, far, l), kTetraOutside);

    // 0.0002 below the face z = 0: outside for the strict form, inside for the loose one.
    const double below[3] = {0.25, 0.25, -0.0002};
    EXPECT_EQ(tetrahedronVolumeCoords(tet, below, l), kTetraOutside);
    EXPECT_NEAR(l[0] + l[1] + l[2] + l[3], 1.0004, 1e-9);
    EXPECT_EQ(tetrahedronVolumeCoordsLoose(tet, below, l), kTetraInside);

    const double flat[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    l[0] = 42;
    EXPECT_EQ(tetrahedronVolumeCoords(flat, centroid, l), kTetraDegenerate);
    EXPECT_EQ(l[0], 42);
}

TEST_F(Measure, HexahedronAndWedgeVolumes)
{
    const double cube[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                               {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    EXPECT_NEAR(hexahedronVolume(cube), 8.0, 1e-12);
    const double box[8][3] = {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0},
                              {0, 0, 5}, {3, 0, 5}, {3, 2, 5}, {0, 2, 5}};
    EXPECT_NEAR(hexahedronVolume(box), 30.0, 1e-12);
    const double wedge[6][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 2}, {1, 0, 2}, {0, 1, 2}};
    EXPECT_NEAR(wedgeVolume(wedge), 1.0, 1e-12);
}

} // namespace
