// The node selection mode: its set-up, press step and end, the typed node number and Undo
// and Redo of the selection. A node's selection mark is its mark2; its use count tells
// whether it belongs to something shown (only such nodes can be selected); mark3 is the
// work mark that Undo leaves for Redo.
#include "interaction/node_selection.h"

#include "core/defaults.h"
#include "core/tables.h"
#include "files/file_kinds.h"
#include "geometry/grid_plane_switches.h"
#include "interaction/edit_mode.h"
#include "interaction/object_numbers.h"
#include "interaction/picking.h"
#include "interaction/selection_highlight.h"
#include "interaction/selection_redraw.h"
#include "interaction/selection_state.h"
#include "interaction/typed_object_number.h"
#include "interaction/view_frames.h"
#include "model/predicates.h"
#include "model/rubber_band.h"
#include "model/use_marks.h"
#include "shell/coordinate_panels.h"
#include "shell/points_keys.h"
#include "shell/shell.h"
#include "shell/menu_states.h"
#include "view/model_extents.h"
#include "view/projection.h"

const int16_t kSelectionStateNodes = 5; // gSelectionState: nodes are being selected

void beginNodeSelectMode()
{
    setCoordinatePanelForMode(kEditModeSelectNode);
    eraseViewOverlays();
    clearAllSelectionMarks();
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->index = i;
    countNodeUsage(1);
    gSelectionState = kSelectionStateNodes;
    gNumberStepDirection = 0;
    toggleGridSuppression(1); // selection works without the drawing grid
    if (!isEducationalViewActive())
        for (int i = 0; i < gNodeCount; i++)
            projectPointToWindowXYZ(gNodeTable[i]->pos, gNodeTable[i]->screen, 2);
    updateEditMenuByObjectCount(); // Select All follows the objects of the mode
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
    if (gFileDialogActive)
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
    refreshInputPanelValues();
    return any;
}

void endNodeSelectMode()
{
    gEditMode = kEditModeNone;
    resetInputPanels();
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
        refreshInputPanelValues();
    } else {
        markNodesOfShownMeshes();
        toggleNodeSelection(gNodeTable[n - 1]);
    }
    drawSelectedNodeMarkers(true);
    updatePickedNodeNumber();
    refreshInputPanelValues();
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
