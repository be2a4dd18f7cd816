// The object information panels: Node, Curve, Primitive, Surface, Volume and Element Info.
// Each is a modeless panel made from its template with an opener (the object becomes
// current, the panel's command code is entered, the panel opened or raised and filled), a
// fill routine, a control handler reached through the tool-window router and a close
// routine run when its command ends. Called by the selection modes (object_info_entry.cpp),
// the panels' own controls, the close dispatch and the command clean-ups.
//
// Design notes: the panels write their controls through the quiet helpers of the dialog
// items, so the notifications of a fill never come back to a handler. Number fields give
// the shown object a new number (object_info_numbers.cpp); the Node Info coordinates move
// the node (node_info_moves.cpp). Every refusal is a notice after which the field shows
// the current value again; partial or non-numeric texts are ignored, so typing goes on.
#include "interaction/object_info.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/defaults.h"
#include "core/services.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "interaction/object_info_internal.h"
#include "interaction/object_kinds.h"
#include "interaction/selection_state.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "model/sets.h"
#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/static_control.h"
#include "platform/window.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/view_redraw.h"

// ==== Globals ===============================================================================

WindowHandle gNodeInfoPanel = kNoWindow;
WindowHandle gCurveInfoPanel = kNoWindow;
WindowHandle gPrimitiveInfoPanel = kNoWindow;
WindowHandle gSurfaceInfoPanel = kNoWindow;
WindowHandle gVolumeInfoPanel = kNoWindow;
WindowHandle gElementInfoPanel = kNoWindow;

NodeRecord* gInfoNode = nullptr;
CurveRecord* gInfoCurve = nullptr;
CurveRecord* gInfoPrimitive = nullptr;
SurfaceMeshRecord* gInfoSurfaceMesh = nullptr;
VolumeMeshRecord* gInfoVolumeMesh = nullptr;
ElementRecord* gInfoElement = nullptr;

int32_t gInfoOpeningIndex = 0;
double gInfoOpeningCoords[3] = {0.0, 0.0, 0.0};
int16_t gModeIdBeforeNodeInfo = 0;
int16_t gCurveInfoDivisionCount = 0;
uint8_t gElementNumberNoticeShown = 0; // never cleared during a run
int32_t gInfoRedoIndex = 0;
double gInfoRedoCoords[3] = {0.0, 0.0, 0.0};

// ==== Templates =============================================================================
// Dialog units; the labels stand left of their fields, the information lines span the panel.

static const uint32_t kFieldStyle = kEsAutoHScroll | kWsBorder | kWsTabStop;
static const uint32_t kCheckStyle = kBsCheckBox | kWsTabStop;

static const PlatDialogItem kNodeInfoItems[] = {
    {kClassStatic, 65535, "Node No.", kSsLeft, 6, 8, 40, 10},
    {kClassEdit, 1, "", kFieldStyle, 50, 6, 70, 12},
    {kClassStatic, 65535, "x = ", kSsRight, 6, 24, 40, 10},
    {kClassEdit, 2, "", kFieldStyle, 50, 22, 70, 12},
    {kClassStatic, 65535, "y = ", kSsRight, 6, 40, 40, 10},
    {kClassEdit, 3, "", kFieldStyle, 50, 38, 70, 12},
    {kClassStatic, 65535, "z = ", kSsRight, 6, 56, 40, 10},
    {kClassEdit, 4, "", kFieldStyle, 50, 54, 70, 12},
};

static const PlatDialogItem kCurveInfoItems[] = {
    {kClassStatic, 65535, "Curve No.", kSsLeft, 6, 8, 60, 10},
    {kClassEdit, 1, "", kFieldStyle, 70, 6, 80, 12},
    {kClassStatic, 65535, "Name", kSsLeft, 6, 24, 60, 10},
    {kClassEdit, 3, "", kFieldStyle, 70, 22, 80, 12},
    {kClassStatic, 2, "", kSsLeft, 6, 40, 150, 10},
    {kClassStatic, 65535, "Number of division", kSsLeft, 6, 56, 62, 10},
    {kClassEdit, 4, "", kFieldStyle, 70, 54, 80, 12},
    {kClassStatic, 65535, "Division weight", kSsLeft, 6, 72, 62, 10},
    {kClassEdit, 5, "", kFieldStyle, 70, 70, 36, 12},
    {kClassStatic, 65535, ":", kSsCentre, 106, 72, 8, 10},
    {kClassEdit, 6, "", kFieldStyle, 114, 70, 36, 12},
    {kClassButton, 7, "Hiding disabled", kCheckStyle, 6, 88, 144, 10},
    {kClassButton, 8, "Deleted by surface deletion", kCheckStyle, 6, 102, 144, 10},
};

