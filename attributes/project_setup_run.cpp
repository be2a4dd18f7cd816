// Running the project set-up: the dialog of the edition, the comparison with the settings
// it opened with, and what a changed set-up removes from the model (attribute sets,
// results, stored result indexes) before the caller applies it. Also Cancel's restore
// and the installation of the set-up routines into File > New and File > Project Setup.
// Called by the document commands through their routine slots.
#include "attributes/project_setup.h"

#include "attributes/analysis_state.h"
#include "attributes/project_setup_dialog.h"
#include "core/defaults.h"
#include "core/objects.h"
#include "core/services.h"
#include "model/analysis_settings.h"
#include "model/destroyed_elements.h"
#include "model/diagram_display_options.h"
#include "model/result_state.h"
#include "platform/dialog.h"
#include "shell/shell.h"

// ============================== State ==============================
// Owner: the project set-up; lives for the run.

uint8_t gSetupNewModel = 0;          // set by runProjectSetupDialog for the run
uint8_t gSetupUnitsChanged = 0;      // cleared when the dialog opens
int16_t gSetupChosenStructType = 0;  // set when the dialog opens and by its type radios
int16_t gSetupChosenFieldType = -1;  // set when the dialog opens and by its type radios
uint8_t gGeotechSettingActive = 0;   // cleared when the dialog opens and by the project resets
SetupSnapshot gSetupSnapshot = {};   // taken when the dialog opens

// ============================== Comparison ==============================

// True when the analysis state equals the snapshot in everything that decides the set-up.
static bool setupEqualsSnapshot()
{
    const SetupSnapshot& s = gSetupSnapshot;
    return gStructAnalysisType == s.structType && gFieldAnalysisType == s.fieldType &&
           gMaterialNonlinear == s.materialNonlinear && gGeometricNonlinear == s.geometricNonlinear &&
           gViscoplasticOption == s.viscoplastic && gNonlinearHeat == s.nonlinearHeat &&
           gGeotechOption == s.geotechOption && gGeotechMode == s.geotechMode &&
           gConsolidationSettlement == s.consolidation && gGravityDirection == s.gravity &&
           gDynamicAnalysis == s.dynamic && gTransientField == s.transient &&
           gDestructiveOption == s.destructive && gMultiStageOn == s.staged;
}

bool slopeStabilityModeChanged()
{
    bool before = gSetupSnapshot.geotechOption != 0 && gSetupSnapshot.geotechMode == kGeotechModeSlopeStability;
    return isGeotechSlopeStability() != before;
}

// Marks the results of both subjects absent.
static void resetAllResultStates()
{
    clearSolutionResults(0);
    gFieldResultState = kResultsNone;
}

// Everything a change of subject invalidates: results, the structural and field sets,
// the property and local-axis sets.
static void clearEverySubjectSet()
{
    resetAllResultStates();
    clearStructuralAttributes();
    clearFieldBoundaryConditions();
    clearAllPropertySets();
    clearLocalAxisSets();
}

// ============================== Changes of an existing model ==============================

// The coupling of the model changed: what the other subject kept may stay only when the
// subject kept its type.
static void applyCouplingChange()
{
    const SetupSnapshot& s = gSetupSnapshot;
    int16_t staged = gMultiStageOn;
    gMultiStageOn = s.staged; // the sets are cleared under the staging they were made with
    bool structKept = gStructAnalysisType == s.structType;
    bool fieldKept = gFieldAnalysisType == s.fieldType;
    if (gCoupledAnalysis) {
        if (gCoupledSubject == kSubjectStructure && structKept) {
            dropParkedSubjectSets();
            resetAllResultStates();
        } else if (gCoupledSubject == kSubjectField && fieldKept) {
            dropParkedSubjectSets();
            gFieldResultState = kResultsNone;
        } else {
            clearEverySubjectSet();
        }
    } else {
        bool structGone = gStructAnalysisType == kNoAnalysisType;
        bool fieldGone = gFieldAnalysisType == kNoAnalysisType;
        if ((structGone && !fieldKept) || (fieldGone && !structKept))
            clearEverySubjectSet();
        // One subject remains: the sets of the other one go with it.
        bool currentGone = gCoupledSubject == kSubjectStructure ? structGone : fieldGone;
        endCoupledArrangement(currentGone ? 1 : 2);
        if (structGone)
            clearStructuralAttributes();
        else
            clearFieldBoundaryConditions();
    }
    gMultiStageOn = staged;
}

// The structural subject of an existing model: what a changed option invalidates.
static void applyStructuralChange()
{
    const SetupSnapshot& s = gSetupSnapshot;
    bool invalid = false;
    if (gDynamicAnalysis != s.dynamic) {
        clearLoadSets();
        if (!gDynamicAnalysis)
            clearDynamicMotionSets();
        invalid = true;
    }
    if (gGeometricNonlinear != s.geometricNonlinear || gGeotechOption != s.geotechOption ||
        (gGeotechOption && gGeotechMode != s.geotechMode) || gNonlinearHeat != s.nonlinearHeat ||
        gConsolidationSettlement != s.consolidation || gMaterialNonlinear != s.materialNonlinear ||
        gViscoplasticOption != s.viscoplastic)
        invalid = true;
    if (gMultiStageOn != s.staged)
        invalid = true;
    if (gStructAnalysisType != s.structType) {
        clearAllPropertySets();
        clearLocalAxisSets();
    } else if ((s.materialNonlinear && !gMaterialNonlinear) || (s.nonlinearHeat && !gNonlinearHeat)) {
        resetMaterialModelsToLinear();
    }
    if (!invalid)
        return;
    if (gFieldAnalysisType == kNoAnalysisType)
        resetAllResultStates();
    else if (gCoupledAnalysis)
        gResultState = kResultsNone;
}

