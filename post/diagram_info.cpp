// The Diagram Info panel (dialog 351): opening, filling, its controls, stepping through the
// overlapped curves and closing. Opened by the curve and line-element selection modes while
// member diagrams are shown; controls come back through the tool-window router; the
// keyboard's Up and Down reach stepDiagramInfoCurve through its service slot.
//
// Design notes: the member is gDiagramInfoCurve in the curve selection mode (11), else
// gDiagramInfoElement; the sampling position is kept both as a ratio and as a length, and a
// typed position outside the member only shows the out-of-range picture (control 16),
// keeping the values shown. The four diagram display settings switched by the opener are
// saved once per opening and put back by the close.
#include "post/diagram_info.h"

#include <cmath>
#include <cstdio>

#include "core/defaults.h"
#include "core/tables.h"
#include "core/vector_math.h"
#include "interaction/edit_mode.h"
#include "interaction/selection_state.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/message.h"
#include "platform/static_control.h"
#include "post/member_diagrams.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/drawing_primitives.h"
#include "view/projection.h"
#include "view/view_redraw.h"

// ==== Globals ==================================================================================

WindowHandle gDiagramInfoPanel = kNoWindow;     // closed
CurveRecord* gDiagramInfoCurve = nullptr;       // no member
ElementRecord* gDiagramInfoElement = nullptr;   // no member
double gDiagramSampleLength = 0.0;              // member start
double gDiagramSampleRatio = 0.5;               // member middle
double gDiagramMemberLength = 0.0;              // no member
uint8_t gDiagramSampleByRatio = 0;              // the length is typed
int32_t gDiagramTypedNumber = 0;                // nothing typed
CurveRecord* gOverlappedCurves[kOverlappedCurveSlots] = {}; // none
int16_t gOverlappedCurveCount = 0;              // none
PackedPoint gDiagramProbePoint = 0;             // window origin
uint8_t gDiagramNumberNoticeShown = 0;          // not shown this run
double gDiagramInfoValues[3] = {0.0, 0.0, 0.0}; // nothing evaluated

static PanelPlacement sDiagramInfoPlacement = {-1, -1}; // the panel's own placement: top right of the view at first
static uint8_t sSavedSettings[4] = {};                  // the four display settings before the opener switched them

const int16_t kPickTolerancePixels = 5; // window pixels within which a curve passes the probe point

// Control ids of dialog 351.
enum DiagramInfoControl : int16_t {
    kDiNodeFirst = 6, kDiNodeLast = 7, kDiNumber = 8, kDiNumberLabel = 9, kDiLength = 10,
    kDiByLength = 11, kDiLengthField = 12, kDiByRatio = 13, kDiRatioField = 14,
    kDiPicture = 15, kDiOutOfRange = 16, kDiTitle = 17, kDiValue1 = 18, kDiValue2 = 19,
    kDiValue3 = 20, kDiFirstOverlapped = 21, kDiLastOverlapped = 41, kDiApplyNumber = 42,
};

// ==== Template ==================================================================================

