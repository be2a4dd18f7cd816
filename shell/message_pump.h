// The message pump of the main loop with its idle work, and the cursor polls of the
// synchronous drags: they take the next message without dispatching it, record its cursor
// point and tell which window is under it. Called by the main loop, the drag loops of the
// edit modes, the rubber bands and the educational windows.
#pragma once

#include <cstdint>

#include "platform/message.h"
#include "shell/cursor_tracking.h"
#include "shell/shell.h"

extern PlatMessage gLastMessage;     // the one message record: the pump and every poll take messages into it
extern WindowHandle gPointerWindow;  // window the mouse dispatch treats as under the cursor (the poll's hover window, or the palette's toolbar after a button press)
extern uint8_t gPollBusy;            // 1 while pollEventsTrackCursor runs; a nested poll returns at once
extern uint8_t gDoubleClicked;       // set by the view window procedures on a left double click; taken by takeDoubleClick

// Takes one message into gLastMessage and dispatches it (no accelerator table exists, so
// none is translated as an accelerator); when none was waiting runs the idle work once.
// Returns true when a message was taken.
bool pumpOneMessage();
// The idle steps, once, in their fixed order.
void runIdleWork();
// Takes the next message into gLastMessage without dispatching it, records its cursor
// point and the window under it; runs the idle work when none was waiting. False at once
// inside another poll; true when a message was taken.
bool pollEventsTrackCursor();
// pollEventsTrackCursor, then the cursor in the hover window's client coordinates.
PackedPoint pollCursorInHoverWindow();
// Takes the next message without dispatching it, records its cursor point and returns it
// in the window's client coordinates; no idle work, the hover window unchanged.
PackedPoint pollCursorPointIn(WindowHandle window);
PackedPoint pollCursorPointInAlt(WindowHandle window);
// The point of gLastMessage in the main view's client coordinates when the main view is
// the window under it, else (-10000, -10000).
PackedPoint getCursorInMainView();
// True once after a double click.
bool takeDoubleClick();
