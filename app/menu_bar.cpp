// The follow-up of the menu bar's building: the Divide menu filled from the division lists,
// the document routine that disables the module's menus, and the module's menus armed
// (disabled until a document opens). Called through the shell's menu-bar slot.
#include "app/menu_bar.h"

#include "app/documents.h"
#include "app/menu_states.h"
#include "app/curve_division_menu.h"

// The document close's routine that disables the model menus of the module.
static bool disableModelMenusRoutine()
{
    enableModelMenus(0);
    return true;
}

// The same for the greenhouse module's menus.
static bool disableGreenhouseMenusRoutine()
{
    enableGreenhouseMenus(0);
    return true;
}

void armBuiltMenuBar(bool greenhouse)
{
    if (greenhouse) {
        setDocumentRoutine(kDisableGreenhouseMenus, disableGreenhouseMenusRoutine);
        enableGreenhouseMenus(0);
        return;
    }
    setDivisionDefaults();
    buildDivideMenu();
    setDocumentRoutine(kDisableModelMenus, disableModelMenusRoutine);
    refreshMenusForModule();
    enableModelMenus(0);
}
