// The close routes of the modeless panels: each command that opens a panel registers the
// clean-up that closes it, kept by the panel's handle global; the close dispatch runs it.
// Called by the panel owners when they open a panel and by the close dispatch.
#include "shell/panel_routes.h"

struct PanelCloseRoute {
    const WindowHandle* handleGlobal; // the panel's handle global
    PanelCleanUp cleanUp;             // the owning command's clean-up, called with 0
};

const int kPanelCloseCapacity = 128;                        // panels of the program, with room
static PanelCloseRoute sPanels[kPanelCloseCapacity];        // registered panels, in registration order
static int sPanelCount = 0;                                 // entries in use

int addPanelCloseRoute(const WindowHandle* handleGlobal, PanelCleanUp cleanUp)
{
    if (!handleGlobal)
        return 0;
    for (int i = 0; i < sPanelCount; i++) {
        if (sPanels[i].handleGlobal == handleGlobal) {
            sPanels[i].cleanUp = cleanUp;
            return 1;
        }
    }
    if (sPanelCount >= kPanelCloseCapacity)
        return 0;
    sPanels[sPanelCount++] = {handleGlobal, cleanUp};
    return 1;
}

bool closePanelThroughRoute(WindowHandle window)
{
    for (int i = 0; i < sPanelCount; i++) {
        if (*sPanels[i].handleGlobal == window && sPanels[i].cleanUp) {
            sPanels[i].cleanUp(0);
            return true;
        }
    }
    return false;
}
