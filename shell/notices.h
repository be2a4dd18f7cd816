// The boxes of the program's one voice towards the user beside showNotice (declared in
// shell/shell.h): the information box, the warning box, the solve status box, and the
// modeless edit note that stands in for the edit questions. Called from every subsystem.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "shell/panel_windows.h"

extern WindowHandle gEditNoteWindow; // the open edit note (dialog 381, 395 or 396); kNoWindow when none

// Edit note dialogs.
const int16_t kPlacedEditNoteDialog = 381;   // note placed by a placement record
const int16_t kEditNoteDialog = 395;         // note with a warning icon
const int16_t kErasedEditNoteDialog = 396;   // note announcing that solved results were erased

// "Notice" box with O.K. and the information icon; returns the box's answer. Not quiet,
// hover tips untouched, never muted.
int showInfoNotice(const char* text);
// "Warning" box with O.K. and the warning icon; returns the box's answer.
int showWarningBox(const char* text);
// "Solve Status" box with O.K. and the information icon, quiet, hover tips removed.
void showSolveStatus(const char* text);

// Opens the modeless note (395 or 396) owned by the main view with line 1 and, when
// given, line 2, placed by the bottom-right rule; nothing when a note is open already.
void openEditNote(int16_t noteId, const char* line1, const char* line2);
// Opens note 381 placed by the placement record (the rules of openPanelDialog without
// the preference and row rules), then by the bottom-right rule; nothing when a note is open.
void openPlacedEditNote(const char* line1, const char* line2, const PanelPlacement* placement);
// Opens note 381 under the property set panel, its right edge on the panel's right edge
// and its top 2 pixels below the panel.
void placeEditNoteBelowPanel(const char* line1, const char* line2);
// Closes the note when one is open (quiet) and puts the hover setting back; then clears
// the interface-curve marks in every case.
void closeEditNote();
// Waits busily for a mouse press with the note handle forgotten meanwhile.
void waitForMouseClickSilently();
// The note's procedure: ignores everything while quiet; a left or right press closes it.
intptr_t editNoteDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                            intptr_t lParam);
