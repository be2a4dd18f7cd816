// The wireframe scene: the grid, every curve chain drawn by what it carries (its line
// elements with their symbols, its nodes, or its geometry with node gaps, end markers and
// control points), the edges of the shown surface meshes, the nodes on curves and the
// unclosed-curve mark of the volume mesher, in the layer passes. Called between the view
// drawing brackets by the wireframe picture, and by the overlays of every picture.
#include "view/view_redraw.h"

#include <cstdio>

#include "core/defaults.h"
#include "core/services.h"
#include "core/tables.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "shell/drawing_port.h"
#include "shell/menus.h"
#include "view/drawing_primitives.h"
#include "view/element_wireframe.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/shaded_pictures_settings.h"
#include "view/view_state.h"

uint8_t gHideUnmeshedCurves = 0;     // View option: bare curves are not drawn
uint8_t gShowControlPoints = 0;      // View option: control points and construction lines of bare curves
uint8_t gShowNodesOnCurve = 0;       // View option: marker 2 at the nodes of curves without line elements
uint8_t gWireBackgroundTitleOn = 0;  // the model title is written into the wireframe background
uint8_t gApplyHiddenRemoval = 1;     // View > Curve Display Option > Apply Hidden Removal
CurveRecord* gUnclosedCurve = nullptr; // curve marked by the closed-volume check of the volume mesher, or null

// ---- Curve geometry ----------------------------------------------------------------------------

void drawCurveGeometry(const CurveRecord* segment)
{
    if (segment->type < 0)
        return; // no curve
    if (segment->type == 0) {
        if (segment->startPoint != nullptr)
            drawKeyPointMarker(segment->startPoint); // a point curve shows as its marker
        return;
    }
    tessellateCurveForDisplay(segment);
    drawPolylineBuffer();
}

void drawCurveChainGeometry(const CurveRecord* curve)
{
    for (const CurveRecord* segment = curve; segment != nullptr; segment = segment->next)
        drawCurveGeometry(segment);
}

void drawCurveByNodes(const CurveRecord* curve)
{
    if (curve == nullptr || curve->nodeCount == 0)
        return;
    const NodeRecord* previous = nullptr;
    int32_t last[2] = {0, 0};
    for (const CurveRecord* segment = curve; segment != nullptr; segment = segment->next)
        for (int k = 0; k < segment->nodeCount; k++) {
            const NodeRecord* node = segment->nodes[k];
            if (node == previous)
                continue; // the joint between two segments
            int32_t p[2];
            projectPointToWindow(node->pos, p);
            if (previous != nullptr)
                drawWindowLine(last, p);
            last[0] = p[0];
            last[1] = p[1];
            previous = node;
        }
}

// The polyline through one segment's own nodes.
static void drawSegmentByNodes(const CurveRecord* segment)
{
    int32_t last[2] = {0, 0};
    for (int k = 0; k < segment->nodeCount; k++) {
        int32_t p[2];
        projectPointToWindow(segment->nodes[k]->pos, p);
        if (k > 0)
            drawWindowLine(last, p);
        last[0] = p[0];
        last[1] = p[1];
    }
}

// Construction lines of a segment in the light grey pen: arc radii, a circle's start
// radius, the control polygon of the spline family, the axis of cylinders and tori.
void drawCurveConstruction(const CurveRecord* segment)
{
    const int16_t t = segment->type;
    const int16_t keptIndex = gColourIndex;
    selectLightGreyPen();
    gColourIndex = keptIndex; // the grey pen leaves the colour index as it was
    const double* centre = segment->pointCount > 0 ? segment->points[0] : nullptr;
    if ((t >= 10 && t <= 14) || t == 21 || t == 22) {
        if (centre && segment->startPoint)
            drawModelLine(centre, segment->startPoint->pos);
        if (centre && segment->endPoint)
            drawModelLine(centre, segment->endPoint->pos);
    } else if ((t >= 16 && t <= 19) || t == 23) {
        if (centre && segment->startPoint)
            drawModelLine(centre, segment->startPoint->pos);
    } else if (t >= 32 && t <= 34) {
        if (segment->pointCount > 2)
            for (int k = 0; k + 1 < segment->pointCount; k++)
                drawModelLine(segment->points[k], segment->points[k + 1]);
    } else if (t == 83 || t == 84) {
        if (segment->pointCount >= 2)
            drawModelLine(segment->points[0], segment->points[1]);
    }
}

void drawCurveControlPoints(const CurveRecord* segment)
{
    if (segment->startPoint)
        drawMarkerAtModelPoint(segment->startPoint->pos, 4);
    if (segment->endPoint)
        drawMarkerAtModelPoint(segment->endPoint->pos, 4);
    if (segment->type != 37)
        for (int k = 0; k < segment->pointCount; k++)
            drawMarkerAtModelPoint(segment->points[k], 4);
    drawCurveConstruction(segment);
}

