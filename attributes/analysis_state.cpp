// The analysis state: the node layout of each analysis type, the current type derived
// from the structural and field types, the resets of a new project and the model-kind
// predicates. Called by the project set-up, the model readers, the document commands and
// every subsystem that asks what kind of analysis the project is.
#include "attributes/analysis_state.h"

#include "attributes/project_setup.h"
#include "core/defaults.h"
#include "interaction/edit_mode.h"
#include "model/analysis_settings.h"
#include "model/destroyed_elements.h"
#include "model/sets.h"
#include "shell/shell.h"

// ============================== State ==============================
// Owner: the project set-up; written by the set-up dialogs, the resets and the model
// readers, read everywhere. Lifetime: the whole run.

int16_t gTranslationDofFirst = 0; // plane layout until a type is laid out
int16_t gTranslationDofEnd = 2;
int16_t gRotationDofFirst = 2;
int16_t gRotationDofEnd = 3;
int16_t gTypeNodeDofCount = 2;
int16_t gGravityDirection = kGravityX; // the set-up of a plane type makes it Y
int16_t gFluidFormulation = 0;    // penalty function
int16_t gSolidModelHasShells = 0; // set by the analysis when it finds shells in a solid
DofLayout gSavedDofLayout = {};   // filled by saveOrRestoreDofLayout (1)

// ============================== Type codes ==============================

bool isHeatTypeCode(int16_t type)
{
    return (type >= kAnalysisHeatPlane && type <= kAnalysisHeatVolume) || type == kAnalysisHeatLine;
}

bool isSeepageTypeCode(int16_t type)
{
    return type >= kAnalysisSeepagePlane && type <= kAnalysisSeepageVolume;
}

bool isLineTypeCode(int16_t type)
{
    return (type >= kAnalysisTruss2d && type <= kAnalysisFrame3d) || type == kAnalysisAxisymmetricShell;
}

// ============================== Layout ==============================

// One row of the layout table: what an analysis type code implies. A rotation range of
// -1..-1 leaves the rotation words as they are.
struct TypeLayout {
    int16_t type;        // analysis type code
    int16_t family;      // kAnalysisFamily* value
    int16_t kind;        // kGeometricKind* value
    int16_t dimension;   // 2 or 3
    int16_t translation[2]; // [first, end) of the translational components
    int16_t rotation[2];    // [first, end) of the rotational components; -1 unchanged
    int16_t dofs;        // degrees of freedom per node (fluid: without the pressure)
};

static const TypeLayout kTypeLayouts[] = {
    {0, 0, 0, 2, {0, 2}, {2, 3}, 2},    // plane stress
    {1, 0, 0, 2, {0, 2}, {2, 3}, 2},    // plane strain
    {2, 0, 0, 2, {0, 2}, {2, 3}, 2},    // axisymmetric
    {3, 0, 0, 2, {2, 3}, {0, 2}, 3},    // plate bending
    {4, 0, 2, 3, {0, 3}, {0, 3}, 6},    // shell
    {5, 0, 3, 3, {0, 3}, {0, 3}, 3},    // 3-D solid
    {6, 0, 1, 2, {0, 2}, {0, 0}, 2},    // 2-D truss
    {7, 0, 1, 3, {0, 3}, {0, 0}, 3},    // 3-D truss
    {8, 0, 1, 2, {0, 2}, {2, 3}, 3},    // 2-D frame
    {9, 0, 1, 3, {0, 3}, {0, 3}, 6},    // 3-D frame
    {10, 2, 0, 2, {0, 1}, {-1, -1}, 1}, // 2-D plane heat
    {11, 2, 0, 2, {0, 1}, {0, 0}, 1},   // axisymmetric heat
    {12, 2, 3, 3, {0, 1}, {0, 0}, 1},   // 3-D volume heat
    {13, 3, 0, 2, {0, 1}, {-1, -1}, 1}, // 2-D seepage
    {14, 3, 0, 2, {0, 1}, {-1, -1}, 1}, // axisymmetric seepage
    {15, 3, 3, 3, {0, 1}, {0, 0}, 1},   // 3-D seepage
    {21, 2, 1, 3, {0, 1}, {-1, -1}, 1}, // line heat
    {22, 0, 1, 2, {0, 2}, {2, 3}, 3},   // axisymmetric shell
    {51, 4, 0, 2, {0, 2}, {0, 0}, 2},   // 2-D fluid
    {52, 4, 3, 3, {0, 3}, {0, 0}, 3},   // 3-D fluid
};

