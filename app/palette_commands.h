// The commands of the main tool palette: what a click on a palette button (or on a control
// the palette hosts: the coordinate fields and pictures, the layer controls) means. Called
// by the frame window for command ids below 100 and, through its slot, by the tool-window
// router for the palette window.
#pragma once

#include <cstdint>

// Acts on palette control `id`: mode buttons switch the edit mode, the others run view,
// grid and file commands. A negative id, or no model view, gives the warning beep.
void handleToolPaletteButton(int16_t id);
