// Splitting undivided curve chains at a key point: lines within the intersection
// precision, chains at a joint, arcs by angle, closed circles reopened or cut, ellipses
// cut through their display points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/objects.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "core/tables.h"
#include "geometry/curve_split.h"
#include "model/curves.h"
#include "geometry/curve_chain_split.h"

namespace {

class CurveSplit : public ::testing::Test {
protected:
    void SetUp() override
    {
        allocModelTables();
        resetNodeTable();
        resetPointTable();
        gModelDimension = 3;
        gCoincidenceTolerance = 1e-6;
        gCurveIntersectionPrecision = 0.001;
        gRelativeIntersectionTolerance = 0.0;
    }

    PointRecord* point(double x, double y, double z = 0.0)
    {
        const double c[3] = {x, y, z};
        return findOrAddPoint(c);
    }

    CurveRecord* add(CurveRecord* c)
    {
        c->scratch = 0; // not protected by a series of splits: the split frees it
        growCurveTable(gCurveCount);
        gCurveTable[gCurveCount++] = c;
        return c;
    }

    CurveRecord* line(PointRecord* a, PointRecord* b)
    {
        CurveRecord* c = newCurveRecord();
        c->type = 1;
        resizeCurvePoints(c, 2);
        for (int i = 0; i < 3; i++) {
            c->points[0][i] = a->pos[i];
            c->points[1][i] = b->pos[i];
        }
        c->startPoint = a;
        c->endPoint = b;
        return c;
    }

    // A counter-clockwise arc (type 12) or circle (type 17) about the origin from (r, 0).
    CurveRecord* arc(int16_t type, double r, double sweep)
    {
        CurveRecord* c = newCurveRecord();
        c->type = type;
        resizeCurvePoints(c, 1);
        c->geometry[kGeomNormal + 2] = 1.0;
        c->geometry[kGeomRadius] = r;
        c->geometry[kGeomSweptAngle] = sweep;
        c->startPoint = point(r, 0);
        c->endPoint = type == 17 ? c->startPoint : point(r * std::cos(sweep), r * std::sin(sweep));
        return c;
    }
};

} // namespace

TEST_F(CurveSplit, LineSplitWithinThePrecisionOnly)
{
    PointRecord* a = point(0, 0);
    PointRecord* b = point(10, 0);
    add(line(a, b));
    gSplitPoint = point(4, 0.002);
    EXPECT_EQ(splitCurveAtPoint(gCurveTable[0], 0), 0);
    EXPECT_EQ(gCurveCount, 1);
    gSplitPoint = point(4, 0.0005);
    ASSERT_EQ(splitCurveAtPoint(gCurveTable[0], 0), 1);
    EXPECT_DOUBLE_EQ(gSplitPieceFraction, 0.4);
    ASSERT_EQ(gCurveCount, 2);
    EXPECT_EQ(gCurveTable[0]->startPoint, a);
    EXPECT_EQ(gCurveTable[0]->endPoint, gSplitPoint);
    EXPECT_EQ(gCurveTable[1]->startPoint, gSplitPoint);
    EXPECT_EQ(gCurveTable[1]->endPoint, b);
    EXPECT_EQ(gCurveTable[0]->pointCount, 2);
    EXPECT_EQ(gSplitPoint->useCount, 1);
}

TEST_F(CurveSplit, EndsAndDividedChainsAreNotSplit)
{
    PointRecord* a = point(0, 0);
    PointRecord* b = point(10, 0);
    CurveRecord* c = add(line(a, b));
    gSplitPoint = a;
    EXPECT_EQ(splitCurveAtPoint(c, 0), 0);
    gSplitPoint = b;
    EXPECT_EQ(splitCurveAtPoint(c, 0), 0);
    EXPECT_EQ(splitCurveAtPoint(nullptr, 0), 0);
    c->nodeCount = 3;
    gSplitPoint = point(5, 0);
    EXPECT_EQ(splitCurveAtPoint(c, 0), -1);
    c->nodeCount = 0;
    EXPECT_EQ(gCurveCount, 1);
}

