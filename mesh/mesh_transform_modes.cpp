// The move, rotate and resize mesh modes (edit modes 22, 23, 24): set-up with the
// detaching of the selection, the handle drags on the clip box, the typed values of the
// palette's fields and the clean-ups. Installed into the edit-mode machine by
// installServices; the typed values come from the palette's field entry.
//
// Design notes: every transformation is absolute. The positions of the moving nodes are
// saved once at set-up (gMovingNodeOrigins, in node table order); each apply recomputes
// them from the saved positions and the current move vector, rotation or scale factors,
// so a drag followed by a typed value leaves the nodes where the typed value alone would.
// The detaching done at set-up stays in the model after the mode ends.
#include "mesh/mesh_transform_modes.h"

#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/records.h"
#include "core/services.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "interaction/selection_state.h"
#include "mesh/mesh_menu.h"
#include "model/mesh_objects.h"
#include "model/sets.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/clip_box.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

// ---- State --------------------------------------------------------------------------------

uint8_t gMoveActive = 0;
uint8_t gRotateActive = 0;
uint8_t gResizeActive = 0;
double gMeshRotation[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
double* gMovingNodeOrigins = nullptr;
int32_t gMovingNodeCount = 0;

static NodeRecord** sMovingNodes = nullptr; // the moving nodes in table order (gMovingNodeCount entries)

// ---- Node slots of the moving objects -------------------------------------------------------

typedef std::vector<NodeRecord**> NodeSlots; // addresses of node pointers

// The slots of a node list and of the nodes of a list of elements.
static void addNodeListSlots(NodeRecord** nodes, int count, NodeSlots* slots)
{
    for (int k = 0; k < count; k++)
        slots->push_back(&nodes[k]);
}

static void addElementNodeSlots(ElementRecord** elements, int count, NodeSlots* slots)
{
    for (int e = 0; e < count; e++)
        if (elements[e])
            addNodeListSlots(elements[e]->nodes, elements[e]->nodeCount, slots);
}

// Every node pointer of a surface mesh: its node list, its elements' nodes, its edges.
static void addSurfaceNodeSlots(SurfaceMeshRecord* mesh, NodeSlots* slots, bool listsOnly)
{
    addNodeListSlots(mesh->nodes, mesh->nodeCount, slots);
    if (listsOnly)
        return;
    addElementNodeSlots(mesh->elements, mesh->elementCount, slots);
    for (int e = 0; e < mesh->edgeCount; e++)
        if (mesh->edges[e]) {
            slots->push_back(&mesh->edges[e]->node1);
            slots->push_back(&mesh->edges[e]->node2);
        }
}

// Every node pointer of a volume mesh, its surface meshes included.
static void addVolumeNodeSlots(VolumeMeshRecord* volume, NodeSlots* slots, bool listsOnly)
{
    addNodeListSlots(volume->nodes, volume->nodeCount, slots);
    if (listsOnly)
        return;
    addElementNodeSlots(volume->elements, volume->elementCount, slots);
    for (int s = 0; s < volume->surfaceCount; s++)
        if (volume->surfaces[s])
            addSurfaceNodeSlots(volume->surfaces[s], slots, false);
}

// Every node pointer of a curve chain: the segments' node lists and line elements.
static void addCurveNodeSlots(CurveRecord* curve, NodeSlots* slots, bool listsOnly)
{
    for (CurveRecord* segment = curve; segment; segment = segment->next) {
        addNodeListSlots(segment->nodes, segment->nodeCount, slots);
        if (!listsOnly)
            addElementNodeSlots(segment->elements, segment->elementCount, slots);
    }
}

// The node pointers of the moving objects (selected == true) or of the unselected objects
// of the same kind, by the geometric kind.
static NodeSlots collectNodeSlots(bool selected, bool listsOnly)
{
    NodeSlots slots;
    if (gGeometricKind == kGeometricKindVolume) {
        for (int m = 0; m < gVolumeMeshCount; m++)
            if ((gVolumeMeshTable[m]->selected != 0) == selected)
                addVolumeNodeSlots(gVolumeMeshTable[m], &slots, listsOnly);
    } else if (gGeometricKind == kGeometricKindLine) {
        for (int c = 0; c < gCurveCount; c++)
            if (gCurveTable[c] && gCurveTable[c]->type != 0 && (gCurveTable[c]->selected != 0) == selected)
                addCurveNodeSlots(gCurveTable[c], &slots, listsOnly);
    } else {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            if ((gSurfaceMeshTable[m]->selected != 0) == selected)
                addSurfaceNodeSlots(gSurfaceMeshTable[m], &slots, listsOnly);
    }
    return slots;
}

// ---- Detaching ----------------------------------------------------------------------------

// A copy of a surface mesh for a selected volume: the same nodes, new element and edge
// records over them, no curves, shown and active.
static SurfaceMeshRecord* copySurfaceForVolume(const SurfaceMeshRecord* shared, VolumeMeshRecord* volume)
{
    SurfaceMeshRecord* mesh = newSurfaceMeshRecord(0, shared->elementCount, shared->nodeCount, shared->edgeCount, 0);
    for (int k = 0; k < shared->nodeCount; k++)
        mesh->nodes[k] = shared->nodes[k];
    for (int e = 0; e < shared->elementCount; e++) {
        const ElementRecord* from = shared->elements[e];
        if (!from)
            continue;
        ElementRecord* element = newElementRecord(from->nodeCount, kElementKindSurface);
        for (int k = 0; k < from->nodeCount; k++)
            element->nodes[k] = from->nodes[k];
        mesh->elements[e] = element;
    }
    for (int e = 0; e < shared->edgeCount; e++) {
        MeshEdge* edge = (MeshEdge*)allocZeroedArray(1, sizeof(MeshEdge));
        if (shared->edges[e]) {
            edge->node1 = shared->edges[e]->node1;
            edge->node2 = shared->edges[e]->node2;
        }
        mesh->edges[e] = edge;
    }
    resetSurfaceMeshFlags(mesh, 0);
    mesh->owningVolume = volume;
    return mesh;
}

void detachSharedSurfaceMeshes()
{
    if (gGeometricKind != kGeometricKindVolume)
        return;
    std::unordered_map<const SurfaceMeshRecord*, int> mark; // -1 of a selected volume, 1 shared
    for (int m = 0; m < gVolumeMeshCount; m++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[m];
        if (volume->selected)
            for (int s = 0; s < volume->surfaceCount; s++)
                mark[volume->surfaces[s]] = -1;
    }
    for (int m = 0; m < gVolumeMeshCount; m++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[m];
        if (!volume->selected)
            for (int s = 0; s < volume->surfaceCount; s++) {
                auto found = mark.find(volume->surfaces[s]);
                if (found != mark.end())
                    found->second = 1;
            }
    }
    for (int m = 0; m < gVolumeMeshCount; m++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[m];
        if (!volume->selected)
            continue;
        for (int s = 0; s < volume->surfaceCount; s++) {
            auto found = mark.find(volume->surfaces[s]);
            if (found == mark.end() || found->second != 1)
                continue;
            SurfaceMeshRecord* copy = copySurfaceForVolume(volume->surfaces[s], volume);
            growSurfaceMeshTable(gSurfaceMeshCount);
            gSurfaceMeshTable[gSurfaceMeshCount++] = copy;
            volume->surfaces[s] = copy;
        }
    }
}

// The nodes of the moving objects in table order.
static void listMovingNodes(const std::vector<uint8_t>& moving)
{
    freeBlock(sMovingNodes);
    sMovingNodes = nullptr;
    gMovingNodeCount = 0;
    for (int i = 0; i < gNodeCount && i < (int)moving.size(); i++)
        gMovingNodeCount += moving[(size_t)i];
    sMovingNodes = (NodeRecord**)allocZeroedArray(gMovingNodeCount > 0 ? gMovingNodeCount : 1, sizeof(NodeRecord*));
    int32_t n = 0;
    for (int i = 0; i < gNodeCount && i < (int)moving.size(); i++)
        if (moving[(size_t)i])
            sMovingNodes[n++] = gNodeTable[i];
}

// A node appended to the table at the node's coordinates, with its two work links and its
// stored value; its condition sets stay with the node.
static NodeRecord* appendNodeCopy(const NodeRecord* node)
{
    NodeRecord* copy = appendNodeAt(node->pos);
    copy->link = node->link;
    copy->link2 = node->link2;
    copy->storedValue = node->storedValue;
    return copy;
}

// The node's position in the first `count` entries of the node table, -1 for a node that
// is not among them.
static int32_t tableIndexOf(const NodeRecord* node, int32_t count)
{
    if (!node || node->index < 0 || node->index >= count || gNodeTable[node->index] != node)
        return -1;
    return node->index;
}

void detachSharedNodes()
{
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->index = i;
    int32_t original = gNodeCount;
    std::vector<int32_t> mark((size_t)original, 0); // -1 moving, 1 shared, then the copy's index
    for (NodeRecord** slot : collectNodeSlots(true, true)) {
        int32_t i = tableIndexOf(*slot, original);
        if (i >= 0)
            mark[(size_t)i] = -1;
    }
    for (NodeRecord** slot : collectNodeSlots(false, true)) {
        int32_t i = tableIndexOf(*slot, original);
        if (i >= 0 && mark[(size_t)i] != 0)
            mark[(size_t)i] = 1;
    }
    int32_t shared = 0;
    for (int32_t& m : mark) {
        if (m == -1)
            m = 0;
        shared += m;
    }
    if (shared > 0)
        growNodeTable(original + shared - 1);
    for (int32_t i = 0; i < original; i++)
        if (mark[(size_t)i] == 1)
            mark[(size_t)i] = appendNodeCopy(gNodeTable[i])->index;
    for (NodeRecord** slot : collectNodeSlots(true, false)) {
        int32_t i = tableIndexOf(*slot, original);
        if (i >= 0 && mark[(size_t)i] > 0)
            *slot = gNodeTable[mark[(size_t)i]];
    }
    std::vector<uint8_t> movingNodes((size_t)gNodeCount, 0);
    for (NodeRecord** slot : collectNodeSlots(true, true)) {
        int32_t i = tableIndexOf(*slot, gNodeCount);
        if (i >= 0)
            movingNodes[(size_t)i] = 1;
    }
    listMovingNodes(movingNodes);
}

// Keeps the entries of a stage list that are marked, in their order, then appends the
// objects still marked in table order; the marks of the objects listed are cleared.
template <typename Record>
static void rebuildStageList(Record*** list, int32_t* count, int32_t* capacity, std::unordered_map<Record*, uint8_t>& marked,
                             Record** table, int tableCount)
{
    int32_t wanted = 0;
    for (auto& entry : marked)
        wanted += entry.second;
    if (*capacity < wanted) {
        *list = (Record**)reallocArray(*list, wanted, sizeof(Record*));
        *capacity = wanted;
    }
    int32_t kept = 0;
    for (int32_t i = 0; i < *count; i++) {
        auto found = marked.find((*list)[i]);
        if (found == marked.end() || !found->second)
            continue;
        found->second = 0;
        (*list)[kept++] = (*list)[i];
    }
    for (int i = 0; i < tableCount; i++) {
        auto found = marked.find(table[i]);
        if (found != marked.end() && found->second) {
            found->second = 0;
            (*list)[kept++] = table[i];
        }
    }
    *count = kept;
}

void rebuildStageObjectLists()
{
    if (!gMultiStageOn)
        return;
    for (int s = 0; s < gStageCount; s++) {
        StageRecord* stage = stageAt(s);
        if (!stage)
            continue;
        std::unordered_map<SurfaceMeshRecord*, uint8_t> surfaces;
        for (int v = 0; v < stage->volumeMeshCount; v++) {
            VolumeMeshRecord* volume = stage->volumeMeshes[v];
            for (int k = 0; volume && k < volume->surfaceCount; k++)
                surfaces[volume->surfaces[k]] = 1;
        }
        rebuildStageList(&stage->surfaceMeshes, &stage->surfaceMeshCount, &stage->surfaceMeshCapacity, surfaces,
                         gSurfaceMeshTable, gSurfaceMeshCount);
        std::unordered_map<CurveRecord*, uint8_t> curves;
        for (int m = 0; m < stage->surfaceMeshCount; m++) {
            SurfaceMeshRecord* mesh = stage->surfaceMeshes[m];
            for (int k = 0; mesh && k < mesh->chainCount; k++)
                if (mesh->boundingChains[k])
                    curves[mesh->boundingChains[k]] = 1;
        }
        rebuildStageList(&stage->curves, &stage->curveCount, &stage->curveCapacity, curves, gCurveTable, gCurveCount);
    }
}

void markSurfacesOfShownVolumes()
{
    if (gGeometricKind != kGeometricKindVolume)
        return;
    for (int m = 0; m < gSurfaceMeshCount; m++)
        gSurfaceMeshTable[m]->visible = 0;
    for (int m = 0; m < gVolumeMeshCount; m++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[m];
        if (!volume->visible)
            continue;
        for (int s = 0; s < volume->surfaceCount; s++)
            if (volume->surfaces[s])
                volume->surfaces[s]->visible = 1;
    }
}

// ---- Applying the transformation ----------------------------------------------------------

// The saved positions of the moving nodes.
static void saveMovingNodePositions()
{
    freeBlock(gMovingNodeOrigins);
    gMovingNodeOrigins = (double*)allocZeroedArray(3 * (gMovingNodeCount > 0 ? gMovingNodeCount : 1), sizeof(double));
    for (int32_t i = 0; i < gMovingNodeCount; i++)
        std::memcpy(&gMovingNodeOrigins[3 * i], sMovingNodes[i]->pos, 3 * sizeof(double));
}

// True while saved positions exist for the moving nodes.
static bool haveSavedPositions()
{
    return gMovingNodeOrigins != nullptr && sMovingNodes != nullptr;
}

void applyMoveToNodes()
{
    if (!haveSavedPositions())
        return;
    int n = modelAxisCount();
    for (int32_t i = 0; i < gMovingNodeCount; i++)
        for (int c = 0; c < n; c++)
            sMovingNodes[i]->pos[c] = gMovingNodeOrigins[3 * i + c] + gMoveDistance[c];
    gDocumentModified = 1;
}

void applyRotationToNodes(const double rotation[3][3])
{
    if (!haveSavedPositions())
        return;
    int n = modelAxisCount();
    for (int32_t i = 0; i < gMovingNodeCount; i++) {
        const double* o = &gMovingNodeOrigins[3 * i];
        for (int c = 0; c < n; c++) {
            double p = gClipBoxCentre[c];
            for (int j = 0; j < n; j++)
                p += rotation[j][c] * (o[j] - gClipBoxCentre[j]);
            sMovingNodes[i]->pos[c] = p;
        }
    }
    gDocumentModified = 1;
}

void applyResizeToNodes()
{
    if (!haveSavedPositions())
        return;
    int n = modelAxisCount();
    for (int32_t i = 0; i < gMovingNodeCount; i++)
        for (int c = 0; c < n; c++)
            sMovingNodes[i]->pos[c] = (gMovingNodeOrigins[3 * i + c] - gClipBoxCentre[c]) * gObjectScales[c] + gClipBoxCentre[c];
    gDocumentModified = 1;
}

// ---- Set-up and clean-up ------------------------------------------------------------------

// The box around the selection, projected and marked.
static void rebuildClipBox()
{
    buildClipBox(1);
    projectClipBoxCorners();
    markClipBoxEdges();
}

// The set-up the three modes share up to the drawing of the box; false (the object
// selection mode entered) when nothing is selected.
static bool beginTransformMode(int16_t mode, uint8_t* active)
{
    if (!collectObjectsToTransform()) {
        showNotice("No objects are selected!");
        *active = 0;
        enterObjectSelectMode(1);
        return false;
    }
    *active = 1;
    gLastOperationCode = mode;
    return true;
}

// The detaching and the saved positions; `stages` also rebuilds the stage lists.
static void detachSelection(bool stages)
{
    detachSharedSurfaceMeshes();
    detachSharedNodes();
    if (stages)
        rebuildStageObjectLists();
    saveMovingNodePositions();
}

bool beginMoveMeshMode()
{
    if (!beginTransformMode(kEditModeMoveMesh, &gMoveActive))
        return false;
    int n = modelAxisCount();
    for (int c = 0; c < n; c++)
        gMoveDistance[c] = 0.0;
    runEditModeService(kSelectViewFrameForMode, kEditModeMoveMesh);
    rebuildClipBox();
    drawClipBoxEdgesOffset(true, 0, 0);
    detachSelection(true);
    return true;
}

bool beginRotateMeshMode()
{
    if (!beginTransformMode(kEditModeRotateMesh, &gRotateActive))
        return false;
    for (int r = 0; r < 3; r++) {
        for (int c = 0; c < 3; c++)
            gMeshRotation[r][c] = r == c ? 1.0 : 0.0;
        gObjectAngles[r] = 0.0;
    }
    runEditModeService(kSelectViewFrameForMode, kEditModeRotateMesh);
    rebuildClipBox();
    drawClipBoxOutline(true);
    detachSelection(false);
    return true;
}

bool beginResizeMeshMode()
{
    if (!beginTransformMode(kEditModeResizeMesh, &gResizeActive))
        return false;
    for (int c = 0; c < 3; c++)
        gObjectScales[c] = 1.0;
    runEditModeService(kSelectViewFrameForMode, kEditModeResizeMesh);
    rebuildClipBox();
    drawClipBoxOutline(true);
    detachSelection(false);
    return true;
}

// The clean-up the three modes share, once their active flag was found set.
static void endTransformMode(uint8_t* active)
{
    *active = 0;
    freeBlock(gMovingNodeOrigins);
    gMovingNodeOrigins = nullptr;
    freeBlock(sMovingNodes);
    sMovingNodes = nullptr;
    gMovingNodeCount = 0;
    clearInputPanels();
    presentMainViewBuffer();
    markSurfacesOfShownVolumes();
    gEditMode = kEditModeNone;
}

void endMoveMeshMode()
{
    if (gMoveActive)
        endTransformMode(&gMoveActive);
}

void endRotateMeshMode()
{
    if (gRotateActive)
        endTransformMode(&gRotateActive);
}

void endResizeMeshMode()
{
    if (gResizeActive)
        endTransformMode(&gResizeActive);
}

// ---- Typed values -------------------------------------------------------------------------

void applyTypedMove()
{
    if (!gMoveActive)
        return; // the mode was not set up: nothing to apply
    applyMoveToNodes();
    redrawModelView(kRedrawResult, kRefreshExtents, kRebuildFaces);
    rebuildClipBox();
    drawClipBoxEdgesOffset(true, 0, 0);
    redrawInputPanelValues();
}

// The box outline drawn turned by gMeshRotation about its centre; the drawing matrix is
// left as it was.
static void drawRotatedClipBox(bool plain)
{
    double saved[3][3];
    saveDrawingMatrix(saved);
    setDrawMatrixToProduct(saved, gMeshRotation);
    projectClipBoxCorners();
    markClipBoxEdges();
    drawClipBoxOutline(plain);
    restoreDrawingMatrix(saved);
}

void applyTypedRotation()
{
    if (!gRotateActive)
        return; // the mode was not set up: nothing to apply
    anglesToRotationMatrix(gObjectAngles, gMeshRotation);
    applyRotationToNodes(gMeshRotation);
    redrawModelView(kRedrawResult, kRefreshExtents, kRebuildFaces);
    drawRotatedClipBox(true);
    redrawInputPanelValues();
}

void applyTypedResize()
{
    if (!gResizeActive)
        return; // the mode was not set up: nothing to apply
    applyResizeToNodes();
    redrawModelView(kRedrawResult, kRefreshExtents, kRebuildFaces);
    rebuildClipBox();
    drawClipBoxOutline(true);
    redrawInputPanelValues();
}

// ---- Handle drags -------------------------------------------------------------------------

// The edge under the press and its screen vector; false (nothing to drag) when no shown
// edge lies within 10 pixels or the edge is shorter than a pixel on the screen.
static bool pickDragEdge(PackedPoint press, int* edge, double d[2], double* length2)
{
    *edge = findClipBoxEdgeAtCursor(press);
    if (*edge < 0)
        return false;
    const ClipBoxEdge& e = gClipBoxEdgeRecords[*edge];
    d[0] = gClipBoxCornerRecords[e.second].window[0] - gClipBoxCornerRecords[e.first].window[0];
    d[1] = gClipBoxCornerRecords[e.second].window[1] - gClipBoxCornerRecords[e.first].window[1];
    *length2 = d[0] * d[0] + d[1] * d[1];
    return *length2 >= 1.0;
}

// The cursor's travel from the press along the edge, as a fraction of its screen length.
static double travelAlongEdge(PackedPoint press, PackedPoint now, const double d[2], double length2)
{
    double mx = packedPointX(now) - packedPointX(press), my = packedPointY(now) - packedPointY(press);
    return (d[0] * mx + d[1] * my) / length2;
}

void dragMoveHandle()
{
    PackedPoint press = getCursorInHoverWindow();
    int edge;
    double d[2], length2;
    if (!pickDragEdge(press, &edge, d, &length2))
        return;
    const ClipBoxEdge& e = gClipBoxEdgeRecords[edge];
    int axis = e.axis;
    double length = gClipBoxCornerRecords[e.second].model[axis] - gClipBoxCornerRecords[e.first].model[axis];
    double base = gMoveDistance[axis];
    int32_t shown[2] = {0, 0};
    bool drawn = false;
    PackedPoint last = press;
    while (isMouseButtonDown()) {
        PackedPoint now = pollCursorInHoverWindow();
        if (packedPointsEqual(now, last))
            continue;
        last = now;
        double t = length * travelAlongEdge(press, now, d, length2);
        gMoveDistance[axis] = base + t;
        int32_t offset[2] = {truncatePixel(t * gViewDrawMatrix[axis][0]), truncatePixel(t * gViewDrawMatrix[axis][1])};
        if (drawn)
            drawClipBoxEdgesOffset(false, shown[0], shown[1]);
        drawClipBoxEdgesOffset(false, offset[0], offset[1]);
        drawn = true;
        shown[0] = offset[0];
        shown[1] = offset[1];
        redrawInputPanelValues();
    }
    applyTypedMove();
}

// The angles shown for a rotation matrix (the matrix itself is not changed).
static void showRotationAngles(const double rotation[3][3])
{
    double copy[3][3];
    std::memcpy(copy, rotation, sizeof(copy));
    rotationToViewAngles(copy, gObjectAngles);
}

// rotation = turn x rotation.
static void turnRotation(double angle, int axis, double rotation[3][3])
{
    double turn[3][3], product[3][3];
    axisRotationMatrix(angle, axis, turn);
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++)
            product[r][c] = turn[r][0] * rotation[0][c] + turn[r][1] * rotation[1][c] + turn[r][2] * rotation[2][c];
    std::memcpy(rotation, product, sizeof(product));
}

