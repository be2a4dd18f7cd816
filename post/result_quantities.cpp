// The result quantity catalogue: the scalar and vector lists of every analysis type built
// group by group, each group added when its result data item is available and counted as a
// break where the lists of the result dialogs separate runs; the availability rule, the
// analysis type the lists describe and the plate and shell entry classification. Called by
// the result dialogs, the stored item lists and the value loaders.
#include "post/result_quantities.h"

#include <cstring>

#include "attributes/analysis_state.h"
#include "core/defaults.h"
#include "files/result_file.h"
#include "model/analysis_settings.h"
#include "post/contour_options.h"
#include "post/result_element_kind.h"
#include "solver/material_usage_flags.h"

ResultQuantityEntry gResultQuantityList[kResultQuantityCapacity] = {}; // the catalogue
uint16_t gResultQuantityCount = 0;  // entries in use
int16_t gResultItemBreakCount = 0;  // breaks counted by the builders

static bool sFromStored = false;    // availability of the list being built comes from the file

// ==== Availability ===========================================================================

// The output switch of a result data item, -1 for items without one.
static int switchOfItem(int16_t item)
{
    switch (item) {
    case kResultItemReaction: return kOutputReaction;
    case kResultItemDisplacement: return kOutputDisplacement;
    case kResultItemStress: case kResultItemSkinStress: case kResultItemTotalStress: return kOutputNormalStress;
    case kResultItemStrain: case kResultItemSkinStrain: return kOutputNormalStrain;
    case kResultItemPrincipalStress: case kResultItemTotalPrincipal: return kOutputPrincipalStress;
    case kResultItemPrincipalStrain: return kOutputPrincipalStrain;
    case kResultItemStressDirection: return kOutputPrincStressDir;
    case kResultItemStrainDirection: return kOutputPrincStrainDir;
    case kResultItemEquivalentStress: return kOutputEquivalentStress;
    case kResultItemYieldFactor: return kOutputYieldFactor;
    case kResultItemPlasticStrain: return kOutputEffPlasticStrain;
    case kResultItemVelocity: return kOutputVelocity;
    case kResultItemAcceleration: return kOutputAcceleration;
    case kResultItemPorePressure: case kResultItemElementPorePressure: return kOutputPorePressure;
    case kResultItemFieldValue: case kResultItemSeepageHead: return kOutputFieldValue;
    case kResultItemGradient: case kResultItemSeepageGradient: return kOutputGradient;
    case kResultItemGradientNorm: case kResultItemSeepageGradientNorm: return kOutputGradientNorm;
    case kResultItemFlux: case kResultItemSeepageVelocity: return kOutputFlux;
    case kResultItemFluxNorm: case kResultItemSeepageVelocityNorm: return kOutputFluxNorm;
    case kResultItemFluxDirection: case kResultItemSeepageFlowDirection: return kOutputFluxDir;
    default: return -1;
    }
}

bool isResultItemAvailable(int16_t item, bool fromStoredData)
{
    if (fromStoredData)
        return item >= 0 && item < kResultItemSlots && gResultItemOffsets[item] != 0;
    switch (item) {
    case kResultItemEnergyError: return gAdaptiveAnalysis != 0;
    case kResultItemPlasticStrainRate: return gPlasticStrainRateOutput != 0;
    case kResultItemSettlement: return isGeotechDrainedUndrained() || gConsolidationSettlement != 0;
    case kResultItemConsolidationPressure: return true;
    default: break;
    }
    int index = switchOfItem(item);
    return index >= 0 && gOutputItemSwitches[index] != 0;
}

void countNonZeroItem(const uint16_t& count)
{
    if (count != 0)
        gResultItemBreakCount++;
}

int16_t catalogueAnalysisType()
{
    bool shellPass = gAnalysisType == kAnalysisSolid && gResultElementKind == kResultElementsShell;
    if (gCoupledResults) {
        if (gCoupledSubject == kSubjectField)
            return gFieldAnalysisType;
        return shellPass ? kAnalysisShell : gStructAnalysisType;
    }
    return shellPass ? kAnalysisShell : gAnalysisType;
}

