// The snap markers and hover highlights of the model view, drawn in exclusive-or mode on
// the window with a record of each mark that is on it. Called by the hover picking of the
// selection modes, the drawing modes and the closing view drawing brackets.
#include "view/view_state.h"

#include "shell/shell.h"
#include "core/edit_modes.h"
#include "core/services.h"
#include "shell/drawing_port.h"
#include "shell/windows.h"
#include "view/projection.h"
#include "view/drawing_primitives.h"
#include "view/view_redraw.h"

// ============================== Globals ==============================
PackedPoint gSnapMarkerPos = gNoCursorPoint;       // no marker at start
PackedPoint gSecondSnapMarkerPos = gNoCursorPoint; // no marker at start
NodeRecord* gHoverNode = nullptr;                  // nothing marked at start
CurveRecord* gHoverCurve = nullptr;
ElementRecord* gHoverElement = nullptr;
SurfaceMeshRecord* gHoverSurfaceMesh = nullptr;
VolumeMeshRecord* gHoverVolumeMesh = nullptr;
const PlatRect* gHoverRect = nullptr;
uint8_t gHoverCurveDrawing = 0; // set only while a curve mark is drawn

const int16_t kSnapMarkerSymbol = 9;   // small circle
const int16_t kCrossMarkerSymbol = 4;  // cross of the second point marker
const int16_t kNoMarkerLimit = -999;   // a point x below this means no marker
const int16_t kSelectionStateLines = 11;    // gSelectionState of line elements
const int16_t kSelectionStateSurfaces = 12; // of surface elements
const int16_t kSelectionStateVolumes = 13;  // of volume elements

// Draws the mark of one object on the current port.
typedef void (*HoverMarkDrawer)(const void* object);

// The common steps of every hover highlight: the recorded mark is drawn again (which
// removes it), then the new object's mark is drawn and recorded unless it is null or
// selected. Nothing is drawn when the object is the recorded one.
static void moveHoverMark(const void** record, const void* object, bool selected,
                          void (*selectPen)(), HoverMarkDrawer draw)
{
    if (gMainViewWindow == kNoWindow) {
        *record = nullptr;
        return;
    }
    if (object == *record)
        return;
    beginWindowDrawing(gMainViewWindow, kBracketXor);
    selectPen();
    if (*record != nullptr)
        draw(*record);
    if (object == nullptr || selected) {
        *record = nullptr;
    } else {
        draw(object);
        *record = object;
    }
    endWindowDrawing();
}

// ============================== Pens and styles ==============================

bool isPlainHoverStyle()
{
    return !(isAssignPreviewShown() && gCurrentToolPanel != kNoWindow &&
             (gCurrentToolPanel == gLoadConditionPanel || gCurrentToolPanel == gBoundaryConditionPanel));
}

void selectHoverPen()
{
    if (gPropertyPanel != kNoWindow)
        selectGreyPen();
    else if (!isPlainHoverStyle())
        selectMagentaPen();
    else
        selectWidePen100();
}

static void selectRedHoverPen()
{
    selectRedPen();
}

// ============================== Marks ==============================

// A filled disc around the node's window point, grown by the printer scale while printing.
static void drawNodeMark(const void* object)
{
    const NodeRecord* node = (const NodeRecord*)object;
    int32_t p[2];
    projectPointToWindow(node->pos, p);
    double scale = gDrawTarget == kDrawTargetPrinter ? gPrinterScale : 1.0;
    PlatRect rect = {p[0] - (int32_t)(2 * scale), p[1] - (int32_t)(2 * scale), p[0] + (int32_t)(3 * scale),
                     p[1] + (int32_t)(3 * scale)};
    fillPortEllipse(rect);
}

static void drawCurveMark(const void* object)
{
    gHoverCurveDrawing = 1;
    drawCurveChain((CurveRecord*)object, 0);
    gHoverCurveDrawing = 0;
}

