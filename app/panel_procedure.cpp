// The shared procedure of the modeless panels: commands go to the tool-window router,
// toolbar tips to the panel's tip table, closes to the panel's owner, mouse moves to the
// cursor shape and the wheel to the model view's zoom. Installed as the shell's panel slot
// at start-up; the corner panels of the palette use it directly.
#include "app/panel_procedure.h"

#include "app/cursor_shape.h"
#include "app/tool_tips.h"
#include "app/window_dispatch.h"
#include "interaction/edit_mode.h"
#include "platform/message.h"
#include "platform/tooltip.h"
#include "post/input_panels.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

// Notifications of a panel's controls: tool-tip text requests of its toolbar.
static void routePanelNotify(WindowHandle panel, intptr_t lParam)
{
    const PlatNotifyHeader* header = (const PlatNotifyHeader*)lParam;
    if (!header)
        return;
    if (header->code == kTtnGetDispInfo)
        getPanelToolbarTipText(panel, (PlatNmTtDispInfo*)lParam);
}

// While a programmatic change is under way every message is reported as not handled, so
// the change never reaches a command handler.
intptr_t panelDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                         intptr_t lParam)
{
    if (gQuietUpdate)
        return 0;
    switch (message) {
    case kMsgCommand:
        closeEditNote();
        routeToolWindowCommand(dialog, (int16_t)platLowWord((intptr_t)wParam),
                               (int16_t)platHighWord((intptr_t)wParam));
        return 1;
    case kMsgNotify:
        routePanelNotify(dialog, lParam);
        return 1;
    case kMsgSize:
        paintWindowByHandle(dialog);
        return 1;
    case kMsgClose:
        closePanelByHandle(dialog);
        refreshToolButtonStates();
        return 1;
    case kMsgDrawItem: // owner-drawn items and scroll bars are taken here
    case kMsgHScroll:
    case kMsgVScroll:
        return 1;
    case kMsgMouseMove:
        takePendingMouseMoveIntoLast();
        gCursorPoint = getLastMessagePoint();
        updateCursorShape(gCursorPoint);
        return 1;
    case kMsgLButtonDown:
    case kMsgRButtonDown:
        closeEditNote();
        return 1;
    case kMsgMouseWheel:
        if (gMainViewWindow != kNoWindow)
            zoomByMouseWheel((int16_t)platHighWord((intptr_t)wParam));
        return 1;
    default:
        return 0;
    }
}

// Raises the panel of the first slot over the result views.
void refreshFirstToolPanel()
{
    if (gCurrentToolPanel != kNoWindow)
        raiseCurrentToolPanel();
}
