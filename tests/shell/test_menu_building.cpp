// The frame's menu bar of each module built from the static menu table, the handle slots
// that follow the menus in the bar, the bar operations of the modes, and the item
// operations by 1-based position (separators counted, 0 or less meaning every item).
#include <string>

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "app/startup.h"
#include "support/headless_fixture.h"

namespace {

intptr_t plainFrameProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return platDefWindowProc(window, message, wParam, lParam);
}

class MenuBarTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        registerTestClass("MenuBarFrame", plainFrameProc);
        gFrameWindow = platCreateWindow(0, "MenuBarFrame", "Tessaron", kWsOverlappedWindow | kWsVisible,
                                        0, 0, 800, 600, kNoWindow, 0, nullptr);
        ASSERT_NE(gFrameWindow, kNoWindow);
    }
    void TearDown() override
    {
        destroyAllMenus();
        gEditionCode = kEditionGeneral;
        gFrameWindow = kNoWindow;
        HeadlessTest::TearDown();
    }
    // Titles of the menu bar, joined by "|".
    static std::string barTitles()
    {
        MenuHandle bar = gMenuBar;
        std::string titles;
        for (int i = 0; i < platGetMenuItemCount(bar); i++) {
            char text[64];
            platGetMenuString(bar, (uint32_t)i, text, sizeof text, kMfByPosition);
            titles += (i ? "|" : "") + std::string(text);
        }
        return titles;
    }
    // Menu numbers of the bar's menus, joined by ",".
    static std::string barNumbers()
    {
        MenuHandle bar = gMenuBar;
        std::string numbers;
        for (int i = 0; i < platGetMenuItemCount(bar); i++)
            numbers += (i ? "," : "") + std::to_string(findMenuNumberByHandle(platGetSubMenu(bar, i)));
        return numbers;
    }
};

TEST_F(MenuBarTest, EachModuleGetsItsBar)
{
    struct Case {
        int16_t edition;
        const char* numbers;
    };
    const Case cases[] = {
        {kEditionGeneral, "401,402,404,405,502,503,504,800,610,920"},
        {kEditionFluid, "401,402,404,405,502,503,505,800,610,920"},
        {kEditionUnsaturatedFlow, "401,402,404,405,502,503,504,800,610,926"},
        {kEditionGeotechnical, "401,402,404,405,502,503,504,899,610,920"},
        {kEditionProcessorOnly, "401,402,404,405,502,503,504,800,610,920"},
    };
    for (const Case& c : cases) {
        gEditionCode = c.edition;
        buildMenuBar();
        EXPECT_EQ(platGetMenu(gFrameWindow), gMenuBar);
        EXPECT_EQ(barTitles(), "File|Edit|View|Render|Divide|Mesh|Assign|Solve|Postpro|Help") << c.edition;
        EXPECT_EQ(barNumbers(), c.numbers) << c.edition;
        EXPECT_EQ(gPostprocessMenuNumber, 610);
        EXPECT_EQ(gDiagramMenuNumber, 0);
        destroyAllMenus();
        EXPECT_EQ(gFileMenu, 0u);
    }
}

