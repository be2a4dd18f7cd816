// The greenhouse panel handles; set by their openers, cleared by their close routines.
#include "greenhouse/greenhouse_panel_handles.h"

WindowHandle gGreenhouseInputPanel = kNoWindow;  // closed at start-up
WindowHandle gGreenhouseSecondPanel = kNoWindow; // closed at start-up