bool showsTotalStresses()
{
    return usesPorePressure() && gEffectiveStressAnalysis && (gAnalysisType == kAnalysisPlaneStrain || gAnalysisType == kAnalysisSolid);
}

// ==== Building blocks ========================================================================

// Whether an item is available for the list being built.
static bool has(int16_t item)
{
    return isResultItemAvailable(item, sFromStored);
}

// Counts the break in front of a group.
static void groupBreak()
{
    countNonZeroItem(gResultQuantityCount);
}

// Appends one entry.
static void add(const char* label, int16_t family, int16_t component, int16_t code = kQuantityScalar)
{
    if (gResultQuantityCount >= kResultQuantityCapacity)
        return;
    gResultQuantityList[gResultQuantityCount++] = {family, component, code, label};
}

// Appends the entries of one item with the components listed; `labels` ends with null.
static void addComponents(int16_t family, const char* const* labels, const int16_t* components)
{
    for (int i = 0; labels[i]; i++)
        add(labels[i], family, components[i]);
}

// Appends a vector group of item `family`: every entry component 0 with its value code.
static void addVector(int16_t family, const char* const* labels, const int16_t* codes)
{
    for (int i = 0; labels[i]; i++)
        add(labels[i], family, 0, codes[i]);
}

// "Displacement Increment Rate" after a displacement norm in nonlinear analyses.
static void addDisplacementIncrement()
{
    if (isMaterialNonlinearStatic() || isGeometricNonlinear())
        add("Displacement Increment Rate", kResultItemDisplacementRate, 0, kQuantityNorm);
}

// The plastic run: each quantity its own group, breaking only after no earlier plastic one.
static void addPlasticRun()
{
    if (has(kResultItemEquivalentStress)) {
        groupBreak();
        add("Equivalent Stress", kResultItemEquivalentStress, 0);
    }
    if (has(kResultItemYieldFactor)) {
        if (!has(kResultItemEquivalentStress))
            groupBreak();
        add("Yield Factor", kResultItemYieldFactor, 0);
    }
    if (has(kResultItemPlasticStrain)) {
        if (!has(kResultItemEquivalentStress) && !has(kResultItemYieldFactor))
            groupBreak();
        add("Eff Plastic Strain", kResultItemPlasticStrain, 0);
    }
    if (has(kResultItemPlasticStrainRate)) {
        if (!has(kResultItemEquivalentStress) && !has(kResultItemYieldFactor) && !has(kResultItemPlasticStrain))
            groupBreak();
        add("Max. Plastic Strain Rate", kResultItemPlasticStrainRate, 0);
    }
}

// Energy error estimates.
static void addEnergyError()
{
    if (!has(kResultItemEnergyError))
        return;
    groupBreak();
    add("Energy Error Value", kResultItemEnergyError, 0);
    add("Energy Error Ratio", kResultItemEnergyError, 1);
}

// Pore pressures of consolidation and pore-pressure analyses.
static void addPorePressure()
{
    if (!(isGeotechConsolidation() || usesPorePressure()) || !has(kResultItemPorePressure))
        return;
    groupBreak();
    add("Pore Pressure", kResultItemPorePressure, 0);
    add("Excess Pore Press", kResultItemPorePressure, 1);
}

// The state of Cam-clay materials.
static void addCamClayState()
{
    if (!gModelUsesCamClay)
        return;
    groupBreak();
    add("Pre-consolid. Press", kResultItemPreconsolidation, 0);
    add("Void Ratio", kResultItemVoidRatio, 0);
}

// A vector group with its break when the item is available: labels with value codes, then
// the displacement increment after displacement groups.
static void addVectorGroup(int16_t item, const char* const* labels, const int16_t* codes, bool displacement)
{
    if (!has(item))
        return;
    groupBreak();
    addVector(item, labels, codes);
    if (displacement)
        addDisplacementIncrement();
}

