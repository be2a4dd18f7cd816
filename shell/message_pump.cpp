// The message pump of the main loop, the idle work it runs when the queue is empty, and
// the cursor polls of the synchronous drags (messages taken without dispatching, the
// cursor point recorded, the window under it found). Callers: the main loop, the drag
// loops of the edit modes, the rubber bands and the educational windows.
#include "shell/message_pump.h"

#include "core/edit_modes.h"
#include "core/services.h"
#include "platform/window.h"
#include "shell/window_helpers.h"

PlatMessage gLastMessage = {};        // the message taken last by the pump or a poll
WindowHandle gPointerWindow = kNoWindow; // the window the mouse dispatch treats as under the cursor
uint8_t gPollBusy = 0;                // raised while pollEventsTrackCursor runs
uint8_t gDoubleClicked = 0;           // a left double click not yet taken

// The frame has no accelerator table, so nothing is translated as an accelerator: every
// keyboard command comes through the keyboard hook at retrieval.
bool pumpOneMessage()
{
    if (platPeekMessage(&gLastMessage, kNoWindow, 0, 0, kPmRemove)) {
        platTranslateMessage(&gLastMessage);
        platDispatchMessage(&gLastMessage);
        return true;
    }
    runIdleWork();
    return false;
}

// The idle steps, each under its own condition and none stopping the later ones, in this
// order: the aerial view animation, the eigen-mode oscillation, the greenhouse site poll,
// the dynamic-response, mode-shape and multi-step animations, the member-diagram tracking
// by modifier keys, the hover tracking of the educational, slope, frame-section and
// sunshine windows, and the region hint over the model view. Every step paces itself by
// the 1/60-second clock and returns at once when it has nothing to do. The steps join this
// list with the views that own them; none of those views is part of the program yet, so
// an idle pass changes no state.
void runIdleWork()
{
    // The animation and tracking steps of the educational, result and greenhouse windows
    // join here with their windows; the region hint follows the cursor in the region
    // boundary selection.
    if (gEditMode == kEditModeRegionBoundary)
        runService(gUpdateRegionHintSlot);
}

// Records the cursor point of gLastMessage as the polled cursor point.
static void recordCursorOfLastMessage()
{
    makePackedPoint(gLastMessage.pt.x, gLastMessage.pt.y, &gCursorPoint);
}

bool pollEventsTrackCursor()
{
    if (gPollBusy)
        return false;
    gPollBusy = 1;
    bool taken = platPeekMessage(&gLastMessage, kNoWindow, 0, 0, kPmRemove) != 0;
    recordCursorOfLastMessage();
    followCursorShape(gCursorPoint);
    if (taken) {
        findWindowAtPoint(gCursorPoint, &gHoverWindow);
        gPointerWindow = gHoverWindow;
    } else {
        runIdleWork();
    }
    gPollBusy = 0;
    return taken;
}

PackedPoint pollCursorInHoverWindow()
{
    pollEventsTrackCursor();
    return getCursorInHoverWindow();
}

PackedPoint pollCursorPointIn(WindowHandle window)
{
    platPeekMessage(&gLastMessage, kNoWindow, 0, 0, kPmRemove);
    recordCursorOfLastMessage();
    followCursorShape(gCursorPoint);
    PlatPoint point = {gLastMessage.pt.x, gLastMessage.pt.y};
    platScreenToClient(window, &point);
    PackedPoint result = 0;
    makePackedPoint(point.x, point.y, &result);
    return result;
}

PackedPoint pollCursorPointInAlt(WindowHandle window)
{
    return pollCursorPointIn(window);
}

PackedPoint getCursorInMainView()
{
    PackedPoint result = 0;
    PlatPoint point = {gLastMessage.pt.x, gLastMessage.pt.y};
    WindowHandle view = mainViewWindow();
    if (view == kNoWindow || platWindowFromPoint(point) != view) {
        makePackedPoint(-10000, -10000, &result);
        return result;
    }
    platScreenToClient(view, &point);
    makePackedPoint(point.x, point.y, &result);
    return result;
}

bool takeDoubleClick()
{
    if (!gDoubleClicked)
        return false;
    gDoubleClicked = 0;
    return true;
}
