// The view transition that Escape plays, and the custom views it runs between: stored and
// applied views carry angles, zoom, pan and grid (only the model dimension's); the
// transition tells which view is missing and ends exactly on view 2; the frame count
// dialog takes 5..9999 and nothing that is no whole number.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/grid.h"
#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "post/result_views.h"
#include "support/main_view_fixture.h"
#include "view/view_state.h"

namespace {

class ViewTransitionTest : public MainViewTest {
protected:
    void SetUp() override
    {
        setUpMainView(400, 300);
        resetViewToDefault();
        clearCustomViewFlags();
        gTransitionFrameCount = 25;
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
    }
    static void setView(double a, double b, double c, double zoom, double panX, double panY)
    {
        gViewAngles[0] = a;
        gViewAngles[1] = b;
        gViewAngles[2] = c;
        gZoomFactor = zoom;
        updateZoomScale();
        anglesToRotationMatrix(gViewAngles, gViewRotation);
        applyZoom2dToViewMatrix();
        gPanOffsetSlot[0] = panX;
        gPanOffsetSlot[1] = panY;
    }
};

TEST_F(ViewTransitionTest, AMissingViewIsToldAndNothingMoves)
{
    setView(10, 20, 30, 1.5, 7, 8);
    playViewTransition();
    setCustomViewCommand(2);
    playViewTransition();
    clearCustomViewFlags();
    setCustomViewCommand(1);
    playViewTransition();
    EXPECT_EQ(notices(), (std::vector<std::string>{"Set view 1 and 2 before creating the transition frames.",
                                                  "View 1 has not been set.", "View 2 has not been set."}));
    EXPECT_EQ(gViewAngles[1], 20.0);
    EXPECT_EQ(gZoomFactor, 1.5);
}

TEST_F(ViewTransitionTest, EndsExactlyOnViewTwoWithItsZoomPanAndGrid)
{
    setView(350, 0, 0, 1.0, 0, 0);
    setCustomViewCommand(1);
    gGridScale = 2.5;
    gGridRange.maximum[0] = 77;
    setView(10, 45, 90, 2.0, 30, -12);
    setCustomViewCommand(2);
    gGridScale = 1.0;
    gGridRange.maximum[0] = 50;
    setView(0, 0, 0, 1.0, 0, 0);
    playViewTransition();
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(gViewAngles[0], 10.0);
    EXPECT_EQ(gViewAngles[1], 45.0);
    EXPECT_EQ(gViewAngles[2], 90.0);
    EXPECT_EQ(gZoomFactor, 2.0);
    EXPECT_EQ(gPanOffsetSlot[0], 30.0);
    EXPECT_EQ(gPanOffsetSlot[1], -12.0);
    EXPECT_EQ(gGridScale, 2.5); // the grid jumps to view 2's
    EXPECT_EQ(gGridRange.maximum[0], 77.0);
    EXPECT_EQ(gPrevGridScale, 2.5);
}

TEST_F(ViewTransitionTest, APlaneModelKeepsItsThirdAngleAndGridRow)
{
    gModelDimension = 2;
    setView(5, 6, 7, 1.0, 0, 0);
    gGridRange.origin[2] = 3;
    setCustomViewCommand(4);
    setView(50, 60, 70, 1.0, 0, 0);
    gGridRange.origin[2] = 9;
    getCustomViewCommand(6); // "4"
    EXPECT_EQ(gViewAngles[0], 5.0);
    EXPECT_EQ(gViewAngles[1], 6.0);
    EXPECT_EQ(gViewAngles[2], 70.0);
    EXPECT_EQ(gGridRange.origin[2], 9.0);
    gModelDimension = 3;
}

// What the frame count dialog's user types before each O.K., and then Cancel.
struct FramesScript {
    std::vector<std::string> typed; // one text per O.K. press
};

void typeFramesThenCancel(PlatModalLoop* loop, void* context)
{
    FramesScript* script = static_cast<FramesScript*>(context);
    for (const std::string& text : script->typed) {
        platSetDlgItemText(loop->window, 3, text.c_str());
        platSendMessage(loop->window, kMsgCommand, 1, 0);
        if (loop->ended)
            return;
    }
    platSendMessage(loop->window, kMsgCommand, 2, 0);
}

TEST_F(ViewTransitionTest, FrameCountDialogTakesFiveToNineThousandNineHundredNinetyNine)
{
    FramesScript script;
    script.typed = {"4", "10000", "70000", "12x", "", "9999"};
    platHeadlessAddModalHandler(kModalDialog, kTransitionFramesDialog, nullptr, typeFramesThenCancel,
                                &script, 1);
    openTransitionFramesDialog();
    EXPECT_EQ(gTransitionFrameCount, 9999);
    EXPECT_EQ(notices(), (std::vector<std::string>{"The number of frames is too small.",
                                                  "The number of frames is too large.",
                                                  "The number of frames is too large.",
                                                  "Invalid numeric value.", "Invalid numeric value."}));
    // Typing 100 and Cancel keeps the count in force.
    platHeadlessAddModalHandler(kModalDialog, kTransitionFramesDialog, nullptr,
                                [](PlatModalLoop* loop, void*) {
                                    platSetDlgItemText(loop->window, 3, "100");
                                    platSendMessage(loop->window, kMsgCommand, 2, 0);
                                },
                                nullptr, 1);
    openTransitionFramesDialog();
    EXPECT_EQ(gTransitionFrameCount, 9999);
}

} // namespace
