// ============================== Solver globals ==============================
// The words of the solver folder that are nothing but storage: the flags of the materials
// the analysis elements use, set before a solve and read by the result catalogue and the
// solvers. Declared in solver/material_usage_flags.h. Lifetime: the whole run.
#include "solver/material_usage_flags.h"

uint8_t gModelUsesCamClay = 0; // no Cam-clay material in use
