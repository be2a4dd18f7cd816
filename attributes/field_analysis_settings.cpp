// The field-analysis settings read by geometric code, with the values of a new model.
#include "attributes/field_analysis_settings.h"

int16_t gVerticalAxis = 1; // a new field model starts with y vertical