// The chain's own end points (its first start and its last end) that lie on segments from
// `segment` on get marker 2, in line-element models only; a chain drawn by its nodes has none.
void drawChainEndMarkers(const CurveRecord* chain, const CurveRecord* segment)
{
    if (gGeometricKind != kGeometricKindLine || chain == nullptr)
        return;
    if (chain->inUse && !gShowMeshedCurves)
        return; // drawn by its nodes
    const CurveRecord* lastSegment = chain;
    while (lastSegment->next != nullptr)
        lastSegment = lastSegment->next;
    const PointRecord* ends[2] = {chain->startPoint, lastSegment->endPoint};
    for (const CurveRecord* s = segment; s != nullptr; s = s->next) {
        const PointRecord* own[2] = {s->startPoint, s->endPoint};
        for (const PointRecord* p : own)
            if (p != nullptr && (p == ends[0] || p == ends[1]))
                drawKeyPointMarker(p);
    }
}

// A bare segment: its geometry, the gaps at its division nodes, the chain's end markers
// and, when shown, its control points.
static void drawBareSegment(const CurveRecord* chain, const CurveRecord* segment)
{
    drawCurveGeometry(segment);
    drawCurveNodeGaps(segment, segment == chain ? 1 : 0);
    drawChainEndMarkers(chain, segment);
    if (gShowControlPoints)
        drawCurveControlPoints(segment);
}

// True when some element of the segment is a structural member.
static bool segmentHasStructuralMember(const CurveRecord* segment)
{
    for (int e = 0; e < segment->elementCount; e++)
        if (segment->elements[e] && isStructuralMemberProp(segment->elements[e], 1))
            return true;
    return false;
}

// The elements of a segment by the class of its first element and of its property set.
static void drawSegmentElements(CurveRecord* segment)
{
    ElementRecord* first = segment->elementCount > 0 ? segment->elements[0] : nullptr;
    if (first == nullptr) {
        drawCurveByNodes(segment); // nodes without elements: joined as they lie
        return;
    }
    if (isSpringProp(first, 0)) {
        drawSpringCurve(segment);
        return;
    }
    if (isHertzSpringProp(first, 1)) {
        drawHertzSpringSymbol(segment);
        return;
    }
    const PropertySet* set = propertySetOfElement(first);
    if (set != nullptr && isSurfaceInterfaceSet(set))
        drawCurveInterfaceElements(segment);
    else if (set != nullptr && isLineInterfaceSetOnly(set))
        drawCurveLineElements(segment);
    else if (set != nullptr && isSpringSet(set))
        drawSpringCurve(segment);
    else if (set != nullptr && isHertzSpringSet(set))
        drawHertzSpringSymbol(segment);
    else
        drawCurveLineElements(segment);
}

void drawCurveChain(CurveRecord* curve, uint8_t skipMeshEdges)
{
    (void)skipMeshEdges; // curves made from mesh edges carry no mark of their own here
    if (curve == nullptr || !isCurveShown(curve))
        return;
    if (gMultiStageOn && !curve->stageDisplay)
        return; // not drawn at the current stage
    for (CurveRecord* segment = curve; segment != nullptr; segment = segment->next) {
        if (segment->nodeCount > 0 &&
            (gGeometricKind == kGeometricKindLine || segmentHasStructuralMember(segment))) {
            drawSegmentElements(segment);
        } else if (segment->inUse) {
            if (gShowMeshedCurves)
                drawBareSegment(curve, segment);
            else
                drawSegmentByNodes(segment); // the segments meet at their shared end nodes
        } else if (!gHideUnmeshedCurves) {
            ElementRecord* first = segment->elementCount > 0 ? segment->elements[0] : nullptr;
            if (first != nullptr && isSpringProp(first, 0))
                drawSpringCurve(segment);
            else if (first != nullptr && isHertzSpringProp(first, 1))
                drawHertzSpringSymbol(segment);
            else
                drawBareSegment(curve, segment);
        }
    }
}

void drawAllCurves()
{
    gSegmentMode = 1;
    markCurvesUsedByMeshes();
    setGlColourFromCode(gColourIndex);
    for (int c = 0; c < gCurveCount; c++) {
        selectForegroundPen();
        setGlColourFromCode(gColourIndex);
        drawCurveChain(gCurveTable[c], 1);
    }
}

void drawCurveLineElements(const CurveRecord* curve)
{
    if (gSkipLineElements)
        return;
    if (gTrussFrameRenderingOn && (gGraphicStyle == kStyleShaded || gGraphicStyle == kStylePaletteShaded))
        return;
    for (int e = 0; e < curve->elementCount; e++)
        drawElementByClass(curve->elements[e]);
}

void drawLineElementsOverPicture()
{
    if (gSkipLineElements)
        return;
    if (gTrussFrameRenderingOn && (gGraphicStyle == kStyleShaded || gGraphicStyle == kStylePaletteShaded))
        return;
    selectForegroundPenBrush();
    for (int c = 0; c < gCurveCount; c++)
        for (const CurveRecord* segment = gCurveTable[c]; segment != nullptr; segment = segment->next)
            if (isCurveVisibleActive(segment))
                for (int e = 0; e < segment->elementCount; e++)
                    drawElementByClass(segment->elements[e]);
}

// ---- Nodes on curves and the unclosed-curve marks -----------------------------------------------

