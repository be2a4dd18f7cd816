// Documents: the File menu commands that create, open, save, import, export and close the
// one model document, the save question before unsaved changes are lost, the document
// title, closing everything that belongs to a document, and Quit. Called by the menu
// dispatcher, the frame window, start-up and the model-file services.
#pragma once

#include <cstdint>

#include "shell/shell.h"
#include "shell/file_services.h"

const int16_t kSaveQuestionDialog = 130;

extern uint8_t gSaveAsNewVersion; // File item 8 reads "Save As New Version..." (Alt held as the menu opened) // "Save changes to the" question: Save 1, Cancel 2, Don't Save 3

// ---- Menu handlers (by 1-based item position) --------------------------------------------

void fileMenuCommand(int16_t position);           // File (401)
void greenhouseFileMenuCommand(int16_t position); // File of the greenhouse module (906, 916)
void importMenuCommand(int16_t position);         // File > Import (194)
void saveAsTextMenuCommand(int16_t position);     // File > Save As Text (196)
void switchSessionCommand(int16_t position);      // File > Switch Session (166): 1 the field, 2 "Structure"

// The code with which the File menu item at `position` ends the running command; 0 for
// the items that leave it running.
int16_t fileMenuEndCode(int16_t position);

// ---- Titles and the main view ------------------------------------------------------------

// Shows the document name (or "untitled") as the main view's caption, creating the main
// view when there is none, and the frame caption (the title prefix and the name).
void showDocumentTitle();

// When the main view exists: destroys it, disables the tool palette, sets the frame
// caption to the title prefix alone, forgets the window and frees its off-screen buffer
// (kept while printing).
void closeMainViewWindow();

// ---- Save question, close and quit -------------------------------------------------------

// The save question of a modified document. True when the caller may go on: no document
// view, no unsaved change, "Don't Save", or "Save" with a successful save; false on
// "Cancel". A failed save asks again.
bool askSaveChanges();

// True when no document view exists or askSaveChanges allows going on.
bool confirmCloseDocument();

// Closes everything that belongs to the document: its windows and panels, the model
// tables and state, the main view; unsaved changes are dropped (results marked absent).
void closeDocument();

// File > Quit: ends the running command; when the save question allows it, marks the
// program as closing (the frame then ends the message loop). The document stays open.
void quitCommand();

// ---- Subjects of a coupled analysis -----------------------------------------------------

// Makes `subject` (kSubjectStructure or kSubjectField) the one being edited: ends the
// running command, exchanges the two subjects' result states and property sets, takes the
// subject's analysis type and family and sets up what depends on them. Nothing when the
// subject is the current one or has no analysis type.
void switchSession(int16_t subject);

// For a model solved in one coupled pass while a field subject is edited: on (1) exchanges
// the subjects' property sets and takes the structural analysis type, off (0) undoes what
// on did. Readers of structural results bracket their work with it.
void swapAnalysisTypeForView(uint8_t on);

// With results: re-reads the stored frame results under the structural analysis type.
void reloadFrameResults();

// After a model was read: the unsaturated-flow module drops the stages (multi-stage off,
// stage count 0); other modules are left alone.
void applyEditionAfterModelRead();

// File > Update File Status: re-reads the result header of the model file (results an
// outside solver wrote since the model was opened, or results gone), takes the result
// state the file holds and installs the result menus for it. False for an untitled model,
// a file that cannot be opened, or a file without results.
bool updateFileStatus();

// True when a surface or volume mesh is hidden; "There are hidden objects!" after an open.
bool hasHiddenObjects();
void warnHiddenObjects();

// Installs Update File Status into its routine slot; called once at start-up.
void installDocumentCommands();

// Registers the template of the save question; harmless when repeated.
void registerDocumentDialogTemplates();
