// Whether the model has solution results: the result states of the structural and the field
// subject, the pending erasure of an edit, the validity of a kept factorisation and the stamp
// of the solve that wrote the kept matrix files. Read and set by the readers, the document
// commands, the edit questions and every command that changes a solved model.
#pragma once

#include <cstdint>

// Result states of gResultState and gFieldResultState.
const int16_t kResultsNone = 1;     // no results (erased or never solved)
const int16_t kResultsPartial = 2;  // results of an unfinished solve
const int16_t kResultsComplete = 3; // results of a finished solve

extern int16_t gResultState;           // kResults* state of the structural (or only) subject
extern int16_t gFieldResultState;      // kResults* state of the field subject (heat or seepage) of a coupled model
extern uint8_t gResultsAffected;       // 1: an edit that erases results was confirmed or announced and not yet applied
extern uint8_t gFactorisedMatrixValid; // 1 while a kept factorisation may be reused by the next solve
extern int32_t gSolutionStamp;         // calendar time of the solve that wrote the kept matrix files; 0 when none

// True when results exist (state 2 or 3).
bool hasSolutionResults();
// True when the field subject has results (state 2 or 3).
bool hasFieldResults();
// Sets gResultState to "no results"; with `clearStamp` set also gSolutionStamp to 0.
void clearSolutionResults(uint8_t clearStamp);
