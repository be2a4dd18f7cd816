// Handle of the "Flow Discharge" tool window; its opener sets it and its clean-up clears it.
#include "attributes/flow_discharge_panel.h"

WindowHandle gFlowDischargePanel = kNoWindow; // closed until Flow Discharge opens it
