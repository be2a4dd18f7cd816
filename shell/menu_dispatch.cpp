// The menu command dispatcher: a command id from the frame window turned back into the
// (menu number, 1-based item position) of the static menu table, the handler of that
// menu number called with the position, and the refreshes that follow every command.
// Called by the frame window for command ids of 100 and up, and by commands that replay
// a menu item.
#include "interaction/edit_mode.h"
#include "platform/menu.h"
#include "shell/documents.h"
#include "shell/menus.h"
#include "shell/tool_palettes.h"

// ==== Handlers by menu ====================================================================
// The handlers of the menus take the item position; these adapt them to the rows.

static void runFileMenu(int16_t, int16_t position, uint8_t)
{
    fileMenuCommand(position);
}

static void runGreenhouseFileMenu(int16_t, int16_t position, uint8_t)
{
    greenhouseFileMenuCommand(position);
}

static void runImportMenu(int16_t, int16_t position, uint8_t)
{
    importMenuCommand(position);
}

static void runSaveAsTextMenu(int16_t, int16_t position, uint8_t)
{
    saveAsTextMenuCommand(position);
}

static void runSwitchSessionMenu(int16_t, int16_t position, uint8_t)
{
    switchSessionCommand(position);
}

// One row of the dispatch table: a menu number and the handler of its menu. A row whose
// handler is still null belongs to a subsystem whose commands are not in the program yet;
// its commands are reached and do nothing.
struct MenuDispatchRow {
    int16_t number;             // menu number
    MenuCommandHandler handler; // handler of the menu; null while its subsystem is missing
};

static MenuDispatchRow gDispatchRows[] = {
    // File and its submenus
    {401, runFileMenu}, {906, runGreenhouseFileMenu}, {916, runGreenhouseFileMenu},
    {209, nullptr}, {213, nullptr}, {194, runImportMenu}, {196, runSaveAsTextMenu},
    {166, runSwitchSessionMenu}, {214, nullptr}, {215, nullptr},
    // Edit and its submenus
    {402, nullptr}, {137, nullptr}, {152, nullptr}, {208, nullptr},
    // View and its submenus
    {404, nullptr}, {907, nullptr}, {917, nullptr}, {133, nullptr}, {134, nullptr},
    {135, nullptr}, {1135, nullptr}, {2135, nullptr}, {136, nullptr}, {1136, nullptr},
    {2136, nullptr}, {138, nullptr}, {1138, nullptr}, {2138, nullptr}, {192, nullptr},
    {193, nullptr}, {941, nullptr}, {942, nullptr}, {1139, nullptr}, {2139, nullptr},
    {1144, nullptr}, {2144, nullptr},
    // Graphic and its submenus
    {405, nullptr}, {929, nullptr}, {930, nullptr}, {179, nullptr}, {1141, nullptr},
    {2141, nullptr}, {1143, nullptr}, {2143, nullptr},
    // Divide, Mesh and Assign
    {502, nullptr}, {503, nullptr}, {198, nullptr}, {199, nullptr}, {129, nullptr},
    {140, nullptr}, {504, nullptr}, {505, nullptr},
    // Solve
    {800, nullptr}, {899, nullptr}, {149, nullptr}, {898, nullptr}, {132, nullptr},
    {908, nullptr}, {918, nullptr},
    // Post-processing and 3D Data
    {610, nullptr}, {611, nullptr}, {612, nullptr}, {139, nullptr}, {160, nullptr},
    {153, nullptr}, {154, nullptr}, {1140, nullptr}, {2140, nullptr}, {172, nullptr},
    {173, nullptr}, {142, nullptr}, {143, nullptr}, {181, nullptr}, {182, nullptr},
    {131, nullptr}, {141, nullptr}, {1411, nullptr}, {150, nullptr}, {620, nullptr},
    {621, nullptr}, {1142, nullptr}, {2142, nullptr},
    // Diagrams
    {613, nullptr}, {614, nullptr}, {615, nullptr}, {616, nullptr}, {617, nullptr},
    {618, nullptr}, {619, nullptr}, {909, nullptr}, {919, nullptr}, {167, nullptr},
    {168, nullptr}, {169, nullptr}, {175, nullptr}, {176, nullptr}, {177, nullptr},
    {178, nullptr}, {201, nullptr}, {202, nullptr}, {203, nullptr}, {204, nullptr},
    {205, nullptr}, {206, nullptr}, {207, nullptr}, {1145, nullptr}, {2145, nullptr},
    // Recovery
    {752, nullptr}, {171, nullptr}, {163, nullptr}, {164, nullptr}, {165, nullptr},
    // Menus the drawing, reshape, select and plane modes insert into the bar
    {511, nullptr}, {512, nullptr}, {515, nullptr}, {516, nullptr}, {517, nullptr},
    {518, nullptr}, {519, nullptr}, {521, nullptr}, {522, nullptr}, {520, nullptr},
    {631, nullptr}, {632, nullptr}, {633, nullptr}, {634, nullptr},
    // Help
    {920, nullptr}, {926, nullptr}, {927, nullptr}, {928, nullptr},
};
const int kDispatchRowCount = (int)(sizeof gDispatchRows / sizeof gDispatchRows[0]);

