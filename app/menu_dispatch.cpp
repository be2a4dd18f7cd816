// The menu command dispatcher: a command id from the frame window turned back into the
// (menu number, 1-based item position) of the static menu table, the handler of that
// menu number called with the position, and the refreshes that follow every command. Its
// rows are also the record of which commands are in the program, which the menu states
// read to grey the others. Called by the frame window for command ids of 100 and up, by
// commands that replay a menu item and by the menu states.
#include "app/documents.h"
#include "app/help_menu.h"
#include "app/menu_states.h"
#include "geometry/drawing_modes.h"
#include "greenhouse/greenhouse_display.h"
#include "app/curve_division_menu.h"
#include "interaction/edit_mode.h"
#include "mesh/mesh_menu.h"
#include "platform/menu.h"
#include "post/result_views.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/hide_objects.h"
#include "view/view_menu.h"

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

static void runEditMenu(int16_t, int16_t position, uint8_t)
{
    handleEditMenu(position);
}

static void runViewMenu(int16_t, int16_t position, uint8_t)
{
    viewMenuCommand(position);
}

static void runPresetViewMenu(int16_t, int16_t position, uint8_t)
{
    presetViewCommand(position);
}

static void runSetCustomViewMenu(int16_t, int16_t position, uint8_t)
{
    setCustomViewCommand(position);
}

static void runGetCustomViewMenu(int16_t, int16_t position, uint8_t)
{
    getCustomViewCommand(position);
}

static void runGraphicMenu(int16_t, int16_t position, uint8_t)
{
    graphicMenuCommand(position);
}

static void runDivideMenu(int16_t, int16_t position, uint8_t)
{
    handleDivideMenu(position);
}

static void runMeshMenu(int16_t, int16_t position, uint8_t)
{
    startMeshMenuCommand(position);
}

static void runLineMenu(int16_t, int16_t position, uint8_t)
{
    lineMenuCommand(position);
}

static void runCircleMenu(int16_t, int16_t position, uint8_t)
{
    selectCircleMenuKind(position);
}

static void runEllipseMenu(int16_t, int16_t position, uint8_t)
{
    selectEllipseMenuKind(position);
}

static void runCurveMenu(int16_t, int16_t position, uint8_t)
{
    selectCurveMenuKind(position);
}

static void runHelpMenu(int16_t, int16_t position, uint8_t)
{
    helpMenuCommand(position);
}

static void runUnsaturatedFlowHelpMenu(int16_t, int16_t position, uint8_t)
{
    unsaturatedFlowHelpMenuCommand(position);
}

// ==== Built positions of the handlers that serve only some of their items =================

// The routine of the project set-up of the module.
static DocumentRoutineSlot projectSetupSlot()
{
    if (isGeotechnicalEdition())
        return kRunGeotechProjectSetting;
    if (isUnsaturatedFlowEdition())
        return kRunUnsaturatedFlowProjectSetup;
    if (isPreAndPostEdition())
        return kRunPreprocessorModuleSetup;
    return kRunProjectSetupDialog;
}

// File (401): an item is built when the routine it runs is installed; Close and Quit are the
// documents' own. Open Recent and Switch Session open submenus and follow their own rows.
static bool isFileMenuItemBuilt(int16_t position)
{
    switch (position) {
    case 1: return hasDocumentRoutine(kNewModelCommand);
    case 2: return hasDocumentRoutine(isGreenhouseEdition() ? kOpenGreenhouseModelCommand : kOpenModelCommand);
    case 5: return hasDocumentRoutine(kAppendSolvedData);
    case 7: return hasDocumentRoutine(isGreenhouseEdition() ? kSaveGreenhouseModelCommand : kSaveModelCommand);
    case 8: return hasDocumentRoutine(kSaveModelAs);
    case 10: return hasDocumentRoutine(kRunExcelExport);
    case 11: return hasDocumentRoutine(kExportSiblingProject);
    case 13: return hasDocumentRoutine(projectSetupSlot());
    case 15: return hasDocumentRoutine(kUpdateFileStatus);
    case 16: return hasDocumentRoutine(kOpenProjectInfo);
    case 18: return hasDocumentRoutine(kPageSetupCommand);
    case 19: return hasDocumentRoutine(kPrintView);
    case 21: case 22: return true;
    default: return false;
    }
}

