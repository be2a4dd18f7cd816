// Building the program's menus from the static menu table: every table menu made into a
// platform menu, the frame's menu bar of the module with its handle slots, the look-ups
// between menu numbers, handles and records, and the release of every menu at shutdown.
// Called once from the start-up of the frame window, and by every Part that addresses a
// menu by its number.
#include <cstring>

#include "core/services.h"
#include "platform/menu.h"
#include "shell/menus.h"
#include "shell/shell.h"

// ==== Globals =============================================================================

int16_t gMenuCount = 0;                 // records of gMenuTable before the terminator
int32_t gNextDynamicCommandId = 10000;  // last id handed to a run-time item; never reset

MenuHandle gMenuBar = 0;                // the frame's menu bar
MenuHandle gFileMenu = 0;               // File in the bar
MenuHandle gEditMenu = 0;               // Edit in the bar
MenuHandle gViewMenu = 0;               // View in the bar
MenuHandle gGraphicMenu = 0;            // Render / Graphic in the bar
MenuHandle gDivideMenu = 0;             // Divide in the bar
MenuHandle gMeshMenu = 0;               // Mesh in the bar
MenuHandle gAssignMenu = 0;             // Assign in the bar
MenuHandle gSolveMenu = 0;              // Solve in the bar
MenuHandle gHelpMenu = 0;               // Help in the bar
MenuHandle gPostprocessMenus[3] = {0, 0, 0};        // 610, 611, 612
MenuHandle gCurrentPostprocessMenu = 0; // the post-processing or 3D Data menu in the bar
int16_t gPostprocessMenuNumber = 0;     // its menu number
MenuHandle gDiagramMenus[7] = {0, 0, 0, 0, 0, 0, 0}; // 613 to 619
MenuHandle gCurrentDiagramMenu = 0;     // the diagram menu in the bar; 0 none
int16_t gDiagramMenuNumber = 0;         // its number; 0 none

// Submenus and mode menus that commands address directly, each by its table number.
static const int16_t kSubmenuSlotNumbers[] = {
    129, 131, 132, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 149, 150, 152, 153,
    154, 160, 163, 164, 165, 166, 167, 168, 169, 170, 172, 173, 175, 176, 177, 178, 181,
    182, 192, 193, 194, 196, 198, 199, 201, 202, 203, 204, 205, 206, 207, 208, 511, 512,
    515, 516, 517, 518, 519, 521, 522, 631, 632, 633, 634, 750, 752, 896, 898, 1411,
};
const int kSubmenuSlotCount = (int)(sizeof kSubmenuSlotNumbers / sizeof kSubmenuSlotNumbers[0]);
static MenuHandle gSubmenuSlots[kSubmenuSlotCount]; // handles of kSubmenuSlotNumbers; 0 until built

// The greenhouse module's extra submenus, by English and Korean number.
struct GreenhouseSlot {
    int16_t english;   // number of the English copy
    int16_t korean;    // number of the Korean copy
    MenuHandle handle; // the copy in use; 0 outside the greenhouse module
};
static GreenhouseSlot gGreenhouseSlots[] = {
    {1135, 2135, 0}, // Set Custom View
    {1136, 2136, 0}, // Get Custom View
    {1138, 2138, 0}, // Get Preset View
    {941, 942, 0},   // Hide
    {1141, 2141, 0}, // Clipping Plane
    {1142, 2142, 0}, // Frame Model Display
    {1143, 2143, 0}, // Solid Ground Model
    {1139, 2139, 0}, // Attribute Assignment
    {1144, 2144, 0}, // Show Number
    {214, 215, 0},   // Save As Excel File
};
const int kGreenhouseSlotCount = (int)(sizeof gGreenhouseSlots / sizeof gGreenhouseSlots[0]);

// ==== Building ============================================================================

