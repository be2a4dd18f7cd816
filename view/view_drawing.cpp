// The view drawing brackets by drawing target, the switch between direct and buffered
// drawing of the main view, and the quick redraw after a zoom or pan step (the last picture
// stretched, positions refreshed, the overlays drawn again). Every picture of the main view
// is drawn between one opening and one closing bracket.
#include "view/view_redraw.h"

#include "core/defaults.h"
#include "core/services.h"
#include "shell/drawing_port.h"
#include "view/view_state.h"
#include "view/drawing_primitives.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/shaded_pictures_settings.h"

void unusedViewStub()
{
}

void beginViewDrawing(OffscreenBuffer* buffer, bool clear)
{
    if (gMainViewWindow == kNoWindow)
        return;
    if (gDrawTarget == kDrawTargetWindow) {
        beginWindowDrawing(gMainViewWindow, clear ? kBracketClear : kBracketPlain);
    } else if (gDrawTarget == kDrawTargetBuffer || gDrawTarget == kDrawTargetRedirect) {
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
    if (gDrawTarget == kDrawTargetWindow) {
        endWindowDrawing();
    } else if (gDrawTarget == kDrawTargetBuffer && !gOpenGlView) {
        // The marks are taken off the old window picture before the copy replaces it:
        // drawn again in exclusive-or over the new picture they would stay behind with no
        // record left to remove them.
        redrawCursorMarker();
        presentBufferToMainView(buffer);
    }
}

void endViewDrawingNoCopy()
{
    if (gMainViewWindow == kNoWindow)
        return;
    if (gDrawTarget == kDrawTargetWindow)
        endWindowDrawing();
    else if (gDrawTarget == kDrawTargetBuffer && !gOpenGlView)
        redrawCursorMarker();
}

void toggleOffscreenDrawing()
{
    if (gDrawTarget == kDrawTargetBuffer) {
        gDrawTarget = kDrawTargetWindow;
        freeOffscreenBuffer(&gMainViewBuffer);
    } else {
        gDrawTarget = kDrawTargetBuffer;
        if (gMainViewWindow != kNoWindow) {
            gDrawRect = getWindowDrawArea(gMainViewWindow);
            createOffscreenBuffer(&gMainViewBuffer, gMainViewWindow, gDrawRect);
        }
    }
}

// Projects the corners of the kept picture faces into their screen positions with depth,
// each node once however many faces share it.
static void projectKeptFaceCorners()
{
    for (int f = 0; f < gKeptFaceCount; f++)
        for (int j = 0; j < 3; j++)
            gKeptFaceList[f]->corner[j]->displayMark = 0;
    for (int f = 0; f < gKeptFaceCount; f++)
        for (int j = 0; j < 3; j++) {
            NodeRecord* corner = gKeptFaceList[f]->corner[j];
            if (corner->displayMark)
                continue;
            corner->displayMark = 1;
            projectPointToWindowXYZ(corner->pos, corner->screen, 3);
        }
}

void quickRedrawAfterZoom()
{
    if (!isBufferCreated(gZoomSnapshotBuffer))
        snapshotMainViewBuffer(false);
    drawZoomPreview();
    projectMarkedNodes();
    if ((gPictureKind == kPictureContour || gPictureKind == kPictureIsoSurface || gPictureKind == kPictureSurfacePlot) && gKeptFaceList != nullptr)
        projectKeptFaceCorners();
    // The overlays leave out line elements while a member diagram is shown over them.
    uint8_t hideLines = gHideLineElements;
    if (topDiagramKind() >= 0)
        gHideLineElements = 1;
    drawViewOverlays();
    gHideLineElements = hideLines;
}