void dragRotateHandle()
{
    double saved[3][3];
    saveDrawingMatrix(saved);
    setDrawMatrixToProduct(saved, gMeshRotation);
    projectClipBoxCorners();
    markClipBoxEdges();
    PackedPoint press = getCursorInHoverWindow();
    int edge = findClipBoxEdgeAtCursor(press);
    ClipBoxEdgeRotation rotation;
    double start = 0.0, angle = 0.0;
    if (edge < 0 || !beginClipBoxEdgeRotation(edge, &rotation, &start)) {
        restoreDrawingMatrix(saved);
        return;
    }
    angle = start;
    int axis = gClipBoxEdgeRecords[edge].axis;
    drawClipBoxOutline(false);
    PackedPoint last = press;
    while (isMouseButtonDown()) {
        PackedPoint now = pollCursorInHoverWindow();
        if (packedPointsEqual(now, last))
            continue;
        last = now;
        if (!trackClipBoxEdgeRotation(now, &rotation, &angle))
            continue;
        double shownRotation[3][3];
        std::memcpy(shownRotation, gMeshRotation, sizeof(shownRotation));
        turnRotation(angle - start, axis, shownRotation);
        showRotationAngles(shownRotation);
        redrawInputPanelValues();
    }
    turnRotation(angle - start, axis, gMeshRotation);
    showRotationAngles(gMeshRotation);
    applyRotationToNodes(gMeshRotation);
    restoreDrawingMatrix(saved);
    redrawModelView(kRedrawResult, kRefreshExtents, kRebuildFaces);
    drawRotatedClipBox(true);
    redrawInputPanelValues();
}