// Appends the items of a record to a menu, one level only: an item that names a submenu
// gets a new popup built from the first kind -1 record of that number (the record keeps
// the handle of the last one built); with `followSubmenus` off such items go in as plain
// items. An item whose submenu number names no kind -1 record is left out.
static void appendRecordItems(MenuHandle menu, const MenuItemRecord* items, bool followSubmenus)
{
    for (const MenuItemRecord* item = items; item->flags != kMenuListEnd; item++) {
        if (item->submenuNumber == 0 || !followSubmenus) {
            if (item->flags == kMenuItemSeparator)
                platAppendMenu(menu, kMfSeparator, 0, "");
            else
                platAppendMenu(menu, kMfString | (uint32_t)item->flags, (uintptr_t)item->commandId,
                               item->text);
            continue;
        }
        MenuRecord* sub = nullptr;
        for (MenuRecord* record = gMenuTable; record->number != 0; record++) {
            if (record->kind == kMenuKindSubmenu && record->number == item->submenuNumber) {
                sub = record;
                break;
            }
        }
        if (!sub)
            continue;
        MenuHandle popup = platCreatePopupMenu();
        platSetMenuNumber(popup, sub->number);
        appendRecordItems(popup, sub->items, false);
        sub->handle = popup;
        platAppendMenu(menu, kMfPopup, popup, item->text);
    }
}

void buildMenusFromTables()
{
    int count = 0;
    while (gMenuTable[count].number != 0)
        count++;
    gMenuCount = (int16_t)count;
    for (int i = 0; i < count; i++) {
        MenuRecord* record = &gMenuTable[i];
        if (record->kind == kMenuKindSubmenu)
            continue;
        MenuHandle menu = platCreatePopupMenu();
        platSetMenuNumber(menu, record->number);
        appendRecordItems(menu, record->items, true);
        record->handle = menu;
    }
}

// Clears every handle slot (bar menus, post-processing and diagram menus, submenus).
static void clearMenuSlots()
{
    gFileMenu = gEditMenu = gViewMenu = gGraphicMenu = 0;
    gDivideMenu = gMeshMenu = gAssignMenu = gSolveMenu = gHelpMenu = 0;
    for (MenuHandle& handle : gPostprocessMenus)
        handle = 0;
    for (MenuHandle& handle : gDiagramMenus)
        handle = 0;
    gCurrentPostprocessMenu = gCurrentDiagramMenu = 0;
    gPostprocessMenuNumber = gDiagramMenuNumber = 0;
    for (MenuHandle& handle : gSubmenuSlots)
        handle = 0;
    for (GreenhouseSlot& slot : gGreenhouseSlots)
        slot.handle = 0;
}

// Fills the submenu slots from the table handles.
static void fillSubmenuSlots()
{
    for (int i = 0; i < kSubmenuSlotCount; i++)
        gSubmenuSlots[i] = findMenuHandleByNumber(kSubmenuSlotNumbers[i]);
}

// Appends a built menu to the bar under the given title.
static void appendToBar(MenuHandle menu, const char* title)
{
    if (menu)
        platAppendMenu(gMenuBar, kMfPopup, menu, title);
}

// The frame menu bar of every module but the greenhouse one: File, Edit, View, Render,
// Divide, Mesh, Assign, Solve, Postpro and Help. The Divide menu gets its items from the
// division lists; the model menus start disabled (no document yet) and follow the
// document from then on.
void buildMenuBar()
{
    gMenuBar = platCreateMenu();
    buildMenusFromTables();
    clearMenuSlots();

    gFileMenu = findMenuHandleByNumber(kMenuFile);
    gViewMenu = findMenuHandleByNumber(kMenuView);
    gEditMenu = findMenuHandleByNumber(kMenuEdit);
    gAssignMenu = findMenuHandleByNumber(isFluidEdition() ? kMenuAssignFluid : kMenuAssign);
    gGraphicMenu = findMenuHandleByNumber(kMenuGraphic);
    gHelpMenu = findMenuHandleByNumber(isUnsaturatedFlowEdition() ? kMenuHelpUnsaturatedFlow : kMenuHelp);
    for (int i = 0; i < 3; i++)
        gPostprocessMenus[i] = findMenuHandleByNumber((int16_t)(kMenuPostprocessFirst + i));
    gCurrentPostprocessMenu = gPostprocessMenus[0];
    gPostprocessMenuNumber = kMenuPostprocessFirst;
    for (int i = 0; i < 7; i++)
        gDiagramMenus[i] = findMenuHandleByNumber((int16_t)(kMenuDiagramFirst + i));
    gDiagramMenuNumber = 0;
    gDivideMenu = findMenuHandleByNumber(kMenuDivide);
    gMeshMenu = findMenuHandleByNumber(kMenuMesh);
    gSolveMenu = findMenuHandleByNumber(isGeotechnicalEdition() ? kMenuSolveGeotech : kMenuSolve);
    fillSubmenuSlots();

    appendToBar(gFileMenu, "File");
    appendToBar(gEditMenu, "Edit");
    appendToBar(gViewMenu, "View");
    appendToBar(gGraphicMenu, "Render");
    appendToBar(gDivideMenu, "Divide");
    appendToBar(gMeshMenu, "Mesh");
    appendToBar(gAssignMenu, "Assign");
    appendToBar(gSolveMenu, "Solve");
    appendToBar(gCurrentPostprocessMenu, "Postpro");
    appendToBar(gHelpMenu, "Help");
    if (gFrameWindow != kNoWindow)
        platSetMenu(gFrameWindow, gMenuBar);
    armMenuBar(false);
}