static const PlatDialogItem kPrimitiveInfoItems[] = {
    {kClassStatic, 65535, "Primitive No.", kSsLeft, 6, 8, 60, 10},
    {kClassEdit, 1, "", kFieldStyle, 70, 6, 80, 12},
    {kClassStatic, 2, "", kSsLeft, 6, 24, 150, 10},
    {kClassStatic, 3, "", kSsLeft, 6, 38, 150, 10},
    {kClassStatic, 4, "", kSsLeft, 6, 52, 150, 10},
};

static const PlatDialogItem kSurfaceInfoItems[] = {
    {kClassStatic, 65535, "Surface No.", kSsLeft, 6, 8, 60, 10},
    {kClassEdit, 1, "", kFieldStyle, 70, 6, 80, 12},
    {kClassStatic, 65535, "Name", kSsLeft, 6, 24, 60, 10},
    {kClassEdit, 6, "", kFieldStyle, 70, 22, 80, 12},
    {kClassStatic, 2, "", kSsLeft, 6, 40, 150, 10},
    {kClassStatic, 3, "", kSsLeft, 6, 54, 150, 10},
    {kClassStatic, 4, "", kSsLeft, 6, 68, 150, 10},
    {kClassStatic, 5, "", kSsLeft, 6, 82, 150, 10},
    {kClassButton, 7, "Hiding disabled", kCheckStyle, 6, 98, 144, 10},
    {kClassButton, 8, "Deleted by volume deletion", kCheckStyle, 6, 112, 144, 10},
};

static const PlatDialogItem kVolumeInfoItems[] = {
    {kClassStatic, 65535, "Volume No.", kSsLeft, 6, 8, 60, 10},
    {kClassEdit, 1, "", kFieldStyle, 70, 6, 80, 12},
    {kClassStatic, 65535, "Name", kSsLeft, 6, 24, 60, 10},
    {kClassEdit, 6, "", kFieldStyle, 70, 22, 80, 12},
    {kClassStatic, 2, "", kSsLeft, 6, 40, 150, 10},
    {kClassStatic, 3, "", kSsLeft, 6, 54, 150, 10},
    {kClassStatic, 4, "", kSsLeft, 6, 68, 150, 10},
    {kClassStatic, 5, "", kSsLeft, 6, 82, 150, 10},
};

// Element Info: the number, three lines and twenty node lines (controls 6 to 25) in two
// columns of ten; the panel is cut to the node lines in use when filled.
#define NODE_LINE(i) {kClassStatic, 5 + (i), "", kSsLeft, 6 + ((i) - 1) / 10 * 76, 68 + ((i) - 1) % 10 * 11, 72, 10}
static const PlatDialogItem kElementInfoItems[] = {
    {kClassStatic, 65535, "Element No.", kSsLeft, 6, 8, 60, 10},
    {kClassEdit, 1, "", kFieldStyle, 70, 6, 80, 12},
    {kClassStatic, 2, "", kSsLeft, 6, 24, 150, 10},
    {kClassStatic, 3, "", kSsLeft, 6, 38, 150, 10},
    {kClassStatic, 4, "", kSsLeft, 6, 52, 150, 10},
    NODE_LINE(1),  NODE_LINE(2),  NODE_LINE(3),  NODE_LINE(4),  NODE_LINE(5),
    NODE_LINE(6),  NODE_LINE(7),  NODE_LINE(8),  NODE_LINE(9),  NODE_LINE(10),
    NODE_LINE(11), NODE_LINE(12), NODE_LINE(13), NODE_LINE(14), NODE_LINE(15),
    NODE_LINE(16), NODE_LINE(17), NODE_LINE(18), NODE_LINE(19), NODE_LINE(20),
};
#undef NODE_LINE

