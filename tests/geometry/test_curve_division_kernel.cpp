// The division kernel and the line elements of divided chains: graded positions, nodes
// at their arc lengths with their parameters, the joint between segments, nodes shared
// with neighbouring curves, closed rectangles, line models and redivision keeping the
// elements' property set and the nodes' boundary conditions.
#include "test_curve_fixture.h"

#include <vector>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/vector_math.h"
#include "geometry/curve_chain_split.h"
#include "geometry/curve_commands.h"
#include "geometry/curve_split.h"
#include "model/sets.h"
#include "model/curves.h"

namespace {

class CurveDivision : public CurveFixture {
protected:
    // Divides the chain into n with the given element order, then strings its elements.
    static void divide(CurveRecord* chain, int16_t n, int16_t order = 1, double ratio = 1.0)
    {
        gDivisionCount = n;
        gDivisionRatio = ratio;
        gSubdivisionCount = order;
        updateChainDivisionNodes(chain);
        buildCurveLineElements(chain);
    }

    // x of every node of one segment.
    static std::vector<double> nodeX(const CurveRecord* s)
    {
        std::vector<double> x;
        for (int i = 0; i < s->nodeCount; i++)
            x.push_back(s->nodes[i]->pos[0]);
        return x;
    }
};

void expectValues(const std::vector<double>& got, const std::vector<double>& want, double tol = 1e-9)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); i++)
        EXPECT_NEAR(got[i], want[i], tol) << "entry " << i;
}

} // namespace

TEST(CurveDivisionPositions, GradedPositionsTable)
{
    struct Case {
        int16_t n;
        double ratio;
        std::vector<double> positions;
    };
    const Case cases[] = {
        {4, 1.0, {0, 0.25, 0.5, 0.75, 1}},
        {3, 4.0, {0, 1.0 / 7, 3.0 / 7, 1}},
        {1, 5.0, {0, 1}},
        {2, 0.5, {0, 2.0 / 3, 1}},
    };
    for (const Case& c : cases) {
        double out[8] = {};
        gradedDivisionPositions(c.n, c.ratio, out);
        expectValues(std::vector<double>(out, out + c.n + 1), c.positions);
        if (c.n > 1) { // the last division over the first is the ratio
            EXPECT_NEAR((out[c.n] - out[c.n - 1]) / (out[1] - out[0]), c.ratio, 1e-12);
        }
    }
    double scaled[4];
    scaledDivisionSpacing(3, 1.0, 6.0, scaled);
    expectValues(std::vector<double>(scaled, scaled + 4), {0, 2, 4, 6});
}

TEST_F(CurveDivision, LineWithSecondOrderElements)
{
    const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0};
    CurveRecord* c = addCurve(line(a, b));
    divide(c, 4, 2);
    ASSERT_EQ(c->divisionCount, 9);
    for (int i = 0; i < 9; i++) {
        EXPECT_NEAR(c->divisionPoints[i]->pos[0], 1.25 * i, 1e-9);
        EXPECT_EQ(c->divisionPoints[i]->node != nullptr, i % 2 == 0) << i;
    }
    expectValues(nodeX(c), {0, 2.5, 5, 7.5, 10});
    for (int i = 0; i < 5; i++)
        EXPECT_NEAR(c->nodes[i]->storedValue, 0.25 * i, 1e-12);
    ASSERT_EQ(c->elementCount, 4);
    EXPECT_EQ(c->elements[3]->nodes[0], c->nodes[3]);
    EXPECT_EQ(c->elements[3]->nodes[1], c->nodes[4]);
    EXPECT_EQ(gNodeCount, 5);
}

TEST_F(CurveDivision, JointNodeBelongsToTheLaterSegment)
{
    // A line of length 4 followed by a polyline of length 6, divided into 5: the node at 4
    // sits on the joint and is the polyline's first node.
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0};
    CurveRecord* first = line(a, b);
    CurveRecord* second = newCurveRecord();
    second->type = kCurvePolyline;
    resizeCurvePoints(second, 3);
    const double p[3][3] = {{4, 0, 0}, {7, 0, 0}, {10, 0, 0}};
    for (int k = 0; k < 3; k++)
        for (int i = 0; i < 3; i++)
            second->points[k][i] = p[k][i];
    second->startPoint = first->endPoint;
    second->endPoint = findOrAddPoint(p[2]);
    first->next = second;
    addCurve(first);
    divide(first, 5);
    EXPECT_NEAR(gChainLength, 10.0, 1e-12);
    expectValues(nodeX(first), {0, 2});
    expectValues(nodeX(second), {4, 6, 8, 10});
    // One element on the line; the polyline's first element bridges the joint 2 -> 4.
    ASSERT_EQ(first->elementCount, 1);
    ASSERT_EQ(second->elementCount, 4);
    EXPECT_EQ(second->elements[0]->nodes[0], first->nodes[1]);
    EXPECT_EQ(second->elements[0]->nodes[1], second->nodes[0]);
    EXPECT_NEAR(second->nodes[0]->storedValue, 0.4, 1e-12);
}

