// Registration of every control class of the layer and of the dialog class, done at
// start-up (the class table is emptied at shutdown). Called by platStartup.
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/controls.h"
#include "platform/edit_control.h"
#include "platform/list_box.h"
#include "platform/list_view.h"
#include "platform/menu.h"
#include "platform/progress.h"
#include "platform/property_sheet.h"
#include "platform/static_control.h"
#include "platform/toolbar.h"
#include "platform/tooltip.h"
#include "platform/trackbar.h"
#include "platform/updown.h"

int registerDialogClasses(); // dialog_manager.cpp

int platRegisterControlClasses()
{
    int ok = 1;
    ok &= registerDialogClasses();
    ok &= registerStaticClasses();
    ok &= registerButtonClasses();
    ok &= registerEditControlClasses();
    ok &= registerComboBoxClasses();
    ok &= registerListBoxClasses();
    ok &= registerListViewClasses();
    ok &= registerTrackbarClasses();
    ok &= registerUpDownClasses();
    ok &= registerProgressClasses();
    ok &= registerToolbarClasses();
    ok &= registerTooltipClasses();
    ok &= registerPropertySheetClasses();
    ok &= registerMenuClasses();
    return ok ? 1 : 0;
}
