// Curve tangents, reference normals, the axis options, tangents at division points and
// the inward end directions of chains.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "model/curves.h"
#include "shell/shell.h"

namespace {

class CurveAxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        allocModelTables();
        resetNodeTable();
        resetPointTable();
        gModelDimension = 3;
        gGeometricKind = 1; // a frame model: reference normals from the curve itself
        gNoticesMuted = 1;
    }

    void TearDown() override
    {
        for (CurveRecord* c : curves) {
            for (int16_t i = 0; i < c->divisionCount; i++)
                freeBlock(c->divisionPoints[i]);
            freeBlock(c->divisionPoints);
            freeBlock(c->nodes);
            freeBlock(c->points);
            freeBlock(c);
        }
    }

    NodeRecord* node(double x, double y, double z = 0.0)
    {
        const double c[3] = {x, y, z};
        return appendNodeAt(c);
    }

    // A segment of the given type through the points (the first is a conic's centre).
    CurveRecord* segment(int16_t type, std::vector<std::vector<double>> points)
    {
        CurveRecord* c = newCurveRecord();
        c->type = type;
        resizeCurvePoints(c, (int16_t)points.size());
        for (size_t k = 0; k < points.size(); k++)
            for (int i = 0; i < 3; i++)
                c->points[k][i] = points[k][i];
        curves.push_back(c);
        return c;
    }

    // An ellipse about the origin in the x-y plane, first axis along x.
    CurveRecord* ellipse(double a, double b)
    {
        CurveRecord* e = segment(23, {{0, 0, 0}, {a, 0, 0}});
        e->geometry[kGeomNormal + 2] = 1.0;
        e->geometry[kGeomRadius] = a;
        e->geometry[kGeomRadius2] = b;
        e->geometry[kGeomSweptAngle] = 2 * M_PI;
        return e;
    }

    void setNodes(CurveRecord* c, std::vector<NodeRecord*> nodes)
    {
        c->nodes = (NodeRecord**)allocZeroedArray((int64_t)nodes.size(), sizeof(NodeRecord*));
        for (size_t i = 0; i < nodes.size(); i++)
            c->nodes[i] = nodes[i];
        c->nodeCount = (int16_t)nodes.size();
    }

    void setDivisionPoints(CurveRecord* c, std::vector<std::vector<double>> points)
    {
        c->divisionPoints = (DivisionPoint**)allocZeroedArray((int64_t)points.size(), sizeof(DivisionPoint*));
        for (size_t k = 0; k < points.size(); k++) {
            c->divisionPoints[k] = newDivisionPoint();
            for (int i = 0; i < 3; i++)
                c->divisionPoints[k]->pos[i] = points[k][i];
        }
        c->divisionCount = (int16_t)points.size();
    }

    std::vector<CurveRecord*> curves; // freed after the test
};

void expectVector(const double* v, double x, double y, double z, double tol = 1e-9)
{
    EXPECT_NEAR(v[0], x, tol);
    EXPECT_NEAR(v[1], y, tol);
    EXPECT_NEAR(v[2], z, tol);
}

} // namespace

TEST_F(CurveAxes, ReferenceNormalOfStraightMembersInAFrameModel)
{
    struct Case {
        std::vector<double> end;
        double normal[3];
    };
    const Case cases[] = {
        {{4, 0, 0}, {0, 0, 1}}, // along X: the flattest axis is Z (taken last on ties)
        {{0, 0, 4}, {0, 1, 0}}, // along Z: Y
        {{0, 4, 0}, {0, 0, 1}}, // along Y: Z
    };
    for (const Case& c : cases) {
        CurveRecord* member = segment(1, {{0, 0, 0}, c.end});
        double previous[3] = {0, 0, 0}, n[3];
        curveReferenceNormal(member, nullptr, previous, n);
        expectVector(n, c.normal[0], c.normal[1], c.normal[2]);
        expectVector(previous, c.normal[0], c.normal[1], c.normal[2]);
    }
    // A previous reference pointing the other way turns the normal round.
    CurveRecord* member = segment(1, {{0, 0, 0}, {4, 0, 0}});
    double previous[3] = {0, 0, -1}, n[3];
    curveReferenceNormal(member, nullptr, previous, n);
    expectVector(n, 0, 0, -1);
}