// Laid out in dialog units: the member lines, the sampling position, the diagram title and
// values, then the overlapped curves in three columns of seven.
#define DI_STATIC(id, text, x, y, w) {kClassStatic, id, text, kSsLeft, x, y, w, 10}
#define DI_OVERLAPPED(i) DI_STATIC(kDiFirstOverlapped + (i), "", 5 + ((i) / 7) * 45, 134 + ((i) % 7) * 10, 40)
static const PlatDialogItem kDiagramInfoItems[] = {
    DI_STATIC(kDiNumberLabel, "Element No.", 5, 7, 45),
    {kClassEdit, kDiNumber, "", kEsAutoHScroll | kWsBorder | kWsTabStop, 52, 5, 45, 12},
    {kClassButton, kDiApplyNumber, "<<", kBsPushButton | kWsTabStop, 100, 5, 25, 12},
    DI_STATIC(kDiNodeFirst, "Node", 5, 22, 65), DI_STATIC(kDiNodeLast, "Node", 75, 22, 65),
    DI_STATIC(kDiPicture, "|--------|", 5, 34, 60), DI_STATIC(kDiOutOfRange, "Out of range", 70, 34, 70),
    DI_STATIC(kDiLength, "L=", 5, 46, 140),
    {kClassButton, kDiByLength, "By length", kBsAutoRadioButton | kWsGroup | kWsTabStop, 5, 58, 50, 10},
    {kClassEdit, kDiLengthField, "", kEsAutoHScroll | kWsBorder | kWsTabStop, 60, 57, 70, 12},
    {kClassButton, kDiByRatio, "By ratio", kBsAutoRadioButton | kWsTabStop, 5, 72, 50, 10},
    {kClassEdit, kDiRatioField, "", kEsAutoHScroll | kWsBorder | kWsTabStop, 60, 71, 70, 12},
    DI_STATIC(kDiTitle, "", 5, 88, 140), DI_STATIC(kDiValue1, "", 5, 100, 140),
    DI_STATIC(kDiValue2, "", 5, 110, 140), DI_STATIC(kDiValue3, "", 5, 120, 140),
    DI_OVERLAPPED(0), DI_OVERLAPPED(1), DI_OVERLAPPED(2), DI_OVERLAPPED(3), DI_OVERLAPPED(4),
    DI_OVERLAPPED(5), DI_OVERLAPPED(6), DI_OVERLAPPED(7), DI_OVERLAPPED(8), DI_OVERLAPPED(9),
    DI_OVERLAPPED(10), DI_OVERLAPPED(11), DI_OVERLAPPED(12), DI_OVERLAPPED(13), DI_OVERLAPPED(14),
    DI_OVERLAPPED(15), DI_OVERLAPPED(16), DI_OVERLAPPED(17), DI_OVERLAPPED(18), DI_OVERLAPPED(19),
    DI_OVERLAPPED(20),
};
static const PlatDialogTemplate kDiagramInfoTemplates[] = {
    {kDiagramInfoTemplate, kWsPopup | kWsCaption | kWsSysMenu, "Diagram Info", nullptr, 8, 150, 208, kDiagramInfoItems,
     (int)(sizeof(kDiagramInfoItems) / sizeof(kDiagramInfoItems[0]))},
};

// ==== Members ===================================================================================

// True in the curve selection mode (the member is a curve).
static bool isCurveMode()
{
    return gEditMode == kEditModeSelectCurve;
}

// The 1-based table number of a curve chain, 0 when it is not in the table.
static int32_t curveNumberOf(const CurveRecord* curve)
{
    for (int i = 0; i < gCurveCount; i++)
        if (gCurveTable[i] == curve)
            return i + 1;
    return 0;
}

// The 1-based table number of an element, 0 when it is not in the table.
static int32_t elementNumberOf(const ElementRecord* element)
{
    for (int i = 0; i < gElementCount; i++)
        if (gElementTable && gElementTable[i] == element)
            return i + 1;
    return 0;
}

// The first element of a chain, walking its segments; null when it has none.
static ElementRecord* firstElementOfCurve(const CurveRecord* curve)
{
    for (const CurveRecord* s = curve; s; s = s->next)
        if (s->elementCount > 0 && s->elements[0])
            return s->elements[0];
    return nullptr;
}

// The elements of a chain in order.
static int countCurveElements(const CurveRecord* curve)
{
    int n = 0;
    for (const CurveRecord* s = curve; s; s = s->next)
        n += s->elementCount;
    return n;
}

// The n-th element (0-based) of a chain in order, null past its end.
static ElementRecord* curveElementAt(const CurveRecord* curve, int n)
{
    for (const CurveRecord* s = curve; s; s = s->next) {
        if (n < s->elementCount)
            return s->elements[n];
        n -= s->elementCount;
    }
    return nullptr;
}

// Distance of element's first two nodes.
static double elementLength(const ElementRecord* element)
{
    if (!element || element->nodeCount < 2 || !element->nodes[0] || !element->nodes[1])
        return 0.0;
    return pointDistance(element->nodes[0]->pos, element->nodes[1]->pos);
}

// ==== Overlapped curves ============================================================================

// Distance in pixels from p to the segment a-b.
static double pixelDistanceToSegment(const double p[2], const int32_t a[2], const int32_t b[2])
{
    double dx = b[0] - a[0], dy = b[1] - a[1];
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0.0 ? ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / len2 : 0.0;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    double ex = a[0] + t * dx - p[0], ey = a[1] + t * dy - p[1];
    return std::sqrt(ex * ex + ey * ey);
}

