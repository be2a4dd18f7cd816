// Raising the panel of the first panel slot: refreshed and brought to the front.
#include "post/input_panels.h"

#include "shell/windows.h"

uint8_t gToolPanelRaised = 0; // nothing raised at start-up

void raiseCurrentToolPanel()
{
    gToolPanelRaised = 1;
    if (gCurrentToolPanel == kNoWindow)
        return;
    refreshWindow(gCurrentToolPanel);
    bringWindowToFront(gCurrentToolPanel);
}
