// Applying a confirmed or announced erasure of solved results after an edit. Called by
// the edit questions of the shell and the editing commands of solved models.
#include "solver/result_invalidation.h"

#include "attributes/stages.h"
#include "shell/shell.h"
#include "solver/result_state.h"

uint8_t gResultsAffected = 0;        // set by the edit questions and guards, cleared here
int16_t gFieldResultState = kResultsNone; // nothing solved at start-up
uint8_t gFactorisedMatrixValid = 0;  // no factorisation is kept at start-up

bool hasFieldResults()
{
    return gFieldResultState == kResultsPartial || gFieldResultState == kResultsComplete;
}

void invalidateResultsAfterEdit(int16_t subject)
{
    if (!gResultsAffected)
        return;
    gResultsAffected = 0;
    gDocumentModified = 1;
    if (gCoupledAnalysis && subject == 1)
        gFieldResultState = kResultsNone;
    else
        gResultState = kResultsNone;
    gFactorisedMatrixValid = 0;
}
