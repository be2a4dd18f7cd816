// The Object List View's preview: the selected objects of the listed kind drawn on the
// panel with the preview's own rotation, pan and zoom (the main view's state saved around
// it), node and element numbers, the zoom trackbar, the pan and trackball drags, the
// view-scale combo, the panel's own procedure, the list-file buttons and the help dialogs.
// Called by the panel (object_list_view.cpp) and the selection routines.
//
// Design notes: the preview borrows the main view's projection. Everything the projection
// reads or writes (centre, rotation, drawing matrix, scale, pan, perspective and camera,
// the drawn extent and the screen positions of the nodes it projects) is saved before and
// restored after, so the main view never sees the preview's state.
#include "interaction/object_list_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/defaults.h"
#include "core/services.h"
#include "core/tables.h"
#include "core/vector_math.h"
#include "interaction/object_list_view_internal.h"
#include "model/mesh_objects.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/message.h"
#include "platform/static_control.h"
#include "platform/trackbar.h"
#include "platform/window.h"
#include "shell/drawing_port.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/drawing_primitives.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "view/trackball.h"
#include "view/view_state.h"

// ==== Zoom trackbar =============================================================================

const int32_t kZoomTrackbarMiddle = 6000; // position of zoom 1
const double kZoomTrackbarStep = 1000.0;  // positions per doubling

void setPreviewTrackbarFromZoom()
{
    if (gObjectListTrackbar == kNoWindow || gPreviewZoom <= 0.0)
        return;
    double position = kZoomTrackbarMiddle + kZoomTrackbarStep * std::log2(gPreviewZoom);
    gQuietUpdate = 1;
    platSendMessage(gObjectListTrackbar, kTbmSetPos, 1, (intptr_t)std::lround(position));
    gQuietUpdate = 0;
}

void applyObjectListPreviewZoom()
{
    if (gObjectListTrackbar == kNoWindow)
        return;
    intptr_t position = platSendMessage(gObjectListTrackbar, kTbmGetPos, 0, 0);
    gPreviewZoom = std::pow(2.0, (double)(position - kZoomTrackbarMiddle) / kZoomTrackbarStep);
    setPreviewTrackbarFromZoom();
    highlightObjectListSelection();
}

// ==== View-scale combo ==========================================================================

static WindowHandle sScaleCombo = kNoWindow; // the current scale combo
const int kScaleEntries = 15;                // factors 1/128 to 128
const int kScaleUnitEntry = 7;               // the entry of factor 1

WindowHandle fillScaleFactorCombo(WindowHandle dialog, int32_t item)
{
    sScaleCombo = platGetDlgItem(dialog, item);
    if (sScaleCombo == kNoWindow)
        return kNoWindow;
    gQuietUpdate = 1;
    platSendMessage(sScaleCombo, kCbResetContent, 0, 0);
    for (int i = 0; i < kScaleEntries; i++) {
        char text[16];
        int power = i - kScaleUnitEntry;
        if (power < 0)
            std::snprintf(text, sizeof text, "1 / %d", 1 << -power);
        else
            std::snprintf(text, sizeof text, "%d", 1 << power);
        addComboText(sScaleCombo, text);
    }
    gQuietUpdate = 0;
    return sScaleCombo;
}

void forgetScaleCombo()
{
    sScaleCombo = kNoWindow;
}

int findScaleComboIndex()
{
    if (gViewScaleFactor <= 0.0)
        return kScaleUnitEntry;
    long index = std::lround(std::log2(gViewScaleFactor)) + kScaleUnitEntry;
    return (int)std::clamp(index, 0L, (long)kScaleEntries - 1);
}

void setScaleComboIndex(int index)
{
    if (sScaleCombo == kNoWindow)
        return;
    gQuietUpdate = 1;
    platSendMessage(sScaleCombo, kCbSetCurSel, (uintptr_t)index, 0);
    gQuietUpdate = 0;
}

int getScaleComboIndex(int16_t notification)
{
    if (notification != kCbnSelChange || sScaleCombo == kNoWindow)
        return -1;
    intptr_t index = platSendMessage(sScaleCombo, kCbGetCurSel, 0, 0);
    return index >= 0 && index < kScaleEntries ? (int)index : -1;
}

void applyScaleFactorChoice(int index)
{
    gViewScaleFactor = std::pow(2.0, (double)(index - kScaleUnitEntry));
}

