// The router of tool-window commands: every button or control command of a modeless tool
// window or panel comes here with the window's handle and goes to the command that owns
// the window. Called by the panel procedure that all tool windows share.
#pragma once

#include <cstdint>

#include "platform/types.h"

// A command's handler of its tool window's controls: (window, control id, notification).
typedef void (*ToolWindowHandler)(WindowHandle window, int16_t id, int16_t notification);

// Hands control `id` with `notification` of `window` to the owning command's handler, then
// refreshes the Edit menu state; a null or unknown window is ignored.
void routeToolWindowCommand(WindowHandle window, int16_t id, int16_t notification);

// Registers the handle global of a command's tool window (0 while closed) and the handler
// that gets its controls; registering a handle global again replaces its handler, a null
// handler removes it. Returns 1, or 0 when the table is full or the global is null.
int addToolWindowRoute(const WindowHandle* handleGlobal, ToolWindowHandler handler);

// The handlers of the light-source dialog (gLightSourceDialog) by its kind: 498 the general
// light source, 499 the greenhouse light source; a null handler leaves the kind unhandled.
void setLightSourceHandlers(ToolWindowHandler generalHandler, ToolWindowHandler greenhouseHandler);
