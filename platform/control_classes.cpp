// Registration of every control class of the layer and of the dialog class, done at
// start-up (the class table is emptied at shutdown). Called by platStartup.
#include "platform/button.h"
#include "platform/controls.h"
#include "platform/static_control.h"

int registerDialogClasses(); // dialog_manager.cpp

int platRegisterControlClasses()
{
    int ok = 1;
    ok &= registerDialogClasses();
    ok &= registerStaticClasses();
    ok &= registerButtonClasses();
    return ok;
}
