// The number display items of the View menu (menu 404): item 12 switches the object numbers
// of the current selection tool on and off, item 17 shuts the nodes hidden on the screen
// out of the numbering. The other items go on to the View menu's own handler. Leaving a
// selection mode switches the numbers off.
#include "app/number_display_menu.h"

#include "interaction/edit_mode.h"
#include "interaction/object_numbers.h"
#include "shell/menus.h"

const int16_t kShowNumberPosition = 12;       // "Show &Numbers"
const int16_t kShutInvisibleNodePosition = 17; // "Sh&ut Invisible Node"

static MenuCommandHandler sViewMenuHandler = nullptr; // the View menu's handler behind these items

// The View menu with the number items in front of its own handler.
static void runViewMenuWithNumbers(int16_t menuNumber, int16_t position, uint8_t fromMenu)
{
    if (position == kShowNumberPosition) {
        toggleNumbersFromViewMenu();
        return;
    }
    if (position == kShutInvisibleNodePosition) {
        toggleShutInvisibleNodes();
        if (gShowNumbers) {
            hideNodeNumbers(); // the numbers drawn under the old rule go ...
            toggleNumbersFromViewMenu(); // ... and come back under the new one
        }
        return;
    }
    if (sViewMenuHandler)
        sViewMenuHandler(menuNumber, position, fromMenu);
}

// ---- The end of the selection modes ------------------------------------------------------
// Each selection mode's end routine switches the numbers off first, then runs the routine
// it replaced.

const int kNumberedModeCount = 7;
static const int kNumberedModeEnds[kNumberedModeCount] = {
    kEndNodeSelectMode, kEndCurveSelectMode, kEndPrimitiveSelectMode, kEndRegionBoundarySelectMode,
    kEndSurfaceMeshSelectMode, kEndVolumeMeshSelectMode, kEndElementSelectMode,
};
static EditModeRoutine sReplacedEnds[kNumberedModeCount] = {}; // the end routines behind ours

template <int k>
static void endModeHidingNumbers()
{
    hideNodeNumbers();
    if (sReplacedEnds[k])
        sReplacedEnds[k]();
}

static const EditModeRoutine kEndsHidingNumbers[kNumberedModeCount] = {
    endModeHidingNumbers<0>, endModeHidingNumbers<1>, endModeHidingNumbers<2>, endModeHidingNumbers<3>,
    endModeHidingNumbers<4>, endModeHidingNumbers<5>, endModeHidingNumbers<6>,
};

void installNumberDisplayCommands()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    sViewMenuHandler = setMenuCommandHandler(kMenuView, runViewMenuWithNumbers);
    for (int k = 0; k < kNumberedModeCount; k++) {
        sReplacedEnds[k] = installedEditModeRoutine(kNumberedModeEnds[k]);
        installEditModeRoutine(kNumberedModeEnds[k], kEndsHidingNumbers[k]);
    }
}
