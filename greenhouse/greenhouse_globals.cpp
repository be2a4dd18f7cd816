// ============================== Greenhouse globals ==============================
// The words of the greenhouse folder that are nothing but storage: the "Virtual Trackball"
// option, toggled by its View menu item and read by the corner panel placement. Declared in
// greenhouse/virtual_trackball_option.h. Lifetime: the whole run.
#include "greenhouse/virtual_trackball_option.h"

uint8_t gTrackballPanelShown = 1; // on at start-up