#define ITEMS(list) list, (int)(sizeof list / sizeof list[0])
static const uint32_t kPanelStyle = kWsPopup | kWsCaption | kWsSysMenu | kDsSetFont;
static const PlatDialogTemplate kInfoTemplates[] = {
    {kNodeInfoTemplate, kPanelStyle, "Node Info", nullptr, 8, 128, 74, ITEMS(kNodeInfoItems)},
    {kCurveInfoTemplate, kPanelStyle, "Curve Info", nullptr, 8, 160, 118, ITEMS(kCurveInfoItems)},
    {kPrimitiveInfoTemplate, kPanelStyle, "Primitive Info", nullptr, 8, 160, 68, ITEMS(kPrimitiveInfoItems)},
    {kSurfaceInfoTemplate, kPanelStyle, "Surface Info", nullptr, 8, 160, 128, ITEMS(kSurfaceInfoItems)},
    {kVolumeInfoTemplate, kPanelStyle, "Volume Info", nullptr, 8, 160, 98, ITEMS(kVolumeInfoItems)},
    {kElementInfoTemplate, kPanelStyle, "Element Info", nullptr, 8, 160, 182, ITEMS(kElementInfoItems)},
};
#undef ITEMS

void registerObjectInfoTemplates()
{
    platRegisterDialogTemplates(kInfoTemplates, (int)(sizeof kInfoTemplates / sizeof kInfoTemplates[0]));
}

// ==== Common steps ==========================================================================

// Opener step 2: the panel's command code, ending the command before it.
static void enterInfoCommand(int16_t code)
{
    if (gCurrentModeId == code)
        return;
    endCurrentMode(code);
    gCurrentModeId = code;
}

// Opener step 3: raises the open panel, or makes it and keeps it as the current tool panel.
static void openOrRaisePanel(WindowHandle* panel, int16_t templateId, const char* title)
{
    if (*panel != kNoWindow) {
        platBringWindowToTop(*panel);
        return;
    }
    *panel = openPanelDialog(templateId, title, &gPlaceViewTopRight);
    gCurrentToolPanel = *panel;
}

// The common close steps; the caller then sets the command code it leaves.
static void closeInfoPanel(WindowHandle* panel)
{
    if (*panel != kNoWindow) {
        WindowHandle closing = *panel;
        *panel = kNoWindow;
        if (gCurrentToolPanel == closing)
            gCurrentToolPanel = kNoWindow;
        destroyWindowQuietly(closing);
    }
    if (gDrawTarget == kDrawTargetBuffer)
        presentMainViewBuffer();
    gUndoAvailable = 0;
}

// Opener steps 2 and 3 together, with undo of earlier edits given up.
static void beginInfoPanel(int16_t code, WindowHandle* panel, int16_t templateId, const char* title)
{
    enterInfoCommand(code);
    openOrRaisePanel(panel, templateId, title);
    gUndoAvailable = 0;
}

// The close of a panel whose command leaves no command running.
static void closeInfoPanelLeavingCommand(WindowHandle* panel)
{
    closeInfoPanel(panel);
    gCurrentModeId = 0;
}

// A flag byte whose box shows it cleared (checked: 0): flipped and shown again.
static void toggleClearedFlagBox(WindowHandle panel, int32_t item, uint8_t* flag)
{
    *flag = *flag ? 0 : 1;
    setDialogCheckBox(panel, item, *flag == 0);
}

static void setItemEnabled(WindowHandle panel, int32_t item, bool enabled)
{
    if (enabled)
        enableDialogItem(panel, item);
    else
        disableDialogItem(panel, item);
}

// Writes a real with "%g"; values nearer 0 than 1e-15 as 0.
static void setItemCoordinate(WindowHandle panel, int32_t item, double value)
{
    setDialogItemNumber(panel, item, std::fabs(value) < 1e-15 ? 0.0 : value);
}

void renumberNodeTable()
{
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->index = i;
}

void renumberCurveTable()
{
    for (int i = 0; i < gCurveCount; i++)
        gCurveTable[i]->number = i;
}

void renumberPrimitiveTable()
{
    for (int i = 0; i < gPrimitiveCount; i++)
        gPrimitiveTable[i]->number = i;
}

void renumberSurfaceMeshTable()
{
    for (int i = 0; i < gSurfaceMeshCount; i++)
        gSurfaceMeshTable[i]->tableIndex = (int16_t)i;
}

void renumberVolumeMeshTable()
{
    for (int i = 0; i < gVolumeMeshCount; i++)
        gVolumeMeshTable[i]->tableIndex = (int16_t)i;
}

void renumberElementTable()
{
    for (int i = 0; i < gElementCount; i++)
        if (gElementTable[i])
            gElementTable[i]->number = i;
}