void redrawScaledResultWindow(WindowHandle window)
{
    if (window != kNoWindow && window == gObjectListViewWindow)
        highlightObjectListSelection();
}

// ==== The preview ===============================================================================

// The nodes the preview draws and their screen positions before it projected them.
struct PreviewNodes {
    std::vector<NodeRecord*> nodes;      // marked nodes, each once
    std::vector<double> savedScreen;     // three values per node
};

// The main view's projection state, saved around the preview.
struct SavedViewState {
    double centre[3];
    double rotation[3][3];
    double drawMatrix[3][3];
    double zoomScale;
    double pan[2];
    uint8_t perspective;
    uint8_t camera;
    int32_t drawnExtent[4];
};

static void saveOrRestoreMainViewState(SavedViewState* state, bool save)
{
    if (save) {
        std::copy(gViewCentre, gViewCentre + 3, state->centre);
        std::copy(&gViewRotation[0][0], &gViewRotation[0][0] + 9, &state->rotation[0][0]);
        std::copy(&gViewDrawMatrix[0][0], &gViewDrawMatrix[0][0] + 9, &state->drawMatrix[0][0]);
        state->zoomScale = gZoomScale2d;
        state->pan[0] = gPanOffsetSlot ? gPanOffsetSlot[0] : 0.0;
        state->pan[1] = gPanOffsetSlot ? gPanOffsetSlot[1] : 0.0;
        state->perspective = gPerspectiveOn;
        state->camera = gCameraViewOn;
        std::copy(gDrawnExtent, gDrawnExtent + 4, state->drawnExtent);
        return;
    }
    std::copy(state->centre, state->centre + 3, gViewCentre);
    std::copy(&state->rotation[0][0], &state->rotation[0][0] + 9, &gViewRotation[0][0]);
    std::copy(&state->drawMatrix[0][0], &state->drawMatrix[0][0] + 9, &gViewDrawMatrix[0][0]);
    gZoomScale2d = state->zoomScale;
    if (gPanOffsetSlot) {
        gPanOffsetSlot[0] = state->pan[0];
        gPanOffsetSlot[1] = state->pan[1];
    }
    gPerspectiveOn = state->perspective;
    gCameraViewOn = state->camera;
    std::copy(state->drawnExtent, state->drawnExtent + 4, gDrawnExtent);
}

static void addNodes(PreviewNodes* marked, NodeRecord* const* nodes, int count)
{
    for (int k = 0; k < count; k++)
        if (nodes[k])
            marked->nodes.push_back(nodes[k]);
}

// Step 1: the nodes of the selected objects of the listed kind, each once.
static void markPreviewNodes(PreviewNodes* marked)
{
    if (gSelectionState == kObjectListKindCurves) {
        for (int c = 0; c < gCurveCount; c++)
            if (gCurveTable[c]->selected)
                for (CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next)
                    addNodes(marked, segment->nodes, segment->nodeCount);
    } else if (gSelectionState == kObjectListKindSurfaces) {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            if (gSurfaceMeshTable[m]->selected)
                addNodes(marked, gSurfaceMeshTable[m]->nodes, gSurfaceMeshTable[m]->nodeCount);
    } else if (gSelectionState == kObjectListKindVolumes) {
        for (int m = 0; m < gVolumeMeshCount; m++) {
            VolumeMeshRecord* volume = gVolumeMeshTable[m];
            if (!volume->selected)
                continue;
            for (int s = 0; s < volume->surfaceCount; s++)
                if (volume->surfaces[s])
                    addNodes(marked, volume->surfaces[s]->nodes, volume->surfaces[s]->nodeCount);
        }
    }
    std::sort(marked->nodes.begin(), marked->nodes.end());
    marked->nodes.erase(std::unique(marked->nodes.begin(), marked->nodes.end()), marked->nodes.end());
}

static void extendBox(const double p[3], double low[3], double high[3])
{
    for (int i = 0; i < modelAxisCount(); i++) {
        low[i] = std::min(low[i], p[i]);
        high[i] = std::max(high[i], p[i]);
    }
}

