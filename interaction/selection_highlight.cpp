// Highlights of the selected nodes, curves, elements and meshes on the main view window.
// They are drawn over the picture the view buffer holds and erased by presenting the
// buffer again, never by drawing them a second time.
#include "interaction/selection_state.h"

#include <GL/gl.h>

#include "core/defaults.h"
#include "core/services.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "model/mesh_objects.h"
#include "platform/window.h"
#include "shell/drawing_port.h"
#include "view/drawing_primitives.h"
#include "view/projection.h"
#include "view/gl_picture.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

void eraseViewOverlays()
{
    if (isGlShadedPicture())
        redrawModelView(kRedrawCurrent, kKeepExtents, kRebuildFaces);
    else if (gDrawTarget == kDrawTargetBuffer)
        presentMainViewBuffer();
}

// Wipes the overlays drawn earlier when the picture lives in the view buffer.
static void eraseOverlaysFirst(bool eraseFirst)
{
    if (eraseFirst && gDrawTarget == kDrawTargetBuffer)
        presentMainViewBuffer();
}

// Opens the drawing on the main view in the highlight pen, copy mode.
static void beginHighlight()
{
    beginWindowDrawing(gMainViewWindow, kBracketPlain);
    selectBlueLinePenGl();
    setPortCopyMode();
}

static void endHighlight()
{
    selectForegroundPenPlain();
    endWindowDrawing();
    setGlLineWidth(1);
}

void drawNodeMarker(const NodeRecord* node)
{
    if (node == nullptr)
        return;
    int32_t a = 2, b = 3;
    if (gDrawTarget == kDrawTargetPrinter) {
        a = (int16_t)(2 * gPrinterScale);
        b = (int16_t)(3 * gPrinterScale);
    }
    int32_t p[2];
    projectPointToWindow(node->pos, p);
    PlatRect rect;
    setRectShorts(&rect, p[0] - a, p[1] - a, p[0] + b, p[1] + b);
    framePortRect(rect);
}

void drawSelectedNodeMarkers(bool eraseFirst)
{
    if (gEditMode != kEditModeSelectNode || gMainViewWindow == kNoWindow)
        return;
    if (eraseFirst && gDrawTarget == kDrawTargetBuffer)
        eraseViewOverlays();
    beginHighlight();
    for (int i = 0; i < gNodeCount; i++)
        if (gNodeTable[i]->mark2 == 1)
            drawNodeMarker(gNodeTable[i]);
    endHighlight();
}

void drawSelectedCurvesHighlight(bool eraseFirst)
{
    if (gEditMode != kEditModeSelectCurve || gMainViewWindow == kNoWindow)
        return;
    if (eraseFirst && gDrawTarget == kDrawTargetBuffer)
        presentMainViewBuffer();
    beginHighlight();
    if (gSelectedLineThickness == 2)
        selectThickPen30();
    int16_t savedMode = gSegmentMode;
    gSegmentMode = 1;
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* curve = gCurveTable[c];
        if (curve->selected != 1)
            continue;
        setGlColourFromCode(gColourIndex);
        setGlLineWidth(gLineWidth);
        drawCurveChain(curve, 0);
    }
    gSegmentMode = savedMode;
    endHighlight();
    if (gSelectedLineThickness == 2)
        selectContrastPen();
}

const int16_t kLineEdgeKind = 6;     // collectElementEdges: consecutive node pairs of a line element
const int16_t kSurfaceEdgeKind = 10; // collectElementEdges: the closed outline of a face

// The edges of one element: solid edges of volume elements, the closed outline of surface
// elements, consecutive pairs of line elements.
static void drawElementHighlightEdges(const ElementRecord* element, int16_t kind)
{
    ElementEdge edges[kMaxElementEdges];
    int16_t count = 0;
    if (kind == 13)
        collectSolidEdges(element, edges, &count);
    else
        collectElementEdges(element, edges, &count, kind == 12 ? kSurfaceEdgeKind : kLineEdgeKind);
    for (int e = 0; e < count; e++) {
        if (gOpenGlView) {
            glBegin(GL_LINES);
            glVertex3dv(edges[e].a->pos);
            glVertex3dv(edges[e].b->pos);
            glEnd();
        } else {
            drawModelLine(edges[e].a->pos, edges[e].b->pos);
        }
    }
}

// The selected line elements of every chain; with needSet only those with a property set.
static void drawSelectedLineElements(bool needSet)
{
    for (int c = 0; c < gCurveCount; c++)
        for (CurveRecord* segment = gCurveTable[c]; segment != nullptr; segment = segment->next)
            for (int e = 0; e < segment->elementCount; e++) {
                const ElementRecord* element = segment->elements[e];
                if (element->selected == 1 && (!needSet || propertySetOfElement(element) != nullptr))
                    drawElementHighlightEdges(element, 11);
            }
}

