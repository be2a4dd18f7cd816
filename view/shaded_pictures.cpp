// The shaded picture drivers. A full picture sets the draw flags, projects the nodes,
// builds the render face list, colours the parts, culls, lights and paints the faces (by
// area subdivision, by depth sort or through the depth buffer road), then keeps the full
// face list for the quick redraws, which cull, light and paint it again without a rebuild.
// A stereo pair paints the body twice, the second time turned for the other eye, and
// combines the two pictures.
//
// Design notes: gKeptFaceList owns its face records once a full picture has stored them;
// the next full picture frees them (when they are still the ones it stored) before it
// keeps its own. The centre nodes and vertex normal records the faces point to belong to
// the face list build and live until the next build.
#include "view/shaded_pictures.h"

#include <algorithm>
#include <vector>

#include "core/defaults.h" // gGeometricKind
#include "core/memory.h"
#include "core/tables.h"
#include "platform/bitmap.h"
#include "core/services.h"
#include "view/view_pixel_capture.h"
#include "shell/drawing_port.h"
#include "view/depth_sort.h"
#include "view/draw_flags.h"
#include "view/view_redraw.h"
#include "view/face_painting.h"
#include "view/face_projection.h"
#include "view/gl_picture.h"
#include "view/drawing_primitives.h"
#include "view/shaded_pictures_settings.h"
#include "view/stereo.h"
#include "view/view_state.h"

uint8_t* gOverlayPixels = nullptr; // replaced by every capture, released by the kind 16 drivers

static RenderFace** sOwnedKeptFaces = nullptr; // the kept list as the last full picture stored it

const int16_t kLastOperationShaded = -144; // gLastOperationCode after a full shaded picture

// ---- Small steps ---------------------------------------------------------------------------

// Presents the view buffer again: a drawing bracket that does not clear.
static void presentViewBufferAgain()
{
    beginViewDrawing(&gMainViewBuffer, false);
    endViewDrawing(gMainViewBuffer);
}

static void releaseOverlayPixels()
{
    freeBlock(gOverlayPixels);
    gOverlayPixels = nullptr;
}

// Frees the kept face list when it is still the one the last full picture stored.
static void freeOwnedKeptFaces()
{
    if (sOwnedKeptFaces && gKeptFaceList == sOwnedKeptFaces) {
        for (int i = 0; i < gKeptFaceCount; i++)
            freeBlock(gKeptFaceList[i]);
        freeBlock(gKeptFaceList);
        gKeptFaceList = nullptr;
        gKeptFaceCount = 0;
    }
    sOwnedKeptFaces = nullptr;
}

// The view snapshot renewed after a picture, unless printing.
static void renewSnapshotIfKept()
{
    if (gKeepViewSnapshot && gDrawTarget != kDrawTargetPrinter)
        snapshotMainViewBuffer(true);
}

// The overlays over a finished picture; line elements are left out while a member diagram
// kind is shown.
static void drawPictureOverlays()
{
    uint8_t hide = gHideLineElements;
    if (topDiagramKind() >= 0)
        gHideLineElements = 1;
    drawViewOverlays();
    redrawPickedPrimitivesOrBoundaries();
    gHideLineElements = hide;
}

// One body drawn by the given painter, or a stereo pair of it.
static void drawBodyOrStereoPair(void (*body)(OffscreenBuffer*), bool applyPalette)
{
    if (!gStereoOn) {
        if (applyPalette)
            applyColourScheme();
        body(&gMainViewBuffer);
        return;
    }
    double saved[3][3];
    saveDrawingMatrix(saved);
    applyColourScheme();
    body(&gMainViewBuffer);
    captureViewPixelsToBufferB();
    rotateDrawMatrixForStereo();
    projectAllNodes();
    body(&gMainViewBuffer);
    captureViewPixelsToBufferA();
    composeCapturedViewPixels();
    restoreDrawingMatrix(saved);
    projectAllNodes();
}

