// Object numbers of the selection modes: the count of the current mode's objects, the
// selection of object n by the mode's by-number routine, the four number steps, the keys
// over the model view, the member steps of the Frame Diagram tool window, and the number
// display in the model view with its View menu switch.
//
// Design notes: nodes, curves, primitives, region boundaries, surface and volume meshes
// and analysis elements are numbered by their 1-based place in their table. Line, surface
// and volume elements also have a running number within their kind: the line elements of
// each curve chain segment after segment, then the elements of each surface mesh, or of
// each volume mesh, in table order. The number labels are drawn straight into the view and
// go with its next redraw.
#include "interaction/object_numbers.h"

#include <vector>

#include "core/defaults.h"
#include "core/services.h"
#include "core/tables.h"
#include "interaction/curve_selection.h"
#include "interaction/edit_mode.h"
#include "interaction/element_selection.h"
#include "interaction/mesh_selection.h"
#include "interaction/node_selection.h"
#include "interaction/selection_state.h"
#include "interaction/visible_nodes.h"
#include "model/mesh_objects.h"
#include "shell/drawing_port.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/number_labels.h"
#include "view/view_redraw.h"

int16_t gNumberStepDirection = 0; // no step taken yet
uint8_t gShutInvisibleNodes = 0;  // every node is numbered
uint8_t gExtendToAdjacent = 0;    // the member steps are the number steps
uint8_t gShowNumbers = 0;         // no numbers shown
uint8_t gNumberWithinKind = 0;    // element numbers follow the element table

const int kShowNumberItem = 12;        // View menu: "Show &Numbers"
const int kShutInvisibleNodeItem = 17; // View menu: "Sh&ut Invisible Node"

// ==== Count and pick ======================================================================

int32_t countObjectsForSelectionMode()
{
    switch (gEditMode) {
    case kEditModeSelectNode: return gNodeCount;
    case kEditModeSelectCurve: case kEditModeBaseCurvePick: return gCurveCount;
    case kEditModeSelectSurface: return gPrimitiveCount;
    case kEditModeRegionBoundary: return gRegionCount;
    case kEditModeSelectSurfaceMesh: return gSurfaceMeshCount;
    case kEditModeSelectVolumeMesh: return gVolumeMeshCount;
    case kEditModeSelectLineElement: case kEditModeSelectSurfaceElement: case kEditModeSelectVolumeElement: return countElementsOfMode();
    default: return 1;
    }
}

void selectPrimitiveByNumber(int32_t n)
{
    if (!isKeyDown(kKeyShift))
        clearPrimitiveSelection();
    if (n >= 1 && n <= gPrimitiveCount && gPrimitiveTable[n - 1]) {
        gPrimitiveTable[n - 1]->selected = 1;
        gSelectionState = 7; // surface primitives
        gTypedObjectNumber = n;
    } else {
        showNotice("Invalid primitive number!");
        gTypedObjectNumber = 0;
    }
    redrawPickedPrimitivesOrBoundaries();
    redrawInputPanelValues();
}

void pickObjectByNumber(int32_t n)
{
    switch (gEditMode) {
    case kEditModeSelectNode: selectNodeByNumber(n); break;
    case kEditModeSelectCurve: case kEditModeBaseCurvePick: {
        selectCurveByNumber(n);
        // The commands on the selected curves (Divide, the function keys) look at the flag.
        int32_t count = 0;
        gCurvesSelected = countSelectedCurves(&count) ? 1 : 0;
        break;
    }
    case kEditModeSelectSurface: selectPrimitiveByNumber(n); break;
    case kEditModeRegionBoundary: selectRegionBoundaryByNumber(n); break;
    case kEditModeSelectSurfaceMesh: selectSurfaceMeshByNumber(n); break;
    case kEditModeSelectVolumeMesh: selectVolumeMeshByNumber(n); break;
    case kEditModeSelectLineElement: case kEditModeSelectSurfaceElement: case kEditModeSelectVolumeElement: selectElementByNumber(n); break;
    default: break;
    }
}

