// Polygon angles, element plan triangles and the depth below the ground surface: right
// and reflex corners whatever the reference corner and listing order, the outer
// boundary found from curves (plane models) or surface meshes (solid models), and the
// shared interface that never counts as the top.
#include <gtest/gtest.h>

#include <cmath>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/vector_math.h"
#include "model/mesh_objects.h"
#include "core/records.h"
#include "core/tables.h"
#include "model/curves.h"

namespace {

const double kRight = M_PI / 2;

void expectAngles(const double points[][3], int n, const double* expected, const char* what)
{
    double angles[20];
    polygonInteriorAngles(points, angles, (int16_t)n);
    for (int i = 0; i < n; i++)
        EXPECT_NEAR(angles[i], expected[i], 1e-12) << what << " corner " << i;
}

TEST(PolygonAngles, RightAndReflexCorners)
{
    for (short dim : {3, 2}) {
        gModelDimension = dim;
        const double square[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        const double rights[4] = {kRight, kRight, kRight, kRight};
        expectAngles(square, 4, rights, "unit square");

        // L shape with its reflex corner at 3. Every corner is nearest a right angle, so
        // the reference is corner 1; listed from (2, 1) on, corner 1 is the reflex one
        // and the whole set is flipped after the sum test.
        const double ell[6][3] = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
        const double ellAngles[6] = {kRight, kRight, kRight, 3 * kRight, kRight, kRight};
        expectAngles(ell, 6, ellAngles, "L shape");
        const double rotated[6][3] = {{2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 0}, {2, 0, 0}};
        const double rotatedAngles[6] = {kRight, 3 * kRight, kRight, kRight, kRight, kRight};
        expectAngles(rotated, 6, rotatedAngles, "L shape from the reflex side");
        const double reversed[6][3] = {{0, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}, {0, 0, 0}};
        const double reversedAngles[6] = {kRight, kRight, 3 * kRight, kRight, kRight, kRight};
        expectAngles(reversed, 6, reversedAngles, "L shape listed clockwise");
    }
    gModelDimension = 3;

    // A triangle tilted in space: angles 90, 45, 45 degrees.
    const double tilted[3][3] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 0}};
    double angles[3];
    polygonInteriorAngles(tilted, angles, 3);
    EXPECT_NEAR(angles[0] + angles[1] + angles[2], M_PI, 1e-12);

    // Nodes: the same computation over their positions.
    NodeRecord nodes[4] = {};
    NodeRecord* ring[4];
    const double square[4][3] = {{0, 0, 5}, {3, 0, 5}, {3, 3, 5}, {0, 3, 5}};
    for (int i = 0; i < 4; i++) {
        for (int k = 0; k < 3; k++)
            nodes[i].pos[k] = square[i][k];
        ring[i] = &nodes[i];
    }
    polygonNodeAngles(ring, angles, 3); // the triangle (0, 0), (3, 0), (3, 3)
    EXPECT_NEAR(angles[0], kRight / 2, 1e-12);
    EXPECT_NEAR(angles[1], kRight, 1e-12);
    EXPECT_NEAR(angles[2], kRight / 2, 1e-12);
}

// ---------------------------------------------------------------------------------------
// Ground depth fixtures
// ---------------------------------------------------------------------------------------

// Model tables for the depth: line curves, surface meshes and volume meshes made here.
class GroundDepth : public ::testing::Test {
protected:
    PointRecord points[8] = {};
    CurveRecord curves[4] = {};
    double curvePoints[4][2][3] = {};
    CurveRecord* curveTable[4] = {};
    SurfaceMeshRecord meshes[3] = {};
    SurfaceMeshRecord* meshTable[3] = {};
    CurveRecord* bounding[3][2] = {};
    VolumeMeshRecord volumes[2] = {};
    VolumeMeshRecord* volumeTable[2] = {};
    SurfaceMeshRecord* volumeSurfaces[2][2] = {};
    NodeRecord nodes[16] = {};
    NodeRecord* elementNodes[4][8] = {};
    ElementRecord elements[4] = {};
    ElementRecord* meshElements[3][2] = {};

