// Handle of the "Safety Factor" window; its opener sets it and its clean-up clears it.
#include "post/slope_stability_window.h"

WindowHandle gSlopeStabilityWindow = kNoWindow; // closed until the slope stability view opens it
