// The redraw dispatcher of the main view and the wireframe picture: roads, picture kinds and
// Graphic styles routed to their pictures. Pictures whose subsystems are not part of the
// program yet (shaded, contour, hidden-line and result pictures) take the fallback picture.
#include "view/view_redraw.h"
#include "view/trackball.h"

#include <cmath>

#include "core/defaults.h"
#include "core/tables.h"
#include "core/edit_modes.h"
#include "core/services.h"
#include "platform/window.h"
#include "shell/drawing_port.h"
#include "model/mesh_objects.h"
#include "view/drawing_primitives.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/shaded_pictures.h"
#include "view/shaded_pictures_settings.h"
#include "view/view_state.h"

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
    // The nodes on curves and the axis triad dropped from the trackball strip stay with
    // every picture.
    if (gShowNodesOnCurve)
        drawNodesOnCurves();
    if (gTrackballStripOn && !gInstantUpdateActive)
        drawAxisTriad(gMainViewWindow);
    drawUnclosedCurveMark();
}

// ---- Assignment marks and the redraws around them --------------------------------------------------

uint8_t gSkipLineElements = 0;
int32_t gShowPropertiesOnView = 0;
int32_t gShowBoundariesOnView = 0;
int32_t gShowLoadsOnView = 0;
int32_t gShowConnectivityOnView = 0;
int32_t gShowWaterTableOnView = 0;
uint8_t gMarksShownProperty = 0;
uint8_t gMarksShownBoundary = 0;
uint8_t gMarksShownLoads = 0;
uint8_t gMarksShownField = 0;
uint8_t gMarksShownConnectivity = 0;

void drawAssignmentOverlays()
{
    // Each mark kind draws through its owner's service; a kind whose owner is not in the
    // program draws nothing and leaves its marks-shown flag clear.
    if (gShowLoadsOnView)
        gMarksShownLoads = drawAssignmentMarks(kMarksLoads) ? 1 : gMarksShownLoads;
    if (gShowBoundariesOnView)
        gMarksShownBoundary = drawAssignmentMarks(kMarksBoundaries) ? 1 : gMarksShownBoundary;
    if (gShowWaterTableOnView)
        gMarksShownField = drawAssignmentMarks(kMarksWaterTable) ? 1 : gMarksShownField;
    if (gShowPropertiesOnView)
        gMarksShownProperty = drawAssignmentMarks(kMarksProperties) ? 1 : gMarksShownProperty;
    if (gShowConnectivityOnView)
        gMarksShownConnectivity = drawAssignmentMarks(kMarksConnectivity) ? 1 : gMarksShownConnectivity;
}

void redrawWithoutMarks()
{
    if (!gMarksShownProperty && !gMarksShownBoundary && !gMarksShownLoads && !gMarksShownField &&
        !gMarksShownConnectivity)
        return;
    const int32_t kept[5] = {gShowPropertiesOnView, gShowBoundariesOnView, gShowWaterTableOnView,
                             gShowLoadsOnView, gShowConnectivityOnView};
    gShowPropertiesOnView = gShowBoundariesOnView = gShowWaterTableOnView = 0;
    gShowLoadsOnView = gShowConnectivityOnView = 0;
    const int16_t keptMode = gCurrentModeId;
    gCurrentModeId = 0;
    gMarksShownProperty = gMarksShownBoundary = gMarksShownLoads = gMarksShownField = gMarksShownConnectivity = 0;
    redrawModelView(-1, 0, 1);
    gCurrentModeId = keptMode;
    gShowPropertiesOnView = kept[0];
    gShowBoundariesOnView = kept[1];
    gShowWaterTableOnView = kept[2];
    gShowLoadsOnView = kept[3];
    gShowConnectivityOnView = kept[4];
}

void refreshMarkedView()
{
    if (gShowPropertiesOnView || gShowBoundariesOnView || gShowLoadsOnView || gShowConnectivityOnView ||
        gShowWaterTableOnView)
        redrawModelView(-1, 0, 1);
}

int redrawAfterEdit(uint8_t keepFactorisation)
{
    (void)keepFactorisation; // nothing is factorised for the views while no diagram is shown
    return drawModelWireframe();
}

void drawKeyPointMarks()
{
    if (gMainViewWindow == kNoWindow)
        return;
    beginWindowDrawing(gMainViewWindow, 0);
    selectBlueLinePen();
    for (int k = 0; k < gPointCount; k++) {
        const PointRecord* point = gPointTable[k];
        if (point == nullptr || point->useCount == 0)
            continue;
        int32_t p[2];
        projectPointToWindow(point->pos, p);
        drawMarkerSymbol(p, 4);
        drawMarkerSymbol(p, 5);
    }
    selectForegroundPenPlain();
    endWindowDrawing();
}

void drawCurvesAndPatchesLayer()
{
    beginViewDrawing(&gMainViewBuffer, false);
    if (gGroupsOn) {
        if (!gHideOffGroups) {
            gLayerDrawPass = kLayerPassDimmed;
            selectDimGreyPenBrush();
            drawAllCurves();
        }
        gLayerDrawPass = kLayerPassShown;
        selectForegroundPenBrush();
        drawAllCurves();
        gLayerDrawPass = kLayerPassAll;
    } else {
        selectForegroundPenBrush();
        drawAllCurves();
    }
    endViewDrawing(gMainViewBuffer);
}

// ---- Background title ---------------------------------------------------------------------------

uint8_t gTitlePlaced = 0;
PlatRect gTitleRect = {0, 0, 0, 0};
static const int32_t kTitleWidth = 105;  // the title's first size, pixels
static const int32_t kTitleHeight = 22;

void drawBackgroundTitle(uint8_t on)
{
    if (!on)
        return;
    if (!gTitlePlaced) {
        gTitleRect.left = 10;
        gTitleRect.top = 5;
        gTitlePlaced = 1;
    }
    gTitleRect.right = gTitleRect.left + kTitleWidth;
    gTitleRect.bottom = gTitleRect.top + kTitleHeight;
    // The title's white ground leaves the view as it is (an AND copy): only its letters show.
    selectBlackPenBrushText();
    drawPortText(gTitleRect.left + 4, gTitleRect.top + 16, "TESSARON");
    selectForegroundPen();
}

// ---- Screen arcs --------------------------------------------------------------------------------

void drawScreenArc(int16_t radius, double fromAngle, double toAngle, const int32_t centre[2])
{
    const double swept = toAngle - fromAngle;
    int16_t n = (int16_t)(80.0 * swept / 3.141592653589793);
    if (n < 0)
        n = (int16_t)-n;
    int count = n + 1 < 6 ? 6 : n + 1;
    const double step = swept / (count - 1);
    for (int i = 0; i < count; i++) {
        const double t = fromAngle + i * step;
        const int16_t x = (int16_t)(int32_t)(centre[0] + radius * std::cos(t));
        const int16_t y = (int16_t)(int32_t)(centre[1] - radius * std::sin(t));
        if (i == 0)
            movePortPen(x, y);
        else
            drawPortLineTo(x, y);
    }
}