// A component group when the item is available, with or without its break.
static void addGroup(int16_t item, bool countBreak, const char* const* labels, const int16_t* components)
{
    if (!has(item))
        return;
    if (countBreak)
        groupBreak();
    addComponents(item, labels, components);
}

// ==== Scalar lists ==========================================================================

static const int16_t kXYN[] = {0, 1, kQuantityNorm};
static const int16_t kXYZN[] = {0, 1, 2, kQuantityNorm};
static const int16_t k012[] = {0, 1, 2};
static const int16_t k0_5[] = {0, 1, 2, 3, 4, 5};

// Plane stress, plane strain and axisymmetric models.
static void buildPlaneList(int16_t type)
{
    if (has(kResultItemStress)) {
        add("Normal Stress X", kResultItemStress, 0);
        add("Normal Stress Y", kResultItemStress, 1);
        if (type == kAnalysisAxisymmetric)
            add("Circumf. Stress", kResultItemStress, 3);
        else if (type == kAnalysisPlaneStrain && isMaterialNonlinearStatic())
            add("Normal Stress Z", kResultItemStress, 3);
        add("Shear Stress XY", kResultItemStress, 2);
    }
    if (type != kAnalysisAxisymmetric && has(kResultItemTotalStress) && showsTotalStresses()) {
        static const char* const labels[] = {"Normal Stress X(Total)", "Normal Stress Y(Total)", "Normal Stress Z(Total)", nullptr};
        addComponents(kResultItemTotalStress, labels, k012);
    }
    if (has(kResultItemStrain)) {
        groupBreak();
        add("Normal Strain X", kResultItemStrain, 0);
        add("Normal Strain Y", kResultItemStrain, 1);
        if (type == kAnalysisAxisymmetric)
            add("Circumf. Strain", kResultItemStrain, 3);
        add("Shear Strain XY", kResultItemStrain, 2);
    }
    static const char* const principal[] = {"Princ Stress 1", "Princ Stress 2", "Max Shear Stress", nullptr};
    addGroup(kResultItemPrincipalStress, true, principal, k012);
    if (type != kAnalysisAxisymmetric && has(kResultItemTotalPrincipal) && showsTotalStresses()) {
        static const char* const labels[] = {"Princ Stress 1(Total)", "Princ Stress 2(Total)", nullptr};
        addComponents(kResultItemTotalPrincipal, labels, k012);
    }
    static const char* const principalStrain[] = {"Princ Strain 1", "Princ Strain 2", "Max Shear Strain", nullptr};
    addGroup(kResultItemPrincipalStrain, true, principalStrain, k012);
    addPlasticRun();
    static const char* const displacement[] = {"Displacement X", "Displacement Y", "Displacement Norm", nullptr};
    addVectorGroup(kResultItemDisplacement, displacement, kXYN, true);
    static const char* const velocity[] = {"Velocity X", "Velocity Y", "Velocity Norm", nullptr};
    addVectorGroup(kResultItemVelocity, velocity, kXYN, false);
    static const char* const acceleration[] = {"Acceleration X", "Acceleration Y", "Acceleration Norm", nullptr};
    addVectorGroup(kResultItemAcceleration, acceleration, kXYN, false);
    addEnergyError();
    addPorePressure();
    addCamClayState();
}

