// Handle of the stage window; its opener sets it and its close clears it.
#include "attributes/stage_panel.h"

WindowHandle gStagePanel = kNoWindow; // closed until the stage command opens it
