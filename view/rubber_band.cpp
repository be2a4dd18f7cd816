// Rubber-band drags and the box tests of the selection modes. The drags poll the cursor
// without dispatching until every mouse button is up, drawing the band in exclusive-or so
// that drawing it twice erases it; the tests compare window pixels of projected objects.
#include "view/projection.h"

#include <cmath>
#include <cstdlib>

#include "core/defaults.h"
#include "core/tables.h"
#include "core/vector_math.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "model/regions.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sleep.h"
#include "shell/windows.h"
#include "shell/drawing_port.h"
#include "view/drawing_primitives.h"
#include "view/view_redraw.h"

PlatRect gRubberBandRect = {0, 0, 0, 0};
uint8_t gBoxSelectMode = 0;

void setNormalizedRect(PlatRect* rect, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    rect->left = x1 < x2 ? x1 : x2;
    rect->right = x1 < x2 ? x2 : x1;
    rect->top = y1 < y2 ? y1 : y2;
    rect->bottom = y1 < y2 ? y2 : y1;
}

// Draws the rectangle in the current port with the rubber-band pen (the port is in
// exclusive-or mode, so a second drawing erases it).
static void drawBand(const PlatRect& rect)
{
    selectMidGreyPen();
    framePortRect(rect);
}

// The rectangle framePortRect draws for a band from the anchor to a corner: the band's
// right and bottom edges lie on the corner's pixels.
static PlatRect bandRect(int32_t ax, int32_t ay, int32_t px, int32_t py)
{
    PlatRect rect;
    setNormalizedRect(&rect, ax, ay, px, py);
    rect.right += 1;
    rect.bottom += 1;
    return rect;
}

// Draws one band on the window in its own exclusive-or bracket (drawing it again erases it).
static void drawBandOnWindow(WindowHandle window, const PlatRect& rect)
{
    beginWindowDrawing(window, kBracketXor);
    drawBand(rect);
    endWindowDrawing();
}

// Erases the band to the old corner and draws the one to the new corner, in one bracket.
static void moveBandOnWindow(WindowHandle window, int32_t ax, int32_t ay, int32_t oldX, int32_t oldY,
                             int32_t newX, int32_t newY)
{
    beginWindowDrawing(window, kBracketXor);
    drawBand(bandRect(ax, ay, oldX, oldY));
    drawBand(bandRect(ax, ay, newX, newY));
    endWindowDrawing();
}

// Steps 7 and 8 of the drags: refuses a small drag, else stores the rectangle and the mode.
static int finishBand(int32_t ax, int32_t ay, int32_t px, int32_t py)
{
    if (std::abs(px - ax) < kMinDragPixels && std::abs(py - ay) < kMinDragPixels)
        return 0;
    setNormalizedRect(&gRubberBandRect, ax, ay, px, py);
    gBoxSelectMode = ay > py ? 2 : 1;
    return 1;
}

int dragRubberBandRect()
{
    gBoxSelectMode = 0;
    WindowHandle window = gMainViewWindow;
    PackedPoint anchor = pollCursorInHoverWindow();
    int32_t ax = packedPointX(anchor), ay = packedPointY(anchor);
    int32_t px = ax, py = ay;
    drawBandOnWindow(window, bandRect(ax, ay, px, py));
    while (isMouseButtonDown()) {
        PackedPoint now = pollCursorInHoverWindow();
        int32_t nx = packedPointX(now), ny = packedPointY(now);
        if (nx == px && ny == py)
            continue;
        moveBandOnWindow(window, ax, ay, px, py, nx, ny);
        px = nx;
        py = ny;
    }
    drawBandOnWindow(window, bandRect(ax, ay, px, py));
    return finishBand(ax, ay, px, py);
}

int dragRubberBandInWindow(WindowHandle window)
{
    beginWindowDrawingAlt(window, kBracketXor);
    PackedPoint start = pollCursorPointIn(window);
    int32_t ax = packedPointX(start), ay = packedPointY(start);
    int32_t px = ax, py = ay;
    bool started = false;
    while (isMouseButtonDown()) {
        PackedPoint now = pollCursorPointIn(window);
        int32_t nx = packedPointX(now), ny = packedPointY(now);
        if (nx == px && ny == py)
            continue;
        if (!started) {
            // The band starts where the cursor was when it first moved.
            PackedPoint again = pollCursorPointInAlt(window);
            ax = px = packedPointX(again);
            ay = py = packedPointY(again);
            drawBand(bandRect(ax, ay, px, py));
            started = true;
        }
        drawBand(bandRect(ax, ay, px, py));
        drawBand(bandRect(ax, ay, nx, ny));
        px = nx;
        py = ny;
    }
    if (started)
        drawBand(bandRect(ax, ay, px, py));
    endWindowDrawingAlt();
    return finishBand(ax, ay, px, py);
}