// ==== Number steps ========================================================================

// The element modes show their number in the first of their two palette values.
static bool isElementMode()
{
    return isElementSelectMode(gEditMode);
}

// Picks object n and leaves its number in the palette field; shown numbers are drawn
// again over the new highlight.
static void stepTo(int32_t n)
{
    pickObjectByNumber(n);
    if (gShowNumbers)
        applyCurrentSelectionTool(false);
    if (isElementMode())
        gPickedElementNumbers[0] = n;
    else
        gTypedObjectNumber = n;
    redrawInputPanelValues();
}

// The current number of the palette field.
static int32_t currentObjectNumber()
{
    return (int32_t)(isElementMode() ? gPickedElementNumbers[0] : gTypedObjectNumber);
}

void stepToFirstObject()
{
    if (isFileDialogUp())
        return;
    stepTo(1);
}

void stepToLastObject()
{
    if (isFileDialogUp())
        return;
    stepTo(countObjectsForSelectionMode());
}

void stepToPreviousObject()
{
    if (isFileDialogUp())
        return;
    bool again = isKeyDown(kKeyShift) && gNumberStepDirection == 1;
    int32_t n = again ? currentObjectNumber() : currentObjectNumber() - 1;
    gNumberStepDirection = -1;
    if (n <= 0)
        n = countObjectsForSelectionMode();
    stepTo(n);
}

void stepToNextObject()
{
    if (isFileDialogUp())
        return;
    bool again = isKeyDown(kKeyShift) && gNumberStepDirection == -1;
    int32_t n = again ? currentObjectNumber() : currentObjectNumber() + 1;
    gNumberStepDirection = 1;
    if (n > countObjectsForSelectionMode())
        n = 1;
    stepTo(n);
}

// ==== Keys over the model view ============================================================

bool handleSelectionArrowKeys()
{
    bool left = isKeyDown(kKeyLeft), right = isKeyDown(kKeyRight);
    bool up = isKeyDown(kKeyUp), down = isKeyDown(kKeyDown);
    if (gShapeFunctionWindow != kNoWindow) {
        int16_t dx = left ? -1 : right ? 1 : 0;
        int16_t dy = up ? 1 : down ? -1 : 0;
        if ((dx == 0 && dy == 0) || !gMoveShapeFunctionProbeSlot)
            return false;
        return gMoveShapeFunctionProbeSlot(dx, dy);
    }
    if (gEigenModesWindow != kNoWindow) {
        int16_t direction = left ? 1 : right ? 2 : up ? 3 : down ? 4 : 0;
        if (direction == 0 || !gStepEigenModeWindowByKeySlot)
            return false;
        return gStepEigenModeWindowByKeySlot(direction);
    }
    int16_t mode = gEditMode;
    if ((mode >= 1 && mode <= 5) || (mode >= 7 && mode <= 9))
        return takeDrawingSnapPoint();
    bool stepping = mode == kEditModeSelectNode || mode == kEditModeSelectCurve ||
                    mode == kEditModeSelectSurface || (mode >= kEditModeSelectSurfaceMesh && mode <= kEditModeSelectVolumeElement) ||
                    mode == kEditModeBaseCurvePick;
    if (!stepping)
        return false; // mode 13 and every other mode take no key
    void (*const steps[4])() = {stepToFirstObject, stepToLastObject, stepToPreviousObject, stepToNextObject};
    const bool held[4] = {isKeyDown(kKeyHome), isKeyDown(kKeyEnd), left, right};
    for (int k = 0; k < 4; k++) {
        if (!held[k])
            continue;
        runEditModeService(kSelectViewFrameForMode, mode);
        steps[k]();
        return true;
    }
    return up || down; // taken, and nothing happens
}

// ==== Member steps ========================================================================

