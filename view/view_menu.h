// The View menu (menu 404) of the general modules: its handler, the toggles that live on the
// menu itself (Mark Object Under Cursor, Show Object Tip) and the state refreshed each time
// it opens; and the Get Preset View submenu (138) with its seventeen preset directions.
// Called by the menu dispatcher, the menu states and the start-up defaults.
#pragma once

#include <cstdint>

// Menu 404's handler: the item at the 1-based position. Separators, submenus and items
// whose commands are not in the program do nothing.
void viewMenuCommand(int16_t position);
bool isViewMenuItemBuilt(int16_t position);

// Flip the option and set the item's check mark to the new value; neither redraws.
void toggleMarkObjectUnderCursor();
void toggleShowObjectTip();
// File > New and the start-up: the five custom views forgotten and item 12 showing the
// number display's offer (nothing in the greenhouse edition).
void resetViewMenuState();
// The View menu's state when it opens: check marks of the two hover aids, greyed items.
void refreshViewMenuState();

// Get Preset View (submenu 138): the preset at the position, the view redrawn.
void presetViewCommand(int16_t position);
bool isPresetViewItemBuilt(int16_t position);
// Sets the three view angles of the preset (nothing for 10 or outside 1..18) and rebuilds
// the rotation; zoom and pan stay.
void applyPresetView(int16_t position);