TEST_F(CurveDivision, TwoLinesWithoutNodeAtTheJoint)
{
    const double a[3] = {0, 0, 0}, b[3] = {5, 0, 0}, c[3] = {10, 0, 0};
    CurveRecord* first = line(a, b);
    first->next = line(b, c);
    addCurve(first);
    divide(first, 3);
    expectValues(nodeX(first), {0, 10.0 / 3});
    expectValues(nodeX(first->next), {20.0 / 3, 10});
    ASSERT_EQ(first->elementCount, 1);
    ASSERT_EQ(first->next->elementCount, 2);
    EXPECT_NEAR(first->next->elements[0]->nodes[0]->pos[0], 10.0 / 3, 1e-9);
    EXPECT_NEAR(first->next->elements[0]->nodes[1]->pos[0], 20.0 / 3, 1e-9);
}

TEST_F(CurveDivision, ArcNodesLieOnTheArcAndGradingHolds)
{
    const double centre[3] = {1, 2, 0};
    CurveRecord* c = addCurve(arc(centre, 3.0, 0.0, M_PI));
    divide(c, 6, 1, 4.0);
    ASSERT_EQ(c->nodeCount, 7);
    for (int i = 0; i < 7; i++)
        EXPECT_NEAR(pointDistance(c->nodes[i]->pos, centre), 3.0, 1e-9);
    // Measured on the display polyline, the first and last division lengths keep the ratio.
    const double firstAngle = std::atan2(c->nodes[1]->pos[1] - 2, c->nodes[1]->pos[0] - 1);
    const double lastAngle = M_PI - std::atan2(c->nodes[5]->pos[1] - 2, c->nodes[5]->pos[0] - 1);
    EXPECT_NEAR(lastAngle / firstAngle, 4.0, 2e-3);
    EXPECT_NEAR(c->nodes[6]->storedValue, 1.0, 1e-12);
    expectPoint(c->nodes[6]->pos, -2, 2, 0);
}

TEST_F(CurveDivision, NeighboursShareCoincidentNodes)
{
    // Two lines meeting at (5, 0, 0) and a third lying over the first: dividing all of
    // them alike makes no duplicate node.
    const double a[3] = {0, 0, 0}, b[3] = {5, 0, 0}, c[3] = {5, 5, 0};
    CurveRecord* first = addCurve(line(a, b));
    CurveRecord* second = addCurve(line(b, c));
    CurveRecord* over = addCurve(line(b, a));
    divide(first, 5);
    divide(second, 5);
    EXPECT_EQ(gNodeCount, 11);
    EXPECT_EQ(first->nodes[5], second->nodes[0]);
    divide(over, 5);
    EXPECT_EQ(gNodeCount, 11);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(over->nodes[i], first->nodes[5 - i]);
}

TEST_F(CurveDivision, RectangleHasNoEndNode)
{
    CurveRecord* r = newCurveRecord();
    r->type = kCurveRectangle;
    resizeCurvePoints(r, 5);
    const double p[5][3] = {{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, 0}, {0, 0, 0}};
    for (int k = 0; k < 5; k++)
        for (int i = 0; i < 3; i++)
            r->points[k][i] = p[k][i];
    r->startPoint = findOrAddPoint(p[0]);
    r->endPoint = findOrAddPoint(p[2]);
    addCurve(r);
    divide(r, 4);
    ASSERT_EQ(r->nodeCount, 4);
    expectPoint(r->nodes[1]->pos, 0.5, 1, 0);
    expectPoint(r->nodes[2]->pos, 2, 1, 0);
    ASSERT_EQ(r->elementCount, 3);
    EXPECT_NE(r->elements[2]->nodes[1], r->nodes[0]);
}

TEST_F(CurveDivision, LineModelGivesUndividedLinesOneMember)
{
    gGeometricKind = 1;
    gSubdivisionCount = 4;
    const double a[3] = {0, 0, 0}, b[3] = {0, 3, 4};
    CurveRecord* c = addCurve(line(a, b));
    buildCurveLineElements(c);
    ASSERT_EQ(c->nodeCount, 2);
    ASSERT_EQ(c->elementCount, 1);
    ASSERT_EQ(c->divisionCount, 5);
    expectPoint(c->divisionPoints[2]->pos, 0, 1.5, 2);
    EXPECT_EQ(c->divisionPoints[4]->node, c->nodes[1]);
    expectPoint(c->elements[0]->nodes[1]->pos, 0, 3, 4);
}

