// Tool tip texts of every toolbar: the main palette and view-tool windows, the toolbars
// of the animation and educational windows, and the toolbars inside tool windows. Each
// routine answers the tooltip's get-display-info request by pointing the record's text at
// a constant text. Called from the frame, auxiliary, view-tool and panel procedures.
#pragma once

#include <cstdint>

#include "platform/tooltip.h"
#include "platform/types.h"

// Main palette and view-tool windows: the text of the button whose command id is the
// record's id, in the text set of gUiLanguage (0 English, 1 none, 2 English with short
// texts for 38 and 39, 3 simplified Chinese for 1 to 37); the record is left as it is
// when the id has no text.
void getToolTipText(PlatNmTtDispInfo* record);
// Toolbars of the animation player, System Equations and Adaptive Process windows.
void getAuxToolbarTipText(WindowHandle window, PlatNmTtDispInfo* record);
// Toolbars inside tool windows, by the window's title and the button id.
void getPanelToolbarTipText(WindowHandle window, PlatNmTtDispInfo* record);
