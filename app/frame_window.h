// The frame window's procedure: creation-time set-up, fitting the model view, routing of
// commands to the tool palette or the menu dispatcher, tool tips, the mouse wheel and the
// end of the program. Registered with the frame class by the start-up.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The frame window's procedure.
intptr_t frameWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                         intptr_t lParam);
