// Handles of the greenhouse result windows (kNoWindow while closed) and the flag that
// the greenhouse input panel raises around a model regeneration.
#pragma once

#include <cstdint>

#include "platform/types.h"

extern WindowHandle gPerformanceCurveWindow; // "Performance Curve" window
extern WindowHandle gSunshinePictureWindow;  // sunshine analysis picture window
extern uint8_t gGreenhouseBusy;              // 1 while the input panel regenerates the model; the model view then passes every message on