// The layout row of a type code; null for a code that is no analysis type.
static const TypeLayout* findTypeLayout(int16_t type)
{
    for (const TypeLayout& row : kTypeLayouts)
        if (row.type == type)
            return &row;
    return nullptr;
}

void setGeometricKindSelection(int16_t kind)
{
    gElementPickKind = kind;
    if (gSelectionState < 11 || gSelectionState > 13)
        return;
    if (kind == kGeometricKindPlane || kind == kGeometricKindShell)
        gSelectionState = 12;
    else if (kind == kGeometricKindLine)
        gSelectionState = 11;
    else if (kind == kGeometricKindVolume)
        gSelectionState = 13;
}

void setAnalysisTypeLayout(int16_t type, int16_t* family, int16_t* kind)
{
    const TypeLayout* row = findTypeLayout(type);
    if (row) {
        *family = row->family;
        *kind = row->kind;
        gAnalysisDimension = row->dimension;
        gTranslationDofFirst = row->translation[0];
        gTranslationDofEnd = row->translation[1];
        if (row->rotation[0] >= 0) {
            gRotationDofFirst = row->rotation[0];
            gRotationDofEnd = row->rotation[1];
        }
        gTypeNodeDofCount = row->dofs;
        if (row->family == kAnalysisFamilyFluid) {
            // The velocity-pressure formulation adds the pressure to every node.
            if (gFluidFormulation == 1)
                gTypeNodeDofCount++;
            gStructAnalysisType = type;
        }
    }
    setGeometricKindSelection(*kind);
    if (gDefaultPropertySet) {
        gDefaultPropertySet->materialModel = 1;
        gDefaultPropertySet->elementType = kElementTypeDefault;
    }
}

// Lays out `type` as the current analysis type.
static void makeCurrentAnalysisType(int16_t type)
{
    gAnalysisType = type;
    setAnalysisTypeLayout(type, &gAnalysisFamily, &gGeometricKind);
}

void deriveCurrentAnalysisType()
{
    if (isFluidEdition()) {
        makeCurrentAnalysisType(gStructAnalysisType != kNoAnalysisType ? gStructAnalysisType : gFieldAnalysisType);
        return;
    }
    if (isPreAndPostEdition())
        return; // that edition's types follow its outside solver, whose settings it keeps itself
    bool structural = gStructAnalysisType != kNoAnalysisType;
    bool field = gFieldAnalysisType != kNoAnalysisType;
    gCoupledAnalysis = structural && field ? 1 : 0;
    if (gCoupledAnalysis) {
        if (gCoupledSubject == kSubjectStructure)
            makeCurrentAnalysisType(gStructAnalysisType);
        else if (gCoupledSubject == kSubjectField)
            makeCurrentAnalysisType(gFieldAnalysisType);
        return;
    }
    makeCurrentAnalysisType(structural ? gStructAnalysisType : gFieldAnalysisType);
}

