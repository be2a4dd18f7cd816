// The result quantity catalogue: the scalar and vector lists of every kind of analysis with
// their lengths, group breaks and telling entries; availability from the output switches
// or from the stored results; the shell pass of a solid model; the contour options of
// shells; the analysis type of coupled results; the plate and shell classification.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "attributes/analysis_state.h"
#include "core/defaults.h"
#include "files/result_file.h"
#include "model/analysis_settings.h"
#include "model/sets.h"
#include "post/contour_options.h"
#include "post/result_element_kind.h"
#include "post/result_quantities.h"

namespace {

// Every output switch on, a linear static structural model of `type`.
void setUpAnalysis(int16_t type, int16_t geometricKind = 0)
{
    for (uint8_t& on : gOutputItemSwitches)
        on = 1;
    gAdaptiveAnalysis = 1;
    gPlasticStrainRateOutput = 1;
    gAnalysisType = type;
    gAnalysisFamily = (type >= 10 && type <= 21) ? 1 : 0;
    gGeometricKind = geometricKind;
    gMaterialNonlinear = 0;
    gGeometricNonlinear = 0;
    gDynamicAnalysis = 0;
    gResultElementKind = kResultElementsSolid;
    gCoupledResults = 0;
}

// Index of the entry with the label, -1 when absent.
int find(const char* label)
{
    for (int i = 0; i < gResultQuantityCount; i++)
        if (std::string(gResultQuantityList[i].label) == label)
            return i;
    return -1;
}

} // namespace

TEST(ResultQuantities, ScalarAndVectorListsOfEveryAnalysisKind)
{
    struct Case {
        const char* what;
        int16_t type;
        int16_t geometricKind;
        bool nonlinear;
        bool shellPass;
        int scalars;
        int breaks;
        int vectors;
        const char* entry; // a telling entry of the scalar list
        int16_t family, component, code;
    } cases[] = {
        {"plane stress", 0, 0, false, false, 27, 8, 9, "Shear Stress XY", 2, 2, 7000},
        {"plane strain nonlinear", 1, 0, true, false, 29, 8, 10, "Normal Stress Z", 2, 3, 7000},
        {"axisymmetric", 2, 0, false, false, 29, 8, 9, "Circumf. Strain", 3, 3, 7000},
        {"plate", 3, 2, false, false, 34, 10, 8, "Rotation Y", 1, 0, 2},
        {"shell", 4, 2, false, false, 56, 10, 16, "Angular Acceler. Y", 13, 0, 4},
        {"shells of a solid, nonlinear", 5, 3, true, true, 57, 10, 17, "Displacement Increment Rate", 33, 0, 6000},
        {"3-D solid", 5, 3, false, false, 38, 8, 12, "Max Shear Stress", 4, 3, 7000},
        {"2-D truss", 6, 1, false, false, 3, 0, 0, "Displacement", 1, 0, 0},
        {"2-D frame", 8, 1, false, false, 5, 1, 0, "Bending Moment", 2, 2, 7000},
        {"3-D frame", 9, 1, false, false, 8, 1, 0, "Torsional Moment", 2, 3, 7000},
        {"plane heat", 10, 0, false, false, 7, 2, 3, "Temperature", 51, 0, 0},
        {"volume heat", 12, 3, false, false, 9, 2, 4, "Flux in Z Dir", 54, 2, 7000},
        {"plane seepage", 13, 0, false, false, 8, 3, 3, "Pore Pressure", 77, 0, 7000},
        {"volume fluid", 52, 3, false, false, 5, 1, 4, "Fluid Pressure", 4, 0, 6200},
        {"line heat", 21, 1, false, false, 0, 0, 3, nullptr, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setUpAnalysis(c.type, c.geometricKind);
        gMaterialNonlinear = c.nonlinear ? 1 : 0;
        if (c.shellPass)
            gResultElementKind = kResultElementsShell;
        gResultItemBreakCount = 0;
        buildResultItemList(false);
        EXPECT_EQ(gResultQuantityCount, c.scalars);
        EXPECT_EQ(gResultItemBreakCount, c.breaks);
        if (c.entry) {
            int at = find(c.entry);
            ASSERT_GE(at, 0);
            EXPECT_EQ(gResultQuantityList[at].family, c.family);
            EXPECT_EQ(gResultQuantityList[at].component, c.component);
            EXPECT_EQ(gResultQuantityList[at].code, c.code);
        }
        buildVectorItemList(false);
        EXPECT_EQ(gResultQuantityCount, c.vectors);
    }
}

TEST(ResultQuantities, EdgeCasesOfThePlaneLists)
{
    setUpAnalysis(0);
    buildResultItemList(false);
    EXPECT_EQ(find("Normal Stress Z"), -1); // never in plane stress
    setUpAnalysis(1);
    buildResultItemList(false);
    EXPECT_EQ(find("Normal Stress Z"), -1); // plane strain only when nonlinear
    gMaterialNonlinear = 1;
    buildResultItemList(false);
    EXPECT_EQ(find("Normal Stress Z"), 2);
    EXPECT_EQ(find("Shear Stress XY"), 3);

    // Total stresses: pore pressure with the effective-stress option, merged into the run.
    gMaterialNonlinear = 0;
    gWaterTableDefined = 1;
    gEffectiveStressAnalysis = 1;
    gResultItemBreakCount = 0;
    buildResultItemList(false);
    EXPECT_EQ(find("Normal Stress X(Total)"), 3);
    EXPECT_EQ(find("Princ Stress 2(Total)"), find("Max Shear Stress") + 2);
    EXPECT_EQ(find("Excess Pore Press"), gResultQuantityCount - 1);
    EXPECT_EQ(gResultItemBreakCount, 9); // the pore pressure group adds one break
    gWaterTableDefined = 0;
    gEffectiveStressAnalysis = 0;

    // From the stored results: only what the file holds, whatever the switches say.
    std::memset(gResultItemOffsets, 0, sizeof gResultItemOffsets);
    gResultItemOffsets[1] = 4000;
    gResultItemOffsets[4] = 5000;
    buildResultItemList(true);
    std::vector<std::string> labels;
    for (int i = 0; i < gResultQuantityCount; i++)
        labels.push_back(gResultQuantityList[i].label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Princ Stress 1", "Princ Stress 2", "Max Shear Stress", "Displacement X",
                                                "Displacement Y", "Displacement Norm"}));
    EXPECT_TRUE(isResultItemAvailable(82, false));
    EXPECT_FALSE(isResultItemAvailable(40, false));
    gOutputItemSwitches[kOutputVelocity] = 0;
    EXPECT_FALSE(isResultItemAvailable(12, false));
}

