// The program's clock in ticks of 1/60 second and the physical mouse-button test.
// Called by the timing code, the waits and the press tracking.
#pragma once

#include <cstdint>

// Ticks of 1/60 second since the program started.
uint32_t getTickCount60();

// True while the left, right or middle mouse button is physically held.
bool isMouseButtonDown();
