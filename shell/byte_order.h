// Byte order of binary files: reversal of the bytes of each element of an array, used by
// the typed readers of the file streams when a file was written in the other byte order.
#pragma once

#include <cstdint>

// Reverses the bytes of each of `count` elements of `elementSize` bytes in place: byte j
// of an element (j below elementSize / 2) is exchanged with byte elementSize - 1 - j.
void swapElementBytes(void* data, uint32_t elementSize, int64_t count);
