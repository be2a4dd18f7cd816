// The element selection modes 16-18: set-up, press step (box or click), end, the typed
// element number, the quadratic edge partners of line elements and the palette numbers.
//
// Design notes: the elements of a kind are reached through their owners, never through
// the element table: line elements through the curve chains (segment by segment), surface
// elements through the surface meshes, volume elements through the volume meshes. Their
// running number within the kind follows that order; the typed number and the mode's
// count see only the first segment of each chain, the clicks, boxes and running numbers
// every segment.
#include "interaction/element_selection.h"

#include "core/defaults.h"
#include "core/tables.h"
#include "core/services.h"
#include "interaction/edit_mode.h"
#include "interaction/selection_state.h"
#include "view/projection.h"
#include "model/mesh_objects.h"
#include "shell/windows.h"
#include "shell/shell.h"
#include "view/gl_picture.h"
#include "view/view_redraw.h"

const int16_t kLineEdgeKind = 6;    // box crossing test: the drawn edge of a line element
const int16_t kSurfaceEdgeKind = 0; // the outline of a face
const int16_t kVolumeEdgeKind = 5;  // the solid edges of a volume element

// ---- Elements of a kind -------------------------------------------------------------------

// The pick kind with 0 taken as surface elements.
static int16_t pickKind()
{
    return gElementPickKind == kGeometricKindLine || gElementPickKind == kGeometricKindVolume ? gElementPickKind : 2;
}

// Calls visit(element) on every element of the kind in numbering order until it returns
// true; line elements of every segment, or with firstSegmentsOnly of each chain's first
// segment only. Returns the element visit stopped at, or null.
template <typename Visit>
static ElementRecord* walkElementsOfKind(int16_t kind, bool firstSegmentsOnly, Visit visit)
{
    if (kind == 1) {
        for (int c = 0; c < gCurveCount; c++)
            for (CurveRecord* segment = gCurveTable[c]; segment != nullptr;
                 segment = firstSegmentsOnly ? nullptr : segment->next)
                for (int e = 0; e < segment->elementCount; e++)
                    if (visit(segment->elements[e]))
                        return segment->elements[e];
    } else if (kind == 3) {
        for (int v = 0; v < gVolumeMeshCount; v++)
            for (int e = 0; e < gVolumeMeshTable[v]->elementCount; e++)
                if (visit(gVolumeMeshTable[v]->elements[e]))
                    return gVolumeMeshTable[v]->elements[e];
    } else {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            for (int e = 0; e < gSurfaceMeshTable[m]->elementCount; e++)
                if (visit(gSurfaceMeshTable[m]->elements[e]))
                    return gSurfaceMeshTable[m]->elements[e];
    }
    return nullptr;
}

int32_t countElementsOfMode()
{
    int32_t count = 0;
    walkElementsOfKind(pickKind(), true, [&](ElementRecord*) {
        count++;
        return false;
    });
    return count;
}

// The selection rule of one element: with Shift held a selected element is unselected,
// in every other case it is selected.
static void toggleElementSelection(ElementRecord* element)
{
    element->selected = isKeyDown(kKeyShift) && element->selected == 1 ? 0 : 1;
}

void restoreElementSelection()
{
    for (int kind = 1; kind <= 3; kind++)
        walkElementsOfKind((int16_t)kind, false, [](ElementRecord* element) {
            element->selected = element->wasSelected;
            return false;
        });
}

// ---- Set-up and end -----------------------------------------------------------------------

void enterElementSelectMode()
{
    gElementPickKind = gGeometricKind;
    suppressGrid(1);
    switch (gGeometricKind) {
    case 0: case 2: setEditMode(kEditModeSelectSurfaceElement); break;
    case 1: setEditMode(kEditModeSelectLineElement); break;
    case 3: setEditMode(kEditModeSelectVolumeElement); break;
    default: break;
    }
}

// Every element's index word becomes its place in the element table, -1 when it is in none.
static void renumberElementIndexWords()
{
    for (int kind = 1; kind <= 3; kind++)
        walkElementsOfKind((int16_t)kind, false, [](ElementRecord* element) {
            element->indexWord = -1;
            return false;
        });
    for (int k = 0; gElementTable != nullptr && k < gElementCount; k++)
        if (gElementTable[k] != nullptr)
            gElementTable[k]->indexWord = k;
}

