// The View menu of the general modules (menu 404) and its Get Preset View submenu (138 and
// the greenhouse copies 1138, 2138): the handler by item position, the two hover-aid toggles
// with their check marks, the state refreshed when the menu opens (the custom view items
// among it), and the seventeen preset view directions. The items whose commands are not in
// the program (planes, view files, numbers, hiding, assignment display, the tool views) are
// greyed by the menu states through isViewMenuItemBuilt.
#include "view/view_menu.h"

#include "core/services.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/gl_picture.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

// ==== View menu =============================================================================

const int16_t kViewMenu = 404;          // the View menu of the general modules
const int kShowNumberItem = 12;         // "Show Number" / "Hide Number" (the number display)
const int kShutInvisibleNodeItem = 17;  // "Shut Invisible Node"
const int kMarkObjectItem = 19;         // "&Mark Object Under Cursor"
const int kShowObjectTipItem = 20;      // "&Show Object Tip"
const int kObjectListViewItem = 24;     // "Object List View"
const int kGreenhouseMarkObjectItem = 8; // the same items of the greenhouse View menu
const int kGreenhouseShowTipItem = 9;

void viewMenuCommand(int16_t position)
{
    switch (position) {
    case 1: showGridSettings(); break;
    case kMarkObjectItem: toggleMarkObjectUnderCursor(); break;
    case kShowObjectTipItem: toggleShowObjectTip(); break;
    default: break; // separators, submenus and commands not in the program
    }
}

bool isViewMenuItemBuilt(int16_t position)
{
    switch (position) {
    case 1: case kShowNumberItem: case kShutInvisibleNodeItem: case kMarkObjectItem:
    case kShowObjectTipItem: case kObjectListViewItem:
        return true;
    default:
        return false;
    }
}

// The View menu in the bar and the position of a hover-aid item in it by the edition.
static MenuHandle hoverAidMenu(int general, int greenhouse, int* position)
{
    if (isGreenhouseEdition()) {
        *position = greenhouse;
        return getMenuHandle(gKoreanTextMode ? 917 : 907);
    }
    *position = general;
    return getMenuHandle(kViewMenu);
}

void toggleMarkObjectUnderCursor()
{
    gMarkObjectUnderCursor = gMarkObjectUnderCursor ? 0 : 1;
    int position = 0;
    MenuHandle menu = hoverAidMenu(kMarkObjectItem, kGreenhouseMarkObjectItem, &position);
    checkMenuItemAt(menu, position, gMarkObjectUnderCursor);
}

void toggleShowObjectTip()
{
    if (gShowObjectTip)
        showObjectLabel(gNoCursorPoint, -1, -1, nullptr); // the label shown now goes too
    gShowObjectTip = gShowObjectTip ? 0 : 1;
    int position = 0;
    MenuHandle menu = hoverAidMenu(kShowObjectTipItem, kGreenhouseShowTipItem, &position);
    checkMenuItemAt(menu, position, gShowObjectTip);
}

// Set Custom View (item 6) stores views, or with Alt held deletes them: its text, its items
// and the custom views offered by Get Custom View follow the views that are set.
static void refreshCustomViewItems()
{
    const int setItem = 6;
    MenuHandle view = getMenuHandle(kViewMenu);
    MenuHandle setMenu = getSubmenuSlot(kMenuSetCustomView);
    MenuHandle getMenu = getSubmenuSlot(kMenuGetCustomView);
    bool anySet = false;
    for (int slot = 0; slot < kCustomViewCount; slot++)
        anySet = anySet || isCustomViewStored(slot);
    if (isKeyDown(kKeyAlt)) {
        setMenuItemTextAt(view, setItem, "Delete Custom View");
        setCustomViewStoring(0);
        for (int slot = 0; slot < kCustomViewCount; slot++) {
            if (isCustomViewStored(slot))
                enableMenuItemAt(setMenu, slot + 1);
            else
                disableMenuItemAt(setMenu, slot + 1);
        }
        if (anySet)
            enableMenuItemAt(view, setItem);
        else
            disableMenuItemAt(view, setItem);
    } else {
        enableMenuItemAt(view, setItem);
        setMenuItemTextAt(view, setItem, "Set Custom View");
        enableMenuItemRange(setMenu, 1, kCustomViewCount);
        setCustomViewStoring(1);
    }
    for (int slot = 0; slot < kCustomViewCount; slot++) {
        if (isCustomViewStored(slot))
            enableMenuItemAt(getMenu, slot + 3);
        else
            disableMenuItemAt(getMenu, slot + 3);
    }
    // "Last Saved" needs the view-state section of the model file, not in the program.
    disableMenuItemAt(getMenu, 2);
}

void resetViewMenuState()
{
    if (isGreenhouseEdition())
        return;
    forgetCustomViews();
    // No node or element numbers are shown in a fresh model: the item offers to show them.
    setMenuItemTextAt(getMenuHandle(kViewMenu), 12, "Show Number");
}

void refreshViewMenuState()
{
    // The view-state section of the model file, the assignment display and the stage list
    // come with their subsystems; their items stay greyed until then.
    refreshCustomViewItems();
    MenuHandle menu = getMenuHandle(kViewMenu);
    checkMenuItemAt(menu, kMarkObjectItem, gMarkObjectUnderCursor);
    checkMenuItemAt(menu, kShowObjectTipItem, gShowObjectTip);
}

// ==== Preset views ==========================================================================

// The three view angles (degrees) of the presets by position; position 10 is the separator.
static const double kPresetAngles[18][3] = {
    {0, 0, 0},          // Front
    {0, 180, 0},        // Back
    {90, 0, 0},         // Top
    {-90, 0, 0},        // Bottom
    {-90, 180, 0},      // Flipped Bottom
    {0, 90, 0},         // Left
    {0, -90, 0},        // Right
    {0, 270, 270},      // Overturned Left
    {0, 90, 90},        // Overturned Right
    {0, 0, 0},          // separator (unused)
    {45, 324.7, 330},   // (1,1,1)
    {135, 324.7, 210},  // (1,1,-1)
    {315, 324.7, 30},   // (1,-1,1)
    {225, 324.7, 150},  // (1,-1,-1)
    {45, 35.2, 30},     // (-1,1,1)
    {135, 35.2, 150},   // (-1,1,-1)
    {315, 35.2, 330},   // (-1,-1,1)
    {225, 35.2, 210},   // (-1,-1,-1)
};

bool isPresetViewItemBuilt(int16_t position)
{
    return position >= 1 && position <= 18 && position != 10;
}

void applyPresetView(int16_t position)
{
    if (!isPresetViewItemBuilt(position) || !gViewAngles)
        return;
    for (int i = 0; i < 3; i++)
        gViewAngles[i] = kPresetAngles[position - 1][i];
    anglesToRotationMatrix(gViewAngles, gViewRotation);
    applyZoom2dToViewMatrix();
    if (gUseOpenGl)
        setGlPixelOrtho();
}

void presetViewCommand(int16_t position)
{
    if (!isPresetViewItemBuilt(position))
        return;
    applyPresetView(position);
    redrawInputPanels();
    redrawModelView(kRedrawNewView, kRefreshExtents, kKeepFaces);
}
