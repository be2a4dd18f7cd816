// Display points of curve segments by type: point and line, arcs by swept angle, the
// spline family through its stored points, copied polylines, buffer growth.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "geometry/curve_markers.h"
#include "model/curves.h"
#include "post/result_views.h"

namespace {

class CurveDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        allocModelTables();
        resetPointTable();
        gModelDimension = 3;
        gCoincidenceTolerance = 1e-6;
    }

    void TearDown() override
    {
        for (CurveRecord* c : curves) {
            freeBlock(c->points);
            freeBlock(c);
        }
    }

    CurveRecord* segment(int16_t type, const std::vector<std::vector<double>>& points)
    {
        CurveRecord* c = newCurveRecord();
        c->type = type;
        resizeCurvePoints(c, (int16_t)points.size());
        for (size_t k = 0; k < points.size(); k++)
            for (int i = 0; i < 3; i++)
                c->points[k][i] = points[k][i];
        c->startPoint = findOrAddPoint(c->points[0]);
        c->endPoint = findOrAddPoint(c->points[points.size() - 1]);
        curves.push_back(c);
        return c;
    }

    std::vector<CurveRecord*> curves; // freed after the test
};

} // namespace

TEST_F(CurveDisplay, PointsAndLines)
{
    tessellateCurveForDisplay(segment(0, {{2, 3, 4}}));
    ASSERT_EQ(gDisplayPointCount, 2);
    EXPECT_DOUBLE_EQ(gDisplayPointBuffer[1][2], 4.0);
    tessellateCurveForDisplay(segment(1, {{0, 0, 0}, {5, 1, 0}}));
    ASSERT_EQ(gDisplayPointCount, 2);
    EXPECT_DOUBLE_EQ(gDisplayPointBuffer[1][0], 5.0);
    // An unknown type (a surface primitive code) leaves buffer and count as they were.
    tessellateCurveForDisplay(segment(81, {{9, 9, 9}}));
    EXPECT_EQ(gDisplayPointCount, 2);
    EXPECT_DOUBLE_EQ(gDisplayPointBuffer[1][0], 5.0);
}

TEST_F(CurveDisplay, ArcPointCountFollowsTheSweptAngle)
{
    struct Case {
        double sweep;
        int count;
    };
    const Case cases[] = {{M_PI, 81}, {-M_PI, 81}, {2 * M_PI, 161}, {M_PI / 2, 41}, {0.05, 6}};
    for (const Case& c : cases) {
        CurveRecord* arc = segment(12, {{0, 0, 0}});
        arc->startPoint = findOrAddPoint(std::vector<double>{1, 0, 0}.data());
        arc->geometry[kGeomNormal + 2] = 1.0;
        arc->geometry[kGeomRadius] = 1.0;
        arc->geometry[kGeomSweptAngle] = c.sweep;
        tessellateCurveForDisplay(arc);
        ASSERT_EQ(gDisplayPointCount, c.count) << c.sweep;
        const double* last = gDisplayPointBuffer[c.count - 1];
        EXPECT_NEAR(last[0], std::cos(c.sweep), 1e-12);
        EXPECT_NEAR(last[1], std::sin(c.sweep), 1e-12);
    }
}

TEST_F(CurveDisplay, SplinesPassThroughTheirStoredPoints)
{
    // Cubic spline of two points: eleven collinear points; of four points: every tenth
    // display point is a stored point.
    tessellateCurveForDisplay(segment(31, {{0, 0, 0}, {2, 2, 0}}));
    ASSERT_EQ(gDisplayPointCount, 11);
    for (int k = 0; k < 11; k++)
        EXPECT_NEAR(gDisplayPointBuffer[k][0], gDisplayPointBuffer[k][1], 1e-12);
    CurveRecord* spline = segment(31, {{0, 0, 0}, {1, 2, 0}, {3, 1, 0}, {4, 4, 1}});
    tessellateCurveForDisplay(spline);
    ASSERT_EQ(gDisplayPointCount, 31);
    for (int j = 0; j < 4; j++)
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(gDisplayPointBuffer[10 * j][i], spline->points[j][i], 1e-12);
    CurveRecord* parabola = segment(35, {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}});
    tessellateCurveForDisplay(parabola);
    ASSERT_EQ(gDisplayPointCount, 21);
    EXPECT_DOUBLE_EQ(gDisplayPointBuffer[10][1], 2.0);
    EXPECT_NEAR(gDisplayPointBuffer[5][1], 1.5, 1e-12); // 4 x 2 x 0.25 x 0.75
    CurveRecord* bezier = segment(33, {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}});
    tessellateCurveForDisplay(bezier);
    EXPECT_NEAR(gDisplayPointBuffer[10][1], 1.0, 1e-12);  // the control point is not met
    EXPECT_NEAR(gDisplayPointBuffer[20][0], 2.0, 1e-12);
}