// True when the element lists the node.
static bool elementHoldsNode(const ElementRecord* element, const NodeRecord* node)
{
    for (int k = 0; element && k < element->nodeCount; k++)
        if (element->nodes[k] == node)
            return true;
    return false;
}

// Selects every line, surface and volume element that holds the node and unselects the rest.
static void selectElementsOfNode(const NodeRecord* node)
{
    for (int c = 0; c < gCurveCount; c++)
        for (CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next)
            for (int e = 0; e < segment->elementCount; e++)
                segment->elements[e]->selected = elementHoldsNode(segment->elements[e], node) ? 1 : 0;
    for (int m = 0; m < gSurfaceMeshCount; m++)
        for (int e = 0; e < gSurfaceMeshTable[m]->elementCount; e++) {
            ElementRecord* element = gSurfaceMeshTable[m]->elements[e];
            element->selected = elementHoldsNode(element, node) ? 1 : 0;
        }
    for (int v = 0; v < gVolumeMeshCount; v++)
        for (int e = 0; e < gVolumeMeshTable[v]->elementCount; e++) {
            ElementRecord* element = gVolumeMeshTable[v]->elements[e];
            element->selected = elementHoldsNode(element, node) ? 1 : 0;
        }
}

// The in-volume mark of every surface mesh: set when a volume mesh lists it.
static void markSurfaceMeshesInVolumes()
{
    for (int m = 0; m < gSurfaceMeshCount; m++)
        gSurfaceMeshTable[m]->usedByVolume = 0;
    for (int v = 0; v < gVolumeMeshCount; v++)
        for (int s = 0; s < gVolumeMeshTable[v]->surfaceCount; s++)
            if (gVolumeMeshTable[v]->surfaces[s])
                gVolumeMeshTable[v]->surfaces[s]->usedByVolume = 1;
}

// ==== Node Info =============================================================================

void openNodeInfo(NodeRecord* node)
{
    if (node == nullptr)
        return;
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->mark2 = 0;
    gInfoNode = node;
    node->mark2 = 1;
    if (gCurrentModeId != kModeIdNodeInfo) {
        gModeIdBeforeNodeInfo = gCurrentModeId;
        if (!isEducationalViewActive())
            endCurrentMode(kModeIdNodeInfo);
        gCurrentModeId = kModeIdNodeInfo;
    }
    openOrRaisePanel(&gNodeInfoPanel, kNodeInfoTemplate, "Node Info");
    gUndoAvailable = 0;
    renumberNodeTable();
    gInfoOpeningIndex = node->index;
    for (int k = 0; k < 3; k++)
        gInfoOpeningCoords[k] = k < modelAxisCount() ? node->pos[k] : 0.0;
    selectElementsOfNode(node);
    fillNodeInfo(node);
}

void fillNodeInfo(NodeRecord* node)
{
    if (gNodeInfoPanel == kNoWindow || node == nullptr)
        return;
    platBringWindowToTop(gNodeInfoPanel);
    bool current = node == gInfoNode;
    for (int item = 1; item <= 4; item++)
        setItemEnabled(gNodeInfoPanel, item, current);
    setDialogItemInt(gNodeInfoPanel, 1, node->index + 1);
    for (int k = 0; k < 3; k++)
        setItemCoordinate(gNodeInfoPanel, 2 + k, k < modelAxisCount() ? node->pos[k] : 0.0);
}

void handleNodeInfoCommand(int16_t id)
{
    if (id < 1 || id > 4 || gNodeInfoPanel == kNoWindow || gInfoNode == nullptr)
        return;
    if (isReturnKeyDown(gNodeInfoPanel, id, 0))
        return;
    if (id == 1) {
        applyInfoNumberField(gNodeInfoPanel, kInfoKindNode);
        return;
    }
    double value = 0.0;
    if (!getDialogItemNumber(gNodeInfoPanel, id, &value))
        return; // empty, or outside -1e29..1e29
    if (id - 2 >= modelAxisCount() || value == gInfoNode->pos[id - 2])
        return; // no axis of a plane model, or the value it has
    moveNodeInfoNodeTo(id - 2, value);
}

void closeNodeInfo()
{
    closeInfoPanel(&gNodeInfoPanel);
    gCurrentModeId = gModeIdBeforeNodeInfo;
    saveAndClearElementSelection();
}

// ==== Curve Info ============================================================================

