// Points along curve chains by arc length, angle and fraction, and chain midpoints.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/objects.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "core/tables.h"
#include "model/curves.h"

namespace {

class CurveEval : public ::testing::Test {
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

    CurveRecord* segment(int16_t type, std::vector<std::vector<double>> points,
                         std::vector<double> start, std::vector<double> end)
    {
        CurveRecord* c = newCurveRecord();
        c->type = type;
        resizeCurvePoints(c, (int16_t)points.size());
        for (size_t k = 0; k < points.size(); k++)
            for (int i = 0; i < 3; i++)
                c->points[k][i] = points[k][i];
        c->startPoint = findOrAddPoint(start.data());
        c->endPoint = findOrAddPoint(end.data());
        curves.push_back(c);
        return c;
    }

    CurveRecord* line(std::vector<double> a, std::vector<double> b)
    {
        return segment(1, {a, b}, a, b);
    }

    // An arc about the origin of the x-y plane from (r, 0), swept by `sweep`.
    CurveRecord* arc(double r, double sweep)
    {
        CurveRecord* c = segment(12, {{0, 0, 0}}, {r, 0, 0},
                                 {r * std::cos(sweep), r * std::sin(sweep), 0});
        c->geometry[kGeomNormal + 2] = 1.0;
        c->geometry[kGeomRadius] = r;
        c->geometry[kGeomSweptAngle] = sweep;
        return c;
    }

    std::vector<CurveRecord*> curves; // freed after the test
};

void expectPoint(const double* p, double x, double y, double z, double tol = 1e-9)
{
    EXPECT_NEAR(p[0], x, tol);
    EXPECT_NEAR(p[1], y, tol);
    EXPECT_NEAR(p[2], z, tol);
}

} // namespace

TEST_F(CurveEval, MidPointsOfLinesArcsAndChains)
{
    double out[3];
    curveChainMidPoint(line({0, 0, 0}, {2, 0, 0}), out);
    expectPoint(out, 1, 0, 0);
    // A semicircle of radius 1: a quarter turn from the start (its length is measured on
    // the display polyline, so within a small tolerance).
    curveChainMidPoint(arc(1.0, M_PI), out);
    expectPoint(out, 0, 1, 0, 1e-3);
    // Two segments: the midpoint at length 2 lies on the second one.
    CurveRecord* first = line({0, 0, 0}, {1, 0, 0});
    first->next = line({1, 0, 0}, {1, 3, 0});
    curveChainMidPoint(first, out);
    expectPoint(out, 1, 1, 0);
    EXPECT_EQ(gSplitSegmentIndex, 1);
    EXPECT_DOUBLE_EQ(first->next->geometry[kGeomChainLength], 1.0);
    first->next = nullptr;
}

TEST_F(CurveEval, PointsByAngle)
{
    double out[3] = {7, 7, 7};
    CurveRecord* negative = arc(2.0, -M_PI / 2);
    arcMidPoint(negative, out);
    expectPoint(out, 2 * std::cos(M_PI / 4), -2 * std::sin(M_PI / 4), 0);
    curveEndPointByAngle(negative, out);
    expectPoint(out, 0, -2, 0);
    CurveRecord* circle = arc(1.0, 2 * M_PI);
    circle->type = 16;
    double untouched[3] = {7, 7, 7};
    curvePointAtAngle(circle, 1.0, untouched);
    expectPoint(untouched, 7, 7, 7);
    // A half ellipse with semi-axes 2 and 1: its midpoint by angle is the top.
    CurveRecord* e = segment(22, {{0, 0, 0}, {2, 0, 0}}, {2, 0, 0}, {-2, 0, 0});
    e->geometry[kGeomNormal + 2] = 1.0;
    e->geometry[kGeomRadius] = 2.0;
    e->geometry[kGeomRadius2] = 1.0;
    e->geometry[kGeomSweptAngle] = M_PI;
    curveMidPointByAngle(e, out);
    expectPoint(out, 0, 1, 0);
}

