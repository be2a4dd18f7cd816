// The view drawing brackets by drawing target, and the switch between direct and buffered
// drawing of the main view.
#include "view/view_drawing.h"

#include "core/defaults.h"
#include "shell/drawing_port.h"
#include "view/gl_state.h"
#include "view/view_redraw.h"

void beginViewDrawing(OffscreenBuffer* buffer, bool clear)
{
    if (gMainViewWindow == kNoWindow)
        return;
    if (gDrawTarget == 0)
        beginWindowDrawing(gMainViewWindow, clear ? kBracketClear : kBracketPlain);
    else if (gDrawTarget == 1 || gDrawTarget == 4) {
        // The main view's buffer is made with the window; one not made yet is made now.
        if (buffer == &gMainViewBuffer && !isBufferCreated(gMainViewBuffer) && !gOpenGlView) {
            gDrawRect = getWindowDrawArea(gMainViewWindow);
            createOffscreenBuffer(&gMainViewBuffer, gMainViewWindow, gDrawRect);
        }
        prepareOffscreenBuffer(buffer, nullptr, clear);
    }
}

void endViewDrawing(OffscreenBuffer buffer)
{
    if (gMainViewWindow == kNoWindow)
        return;
    if (gDrawTarget == 0)
        endWindowDrawing();
    else if (gDrawTarget == 1)
        presentBufferToMainView(buffer);
}

void endViewDrawingNoCopy()
{
    if (gMainViewWindow == kNoWindow)
        return;
    if (gDrawTarget == 0)
        endWindowDrawing();
}

void toggleOffscreenDrawing()
{
    if (gDrawTarget == 1) {
        gDrawTarget = 0;
        freeOffscreenBuffer(&gMainViewBuffer);
    } else {
        gDrawTarget = 1;
        if (gMainViewWindow != kNoWindow) {
            gDrawRect = getWindowDrawArea(gMainViewWindow);
            createOffscreenBuffer(&gMainViewBuffer, gMainViewWindow, gDrawRect);
        }
    }
}