TEST_F(MenuBarTest, GreenhouseBarUsesTheEnglishOrKoreanCopies)
{
    gEditionCode = kEditionGreenhouse;
    gKoreanTextMode = 0;
    buildGreenhouseMenuBar();
    EXPECT_EQ(platGetMenu(gFrameWindow), gMenuBar);
    EXPECT_EQ(barTitles(), "File|View|Graphic|Solve|Diagram|3D Data|Help");
    EXPECT_EQ(barNumbers(), "906,907,929,908,909,620,927");
    EXPECT_EQ(getSubmenuSlot(1139), findMenuHandleByNumber(1139));
    destroyAllMenus();

    // The module's default. The Korean bar is checked off the frame: drawing Hangul
    // titles would pull the system's font fallback into a headless test.
    gKoreanTextMode = 1;
    WindowHandle frame = gFrameWindow;
    gFrameWindow = kNoWindow;
    buildGreenhouseMenuBar();
    gFrameWindow = frame;
    EXPECT_EQ(barTitles(), "파일|보기|그랙픽|해석|다이아그램|3D 데이터|도움");
    EXPECT_EQ(barNumbers(), "916,917,930,918,919,621,928");
    EXPECT_EQ(gDiagramMenuNumber, 919);
    EXPECT_EQ(gPostprocessMenuNumber, 621);
    // No results yet: every 3D Data item is disabled.
    PlatMenuItemView view;
    for (int position = 1; position <= 9; position++) {
        ASSERT_TRUE(platHeadlessGetMenuItem(gCurrentPostprocessMenu, position, &view));
        EXPECT_FALSE(view.enabled) << position;
    }
    ASSERT_TRUE(platHeadlessGetMenuItem(gViewMenu, 10, &view));
    EXPECT_TRUE(view.checked); // Virtual Trackball is on at start
    ASSERT_TRUE(platHeadlessGetMenuItem(gViewMenu, 11, &view));
    EXPECT_FALSE(view.checked);
    // The general bar's slots stay empty; the kept submenus and the Korean ones are set.
    EXPECT_EQ(gEditMenu, 0u);
    EXPECT_EQ(gAssignMenu, 0u);
    EXPECT_EQ(gMeshMenu, 0u);
    EXPECT_EQ(getSubmenuSlot(511), 0u);
    EXPECT_NE(getSubmenuSlot(139), 0u);
    EXPECT_EQ(getSubmenuSlot(941), findMenuHandleByNumber(942));
    EXPECT_EQ(getMenuHandle(1141), findMenuHandleByNumber(2141));
    EXPECT_EQ(getMenuHandle(909), findMenuHandleByNumber(919));
    EXPECT_EQ(getMenuHandle(927), gHelpMenu);
    // Item texts given in several languages take the Korean one in this module.
    EXPECT_TRUE(setMenuItemTextByLanguage(gHelpMenu, 2, "About Brenlow", "Brenlow 정보", nullptr, nullptr));
    ASSERT_TRUE(platHeadlessGetMenuItem(gHelpMenu, 2, &view));
    EXPECT_STREQ(view.text, "Brenlow 정보");
    gKoreanTextMode = 0;
}

TEST_F(MenuBarTest, SlotsFollowTheMenusInTheBar)
{
    gEditionCode = kEditionGeneral;
    buildMenuBar();
    EXPECT_EQ(getMenuHandle(401), gFileMenu);
    EXPECT_EQ(getMenuHandle(916), gFileMenu);
    EXPECT_EQ(getMenuHandle(611), findMenuHandleByNumber(611));
    EXPECT_EQ(getMenuHandle(617), findMenuHandleByNumber(617));
    EXPECT_EQ(getMenuHandle(0), 0u);
    EXPECT_EQ(getMenuHandle(-5), 0u);
    // A mode menu has a table handle but no slot of getMenuHandle.
    EXPECT_EQ(getMenuHandle(511), 0u);
    EXPECT_NE(getTableMenuHandle(511), 0u);
    EXPECT_EQ(getTableMenuHandleNamed(511, "Line"), getTableMenuHandle(511));
    EXPECT_EQ(getSubmenuSlot(511), getTableMenuHandle(511));
    EXPECT_EQ(findMenuHandleByNumber(12345), 0u);
    EXPECT_EQ(findMenuNumberByHandle(0), 0);
    EXPECT_STREQ(getMenuTitleByHandle(gFileMenu), "&File");
    MenuRecord record;
    copyMenuRecordByHandle(&record, gMeshMenu);
    EXPECT_EQ(record.number, 503);
    copyMenuRecordByHandle(&record, 0xDEAD);
    EXPECT_EQ(record.number, 0); // the terminator
    // "&Save" is the seventh item of File, the separator before it counted.
    EXPECT_EQ(findMenuItemPosition(gFileMenu, gMenuTable[0].items[6].commandId), 6);
    EXPECT_EQ(findMenuItemPosition(gFileMenu, 99999), -1);
    EXPECT_EQ(findSubmenuPosition(gFileMenu, findMenuHandleByNumber(194)), 3);
}

