// The headless test driver: window-tree queries, scripted physical input applied when
// the program polls or waits, the virtual clock, idle and modal handlers and the failure
// callback that ends a wait with no input left. Called by tests (through the fixture in
// tests/support) and by headless runs of the program.
#pragma once

#include <cstdint>

#include "platform/modal.h"
#include "platform/types.h"

// ---- Failure path ----
// Called when a wait has nothing left to wait for, or a modal loop has no answer. The
// platform layer never stops the process itself.
typedef void (*PlatFailureHandler)(const char* description, void* context);
void platHeadlessSetFailureHandler(PlatFailureHandler handler, void* context);
int platHeadlessFailureCount();            // failures reported since start-up
const char* platHeadlessLastFailure();     // text of the last one, "" when none

// ---- Idle handler ----
// Called when a wait finds no queued message, no scripted input and no timer. It may
// script input or post messages; returning 1 means "try again", 0 gives up (the failure
// path runs).
typedef int (*PlatIdleHandler)(void* context);
void platHeadlessSetIdleHandler(PlatIdleHandler handler, void* context);

// ---- Virtual clock ----
uint64_t platHeadlessNow();                // virtual milliseconds since start-up
// Moves the clock on and applies the scripted input that became due.
void platHeadlessAdvanceClock(uint32_t milliseconds);
// Sets the tick count reported at start-up (to test wrapping); keeps the elapsed clocks.
void platHeadlessSetTickBase(uint32_t tickCount);
void platHeadlessSetPollQuantum(uint32_t milliseconds); // clock step of an empty poll (1)

// ---- Scripted physical input ----
// Each event is applied at its virtual time: the previous event's time (or now, when
// later) plus the gap. The physical (async) state changes when it is applied; the
// synchronous state when the program takes the message.
void platHeadlessSetInputGap(uint32_t milliseconds);    // default gap, 10 ms
void platHeadlessDelay(uint32_t milliseconds);          // extra gap before the next event
const int kButtonLeft = 0;
const int kButtonRight = 1;
const int kButtonMiddle = 2;
void platHeadlessMouseMove(int32_t x, int32_t y);        // screen point
// Moves onto a client point of a window; 0 for an invalid window.
int platHeadlessMouseMoveOn(WindowHandle window, int32_t x, int32_t y);
void platHeadlessMousePress(int button);
void platHeadlessMouseRelease(int button);
void platHeadlessMouseWheel(int delta);                  // 120 per notch, signed
void platHeadlessClick(int32_t x, int32_t y, int button);
int platHeadlessClickOn(WindowHandle window, int32_t x, int32_t y, int button);
void platHeadlessDoubleClick(int32_t x, int32_t y, int button);
// Press at the first point, moves through the others, release at the last.
void platHeadlessDrag(const PlatPoint* points, int count, int button);
void platHeadlessKeyPress(int virtualKey);
void platHeadlessKeyRelease(int virtualKey);
void platHeadlessKeyStroke(int virtualKey);              // press and release
// Types printable ASCII text (with Shift where the character needs it); returns the
// number of characters scripted.
int platHeadlessTypeText(const char* text);
int platHeadlessPendingInput();                          // events not yet applied
void platHeadlessClearInput();
// A user resize of a window by its bottom-right corner to the screen rectangle: the
// sizing message first (the procedure may change the rectangle), then the move.
int platHeadlessUserResize(WindowHandle window, const PlatRect* screenRect);

// ---- Pumping for tests ----
// Takes and dispatches waiting messages (translating keys) until none is waiting or
// `limit` were dispatched; returns the count. Never waits.
int platHeadlessDispatchPending(int limit);

// ---- Modal handlers ----
// Called when a modal loop of the kind starts whose id matches (kAnyModalId matches all)
// and whose caption or text equals `match` (null matches all). It acts through the
// input API or ends the loop with platEndModalLoop.
const int32_t kAnyModalId = -1;
typedef void (*PlatModalHandler)(PlatModalLoop* loop, void* context);
// Adds a handler; `times` 0 keeps it, n removes it after n uses. Returns its number (> 0).
int platHeadlessAddModalHandler(int kind, int32_t id, const char* match,
                                PlatModalHandler handler, void* context, int times);
// Adds a handler that ends the loop at once with `answer`.
int platHeadlessAddModalAnswer(int kind, int32_t id, const char* match, intptr_t answer,
                               int times);
int platHeadlessRemoveModalHandler(int number);
void platHeadlessClearModalHandlers();
// Log of the modal loops started, oldest first.
struct PlatModalRecord {
    int kind;               // kModal*
    int32_t id;             // template id or kind-specific id
    char caption[128];      // caption, cut to fit
    char text[512];         // text, cut to fit
    uint32_t style;         // style bits
    intptr_t result;        // answer the loop ended with
};
int platHeadlessModalCount();
int platHeadlessGetModalRecord(int index, PlatModalRecord* out);   // 1 / 0

// ---- Window tree queries ----
// First window anywhere in the tree (top-level windows first, then depth first) of the
// class and caption (either may be null).
WindowHandle platHeadlessFindWindow(const char* className, const char* caption);
// Descendant of `parent` (any depth) with the control id.
WindowHandle platHeadlessFindControl(WindowHandle parent, int32_t id);
// Writes a one-line-per-window description of the tree; returns the full length
// (the text is cut to `size` - 1 characters).
int platHeadlessDumpWindows(char* buffer, int size);