void beginElementSelectMode()
{
    suppressGrid(1); // selection works without the drawing grid
    runEditModeService(kSelectViewFrameForMode, gEditMode);
    clearAllSelectionMarks();
    computeSurfaceMeshScreenBoxes();
    gSelectionState = (int16_t)(10 + pickKind()); // 11 line, 12 surface, 13 volume elements
    gNumberStepDirection = 0;
    renumberElementIndexWords();
    refreshEditMenuForSelection(); // Select All follows the objects of the mode
}

void endElementSelectMode()
{
    gEditMode = kEditModeNone;
    saveAndClearElementSelection();
    eraseViewOverlays();
    clearInputPanels();
}

// ---- Quadratic edges ----------------------------------------------------------------------

// True when some 6- or 8-node surface element has the nodes a and b next to each other.
static bool isQuadraticFaceEdge(const NodeRecord* a, const NodeRecord* b)
{
    for (int m = 0; m < gSurfaceMeshCount; m++)
        for (int e = 0; e < gSurfaceMeshTable[m]->elementCount; e++) {
            const ElementRecord* face = gSurfaceMeshTable[m]->elements[e];
            int n = face->nodeCount;
            if (n != 6 && n != 8)
                continue;
            for (int k = 0; k < n; k++) {
                const NodeRecord* p = face->nodes[k];
                const NodeRecord* q = face->nodes[(k + 1) % n];
                if ((p == a && q == b) || (p == b && q == a))
                    return true;
            }
        }
    return false;
}

// The neighbour of the element at `index` of `segment`, whose place in its chain is p:
// the element before it for an odd p, after it for an even p (across segment ends).
static ElementRecord* chainNeighbour(const CurveRecord* previous, const CurveRecord* segment,
                                     int index, int32_t p)
{
    if (p % 2 == 1) {
        if (index > 0)
            return segment->elements[index - 1];
        return previous != nullptr && previous->elementCount > 0
                   ? previous->elements[previous->elementCount - 1] : nullptr;
    }
    if (index + 1 < segment->elementCount)
        return segment->elements[index + 1];
    const CurveRecord* next = segment->next;
    return next != nullptr && next->elementCount > 0 ? next->elements[0] : nullptr;
}

ElementRecord* findQuadraticEdgePartner(const ElementRecord* element)
{
    if (element == nullptr || element->nodeCount < 2 ||
        !isQuadraticFaceEdge(element->nodes[0], element->nodes[1]))
        return nullptr;
    for (int c = 0; c < gCurveCount; c++) {
        int32_t p = 0; // place of the line element in its chain
        const CurveRecord* previous = nullptr;
        for (const CurveRecord* segment = gCurveTable[c]; segment != nullptr; segment = segment->next) {
            for (int e = 0; e < segment->elementCount; e++, p++)
                if (segment->elements[e] == element)
                    return chainNeighbour(previous, segment, e, p);
            previous = segment;
        }
    }
    return nullptr;
}

ElementRecord* selectQuadraticEdgePartner(const ElementRecord* element)
{
    ElementRecord* partner = findQuadraticEdgePartner(element);
    if (partner != nullptr)
        partner->selected = 1;
    return partner;
}

// ---- Press step ---------------------------------------------------------------------------

// Whether a candidate is taken by the last box: all its nodes inside (dragged down) or one
// of its drawn edges crossing (dragged up).
static bool isElementTakenByBox(const ElementRecord* element, int16_t edgeKind)
{
    return gBoxSelectMode == 1 ? isElementInRubberBand(element)
                               : doesElementCrossRubberBand(element, edgeKind);
}

