// The redraw dispatcher of the main view and the wireframe picture: roads, picture kinds and
// Graphic styles routed to their pictures. Pictures whose subsystems are not part of the
// program yet (shaded, contour, hidden-line and result pictures) take the fallback picture.
#include "view/view_redraw.h"

#include "core/defaults.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "interaction/selection_redraw.h"
#include "platform/window.h"
#include "shell/offscreen_buffers.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/shaded_pictures.h"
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

// The picture kind the Graphic style draws among the shaded pictures (2 shaded image,
// 3 transparency, 6 shaded image with overlay); 1 for every other style.
static int16_t pictureKindOfStyle(int16_t style)
{
    if (style == 2)
        return 2;
    if (style == 3)
        return 3;
    if (style == 6)
        return 16;
    return 1;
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
    else if (!redrawShadedPictureByKind(road == 0 ? pictureKindOfStyle(gGraphicStyle) : gPictureKind, road,
                                        rebuildFaces))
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
    drawViewOverlays();
    redrawPrimitiveOrBoundarySelection();
    return 1;
}

void drawViewOverlays()
{
    // The edit-mode overlay: the selection modes show their selection over the picture.
    switch (gEditMode) {
    case 10: case 11: case 14: case 15: case 16: case 17: case 18: case 91:
    case 80: case 81: case 82: case 83:
        redrawSelectionByState();
        break;
    default:
        break;
    }
}
