// The "&Mark Object Under Cursor" option; toggled by its View menu item, read by the
// hover pick and the menu states.
#include "view/hover_marking_option.h"

uint8_t gMarkObjectUnderCursor = 0; // off at start-up
