// The redraw dispatcher of the main view and the wireframe picture: roads, picture kinds and
// Graphic styles routed to their pictures. Pictures whose subsystems are not part of the
// program yet (shaded, contour, hidden-line and result pictures) take the fallback picture.
#include "view/view_redraw.h"

#include "core/defaults.h"
#include "core/tables.h"
#include "platform/window.h"
#include "shell/offscreen_buffers.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/view_drawing.h"
#include "view/wireframe_scene.h"

WindowHandle gMainViewWindow = kNoWindow; // set by the shell when it creates the view
int16_t gGraphicStyle = 0;                // chosen in the Graphic menu
int16_t gSceneKind = 1;                   // the model scene

const int32_t kQuickRedrawNodeCount = 10000; // from this many nodes a quick redraw stretches the snapshot

// The quick redraw after a zoom or pan step: the last picture stretched, taken first when
// no snapshot exists.
static void drawZoomedSnapshotPicture()
{
    if (!isBufferCreated(gZoomSnapshotBuffer))
        snapshotMainViewBuffer(false);
    drawZoomPreview();
}

// Roads 2 and 3 by picture kind.
static void redrawQuick()
{
    switch (gPictureKind) {
    case 0:
    case 1:
    case 14:
    case 15:
        if (gNodeCount >= kQuickRedrawNodeCount)
            drawZoomedSnapshotPicture();
        else
            drawWireframeOrDepthCued();
        break;
    case 2: case 3: case 4: case 6: case 7: case 8: case 10: case 11: case 12: case 16: case 17:
        drawZoomedSnapshotPicture();
        break;
    default:
        drawWireframeOrDepthCued();
        break;
    }
}

int redrawModelView(int16_t road, int16_t refreshExtents, int16_t rebuildFaces)
{
    if (gMainViewWindow == kNoWindow || !platIsWindow(gMainViewWindow))
        return 0;
    if (refreshExtents)
        resetDrawnExtent();
    if (rebuildFaces)
        freeRenderFaceLists();
    if (road == 2 || road == 3)
        redrawQuick();
    else
        drawWireframeOrDepthCued();
    return 1;
}

void drawWireframeOrDepthCued()
{
    drawModelWireframe();
}

int drawModelWireframe()
{
    if (gMainViewWindow == kNoWindow)
        return 0;
    if (gDrawTarget != 3)
        freeZoomSnapshot();
    gPictureKind = 1;
    beginViewDrawing(&gMainViewBuffer, true);
    drawWireframeScene();
    endViewDrawing(gMainViewBuffer);
    return 1;
}
