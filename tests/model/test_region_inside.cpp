// Inside tests against a region outline: ray crossings per direction, vertices met by
// two edges, points on an edge, the depth of mode 0, and the plane-ray segment test.
#include "region_fixture.h"

using RegionInside = RegionFixture;

// Loads a polygon of the x-y plane (z per point) as the current outline.
static void setOutline(const double (*points)[3], int count)
{
    resizeRegionVectorLists(0);
    resizeRegionVectorLists(count);
    for (int k = 0; k < count; k++)
        for (int i = 0; i < 3; i++)
            gOutlinePoints[k][i] = points[k][i];
    gOutlinePointCount = count;
}

TEST_F(RegionInside, PointsAgainstASquareOutline)
{
    const double square[4][3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    setOutline(square, 4);
    gInsideTolerance = 0.1;
    struct Case {
        double x, y;
        int16_t inside;
    };
    const Case cases[] = {
        {1.0, 1.0, 1}, {3.0, 1.0, 0}, {-0.5, 1.0, 0}, {1.0, 2.5, 0},
        {1.0, 0.0, 0},  // on the bottom edge: x rays abandoned, the y rays decide (outside)
        {0.5, 1.0, 1},  // level with no vertex
        {1.0, 2.0, 0},  // on the top edge
    };
    for (const Case& c : cases) {
        const double p[3] = {c.x, c.y, 0.0};
        double depth = 0.0;
        EXPECT_EQ(isPointInsideOutline(p, &depth, 1), c.inside) << c.x << ", " << c.y;
    }
}

TEST_F(RegionInside, RayThroughAVertexCountsOnceOrTwice)
{
    // A diamond: a ray along +x from the centre passes through the right vertex (one
    // crossing); from a point level with the top vertex it only touches it (two).
    const double diamond[4][3] = {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
    setOutline(diamond, 4);
    gInsideTolerance = 0.1;
    const double centre[3] = {0.0, 0.0, 0.0};
    const double besideTop[3] = {-2.0, 1.0, 0.0};
    double depth = 0.0;
    EXPECT_EQ(isPointInsideOutline(centre, &depth, 1), 1);
    EXPECT_EQ(isPointInsideOutline(besideTop, &depth, 1), 0);
}

TEST_F(RegionInside, OffPlaneEdgesAreIgnoredInModeOne)
{
    const double square[4][3] = {{0, 0, 5}, {2, 0, 5}, {2, 2, 5}, {0, 2, 5}};
    setOutline(square, 4);
    gInsideTolerance = 0.1;
    const double p[3] = {1.0, 1.0, 0.0};
    double depth = 0.0;
    EXPECT_EQ(isPointInsideOutline(p, &depth, 1), 0); // no edge near the point's plane
    EXPECT_EQ(isPointInsideOutline(p, &depth, 0), 1); // window mode ignores the depth
    EXPECT_DOUBLE_EQ(depth, 5.0);
}

TEST_F(RegionInside, DepthOnAnEdgeIsThatEdgesDepth)
{
    // A tilted quadrilateral in window coordinates: depth grows with x.
    const double quad[4][3] = {{0, 0, 0}, {4, 0, 4}, {4, 4, 4}, {0, 4, 0}};
    setOutline(quad, 4);
    double depth = -1.0;
    const double inside[3] = {1.0, 2.0, 0.0};
    EXPECT_EQ(isPointInsideOutline(inside, &depth, 0), 1);
    // Nearest crossings: x = 0 (depth 0, distance 1) and x = 4 (depth 4, distance 3),
    // y = 0 and y = 4 (depth 1, distance 2 each).
    EXPECT_NEAR(depth, (0.0 / 1 + 4.0 / 3 + 1.0 / 2 + 1.0 / 2) / (1.0 + 1.0 / 3 + 0.5 + 0.5), 1e-12);
}

TEST_F(RegionInside, EmptyOutlineHasNothingInside)
{
    resizeRegionVectorLists(0);
    const double p[3] = {0.0, 0.0, 0.0};
    double depth = 0.0;
    EXPECT_EQ(isPointInsideOutline(p, &depth, 1), 0);
}

TEST(RegionRays, EdgeCrossingsByDirection)
{
    struct Case {
        double a[3], b[3];
        int16_t k, expected;
    };
    const Case cases[] = {
        {{1, -1, 0}, {1, 1, 0}, 0, 1},   // straddles y = 0 to the right
        {{1, -1, 0}, {1, 1, 0}, 1, 0},   // ... not to the left
        {{-1, -1, 0}, {-1, 1, 0}, 1, 1},
        {{1, 1, 0}, {2, 2, 0}, 0, 0},    // above the ray line
        {{1, 0, 0}, {2, 0, 0}, 0, -1},   // along the ray line
        {{-1, 1, 0}, {1, -1, 0}, 0, -1}, // through the point itself
        {{-1, 1, 0}, {1, 1, 0}, 2, 1},   // straddles x = 0 above
        {{-1, 1, 0}, {1, 1, 0}, 3, 0},
        {{-1, 0, 0}, {1, 0, 0}, 2, 0},   // through the point along y: not a crossing
    };
    const double p[3] = {0.0, 0.0, 0.0};
    for (const Case& c : cases) {
        double t = 0.0;
        EXPECT_EQ(rayCrossesOutlineEdge(p, c.a, c.b, c.k, &t, 0), c.expected) << "k = " << c.k;
    }
}

TEST(RegionRays, SegmentAgainstThePositiveAxis)
{
    struct Case {
        double a0, b0, a1, b1;
        int expected;
    };
    const Case cases[] = {
        {1, -1, 1, 1, 1},       {-1, -1, -1, 1, 0},  {-1, 1, -2, 1, 0},
        {1, 1, 2, 2, 0},        {1, 0, 2, 0, -1},    {1, -1e-6, 1, 1, -1}, // near an end
        {-1, -1, 1, 1, -1},     {-3, -1, 1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(segmentCrossesPositiveAxis(c.a0, c.b0, c.a1, c.b1), c.expected)
            << c.a0 << " " << c.b0 << " " << c.a1 << " " << c.b1;
}

TEST_F(RegionInside, TiltedRegionOutlineFrameMakesItFlat)
{
    // A square in the plane x = z: its outline frame turns it flat in the third axis.
    const double corners[5][3] = {{0, 0, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 0}, {0, 0, 0}};
    for (int k = 0; k < 4; k++)
        addLine3(corners[k], corners[k + 1]);
    buildRegionBoundaries(0);
    ASSERT_EQ(gRegionCount, 1);
    double m[3][3];
    buildRegionOutline(gRegionTable[0]);
    EXPECT_EQ(gOutlinePointCount, 4);
    computeOutlineFrame(gRegionTable[0], m);
    rotateOutlinePoints(m);
    for (int k = 1; k < gOutlinePointCount; k++)
        EXPECT_NEAR(gOutlinePoints[k][2], gOutlinePoints[0][2], 1e-9);
    const double centre[3] = {0.5, 0.5, 0.5};
    const double off[3] = {0.5, 0.5, -0.5};
    EXPECT_EQ(isPointInsideRegion(gRegionTable[0], centre, m), 1);
    EXPECT_EQ(isPointInsideRegion(gRegionTable[0], off, m), 0);
}