TEST_F(CurveEval, EllipseByArcLengthFindsTheAngleOfThatLength)
{
    // A circle given as an ellipse: the angle is the length over the radius.
    CurveRecord* e = segment(21, {{0, 0, 0}, {3, 0, 0}}, {3, 0, 0}, {0, 3, 0});
    e->geometry[kGeomNormal + 2] = 1.0;
    e->geometry[kGeomRadius] = 3.0;
    e->geometry[kGeomRadius2] = 3.0;
    e->geometry[kGeomSweptAngle] = M_PI / 2;
    EXPECT_NEAR(ellipseAngleAtLength(e, 1.5), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(ellipseAngleAtLength(e, 0.0), 0.0);
    EXPECT_NEAR(ellipseAngleAtLength(e, 100.0), M_PI / 2, 1e-12);
    // A flattened quarter ellipse: the point found lies on it, past the angle of the
    // same length on a circle of the larger radius.
    e->geometry[kGeomRadius2] = 1.0;
    measureCurveChainLength(e);
    gChainTargetLength = 0.5 * gChainLength;
    gSplitSegmentIndex = 0;
    ASSERT_TRUE(pointAtChainLength(e));
    const double x = gEvaluatedPoint[0], y = gEvaluatedPoint[1];
    EXPECT_NEAR(x * x / 9 + y * y, 1.0, 1e-9);
    EXPECT_GT(gEvaluatedAngle, gChainTargetLength / 3.0);
}

TEST_F(CurveEval, PolylineAndSplineFractions)
{
    CurveRecord* poly = segment(36, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {0, 0, 0}, {1, 1, 0});
    tessellateCurveForDisplay(poly);
    gCurrentCurveLength = 2.0;
    double out[3];
    polylinePointAtFraction(poly, out, 0.75, 1e-5);
    expectPoint(out, 1, 0.5, 0);
    EXPECT_EQ(gEvaluatedSpan, 1);
    EXPECT_DOUBLE_EQ(gEvaluatedParameter, 0.5);
    polylinePointAtFraction(poly, out, 1.0, 1e-5);
    expectPoint(out, 1, 1, 0);
    EXPECT_EQ(gEvaluatedSpan, 2);
    // A cubic spline through collinear points: the point found lies on the line, with
    // its tangent along it; a tiny fraction leaves the tangents alone.
    CurveRecord* spline = segment(31, {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, {0, 0, 0}, {3, 0, 0});
    measureCurveChainLength(spline);
    tessellateCurveForDisplay(spline);
    gCurrentCurveLength = spline->geometry[kGeomLength];
    splinePointAtFraction(spline, out, 0.5, 1e-5);
    expectPoint(out, 1.5, 0, 0, 1e-4);
    expectPoint(gPointTangent, 1, 0, 0, 1e-6);
    expectPoint(gSplineStartTangent, 1, 0, 0, 1e-6);
    gPointTangent[0] = 42.0;
    splinePointAtFraction(spline, out, 0.000001, 1e-5);
    expectPoint(out, 0, 0, 0);
    EXPECT_DOUBLE_EQ(gPointTangent[0], 42.0);
    // The polynomial curve passes through its middle point at the middle parameter.
    CurveRecord* parabola = segment(35, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, {0, 0, 0}, {2, 0, 0});
    lagrangePointAtParameter(parabola, out, 0.5);
    expectPoint(out, 1, 1, 0);
}

TEST_F(CurveEval, NearestDisplayPointAndLengthsPastTheEnd)
{
    CurveRecord* poly = segment(36, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 0, 0}, {2, 0, 0});
    const double p[3] = {1.2, 0.3, 0.0};
    findNearestDisplayPoint(poly, p);
    EXPECT_EQ(gEvaluatedSpan, 1);
    measureCurveChainLength(poly);
    gChainTargetLength = 5.0;
    gSplitSegmentIndex = 0;
    EXPECT_FALSE(pointAtChainLength(poly));
    EXPECT_EQ(poly->importWord, 36); // the type code is kept in the saved word
}