void dragResizeHandle()
{
    PackedPoint press = getCursorInHoverWindow();
    int edge;
    double d[2], length2;
    if (!pickDragEdge(press, &edge, d, &length2))
        return;
    const ClipBoxEdge& e = gClipBoxEdgeRecords[edge];
    const double* a = gClipBoxCornerRecords[e.first].window;
    const double* b = gClipBoxCornerRecords[e.second].window;
    double px = packedPointX(press), py = packedPointY(press);
    double toStart = (px - a[0]) * (px - a[0]) + (py - a[1]) * (py - a[1]);
    double toEnd = (px - b[0]) * (px - b[0]) + (py - b[1]) * (py - b[1]);
    double sign = toStart < toEnd ? -1.0 : 1.0;
    bool uniform = isKeyDown(kKeyShift);
    double base[3] = {gObjectScales[0], gObjectScales[1], gObjectScales[2]};
    double shown[3] = {1.0, 1.0, 1.0};
    bool drawn = false;
    PackedPoint last = press;
    while (isMouseButtonDown()) {
        PackedPoint now = pollCursorInHoverWindow();
        if (packedPointsEqual(now, last))
            continue;
        last = now;
        double factor = sign * travelAlongEdge(press, now, d, length2) + 1.0;
        double f[3] = {1.0, 1.0, 1.0};
        for (int c = 0; c < 3; c++)
            if (uniform || c == e.axis)
                f[c] = factor;
        for (int c = 0; c < 3; c++)
            gObjectScales[c] = base[c] * f[c];
        if (drawn)
            drawScaledClipBox(false, shown);
        drawScaledClipBox(false, f);
        drawn = true;
        std::memcpy(shown, f, sizeof(shown));
        redrawInputPanelValues();
    }
    applyResizeToNodes();
    redrawModelView(kRedrawResult, kRefreshExtents, kRebuildFaces);
    rebuildClipBox();
    const double unscaled[3] = {1.0, 1.0, 1.0};
    drawScaledClipBox(true, unscaled);
    redrawInputPanelValues();
}