TEST_F(CurveAxes, TangentsOfLinesArcsAndEllipses)
{
    // At the first node of a line, with no node before, the chord runs from the point.
    CurveRecord* line = segment(1, {{0, 0, 0}, {2, 0, 0}});
    NodeRecord* a = node(0, 0);
    NodeRecord* b = node(2, 0);
    double t[3];
    curveTangentAtNodes(line, nullptr, b, a->pos, t);
    expectVector(t, 1, 0, 0);
    // An arc about the origin: the tangent at (1, 0) follows the chord's sense.
    CurveRecord* arc = segment(12, {{0, 0, 0}});
    arc->geometry[kGeomNormal + 2] = 1.0;
    const double p[3] = {1, 0, 0}, below[3] = {1, -1, 0}, above[3] = {1, 1, 0};
    curveTangentAtPoint(arc, below, above, p, t);
    expectVector(t, 0, 1, 0);
    curveTangentAtPoint(arc, above, below, p, t);
    expectVector(t, 0, -1, 0);
    // An ellipse at (-a, 0): theta = pi, the tangent -b along the second axis, oriented.
    CurveRecord* e = ellipse(2, 1);
    const double left[3] = {-2, 0, 0}, up[3] = {-2, 1, 0}, down[3] = {-2, -1, 0};
    curveTangentAtPoint(e, up, down, left, t);
    expectVector(t, 0, -1, 0);
    // Below the first axis theta = 2 pi - acos(u / a): at (0, -1) the tangent is +a x.
    const double bottom[3] = {0, -1, 0}, l2[3] = {-1, -1, 0}, r2[3] = {1, -1, 0};
    curveTangentAtPoint(e, l2, r2, bottom, t);
    expectVector(t, 2, 0, 0);
}

TEST_F(CurveAxes, EllipseInterpolationRunsThroughZeroDegrees)
{
    CurveRecord* e = ellipse(1, 1);
    const double d = M_PI / 18; // 10 degrees
    NodeRecord* a = node(std::cos(-d), std::sin(-d)); // at 350 degrees
    NodeRecord* b = node(std::cos(d), std::sin(d));   // at 10 degrees
    double t[3];
    curveTangentAtParam(e, a, b, 0.5, t);
    expectVector(t, 0, 1, 0); // the tangent at 0 degrees, not at 180
}

TEST_F(CurveAxes, SegmentCurveEndsUseTheWiderStencilOnlyForTinyEndSegments)
{
    CurveRecord* seg = segment(37, {{0, 0, 0}, {1e-7, 0, 0}, {1, 1, 0}, {2, 1, 0}});
    seg->geometry[kGeomLength] = 2.5;
    double t[3];
    const double after[3] = {0, 1, 0};
    curveTangentAtPoint(seg, seg->points[0], after, seg->points[0], t);
    const double s = 1 / std::sqrt(2.0);
    expectVector(t, s, s, 0); // from point 0 to point 2
    CurveRecord* wide = segment(37, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}});
    wide->geometry[kGeomLength] = 3;
    curveTangentAtPoint(wide, wide->points[0], after, wide->points[0], t);
    expectVector(t, 0, 1, 0); // the chord between the given positions stays
    const double mid[3] = {1, 0, 0};
    curveTangentAtPoint(wide, mid, mid, mid, t);
    expectVector(t, s, s, 0); // interior: from point 0 to point 2
}

