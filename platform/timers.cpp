// Timers: window timers (one per window and id) and window-less timers (ids chosen by
// the layer), due on the layer's clock and handed out by the queue as timer messages
// when nothing else waits. Called through message.h and by the queue.
#include <cstdint>
#include <cstdlib>

#include "platform/input.h"
#include "platform/queue_internal.h"
#include "platform/window_internal.h"

// ================================ Globals ================================

// One timer.
struct PlatTimer {
    WindowHandle window;      // owner window, kNoWindow for a window-less timer
    uintptr_t id;             // timer id
    uint32_t interval;        // milliseconds between messages
    uint64_t due;             // clock time (ms) of the next message
    PlatTimerProc procedure;  // called by dispatch instead of the window procedure
};

static PlatTimer* gTimers = nullptr;       // live timers (malloc)
static int gTimerCount = 0;                // timers used
static int gTimerCapacity = 0;             // timers allocated
static const uintptr_t kFirstThreadTimerId = 0x7F01; // window-less ids count up from here
static uintptr_t gNextThreadTimerId = kFirstThreadTimerId;
static const uint32_t kMinimumInterval = 10;          // shorter intervals are raised to it

void resetTimerTable()
{
    free(gTimers);
    gTimers = nullptr;
    gTimerCount = 0;
    gTimerCapacity = 0;
    gNextThreadTimerId = kFirstThreadTimerId;
}

static int findTimer(WindowHandle window, uintptr_t id)
{
    for (int i = 0; i < gTimerCount; i++)
        if (gTimers[i].window == window && gTimers[i].id == id)
            return i;
    return -1;
}

// Sets a timer. A window timer replaces the same id of the window and returns 1. A
// window-less timer replaces an existing window-less timer with that id; any other id is
// ignored and a new id is returned, so every such call adds a timer.
uintptr_t platSetTimer(WindowHandle window, uintptr_t id, uint32_t milliseconds,
                       PlatTimerProc procedure)
{
    if (!gBackend || (window && !platIsWindow(window)))
        return 0;
    if (milliseconds < kMinimumInterval)
        milliseconds = kMinimumInterval;
    int index = findTimer(window, id);
    if (index < 0) {
        if (gTimerCount == gTimerCapacity) {
            int capacity = gTimerCapacity ? gTimerCapacity * 2 : 16;
            void* grown = realloc(gTimers, sizeof(PlatTimer) * capacity);
            if (!grown)
                return 0;
            gTimers = (PlatTimer*)grown;
            gTimerCapacity = capacity;
        }
        index = gTimerCount++;
        gTimers[index].window = window;
        gTimers[index].id = window ? id : gNextThreadTimerId++;
    }
    PlatTimer* timer = &gTimers[index];
    timer->interval = milliseconds;
    timer->due = nowLayerMilliseconds() + milliseconds;
    timer->procedure = procedure;
    return window ? 1 : timer->id;
}

int platKillTimer(WindowHandle window, uintptr_t id)
{
    int index = findTimer(window, id);
    if (index < 0)
        return 0;
    gTimers[index] = gTimers[gTimerCount - 1];
    gTimerCount--;
    return 1;
}

void killWindowTimers(WindowHandle window)
{
    for (int i = gTimerCount - 1; i >= 0; i--)
        if (gTimers[i].window == window) {
            gTimers[i] = gTimers[gTimerCount - 1];
            gTimerCount--;
        }
}

int isLiveTimerProc(WindowHandle window, uintptr_t id, PlatTimerProc procedure)
{
    int index = findTimer(window, id);
    return index >= 0 && gTimers[index].procedure == procedure;
}

// Makes the timer message of the earliest due timer for the window filter (the window
// and its descendants; window-less timers only without a filter); removing it schedules
// the timer's next message.
int takeDueTimer(WindowHandle filter, int remove, PlatMessage* out)
{
    uint64_t now = nowLayerMilliseconds();
    int chosen = -1;
    for (int i = 0; i < gTimerCount; i++) {
        if (gTimers[i].due > now)
            continue;
        if (filter && gTimers[i].window != filter && !platIsChild(filter, gTimers[i].window))
            continue;
        if (chosen < 0 || gTimers[i].due < gTimers[chosen].due)
            chosen = i;
    }
    if (chosen < 0)
        return 0;
    PlatTimer* timer = &gTimers[chosen];
    PlatMessage message = {timer->window, kMsgTimer, timer->id, (intptr_t)timer->procedure,
                           currentLayerTick(), {0, 0}};
    platGetCursorPos(&message.pt);
    if (remove)
        timer->due = now + timer->interval;
    *out = message;
    return 1;
}

// The earliest time after now at which a timer falls due. Timers due already are left
// out: a caller that waits could not take them (its filter excludes them).
uint64_t nextTimerDue()
{
    uint64_t now = nowLayerMilliseconds();
    uint64_t next = UINT64_MAX;
    for (int i = 0; i < gTimerCount; i++)
        if (gTimers[i].due > now && gTimers[i].due < next)
            next = gTimers[i].due;
    return next;
}
