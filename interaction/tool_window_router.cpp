// The router of tool-window commands: finds the command that owns a tool window by its
// handle global and hands it the control's command. Called by the panel procedure that all
// modeless tool windows share; the owners register their handle globals and handlers.
#include "interaction/edit_mode.h"

#include "core/services.h"
#include "shell/windows.h"
#include "view/view_menu.h"

struct ToolWindowRoute {
    const WindowHandle* handleGlobal; // the owner's handle global (kNoWindow while its window is closed)
    ToolWindowHandler handler;        // the owner's handler of the window's controls
};

const int kToolWindowRouteCapacity = 160;                      // tool windows of the program, with room
static ToolWindowRoute sRoutes[kToolWindowRouteCapacity];      // registered routes, in registration order
static int sRouteCount = 0;                                    // routes in use

static ToolWindowHandler sLightSourceGeneral = nullptr;             // handler of kind 498; none until installed
static ToolWindowHandler sLightSourceGreenhouse = nullptr;          // handler of kind 499; none until installed

int addToolWindowRoute(const WindowHandle* handleGlobal, ToolWindowHandler handler)
{
    if (!handleGlobal)
        return 0;
    for (int i = 0; i < sRouteCount; i++) {
        if (sRoutes[i].handleGlobal != handleGlobal)
            continue;
        if (handler)
            sRoutes[i].handler = handler;
        else
            for (int j = i + 1; j < sRouteCount; j++)
                sRoutes[j - 1] = sRoutes[j];
        if (!handler)
            sRouteCount--;
        return 1;
    }
    if (!handler)
        return 1;
    if (sRouteCount >= kToolWindowRouteCapacity)
        return 0;
    sRoutes[sRouteCount++] = {handleGlobal, handler};
    return 1;
}

void setLightSourceHandlers(ToolWindowHandler generalHandler, ToolWindowHandler greenhouseHandler)
{
    sLightSourceGeneral = generalHandler;
    sLightSourceGreenhouse = greenhouseHandler;
}

// Calls the handler of the window's owner; true when the window belongs to a known owner.
static bool callOwner(WindowHandle window, int16_t id, int16_t notification)
{
    if (window == gToolPaletteWindow) {
        pressPaletteButton(id);
        return true;
    }
    for (int i = 0; i < sRouteCount; i++) {
        if (*sRoutes[i].handleGlobal == window) {
            sRoutes[i].handler(window, id, notification);
            return true;
        }
    }
    if (window == gLightSourceDialog) {
        // by kind; an unknown kind calls nothing but still counts as the dialog's command
        if (gLightSourceKind == kLightSourceGeneral && sLightSourceGeneral)
            sLightSourceGeneral(window, id, notification);
        else if (gLightSourceKind == kLightSourceGreenhouse && sLightSourceGreenhouse)
            sLightSourceGreenhouse(window, id, notification);
        return true;
    }
    return false;
}

void routeToolWindowCommand(WindowHandle window, int16_t id, int16_t notification)
{
    if (window == kNoWindow)
        return;
    callOwner(window, id, notification); // an unknown window: a late command of a closed window, dropped
}