// The box of a press over the candidates of the kind: the line elements of the visible
// active curves (with their quadratic partners), the elements of the shown volume meshes
// (after their nodes are projected) or of the shown surface meshes. True when some
// element went through the selection rule.
static bool selectElementsInBox(int16_t kind)
{
    bool picked = false;
    if (kind == 1) {
        for (int c = 0; c < gCurveCount; c++) {
            if (!isCurveVisibleActive(gCurveTable[c]))
                continue;
            for (CurveRecord* segment = gCurveTable[c]; segment != nullptr; segment = segment->next)
                for (int e = 0; e < segment->elementCount; e++)
                    if (isElementTakenByBox(segment->elements[e], kLineEdgeKind)) {
                        toggleElementSelection(segment->elements[e]);
                        selectQuadraticEdgePartner(segment->elements[e]);
                        picked = true;
                    }
        }
    } else if (kind == 3) {
        for (int i = 0; i < gNodeCount; i++)
            projectPointToWindowXYZ(gNodeTable[i]->pos, gNodeTable[i]->screen, gModelDimension);
        for (int v = 0; v < gVolumeMeshCount; v++) {
            const VolumeMeshRecord* volume = gVolumeMeshTable[v];
            if (!isVolumeMeshShown(volume))
                continue;
            for (int e = 0; e < volume->elementCount; e++)
                if (isElementTakenByBox(volume->elements[e], kVolumeEdgeKind)) {
                    toggleElementSelection(volume->elements[e]);
                    picked = true;
                }
        }
    } else {
        for (int m = 0; m < gSurfaceMeshCount; m++) {
            const SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
            if (!isSurfaceMeshShown(mesh))
                continue;
            for (int e = 0; e < mesh->elementCount; e++)
                if (isElementTakenByBox(mesh->elements[e], kSurfaceEdgeKind)) {
                    toggleElementSelection(mesh->elements[e]);
                    picked = true;
                }
        }
    }
    return picked;
}

// A click: the element under the cursor through the selection rule (a line element with
// its quadratic partner). True when there was one.
static bool selectElementUnderCursor(int16_t kind)
{
    ElementRecord* element = pickElementAtCursor();
    if (element == nullptr)
        return false;
    toggleElementSelection(element);
    if (kind == 1)
        selectQuadraticEdgePartner(element);
    return true;
}

// The highlight after a change: an OpenGL face picture is drawn again with it, any other
// picture gets it over the picture.
static void redrawElementHighlight()
{
    if (isGlShadedPicture())
        redrawModelView(kRedrawCurrent, kKeepExtents, kRebuildFaces);
    else
        drawSelectedElementHighlight(true);
}

void clickElementSelectMode()
{
    if (isFileDialogUp())
        return;
    gLastOperationCode = gEditMode;
    if (!isKeyDown(kKeyShift))
        saveAndClearElementSelection();
    int16_t kind = pickKind();
    bool picked = dragRubberBandRect() ? selectElementsInBox(kind) : selectElementUnderCursor(kind);
    if (!picked && gGeometricKind == kGeometricKindLine && pickCurveAtCursor() != nullptr)
        showNotice("No element on this curve.  Divide the curve to create elements.");
    if (picked)
        gUndoAvailable = 1;
    redrawElementHighlight();
    updatePickedElementNumber();
    redrawInputPanelValues();
}

// ---- Typed number -------------------------------------------------------------------------

void setPickedElementNumber(const ElementRecord* target)
{
    gPickedElementNumbers[0] = 0;
    gPickedElementNumbers[1] = -1;
    if (target == nullptr)
        return;
    int32_t number = 0;
    ElementRecord* found = walkElementsOfKind(pickKind(), false, [&](ElementRecord* element) {
        number++;
        return element == target;
    });
    if (found == nullptr)
        return;
    gPickedElementNumbers[0] = number;
    gPickedElementNumbers[1] = (double)(target->indexWord + 1);
}

// The n-th element (1-based) of the kind, first segments only for line elements; null
// when there are fewer.
static ElementRecord* elementOfKindAt(int32_t n)
{
    int32_t number = 0;
    return walkElementsOfKind(pickKind(), true, [&](ElementRecord*) { return ++number == n; });
}

void selectElementByNumber(int32_t n)
{
    if (!isKeyDown(kKeyShift))
        saveAndClearElementSelection();
    ElementRecord* element = nullptr;
    if (gEnteredFieldIndex > 0 || n < 1 || n > countElementsOfMode()) {
        // An element table number.
        if (n == 0)
            return;
        if (n < 0 || n > gElementCount || gElementTable == nullptr) {
            showNotice("Invalid element number!");
        } else {
            element = gElementTable[n - 1];
            if (element != nullptr)
                toggleElementSelection(element);
        }
    } else {
        element = elementOfKindAt(n);
        if (element != nullptr)
            toggleElementSelection(element);
    }
    setPickedElementNumber(element);
    redrawElementHighlight();
    redrawInputPanelValues();
}
