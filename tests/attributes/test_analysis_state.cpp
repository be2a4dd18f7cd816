// The analysis state: the node layout each analysis type implies (checked against the
// table of types, not against the code's own table), the current type derived from the
// structural and field types by edition and subject, the resets of a new project, the
// trial layout kept and put back, and the model-kind predicates.
#include <gtest/gtest.h>

#include "attributes/analysis_state.h"
#include "attributes/project_setup.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "interaction/edit_mode.h"
#include "model/analysis_settings.h"
#include "model/destroyed_elements.h"
#include "model/mesh_objects.h"
#include "model/sets.h"
#include "shell/shell.h"

namespace {

class AnalysisStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setRecordSizes();
        allocModelWorkspace();
        gEditionCode = kEditionGeneral;
        gFluidFormulation = 0;
    }
};

// One row of the type table: family, kind, dimension, translations, rotations (-1 -1:
// unchanged) and degrees of freedom per node.
struct LayoutCase {
    int16_t type, family, kind, dimension, tFirst, tEnd, rFirst, rEnd, dofs;
};

const LayoutCase kLayouts[] = {
    {0, 0, 0, 2, 0, 2, 2, 3, 2},   {1, 0, 0, 2, 0, 2, 2, 3, 2},   {2, 0, 0, 2, 0, 2, 2, 3, 2},
    {3, 0, 0, 2, 2, 3, 0, 2, 3},   {4, 0, 2, 3, 0, 3, 0, 3, 6},   {5, 0, 3, 3, 0, 3, 0, 3, 3},
    {6, 0, 1, 2, 0, 2, 0, 0, 2},   {7, 0, 1, 3, 0, 3, 0, 0, 3},   {8, 0, 1, 2, 0, 2, 2, 3, 3},
    {9, 0, 1, 3, 0, 3, 0, 3, 6},   {10, 2, 0, 2, 0, 1, -1, -1, 1}, {11, 2, 0, 2, 0, 1, 0, 0, 1},
    {12, 2, 3, 3, 0, 1, 0, 0, 1},  {13, 3, 0, 2, 0, 1, -1, -1, 1}, {14, 3, 0, 2, 0, 1, -1, -1, 1},
    {15, 3, 3, 3, 0, 1, 0, 0, 1},  {21, 2, 1, 3, 0, 1, -1, -1, 1}, {22, 0, 1, 2, 0, 2, 2, 3, 3},
    {51, 4, 0, 2, 0, 2, 0, 0, 2},  {52, 4, 3, 3, 0, 3, 0, 0, 3},
};

TEST_F(AnalysisStateTest, EveryTypeLaysOutItsFamilyKindDimensionAndNodeLayout)
{
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.type);
        gRotationDofFirst = 7; // marks what an "unchanged" rotation range must keep
        gRotationDofEnd = 9;
        int16_t family = -5, kind = -5;
        setAnalysisTypeLayout(c.type, &family, &kind);
        EXPECT_EQ(family, c.family);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(gAnalysisDimension, c.dimension);
        EXPECT_EQ(gTranslationDofFirst, c.tFirst);
        EXPECT_EQ(gTranslationDofEnd, c.tEnd);
        EXPECT_EQ(gRotationDofFirst, c.rFirst < 0 ? 7 : c.rFirst);
        EXPECT_EQ(gRotationDofEnd, c.rEnd < 0 ? 9 : c.rEnd);
        EXPECT_EQ(gTypeNodeDofCount, c.dofs);
        EXPECT_EQ(gElementPickKind, c.kind);
    }
}

TEST_F(AnalysisStateTest, FluidTypesCarryThePressureAndBecomeTheStructuralType)
{
    gFluidFormulation = 1;
    gStructAnalysisType = 1;
    int16_t family = 0, kind = 0;
    setAnalysisTypeLayout(51, &family, &kind);
    EXPECT_EQ(gTypeNodeDofCount, 3);
    EXPECT_EQ(gStructAnalysisType, 51); // even though the caller passed scratch words
    setAnalysisTypeLayout(52, &family, &kind);
    EXPECT_EQ(gTypeNodeDofCount, 4);
    EXPECT_EQ(gStructAnalysisType, 52);
}

