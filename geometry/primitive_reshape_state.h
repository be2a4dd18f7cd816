// Whether the surface primitive just drawn is being reshaped: while set, a press in the
// primitive drawing modes reshapes it instead of drawing a new one. Set by primitive
// drawing, read by the edit-mode machine.
#pragma once

#include <cstdint>

extern uint8_t gReshapingNewPrimitive; // 1 while the primitive just drawn takes the presses of modes 6-9