// File of the greenhouse module (906, 916), by the same rule.
static bool isGreenhouseFileMenuItemBuilt(int16_t position)
{
    switch (position) {
    case 1: return hasDocumentRoutine(kNewModelCommand);
    case 2: return hasDocumentRoutine(kOpenGreenhouseModelCommand);
    case 5: return hasDocumentRoutine(kSaveGreenhouseModelCommand);
    case 6: return hasDocumentRoutine(kSaveGreenhouseModelAs);
    case 7: return hasDocumentRoutine(kExportGreenhouseAsMainModel);
    case 8: return hasDocumentRoutine(kSaveModelAsText);
    case 11: return hasDocumentRoutine(kGreenhouseProjectSetup);
    case 12: return hasDocumentRoutine(kOpenProjectInfo);
    case 14: return hasDocumentRoutine(kPageSetupCommand);
    case 15: return hasDocumentRoutine(kPrintView);
    case 17: case 18: return true;
    default: return false;
    }
}

// Import (194) and Save As Text (196), by the routines of their items.
static bool isImportItemBuilt(int16_t position)
{
    const DocumentRoutineSlot slots[] = {kImportModelPart, kImportMeshTextCommand, kImportDxfDrawing};
    return position >= 1 && position <= 3 && hasDocumentRoutine(slots[position - 1]);
}

static bool isSaveAsTextItemBuilt(int16_t position)
{
    const DocumentRoutineSlot slots[] = {kSaveModelAsText, kSaveMeshTextDialog, kExportFlac3dGrid};
    return position >= 1 && position <= 3 && hasDocumentRoutine(slots[position - 1]);
}

// Get Custom View (136, 1136, 2136): the five views, the transition and its frame count;
// "Initial" and "Last Saved" need the view-state section of the model file.
static bool isGetCustomViewItemBuilt(int16_t position)
{
    return position >= 3 && position <= 9;
}

// Help (920): Screen Demo (the outside solver's options) belongs to a subsystem that is
// not in the program.
static bool isHelpMenuItemBuilt(int16_t position)
{
    return position == 1 || (position >= 4 && position <= 6);
}

// One row of the dispatch table: a menu number, the handler of its menu and the test of the
// positions the handler serves. A row whose handler is still null belongs to a subsystem
// whose commands are not in the program yet; its commands are reached and do nothing, and
// the menu states grey its items. A null test means every position is served.
struct MenuDispatchRow {
    int16_t number;             // menu number
    MenuCommandHandler handler; // handler of the menu; null while its subsystem is missing
    MenuItemBuiltTest built = nullptr; // positions the handler serves; null: all of them
};

