// The keyboard hook of the user-interface thread: the program's keyboard commands, acted
// on when a key is released, whichever window has the focus (Delete, Tab field cycling,
// Return, Space, Escape, the modifier keys, the arrows, Home and End, F1 to F12).
// Installed once by the frame window when it is created.
#pragma once

#include <cstdint>

#include "platform/message.h"
#include "platform/types.h"

extern HookHandle gKeyboardHook; // the installed keyboard hook; 0 before the frame exists

// Installs keyboardHookProc at the head of the keyboard hook chain (once; a second call
// keeps the first hook), with the routines of the program in the slots below. Returns the
// hook handle, 0 when it could not be installed.
HookHandle installKeyboardHook();

// The hook procedure: (code, virtual key, key data). Acts only on HC_ACTION with bit 31
// of the key data set (a release) whose press was retrieved under the same modal loop. 1
// swallows the key, 0 lets it reach its window without the rest of the chain; anything
// else is the answer of the rest of the chain.
intptr_t keyboardHookProc(int code, uintptr_t virtualKey, intptr_t keyData);

// ---- The keys' own routines --------------------------------------------------------------

// Delete and Backspace in the model view: in region boundary selection the surface meshes
// the selected boundaries bound, in every other mode what Edit > Clear deletes; a deletion
// becomes the last operation (-203) and marks the model modified. True when deleted.
bool deleteSelectedByKey();
// The values read from the coordinate Input box: in the reshape modes the preview of the
// typed offset, otherwise the next defining point of the curve or primitive being drawn.
void applyInputBoxEntry();
// The arrows, Home and End in the drawing modes: the key point the cursor last snapped to
// becomes the input point shown in the fields; true when there was one.
bool copySnapPointToInputPanel();

extern int32_t gSnapshotCount; // view snapshots written in this run (F12)
// F12: writes the main view's client area as a BMP named after the model (up to its first
// dot) with the next number, "beam1.BMP", "beam2.BMP", ... ("1.BMP" untitled), into the
// current folder; a file that cannot be made is told and uses up no number.
void saveViewSnapshotBmp();

// ---- Routines of other subsystems that keys run ------------------------------------------

// Delete and Backspace in the model view: deletes by the edit mode; true when deleted.
typedef bool (*KeyDeleteRoutine)();
// Home, End, Left and Right in the selection modes: the number steps.
typedef void (*KeyStepRoutine)();
enum KeyStepSlot { kKeyStepFirst, kKeyStepLast, kKeyStepPrevious, kKeyStepNext, kKeyStepCount };
// Up and Down in the selection modes: 1 for Up, 0 for Down.
typedef void (*KeyDirectionRoutine)(int16_t up);

// Each replaces the routine of its slot (null empties it); 1, or 0 for a slot out of range.
int installKeyDeleteRoutine(KeyDeleteRoutine routine);
int installKeyStepRoutine(int slot, KeyStepRoutine routine);
// Up and Down without the Diagram Info panel: the selection dialog of the mode.
void installKeySelectDialogRoutine(KeyDirectionRoutine routine);
// Up and Down while the panel whose handle global is given is open: its curve step.
void installKeyDiagramInfoStep(WindowHandle* panelGlobal, KeyDirectionRoutine routine);
