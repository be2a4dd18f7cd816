// The tool windows of the attributes folder that other folders ask about: the stage window
// ("Sequential Stage") and the "Flow Discharge" window with their handles, the joining of
// newly drawn curves to the stages, and the Assign menu's preview switch. Read by the
// command protocol, the edit-mode machine, the palette rules and the hover highlights.
#pragma once

#include <cstdint>

#include "platform/types.h"

// ---- stage panel -------------------------------------------------------------------------
// The command protocol offers the stage window its close whenever another command begins.

extern WindowHandle gStagePanel; // the stage window; kNoWindow while closed

// ---- flow discharge panel ----------------------------------------------------------------
// The "Flow Discharge" tool window of seepage models. Read by the edit-mode machine
// (geometry modes start without the results question while it is open).

extern WindowHandle gFlowDischargePanel; // the "Flow Discharge" window; kNoWindow while closed

// ---- assign preview ----------------------------------------------------------------------
// The Assign menu's preview switch: while it is on, hovering an object in the model view
// with the Load Condition or Boundary panel current previews that panel at the object.
// Read by the hover highlights of the model view.

extern uint8_t gAssignPreviewOn; // the preview of the current panel at the hovered object is on

// ---- stage new curves --------------------------------------------------------------------
// New curves entered into the construction stages: the curves an operation appended past
// gCurveCountAtStart join the curve list of the stage being edited, or of every stage when
// none is current. Called by the drawing commit, fillets, linking and the curve tools.

// Saves every stage's list counts (for Undo), then appends the curves from
// gCurveCountAtStart to gCurveCount - 1 that a stage does not list yet. Nothing when the
// curve count did not grow.
void addNewCurvesToStages();