TEST_F(MenuBarTest, ModesInsertAndRemoveTheirMenus)
{
    gEditionCode = kEditionGeneral;
    buildMenuBar();
    MenuHandle line = getTableMenuHandle(511);
    ASSERT_TRUE(insertMenuIntoBar(line));
    EXPECT_EQ(barNumbers(), "401,402,404,405,502,503,504,800,610,511,920"); // before Help
    ASSERT_TRUE(insertMenuIntoBarBefore(getTableMenuHandle(631), 610));
    EXPECT_EQ(barNumbers(), "401,402,404,405,502,503,504,800,631,610,511,920");
    EXPECT_EQ(barTitles(), "File|Edit|View|Render|Divide|Mesh|Assign|Solve|Clipping|Postpro|Line|Help");
    EXPECT_TRUE(removeMenuFromBar(511));
    EXPECT_TRUE(removeMenuFromBar(631));
    EXPECT_FALSE(removeMenuFromBar(631)); // no longer in the bar
    EXPECT_EQ(barNumbers(), "401,402,404,405,502,503,504,800,610,920");
    EXPECT_TRUE(platIsMenu(line)); // taken out, not destroyed
    ASSERT_TRUE(appendMenuToBar(getTableMenuHandle(632)));
    EXPECT_EQ(barTitles(), "File|Edit|View|Render|Divide|Mesh|Assign|Solve|Postpro|Help|Cross");
    // Without Help in the bar the insert appends.
    removeMenuFromBar(920);
    insertMenuIntoBar(getTableMenuHandle(633));
    EXPECT_EQ(barNumbers(), "401,402,404,405,502,503,504,800,610,632,633");
    EXPECT_EQ(insertMenuIntoBar(0), 0);
}

TEST_F(MenuBarTest, ItemOperationsAddressItemsByPosition)
{
    gEditionCode = kEditionGeneral;
    buildMenuBar();
    PlatMenuItemView view;
    // 0 or less acts on every item.
    EXPECT_EQ(disableMenuItemAt(gSolveMenu, -1), 14);
    for (int position = 1; position <= 14; position++) {
        platHeadlessGetMenuItem(gSolveMenu, position, &view);
        EXPECT_FALSE(view.enabled) << position;
    }
    EXPECT_EQ(enableMenuItemAt(gSolveMenu, 0), 14);
    disableMenuItemRange(gSolveMenu, 4, 6);
    for (int position = 1; position <= 14; position++) {
        platHeadlessGetMenuItem(gSolveMenu, position, &view);
        EXPECT_EQ(view.enabled != 0, position < 4 || position > 6) << position;
    }
    enableMenuItemRange(gSolveMenu, 1, 20); // past the end changes nothing more
    platHeadlessGetMenuItem(gSolveMenu, 5, &view);
    EXPECT_TRUE(view.enabled);
    EXPECT_EQ(disableMenuItemAt(gSolveMenu, 15), 0);

    EXPECT_TRUE(checkMenuItemAt(gSolveMenu, 13, 1));
    platHeadlessGetMenuItem(gSolveMenu, 13, &view);
    EXPECT_TRUE(view.checked);
    checkMenuItemAt(gSolveMenu, 13, 0);
    platHeadlessGetMenuItem(gSolveMenu, 13, &view);
    EXPECT_FALSE(view.checked);

    // A new text keeps the item's command id, or its submenu.
    int32_t saveId = platGetMenuItemId(gFileMenu, 6);
    EXPECT_TRUE(setMenuItemTextAt(gFileMenu, 7, "&Save Model"));
    platHeadlessGetMenuItem(gFileMenu, 7, &view);
    EXPECT_STREQ(view.text, "&Save Model");
    EXPECT_EQ(view.id, saveId);
    EXPECT_TRUE(setMenuItemTextByLanguage(gFileMenu, 4, "Import From", "가져오기", nullptr, nullptr));
    platHeadlessGetMenuItem(gFileMenu, 4, &view);
    EXPECT_STREQ(view.text, "Import From");
    EXPECT_EQ(platGetMenuNumber(view.submenu), 194);
    EXPECT_FALSE(setMenuItemTextAt(gFileMenu, 23, "past the end"));

    // A null menu does nothing.
    EXPECT_EQ(enableMenuItemAt(0, 0), 0);
    EXPECT_EQ(checkMenuItemAt(0, 1, 1), 0);
    EXPECT_EQ(setMenuItemTextAt(0, 1, "x"), 0);
    EXPECT_EQ(appendMenuTextItem(0, "x"), 0);
    EXPECT_EQ(deleteAllMenuItems(0), 0);
}

