// The contour line under the cursor in the model view, found by the hover tracking of
// contour pictures. Read by the contour marking of mode 21.
#pragma once

#include <cstdint>

extern int16_t gContourUnderCursor; // index of the contour line under the cursor; negative when none
