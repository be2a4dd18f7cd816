// The assignment marks of the redraw: the Show Assignment flags ask their marks of the
// wireframe scene, a redraw without marks leaves them out for one picture and restores
// every flag and the mode id, and a marked refresh redraws only while a flag is set.
#include <gtest/gtest.h>

#include <vector>

#include "core/defaults.h"
#include "core/services.h"
#include "support/main_view_fixture.h"
#include "view/view_redraw.h"

namespace {

std::vector<int16_t> gMarkCalls; // kinds asked of the fake mark service, in order

bool recordMarks(int16_t kind)
{
    gMarkCalls.push_back(kind);
    return true;
}

class RedrawMarksTest : public MainViewTest {
protected:
    void SetUp() override
    {
        setUpMainView(120, 80);
        gDrawAssignmentMarksSlot = recordMarks;
        gMarkCalls.clear();
        gShowPropertiesOnView = gShowBoundariesOnView = gShowLoadsOnView = 0;
        gShowConnectivityOnView = gShowWaterTableOnView = 0;
        gMarksShownProperty = gMarksShownBoundary = gMarksShownLoads = 0;
        gMarksShownField = gMarksShownConnectivity = 0;
    }
    void TearDown() override { gDrawAssignmentMarksSlot = nullptr; }
};

TEST_F(RedrawMarksTest, ShownFlagsDrawTheirMarksInTheScene)
{
    gShowLoadsOnView = 1;
    gShowConnectivityOnView = 1;
    redrawModelView(-1, 0, 1);
    EXPECT_EQ(gMarkCalls, (std::vector<int16_t>{kMarksLoads, kMarksConnectivity}));
    EXPECT_EQ(gMarksShownLoads, 1);
    EXPECT_EQ(gMarksShownConnectivity, 1);
    EXPECT_EQ(gMarksShownProperty, 0);
}

TEST_F(RedrawMarksTest, RedrawWithoutMarksRestoresFlagsAndModeId)
{
    redrawWithoutMarks(); // nothing shown: no redraw at all
    EXPECT_TRUE(gMarkCalls.empty());
    gShowPropertiesOnView = 7;
    gShowBoundariesOnView = 1;
    gCurrentModeId = -254;
    redrawModelView(-1, 0, 1);
    ASSERT_EQ(gMarksShownProperty, 1);
    gMarkCalls.clear();
    redrawWithoutMarks();
    EXPECT_TRUE(gMarkCalls.empty());        // the picture had no marks
    EXPECT_EQ(gMarksShownProperty, 0);      // and says so
    EXPECT_EQ(gShowPropertiesOnView, 7);    // the flags are back
    EXPECT_EQ(gShowBoundariesOnView, 1);
    EXPECT_EQ(gCurrentModeId, -254);
    refreshMarkedView();                    // a flag is set: redrawn with the marks
    EXPECT_EQ(gMarkCalls, (std::vector<int16_t>{kMarksBoundaries, kMarksProperties}));
    gCurrentModeId = 0;
}

TEST_F(RedrawMarksTest, MarkedRefreshNeedsAFlag)
{
    refreshMarkedView();
    EXPECT_TRUE(gMarkCalls.empty());
}

} // namespace