// The division count of a curve: the line elements of all its segments.
static int16_t curveDivisionCount(const CurveRecord* curve)
{
    int count = 0;
    for (const CurveRecord* segment = curve; segment; segment = segment->next)
        count += segment->elementCount;
    return (int16_t)count;
}

void openCurveInfo(CurveRecord* curve)
{
    if (curve == nullptr || toolWindowHandle(kToolWindowLineConstraint) != kNoWindow)
        return;
    gInfoCurve = curve;
    beginInfoPanel(kModeIdCurveInfo, &gCurveInfoPanel, kCurveInfoTemplate, "Curve Info");
    renumberCurveTable();
    gInfoOpeningIndex = curve->number;
    markCurvesUsedByMeshes();
    fillCurveInfo(curve, 1);
}

void fillCurveInfo(CurveRecord* curve, uint8_t bringToFront)
{
    WindowHandle panel = gCurveInfoPanel;
    if (panel == kNoWindow || curve == nullptr)
        return;
    if (bringToFront)
        platBringWindowToTop(panel);
    setDialogItemInt(panel, 1, curve->number + 1);
    char text[kKindTextSize] = "";
    describeCurveType(curve, text);
    setDialogItemText(panel, 2, text);
    gCurveInfoDivisionCount = curveDivisionCount(curve);
    setDialogItemInt(panel, 4, gCurveInfoDivisionCount);
    bool selected = curve->selected != 0;
    bool meshed = curve->inUse != 0;
    for (int item : {1, 3, 7})
        setItemEnabled(panel, item, selected);
    for (int item : {4, 5, 6})
        setItemEnabled(panel, item, selected && !meshed);
    setItemEnabled(panel, 8, selected && meshed);
    for (int k = 0; k < 2; k++)
        if (curve->scale[k] < 1e-6)
            curve->scale[k] = 1.0;
    setDialogItemText(panel, 3, curve->name);
    setDialogItemNumber(panel, 5, curve->scale[0]);
    setDialogItemNumber(panel, 6, curve->scale[1]);
    setDialogCheckBox(panel, 8, curve->keep == 0);
    setDialogCheckBox(panel, 7, curve->hideEnabled == 0);
}

// Field 4: the division count typed for the curve.
static void applyCurveDivisionField()
{
    int32_t count = 0;
    if (!getDialogItemInt(gCurveInfoPanel, 4, &count))
        return;
    if (count < 0) {
        showNotice("Invalid curve division.");
        setDialogItemInt(gCurveInfoPanel, 4, gCurveInfoDivisionCount);
        return;
    }
    if (count == gCurveInfoDivisionCount)
        return;
    if (count > 0 && !redivideInfoCurve(gInfoCurve, (int16_t)count))
        return; // refused: the count stays as it was
    if (count == 0 && !removeInfoCurveDivisions(gInfoCurve))
        return;
    gCurveInfoDivisionCount = (int16_t)count;
}

// Fields 5 and 6: the first and second division weight.
static void applyCurveWeightField(int16_t id)
{
    double weight = 0.0;
    if (!getDialogItemWholeNumber(gCurveInfoPanel, id, &weight))
        return;
    double* current = &gInfoCurve->scale[id - 5];
    if (weight < 1e-6) {
        showNotice("Invalid weight value. This should be greater than 0");
        setDialogItemNumber(gCurveInfoPanel, id, *current);
        return;
    }
    if (std::fabs(weight - *current) <= 1e-6)
        return;
    double weights[2] = {gInfoCurve->scale[0], gInfoCurve->scale[1]};
    weights[id - 5] = weight;
    setChainDivisionGrading(gInfoCurve, weights[0], weights[1]);
    gDocumentModified = 1;
    if (gCurveInfoDivisionCount > 0)
        redivideInfoCurve(gInfoCurve, gCurveInfoDivisionCount);
}

void handleCurveInfoCommand(int16_t id)
{
    if (id < 1 || id > 8 || gCurveInfoPanel == kNoWindow || gInfoCurve == nullptr)
        return;
    switch (id) {
    case 1: applyInfoNumberField(gCurveInfoPanel, kInfoKindCurve); break;
    case 3:
        if (!isReturnKeyDown(gCurveInfoPanel, id, 0))
            applyInfoNameField(gCurveInfoPanel, 3, gInfoCurve->name);
        break;
    case 4: applyCurveDivisionField(); break;
    case 5: case 6: applyCurveWeightField(id); break;
    case 7:
        toggleClearedFlagBox(gCurveInfoPanel, 7, &gInfoCurve->hideEnabled);
        break;
    case 8:
        toggleClearedFlagBox(gCurveInfoPanel, 8, &gInfoCurve->keep);
        break;
    default: break;
    }
}

