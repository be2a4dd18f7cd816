// The moves of the Node Info node: a coordinate typed into the panel, a drag in the node
// selection mode, and their Undo and Redo through the Edit menu. A node may move only at
// the ends of unmerged curves; the curves ending at it follow it and the sub-grid points
// of the curves and of the surface meshes around it are smoothed after it. Called by the
// Node Info panel, the node selection step and the Edit menu (object_info_entry.cpp).
//
// Design notes: the sub-grid points ("shape points") are the curves' and meshes'
// DivisionPoint records; their working positions live in a scratch map for one follow-up,
// and word2 is their fixed mark while it runs (cleared at its end).
#include "interaction/object_info.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "core/objects.h"
#include "core/services.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "interaction/object_info_internal.h"
#include "interaction/selection_state.h"
#include "model/curves.h"
#include "model/diagram_display_options.h"
#include "model/mesh_objects.h"
#include "model/result_state.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

const int32_t kNodePickPixels = 5;   // pixels: a press nearer the node than this drags it
const int32_t kDragReachPixels = 16; // pixels: a plane or 3-D cursor point nearer the cursor than this is taken

// ==== Curves at the node ====================================================================

bool collectCurvesAtMovedNode(NodeRecord* node, CurveRecord** curves, int* count)
{
    *count = 0;
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* first = gCurveTable[c];
        for (CurveRecord* segment = first; segment; segment = segment->next) {
            for (int k = 0; k < segment->nodeCount; k++) {
                if (segment->nodes[k] != node)
                    continue;
                if (k != 0 && k != segment->nodeCount - 1) {
                    showNotice("Node in the middle of a curve cannot be moved!");
                    return false;
                }
                if (*count > 0 && curves[*count - 1] == first)
                    continue; // both ends of a closed curve: listed once
                if (*count >= kMaxCurvesAtMovedNode) {
                    showNotice("Too many curves are meeting at a node!");
                    return false;
                }
                curves[(*count)++] = first;
            }
        }
        if (first && first->next != nullptr) {
            showNotice("Merged curve cannot be modified!");
            return false;
        }
    }
    return true;
}

// True for the curve types whose end follows by the index of its end point in the point
// array (the first or the last point); arcs, circles and ellipses keep their geometry and
// follow by their key points.
static bool followsByEndPointIndex(int16_t type)
{
    switch (type) {
    case kCurvePoint: case kCurveLine: case kCurveCubicSpline: case kCurveBSpline: case kCurveBezier:
    case kCurveParabola: case kCurvePolyline: case kCurveRectangle:
        return true;
    default:
        return false;
    }
}

int reshapeCurvesAtNode(NodeRecord* node, CurveRecord** curves, int count)
{
    int axes = modelAxisCount();
    for (int i = 0; i < count; i++) {
        CurveRecord* curve = curves[i];
        if (curve == nullptr || curve->nodeCount == 0)
            continue;
        bool atStart = curve->nodes[0] == node;
        bool atEnd = curve->nodes[curve->nodeCount - 1] == node;
        if (!atStart && !atEnd) {
            showNotice("Unmatching node!");
            return 0;
        }
        for (int end = 0; end < 2; end++) {
            if ((end == 0 && !atStart) || (end == 1 && !atEnd))
                continue;
            PointRecord* key = end == 0 ? curve->startPoint : curve->endPoint;
            for (int k = 0; key && k < axes; k++)
                key->pos[k] = node->pos[k];
            if (followsByEndPointIndex(curve->type) && curve->points && curve->pointCount > 0) {
                int index = end == 0 ? 0 : curve->pointCount - 1;
                for (int k = 0; k < axes; k++)
                    curve->points[index][k] = node->pos[k];
            }
        }
        measureCurveChainLength(curve);
        for (int e = 0; e < curve->elementCount; e++)
            if (curve->elements[e])
                curve->elements[e]->selected = 1;
    }
    return 1;
}

// ==== Sub-grid follow-up ====================================================================

// The working state of one sub-grid point during a follow-up.
struct ShapePointWork {
    double work[3];  // working position
    int16_t count;   // neighbour count of the smoothing pass
};

typedef std::unordered_map<DivisionPoint*, ShapePointWork> ShapePointWorkMap;

static void setWork(ShapePointWorkMap& map, DivisionPoint* point, const double* from)
{
    ShapePointWork& entry = map[point];
    for (int k = 0; k < 3; k++)
        entry.work[k] = from[k];
}

