// The line compatibility check: coincident key points and chain end nodes merged,
// invalid segments and duplicate lines removed (the copy bounding a mesh kept), and the
// one notice that reports what was removed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/objects.h"
#include "core/memory.h"
#include "model/curves.h"
#include "model/model_fixture.h"
#include "platform/platform.h"
#include "shell/shell.h"

namespace {

PropertySet* const kFirstSet = reinterpret_cast<PropertySet*>(0x1000);  // stand-in property sets,
PropertySet* const kSecondSet = reinterpret_cast<PropertySet*>(0x2000); // compared, never read

class CurveCleanup : public ::testing::Test {
protected:
    void SetUp() override
    {
        platStartup(kBackendHeadless);
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
        fixture::setUpEmptyModel(1);
    }

    // A key point appended to the point table without a coincidence search.
    static PointRecord* addPoint(double x, double y, double z = 0.0)
    {
        PointRecord* point = (PointRecord*)allocZeroedArray(1, sizeof(PointRecord));
        point->pos[0] = x;
        point->pos[1] = y;
        point->pos[2] = z;
        growPointTable(gPointCount);
        gPointTable[gPointCount++] = point;
        return point;
    }

    // An undivided segment of the type between two key points, appended as a chain.
    static CurveRecord* addSegment(int16_t type, PointRecord* a, PointRecord* b)
    {
        CurveRecord* curve = newCurveRecord();
        curve->type = type;
        curve->startPoint = a;
        curve->endPoint = b;
        curve->pointCount = 2;
        allocCurvePoints(curve);
        for (int i = 0; i < 3; i++) {
            curve->points[0][i] = a->pos[i];
            curve->points[1][i] = b->pos[i];
        }
        return fixture::appendCurve(curve);
    }

    // The texts of the notices shown so far.
    static std::vector<std::string> notices()
    {
        std::vector<std::string> texts;
        PlatModalRecord record;
        for (int i = 0; i < platHeadlessModalCount(); i++)
            if (platHeadlessGetModalRecord(i, &record) && std::string(record.caption) == "Notice")
                texts.push_back(record.text);
        return texts;
    }

