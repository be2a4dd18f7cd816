// ============================== Attributes globals ==============================
// The words of the attributes folder that are nothing but storage: the handles of its tool
// windows and the Assign menu's preview switch. Owner: each section names the code that
// changes its words; the declarations are in attributes/attribute_panels.h. Lifetime: the
// whole run.
#include "attributes/attribute_panels.h"

// ==== Tool windows (each opener sets its handle, its clean-up or close clears it) ==========

WindowHandle gStagePanel = kNoWindow;         // closed until the stage command opens it
WindowHandle gFlowDischargePanel = kNoWindow; // closed until Flow Discharge opens it

// ==== Assign menu (toggled by its preview item; read by the hover highlights) ==============

uint8_t gAssignPreviewOn = 0; // off at start