TEST_F(AnalysisStateTest, ACodeThatIsNoTypeChangesNoLayoutButResetsTheDefaultSet)
{
    int16_t family = 0, kind = 1;
    setAnalysisTypeLayout(1, &family, &kind); // plane strain layout in force
    kind = 1;
    gDefaultPropertySet->materialModel = 7;
    gDefaultPropertySet->elementType = 4;
    setAnalysisTypeLayout(16, &family, &kind);
    EXPECT_EQ(family, 0);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(gAnalysisDimension, 2);
    EXPECT_EQ(gTypeNodeDofCount, 2);
    EXPECT_EQ(gElementPickKind, 1);
    EXPECT_EQ(gDefaultPropertySet->materialModel, 1);
    EXPECT_EQ(gDefaultPropertySet->elementType, -1);
    EXPECT_EQ(analysisFamilyOfType(16), -1);
}

TEST_F(AnalysisStateTest, AnElementSelectionFollowsTheGeometricKind)
{
    const int16_t cases[][3] = {// state before, kind, state after
                                {11, 0, 12}, {13, 2, 12}, {12, 1, 11}, {11, 3, 13}, {1, 3, 1}, {12, 5, 12}};
    for (const auto& c : cases) {
        gSelectionState = c[0];
        setGeometricKindSelection(c[1]);
        EXPECT_EQ(gSelectionState, c[2]) << c[0] << " " << c[1];
        EXPECT_EQ(gElementPickKind, c[1]);
    }
}

TEST_F(AnalysisStateTest, TheCurrentTypeFollowsTheSubjectOfACoupledModel)
{
    gStructAnalysisType = 1;
    gFieldAnalysisType = 13;
    gCoupledSubject = kSubjectStructure;
    deriveCurrentAnalysisType();
    EXPECT_EQ(gCoupledAnalysis, 1);
    EXPECT_EQ(gAnalysisType, 1);
    EXPECT_TRUE(isStructuralFamily());
    EXPECT_TRUE(isCoupledSeepageStructure());

    gCoupledSubject = kSubjectField;
    gMaterialNonlinear = 1;
    deriveCurrentAnalysisType();
    EXPECT_EQ(gAnalysisType, 13);
    EXPECT_EQ(gAnalysisFamily, 3);
    EXPECT_FALSE(isStructuralFamily());
    EXPECT_TRUE(hasMaterialNonlinearStructure()); // the project has it, the subject is the field
    EXPECT_FALSE(isMaterialNonlinearStatic());

    gCoupledSubject = 4; // no subject: nothing changes
    deriveCurrentAnalysisType();
    EXPECT_EQ(gAnalysisType, 13);

    gStructAnalysisType = kNoAnalysisType; // one subject left: coupling goes
    deriveCurrentAnalysisType();
    EXPECT_EQ(gCoupledAnalysis, 0);
    EXPECT_EQ(gAnalysisType, 13);
    gFieldAnalysisType = kNoAnalysisType;
    gStructAnalysisType = 9;
    deriveCurrentAnalysisType();
    EXPECT_EQ(gAnalysisType, 9);
    EXPECT_EQ(gGeometricKind, 1);
    EXPECT_EQ(gAnalysisDimension, 3);
    EXPECT_TRUE(isLineElementStructure());
}

TEST_F(AnalysisStateTest, TheFluidEditionTakesTheStructuralTypeFirst)
{
    gEditionCode = kEditionFluid;
    gStructAnalysisType = 52;
    gFieldAnalysisType = 12;
    gCoupledAnalysis = 1;
    deriveCurrentAnalysisType();
    EXPECT_EQ(gAnalysisType, 52);
    EXPECT_TRUE(isFluidFamily());
    EXPECT_EQ(gCoupledAnalysis, 1); // not touched in that edition
    gStructAnalysisType = kNoAnalysisType;
    deriveCurrentAnalysisType();
    EXPECT_EQ(gAnalysisType, 12);
    EXPECT_TRUE(isHeatAnalysisType());
}

