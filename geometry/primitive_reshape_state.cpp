// The reshape flag of the primitive just drawn.
#include "geometry/primitive_reshape_state.h"

uint8_t gReshapingNewPrimitive = 0; // no primitive being reshaped
