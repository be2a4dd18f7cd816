// The window procedure of the aerial view ("AerialWindow"): presses to the mouse dispatch,
// paints to the paint dispatch, and a user resize that keeps the window square. Called by
// the window system for the aerial window.
#include "app/view_windows.h"

#include "platform/message.h"
#include "platform/window.h"
#include "shell/windows.h"
#include "shell/shell.h"
#include "app/window_dispatch.h"

// ============================== Globals ==============================
uint8_t gAerialSizing = 0; // a user resize of the aerial window is under way

namespace {

void pressInAerialWindow(WindowHandle window)
{
    gHoverWindow = window;
    gCursorPoint = getLastMessagePoint();
    dispatchViewClick();
}

// After a user resize the window becomes a square of the larger client side; a resize
// made by the program is left as it is.
void sizeAerialWindow(WindowHandle window, int32_t width, int32_t height)
{
    if (!gAerialSizing)
        return;
    gAerialSizing = 0;
    if (width == height)
        return;
    int32_t side = width > height ? width : height;
    platSetWindowPos(window, kHwndTop, 0, 0, side, side, kSwpShowWindow | kSwpNoZOrder | kSwpNoMove);
}

} // namespace

intptr_t aerialWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (gQuietUpdate)
        return platDefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case kMsgCreate:
        gAerialSizing = 0;
        return 0;
    case kMsgPaint:
        paintWindowByHandle(window);
        return 0;
    case kMsgLButtonDblClk:
        gDoubleClicked = 1;
        pressInAerialWindow(window);
        return 0;
    case kMsgLButtonDown:
    case kMsgMButtonDown:
    case kMsgRButtonDown:
        pressInAerialWindow(window);
        return 0;
    case kMsgMouseWheel:
        return 0;
    case kMsgDestroy:
    case kMsgClose:
        closeViewWindow(window);
        return 0;
    case kMsgSizing:
        gAerialSizing = 1;
        return 0;
    case kMsgSize:
        sizeAerialWindow(window, platLowWord(lParam), platHighWord(lParam));
        return 0;
    default:
        return platDefWindowProc(window, message, wParam, lParam);
    }
}