// Step 3: the view centre in the middle of the box of the marked nodes (and, for curves,
// their key points and shape points); the origin when nothing is marked.
static void centrePreviewOnMarks(const PreviewNodes& marked)
{
    double low[3] = {1e29, 1e29, 1e29};
    double high[3] = {-1e29, -1e29, -1e29};
    for (NodeRecord* node : marked.nodes)
        extendBox(node->pos, low, high);
    if (gSelectionState == kObjectListKindCurves)
        for (int c = 0; c < gCurveCount; c++) {
            if (!gCurveTable[c]->selected)
                continue;
            for (CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next) {
                if (segment->startPoint)
                    extendBox(segment->startPoint->pos, low, high);
                if (segment->endPoint)
                    extendBox(segment->endPoint->pos, low, high);
                for (int k = 0; k < segment->pointCount && segment->points; k++)
                    extendBox(segment->points[k], low, high);
            }
        }
    for (int i = 0; i < 3; i++)
        gViewCentre[i] = i < modelAxisCount() ? (low[i] + high[i]) / 2.0 : 0.0;
}

// Step 4: the preview's rotation, scale and pan in the view state; the marked nodes
// projected (their previous screen positions kept for the restore).
static void projectPreview(PreviewNodes* marked)
{
    anglesToRotationMatrix(gPreviewAngles, gPreviewRotation);
    std::copy(&gPreviewRotation[0][0], &gPreviewRotation[0][0] + 9, &gViewRotation[0][0]);
    gZoomScale2d = gPreviewZoom * gZoomBaseScale * gViewScaleFactor;
    applyZoom2dToViewMatrix();
    gPerspectiveOn = 0;
    gCameraViewOn = 0;
    if (gPanOffsetSlot) {
        gPanOffsetSlot[0] = gPreviewCentre[0] + gPreviewPan[0];
        gPanOffsetSlot[1] = gPreviewCentre[1] + gPreviewPan[1];
    }
    marked->savedScreen.resize(marked->nodes.size() * 3);
    for (size_t k = 0; k < marked->nodes.size(); k++) {
        NodeRecord* node = marked->nodes[k];
        std::copy(node->screen, node->screen + 3, &marked->savedScreen[k * 3]);
        projectPointToWindowXYZ(node->pos, node->screen, 3);
    }
}

static void restoreNodeScreens(const PreviewNodes& marked)
{
    for (size_t k = 0; k < marked.nodes.size(); k++)
        std::copy(&marked.savedScreen[k * 3], &marked.savedScreen[k * 3] + 3, marked.nodes[k]->screen);
}

// The surface meshes the preview draws: the selected ones, or those bounding a selected
// volume mesh.
static std::vector<SurfaceMeshRecord*> previewSurfaces()
{
    std::vector<SurfaceMeshRecord*> surfaces;
    if (gSelectionState == kObjectListKindSurfaces) {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            if (gSurfaceMeshTable[m]->selected)
                surfaces.push_back(gSurfaceMeshTable[m]);
    } else if (gSelectionState == kObjectListKindVolumes) {
        for (int m = 0; m < gVolumeMeshCount; m++) {
            VolumeMeshRecord* volume = gVolumeMeshTable[m];
            if (!volume->selected)
                continue;
            for (int s = 0; s < volume->surfaceCount; s++)
                if (volume->surfaces[s])
                    surfaces.push_back(volume->surfaces[s]);
        }
        std::sort(surfaces.begin(), surfaces.end());
        surfaces.erase(std::unique(surfaces.begin(), surfaces.end()), surfaces.end());
    }
    return surfaces;
}

// Step 6: the selected curve chains, or the edges of the meshes to draw, in the
// foreground pen.
static void drawPreviewObjects(const std::vector<SurfaceMeshRecord*>& surfaces)
{
    if (gSelectionState == kObjectListKindCurves) {
        int16_t savedMode = gSegmentMode;
        gSegmentMode = 1;
        for (int c = 0; c < gCurveCount; c++)
            if (gCurveTable[c]->selected) {
                selectForegroundPen();
                drawCurveChain(gCurveTable[c], 0);
            }
        gSegmentMode = savedMode;
        return;
    }
    selectForegroundPen();
    for (SurfaceMeshRecord* mesh : surfaces)
        drawPartEdges(mesh);
}

// ---- Numbers ----

// True when the pixel lies inside the polygon of the element's corner nodes as projected.
static bool isPixelInsideProjectedElement(const double pixel[3], const ElementRecord* element)
{
    int corners = element->nodeCount >= 8 ? 4 : element->nodeCount == 6 ? 3 : element->nodeCount;
    if (corners < 3)
        return false;
    bool inside = false;
    for (int i = 0, j = corners - 1; i < corners; j = i++) {
        const double* a = element->nodes[i]->screen;
        const double* b = element->nodes[j]->screen;
        if ((a[1] > pixel[1]) != (b[1] > pixel[1]) &&
            pixel[0] < (b[0] - a[0]) * (pixel[1] - a[1]) / (b[1] - a[1]) + a[0])
            inside = !inside;
    }
    return inside;
}