// The dispatch row of a menu number; null when the number has none.
static MenuDispatchRow* findDispatchRow(int16_t number)
{
    for (int i = 0; i < kDispatchRowCount; i++)
        if (gDispatchRows[i].number == number)
            return &gDispatchRows[i];
    return nullptr;
}

MenuCommandHandler setMenuCommandHandler(int16_t menuNumber, MenuCommandHandler handler,
                                         int* hasRow)
{
    MenuDispatchRow* row = findDispatchRow(menuNumber);
    if (hasRow)
        *hasRow = row != nullptr;
    if (!row)
        return nullptr;
    MenuCommandHandler previous = row->handler;
    row->handler = handler;
    return previous;
}

// The refreshes after every command: the tool buttons follow the state the command left.
// (The Edit menu state and the deformed-shape panels join here when they exist.)
static void refreshAfterMenuCommand()
{
    refreshToolButtonStates();
}

void dispatchMenuItem(int16_t menuNumber, int16_t position, uint8_t fromMenu)
{
    if (menuNumber != 0) {
        // An element-orientation display ends with the next menu command unless that
        // command shows it again.
        gOrientationDisplayKind = 0;
        MenuDispatchRow* row = findDispatchRow(menuNumber);
        if (row && row->handler)
            row->handler(menuNumber, position, fromMenu);
    }
    refreshAfterMenuCommand();
}

// True when the menu is in the frame's bar or is a submenu of a menu in the bar.
static bool isMenuReachableFromBar(MenuHandle menu)
{
    if (!menu || !gMenuBar)
        return false;
    int count = platGetMenuItemCount(gMenuBar);
    for (int i = 0; i < count; i++) {
        MenuHandle barMenu = platGetSubMenu(gMenuBar, i);
        if (barMenu == menu)
            return true;
        if (barMenu && findSubmenuPosition(barMenu, menu) >= 0)
            return true;
    }
    return false;
}

// Searches the table for the command id: every record, every item, positions counted
// from 1 over all items. When several records hold the id, a record whose menu is in the
// bar (or below a bar menu) wins, since the user chose the item there; otherwise the
// last record in table order. Returns the menu number, -1 when no record holds the id.
static int searchTableForCommand(int32_t commandId, int16_t* position)
{
    int number = -1;
    bool inBar = false;
    for (const MenuRecord* record = gMenuTable; record->number != 0; record++) {
        int16_t itemPosition = 0;
        for (const MenuItemRecord* item = record->items; item->flags != kMenuListEnd; item++) {
            itemPosition++;
            if (item->commandId != commandId)
                continue;
            bool recordInBar = isMenuReachableFromBar(record->handle);
            if (!inBar || recordInBar) {
                number = record->number;
                *position = itemPosition;
                inBar = recordInBar;
            }
        }
    }
    return number;
}

void dispatchMenuCommand(MenuHandle popup, int32_t commandId)
{
    int number = -1;
    int16_t position = 0;
    int found = popup ? findMenuItemPosition(popup, commandId) : -1;
    if (found >= 0) {
        position = (int16_t)(found + 1);
        number = findMenuNumberByHandle(popup);
        // A submenu that two menus carry is built once for each, and its record keeps
        // only the last handle; the other copy still carries its table number.
        int16_t builtNumber = (int16_t)platGetMenuNumber(popup);
        if (number == 0 && builtNumber > 0 && findMenuHandleByNumber(builtNumber))
            number = builtNumber;
    } else if (commandId < kFirstDynamicCommandId) {
        number = searchTableForCommand(commandId, &position);
    }
    if (number == -1)
        return;
    dispatchMenuItem((int16_t)number, position, 1);
}
