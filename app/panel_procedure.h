// The shared procedure of the modeless panels (app/panel_procedure.cpp), installed as the
// shell's panel slot at start-up.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The dialog procedure every panel shares: reports everything as not handled while the
// quiet flag is set; commands close the edit note and go to the tool-window router;
// mouse moves record the cursor point; closes run the panel's close routine.
intptr_t panelDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                         intptr_t lParam);
// Raises the panel of the first slot (when there is one) over the result views.
void refreshFirstToolPanel();
