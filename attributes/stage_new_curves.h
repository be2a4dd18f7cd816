// New curves entered into the construction stages: the curves an operation appended past
// gCurveCountAtStart join the curve list of the stage being edited, or of every stage when
// none is current. Called by the drawing commit, fillets, linking and the curve tools.
#pragma once

// Saves every stage's list counts (for Undo), then appends the curves from
// gCurveCountAtStart to gCurveCount - 1 that a stage does not list yet. Nothing when the
// curve count did not grow.
void addNewCurvesToStages();
