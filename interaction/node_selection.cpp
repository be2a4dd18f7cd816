// The node selection mode: its set-up, press step and end, the typed node number and Undo
// and Redo of the selection. A node's selection mark is its mark2; its use count tells
// whether it belongs to something shown (only such nodes can be selected); mark3 is the
// work mark that Undo leaves for Redo.
#include "interaction/node_selection.h"

#include "core/defaults.h"
#include "core/tables.h"
#include "core/services.h"
#include "interaction/edit_mode.h"
#include "interaction/selection_state.h"
#include "model/mesh_objects.h"
#include "view/projection.h"
#include "shell/windows.h"
#include "shell/shell.h"
#include "view/view_redraw.h"

const int16_t kSelectionStateNodes = 5; // gSelectionState: nodes are being selected

void beginNodeSelectMode()
{
    runEditModeService(kSelectViewFrameForMode, kEditModeSelectNode);
    eraseViewOverlays();
    clearAllSelectionMarks();
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->index = i;
    countNodeUsage(1);
    gSelectionState = kSelectionStateNodes;
    gNumberStepDirection = 0;
    suppressGrid(1); // selection works without the drawing grid
    if (!isEducationalViewActive())
        for (int i = 0; i < gNodeCount; i++)
            projectPointToWindowXYZ(gNodeTable[i]->pos, gNodeTable[i]->screen, 2);
    refreshEditMenuForSelection(); // Select All follows the objects of the mode
}

bool anyNodeSelected()
{
    for (int i = 0; i < gNodeCount; i++)
        if (gNodeTable[i]->mark2 == 1)
            return true;
    return false;
}

// The box of a press: every node inside the dragged rectangle goes through the selection
// rule (with Shift held a selected node inside is unselected).
static void selectNodesInBox()
{
    for (int i = 0; i < gNodeCount; i++)
        if (isNodeInRubberBand(gNodeTable[i]))
            toggleNodeSelection(gNodeTable[i]);
}

bool clickNodeSelectMode()
{
    if (isFileDialogUp())
        return false;
    gLastOperationCode = gEditMode;
    if (!isKeyDown(kKeyShift))
        clearNodeSelection();
    markNodesOfShownMeshes();
    NodeRecord* node = pickNodeAtCursor();
    if (node != nullptr)
        toggleNodeSelection(node);
    // A press on a node with no node window open may still become a box.
    if (dragRubberBandRect())
        selectNodesInBox();
    drawSelectedNodeMarkers(true);
    bool any = anyNodeSelected();
    gUndoAvailable = any ? 1 : 0;
    updatePickedNodeNumber();
    redrawInputPanelValues();
    return any;
}

void endNodeSelectMode()
{
    gEditMode = kEditModeNone;
    clearInputPanels();
    clearNodeSelectionAndErase();
}

void clearNodeSelectionAndErase()
{
    eraseViewOverlays();
    clearNodeSelection();
}

void selectNodeByNumber(int32_t n)
{
    if (!isKeyDown(kKeyShift))
        clearNodeSelection();
    if (n < 1 || n > gNodeCount) {
        showNotice("Invalid node number!");
        gTypedObjectNumber = 0;
        redrawInputPanelValues();
    } else {
        markNodesOfShownMeshes();
        toggleNodeSelection(gNodeTable[n - 1]);
    }
    drawSelectedNodeMarkers(true);
    updatePickedNodeNumber();
    redrawInputPanelValues();
}

void undoNodeSelection()
{
    eraseViewOverlays();
    for (int i = 0; i < gNodeCount; i++) {
        NodeRecord* node = gNodeTable[i];
        if (node->mark2 == 1) {
            node->mark3 = 0;
            node->mark2 = 0;
        } else {
            node->mark3 = 1;
        }
    }
}

void redoNodeSelection()
{
    eraseViewOverlays();
    for (int i = 0; i < gNodeCount; i++)
        if (gNodeTable[i]->mark3 == 0)
            gNodeTable[i]->mark2 = 1;
    drawSelectedNodeMarkers(false);
}