// The field subject of an existing model: a new field type or time dependence makes the
// model's field sets and results invalid.
static void applyFieldChange()
{
    const SetupSnapshot& s = gSetupSnapshot;
    if (gTransientField == s.transient && gDestructiveOption == s.destructive && gFieldAnalysisType == s.fieldType)
        return;
    resetAllResultStates();
    clearLocalAxisSets();
    clearAllPropertySets();
}

// Removes from an existing model what the changed set-up makes invalid.
static void applySetupChangesToModel()
{
    const SetupSnapshot& s = gSetupSnapshot;
    if (gStructAnalysisType != kNoAnalysisType && gFieldAnalysisType != kNoAnalysisType)
        gCoupledAnalysis = 1;
    if (gCoupledAnalysis != s.coupled)
        applyCouplingChange();
    bool structuralSubject = !gCoupledAnalysis || gCoupledSubject == kSubjectStructure;
    bool fieldSubject = !gCoupledAnalysis || gCoupledSubject == kSubjectField;
    if (structuralSubject && gStructAnalysisType != kNoAnalysisType)
        applyStructuralChange();
    if (fieldSubject && gFieldAnalysisType != kNoAnalysisType)
        applyFieldChange();
    if (gTransientField != s.transient || gDestructiveOption != s.destructive)
        clearFieldBoundaryConditions();
}

// Empties the stored result indexes that the new set-up no longer has.
static void trimResultTables()
{
    if (!gAdaptiveAnalysis)
        resizeColumnTable(&gAdaptiveStepResultTable, 0);
    if (!gMultiStageOn)
        resizeColumnTable(&gStageResultTable, 0);
    if (!isTransientField())
        resizeColumnTable(&gTransientStepResultTable, 0);
    if (!gMaterialNonlinear && !gGeometricNonlinear)
        resizeColumnTable(&gStepResultTable, 0);
    if (!gDynamicAnalysis && !isFluidFamily())
        resizeColumnTable(&gDynamicStepResultTable, 0);
    // The program has no linear multi-load-case models: their table always goes.
    resizeColumnTable(&gLoadCaseResultTable, 0);
}

// ============================== The run ==============================

int16_t runProjectSetupDialog(int newModel)
{
    gLastOperationCode = kCodeProjectSetup;
    gSetupNewModel = newModel ? 1 : 0;
    gGeotechSettingActive = 0;
    gSetupUnitsChanged = 0;
    registerProjectSetupTemplates();
    intptr_t result = isFluidEdition()
                          ? platDialogBox(kFluidProjectSetupDialog, gFrameWindow, fluidSetupDialogProc, 0)
                          : platDialogBox(kProjectSetupViscoDialog, gFrameWindow, projectSetupDialogProc, 0);
    if (result == -1)
        return 0;
    if (setupEqualsSnapshot() && !gSetupUnitsChanged)
        return -1;
    if (isLineTypeCode(gStructAnalysisType)) {
        // Line-element models re-solve at once after an edit.
        gInstantDiagramUpdate = 1;
        keepInstantDiagramUpdate(1);
    } else {
        runDocumentRoutine(kReleaseFrameResults);
    }
    if (!gSetupNewModel)
        applySetupChangesToModel();
    if (gCoupledAnalysis)
        switchEditedSubject(kSubjectField);
    else
        gCoupledSubject = gFieldAnalysisType != kNoAnalysisType ? kSubjectField : kSubjectStructure;
    trimResultTables();
    return 1;
}

void restoreSavedProjectSetup()
{
    const SetupSnapshot& s = gSetupSnapshot;
    gStructAnalysisType = s.structType;
    gFieldAnalysisType = s.fieldType;
    gMaterialNonlinear = s.materialNonlinear;
    gGeometricNonlinear = s.geometricNonlinear;
    gNonlinearHeat = s.nonlinearHeat;
    gConsolidationSettlement = s.consolidation;
    gDynamicAnalysis = s.dynamic;
    gMultiStageOn = s.staged;
    gTransientField = s.transient;
    gDestructiveOption = s.destructive;
    gCoupledAnalysis = s.coupled;
    gGeotechOption = s.geotechOption;
    gGeotechMode = s.geotechMode;
    gGravityDirection = s.gravity;
    gInstantDiagramUpdate = s.instantUpdate;
    keepInstantDiagramUpdate(s.instantUpdate);
    deriveCurrentAnalysisType();
}

// ============================== Routine slots ==============================

// File > Project Setup: accepted only when the set-up changed (an unchanged O.K. is put
// back like Cancel, which changes nothing).
static bool runFileProjectSetup()
{
    return runProjectSetupDialog(0) == 1;
}

// File > New: any O.K. confirms the new model.
static bool runNewProjectSetup()
{
    return runProjectSetupDialog(1) != 0;
}

static bool applyProjectSetupRoutine()
{
    applyProjectSetup();
    return true;
}

static bool applyNewProjectSetupRoutine()
{
    applyNewProjectSetup();
    return true;
}

static bool restoreSavedProjectSetupRoutine()
{
    restoreSavedProjectSetup();
    return true;
}

void installProjectSetupCommands()
{
    registerProjectSetupTemplates();
    setDocumentRoutine(kRunProjectSetupDialog, runFileProjectSetup);
    setDocumentRoutine(kRunNewProjectSetupDialog, runNewProjectSetup);
    setDocumentRoutine(kApplyProjectSetup, applyProjectSetupRoutine);
    setDocumentRoutine(kApplyNewProjectSetup, applyNewProjectSetupRoutine);
    setDocumentRoutine(kRestoreSavedProjectSetup, restoreSavedProjectSetupRoutine);
}
