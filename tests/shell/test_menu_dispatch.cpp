// Menu commands reaching the handler of their menu number with the 1-based item
// position: through the popup opened last, through the table when the popup does not
// hold the id, for every item of every menu, for items chosen by the user through the
// frame's bar, and never for run-time items outside their own popup.
#include <vector>

#include <gtest/gtest.h>

#include "app/startup.h"
#include "geometry/grid.h"
#include "interaction/edit_mode.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/menu.h"
#include "platform/message.h"
#include "platform/window.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "support/headless_fixture.h"

namespace {

struct Dispatched {
    int16_t number;   // menu number the handler was called for
    int16_t position; // 1-based item position
    uint8_t fromMenu; // from-menu flag
};
std::vector<Dispatched> gDispatched; // calls of the recording handler, oldest first

void recordMenuCommand(int16_t number, int16_t position, uint8_t fromMenu)
{
    gDispatched.push_back({number, position, fromMenu});
}

MenuHandle gPopupOpenedLast = 0; // the test frame's record of the popup opened last

// A frame procedure that routes menus as the program's frame does: it remembers the
// popup of every popup-opening message and dispatches command ids of 100 and up.
intptr_t routingFrameProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (message == kMsgInitMenuPopup) {
        gPopupOpenedLast = (MenuHandle)wParam;
        return 0;
    }
    if (message == kMsgCommand && platLowWord((intptr_t)wParam) >= 100) {
        dispatchMenuCommand(gPopupOpenedLast, (int32_t)(wParam & 0xFFFF));
        return 0;
    }
    return platDefWindowProc(window, message, wParam, lParam);
}

class MenuDispatchTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        gDispatched.clear();
        gPopupOpenedLast = 0;
        registerTestClass("RoutingFrame", routingFrameProc);
        gFrameWindow = platCreateWindow(0, "RoutingFrame", "Tessaron", kWsOverlappedWindow | kWsVisible,
                                        0, 0, 800, 600, kNoWindow, 0, nullptr);
        gEditionCode = kEditionGeneral;
        buildMenuBar();
        // Every menu number with a row gets the recording handler, and every item is
        // enabled: the menu states are not under test here.
        for (const MenuRecord* record = gMenuTable; record->number != 0; record++) {
            setMenuCommandHandler(record->number, recordMenuCommand);
            enableMenuItemAt(record->handle, 0);
        }
    }
    void TearDown() override
    {
        destroyAllMenus();
        gFrameWindow = kNoWindow;
        HeadlessTest::TearDown();
    }
    static int32_t idAt(int16_t number, int position)
    {
        return platGetMenuItemId(findMenuHandleByNumber(number), position - 1);
    }
    void expectOne(int16_t number, int16_t position)
    {
        ASSERT_EQ(gDispatched.size(), 1u);
        EXPECT_EQ(gDispatched[0].number, number);
        EXPECT_EQ(gDispatched[0].position, position);
        EXPECT_EQ(gDispatched[0].fromMenu, 1);
        gDispatched.clear();
    }
};

TEST_F(MenuDispatchTest, EveryItemOfEveryMenuReachesItsHandler)
{
    // Menus the dispatcher has no handler row for: the interpolation and model-mode menus,
    // the pop-up lists and the submenus no item names.
    const int16_t withoutRow[] = {750, 622, 701, 721, 799, 128, 170, 174};
    for (int16_t number : withoutRow) {
        int hasRow = 1;
        setMenuCommandHandler(number, recordMenuCommand, &hasRow);
        EXPECT_EQ(hasRow, 0) << number;
    }
    for (const MenuRecord* record = gMenuTable; record->number != 0; record++) {
        if (!record->handle)
            continue;
        int hasRow = 0;
        setMenuCommandHandler(record->number, recordMenuCommand, &hasRow);
        int count = platGetMenuItemCount(record->handle);
        for (int i = 0; i < count; i++) {
            int32_t id = platGetMenuItemId(record->handle, i);
            if (id <= 0)
                continue; // separators and items that open a submenu send no command
            gDispatched.clear();
            dispatchMenuCommand(record->handle, id);
            if (!hasRow) {
                EXPECT_TRUE(gDispatched.empty()) << record->number;
                continue;
            }
            ASSERT_EQ(gDispatched.size(), 1u) << record->number << " item " << i + 1;
            EXPECT_EQ(gDispatched[0].number, record->number);
            EXPECT_EQ(gDispatched[0].position, i + 1);
        }
    }
}

