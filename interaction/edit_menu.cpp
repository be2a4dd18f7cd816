// The Edit menu of the model view: the handler by item position, Undo and Redo through one
// table keyed by the last-operation code, Clear by the edit mode, Send Behind, Select All,
// the four Stick To switches and the item states refreshed when the menu opens.
//
// Design notes: every undoable operation leaves its code in gLastOperationCode and sets
// gUndoAvailable; this file only dispatches on them, the actions belong to the subsystems
// that own the objects. Rows whose actions are not in the program only clear the undo flag
// where the operation's own Undo would have; the items whose commands are missing (Cut,
// Copy, Paste, the linking, intersection and projection commands, Preferences) are left
// out of isEditMenuItemBuilt, so the menu states grey them.
#include "interaction/edit_mode.h"

#include "core/services.h"
#include "core/tables.h"
#include "view/view_state.h"
#include "interaction/curve_selection.h"
#include "interaction/node_selection.h"
#include "interaction/selection_state.h"
#include "model/mesh_objects.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/view_redraw.h"

int16_t gRedoCount = 0;       // no Undo to take back at start-up
uint8_t gClipboardFilled = 0; // nothing cut or copied yet

const int16_t kEditMenu = 402;          // the Edit menu's number
const int16_t kOpDeleteObjects = -203;  // Cut or Clear deleted objects

// Item positions of menu 402.
const int16_t kItemUndo = 1, kItemRedo = 2, kItemClear = 7, kItemIntersect = 13;
const int16_t kItemSendBehind = 18, kItemSelectAll = 22, kItemStickToGrid = 24;
const int16_t kItemStickToCurveEnd = 25, kItemStickToNode = 26, kItemStickToControlPoint = 27;

static MenuHandle editMenu()
{
    return getMenuHandle(kEditMenu);
}

bool isEditMenuItemBuilt(int16_t position)
{
    switch (position) {
    case kItemUndo: case kItemRedo: case kItemClear: case kItemSendBehind: case kItemSelectAll:
    case kItemStickToGrid: case kItemStickToCurveEnd: case kItemStickToNode: case kItemStickToControlPoint:
        return true;
    default:
        return false;
    }
}

// ==== Undo and Redo =========================================================================

// The kinds of operation the undo table tells apart by code.
enum UndoKind {
    kUndoNothing,        // no row: nothing happens
    kUndoDrawing,        // a curve drawing mode's step
    kUndoNodeSelection,  // a node selection step (mode 10)
    kUndoCurveSelection, // a curve selection step (modes 11, 91)
    kUndoSelection,      // another selection step: its own undo is not in the program; the flag clears
    kUndoSurfaceMeshes,  // a mesh command whose result is surface meshes
    kUndoVolumeMeshes,   // a mesh command whose result is volume meshes
    kUndoDeletion,       // Cut or Clear
};

static UndoKind undoKindOfCode(int16_t code)
{
    if ((code >= 1 && code <= 5) || code == -51)
        return kUndoDrawing;
    if (code == 10)
        return kUndoNodeSelection;
    if (code == 11 || code == 91)
        return kUndoCurveSelection;
    if (code >= 12 && code <= 18)
        return kUndoSelection;
    switch (code) {
    case -250: case -245: case -239: case -238: case -234: case -232:
    case -226: case -225: case -224: case -223: case -222: case -221:
        return kUndoSurfaceMeshes;
    case -2401: case -246: case -244: case -243: case -242: case -240: case -235: case -233:
    case -231: case -230: case -229: case -228: case -227:
        return kUndoVolumeMeshes;
    case kOpDeleteObjects:
        return kUndoDeletion;
    default:
        return kUndoNothing;
    }
}

void undoLastOperation()
{
    if (gEditMode == kEditModeMarkContour) {
        gRedoCount++; // the contour marks come with the contour views
        return;
    }
    switch (undoKindOfCode(gLastOperationCode)) {
    case kUndoDrawing:
        takeBackDrawingStep();
        break;
    case kUndoNodeSelection:
        undoNodeSelection();
        break;
    case kUndoCurveSelection:
        undoCurveSelection();
        break;
    case kUndoSelection:
        gUndoAvailable = 0;
        break;
    case kUndoSurfaceMeshes:
        discardMeshesByMode();
        gUndoAvailable = 0;
        break;
    case kUndoVolumeMeshes:
        undoVolumeGeneration();
        gUndoAvailable = 0;
        break;
    case kUndoDeletion:
        if (gSelectionState == kSelectionStateCurves)
            bringBackDeletedCurves();
        else if (gSelectionState == 2)
            refreshMeshViewAfterEdit();
        gUndoAvailable = 0;
        break;
    case kUndoNothing:
        break;
    }
    gRedoCount++;
}

void redoLastOperation()
{
    if (gRedoCount <= 0)
        return;
    gRedoCount--;
    gUndoAvailable = 1;
    if (gEditMode == kEditModeMarkContour)
        return;
    switch (undoKindOfCode(gLastOperationCode)) {
    case kUndoDrawing:
        bringBackDrawingStep();
        break;
    case kUndoNodeSelection:
        redoNodeSelection();
        break;
    case kUndoCurveSelection:
        redoCurveSelection();
        break;
    case kUndoSurfaceMeshes:
        refreshMeshViewAfterEdit();
        break;
    case kUndoVolumeMeshes:
        redoVolumeGeneration();
        break;
    case kUndoDeletion:
        if (gSelectionState == kSelectionStateCurves)
            deleteSelectedCurves(0);
        else if (gSelectionState == 2)
            deleteSurfaceMeshCommand(0);
        else if (gSelectionState == 3)
            deleteVolumeMeshCommand(0);
        break;
    default:
        break;
    }
}

