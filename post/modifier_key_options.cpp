// The display options switched by the modifier keys (see the header).
#include "post/modifier_key_options.h"

uint8_t gShowDiagramValues = 0;              // no value labels at start-up
uint8_t gSectionDisplayOptions[3] = {0, 0, 0}; // all off at start-up
