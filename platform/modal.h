// Modal loops run by the platform layer: message boxes now, later dialogs, popup menus,
// property sheets, common dialogs and the print abort loop. The loop dispatches
// messages (timers and hooks keep working) but never runs the program's idle work; in
// headless runs the test's modal handler answers it. Called by message_box.cpp and the
// dialog manager.
#pragma once

#include <cstdint>

#include "platform/message.h"
#include "platform/types.h"

// Kinds of modal user interface (kModal*); handlers are keyed by kind.
const int kModalMessageBox = 1;
const int kModalDialog = 2;
const int kModalPopupMenu = 3;
const int kModalCommonDialog = 4;
const int kModalPropertySheet = 5;
const int kModalPrintJob = 6;

// One running modal loop.
struct PlatModalLoop {
    int kind;                  // kModal*
    int32_t id;                // template id, common dialog kind, menu id; 0 when none
    const char* caption;       // caption (message box title), may be null
    const char* text;          // message text, may be null
    uint32_t style;            // kind-specific style bits (kMb* for message boxes)
    WindowHandle window;       // the modal window when there is one
    WindowHandle owner;        // owner disabled while the loop runs
    // Optional filter run on each message before dispatch: 1 when it consumed it (the
    // dialog manager's keys, a message box's Return and Escape).
    int (*filterMessage)(struct PlatModalLoop* loop, const PlatMessage* message);
    void* context;             // the caller's data for the filter
    intptr_t defaultResult;    // answer when the loop is ended for want of input
    int ended;                 // set by platEndModalLoop
    intptr_t result;           // answer given to platEndModalLoop
};

// Runs the loop until platEndModalLoop; returns the result. The owner is disabled for
// the duration and enabled again afterwards.
intptr_t platRunModalLoop(PlatModalLoop* loop);
// Ends the loop with the result; 1, or 0 when it was already ended.
int platEndModalLoop(PlatModalLoop* loop, intptr_t result);
// The innermost running modal loop, or null.
PlatModalLoop* platGetCurrentModalLoop();