// Plate bending models.
static void buildPlateList()
{
    static const char* const moments[] = {"Bending Moment X", "Bending Moment Y", "Bending Moment XY", nullptr};
    static const char* const skin[] = {"Skin Stress X", "Skin Stress Y", "Skin Stress XY", nullptr};
    static const char* const curvatures[] = {"Curvature X", "Curvature Y", "Curvature XY", nullptr};
    static const char* const skinStrains[] = {"Skin Strain X", "Skin Strain Y", "Skin Strain XY", nullptr};
    static const char* const principalMoments[] = {"Princ Moment 1", "Princ Moment 2", nullptr};
    static const char* const principalCurvatures[] = {"Princ Curvature 1", "Princ Curvature 2", nullptr};
    addGroup(kResultItemStress, true, moments, k012);
    addGroup(kResultItemSkinStress, true, skin, k012);
    addGroup(kResultItemStrain, true, curvatures, k012);
    addGroup(kResultItemSkinStrain, true, skinStrains, k012);
    addGroup(kResultItemPrincipalStress, true, principalMoments, k012);
    addGroup(kResultItemPrincipalStrain, true, principalCurvatures, k012);
    addPlasticRun();
    static const char* const displacement[] = {"Displacement Z", "Rotation X", "Rotation Y", "Displacement Norm", nullptr};
    addVectorGroup(kResultItemDisplacement, displacement, kXYZN, true);
    static const char* const velocity[] = {"Velocity X", "Velocity Y", "Velocity Z", "Velocity Norm", nullptr};
    addVectorGroup(kResultItemVelocity, velocity, kXYZN, false);
    static const char* const acceleration[] = {"Acceleration X", "Acceleration Y", "Acceleration Z", "Acceleration Norm", nullptr};
    addVectorGroup(kResultItemAcceleration, acceleration, kXYZN, false);
    addEnergyError();
}

// Shell models, and the shell elements of 3-D solid models.
static void buildShellList()
{
    if (has(kResultItemStress)) {
        groupBreak();
        add("Membrane Stress X", kResultItemStress, 0);
        add("Membrane Stress Y", kResultItemStress, 1);
        add("Membrane Stress XY", kResultItemStress, 2);
        add(gMembraneStressAsForce ? "Transverse Shear Force Sx" : "Membrane Stress YZ", kResultItemStress, 3);
        add(gMembraneStressAsForce ? "Transverse Shear Force Sy" : "Membrane Stress ZX", kResultItemStress, 4);
        add(gBendingMomentAsStress ? "Bending Stress X" : "Bending Moment X", kResultItemStress, 5);
        add(gBendingMomentAsStress ? "Bending Stress Y" : "Bending Moment Y", kResultItemStress, 6);
        add(gBendingMomentAsStress ? "Bending Stress XY" : "Bending Moment XY", kResultItemStress, 7);
    }
    static const char* const skin[] = {"Skin Stress X", "Skin Stress Y", "Skin Stress XY", nullptr};
    addGroup(kResultItemSkinStress, true, skin, k012);
    static const char* const strains[] = {"Membrane Strain X", "Membrane Strain Y", "Membrane Strain XY", "Membrane Strain YZ",
                                          "Membrane Strain ZX", "Curvature X", "Curvature Y", "Curvature XY", nullptr};
    static const int16_t k0_7[] = {0, 1, 2, 3, 4, 5, 6, 7};
    addGroup(kResultItemStrain, true, strains, k0_7);
    static const char* const skinStrains[] = {"Skin Strain X", "Skin Strain Y", "Skin Strain XY", nullptr};
    addGroup(kResultItemSkinStrain, true, skinStrains, k012);
    static const int16_t k01345[] = {0, 1, 3, 4, 5};
    static const char* const principal[] = {"Princ Stress 1", "Princ Stress 2", "Princ Moment 1", "Princ Moment 2", "Max Shear Stress", nullptr};
    addGroup(kResultItemPrincipalStress, true, principal, k01345);
    static const char* const principalStrain[] = {"Princ Strain 1", "Princ Strain 2", "Princ Curvature 1", "Princ Curvature 2",
                                                  "Max Shear Strain", nullptr};
    addGroup(kResultItemPrincipalStrain, true, principalStrain, k01345);
    addPlasticRun();
    static const int16_t kShellCodes[] = {0, 1, 2, 3, 4, kQuantityNorm};
    static const char* const displacement[] = {"Displacement X", "Displacement Y", "Displacement Z", "Rotation X", "Rotation Y",
                                               "Displacement Norm", nullptr};
    addVectorGroup(kResultItemDisplacement, displacement, kShellCodes, true);
    static const char* const velocity[] = {"Velocity X", "Velocity Y", "Velocity Z", "Angular Veloc. X", "Angular Veloc. Y",
                                           "Velocity Norm", nullptr};
    addVectorGroup(kResultItemVelocity, velocity, kShellCodes, false);
    static const char* const acceleration[] = {"Acceleration X", "Acceleration Y", "Acceleration Z", "Angular Acceler. X",
                                               "Angular Acceler. Y", "Acceleration Norm", nullptr};
    addVectorGroup(kResultItemAcceleration, acceleration, kShellCodes, false);
    addEnergyError();
}

