// The Graphic (Render) menu's style records and radio checks by picture item, the view
// preference switches that keep a style from being recorded or revert it, the reset of a new
// model, the option items' check marks, and the preset view directions of the View menu.
#include <set>

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/memory.h"
#include "model/mesh_objects.h"
#include "platform/headless.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "support/headless_fixture.h"
#include "view/depth_cue.h"
#include "view/view_menu.h"
#include "view/render_settings.h"
#include "view/shaded_pictures_settings.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

namespace {

intptr_t plainFrameProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return platDefWindowProc(window, message, wParam, lParam);
}

class GraphicMenuTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        setRecordSizes();
        allocModelWorkspace();
        registerTestClass("GraphicFrame", plainFrameProc);
        gFrameWindow = platCreateWindow(0, "GraphicFrame", "Tessaron", kWsOverlappedWindow | kWsVisible, 0, 0,
                                        800, 600, kNoWindow, 0, nullptr);
        gEditionCode = kEditionGeneral;
        buildMenuBar();
        gShadedImageUpdateOn = 1;
        gTransparencyUpdateOn = 1;
        gDepthCuedOn = 0;
        resetGraphicMenu();
    }
    void TearDown() override
    {
        destroyAllMenus();
        gFrameWindow = kNoWindow;
        HeadlessTest::TearDown();
    }
    // The checked items of the Graphic menu.
    static std::set<int> checkedItems()
    {
        std::set<int> checked;
        MenuHandle menu = getMenuHandle(kGraphicMenu);
        for (int position = 1; position <= platGetMenuItemCount(menu); position++) {
            PlatMenuItemView view = {};
            platHeadlessGetMenuItem(menu, position, &view);
            if (view.checked)
                checked.insert(position);
        }
        return checked;
    }
};

} // namespace

TEST_F(GraphicMenuTest, PictureItemsRecordTheirStyleWithRadioChecks)
{
    // A new model: wireframe, Skip Invisible Surface on.
    EXPECT_EQ(gGraphicStyle, 0);
    EXPECT_EQ(checkedItems(), (std::set<int>{1, 20}));
    struct Case {
        int16_t item;
        int16_t style;
        std::set<int> checked;
    };
    const Case cases[] = {
        {5, 2, {5, 20}},
        {7, 3, {7, 20}},
        {2, 1, {2, 20}},
        {1, 0, {1, 20}},
    };
    for (const Case& c : cases) {
        setGraphicStyleChecks(c.item);
        EXPECT_EQ(gGraphicStyle, c.style) << "item " << c.item;
        EXPECT_EQ(checkedItems(), c.checked) << "item " << c.item;
    }
    // Depth Cued keeps the style, checks Wireframe and its own item by the option; Hidden
    // Removed then leaves its mark, every other picture clears it.
    gDepthCuedOn = 1;
    setGraphicStyleChecks(12);
    EXPECT_EQ(gGraphicStyle, 0);
    EXPECT_EQ(checkedItems(), (std::set<int>{1, 12, 20}));
    setGraphicStyleChecks(2);
    EXPECT_EQ(checkedItems(), (std::set<int>{2, 12, 20}));
    setGraphicStyleChecks(5);
    EXPECT_EQ(checkedItems(), (std::set<int>{5, 20}));
}

TEST_F(GraphicMenuTest, PreferenceSwitchesKeepOrRevertTheStyle)
{
    gShadedImageUpdateOn = 0;
    setGraphicStyleChecks(5); // not recorded: the style and checks stay
    EXPECT_EQ(gGraphicStyle, 0);
    EXPECT_EQ(checkedItems(), (std::set<int>{1, 20}));
    gShadedImageUpdateOn = 1;
    setGraphicStyleChecks(5);
    EXPECT_EQ(gGraphicStyle, 2);
    gShadedImageUpdateOn = 0; // the preferences turned it off
    revertUnavailableGraphicStyle();
    EXPECT_EQ(gGraphicStyle, 0);
    EXPECT_EQ(checkedItems(), (std::set<int>{1, 20}));
}

TEST_F(GraphicMenuTest, OptionItemsFlipTheirSwitchesAndChecks)
{
    graphicMenuCommand(21); // Skip Compatibility Check
    EXPECT_EQ(gSkipCompatibilityCheck, 1);
    graphicMenuCommand(20); // Skip Invisible Surface
    EXPECT_EQ(gSkipInvisibleSurface, 0);
    graphicMenuCommand(10); // Perspective
    EXPECT_EQ(gPerspectiveOn, 1);
    EXPECT_EQ(checkedItems(), (std::set<int>{1, 10, 21}));
    resetPerspective();
    resetGraphicMenu();
    EXPECT_EQ(gPerspectiveOn, 0);
    EXPECT_EQ(gSkipInvisibleSurface, 1);
    EXPECT_EQ(gSkipCompatibilityCheck, 0);
    EXPECT_EQ(checkedItems(), (std::set<int>{1, 20}));
    // Items whose pictures or dialogs are not in the program do nothing.
    graphicMenuCommand(2);
    graphicMenuCommand(23);
    EXPECT_EQ(gGraphicStyle, 0);
}

TEST_F(GraphicMenuTest, PresetViewsSetTheThreeAngles)
{
    struct Case {
        int16_t position;
        double angles[3];
    };
    const Case cases[] = {
        {1, {0, 0, 0}},  {3, {90, 0, 0}},       {5, {-90, 180, 0}},     {8, {0, 270, 270}},
        {11, {45, 324.7, 330}}, {18, {225, 35.2, 210}},
    };
    for (const Case& c : cases) {
        applyPresetView(c.position);
        for (int i = 0; i < 3; i++)
            EXPECT_DOUBLE_EQ(gViewAngles[i], c.angles[i]) << "preset " << c.position << " angle " << i;
    }
    // The separator and positions outside the list leave the view as it is.
    applyPresetView(10);
    applyPresetView(19);
    EXPECT_DOUBLE_EQ(gViewAngles[0], 225);
    EXPECT_DOUBLE_EQ(gViewAngles[1], 35.2);
}