void closeCurveInfo()
{
    closeInfoPanelLeavingCommand(&gCurveInfoPanel);
}

// ==== Primitive Info ========================================================================

void openPrimitiveInfo(CurveRecord* primitive)
{
    if (primitive == nullptr)
        return;
    gInfoPrimitive = primitive;
    beginInfoPanel(kModeIdPrimitiveInfo, &gPrimitiveInfoPanel, kPrimitiveInfoTemplate, "Primitive Info");
    renumberPrimitiveTable();
    gInfoOpeningIndex = primitive->number;
    fillPrimitiveInfo(primitive);
}

void fillPrimitiveInfo(CurveRecord* primitive)
{
    WindowHandle panel = gPrimitiveInfoPanel;
    if (panel == kNoWindow || primitive == nullptr)
        return;
    platBringWindowToTop(panel);
    setItemEnabled(panel, 1, primitive->selected != 0);
    setDialogItemInt(panel, 1, primitive->number + 1);
    char text[kKindTextSize] = "";
    describePrimitiveType(primitive, text);
    setDialogItemText(panel, 2, text);
    if (primitive->type == 81 || primitive->type == 85 || primitive->type == 86) {
        char u[kKindTextSize] = "", v[kKindTextSize] = "", line[3 * kKindTextSize];
        formatPrimitiveDegree(primitive->degree, u);
        formatPrimitiveDegree(primitive->degree2, v);
        snprintf(line, sizeof line, "Degree = %s x %s", u, v);
        setDialogItemText(panel, 3, line);
    } else {
        setDialogItemText(panel, 3, " ");
    }
    char boundary[64];
    if (primitive->boundingCount > 0)
        snprintf(boundary, sizeof boundary, "Number of Boundary Curves = %d", primitive->boundingCount);
    else
        snprintf(boundary, sizeof boundary, "Number of Boundary Curves = None");
    setDialogItemText(panel, 4, boundary);
}

void handlePrimitiveInfoCommand(int16_t id)
{
    if (id == 1 && gPrimitiveInfoPanel != kNoWindow && gInfoPrimitive != nullptr)
        applyInfoNumberField(gPrimitiveInfoPanel, kInfoKindPrimitive);
}

void closePrimitiveInfo()
{
    closeInfoPanelLeavingCommand(&gPrimitiveInfoPanel);
}

// ==== Surface Info ==========================================================================

void openSurfaceInfo(SurfaceMeshRecord* surfaceMesh)
{
    if (surfaceMesh == nullptr)
        return;
    gInfoSurfaceMesh = surfaceMesh;
    beginInfoPanel(kModeIdSurfaceInfo, &gSurfaceInfoPanel, kSurfaceInfoTemplate, "Surface Info");
    renumberSurfaceMeshTable();
    gInfoOpeningIndex = surfaceMesh->tableIndex;
    markSurfaceMeshesInVolumes();
    fillSurfaceInfo(surfaceMesh, 1);
}

// Writes "<label> = <count>" into the item.
static void setCountLine(WindowHandle panel, int32_t item, const char* label, int32_t count)
{
    char line[64];
    snprintf(line, sizeof line, "%s= %d", label, count);
    setDialogItemText(panel, item, line);
}

void fillSurfaceInfo(SurfaceMeshRecord* surfaceMesh, uint8_t bringToFront)
{
    WindowHandle panel = gSurfaceInfoPanel;
    if (panel == kNoWindow || surfaceMesh == nullptr)
        return;
    if (bringToFront)
        platBringWindowToTop(panel);
    bool selected = surfaceMesh->selected != 0;
    for (int item : {1, 6, 7})
        setItemEnabled(panel, item, selected);
    setItemEnabled(panel, 8, selected && surfaceMesh->usedByVolume);
    setDialogItemInt(panel, 1, surfaceMesh->tableIndex + 1);
    char text[kKindTextSize] = "";
    describeMeshMethod(surfaceMesh->commandCode, text);
    setDialogItemText(panel, 2, text);
    setCountLine(panel, 3, "Number of Elements ", surfaceMesh->elementCount);
    setCountLine(panel, 4, "Number of Nodes    ", surfaceMesh->nodeCount);
    setCountLine(panel, 5, "Number of Curves   ", surfaceMesh->chainCount);
    setDialogItemText(panel, 6, surfaceMesh->name);
    setDialogCheckBox(panel, 8, surfaceMesh->keep == 0);
    setDialogCheckBox(panel, 7, surfaceMesh->hideEnabled == 0);
}

