// Highlights of selected meshes after edits. Called by the redo routines of mesh
// generations; the selection modes draw the same highlight when they paint.
#include "interaction/selection_highlight.h"

#include "core/tables.h"
#include "platform/window.h"
#include "view/view_redraw.h"

// Repaints the main view, where the highlight of the selection is drawn.
static void repaintMainView()
{
    if (gMainViewWindow != kNoWindow && platIsWindow(gMainViewWindow))
        platInvalidateRect(gMainViewWindow, nullptr, 0);
}

void drawSelectedSurfaceMeshHighlight(int16_t flag)
{
    (void)flag;
    for (int s = 0; s < gSurfaceMeshCount; s++) {
        if (gSurfaceMeshTable[s]->selected) {
            repaintMainView();
            return;
        }
    }
}

void drawSelectedVolumeMeshHighlight(int16_t flag)
{
    (void)flag;
    for (int v = 0; v < gVolumeMeshCount; v++) {
        if (gVolumeMeshTable[v]->selected) {
            repaintMainView();
            return;
        }
    }
}
