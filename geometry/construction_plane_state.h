// Whether drawing and picking work in a construction plane's local frame: set while a plane
// other than the model's own frame is current. Read by the coordinate panel and the input.
#pragma once

#include <cstdint>

extern uint8_t gConstructionPlaneActive; // a construction plane other than the model frame is current