// The corner of the zoom rectangle for the cursor: the drawing area's aspect k kept.
static void zoomCorner(int32_t ax, int32_t ay, int32_t px, int32_t py, double k, int32_t* cx,
                       int32_t* cy)
{
    int32_t dx = px - ax, dy = py - ay;
    if (std::abs(dx) > std::abs(dy) * k) {
        int32_t s = dy > 0 ? 1 : -1;
        *cx = px;
        *cy = (int32_t)(ay + std::abs(dx) / k * s);
    } else {
        int32_t s = dx > 0 ? 1 : -1;
        *cx = (int32_t)(ax + std::abs(dy) * k * s);
        *cy = py;
    }
}

int dragZoomWindowRect()
{
    PlatRect area = getWindowDrawArea(gMainViewWindow);
    PackedPoint start = pollCursorInHoverWindow();
    int32_t ax = packedPointX(start), ay = packedPointY(start);
    if (!(area.left <= ax && ax < area.right && area.top <= ay && ay < area.bottom))
        return 0;
    int32_t height = area.bottom - area.top;
    double k = height > 0 ? (double)(area.right - area.left) / height : 1.0;
    int32_t cx = ax, cy = ay, px = ax, py = ay;
    drawBandOnWindow(gMainViewWindow, bandRect(ax, ay, cx, cy));
    while (isMouseButtonDown()) {
        PackedPoint now = pollCursorInHoverWindow();
        int32_t nx = packedPointX(now), ny = packedPointY(now);
        if (nx == px && ny == py)
            continue;
        px = nx;
        py = ny;
        int32_t ncx, ncy;
        zoomCorner(ax, ay, px, py, k, &ncx, &ncy);
        moveBandOnWindow(gMainViewWindow, ax, ay, cx, cy, ncx, ncy);
        cx = ncx;
        cy = ncy;
    }
    drawBandOnWindow(gMainViewWindow, bandRect(ax, ay, cx, cy));
    int result = isKeyDown(kKeyCtrl) ? -1 : 1;
    if (std::abs(cx - ax) < kMinDragPixels && std::abs(cy - ay) < kMinDragPixels)
        return 0;
    setNormalizedRect(&gRubberBandRect, ax, ay, cx, cy);
    return result;
}

bool isPointInRect(PlatRect rect, PackedPoint point)
{
    int32_t x = packedPointX(point), y = packedPointY(point);
    return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}

// True when the integer screen point lies in the rubber band, edges included.
static bool isScreenPointInBand(int32_t x, int32_t y)
{
    return gRubberBandRect.left <= x && x <= gRubberBandRect.right && gRubberBandRect.top <= y &&
           y <= gRubberBandRect.bottom;
}

bool isNodeInRubberBand(const NodeRecord* node)
{
    return isScreenPointInBand((int32_t)node->screen[0], (int32_t)node->screen[1]);
}

bool isElementInRubberBand(const ElementRecord* element)
{
    for (int k = 0; k < element->nodeCount; k++)
        if (element->nodes[k] != nullptr && !isNodeInRubberBand(element->nodes[k]))
            return false;
    return true;
}

bool doesElementCrossRubberBand(const ElementRecord* element, int16_t drawingClass)
{
    ElementEdge edges[kMaxElementEdges];
    int16_t count = 0;
    collectElementEdges(element, edges, &count, drawingClass);
    for (int e = 0; e < count; e++)
        if (edges[e].a != nullptr && edges[e].b != nullptr &&
            doesSegmentCrossRubberBand(edges[e].a->screen, edges[e].b->screen))
            return true;
    return false;
}

// True when the box (smallest and largest x, y) lies inside the rubber band.
static bool isBoxInBand(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY)
{
    return minX >= gRubberBandRect.left && maxX <= gRubberBandRect.right &&
           minY >= gRubberBandRect.top && maxY <= gRubberBandRect.bottom;
}

bool doesSegmentCrossRubberBand(const double p[2], const double q[2])
{
    const double left = gRubberBandRect.left, right = gRubberBandRect.right;
    const double top = gRubberBandRect.top, bottom = gRubberBandRect.bottom;
    if ((p[0] > right && q[0] > right) || (p[0] < left && q[0] < left) ||
        (p[1] > bottom && q[1] > bottom) || (p[1] < top && q[1] < top))
        return false;
    double dx = q[0] - p[0], dy = q[1] - p[1];
    if ((-1.0 < dx && dx < 1.0) || (-1.0 < dy && dy < 1.0))
        return true;
    const double xs[2] = {right, left};
    for (double edge : xs) {
        double t = (q[0] - edge) / (q[0] - p[0]);
        double y = p[1] * t + q[1] * (1.0 - t);
        if (top < y && y < bottom)
            return true;
    }
    const double ys[2] = {bottom, top};
    for (double edge : ys) {
        double t = (q[1] - edge) / (q[1] - p[1]);
        double x = p[0] * t + q[0] * (1.0 - t);
        if (left < x && x < right)
            return true;
    }
    return false;
}

