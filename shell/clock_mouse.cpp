// The 1/60-second clock and the physical mouse-button state, read from the platform
// layer. Callers: the waits of the progress code and the press tracking.
#include "shell/clock_mouse.h"

#include "platform/input.h"

uint32_t getTickCount60()
{
    return platGetTick60();
}

// The asynchronous state's high bit is set while the button is held.
bool isMouseButtonDown()
{
    return (platGetAsyncKeyState(kVkLButton) & 0x8000) != 0 ||
           (platGetAsyncKeyState(kVkRButton) & 0x8000) != 0 ||
           (platGetAsyncKeyState(kVkMButton) & 0x8000) != 0;
}