// ---- Overlay image -----------------------------------------------------------------------

int32_t overlayChannelValue(int32_t channel, int16_t code)
{
    switch (code) {
    case 1: case 5:
        return 0;
    case 2: case 6:
        return 255;
    case 3: case 7:
        return channel < 170 ? channel * 405 / (channel + 100) : 255;
    case 4: case 8:
        return (int32_t)(channel / 1.3);
    default:
        return 0;
    }
}

void applyOverlayToViewBitmap(const uint8_t* overlayPixels, int16_t code)
{
    if (!overlayPixels || !isBufferCreated(gMainViewBuffer))
        return;
    uint8_t* view = captureViewBitmapPixels(gMainViewBuffer);
    if (!view)
        return;
    int64_t size = int64_t(gCapturedRowBytes) * gCapturedHeight;
    for (int64_t at = 0; at + 3 < size; at += 4) {
        if (isBackgroundColour(overlayPixels + at))
            continue;
        for (int k = 0; k < 3; k++)
            view[at + k] = (uint8_t)overlayChannelValue(view[at + k], code);
    }
    platSetBitmapBits(gMainViewBuffer.bitmap, size, view);
    freeBlock(view);
}

// An edge of an element outline between two nodes, lower node first.
struct OverlayEdge {
    NodeRecord* from; // node of the lower index
    NodeRecord* to;   // node of the higher index
};

static bool overlayEdgeBefore(const OverlayEdge& a, const OverlayEdge& b)
{
    if (a.from != b.from)
        return a.from < b.from;
    return a.to < b.to;
}

// The outline edges of every element that has a visible face in the current face list.
static std::vector<OverlayEdge> collectVisibleElementEdges()
{
    std::vector<OverlayEdge> edges;
    for (int i = 0; i < gRenderFaceCount; i++) {
        ElementRecord* e = gRenderFaces[i]->element;
        if (e)
            e->mark = 0;
    }
    for (int i = 0; i < gRenderFaceCount; i++) {
        ElementRecord* e = gRenderFaces[i]->element;
        if (!e || e->mark)
            continue;
        e->mark = 1;
        for (int k = 0; k < e->nodeCount; k++) {
            NodeRecord* a = e->nodes[k];
            NodeRecord* b = e->nodes[(k + 1) % e->nodeCount];
            if (a->index > b->index)
                std::swap(a, b);
            edges.push_back({a, b});
        }
    }
    for (int i = 0; i < gRenderFaceCount; i++)
        if (gRenderFaces[i]->element)
            gRenderFaces[i]->element->mark = 0;
    return edges;
}

// The mesh (codes 1-4) or the outline (codes 5-8) of the visible elements with the current
// pen: every element edge once, or only the edges that one visible element alone has.
static void drawOverlayEdges(int16_t code)
{
    std::vector<OverlayEdge> edges = collectVisibleElementEdges();
    std::sort(edges.begin(), edges.end(), overlayEdgeBefore);
    bool outline = code >= 5;
    for (size_t i = 0; i < edges.size();) {
        size_t j = i + 1;
        while (j < edges.size() && edges[j].from == edges[i].from && edges[j].to == edges[i].to)
            j++;
        if (!outline || j - i == 1) {
            const double* p = edges[i].from->screen;
            const double* q = edges[i].to->screen;
            movePortPen((int32_t)p[0], (int32_t)p[1]);
            drawPortLineTo((int32_t)q[0], (int32_t)q[1]);
            platSetPixel(gPortDC, (int32_t)q[0], (int32_t)q[1], platGetPixel(gPortDC, (int32_t)p[0], (int32_t)p[1]));
        }
        i = j;
    }
}