// True when the chain's node polyline passes within the tolerance of p.
static bool curvePassesPoint(const CurveRecord* curve, const double p[2])
{
    bool havePrevious = false;
    int32_t previous[2] = {0, 0};
    for (const CurveRecord* s = curve; s; s = s->next)
        for (int k = 0; k < s->nodeCount; k++) {
            if (!s->nodes[k])
                continue;
            int32_t w[2];
            projectPointToWindow(s->nodes[k]->pos, w);
            if (havePrevious && pixelDistanceToSegment(p, previous, w) <= kPickTolerancePixels)
                return true;
            previous[0] = w[0];
            previous[1] = w[1];
            havePrevious = true;
        }
    return false;
}

int16_t collectOverlappedCurves(PackedPoint point)
{
    double p[2] = {(double)packedPointX(point), (double)packedPointY(point)};
    gOverlappedCurveCount = 0;
    for (int i = 0; i < gCurveCount && gOverlappedCurveCount < kOverlappedCurveSlots; i++) {
        CurveRecord* curve = gCurveTable[i];
        if (curve && isCurveShown(curve) && curvePassesPoint(curve, p))
            gOverlappedCurves[gOverlappedCurveCount++] = curve;
    }
    return gOverlappedCurveCount;
}

// ==== Values =====================================================================================

// Writes the value lines 18 to 20 from the values.
static void writeValueLines(const double values[3])
{
    char text[64];
    if (gMemberDiagramKind == kDiagramClassDisplacement) {
        std::snprintf(text, sizeof text, "Dx = %g", values[0]);
        setDialogItemText(gDiagramInfoPanel, kDiValue1, text);
        std::snprintf(text, sizeof text, "Dy = %g", values[1]);
        setDialogItemText(gDiagramInfoPanel, kDiValue2, text);
        if (gAnalysisDimension == 3) {
            std::snprintf(text, sizeof text, "Dz = %g", values[2]);
            setDialogItemText(gDiagramInfoPanel, kDiValue3, text);
        } else {
            clearDialogItemText(gDiagramInfoPanel, kDiValue3);
        }
        return;
    }
    std::snprintf(text, sizeof text, "Value = %g", values[0]);
    setDialogItemText(gDiagramInfoPanel, kDiValue1, text);
    clearDialogItemText(gDiagramInfoPanel, kDiValue2);
    clearDialogItemText(gDiagramInfoPanel, kDiValue3);
}

// The number label of a node in red, just below its projection in the main view.
static void drawEndNodeLabel(const NodeRecord* node)
{
    if (!node)
        return;
    int32_t w[2];
    projectPointToWindow(node->pos, w);
    char text[16];
    std::snprintf(text, sizeof text, "%d", node->index + 1);
    drawPortText(w[0] - 4, w[1] + 10, text);
}

// The element and local ratio that hold the sampling position of a curve, with the curve's
// end nodes; false when no element holds it.
static bool locateOnCurve(const CurveRecord* curve, ElementRecord** element, double* ratio)
{
    int count = countCurveElements(curve);
    if (count == 1) {
        *element = curveElementAt(curve, 0);
        *ratio = gDiagramSampleRatio;
        return *element != nullptr;
    }
    double target = curveLength(curve) * gDiagramSampleRatio;
    double walked = 0.0;
    for (int n = 0; n < count; n++) {
        ElementRecord* e = curveElementAt(curve, n);
        double length = elementLength(e);
        if (length <= 1e-15)
            continue;
        if (walked + length >= target) {
            *element = e;
            *ratio = (target - walked) / length;
            return true;
        }
        walked += length;
    }
    return false;
}

