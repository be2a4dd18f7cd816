// Screen pixels read through the X library on a connection of the caller's own, for a
// thread that must read the screen while the program's thread is busy (Qt's grab runs on the
// program's thread only). Kept apart so the X headers' macros meet no other header.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

namespace screen_test {

// Appends the pixels (0x00RRGGBB, row by row) of the screen rectangle to `out`, reading
// through the opened libX11 handle `x11` and its display connection; false when it could not.
bool grabScreenWithXlib(void* x11, void* display, const PlatRect& rect, std::vector<uint32_t>* out);

} // namespace screen_test
