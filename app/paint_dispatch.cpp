// Paint dispatch by window: WM_PAINT of the model view, auxiliary, aerial and result panel
// windows goes to the owner's repaint routine, and the window is validated in every case.
// Called by the view window procedures and the panels that paint themselves.
#include "app/window_dispatch.h"

#include "shell/drawing_port.h"
#include "app/window_dispatch_internal.h"
#include "shell/windows.h"
#include "view/view_state.h"
#include "view/view_redraw.h"

void paintMainView(WindowHandle window)
{
    (void)window;
    if (gDrawTarget == kDrawTargetBuffer)
        presentMainViewBuffer();
    else
        redrawCursorMarker();
}

void paintWindowByHandle(WindowHandle window)
{
    if (window == kNoWindow)
        return;
    const WindowRoutes* entry = findWindowRoutes(window);
    if (entry && entry->paint)
        entry->paint(window);
    validateWholeWindow(window);
}

void validateAfterPaint(WindowHandle window)
{
    validateWholeWindow(window);
}

void noOpWindowCall5(WindowHandle window)
{
    (void)window;
}