    // True when the node is listed in the node table.
    static bool inNodeTable(const NodeRecord* node)
    {
        for (int i = 0; i < gNodeCount; i++)
            if (gNodeTable[i] == node)
                return true;
        return false;
    }
};

TEST_F(CurveCleanup, ThreeCoincidentKeyPointsMergeIntoTheFirst)
{
    PointRecord* a = addPoint(0, 0);
    PointRecord* b = addPoint(1, 0);
    PointRecord* c = addPoint(1 + 1e-8, 0);
    PointRecord* d = addPoint(2, 0);
    PointRecord* e = addPoint(1, 1e-8);
    PointRecord* f = addPoint(1, 1);
    CurveRecord* l1 = addSegment(1, a, b);
    CurveRecord* l2 = addSegment(1, c, d);
    CurveRecord* l3 = addSegment(1, e, f);

    checkLineCompatibility(1);

    EXPECT_EQ(l1->endPoint, b);
    EXPECT_EQ(l2->startPoint, b);
    EXPECT_EQ(l3->startPoint, b);
    EXPECT_EQ(gPointCount, 4);
    EXPECT_EQ(notices(), std::vector<std::string>{"2 mismatching end point(s) were removed."});
}

TEST_F(CurveCleanup, PrimitivesAndUndoStoreCurvesFollowAMergedKeyPoint)
{
    PointRecord* a = addPoint(0, 0);
    PointRecord* b = addPoint(1, 0);
    PointRecord* c = addPoint(1, 1e-8);
    addSegment(1, a, b);
    CurveRecord* sphere = newCurveRecord();
    sphere->type = 82;
    sphere->startPoint = c;
    sphere->endPoint = c;
    gPrimitiveTable[gPrimitiveCount++] = sphere;
    CurveRecord* undone = addSegment(1, c, a); // a generation's curve taken back by Undo
    gCurveCount--;

    checkLineCompatibility(0);

    EXPECT_EQ(sphere->startPoint, b); // the merged point is freed: nothing may keep it
    EXPECT_EQ(sphere->endPoint, b);
    EXPECT_EQ(undone->startPoint, b);
    EXPECT_EQ(notices(), std::vector<std::string>{"1 mismatching end point(s) were removed."});
}

TEST_F(CurveCleanup, PointsApartByMoreThanTheToleranceStay)
{
    PointRecord* a = addPoint(0, 0);
    PointRecord* b = addPoint(1, 0);
    PointRecord* c = addPoint(1 + 1e-4, 0); // the tolerance is 1e-6 of the shortest line
    PointRecord* d = addPoint(2, 0);
    addSegment(1, a, b);
    CurveRecord* l2 = addSegment(1, c, d);

    checkLineCompatibility(0);

    EXPECT_EQ(l2->startPoint, c);
    EXPECT_EQ(gPointCount, 4);
    EXPECT_TRUE(notices().empty());
}

TEST_F(CurveCleanup, InvalidSegmentsByType)
{
    PointRecord* p = addPoint(0, 0);
    PointRecord* q = addPoint(1, 0);
    struct Case {
        int16_t type;
        bool closed;
        double sweep;
        int16_t points;
        bool invalid;
    };
    const Case cases[] = {
        {0, false, 0.0, 2, true},           // a point is never a curve
        {1, true, 0.0, 2, true},            // a line back to its start
        {1, false, 0.0, 2, false},
        {16, true, 2 * M_PI, 2, false},     // a full circle
        {12, true, 0.005, 2, true},         // a closed arc without sweep
        {12, true, -0.02, 2, false},
        {31, true, 0.0, 2, true},           // a closed cubic spline of two points
        {31, true, 0.0, 3, false},
        {37, true, 0.0, 2, true},
        {41, false, 0.0, 2, false},
        {23, true, 0.0, 0, false},          // ellipses are never invalid
        {34, true, 0.0, 1, false},
        {71, true, 0.0, 1, false},
    };
    for (const Case& c : cases) {
        CurveRecord* segment = newCurveRecord();
        segment->type = c.type;
        segment->startPoint = p;
        segment->endPoint = c.closed ? p : q;
        segment->geometry[kGeomSweptAngle] = c.sweep;
        segment->pointCount = c.points;
        EXPECT_EQ(isInvalidCurveSegment(segment), c.invalid) << "type " << c.type;
        freeBlock(segment);
    }
}

TEST_F(CurveCleanup, ClosedLineChainDisappearsAndFullCircleStays)
{
    PointRecord* a = addPoint(0, 0);
    PointRecord* b = addPoint(3, 0);
    CurveRecord* circle = addSegment(16, b, b);
    circle->geometry[kGeomSweptAngle] = 2 * M_PI;
    addSegment(1, a, a);

    checkLineCompatibility(1);

    ASSERT_EQ(gCurveCount, 1);
    EXPECT_EQ(gCurveTable[0], circle);
    EXPECT_EQ(gCurveTable[1], nullptr);
    EXPECT_EQ(notices(), std::vector<std::string>{"1 invalid curve(s) were removed."});
}

TEST_F(CurveCleanup, InvalidSegmentInsideAChainIsUnlinked)
{
    PointRecord* a = addPoint(0, 0);
    PointRecord* b = addPoint(1, 0);
    PointRecord* c = addPoint(2, 0);
    CurveRecord* first = addSegment(1, a, b);
    CurveRecord* bad = newCurveRecord();
    bad->type = 1;
    bad->startPoint = b;
    bad->endPoint = b;
    CurveRecord* last = newCurveRecord();
    last->type = 1;
    last->startPoint = b;
    last->endPoint = c;
    first->next = bad;
    bad->next = last;

    checkLineCompatibility(0);

    ASSERT_EQ(gCurveCount, 1);
    EXPECT_EQ(gCurveTable[0], first);
    EXPECT_EQ(first->next, last);
    EXPECT_EQ(notices(), std::vector<std::string>{"1 invalid curve(s) were removed."});
}

TEST_F(CurveCleanup, DuplicateLineBoundingAMeshIsTheOneKept)
{
    PointRecord* a = addPoint(0, 0);
    PointRecord* b = addPoint(1, 0);
    CurveRecord* plain = addSegment(1, a, b);
    CurveRecord* boundary = addSegment(1, b, a);
    SurfaceMeshRecord* mesh = newSurfaceMeshRecord(1, 0, 0, 0, 0);
    mesh->boundingChains[0] = boundary;
    growSurfaceMeshTable(0);
    gSurfaceMeshTable[gSurfaceMeshCount++] = mesh;
    (void)plain;

    checkLineCompatibility(1);

    ASSERT_EQ(gCurveCount, 1);
    EXPECT_EQ(gCurveTable[0], boundary);
    EXPECT_EQ(mesh->boundingChains[0], boundary);
    EXPECT_EQ(notices(), std::vector<std::string>{"1 overlapping curve(s) were removed."});
}

TEST_F(CurveCleanup, LinesWithDifferentPropertySetsAreNotDuplicates)
{
    NodeRecord* n0 = fixture::addNode(0, 0);
    NodeRecord* n1 = fixture::addNode(1, 0);
    CurveRecord* first = fixture::addLineChain({n0, n1});
    CurveRecord* second = fixture::addLineChain({n1, n0});
    first->elements[0]->propertySet = kFirstSet;
    second->elements[0]->propertySet = kSecondSet;
    EXPECT_FALSE(isDuplicateLineCurve(first, second));
    second->elements[0]->propertySet = kFirstSet;
    EXPECT_TRUE(isDuplicateLineCurve(first, second)); // the same key points, reversed
    second->elements[0]->propertySet = kSecondSet;

    checkLineCompatibility(1);

    EXPECT_EQ(gCurveCount, 2);
    EXPECT_EQ(notices(), std::vector<std::string>{
                             "No mismatching end points, no invalid curves, and no overlapping curves"});
}

TEST_F(CurveCleanup, MergedEndPointsThenDuplicateAreReportedTogether)
{
    PointRecord* a = addPoint(0, 0);
    PointRecord* b = addPoint(1, 0);
    PointRecord* a2 = addPoint(1e-8, 0);
    PointRecord* b2 = addPoint(1, 1e-8);
    addSegment(1, a, b);
    addSegment(1, a2, b2);

    checkLineCompatibility(0);

    EXPECT_EQ(gCurveCount, 1);
    EXPECT_EQ(gPointCount, 2);
    EXPECT_EQ(notices(), std::vector<std::string>{
                             "2 mismatching end point(s), 1 overlapping curve(s) were removed."});
}

TEST_F(CurveCleanup, OneMergedNodeIsReportedAlone)
{
    NodeRecord* n0 = fixture::addNode(0, 0);
    NodeRecord* n1 = fixture::addNode(1, 0);
    NodeRecord* n2 = fixture::addNode(1 + 1e-8, 0);
    NodeRecord* n3 = fixture::addNode(2, 0);
    fixture::addLineChain({n0, n1});
    CurveRecord* second = fixture::addLineChain({n2, n3});
    // The second line's start key point lies off its node, so only the nodes coincide.
    second->startPoint->pos[1] = 0.01;

    checkLineCompatibility(1);

    EXPECT_EQ(second->nodes[0], n1);
    EXPECT_EQ(second->elements[0]->nodes[0], n1);
    EXPECT_FALSE(inNodeTable(n2));
    EXPECT_EQ(notices(), std::vector<std::string>{"1 mismatching node(s) were removed."});
}

TEST_F(CurveCleanup, ThreeCoincidentEndNodesAllEndOnTheFirst)
{
    // Three lines meeting at one key point, each with its own end node there.
    NodeRecord* ends[3];
    CurveRecord* lines[3];
    for (int i = 0; i < 3; i++) {
        NodeRecord* start = fixture::addNode(std::cos(2.0 * i), std::sin(2.0 * i));
        ends[i] = fixture::addNode(0, 0);
        lines[i] = fixture::addLineChain({start, ends[i]});
    }

    checkLineCompatibility(1);

    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(lines[i]->nodes[1], ends[0]) << "line " << i;
        EXPECT_EQ(lines[i]->elements[0]->nodes[1], ends[0]) << "line " << i;
        EXPECT_TRUE(inNodeTable(lines[i]->nodes[0]));
    }
    EXPECT_EQ(gNodeCount, 4);
    EXPECT_EQ(notices(), std::vector<std::string>{"2 mismatching node(s) were removed."});
}