bool showDiagramValueAtPosition(double values[3])
{
    values[0] = values[1] = values[2] = 0.0;
    if (gDiagramInfoPanel == kNoWindow)
        return false;
    ElementRecord* element = nullptr;
    double ratio = gDiagramSampleRatio;
    const NodeRecord* ends[2] = {nullptr, nullptr};
    if (isCurveMode()) {
        if (!gDiagramInfoCurve || !locateOnCurve(gDiagramInfoCurve, &element, &ratio))
            return false;
        ends[0] = gDiagramInfoCurve->nodeCount > 0 ? gDiagramInfoCurve->nodes[0] : nullptr;
        ends[1] = lastNodeOfCurveChain(gDiagramInfoCurve);
    } else {
        element = gDiagramInfoElement;
        if (!element || element->nodeCount < 2)
            return false;
        ends[0] = element->nodes[0];
        ends[1] = element->nodes[1];
    }
    describeCurrentDiagramKind();
    evalMemberDiagramAt(element, ratio, values);
    for (int c = 0; c < 3; c++)
        gDiagramInfoValues[c] = values[c];
    writeValueLines(values);
    if (gMainViewWindow != kNoWindow) {
        beginWindowDrawing(gMainViewWindow, 0);
        selectRedPenBrushText();
        drawEndNodeLabel(ends[0]);
        drawEndNodeLabel(ends[1]);
        selectBlackPenBrushText();
        endWindowDrawing();
    }
    return true;
}

// ==== Fill =======================================================================================

// Writes the overlapped curve list (controls 21 to 41) and moves the selection mark to the member.
static void fillOverlappedCurveList()
{
    if (gOverlappedCurveCount > kOverlappedCurveSlots)
        gOverlappedCurveCount = kOverlappedCurveSlots;
    if (gOverlappedCurveCount < 2) {
        for (int id = kDiFirstOverlapped; id <= kDiLastOverlapped; id++)
            setDialogItemText(gDiagramInfoPanel, id, "         ");
        setDialogItemText(gDiagramInfoPanel, 28, "None");
    } else {
        char text[24];
        int i = 0;
        for (; i < gOverlappedCurveCount; i++) {
            CurveRecord* curve = gOverlappedCurves[i];
            const char* format = curve == gDiagramInfoCurve ? "(%d)" : "%d";
            std::snprintf(text, sizeof text, format, curveNumberOf(curve));
            setDialogItemText(gDiagramInfoPanel, kDiFirstOverlapped + i, text);
        }
        for (; kDiFirstOverlapped + i <= kDiLastOverlapped; i++)
            setDialogItemText(gDiagramInfoPanel, kDiFirstOverlapped + i, "        ");
    }
    for (int i = 0; i < gOverlappedCurveCount; i++)
        gOverlappedCurves[i]->selected = 0;
    gDiagramInfoCurve->selected = 1;
}

// Checks the radio of the sampling kind and enables its field.
static void showSampleKind()
{
    setDialogRadioButton(gDiagramInfoPanel, kDiByLength, kDiByRatio, gDiagramSampleByRatio ? kDiByRatio : kDiByLength);
    setDialogCheckBox(gDiagramInfoPanel, kDiByLength, gDiagramSampleByRatio ? 0 : 1);
    setDialogCheckBox(gDiagramInfoPanel, kDiByRatio, gDiagramSampleByRatio ? 1 : 0);
    if (gDiagramSampleByRatio) {
        disableDialogItem(gDiagramInfoPanel, kDiLengthField);
        enableDialogItem(gDiagramInfoPanel, kDiRatioField);
    } else {
        enableDialogItem(gDiagramInfoPanel, kDiLengthField);
        disableDialogItem(gDiagramInfoPanel, kDiRatioField);
    }
}

// The member's number, end nodes and length into the panel; false without a member.
static bool fillMemberLines()
{
    const NodeRecord* ends[2] = {nullptr, nullptr};
    double length = 0.0;
    if (isCurveMode()) {
        if (!gDiagramInfoCurve)
            return false;
        collectOverlappedCurves(gDiagramProbePoint);
        setDialogItemText(gDiagramInfoPanel, kDiNumberLabel, "Curve No.");
        gDiagramInfoCurve->selected ? enableDialogItem(gDiagramInfoPanel, kDiNumber)
                                    : disableDialogItem(gDiagramInfoPanel, kDiNumber);
        setDialogItemInt(gDiagramInfoPanel, kDiNumber, curveNumberOf(gDiagramInfoCurve));
        ends[0] = gDiagramInfoCurve->nodeCount > 0 ? gDiagramInfoCurve->nodes[0] : nullptr;
        ends[1] = lastNodeOfCurveChain(gDiagramInfoCurve);
        length = curveLength(gDiagramInfoCurve);
    } else {
        ElementRecord* element = gDiagramInfoElement;
        if (!element || element->nodeCount < 2)
            return false;
        element->selected ? enableDialogItem(gDiagramInfoPanel, kDiNumber)
                          : disableDialogItem(gDiagramInfoPanel, kDiNumber);
        setDialogItemInt(gDiagramInfoPanel, kDiNumber, elementNumberOf(element));
        ends[0] = element->nodes[0];
        ends[1] = element->nodes[1];
        length = elementLength(element);
    }
    gDiagramMemberLength = length;
    char text[64];
    for (int k = 0; k < 2; k++) {
        std::snprintf(text, sizeof text, "Node %d", ends[k] ? ends[k]->index + 1 : 0);
        setDialogItemText(gDiagramInfoPanel, kDiNodeFirst + k, text);
    }
    std::snprintf(text, sizeof text, "L= %g", length);
    setDialogItemText(gDiagramInfoPanel, kDiLength, text);
    return true;
}