TEST_F(CurveSplit, ChainIsPartedAtAJointWithoutNewRecords)
{
    PointRecord* a = point(0, 0);
    PointRecord* j = point(1, 0);
    PointRecord* b = point(1, 1);
    CurveRecord* first = line(a, j);
    CurveRecord* second = line(j, b);
    first->next = second;
    add(first);
    gSplitPoint = j;
    ASSERT_EQ(splitCurveAtPoint(first, 0), 1);
    ASSERT_EQ(gCurveCount, 2);
    EXPECT_EQ(gCurveTable[0], first);
    EXPECT_EQ(gCurveTable[1], second);
    EXPECT_EQ(first->next, nullptr);
}

TEST_F(CurveSplit, QuarterArcAtThirtyDegrees)
{
    add(arc(12, 2.0, M_PI / 2));
    gSplitPoint = point(2 * std::cos(M_PI / 6), 2 * std::sin(M_PI / 6));
    ASSERT_EQ(splitCurveAtPoint(gCurveTable[0], 1), 1);
    EXPECT_NEAR(gSplitArcAngle, M_PI / 6, 1e-9);
    ASSERT_EQ(gCurveCount, 2);
    EXPECT_NEAR(gCurveTable[0]->geometry[kGeomSweptAngle], M_PI / 6, 1e-9);
    EXPECT_NEAR(gCurveTable[1]->geometry[kGeomSweptAngle], M_PI / 3, 1e-9);
    EXPECT_EQ(gCurveTable[1]->startPoint, gSplitPoint);
    EXPECT_DOUBLE_EQ(gCurveTable[1]->geometry[kGeomRadius], 2.0);
}

TEST_F(CurveSplit, LoneCircleIsReopenedSharedCircleIsCut)
{
    CurveRecord* circle = add(arc(17, 1.0, 2 * M_PI));
    circle->startPoint->useCount = 0;
    gSplitPoint = point(0, 1);
    ASSERT_EQ(splitCurveAtPoint(circle, 0), 1);
    ASSERT_EQ(gCurveCount, 1);
    CurveRecord* reopened = gCurveTable[0];
    EXPECT_EQ(reopened->type, 12);
    EXPECT_NEAR(reopened->geometry[kGeomSweptAngle], 2 * M_PI, 1e-12);
    EXPECT_EQ(reopened->startPoint, gSplitPoint);
    EXPECT_EQ(reopened->endPoint, gSplitPoint);
    // A second circle whose key point a line also ends at is cut in two arcs.
    CurveRecord* shared = add(arc(17, 5.0, 2 * M_PI));
    shared->startPoint->useCount = 0;
    add(line(point(9, 0), shared->startPoint));
    gSplitPoint = point(-5, 0);
    ASSERT_EQ(splitCurveAtPoint(shared, 0), 1);
    ASSERT_EQ(gCurveCount, 4); // the reopened circle, the line and the two arcs
    EXPECT_EQ(gCurveTable[2]->type, 12);
    EXPECT_EQ(gCurveTable[3]->type, 12);
    EXPECT_NEAR(gCurveTable[2]->geometry[kGeomSweptAngle], M_PI, 1e-9);
    EXPECT_EQ(gCurveTable[2]->startPoint, gCurveTable[3]->endPoint);
}

TEST_F(CurveSplit, EllipseIsCutIntoSegmentedCurves)
{
    CurveRecord* e = newCurveRecord();
    e->type = 22; // a half ellipse with semi-axes 2 and 1
    resizeCurvePoints(e, 2);
    e->points[1][0] = 2.0;
    e->geometry[kGeomNormal + 2] = 1.0;
    e->geometry[kGeomRadius] = 2.0;
    e->geometry[kGeomRadius2] = 1.0;
    e->geometry[kGeomSweptAngle] = M_PI;
    e->startPoint = point(2, 0);
    e->endPoint = point(-2, 0);
    add(e);
    gSplitPoint = point(0, 1); // the display point at the top
    ASSERT_EQ(splitCurveAtPoint(e, 0), 1);
    ASSERT_EQ(gCurveCount, 2);
    EXPECT_EQ(gCurveTable[0]->type, 37);
    EXPECT_EQ(gCurveTable[1]->type, 37);
    EXPECT_EQ(gCurveTable[0]->pointCount + gCurveTable[1]->pointCount, 81 + 2);
    EXPECT_DOUBLE_EQ(gCurveTable[0]->points[gCurveTable[0]->pointCount - 1][1], 1.0);
}

