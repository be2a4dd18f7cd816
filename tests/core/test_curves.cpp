// Curve segments: the made state, the control-point notice once per run, point array
// resizing, and the line and polyline curves with their key points, line elements and
// division points.
#include "core/objects.h"
#include "test_model_fixture.h"

static const char kControlPointNotice[] = "The number of control points exceeds the limit, 1000";

TEST_F(CoreTablesTest, NewCurveRecordStartsInItsMadeState)
{
    gGroupsOn = 1;
    gCurrentLayer = gLayers[3];
    CurveRecord* c = newCurveRecord();
    EXPECT_EQ(c->name[0], 0);
    EXPECT_EQ(c->active, 1);
    EXPECT_EQ(c->visible, 1);
    EXPECT_EQ(c->viewFlag, 1);
    EXPECT_EQ(c->hideEnabled, 1);
    EXPECT_EQ(c->scratch, 1);
    EXPECT_EQ(c->keep, 1);
    EXPECT_EQ(c->inUse, 0);
    EXPECT_EQ(c->degree, 3);
    EXPECT_EQ(c->scale[0], 1.0);
    EXPECT_EQ(c->scale[1], 1.0);
    EXPECT_EQ(c->layer, gLayers[3]);
    EXPECT_EQ(c->nodes, nullptr);
    EXPECT_EQ(c->pointCount, 0);
    gGroupsOn = 0;
    CurveRecord* d = newCurveRecord();
    EXPECT_EQ(d->layer, gLayers[0]);
    freeBlock(c);
    freeBlock(d);
}

TEST_F(CoreTablesTest, ControlPointNoticeIsShownOnceAndPointsKept)
{
    struct Case { int16_t type; int16_t points; };
    const Case quiet[] = {{32, 999}, {36, 1500}, {1, 2}};
    for (const Case& q : quiet) {
        CurveRecord* c = newCurveRecord();
        c->type = q.type;
        c->pointCount = q.points;
        allocCurvePoints(c);
        ASSERT_NE(c->points, nullptr);
        freeBlock(c->points);
        freeBlock(c);
    }
    EXPECT_EQ(countNoticesWithText(kControlPointNotice), 0);
    for (int i = 0; i < 2; i++) {
        CurveRecord* c = newCurveRecord();
        c->type = 32;
        c->pointCount = 1000;
        allocCurvePoints(c);
        c->points[999][2] = 1.0; // every point is there
        freeBlock(c->points);
        freeBlock(c);
    }
    EXPECT_EQ(countNoticesWithText(kControlPointNotice), 1);
}

TEST_F(CoreTablesTest, ResizeCurvePoints)
{
    CurveRecord* c = newCurveRecord();
    resizeCurvePoints(c, 0); // no points: only the count
    EXPECT_EQ(c->points, nullptr);
    EXPECT_EQ(c->pointCount, 0);
    resizeCurvePoints(c, 3);
    ASSERT_NE(c->points, nullptr);
    c->points[2][0] = 5.0;
    resizeCurvePointsDup(c, 6);
    EXPECT_EQ(c->pointCount, 6);
    EXPECT_EQ(c->points[2][0], 5.0);
    resizeCurvePoints(c, 0);
    EXPECT_EQ(c->points, nullptr);
    EXPECT_EQ(c->pointCount, 0);
    freeBlock(c);
}

// Frees a curve made by the node-curve constructors.
static void freeNodeCurve(CurveRecord* c)
{
    for (int i = 0; i < c->elementCount; i++)
        freeElementRecord(c->elements[i]);
    for (int i = 0; i < c->divisionCount; i++)
        freeBlock(c->divisionPoints[i]);
    freeBlock(c->divisionPoints);
    freeBlock(c->elements);
    freeBlock(c->nodes);
    freeBlock(c->points);
    freeBlock(c);
}

TEST_F(CoreTablesTest, LineCurveBetweenNodes)
{
    NodeRecord* a = appendTestNode(0, 0, 0);
    NodeRecord* b = appendTestNode(4, 0, 8);
    CurveRecord* c = newLineCurveBetweenNodes(a, b);
    EXPECT_EQ(c->type, 1);
    ASSERT_EQ(c->nodeCount, 2);
    EXPECT_EQ(c->nodes[0], a);
    EXPECT_EQ(c->nodes[1], b);
    ASSERT_EQ(c->elementCount, 1);
    EXPECT_EQ(c->elements[0]->shapeCode, kShapeLine2);
    EXPECT_EQ(c->elements[0]->nodes[1], b);
    EXPECT_EQ(c->points[1][2], 8.0);
    EXPECT_EQ(gPointCount, 2);
    EXPECT_EQ(c->startPoint, gPointTable[0]);
    EXPECT_EQ(c->endPoint->pos[0], 4.0);
    ASSERT_EQ(c->divisionCount, 5); // gSubdivisionCount 4: five points from a to b
    EXPECT_EQ(c->divisionPoints[0]->node, a);
    EXPECT_EQ(c->divisionPoints[4]->node, b);
    EXPECT_EQ(c->divisionPoints[2]->node, nullptr);
    EXPECT_DOUBLE_EQ(c->divisionPoints[1]->pos[0], 1.0);
    EXPECT_DOUBLE_EQ(c->divisionPoints[1]->pos[2], 2.0);
    // A second curve ending at b finds b's key point again.
    NodeRecord* d = appendTestNode(4, 4, 8);
    CurveRecord* e = newLineCurveBetweenNodes(b, d);
    EXPECT_EQ(e->startPoint, c->endPoint);
    EXPECT_EQ(gPointCount, 3);
    freeNodeCurve(c);
    freeNodeCurve(e);
}

TEST_F(CoreTablesTest, PolylineThroughNodesAndNoSubdivision)
{
    NodeRecord* a = appendTestNode(0, 0, 0);
    NodeRecord* m = appendTestNode(2, 0, 0);
    NodeRecord* b = appendTestNode(2, 2, 0);
    gSubdivisionCount = 2;
    CurveRecord* c = newPolylineCurveThroughNodes(a, m, b);
    EXPECT_EQ(c->type, 36);
    EXPECT_EQ(c->nodeCount, 3);
    EXPECT_EQ(c->pointCount, 3);
    ASSERT_EQ(c->elementCount, 2);
    EXPECT_EQ(c->elements[1]->nodes[0], m);
    ASSERT_EQ(c->divisionCount, 5);
    EXPECT_EQ(c->divisionPoints[0]->node, a);
    EXPECT_EQ(c->divisionPoints[2]->node, m);
    EXPECT_EQ(c->divisionPoints[4]->node, b);
    EXPECT_DOUBLE_EQ(c->divisionPoints[3]->pos[1], 1.0);
    freeNodeCurve(c);
    gSubdivisionCount = 0;
    CurveRecord* old = newLineCurveBetweenNodes(a, b);
    EXPECT_EQ(old->divisionCount, 0);
    EXPECT_EQ(old->divisionPoints, nullptr);
    freeNodeCurve(old);
}
