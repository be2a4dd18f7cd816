// Menus as the shell's tables build and change them: items by position (separators
// counted) and by command, the depth-first check by command, enable and check states,
// texts changed in place, insert, remove and delete, submenu ownership, destroy with
// stale handles refused, and the bar set on a frame shrinking its client area.
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/menu.h"
#include "platform/window_dc.h"
#include "support/headless_fixture.h"
#include "window_test_log.h"

namespace {

// File menu: "&New" 101, "&Open" 102, separator, "Open &Recent" (submenu: "a.vnx" 1281,
// "b.vnx" 1282), "&Save" 103.
struct FileMenu {
    MenuHandle file;
    MenuHandle recent;
};

FileMenu buildFileMenu()
{
    FileMenu m;
    m.file = platCreatePopupMenu();
    m.recent = platCreatePopupMenu();
    EXPECT_TRUE(platAppendMenu(m.recent, kMfString, 1281, "a.vnx"));
    EXPECT_TRUE(platAppendMenu(m.recent, kMfString, 1282, "b.vnx"));
    EXPECT_TRUE(platAppendMenu(m.file, kMfString, 101, "&New"));
    EXPECT_TRUE(platAppendMenu(m.file, kMfString, 102, "&Open...\tCtrl+O"));
    EXPECT_TRUE(platAppendMenu(m.file, kMfSeparator, 0, nullptr));
    EXPECT_TRUE(platAppendMenu(m.file, kMfPopup, m.recent, "Open &Recent"));
    EXPECT_TRUE(platAppendMenu(m.file, kMfString, 103, "&Save"));
    return m;
}

std::string itemText(MenuHandle menu, uint32_t item, uint32_t flags)
{
    char buffer[64];
    platGetMenuString(menu, item, buffer, sizeof buffer, flags);
    return buffer;
}

class MenuTest : public HeadlessTest {};

TEST_F(MenuTest, ItemsByPositionAndCommand)
{
    FileMenu m = buildFileMenu();
    EXPECT_EQ(platGetMenuItemCount(m.file), 5);
    const int32_t ids[] = {101, 102, 0, -1, 103};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(platGetMenuItemId(m.file, i), ids[i]) << "position " << i;
    EXPECT_EQ(platGetMenuItemId(m.file, 5), -1);
    EXPECT_EQ(platGetSubMenu(m.file, 3), m.recent);
    EXPECT_EQ(platGetSubMenu(m.file, 4), 0u);
    EXPECT_EQ(itemText(m.file, 1, kMfByPosition), "&Open...\tCtrl+O");
    EXPECT_EQ(itemText(m.file, 1282, kMfByCommand), "b.vnx");   // found in the submenu
    EXPECT_EQ(platGetMenuState(m.file, 2, kMfByPosition), (int)kMfSeparator);
    EXPECT_EQ(platGetMenuState(m.file, 3, kMfByPosition), (int)(kMfPopup | (2 << 8)));
    EXPECT_EQ(platGetMenuState(m.file, 9999, kMfByCommand), -1);

    PlatMenuItemView view;
    ASSERT_TRUE(platHeadlessGetMenuItem(m.file, 4, &view));   // 1-based: the submenu item
    EXPECT_STREQ(view.text, "Open &Recent");
    EXPECT_EQ(view.submenu, m.recent);
    ASSERT_TRUE(platHeadlessGetMenuItem(m.file, 3, &view));
    EXPECT_TRUE(view.separator);
    EXPECT_FALSE(platHeadlessGetMenuItem(m.file, 6, &view));
}

TEST_F(MenuTest, CheckByCommandTakesTheFirstItemDepthFirst)
{
    // The same id in the submenu (which stands before the top-level item) and after it.
    MenuHandle menu = platCreatePopupMenu();
    MenuHandle sub = platCreatePopupMenu();
    ASSERT_TRUE(platAppendMenu(sub, kMfString, 900, "in submenu"));
    ASSERT_TRUE(platAppendMenu(menu, kMfPopup, sub, "Sub"));
    ASSERT_TRUE(platAppendMenu(menu, kMfString, 900, "top level"));

    EXPECT_EQ(platCheckMenuItem(menu, 900, kMfByCommand | kMfChecked), 0);
    EXPECT_EQ(platGetMenuState(sub, 0, kMfByPosition) & kMfChecked, kMfChecked);
    EXPECT_EQ(platGetMenuState(menu, 1, kMfByPosition) & kMfChecked, 0u);
    EXPECT_EQ(platCheckMenuItem(menu, 900, kMfByCommand | kMfUnchecked), (int)kMfChecked);
    EXPECT_EQ(platCheckMenuItem(menu, 1, kMfByPosition | kMfChecked), 0);
    EXPECT_EQ(platGetMenuState(menu, 1, kMfByPosition) & kMfChecked, kMfChecked);
    EXPECT_EQ(platCheckMenuItem(menu, 901, kMfByCommand | kMfChecked), -1);
    EXPECT_EQ(platCheckMenuItem(menu, 7, kMfByPosition | kMfChecked), -1);
}

TEST_F(MenuTest, EnableAndGrayByPosition)
{
    FileMenu m = buildFileMenu();
    EXPECT_EQ(platEnableMenuItem(m.file, 4, kMfByPosition | kMfGrayed), 0);
    EXPECT_EQ(platEnableMenuItem(m.file, 4, kMfByPosition | kMfEnabled), (int)kMfGrayed);
    EXPECT_EQ(platEnableMenuItem(m.file, 0, kMfByPosition | kMfDisabled), 0);
    PlatMenuItemView view;
    ASSERT_TRUE(platHeadlessGetMenuItem(m.file, 1, &view));
    EXPECT_FALSE(view.enabled);
    ASSERT_TRUE(platHeadlessGetMenuItem(m.file, 5, &view));
    EXPECT_TRUE(view.enabled);
    EXPECT_EQ(platEnableMenuItem(m.file, 5, kMfByPosition | kMfGrayed), -1);
}

TEST_F(MenuTest, TextChangesKeepIdAndSubmenu)
{
    FileMenu m = buildFileMenu();
    ASSERT_TRUE(platSetMenuItemText(m.file, 4, kMfByPosition, "&Enregistrer"));
    EXPECT_EQ(platGetMenuItemId(m.file, 4), 103);
    ASSERT_TRUE(platSetMenuItemText(m.file, 3, kMfByPosition, "R&ecent"));
    EXPECT_EQ(platGetSubMenu(m.file, 3), m.recent);
    EXPECT_EQ(itemText(m.file, 3, kMfByPosition), "R&ecent");
    EXPECT_FALSE(platSetMenuItemText(m.file, 2, kMfByPosition, "not a separator"));

    // Modify replaces the whole item; keeping the submenu handle keeps the submenu.
    ASSERT_TRUE(platModifyMenu(m.file, 3, kMfByPosition | kMfPopup, m.recent, "Recent"));
    EXPECT_TRUE(platIsMenu(m.recent));
    ASSERT_TRUE(platModifyMenu(m.file, 103, kMfByCommand | kMfString, 104, "Save &As"));
    EXPECT_EQ(platGetMenuItemId(m.file, 4), 104);
    // Replacing a submenu item by a plain one destroys the submenu.
    ASSERT_TRUE(platModifyMenu(m.file, 3, kMfByPosition | kMfString, 105, "Plain"));
    EXPECT_FALSE(platIsMenu(m.recent));
}

TEST_F(MenuTest, InsertRemoveDeleteAndDestroy)
{
    FileMenu m = buildFileMenu();
    MenuHandle bar = platCreateMenu();
    MenuHandle help = platCreatePopupMenu();
    ASSERT_TRUE(platAppendMenu(bar, kMfPopup, m.file, "File"));
    ASSERT_TRUE(platAppendMenu(bar, kMfPopup, help, "Help"));
    // A mode menu goes in before Help; a position past the end appends.
    MenuHandle line = platCreatePopupMenu();
    ASSERT_TRUE(platInsertMenu(bar, 1, kMfByPosition | kMfPopup, line, "Line"));
    EXPECT_EQ(platGetSubMenu(bar, 1), line);
    EXPECT_EQ(platGetSubMenu(bar, 2), help);
    ASSERT_TRUE(platInsertMenu(bar, 99, kMfByPosition | kMfString, 5, "End"));
    EXPECT_EQ(platGetMenuItemId(bar, 3), 5);
    // Insert by command goes before that item, in the menu that holds it.
    ASSERT_TRUE(platInsertMenu(bar, 103, kMfByCommand | kMfString, 110, "Save &All"));
    EXPECT_EQ(platGetMenuItemId(m.file, 4), 110);
    EXPECT_EQ(platGetMenuItemId(m.file, 5), 103);

    // Remove keeps the submenu alive and free to be placed again; delete destroys it.
    ASSERT_TRUE(platRemoveMenu(bar, 1, kMfByPosition));
    EXPECT_TRUE(platIsMenu(line));
    EXPECT_EQ(platGetSubMenu(bar, 1), help);
    ASSERT_TRUE(platInsertMenu(bar, 1, kMfByPosition | kMfPopup, line, "Line"));
    ASSERT_TRUE(platDeleteMenu(bar, 1, kMfByPosition));
    EXPECT_FALSE(platIsMenu(line));
    EXPECT_FALSE(platRemoveMenu(bar, 9, kMfByPosition));

    // Destroying the bar destroys its menus; the stale handles are refused, also after
    // their slots are used again.
    ASSERT_TRUE(platDestroyMenu(bar));
    EXPECT_FALSE(platIsMenu(m.file));
    EXPECT_FALSE(platIsMenu(m.recent));
    EXPECT_EQ(platGetMenuItemCount(m.file), -1);
    MenuHandle reused = platCreatePopupMenu();
    EXPECT_NE(reused, m.file);
    EXPECT_FALSE(platAppendMenu(m.file, kMfString, 1, "x"));
    EXPECT_FALSE(platDestroyMenu(m.file));
}

TEST_F(MenuTest, SubmenuBelongsToOneMenuAndNoLoops)
{
    MenuHandle a = platCreatePopupMenu();
    MenuHandle b = platCreatePopupMenu();
    MenuHandle shared = platCreatePopupMenu();
    ASSERT_TRUE(platAppendMenu(a, kMfPopup, shared, "Capture"));
    EXPECT_FALSE(platAppendMenu(b, kMfPopup, shared, "Capture"));   // a copy is needed
    EXPECT_FALSE(platAppendMenu(shared, kMfPopup, a, "Loop"));
    EXPECT_FALSE(platAppendMenu(a, kMfPopup, a, "Self"));
    EXPECT_FALSE(platAppendMenu(a, kMfPopup, 12345, "Bad"));
    // Destroying a submenu alone leaves its item as a plain one.
    ASSERT_TRUE(platDestroyMenu(shared));
    EXPECT_EQ(platGetSubMenu(a, 0), 0u);
    EXPECT_EQ(platGetMenuItemCount(a), 1);
}

TEST_F(MenuTest, NumbersFindMenusForTheDriver)
{
    FileMenu m = buildFileMenu();
    MenuHandle bar = platCreateMenu();
    ASSERT_TRUE(platAppendMenu(bar, kMfPopup, m.file, "File"));
    ASSERT_TRUE(platSetMenuNumber(m.file, 401));
    ASSERT_TRUE(platSetMenuNumber(m.recent, 209));
    MenuHandle loose = platCreatePopupMenu();
    ASSERT_TRUE(platSetMenuNumber(loose, 209));   // same number outside the bar
    EXPECT_EQ(platGetMenuNumber(m.file), 401);

    registerTestClass("MenuFrame", loggingProc);
    WindowHandle frame = platCreateWindow(0, "MenuFrame", "Tessaron", kWsOverlappedWindow,
                                          0, 0, 400, 300, kNoWindow, 0, nullptr);
    ASSERT_TRUE(platSetMenu(frame, bar));
    EXPECT_EQ(platHeadlessFindMenu(frame, 209), m.recent);   // the bar's copy first
    EXPECT_EQ(platHeadlessFindMenu(kNoWindow, 209), m.recent);
    ASSERT_TRUE(platDestroyMenu(m.recent));
    EXPECT_EQ(platHeadlessFindMenu(frame, 209), loose);
    EXPECT_EQ(platHeadlessFindMenu(frame, 777), 0u);
}

TEST_F(MenuTest, BarOnFrameTakesARowAndIsDrawn)
{
    registerTestClass("MenuFrame", loggingProc);
    WindowHandle frame = platCreateWindow(0, "MenuFrame", "Tessaron", kWsOverlappedWindow | kWsVisible,
                                          10, 10, 500, 300, kNoWindow, 0, nullptr);
    PlatRect before, after;
    ASSERT_TRUE(platGetClientRect(frame, &before));
    FileMenu m = buildFileMenu();
    MenuHandle bar = platCreateMenu();
    MenuHandle view = platCreatePopupMenu();
    ASSERT_TRUE(platAppendMenu(bar, kMfPopup, m.file, "File"));
    ASSERT_TRUE(platAppendMenu(bar, kMfPopup, view, "View"));
    ASSERT_TRUE(platAppendMenu(bar, kMfString | kMfGrayed, 5, "Solve"));
    messageLog().clear();
    ASSERT_TRUE(platSetMenu(frame, bar));
    ASSERT_TRUE(platGetClientRect(frame, &after));
    EXPECT_EQ(before.bottom - after.bottom, 20);
    EXPECT_EQ(platGetMenu(frame), bar);
    EXPECT_EQ(countLogged(kMsgSize, frame), 1);
    // The bar cannot be a submenu or a second window's bar while it is set.
    MenuHandle other = platCreatePopupMenu();
    EXPECT_FALSE(platAppendMenu(other, kMfPopup, bar, "Bar"));
    WindowHandle second = platCreateWindow(0, "MenuFrame", "Second", kWsOverlappedWindow,
                                           0, 0, 300, 200, kNoWindow, 0, nullptr);
    EXPECT_FALSE(platSetMenu(second, bar));

    // Titles lie left to right in the bar row, just above the client area.
    PlatRect file, viewTitle;
    ASSERT_TRUE(platGetMenuBarItemRect(frame, 0, &file));
    ASSERT_TRUE(platGetMenuBarItemRect(frame, 1, &viewTitle));
    PlatPoint origin = {0, 0};
    platClientToScreen(frame, &origin);
    EXPECT_EQ(file.bottom, origin.y);
    EXPECT_EQ(file.top, origin.y - 20);
    EXPECT_EQ(viewTitle.left, file.right);
    EXPECT_GT(file.right - file.left, 14);
    EXPECT_FALSE(platGetMenuBarItemRect(frame, 3, &file));

    // The row is drawn: it is not all one colour (titles are written on it).
    PlatImage* surface = nullptr;
    PlatRect clientIn, windowIn;
    ASSERT_TRUE(platGetWindowSurface(frame, &surface, &clientIn, &windowIn));
    int32_t row = clientIn.top - 10;
    uint32_t first = surface->pixels[row * surface->stride + clientIn.left + 2];
    int differing = 0;
    for (int32_t x = clientIn.left; x < clientIn.left + 100; x++)
        differing += surface->pixels[row * surface->stride + x] != first;
    EXPECT_GT(differing, 0);
    const char* home = getenv("TESSARON_HOME");
    if (home)
        platWriteWindowPng(frame, (std::string(home) + "/menu_bar.png").c_str(), 1);
    platWriteWindowPng(frame, "/tmp/tessaron-pictures/menu_bar.png", 1);

    // Taking the bar away gives the row back; destroying a set bar takes it off too.
    ASSERT_TRUE(platSetMenu(frame, 0));
    ASSERT_TRUE(platGetClientRect(frame, &after));
    EXPECT_EQ(after.bottom, before.bottom);
    ASSERT_TRUE(platSetMenu(frame, bar));
    ASSERT_TRUE(platDestroyMenu(bar));
    EXPECT_EQ(platGetMenu(frame), 0u);
    ASSERT_TRUE(platGetClientRect(frame, &after));
    EXPECT_EQ(after.bottom, before.bottom);
}

} // namespace
