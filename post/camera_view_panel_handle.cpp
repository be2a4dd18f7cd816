// The camera view panel's handle; set by its opener, cleared by its close routine.
#include "post/camera_view_panel_handle.h"

WindowHandle gCameraViewPanel = kNoWindow; // closed at start-up
