// Where the user reaches the object information panels: the press steps of the selection
// modes (a double click on an object with no tool panel open, or a click while the panel
// of its kind is open; in the node mode a press on the Node Info node drags it), the
// number typed into the palette field, the clean-ups of the selection modes, and Edit >
// Undo and Redo of the Node Info moves. installObjectInfoPanels joins them to the machine,
// wrapping the routines installed before it; it is called by installServices.
#include "interaction/object_info.h"

#include "core/defaults.h"
#include "core/services.h"
#include "core/tables.h"
#include "interaction/curve_selection.h"
#include "interaction/edit_mode.h"
#include "interaction/element_selection.h"
#include "interaction/mesh_selection.h"
#include "interaction/node_selection.h"
#include "interaction/object_info_internal.h"
#include "interaction/selection_state.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "shell/windows.h"

// ==== The one selected object ===============================================================

// The object the palette number names when it is selected; null for none or several.
template <typename Record, typename Selected>
static Record* typedObject(Record** table, int count, Selected isSelected)
{
    int n = (int)gTypedObjectNumber;
    if (n < 1 || n > count || table[n - 1] == nullptr || !isSelected(table[n - 1]))
        return nullptr;
    return table[n - 1];
}

static NodeRecord* typedNode()
{
    return typedObject(gNodeTable, gNodeCount, [](NodeRecord* node) { return node->mark2 == 1; });
}

static CurveRecord* typedCurve()
{
    return typedObject(gCurveTable, gCurveCount, [](CurveRecord* curve) { return curve->selected != 0; });
}

static SurfaceMeshRecord* typedSurfaceMesh()
{
    return typedObject(gSurfaceMeshTable, gSurfaceMeshCount, [](SurfaceMeshRecord* m) { return m->selected != 0; });
}

static VolumeMeshRecord* typedVolumeMesh()
{
    return typedObject(gVolumeMeshTable, gVolumeMeshCount, [](VolumeMeshRecord* v) { return v->selected != 0; });
}

// The only selected element of the element selection mode's kind; null for none or several.
static ElementRecord* onlySelectedElement()
{
    ElementRecord* found = nullptr;
    int count = 0;
    auto visit = [&](ElementRecord* element) {
        if (element && element->selected) {
            found = element;
            count++;
        }
    };
    if (gEditMode == kEditModeSelectLineElement) {
        for (int c = 0; c < gCurveCount; c++)
            for (CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next)
                for (int e = 0; e < segment->elementCount; e++)
                    visit(segment->elements[e]);
    } else if (gEditMode == kEditModeSelectVolumeElement) {
        for (int v = 0; v < gVolumeMeshCount; v++)
            for (int e = 0; e < gVolumeMeshTable[v]->elementCount; e++)
                visit(gVolumeMeshTable[v]->elements[e]);
    } else {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            for (int e = 0; e < gSurfaceMeshTable[m]->elementCount; e++)
                visit(gSurfaceMeshTable[m]->elements[e]);
    }
    return count == 1 ? found : nullptr;
}

// True when the press opens or refreshes the panel: the panel of its kind is open, or the
// press was a double click with no tool panel open.
static bool pressShowsInfo(WindowHandle panel, bool doubleClicked)
{
    return panel != kNoWindow || (doubleClicked && gCurrentToolPanel == kNoWindow);
}

// ==== Press steps of the selection modes ====================================================
// Each runs the routine that was installed in its slot before the panels (the selection
// mode's own step or clean-up, possibly wrapped by another tool window) and adds the panel.

// The routines found in the slots when the panels were installed.
static EditModeRoutine sNodeStep = nullptr, sCurveStep = nullptr, sSurfaceMeshStep = nullptr;
static EditModeRoutine sVolumeMeshStep = nullptr, sElementStep = nullptr;
static EditModeRoutine sNodeEnd = nullptr, sCurveEnd = nullptr, sSurfaceMeshEnd = nullptr;
static EditModeRoutine sVolumeMeshEnd = nullptr, sElementEnd = nullptr;

static void runRoutine(EditModeRoutine routine)
{
    if (routine)
        routine();
}

// Runs a panel wrapper's body. Another tool window may wrap the slot again after the
// panels (a second installation at start-up), so that its chain comes back to the same
// panel wrapper: that inner call runs the mode's own routine (`own`) and nothing else.
static void runWrapper(void (*body)(), void (*own)(), bool* inside)
{
    if (*inside) {
        own();
        return;
    }
    *inside = true;
    body();
    *inside = false;
}

