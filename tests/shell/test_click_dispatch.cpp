// Mouse presses by window, driven as a user does through the model view: the right and
// middle buttons, Ctrl and Alt are view gestures before the edit mode's step, an overlay
// under the cursor is dragged instead of panning, and presses in the result windows and
// tool panels reach their owners.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/view_windows.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "interaction/edit_mode.h"
#include "platform/input.h"
#include "shell/window_handles.h"
#include "shell/cursor_tracking.h"
#include "shell/message_pump.h"
#include "shell/panel_windows.h"
#include "app/window_dispatch.h"
#include "model/mesh_objects.h"
#include "support/headless_fixture.h"
#include "view/gl_picture.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

namespace {

std::vector<std::string> gEvents; // what the press reached, in order
bool gDiagramShown = false;       // member diagrams are shown
int32_t gOverlayDx = 0;           // last offset given to the test overlay
int32_t gOverlayDy = 0;

void modeStep() { gEvents.push_back("step"); }
bool pan() { gEvents.push_back("pan"); return true; }
bool rotate() { gEvents.push_back("rotate"); return true; }
bool gridDrag() { gEvents.push_back("grid"); return true; }
bool diagramShown() { return gDiagramShown; }
bool valueCtrl() { gEvents.push_back("value ctrl"); return true; }
bool labelCtrlShift() { gEvents.push_back("label ctrl shift"); return true; }
bool valueAlt() { gEvents.push_back("value alt"); return true; }
bool frameMemberBefore() { gEvents.push_back("member before"); return true; }
bool frameMemberRight() { gEvents.push_back("member right"); return true; }

bool overlayHit(int32_t x, int32_t y) { return x < 50 && y < 50; }
void overlayMove(int32_t dx, int32_t dy)
{
    gOverlayDx = dx;
    gOverlayDy = dy;
    gEvents.push_back("overlay");
}

void windowPress(WindowHandle) { gEvents.push_back("window press"); }
void afterPress(WindowHandle) { gEvents.push_back("after press"); }

intptr_t plainProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return platDefWindowProc(window, message, wParam, lParam);
}

class ClickDispatchTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        setRecordSizes();
        allocModelWorkspace(); // the selection modes set up and end over the model's tables
        registerTestClass("ClickModelView", mainViewWindowProc);
        registerTestClass("ClickPlain", plainProc);
        gGlContextWanted = 0; // presses need no OpenGL picture
        WindowHandle view = platCreateWindow(0, "ClickModelView", "Model", kWsOverlapped | kWsVisible,
                                             50, 50, 400, 300, kNoWindow, 0, nullptr);
        ASSERT_NE(view, kNoWindow);
        ASSERT_EQ(gMainViewWindow, view);
        installEditModeRoutine(kStepNodeSelectMode, modeStep);
        installEditModeRoutine(kStepSurfaceMeshSelectMode, modeStep);
        installViewGesture(kRotateViewWithMiddleButton, rotate);
        installViewGesture(kDragGridPlaneWithCtrl, gridDrag);
        installViewGesture(kIsMemberDiagramShown, diagramShown);
        installViewGesture(kPickDiagramValueCtrl, valueCtrl);
        installViewGesture(kPickDiagramLabelCtrlShift, labelCtrlShift);
        installViewGesture(kPickDiagramValueAlt, valueAlt);
        setEditMode(10);
        gEvents.clear();
    }

    // Pans are recorded instead of moving the view.
    static void recordPans() { installViewGesture(kPanViewWithRightButton, pan); }

    // Takes and dispatches every message, as the main loop does, until the scripted input is used up.
    void pumpAll()
    {
        for (int i = 0; i < 2000; i++)
            if (!pumpOneMessage() && platHeadlessPendingInput() == 0)
                break;
    }

    void clickView(int button, int32_t x = 100, int32_t y = 100)
    {
        ASSERT_TRUE(platHeadlessClickOn(gMainViewWindow, x, y, button));
        pumpAll();
    }

    // A click with the modifier keys held.
    void clickWithKeys(std::vector<int> keys, int button = kButtonLeft)
    {
        for (int key : keys)
            platHeadlessKeyPress(key);
        clickView(button);
        for (int key : keys)
            platHeadlessKeyRelease(key);
        pumpAll();
    }

    WindowHandle makeWindow(const char* title)
    {
        return platCreateWindow(0, "ClickPlain", title, kWsOverlapped | kWsVisible, 500, 50, 200, 200,
                                kNoWindow, 0, nullptr);
    }
};

} // namespace

TEST_F(ClickDispatchTest, LeftPressRunsTheModeStep)
{
    clickView(kButtonLeft);
    EXPECT_EQ(gEvents, std::vector<std::string>{"step"});
    EXPECT_EQ(gClickState, 2);
}

TEST_F(ClickDispatchTest, RightButtonPansAndMiddleButtonRotates)
{
    recordPans();
    clickView(kButtonRight);
    clickView(kButtonMiddle);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"pan", "rotate"}));
}

TEST_F(ClickDispatchTest, RightButtonPicksFrameMembersOnlyInFrameModels)
{
    recordPans();
    installViewGesture(kPickFrameMemberWithRightButton, frameMemberRight);
    gAnalysisType = 0; // plane stress
    clickView(kButtonRight);
    gAnalysisType = 9; // 3-D frame
    clickView(kButtonRight);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"pan", "member right"}));
}