TEST(ResultQuantities, ShellOptionsAndCoupledResults)
{
    setUpAnalysis(4, 2);
    gMembraneStressAsForce = 1;
    buildResultItemList(false);
    int sx = find("Transverse Shear Force Sx");
    ASSERT_EQ(sx, 3);
    EXPECT_EQ(gResultQuantityList[4].label, std::string("Transverse Shear Force Sy"));
    int16_t family = gResultQuantityList[sx].family, component = gResultQuantityList[sx].component;
    classifyPlateResultItem(gResultQuantityList[sx].label, &family, &component);
    EXPECT_EQ(family, 39);
    EXPECT_EQ(component, 0);
    family = 2;
    component = 0;
    classifyPlateResultItem("Membrane Force X", &family, &component);
    EXPECT_EQ(gMembraneForceConversion, 1);
    EXPECT_EQ(family, 2);
    gBendingMomentAsStress = 1;
    buildResultItemList(false);
    EXPECT_EQ(find("Bending Stress XY"), 7);
    classifyPlateResultItem("Bending Stress XY", &family, &component);
    EXPECT_EQ(gBendingStressConversion, 1);
    EXPECT_EQ(gMembraneForceConversion, 0);
    gAnalysisType = 1; // plane models convert nothing
    classifyPlateResultItem("Bending Stress XY", &family, &component);
    EXPECT_EQ(gBendingStressConversion, 0);

    // Coupled results list the subject being edited.
    setUpAnalysis(1);
    gCoupledResults = 1;
    gStructAnalysisType = 1;
    gFieldAnalysisType = 13;
    gCoupledSubject = kSubjectField;
    EXPECT_EQ(catalogueAnalysisType(), 13);
    gCoupledSubject = kSubjectStructure;
    EXPECT_EQ(catalogueAnalysisType(), 1);
    gCoupledResults = 0;
    gAnalysisType = 5;
    gResultElementKind = kResultElementsShell;
    EXPECT_EQ(catalogueAnalysisType(), 4);
}