static void stepNodeSelectWithInfoBody()
{
    bool doubleClicked = takeDoubleClick();
    if (gNodeInfoPanel != kNoWindow && dragNodeInfoNode(gInfoNode))
        return; // the press was on the Node Info node: it was dragged
    bool show = pressShowsInfo(gNodeInfoPanel, doubleClicked);
    runRoutine(sNodeStep);
    NodeRecord* node = typedNode();
    if (show && node != nullptr)
        openNodeInfo(node);
}

const int16_t kModeIdDiagramInfo = 511; // the command code of the Diagram Info panel

// True while member diagrams are shown: curves and line elements then open Diagram Info.
static bool membersShowDiagrams()
{
    return gShouldDrawMemberDiagramsSlot && gOpenDiagramInfoSlot && gShouldDrawMemberDiagramsSlot();
}

// The press opens Diagram Info for the member: Diagram Info is open, or a double click
// with no tool panel open. True when it did.
static bool showDiagramInfoFor(void* member, bool doubleClicked)
{
    if (member == nullptr || !membersShowDiagrams())
        return false;
    if (gCurrentModeId == kModeIdDiagramInfo || (doubleClicked && gCurrentToolPanel == kNoWindow))
        gOpenDiagramInfoSlot(member);
    return true;
}

static void stepCurveSelectWithInfoBody()
{
    bool doubleClicked = takeDoubleClick();
    bool show = pressShowsInfo(gCurveInfoPanel, doubleClicked);
    runRoutine(sCurveStep);
    CurveRecord* curve = typedCurve();
    if (gEditMode != kEditModeSelectCurve || showDiagramInfoFor(curve, doubleClicked))
        return;
    if (show && curve != nullptr)
        openCurveInfo(curve);
}

static void stepSurfaceMeshSelectWithInfoBody()
{
    bool doubleClicked = takeDoubleClick();
    bool show = pressShowsInfo(gSurfaceInfoPanel, doubleClicked);
    runRoutine(sSurfaceMeshStep);
    SurfaceMeshRecord* mesh = typedSurfaceMesh();
    if (show && mesh != nullptr)
        openSurfaceInfo(mesh);
}

static void stepVolumeMeshSelectWithInfoBody()
{
    bool doubleClicked = takeDoubleClick();
    bool show = pressShowsInfo(gVolumeInfoPanel, doubleClicked);
    runRoutine(sVolumeMeshStep);
    VolumeMeshRecord* volume = typedVolumeMesh();
    if (show && volume != nullptr)
        openVolumeInfo(volume);
}

static void stepElementSelectWithInfoBody()
{
    bool doubleClicked = takeDoubleClick();
    bool show = pressShowsInfo(gElementInfoPanel, doubleClicked);
    runRoutine(sElementStep);
    ElementRecord* element = onlySelectedElement();
    if (gEditMode == kEditModeSelectLineElement && showDiagramInfoFor(element, doubleClicked))
        return;
    if (show && element != nullptr)
        openElementInfo(element);
}

// ==== Clean-ups of the selection modes ======================================================
// Each mode's own clean-up, then its panel closed (the clean-up of the panel's command may
// have closed it already).

static void endNodeSelectWithInfoBody()
{
    runRoutine(sNodeEnd);
    if (gNodeInfoPanel != kNoWindow)
        closeNodeInfo();
}

static void endCurveSelectWithInfoBody()
{
    runRoutine(sCurveEnd);
    if (gCurveInfoPanel != kNoWindow)
        closeCurveInfo();
}

static void endSurfaceMeshSelectWithInfoBody()
{
    runRoutine(sSurfaceMeshEnd);
    if (gSurfaceInfoPanel != kNoWindow)
        closeSurfaceInfo();
}

static void endVolumeMeshSelectWithInfoBody()
{
    runRoutine(sVolumeMeshEnd);
    if (gVolumeInfoPanel != kNoWindow)
        closeVolumeInfo();
}

static void endElementSelectWithInfoBody()
{
    runRoutine(sElementEnd);
    if (gElementInfoPanel != kNoWindow)
        closeElementInfo();
}

