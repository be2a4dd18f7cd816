// Byte reversal of array elements for the typed readers of the file streams
// (shell/file_streams.cpp) when a file holds the other byte order.
#include "shell/byte_order.h"

void swapElementBytes(void* data, uint32_t elementSize, int64_t count)
{
    if (!data || elementSize < 2)
        return;
    uint8_t* element = (uint8_t*)data;
    for (int64_t i = 0; i < count; i++, element += elementSize) {
        for (uint32_t j = 0; j < elementSize / 2; j++) {
            uint8_t kept = element[j];
            element[j] = element[elementSize - 1 - j];
            element[elementSize - 1 - j] = kept;
        }
    }
}
