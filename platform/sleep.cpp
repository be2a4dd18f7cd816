// Time passing in the program's waiting loops, on the real or the virtual clock.
#include "platform/sleep.h"

#include <chrono>
#include <thread>

#include "platform/platform.h"
#include "platform/queue_internal.h"

void platSleep(uint32_t milliseconds)
{
    if (milliseconds == 0)
        milliseconds = 1;
    int backend = platGetBackend();
    if (backend == kBackendHeadless)
        advanceHeadlessClock(milliseconds);
    else if (backend >= 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
