// Raising the panel of the first panel slot: refreshed and brought to the front.
#include "post/tool_panel_raise.h"

#include "shell/panel_windows.h"

uint8_t gToolPanelRaised = 0; // nothing raised at start-up

void raiseCurrentToolPanel()
{
    gToolPanelRaised = 1;
    if (gCurrentToolPanel == kNoWindow)
        return;
    refreshWindow(gCurrentToolPanel);
    bringWindowToFront(gCurrentToolPanel);
}
