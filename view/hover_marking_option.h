// The View menu option "&Mark Object Under Cursor": while it is set the hover pick of the
// model view highlights the object under the cursor and fills the open information panel.
#pragma once

#include <cstdint>

extern uint8_t gMarkObjectUnderCursor; // the option is on
