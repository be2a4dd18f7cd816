// Handles of the greenhouse edition's input panel (dialog 7000) and its second panel,
// compared by the panel procedure, the tool tips and the cursor-shape update.
#pragma once

#include "platform/types.h"

extern WindowHandle gGreenhouseInputPanel;  // the greenhouse input panel; kNoWindow while closed
extern WindowHandle gGreenhouseSecondPanel; // the greenhouse second panel; kNoWindow while closed
