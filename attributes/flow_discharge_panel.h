// The "Flow Discharge" tool window of seepage models: its handle. Read by the edit-mode
// machine (geometry modes start without the results question while it is open).
#pragma once

#include "platform/types.h"

extern WindowHandle gFlowDischargePanel; // the "Flow Discharge" window; kNoWindow while closed