static bool elementHasNode(const ElementRecord* element, const NodeRecord* node)
{
    for (int k = 0; k < element->nodeCount; k++)
        if (element->nodes[k] == node)
            return true;
    return false;
}

// The node test: a node is visible unless it lies inside the projected outline of an
// element of a drawn surface mesh that does not contain it (curves: always visible).
static std::vector<NodeRecord*> visiblePreviewNodes(const PreviewNodes& marked,
                                                    const std::vector<SurfaceMeshRecord*>& surfaces)
{
    if (gSelectionState == kObjectListKindCurves)
        return marked.nodes;
    std::vector<NodeRecord*> visible;
    for (NodeRecord* node : marked.nodes) {
        bool hidden = false;
        for (size_t s = 0; s < surfaces.size() && !hidden; s++)
            for (int e = 0; e < surfaces[s]->elementCount && !hidden; e++) {
                const ElementRecord* element = surfaces[s]->elements[e];
                hidden = element && !elementHasNode(element, node) && isPixelInsideProjectedElement(node->screen, element);
            }
        if (!hidden)
            visible.push_back(node);
    }
    std::sort(visible.begin(), visible.end());
    return visible;
}

// A number at a model point in the current text colour, beside its projected pixel.
static void drawNumberAt(const double model[3], int32_t number)
{
    int32_t pixel[2];
    projectPointToWindow(model, pixel);
    char text[16];
    std::snprintf(text, sizeof text, "%d", (int)number);
    drawPortText(pixel[0] + 2, pixel[1] + 2, text);
}

static bool isNodeVisible(const std::vector<NodeRecord*>& visible, const NodeRecord* node)
{
    return std::binary_search(visible.begin(), visible.end(), node);
}

// The visible nodes an element needs to get its number (volume elements by node count).
static int visibleNodesNeeded(const ElementRecord* element)
{
    if (gSelectionState != kObjectListKindVolumes)
        return element->nodeCount;
    switch (element->nodeCount) {
    case 4: case 6: return 3;
    case 8: return 4;
    case 10: case 15: return 6;
    case 20: return 8;
    default: return element->nodeCount;
    }
}

// The number of an element at the mean of its visible nodes when enough of them are visible.
static void drawElementNumberIfVisible(const ElementRecord* element, int32_t number,
                                       const std::vector<NodeRecord*>& visible)
{
    double mean[3] = {0, 0, 0};
    int seen = 0;
    for (int k = 0; k < element->nodeCount; k++) {
        if (!isNodeVisible(visible, element->nodes[k]))
            continue;
        for (int i = 0; i < 3; i++)
            mean[i] += element->nodes[k]->pos[i];
        seen++;
    }
    if (seen == 0 || seen < visibleNodesNeeded(element))
        return;
    for (int i = 0; i < 3; i++)
        mean[i] /= seen;
    drawNumberAt(mean, number);
}

// Step 7: node numbers in blue, element numbers in red, each numbered over its whole kind.
static void drawPreviewNumbers(const PreviewNodes& marked, const std::vector<SurfaceMeshRecord*>& surfaces)
{
    std::vector<NodeRecord*> visible = visiblePreviewNodes(marked, surfaces);
    if (gPreviewNodeNumbers) {
        platSetTextColour(gPortDC, platRgb(0, 0, 255));
        for (NodeRecord* node : visible)
            if (node->useCount != 0)
                drawNumberAt(node->pos, node->index + 1);
    }
    if (!gPreviewElementNumbers)
        return;
    platSetTextColour(gPortDC, platRgb(255, 0, 0));
    int32_t number = 0;
    if (gSelectionState == kObjectListKindCurves) {
        for (int c = 0; c < gCurveCount; c++)
            for (int e = 0; e < gCurveTable[c]->elementCount; e++) {
                number++;
                if (gCurveTable[c]->selected && gCurveTable[c]->elements[e])
                    drawElementNumberIfVisible(gCurveTable[c]->elements[e], number, visible);
            }
    } else if (gSelectionState == kObjectListKindSurfaces) {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            for (int e = 0; e < gSurfaceMeshTable[m]->elementCount; e++) {
                number++;
                if (gSurfaceMeshTable[m]->selected && gSurfaceMeshTable[m]->elements[e])
                    drawElementNumberIfVisible(gSurfaceMeshTable[m]->elements[e], number, visible);
            }
    } else if (gSelectionState == kObjectListKindVolumes) {
        for (int m = 0; m < gVolumeMeshCount; m++)
            for (int e = 0; e < gVolumeMeshTable[m]->elementCount; e++) {
                number++;
                if (gVolumeMeshTable[m]->selected && gVolumeMeshTable[m]->elements[e])
                    drawElementNumberIfVisible(gVolumeMeshTable[m]->elements[e], number, visible);
            }
    }
    platSetTextColour(gPortDC, platRgb(0, 0, 0));
}

