// Modal loops run by the layer: the owner is disabled, messages are dispatched (timers
// and hooks keep working, the program's idle work does not run) until the loop is
// ended by the modal UI, a test handler or the failure path. Called by the message box
// and later by dialogs, popup menus, property sheets and common dialogs.
#include <cstdlib>

#include "platform/modal.h"
#include "platform/queue_internal.h"
#include "platform/window.h"

// ================================ Globals ================================

static const int kMaxModalDepth = 64;            // nesting limit of modal loops
static PlatModalLoop* gModalStack[kMaxModalDepth]; // running loops, innermost last
static int gModalDepth = 0;                      // loops running

void resetModalLoops()
{
    gModalDepth = 0;
}

PlatModalLoop* platGetCurrentModalLoop()
{
    return gModalDepth > 0 ? gModalStack[gModalDepth - 1] : nullptr;
}

int platEndModalLoop(PlatModalLoop* loop, intptr_t result)
{
    if (!loop || loop->ended)
        return 0;
    loop->ended = 1;
    loop->result = result;
    return 1;
}

// Takes and dispatches messages until the loop ends. A quit message ends the loop with
// its default answer and is posted again for the outer loop.
static void pumpModalLoop(PlatModalLoop* loop)
{
    while (!loop->ended) {
        PlatMessage message;
        if (platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove)) {
            if (message.message == kMsgQuit) {
                platEndModalLoop(loop, loop->defaultResult);
                platPostQuitMessage((int)message.wParam);
                break;
            }
            if (loop->filterMessage && loop->filterMessage(loop, &message))
                continue;
            platTranslateMessage(&message);
            platDispatchMessage(&message);
            if (gBackend->stalled && gBackend->stalled())
                platEndModalLoop(loop, loop->defaultResult);
            continue;
        }
        if (!gBackend->waitForEvents(nextTimerDue()))
            platEndModalLoop(loop, loop->defaultResult);
    }
}

// Runs a modal loop: disables the owner, tells the back-end (the headless driver calls
// the test's handler), pumps until the loop ends, enables the owner again.
intptr_t platRunModalLoop(PlatModalLoop* loop)
{
    if (!loop || !gBackend || gModalDepth >= kMaxModalDepth)
        return 0;
    loop->ended = 0;
    loop->result = loop->defaultResult;
    int disabledOwner = 0;
    if (platIsWindow(loop->owner) && platIsWindowEnabled(loop->owner)) {
        platEnableWindow(loop->owner, 0);
        disabledOwner = 1;
    }
    gModalStack[gModalDepth++] = loop;
    if (gBackend->modalStarted)
        gBackend->modalStarted(loop);
    pumpModalLoop(loop);
    if (gBackend->modalEnded)
        gBackend->modalEnded(loop);
    gModalDepth--;
    if (disabledOwner && platIsWindow(loop->owner))
        platEnableWindow(loop->owner, 1);
    return loop->result;
}
