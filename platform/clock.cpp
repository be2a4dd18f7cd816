// The layer's clocks: milliseconds since start-up from the back-end (virtual when
// headless), the wrapping millisecond tick count and the 1/60-second tick. Called
// through input.h by the shell's pacing and by the queue's time stamps.
#include "platform/crt.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/queue_internal.h"

// ================================ Globals ================================

static uint32_t gTickBase = 0;   // tick count reported at start-up

void resetLayerClock()
{
    gTickBase = 0;
}

void platHeadlessSetTickBase(uint32_t tickCount)
{
    gTickBase = tickCount - (uint32_t)nowLayerMilliseconds();
}

uint64_t nowLayerMilliseconds()
{
    return gBackend ? gBackend->nowMilliseconds() : 0;
}

uint32_t currentLayerTick()
{
    return gTickBase + (uint32_t)nowLayerMilliseconds();
}

uint32_t platGetTickCount()
{
    return currentLayerTick();
}

uint32_t platGetTick60()
{
    return (uint32_t)(nowLayerMilliseconds() * 60 / 1000);
}

uint64_t platGetElapsedMilliseconds()
{
    return nowLayerMilliseconds();
}

// The layer's milliseconds in the form the C runtime's clock source takes.
static int64_t layerClockMilliseconds()
{
    return (int64_t)nowLayerMilliseconds();
}

void attachRuntimeClock(bool attach)
{
    platSetClockSource(attach ? layerClockMilliseconds : nullptr);
}
