// Menus: menu bars and popup menus with text items, separators and submenus, their
// enable, check and text states, the menu bar of a frame window drawn in its frame, and
// the tracking of popups and of the bar by mouse and keys (the owner hears the init and
// select messages and gets the chosen command posted). Called by the shell's menu tables,
// the frame window, the mode popups of the views and tests.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Item flags (kMf*), as given to append, insert and modify and answered by the state.
const uint32_t kMfString = 0x0000;     // a text item
const uint32_t kMfEnabled = 0x0000;
const uint32_t kMfUnchecked = 0x0000;
const uint32_t kMfByCommand = 0x0000;  // the item is named by its command id
const uint32_t kMfGrayed = 0x0001;     // disabled and shown grey
const uint32_t kMfDisabled = 0x0002;   // disabled, shown as usual
const uint32_t kMfChecked = 0x0008;    // check mark
const uint32_t kMfPopup = 0x0010;      // the item opens a submenu (idOrPopup is its handle)
const uint32_t kMfHilite = 0x0080;     // highlighted (select message)
const uint32_t kMfByPosition = 0x0400; // the item is named by its 0-based position
const uint32_t kMfSeparator = 0x0800;  // a separator line
const uint32_t kMfMouseSelect = 0x8000; // highlighted by the mouse (select message)
// The select message's flags word when the menu closes (lParam 0).
const uint32_t kMenuSelectClosed = 0xFFFF;
// The system command of the menu keys: the default procedure sends it to the top-level
// window for Alt alone or F10 (lParam 0: the first bar title is selected) and for Alt
// with a character (lParam the character: the bar menu of that letter opens).
const uintptr_t kScKeyMenu = 0xF100;

// Popup tracking flags (kTpm*).
const uint32_t kTpmLeftButton = 0x0000;  // the left button chooses
const uint32_t kTpmRightButton = 0x0002; // either button chooses
const uint32_t kTpmCentreAlign = 0x0004; // x is the horizontal centre
const uint32_t kTpmRightAlign = 0x0008;  // x is the right edge
const uint32_t kTpmVCentreAlign = 0x0010; // y is the vertical centre
const uint32_t kTpmBottomAlign = 0x0020; // y is the bottom edge
const uint32_t kTpmNoNotify = 0x0080;    // no init or select messages to the owner
const uint32_t kTpmReturnCmd = 0x0100;   // answer the command instead of posting it

// ---- Building ----
MenuHandle platCreateMenu();        // an empty menu bar; 0 when out of memory
MenuHandle platCreatePopupMenu();   // an empty popup menu; 0 when out of memory
// Destroys the menu and the submenus of its items; false for an invalid handle. A menu
// bar still set on a window is taken off it first.
bool platDestroyMenu(MenuHandle menu);
bool platIsMenu(MenuHandle menu);
// Appends an item: kMfString with a command id and text, kMfSeparator, or kMfPopup with
// a popup handle in `idOrPopup` (the popup then belongs to this menu and cannot be
// added to a second one). State bits (grayed, disabled, checked) may be added.
bool platAppendMenu(MenuHandle menu, uint32_t flags, uintptr_t idOrPopup, const char* text);
// Inserts an item before the item named by `item` (a 0-based position with
// kMfByPosition, past the end appends; or a command id); false when not found.
bool platInsertMenu(MenuHandle menu, uint32_t item, uint32_t flags, uintptr_t idOrPopup,
                    const char* text);
// Replaces the item named by `item` with the described one (a replaced submenu is
// destroyed unless it is kept as the new one).
bool platModifyMenu(MenuHandle menu, uint32_t item, uint32_t flags, uintptr_t idOrPopup,
                    const char* text);
// Changes only the item's text: its command id, submenu and states stay.
bool platSetMenuItemText(MenuHandle menu, uint32_t item, uint32_t flags, const char* text);
// Takes the item out; its submenu survives (remove) or is destroyed with it (delete).
bool platRemoveMenu(MenuHandle menu, uint32_t item, uint32_t flags);
bool platDeleteMenu(MenuHandle menu, uint32_t item, uint32_t flags);