TEST_F(AnalysisStateTest, ResetsStartAPlaneStrainOrAFluidProject)
{
    gStructAnalysisType = 5;
    gFieldAnalysisType = 12;
    gCoupledSubject = kSubjectField;
    gMaterialNonlinear = gGeometricNonlinear = gDynamicAnalysis = gMultiStageOn = 1;
    gTransientField = gDestructiveOption = gConsolidationSettlement = gNonlinearHeat = 1;
    gGeotechOption = 1;
    gGeotechMode = 3;
    gGeotechSettingActive = 1;
    gGravityDirection = kGravityZ;
    gViscoplasticOption = 1;
    resetProjectSetupPlane();
    EXPECT_EQ(gStructAnalysisType, 1);
    EXPECT_EQ(gFieldAnalysisType, -1);
    EXPECT_EQ(gAnalysisType, 1);
    EXPECT_EQ(gAnalysisFamily, 0);
    EXPECT_EQ(gGeometricKind, 0);
    EXPECT_EQ(gAnalysisDimension, 2);
    EXPECT_EQ(gCoupledSubject, 0);
    for (int16_t option : {gMaterialNonlinear, gGeometricNonlinear, gDynamicAnalysis, gMultiStageOn, gTransientField,
                           gDestructiveOption, gConsolidationSettlement, gNonlinearHeat, gGeotechOption, gGeotechMode})
        EXPECT_EQ(option, 0);
    EXPECT_EQ(gGeotechSettingActive, 0);
    EXPECT_EQ(gGravityDirection, kGravityZ); // left alone, with the visco-plastic choice
    EXPECT_EQ(gViscoplasticOption, 1);

    resetProjectSetupFluid();
    EXPECT_EQ(gAnalysisType, 52);
    EXPECT_EQ(gAnalysisFamily, 4);
    EXPECT_EQ(gGeometricKind, 3);
    EXPECT_EQ(gAnalysisDimension, 3);
}

TEST_F(AnalysisStateTest, ATrialLayoutIsPutBack)
{
    int16_t family = 0, kind = 0;
    setAnalysisTypeLayout(4, &family, &kind);
    saveOrRestoreDofLayout(1);
    setAnalysisTypeLayout(13, &family, &kind);
    EXPECT_EQ(gTypeNodeDofCount, 1);
    saveOrRestoreDofLayout(0);
    EXPECT_EQ(gAnalysisDimension, 3);
    EXPECT_EQ(gTranslationDofFirst, 0);
    EXPECT_EQ(gTranslationDofEnd, 3);
    EXPECT_EQ(gRotationDofFirst, 0);
    EXPECT_EQ(gRotationDofEnd, 3);
    EXPECT_EQ(gTypeNodeDofCount, 6);
}

TEST_F(AnalysisStateTest, PredicatesReadTheOptionsOfTheirSubject)
{
    gStructAnalysisType = 1;
    gFieldAnalysisType = 10;
    gCoupledSubject = kSubjectStructure;
    gNonlinearHeat = 1;
    gDynamicAnalysis = 1;
    gMaterialNonlinear = 1;
    deriveCurrentAnalysisType();
    EXPECT_TRUE(isCoupledStructural());
    EXPECT_TRUE(isCoupledHeatStructure());
    EXPECT_FALSE(isCoupledSeepageStructure());
    EXPECT_TRUE(isNonlinearDynamic());
    EXPECT_TRUE(hasDynamicStructure());
    EXPECT_FALSE(isNonlinearHeat()); // the current type is the structure
    EXPECT_TRUE(isFieldTypeHeat());
    gCoupledSubject = kSubjectField;
    deriveCurrentAnalysisType();
    EXPECT_TRUE(isNonlinearHeat());
    EXPECT_FALSE(isNonlinearDynamic());
    EXPECT_TRUE(hasDynamicStructure());
    EXPECT_FALSE(isSeepageAnalysisType());

    struct GeotechCase {
        int16_t option, mode;
        bool undrainedOrConsol, slope;
    } geotech[] = {{0, 2, false, false}, {1, 0, false, false}, {1, 1, true, false}, {1, 2, true, false},
                   {1, 3, false, true}};
    PropertySet set = {};
    for (const GeotechCase& c : geotech) {
        gGeotechOption = c.option;
        gGeotechMode = c.mode;
        EXPECT_EQ(isGeotechUndrainedOrConsol(), c.undrainedOrConsol) << c.option << c.mode;
        EXPECT_EQ(isGeotechSlopeStability(), c.slope) << c.option << c.mode;
        set.materialModel = 5; // Mohr-Coulomb brings its own strength
        EXPECT_FALSE(setTakesSlopeStrength(&set));
        set.materialModel = 2;
        EXPECT_EQ(setTakesSlopeStrength(&set), c.slope);
    }
}

} // namespace
