// Raising the panel of the first panel slot over the result views. Called by the shell's
// routine that brings the tool windows up to date.
#pragma once

#include <cstdint>

extern uint8_t gToolPanelRaised; // 1 once the first panel slot's panel was raised

// Sets gToolPanelRaised, refreshes the panel of the first slot and brings it to the front.
void raiseCurrentToolPanel();
