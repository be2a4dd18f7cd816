// Applying an accepted project set-up: the current analysis type and its node layout,
// the output switches, the menus that follow the type, the gravity of plane types, Auto
// Solve and the drawing by the change of geometric kind, and the options the new types do
// not have. Called after File > Project Setup and File > New accepted the set-up dialog.
#include "attributes/project_setup.h"

#include "attributes/analysis_state.h"
#include "core/defaults.h"
#include "core/services.h"
#include "model/analysis_settings.h"
#include "shell/shell.h"
#include "view/view_redraw.h"

// Auto Solve is off for the models whose solution is not a single linear static one.
static bool autoSolveExcluded()
{
    return isMaterialNonlinearStatic() || isGeometricNonlinear() || isDynamicStructural() || isTransientField() ||
           gMultiStageOn;
}

static void setAutoSolveOption(bool on)
{
    if (on)
        startAutoSolve();
    else
        stopAutoSolve();
}

// Auto Solve and the picture by the change of geometric kind between `before` and now.
static void applyGeometricKindChange(int16_t before)
{
    bool wasLine = before == kGeometricKindLine;
    bool isLine = gGeometricKind == kGeometricKindLine;
    if (isLine) {
        // Into or within line-element models: they re-solve at once unless an option
        // asks for a solution of steps, and show as wireframe.
        setAutoSolveOption(!autoSolveExcluded());
        drawModelWireframe();
    } else if (wasLine) {
        setAutoSolveOption(gCoupledAnalysis != 0);
        redrawModelView(kRedrawGraphicStyle, kKeepExtents, kKeepFaces);
    }
}

void applyProjectSetup()
{
    int16_t kindBefore = gGeometricKind;
    gSolidModelHasShells = 0;
    uint8_t dynamic = gDynamicAnalysis ? 1 : 0;
    gOutputItemSwitches[kOutputVelocity] = dynamic;
    gOutputItemSwitches[kOutputAcceleration] = dynamic;
    deriveCurrentAnalysisType();
    refreshSwitchSessionItems();
    rebuildPostprocessMenu();
    if (gAnalysisType == kAnalysisPlaneStress || gAnalysisType == kAnalysisPlaneStrain || gAnalysisType == kAnalysisAxisymmetric)
        gGravityDirection = kGravityY;
    applyGeometricKindChange(kindBefore);
    if (gStructAnalysisType == kNoAnalysisType) {
        gGeometricNonlinear = 0;
        gMaterialNonlinear = 0;
        gDynamicAnalysis = 0;
    } else if (gFieldAnalysisType == kNoAnalysisType) {
        gNonlinearHeat = 0;
        gTransientField = 0;
    }
    refreshBubbleMenu();
    gDocumentModified = 1;
}

void applyNewProjectSetup()
{
    // A new model starts empty: everything the set-up implies is applied the same way,
    // and New marks the document unmodified afterwards.
    applyProjectSetup();
}