// A line between two nodes' window points.
static void drawNodeLine(const NodeRecord* a, const NodeRecord* b)
{
    if (a == nullptr || b == nullptr)
        return;
    int32_t pa[2], pb[2];
    projectPointToWindow(a->pos, pa);
    projectPointToWindow(b->pos, pb);
    movePortPen(pa[0], pa[1]);
    drawPortLineTo(pb[0], pb[1]);
}

// Line elements by their one edge, surface elements by their outline, volume elements by
// all their edges, as the selection state tells.
static void drawElementMark(const void* object)
{
    const ElementRecord* element = (const ElementRecord*)object;
    int n = element->nodeCount;
    if (gSelectionState == kSelectionStateLines) {
        if (n >= 2)
            drawNodeLine(element->nodes[0], element->nodes[1]);
    } else if (gSelectionState == kSelectionStateVolumes) {
        ElementEdge edges[kMaxElementEdges];
        int16_t count = 0;
        collectSolidEdges(element, edges, &count);
        for (int k = 0; k < count; k++)
            drawNodeLine(edges[k].a, edges[k].b);
    } else {
        for (int k = 0; k < n; k++)
            drawNodeLine(element->nodes[k], element->nodes[(k + 1) % n]);
    }
}

// Every segment of a bounding chain by its geometry.
static void drawChainGeometry(const CurveRecord* chain)
{
    for (const CurveRecord* segment = chain; segment != nullptr; segment = segment->next)
        drawCurveGeometry(segment);
}

static void drawSurfaceMeshMark(const void* object)
{
    const SurfaceMeshRecord* mesh = (const SurfaceMeshRecord*)object;
    for (int k = 0; k < mesh->chainCount; k++)
        drawChainGeometry(mesh->boundingChains[k]);
}

// True when the chain is among the first `count` chains of the surfaces before `surface`
// or of this surface before `chain` (so each chain is drawn once, as exclusive-or needs).
static bool isChainDrawnBefore(const VolumeMeshRecord* volume, int surface, int chain)
{
    const CurveRecord* target = volume->surfaces[surface]->boundingChains[chain];
    for (int s = 0; s <= surface; s++) {
        const SurfaceMeshRecord* mesh = volume->surfaces[s];
        if (mesh == nullptr)
            continue;
        int last = s == surface ? chain : mesh->chainCount;
        for (int k = 0; k < last; k++)
            if (mesh->boundingChains[k] == target)
                return true;
    }
    return false;
}

static void drawVolumeMeshMark(const void* object)
{
    const VolumeMeshRecord* volume = (const VolumeMeshRecord*)object;
    for (int s = 0; s < volume->surfaceCount; s++) {
        const SurfaceMeshRecord* mesh = volume->surfaces[s];
        if (mesh == nullptr)
            continue;
        for (int k = 0; k < mesh->chainCount; k++)
            if (!isChainDrawnBefore(volume, s, k))
                drawChainGeometry(mesh->boundingChains[k]);
    }
}

static void drawRectMark(const void* object)
{
    framePortRect(*(const PlatRect*)object);
}

// ============================== Hover highlights ==============================

void hoverHighlightNode(NodeRecord* node)
{
    const void* record = gHoverNode;
    moveHoverMark(&record, node, node != nullptr && node->mark2 != 0, selectHoverPen, drawNodeMark);
    gHoverNode = (NodeRecord*)record;
}

void hoverHighlightCurve(CurveRecord* curve)
{
    const void* record = gHoverCurve;
    moveHoverMark(&record, curve, curve != nullptr && curve->selected, selectHoverPen, drawCurveMark);
    gHoverCurve = (CurveRecord*)record;
}

void hoverHighlightElement(ElementRecord* element)
{
    const void* record = gHoverElement;
    moveHoverMark(&record, element, element != nullptr && element->selected, selectHoverPen,
                  drawElementMark);
    gHoverElement = (ElementRecord*)record;
}

