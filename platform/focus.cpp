// Keyboard focus and window activation: set and kill focus messages, the activate
// messages, and where activation goes when the active window is hidden or destroyed.
// Called through window.h and by window.cpp and the queue's mouse activation.
#include "platform/queue_internal.h"
#include "platform/window_internal.h"

// ================================ Globals ================================

WindowHandle gFocusWindow = kNoWindow;    // window with the keyboard focus, or none
WindowHandle gActiveWindow = kNoWindow;   // active top-level window, or none
static WindowHandle gLostActiveOwner = kNoWindow; // owner of an active window being removed

WindowHandle platGetFocus()
{
    return findWindowRecord(gFocusWindow) ? gFocusWindow : kNoWindow;
}

WindowHandle platGetActiveWindow()
{
    return findWindowRecord(gActiveWindow) ? gActiveWindow : kNoWindow;
}

// Gives the focus to the window (kNoWindow removes it): kill focus to the old window,
// set focus to the new one; activates the new window's top-level window first. Returns
// the previous focus, or kNoWindow for an invalid handle.
WindowHandle platSetFocus(WindowHandle window)
{
    WindowHandle previous = platGetFocus();
    if (window == kNoWindow) {
        gFocusWindow = kNoWindow;
        if (previous)
            platSendMessage(previous, kMsgKillFocus, 0, 0);
        return previous;
    }
    if (!findWindowRecord(window))
        return kNoWindow;
    if (window == previous)
        return previous;
    WindowHandle top = platGetAncestorTop(window);
    if (top != platGetActiveWindow())
        platSetActiveWindow(top);
    if (!findWindowRecord(window))
        return kNoWindow;
    previous = platGetFocus();
    if (window == previous)
        return previous;
    gFocusWindow = window;
    if (previous)
        platSendMessage(previous, kMsgKillFocus, (uintptr_t)window, 0);
    if (gFocusWindow == window && findWindowRecord(window))
        platSendMessage(window, kMsgSetFocus, (uintptr_t)previous, 0);
    return previous;
}

// Makes a top-level window (or the top-level window of a child) the active one: raises
// it, sends the deactivation to the old one and the activation to the new one, whose
// default handling gives it the focus. Returns the previous active window, kNoWindow for
// invalid or disabled windows.
WindowHandle platSetActiveWindow(WindowHandle window)
{
    WindowHandle top = platGetAncestorTop(window);
    PlatWindow* record = findWindowRecord(top);
    if (!record || (record->style & kWsDisabled))
        return kNoWindow;   // a disabled window is never activated
    WindowHandle previous = platGetActiveWindow();
    if (previous == top)
        return previous;
    gActiveWindow = top;
    raiseInStackingOrder(record);
    if (previous) {
        platSendMessage(previous, kMsgNcActivate, 0, 0);
        platSendMessage(previous, kMsgActivate, kWaInactive, (intptr_t)top);
    }
    WindowHandle focus = platGetFocus();
    if (focus && focus != top && !platIsChild(top, focus)) {
        gFocusWindow = kNoWindow;
        platSendMessage(focus, kMsgKillFocus, 0, 0);
    }
    if (gActiveWindow == top && platIsWindow(top)) {
        platSendMessage(top, kMsgNcActivate, 1, 0);
        platSendMessage(top, kMsgActivate, kWaActive, (intptr_t)previous);
    }
    return previous;
}

int platSetForegroundWindow(WindowHandle window)
{
    if (!platIsWindow(window))
        return 0;
    platSetActiveWindow(window);
    return 1;
}

// The window is leaving (hidden or destroyed): it loses the focus when it or a child
// holds it, and the active state when it is the active window.
void forgetFocusIn(WindowHandle window)
{
    WindowHandle focus = platGetFocus();
    if (focus && (focus == window || platIsChild(window, focus))) {
        gFocusWindow = kNoWindow;
        platSendMessage(focus, kMsgKillFocus, 0, 0);
    }
    if (gActiveWindow == window) {
        gLostActiveOwner = platGetOwner(window);
        gActiveWindow = kNoWindow;
    }
}

// Activates the next window after the active one left: its owner when visible and
// enabled, else the topmost visible, enabled, not minimised top-level window.
void activateAfterLoss(WindowHandle lost)
{
    if (platGetActiveWindow() && gActiveWindow != lost)
        return;
    gActiveWindow = kNoWindow;
    WindowHandle owner = gLostActiveOwner;
    gLostActiveOwner = kNoWindow;
    PlatWindow* candidate = findWindowRecord(owner);
    if (candidate && candidate->handle != lost && (candidate->style & kWsVisible) &&
        !(candidate->style & kWsDisabled)) {
        platSetActiveWindow(owner);
        return;
    }
    for (int i = 0; i < gTopLevelList.count; i++) {
        PlatWindow* record = findWindowRecord(gTopLevelList.items[i]);
        if (record && record->handle != lost && (record->style & kWsVisible) &&
            !(record->style & kWsDisabled) && !record->minimized && !record->destroying) {
            platSetActiveWindow(record->handle);
            return;
        }
    }
}

// Forgets focus and activation (shutdown).
void resetFocusState()
{
    gFocusWindow = kNoWindow;
    gActiveWindow = kNoWindow;
    gLostActiveOwner = kNoWindow;
}