// ---- The wrappers in the slots ----
// Each flag is set while its wrapper's body runs.
static bool sInStepNodeSelectWithInfo = false;
static void stepNodeSelectWithInfo() { runWrapper(stepNodeSelectWithInfoBody, [] { clickNodeSelectMode(); }, &sInStepNodeSelectWithInfo); }
static bool sInStepCurveSelectWithInfo = false;
static void stepCurveSelectWithInfo() { runWrapper(stepCurveSelectWithInfoBody, clickCurveSelectMode, &sInStepCurveSelectWithInfo); }
static bool sInStepSurfaceMeshSelectWithInfo = false;
static void stepSurfaceMeshSelectWithInfo() { runWrapper(stepSurfaceMeshSelectWithInfoBody, clickSurfaceMeshSelectMode, &sInStepSurfaceMeshSelectWithInfo); }
static bool sInStepVolumeMeshSelectWithInfo = false;
static void stepVolumeMeshSelectWithInfo() { runWrapper(stepVolumeMeshSelectWithInfoBody, clickVolumeMeshSelectMode, &sInStepVolumeMeshSelectWithInfo); }
static bool sInStepElementSelectWithInfo = false;
static void stepElementSelectWithInfo() { runWrapper(stepElementSelectWithInfoBody, clickElementSelectMode, &sInStepElementSelectWithInfo); }
static bool sInEndNodeSelectWithInfo = false;
static void endNodeSelectWithInfo() { runWrapper(endNodeSelectWithInfoBody, endNodeSelectMode, &sInEndNodeSelectWithInfo); }
static bool sInEndCurveSelectWithInfo = false;
static void endCurveSelectWithInfo() { runWrapper(endCurveSelectWithInfoBody, endCurveSelectMode, &sInEndCurveSelectWithInfo); }
static bool sInEndSurfaceMeshSelectWithInfo = false;
static void endSurfaceMeshSelectWithInfo() { runWrapper(endSurfaceMeshSelectWithInfoBody, endSurfaceMeshSelectMode, &sInEndSurfaceMeshSelectWithInfo); }
static bool sInEndVolumeMeshSelectWithInfo = false;
static void endVolumeMeshSelectWithInfo() { runWrapper(endVolumeMeshSelectWithInfoBody, endVolumeMeshSelectMode, &sInEndVolumeMeshSelectWithInfo); }
static bool sInEndElementSelectWithInfo = false;
static void endElementSelectWithInfo() { runWrapper(endElementSelectWithInfoBody, endElementSelectMode, &sInEndElementSelectWithInfo); }

// ==== Typed numbers and the Edit menu =======================================================

void showTypedObjectInInfoPanel()
{
    switch (gEditMode) {
    case kEditModeSelectNode:
        if (gNodeInfoPanel != kNoWindow && typedNode())
            openNodeInfo(typedNode());
        break;
    case kEditModeSelectCurve:
        if (gCurveInfoPanel != kNoWindow && typedCurve())
            openCurveInfo(typedCurve());
        break;
    case kEditModeSelectSurfaceMesh:
        if (gSurfaceInfoPanel != kNoWindow && typedSurfaceMesh())
            openSurfaceInfo(typedSurfaceMesh());
        break;
    case kEditModeSelectVolumeMesh:
        if (gVolumeInfoPanel != kNoWindow && typedVolumeMesh())
            openVolumeInfo(typedVolumeMesh());
        break;
    case kEditModeSelectLineElement: case kEditModeSelectSurfaceElement: case kEditModeSelectVolumeElement:
        if (gElementInfoPanel != kNoWindow && onlySelectedElement())
            openElementInfo(onlySelectedElement());
        break;
    default: break;
    }
}

void pickObjectByNumberWithInfo(int32_t n)
{
    pickObjectByNumber(n);
    showTypedObjectInInfoPanel();
    // An open Diagram Info panel takes the typed member too.
    if (gApplyDiagramInfoNumberSlot)
        gApplyDiagramInfoNumberSlot(n);
}

int showListedObjectInfoPanel(int16_t kind, int32_t number, uint8_t open)
{
    if (kind == 1 && number >= 1 && number <= gCurveCount) {
        if (gCurveInfoPanel != kNoWindow || open)
            openCurveInfo(gCurveTable[number - 1]);
        return gCurveInfoPanel != kNoWindow;
    }
    if (kind == 2 && number >= 1 && number <= gSurfaceMeshCount) {
        if (gSurfaceInfoPanel != kNoWindow || open)
            openSurfaceInfo(gSurfaceMeshTable[number - 1]);
        return gSurfaceInfoPanel != kNoWindow;
    }
    if (kind == 3 && number >= 1 && number <= gVolumeMeshCount) {
        if (gVolumeInfoPanel != kNoWindow || open)
            openVolumeInfo(gVolumeMeshTable[number - 1]);
        return gVolumeInfoPanel != kNoWindow;
    }
    return 0;
}

static MenuCommandHandler sEditMenuHandler = nullptr; // the Edit menu's own handler

// Edit > Undo and Redo go to the Node Info moves in the node selection mode while Node
// Info is open; every other item (and those two elsewhere) to the menu's own handler.
static void runEditMenuWithInfo(int16_t menuNumber, int16_t position, uint8_t fromMenu)
{
    if (position == 1 && undoByMode())
        return;
    if (position == 2 && redoByMode())
        return;
    if (sEditMenuHandler)
        sEditMenuHandler(menuNumber, position, fromMenu);
}

// ==== Installation ==========================================================================

