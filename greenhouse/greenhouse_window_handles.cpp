// ============================== Greenhouse window handles ==============================
// Owner: the greenhouse result displays and the greenhouse input panel.
#include "greenhouse/greenhouse_window_handles.h"

WindowHandle gPerformanceCurveWindow = kNoWindow; // closed
WindowHandle gSunshinePictureWindow = kNoWindow;  // closed
uint8_t gGreenhouseBusy = 0;                      // no regeneration under way