void hoverHighlightSurfaceMesh(SurfaceMeshRecord* mesh)
{
    const void* record = gHoverSurfaceMesh;
    moveHoverMark(&record, mesh, mesh != nullptr && mesh->selected, selectHoverPen, drawSurfaceMeshMark);
    gHoverSurfaceMesh = (SurfaceMeshRecord*)record;
}

void hoverHighlightVolumeMesh(VolumeMeshRecord* mesh)
{
    const void* record = gHoverVolumeMesh;
    moveHoverMark(&record, mesh, mesh != nullptr && mesh->selected, selectHoverPen, drawVolumeMeshMark);
    gHoverVolumeMesh = (VolumeMeshRecord*)record;
}

void hoverHighlightRect(const PlatRect* rect)
{
    const void* record = gHoverRect;
    moveHoverMark(&record, rect, false, selectRedHoverPen, drawRectMark);
    gHoverRect = (const PlatRect*)record;
}

// ============================== Snap markers ==============================

// Window pixel of a packed point.
static void packedToPixel(PackedPoint point, int32_t p[2])
{
    p[0] = packedPointX(point);
    p[1] = packedPointY(point);
}

// Moves one point marker drawn with the given symbols (the second may be 0 for none).
static void movePointMarker(PackedPoint* record, PackedPoint point, int16_t symbol, int16_t symbol2)
{
    if (gMainViewWindow == kNoWindow) {
        *record = gNoCursorPoint;
        return;
    }
    if (point == *record)
        return;
    beginWindowDrawing(gMainViewWindow, kBracketXor);
    selectGreenPen();
    int32_t p[2];
    packedToPixel(*record, p);
    drawMarkerSymbol(p, symbol);
    if (symbol2 != 0)
        drawMarkerSymbol(p, symbol2);
    if (packedPointX(point) < kNoMarkerLimit) {
        *record = gNoCursorPoint;
    } else {
        packedToPixel(point, p);
        drawMarkerSymbol(p, symbol);
        if (symbol2 != 0)
            drawMarkerSymbol(p, symbol2);
        *record = point;
    }
    endWindowDrawing();
}

void moveSnapMarker(PackedPoint point)
{
    movePointMarker(&gSnapMarkerPos, point, kSnapMarkerSymbol, 0);
}

void moveSecondSnapMarker(PackedPoint point)
{
    if (!isAutoMeshPrimitiveWindowOpen())
        return;
    movePointMarker(&gSecondSnapMarkerPos, point, kSnapMarkerSymbol, kCrossMarkerSymbol);
}

// ============================== Removal ==============================

void redrawCursorMarker()
{
    // The object label's underlay is stale after a repaint: the label goes with the marker.
    showObjectLabel(gNoCursorPoint, -1, -1, nullptr);
    switch (gEditMode) {
    case kEditModeDrawLine: case kEditModeDrawCircle: case kEditModeDrawEllipse: case kEditModeDrawCurve: case kEditModeDrawRectangle: case 6: case 7: case 8: case 9:
    case kEditModeConstructPlaneDraw:
        if (!gShowObjectTip && gMarkObjectUnderCursor)
            moveSnapMarker(gNoCursorPoint);
        break;
    case kEditModeSelectNode:
        hoverHighlightNode(nullptr);
        break;
    case kEditModeSelectCurve:
    case kEditModeBaseCurvePick:
        hoverHighlightCurve(nullptr);
        break;
    case kEditModeRegionBoundary:
        setHoveredRegion(nullptr);
        break;
    case kEditModeSelectSurfaceMesh:
        hoverHighlightSurfaceMesh(nullptr);
        break;
    case kEditModeSelectVolumeMesh:
        hoverHighlightVolumeMesh(nullptr);
        break;
    case kEditModeSelectLineElement: case kEditModeSelectSurfaceElement: case kEditModeSelectVolumeElement:
        hoverHighlightElement(nullptr);
        break;
    default:
        break;
    }
}

void forgetCursorMarker()
{
    WindowHandle window = gMainViewWindow;
    gMainViewWindow = kNoWindow; // every routine then only clears its record
    redrawCursorMarker();
    gMainViewWindow = window;
}
