// The Edit menu (menu 402) of the model view: its handler, Undo and Redo of the last
// operation by its code, Clear, Send Behind, Select All, the four "Stick To" snapping
// switches with their check marks, the redo count, and the item states refreshed when the
// menu opens. Called by the menu dispatcher, the menu states and the start-up defaults.
#pragma once

#include <cstdint>

extern int16_t gRedoCount;       // Undo steps that Redo can take back
extern uint8_t gClipboardFilled; // Cut or Copy left objects to paste

// Menu 402's handler: the item at the 1-based position.
void handleEditMenu(int16_t position);
// True when the item at the position runs a command of the program.
bool isEditMenuItemBuilt(int16_t position);

// Undo and Redo of the last operation (gLastOperationCode); Redo only while gRedoCount > 0.
void undoLastOperation();
void redoLastOperation();
// Forgets what Redo could bring back; gRedoCount 0.
void dropRedoData();
// Edit > Clear by the edit mode; true when something was deleted.
bool clearSelectedObjects();
// The selected curves move to the front of the curve table, in their order.
void sendCurvesBehind();
// Each inverts its switch and sets the check mark of its own item.
void toggleStickToGrid();
void toggleStickToCurveEnd();
void toggleStickToNode();
void toggleStickToControlPoint();
// The four Stick To check marks from their switches (the switches are on from start-up).
void checkStickToItems();
// Undo and Redo by the undo state and redo count, Intersect's text by Alt, Send Behind.
void refreshEditMenuState();