// 3-D solid models.
static void buildSolidList()
{
    static const char* const stresses[] = {"Normal Stress X", "Normal Stress Y", "Normal Stress Z", "Shear Stress XY",
                                           "Shear Stress YZ", "Shear Stress ZX", nullptr};
    addGroup(kResultItemStress, false, stresses, k0_5);
    if (has(kResultItemTotalStress) && showsTotalStresses()) {
        static const char* const labels[] = {"Normal Stress X(Total)", "Normal Stress Y(Total)", "Normal Stress Z(Total)", nullptr};
        addComponents(kResultItemTotalStress, labels, k012);
    }
    static const char* const strains[] = {"Normal Strain X", "Normal Strain Y", "Normal Strain Z", "Shear Strain XY",
                                          "Shear Strain YZ", "Shear Strain ZX", nullptr};
    addGroup(kResultItemStrain, true, strains, k0_5);
    static const char* const principal[] = {"Princ Stress 1", "Princ Stress 2", "Princ Stress 3", "Max Shear Stress", nullptr};
    addGroup(kResultItemPrincipalStress, true, principal, k0_5);
    if (has(kResultItemTotalPrincipal) && showsTotalStresses()) {
        static const char* const labels[] = {"Princ Stress 1(Total)", "Princ Stress 2(Total)", "Princ Stress 3(Total)", nullptr};
        addComponents(kResultItemTotalPrincipal, labels, k012);
    }
    static const char* const principalStrain[] = {"Princ Strain 1", "Princ Strain 2", "Princ Strain 3", "Max Shear Strain", nullptr};
    addGroup(kResultItemPrincipalStrain, true, principalStrain, k0_5);
    addPlasticRun();
    static const char* const displacement[] = {"Displacement X", "Displacement Y", "Displacement Z", "Displacement Norm", nullptr};
    addVectorGroup(kResultItemDisplacement, displacement, kXYZN, true);
    static const char* const velocity[] = {"Velocity X", "Velocity Y", "Velocity Z", "Velocity Norm", nullptr};
    addVectorGroup(kResultItemVelocity, velocity, kXYZN, false);
    static const char* const acceleration[] = {"Acceleration X", "Acceleration Y", "Acceleration Z", "Acceleration Norm", nullptr};
    addVectorGroup(kResultItemAcceleration, acceleration, kXYZN, false);
    addEnergyError();
    addPorePressure();
    addCamClayState();
}

// Truss and frame models.
static void buildLineElementList(int16_t type)
{
    if (type == kAnalysisTruss2d || type == kAnalysisTruss3d) {
        if (has(kResultItemStress))
            add("Axial Force", kResultItemStress, 0);
        if (has(kResultItemReaction))
            add("Reaction", kResultItemReaction, 0);
        if (has(kResultItemDisplacement)) {
            add("Displacement", kResultItemDisplacement, 0, 0);
            addDisplacementIncrement();
        }
        return;
    }
    if (type == kAnalysisFrame3d) {
        static const char* const forces[] = {"Axial Force", "Shear Y", "Shear Z", "Torsional Moment", "Bending Moment Z",
                                             "Bending Moment Y", nullptr};
        addGroup(kResultItemStress, false, forces, k0_5);
    } else {
        static const char* const forces[] = {"Axial Force", "Shear Force", "Bending Moment", nullptr};
        addGroup(kResultItemStress, false, forces, k012);
    }
    if (has(kResultItemReaction)) {
        groupBreak();
        add("Reaction", kResultItemReaction, 0);
    }
    if (has(kResultItemDisplacement)) {
        if (!has(kResultItemReaction))
            groupBreak();
        add("Displacement", kResultItemDisplacement, 0, 0);
        addDisplacementIncrement();
    }
}