TEST_F(CurveDisplay, UniformBSplineEndsOpenAndClosed)
{
    CurveRecord* open = segment(34, {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}});
    tessellateCurveForDisplay(open);
    ASSERT_EQ(gDisplayPointCount, 31);
    EXPECT_NEAR(gDisplayPointBuffer[0][0], 0.0, 1e-12);
    EXPECT_NEAR(gDisplayPointBuffer[30][0], 4.0, 1e-12);
    CurveRecord* closed = segment(34, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}});
    closed->endPoint = closed->startPoint;
    tessellateCurveForDisplay(closed);
    ASSERT_EQ(gDisplayPointCount, 41);
    for (int i = 0; i < 3; i++)
        EXPECT_DOUBLE_EQ(gDisplayPointBuffer[40][i], gDisplayPointBuffer[0][i]);
}

TEST_F(CurveDisplay, PolylinesCopyTheirPointsAndTheBufferGrows)
{
    CurveRecord* poly = segment(36, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    tessellateCurveForDisplay(poly);
    ASSERT_EQ(gDisplayPointCount, 3);
    EXPECT_DOUBLE_EQ(gDisplayPointBuffer[2][1], 1.0);
    std::vector<std::vector<double>> many;
    for (int k = 0; k < 250; k++)
        many.push_back({(double)k, std::sin(0.1 * k), 0.0});
    tessellateCurveForDisplay(segment(31, many));
    EXPECT_EQ(gDisplayPointCount, 2491);
    EXPECT_EQ(gDiagramPointCapacity, 3000);
    EXPECT_NEAR(gDisplayPointBuffer[2490][0], 249.0, 1e-9);
}

TEST_F(CurveDisplay, BSplinesClampedOpenAndPeriodicClosed)
{
    // A degree-3 B-spline of four points is the cubic Bezier curve of the same points.
    CurveRecord* open = segment(32, {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}});
    open->degree = 3;
    tessellateCurveForDisplay(open);
    ASSERT_EQ(gDisplayPointCount, 31);
    EXPECT_DOUBLE_EQ(gDisplayPointBuffer[0][0], 0.0);
    EXPECT_DOUBLE_EQ(gDisplayPointBuffer[30][0], 4.0);
    EXPECT_NEAR(gDisplayPointBuffer[15][0], 2.0, 1e-12);
    EXPECT_NEAR(gDisplayPointBuffer[15][1], 1.5, 1e-12);
    EXPECT_EQ(open->degree, 3);
    // A degree above the point count is limited for the call only.
    CurveRecord* high = segment(32, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    high->degree = 5;
    tessellateCurveForDisplay(high);
    EXPECT_NEAR(gDisplayPointBuffer[10][1], 0.5, 1e-12); // the quadratic Bezier midpoint
    EXPECT_EQ(high->degree, 5);
    // Closed: a square control polygon gives a loop symmetric about its centre.
    CurveRecord* closed = segment(32, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}});
    closed->degree = 3;
    closed->endPoint = closed->startPoint;
    tessellateCurveForDisplay(closed);
    ASSERT_EQ(gDisplayPointCount, 41);
    for (int i = 0; i < 3; i++)
        EXPECT_DOUBLE_EQ(gDisplayPointBuffer[40][i], gDisplayPointBuffer[0][i]);
    for (int k = 0; k < 40; k++) {
        const double dx = gDisplayPointBuffer[k][0] - 1.0, dy = gDisplayPointBuffer[k][1] - 1.0;
        EXPECT_GT(dx * dx + dy * dy, 0.3);
        EXPECT_LT(dx * dx + dy * dy, 2.0);
    }
}

