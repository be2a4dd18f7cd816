// The surface selection aid of the volume mesher: reservation, exclusion marks, the gap of
// the selected surfaces, the aid's picking filter, drawing flags and counts. Called by the
// surface-mesh selection step of the edit-mode machine, the volume mesher's tool window,
// the element drawing set-up and the view overlays.
//
// Design notes: the aid's marks (reserved, marked for exclusion, along the gap, drawn) and
// the gap edges of the bounding chains are kept here by record, so the model records stay
// as the files store them; the node use counts of the gap search are a scratch map. A
// surface counts as one bounding a gap when one of its chains is used by no other selected
// surface and its first line element is an edge of at most one of the surface's elements.
#include "interaction/surface_selection_aid.h"

#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "core/defaults.h"
#include "core/services.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "interaction/selection_state.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "shell/drawing_port.h"
#include "shell/windows.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/view_redraw.h"

// ==== Globals of the aid ========================================================================

uint8_t gAidShowSelectedOnly = 0;  // off at start-up
uint8_t gAidMarkGap = 0;           // off at start-up
uint8_t gAidShowGapAdjacent = 0;   // off at start-up
int16_t gAidReservedDisplay = 0;   // reserved surfaces shown
int16_t gSavedGlEdgeColourMode = 1; // property colours
int32_t gAidSelectedCount = 0;     // counts of the last showSurfaceAidCounts
int32_t gAidReservedCount = 0;
int32_t gAidMarkedCount = 0;
WindowHandle gVolumeMeshWindow = kNoWindow; // set by the Auto Mesh (Volume) window's opener

struct SurfaceAidMarks {
    uint8_t reserved;     // reserved for the volume mesher
    uint8_t excludeMark;  // a reserved surface marked for exclusion
    uint8_t gapAdjacent;  // an unselected surface along the gap
    int16_t aidDrawFlag;  // 1 drawn under the aid's display options
};

static std::unordered_map<const SurfaceMeshRecord*, SurfaceAidMarks> sMarks; // by surface mesh
static std::unordered_set<const CurveRecord*> sGapEdges;                      // chains along the gap

static SurfaceAidMarks& marksOf(const SurfaceMeshRecord* mesh)
{
    return sMarks[mesh];
}

static SurfaceAidMarks marksOfConst(const SurfaceMeshRecord* mesh)
{
    auto it = sMarks.find(mesh);
    return it == sMarks.end() ? SurfaceAidMarks{0, 0, 0, 1} : it->second;
}

bool isSurfaceReserved(const SurfaceMeshRecord* mesh) { return marksOfConst(mesh).reserved != 0; }
bool isSurfaceExcludeMarked(const SurfaceMeshRecord* mesh) { return marksOfConst(mesh).excludeMark != 0; }
bool isSurfaceGapAdjacent(const SurfaceMeshRecord* mesh) { return marksOfConst(mesh).gapAdjacent != 0; }
int16_t surfaceAidDrawFlag(const SurfaceMeshRecord* mesh) { return marksOfConst(mesh).aidDrawFlag; }
void setSurfaceReserved(SurfaceMeshRecord* mesh, bool reserved) { marksOf(mesh).reserved = reserved ? 1 : 0; }
bool isCurveGapEdge(const CurveRecord* chain) { return sGapEdges.count(chain) != 0; }

void resetSurfaceSelectionAid()
{
    sMarks.clear();
    sGapEdges.clear();
}

// ==== Gap of the selection ======================================================================

// Whether nodes a and b follow each other (either order) in the element's node cycle.
static bool elementHasEdge(const ElementRecord* element, const NodeRecord* a, const NodeRecord* b)
{
    int n = element->nodeCount;
    for (int k = 0; k < n; k++) {
        const NodeRecord* p = element->nodes[k];
        const NodeRecord* q = element->nodes[(k + 1) % n];
        if ((p == a && q == b) || (p == b && q == a))
            return true;
    }
    return false;
}

// A chain's first line element is an edge of at most one element of the mesh.
static bool isChainOnMeshBoundary(const SurfaceMeshRecord* mesh, const CurveRecord* chain)
{
    if (chain->nodeCount < 2)
        return false;
    int uses = 0;
    for (int e = 0; e < mesh->elementCount; e++)
        if (elementHasEdge(mesh->elements[e], chain->nodes[0], chain->nodes[1]))
            uses++;
    return uses <= 1;
}