// Calls visit(element) on every element of the kind in running-number order until it
// returns true; the running number (from 1) of the element visit stopped at, else 0.
template <typename Visit>
static int32_t walkRunningElements(int16_t kind, Visit visit)
{
    int32_t number = 0;
    if (kind == 1) {
        for (int c = 0; c < gCurveCount; c++)
            for (CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next)
                for (int e = 0; e < segment->elementCount; e++)
                    if (number++, visit(segment->elements[e], number))
                        return number;
    } else if (kind == 3) {
        for (int v = 0; v < gVolumeMeshCount; v++)
            for (int e = 0; e < gVolumeMeshTable[v]->elementCount; e++)
                if (number++, visit(gVolumeMeshTable[v]->elements[e], number))
                    return number;
    } else {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            for (int e = 0; e < gSurfaceMeshTable[m]->elementCount; e++)
                if (number++, visit(gSurfaceMeshTable[m]->elements[e], number))
                    return number;
    }
    return 0;
}

// The element kind of the current element mode (1 line, 2 surface, 3 volume).
static int16_t currentElementKind()
{
    if (gEditMode == kEditModeSelectLineElement)
        return 1;
    if (gEditMode == kEditModeSelectVolumeElement)
        return 3;
    return gEditMode == kEditModeSelectSurfaceElement ? 2 : gElementPickKind;
}

// Selects the element alone and makes its running number the typed number.
static void selectElementRecord(ElementRecord* element)
{
    int16_t kind = currentElementKind();
    walkRunningElements(kind, [](ElementRecord* e, int32_t) {
        e->selected = 0;
        return false;
    });
    element->selected = 1;
    int32_t number = walkRunningElements(kind, [element](ElementRecord* e, int32_t) { return e == element; });
    gTypedObjectNumber = number;
    gPickedElementNumbers[0] = number;
}

// The number of the curve just before (previous) or just after (next) a run of selected
// curves: 1 when no run boundary exists or the number passes the count.
static int32_t curveRunBoundary(bool previous)
{
    for (int i = 0; i < gCurveCount; i++) {
        int following = i + 1 < gCurveCount ? i + 1 : 0;
        bool here = gCurveTable[i]->selected != 0;
        bool there = gCurveTable[following]->selected != 0;
        if (previous && !here && there)
            return i + 1;
        if (!previous && here && !there) {
            int32_t n = following + 1;
            return n > countObjectsForSelectionMode() ? 1 : n;
        }
    }
    return 1;
}

// The first line element of the chain's first segment; null when it has none.
static ElementRecord* firstLineElement(const CurveRecord* chain)
{
    return chain && chain->elementCount > 0 ? chain->elements[0] : nullptr;
}

// The first curve after `from` (searching to the end of the table, then from curve 0) that
// has a line element; -1 when none.
static int nextCurveWithElements(int from)
{
    for (int k = 1; k <= gCurveCount; k++) {
        int c = (from + k) % gCurveCount;
        if (firstLineElement(gCurveTable[c]))
            return c;
    }
    return -1;
}

// The element at the boundary of a run of members with selected first elements: the first
// element of the curve before the run (previous) or after it (next); null when none.
static ElementRecord* memberRunBoundary(bool previous)
{
    for (int c = 0; c < gCurveCount; c++) {
        ElementRecord* here = firstLineElement(gCurveTable[c]);
        if (!here)
            continue;
        int later = nextCurveWithElements(c);
        if (later < 0 || later == c)
            continue;
        ElementRecord* there = firstLineElement(gCurveTable[later]);
        if (previous && !here->selected && there->selected)
            return here;
        if (!previous && here->selected && !there->selected)
            return there;
    }
    return nullptr;
}