TEST_F(CurveCleanup, MergedNodeStillUsedByAMeshStaysInTheTable)
{
    NodeRecord* n0 = fixture::addNode(0, 0);
    NodeRecord* n1 = fixture::addNode(1, 0);
    NodeRecord* n2 = fixture::addNode(1, 0);
    NodeRecord* n3 = fixture::addNode(2, 0);
    NodeRecord* n4 = fixture::addNode(2, 1);
    fixture::addLineChain({n0, n1});
    CurveRecord* second = fixture::addLineChain({n2, n3});
    fixture::addSurfaceMesh({fixture::makeFace({n2, n3, n4})});

    checkLineCompatibility(0);

    EXPECT_EQ(second->nodes[0], n1);
    EXPECT_TRUE(inNodeTable(n2)); // the face still stands on it
    EXPECT_EQ(notices(), std::vector<std::string>{"1 mismatching node(s) were removed."});
}

TEST_F(CurveCleanup, CleanModelIsAnnouncedOnlyWhenAsked)
{
    PointRecord* a = addPoint(0, 0);
    PointRecord* b = addPoint(1, 0);
    addSegment(1, a, b);

    checkLineCompatibility(0);
    EXPECT_TRUE(notices().empty());

    checkLineCompatibility(1);
    EXPECT_EQ(notices(), std::vector<std::string>{
                             "No mismatching end points, no invalid curves, and no overlapping curves"});
    EXPECT_EQ(gCurveCount, 1);
    EXPECT_EQ(gPointCount, 2);
}

} // namespace
