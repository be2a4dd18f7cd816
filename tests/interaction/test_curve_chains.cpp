// Ordering curves into connected chains by key points and by nodes, and reversing chains
// with their geometry, nodes and table references.
#include <gtest/gtest.h>

#include "core/objects.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "core/tables.h"
#include "interaction/curve_chains.h"
#include "model/mesh_objects.h"
#include "../model/model_fixture.h"

namespace {

class CurveChainsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setRecordSizes();
        allocModelWorkspace();
        gModelDimension = 3;
    }

    // A straight line between two key points, appended to the curve table.
    static CurveRecord* line(double x0, double y0, double x1, double y1)
    {
        const double a[3] = {x0, y0, 0}, b[3] = {x1, y1, 0};
        CurveRecord* c = newCurveRecord();
        c->type = 1;
        resizeCurvePoints(c, 2);
        for (int i = 0; i < 3; i++) {
            c->points[0][i] = a[i];
            c->points[1][i] = b[i];
        }
        c->startPoint = findOrAddPoint(a);
        c->endPoint = findOrAddPoint(b);
        return fixture::appendCurve(c);
    }

    static void setWorkList(std::initializer_list<CurveRecord*> curves)
    {
        gCurveWorkCount = 0;
        for (CurveRecord* c : curves) {
            growCurveWorkList(gCurveWorkCount);
            gCurveWorkList[gCurveWorkCount++] = c;
        }
    }
};

TEST_F(CurveChainsTest, OrderingByPointsReversesTheWrongWayCurve)
{
    CurveRecord* a = line(0, 0, 1, 0); // P1-P2
    CurveRecord* b = line(2, 0, 1, 0); // P3-P2
    CurveRecord* c = line(2, 0, 3, 0); // P3-P4
    PointRecord* p2 = a->endPoint;
    PointRecord* p3 = b->startPoint;
    setWorkList({a, b, c});
    ASSERT_TRUE(orderCurvesIntoChainByPoints(0));
    EXPECT_EQ(gCurveWorkList[0], a);
    EXPECT_EQ(gCurveWorkList[1], b);
    EXPECT_EQ(gCurveWorkList[2], c);
    EXPECT_EQ(b->startPoint, p2); // b now runs P2-P3
    EXPECT_EQ(b->endPoint, p3);
    EXPECT_DOUBLE_EQ(b->points[0][0], 1.0);
}

TEST_F(CurveChainsTest, UnconnectedCurvesNeedABreak)
{
    CurveRecord* a = line(0, 0, 1, 0);
    CurveRecord* b = line(5, 5, 6, 5);
    setWorkList({a, b});
    EXPECT_FALSE(orderCurvesIntoChainByPoints(0));
    setWorkList({a, b});
    EXPECT_TRUE(orderCurvesIntoChainByPoints(1));
}

TEST_F(CurveChainsTest, ThreeHundredCurvesAreTooMany)
{
    for (int i = 0; i < 300; i++)
        line(i, 0, i + 1, 0);
    gCurveWorkCount = 0;
    for (int i = 0; i < 300; i++) {
        growCurveWorkList(gCurveWorkCount);
        gCurveWorkList[gCurveWorkCount++] = gCurveTable[i];
    }
    EXPECT_FALSE(orderCurvesIntoChainByPoints(0));
    gCurveWorkCount = 299;
    EXPECT_TRUE(orderCurvesIntoChainByPoints(0));
}

TEST_F(CurveChainsTest, ReversingAnArcAndATwoSegmentChain)
{
    CurveRecord* arc = line(0, 0, 1, 1);
    arc->type = 11;
    arc->geometry[kGeomNormal + 2] = 1.0;
    CurveRecord* result = reverseCurveChain(arc);
    EXPECT_EQ(result, arc);
    EXPECT_EQ(arc->type, 12);
    EXPECT_DOUBLE_EQ(arc->geometry[kGeomNormal + 2], -1.0);

    NodeRecord* n0 = fixture::addNode(0, 5);
    NodeRecord* n1 = fixture::addNode(1, 5);
    NodeRecord* n2 = fixture::addNode(2, 5);
    CurveRecord* first = fixture::addLineChain({n0, n1, n2});
    CurveRecord* second = first->next;
    n0->storedValue = 0.0;
    n1->storedValue = 1.0; // the joint: listed by both segments
    CurveRecord* reversed = reverseCurveChain(first);
    EXPECT_EQ(reversed, second);
    EXPECT_EQ(second->next, first);
    EXPECT_EQ(first->next, nullptr);
    EXPECT_EQ(gCurveTable[gCurveCount - 1], second);
    EXPECT_EQ(second->nodes[0], n2);
    EXPECT_DOUBLE_EQ(n0->storedValue, 1.0);
    EXPECT_DOUBLE_EQ(n1->storedValue, 1.0); // flipped twice
}

} // namespace
