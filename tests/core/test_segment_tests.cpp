// Segment and triangle tests: point-segment distances, crossings in a plane and in
// space, closest approach, area coordinates with the degenerate triangle, the
// point-in-triangle edge rules and the quadrilateral tests.
#include <gtest/gtest.h>

#include <cmath>

#include "core/objects.h"
#include "core/defaults.h"
#include "core/vector_math.h"

namespace {

class SegmentTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        gModelDimension = 3;
        gCurveIntersectionTolerance = 0.01;
        gIntersectionParamTolerance = 0.001;
        gCoincidenceTolerance = 1e-6;
    }
};

void expectPoint(const double* got, double x, double y, double z, double tol = 1e-12)
{
    EXPECT_NEAR(got[0], x, tol);
    EXPECT_NEAR(got[1], y, tol);
    EXPECT_NEAR(got[2], z, tol);
}

TEST_F(SegmentTests, PointSegmentDistances)
{
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0};
    const double p[3] = {5, 1, 0};
    double foot[3] = {0, 0, 0};
    EXPECT_NEAR(pointSegmentDistance(p, a, b, foot), std::sqrt(2.0), 1e-12);
    expectPoint(foot, 4, 0, 0);

    double t = -9;
    EXPECT_NEAR(pointSegmentDistanceParam(p, a, b, foot, &t), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(t, 1.25);
    expectPoint(foot, 5, 0, 0);

    const double above[3] = {2, 3, 0};
    EXPECT_NEAR(pointSegmentDistance(above, a, b, foot), 3.0, 1e-12);
    expectPoint(foot, 2, 0, 0);

    const double side[3] = {0, 3, 0};
    EXPECT_NEAR(pointSegmentReachDistance(side, a, b, &t), std::sqrt(18.0), 1e-12);
    EXPECT_DOUBLE_EQ(t, 0.75);

    // A segment shorter than 1e-6 counts as its midpoint; the parameter is left alone.
    const double c[3] = {1, 1, 1}, d[3] = {1, 1, 1 + 1e-7};
    t = -9;
    EXPECT_NEAR(pointSegmentDistanceParam(a, c, d, foot, &t), std::sqrt(3.0), 1e-6);
    EXPECT_EQ(t, -9);
    expectPoint(foot, 1, 1, 1 + 0.5e-7, 1e-15);
}

TEST_F(SegmentTests, PointLineDistanceSetsPlaneFrame)
{
    const double p[3] = {3, 4, 7};
    const double a[3] = {0, 0, 0}, b[3] = {0, 0, 10};
    double foot[3], distance = -1;
    EXPECT_NEAR(pointLineDistanceFrame(p, a, b, foot, &distance, 1), 5.0, 1e-12);
    EXPECT_NEAR(distance, 5.0, 1e-12);
    expectPoint(foot, 0, 0, 7);
    expectPoint(gPlaneFrame.axisU, -0.6, -0.8, 0);
    expectPoint(gPlaneFrame.normal, 0, 0, 1);

    const double c[3] = {1, 2, 3}, e[3] = {2, 4, 5};
    const double q[3] = {0, 5, 0};
    pointLineDistanceFrame(q, c, e, foot, &distance, 1);
    // The foot lies on the line and the offset is perpendicular to it.
    double along = (foot[0] - c[0]) * 1 + (foot[1] - c[1]) * 2 + (foot[2] - c[2]) * 2;
    EXPECT_NEAR((foot[0] - q[0]) * 1 + (foot[1] - q[1]) * 2 + (foot[2] - q[2]) * 2, 0, 1e-12);
    EXPECT_NEAR(std::fabs(along) / 3.0,
                std::sqrt(std::pow(foot[0] - 1, 2) + std::pow(foot[1] - 2, 2) +
                          std::pow(foot[2] - 3, 2)),
                1e-12);
    expectPoint(gPlaneFrame.normal, 1.0 / 3, 2.0 / 3, 2.0 / 3);
}

TEST_F(SegmentTests, PointOnSegmentUsesIntersectionTolerance)
{
    const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0};
    const double on[3] = {4, 0.005, 0}, off[3] = {4, 0.02, 0}, beyond[3] = {10.5, 0, 0};
    EXPECT_TRUE(pointOnSegment(a, b, on));
    EXPECT_FALSE(pointOnSegment(a, b, off));
    EXPECT_FALSE(pointOnSegment(a, b, beyond));
    EXPECT_FALSE(pointOnSegmentDup(a, a, a)); // zero length holds nothing
}

