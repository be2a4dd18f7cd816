// The C runtime clock follows the layer's clock while the layer runs (virtual when
// headless), and the real clock again after shutdown.
#include <gtest/gtest.h>

#include "platform/crt.h"
#include "support/headless_fixture.h"

using RuntimeClockTest = HeadlessTest;

TEST_F(RuntimeClockTest, ProcessClockFollowsTheVirtualClock)
{
    int64_t before = platClock();
    EXPECT_EQ(before, (int64_t)platGetElapsedMilliseconds());
    platHeadlessAdvanceClock(10000);
    EXPECT_EQ(before + 10000, platClock());
    EXPECT_EQ(platClock() * 60 / 1000, (int64_t)platGetTick60());
}

TEST(RuntimeClock, RealClockAgainAfterShutdown)
{
    ASSERT_EQ(1, platStartup(kBackendHeadless));
    platHeadlessAdvanceClock(3600 * 1000);
    EXPECT_GE(platClock(), 3600 * 1000);
    platShutdown();
    // The real clock counts from the start of the process: far below an hour in a test.
    EXPECT_LT(platClock(), 3600 * 1000);
}
