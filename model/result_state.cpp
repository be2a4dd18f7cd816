// The result state of the model and the stamp of its kept matrix files. The edit guard that
// asks before results are erased is the solver's (solver/result_invalidation.cpp).
#include "model/result_state.h"

int16_t gResultState = kResultsNone;      // nothing solved at start-up
int16_t gFieldResultState = kResultsNone; // nothing solved at start-up
uint8_t gResultsAffected = 0;             // set by the edit questions and guards, cleared by invalidateResultsAfterEdit
uint8_t gFactorisedMatrixValid = 0;       // no factorisation is kept at start-up
int32_t gSolutionStamp = 0;               // no kept matrix files at start-up

bool hasSolutionResults()
{
    return gResultState == kResultsPartial || gResultState == kResultsComplete;
}

bool hasFieldResults()
{
    return gFieldResultState == kResultsPartial || gFieldResultState == kResultsComplete;
}

void clearSolutionResults(uint8_t clearStamp)
{
    gResultState = kResultsNone;
    if (clearStamp)
        gSolutionStamp = 0;
}