// Curves whose nodes stand for them on the screen: line-element models with nodes, and
// curves used by meshes.
static bool curveDrawnByNodes(const CurveRecord* segment)
{
    return (gGeometricKind == kGeometricKindLine && segment->nodeCount > 0) || segment->inUse;
}

bool isCurveInRubberBand(const CurveRecord* segment)
{
    for (; segment != nullptr; segment = segment->next) {
        if (!isCurveVisibleActive(segment) || !segment->stageDisplay)
            return false;
        resetObjectScreenBox();
        if (curveDrawnByNodes(segment)) {
            for (int k = 0; k < segment->nodeCount; k++) {
                int32_t p[2] = {(int32_t)segment->nodes[k]->screen[0], (int32_t)segment->nodes[k]->screen[1]};
                extendBoxBySegment(p, p);
            }
        } else {
            tessellateCurveForDisplay(segment);
            extendBoxByDisplayPoints();
        }
        if (!isBoxInBand(gObjectScreenBoxMin[0], gObjectScreenBoxMin[1], gObjectScreenBoxMax[0],
                         gObjectScreenBoxMax[1]))
            return false;
    }
    return true;
}

bool doesCurveCrossRubberBand(const CurveRecord* chain)
{
    if (chain == nullptr || !isCurveVisibleActive(chain) || !chain->stageDisplay)
        return false;
    if (curveDrawnByNodes(chain)) {
        const double* previous = nullptr;
        for (const CurveRecord* segment = chain; segment != nullptr; segment = segment->next)
            for (int k = 0; k < segment->nodeCount; k++) {
                const double* current = segment->nodes[k]->screen;
                if (previous != nullptr && previous != current &&
                    doesSegmentCrossRubberBand(previous, current))
                    return true;
                previous = current;
            }
        return false;
    }
    for (const CurveRecord* segment = chain; segment != nullptr; segment = segment->next) {
        tessellateCurveForDisplay(segment);
        double previous[3] = {0, 0, 0}, current[3] = {0, 0, 0};
        for (int i = 0; i < gDisplayPointCount; i++) {
            projectPointToWindowXYZ(gDisplayPointBuffer[i], current, 2);
            if (i > 0 && doesSegmentCrossRubberBand(previous, current))
                return true;
            previous[0] = current[0];
            previous[1] = current[1];
        }
    }
    return false;
}

bool isSurfaceMeshInRubberBand(const SurfaceMeshRecord* mesh)
{
    // Screen boxes hold the largest x, largest y, smallest x, smallest y.
    return isBoxInBand(mesh->screenBox[2], mesh->screenBox[3], mesh->screenBox[0], mesh->screenBox[1]);
}

bool doesSurfaceMeshCrossRubberBand(const SurfaceMeshRecord* mesh)
{
    for (int e = 0; e < mesh->edgeCount; e++)
        if (doesSegmentCrossRubberBand(mesh->edges[e]->node1->screen, mesh->edges[e]->node2->screen))
            return true;
    return false;
}

bool isVolumeMeshInRubberBand(const VolumeMeshRecord* volume)
{
    return isBoxInBand(volume->screenBox[2], volume->screenBox[3], volume->screenBox[0],
                       volume->screenBox[1]);
}

bool doesVolumeMeshCrossRubberBand(const VolumeMeshRecord* volume)
{
    for (int s = 0; s < volume->surfaceCount; s++)
        if (volume->surfaces[s] != nullptr && doesSurfaceMeshCrossRubberBand(volume->surfaces[s]))
            return true;
    return false;
}

// Starts a screen box (largest x, largest y, smallest x, smallest y) empty.
static void emptyScreenBox(int32_t box[4])
{
    box[0] = box[1] = -2147483647;
    box[2] = box[3] = 2147483647;
}

void computeSurfaceMeshScreenBoxes()
{
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        if (mesh == nullptr)
            continue;
        emptyScreenBox(mesh->screenBox);
        for (int k = 0; k < mesh->nodeCount; k++) {
            const double* s = mesh->nodes[k]->screen;
            for (int i = 0; i < 2; i++) {
                if (s[i] > mesh->screenBox[i])
                    mesh->screenBox[i] = (int32_t)s[i];
                if (s[i] < mesh->screenBox[i + 2])
                    mesh->screenBox[i + 2] = (int32_t)s[i];
            }
        }
    }
}

