// Private interface between the queue, input, timer, hook, clock and back-end files of
// the platform layer: the back-end table (the layer's one seam between headless and on
// screen), input application, and the clock.
#pragma once

#include <cstdint>

#include "platform/message.h"
#include "platform/modal.h"

// The back-end: a table of plain functions chosen at start-up.
struct PlatBackend {
    int kind;                                   // kBackend*
    int (*start)();                             // 1 when ready
    void (*stop)();
    void (*pollEvents)();                       // feed outside events that are due
    void (*idlePoll)();                         // a poll found nothing: let time pass
    int (*waitForEvents)(uint64_t nextTimerDue); // block until input or the timer; 0 when
                                                 // nothing can ever arrive
    uint64_t (*nowMilliseconds)();              // milliseconds since start-up
    void (*modalStarted)(PlatModalLoop* loop);  // the modal UI became active
    void (*modalEnded)(PlatModalLoop* loop);
    void (*cursorMoved)(int32_t x, int32_t y);  // the program moved the cursor
    void (*beginWait)();                        // a blocking call (get, wait, modal) starts
    int (*stalled)();                           // 1 when a loop can only spin: nothing
                                                // answers it (the failure path has run)
    void (*windowChanged)(WindowHandle window, int change); // kWindowChange* of a
                                                // top-level window, for presentation
};
// Changes of top-level windows reported to the back-end (kWindowChange*).
const int kWindowChangeCreated = 1;
const int kWindowChangeDestroyed = 2;
const int kWindowChangeShown = 3;
const int kWindowChangeHidden = 4;
const int kWindowChangePlaced = 5;     // moved or resized (the surface may have changed)
void notifyWindowChanged(WindowHandle window, int change);
extern const PlatBackend* gBackend;     // back-end in force, null when not started
extern const PlatBackend kHeadlessBackend;

// Queue internals (message_queue.cpp).
void queueInputMessage(const PlatMessage* message);   // mouse moves coalesced
void purgeWindowMessages(WindowHandle window);
void resetMessageQueue();
int isQuitPending();

// Raw physical input (key_state.cpp): applied by the back-end when an event is due.
void applyMouseMove(int32_t x, int32_t y);
void applyMouseButton(int button, int down);
void applyMouseWheel(int delta);
void applyKey(int virtualKey, int down);
void noteRetrievedInput(const PlatMessage* message);  // synchronous state update
void resetInputState();
uintptr_t currentMouseKeyFlags();
int mouseButtonMessage(int button, int down, int doubleClick);

// Timers (timers.cpp).
int takeDueTimer(WindowHandle filter, int remove, PlatMessage* out);
uint64_t nextTimerDue();                   // earliest due after now; UINT64_MAX: none
void killWindowTimers(WindowHandle window);
void resetTimerTable();

// Hooks (hooks.cpp).
intptr_t callHookChain(int kind, int code, uintptr_t wParam, intptr_t lParam);
int hasHookChain(int kind);
void resetHookChains();

// Clock (clock.cpp).
uint64_t nowLayerMilliseconds();
uint32_t currentLayerTick();
void resetLayerClock();
// Points the C runtime clock (platClock) at the layer's clock while the layer runs, so that
// pacing by the process clock follows the virtual clock when headless; false restores the
// real clock.
void attachRuntimeClock(bool attach);

// Modal loops (modal.cpp).
void resetModalLoops();

// Headless driver state (headless_driver.cpp).
void resetHeadlessDriver();
void reportHeadlessFailure(const char* description);
void runModalHandlers(PlatModalLoop* loop);
void recordModalEnd(PlatModalLoop* loop);

// Character of a key on the US layout with the modifier state; 0 for none (key_state.cpp).
int characterOfKey(int virtualKey, int shift, int caps, int control);
// Key and Shift need of a printable ASCII character; 0 when it has no key.
int keyOfCharacter(int character, int* needsShift);
// Timer procedure check before dispatch calls it (timers.cpp).
int isLiveTimerProc(WindowHandle window, uintptr_t id, PlatTimerProc procedure);
// Focus and activation reset (focus.cpp).
void resetFocusState();

// Headless input script (backend_headless.cpp). Events are kept in time order.
const int kScriptMouseMove = 1;     // x, y: screen point
const int kScriptMouseButton = 2;   // value: kButton*, down
const int kScriptMouseWheel = 3;    // value: signed delta
const int kScriptKey = 4;           // value: virtual key, down
struct ScriptEvent {
    int kind;        // kScript*
    uint64_t due;    // virtual time (ms) at which it is applied
    int32_t x;       // screen point of a move
    int32_t y;
    int value;       // button, wheel delta or virtual key
    int down;        // press (1) or release (0)
};
int appendScriptEvent(const ScriptEvent* event);   // 1 / 0
int scriptPendingCount();
void clearInputScript();
uint64_t lastScriptDue();          // due time of the last event, 0 when none
void setHeadlessQuantum(uint32_t milliseconds);
void advanceHeadlessClock(uint32_t milliseconds);
// Test idle handler (headless_driver.cpp): 1 when it may have added work.
int runIdleHandler();