static MenuDispatchRow gDispatchRows[] = {
    // File and its submenus
    {kMenuFile, runFileMenu, isFileMenuItemBuilt}, {kMenuGreenhouseFile, runGreenhouseFileMenu, isGreenhouseFileMenuItemBuilt},
    {kMenuGreenhouseFileKorean, runGreenhouseFileMenu, isGreenhouseFileMenuItemBuilt},
    {209, nullptr}, {213, nullptr},
    {194, runImportMenu, isImportItemBuilt}, {196, runSaveAsTextMenu, isSaveAsTextItemBuilt},
    {kMenuSwitchSession, runSwitchSessionMenu}, {214, nullptr}, {215, nullptr},
    // Edit and its submenus
    {kMenuEdit, runEditMenu, isEditMenuItemBuilt}, {137, nullptr}, {152, nullptr}, {208, nullptr},
    // View and its submenus
    {kMenuView, runViewMenu, isViewMenuItemBuilt}, {907, nullptr}, {917, nullptr}, {133, nullptr}, {134, handleHideObjectsMenu, isHideObjectsItemBuilt},
    {kMenuSetCustomView, runSetCustomViewMenu}, {1135, runSetCustomViewMenu}, {2135, runSetCustomViewMenu},
    {kMenuGetCustomView, runGetCustomViewMenu, isGetCustomViewItemBuilt}, {1136, runGetCustomViewMenu, isGetCustomViewItemBuilt},
    {2136, runGetCustomViewMenu, isGetCustomViewItemBuilt}, {138, runPresetViewMenu, isPresetViewItemBuilt},
    {1138, runPresetViewMenu, isPresetViewItemBuilt}, {2138, runPresetViewMenu, isPresetViewItemBuilt}, {192, nullptr},
    {193, nullptr}, {941, handleGreenhouseHideMenu}, {942, handleGreenhouseHideMenu}, {1139, nullptr}, {2139, nullptr},
    {1144, nullptr}, {2144, nullptr},
    // Graphic and its submenus
    {kMenuGraphic, runGraphicMenu, isGraphicMenuItemBuilt}, {929, nullptr}, {930, nullptr}, {179, nullptr}, {1141, nullptr},
    {2141, nullptr}, {1143, nullptr}, {2143, nullptr},
    // Divide, Mesh and Assign
    {kMenuDivide, runDivideMenu}, {kMenuMesh, runMeshMenu, isMeshMenuItemBuilt}, {198, nullptr}, {199, nullptr}, {129, nullptr},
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
    {kMenuLine, runLineMenu, isLineMenuItemBuilt}, {kMenuCircle, runCircleMenu}, {kMenuEllipse, runEllipseMenu},
    {kMenuCurve, runCurveMenu}, {517, nullptr},
    {518, nullptr}, {519, nullptr}, {521, nullptr}, {522, nullptr}, {520, nullptr},
    {631, nullptr}, {632, nullptr}, {633, nullptr}, {634, nullptr},
    // Help
    {kMenuHelp, runHelpMenu, isHelpMenuItemBuilt}, {kMenuHelpUnsaturatedFlow, runUnsaturatedFlowHelpMenu},
    {927, nullptr}, {928, nullptr},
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

// The refreshes after every command: the model menus follow a document that the command
// opened or closed, the tool buttons and the Edit menu follow the state the command left,
// and so does an open Curve Division window (a command may have changed the selection).
// (The deformed-shape panels join here when they exist.)
static void refreshAfterMenuCommand()
{
    syncModelMenusWithDocument();
    refreshToolButtonStates();
    updateEditMenuState();
    refreshCurveDivisionWindow();
}

void dispatchMenuItem(int16_t menuNumber, int16_t position, uint8_t fromMenu)
{
    // A model opened outside the menus gets its menus before its first command.
    syncModelMenusWithDocument();
    if (menuNumber != 0) {
        // An element-orientation display ends with the next menu command unless that
        // command shows it again.
        gOrientationDisplayKind = 0;
        MenuDispatchRow* row = findDispatchRow(menuNumber);
        if (row && row->handler) {
            row->handler(menuNumber, position, fromMenu);
            // The mode menus radio-check the kind their handler chose.
            checkModeMenuChoice(menuNumber);
        }
    }
    refreshAfterMenuCommand();
}

// ==== Built commands ========================================================================

// The record of the menu with the number; null when the table has none.
static const MenuRecord* findMenuRecord(int16_t number)
{
    for (const MenuRecord* record = gMenuTable; record->number != 0; record++)
        if (record->number == number)
            return record;
    return nullptr;
}

// The submenu number of the table item at the 1-based position; 0 when the item opens none
// (or the position lies past the table's items, as run-time items do).
static int16_t submenuOfItem(const MenuRecord* record, int16_t position)
{
    if (!record)
        return 0;
    int16_t at = 0;
    for (const MenuItemRecord* item = record->items; item->flags != kMenuListEnd; item++)
        if (++at == position)
            return (int16_t)item->submenuNumber;
    return 0;
}

bool hasBuiltMenuCommand(int16_t number)
{
    const MenuDispatchRow* row = findDispatchRow(number);
    if (!row || !row->handler)
        return false;
    const MenuRecord* record = findMenuRecord(number);
    int16_t position = 0;
    bool anyItem = false;
    if (record) {
        for (const MenuItemRecord* item = record->items; item->flags != kMenuListEnd; item++) {
            position++;
            if (item->flags == kMenuItemSeparator)
                continue;
            anyItem = true;
            if (isMenuCommandBuilt(number, position))
                return true;
        }
    }
    return !anyItem; // items made at run time follow the row
}

bool isMenuCommandBuilt(int16_t number, int16_t position)
{
    int16_t submenu = submenuOfItem(findMenuRecord(number), position);
    if (submenu != 0)
        return hasBuiltMenuCommand(submenu);
    const MenuDispatchRow* row = findDispatchRow(number);
    if (!row || !row->handler)
        return false;
    return !row->built || row->built(position);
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
