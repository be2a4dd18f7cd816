// Applying an erasure of solved results after an edit was confirmed or announced: the
// pending-erasure flag, the result state of the field subject of a coupled model and
// the validity of a kept factorisation. Called by the edit questions and the editing
// commands of solved models.
#pragma once

#include <cstdint>

extern uint8_t gResultsAffected;       // 1: an edit that erases results was confirmed or announced and not yet applied
extern int16_t gFieldResultState;      // kResults* state of the field subject (heat or seepage) of a coupled model
extern uint8_t gFactorisedMatrixValid; // 1 while a kept factorisation may be reused by the next solve

// True when the field subject has results (state 2 or 3).
bool hasFieldResults();
// Nothing unless gResultsAffected is set; clears it, marks the document modified, sets
// the result state of the edited subject to "no results" (the field subject for subject
// 1 of a coupled model, the model's state otherwise) and invalidates the factorisation.
void invalidateResultsAfterEdit(int16_t subject);
