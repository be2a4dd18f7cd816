// The redraw dispatcher of the main view and the wireframe picture: roads, picture kinds and
// Graphic styles routed to their pictures. Pictures whose subsystems are not part of the
// program yet (shaded, contour, hidden-line and result pictures) take the fallback picture.
#include "view/view_redraw.h"
#include "view/trackball.h"

#include "core/defaults.h"
#include "core/tables.h"
#include "core/edit_modes.h"
#include "core/services.h"
#include "platform/window.h"
#include "shell/drawing_port.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/shaded_pictures.h"
#include "view/shaded_pictures_settings.h"

WindowHandle gMainViewWindow = kNoWindow; // set by the shell when it creates the view
int16_t gGraphicStyle = kStyleWireframe;                // chosen in the Graphic menu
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

// The quick roads (zoom and pan steps) by picture kind.
static void redrawQuick()
{
    switch (gPictureKind) {
    case kPictureNone:
    case kPictureWireframe:
    case kPictureFlowPath:
    case kPictureFlowDischarge:
        if (gNodeCount >= kQuickRedrawNodeCount)
            drawZoomedSnapshotPicture();
        else
            drawWireframeOrDepthCued();
        break;
    case kPictureShaded: case kPictureTransparent: case kPictureContour: case kPictureHiddenRemoved:
    case kPictureIsoSurface: case kPictureSurfacePlot: case kPictureVector: case kPictureOutline:
    case kPictureBrokenMesh: case kPicturePaletteShaded: case kPictureHiddenBackFaces:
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
    if (style == kStyleShaded)
        return kPictureShaded;
    if (style == kStyleTransparency)
        return kPictureTransparent;
    if (style == kStylePaletteShaded)
        return kPicturePaletteShaded;
    return kPictureWireframe;
}

int redrawModelView(int16_t road, int16_t refreshExtents, int16_t rebuildFaces)
{
    if (gMainViewWindow == kNoWindow || !platIsWindow(gMainViewWindow))
        return 0;
    if (refreshExtents)
        resetDrawnExtent();
    if (rebuildFaces)
        freeRenderFaceLists();
    if (road == kRedrawQuickZoom || road == kRedrawQuickPan)
        redrawQuick();
    else if (!redrawShadedPictureByKind(road == kRedrawGraphicStyle ? pictureKindOfStyle(gGraphicStyle) : gPictureKind, road,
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
    gPictureKind = kPictureWireframe;
    beginViewDrawing(&gMainViewBuffer, true);
    drawWireframeScene();
    endViewDrawing(gMainViewBuffer);
    drawViewOverlays();
    redrawPickedPrimitivesOrBoundaries();
    return 1;
}

void drawViewOverlays()
{
    // The edit-mode overlay: the selection modes show their selection over the picture.
    switch (gEditMode) {
    case kEditModeSelectNode: case kEditModeSelectCurve: case kEditModeSelectSurfaceMesh: case kEditModeSelectVolumeMesh: case kEditModeSelectLineElement: case kEditModeSelectSurfaceElement: case kEditModeSelectVolumeElement: case kEditModeBaseCurvePick:
    case kEditModeGreenhouseSelect: case kEditModeGreenhousePosition: case kEditModeGreenhouseSection: case kEditModeGreenhouseClamp:
        redrawSelectionHighlight();
        break;
    default:
        break;
    }
    // The axis triad dropped from the trackball strip stays with every picture.
    if (gTrackballStripOn && !gInstantUpdateActive)
        drawAxisTriad(gMainViewWindow);
}
