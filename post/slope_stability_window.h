// The "Safety Factor" window of slope stability: its handle. Read by the edit-mode machine
// (reshape presses pick slip circles while it is open; geometry modes start without the
// results question).
#pragma once

#include "platform/types.h"

extern WindowHandle gSlopeStabilityWindow; // the "Safety Factor" window; kNoWindow while closed