void captureOverlayImage(int16_t code)
{
    if (gUseOpenGl || code == 0)
        return;
    gOverlayCode = code;
    int16_t target = gDrawTarget;
    gDrawTarget = kDrawTargetRedirect;
    beginViewDrawing(&gMainViewBuffer, true);
    selectForegroundPen();
    if (code >= 1 && code <= 8)
        drawOverlayEdges(code);
    endViewDrawing(gMainViewBuffer);
    releaseOverlayPixels();
    gOverlayPixels = captureViewBitmapPixels(gMainViewBuffer);
    gDrawTarget = target;
}

// ---- Picture bodies ------------------------------------------------------------------------

// Culls, lights and paints the faces of the current list by the hidden-surface method;
// leaves the visible array in gRenderFaces. sortAlways: depth sort whatever the method.
static void paintCurrentFaces(OffscreenBuffer* buffer, bool sortAlways)
{
    computeFaceViewNormals(gRenderFaces, gRenderFaceCount);
    int visible = 0;
    RenderFace** culled = keepVisibleFaces(gRenderFaces, gRenderFaceCount, &visible);
    gRenderFaces = culled;
    gRenderFaceCount = visible;
    captureOverlayImage(gOverlayCode);
    bool inOrder = sortAlways || gHiddenSurfaceMethod == 1;
    if (inOrder && culled)
        sortFacesByDepth(culled, visible);
    updateVertexNormalsInView();
    computeFaceLightLevels(gVertexNormals, gVertexNormalCount);
    if (inOrder) {
        storeFaceCornerValues(culled, visible);
        paintFacesInOrder(buffer, culled, visible, kPaintShaded);
    } else {
        // The depth-buffer method paints through the area subdivision until its painter
        // is part of the program; the picture is the same.
        renderFacesToBitmap(buffer, culled, kPaintShaded);
    }
}

void paintShadedPictureGdi(OffscreenBuffer* buffer)
{
    setElementDrawFlags();
    projectAllNodes();
    freeOwnedKeptFaces();
    gRenderFaces = buildElementFaceList(0);
    int fullCount = gRenderFaceCount;
    RenderFace** full = gRenderFaces;
    if (gTransparencyOn) {
        computeFaceListSpan(full, fullCount);
        markPartColourCodes(kColourTransparent, 1);
    } else {
        markPartColourCodes(kColourOwn, 1);
        if (gColourByProperty)
            assignVolumePropertyIndices();
    }
    paintCurrentFaces(buffer, false);
    if (gGeometricKind != kGeometricKindLine)
        presentViewBufferAgain();
    freeBlock(gRenderFaces);
    freeNodeWorkLists();
    gKeptFaceList = full;
    gKeptFaceCount = fullCount;
    sOwnedKeptFaces = full;
    gRenderFaces = nullptr;
    gRenderFaceCount = 0;
}

void repaintShadedPictureGdi(OffscreenBuffer* buffer)
{
    if (!gKeptFaceList || gKeptFaceCount == 0) {
        beginViewDrawing(buffer, !gDrawWithoutClear);
        endViewDrawing(*buffer);
        return;
    }
    gRenderFaces = gKeptFaceList;
    gRenderFaceCount = gKeptFaceCount;
    markVisibleNodes();
    // The centres of 8-node faces follow their projected element nodes after a view change.
    if (gQuad8CentreCount > 0)
        placeMidsideRenderPoints(gRenderFaces, gRenderFaceCount);
    computeFaceScreenBounds(gRenderFaces, gRenderFaceCount);
    if (gTransparencyOn && gGeometricKind == kGeometricKindVolume)
        computeFaceListSpan(gRenderFaces, gRenderFaceCount);
    paintCurrentFaces(buffer, gInstantUpdateActive != 0);
    freeBlock(gRenderFaces);
    gRenderFaces = nullptr;
    gRenderFaceCount = 0;
}

void drawShadedPictureBody(OffscreenBuffer* buffer)
{
    // The OpenGL and greenhouse pictures take this place once they are part of the
    // program; until then every body is painted on the GDI road.
    if (gGeometricKind == kGeometricKindLine)
        gTrussFrameRenderingOn = 1;
    paintShadedPictureGdi(buffer);
}