void fillDiagramInfo()
{
    if (gDiagramInfoPanel == kNoWindow ||
        (gEditMode != kEditModeSelectCurve && gEditMode != kEditModeSelectLineElement))
        return;
    if (!fillMemberLines())
        return;
    if (gDiagramSampleRatio >= 0.0 && gDiagramSampleRatio <= 1.0)
        hideDialogItem(gDiagramInfoPanel, kDiOutOfRange);
    else
        showDialogItem(gDiagramInfoPanel, kDiOutOfRange);
    gDiagramSampleLength = gDiagramSampleRatio * gDiagramMemberLength;
    char text[64];
    std::snprintf(text, sizeof text, "%g", gDiagramSampleLength);
    setDialogItemText(gDiagramInfoPanel, kDiLengthField, text);
    std::snprintf(text, sizeof text, "%g", gDiagramSampleRatio);
    setDialogItemText(gDiagramInfoPanel, kDiRatioField, text);
    showSampleKind();
    describeCurrentDiagramKind();
    setDialogItemText(gDiagramInfoPanel, kDiTitle, gMemberDiagramTitle);
    double values[3];
    if (showDiagramValueAtPosition(values))
        writeValueLines(values);
    if (isCurveMode())
        fillOverlappedCurveList();
    redrawModelView(-1, 0, 0);
}

// ==== Open and close ================================================================================

// Saves the four display settings and switches them for the panel.
static void switchDiagramSettings()
{
    sSavedSettings[0] = gShowDiagramValueAtCursor;
    sSavedSettings[1] = gShowMemberForceSquare;
    sSavedSettings[2] = gAreaFilledDiagram;
    sSavedSettings[3] = gDiagramsOnSelectedOnly;
    gShowDiagramValueAtCursor = 0;
    gShowMemberForceSquare = 0;
    gAreaFilledDiagram = 1;
    gDiagramsOnSelectedOnly = 1;
}

// The element mode has no overlapped curves: the panel keeps its width and ends 10 pixels
// below the last value line.
static void cutPanelBelowValues()
{
    PlatRect panel = {0, 0, 0, 0}, line = {0, 0, 0, 0};
    platGetWindowRect(gDiagramInfoPanel, &panel);
    platGetWindowRect(platGetDlgItem(gDiagramInfoPanel, kDiValue3), &line);
    platMoveWindow(gDiagramInfoPanel, panel.left, panel.top, panel.right - panel.left, line.bottom + 10 - panel.top, 1);
}

// The panel made or raised; true when it was made now.
static bool makeOrRaisePanel()
{
    if (gDiagramInfoPanel != kNoWindow) {
        raiseWindowQuietly(gDiagramInfoPanel);
        return false;
    }
    const PanelPlacement* placement = sDiagramInfoPlacement.x < 0 ? &gPlaceViewTopRight : &sDiagramInfoPlacement;
    gDiagramInfoPanel = openPanelDialog(kDiagramInfoTemplate, "Diagram Info", placement);
    if (gDiagramInfoPanel == kNoWindow)
        return false;
    gCurrentToolPanel = gDiagramInfoPanel;
    gDiagramSampleRatio = 0.5;
    switchDiagramSettings();
    if (!isCurveMode())
        cutPanelBelowValues();
    return true;
}