TEST_F(MenuDispatchTest, TheTableIsSearchedWhenThePopupLacksTheId)
{
    // File > Save chosen after the Open Recent submenu opened.
    dispatchMenuCommand(findMenuHandleByNumber(209), idAt(401, 7));
    expectOne(401, 7);
    // No popup at all.
    dispatchMenuCommand(0, idAt(404, 22));
    expectOne(404, 22);
    // An id no menu holds does nothing.
    dispatchMenuCommand(gFileMenu, 9999);
    EXPECT_TRUE(gDispatched.empty());
}

TEST_F(MenuDispatchTest, SharedIdsResolveToTheMenuTheUserChoseFrom)
{
    ASSERT_EQ(idAt(610, 2), idAt(611, 2)); // the post-processing menus share their ids
    // Through the popup opened last.
    dispatchMenuCommand(findMenuHandleByNumber(612), idAt(612, 3));
    expectOne(612, 3);
    // With a stale popup, the menu in the bar (610) wins over the copies that are not.
    dispatchMenuCommand(gFileMenu, idAt(610, 12));
    expectOne(610, 12);
    // After the bar's post-processing menu changes, the new one wins.
    removeMenuFromBar(610);
    insertMenuIntoBar(findMenuHandleByNumber(611));
    dispatchMenuCommand(0, idAt(611, 12));
    expectOne(611, 12);
    // Submenu copies: Capture Image of the menu in the bar.
    dispatchMenuCommand(0, platGetMenuItemId(findMenuHandleByNumber(141), 1));
    expectOne(141, 2);
}

TEST_F(MenuDispatchTest, RunTimeItemsAreFoundOnlyInTheirOwnPopup)
{
    appendMenuTextItem(gDivideMenu, "Curve 1");
    appendMenuTextItem(gDivideMenu, "-");
    appendMenuTextItem(gDivideMenu, "Curve 2");
    int32_t second = platGetMenuItemId(gDivideMenu, 2);
    EXPECT_GE(second, kFirstDynamicCommandId);
    dispatchMenuCommand(gDivideMenu, second);
    expectOne(502, 3);
    dispatchMenuCommand(gFileMenu, second);
    EXPECT_TRUE(gDispatched.empty());
}

// The Open Recent submenu exists under both greenhouse File menus; items added to the
// copy in the English menu reach the handler too.
TEST_F(MenuDispatchTest, BothCopiesOfASharedSubmenuDispatch)
{
    destroyAllMenus();
    gEditionCode = kEditionGreenhouse;
    gKoreanTextMode = 0;
    buildGreenhouseMenuBar();
    MenuHandle recent = platGetSubMenu(gFileMenu, 2);
    ASSERT_NE(recent, 0u);
    EXPECT_NE(recent, findMenuHandleByNumber(213)); // the record keeps the Korean menu's copy
    appendMenuTextItem(recent, "house.brm");
    dispatchMenuCommand(recent, platGetMenuItemId(recent, 0));
    expectOne(213, 1);
    gEditionCode = kEditionGeneral;
}

TEST_F(MenuDispatchTest, MenuNumberZeroRunsNoHandler)
{
    MenuHandle foreign = platCreatePopupMenu();
    platAppendMenu(foreign, kMfString, 5000, "Foreign");
    dispatchMenuCommand(foreign, 5000);
    EXPECT_TRUE(gDispatched.empty());
    dispatchMenuItem(0, 1, 1);
    EXPECT_TRUE(gDispatched.empty());
    platDestroyMenu(foreign);
}

