// The result quantity catalogue: the scalar and vector lists of every analysis type built
// group by group, each group added when its result data item is available and counted as a
// break where the lists of the result dialogs separate runs; the availability rule, the
// analysis type the lists describe and the plate and shell entry classification. Called by
// the result dialogs, the stored item lists and the value loaders.
#include "post/result_quantities.h"

#include <cstring>

#include "attributes/analysis_output_items.h"
#include "attributes/analysis_subjects.h"
#include "attributes/stages.h"
#include "files/result_file.h"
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
    case 0: return kOutputReaction;
    case 1: return kOutputDisplacement;
    case 2: case 17: case 26: return kOutputNormalStress;
    case 3: case 18: return kOutputNormalStrain;
    case 4: case 27: return kOutputPrincipalStress;
    case 5: return kOutputPrincipalStrain;
    case 6: return kOutputPrincStressDir;
    case 7: return kOutputPrincStrainDir;
    case 8: return kOutputEquivalentStress;
    case 9: return kOutputYieldFactor;
    case 10: return kOutputEffPlasticStrain;
    case 12: return kOutputVelocity;
    case 13: return kOutputAcceleration;
    case 22: case 77: return kOutputPorePressure;
    case 51: case 71: return kOutputFieldValue;
    case 52: case 72: return kOutputGradient;
    case 53: case 73: return kOutputGradientNorm;
    case 54: case 74: return kOutputFlux;
    case 55: case 75: return kOutputFluxNorm;
    case 56: case 76: return kOutputFluxDir;
    default: return -1;
    }
}

