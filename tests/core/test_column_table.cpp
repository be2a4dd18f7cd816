// Column tables: resizing with kept rows, freeing at zero rows, and the deep copy of a
// stage table with nested step tables.
#include <gtest/gtest.h>

#include "core/objects.h"
#include "core/memory.h"

TEST(ColumnTable, ResizeKeepsRowsAndZeroFreesEverything)
{
    ColumnTable t;
    t.storedCount = 3;
    initColumnTable(&t);
    EXPECT_EQ(t.rowCount, 0);
    EXPECT_EQ(t.storedCount, 3); // init leaves the stored count
    resizeColumnTable(&t, 5);
    ASSERT_EQ(t.rowCount, 5);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(t.offsets[i], 0);
        EXPECT_EQ(t.loadFactors[i], 0.0);
        EXPECT_EQ(t.flags[i], 0);
    }
    EXPECT_EQ(t.nested, nullptr);
    int64_t* same = t.offsets;
    resizeColumnTable(&t, 5); // same size: nothing happens
    EXPECT_EQ(t.offsets, same);
    for (int i = 0; i < 5; i++) {
        t.offsets[i] = 100 * i;
        t.stepNumbers[i] = i + 1;
    }
    resizeColumnTable(&t, 8);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(t.offsets[i], 100 * i);
        EXPECT_EQ(t.stepNumbers[i], i + 1);
    }
    resizeColumnTable(&t, 0);
    EXPECT_EQ(t.rowCount, 0);
    EXPECT_EQ(t.storedCount, 0);
    EXPECT_EQ(t.offsets, nullptr);
    EXPECT_EQ(t.times, nullptr);
    EXPECT_EQ(t.flags, nullptr);
}

// A stage table of three stages whose nested tables hold 2, 0 and 4 steps.
static void makeStageTable(ColumnTable* stages)
{
    ColumnTable zero = {};
    *stages = zero;
    resizeColumnTable(stages, 3);
    stages->nested = (ColumnTable*)allocZeroedArray(3, sizeof(ColumnTable));
    const int steps[3] = {2, 0, 4};
    for (int s = 0; s < 3; s++) {
        stages->offsets[s] = -1 - s;
        stages->loadFactors[s] = 0.5 * s;
        ColumnTable* n = &stages->nested[s];
        initColumnTable(n);
        resizeColumnTable(n, steps[s]);
        n->storedCount = steps[s];
        for (int k = 0; k < steps[s]; k++) {
            n->times[k] = s + 0.1 * k;
            n->stepNumbers[k] = 10 * s + k;
        }
    }
    stages->storedCount = 3;
}

TEST(ColumnTable, CopyOfAStageTableIsIndependent)
{
    ColumnTable source;
    makeStageTable(&source);
    ColumnTable copy = {};
    copy.storedCount = 9;
    initColumnTable(&copy);
    copyColumnTable(&source, &copy);
    EXPECT_EQ(copy.storedCount, 9); // the copy leaves the destination's stored count
    ASSERT_EQ(copy.rowCount, 3);
    ASSERT_NE(copy.nested, nullptr);
    EXPECT_NE(copy.nested, source.nested);
    EXPECT_EQ(copy.offsets[2], -3);
    EXPECT_EQ(copy.loadFactors[1], 0.5);
    const int steps[3] = {2, 0, 4};
    for (int s = 0; s < 3; s++) {
        EXPECT_EQ(copy.nested[s].rowCount, steps[s]);
        EXPECT_EQ(copy.nested[s].storedCount, steps[s]);
        EXPECT_EQ(copy.nested[s].nested, nullptr);
    }
    EXPECT_DOUBLE_EQ(copy.nested[2].times[3], 2.3);
    copy.nested[2].times[3] = -7.0;
    copy.nested[0].stepNumbers[1] = 999;
    EXPECT_DOUBLE_EQ(source.nested[2].times[3], 2.3);
    EXPECT_EQ(source.nested[0].stepNumbers[1], 1);

    copyColumnTable(&source, &copy); // copying again over nested tables frees the old ones
    EXPECT_DOUBLE_EQ(copy.nested[2].times[3], 2.3);
    freeColumnTable(&copy);
    EXPECT_EQ(copy.nested, nullptr);
    freeColumnTable(&source);
}
