// Whether the model has solution results, and the edit guard that asks before an edit
// erases them. Called by every command that changes a solved model.
#pragma once

#include <cstdint>

// Result states of gResultState.
const int16_t kResultsNone = 1;     // no results (erased or never solved)
const int16_t kResultsPartial = 2;  // results of an unfinished solve
const int16_t kResultsComplete = 3; // results of a finished solve

extern int16_t gResultState; // kResults* state of the structural (or only) subject

// True when results exist (state 2 or 3).
bool hasSolutionResults();
// Edit guard: without results true at once; with results the user is asked whether to
// proceed and erase them ("Action : <text>"); true when the edit may go on, and the
// results are then marked erased. `geometry` 1 is a geometry edit, 0 an attribute edit.
bool confirmEditDiscardingResults(int geometry, const char* actionText, int16_t subject);
