// The window centre of an element: the mean of its projected nodes. For the element labels
// and the element picks of the view.
#pragma once

#include <cstdint>

#include "core/records.h"

// The mean of the element's nodes projected to the window, truncated to whole pixels.
void elementScreenCentre(const ElementRecord* element, int32_t out[2]);