void computeMeshScreenBoxes()
{
    computeSurfaceMeshScreenBoxes();
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        if (volume == nullptr)
            continue;
        emptyScreenBox(volume->screenBox);
        for (int s = 0; s < volume->surfaceCount; s++) {
            const SurfaceMeshRecord* mesh = volume->surfaces[s];
            if (mesh == nullptr)
                continue;
            for (int i = 0; i < 2; i++) {
                if (mesh->screenBox[i] > volume->screenBox[i])
                    volume->screenBox[i] = mesh->screenBox[i];
                if (mesh->screenBox[i + 2] < volume->screenBox[i + 2])
                    volume->screenBox[i + 2] = mesh->screenBox[i + 2];
            }
        }
    }
}

// Elliptic curve types: their box is the centre plus and minus the larger radius.
static bool isEllipticType(int16_t type)
{
    return (type >= 21 && type <= 23) || type == 211 || type == 221 || type == 231 ||
           type == 241 || type == 261 || type == 271;
}

void curveModelBox(const CurveRecord* curve, double smallest[3], double largest[3])
{
    int n = modelAxisCount();
    int16_t type = curve->type;
    bool arc = (type >= 10 && type <= 14) || (type >= 16 && type <= 19);
    if (type == 1 && curve->startPoint != nullptr && curve->endPoint != nullptr) {
        for (int i = 0; i < n; i++) {
            smallest[i] = std::fmin(curve->startPoint->pos[i], curve->endPoint->pos[i]);
            largest[i] = std::fmax(curve->startPoint->pos[i], curve->endPoint->pos[i]);
        }
    } else if ((arc || isEllipticType(type)) && curve->pointCount > 0) {
        double r = curve->geometry[kGeomRadius];
        if (isEllipticType(type))
            r = std::fmax(curve->geometry[kGeomRadius], curve->geometry[kGeomRadius2]);
        for (int i = 0; i < n; i++) {
            smallest[i] = curve->points[0][i] - r;
            largest[i] = curve->points[0][i] + r;
        }
    } else {
        for (int i = 0; i < n; i++) {
            smallest[i] = 1e29;
            largest[i] = -1e29;
        }
        for (int k = 0; k < curve->pointCount; k++)
            for (int i = 0; i < n; i++) {
                smallest[i] = std::fmin(smallest[i], curve->points[k][i]);
                largest[i] = std::fmax(largest[i], curve->points[k][i]);
            }
    }
}

bool areCurvesContinuousAtJoint(const CurveRecord* a, const CurveRecord* b)
{
    if (a == nullptr || b == nullptr || a->nodeCount == 0 || b->nodeCount == 0)
        return false;
    NodeRecord* aFirst = a->nodes[0];
    NodeRecord* aLast = lastNodeOfCurveChain(a);
    NodeRecord* bFirst = b->nodes[0];
    NodeRecord* bLast = lastNodeOfCurveChain(b);
    // The shared end, in the order first-first, first-last, last-first, last-last.
    int shared = aFirst == bFirst ? 0 : aFirst == bLast ? 1 : aLast == bFirst ? 2 : aLast == bLast ? 3 : -1;
    if (shared < 0)
        return false;
    if (isGreenhouseEdition()) {
        // Members of one property continue through the joint.
        if (a->elementCount == 0 || b->elementCount == 0)
            return false;
        return a->elements[0]->propertySet == b->elements[0]->propertySet;
    }
    double da[3] = {0, 0, 0}, db[3] = {0, 0, 0};
    CurveRecord* ca = const_cast<CurveRecord*>(a);
    CurveRecord* cb = const_cast<CurveRecord*>(b);
    if (shared <= 1)
        curveStartDirection(ca, da);
    else
        curveEndDirection(ca, da);
    if (shared == 0 || shared == 2)
        curveStartDirection(cb, db);
    else
        curveEndDirection(cb, db);
    return std::fabs(dotProduct(da, db)) > 0.9;
}

void waitMilliseconds(uint32_t ms)
{
    if (!platIsStarted())
        return;
    uint32_t start = platGetTickCount();
    for (;;) {
        int64_t elapsed = (int64_t)platGetTickCount() - (int64_t)start;
        if (elapsed > (int64_t)ms || elapsed < 0)
            return;
        platSleep(1);
    }
}

void animateCaptureBox(WindowHandle window, PlatRect rect)
{
    (void)window; // the box is always drawn on the main view
    int32_t l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    int32_t sx = (r - l) / 40, sy = (b - t) / 40;
    for (int i = 0; i < 20; i++) {
        PlatRect frame = {l + i * sx, t + i * sy, r - i * sx, b - i * sy};
        drawBandOnWindow(gMainViewWindow, frame);
        waitMilliseconds(10);
        drawBandOnWindow(gMainViewWindow, frame);
    }
}
