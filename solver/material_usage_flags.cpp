// Flags of the materials the analysis elements use.
#include "solver/material_usage_flags.h"

uint8_t gModelUsesCamClay = 0; // no Cam-clay material in use