// The greenhouse module's bar: File, View, Graphic, Solve, Diagram, 3D Data and Help, in
// Korean or English copies by the Korean text mode.
void buildGreenhouseMenuBar()
{
    gMenuBar = platCreateMenu();
    buildMenusFromTables();
    clearMenuSlots();

    const bool korean = gKoreanTextMode != 0;
    gFileMenu = findMenuHandleByNumber(korean ? 916 : 906);
    gViewMenu = findMenuHandleByNumber(korean ? 917 : 907);
    gGraphicMenu = findMenuHandleByNumber(korean ? 930 : 929);
    gSolveMenu = findMenuHandleByNumber(korean ? 918 : 908);
    gDiagramMenuNumber = korean ? 919 : 909;
    gDiagramMenus[2] = findMenuHandleByNumber(gDiagramMenuNumber);
    gCurrentDiagramMenu = gDiagramMenus[2];
    gHelpMenu = findMenuHandleByNumber(korean ? 928 : 927);
    gPostprocessMenuNumber = korean ? 621 : 620;
    gCurrentPostprocessMenu = findMenuHandleByNumber(gPostprocessMenuNumber);
    // The 3D Data items need solved results of the greenhouse project's 3-D analysis;
    // no greenhouse project is loaded while the bar is built, so they start disabled.
    disableMenuItemAt(gCurrentPostprocessMenu, 0);
    for (GreenhouseSlot& slot : gGreenhouseSlots)
        slot.handle = findMenuHandleByNumber(korean ? slot.korean : slot.english);
    // Of the general submenu slots the module keeps Contour, the Nodal Values and
    // Deformed Shape pair and the unused third Check Connectivity copy.
    const int16_t kept[] = {139, 142, 143, 153, 154, 169, 896};
    for (int i = 0; i < kSubmenuSlotCount; i++) {
        for (int16_t number : kept)
            if (kSubmenuSlotNumbers[i] == number)
                gSubmenuSlots[i] = findMenuHandleByNumber(number);
    }

    // The virtual trackball option is on at start; full-screen mode is off.
    checkMenuItemAt(gViewMenu, 10, 1);
    checkMenuItemAt(gViewMenu, 11, 0);

    appendToBar(gFileMenu, korean ? "파일" : "File");
    appendToBar(gViewMenu, korean ? "보기" : "View");
    appendToBar(gGraphicMenu, korean ? "그랙픽" : "Graphic");
    appendToBar(gSolveMenu, korean ? "해석" : "Solve");
    appendToBar(gCurrentDiagramMenu, korean ? "다이아그램" : "Diagram");
    appendToBar(gCurrentPostprocessMenu, korean ? "3D 데이터" : "3D Data");
    appendToBar(gHelpMenu, korean ? "도움" : "Help");
    if (gFrameWindow != kNoWindow)
        platSetMenu(gFrameWindow, gMenuBar);
    enableMenuItemAt(gGraphicMenu, 22);
    armMenuBar(true);
}