namespace {

// Frees a chain made or split by a test: its line elements, lists, points and records.
void freeTestChain(CurveRecord* chain)
{
    while (chain) {
        CurveRecord* next = chain->next;
        for (int i = 0; i < chain->elementCount; i++)
            freeElementRecord(chain->elements[i]);
        for (int i = 0; i < chain->divisionCount; i++)
            freeBlock(chain->divisionPoints[i]);
        freeBlock(chain->elements);
        freeBlock(chain->divisionPoints);
        freeBlock(chain->nodes);
        freeBlock(chain->points);
        freeBlock(chain);
        chain = next;
    }
}

} // namespace

TEST_F(CurveSplit, DividedLineSharesOutItsNodesElementsAndDivisionPoints)
{
    gSubdivisionCount = 2;
    PointRecord* a = point(0, 0);
    PointRecord* b = point(4, 0);
    CurveRecord* c = line(a, b);
    NodeRecord* nodes[5];
    for (int i = 0; i < 5; i++) {
        const double p[3] = {(double)i, 0.0, 0.0};
        nodes[i] = appendNodeAt(p);
    }
    c->nodeCount = 5;
    c->nodes = (NodeRecord**)allocZeroedArray(5, sizeof(NodeRecord*));
    c->elementCount = 4;
    c->elements = (ElementRecord**)allocZeroedArray(4, sizeof(ElementRecord*));
    for (int i = 0; i < 5; i++)
        c->nodes[i] = nodes[i];
    for (int i = 0; i < 4; i++) {
        c->elements[i] = newElementRecord(2, kElementKindLine);
        c->elements[i]->nodes[0] = nodes[i];
        c->elements[i]->nodes[1] = nodes[i + 1];
        c->elements[i]->mark = (uint8_t)(10 + i);
    }
    c->divisionCount = 9;
    c->divisionPoints = (DivisionPoint**)allocZeroedArray(9, sizeof(DivisionPoint*));
    for (int j = 0; j < 9; j++) {
        c->divisionPoints[j] = newDivisionPoint();
        c->divisionPoints[j]->pos[0] = 0.5 * j;
        c->divisionPoints[j]->node = j % 2 == 0 ? nodes[j / 2] : nullptr;
    }
    CurveRecord* pair[2] = {nullptr, nullptr};
    EXPECT_EQ(splitMeshedCurveAtNode(c, nodes[0], pair), 0);
    EXPECT_EQ(splitMeshedCurveAtNode(c, nodes[4], pair), 0);
    ASSERT_EQ(splitMeshedCurveAtNode(c, nodes[2], pair), 1);
    CurveRecord* first = pair[0];
    CurveRecord* second = pair[1];
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(first->nodeCount, 3);
    ASSERT_EQ(second->nodeCount, 3);
    EXPECT_EQ(first->nodes[2], nodes[2]);
    EXPECT_EQ(second->nodes[0], nodes[2]);
    EXPECT_EQ(second->nodes[2], nodes[4]);
    ASSERT_EQ(first->elementCount, 2);
    ASSERT_EQ(second->elementCount, 2);
    EXPECT_NE(second->elements[0], c->elements[2]); // a new element like the old one
    EXPECT_EQ(second->elements[0]->nodes[0], nodes[2]);
    EXPECT_EQ(second->elements[1]->mark, 13);
    ASSERT_EQ(first->divisionCount, 5);
    ASSERT_EQ(second->divisionCount, 5);
    EXPECT_DOUBLE_EQ(second->divisionPoints[0]->pos[0], 2.0); // the point at the node is in both
    EXPECT_EQ(second->divisionPoints[4]->node, nodes[4]);
    EXPECT_EQ(first->endPoint, second->startPoint);
    EXPECT_DOUBLE_EQ(nodes[1]->storedValue, 0.5);
    EXPECT_DOUBLE_EQ(nodes[3]->storedValue, 0.5);
    EXPECT_EQ(c->nodeCount, 5); // the chain keeps its lists
    freeTestChain(first);
    freeTestChain(second);
    freeTestChain(c);
}