// Step 1 for one segment: each sub-grid point on the node takes its position, and the
// points within w of it on either side are smoothed toward the fixed ends of the window.
static void smoothSegmentAroundNode(CurveRecord* segment, const NodeRecord* node, int w,
                                    ShapePointWorkMap& work, std::vector<DivisionPoint*>& collected)
{
    int n = segment->divisionCount;
    DivisionPoint** points = segment->divisionPoints;
    for (int j = 0; j < n; j++) {
        if (points[j] == nullptr || points[j]->node != node)
            continue;
        for (int k = 0; k < 3; k++)
            points[j]->pos[k] = node->pos[k];
        int a = std::max(0, j - w), e = std::min(n - 1, j + w);
        for (int i = a; i <= e; i++) {
            setWork(work, points[i], points[i]->pos);
            if (points[i]->word2 == 0)
                collected.push_back(points[i]);
            points[i]->word2 = 1;
        }
        auto relax = [&](int i) {
            ShapePointWork& here = work[points[i]];
            const ShapePointWork& before = work[points[i - 1]];
            const ShapePointWork& after = work[points[i + 1]];
            for (int k = 0; k < 3; k++)
                here.work[k] = 0.5 * (before.work[k] + after.work[k]);
        };
        for (int pass = 0; pass < 3 * w; pass++) {
            for (int i = j - 1; i > a; i--) relax(i);
            for (int i = a + 1; i < j; i++) relax(i);
            for (int i = j + 1; i < e; i++) relax(i);
            for (int i = e - 1; i > j; i--) relax(i);
        }
    }
}

void markFixedNetPoints(SubTriangle* const* triangles, int count)
{
    std::map<std::pair<DivisionPoint*, DivisionPoint*>, int> edges;
    for (int t = 0; t < count; t++)
        for (int c = 0; c < 3; c++) {
            DivisionPoint* p = triangles[t]->corner[c];
            DivisionPoint* q = triangles[t]->corner[(c + 1) % 3];
            edges[std::minmax(p, q)]++;
            if (p && p->node)
                p->word2 = 1;
        }
    for (const auto& edge : edges)
        if (edge.second == 1) {
            if (edge.first.first)
                edge.first.first->word2 = 1;
            if (edge.first.second)
                edge.first.second->word2 = 1;
        }
}

// True when the points coincide within gCoincidenceTolerance in every coordinate.
static bool pointsCoincide(const double* a, const double* b)
{
    for (int k = 0; k < 3; k++)
        if (std::fabs(a[k] - b[k]) > gCoincidenceTolerance)
            return false;
    return true;
}

// Step 3 for one surface mesh: the sub-grid triangles of its elements on the node, their
// free points relaxed to the mean of their triangle neighbours.
static void smoothMeshNetAroundNode(SurfaceMeshRecord* mesh, const NodeRecord* node, int w,
                                    ShapePointWorkMap& work, const std::vector<DivisionPoint*>& curvePoints)
{
    std::vector<SubTriangle*> triangles;
    for (int e = 0; e < mesh->elementCount; e++) {
        ElementRecord* element = mesh->elements[e];
        bool holds = false;
        for (int k = 0; element && k < element->nodeCount; k++)
            holds = holds || element->nodes[k] == node;
        if (holds)
            for (int t = 0; t < element->subTriangleCount; t++)
                triangles.push_back(&element->subTriangles[t]);
    }
    if (triangles.empty())
        return;
    std::vector<DivisionPoint*> points;
    for (SubTriangle* triangle : triangles)
        for (DivisionPoint* p : triangle->corner)
            if (p && std::find(points.begin(), points.end(), p) == points.end()) {
                p->word2 = 0;
                points.push_back(p);
            }
    markFixedNetPoints(triangles.data(), (int)triangles.size());
    for (DivisionPoint* p : points) {
        if (p->node == node)
            for (int k = 0; k < 3; k++)
                p->pos[k] = node->pos[k];
        setWork(work, p, p->word2 ? p->pos : node->pos);
        if (p->word2)
            continue;
        for (DivisionPoint* shape : curvePoints)
            if (pointsCoincide(p->pos, shape->pos)) {
                p->word2 = 1;
                work[p] = work[shape];
                break;
            }
    }
    for (int pass = 0; pass < 3 * w; pass++)
        for (DivisionPoint* p : points) {
            if (p->word2)
                continue;
            ShapePointWork& here = work[p];
            double sum[3] = {0.0, 0.0, 0.0};
            here.count = 0;
            for (SubTriangle* triangle : triangles) {
                int at = triangle->corner[0] == p ? 0 : triangle->corner[1] == p ? 1 : triangle->corner[2] == p ? 2 : -1;
                if (at < 0)
                    continue;
                here.count += 2;
                for (int c = 1; c <= 2; c++)
                    for (int k = 0; k < 3; k++)
                        sum[k] += work[triangle->corner[(at + c) % 3]].work[k];
            }
            for (int k = 0; here.count > 0 && k < 3; k++)
                here.work[k] = sum[k] / here.count;
        }
    for (DivisionPoint* p : points) {
        for (int k = 0; k < 3; k++)
            p->pos[k] = work[p].work[k];
        p->word2 = 0;
    }
}

