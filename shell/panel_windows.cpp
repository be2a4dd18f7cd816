// Modeless panels: opening one from its dialog template, the shared panel procedure and
// the quiet window helpers (hide, destroy, item text). Callers: the progress window and
// the commands that keep a tool panel in a panel slot.
#include "shell/panel_windows.h"

#include "platform/dialog.h"
#include "platform/window.h"
#include "shell/shell.h"
#include "view/view_redraw.h" // gMainViewWindow, the owner of every panel

WindowHandle gCurrentToolPanel = kNoWindow; // set by whichever command holds the first slot

intptr_t panelDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                         intptr_t lParam)
{
    (void)dialog;
    (void)message;
    (void)wParam;
    (void)lParam;
    return 0;
}

// Creates the modeless dialog, titles it, places it and shows it.
WindowHandle openPanelDialog(int16_t templateId, const char* title,
                             const PanelPlacement* placement)
{
    WindowHandle panel = platCreateDialog(templateId, gMainViewWindow, panelDialogProc, 0);
    if (panel == kNoWindow)
        return kNoWindow;
    gQuietUpdate = 1;
    platSetWindowText(panel, title ? title : "");
    gQuietUpdate = 0;
    if (placement) {
        PlatRect bounds;
        if (platGetWindowRect(panel, &bounds))
            platMoveWindow(panel, placement->x, placement->y, bounds.right - bounds.left,
                           bounds.bottom - bounds.top, 1);
    }
    platShowWindow(panel, kSwShow);
    return panel;
}

int destroyWindowQuietly(WindowHandle window)
{
    if (window == kNoWindow)
        return 0;
    gQuietUpdate = 1;
    int result = platDestroyWindow(window);
    gQuietUpdate = 0;
    return result;
}

void hideWindow(WindowHandle window)
{
    platShowWindow(window, kSwHide);
}

int setDialogItemText(WindowHandle dialog, int32_t item, const char* text)
{
    gQuietUpdate = 1;
    int result = platSetDlgItemText(dialog, item, text ? text : "");
    gQuietUpdate = 0;
    return result;
}