void openDiagramInfo(void* member)
{
    if (!member)
        return;
    installDiagramInfoPanel();
    if (gCurrentModeId != kModeIdDiagramInfo)
        endCurrentMode(kModeIdDiagramInfo);
    gCurrentModeId = kModeIdDiagramInfo;
    makeOrRaisePanel();
    if (gDiagramInfoPanel == kNoWindow) {
        gCurrentModeId = 0; // no panel: the command does not stay
        return;
    }
    gUndoAvailable = 0;
    gDiagramSampleByRatio = 0;
    if (isCurveMode()) {
        gDiagramInfoCurve = (CurveRecord*)member;
        int32_t number = curveNumberOf(gDiagramInfoCurve);
        gDiagramTypedNumber = number;
        int middle = countCurveElements(gDiagramInfoCurve) / 2;
        ElementRecord* e = curveElementAt(gDiagramInfoCurve, middle);
        if (e && e->nodeCount >= 2) {
            double mid[3];
            for (int c = 0; c < 3; c++)
                mid[c] = 0.5 * (e->nodes[0]->pos[c] + e->nodes[1]->pos[c]);
            int32_t w[2];
            projectPointToWindow(mid, w);
            makePackedPoint(w[0], w[1], &gDiagramProbePoint);
        }
    } else {
        gDiagramInfoElement = (ElementRecord*)member;
        gDiagramTypedNumber = elementNumberOf(gDiagramInfoElement);
    }
    fillDiagramInfo();
}

void closeDiagramInfo()
{
    if (gDiagramInfoPanel == kNoWindow)
        return;
    WindowHandle panel = gDiagramInfoPanel;
    PlatRect rect = {0, 0, 0, 0};
    platGetWindowRect(panel, &rect);
    sDiagramInfoPlacement.x = (int16_t)rect.left;
    sDiagramInfoPlacement.y = (int16_t)rect.top;
    gDiagramInfoPanel = kNoWindow;
    if (gCurrentToolPanel == panel)
        gCurrentToolPanel = kNoWindow;
    destroyWindowQuietly(panel);
    presentMainViewBuffer();
    gUndoAvailable = 0;
    gCurrentModeId = 0;
    gShowDiagramValueAtCursor = sSavedSettings[0];
    gShowMemberForceSquare = sSavedSettings[1];
    gAreaFilledDiagram = sSavedSettings[2];
    gDiagramsOnSelectedOnly = sSavedSettings[3];
    redrawModelView(-1, 0, 0);
}

// ==== Controls ======================================================================================

// The typed member number applied (the "<<" button).
static void applyTypedNumber()
{
    if (isCurveMode()) {
        if (gDiagramTypedNumber < 1 || gDiagramTypedNumber > gCurveCount) {
            if (!gDiagramNumberNoticeShown) {
                gDiagramNumberNoticeShown = 1;
                showNotice("Invalid curve number!");
                setDialogItemInt(gDiagramInfoPanel, kDiNumber, curveNumberOf(gDiagramInfoCurve));
            }
            return;
        }
        CurveRecord* curve = gCurveTable[gDiagramTypedNumber - 1];
        ElementRecord* first = firstElementOfCurve(curve);
        if (!first || !isLineElementProp(first, 1))
            return;
        if (gDiagramInfoCurve)
            gDiagramInfoCurve->selected = 0;
        gDiagramInfoCurve = curve;
        curve->selected = 1;
        drawSelectedCurvesHighlight(true);
        ElementRecord* middle = curveElementAt(curve, countCurveElements(curve) / 2);
        if (middle && middle->nodeCount >= 2) {
            double mid[3];
            for (int c = 0; c < 3; c++)
                mid[c] = 0.5 * (middle->nodes[0]->pos[c] + middle->nodes[1]->pos[c]);
            int32_t w[2];
            projectPointToWindow(mid, w);
            makePackedPoint(w[0], w[1], &gDiagramProbePoint);
        }
    } else {
        if (gDiagramTypedNumber < 1 || gDiagramTypedNumber > gElementCount) {
            if (!gDiagramNumberNoticeShown) {
                gDiagramNumberNoticeShown = 1;
                showNotice("Invalid element changedObjectNumber!");
                setDialogItemInt(gDiagramInfoPanel, kDiNumber, elementNumberOf(gDiagramInfoElement));
            }
            return;
        }
        ElementRecord* element = gElementTable[gDiagramTypedNumber - 1];
        if (!element || !isLineElementProp(element, 1))
            return;
        if (gDiagramInfoElement)
            gDiagramInfoElement->selected = 0;
        gDiagramInfoElement = element;
        element->selected = 1;
        redrawModelView(-1, 0, 0);
    }
    fillDiagramInfo();
}

