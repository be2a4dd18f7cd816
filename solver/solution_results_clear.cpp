// Marking the model's solved results as absent (the result state and the solution stamp).
// Called by the document close, the editing commands and the model readers.
#include "solver/solution_results_clear.h"

#include "solver/result_state.h"

int32_t gSolutionStamp = 0; // no kept matrix files at start-up

void clearSolutionResults(uint8_t clearStamp)
{
    gResultState = kResultsNone;
    if (clearStamp)
        gSolutionStamp = 0;
}