void markSurfaceGaps()
{
    sGapEdges.clear();
    std::unordered_map<const NodeRecord*, int> useMark; // selected surfaces using each chain node
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        const SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        if (mesh->selected != 1)
            continue;
        for (int c = 0; c < mesh->chainCount; c++)
            for (const CurveRecord* s = mesh->boundingChains[c]; s; s = s->next)
                for (int k = 0; k < s->nodeCount; k++)
                    useMark[s->nodes[k]]++;
    }
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        const SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        if (mesh->selected != 1)
            continue;
        for (int c = 0; c < mesh->chainCount; c++) {
            const CurveRecord* chain = mesh->boundingChains[c];
            bool open = false;
            for (const CurveRecord* s = chain; s && !open; s = s->next)
                for (int k = 0; k < s->nodeCount && !open; k++)
                    open = useMark[s->nodes[k]] < 2;
            if (open && isChainOnMeshBoundary(mesh, chain))
                sGapEdges.insert(chain);
        }
    }
    for (int m = 0; m < gSurfaceMeshCount; m++)
        marksOf(gSurfaceMeshTable[m]).gapAdjacent = 0;
    if (!gAidShowGapAdjacent)
        return;
    std::unordered_set<const NodeRecord*> onGap; // nodes of the gap chains
    for (const CurveRecord* chain : sGapEdges)
        for (const CurveRecord* s = chain; s; s = s->next)
            for (int k = 0; k < s->nodeCount; k++)
                onGap.insert(s->nodes[k]);
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        const SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        if (mesh->selected == 1)
            continue;
        for (int c = 0; c < mesh->chainCount; c++) {
            bool all = true;
            for (const CurveRecord* s = mesh->boundingChains[c]; s && all; s = s->next)
                for (int k = 0; k < s->nodeCount && all; k++)
                    all = onGap.count(s->nodes[k]) != 0;
            if (all) {
                marksOf(mesh).gapAdjacent = 1;
                break;
            }
        }
    }
}

// ==== Reservation ===============================================================================

void reserveSelectedSurfaces()
{
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        SurfaceAidMarks& marks = marksOf(mesh);
        if (mesh->selected == 1) {
            marks.reserved = 1;
            mesh->selected = 0;
        }
        marks.excludeMark = 0;
    }
    gAidShowSelectedOnly = 0;
}

void excludeMarkedSurfaces()
{
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceAidMarks& marks = marksOf(gSurfaceMeshTable[m]);
        if (marks.excludeMark)
            marks.reserved = marks.excludeMark = 0;
    }
}

void clearSurfaceReservation()
{
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceAidMarks& marks = marksOf(gSurfaceMeshTable[m]);
        marks.reserved = marks.excludeMark = 0;
    }
}

void switchSurfaceSelectionAid()
{
    for (int m = 0; m < gSurfaceMeshCount; m++)
        if (isSurfaceReserved(gSurfaceMeshTable[m]))
            gSurfaceMeshTable[m]->selected = gSurfaceSelectionAidOn ? 0 : 1;
    gGlEdgeColourMode = gSurfaceSelectionAidOn ? 3 : gSavedGlEdgeColourMode;
}

// ==== Counts and the window's controls ==========================================================

static void enableItems(WindowHandle window, const int* items, int count, bool on)
{
    for (int i = 0; i < count; i++)
        platEnableWindow(platGetDlgItem(window, items[i]), on ? 1 : 0);
}

void showSurfaceAidCounts(WindowHandle window)
{
    if (!gSurfaceSelectionAidOn)
        return;
    gAidSelectedCount = gAidReservedCount = gAidMarkedCount = 0;
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        const SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        gAidSelectedCount += mesh->selected == 1;
        gAidReservedCount += isSurfaceReserved(mesh);
        gAidMarkedCount += isSurfaceExcludeMarked(mesh);
    }
    if (gAidSelectedCount == 0)
        gAidShowSelectedOnly = 0;
    if (window == kNoWindow)
        return;
    char text[64];
    snprintf(text, sizeof text, "Number of selected surface(s): %5d", (int)gAidSelectedCount);
    platSetDlgItemText(window, 16, text);
    snprintf(text, sizeof text, "Number of reserved surface(s): %5d", (int)gAidReservedCount);
    platSetDlgItemText(window, 26, text);
    const int selectedItems[4] = {17, 18, 19, 23};
    const int reservedItems[4] = {20, 21, 22, 25};
    enableItems(window, selectedItems, 4, gAidSelectedCount > 0);
    if (gAidSelectedCount == 0)
        platCheckDlgButton(window, 17, 0);
    enableItems(window, reservedItems, 4, gAidReservedCount > 0);
    const int excludeItem[1] = {24};
    enableItems(window, excludeItem, 1, gAidMarkedCount > 0 && gAidReservedCount > 0);
}

void collectAidSurfaces()
{
    int count = 0;
    for (int m = 0; m < gSurfaceMeshCount; m++)
        count += gSurfaceMeshTable[m]->selected == 1 || isSurfaceReserved(gSurfaceMeshTable[m]);
    if (count > 0)
        growSurfaceWorkList(count);
    int n = 0;
    for (int m = 0; m < gSurfaceMeshCount; m++)
        if (gSurfaceMeshTable[m]->selected == 1 || isSurfaceReserved(gSurfaceMeshTable[m]))
            gSurfaceWorkList[n++] = gSurfaceMeshTable[m];
    gCollectedSurfaceMeshCount = (int16_t)n;
    gSurfaceWorkCount = (int16_t)n;
}