// A typed sampling length (by length) or ratio (by ratio); out of the member: the picture.
static void applyTypedPosition(bool ratioField)
{
    double value = 0.0;
    if (!getDialogItemNumber(gDiagramInfoPanel, ratioField ? kDiRatioField : kDiLengthField, &value))
        return;
    double high = ratioField ? 1.0 : gDiagramMemberLength;
    if (value < 0.0 || value > high) {
        showDialogItem(gDiagramInfoPanel, kDiOutOfRange);
        return;
    }
    if (ratioField) {
        gDiagramSampleRatio = value;
        gDiagramSampleLength = value * gDiagramMemberLength;
    } else {
        gDiagramSampleLength = value;
        gDiagramSampleRatio = gDiagramMemberLength > 0.0 ? value / gDiagramMemberLength : 0.0;
    }
    hideDialogItem(gDiagramInfoPanel, kDiOutOfRange);
    char text[64];
    std::snprintf(text, sizeof text, "%g", ratioField ? gDiagramSampleLength : gDiagramSampleRatio);
    setDialogItemText(gDiagramInfoPanel, ratioField ? kDiLengthField : kDiRatioField, text);
    double values[3];
    showDiagramValueAtPosition(values);
}

void handleDiagramInfoCommand(int16_t id)
{
    if (gDiagramInfoPanel == kNoWindow)
        return;
    switch (id) {
    case kDiNumber: {
        int32_t number = 0;
        if (getDialogItemInt(gDiagramInfoPanel, kDiNumber, &number))
            gDiagramTypedNumber = number;
        break;
    }
    case kDiApplyNumber: applyTypedNumber(); break;
    case kDiByLength: gDiagramSampleByRatio = 0; showSampleKind(); break;
    case kDiByRatio: gDiagramSampleByRatio = 1; showSampleKind(); break;
    case kDiLengthField: applyTypedPosition(false); break;
    case kDiRatioField: applyTypedPosition(true); break;
    default:
        if (id >= kDiFirstOverlapped && id <= kDiLastOverlapped && isCurveMode() &&
            id - kDiFirstOverlapped < gOverlappedCurveCount) {
            gDiagramInfoCurve = gOverlappedCurves[id - kDiFirstOverlapped];
            fillDiagramInfo();
        }
        break;
    }
}

void applyDiagramInfoNumber(int32_t number)
{
    gDiagramTypedNumber = number;
    handleDiagramInfoCommand(kDiApplyNumber);
}

void stepDiagramInfoCurve(int16_t backwards)
{
    if (gDiagramInfoPanel == kNoWindow || gOverlappedCurveCount < 2)
        return;
    int i = 0;
    while (i < gOverlappedCurveCount && gOverlappedCurves[i] != gDiagramInfoCurve)
        i++;
    if (i == gOverlappedCurveCount)
        return;
    int n = gOverlappedCurveCount;
    i = backwards ? (i + n - 1) % n : (i + 1) % n;
    gDiagramInfoCurve = gOverlappedCurves[i];
    fillDiagramInfo();
}

// The panel's controls from the router: buttons when clicked, fields when changed.
static void routeDiagramInfo(WindowHandle, int16_t id, int16_t notification)
{
    if (gQuietUpdate)
        return;
    bool field = id == kDiNumber || id == kDiLengthField || id == kDiRatioField;
    if (field ? notification == kEnChange : notification == kBnClicked)
        handleDiagramInfoCommand(id);
}

void installDiagramInfoPanel()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    platRegisterDialogTemplates(kDiagramInfoTemplates, 1);
    addToolWindowRoute(&gDiagramInfoPanel, routeDiagramInfo);
    installCommandCleanUp(kModeIdDiagramInfo, [](int16_t) { closeDiagramInfo(); }, 0);
    addPanelCloseRoute(&gDiagramInfoPanel, [](int16_t) { closeDiagramInfo(); }); // its close box
}
