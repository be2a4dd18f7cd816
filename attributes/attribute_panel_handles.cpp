// ============================== Attribute panel handles ==============================
// Owner: the Assign menu commands that open the panels; each sets its handle on opening
// and clears it on closing.
#include "attributes/attribute_panel_handles.h"

WindowHandle gPropertyPanel = kNoWindow;          // closed
WindowHandle gBoundaryConditionPanel = kNoWindow; // closed
WindowHandle gDynamicMotionPanel = kNoWindow;     // closed
WindowHandle gFieldBoundaryPanel = kNoWindow;     // closed
WindowHandle gLoadConditionPanel = kNoWindow;     // closed
WindowHandle gLocalAxisPanel = kNoWindow;         // closed