// ==== Drawing and picking filters ===============================================================

// Selected, or along the gap while the gap-adjacent display is on.
static bool isSelectedOrOnGap(const SurfaceMeshRecord* mesh)
{
    return mesh->selected == 1 || (isSurfaceGapAdjacent(mesh) && gAidShowGapAdjacent);
}

bool setAidSurfaceDrawFlag(SurfaceMeshRecord* mesh)
{
    if (gVolumeMeshWindow == kNoWindow)
        return false;
    if (!gSurfaceSelectionAidOn) {
        gGlEdgeColourMode = gSavedGlEdgeColourMode;
        return false;
    }
    SurfaceAidMarks& marks = marksOf(mesh);
    marks.aidDrawFlag = !gAidShowSelectedOnly || isSelectedOrOnGap(mesh) ? 1 : 0;
    if (gAidReservedDisplay == 1)
        marks.aidDrawFlag = marks.reserved ? 1 : 0;
    else if (gAidReservedDisplay == 0 && (marks.reserved || !gAidShowSelectedOnly))
        marks.aidDrawFlag = 1;
    else if (gAidReservedDisplay == 2 && marks.reserved)
        marks.aidDrawFlag = 0;
    gGlEdgeColourMode = 3;
    return true;
}

bool isAidSurfacePickable(const SurfaceMeshRecord* mesh)
{
    bool reserved = isSurfaceReserved(mesh);
    if (gAidShowSelectedOnly)
        return isSelectedOrOnGap(mesh) || (reserved && gAidReservedDisplay != 2);
    if (gAidReservedDisplay == 1)
        return reserved;
    if (gAidReservedDisplay == 2)
        return !reserved;
    return true;
}

bool findAidSurfaceFaceAtScreenPoint(const int32_t point[2], int* surfaceIndex, int* elementIndex)
{
    *surfaceIndex = *elementIndex = -1;
    double depth = -1e29;
    bool found = false;
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        const SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        if (!isAidSurfacePickable(mesh))
            continue;
        for (int e = 0; e < mesh->elementCount; e++) {
            int triangle = 0;
            double model[3];
            if (screenPointInElement(point, mesh->elements[e], &depth, &triangle, model)) {
                *surfaceIndex = m;
                *elementIndex = e;
                found = true;
            }
        }
    }
    return found;
}

bool pickAidSurfaceAtCursor(int* surfaceIndex, int* elementIndex)
{
    gPickCursorPoint = pollCursorInHoverWindow();
    int32_t point[2] = {packedPointFullX(gPickCursorPoint), packedPointFullY(gPickCursorPoint)};
    return findAidSurfaceFaceAtScreenPoint(point, surfaceIndex, elementIndex);
}

bool clickSurfaceSelectionAid()
{
    if (!gSurfaceSelectionAidOn)
        return false;
    int surface = -1, element = -1;
    bool found = pickAidSurfaceAtCursor(&surface, &element);
    bool shift = isKeyDown(kKeyShift);
    if (!shift)
        for (int m = 0; m < gSurfaceMeshCount; m++) {
            gSurfaceMeshTable[m]->selected = 0;
            marksOf(gSurfaceMeshTable[m]).excludeMark = 0;
        }
    if (found) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[surface];
        SurfaceAidMarks& marks = marksOf(mesh);
        if (!marks.reserved || mesh->selected == 1 || (marks.gapAdjacent && gAidShowGapAdjacent))
            mesh->selected = shift && mesh->selected == 1 ? 0 : 1;
        else
            marks.excludeMark = shift ? !marks.excludeMark : 1;
    }
    refreshActiveMeshCommand();
    return found;
}

void drawSurfaceGapCurves()
{
    if (!gAidMarkGap || sGapEdges.empty())
        return;
    if (gOpenGlView) {
        setGlColourFromCode(20);
        setGlLineWidth(3);
    } else {
        selectThickPen20();
    }
    for (const CurveRecord* chain : sGapEdges)
        drawCurveByNodes(chain);
    if (gOpenGlView)
        setGlLineWidth(1);
    else
        selectContrastPen();
}

// ==== Start-up ==================================================================================

void installSurfaceSelectionAid()
{
    static bool installed = false; // once per process: later replacements stay
    if (installed)
        return;
    installed = true;
    installEditModeGuard(kToggleAutoMeshSurfaceAtCursor, clickSurfaceSelectionAid);
    installEditModeGuard(kIsAutoMeshSurfaceChoiceOn, [] { return gSurfaceSelectionAidOn != 0; });
    installEditModeRoutine(kShowAutoMeshSurfaceCounts, [] { showSurfaceAidCounts(gVolumeMeshWindow); });
    installEditModeRoutine(kMarkAutoMeshSurfaceNodes, markSurfaceGaps);
}