void handleSurfaceInfoCommand(int16_t id)
{
    SurfaceMeshRecord* mesh = gInfoSurfaceMesh;
    if (gSurfaceInfoPanel == kNoWindow || mesh == nullptr)
        return;
    switch (id) {
    case 1: applyInfoNumberField(gSurfaceInfoPanel, kInfoKindSurfaceMesh); break;
    case 6:
        if (!isReturnKeyDown(gSurfaceInfoPanel, id, 0))
            applyInfoNameField(gSurfaceInfoPanel, 6, mesh->name);
        break;
    case 7:
        toggleClearedFlagBox(gSurfaceInfoPanel, 7, &mesh->hideEnabled);
        break;
    case 8:
        toggleClearedFlagBox(gSurfaceInfoPanel, 8, &mesh->keep);
        break;
    default: break;
    }
}

void closeSurfaceInfo()
{
    closeInfoPanelLeavingCommand(&gSurfaceInfoPanel);
}

// ==== Volume Info ===========================================================================

void openVolumeInfo(VolumeMeshRecord* volumeMesh)
{
    if (volumeMesh == nullptr)
        return;
    gInfoVolumeMesh = volumeMesh;
    beginInfoPanel(kModeIdVolumeInfo, &gVolumeInfoPanel, kVolumeInfoTemplate, "Volume Info");
    renumberVolumeMeshTable();
    gInfoOpeningIndex = volumeMesh->tableIndex;
    // Filled at once here: a panel opened from the selection mode shows its volume before
    // the cursor moves.
    fillVolumeInfo(volumeMesh, 1);
}

void fillVolumeInfo(VolumeMeshRecord* volumeMesh, uint8_t bringToFront)
{
    WindowHandle panel = gVolumeInfoPanel;
    if (panel == kNoWindow || volumeMesh == nullptr)
        return;
    if (bringToFront)
        platBringWindowToTop(panel);
    bool selected = volumeMesh->selected != 0;
    setItemEnabled(panel, 1, selected);
    setItemEnabled(panel, 6, selected);
    setDialogItemInt(panel, 1, volumeMesh->tableIndex + 1);
    char text[kKindTextSize] = "";
    describeMeshMethod(volumeMesh->commandCode, text);
    setDialogItemText(panel, 2, text);
    setCountLine(panel, 3, "Number of Elements ", volumeMesh->elementCount);
    setCountLine(panel, 4, "Number of Nodes    ", volumeMesh->nodeCount);
    setCountLine(panel, 5, "Number of Surfaces ", volumeMesh->surfaceCount);
    setDialogItemText(panel, 6, volumeMesh->name);
}

void handleVolumeInfoCommand(int16_t id)
{
    if (gVolumeInfoPanel == kNoWindow || gInfoVolumeMesh == nullptr)
        return;
    if (id == 1)
        applyInfoNumberField(gVolumeInfoPanel, kInfoKindVolumeMesh);
    else if (id == 6 && !isReturnKeyDown(gVolumeInfoPanel, id, 0))
        applyInfoNameField(gVolumeInfoPanel, 6, gInfoVolumeMesh->name);
}

void closeVolumeInfo()
{
    closeInfoPanelLeavingCommand(&gVolumeInfoPanel);
}

// ==== Element Info ==========================================================================

// The 0-based place of the element in the element table; -1 when it is not listed.
int32_t elementTableIndexOf(const ElementRecord* element)
{
    for (int i = 0; i < gElementCount; i++)
        if (gElementTable[i] == element)
            return i;
    return -1;
}

void openElementInfo(ElementRecord* element)
{
    if (element == nullptr)
        return;
    gInfoElement = element;
    beginInfoPanel(kModeIdElementInfo, &gElementInfoPanel, kElementInfoTemplate, "Element Info");
    renumberNodeTable();
    renumberElementTable();
    for (int i = 0; i < gEmbeddedBarCount; i++)
        if (gEmbeddedBarList[i] && gEmbeddedBarList[i]->lineElement)
            gEmbeddedBarList[i]->lineElement->number = gElementCount + i;
    gInfoOpeningIndex = elementTableIndexOf(element);
    fillElementInfo(element);
}