TEST_F(ClickDispatchTest, RightDragPansTheView)
{
    static double panOffset[2] = {0, 0}; // the view frame's pan offset
    gPanOffsetSlot = panOffset;
    ASSERT_TRUE(platHeadlessMouseMoveOn(gMainViewWindow, 100, 100));
    platHeadlessMousePress(kButtonRight);
    ASSERT_TRUE(platHeadlessMouseMoveOn(gMainViewWindow, 120, 95));
    ASSERT_TRUE(platHeadlessMouseMoveOn(gMainViewWindow, 130, 90));
    platHeadlessMouseRelease(kButtonRight);
    pumpAll();
    EXPECT_EQ(gPanOffsetSlot[0], 30);
    EXPECT_EQ(gPanOffsetSlot[1], -10);
    EXPECT_TRUE(gEvents.empty()) << "no mode step";
}

TEST_F(ClickDispatchTest, RightDragOnAnOverlayMovesItInsteadOfPanning)
{
    recordPans();
    ViewOverlay legend = {overlayHit, overlayMove};
    installViewOverlay(kOverlayContourScale, &legend);
    ASSERT_TRUE(platHeadlessMouseMoveOn(gMainViewWindow, 20, 20));
    platHeadlessMousePress(kButtonRight);
    ASSERT_TRUE(platHeadlessMouseMoveOn(gMainViewWindow, 25, 30));
    ASSERT_TRUE(platHeadlessMouseMoveOn(gMainViewWindow, 30, 45));
    platHeadlessMouseRelease(kButtonRight);
    pumpAll();
    ASSERT_FALSE(gEvents.empty());
    for (const std::string& event : gEvents)
        EXPECT_EQ(event, "overlay");
    EXPECT_EQ(gOverlayDx, 10);
    EXPECT_EQ(gOverlayDy, 25);

    // away from the overlay the right button pans again
    gEvents.clear();
    clickView(kButtonRight, 200, 200);
    EXPECT_EQ(gEvents, std::vector<std::string>{"pan"});
}

// Ctrl and Alt with and without member diagrams, in node selection and in surface-mesh
// selection (where Ctrl without a diagram leaves the press to the mode).
TEST_F(ClickDispatchTest, CtrlAndAltGestures)
{
    struct Case {
        std::vector<int> keys;
        bool diagram;
        int16_t mode;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{kVkControl}, false, 10, {"grid"}},
        {{kVkControl}, false, 14, {"step"}},
        {{kVkControl}, true, 10, {"value ctrl"}},
        {{kVkControl, kVkShift}, true, 10, {"label ctrl shift"}},
        {{kVkMenu}, false, 10, {}},
        {{kVkMenu}, true, 10, {"value alt"}},
    };
    for (const Case& c : cases) {
        gDiagramShown = c.diagram;
        setEditMode(c.mode);
        gEvents.clear();
        gClickState = 0;
        clickWithKeys(c.keys);
        EXPECT_EQ(gEvents, c.expected) << c.keys.size() << " keys, diagram " << c.diagram << ", mode " << c.mode;
    }
}

TEST_F(ClickDispatchTest, DiagramPickWithCtrlEndsAsAModelViewPress)
{
    gDiagramShown = true;
    clickWithKeys({kVkControl});
    EXPECT_EQ(gClickState, 2);
    gClickState = 0;
    gDiagramShown = false;
    clickWithKeys({kVkControl});
    EXPECT_EQ(gClickState, 0) << "the grid drag stops before the last step";
}

TEST_F(ClickDispatchTest, FrameMemberPickBeforeTheStepOnlyInSimpleModels)
{
    installViewGesture(kPickFrameMemberBeforeStep, frameMemberBefore);
    clickView(kButtonLeft);
    EXPECT_EQ(gEvents, std::vector<std::string>{"member before"});
    gEvents.clear();
    gMultiStageOn = 1;
    clickView(kButtonLeft);
    EXPECT_EQ(gEvents, std::vector<std::string>{"step"});
}

TEST_F(ClickDispatchTest, TheFirstToolPanelFollowsUpAPressInTheView)
{
    gMohrCircleWindow = makeWindow("Mohr Circle Diagram");
    gCurrentToolPanel = gMohrCircleWindow;
    setWindowAfterPressRoutine(&gMohrCircleWindow, afterPress);
    clickView(kButtonLeft);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"step", "after press"}));
}

TEST_F(ClickDispatchTest, PressesInOtherWindowsReachTheirOwners)
{
    gAerialWindow = makeWindow("Aerial");
    setWindowRoutines(&gAerialWindow, kPressDirect, windowPress, nullptr, nullptr);
    gHoverWindow = gAerialWindow;
    dispatchViewClick();
    EXPECT_EQ(gEvents, std::vector<std::string>{"window press"});

    // a result panel's window takes presses only while it is a tool panel
    gEvents.clear();
    gYieldSurfaceWindow = makeWindow("Yield Surface Representation");
    setWindowRoutines(&gYieldSurfaceWindow, kPressInToolPanel, windowPress, nullptr, nullptr);
    gHoverWindow = gYieldSurfaceWindow;
    gPointerWindow = gYieldSurfaceWindow;
    gClickState = 0;
    dispatchViewClick();
    EXPECT_TRUE(gEvents.empty());
    EXPECT_EQ(gClickState, 0);
    gSecondToolPanel = gYieldSurfaceWindow;
    dispatchViewClick();
    EXPECT_EQ(gEvents, std::vector<std::string>{"window press"});
    EXPECT_EQ(gClickState, 3);
}