static void stepMember(bool previous)
{
    if (!gExtendToAdjacent) {
        if (previous)
            stepToPreviousObject();
        else
            stepToNextObject();
        return;
    }
    if (gSelectionState == kSelectionStateCurves) {
        int32_t n = curveRunBoundary(previous);
        pickObjectByNumber(n);
        gTypedObjectNumber = n;
    } else {
        gTypedObjectNumber = 1;
        ElementRecord* element = memberRunBoundary(previous);
        if (element) {
            selectElementRecord(element);
            pickObjectByNumber((int32_t)gTypedObjectNumber);
        } else {
            pickObjectByNumber(1);
        }
    }
    redrawInputPanelValues();
}

void stepToPreviousMember()
{
    stepMember(true);
}

void stepToNextMember()
{
    stepMember(false);
}

// ==== Number display ======================================================================

// Opens the main view for numbers of the colour in the label font; false without a view.
static bool beginNumbers(PlatColour colour)
{
    if (gMainViewWindow == kNoWindow)
        return false;
    beginWindowDrawing(gMainViewWindow, kBracketPlain);
    platSetTextColour(gPortDC, colour);
    selectLabelFontBySetting();
    return true;
}

static PlatColour nodeNumberColour()
{
    return platRgb(0, 0, 255);
}

static PlatColour objectNumberColour()
{
    return platRgb(255, 0, 0);
}

// A node gets a number unless invisible nodes are shut and it is not seen on the screen.
static bool isNodeNumbered(const NodeRecord* node)
{
    return !gShutInvisibleNodes || node->displayMark;
}

// The educational windows number every node and element: the marks are set for the
// drawing and put back after it.
static bool isEveryObjectNumbered()
{
    return gSystemEquationDemoWindow != kNoWindow || gElementStiffnessWindow != kNoWindow;
}

void showNodeNumbers()
{
    bool all = isEveryObjectNumbered();
    std::vector<int16_t> saved;
    if (all) {
        saved.resize(gNodeCount);
        for (int i = 0; i < gNodeCount; i++) {
            saved[i] = gNodeTable[i]->mark2;
            gNodeTable[i]->mark2 = 1;
        }
    }
    if (beginNumbers(nodeNumberColour())) {
        int selected = 0;
        for (int i = 0; i < gNodeCount; i++) {
            NodeRecord* node = gNodeTable[i];
            if (node->mark2 != 1 || !isNodeNumbered(node))
                continue;
            selected++;
            drawObjectNumberLabel(kLabelKindNode, i, node);
        }
        if (selected == 0) {
            // Nothing selected: the nodes of the shown curves and surface meshes.
            for (int i = 0; i < gNodeCount; i++)
                gNodeTable[i]->useCount = 0;
            for (int c = 0; c < gCurveCount; c++) {
                if (!isCurveVisibleActive(gCurveTable[c]))
                    continue;
                for (CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next)
                    for (int k = 0; k < segment->nodeCount; k++)
                        segment->nodes[k]->useCount = 1;
            }
            for (int m = 0; m < gSurfaceMeshCount; m++) {
                SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
                if (!isSurfaceMeshShown(mesh))
                    continue;
                for (int k = 0; k < mesh->nodeCount; k++)
                    mesh->nodes[k]->useCount = 1;
            }
            for (int i = 0; i < gNodeCount; i++)
                if (gNodeTable[i]->useCount == 1 && isNodeNumbered(gNodeTable[i]))
                    drawObjectNumberLabel(kLabelKindNode, i, gNodeTable[i]);
        }
        endWindowDrawing();
    }
    if (all)
        for (int i = 0; i < gNodeCount; i++)
            gNodeTable[i]->mark2 = saved[i];
}

void showCurveNumbers()
{
    if (!beginNumbers(objectNumberColour()))
        return;
    bool any = false;
    for (int c = 0; c < gCurveCount; c++)
        if (gCurveTable[c]->selected) {
            any = true;
            drawObjectNumberLabel(kLabelKindCurve, c, gCurveTable[c]);
        }
    if (!any)
        for (int c = 0; c < gCurveCount; c++)
            if (isCurveShown(gCurveTable[c]))
                drawObjectNumberLabel(kLabelKindCurve, c, gCurveTable[c]);
    endWindowDrawing();
}

