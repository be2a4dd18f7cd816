// Commands of the main tool palette: what a click on a palette button (or on a control the
// palette hosts: the coordinate fields and pictures, the layer controls) means. Called by
// the frame window for command ids below 100 and by the tool-window router for the
// palette window.
#pragma once

#include <cstdint>

extern uint8_t gContourMenuRequested; // the contour-quantity popup of "Mark contour" was requested (read by the popup-command handler)
extern int16_t gEnteredFieldIndex;    // index (0-2) of the palette coordinate field entered with Return

const int16_t kStandardPaletteButtons = 39; // buttons of the standard palette
const int16_t kPrePostPaletteButtons = 59;  // buttons of the pre- and post-processor palette

// Acts on palette control `id`: mode buttons switch the edit mode, the others run view,
// grid and file commands. A negative id, or no model view, gives the warning beep.
void handleToolPaletteButton(int16_t id);