TEST_F(CurveDisplay, FewControlPointsAndLongBezierCurves)
{
    // An open NURBS curve of three points still runs from its first to its last point.
    CurveRecord* few = segment(34, {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}});
    tessellateCurveForDisplay(few);
    ASSERT_EQ(gDisplayPointCount, 21);
    EXPECT_DOUBLE_EQ(gDisplayPointBuffer[0][0], 0.0);
    EXPECT_NEAR(gDisplayPointBuffer[10][0], 2.0, 1e-9);
    EXPECT_NEAR(gDisplayPointBuffer[10][1], 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(gDisplayPointBuffer[20][0], 4.0);
    // A Bezier curve of more than 200 control points is evaluated on all of them.
    std::vector<std::vector<double>> many;
    for (int i = 0; i < 250; i++)
        many.push_back({(double)i, i == 249 ? 7.0 : 0.0, 0.0});
    tessellateCurveForDisplay(segment(33, many));
    ASSERT_EQ(gDisplayPointCount, 2491);
    EXPECT_NEAR(gDisplayPointBuffer[2490][0], 249.0, 1e-9);
    EXPECT_NEAR(gDisplayPointBuffer[2490][1], 7.0, 1e-9);
}

TEST_F(CurveDisplay, IntersectionPointsByTypeAndByDivisionPoints)
{
    CurveRecord* divided = segment(1, {{0, 0, 0}, {3, 0, 0}});
    divided->divisionCount = 4;
    divided->divisionPoints = (DivisionPoint**)allocZeroedArray(4, sizeof(DivisionPoint*));
    for (int i = 0; i < 4; i++) {
        divided->divisionPoints[i] = newDivisionPoint();
        divided->divisionPoints[i]->pos[0] = i;
    }
    CurveRecord* spline = segment(31, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}});
    CurveRecord* ellipse = segment(21, {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}});
    ellipse->geometry[kGeomNormal + 2] = 1.0;
    ellipse->geometry[kGeomSweptAngle] = M_PI / 2;
    ellipse->geometry[kGeomRadius] = 2.0;
    ellipse->geometry[kGeomRadius2] = 1.0;
    CurveRecord* ellipticArc = segment(211, {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}});
    struct Case {
        uint8_t byDivisionPoints;
        CurveRecord* curve;
        int count; // -1: the buffer is left as it was
    };
    const Case cases[] = {
        {1, divided, 4}, {1, spline, 31}, {0, divided, -1}, {0, ellipticArc, -1}, {0, ellipse, 41}, {0, spline, 31},
    };
    growDiagramPointBuffers(3);
    for (const Case& c : cases) {
        gDisplayPointCount = 3;
        gDisplayPointBuffer[0][0] = -9.0;
        gIntersectByDivisionPoints = c.byDivisionPoints;
        evaluateCurveForIntersection(c.curve);
        EXPECT_EQ(gDisplayPointCount, c.count < 0 ? 3 : c.count) << c.curve->type;
        if (c.count < 0) {
            EXPECT_EQ(gDisplayPointBuffer[0][0], -9.0);
        }
    }
    gIntersectByDivisionPoints = 1;
    evaluateCurveForIntersection(divided);
    EXPECT_EQ(gDisplayPointBuffer[2][0], 2.0);
    gIntersectByDivisionPoints = 0;
    for (int i = 0; i < 4; i++)
        freeBlock(divided->divisionPoints[i]);
    freeBlock(divided->divisionPoints);
}

TEST(CurveMarkers, SegmentsCutWhereTheyPassTheEye)
{
    struct Case {
        double a[3], b[3];
        bool drawn;
        double outA[3], outB[3];
    };
    const Case cases[] = {
        {{0, 0, -2}, {10, 0, -4}, true, {0, 0, -2}, {10, 0, -4}},   // both in front
        {{0, 0, 2}, {10, 0, 4}, false, {}, {}},                     // both behind
        {{0, 0, -2}, {10, 0, 2}, true, {0, 0, -2}, {5, 0, 0}},      // the far end moves to the eye plane
        {{10, 4, 6}, {0, 0, -2}, true, {2.5, 1, 0}, {0, 0, -2}},
        {{0, 0, -3}, {10, 0, -3}, true, {0, 0, -3}, {10, 0, -3}},   // level with each other
    };
    for (const Case& c : cases) {
        double a[3], b[3];
        ASSERT_EQ(clipSegmentAtEye(c.a, c.b, a, b), c.drawn);
        if (!c.drawn)
            continue;
        for (int i = 0; i < 3; i++) {
            EXPECT_NEAR(a[i], c.outA[i], 1e-12);
            EXPECT_NEAR(b[i], c.outB[i], 1e-12);
        }
    }
}