void showPrimitiveNumbers()
{
    if (!beginNumbers(objectNumberColour()))
        return;
    bool any = false;
    for (int p = 0; p < gPrimitiveCount; p++)
        if (gPrimitiveTable[p]->selected) {
            any = true;
            drawObjectNumberLabel(kLabelKindPrimitive, p, gPrimitiveTable[p]);
        }
    if (!any)
        for (int p = 0; p < gPrimitiveCount; p++)
            drawObjectNumberLabel(kLabelKindPrimitive, p, gPrimitiveTable[p]);
    endWindowDrawing();
}

// Numbers of the surface meshes: the selected ones (unless `shownOnly`), else the shown.
static void drawSurfaceMeshNumbers(bool shownOnly)
{
    if (!beginNumbers(objectNumberColour()))
        return;
    bool any = false;
    for (int m = 0; m < gSurfaceMeshCount && !shownOnly; m++)
        if (gSurfaceMeshTable[m]->selected) {
            any = true;
            drawObjectNumberLabel(kLabelKindSurfaceMesh, m, gSurfaceMeshTable[m]);
        }
    if (!any)
        for (int m = 0; m < gSurfaceMeshCount; m++)
            if (isMeshObjectShown(gSurfaceMeshTable[m]))
                drawObjectNumberLabel(kLabelKindSurfaceMesh, m, gSurfaceMeshTable[m]);
    endWindowDrawing();
}

// A volume mesh whose body is shown: not hidden.
static bool isVolumeMeshBodyShown(const VolumeMeshRecord* mesh)
{
    return mesh->visible != 0;
}

static void drawVolumeMeshNumbers(bool shownOnly)
{
    if (!beginNumbers(objectNumberColour()))
        return;
    bool any = false;
    for (int v = 0; v < gVolumeMeshCount && !shownOnly; v++)
        if (gVolumeMeshTable[v]->selected) {
            any = true;
            drawObjectNumberLabel(kLabelKindVolumeMesh, v, gVolumeMeshTable[v]);
        }
    if (!any)
        for (int v = 0; v < gVolumeMeshCount; v++)
            if (isVolumeMeshBodyShown(gVolumeMeshTable[v]))
                drawObjectNumberLabel(kLabelKindVolumeMesh, v, gVolumeMeshTable[v]);
    endWindowDrawing();
}

void showSurfaceMeshNumbers()
{
    drawSurfaceMeshNumbers(false);
}

void showVolumeMeshNumbers()
{
    drawVolumeMeshNumbers(false);
}

void showShownSurfaceMeshNumbers()
{
    drawSurfaceMeshNumbers(true);
}

void showShownVolumeMeshNumbers()
{
    drawVolumeMeshNumbers(true);
}

void showAnalysisElementNumbers()
{
    bool all = isEveryObjectNumbered();
    std::vector<uint8_t> saved;
    if (all) {
        saved.resize(gElementCount);
        for (int e = 0; e < gElementCount; e++) {
            saved[e] = gElementTable[e]->selected;
            gElementTable[e]->selected = 1;
        }
    }
    if (beginNumbers(objectNumberColour())) {
        bool any = false;
        for (int e = 0; e < gElementCount; e++)
            if (gElementTable[e]->selected) {
                any = true;
                drawObjectNumberLabel(kLabelKindElement, e, gElementTable[e]);
            }
        if (!any)
            for (int e = 0; e < gElementCount; e++)
                drawObjectNumberLabel(kLabelKindElement, e, gElementTable[e]);
        endWindowDrawing();
    }
    if (all)
        for (int e = 0; e < gElementCount; e++)
            gElementTable[e]->selected = saved[e];
}

