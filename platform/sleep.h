// Letting time pass inside the program's own waiting loops: on screen the thread sleeps;
// headless the layer's virtual clock moves on (and scripted input falls due), so that a
// loop waiting for the clock ends as it would on screen.
#pragma once

#include <cstdint>

// Lets `milliseconds` pass (at least one). Does nothing while the layer is not started.
void platSleep(uint32_t milliseconds);