// The tool-window route of the six panels: each command to its panel's handler.
static void routeInfoPanelCommand(WindowHandle window, int16_t id, int16_t)
{
    if (window == gNodeInfoPanel)
        handleNodeInfoCommand(id);
    else if (window == gCurveInfoPanel)
        handleCurveInfoCommand(id);
    else if (window == gPrimitiveInfoPanel)
        handlePrimitiveInfoCommand(id);
    else if (window == gSurfaceInfoPanel)
        handleSurfaceInfoCommand(id);
    else if (window == gVolumeInfoPanel)
        handleVolumeInfoCommand(id);
    else if (window == gElementInfoPanel)
        handleElementInfoCommand(id);
}

// Puts `wrapper` in the slot and keeps the routine it replaces for the wrapper to call;
// nothing when the wrapper is in the slot already.
static void wrapRoutine(int slot, EditModeRoutine wrapper, EditModeRoutine* previous)
{
    EditModeRoutine current = installedEditModeRoutine(slot);
    if (current == wrapper)
        return;
    *previous = current;
    installEditModeRoutine(slot, wrapper);
}

void installObjectInfoPanels()
{
    registerObjectInfoTemplates();
    addToolWindowRoute(&gNodeInfoPanel, routeInfoPanelCommand);
    addToolWindowRoute(&gCurveInfoPanel, routeInfoPanelCommand);
    addToolWindowRoute(&gPrimitiveInfoPanel, routeInfoPanelCommand);
    addToolWindowRoute(&gSurfaceInfoPanel, routeInfoPanelCommand);
    addToolWindowRoute(&gVolumeInfoPanel, routeInfoPanelCommand);
    addToolWindowRoute(&gElementInfoPanel, routeInfoPanelCommand);
    // The command clean-ups (another command begins) and the close box of each panel.
    installCommandCleanUp(kModeIdNodeInfo, [](int16_t) { closeNodeInfo(); }, 0);
    installCommandCleanUp(kModeIdCurveInfo, [](int16_t) { closeCurveInfo(); }, 0);
    installCommandCleanUp(kModeIdPrimitiveInfo, [](int16_t) { closePrimitiveInfo(); }, 0);
    installCommandCleanUp(kModeIdSurfaceInfo, [](int16_t) { closeSurfaceInfo(); }, 0);
    installCommandCleanUp(kModeIdVolumeInfo, [](int16_t) { closeVolumeInfo(); }, 0);
    installCommandCleanUp(kModeIdElementInfo, [](int16_t) { closeElementInfo(); }, 0);
    addPanelCloseRoute(&gNodeInfoPanel, [](int16_t) { closeNodeInfo(); });
    addPanelCloseRoute(&gCurveInfoPanel, [](int16_t) { closeCurveInfo(); });
    addPanelCloseRoute(&gPrimitiveInfoPanel, [](int16_t) { closePrimitiveInfo(); });
    addPanelCloseRoute(&gSurfaceInfoPanel, [](int16_t) { closeSurfaceInfo(); });
    addPanelCloseRoute(&gVolumeInfoPanel, [](int16_t) { closeVolumeInfo(); });
    addPanelCloseRoute(&gElementInfoPanel, [](int16_t) { closeElementInfo(); });
    // The selection modes' press steps and clean-ups, with the panels.
    wrapRoutine(kStepNodeSelectMode, stepNodeSelectWithInfo, &sNodeStep);
    wrapRoutine(kStepCurveSelectMode, stepCurveSelectWithInfo, &sCurveStep);
    wrapRoutine(kStepSurfaceMeshSelectMode, stepSurfaceMeshSelectWithInfo, &sSurfaceMeshStep);
    wrapRoutine(kStepVolumeMeshSelectMode, stepVolumeMeshSelectWithInfo, &sVolumeMeshStep);
    wrapRoutine(kStepElementSelectMode, stepElementSelectWithInfo, &sElementStep);
    wrapRoutine(kEndNodeSelectMode, endNodeSelectWithInfo, &sNodeEnd);
    wrapRoutine(kEndCurveSelectMode, endCurveSelectWithInfo, &sCurveEnd);
    wrapRoutine(kEndSurfaceMeshSelectMode, endSurfaceMeshSelectWithInfo, &sSurfaceMeshEnd);
    wrapRoutine(kEndVolumeMeshSelectMode, endVolumeMeshSelectWithInfo, &sVolumeMeshEnd);
    wrapRoutine(kEndElementSelectMode, endElementSelectWithInfo, &sElementEnd);
    // Edit > Undo and Redo of the Node Info moves.
    MenuCommandHandler previous = setMenuCommandHandler(kMenuEdit, runEditMenuWithInfo);
    if (previous != runEditMenuWithInfo)
        sEditMenuHandler = previous;
}