// Cuts the panel to the node lines in use: the right edge of the last one plus 5, its
// bottom plus 40 (client pixels of the panel).
static void fitElementInfoToNodeLines(int nodeCount)
{
    WindowHandle line = platGetDlgItem(gElementInfoPanel, 5 + (nodeCount < 1 ? 1 : nodeCount));
    WindowHandle widest = platGetDlgItem(gElementInfoPanel, nodeCount > 10 ? 25 : 2);
    PlatRect rect, wide, frame;
    if (!line || !platGetWindowRect(line, &rect) || !platGetWindowRect(widest, &wide) ||
        !platGetWindowRect(gElementInfoPanel, &frame))
        return;
    PlatPoint corner = {rect.right > wide.right ? rect.right : wide.right, rect.bottom};
    platScreenToClient(gElementInfoPanel, &corner);
    PlatRect client = {0, 0, corner.x + 5, corner.y + 40};
    PlatRect outer = client;
    platAdjustWindowRect(&outer, kPanelStyle, 0, 0);
    platMoveWindow(gElementInfoPanel, frame.left, frame.top, outer.right - outer.left, outer.bottom - outer.top, 1);
}

// True when the third axis of the interface element's frame points up: the normal of its
// first face (the first half of its nodes) has a positive z component.
static bool interfaceFrameThirdAxisUp(const ElementRecord* element)
{
    int half = element->nodeCount / 2;
    if (half < 3 || !element->nodes[0] || !element->nodes[1] || !element->nodes[2])
        return false;
    const double* a = element->nodes[0]->pos;
    const double* b = element->nodes[1]->pos;
    const double* c = element->nodes[2]->pos;
    double z = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
    return z > 0.0;
}

// True when the element's node list shows its second half first: interface elements of a
// geotechnical model (surface interfaces with the third frame axis pointing up, volume
// interfaces).
static bool swapsNodeHalves(const ElementRecord* element)
{
    if (!isGeotechnicalRun())
        return false;
    const PropertySet* set = propertySetOfElementAnyStage(element);
    if (set == nullptr)
        return false;
    if (set->elementType == 23)
        return true;
    return set->elementType == 16 && interfaceFrameThirdAxisUp(element);
}

void fillElementInfo(ElementRecord* element)
{
    WindowHandle panel = gElementInfoPanel;
    if (panel == kNoWindow || element == nullptr)
        return;
    platBringWindowToTop(panel);
    setItemEnabled(panel, 1, element->selected != 0);
    setDialogItemInt(panel, 1, elementTableIndexOf(element) + 1);
    char text[kKindTextSize] = "";
    describeElementShape(element->shapeCode, text);
    setDialogItemText(panel, 2, text);
    int n = element->nodeCount > 20 ? 20 : element->nodeCount;
    char line[64];
    snprintf(line, sizeof line, "Number of Nodes = %d", element->nodeCount);
    setDialogItemText(panel, 3, line);
    const PropertySet* set = propertySetOfElement(element);
    if (set != nullptr)
        snprintf(line, sizeof line, "Property Set No. = %d", propertySetNumber(set));
    else
        snprintf(line, sizeof line, "Property not assigned");
    setDialogItemText(panel, 4, line);
    fitElementInfoToNodeLines(n);
    bool swap = swapsNodeHalves(element);
    for (int i = 1; i <= n; i++) {
        int k = i - 1;
        if (swap)
            k = k < n / 2 ? k + n / 2 : k - n / 2;
        snprintf(line, sizeof line, "Node %2d: %d", i, element->nodes[k] ? element->nodes[k]->index + 1 : 0);
        setDialogItemText(panel, 5 + i, line);
        showDialogItem(panel, 5 + i);
    }
    for (int i = n + 1; i <= 20; i++)
        hideDialogItem(panel, 5 + i);
}

void handleElementInfoCommand(int16_t id)
{
    if (id == 1 && gElementInfoPanel != kNoWindow && gInfoElement != nullptr)
        applyInfoNumberField(gElementInfoPanel, kInfoKindElement);
}

void closeElementInfo()
{
    closeInfoPanelLeavingCommand(&gElementInfoPanel);
}
