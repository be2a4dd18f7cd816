// The contour line under the cursor.
#include "post/contour_cursor_state.h"

int16_t gContourUnderCursor = -1; // none