void followNodeWithShapePoints(NodeRecord* node)
{
    if (node == nullptr)
        return;
    int w = gSubdivisionCount > 0 ? gSubdivisionCount : 1;
    ShapePointWorkMap work;
    std::vector<DivisionPoint*> collected;
    for (int c = 0; c < gCurveCount; c++)
        for (CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next)
            for (int i = 0; i < segment->divisionCount; i++)
                if (segment->divisionPoints[i])
                    segment->divisionPoints[i]->word2 = 0;
    for (int c = 0; c < gCurveCount; c++)
        for (CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next)
            smoothSegmentAroundNode(segment, node, w, work, collected);
    for (int m = 0; m < gSurfaceMeshCount; m++)
        smoothMeshNetAroundNode(gSurfaceMeshTable[m], node, w, work, collected);
    int axes = modelAxisCount();
    for (DivisionPoint* point : collected) {
        for (int k = 0; k < axes; k++)
            point->pos[k] = work[point].work[k];
        point->word2 = 0;
    }
}

// ==== Typed coordinates =====================================================================

// The node's window position after it moved.
static void projectMovedNode(NodeRecord* node)
{
    projectPointToWindowXYZ(node->pos, node->screen, 2);
}

// The node marker in the view after a redraw: the Node Info node is the selected node.
static void drawNodeMarkerXor(NodeRecord* node)
{
    (void)node;
    drawSelectedNodeMarkers(false);
}

bool moveNodeInfoNodeTo(int axis, double value)
{
    NodeRecord* node = gInfoNode;
    if (node == nullptr || axis < 0 || axis >= modelAxisCount())
        return false;
    CurveRecord* curves[kMaxCurvesAtMovedNode];
    int count = 0;
    if (!collectCurvesAtMovedNode(node, curves, &count)) {
        fillNodeInfo(node); // the refused value gives way to the node's own
        return false;
    }
    node->pos[axis] = value;
    reshapeCurvesAtNode(node, curves, count);
    followNodeWithShapePoints(node);
    projectMovedNode(node);
    redrawModelView(kRedrawCurrent, kKeepExtents, kRebuildFaces);
    drawNodeMarkerXor(node);
    gDocumentModified = 1;
    gUndoAvailable = 1;
    return true;
}

// ==== Drag ==================================================================================

// Both result states empty and the solve stamp cleared.
static void resetAllResultStates()
{
    gResultState = kResultsNone;
    gFieldResultState = kResultsNone;
    gSolutionStamp = 0;
}

static double sDragPressPoint[3];    // model point of the screen plane under the press
static double sDragStartPosition[3]; // the node's position at the press

// The model point the cursor puts the node at: the 3-D cursor's point when the cursor is
// near its window position, else the drawing plane's point under the cursor. `distance`
// starts at the pick tolerance and may be lowered. False when neither applies.
static bool dragTargetAt(PackedPoint cursor, int32_t* distance, double model[3], bool* onGrid)
{
    bool moved = false;
    *onGrid = false;
    double cursorPoint[3];
    if (gThreeDCursorPointSlot && gThreeDCursorPointSlot(cursorPoint)) {
        int32_t window[2];
        projectPointToWindow(cursorPoint, window);
        if (updatePickDistance(cursor, window, distance)) {
            for (int k = 0; k < 3; k++)
                model[k] = cursorPoint[k];
            moved = true;
            *onGrid = true;
        }
    }
    int32_t window[2] = {packedPointX(cursor), packedPointY(cursor)};
    double plane[3];
    uint8_t grid = 0;
    bool found = gPointOnDrawingPlaneAtCursorSlot && gPointOnDrawingPlaneAtCursorSlot(cursor, window, plane, &grid);
    if (!found) {
        // No drawing plane under the cursor: the node moves parallel to the screen by the
        // cursor's way since the press (a plane model seen from above stays in its plane).
        double here[3];
        pixelToModelPoint(window, here);
        for (int k = 0; k < 3; k++)
            plane[k] = sDragStartPosition[k] + here[k] - sDragPressPoint[k];
        found = true;
    }
    if (found && updatePickDistance(cursor, window, distance)) {
        for (int k = 0; k < 3; k++)
            model[k] = plane[k];
        moved = true;
        *onGrid = *onGrid || grid != 0;
    }
    return moved;
}

// One step of a drag: the node at the point, the curves and sub-grids after it.
static void dragNodeStep(NodeRecord* node, CurveRecord** curves, int count, const double model[3], bool onGrid)
{
    for (int k = 0; k < modelAxisCount(); k++)
        node->pos[k] = model[k];
    reshapeCurvesAtNode(node, curves, count);
    followNodeWithShapePoints(node);
    fillNodeInfo(node);
    projectMovedNode(node);
    redrawModelView(kRedrawCurrent, kKeepExtents, kRebuildFaces);
    drawNodeMarkerXor(node);
    if (onGrid && gDrawGridPointMarkXorSlot)
        gDrawGridPointMarkXorSlot(model);
    gDocumentModified = 1;
    gUndoAvailable = 1;
    resetAllResultStates();
    refreshElementWindowForNode(node);
}