// Adds a directional field group (X, Y and, in volume models, Z).
static void addDirections(int16_t item, const char* x, const char* y, const char* z)
{
    add(x, item, 0);
    add(y, item, 1);
    if (gGeometricKind == kGeometricKindVolume)
        add(z, item, 2);
}

// Heat conduction models.
static void buildHeatList()
{
    if (has(kResultItemFieldValue)) {
        groupBreak();
        add("Temperature", kResultItemFieldValue, 0, 0);
    }
    if (has(kResultItemGradientNorm)) {
        groupBreak();
        add("Gradient Norm", kResultItemGradientNorm, 0);
    }
    if (has(kResultItemGradient)) {
        if (!has(kResultItemGradientNorm))
            groupBreak();
        addDirections(kResultItemGradient, "Gradient in X Dir", "Gradient in Y Dir", "Gradient in Z Dir");
    }
    if (has(kResultItemFluxNorm)) {
        groupBreak();
        add("Heat Flux Norm", kResultItemFluxNorm, 0);
    }
    if (has(kResultItemFlux)) {
        if (!has(kResultItemFluxNorm))
            groupBreak();
        addDirections(kResultItemFlux, "Flux in X Dir", "Flux in Y Dir", "Flux in Z Dir");
    }
}

// Seepage models.
static void buildSeepageList()
{
    if (has(kResultItemFieldValue))
        add("Hydraulic Head", kResultItemFieldValue, 0, 0);
    if (has(kResultItemGradient)) {
        groupBreak();
        addDirections(kResultItemGradient, "Gradient in X Dir", "Gradient in Y Dir", "Gradient in Z Dir");
    }
    if (has(kResultItemGradientNorm)) {
        if (!has(kResultItemGradient))
            groupBreak();
        add("Gradient Norm", kResultItemGradientNorm, 0);
    }
    if (has(kResultItemFlux)) {
        groupBreak();
        addDirections(kResultItemFlux, "Velocity in X Dir", "Velocity in Y Dir", "Velocity in Z Dir");
    }
    if (has(kResultItemFluxNorm)) {
        if (!has(kResultItemFlux))
            groupBreak();
        add("Velocity Norm", kResultItemFluxNorm, 0);
    }
    if (has(kResultItemElementPorePressure)) {
        groupBreak();
        add("Pore Pressure", kResultItemElementPorePressure, 0);
    }
    if (has(kResultItemSettlement)) {
        groupBreak();
        add("Settlement", kResultItemSettlement, 0, 0);
    }
}

// Fluid flow models (types 51 plane and 52 volume).
static void buildFluidList(int16_t type)
{
    if (has(kResultItemDisplacement)) {
        groupBreak();
        add("Velocity in X Dir", kResultItemDisplacement, 0, 0);
        add("Velocity in Y Dir", kResultItemDisplacement, 0, 1);
        if (type == kAnalysisFluidVolume)
            add("Velocity in Z Dir", kResultItemDisplacement, 0, 2);
        add("Velocity Norm", kResultItemDisplacement, 0, kQuantityNorm);
    }
    if (has(kResultItemPrincipalStress)) {
        groupBreak();
        add("Fluid Pressure", kResultItemPrincipalStress, 0, kQuantityFluidPressure);
    }
}