void dropRedoData()
{
    // The drawing modes forget the points and curves a Redo could bring back; the primitive
    // modes (codes 6-9) are not in the program.
    if ((gLastOperationCode >= 1 && gLastOperationCode <= 5) || gLastOperationCode == -51)
        dropDrawingRedo();
    gRedoCount = 0;
}

// The panels that follow an Undo or Redo.
static void refreshAfterUndo()
{
    refreshDrawPanel();
}

// ==== Clear and Send Behind =================================================================

bool clearSelectedObjects()
{
    bool deleted = false;
    if (gCurrentToolPanel == kNoWindow || gCurrentToolPanel == toolWindowHandle(kToolWindowCarving)) {
        switch (gEditMode) {
        case kEditModeDrawLine: case kEditModeDrawCircle: case kEditModeDrawEllipse: case kEditModeDrawCurve: case kEditModeDrawRectangle: case 6: case 7: case 8: case 9:
            undoLastOperation();
            return true;
        case kEditModeSelectCurve: deleted = deleteSelectedCurves(1); break;
        case kEditModeSelectSurfaceMesh: deleted = deleteSurfaceMeshCommand(1) != 0; break;
        case kEditModeSelectVolumeMesh: deleted = deleteVolumeMeshCommand(1) != 0; break;
        default: break;
        }
    }
    if (deleted) {
        gLastOperationCode = kOpDeleteObjects;
        gUndoAvailable = 1;
        gDocumentModified = 1;
    }
    return deleted;
}

void sendCurvesBehind()
{
    int front = 0; // curves before it have been moved
    int i = gCurveCount - 1;
    while (i >= front) {
        CurveRecord* curve = gCurveTable[i];
        if (!curve || !curve->selected) {
            i--;
            continue;
        }
        for (int j = i; j > 0; j--)
            gCurveTable[j] = gCurveTable[j - 1];
        gCurveTable[0] = curve;
        front++; // the same position now holds the curve that stood before it; the
                 // curves found later go in front of those found earlier, so the
                 // moved ones keep their previous order
    }
    gUndoAvailable = 0;
    redrawModelView(kRedrawCurrent, kKeepExtents, kKeepFaces);
}

// ==== Stick To ==============================================================================

static void toggleStickTo(uint8_t* option, int16_t item)
{
    *option = *option ? 0 : 1;
    checkMenuItemAt(editMenu(), item, *option);
}

void toggleStickToGrid() { toggleStickTo(&gStickToGrid, kItemStickToGrid); }
void toggleStickToCurveEnd() { toggleStickTo(&gStickToCurveEnd, kItemStickToCurveEnd); }
void toggleStickToNode() { toggleStickTo(&gStickToNode, kItemStickToNode); }
void toggleStickToControlPoint() { toggleStickTo(&gStickToControlPoint, kItemStickToControlPoint); }

void checkStickToItems()
{
    MenuHandle menu = editMenu();
    checkMenuItemAt(menu, kItemStickToGrid, gStickToGrid);
    checkMenuItemAt(menu, kItemStickToCurveEnd, gStickToCurveEnd);
    checkMenuItemAt(menu, kItemStickToNode, gStickToNode);
    checkMenuItemAt(menu, kItemStickToControlPoint, gStickToControlPoint);
}

// ==== Handler and state =====================================================================

void handleEditMenu(int16_t position)
{
    if (position != kItemUndo && position != kItemRedo && gRedoCount > 0)
        dropRedoData();
    switch (position) {
    case kItemUndo:
        undoLastOperation();
        refreshAfterUndo();
        break;
    case kItemRedo:
        redoLastOperation();
        refreshAfterUndo();
        break;
    case kItemClear: clearSelectedObjects(); break;
    case kItemSendBehind: sendCurvesBehind(); break;
    case kItemSelectAll: selectAllInCurrentMode(); break;
    case kItemStickToGrid: toggleStickToGrid(); break;
    case kItemStickToCurveEnd: toggleStickToCurveEnd(); break;
    case kItemStickToNode: toggleStickToNode(); break;
    case kItemStickToControlPoint: toggleStickToControlPoint(); break;
    default: break; // separators, submenus and commands not in the program
    }
}

void refreshEditMenuState()
{
    MenuHandle menu = editMenu();
    if (gUndoAvailable)
        enableMenuItemAt(menu, kItemUndo);
    else
        disableMenuItemAt(menu, kItemUndo);
    if (gRedoCount > 0)
        enableMenuItemAt(menu, kItemRedo);
    else
        disableMenuItemAt(menu, kItemRedo);
    setMenuItemTextByLanguage(menu, kItemIntersect, isKeyDown(kKeyAlt) ? "Intersect Directly" : "&Intersect",
                              nullptr, nullptr, nullptr);
    if (gEditMode == kEditModeSelectCurve && gSelectionState == kSelectionStateCurves)
        enableMenuItemAt(menu, kItemSendBehind);
    else
        disableMenuItemAt(menu, kItemSendBehind);
    checkStickToItems();
}
