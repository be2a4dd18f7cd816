// The project set-up: the dialog in which the user chooses what the project analyses
// (File > New and File > Project Setup of the general and fluid editions), what its
// changes remove from the model, how an accepted set-up is applied, and the set-up state
// the model database reads (a node's degrees of freedom, the analysis type after meshing;
// the stored settings themselves are in model/analysis_settings.h). The analysis state the dialog edits is in
// attributes/analysis_state.h; the dialog's own controls in project_setup_dialog.h.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "model/analysis_settings.h"

// ---- Set-up state (attributes/project_setup_run.cpp) ----------------------------------------

// The settings as they were when the set-up dialog opened: what restoreSavedProjectSetup
// puts back and what decides whether the run changed anything.
struct SetupSnapshot {
    int16_t structType;          // gStructAnalysisType
    int16_t fieldType;           // gFieldAnalysisType
    int16_t materialNonlinear;   // gMaterialNonlinear
    int16_t geometricNonlinear;  // gGeometricNonlinear
    int16_t nonlinearHeat;       // gNonlinearHeat
    int16_t consolidation;       // gConsolidationSettlement
    int16_t dynamic;             // gDynamicAnalysis
    int16_t staged;              // gMultiStageOn
    int16_t transient;           // gTransientField
    int16_t destructive;         // gDestructiveOption
    int16_t coupled;             // gCoupledAnalysis
    int16_t geotechOption;       // gGeotechOption
    int16_t geotechMode;         // gGeotechMode
    int16_t gravity;             // gGravityDirection
    uint8_t viscoplastic;        // gViscoplasticOption
    uint8_t instantUpdate;       // gInstantDiagramUpdate: automatic re-solution of line-element models
};

extern uint8_t gSetupNewModel;         // the dialog runs for a new model: subject changes are never refused
extern uint8_t gSetupUnitsChanged;     // the units were changed while the dialog was open
extern int16_t gSetupChosenStructType; // structural type the user last picked; -1: picked by the dialog for coupling
extern int16_t gSetupChosenFieldType;  // field type the user last picked
extern uint8_t gGeotechSettingActive;  // the geotechnical project setting is in force
extern SetupSnapshot gSetupSnapshot;   // settings when the dialog opened

// ---- Running, restoring and applying -------------------------------------------------------

// Runs the set-up dialog of the edition (1 for a new model, else 0). 1 when the set-up
// changed and what it invalidates was removed from the model (a new model keeps its
// objects: it is emptied by the caller), -1 when nothing changed, 0 when cancelled. The
// analysis state holds the user's choices afterwards in every case; the caller applies
// them (applyProjectSetup) or puts the old ones back (restoreSavedProjectSetup).
int16_t runProjectSetupDialog(int newModel);

// Puts back the settings of the snapshot (the visco-plastic choice and the units stay as
// they are) and derives the current analysis type again.
void restoreSavedProjectSetup();

// True when slope stability is on now and was off when the dialog opened, or the reverse.
bool slopeStabilityModeChanged();

// Carries an accepted set-up into the program: the current type and its layout, output
// switches, gravity, Auto Solve and the drawing by the change of geometric kind, the
// options that no longer apply switched off; the document becomes modified.
void applyProjectSetup();
// The same for a new model (the document is cleared by New afterwards).
void applyNewProjectSetup();

// Takes the sets of a structural analysis out of the model: connectivity, boundary
// condition, load and dynamic motion sets, and the kept frame results.
void clearStructuralAttributes();
// Takes the heat and seepage condition sets (all three tables) out of the model.
void clearFieldBoundaryConditions();
// Takes every property set (and the other subject's parked sets) out of the model.
void clearAllPropertySets();
// Takes the local-axis sets out of the model.
void clearLocalAxisSets();
// Empties the load sets; the dynamic motion sets alike.
void clearLoadSets();
void clearDynamicMotionSets();
// Drops the other subject's property sets of a coupled model (parked table and the
// elements' second slots).
void dropParkedSubjectSets();
// Ends the coupled arrangement of a model that keeps one subject: 1 keeps the parked
// (other) subject's property sets in the elements' slots, 2 the current subject's; the
// other subject's sets are dropped and coupling goes off.
void endCoupledArrangement(int keep);
// Every property set goes back to the linear elastic material model (1).
void resetMaterialModelsToLinear();

// Installs New's and File > Project Setup's set-up routines into the document slots and
// gives the project the initial set-up of the running edition. Called once at start-up.
void installProjectSetupCommands();

// Displacement-like degrees of freedom of a node: the analysis dimension in the fluid
// family, else the node's own count less one when its pore-pressure mark is set; never
// below 0.
int nodeDofCount(const NodeRecord* node);

// After meshing: a plane analysis type becomes the matching volume type once the model
// holds volume elements (plane structures 3-D solid, plane heat volume heat, plane
// seepage volume seepage), with the geometric kind and dimension that go with it.
void refreshAnalysisTypeAfterMeshing();
