// The window procedure of the auxiliary windows ("AuxWindow": the educational windows, the
// adaptive-process and animation windows and other result views) and their size step.
// Presses go to the mouse dispatch, paints to the paint dispatch, closes to the close
// dispatch. Called by the window system for every auxiliary window.
#include "app/view_windows.h"

#include "shell/shell.h"
#include "platform/message.h"
#include "platform/tooltip.h"
#include "platform/window.h"
#include "shell/drawing_port.h"
#include "shell/windows.h"
#include "app/tool_tips.h"
#include "app/window_dispatch.h"
#include "view/view_redraw.h"

namespace {

// A press of any button: the window and the cursor point are recorded for the dispatch.
void pressInAuxWindow(WindowHandle window)
{
    gHoverWindow = window;
    gCursorPoint = getLastMessagePoint();
    dispatchViewClick();
}

} // namespace

// The educational views draw into gActiveAuxWindow through the port: a bracket opened and
// closed at once leaves the port on that window with its new size.
void handleAuxWindowSize(WindowHandle, int32_t, int32_t)
{
    if (gActiveAuxWindow != kNoWindow) {
        beginWindowDrawing(gActiveAuxWindow, kBracketPlain);
        endWindowDrawing();
    }
}

intptr_t auxWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (gQuietUpdate)
        return platDefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case kMsgCommand:
        return 0; // combo boxes and buttons of the educational and animation toolbars
    case kMsgNotify: {
        const PlatNotifyHeader* header = (const PlatNotifyHeader*)lParam;
        if (header && header->code == kTtnGetDispInfo)
            getAuxToolbarTipText(window, (PlatNmTtDispInfo*)lParam);
        return 0;
    }
    case kMsgPaint:
        paintWindowByHandle(window);
        return 0;
    case kMsgSize:
        handleAuxWindowSize(window, platLowWord(lParam), platHighWord(lParam));
        return 0;
    case kMsgLButtonDblClk:
        gDoubleClicked = 1;
        pressInAuxWindow(window);
        return 0;
    case kMsgLButtonDown:
    case kMsgMButtonDown:
    case kMsgRButtonDown:
        pressInAuxWindow(window);
        return 0;
    case kMsgMouseWheel:
        return 0;
    case kMsgHScroll:
    case kMsgVScroll: {
        int axis = message == kMsgHScroll ? 0 : 1;
        int16_t position = 0;
        if (computeScrollPosition(window, axis, platLowWord((intptr_t)wParam), platSignedHighWord((intptr_t)wParam), &position))
            applyScrollPosition(window, axis, position);
        return 0;
    }
    case kMsgDestroy:
    case kMsgClose:
        closeViewWindow(window);
        return 0;
    default:
        return platDefWindowProc(window, message, wParam, lParam);
    }
}