void getObjectListPreviewRect(PlatRect* out)
{
    *out = gPreviewRect;
}

void highlightObjectListSelection()
{
    if (!gObjectListPreviewShown || gObjectListViewWindow == kNoWindow)
        return;
    PreviewNodes marked;
    markPreviewNodes(&marked);                 // 1
    SavedViewState saved;
    saveOrRestoreMainViewState(&saved, true);  // 2
    centrePreviewOnMarks(marked);              // 3
    projectPreview(&marked);                   // 4
    gObjectListDrawRect = gPreviewRect;
    beginWindowDrawingOnWhite(gObjectListViewWindow, 1); // 5
    std::vector<SurfaceMeshRecord*> surfaces = previewSurfaces();
    drawPreviewObjects(surfaces);              // 6
    drawPreviewNumbers(marked, surfaces);      // 7
    selectBlackPen();                          // 8
    framePortRect(gPreviewRect);
    endWindowDrawing();
    restoreNodeScreens(marked);
    saveOrRestoreMainViewState(&saved, false);
}

// ==== Drags in the preview ======================================================================

static PackedPoint sPressPoint = 0; // the press the panel procedure handed on, panel client pixels

// Right-button pan: the pan follows the cursor once it moved more than 2 pixels from the press.
static void panPreviewByDrag(int32_t x0, int32_t y0)
{
    int16_t panAtPress[2] = {gPreviewPan[0], gPreviewPan[1]};
    int32_t x = x0, y = y0;
    bool moving = false;
    setHandCursor();
    while (isMouseButtonDown()) {
        PackedPoint point = pollCursorPointIn(gObjectListViewWindow);
        int32_t px = packedPointX(point), py = packedPointY(point);
        if (px == x && py == y)
            continue;
        x = px;
        y = py;
        if (!moving && std::abs(x - x0) <= 2 && std::abs(y - y0) <= 2)
            continue;
        moving = true;
        gPreviewPan[0] = (int16_t)(panAtPress[0] + x - x0);
        gPreviewPan[1] = (int16_t)(panAtPress[1] + y - y0);
        highlightObjectListSelection();
    }
    if (moving && (x != x0 || y != y0))
        highlightObjectListSelection();
}

// Left-button rotation: the trackball turns the rotation the preview had at the start.
static void rotatePreviewByDrag(int32_t x0, int32_t y0)
{
    int16_t radius = (int16_t)((gPreviewRect.right - gPreviewRect.left) / 2 - 1);
    if (radius < 1)
        return;
    double start[3][3];
    anglesToRotationMatrix(gPreviewAngles, start);
    PackedPoint centre, anchor, last;
    makePackedPoint(gPreviewCentre[0], gPreviewCentre[1], &centre);
    makePackedPoint(x0, y0, &anchor);
    last = anchor;
    bool started = isInsideTrackballSquare(anchor, centre, radius);
    setFingerCursor();
    while (isMouseButtonDown()) {
        PackedPoint point = pollCursorPointIn(gObjectListViewWindow);
        if (packedPointsEqual(point, last))
            continue;
        last = point;
        if (!started) {
            started = isInsideTrackballSquare(point, centre, radius);
            anchor = point;
            continue;
        }
        if (trackballDistance(point, centre) > radius)
            continue;
        double turn[3][3], m[3][3];
        trackballRotation(anchor, point, centre, radius, turn);
        std::copy(&start[0][0], &start[0][0] + 9, &m[0][0]);
        multiplyMatrix3InPlace(turn, m);
        std::copy(&m[0][0], &m[0][0] + 9, &gPreviewRotation[0][0]);
        rotationToViewAngles(m, gPreviewAngles);
        highlightObjectListSelection();
    }
    if (started && !packedPointsEqual(last, anchor))
        highlightObjectListSelection();
}

