// Handle and kind of the light-source dialog; its opener sets them, its close clears the handle.
#include "view/light_source_dialog.h"

WindowHandle gLightSourceDialog = kNoWindow; // closed until a light-source command opens it
int16_t gLightSourceKind = 0;                // no kind until opened
