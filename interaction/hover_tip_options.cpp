// The hover-information options; toggled by their menu items, read by the hover pick and
// the cursor-shape update.
#include "interaction/hover_tip_options.h"

uint8_t gShowObjectTip = 0;      // off at start-up
uint8_t gResultWindowTipsOn = 0; // off at start-up