bool dragNodeInfoNode(NodeRecord* node)
{
    if (node == nullptr || node != gInfoNode)
        return false;
    CurveRecord* curves[kMaxCurvesAtMovedNode];
    int count = 0;
    if (!collectCurvesAtMovedNode(node, curves, &count))
        return false;
    uint8_t stickToGrid = gStickToGrid;
    gStickToGrid = 0;
    PackedPoint press = getCursorInHoverWindow();
    int32_t distance = kNodePickPixels;
    projectMovedNode(node);
    int32_t at[2] = {(int32_t)node->screen[0], (int32_t)node->screen[1]};
    if (!updatePickDistance(press, at, &distance)) {
        gStickToGrid = stickToGrid;
        return false;
    }
    int32_t pressPixel[2] = {packedPointX(press), packedPointY(press)};
    pixelToModelPoint(pressPixel, sDragPressPoint);
    for (int k = 0; k < 3; k++)
        sDragStartPosition[k] = node->pos[k];
    PackedPoint last = press;
    bool moved = false;
    while (isMouseButtonDown()) {
        PackedPoint cursor = pollCursorInHoverWindow();
        if (cursor == last)
            continue;
        last = cursor;
        int32_t reach = kDragReachPixels; // the pick distance, reset at every step
        double model[3];
        bool onGrid = false;
        if (dragTargetAt(cursor, &reach, model, &onGrid)) {
            dragNodeStep(node, curves, count, model, onGrid);
            moved = true;
        }
    }
    gStickToGrid = stickToGrid;
    if (!moved)
        return true; // a press on the node without a move changes nothing
    if (gRemeshAfterCurveEditSlot && count > 0 && gRemeshAfterCurveEditSlot(curves, count))
        gUndoAvailable = 0;
    redrawModelView(kRedrawCurrent, kRefreshExtents, kRebuildFaces);
    drawNodeMarkerXor(node);
    refreshElementWindowForNode(node);
    gDocumentModified = 1;
    clearSolutionResults(1);
    return true;
}

// ==== Undo and Redo =========================================================================

// Puts the Node Info node at the table index with the coordinates; the curves follow when
// they may, and the panel, view and palette number show it.
static void restoreNodeInfoNode(int32_t index, const double coords[3])
{
    NodeRecord* node = gInfoNode;
    moveNodeToNumber(node, index);
    for (int k = 0; k < modelAxisCount(); k++)
        node->pos[k] = coords[k];
    CurveRecord* curves[kMaxCurvesAtMovedNode];
    int count = 0;
    if (collectCurvesAtMovedNode(node, curves, &count)) {
        reshapeCurvesAtNode(node, curves, count);
        followNodeWithShapePoints(node);
    }
    fillNodeInfo(node);
    projectMovedNode(node);
    redrawModelView(kRedrawCurrent, kRefreshExtents, kRebuildFaces);
    drawNodeMarkerXor(node);
    gTypedObjectNumber = index + 1;
    redrawInputPanelValues();
    refreshElementWindowForNode(node);
    resetAllResultStates();
    gDocumentModified = 1;
    clearSolutionResults(1);
}

void undoNodeInfoEdit()
{
    if (gInfoNode == nullptr)
        return;
    renumberNodeTable();
    gInfoRedoIndex = gInfoNode->index;
    for (int k = 0; k < 3; k++)
        gInfoRedoCoords[k] = gInfoNode->pos[k];
    restoreNodeInfoNode(gInfoOpeningIndex, gInfoOpeningCoords);
}

void redoNodeInfoEdit()
{
    if (gInfoNode == nullptr)
        return;
    restoreNodeInfoNode(gInfoRedoIndex, gInfoRedoCoords);
}

void refreshElementWindowForNode(NodeRecord* node)
{
    // The Element Stiffness window of the educational views follows a node of its element;
    // the educational views are not in the program, so no window holds the node.
    (void)node;
}

bool undoByMode()
{
    if (gEditMode != kEditModeSelectNode || gNodeInfoPanel == kNoWindow)
        return false;
    undoNodeInfoEdit();
    gUndoAvailable = 0;
    gRedoCount++;
    return true;
}

bool redoByMode()
{
    if (gEditMode != kEditModeSelectNode || gNodeInfoPanel == kNoWindow)
        return false;
    if (gRedoCount > 0) {
        gRedoCount--;
        gUndoAvailable = 1;
        redoNodeInfoEdit();
    }
    return true;
}
