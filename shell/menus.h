// Menus of the program: the static menu table, the menus built from it and the frame's
// menu bar of the module, the operations that address menus by number and items by
// 1-based position, and the dispatcher that turns a command id back into (menu number,
// position) for the handler of that menu. Called by start-up, the frame window, the menu
// state updaters and every subsystem that enables, checks or renames menu items.
#pragma once

#include <cstdint>

#include "platform/types.h"

// ---- Records of the static menu table --------------------------------------------------

const int32_t kMenuListEnd = -999;        // flags of the slot that ends an item list
const int32_t kMenuItemSeparator = 0x800; // flags of a separator item
const int32_t kMenuItemText = 0;          // flags of a plain text item
const int16_t kMenuKindMenu = 0;          // a menu of its own (bar menu or mode menu)
const int16_t kMenuKindSubmenu = -1;      // only the popup of an item of another record
const int16_t kMenuKindPopupList = 10000; // a pop-up choice list, built but never shown
const int kMenuItemSlots = 255;           // most items one record may hold
const int32_t kFirstDynamicCommandId = 10001; // id of the first item appended at run time

// One item of a table menu.
struct MenuItemRecord {
    int32_t flags;         // kMenuItemText, kMenuItemSeparator; kMenuListEnd ends the list
    int32_t commandId;     // command id; 0 for separators
    const char* text;      // item text with its "&" mnemonic; "" for separators
    int32_t submenuNumber; // number of the kMenuKindSubmenu record that is its popup; 0 none
};

// One menu of the static table.
struct MenuRecord {
    MenuHandle handle;           // the built menu; 0 in the table until buildMenusFromTables
    int16_t number;              // menu number, unique over the table; 0 marks the terminator
    const char* title;           // bar title; "" for submenus and pop-up lists, null for the terminator
    int16_t kind;                // kMenuKind* value
    const MenuItemRecord* items; // up to kMenuItemSlots items ended by a kMenuListEnd slot
};

extern MenuRecord gMenuTable[];      // every menu of the program, ended by the terminator record
extern int16_t gMenuCount;           // records before the terminator, counted at build time
extern int32_t gNextDynamicCommandId; // last command id given to a run-time item (starts at 10000)

// ---- Menu numbers addressed from code (kMenu*) -----------------------------------------
// The numbers of the table records that the bar building, the menu states, the dispatcher
// and the subsystems address by number; the other records are reached through the table.

const int16_t kMenuFile = 401;                 // File
const int16_t kMenuEdit = 402;                 // Edit
const int16_t kMenuView = 404;                 // View
const int16_t kMenuGraphic = 405;              // Render (Graphic)
const int16_t kMenuDivide = 502;               // Divide
const int16_t kMenuMesh = 503;                 // Mesh
const int16_t kMenuAssign = 504;               // Assign
const int16_t kMenuAssignFluid = 505;          // Assign of the fluid module
const int16_t kMenuSolve = 800;                // Solve
const int16_t kMenuSolveGeotech = 899;         // Solve of the geotechnical module
const int16_t kMenuHelp = 920;                 // Help
const int16_t kMenuHelpUnsaturatedFlow = 926;  // Help of the unsaturated-flow module
const int16_t kMenuPostprocessFirst = 610;     // the three post-processing menus 610 to 612
const int16_t kMenuPostprocessField = 612;     // post-processing of a field analysis
const int16_t kMenuDiagramFirst = 613;         // the seven diagram menus 613 to 619
const int16_t kMenuLine = 511;                 // Line (the first of the mode menus 511 to 522)
const int16_t kMenuCircle = 512;               // Circle
const int16_t kMenuEllipse = 515;              // Ellipse
const int16_t kMenuCurve = 516;                // Curve
const int16_t kMenuModeLast = 522;             // the last of the mode menus
const int16_t kMenuSimulation = 132;           // Solve > simulation submenu
const int16_t kMenuSetCustomView = 135;        // View > Set Custom View
const int16_t kMenuGetCustomView = 136;        // View > Get Custom View
const int16_t kMenuElementOrientation = 152;   // Edit > Element Orientation
const int16_t kMenuSwitchSession = 166;        // File > Switch Session
const int16_t kMenuBubble = 170;               // the bubble submenu of analysis types 3 and 4
const int16_t kMenuGreenhouseFile = 906;       // File of the greenhouse module (916 in Korean)
const int16_t kMenuGreenhouseFileKorean = 916;

// ---- Handle slots (null until built) ----------------------------------------------------

extern MenuHandle gMenuBar;               // the frame's menu bar
extern MenuHandle gFileMenu;              // File in the bar (401, 906 or 916)
extern MenuHandle gEditMenu;              // Edit (402)
extern MenuHandle gViewMenu;              // View (404, 907 or 917)
extern MenuHandle gGraphicMenu;           // Render / Graphic (405, 929 or 930)
extern MenuHandle gDivideMenu;            // Divide (502)
extern MenuHandle gMeshMenu;              // Mesh (503)
extern MenuHandle gAssignMenu;            // Assign (504, or 505 in the fluid module)
extern MenuHandle gSolveMenu;             // Solve (800, 899, 908 or 918)
extern MenuHandle gHelpMenu;              // Help (920, 926, 927 or 928)
extern MenuHandle gPostprocessMenus[3];   // the post-processing menus 610, 611, 612
extern MenuHandle gCurrentPostprocessMenu; // the post-processing (or 3D Data) menu now in the bar
extern int16_t gPostprocessMenuNumber;    // its menu number
extern MenuHandle gDiagramMenus[7];       // the diagram menus 613 to 619 (the greenhouse module
                                          // keeps its 909 or 919 in the third)
