// The Graphic menu (menu 405, shown as "Render" in the bar): the picture items that draw the
// model view and record the Graphic style with their radio checks, and the option items
// (Perspective, Stereo, Depth Cued, Skip Invisible Surface, Skip Compatibility Check) with
// their check marks; the resets for a new model and the checks refreshed when the menu
// opens. Called by the menu dispatcher, the menu states and the model reset.
#pragma once

#include <cstdint>

const int16_t kGraphicMenu = 405; // the Graphic menu's number

// Menu 405's handler: the item at the 1-based position. Separators, submenus and items
// whose pictures are not in the program do nothing.
void graphicMenuCommand(int16_t position);
// True when the item at the position runs a command of the program.
bool isGraphicMenuItemBuilt(int16_t position);

// Records the style of picture item 1-5, 7, 8 or 12 and sets the radio checks (a style
// whose view preference switch is off is not recorded).
void setGraphicStyleChecks(int16_t item);
// After the view preferences changed: a style whose switch went off becomes wireframe.
void revertUnavailableGraphicStyle();
// The Graphic menu for a new or cleared model, its checks refreshed when it opens, and
// the Perspective and Stereo options reset.
void resetGraphicMenu();
void refreshGraphicMenuChecks();
// The check marks and greyed items of a model's Graphic menu from the switches as they stand
// (the menu half of resetGraphicMenu).
void showGraphicMenuState();
void resetPerspective();
void resetStereo();
// Flips Perspective, its check mark, and redraws with the new projection.
void togglePerspective();