// ---- States ----
// Sets or clears the check mark (kMfChecked in `flags`). By command the first item with
// the id is taken, searching depth-first through the submenus. Returns the previous
// check state (kMfChecked or 0), -1 when there is no such item.
int platCheckMenuItem(MenuHandle menu, uint32_t item, uint32_t flags);
// Sets the enable state (kMfEnabled, kMfGrayed or kMfDisabled in `flags`); returns the
// previous one, -1 when there is no such item.
int platEnableMenuItem(MenuHandle menu, uint32_t item, uint32_t flags);
// The item's flags (kind and state; for an item with a submenu kMfPopup and the
// submenu's item count in the high byte), -1 when there is no such item.
int platGetMenuState(MenuHandle menu, uint32_t item, uint32_t flags);
// Copies the item's text (cut to `size` - 1 bytes); returns its length, 0 when none.
int platGetMenuString(MenuHandle menu, uint32_t item, char* buffer, int size, uint32_t flags);
int platGetMenuItemCount(MenuHandle menu);            // -1 for an invalid handle
// Command id of the item at the 0-based position; -1 for an item with a submenu, an
// invalid handle or a position past the end (a separator answers 0).
int32_t platGetMenuItemId(MenuHandle menu, int position);
MenuHandle platGetSubMenu(MenuHandle menu, int position); // 0 when the item has none
// The program's own number of a menu (its table number): kept with the menu, it names
// the menu to the test driver and is the id of a popup's modal loop. 0 when unset.
bool platSetMenuNumber(MenuHandle menu, int32_t number);
int32_t platGetMenuNumber(MenuHandle menu);

// ---- Menu bars of windows ----
// Sets (or with 0 takes away) the menu bar of a top-level window; the client area
// shrinks by the bar row and the bar is drawn. The bar stays the program's: destroying
// the window does not destroy it.
bool platSetMenu(WindowHandle window, MenuHandle menu);
MenuHandle platGetMenu(WindowHandle window);
// Draws the window's menu bar again (after its items changed).
bool platDrawMenuBar(WindowHandle window);
// Screen rectangle of the bar item at the 0-based position; false when there is none.
bool platGetMenuBarItemRect(WindowHandle window, int position, PlatRect* out);
// Runs the bar for the default window procedure of any window, child windows included:
// a press on the bar row opens the menu under the pointer; Alt pressed and released
// alone, or F10 released, sends the menu-key system command (kScKeyMenu) to the window's
// top-level window; Alt with a character sends it to the window with the character; the
// system command, at last, runs the top-level window's bar from the keyboard: the first
// title selected (no character), or the menu of the title whose mnemonic is the
// character, else of the first title that begins with it. 1 when the message was the
// menu's.
int handleMenuBarMessage(WindowHandle window, uint32_t message, uintptr_t wParam,
                         intptr_t lParam);

// ---- Popup tracking ----
// Shows the popup at the screen point and lets the user choose, in a modal loop (a test
// answers it through its modal handler or scripted input). The owner gets the init-menu
// and init-popup messages before each popup opens and a select message as the highlight
// moves. Without kTpmReturnCmd the chosen command is posted to the owner as a command
// message after the menu closes and the answer is 1 (0 when it could not be shown); with
// it the answer is the command, 0 when none was chosen.
int platTrackPopupMenu(MenuHandle menu, uint32_t flags, int32_t x, int32_t y,
                       WindowHandle owner);

// Registers the class of the popup menu windows (called at start-up).
int registerMenuClasses();
// Destroys every menu (platform shutdown).
void releaseAllMenus();

// ---- Headless driver ----
// Positions here count from 1 over all items, separators included, as the program names
// them. A menu is found by its number in the window's bar (depth first), else among all
// menus.
MenuHandle platHeadlessFindMenu(WindowHandle window, int32_t number);
// Item states as the user sees them.
struct PlatMenuItemView {
    char text[128];     // item text with its mnemonic marks, cut to fit
    int32_t id;         // command id (0 separator, -1 submenu)
    int enabled;        // neither grayed nor disabled
    int checked;        // check mark shown
    int separator;      // a separator line
    MenuHandle submenu; // its submenu, 0 when none
};
int platHeadlessGetMenuItem(MenuHandle menu, int position, PlatMenuItemView* out); // 1 / 0
// Chooses the item as a user would through the window's bar: the bar menus and
// submenus leading to the menu open in turn (init messages, highlight select messages),
// the item is highlighted and chosen and its command posted to the window. 1 when a
// command was posted; 0 for a disabled item, a separator, an item with a submenu or a
// menu not reachable from the bar.
int platHeadlessChooseMenuItem(WindowHandle window, int32_t number, int position);
// Opens the menu with the number through the window's bar as a user would (the bar title
// and the submenus on the way open in turn) and runs it: a modal handler of the
// popup-menu kind keyed by the number acts on it. Returns the command chosen (also
// posted to the window), 0 when none or when the menu is not below the bar.
int32_t platHeadlessOpenMenuByNumber(WindowHandle window, int32_t number);
// While a menu is tracked (from a modal handler of the popup-menu kind): the innermost
// open menu, highlighting an item (a submenu item opens its submenu), choosing it, and
// closing the whole menu. 1 when done.
MenuHandle platHeadlessOpenMenu();
int platHeadlessMenuHighlight(int position);
int platHeadlessMenuChoose(int position);
int platHeadlessMenuCancel();
