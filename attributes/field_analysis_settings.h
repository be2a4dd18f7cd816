// Settings of the field (seepage, heat, consolidation) analyses kept with the model that
// geometric code reads: the vertical coordinate axis. Set by the analysis option
// dialogs and the model reader.
#pragma once

#include <cstdint>

extern int16_t gVerticalAxis; // vertical coordinate axis of field analyses: 0 x, 1 y, 2 z
