// Documents: the File menu commands that create, open, save, import, export and close the
// one model document, the save question before unsaved changes are lost, the document
// title, closing everything that belongs to a document, and Quit. Called by the menu
// dispatcher, the frame window, start-up and the model-file services.
#pragma once

#include <cstdint>

#include "shell/file_specs.h"

const int kDocumentNameSize = 260; // bytes of the document name and folder buffers

extern char gDocumentName[kDocumentNameSize];   // the document's name in the titles; empty: "untitled"
extern char gDocumentFolder[kDocumentNameSize]; // the document's folder, made current after an open from the recent list
extern uint8_t gRecentFilePreview;              // while set, opening a recent file only reads it for a preview
extern uint8_t gSolvedCoupled;                  // the coupled model was solved in one coupled pass

// Codes with which the File commands end the running command.
const int16_t kCodeNewModel = -101;
const int16_t kCodeOpenModel = -102;
const int16_t kCodeImport = -103;
const int16_t kCodeAppendSolvedData = -104;
const int16_t kCodeSaveModel = -105;
const int16_t kCodeSaveModelAs = -106;
const int16_t kCodeExport = -107;      // Save As Text, Export and the greenhouse "Save As Tessaron Data..."
const int16_t kCodeGetInfo = -108;
const int16_t kCodeProjectSetup = -109;
const int16_t kCodePageSetup = -110;
const int16_t kCodeCloseModel = -114;
const int16_t kCodeQuit = -115;

const int16_t kSaveQuestionDialog = 130; // "Save changes to the" question: Save 1, Cancel 2, Don't Save 3

// ---- Routines of other subsystems --------------------------------------------------------
// The readers, writers, dialogs and clean-ups the File commands run belong to the
// subsystems that own them; each has a slot here, empty until its owner installs it. An
// empty slot is reached and does nothing (and counts as "not done" where a result is read).

// A routine of a slot: true when it did its work (saved, read, accepted).
typedef bool (*DocumentRoutine)();

enum DocumentRoutineSlot {
    kNewModelCommand,              // File > New (model files)
    kOpenModelCommand,             // File > Open (model files)
    kOpenGreenhouseModelCommand,   // File > Open of the greenhouse module
    kAppendSolvedData,             // File > Append Solved Data (import of solved data)
    kSaveModelCommand,             // File > Save; also the save of the save question
    kSaveGreenhouseModelCommand,   // the same in the greenhouse module
    kSaveModelAs,                  // File > Save As
    kSaveGreenhouseModelAs,        // File > Save As of the greenhouse module
    kExportGreenhouseAsMainModel,  // greenhouse File > "Save As Tessaron Data..."
    kRunExcelExport,               // File > Save As Excel File
    kExportSiblingProject,         // File > Export
    kRunProjectSetupDialog,        // project set-up of the general and fluid modules; true when accepted
    kRunNewProjectSetupDialog,     // the same for a new model (File > New); true when confirmed
    kRunUnsaturatedFlowProjectSetup, // ... of the unsaturated-flow module
    kRunPreprocessorModuleSetup,   // ... of the pre- and post-processor module
    kApplyProjectSetup,            // applies an accepted project set-up
    kApplyNewProjectSetup,         // applies the confirmed set-up of a new model
    kRestoreSavedProjectSetup,     // puts back the settings of a cancelled set-up
    kRestoreUnsaturatedFlowSetup,  // ... of the unsaturated-flow module
    kRestorePreprocessorModuleSetup, // ... of the pre- and post-processor module
    kRunGeotechProjectSetting,     // project setting of the geotechnical module; true when accepted
    kApplyGeotechProjectSetting,   // applies it
    kGreenhouseProjectSetup,       // the greenhouse project set-up with its regeneration
    kUpdateFileStatus,             // File > Update File Status
    kOpenProjectInfo,              // File > Get Info
    kPageSetupCommand,             // File > Page Setup
    kPrintView,                    // File > Print
    kTerminateExternalProcess,     // ends a running outside solver
    kStopSiteMonitoring,           // ends the greenhouse site monitoring
    kImportModelPart,              // Import > Tessaron Model
    kImportMeshTextCommand,        // Import > Mesh Data in Text
    kImportDxfDrawing,             // Import > DXF (2D/3D)
    kSaveModelAsText,              // Save As Text > Input & Output
    kSaveMeshTextDialog,           // Save As Text > Mesh Data
    kExportFlac3dGrid,             // Save As Text > item 3
    kReleaseFrameResults,          // releases a kept frame solution and the frame result storage
    kDisableModelMenus,            // disables the model menus
    kDisableGreenhouseMenus,       // disables the greenhouse menus
    kFreeFlowPaths,                // frees the seepage flow-path records
    kRefreshMainViewPalette,       // realises the palette on the main view after a title change
    kSwapSubjectPropertySets,      // exchanges the property sets of the two subjects
    kCheckFieldSessionItem,        // checks "Seepage"/"Heat Conduction" in Switch Session
    kCheckStructureSessionItem,    // checks "Structure" in Switch Session
    kLocateFieldPassResults,       // field subject: finds the other pass's result header in the model file
    kReadStoredFrameResults,       // reads the stored frame results, value arrays, bar results and element states
    kRebuildAnalysisElements,      // rebuilds the analysis element list and the node degree-of-freedom counts
    kReloadStructurePassResults,   // structure of separate passes: step table and results of the structure
    kRefreshSubjectSettings,       // layout, menus, diagram scales, result selection and node dofs of the subject
    kDocumentRoutineCount          // number of slots
};

// Installs (or, with null, empties) the routine of a slot.
void setDocumentRoutine(DocumentRoutineSlot slot, DocumentRoutine routine);
// Runs the routine of a slot; false when the slot is empty or the routine reports failure.
bool runDocumentRoutine(DocumentRoutineSlot slot);
// True when the slot holds a routine (its File command is in the program).
bool hasDocumentRoutine(DocumentRoutineSlot slot);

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

// Registers the template of the save question; harmless when repeated.
void registerDocumentDialogTemplates();
