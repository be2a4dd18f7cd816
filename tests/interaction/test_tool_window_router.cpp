// The tool-window router: a button pressed in a tool window reaches the handler of the
// command that owns the window; the palette's commands reach the palette; the light-source
// dialog by its kind; unknown and closed windows are dropped.
#include <vector>

#include <gtest/gtest.h>

#include "interaction/edit_mode.h"
#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "shell/panel_windows.h"
#include "shell/tool_palettes.h"
#include "app/window_dispatch.h"
#include "support/headless_fixture.h"
#include "view/view_menu.h"
#include "view/view_redraw.h"

namespace {

struct Call {
    WindowHandle window;
    int16_t id;
    int16_t notification;
};

std::vector<Call> gCalls;             // handler calls, in order
WindowHandle gEdgeSurfPanel = kNoWindow; // the test command's tool window

void recordCall(WindowHandle window, int16_t id, int16_t notification)
{
    gCalls.push_back({window, id, notification});
}

std::vector<int> gKinds; // light-source handlers called: 498 or 499

void generalLight(WindowHandle, int16_t, int16_t) { gKinds.push_back(498); }
void greenhouseLight(WindowHandle, int16_t, int16_t) { gKinds.push_back(499); }

const int32_t kTestPanelTemplate = 7777; // template of the test tool window
const int32_t kGenerateButton = 3;       // its "Generate" button

const PlatDialogItem kTestPanelItems[] = {
    {kClassButton, kGenerateButton, "Generate", kBsPushButton, 10, 10, 50, 14},
};
const PlatDialogTemplate kTestPanel = {kTestPanelTemplate, 0, nullptr, nullptr, 0, 120, 40,
                                       kTestPanelItems, 1};

std::vector<int16_t> gCleanUps; // codes given to the command's clean-up

void closeEdgeSurf(int16_t next)
{
    gCleanUps.push_back(next);
    if (next == -221)
        return;
    closeToolWindowCommand(-221, &gEdgeSurfPanel, 0);
}

intptr_t plainProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return platDefWindowProc(window, message, wParam, lParam);
}

class RouterTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        registerTestClass("RouterView", plainProc);
        gMainViewWindow = platCreateWindow(0, "RouterView", "Model", kWsOverlapped | kWsVisible, 0, 0,
                                           400, 300, kNoWindow, 0, nullptr);
        ASSERT_TRUE(platRegisterDialogTemplate(&kTestPanel));
        gCalls.clear();
    }

    // Opens the test command's tool window as a command opener does.
    void openEdgeSurf()
    {
        beginToolWindowCommand(-221);
        gEdgeSurfPanel = openPanelDialog(kTestPanelTemplate, "2 Edge Surf", nullptr);
        ASSERT_NE(gEdgeSurfPanel, kNoWindow);
        gCurrentToolPanel = gEdgeSurfPanel;
    }

    // The user clicks the control of the window.
    void clickControl(WindowHandle window, int32_t id)
    {
        WindowHandle control = platGetDlgItem(window, id);
        ASSERT_NE(control, kNoWindow);
        ASSERT_TRUE(platHeadlessClickOn(control, 5, 5, kButtonLeft));
        platHeadlessAdvanceClock(100);
        platHeadlessDispatchPending(100);
    }
};

} // namespace

TEST_F(RouterTest, AButtonOfAToolWindowReachesItsOwner)
{
    ASSERT_EQ(addToolWindowRoute(&gEdgeSurfPanel, recordCall), 1);
    openEdgeSurf();
    clickControl(gEdgeSurfPanel, kGenerateButton);
    ASSERT_EQ(gCalls.size(), 1u);
    EXPECT_EQ(gCalls[0].window, gEdgeSurfPanel);
    EXPECT_EQ(gCalls[0].id, kGenerateButton);
    EXPECT_EQ(gCalls[0].notification, 0); // clicked
}

TEST_F(RouterTest, TheCloseBoxRunsTheCommandsCleanUpWithCodeZero)
{
    installCommandCleanUp(-221, closeEdgeSurf, 0);
    addPanelCloseRoute(&gEdgeSurfPanel, closeEdgeSurf);
    openEdgeSurf();
    WindowHandle panel = gEdgeSurfPanel;
    platSendMessage(panel, kMsgClose, 0, 0);
    EXPECT_EQ(gCleanUps, std::vector<int16_t>{0});
    EXPECT_FALSE(platIsWindow(panel));
    EXPECT_EQ(gEdgeSurfPanel, kNoWindow);
    EXPECT_EQ(gCurrentToolPanel, kNoWindow);
    EXPECT_EQ(gCurrentModeId, 0);
}

TEST_F(RouterTest, UnknownNullAndClosedWindowsAreDropped)
{
    addToolWindowRoute(&gEdgeSurfPanel, recordCall);
    openEdgeSurf();
    WindowHandle panel = gEdgeSurfPanel;
    routeToolWindowCommand(kNoWindow, 1, 0);
    routeToolWindowCommand(gMainViewWindow, 1, 0);
    gEdgeSurfPanel = kNoWindow; // the clean-up cleared the handle; a late command arrives
    routeToolWindowCommand(panel, kGenerateButton, 0);
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(RouterTest, RegisteringAgainReplacesAndNullRemoves)
{
    static WindowHandle other = kNoWindow;
    addToolWindowRoute(&gEdgeSurfPanel, generalLight);
    addToolWindowRoute(&gEdgeSurfPanel, recordCall);
    addToolWindowRoute(&other, recordCall);
    gEdgeSurfPanel = gMainViewWindow;
    routeToolWindowCommand(gMainViewWindow, 7, 1);
    EXPECT_EQ(gCalls.size(), 1u);
    EXPECT_TRUE(gKinds.empty());
    addToolWindowRoute(&gEdgeSurfPanel, nullptr);
    routeToolWindowCommand(gMainViewWindow, 7, 1);
    EXPECT_EQ(gCalls.size(), 1u);
    EXPECT_EQ(addToolWindowRoute(nullptr, recordCall), 0);
}

TEST_F(RouterTest, ThePaletteWindowGoesToThePaletteCommands)
{
    gToolPaletteWindow = platCreateWindow(0, "RouterView", "Palette", kWsOverlapped, 0, 0, 40, 300,
                                          kNoWindow, 0, nullptr);
    gToolButtonTable[12].commandId = 12;
    storeToolButtonPicture(12, kToolPictureNormal);
    routeToolWindowCommand(gToolPaletteWindow, 12, 0);
    EXPECT_EQ(gEditMode, 12);
}

TEST_F(RouterTest, LightSourceDialogByKind)
{
    setLightSourceHandlers(generalLight, greenhouseLight);
    gLightSourceDialog = gMainViewWindow;
    struct Case { int16_t kind; std::vector<int> expected; };
    const Case cases[] = {{kLightSourceGeneral, {498}}, {kLightSourceGreenhouse, {499}}, {0, {}}, {500, {}}};
    for (const Case& c : cases) {
        gKinds.clear();
        gLightSourceKind = c.kind;
        routeToolWindowCommand(gLightSourceDialog, 1, 0);
        EXPECT_EQ(gKinds, c.expected) << c.kind;
    }
}