TEST_F(SegmentTests, PlanarCrossings)
{
    struct Case {
        const char* name;
        double a0[2], a1[2], b0[2], b1[2];
        bool hit, hitFine;
        double t, s;
    } cases[] = {
        {"diagonals", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, true, 0.5, 0.5},
        {"lines through the origin", {-1, -1}, {1, 1}, {-1, 1}, {1, -1}, true, true, 0.5, 0.5},
        {"just past the end", {0, 0}, {1, 0}, {1.0000015, -1}, {0.9999995, 1}, true, false,
         1.0000005, 0.5},
        {"box test has no tolerance", {0, 0}, {1, 0}, {1.0000005, -1}, {1.0000005, 1}, false,
         false, 0, 0},
        {"parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, false, false, 0, 0},
        {"apart", {0, 0}, {1, 1}, {2, 0}, {3, -5}, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        double ts[2] = {0, 0};
        EXPECT_EQ(intersectSegments2d(c.a0, c.a1, c.b0, c.b1, ts), c.hit) << c.name;
        if (c.hit) {
            EXPECT_NEAR(ts[0], c.t, 1e-9) << c.name;
            EXPECT_NEAR(ts[1], c.s, 1e-9) << c.name;
        }
        EXPECT_EQ(intersectSegments2dFine(c.a0, c.a1, c.b0, c.b1, ts), c.hitFine) << c.name;
    }
}

TEST_F(SegmentTests, SpatialCrossings)
{
    const double p0[3] = {0, 0, 0}, p1[3] = {2, 0, 0};
    const double q0[3] = {1, -1, 0.001}, q1[3] = {1, 1, 0.001};
    double out[3] = {0, 0, 0}, gap = -1;
    EXPECT_EQ(intersectSegments3d(p0, p1, q0, q1, out, &gap, 2), 1);
    expectPoint(out, 1, 0, 0.0005);
    EXPECT_NEAR(gap, 0.001, 1e-12);

    const double r0[3] = {0, 1, 0}, r1[3] = {2, 1, 0};
    EXPECT_EQ(intersectSegments3d(p0, p1, r0, r1, out, &gap, 2), 0); // parallel

    const double s0[3] = {1, -1, 0.02}, s1[3] = {1, 1, 0.02};
    EXPECT_EQ(intersectSegments3d(p0, p1, s0, s1, out, &gap, 2), 0); // box step

    const double far0[3] = {3, -1, 0}, far1[3] = {3, 1, 0};
    EXPECT_EQ(intersectSegments3d(p0, p1, far0, far1, out, &gap, 1), 0); // t = 1.5
    // Mode 0 clamps instead of rejecting and writes the point on the first segment.
    gap = -1;
    EXPECT_EQ(intersectSegments3d(p0, p1, far0, far1, out, &gap, 0), 1);
    expectPoint(out, 2, 0, 0);
    EXPECT_EQ(gap, -1);

    EXPECT_NEAR(segmentGap3d(p0, p1, q0, q1, out), 0.001, 1e-12);
    expectPoint(out, 1, 0, 0.0005);
    out[0] = 42;
    EXPECT_EQ(segmentGap3d(p0, p1, far0, far1, out), 1e29);
    EXPECT_EQ(out[0], 42);
}

TEST_F(SegmentTests, ClosestPointsOfSegments)
{
    const double p0[3] = {0, 0, 0}, p1[3] = {4, 0, 0};
    const double q0[3] = {2, 0, 0}, q1[3] = {6, 0, 0};
    double a[3], b[3], t, s;
    EXPECT_NEAR(closestPointsOfSegments3d(p0, p1, q0, q1, a, b, &t, &s), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(t, 0.75);
    EXPECT_DOUBLE_EQ(s, 0.25);

    const double c0[3] = {1, -1, 2}, c1[3] = {1, 1, 2};
    EXPECT_NEAR(closestPointsOfSegments3d(p0, p1, c0, c1, a, b, &t, &s), 2.0, 1e-12);
    EXPECT_NEAR(t, 0.25, 1e-12);
    EXPECT_NEAR(s, 0.5, 1e-12);
    expectPoint(a, 1, 0, 0);
    expectPoint(b, 1, 0, 2);

    // The second segment ends short of the first's line: t follows that end.
    const double e0[3] = {3, 1, 0}, e1[3] = {3, 3, 0};
    closestPointsOfSegments3d(p0, p1, e0, e1, a, b, &t, &s);
    EXPECT_NEAR(t, 0.75, 1e-12);
    EXPECT_NEAR(s, 0.0, 1e-12);

    double mid[3];
    lineCrossingMidpoint3d(p0, p1, e0, e1, mid);
    expectPoint(mid, 3, 0, 0);
}

TEST_F(SegmentTests, AreaCoordinatesAndTheDegenerateTriangle)
{
    const double a[2] = {0, 0}, b[2] = {1, 0}, c[2] = {0, 1};
    double l[3];
    const double inside[2] = {0.25, 0.25};
    EXPECT_TRUE(triangleAreaCoords(a, b, c, inside, l));
    EXPECT_DOUBLE_EQ(l[0], 0.5);
    EXPECT_DOUBLE_EQ(l[1], 0.25);
    EXPECT_DOUBLE_EQ(l[2], 0.25);
    const double onEdge[2] = {0.5, 0};
    EXPECT_TRUE(triangleAreaCoords(a, b, c, onEdge, l));
    EXPECT_EQ(l[2], 0.0);
    const double outside[2] = {1, 1};
    EXPECT_FALSE(triangleAreaCoords(a, b, c, outside, l));

    const double d0[2] = {0, 0}, d1[2] = {1, 1}, d2[2] = {2, 2};
    l[0] = l[1] = l[2] = 0;
    EXPECT_FALSE(triangleAreaCoords(d0, d1, d2, inside, l));
    for (double x : l)
        EXPECT_EQ(x, -1.1e29);
    EXPECT_FALSE(triangleAreaCoordsStrict(d0, d1, d2, d1, l));
    EXPECT_EQ(triangleAreaCoordsTol(d0, d1, d2, d1, l), kAreaCoordsOutside);

    // Members differ only in their lower bound on the coordinates.
    const double slightlyOut[2] = {-1e-9, 0.5};
    EXPECT_FALSE(triangleAreaCoords(a, b, c, slightlyOut, l));
    EXPECT_FALSE(triangleAreaCoordsDup(a, b, c, slightlyOut, l));
    EXPECT_TRUE(triangleAreaCoordsLoose(a, b, c, slightlyOut, l));
    EXPECT_FALSE(triangleAreaCoordsStrict(a, b, c, slightlyOut, l));
    EXPECT_TRUE(triangleAreaCoordsStrict(a, b, c, onEdge, l));

    const double nearEdge[2] = {0.00005, 0.5}, farOut[2] = {-0.001, 0.5};
    EXPECT_EQ(triangleAreaCoordsTol(a, b, c, nearEdge, l), kAreaCoordsOnEdge);
    EXPECT_EQ(triangleAreaCoordsTol(a, b, c, inside, l), kAreaCoordsInside);
    EXPECT_EQ(triangleAreaCoordsTol(a, b, c, farOut, l), kAreaCoordsOutside);
}

TEST_F(SegmentTests, PointOnTriangleEdgesDecideAtOnce)
{
    const double a[2] = {0, 0}, b[2] = {2, 0}, c[2] = {0, 2};
    struct Case { const char* name; double q[2]; bool inside; } cases[] = {
        {"inside", {0.5, 0.5}, true},
        {"on an edge", {1, 0}, true},
        {"at a corner", {2, 0}, true},
        {"edge extension beyond the end", {3, 0}, false},
        {"outside", {2, 2}, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(locatePointOnTriangle2d(a, b, c, k.q), k.inside) << k.name;
        EXPECT_EQ(locatePointOnTriangle2d(a, c, b, k.q), k.inside) << k.name << " reversed";
    }
    const double nearLine[2] = {1, 1e-9};
    EXPECT_TRUE(locatePointOnTriangle2dLoose(a, b, c, nearLine));
}

TEST_F(SegmentTests, ProperTriangles)
{
    const double good[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const double flat[3][3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const double shortEdge[3][3] = {{0, 0, 0}, {1e-7, 0, 0}, {0, 1, 0}};
    EXPECT_TRUE(isProperTriangle(good));
    EXPECT_FALSE(isProperTriangle(flat));
    EXPECT_FALSE(isProperTriangle(shortEdge));
}

TEST_F(SegmentTests, QuadrilateralTests)
{
    const double diamond[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    PackedPoint cursor;
    makePackedPoint(0, 0, &cursor);
    EXPECT_FALSE(pointInScreenQuad(cursor, diamond)); // diagonals along the axes

    const double quad[4][2] = {{0, 0}, {10, 1}, {11, 12}, {1, 10}};
    makePackedPoint(5, 5, &cursor);
    EXPECT_TRUE(pointInScreenQuad(cursor, quad));
    makePackedPoint(20, 5, &cursor);
    EXPECT_FALSE(pointInScreenQuad(cursor, quad));

    const double corners[4][3] = {{0, 0, 1}, {10, 1, 2}, {11, 12, 3}, {1, 10, 2}};
    double h = -1;
    const double q[2] = {1, 0.5};
    EXPECT_TRUE(interpolateQuadHeight(corners, q, &h));
    EXPECT_GT(h, 1.0);
    EXPECT_LT(h, 2.0);
    const double outside[2] = {20, 5};
    h = -1;
    EXPECT_FALSE(interpolateQuadHeight(corners, outside, &h));
    EXPECT_EQ(h, -1);
}

} // namespace