void saveOrRestoreDofLayout(int flag)
{
    if (flag == 1) {
        gSavedDofLayout.dimension = gAnalysisDimension;
        gSavedDofLayout.translationFirst = gTranslationDofFirst;
        gSavedDofLayout.translationEnd = gTranslationDofEnd;
        gSavedDofLayout.rotationFirst = gRotationDofFirst;
        gSavedDofLayout.rotationEnd = gRotationDofEnd;
        gSavedDofLayout.nodeDofCount = gTypeNodeDofCount;
        return;
    }
    gAnalysisDimension = gSavedDofLayout.dimension;
    gTranslationDofFirst = gSavedDofLayout.translationFirst;
    gTranslationDofEnd = gSavedDofLayout.translationEnd;
    gRotationDofFirst = gSavedDofLayout.rotationFirst;
    gRotationDofEnd = gSavedDofLayout.rotationEnd;
    gTypeNodeDofCount = gSavedDofLayout.nodeDofCount;
}

// ============================== Resets ==============================

// Every option of a new project off, with the structural type given.
static void resetProjectSetupTo(int16_t structuralType)
{
    gStructAnalysisType = structuralType;
    gFieldAnalysisType = kNoAnalysisType;
    gCoupledSubject = kSubjectStructure;
    gDestructiveOption = 0;
    gTransientField = 0;
    gConsolidationSettlement = 0;
    gGeotechOption = 0;
    gMultiStageOn = 0;
    gDynamicAnalysis = 0;
    gNonlinearHeat = 0;
    gGeometricNonlinear = 0;
    gMaterialNonlinear = 0;
    gGeotechMode = kGeotechModeNormal;
    gGeotechSettingActive = 0;
    deriveCurrentAnalysisType();
}

void resetProjectSetupPlane()
{
    resetProjectSetupTo(1); // plane strain
}

void resetProjectSetupFluid()
{
    resetProjectSetupTo(52); // 3-D fluid
}

void resetProjectSetupForEdition()
{
    if (isFluidEdition())
        resetProjectSetupFluid();
    else
        resetProjectSetupPlane();
}

// ============================== Predicates ==============================

bool isStructuralFamily()
{
    return gAnalysisFamily == kAnalysisFamilyStructure;
}

bool isCoupledStructural()
{
    return isStructuralFamily() && gCoupledAnalysis != 0;
}

bool hasMaterialNonlinearStructure()
{
    return gStructAnalysisType != kNoAnalysisType && gMaterialNonlinear != 0;
}

bool hasGeometricNonlinearStructure()
{
    return gStructAnalysisType != kNoAnalysisType && gGeometricNonlinear != 0;
}

bool isLineElementStructure()
{
    return isLineTypeCode(gStructAnalysisType);
}

bool hasDynamicStructure()
{
    return gStructAnalysisType != kNoAnalysisType && gDynamicAnalysis != 0;
}

bool isNonlinearDynamic()
{
    return isStructuralFamily() && gDynamicAnalysis != 0 && gMaterialNonlinear != 0;
}

bool isFluidFamily()
{
    return gAnalysisFamily == kAnalysisFamilyFluid;
}

bool isHeatAnalysisType()
{
    return isHeatTypeCode(gAnalysisType);
}

bool isNonlinearHeat()
{
    return isHeatAnalysisType() && gNonlinearHeat != 0;
}

bool isFieldTypeHeat()
{
    return isHeatTypeCode(gFieldAnalysisType);
}

bool isSeepageAnalysisType()
{
    return isSeepageTypeCode(gAnalysisType);
}

bool isCoupledSeepageStructure()
{
    return gCoupledAnalysis != 0 && gCoupledSubject == kSubjectStructure && isFieldTypeSeepage();
}

bool isCoupledHeatStructure()
{
    return gCoupledAnalysis != 0 && gCoupledSubject == kSubjectStructure && isFieldTypeHeat();
}

bool isGeotechUndrainedOrConsol()
{
    return gGeotechOption != 0 && (gGeotechMode == kGeotechModeDrainedUndrained || gGeotechMode == kGeotechModeConsolidation);
}

bool isGeotechSlopeStability()
{
    return gGeotechOption != 0 && gGeotechMode == kGeotechModeSlopeStability;
}

bool setTakesSlopeStrength(const PropertySet* set)
{
    return isGeotechSlopeStability() && set && set->materialModel != 5 && set->materialModel != 9;
}
