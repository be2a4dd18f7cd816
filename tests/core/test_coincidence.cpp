// The coincidence box test, the table searches, the pick-distance update and the small
// value tests.
#include <cmath>
#include <limits>

#include "test_model_fixture.h"

struct CoincidenceCase {
    double a[3];
    double b[3];
    double tol;
    int dimension;
    bool coincide;
};

TEST(Coincidence, BoxTestPerCoordinate)
{
    const double t = 0.5;
    const CoincidenceCase cases[] = {
        {{0, 0, 0}, {t, t, t}, t, 3, true},          // the box corner, farther than t apart
        {{0, 0, 0}, {t + 1e-9, 0, 0}, t, 3, false},
        {{0, 0, 0}, {0, 0, -t}, t, 3, true},         // a difference equal to tol coincides
        {{0, 0, 0}, {0, 0, 5}, t, 2, true},          // 2-D models ignore z
        {{1, 2, 3}, {1, 2, 3}, 0.0, 3, true},        // tol 0: exact equality
        {{1, 2, 3}, {1, 2, 3}, -1.0, 3, false},      // negative tol never coincides
    };
    for (const CoincidenceCase& c : cases) {
        gModelDimension = (int16_t)c.dimension;
        EXPECT_EQ(pointsCoincide(c.a, c.b, c.tol), c.coincide);
        EXPECT_EQ(pointsCoincide(c.b, c.a, c.tol), c.coincide);
        EXPECT_EQ(pointsCoinciding(c.a, c.b, c.tol), c.coincide);
    }
    gModelDimension = 3;
    const double a[3] = {0, 0, 0}, b[3] = {0, 0, 9};
    EXPECT_TRUE(pointsCoincide2d(a, b, 0.1));
}

TEST_F(CoreTablesTest, NodeSearchReturnsTheLowestIndexOrTheCount)
{
    NodeRecord probe = {};
    EXPECT_EQ(findNodeAt(&probe), 0); // empty table: the count
    appendTestNode(5, 0, 0);
    appendTestNode(0, 0, 0.005);
    appendTestNode(0, 0, 0);
    EXPECT_EQ(findNodeAt(&probe), 1);
    gNodeTable[1]->excludeFromSearch = 1;
    EXPECT_EQ(findNodeAt(&probe), 2);
    gFirstGeneratedNode = gNodeCount;
    EXPECT_EQ(findGeneratedNodeAt(&probe), gNodeCount);
    gFirstGeneratedNode = 2;
    EXPECT_EQ(findGeneratedNodeAt(&probe), 2);

    PointRecord p = {}, q = {};
    q.pos[1] = 0.01;
    EXPECT_TRUE(pointsCoincideDefault(&p, &q));
    EXPECT_EQ(findPointIndex(&p), 0);
}

TEST(Coincidence, PickDistanceIsChebyshevAndStrict)
{
    PackedPoint mouse;
    makePackedPoint(100, 200, &mouse);
    int32_t best = 0;
    const int32_t near[2] = {100, 200};
    EXPECT_FALSE(updatePickDistance(mouse, near, &best)); // best 0: nothing can be nearer
    best = 16;
    const int32_t atBest[2] = {116, 190};
    EXPECT_FALSE(updatePickDistance(mouse, atBest, &best)); // a tie keeps the earlier
    const int32_t closer[2] = {95, 210};
    EXPECT_TRUE(updatePickDistance(mouse, closer, &best));
    EXPECT_EQ(best, 10);
    makePackedPoint(0, 3, &mouse);
    best = 1 << 30;
    const int32_t far[2] = {40000, 0};
    EXPECT_TRUE(updatePickDistance(mouse, far, &best));
    EXPECT_EQ(best, 40000);
}

TEST(Coincidence, ValueTests)
{
    EXPECT_TRUE(isUndefinedValue(1e99));
    EXPECT_TRUE(isUndefinedValue(-1e99));
    EXPECT_TRUE(isUndefinedValue(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(isUndefinedValue(9.9e98));
    gModelDimension = 2;
    const double v[3] = {1, 2, 1e99};
    EXPECT_FALSE(hasUndefinedCoordinate(v));
    gModelDimension = 3;
    EXPECT_TRUE(hasUndefinedCoordinate(v));
    EXPECT_FALSE(valuesDiffer(0, 1e-6));
    EXPECT_FALSE(valuesDiffer(1, 1.0000005));
    EXPECT_TRUE(valuesDiffer(1, 1.000002));

    NodeRecord node = {};
    node.pos[0] = 1;
    node.pos[2] = 3;
    node.screen[0] = 7;
    swapNodePositionTriples(&node);
    EXPECT_EQ(node.pos[0], 7);
    EXPECT_EQ(node.screen[2], 3);
    swapNodePositionTriples(&node);
    EXPECT_EQ(node.pos[0], 1);
    EXPECT_EQ(node.pos[2], 3);
}