TEST_F(MenuBarTest, RunTimeItemsTakeDynamicIds)
{
    gEditionCode = kEditionGeneral;
    buildMenuBar();
    // Divide has no items of its own: the bar's build appends its 22 items from the division
    // lists, with ids from 10001 on (separators take none).
    ASSERT_EQ(platGetMenuItemCount(gDivideMenu), 22);
    EXPECT_EQ(platGetMenuItemId(gDivideMenu, 0), kFirstDynamicCommandId);
    EXPECT_EQ(platGetMenuItemId(gDivideMenu, 1), 0);
    EXPECT_EQ(platGetMenuItemId(gDivideMenu, 2), kFirstDynamicCommandId + 1);
    const int32_t used = gNextDynamicCommandId;
    EXPECT_EQ(deleteAllMenuItems(gDivideMenu), 22);
    EXPECT_TRUE(appendMenuTextItem(gDivideMenu, "Curve 1"));
    EXPECT_TRUE(appendMenuTextItem(gDivideMenu, "-"));
    EXPECT_TRUE(appendMenuTextByLanguage(gDivideMenu, "Curve 2", "곡선 2", nullptr, nullptr));
    EXPECT_TRUE(appendMenuSeparator(gDivideMenu));
    EXPECT_EQ(platGetMenuItemCount(gDivideMenu), 4);
    EXPECT_EQ(platGetMenuItemId(gDivideMenu, 0), used + 1);
    EXPECT_EQ(platGetMenuItemId(gDivideMenu, 1), 0);
    EXPECT_EQ(platGetMenuItemId(gDivideMenu, 2), used + 2);
    PlatMenuItemView view;
    platHeadlessGetMenuItem(gDivideMenu, 3, &view);
    EXPECT_STREQ(view.text, "Curve 2");
    EXPECT_EQ(deleteAllMenuItems(gDivideMenu), 4);
    EXPECT_EQ(platGetMenuItemCount(gDivideMenu), 0);
    // The counter is never reset.
    appendMenuTextItem(gDivideMenu, "Curve 3");
    EXPECT_EQ(platGetMenuItemId(gDivideMenu, 0), used + 3);
}

TEST_F(MenuBarTest, ShutdownDestroysEveryMenu)
{
    gEditionCode = kEditionGeneral;
    buildMenuBar();
    MenuHandle file = gFileMenu, line = getTableMenuHandle(511), list = getTableMenuHandle(701);
    MenuHandle recent = findMenuHandleByNumber(209);
    ASSERT_TRUE(platIsMenu(line));
    ASSERT_TRUE(platIsMenu(list));
    destroyAllMenus();
    EXPECT_FALSE(platIsMenu(file));
    EXPECT_FALSE(platIsMenu(recent));
    EXPECT_FALSE(platIsMenu(line));
    EXPECT_FALSE(platIsMenu(list));
    EXPECT_EQ(platGetMenu(gFrameWindow), 0u);
    EXPECT_EQ(findMenuHandleByNumber(401), 0u);
    EXPECT_EQ(getSubmenuSlot(129), 0u);
}

} // namespace
