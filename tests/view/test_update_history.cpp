// The update history list built from the program's table: its size and order, the texts
// of its entries and the version text of an entry without a version.
#include <gtest/gtest.h>

#include <cstring>

#include "view/update_history.h"

TEST(UpdateHistory, TheListHoldsEveryEntryNewestFirst)
{
    buildUpdateHistoryList();
    ASSERT_EQ(gUpdateHistoryCount, 128);
    ASSERT_NE(gUpdateHistory, nullptr);
    for (int i = 0; i < gUpdateHistoryCount; i++)
        EXPECT_EQ(gUpdateHistory[i]->number, 128 - i);
    EXPECT_STREQ(gUpdateHistory[0]->date, "2026.12.18.");
    EXPECT_STREQ(gUpdateHistory[127]->date, "2025. 1. 6.");
    EXPECT_STREQ(gUpdateHistory[127]->description, "Memory blocks and record sizes.");
    // Dates never go back in time from the oldest entry to the newest.
    for (int i = 1; i < gUpdateHistoryCount; i++)
        EXPECT_GE(std::strcmp(gUpdateHistory[i - 1]->date, gUpdateHistory[i]->date), 0) << i;
    releaseUpdateHistoryList();
    EXPECT_EQ(gUpdateHistory, nullptr);
    EXPECT_EQ(gUpdateHistoryCount, 0);
}

TEST(UpdateHistory, VersionTexts)
{
    buildUpdateHistoryList();
    // Entry 125 has no version: four blanks. The newest has code 231, which the running
    // product line shows as 2.31 + 2.83.
    EXPECT_STREQ(gUpdateHistory[3]->version, "    ");
    EXPECT_STREQ(gUpdateHistory[0]->version, "5.14");
    char line[600];
    formatUpdateHistoryLine(gUpdateHistory[3], line, (int)sizeof line);
    EXPECT_STREQ(line, "125  2026.12. 1.        Keyboard hook keys and object numbers.");
    releaseUpdateHistoryList();
}
