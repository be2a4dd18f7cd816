// Redraw requests of the main model view. Called after model edits (mesh deletion, undo
// and redo of generations, region meshing) so that the next paint shows the new model.
#include "view/view_redraw.h"

#include "core/tables.h"
#include "platform/window.h"

WindowHandle gMainViewWindow = kNoWindow; // set by the shell when it creates the view

void redrawModelView(int16_t road, int16_t linkedWindows, int16_t rebuildFaces)
{
    (void)road;
    (void)linkedWindows;
    if (rebuildFaces)
        freeRenderFaceLists();
    if (gMainViewWindow != kNoWindow && platIsWindow(gMainViewWindow))
        platInvalidateRect(gMainViewWindow, nullptr, 1);
}
