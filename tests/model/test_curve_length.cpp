// Curve chain measures: lengths through the nodes, the owner of a line element, the
// distinct-node, segment and element counts the generators size their lists by, and the
// shared end point test.
#include <gtest/gtest.h>

#include "model/model_fixture.h"
#include "model/mesh_objects.h"

namespace {

TEST(CurveLength, TwoSegmentChainSumsItsSegmentsOnce)
{
    fixture::setUpEmptyModel();
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(3, 4);
    NodeRecord* c = fixture::addNode(3, 10);
    CurveRecord* chain = fixture::addLineChain({a, b, c});
    ASSERT_NE(chain->next, nullptr);
    // The shared joint node adds a zero step: 5 + 6.
    EXPECT_DOUBLE_EQ(curveLength(chain), 11.0);
    EXPECT_DOUBLE_EQ(curveLength(chain->next), 6.0);
}

TEST(CurveLength, ChainWithoutNodesHasZeroLength)
{
    fixture::setUpEmptyModel();
    CurveRecord* empty = fixture::appendCurve(newCurveRecord());
    EXPECT_EQ(curveLength(empty), 0.0);
    EXPECT_EQ(curveLength(nullptr), 0.0);
}

TEST(CurveLength, FindCurveOfElementGivesChainOrSegment)
{
    fixture::setUpEmptyModel();
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(1, 0);
    NodeRecord* c = fixture::addNode(2, 0);
    NodeRecord* d = fixture::addNode(5, 5);
    NodeRecord* e = fixture::addNode(6, 5);
    CurveRecord* first = fixture::addLineChain({d, e});
    CurveRecord* second = fixture::addLineChain({a, b, c});
    ElementRecord* onLater = second->next->elements[0];

    EXPECT_EQ(findCurveOfElement(onLater, 0), second);
    EXPECT_EQ(findCurveOfElement(onLater, 1), second->next);
    EXPECT_EQ(findCurveOfElement(first->elements[0], 0), first);
    ElementRecord* loose = fixture::makeFace({a, b, c});
    EXPECT_EQ(findCurveOfElement(loose, 0), nullptr);
    freeElementRecord(loose);
}

TEST(ChainCounts, SharedJointCountsOnceAndEmptyChainCountsZero)
{
    fixture::setUpEmptyModel();
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(1, 0);
    NodeRecord* c = fixture::addNode(2, 0);
    NodeRecord* d = fixture::addNode(3, 0);
    CurveRecord* chain = fixture::addLineChain({a, b, c, d});
    EXPECT_EQ(countChainSegments(chain), 3);
    EXPECT_EQ(countChainNodes(chain), 4);
    EXPECT_EQ(countChainElements(chain), 3);
    EXPECT_EQ(countChainSegments(nullptr), 0);
    EXPECT_EQ(countChainNodes(nullptr), 0);
    EXPECT_EQ(countChainElements(nullptr), 0);

    // A segment without nodes between two divided ones does not break the joint rule.
    CurveRecord* bare = newCurveRecord();
    CurveRecord* tail = newLineCurveBetweenNodes(d, a);
    chain->next->next->next = bare;
    bare->next = tail;
    EXPECT_EQ(countChainNodes(chain), 5);
}

TEST(ChainCounts, CurvesShareEndPointByRecordOrPosition)
{
    fixture::setUpEmptyModel();
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(1, 0);
    NodeRecord* c = fixture::addNode(1, 1);
    NodeRecord* far1 = fixture::addNode(10, 10);
    NodeRecord* far2 = fixture::addNode(11, 10);
    CurveRecord* ab = fixture::addLineChain({a, b});
    CurveRecord* bc = fixture::addLineChain({b, c});
    CurveRecord* away = fixture::addLineChain({far1, far2});
    EXPECT_TRUE(curvesShareEndPoint(ab, bc));
    EXPECT_FALSE(curvesShareEndPoint(ab, away));

    // Distinct key point records at the same place still count as shared.
    PointRecord* copy = (PointRecord*)allocZeroedArray(1, sizeof(PointRecord));
    copy->pos[0] = 10;
    copy->pos[1] = 10;
    PointRecord* saved = bc->startPoint;
    bc->startPoint = copy;
    EXPECT_TRUE(curvesShareEndPoint(bc, away));
    bc->startPoint = saved;
    freeBlock(copy);
}

} // namespace