// Every element of the kind (1 line, 2 surface, 3 volume) with its running number.
static void drawRunningElementNumbers(int16_t kind, int16_t labelKind)
{
    if (!beginNumbers(objectNumberColour()))
        return;
    walkRunningElements(kind, [labelKind](ElementRecord* element, int32_t number) {
        drawObjectNumberLabel(labelKind, number - 1, element);
        return false;
    });
    endWindowDrawing();
}

void showLineElementNumbers()
{
    drawRunningElementNumbers(1, kLabelKindElement);
}

void showSurfaceElementNumbers()
{
    drawRunningElementNumbers(2, kLabelKindElement);
}

void showVolumeElementNumbers()
{
    drawRunningElementNumbers(3, kLabelKindElement);
}

void showAllNodeNumbers()
{
    if (!beginNumbers(nodeNumberColour()))
        return;
    for (int i = 0; i < gNodeCount; i++)
        if (isNodeNumbered(gNodeTable[i]))
            drawObjectNumberLabel(kLabelKindNode, i, gNodeTable[i]);
    endWindowDrawing();
}

void showElementNumbersByGeometricKind()
{
    if (gGeometricKind == kGeometricKindVolume)
        drawRunningElementNumbers(3, kLabelKindVolumeElement);
    else if (gGeometricKind == kGeometricKindLine)
        drawRunningElementNumbers(1, kLabelKindLineElement);
    else
        drawRunningElementNumbers(2, kLabelKindSurfaceElement);
}

// ==== The number switch ===================================================================

bool applyCurrentSelectionTool(bool warn)
{
    bool within = gNumberWithinKind != 0;
    switch (gEditMode) {
    case kEditModeSelectNode: showNodeNumbers(); return true;
    case kEditModeSelectCurve: showCurveNumbers(); return true;
    case kEditModeSelectSurface: showPrimitiveNumbers(); return true;
    case kEditModeRegionBoundary: return true;
    case kEditModeSelectSurfaceMesh: showSurfaceMeshNumbers(); return true;
    case kEditModeSelectVolumeMesh: showVolumeMeshNumbers(); return true;
    case kEditModeSelectLineElement:
        within ? showLineElementNumbers() : showAnalysisElementNumbers();
        return true;
    case kEditModeSelectSurfaceElement:
        within ? showSurfaceElementNumbers() : showAnalysisElementNumbers();
        return true;
    case kEditModeSelectVolumeElement:
        within ? showVolumeElementNumbers() : showAnalysisElementNumbers();
        return true;
    default:
        if (warn)
            showNotice("Press one of the selection tools first!");
        return !warn;
    }
}

// Numbers off and on: the toggles' common step.
static void toggleNumbers()
{
    if (gShowNumbers) {
        hideNodeNumbers();
        return;
    }
    if (!applyCurrentSelectionTool(true))
        return;
    gShowNumbers = 1;
    setMenuItemTextAt(getMenuHandle(kMenuView), kShowNumberItem, "Hide Number");
}

void toggleNumbersFromViewMenu()
{
    if (isGreenhouseEdition())
        return;
    gNumberWithinKind = isKeyDown(kKeyCtrl) ? 1 : 0;
    toggleNumbers();
}

void toggleNumbersWithinKind()
{
    gNumberWithinKind = 1;
    toggleNumbers();
}

void hideNodeNumbers()
{
    if (isGreenhouseEdition() || !gShowNumbers)
        return;
    gShowNumbers = 0;
    setMenuItemTextAt(getMenuHandle(kMenuView), kShowNumberItem, "Show Number");
    redrawModelView(kRedrawCurrent, kRefreshExtents, kKeepFaces);
}

void toggleShutInvisibleNodes()
{
    gShutInvisibleNodes = gShutInvisibleNodes ? 0 : 1;
    if (gShutInvisibleNodes)
        markNodesVisibleOnScreen();
    checkMenuItemAt(getMenuHandle(kMenuView), kShutInvisibleNodeItem, gShutInvisibleNodes);
}
