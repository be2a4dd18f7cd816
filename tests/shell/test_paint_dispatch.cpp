// Paint and close dispatch by window handle: a window's repaint goes to its owner and the
// window is validated in every case; closes go to the owner's close routine or to the
// clean-up of the command that owns the panel, and an unknown panel is destroyed quietly.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/window_handles.h"
#include "app/documents.h"
#include "shell/panel_windows.h"
#include "shell/shell.h"
#include "app/startup.h"
#include "app/window_dispatch.h"
#include "support/headless_fixture.h"
#include "view/view_redraw.h"

namespace {

std::vector<std::string> gEvents; // routines reached, in order

void repaintMohr(WindowHandle) { gEvents.push_back("repaint mohr"); }
void closeCurvePlot(WindowHandle) { gEvents.push_back("close curve plot"); }

WindowHandle gTestPanel = kNoWindow; // a panel of a test command
void closeTestPanel(int16_t next)
{
    gEvents.push_back("clean-up " + std::to_string(next));
    destroyWindowQuietly(gTestPanel);
    gTestPanel = kNoWindow;
}

// A window that hands its paints to the paint dispatch, as the view windows do.
intptr_t paintingProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (message == kMsgPaint) {
        paintWindowByHandle(window);
        return 0;
    }
    return platDefWindowProc(window, message, wParam, lParam);
}

class PaintDispatchTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        registerTestClass("PaintingWindow", paintingProc);
        gMainViewWindow = kNoWindow;
        gEvents.clear();
    }

    WindowHandle makeWindow(const char* title)
    {
        return platCreateWindow(0, "PaintingWindow", title, kWsOverlapped | kWsVisible, 10, 10, 200, 150,
                                kNoWindow, 0, nullptr);
    }

    static bool needsPaint(WindowHandle window)
    {
        PlatRect rect;
        return platGetUpdateRect(window, &rect) != 0;
    }
};

} // namespace

TEST_F(PaintDispatchTest, PaintReachesTheOwnerByHandleAndValidates)
{
    gMohrCircleWindow = makeWindow("Mohr Circle Diagram");
    WindowHandle other = makeWindow("Other");
    setWindowRoutines(&gMohrCircleWindow, kPressInToolPanel, nullptr, repaintMohr, nullptr);
    platInvalidateRect(gMohrCircleWindow, nullptr, 0);
    platInvalidateRect(other, nullptr, 0);
    platUpdateWindow(gMohrCircleWindow);
    platUpdateWindow(other);
    EXPECT_EQ(gEvents, std::vector<std::string>{"repaint mohr"});
    EXPECT_FALSE(needsPaint(gMohrCircleWindow));
    EXPECT_FALSE(needsPaint(other)) << "a window no table names is validated too";
    paintWindowByHandle(kNoWindow); // nothing
    EXPECT_EQ(gEvents.size(), 1u);
}

TEST_F(PaintDispatchTest, ResultWindowsCloseThroughTheirOwners)
{
    gMainViewWindow = makeWindow("Model");
    gCurvePlotWindow = makeWindow("Curve Plot");
    setWindowRoutines(&gCurvePlotWindow, kPressDirect, nullptr, nullptr, closeCurvePlot);
    closeViewWindow(gCurvePlotWindow);
    EXPECT_EQ(gEvents, std::vector<std::string>{"close curve plot"});
}

TEST_F(PaintDispatchTest, PanelsCloseThroughTheirCommandsCleanUpWithZero)
{
    gTestPanel = makeWindow("Boundary");
    addPanelCloseRoute(&gTestPanel, closeTestPanel);
    gCurrentToolPanel = gTestPanel;
    closeViewWindow(gTestPanel); // a panel in the first slot
    EXPECT_EQ(gEvents, std::vector<std::string>{"clean-up 0"});
    EXPECT_EQ(gTestPanel, kNoWindow);
}

TEST_F(PaintDispatchTest, AnUnknownPanelIsDestroyedAndTheFirstSlotCleared)
{
    WindowHandle held = makeWindow("Held");
    WindowHandle stray = makeWindow("Stray");
    gCurrentToolPanel = held;
    closePanelByHandle(stray);
    EXPECT_FALSE(platIsWindow(stray));
    EXPECT_TRUE(platIsWindow(held));
    EXPECT_EQ(gCurrentToolPanel, kNoWindow);
    closePanelByHandle(kNoWindow); // nothing
}

TEST_F(PaintDispatchTest, AStrayWindowClosesAsAToolPanelAndTheSlotIsRestored)
{
    WindowHandle held = makeWindow("Held");
    WindowHandle stray = makeWindow("Stray");
    gCurrentToolPanel = held;
    closeViewWindow(stray);
    EXPECT_FALSE(platIsWindow(stray));
    EXPECT_EQ(gCurrentToolPanel, held);

    gCurrentToolPanel = kNoWindow;
    gSecondToolPanel = held;
    stray = makeWindow("Stray again");
    closeViewWindow(stray);
    EXPECT_FALSE(platIsWindow(stray));
    EXPECT_EQ(gSecondToolPanel, held);

    // with no panel open a stray window stays
    gSecondToolPanel = kNoWindow;
    stray = makeWindow("Stray alone");
    closeViewWindow(stray);
    EXPECT_TRUE(platIsWindow(stray));
}

namespace {
bool gCloseScenarioRan = false; // the scenario ran inside the program

// The user closes the model view of a modified model twice: first answering Cancel to the
// save question, then "Don't Save".
int closeModelViewTwice(void*)
{
    if (gCloseScenarioRan)
        return 0;
    gCloseScenarioRan = true;
    std::strcpy(gDocumentName, "beam");
    showDocumentTitle(); // a model is open in the view
    WindowHandle view = gMainViewWindow;
    EXPECT_NE(view, kNoWindow);
    gDocumentModified = 1;
    platHeadlessAddModalAnswer(kModalDialog, kSaveQuestionDialog, nullptr, 2, 1); // Cancel
    closeViewWindow(view); // the view's close box
    EXPECT_EQ(platHeadlessModalCount(), 1);
    EXPECT_TRUE(platIsWindow(view));
    EXPECT_EQ(gMainViewWindow, view);

    platHeadlessAddModalAnswer(kModalDialog, kSaveQuestionDialog, nullptr, 3, 1); // Don't Save
    closeViewWindow(view);
    EXPECT_EQ(platHeadlessModalCount(), 2);
    EXPECT_FALSE(platIsWindow(view));
    EXPECT_EQ(gMainViewWindow, kNoWindow);
    platPostMessage(gFrameWindow, kMsgClose, 0, 0);
    return 1;
}
} // namespace

TEST_F(PaintDispatchTest, ClosingTheModelViewAsksToSaveAndCancelKeepsEverything)
{
    platHeadlessSetIdleHandler(closeModelViewTwice, nullptr);
    runApplication(nullptr, nullptr, nullptr, kSwShowNormal);
    EXPECT_TRUE(gCloseScenarioRan);
}