// Destroys the bar with the menus in it, then every other menu the table built (mode
// menus, the menus not in the bar, pop-up lists, submenus of menus not in the bar), and
// clears every handle. Submenus go with their parent; handles already gone are skipped.
void destroyAllMenus()
{
    if (gMenuBar) {
        if (gFrameWindow != kNoWindow && platGetMenu(gFrameWindow) == gMenuBar)
            platSetMenu(gFrameWindow, 0);
        platDestroyMenu(gMenuBar);
        gMenuBar = 0;
    }
    for (MenuRecord* record = gMenuTable; record->number != 0; record++) {
        if (record->kind != kMenuKindSubmenu && record->handle && platIsMenu(record->handle))
            platDestroyMenu(record->handle);
    }
    for (MenuRecord* record = gMenuTable; record->number != 0; record++) {
        if (record->handle && platIsMenu(record->handle))
            platDestroyMenu(record->handle);
        record->handle = 0;
    }
    clearMenuSlots();
}

// ==== Look-up =============================================================================

MenuHandle findMenuHandleByNumber(int16_t number)
{
    const MenuRecord* record = gMenuTable;
    while (record->number != 0 && record->number != number)
        record++;
    return record->handle;
}

int16_t findMenuNumberByHandle(MenuHandle handle)
{
    if (!handle)
        return 0;
    for (const MenuRecord* record = gMenuTable; record->number != 0; record++)
        if (record->handle == handle)
            return record->number;
    return 0;
}

// The record holding the handle, the terminator when none does.
static const MenuRecord* findRecordByHandle(MenuHandle handle)
{
    const MenuRecord* record = gMenuTable;
    while (record->number != 0 && (!handle || record->handle != handle))
        record++;
    return record;
}

void copyMenuRecordByHandle(MenuRecord* buffer, MenuHandle handle)
{
    *buffer = *findRecordByHandle(handle);
}

const char* getMenuTitleByHandle(MenuHandle handle)
{
    return findRecordByHandle(handle)->title;
}

int findMenuItemPosition(MenuHandle menu, int32_t commandId)
{
    int count = platGetMenuItemCount(menu);
    for (int i = 0; i < count; i++)
        if (platGetMenuItemId(menu, i) == commandId)
            return i;
    return -1;
}

int findSubmenuPosition(MenuHandle menu, MenuHandle submenu)
{
    if (!submenu)
        return -1;
    int count = platGetMenuItemCount(menu);
    for (int i = 0; i < count; i++)
        if (platGetSubMenu(menu, i) == submenu)
            return i;
    return -1;
}

MenuHandle getTableMenuHandle(int16_t number)
{
    return findMenuHandleByNumber(number);
}

MenuHandle getTableMenuHandleNamed(int16_t number, const char*)
{
    return findMenuHandleByNumber(number);
}

MenuHandle getSubmenuSlot(int16_t number)
{
    for (int i = 0; i < kSubmenuSlotCount; i++)
        if (kSubmenuSlotNumbers[i] == number)
            return gSubmenuSlots[i];
    for (const GreenhouseSlot& slot : gGreenhouseSlots)
        if (slot.english == number || slot.korean == number)
            return slot.handle;
    return 0;
}

// The greenhouse slot of the English and Korean pair that holds the number.
static MenuHandle greenhouseSlotOf(int16_t number)
{
    for (const GreenhouseSlot& slot : gGreenhouseSlots)
        if (slot.english == number || slot.korean == number)
            return slot.handle;
    return 0;
}

MenuHandle getMenuHandle(int16_t number)
{
    if (number <= 0)
        return 0;
    switch (number) {
    case 401: case 906: case 916: return gFileMenu;
    case 402: return gEditMenu;
    case 404: case 907: case 917: return gViewMenu;
    case 405: case 929: case 930: return gGraphicMenu;
    case 502: return gDivideMenu;
    case 503: return gMeshMenu;
    case 504: case 505: return gAssignMenu;
    case 610: case 611: case 612: return gPostprocessMenus[number - 610];
    case 909: case 919: return gDiagramMenus[2];
    case 620: case 621: return gCurrentPostprocessMenu;
    case 800: case 899: case 908: case 918: return gSolveMenu;
    case 920: case 926: case 927: case 928: return gHelpMenu;
    case 941: case 942: case 1141: case 2141: case 1142: case 2142: case 1143: case 2143:
        return greenhouseSlotOf(number);
    default: break;
    }
    if (number >= 613 && number <= 619)
        return gDiagramMenus[number - 613];
    return 0;
}