bool isResultItemAvailable(int16_t item, bool fromStoredData)
{
    if (fromStoredData)
        return item >= 0 && item < kResultItemSlots && gResultItemOffsets[item] != 0;
    switch (item) {
    case 11: return gAdaptiveAnalysis != 0;
    case 32: return gPlasticStrainRateOutput != 0;
    case 81: return isGeotechDrainedUndrained() || gConsolidationSettlement != 0;
    case 82: return true;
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
    bool shellPass = gAnalysisType == 5 && gResultElementKind == kResultElementsShell;
    if (gCoupledResults) {
        if (gCoupledSubject == kSubjectField)
            return gFieldAnalysisType;
        return shellPass ? 4 : gStructAnalysisType;
    }
    return shellPass ? 4 : gAnalysisType;
}

bool showsTotalStresses()
{
    return usesPorePressure() && gEffectiveStressAnalysis && (gAnalysisType == 1 || gAnalysisType == 5);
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
        add("Displacement Increment Rate", 33, 0, kQuantityNorm);
}

// The plastic run: each quantity its own group, breaking only after no earlier plastic one.
static void addPlasticRun()
{
    if (has(8)) {
        groupBreak();
        add("Equivalent Stress", 8, 0);
    }
    if (has(9)) {
        if (!has(8))
            groupBreak();
        add("Yield Factor", 9, 0);
    }
    if (has(10)) {
        if (!has(8) && !has(9))
            groupBreak();
        add("Eff Plastic Strain", 10, 0);
    }
    if (has(32)) {
        if (!has(8) && !has(9) && !has(10))
            groupBreak();
        add("Max. Plastic Strain Rate", 32, 0);
    }
}

// Energy error estimates.
static void addEnergyError()
{
    if (!has(11))
        return;
    groupBreak();
    add("Energy Error Value", 11, 0);
    add("Energy Error Ratio", 11, 1);
}

// Pore pressures of consolidation and pore-pressure analyses.
static void addPorePressure()
{
    if (!(isGeotechConsolidation() || usesPorePressure()) || !has(22))
        return;
    groupBreak();
    add("Pore Pressure", 22, 0);
    add("Excess Pore Press", 22, 1);
}

// The state of Cam-clay materials.
static void addCamClayState()
{
    if (!gModelUsesCamClay)
        return;
    groupBreak();
    add("Pre-consolid. Press", 23, 0);
    add("Void Ratio", 24, 0);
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
    if (has(2)) {
        add("Normal Stress X", 2, 0);
        add("Normal Stress Y", 2, 1);
        if (type == 2)
            add("Circumf. Stress", 2, 3);
        else if (type == 1 && isMaterialNonlinearStatic())
            add("Normal Stress Z", 2, 3);
        add("Shear Stress XY", 2, 2);
    }
    if (type != 2 && has(26) && showsTotalStresses()) {
        static const char* const labels[] = {"Normal Stress X(Total)", "Normal Stress Y(Total)", "Normal Stress Z(Total)", nullptr};
        addComponents(26, labels, k012);
    }
    if (has(3)) {
        groupBreak();
        add("Normal Strain X", 3, 0);
        add("Normal Strain Y", 3, 1);
        if (type == 2)
            add("Circumf. Strain", 3, 3);
        add("Shear Strain XY", 3, 2);
    }
    static const char* const principal[] = {"Princ Stress 1", "Princ Stress 2", "Max Shear Stress", nullptr};
    addGroup(4, true, principal, k012);
    if (type != 2 && has(27) && showsTotalStresses()) {
        static const char* const labels[] = {"Princ Stress 1(Total)", "Princ Stress 2(Total)", nullptr};
        addComponents(27, labels, k012);
    }
    static const char* const principalStrain[] = {"Princ Strain 1", "Princ Strain 2", "Max Shear Strain", nullptr};
    addGroup(5, true, principalStrain, k012);
    addPlasticRun();
    static const char* const displacement[] = {"Displacement X", "Displacement Y", "Displacement Norm", nullptr};
    addVectorGroup(1, displacement, kXYN, true);
    static const char* const velocity[] = {"Velocity X", "Velocity Y", "Velocity Norm", nullptr};
    addVectorGroup(12, velocity, kXYN, false);
    static const char* const acceleration[] = {"Acceleration X", "Acceleration Y", "Acceleration Norm", nullptr};
    addVectorGroup(13, acceleration, kXYN, false);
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
    addGroup(2, true, moments, k012);
    addGroup(17, true, skin, k012);
    addGroup(3, true, curvatures, k012);
    addGroup(18, true, skinStrains, k012);
    addGroup(4, true, principalMoments, k012);
    addGroup(5, true, principalCurvatures, k012);
    addPlasticRun();
    static const char* const displacement[] = {"Displacement Z", "Rotation X", "Rotation Y", "Displacement Norm", nullptr};
    addVectorGroup(1, displacement, kXYZN, true);
    static const char* const velocity[] = {"Velocity X", "Velocity Y", "Velocity Z", "Velocity Norm", nullptr};
    addVectorGroup(12, velocity, kXYZN, false);
    static const char* const acceleration[] = {"Acceleration X", "Acceleration Y", "Acceleration Z", "Acceleration Norm", nullptr};
    addVectorGroup(13, acceleration, kXYZN, false);
    addEnergyError();
}

// Shell models, and the shell elements of 3-D solid models.
static void buildShellList()
{
    if (has(2)) {
        groupBreak();
        add("Membrane Stress X", 2, 0);
        add("Membrane Stress Y", 2, 1);
        add("Membrane Stress XY", 2, 2);
        add(gMembraneStressAsForce ? "Transverse Shear Force Sx" : "Membrane Stress YZ", 2, 3);
        add(gMembraneStressAsForce ? "Transverse Shear Force Sy" : "Membrane Stress ZX", 2, 4);
        add(gBendingMomentAsStress ? "Bending Stress X" : "Bending Moment X", 2, 5);
        add(gBendingMomentAsStress ? "Bending Stress Y" : "Bending Moment Y", 2, 6);
        add(gBendingMomentAsStress ? "Bending Stress XY" : "Bending Moment XY", 2, 7);
    }
    static const char* const skin[] = {"Skin Stress X", "Skin Stress Y", "Skin Stress XY", nullptr};
    addGroup(17, true, skin, k012);
    static const char* const strains[] = {"Membrane Strain X", "Membrane Strain Y", "Membrane Strain XY", "Membrane Strain YZ",
                                          "Membrane Strain ZX", "Curvature X", "Curvature Y", "Curvature XY", nullptr};
    static const int16_t k0_7[] = {0, 1, 2, 3, 4, 5, 6, 7};
    addGroup(3, true, strains, k0_7);
    static const char* const skinStrains[] = {"Skin Strain X", "Skin Strain Y", "Skin Strain XY", nullptr};
    addGroup(18, true, skinStrains, k012);
    static const int16_t k01345[] = {0, 1, 3, 4, 5};
    static const char* const principal[] = {"Princ Stress 1", "Princ Stress 2", "Princ Moment 1", "Princ Moment 2", "Max Shear Stress", nullptr};
    addGroup(4, true, principal, k01345);
    static const char* const principalStrain[] = {"Princ Strain 1", "Princ Strain 2", "Princ Curvature 1", "Princ Curvature 2",
                                                  "Max Shear Strain", nullptr};
    addGroup(5, true, principalStrain, k01345);
    addPlasticRun();
    static const int16_t kShellCodes[] = {0, 1, 2, 3, 4, kQuantityNorm};
    static const char* const displacement[] = {"Displacement X", "Displacement Y", "Displacement Z", "Rotation X", "Rotation Y",
                                               "Displacement Norm", nullptr};
    addVectorGroup(1, displacement, kShellCodes, true);
    static const char* const velocity[] = {"Velocity X", "Velocity Y", "Velocity Z", "Angular Veloc. X", "Angular Veloc. Y",
                                           "Velocity Norm", nullptr};
    addVectorGroup(12, velocity, kShellCodes, false);
    static const char* const acceleration[] = {"Acceleration X", "Acceleration Y", "Acceleration Z", "Angular Acceler. X",
                                               "Angular Acceler. Y", "Acceleration Norm", nullptr};
    addVectorGroup(13, acceleration, kShellCodes, false);
    addEnergyError();
}

// 3-D solid models.
static void buildSolidList()
{
    static const char* const stresses[] = {"Normal Stress X", "Normal Stress Y", "Normal Stress Z", "Shear Stress XY",
                                           "Shear Stress YZ", "Shear Stress ZX", nullptr};
    addGroup(2, false, stresses, k0_5);
    if (has(26) && showsTotalStresses()) {
        static const char* const labels[] = {"Normal Stress X(Total)", "Normal Stress Y(Total)", "Normal Stress Z(Total)", nullptr};
        addComponents(26, labels, k012);
    }
    static const char* const strains[] = {"Normal Strain X", "Normal Strain Y", "Normal Strain Z", "Shear Strain XY",
                                          "Shear Strain YZ", "Shear Strain ZX", nullptr};
    addGroup(3, true, strains, k0_5);
    static const char* const principal[] = {"Princ Stress 1", "Princ Stress 2", "Princ Stress 3", "Max Shear Stress", nullptr};
    addGroup(4, true, principal, k0_5);
    if (has(27) && showsTotalStresses()) {
        static const char* const labels[] = {"Princ Stress 1(Total)", "Princ Stress 2(Total)", "Princ Stress 3(Total)", nullptr};
        addComponents(27, labels, k012);
    }
    static const char* const principalStrain[] = {"Princ Strain 1", "Princ Strain 2", "Princ Strain 3", "Max Shear Strain", nullptr};
    addGroup(5, true, principalStrain, k0_5);
    addPlasticRun();
    static const char* const displacement[] = {"Displacement X", "Displacement Y", "Displacement Z", "Displacement Norm", nullptr};
    addVectorGroup(1, displacement, kXYZN, true);
    static const char* const velocity[] = {"Velocity X", "Velocity Y", "Velocity Z", "Velocity Norm", nullptr};
    addVectorGroup(12, velocity, kXYZN, false);
    static const char* const acceleration[] = {"Acceleration X", "Acceleration Y", "Acceleration Z", "Acceleration Norm", nullptr};
    addVectorGroup(13, acceleration, kXYZN, false);
    addEnergyError();
    addPorePressure();
    addCamClayState();
}

// Truss and frame models.
static void buildLineElementList(int16_t type)
{
    if (type == 6 || type == 7) {
        if (has(2))
            add("Axial Force", 2, 0);
        if (has(0))
            add("Reaction", 0, 0);
        if (has(1)) {
            add("Displacement", 1, 0, 0);
            addDisplacementIncrement();
        }
        return;
    }
    if (type == 9) {
        static const char* const forces[] = {"Axial Force", "Shear Y", "Shear Z", "Torsional Moment", "Bending Moment Z",
                                             "Bending Moment Y", nullptr};
        addGroup(2, false, forces, k0_5);
    } else {
        static const char* const forces[] = {"Axial Force", "Shear Force", "Bending Moment", nullptr};
        addGroup(2, false, forces, k012);
    }
    if (has(0)) {
        groupBreak();
        add("Reaction", 0, 0);
    }
    if (has(1)) {
        if (!has(0))
            groupBreak();
        add("Displacement", 1, 0, 0);
        addDisplacementIncrement();
    }
}

// Adds a directional field group (X, Y and, in volume models, Z).
static void addDirections(int16_t item, const char* x, const char* y, const char* z)
{
    add(x, item, 0);
    add(y, item, 1);
    if (gGeometricKind == 3)
        add(z, item, 2);
}

// Heat conduction models.
static void buildHeatList()
{
    if (has(51)) {
        groupBreak();
        add("Temperature", 51, 0, 0);
    }
    if (has(53)) {
        groupBreak();
        add("Gradient Norm", 53, 0);
    }
    if (has(52)) {
        if (!has(53))
            groupBreak();
        addDirections(52, "Gradient in X Dir", "Gradient in Y Dir", "Gradient in Z Dir");
    }
    if (has(55)) {
        groupBreak();
        add("Heat Flux Norm", 55, 0);
    }
    if (has(54)) {
        if (!has(55))
            groupBreak();
        addDirections(54, "Flux in X Dir", "Flux in Y Dir", "Flux in Z Dir");
    }
}

// Seepage models.
static void buildSeepageList()
{
    if (has(51))
        add("Hydraulic Head", 51, 0, 0);
    if (has(52)) {
        groupBreak();
        addDirections(52, "Gradient in X Dir", "Gradient in Y Dir", "Gradient in Z Dir");
    }
    if (has(53)) {
        if (!has(52))
            groupBreak();
        add("Gradient Norm", 53, 0);
    }
    if (has(54)) {
        groupBreak();
        addDirections(54, "Velocity in X Dir", "Velocity in Y Dir", "Velocity in Z Dir");
    }
    if (has(55)) {
        if (!has(54))
            groupBreak();
        add("Velocity Norm", 55, 0);
    }
    if (has(77)) {
        groupBreak();
        add("Pore Pressure", 77, 0);
    }
    if (has(81)) {
        groupBreak();
        add("Settlement", 81, 0, 0);
    }
}

// Fluid flow models (types 51 plane and 52 volume).
static void buildFluidList(int16_t type)
{
    if (has(1)) {
        groupBreak();
        add("Velocity in X Dir", 1, 0, 0);
        add("Velocity in Y Dir", 1, 0, 1);
        if (type == 52)
            add("Velocity in Z Dir", 1, 0, 2);
        add("Velocity Norm", 1, 0, kQuantityNorm);
    }
    if (has(4)) {
        groupBreak();
        add("Fluid Pressure", 4, 0, kQuantityFluidPressure);
    }
}

void buildResultItemList(bool fromStoredData)
{
    gResultQuantityCount = 0;
    sFromStored = fromStoredData;
    int16_t type = catalogueAnalysisType();
    switch (type) {
    case 0: case 1: case 2: buildPlaneList(type); break;
    case 3: buildPlateList(); break;
    case 4: buildShellList(); break;
    case 5: buildSolidList(); break;
    case 6: case 7: case 8: case 9: case 22: buildLineElementList(type); break;
    case 10: case 11: case 12: buildHeatList(); break;
    case 13: case 14: case 15: buildSeepageList(); break;
    case 51: case 52: buildFluidList(type); break;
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
    case 0: case 1: case 2: {
        static const char* const displacement[] = {"Displacement X", "Displacement Y", "Displacement Norm", nullptr};
        addVectorGroup(1, displacement, kXYN, true);
        static const int16_t components[] = {0, 1, -1};
        static const char* const stress[] = {"Pri Stress Dir 1", "Pri Stress Dir 2", "Pri Stress Dir", nullptr};
        static const char* const strain[] = {"Pri Strain Dir 1", "Pri Strain Dir 2", "Pri Strain Dir", nullptr};
        addDirectionGroup(6, stress, components);
        addDirectionGroup(7, strain, components);
        break;
    }
    case 3: {
        static const char* const displacement[] = {"Displacement Z", "Rotation X", "Rotation Y", "Displacement Norm", nullptr};
        addVectorGroup(1, displacement, kXYZN, true);
        static const char* const moment[] = {"Princ Moment Axis 1", "Princ Moment Axis 2", nullptr};
        static const char* const curvature[] = {"Princ Curvat Axis 1", "Princ Curvat Axis 2", nullptr};
        addDirectionGroup(6, moment, k012);
        addDirectionGroup(7, curvature, k012);
        break;
    }
    case 4: {
        static const int16_t codes[] = {0, 1, 2, 3, 4, kQuantityNorm};
        static const char* const displacement[] = {"Displacement X", "Displacement Y", "Displacement Z", "Rotation X",
                                                   "Rotation Y", "Displacement Norm", nullptr};
        addVectorGroup(1, displacement, codes, true);
        static const int16_t stressComponents[] = {0, 1, -1, 3, 4};
        static const char* const stress[] = {"Pri Stress Dir 1", "Pri Stress Dir 2", "Pri Stress Dir", "Princ Moment Axis 1",
                                             "Princ Moment Axis 2", nullptr};
        static const int16_t strainComponents[] = {0, 1, -1, 4, 5};
        static const char* const strain[] = {"Pri Strain Dir 1", "Pri Strain Dir 2", "Pri Strain Dir", "Princ Curvat Axis 1",
                                             "Princ Curvat Axis 2", nullptr};
        addDirectionGroup(6, stress, stressComponents);
        addDirectionGroup(7, strain, strainComponents);
        break;
    }
    case 5: {
        static const char* const displacement[] = {"Displacement X", "Displacement Y", "Displacement Z", "Displacement Norm", nullptr};
        addVectorGroup(1, displacement, kXYZN, true);
        static const int16_t components[] = {0, 1, 2, -1};
        static const char* const stress[] = {"Pri Stress Dir 1", "Pri Stress Dir 2", "Pri Stress Dir 3", "Pri Stress Dir", nullptr};
        static const char* const strain[] = {"Pri Strain Dir 1", "Pri Strain Dir 2", "Pri Strain Dir 3", "Pri Strain Dir", nullptr};
        addDirectionGroup(6, stress, components);
        addDirectionGroup(7, strain, components);
        break;
    }
    case 10: case 11: case 13: case 14: case 21: {
        static const int16_t components[] = {0, 1, -1};
        static const char* const flux[] = {"Flux in X Dir", "Flux in Y Dir", "Flow Direction", nullptr};
        addDirectionGroup(54, flux, components);
        break;
    }
    case 12: case 15: {
        static const int16_t components[] = {0, 1, 2, -1};
        static const char* const flux[] = {"Flux in X Dir", "Flux in Y Dir", "Flux in Z Dir", "Flow Direction", nullptr};
        addDirectionGroup(54, flux, components);
        break;
    }
    case 51: {
        static const char* const velocity[] = {"Velocity in X Dir", "Velocity in Y Dir", "Velocity Norm", nullptr};
        addVectorGroup(1, velocity, kXYN, false);
        break;
    }
    case 52: {
        static const char* const velocity[] = {"Velocity in X Dir", "Velocity in Y Dir", "Velocity in Z Dir", "Velocity Norm", nullptr};
        addVectorGroup(1, velocity, kXYZN, false);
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
    if (!label || !(gAnalysisType == 3 || gAnalysisType == 4 || gResultElementKind == kResultElementsShell))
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
        *family = 39;
        *component = 0;
    } else if (std::strcmp(label, "Transverse Shear Force Sy") == 0) {
        *family = 39;
        *component = 1;
    }
}
