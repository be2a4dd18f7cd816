// The edit guard of a solved model and the erasure of its results after an edit: the
// question asked before an edit erases the results, and the applying of a confirmed or
// announced erasure. Other folders reach the guard through confirmEditDiscardingResults
// (core/services.h); the edit questions of the shell apply the erasure.
#pragma once

#include <cstdint>

// Edit guard: without results true at once; with results the user is asked whether to
// proceed and erase them ("Action : <text>"); true when the edit may go on, and the
// results are then marked erased. `geometry` 1 is a geometry edit, 0 an attribute edit.
bool askEditDiscardingResults(int geometry, const char* actionText, int16_t subject);
// Nothing unless gResultsAffected is set; clears it, marks the document modified, sets
// the result state of the edited subject to "no results" (the field subject for subject
// 1 of a coupled model, the model's state otherwise) and invalidates the factorisation.
void invalidateResultsAfterEdit(int16_t subject);
