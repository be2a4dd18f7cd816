// The model document's state that every subsystem reads (its name and folder), the codes
// with which the File commands end the running command, and the routine slots of the File
// commands: the readers, writers, dialogs and clean-ups that the documents run belong to
// the subsystems that own them, each installed into its slot. The File commands
// themselves are app/documents.h. Globals in shell/shell_globals.cpp, the slots in
// shell/document_routines.cpp.
#pragma once

#include <cstdint>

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