    void SetUp() override
    {
        gModelDimension = 3;
        // The display buffer may be grown by the tessellation: it comes from the allocator.
        gDisplayPointBuffer = static_cast<double(*)[3]>(allocZeroedArray(kDisplayPointCapacity, 3 * sizeof(double)));
        gCurveTable = curveTable;
        gCurveCount = 0;
        gSurfaceMeshTable = meshTable;
        gSurfaceMeshCount = 0;
        gVolumeMeshTable = volumeTable;
        gVolumeMeshCount = 0;
    }
    void TearDown() override
    {
        gCurveTable = nullptr;
        gCurveCount = 0;
        gSurfaceMeshTable = nullptr;
        gSurfaceMeshCount = 0;
        gVolumeMeshTable = nullptr;
        gVolumeMeshCount = 0;
        freeBlock(gDisplayPointBuffer);
        gDisplayPointBuffer = nullptr;
    }

    void addLine(double x0, double y0, double x1, double y1)
    {
        int c = gCurveCount++;
        curves[c].type = 1;
        curvePoints[c][0][0] = x0, curvePoints[c][0][1] = y0;
        curvePoints[c][1][0] = x1, curvePoints[c][1][1] = y1;
        curves[c].points = curvePoints[c];
        curves[c].pointCount = 2;
        curveTable[c] = &curves[c];
    }
    // A surface mesh bounded by the given curves and holding the given elements.
    SurfaceMeshRecord* addMesh(std::initializer_list<int> curveIndices)
    {
        int m = gSurfaceMeshCount++;
        int j = 0;
        for (int c : curveIndices)
            bounding[m][j++] = &curves[c];
        meshes[m].boundingChains = bounding[m];
        meshes[m].chainCount = (int16_t)j;
        meshes[m].elements = meshElements[m];
        meshTable[m] = &meshes[m];
        return &meshes[m];
    }
    // A 4-node element at height z over the plan square [x0, x1] x [y0, y1].
    ElementRecord* addFlatQuad(int e, double x0, double x1, double y0, double y1, double z)
    {
        const double corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        for (int i = 0; i < 4; i++) {
            NodeRecord* n = &nodes[4 * e + i];
            n->pos[0] = corners[i][0], n->pos[1] = corners[i][1], n->pos[2] = z;
            elementNodes[e][i] = n;
        }
        elements[e].nodes = elementNodes[e];
        elements[e].nodeCount = 4;
        return &elements[e];
    }
};

TEST_F(GroundDepth, PlaneModelTopFromOuterCurves)
{
    gAnalysisDimension = 2;
    addLine(0, 10, 20, 10); // the top
    addLine(5, 0, 5, 10);   // a vertical piece
    const double below[3] = {5.5, 4, 0}, above[3] = {5.5, 12, 0}, beyond[3] = {25, 3, 0};
    EXPECT_DOUBLE_EQ(depthBelowGroundSurface(below), 6.0);
    EXPECT_DOUBLE_EQ(depthBelowGroundSurface(above), -2.0);
    EXPECT_DOUBLE_EQ(depthBelowGroundSurface(beyond), -1e29 - 3);
    // On the vertical piece the higher end counts.
    const double onVertical[3] = {5, 0, 0};
    EXPECT_DOUBLE_EQ(depthBelowGroundSurface(onVertical), 10.0);

    // A higher curve shared by two surface meshes is an interface, not the top.
    addLine(0, 15, 20, 15);
    addMesh({2});
    addMesh({2});
    EXPECT_DOUBLE_EQ(depthBelowGroundSurface(below), 6.0);
    gSurfaceMeshCount = 1;
    EXPECT_DOUBLE_EQ(depthBelowGroundSurface(below), 11.0);
    // One mesh listing the curve twice is still one mesh.
    bounding[0][1] = &curves[2];
    meshes[0].chainCount = 2;
    EXPECT_DOUBLE_EQ(depthBelowGroundSurface(below), 11.0);

    // A sloping top is interpolated along the piece over the point.
    addLine(0, 30, 20, 40);
    EXPECT_DOUBLE_EQ(depthBelowGroundSurface(below), 30 + 10 * 5.5 / 20 - 4);
}

