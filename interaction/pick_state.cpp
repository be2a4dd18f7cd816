// The pick state shared by the pick routines and the measuring passes.
#include "interaction/pick_state.h"

PackedPoint gPickCursorPoint = 0;
int32_t gPickDistance = 5;
double gPickPointZ = 0.0;
double gPickedCurvePoint[3] = {0.0, 0.0, 0.0};
int16_t gSearchRangePixels = 5;
