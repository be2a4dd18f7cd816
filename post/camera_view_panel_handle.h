// Handle of the "Camera View" panel, compared by the tool tips, the cursor-shape update
// and the press dispatch of the model view.
#pragma once

#include "platform/types.h"

extern WindowHandle gCameraViewPanel; // the camera view panel; kNoWindow while closed