TEST_F(GroundDepth, SolidModelTopFromOuterSurfaces)
{
    gAnalysisDimension = 3;
    gVerticalAxis = 2;
    SurfaceMeshRecord* top = addMesh({});
    top->elements[0] = addFlatQuad(0, 0, 10, 0, 10, 3);
    top->elementCount = 1;
    const double p[3] = {4, 6, 1};
    EXPECT_DOUBLE_EQ(depthBelowGroundSurface(p), 2.0);
    const double outside[3] = {14, 6, 1};
    EXPECT_DOUBLE_EQ(depthBelowGroundSurface(outside), -1e29 - 1);

    // A higher surface listed by two volume meshes is an interior interface.
    SurfaceMeshRecord* shared = addMesh({});
    shared->elements[0] = addFlatQuad(1, 0, 10, 0, 10, 8);
    shared->elementCount = 1;
    for (int v = 0; v < 2; v++) {
        volumeSurfaces[v][0] = shared;
        volumes[v].surfaces = volumeSurfaces[v];
        volumes[v].surfaceCount = 1;
        volumeTable[v] = &volumes[v];
    }
    gVolumeMeshCount = 2;
    EXPECT_DOUBLE_EQ(depthBelowGroundSurface(p), 2.0);
    gVolumeMeshCount = 1;
    EXPECT_DOUBLE_EQ(depthBelowGroundSurface(p), 7.0);

    // With y vertical the plan axes are x and z.
    gVolumeMeshCount = 0;
    gSurfaceMeshCount = 0;
    gVerticalAxis = 1;
    SurfaceMeshRecord* wall = addMesh({});
    ElementRecord* e = addFlatQuad(2, 0, 10, 0, 10, 0);
    for (int i = 0; i < 4; i++) { // rotate into the x-z plane at y = 5
        NodeRecord* n = e->nodes[i];
        n->pos[2] = n->pos[1];
        n->pos[1] = 5;
    }
    wall->elements[0] = e;
    wall->elementCount = 1;
    const double q[3] = {2, 1.5, 7};
    EXPECT_DOUBLE_EQ(depthBelowGroundSurface(q), 3.5);
}

TEST_F(GroundDepth, PlanTrianglesOfEachElementShape)
{
    gAnalysisDimension = 3;
    gVerticalAxis = 0; // plan axes y and z, x vertical
    for (int n : {3, 4, 6, 8, 5}) {
        NodeRecord local[8] = {};
        NodeRecord* ptrs[8];
        for (int i = 0; i < n; i++) {
            local[i].pos[0] = 100 + i;  // vertical
            local[i].pos[1] = std::cos(2 * M_PI * i / n);
            local[i].pos[2] = std::sin(2 * M_PI * i / n);
            ptrs[i] = &local[i];
        }
        ElementRecord element = {};
        element.nodes = ptrs;
        element.nodeCount = (uint8_t)n;
        PlanTriangles plan;
        int count = elementPlanTriangles(&element, &plan);
        const int expected = n == 3 ? 1 : n == 4 ? 2 : n == 6 ? 4 : n == 8 ? 8 : 0;
        EXPECT_EQ(count, expected) << n;
        if (count == 0)
            continue;
        // The first corner is node 0 in the axis order (y, z, x).
        EXPECT_DOUBLE_EQ(plan.corner[0][0][0], 1.0);
        EXPECT_DOUBLE_EQ(plan.corner[0][0][1], 0.0);
        EXPECT_DOUBLE_EQ(plan.corner[0][0][2], 100.0);
        if (n == 8) { // fanned around the mean of the midside nodes
            double meanVertical = (101 + 103 + 105 + 107) / 4.0;
            EXPECT_DOUBLE_EQ(plan.corner[7][2][2], meanVertical);
            EXPECT_DOUBLE_EQ(plan.corner[7][0][2], 107.0);
            EXPECT_DOUBLE_EQ(plan.corner[7][1][2], 100.0);
        }
    }
}

} // namespace
