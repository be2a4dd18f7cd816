// Progress bars: range and position with their previous values answered, clamping, the
// step wrapping past the end, and no message to the parent.
#include "common_controls_test.h"
#include "support/headless_fixture.h"

namespace {

class ProgressTest : public CommonControlTest {
protected:
    void SetUp() override
    {
        CommonControlTest::SetUp();
        parent_ = createRecordingParent(100, 100, 300, 100);
        bar_ = platCreateWindow(0, kClassProgress, "", kWsChild | kWsVisible, 20, 35, 255, 18,
                                parent_, 4, nullptr);
    }
    WindowHandle parent_, bar_;
};

TEST_F(ProgressTest, RangePositionStepAndDelta)
{
    EXPECT_EQ(platMakeLParam(0, 100), platSendMessage(bar_, kPbmSetRange, 0, platMakeLParam(0, 32767)));
    EXPECT_EQ(0, platSendMessage(bar_, kPbmSetPos, 1200, 0));
    EXPECT_EQ(1200, platSendMessage(bar_, kPbmSetPos, 40000, 0));
    EXPECT_EQ(32767, platSendMessage(bar_, kPbmGetPos, 0, 0));   // clamped to the range
    PlatPbRange range;
    EXPECT_EQ(0, platSendMessage(bar_, kPbmGetRange, 1, (intptr_t)&range));
    EXPECT_EQ(32767, range.high);
    platSendMessage(bar_, kPbmSetRange32, 0, 100);
    platSendMessage(bar_, kPbmSetPos, 95, 0);
    EXPECT_EQ(10, platSendMessage(bar_, kPbmSetStep, 10, 0));
    EXPECT_EQ(95, platSendMessage(bar_, kPbmStepIt, 0, 0));
    EXPECT_EQ(5, platSendMessage(bar_, kPbmGetPos, 0, 0));       // wrapped past the end
    EXPECT_EQ(5, platSendMessage(bar_, kPbmDeltaPos, (uintptr_t)-10, 0));
    EXPECT_EQ(0, platSendMessage(bar_, kPbmGetPos, 0, 0));
    platHeadlessDispatchPending(100);
    EXPECT_TRUE(controlEvents().empty());
}

}  // namespace
