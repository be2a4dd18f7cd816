// The greenhouse View menu option "Virtual Trackball": the corner panel with the view
// tools is shown beside the frame while it is on. Read by the corner panel placement.
#pragma once

#include <cstdint>

extern uint8_t gTrackballPanelShown; // the virtual trackball is shown (on at start-up)