void drawNodesOnCurves()
{
    beginViewDrawing(&gMainViewBuffer, false);
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* curve = gCurveTable[c];
        if (curve == nullptr || !isCurveVisibleActive(curve))
            continue;
        if (curve->elementCount > 0 && curve->elements[0] && isLineElementProp(curve->elements[0], 1))
            continue; // its line elements show the nodes
        for (const CurveRecord* segment = curve; segment != nullptr; segment = segment->next)
            for (int k = 0; k < segment->nodeCount; k++) {
                const int32_t p[2] = {(int32_t)segment->nodes[k]->screen[0], (int32_t)segment->nodes[k]->screen[1]};
                drawMarkerSymbol(p, 2);
            }
    }
    endViewDrawing(gMainViewBuffer);
}

void drawUnclosedCurveMark()
{
    if (gUnclosedCurve == nullptr || gMainViewWindow == kNoWindow)
        return;
    int found = -1;
    for (int c = 0; c < gCurveCount && found < 0; c++)
        if (gCurveTable[c] == gUnclosedCurve)
            found = c;
    if (found < 0)
        return; // the curve is gone from the table
    beginWindowDrawing(gMainViewWindow, 0);
    selectRedPenBrushText();
    drawCurveChainGeometry(gUnclosedCurve);
    if (gUnclosedCurve->startPoint != nullptr) {
        int32_t p[2];
        projectPointToWindow(gUnclosedCurve->startPoint->pos, p);
        char text[16];
        snprintf(text, sizeof text, "%d", found + 1);
        drawPortText(p[0], p[1] - 6, text);
    }
    endWindowDrawing();
}

// ---- Mesh parts ----------------------------------------------------------------------------------

void drawPartEdges(const SurfaceMeshRecord* mesh)
{
    for (int e = 0; e < mesh->edgeCount; e++)
        drawEdgeLine(mesh->edges[e]);
}

void drawMeshPartsByProperty()
{
    for (int m = 0; m < gSurfaceMeshCount; m++)
        if (isSurfaceMeshShown(gSurfaceMeshTable[m]))
            drawPartEdges(gSurfaceMeshTable[m]);
}

// ---- The scene ---------------------------------------------------------------------------------

// One layer pass of the model: curves and mesh parts in the pen the caller chose, then
// the member diagrams and the assignment marks.
static void drawScenePass(void (*selectPen)())
{
    selectPen();
    drawAllCurves();
    selectPen();
    drawMeshPartsByProperty();
    drawAssignmentOverlays();
}

void drawWireframeScene()
{
    projectMarkedNodes();
    if (gSceneKind != 1 && gSceneKind != 3)
        return;
    if (gGridShown && !gCameraViewOn && !gOpenGlView)
        drawGridPlanes();
    drawBackgroundTitle(gWireBackgroundTitleOn);
    if (gGroupsOn) {
        if (!gHideOffGroups) {
            gLayerDrawPass = kLayerPassDimmed;
            drawScenePass(selectDimForegroundPen);
        }
        gLayerDrawPass = kLayerPassShown;
        drawScenePass(selectForegroundPen);
        gLayerDrawPass = kLayerPassAll;
    } else {
        drawScenePass(selectForegroundPen);
    }
}

// ---- Curve Display Option menu ----------------------------------------------------------------

// The items of View > Curve Display Option: control points, meshed curves, nodes on
// curves, hidden removal. Items 1 and 2 show their state by their text, item 3 by its check mark.
void handleCurveDisplayMenu(int16_t menuNumber, int16_t position, uint8_t)
{
    MenuHandle menu = getMenuHandle(menuNumber);
    if (!menu)
        menu = findMenuHandleByNumber(menuNumber); // a submenu without a slot of its own
    switch (position) {
    case 1:
        gShowControlPoints = gShowControlPoints ? 0 : 1;
        if (menu)
            setMenuItemTextAt(menu, 1, gShowControlPoints ? "Hide Control Points" : "Show Control Points");
        redrawModelView(-1, 0, 0);
        break;
    case 2:
        gShowMeshedCurves = gShowMeshedCurves ? 0 : 1;
        if (menu)
            setMenuItemTextAt(menu, 2, gShowMeshedCurves ? "Hide Meshed Curves" : "Show Meshed Curves");
        updateCurveActiveFlags();
        redrawModelView(-1, 0, 0);
        break;
    case 3:
        gShowNodesOnCurve = gShowNodesOnCurve ? 0 : 1;
        if (gShowNodesOnCurve) {
            projectMarkedNodes();
            drawNodesOnCurves(); // over the current picture
        } else {
            redrawModelView(-1, 0, 0);
        }
        if (menu)
            checkMenuItemAt(menu, 3, gShowNodesOnCurve);
        break;
    case 4:
        gApplyHiddenRemoval = gApplyHiddenRemoval ? 0 : 1;
        if (gPictureKind == kPictureHiddenRemoved || gPictureKind == kPictureOutline ||
            gPictureKind == kPictureHiddenBackFaces)
            redrawModelView(-1, 0, 0);
        if (menu)
            checkMenuItemAt(menu, 4, gApplyHiddenRemoval);
        break;
    default:
        break;
    }
}
