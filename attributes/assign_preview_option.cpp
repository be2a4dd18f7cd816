// The Assign menu's preview switch. Toggled by its menu item; read by the hover highlights.
#include "attributes/assign_preview_option.h"

uint8_t gAssignPreviewOn = 0; // off at start