static void drawSelectedSurfaceElements(bool needSet)
{
    for (int m = 0; m < gSurfaceMeshCount; m++)
        for (int e = 0; e < gSurfaceMeshTable[m]->elementCount; e++) {
            const ElementRecord* element = gSurfaceMeshTable[m]->elements[e];
            if (element->selected == 1 && (!needSet || propertySetOfElement(element) != nullptr))
                drawElementHighlightEdges(element, 12);
        }
}

static void drawSelectedVolumeElements()
{
    for (int v = 0; v < gVolumeMeshCount; v++)
        for (int e = 0; e < gVolumeMeshTable[v]->elementCount; e++)
            if (gVolumeMeshTable[v]->elements[e]->selected == 1)
                drawElementHighlightEdges(gVolumeMeshTable[v]->elements[e], 13);
}

void drawSelectedElementHighlight(bool eraseFirst)
{
    if (!isElementSelectMode(gEditMode) || gMainViewWindow == kNoWindow)
        return;
    eraseOverlaysFirst(eraseFirst);
    beginHighlight();
    setGlColourFromCode(gColourIndex);
    setGlLineWidth(gLineWidth);
    switch (gSelectionState) {
    case 11:
        drawSelectedLineElements(false);
        break;
    case 12:
        drawSelectedSurfaceElements(false);
        drawSelectedLineElements(true);
        break;
    case 13:
        drawSelectedVolumeElements();
        drawSelectedSurfaceElements(true);
        drawSelectedLineElements(true);
        break;
    default:
        drawSelectedVolumeElements();
        drawSelectedSurfaceElements(false);
        drawSelectedLineElements(false);
        break;
    }
    endHighlight();
    if (gSelectedLineThickness == 2)
        selectContrastPen();
}

// ---- Surface and volume meshes ------------------------------------------------------------

// Projects the nodes of a surface mesh (window x and y) for drawing off an OpenGL frame.
static void projectSurfaceMeshNodes(const SurfaceMeshRecord* mesh)
{
    for (int k = 0; k < mesh->nodeCount; k++)
        projectPointToWindowXYZ(mesh->nodes[k]->pos, mesh->nodes[k]->screen, 2);
}

void drawSurfaceMeshOutline(const SurfaceMeshRecord* mesh)
{
    if (mesh == nullptr)
        return;
    if (gUseOpenGl && !gOpenGlView)
        projectSurfaceMeshNodes(mesh);
    // The shaded pictures draw the same edges: their face outlines are the element edges.
    for (int e = 0; e < mesh->edgeCount; e++)
        if (mesh->edges[e] != nullptr)
            drawEdgeLine(mesh->edges[e]);
}

void drawVolumeMeshOutline(const VolumeMeshRecord* volume)
{
    if (volume == nullptr)
        return;
    for (int s = 0; s < volume->surfaceCount; s++)
        drawSurfaceMeshOutline(volume->surfaces[s]);
}

// Whether a contour picture of the selected objects shows the selection itself.
static bool isSelectedContourShown()
{
    return gPictureKind == kPictureContour && gDisplayScope == kScopeSelected;
}

// Opens the mesh highlight: the pen and its OpenGL colour and width.
static void beginMeshHighlight()
{
    beginHighlight();
    setGlColourFromCode(gColourIndex);
    setGlLineWidth(gLineWidth);
}

void drawSelectedSurfaceMeshHighlight(bool eraseFirst)
{
    if (isSelectedContourShown() || gEditMode != kEditModeSelectSurfaceMesh || gMainViewWindow == kNoWindow)
        return;
    eraseOverlaysFirst(eraseFirst);
    beginMeshHighlight();
    for (int s = 0; s < gSurfaceMeshCount; s++) {
        const SurfaceMeshRecord* mesh = gSurfaceMeshTable[s];
        if (mesh->selected == 1 && isSurfaceMeshShown(mesh))
            drawSurfaceMeshOutline(mesh);
    }
    endHighlight();
}

void drawSelectedVolumeMeshHighlight(bool eraseFirst)
{
    if (isSelectedContourShown() || gEditMode != kEditModeSelectVolumeMesh || gMainViewWindow == kNoWindow)
        return;
    eraseOverlaysFirst(eraseFirst);
    beginMeshHighlight();
    for (int v = 0; v < gVolumeMeshCount; v++) {
        const VolumeMeshRecord* volume = gVolumeMeshTable[v];
        if (volume->selected == 1 && isVolumeMeshShown(volume))
            drawVolumeMeshOutline(volume);
    }
    endHighlight();
}