void buildResultItemList(bool fromStoredData)
{
    gResultQuantityCount = 0;
    sFromStored = fromStoredData;
    int16_t type = catalogueAnalysisType();
    switch (type) {
    case kAnalysisPlaneStress: case kAnalysisPlaneStrain: case kAnalysisAxisymmetric: buildPlaneList(type); break;
    case kAnalysisPlateBending: buildPlateList(); break;
    case kAnalysisShell: buildShellList(); break;
    case kAnalysisSolid: buildSolidList(); break;
    case kAnalysisTruss2d: case kAnalysisTruss3d: case kAnalysisFrame2d: case kAnalysisFrame3d:
    case kAnalysisAxisymmetricShell: buildLineElementList(type); break;
    case kAnalysisHeatPlane: case kAnalysisHeatAxisymmetric: case kAnalysisHeatVolume:
        buildHeatList(); break;
    case kAnalysisSeepagePlane: case kAnalysisSeepageAxisymmetric: case kAnalysisSeepageVolume:
        buildSeepageList(); break;
    case kAnalysisFluidPlane: case kAnalysisFluidVolume: buildFluidList(type); break;
    default: break;
    }
}

// ==== Vector list ============================================================================

// Principal direction groups of items 6 and 7 with their labels and components.
static void addDirectionGroup(int16_t item, const char* const* labels, const int16_t* components)
{
    addGroup(item, true, labels, components);
}

void buildVectorItemList(bool fromStoredData)
{
    gResultQuantityCount = 0;
    sFromStored = fromStoredData;
    int16_t type = catalogueAnalysisType();
    switch (type) {
    case kAnalysisPlaneStress: case kAnalysisPlaneStrain: case kAnalysisAxisymmetric: {
        static const char* const displacement[] = {"Displacement X", "Displacement Y", "Displacement Norm", nullptr};
        addVectorGroup(kResultItemDisplacement, displacement, kXYN, true);
        static const int16_t components[] = {0, 1, -1};
        static const char* const stress[] = {"Pri Stress Dir 1", "Pri Stress Dir 2", "Pri Stress Dir", nullptr};
        static const char* const strain[] = {"Pri Strain Dir 1", "Pri Strain Dir 2", "Pri Strain Dir", nullptr};
        addDirectionGroup(kResultItemStressDirection, stress, components);
        addDirectionGroup(kResultItemStrainDirection, strain, components);
        break;
    }
    case kAnalysisPlateBending: {
        static const char* const displacement[] = {"Displacement Z", "Rotation X", "Rotation Y", "Displacement Norm", nullptr};
        addVectorGroup(kResultItemDisplacement, displacement, kXYZN, true);
        static const char* const moment[] = {"Princ Moment Axis 1", "Princ Moment Axis 2", nullptr};
        static const char* const curvature[] = {"Princ Curvat Axis 1", "Princ Curvat Axis 2", nullptr};
        addDirectionGroup(kResultItemStressDirection, moment, k012);
        addDirectionGroup(kResultItemStrainDirection, curvature, k012);
        break;
    }
    case kAnalysisShell: {
        static const int16_t codes[] = {0, 1, 2, 3, 4, kQuantityNorm};
        static const char* const displacement[] = {"Displacement X", "Displacement Y", "Displacement Z", "Rotation X",
                                                   "Rotation Y", "Displacement Norm", nullptr};
        addVectorGroup(kResultItemDisplacement, displacement, codes, true);
        static const int16_t stressComponents[] = {0, 1, -1, 3, 4};
        static const char* const stress[] = {"Pri Stress Dir 1", "Pri Stress Dir 2", "Pri Stress Dir", "Princ Moment Axis 1",
                                             "Princ Moment Axis 2", nullptr};
        static const int16_t strainComponents[] = {0, 1, -1, 4, 5};
        static const char* const strain[] = {"Pri Strain Dir 1", "Pri Strain Dir 2", "Pri Strain Dir", "Princ Curvat Axis 1",
                                             "Princ Curvat Axis 2", nullptr};
        addDirectionGroup(kResultItemStressDirection, stress, stressComponents);
        addDirectionGroup(kResultItemStrainDirection, strain, strainComponents);
        break;
    }
    case kAnalysisSolid: {
        static const char* const displacement[] = {"Displacement X", "Displacement Y", "Displacement Z", "Displacement Norm", nullptr};
        addVectorGroup(kResultItemDisplacement, displacement, kXYZN, true);
        static const int16_t components[] = {0, 1, 2, -1};
        static const char* const stress[] = {"Pri Stress Dir 1", "Pri Stress Dir 2", "Pri Stress Dir 3", "Pri Stress Dir", nullptr};
        static const char* const strain[] = {"Pri Strain Dir 1", "Pri Strain Dir 2", "Pri Strain Dir 3", "Pri Strain Dir", nullptr};
        addDirectionGroup(kResultItemStressDirection, stress, components);
        addDirectionGroup(kResultItemStrainDirection, strain, components);
        break;
    }
    case kAnalysisHeatPlane: case kAnalysisHeatAxisymmetric: case kAnalysisSeepagePlane:
    case kAnalysisSeepageAxisymmetric: case kAnalysisHeatLine: {
        static const int16_t components[] = {0, 1, -1};
        static const char* const flux[] = {"Flux in X Dir", "Flux in Y Dir", "Flow Direction", nullptr};
        addDirectionGroup(kResultItemFlux, flux, components);
        break;
    }
    case kAnalysisHeatVolume: case kAnalysisSeepageVolume: {
        static const int16_t components[] = {0, 1, 2, -1};
        static const char* const flux[] = {"Flux in X Dir", "Flux in Y Dir", "Flux in Z Dir", "Flow Direction", nullptr};
        addDirectionGroup(kResultItemFlux, flux, components);
        break;
    }
    case kAnalysisFluidPlane: {
        static const char* const velocity[] = {"Velocity in X Dir", "Velocity in Y Dir", "Velocity Norm", nullptr};
        addVectorGroup(kResultItemDisplacement, velocity, kXYN, false);
        break;
    }
    case kAnalysisFluidVolume: {
        static const char* const velocity[] = {"Velocity in X Dir", "Velocity in Y Dir", "Velocity in Z Dir", "Velocity Norm", nullptr};
        addVectorGroup(kResultItemDisplacement, velocity, kXYZN, false);
        break;
    }
    default:
        break;
    }
}

