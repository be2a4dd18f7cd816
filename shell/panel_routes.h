// The close routes of the modeless panels: the command that opens a panel registers the
// clean-up that closes it; the close dispatch (app/window_dispatch.cpp) runs it when the
// panel is closed. Defined in shell/panel_routes.cpp.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Registers the clean-up that closes the panel kept in `handleGlobal`, called with code 0 by
// closePanelByHandle. Returns 1, or 0 when the table is full or the global is null.
typedef void (*PanelCleanUp)(int16_t next);
int addPanelCloseRoute(const WindowHandle* handleGlobal, PanelCleanUp cleanUp);
// Runs the registered clean-up of the panel (code 0); false when no route knows it.
bool closePanelThroughRoute(WindowHandle window);