void handleObjectListViewMousePress()
{
    if (gPreviewDragBusy || gObjectListViewWindow == kNoWindow)
        return;
    gPreviewDragBusy = 1;
    int32_t x0 = packedPointX(sPressPoint), y0 = packedPointY(sPressPoint);
    if (isKeyDown(kKeyRightButton))
        panPreviewByDrag(x0, y0);
    else
        rotatePreviewByDrag(x0, y0);
    setArrowCursor();
    gPreviewDragBusy = 0;
}

// ==== The panel procedure =======================================================================

// The panel's messages: the zoom trackbar's scrolls, presses on the preview and the repaint
// of the preview here; everything else goes to the shared panel procedure.
intptr_t objectListPanelProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (gQuietUpdate)
        return 0;
    switch (message) {
    case kMsgHScroll:
        if ((WindowHandle)lParam == gObjectListTrackbar && gObjectListTrackbar != kNoWindow &&
            platLowWord((intptr_t)wParam) != kSbEndScroll)
            applyObjectListPreviewZoom();
        return 1;
    case kMsgLButtonDown:
    case kMsgRButtonDown:
    case kMsgLButtonDblClk: // a second press soon after the first is a press all the same
    case kMsgRButtonDblClk: {
        routePanelMessage(dialog, message, wParam, lParam);
        makePackedPoint((int16_t)platLowWord(lParam), (int16_t)platHighWord(lParam), &sPressPoint);
        handleObjectListViewMousePress();
        return 1;
    }
    case kMsgPaint:
        platDefDialogProc(dialog, message, wParam, lParam);
        highlightObjectListSelection();
        return 1;
    default:
        return routePanelMessage(dialog, message, wParam, lParam);
    }
}

// ==== Buttons of the list files and the help dialogs ============================================

void saveReservationList()
{
    runService(gSaveObjectListFileSlot);
}

void readReservationList()
{
    runService(gReadObjectListFileSlot);
}

static const PlatDialogItem kHelpItems[] = {
    {kClassStatic, 9999, nullptr, kSsLeft, 5, 4, 250, 12},
    {kClassStatic, 2, "", kSsLeft, 5, 20, 250, 120},
    {kClassButton, 1, "Close", kBsDefPushButton | kWsTabStop, 105, 146, 50, 14},
};

static const PlatDialogTemplate kHelpTemplates[] = {
    {372, kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame, "Help for Object List Function", nullptr, 8, 260, 166,
     kHelpItems, 3},
    {373, kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame, "Help for Object List File", nullptr, 8, 260, 166,
     kHelpItems, 3},
};

// The help texts shown in place of the help pictures.
static const char* helpText(int16_t templateId)
{
    if (templateId == 373)
        return "Save reservation list writes the reserved objects of the listed kind to an object "
               "list file; Read reservation list reserves the objects a file names.";
    return "Pick a line to select its object; double click to open its information. Reserve "
           "Selection marks the selected objects with +, Clear Reservation removes the mark and "
           "Apply Reservation selects every reserved object.";
}

// "Close" (id 1) ends the help dialog.
static intptr_t objectListHelpProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t)
{
    if (message == kMsgCommand && platLowWord((intptr_t)wParam) == 1) {
        platEndDialog(dialog, 1);
        return 1;
    }
    return 0;
}

void runObjectListHelp(int16_t templateId)
{
    static bool registered = false;
    if (!registered) {
        platRegisterDialogTemplates(kHelpTemplates, 2);
        registered = true;
    }
    WindowHandle panel = gObjectListViewWindow;
    hideWindow(panel);
    static int16_t sShownTemplate = 0;
    sShownTemplate = templateId;
    platDialogBox(templateId, gFrameWindow,
                  [](WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam) -> intptr_t {
                      if (message == kMsgInitDialog) {
                          setDialogItemText(dialog, 2, helpText(sShownTemplate));
                          return 1;
                      }
                      return objectListHelpProc(dialog, message, wParam, lParam);
                  },
                  0);
    if (panel != kNoWindow && panel == gObjectListViewWindow) {
        platShowWindow(panel, kSwShowNa);
        refreshWindow(panel);
    }
}