TEST_F(CurveDivision, RedivisionKeepsPropertyAndBoundaryConditions)
{
    const double a[3] = {0, 0, 0}, b[3] = {6, 0, 0};
    CurveRecord* c = addCurve(line(a, b));
    divide(c, 2);
    PropertySet* property = (PropertySet*)allocZeroedArray(1, sizeof(PropertySet));
    BoundaryConditionSet* curveSet = (BoundaryConditionSet*)allocZeroedArray(1, sizeof(BoundaryConditionSet));
    BoundaryConditionSet* nodeSet = (BoundaryConditionSet*)allocZeroedArray(1, sizeof(BoundaryConditionSet));
    for (int i = 0; i < c->elementCount; i++)
        c->elements[i]->propertySet = property;
    c->boundarySet = curveSet;
    c->nodes[0]->boundarySet = nodeSet; // a node with its own set keeps it
    gDivisionCount = 3;
    redivideCurveChain(c);
    ASSERT_EQ(c->nodeCount, 4);
    ASSERT_EQ(c->elementCount, 3);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(c->elements[i]->propertySet, property);
    EXPECT_EQ(c->nodes[0]->boundarySet, nodeSet);
    for (int i = 1; i < 4; i++)
        EXPECT_EQ(c->nodes[i]->boundarySet, curveSet);
    expectValues(nodeX(c), {0, 2, 4, 6});

    clearCurveChainDivisions(c);
    EXPECT_EQ(c->nodeCount, 0);
    EXPECT_EQ(c->elementCount, 0);
    EXPECT_EQ(c->divisionCount, 0);
    freeBlock(property);
    freeBlock(curveSet);
    freeBlock(nodeSet);
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->boundarySet = nullptr;
}

TEST_F(CurveDivision, GradingFromExistingNodes)
{
    const double a[3] = {0, 0, 0}, b[3] = {7, 0, 0};
    CurveRecord* c = addCurve(line(a, b));
    divide(c, 3, 1, 4.0); // divisions 1, 2, 4
    for (int i = 0; i < c->nodeCount; i++)
        c->nodes[i]->storedValue = -1.0;
    deriveChainGradingFromNodes(c);
    EXPECT_NEAR(c->scale[0], 0.25, 1e-12);
    EXPECT_NEAR(c->scale[1], 1.0, 1e-12);
    expectValues({c->nodes[0]->storedValue, c->nodes[1]->storedValue, c->nodes[2]->storedValue,
                  c->nodes[3]->storedValue},
                 {0, 1.0 / 7, 3.0 / 7, 1});
}

namespace {

// A line divided into a single element is split at a key point: each piece is divided into
// one element of its own, the split point becomes the shared node, and a line divided into
// more elements is refused.
TEST_F(CurveDivision, SplittingALineOfOneElementDividesEachPieceOnce)
{
    gCurveIntersectionPrecision = 0.001;
    const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0}, m[3] = {4, 0, 0};
    CurveRecord* c = addCurve(line(a, b));
    c->scratch = 0;
    divide(c, 1);
    ASSERT_EQ(c->nodeCount, 2);
    gDivisionCount = 7; // the command's own count is put back afterwards
    gSplitPoint = findOrAddPoint(m);
    ASSERT_EQ(splitCurveAtPoint(c, 0), 1);
    EXPECT_EQ(gDivisionCount, 7);
    ASSERT_EQ(gCurveCount, 2);
    CurveRecord* first = gCurveTable[0];
    CurveRecord* second = gCurveTable[1];
    ASSERT_EQ(first->nodeCount, 2);
    ASSERT_EQ(second->nodeCount, 2);
    EXPECT_EQ(first->elementCount, 1);
    EXPECT_EQ(second->elementCount, 1);
    EXPECT_DOUBLE_EQ(first->nodes[1]->pos[0], 4.0);
    EXPECT_EQ(first->nodes[1], second->nodes[0]); // shared through coincidence
    EXPECT_DOUBLE_EQ(second->nodes[1]->pos[0], 10.0);
    EXPECT_EQ(gNodeCount, 3);

    gDivisionCount = 3;
    redivideCurveChain(second);
    ASSERT_EQ(second->nodeCount, 4);
    const double q[3] = {7, 0, 0};
    gSplitPoint = findOrAddPoint(q);
    EXPECT_EQ(splitCurveAtPoint(second, 0), -1);
}

} // namespace
