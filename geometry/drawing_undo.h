// Undo and Redo while a curve drawing mode runs: a picked point is dropped or taken back,
// the curve just finished is reopened with its defining points, and earlier curves of the
// mode are set aside past the curve count and counted in again. Called by the Edit menu's
// Undo and Redo when the last operation was a drawing step, and by the drawing press.
#pragma once

// Edit > Undo in a drawing mode; a warning beep when there is nothing to undo.
void undoDrawingStep();
// Edit > Redo in a drawing mode; a warning beep when there is nothing to redo.
void redoDrawingStep();
// A new click after an Undo: the points past the count can no longer be redone.
void truncateDrawingRedo();
// Undo of the curve-generating commands that record their start count.
void undoCurveGeneration();
