// The cursor set: loaded once from the resource registry by name (case ignored), each
// setter making its shape current, and the attribute-panel and contour setters that act
// only in their conditions.
#include <gtest/gtest.h>

#include "app/cursor_shape.h"
#include "shell/window_handles.h"
#include "interaction/edit_mode.h"
#include "platform/input.h"
#include "platform/resource.h"
#include "shell/cursors.h"
#include "shell/panel_windows.h"
#include "support/headless_fixture.h"

namespace {

class CursorTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        gForcedCursor = 99;
        loadCursorSet();
    }
};

} // namespace

TEST_F(CursorTest, SetIsLoadedByNameWithDistinctShapesAndTheForcedCursorCleared)
{
    EXPECT_EQ(gForcedCursor, 0);
    EXPECT_EQ(gCursorSet[kCursorIdWait], kCursorWait);
    EXPECT_EQ(gCursorSet[kCursorIdArrow], kCursorArrow);
    for (int id = kCursorIdCross; id < kCursorCount; id++) {
        ASSERT_NE(gCursorSet[id], 0) << getCursorResourceName(id);
        EXPECT_EQ(gCursorSet[id], platLoadCursorNamed(getCursorResourceName(id)));
        for (int other = 0; other < id; other++)
            ASSERT_NE(gCursorSet[id], gCursorSet[other]) << id << " " << other;
    }
    EXPECT_EQ(platLoadCursorNamed("fourarrowgrab"), gCursorSet[kCursorIdFourArrowGrab]);
    EXPECT_EQ(getCursorResourceName(kCursorIdArrow), nullptr);
    EXPECT_STREQ(getCursorResourceName(kCursorIdYieldSurfPointUp), "YieldSurfPointUp");
}

TEST_F(CursorTest, EachSetterMakesItsShapeCurrent)
{
    struct Case { void (*set)(); int id; };
    const Case cases[] = {
        {setWaitCursor, kCursorIdWait},           {setArrowCursor, kCursorIdArrow},
        {setCrossCursor, kCursorIdCross},         {setFingerCursor, kCursorIdFinger},
        {setLineMoveCursor, kCursorIdLineMove},   {setHandCursor, kCursorIdHand},
        {setRevolvesCursor, kCursorIdRevolves},   {setRainbowCursor, kCursorIdRainbow},
        {setPullHandCursor, kCursorIdPullHand},   {setGrabHandCursor, kCursorIdGrabHand},
        {setFourArrowCursor, kCursorIdFourArrow}, {setFourArrowGrabCursor, kCursorIdFourArrowGrab},
        {setQuestionMarkCursor, kCursorIdQuestionMark}, {setEraseMarkCursor, kCursorIdEraseMark},
        {setCaptureCursor, kCursorIdCapture},     {setCameraCursor, kCursorIdCamera},
        {setEyeDropperCursor, kCursorIdEyeDropper}, {setBucketCursor, kCursorIdBucket},
        {setYieldSurfRightCursor, kCursorIdYieldSurfRight}, {setYieldSurfLeftCursor, kCursorIdYieldSurfLeft},
        {setYieldSurfRightDownCursor, kCursorIdYieldSurfRightDown},
        {setYieldSurfLeftDownCursor, kCursorIdYieldSurfLeftDown},
        {setYieldSurfPointDownCursor, kCursorIdYieldSurfPointDown},
        {setYieldSurfPointUpCursor, kCursorIdYieldSurfPointUp},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(platGetCursor(), gCursorSet[c.id]) << c.id;
    }
    EXPECT_EQ(gForcedCursor, 0); // no setter touches the forced cursor
}

TEST_F(CursorTest, ContourMarkCursorFollowsTheContourUnderTheMouse)
{
    gCursorOnContour = 0;
    setCrossCursor();
    setContourMarkCursor();
    EXPECT_EQ(platGetCursor(), gCursorSet[kCursorIdArrow]);
    gCursorOnContour = 1;
    setContourMarkCursor();
    EXPECT_EQ(platGetCursor(), gCursorSet[kCursorIdYieldSurfRight]);
}

TEST_F(CursorTest, AssignCursorsActOnlyOverTheirPanels)
{
    const WindowHandle panel = 0x1234; // compared by handle only
    struct Case { WindowHandle* global; bool picks; };
    const Case cases[] = {
        {&gBoundaryConditionPanel, true}, {&gPropertyPanel, true}, {&gLoadConditionPanel, true},
        {&gFieldBoundaryPanel, true},     {&gLocalAxisPanel, true}, {&gDynamicMotionPanel, false},
    };
    gCurrentToolPanel = kNoWindow;
    setCrossCursor();
    setAssignPickCursor();
    setAssignFillCursor();
    EXPECT_EQ(platGetCursor(), gCursorSet[kCursorIdCross]); // no panel open: unchanged
    for (const Case& c : cases) {
        *c.global = panel;
        gCurrentToolPanel = panel;
        setCrossCursor();
        setAssignPickCursor();
        EXPECT_EQ(platGetCursor(), gCursorSet[c.picks ? kCursorIdEyeDropper : kCursorIdCross]);
        setAssignFillCursor();
        EXPECT_EQ(platGetCursor(), gCursorSet[kCursorIdBucket]);
        *c.global = kNoWindow;
    }
    gCurrentToolPanel = 0x9999; // some other panel
    setCrossCursor();
    setAssignFillCursor();
    EXPECT_EQ(platGetCursor(), gCursorSet[kCursorIdCross]);
}
