// Shell sorts with their companion arrays, and the small pivoting solves.
#include <cmath>

#include <gtest/gtest.h>

#include "core/vector_math.h"

TEST(Sort, KeysCarryTheirPointers)
{
    int a = 0, b = 0, c = 0;
    void* items[3] = {&a, &b, &c};
    double keys[3] = {3, 1, 2};
    shellSortByKey(items, keys, 3);
    EXPECT_EQ(keys[0], 1);
    EXPECT_EQ(keys[1], 2);
    EXPECT_EQ(keys[2], 3);
    EXPECT_EQ(items[0], &b);
    EXPECT_EQ(items[1], &c);
    EXPECT_EQ(items[2], &a);
}

TEST(Sort, LongRunsSortWithEveryPointerKept)
{
    const int n = 1001;
    static double keys[n];
    static int values[n];
    static void* items[n];
    for (int i = 0; i < n; i++) {
        keys[i] = (double)((i * 7919) % n);
        values[i] = (int)keys[i];
        items[i] = &values[i];
    }
    shellSortByKey32(items, keys, n);
    for (int i = 0; i < n; i++) {
        ASSERT_EQ(keys[i], (double)i);
        ASSERT_EQ(*(int*)items[i], i); // each pointer travelled with its key
    }
    double one[1] = {4};
    shellSortByKey(items, one, 1);
    shellSortByKey(items, one, 0);
    EXPECT_EQ(one[0], 4);
}

TEST(Sort, IndexSortNamesTheStartingPositions)
{
    double keys[3] = {5, 5, 1};
    int16_t index[3] = {-1, -1, -1};
    shellSortWithIndex(keys, index, 3);
    EXPECT_EQ(keys[0], 1);
    EXPECT_EQ(keys[1], 5);
    EXPECT_EQ(keys[2], 5);
    EXPECT_EQ(index[0], 2);
    EXPECT_EQ(index[1], 0);
    EXPECT_EQ(index[2], 1);
    double keys2[4] = {0.5, -2, 9, 0};
    int16_t index2[4];
    shellSortWithIndexDup(keys2, index2, 4);
    const int16_t expected[4] = {1, 3, 0, 2};
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(index2[i], expected[i]);
}

TEST(Sort, RecordsByCoordinateComponent)
{
    double r0[3] = {0, 9, 0}, r1[3] = {0, -1, 0}, r2[3] = {0, 4, 0};
    void* records[3] = {r0, r1, r2};
    shellSortRecordsByCoord(records, 3, 1);
    EXPECT_EQ(records[0], r1);
    EXPECT_EQ(records[1], r2);
    EXPECT_EQ(records[2], r0);
    EXPECT_EQ(r0[1], 9); // the records themselves are untouched
}

TEST(Solve, IdentityAndPivotChoice)
{
    double m[3][4] = {{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}};
    solve3x3Pivoting(m);
    EXPECT_DOUBLE_EQ(m[0][3], 1);
    EXPECT_DOUBLE_EQ(m[1][3], 2);
    EXPECT_DOUBLE_EQ(m[2][3], 3);
    // The entry 2 below the diagonal beats 0, not 5: rows 0 and 1 are exchanged first.
    double p[3][4] = {{5, 1, 0, 6}, {2, 0, 0, 2}, {0, 0, 1, 3}};
    solve3x3Pivoting(p);
    EXPECT_DOUBLE_EQ(p[0][3], 1);
    EXPECT_DOUBLE_EQ(p[1][3], 1);
    EXPECT_DOUBLE_EQ(p[2][3], 3);
    EXPECT_DOUBLE_EQ(p[0][0], 2); // the pivot row now leads
}

TEST(Solve, FourByFourAndSingular)
{
    // x = (1, -2, 3, 0.5)
    double m[4][5] = {{2, 1, 0, 4, 2}, {1, 3, -1, 0, -8}, {0, 2, 5, 1, 11.5}, {4, 0, 1, 2, 8}};
    solve4x4Pivoting(m);
    EXPECT_NEAR(m[0][4], 1.0, 1e-12);
    EXPECT_NEAR(m[1][4], -2.0, 1e-12);
    EXPECT_NEAR(m[2][4], 3.0, 1e-12);
    EXPECT_NEAR(m[3][4], 0.5, 1e-12);
    double s[3][4] = {{1, 2, 3, 1}, {2, 4, 6, 2}, {1, 1, 1, 1}};
    solve3x3Pivoting(s);
    bool anyNonFinite = false;
    for (int k = 0; k < 3; k++)
        anyNonFinite = anyNonFinite || !std::isfinite(s[k][3]);
    EXPECT_TRUE(anyNonFinite);
}
