// The hover-information options: "&Show Object Tip" (the picked object's label at the
// cursor) and the item tips of the result windows. Read by the hover pick, the
// cursor-shape update and the menu states.
#pragma once

#include <cstdint>

extern uint8_t gShowObjectTip;     // View > "&Show Object Tip" is on
extern uint8_t gResultWindowTipsOn; // the result windows show item tips under the cursor