// ---- Drivers -------------------------------------------------------------------------------

static void paintFullBody(OffscreenBuffer* buffer)
{
    drawShadedPictureBody(buffer);
}

// Steps shared by the two full drivers after the body: snapshot, cursor and overlays.
static void finishFullPicture(bool waitCursor)
{
    renewSnapshotIfKept();
    if (waitCursor)
        setArrowCursor();
    drawPictureOverlays();
    gLastOperationCode = kLastOperationShaded;
    gColourByProperty = 0;
    deleteSlotPensBrushes();
}

void drawShadedImage()
{
    bool waitCursor = !gShadedImageUpdateOn;
    if (waitCursor)
        setWaitCursor();
    gPictureKind = kPictureShaded;
    if (gMainViewWindow != kNoWindow)
        gDrawRect = getWindowDrawArea(gMainViewWindow);
    drawBodyOrStereoPair(paintFullBody, true);
    finishFullPicture(waitCursor);
}

void drawShadedImageViaBitmap()
{
    bool waitCursor = !gShadedImageUpdateOn;
    if (waitCursor)
        setWaitCursor();
    captureOverlayImage(gOverlayCode);
    drawBodyOrStereoPair(paintFullBody, true);
    releaseOverlayPixels();
    presentMainViewBuffer();
    renewSnapshotIfKept();
    if (waitCursor)
        setArrowCursor();
    gPictureKind = kPicturePaletteShaded;
    drawPictureOverlays();
    gLastOperationCode = kLastOperationShaded;
    gColourByProperty = 0;
    deleteSlotPensBrushes();
}

// Steps shared by the quick redraws after the body.
static void finishQuickPicture(bool viaBitmap)
{
    if (gInstantUpdateActive || gUseOpenGl)
        return;
    if (viaBitmap)
        releaseOverlayPixels();
    renewSnapshotIfKept();
    if (viaBitmap || !isGreenhouseEdition())
        presentViewBufferAgain();
    drawPictureOverlays();
}

void redrawShadedImageQuick()
{
    drawBodyOrStereoPair(repaintShadedPictureGdi, false);
    finishQuickPicture(false);
    gColourByProperty = 0;
}

void redrawShadedImageViaBitmapQuick()
{
    if (!gInstantUpdateActive)
        captureOverlayImage(gOverlayCode);
    drawBodyOrStereoPair(repaintShadedPictureGdi, false);
    finishQuickPicture(true);
    gColourByProperty = 0;
}

void drawTransparentImage()
{
    int16_t method = gHiddenSurfaceMethod;
    gTransparencyOn = 1; // stays on for the redraws of the transparent picture
    gHiddenSurfaceMethod = 0;
    drawShadedImage();
    gHiddenSurfaceMethod = method;
    gPictureKind = kPictureTransparent;
}

// ---- Routing of the redraw dispatcher ------------------------------------------------------

bool redrawShadedPictureByKind(int16_t kind, int16_t road, int16_t rebuildFaces)
{
    bool quick = !rebuildFaces && gKeptFaceList != nullptr; // nothing kept: a full picture
    if (kind == kPictureShaded && gShadedImageUpdateOn) {
        if (quick)
            redrawShadedImageQuick();
        else
            drawShadedImage();
        return true;
    }
    if (kind == kPicturePaletteShaded && gShadedImageUpdateOn) {
        if (quick)
            redrawShadedImageViaBitmapQuick();
        else
            drawShadedImageViaBitmap();
        return true;
    }
    if (kind == kPictureTransparent && gTransparencyUpdateOn) {
        if (road == kRedrawResult && quick) {
            int16_t method = gHiddenSurfaceMethod;
            gHiddenSurfaceMethod = 0;
            gTransparencyOn = 1;
            redrawShadedImageQuick();
            gHiddenSurfaceMethod = method;
            gPictureKind = kPictureTransparent;
        } else {
            drawTransparentImage();
        }
        return true;
    }
    return false;
}
