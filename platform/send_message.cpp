// Sending and dispatching: synchronous calls of window procedures through the
// call-window-procedure hooks, dispatch of queued messages (timer procedures included),
// and the default window procedure. Called by every window procedure and by the pump.
#include "platform/input.h"
#include "platform/menu.h"
#include "platform/nonclient.h"
#include "platform/queue_internal.h"
#include "platform/scroll_bar.h"
#include "platform/window_internal.h"

// ================================ Sending ================================

// Calls the window procedure now, after the call-window-procedure hooks; 0 for an invalid
// window or when a hook destroyed it.
intptr_t platSendMessage(WindowHandle window, uint32_t message, uintptr_t wParam,
                         intptr_t lParam)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return 0;
    if (hasHookChain(kHookCallWndProc)) {
        PlatCallWndProcRecord hookRecord = {lParam, wParam, message, window};
        callHookChain(kHookCallWndProc, kHookCodeAction, 1, (intptr_t)&hookRecord);
        record = findWindowRecord(window);
        if (!record)
            return 0;
    }
    PlatWindowProc procedure = record->procedure;
    return procedure ? procedure(window, message, wParam, lParam) : 0;
}

intptr_t platCallWindowProc(PlatWindowProc procedure, WindowHandle window, uint32_t message,
                            uintptr_t wParam, intptr_t lParam)
{
    if (!procedure)
        return 0;
    return procedure(window, message, wParam, lParam);
}

// Calls the procedure of the message's window; a timer message with a timer procedure
// calls that procedure instead, only while the timer exists (a posted message cannot
// make the layer call an arbitrary address).
intptr_t platDispatchMessage(const PlatMessage* message)
{
    if (!message)
        return 0;
    if (message->message == kMsgTimer && message->lParam) {
        PlatTimerProc procedure = (PlatTimerProc)message->lParam;
        if (!isLiveTimerProc(message->hwnd, message->wParam, procedure))
            return 0;
        procedure(message->hwnd, kMsgTimer, message->wParam, currentLayerTick());
        return 0;
    }
    PlatWindow* record = findWindowRecord(message->hwnd);
    if (!record || !record->procedure)
        return 0;
    return record->procedure(message->hwnd, message->message, message->wParam, message->lParam);
}

// ================================ Default procedure ================================

// Paint without drawing: begin and end paint, which erase and validate.
static intptr_t paintByDefault(WindowHandle window)
{
    PlatPaintRecord paint;
    platBeginPaint(window, &paint);
    platEndPaint(window, &paint);
    return 0;
}

// Activation gives the focus to the window unless it is inside it already.
static intptr_t activateByDefault(PlatWindow* record, uintptr_t wParam)
{
    if ((wParam & 0xFFFF) == kWaInactive || record->minimized)
        return 0;
    WindowHandle focus = platGetFocus();
    if (focus != record->handle && !platIsChild(record->handle, focus))
        platSetFocus(record->handle);
    return 0;
}

// The default handling of messages a procedure leaves alone.
intptr_t platDefWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                           intptr_t lParam)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return 0;
    switch (message) {
    case kMsgNcCreate:
    case kMsgSetText:
    case kMsgGetText:
    case kMsgGetTextLength:
        return defaultTextMessage(record, message, wParam, lParam);
    case kMsgClose:
        platDestroyWindow(window);
        return 0;
    case kMsgPaint:
        return paintByDefault(window);
    case kMsgEraseBkgnd:
        return eraseWithClassBrush(window, (DcHandle)wParam);
    case kMsgNcPaint:
        paintNonClientByDefault(window);
        return 0;
    case kMsgNcActivate:
        // The caption colour follows activation, in the window and its captioned children.
        platRedrawCaptionTree(window);
        return 1;
    case kMsgMouseWheel:
        // Unhandled wheel turns go up to the parent.
        return record->parent ? platSendMessage(record->parent, message, wParam, lParam) : 0;
    case kMsgNcHitTest: {
        PlatPoint point = {platSignedLowWord(lParam), platSignedHighWord(lParam)};
        return platHitTest(window, point);
    }
    case kMsgNcLButtonDown:
    case kMsgNcLButtonDblClk:
        // A press on a window's own scroll bar runs the bar until the release.
        if (wParam == (uintptr_t)kHtVScroll || wParam == (uintptr_t)kHtHScroll) {
            PlatPoint point = {platSignedLowWord(lParam), platSignedHighWord(lParam)};
            trackWindowScrollBar(window, (int)wParam, point);
        }
        // A press on the menu bar opens the menu under it.
        if (message == kMsgNcLButtonDown && wParam == (uintptr_t)kHtMenu)
            handleMenuBarMessage(window, message, wParam, lParam);
        return 0;
    case kMsgActivate:
        return activateByDefault(record, wParam);
    case kMsgMouseActivate:
        return 1;   // activate
    case kMsgSysCommand:
        if ((wParam & 0xFFF0) == kScClose)
            platSendMessage(window, kMsgClose, 0, 0);
        else
            handleMenuBarMessage(window, message, wParam, lParam);   // the menu keys
        return 0;
    case kMsgKeyDown:
    case kMsgKeyUp:
    case kMsgSysKeyUp:
    case kMsgSysChar:
        // Alt alone, F10 and Alt with a character run the top-level window's menu bar.
        handleMenuBarMessage(window, message, wParam, lParam);
        return 0;
    case kMsgSysKeyDown:
        if (handleMenuBarMessage(window, message, wParam, lParam))   // F10
            return 0;
        if (wParam == (uintptr_t)(kVkF1 + 3) && (lParam & (1 << 29)))   // Alt+F4
            platSendMessage(window, kMsgSysCommand, kScClose, 0);
        return 0;
    default:
        return 0;
    }
}
