// Marking the model's solved results as absent, and the stamp of the solve that wrote the
// kept matrix files. Called by the document close, the editing commands and the readers.
#pragma once

#include <cstdint>

extern int32_t gSolutionStamp; // calendar time of the solve that wrote the kept matrix files; 0 when none

// Sets gResultState to "no results"; with `clearStamp` set also gSolutionStamp to 0.
void clearSolutionResults(uint8_t clearStamp);