extern MenuHandle gCurrentDiagramMenu;    // the diagram menu now in the bar; 0 none
extern int16_t gDiagramMenuNumber;        // its menu number; 0 none

// ---- Building and look-up ---------------------------------------------------------------

// Builds every table menu (records of kind -1 once for each item that names them) and
// stores the handles in the records; counts the records into gMenuCount.
void buildMenusFromTables();
// Build the frame menu bar of the current module, fill the handle slots and set the bar
// on the frame window. The second serves the greenhouse module.
void buildMenuBar();
void buildGreenhouseMenuBar();
// Destroys the menu bar and every menu kept in a slot or built from the table; at shutdown.
void destroyAllMenus();

MenuHandle findMenuHandleByNumber(int16_t number);  // table handle; 0 when no record has the number
int16_t findMenuNumberByHandle(MenuHandle handle);  // menu number of the record; 0 when none holds the handle
// Copies the record holding the handle (the terminator when none) into `buffer`.
void copyMenuRecordByHandle(MenuRecord* buffer, MenuHandle handle);
const char* getMenuTitleByHandle(MenuHandle handle); // null when no record holds it
// 0-based position of the first item with the command id, or of the item opening the
// submenu; -1 when there is none.
int findMenuItemPosition(MenuHandle menu, int32_t commandId);
int findSubmenuPosition(MenuHandle menu, MenuHandle submenu);
MenuHandle getTableMenuHandle(int16_t number);
MenuHandle getTableMenuHandleNamed(int16_t number, const char* name);
// The handle through the slots: follows the menu now in the bar; 0 for numbers without one.
MenuHandle getMenuHandle(int16_t number);
// The slot of a submenu that other commands address directly (129, 131, ... 1411 and the
// greenhouse copies); 0 when the number has no slot or the slot is empty.
MenuHandle getSubmenuSlot(int16_t number);

// ---- Bar and item operations (positions are 1-based over all items, separators included) -

int appendMenuToBar(MenuHandle popup);
int insertMenuIntoBar(MenuHandle popup);
int insertMenuIntoBarAgain(MenuHandle popup); // the second entry point of insertMenuIntoBar
int insertMenuIntoBarBefore(MenuHandle popup, int16_t number);
int removeMenuFromBar(int16_t number);
void redrawMenuBar();
int appendMenuTextItem(MenuHandle menu, const char* text); // "-" appends a separator
int appendMenuSeparator(MenuHandle menu);
int appendMenuTextByLanguage(MenuHandle menu, const char* english, const char* korean,
                             const char* chinese, const char* japanese);
int appendBarMenuByLanguage(MenuHandle bar, MenuHandle popup, const char* english,
                            const char* korean, const char* chinese);
int setMenuItemTextAt(MenuHandle menu, int position, const char* text);
int setMenuItemTextByLanguage(MenuHandle menu, int position, const char* english,
                              const char* korean, const char* chinese, const char* japanese);
int checkMenuItemAt(MenuHandle menu, int position, int on);
int enableMenuItemAt(MenuHandle menu, int position);  // position <= 0: every item
int disableMenuItemAt(MenuHandle menu, int position); // position <= 0: every item
int enableMenuItemRange(MenuHandle menu, int from, int to);
int disableMenuItemRange(MenuHandle menu, int from, int to);
int deleteAllMenuItems(MenuHandle menu);
int addComboText(WindowHandle comboBox, const char* text);
int addComboTextByLanguage(WindowHandle comboBox, const char* english, const char* korean,
                           const char* chinese, const char* japanese);

// Left where an older menu layer did work that is no longer needed.
void noOpMenuCall1();
void noOpMenuCall2();
void noOpMenuCall3();
void noOpMenuCall4();
void noOpMenuCall5();
void noOpCall5();
MenuHandle noOpMenuQuery1();

// ---- Command dispatch -------------------------------------------------------------------

// A menu handler: the menu number, the 1-based item position and the from-menu flag.
typedef void (*MenuCommandHandler)(int16_t menuNumber, int16_t position, uint8_t fromMenu);

// Turns a command id (100 and up) into (menu number, position) through the popup opened
// last, else a search of the table, and dispatches it; nothing when no menu holds the id.
void dispatchMenuCommand(MenuHandle popup, int32_t commandId);
// Runs the handler of the menu number with the position, then the common follow-up.
void dispatchMenuItem(int16_t menuNumber, int16_t position, uint8_t fromMenu);
// Replaces the handler of a menu number that has a dispatch row; returns the previous
// handler (null when the row has none yet). A number without a row is left alone and
// gives null; `hasRow` (when given) tells which.
MenuCommandHandler setMenuCommandHandler(int16_t menuNumber, MenuCommandHandler handler,
                                         int* hasRow = nullptr);

// ---- Which commands are in the program ---------------------------------------------------
// The dispatch rows are the one record of the built commands: a row whose handler is null
// belongs to a subsystem that is not in the program, and a row may name a test of the
// positions its handler serves. The menu states grey every item this record calls unbuilt,
// so building a command only touches its row (or its handler's test).

// A test of a menu's handler: true when the item at the 1-based position runs a command.
typedef bool (*MenuItemBuiltTest)(int16_t position);

// True when choosing the item at the 1-based position of menu `number` reaches a command of
// the program: the number's row has a handler and its test (when it has one) accepts the
// position. An item that opens a submenu counts as built when some item of the submenu is.
bool isMenuCommandBuilt(int16_t number, int16_t position);
// True when some item of the menu with the number is built (a menu whose items are made at
// run time: when its row has a handler).
bool hasBuiltMenuCommand(int16_t number);