TEST_F(CurveAxes, AxisOptionsAtANodeOfAFrameMember)
{
    CurveRecord* member = segment(1, {{0, 0, 0}, {3, 0, 0}});
    NodeRecord* a = node(0, 0);
    NodeRecord* m = node(1, 0);
    NodeRecord* b = node(3, 0);
    struct Case {
        int16_t option;
        double expected[3];
    };
    const Case cases[] = {
        {0, {1, 0, 0}}, {1, {0, 1, 0}}, {2, {0, 0, 1}},
        {3, {0, 1, 0}}, // reference normal Z crossed with the tangent X
        {4, {1, 0, 0}},
        {5, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        double previous[3] = {0, 0, 0}, d[3] = {9, 9, 9};
        curveLocalAxesAtNode(member, a, b, m, c.option, m->pos, previous, d);
        expectVector(d, c.expected[0], c.expected[1], c.expected[2]);
        double e[3] = {9, 9, 9};
        double previous2[3] = {0, 0, 0};
        curveAxesWithEnds(member, a, b, c.option, previous2, e);
        if (c.option <= 4)
            expectVector(e, c.expected[0], c.expected[1], c.expected[2]);
        else
            expectVector(e, 9, 9, 9);
    }
    double previous[3] = {0, 0, 0}, d[3] = {9, 9, 9};
    curveAxesWithEnds(member, nullptr, b, 3, previous, d);
    expectVector(d, 9, 9, 9); // notice, output unchanged
}

TEST_F(CurveAxes, TriadsByOption)
{
    CurveRecord* member = segment(1, {{0, 0, 0}, {3, 0, 0}});
    NodeRecord* a = node(0, 0);
    NodeRecord* b = node(3, 0);
    double previous[3] = {0, 0, 0}, triad[3][3];
    curveAxesByOption(member, a, b, a, 2, a->pos, previous, triad);
    expectVector(triad[0], 1, 0, 0);
    expectVector(triad[1], 0, 1, 0);
    expectVector(triad[2], 0, 0, 1);
    curveAxesByOption(member, a, b, a, 0, a->pos, previous, triad);
    expectVector(triad[0], 0, 1, 0);
    expectVector(triad[1], 0, 0, 1);
    expectVector(triad[2], 1, 0, 0);
    curveAxesByOption(member, a, b, a, 4, a->pos, previous, triad);
    expectVector(triad[0], 0, 0, 1); // B = V
    expectVector(triad[2], 1, 0, 0); // A = T
    gModelDimension = 2;
    curveAxesByOption(member, a, b, a, 2, a->pos, previous, triad);
    expectVector(triad[0], 0, 1, 0); // (2 + 1) mod 2 = 1
    EXPECT_DOUBLE_EQ(triad[2][2], 1.0);
}

TEST_F(CurveAxes, DivisionPointTangentsShareTheJointDirection)
{
    // Two straight segments meeting at a right angle at (1, 0).
    CurveRecord* first = segment(1, {{0, 0, 0}, {1, 0, 0}});
    CurveRecord* second = segment(1, {{1, 0, 0}, {1, 1, 0}});
    first->next = second;
    setDivisionPoints(first, {{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}});
    setDivisionPoints(second, {{1, 0, 0}, {1, 0.5, 0}, {1, 1, 0}});
    CurveRecord* chains[1] = {first};
    computeDivisionPointTangents(chains, 1);
    expectVector(first->divisionPoints[0]->dir, 1, 0, 0);
    expectVector(first->divisionPoints[1]->dir, 1, 0, 0);
    const double* joint = first->divisionPoints[2]->dir;
    EXPECT_NEAR(joint[0], second->divisionPoints[0]->dir[0], 1e-12);
    EXPECT_NEAR(joint[1], second->divisionPoints[0]->dir[1], 1e-12);
    EXPECT_GT(joint[0], 0.0);
    EXPECT_GT(joint[1], 0.0);
    expectVector(second->divisionPoints[2]->dir, 0, 1, 0);
    first->next = nullptr;
}

TEST_F(CurveAxes, NodeTangentsAndChainEndDirections)
{
    CurveRecord* line = segment(1, {{0, 0, 0}, {0, 2, 0}});
    NodeRecord* a = node(0, 0);
    NodeRecord* m = node(0, 1);
    NodeRecord* b = node(0, 2);
    setNodes(line, {a, m, b});
    CurveRecord* chains[1] = {line};
    accumulateCurveNodeTangents(chains, 1);
    for (NodeRecord* n : {a, m, b}) {
        expectVector(n->dir, 0, 1, 0);
        EXPECT_EQ(n->mark2, 0);
    }
    double d[3];
    curveChainEndDirection(line, 1, d);
    expectVector(d, 0, 1, 0);
    curveChainEndDirection(line, 0, d);
    expectVector(d, 0, -1, 0);
}

TEST_F(CurveAxes, EndTangentsOfOutlines)
{
    CurveRecord* seg = segment(37, {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}});
    seg->geometry[kGeomStartTangent + 1] = 1.0; // a usable stored start tangent (0, 1, 0)
    DivisionPoint points[3] = {};
    DivisionPoint* list[3] = {&points[0], &points[1], &points[2]};
    for (int k = 0; k < 3; k++)
        for (int i = 0; i < 3; i++)
            points[k].pos[i] = seg->points[k][i];
    Outline outline = {};
    outline.divisionPoints = list;
    outline.divisionCount = 3;
    const double a[3] = {0, 0, 0}, b[3] = {2, 1, 0};
    seg->startPoint = findOrAddPoint(a);
    seg->endPoint = findOrAddPoint(b);
    curveEndTangents(seg, &outline);
    expectVector(outline.startTangent, 0, 1, 0);
    const double s = 1 / std::sqrt(2.0);
    expectVector(outline.endTangent, s, s, 0); // from the second-last to the last point
}
