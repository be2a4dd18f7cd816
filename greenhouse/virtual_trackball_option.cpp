// The greenhouse "Virtual Trackball" option; toggled by its View menu item.
#include "greenhouse/virtual_trackball_option.h"

uint8_t gVirtualTrackballShown = 1; // on at start-up