TEST_F(MenuDispatchTest, ACommandChosenThroughTheBarReachesItsHandler)
{
    struct Case {
        int16_t number;
        int position;
    };
    const Case cases[] = {{401, 7}, {401, 22}, {402, 1}, {404, 25}, {405, 23}, {503, 31},
                          {504, 16}, {800, 14}, {610, 1}, {920, 5},
                          {194, 2}, {196, 3}, {137, 4}, {131, 2}, {149, 3}};
    for (const Case& c : cases) {
        gDispatched.clear();
        ASSERT_EQ(platHeadlessChooseMenuItem(gFrameWindow, c.number, c.position), 1) << c.number;
        platHeadlessDispatchPending(100);
        ASSERT_EQ(gDispatched.size(), 1u) << c.number << " item " << c.position;
        EXPECT_EQ(gDispatched[0].number, c.number);
        EXPECT_EQ(gDispatched[0].position, c.position);
    }
    // A separator or a submenu item sends nothing.
    EXPECT_EQ(platHeadlessChooseMenuItem(gFrameWindow, 401, 6), 0);
    EXPECT_EQ(platHeadlessChooseMenuItem(gFrameWindow, 401, 4), 0);
}

TEST_F(MenuDispatchTest, AMenuCommandEndsTheElementOrientationDisplay)
{
    gOrientationDisplayKind = 3;
    dispatchMenuItem(0, 1, 1); // not a table menu: only the refreshes run
    EXPECT_EQ(gOrientationDisplayKind, 3);
    dispatchMenuCommand(gEditMenu, idAt(402, 1));
    expectOne(402, 1);
    EXPECT_EQ(gOrientationDisplayKind, 0);
}

TEST_F(MenuDispatchTest, HandlersCanBeReplacedAndCleared)
{
    EXPECT_EQ(setMenuCommandHandler(401, nullptr), recordMenuCommand);
    dispatchMenuItem(401, 7, 1);
    EXPECT_TRUE(gDispatched.empty()); // a row without handler is reached and does nothing
    EXPECT_EQ(setMenuCommandHandler(401, recordMenuCommand), nullptr);
    dispatchMenuItem(401, 7, 0);
    ASSERT_EQ(gDispatched.size(), 1u);
    EXPECT_EQ(gDispatched[0].fromMenu, 0);
}

// The running program: a command chosen through the frame's bar reaches its menu's
// handler, and a function key released in the frame acts through the program's hook.
struct ProgramVisit {
    int step = 0;                 // idle visits so far
    bool dispatched = false;      // the File command reached its handler
    uint8_t subdivisionAfterKey = 0; // the grid subdivision option after F2
};

int driveProgram(void* context)
{
    ProgramVisit* visit = static_cast<ProgramVisit*>(context);
    switch (visit->step++) {
    case 0:
        gDispatched.clear();
        setMenuCommandHandler(401, recordMenuCommand);
        platHeadlessChooseMenuItem(gFrameWindow, 401, 1); // File > New
        return 1;
    case 1:
        visit->dispatched = gDispatched.size() == 1 && gDispatched[0].number == 401 &&
                            gDispatched[0].position == 1;
        platHeadlessKeyStroke(kVkF1 + 1);
        return 1;
    case 2:
        visit->subdivisionAfterKey = gGridSubdivisionOn;
        platPostMessage(gFrameWindow, kMsgClose, 0, 0);
        return 1;
    default:
        return 0;
    }
}

TEST(ProgramMenus, CommandsAndKeysReachThemThroughTheRunningFrame)
{
    ASSERT_EQ(platStartup(kBackendHeadless), 1);
    ProgramVisit visit;
    gGridSubdivisionOn = 0;
    platHeadlessSetIdleHandler(driveProgram, &visit);
    EXPECT_EQ(runApplication(nullptr, nullptr, nullptr, kSwShowNormal), 0);
    EXPECT_TRUE(visit.dispatched);
    EXPECT_EQ(visit.subdivisionAfterKey, 1);
    EXPECT_EQ(gMenuBar, 0u); // the menus went with the shutdown
    platShutdown();
}

} // namespace
