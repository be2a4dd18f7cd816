// Flags of the materials the analysis elements use, set before a solve and read by the
// result catalogue and the solvers.
#pragma once

#include <cstdint>

extern uint8_t gModelUsesCamClay; // an analysis element uses a Cam-clay or modified Cam-clay set