// ==== Plate and shell entries ================================================================

// True when `label` is one of the texts of the null-ended list.
static bool isOneOf(const char* label, const char* const* texts)
{
    for (int i = 0; texts[i]; i++)
        if (std::strcmp(label, texts[i]) == 0)
            return true;
    return false;
}

void classifyPlateResultItem(const char* label, int16_t* family, int16_t* component)
{
    gBendingStressConversion = 0;
    gMembraneForceConversion = 0;
    if (!label || !(gAnalysisType == kAnalysisPlateBending || gAnalysisType == kAnalysisShell || gResultElementKind == kResultElementsShell))
        return;
    static const char* const bendingStress[] = {"Bending Stress X", "Bending Stress Y", "Bending Stress XY", nullptr};
    if (gBendingMomentAsStress && isOneOf(label, bendingStress)) {
        gBendingStressConversion = 1;
        return;
    }
    if (!gMembraneStressAsForce)
        return;
    static const char* const membraneForce[] = {"Membrane Force X", "Membrane Force Y", "Membrane Force XY", nullptr};
    if (isOneOf(label, membraneForce)) {
        gMembraneForceConversion = 1;
    } else if (std::strcmp(label, "Transverse Shear Force Sx") == 0) {
        *family = kResultItemTransverseShear;
        *component = 0;
    } else if (std::strcmp(label, "Transverse Shear Force Sy") == 0) {
        *family = kResultItemTransverseShear;
        *component = 1;
    }
}
