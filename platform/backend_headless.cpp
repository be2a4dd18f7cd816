// The headless back-end: a virtual clock, the script of physical input applied when the
// program polls or waits, and waits that jump the clock to the next scripted event or
// timer and end in the failure path (never a hang) when nothing is left. Chosen by
// platStartup for tests and runs without a display.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/headless.h"
#include "platform/queue_internal.h"

// ================================ Globals ================================

static uint64_t gVirtualNow = 0;          // virtual milliseconds since start-up
static uint32_t gPollQuantum = 1;         // clock step of a poll that finds nothing
static ScriptEvent* gScript = nullptr;    // scripted events, time order (malloc)
static int gScriptCount = 0;              // events held
static int gScriptHead = 0;               // next event to apply
static int gScriptCapacity = 0;           // events allocated
static uint64_t gLastLivelyTime = 0;      // last time input was applied or a test acted
static int gIdleSpins = 0;                // idle-handler retries that brought nothing
// A wait that could only ever be answered by timers gives up after this much virtual
// time without input, so a modal loop nobody answers fails instead of spinning.
static const uint64_t kMaxTimerOnlyWait = 10 * 60 * 1000;
static const int kMaxIdleSpins = 10000;   // idle-handler retries before failing

// ================================ Script ================================

// Appends an event to the script (callers keep times in order); 1, or 0 out of memory.
int appendScriptEvent(const ScriptEvent* event)
{
    if (gScriptCount == gScriptCapacity) {
        int capacity = gScriptCapacity ? gScriptCapacity * 2 : 64;
        void* grown = realloc(gScript, sizeof(ScriptEvent) * capacity);
        if (!grown)
            return 0;
        gScript = (ScriptEvent*)grown;
        gScriptCapacity = capacity;
    }
    gScript[gScriptCount++] = *event;
    return 1;
}

int scriptPendingCount()
{
    return gScriptCount - gScriptHead;
}

void clearInputScript()
{
    free(gScript);
    gScript = nullptr;
    gScriptCount = 0;
    gScriptHead = 0;
    gScriptCapacity = 0;
}

uint64_t lastScriptDue()
{
    return scriptPendingCount() > 0 ? gScript[gScriptCount - 1].due : 0;
}

// Applies every scripted event whose time has come, in order.
static void applyDueScript()
{
    while (gScriptHead < gScriptCount && gScript[gScriptHead].due <= gVirtualNow) {
        ScriptEvent event = gScript[gScriptHead++];
        gLastLivelyTime = gVirtualNow;
        switch (event.kind) {
        case kScriptMouseMove: applyMouseMove(event.x, event.y); break;
        case kScriptMouseButton: applyMouseButton(event.value, event.down); break;
        case kScriptMouseWheel: applyMouseWheel(event.value); break;
        case kScriptKey: applyKey(event.value, event.down); break;
        default: break;
        }
    }
    if (gScriptHead == gScriptCount)
        gScriptHead = gScriptCount = 0;
}

// ================================ Clock ================================

void setHeadlessQuantum(uint32_t milliseconds)
{
    gPollQuantum = milliseconds;
}

void advanceHeadlessClock(uint32_t milliseconds)
{
    gVirtualNow += milliseconds;
    gLastLivelyTime = gVirtualNow;
    applyDueScript();
}

uint64_t platHeadlessNow()
{
    return gVirtualNow;
}

// ================================ Back-end table ================================

static int startHeadless()
{
    gVirtualNow = 0;
    gPollQuantum = 1;
    gLastLivelyTime = 0;
    gIdleSpins = 0;
    clearInputScript();
    return 1;
}

static void stopHeadless()
{
    clearInputScript();
}

static void pollHeadless()
{
    applyDueScript();
}

static void idlePollHeadless()
{
    gVirtualNow += gPollQuantum;
}

static uint64_t nowHeadless()
{
    return gVirtualNow;
}

// Reports that a wait can never end, naming the modal loop it is in.
static void reportNothingLeft()
{
    char description[700];
    PlatModalLoop* loop = platGetCurrentModalLoop();
    if (loop)
        snprintf(description, sizeof(description),
                 "no input left: modal loop of kind %d (id %d, \"%.200s\": \"%.300s\") "
                 "has no answer",
                 loop->kind, (int)loop->id, loop->caption ? loop->caption : "",
                 loop->text ? loop->text : "");
    else
        snprintf(description, sizeof(description), "no input left while the program waits");
    reportHeadlessFailure(description);
}

// Waits by moving the clock: to the next scripted event, else to the next timer (for a
// bounded time without input), else asks the test's idle handler; returns 0 after the
// failure path when nothing can arrive.
static int waitHeadless(uint64_t nextTimer)
{
    uint64_t target = nextTimer;
    int scripted = scriptPendingCount() > 0;
    if (scripted && gScript[gScriptHead].due < target)
        target = gScript[gScriptHead].due;
    if (!scripted && target != UINT64_MAX && target > gLastLivelyTime + kMaxTimerOnlyWait)
        target = UINT64_MAX;
    if (target == UINT64_MAX) {
        if (gIdleSpins < kMaxIdleSpins && runIdleHandler()) {
            gIdleSpins++;
            gLastLivelyTime = gVirtualNow;
            return 1;
        }
        gIdleSpins = 0;
        reportNothingLeft();
        return 0;
    }
    gIdleSpins = 0;
    if (target > gVirtualNow)
        gVirtualNow = target;
    applyDueScript();
    return 1;
}

static void beginWaitHeadless()
{
    gLastLivelyTime = gVirtualNow;
}

// A loop that keeps finding messages (a window that never validates) but has had no
// input for the timer-only span will never be answered: fail it.
static int stalledHeadless()
{
    if (gVirtualNow <= gLastLivelyTime + kMaxTimerOnlyWait)
        return 0;
    reportNothingLeft();
    gLastLivelyTime = gVirtualNow;
    return 1;
}

static void modalStartedHeadless(PlatModalLoop* loop)
{
    gLastLivelyTime = gVirtualNow;
    runModalHandlers(loop);
}

static void modalEndedHeadless(PlatModalLoop* loop)
{
    recordModalEnd(loop);
}

const PlatBackend kHeadlessBackend = {
    0 /* kBackendHeadless */, startHeadless, stopHeadless, pollHeadless, idlePollHeadless,
    waitHeadless, nowHeadless, modalStartedHeadless, modalEndedHeadless, nullptr,
    beginWaitHeadless, stalledHeadless, nullptr};
