// Handles of the attribute assignment panels of the Assign menu (property sets, boundary
// conditions, dynamic motions, field boundary conditions, load conditions, local axes),
// kNoWindow while closed. Read by the cursor rules, the model view and the dispatchers.
#pragma once

#include "platform/types.h"

extern WindowHandle gPropertyPanel;          // property set panel
extern WindowHandle gBoundaryConditionPanel; // boundary condition panel
extern WindowHandle gDynamicMotionPanel;     // dynamic motion set panel
extern WindowHandle gFieldBoundaryPanel;     // field boundary condition panel (seepage and heat)
extern WindowHandle gLoadConditionPanel;     // load condition set panel
extern WindowHandle gLocalAxisPanel;         // local axis set panel
