// Records of the menus, private to platform/: the menu table with generation-checked
// handles and the helpers the menu building, bar and tracking files share.
#pragma once

#include <cstdint>

#include "platform/menu.h"

// One item of a menu.
struct PlatMenuItem {
    uint32_t flags;      // kMf* kind and state bits (kMfPopup, kMfSeparator, grayed...)
    int32_t id;          // command id; 0 for separators and submenu items
    MenuHandle submenu;  // the submenu of a kMfPopup item, else 0
    char* text;          // item text with "&" marks (malloc), never null
};

// One menu bar or popup menu.
struct PlatMenuRecord {
    MenuHandle handle;     // own handle; 0 while the slot is free
    int isBar;             // made by platCreateMenu
    int32_t number;        // the program's number of the menu, 0 when unset
    MenuHandle parent;     // menu holding this one as a submenu, 0 when none
    WindowHandle window;   // window whose bar this is, kNoWindow when none
    PlatMenuItem* items;   // items in order (malloc)
    int count;             // items used
    int capacity;          // items allocated
};

PlatMenuRecord* findMenuRecord(MenuHandle menu);   // null for invalid or stale handles
// Finds the item named by `item` and `flags` (position or command, depth-first through
// the submenus); the menu holding it and its index. Null when none.
PlatMenuItem* findMenuItem(MenuHandle menu, uint32_t item, uint32_t flags,
                           PlatMenuRecord** holder, int* index);
// Bytes of `text` before its tab (the accelerator column), and the width of the text
// without "&" marks as the menus draw it.
int32_t measureMenuText(const char* text, int32_t* shortcutWidth);
// Forgets a window's bar when the bar or the window goes (called by the menu table).
void detachMenuBar(PlatMenuRecord* bar);
// Draws the bar of the window with the item at `highlight` (-1 none) shown selected.
void paintMenuBar(WindowHandle window, int highlight);
// Bar item under a screen point, -1 when none.
int menuBarItemAt(WindowHandle window, PlatPoint screenPoint);
// A mouse button went down: an Alt (or F10) already held no longer selects the bar when it
// is released, as on the desktop (Alt with a click is a gesture of the window's own).
void cancelMenuKeysByMouse();

// Tracking (menu_tracking.cpp).
// Runs the window's bar from the item: with `openPopup` its menu opens at once, else the
// title is only highlighted for the keys; `byKeyboard` highlights the first item of
// each menu that opens. Returns the command chosen, 0 when none.
int32_t trackMenuBar(WindowHandle window, int barItem, int openPopup, int byKeyboard);
// The bar item shown open or highlighted on the window by the running tracking, -1 none.
int menuTrackingBarItem(WindowHandle window);
// The item a typed character stands for (any case), as the desktop's menus take it: the
// items whose mnemonic ("&") is the character, or when none has it, the items without a
// mnemonic whose text begins with it. The search starts after item `from` (-1: at the
// first) and wraps; separators never match. Returns the item found, -1 when none;
// `unique` (may be null) is set when no other item matches.
int findMenuItemByKey(const PlatMenuRecord* record, int character, int from, int* unique);
