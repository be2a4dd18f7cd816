// The Project Setup dialog driven as a user would (controls clicked, O.K. or Cancel): the
// coupling rules between the structural and field types, the geotechnical and gravity
// rules, the refusals of subject changes that would strand meshes, what closing with a
// change removes from the model, Cancel's restore, the fluid edition's form, applying an
// accepted set-up, and the units text.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "../model/model_fixture.h"
#include "attributes/analysis_state.h"
#include "attributes/project_setup.h"
#include "attributes/project_setup_dialog.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "core/tables.h"
#include "model/analysis_settings.h"
#include "model/sets.h"
#include "model/mesh_objects.h"
#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/window.h"
#include "shell/shell.h"
#include "support/headless_fixture.h"

namespace {

const char kVolumeNotice[] = "The volume objects should be removed to modify the analysis subject.";
const char kSurfaceNotice[] = "The surface and volume objects should be removed to modify the analysis subject.";

// What the user does in the open dialog; the script ends it with O.K. or Cancel.
struct DialogUser {
    std::function<void(WindowHandle)> script;
};

void actInDialog(PlatModalLoop* loop, void* context)
{
    static_cast<DialogUser*>(context)->script(loop->window);
}

void click(WindowHandle dialog, int32_t id)
{
    WindowHandle control = platGetDlgItem(dialog, id);
    ASSERT_NE(control, kNoWindow) << "control " << id;
    PlatRect rect;
    platGetClientRect(control, &rect);
    platHeadlessClickOn(control, rect.right / 2, rect.bottom / 2, kButtonLeft);
    // The press and release are applied at their times on the virtual clock.
    for (int i = 0; i < 20 && platHeadlessPendingInput() > 0; i++) {
        platHeadlessAdvanceClock(20);
        platHeadlessDispatchPending(1000);
    }
    platHeadlessDispatchPending(1000);
}

bool checked(WindowHandle dialog, int32_t id)
{
    return platIsDlgButtonChecked(dialog, id) == 1;
}

bool enabled(WindowHandle dialog, int32_t id)
{
    return platIsWindowEnabled(platGetDlgItem(dialog, id)) != 0;
}

bool shown(WindowHandle dialog, int32_t id)
{
    return platIsWindowVisible(platGetDlgItem(dialog, id)) != 0;
}

// The texts of the message boxes shown so far.
std::string noticesShown()
{
    std::string texts;
    PlatModalRecord record;
    for (int i = 0; i < platHeadlessModalCount(); i++)
        if (platHeadlessGetModalRecord(i, &record) && record.kind == kModalMessageBox)
            texts += std::string(record.text) + "|";
    return texts;
}

class ProjectSetupTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        setRecordSizes();
        allocModelWorkspace();
        gModelDimension = 3;
        gEditionCode = kEditionGeneral;
        resetProjectSetupPlane();
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
    }

    // Runs the set-up dialog (1: for a new model) with the user's script; its result.
    int16_t runSetup(int newModel, std::function<void(WindowHandle)> script)
    {
        user_.script = std::move(script);
        int form = isFluidEdition() ? kFluidProjectSetupDialog : kProjectSetupViscoDialog;
        platHeadlessAddModalHandler(kModalDialog, form, nullptr, actInDialog, &user_, 1);
        return runProjectSetupDialog(newModel);
    }

    // A property set appended to the table.
    static PropertySet* addPropertySet(int16_t materialModel)
    {
        PropertySet* set = (PropertySet*)allocZeroedArray(1, sizeof(PropertySet));
        set->materialModel = materialModel;
        gPropertySetTable[gPropertySetCount++] = set;
        return set;
    }

    static LoadSet* addLoadSet()
    {
        LoadSet* set = (LoadSet*)allocZeroedArray(1, sizeof(LoadSet));
        gLoadSetTable[gLoadSetCount++] = set;
        return set;
    }

    // A surface mesh of one face carrying `set`.
    static SurfaceMeshRecord* addMeshWithSet(PropertySet* set)
    {
        ElementRecord* face = fixture::makeFace({fixture::addNode(0, 0), fixture::addNode(1, 0), fixture::addNode(0, 1)});
        face->propertySet = set;
        return fixture::addSurfaceMesh({face});
    }

    DialogUser user_;
};

TEST_F(ProjectSetupTest, CouplingASeepageProjectPicksPlaneStrainAndUncouplingRestoresIt)
{
    gStructAnalysisType = kNoAnalysisType;
    gFieldAnalysisType = 13;
    deriveCurrentAnalysisType();
    bool coupledPlaneStrain = false, seepageKept = false, backToSeepage = false, framesGreyed = false;
    int16_t result = runSetup(0, [&](WindowHandle dialog) {
        EXPECT_TRUE(checked(dialog, 16));
        click(dialog, kSetupCoupled);
        coupledPlaneStrain = gStructAnalysisType == 1 && checked(dialog, 4) && gCoupledAnalysis == 1;
        seepageKept = gFieldAnalysisType == 13 && checked(dialog, 16);
        framesGreyed = !enabled(dialog, 9) && !enabled(dialog, 12);
        click(dialog, kSetupCoupled);
        backToSeepage = gStructAnalysisType == kNoAnalysisType && gFieldAnalysisType == 13 && checked(dialog, 16) &&
                        !checked(dialog, 4) && enabled(dialog, 11);
        click(dialog, 1);
    });
    EXPECT_TRUE(coupledPlaneStrain);
    EXPECT_TRUE(seepageKept);
    EXPECT_TRUE(framesGreyed);
    EXPECT_TRUE(backToSeepage);
    EXPECT_EQ(result, -1); // the project is what it was
}

TEST_F(ProjectSetupTest, GeotechnicalTurnsMaterialNonlinearityOnAndConsolidationEndsDynamics)
{
    gDynamicAnalysis = 1;
    bool materialOn = false, modesEnabled = false, gravityShown = false;
    int16_t result = runSetup(0, [&](WindowHandle dialog) {
        EXPECT_FALSE(shown(dialog, kSetupFirstGravity)); // only with the geotechnical option
        EXPECT_FALSE(enabled(dialog, 26));
        click(dialog, kSetupGeotechnical);
        materialOn = gMaterialNonlinear == 1 && checked(dialog, kSetupMaterialNonlinear);
        modesEnabled = enabled(dialog, 24) && enabled(dialog, 26) && enabled(dialog, 27) && checked(dialog, 24);
        gravityShown = shown(dialog, kSetupFirstGravity) && shown(dialog, kSetupGravityGroup);
        EXPECT_TRUE(checked(dialog, kSetupDynamic)); // normal mode keeps it
        click(dialog, 26);
        EXPECT_FALSE(checked(dialog, kSetupDynamic));
        click(dialog, 1);
    });
    EXPECT_TRUE(materialOn);
    EXPECT_TRUE(modesEnabled);
    EXPECT_TRUE(gravityShown);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(gGeotechOption, 1);
    EXPECT_EQ(gGeotechMode, 2);
    EXPECT_EQ(gDynamicAnalysis, 0);
    EXPECT_EQ(gGeometricNonlinear, 0);
}

TEST_F(ProjectSetupTest, GravityZIsOfferedOnlyToA3dSolid)
{
    gGeotechOption = 1;
    gGravityDirection = kGravityZ;
    bool planeRefusesZ = false;
    runSetup(0, [&](WindowHandle dialog) {
        planeRefusesZ = gGravityDirection == kGravityY && checked(dialog, 59) && !enabled(dialog, 60);
        click(dialog, 2);
    });
    EXPECT_TRUE(planeRefusesZ);

    restoreSavedProjectSetup();
    gStructAnalysisType = 5;
    gGravityDirection = kGravityZ;
    deriveCurrentAnalysisType();
    bool solidKeepsZ = false;
    runSetup(0, [&](WindowHandle dialog) {
        solidKeepsZ = gGravityDirection == kGravityZ && checked(dialog, 60) && enabled(dialog, 60);
        click(dialog, 2);
    });
    EXPECT_TRUE(solidKeepsZ);
}

TEST_F(ProjectSetupTest, CancelPutsTheSettingsBackExceptTheViscoplasticChoice)
{
    int16_t result = runSetup(0, [&](WindowHandle dialog) {
        click(dialog, kSetupMaterialNonlinear);
        click(dialog, kSetupViscoPlastic);
        click(dialog, 8); // 3-D solid
        click(dialog, kSetupStaged);
        click(dialog, 2);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(gStructAnalysisType, 5); // the dialog edits in place
    restoreSavedProjectSetup();
    EXPECT_EQ(gStructAnalysisType, 1);
    EXPECT_EQ(gAnalysisType, 1);
    EXPECT_EQ(gAnalysisDimension, 2);
    EXPECT_EQ(gMaterialNonlinear, 0);
    EXPECT_EQ(gMultiStageOn, 0);
    EXPECT_EQ(gViscoplasticOption, 1);

    result = runSetup(0, [](WindowHandle dialog) { click(dialog, 1); });
    EXPECT_EQ(result, -1);
}

TEST_F(ProjectSetupTest, SubjectChangesThatStrandMeshesAreRefusedWithTheirNotices)
{
    // A 3-D solid project with a volume mesh cannot become plane strain.
    gStructAnalysisType = 5;
    deriveCurrentAnalysisType();
    growVolumeMeshTable(0);
    gVolumeMeshTable[gVolumeMeshCount++] = newVolumeMeshRecord();
    bool unchanged = false;
    runSetup(0, [&](WindowHandle dialog) {
        click(dialog, 4);
        unchanged = checked(dialog, 8) && !checked(dialog, 4) && gStructAnalysisType == 5 &&
                    gAnalysisDimension == 3 && gTypeNodeDofCount == 3;
        click(dialog, 2);
    });
    EXPECT_TRUE(unchanged);
    EXPECT_NE(noticesShown().find(kVolumeNotice), std::string::npos);

    // For a new model the same choice is accepted.
    int16_t result = runSetup(1, [](WindowHandle dialog) {
        click(dialog, 4);
        click(dialog, 1);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(gStructAnalysisType, 1);

    // A plane project with a surface mesh cannot become a frame.
    restoreSavedProjectSetup();
    gStructAnalysisType = 1;
    deriveCurrentAnalysisType();
    gVolumeMeshCount = 0;
    addMeshWithSet(nullptr);
    runSetup(0, [&](WindowHandle dialog) {
        click(dialog, 11);
        EXPECT_TRUE(checked(dialog, 4));
        click(dialog, 2);
    });
    EXPECT_EQ(gStructAnalysisType, 1);
    EXPECT_NE(noticesShown().find(kSurfaceNotice), std::string::npos);
}

TEST_F(ProjectSetupTest, ANewTypeRemovesThePropertySetsAndDynamicsOnlyTheLoads)
{
    PropertySet* set = addPropertySet(5);
    SurfaceMeshRecord* mesh = addMeshWithSet(set);
    addLoadSet();
    addLoadSet();
    runSetup(0, [](WindowHandle dialog) {
        click(dialog, kSetupDynamic);
        click(dialog, 1);
    });
    EXPECT_EQ(gLoadSetCount, 0);
    EXPECT_EQ(gLoadSetTable[0], nullptr);
    EXPECT_EQ(gPropertySetCount, 1);
    EXPECT_EQ(mesh->elements[0]->propertySet, set);

    runSetup(0, [](WindowHandle dialog) {
        click(dialog, 5); // axisymmetric
        click(dialog, 1);
    });
    EXPECT_EQ(gPropertySetCount, 0);
    EXPECT_EQ(gPropertySetTable[0], nullptr);
    EXPECT_EQ(mesh->elements[0]->propertySet, nullptr);
}

TEST_F(ProjectSetupTest, MaterialNonlinearityGoingOffMakesTheSetsLinearAgain)
{
    gMaterialNonlinear = 1;
    PropertySet* set = addPropertySet(5);
    runSetup(0, [](WindowHandle dialog) {
        EXPECT_TRUE(enabled(dialog, kSetupViscoPlastic));
        click(dialog, kSetupMaterialNonlinear);
        EXPECT_FALSE(enabled(dialog, kSetupViscoPlastic));
        click(dialog, 1);
    });
    EXPECT_EQ(gPropertySetCount, 1);
    EXPECT_EQ(set->materialModel, 1);
}

TEST_F(ProjectSetupTest, TheFluidFormCouplesFluidAndHeatIn3d)
{
    gEditionCode = kEditionFluid;
    resetProjectSetupFluid();
    bool fluidChecked = false;
    int16_t result = runSetup(1, [&](WindowHandle dialog) {
        fluidChecked = checked(dialog, 3) && checked(dialog, 7) && checked(dialog, 8);
        click(dialog, 6);
        click(dialog, 5);
        click(dialog, 7);
        click(dialog, 1);
    });
    EXPECT_TRUE(fluidChecked);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(gStructAnalysisType, 52);
    EXPECT_EQ(gFieldAnalysisType, 12);
}

TEST_F(ProjectSetupTest, ApplyingAFrameSetUpSwitchesAutoSolveOnAndPlaneTypesTakeGravityY)
{
    gAutoSolveOn = 0;
    gStructAnalysisType = 8;
    applyProjectSetup();
    EXPECT_EQ(gGeometricKind, kGeometricKindLine);
    EXPECT_EQ(gAutoSolveOn, 1);
    EXPECT_EQ(gDocumentModified, 1);

    gMaterialNonlinear = 1; // a nonlinear frame solves in steps
    applyProjectSetup();
    EXPECT_EQ(gAutoSolveOn, 0);

    gGravityDirection = kGravityZ;
    gStructAnalysisType = 2;
    gDynamicAnalysis = 1;
    applyProjectSetup();
    EXPECT_EQ(gGravityDirection, kGravityY);
    EXPECT_EQ(gOutputItemSwitches[kOutputVelocity], 1);
    EXPECT_EQ(gOutputItemSwitches[kOutputAcceleration], 1);

    gStructAnalysisType = kNoAnalysisType; // only a field is left: the structural options go
    gFieldAnalysisType = 10;
    applyProjectSetup();
    EXPECT_EQ(gMaterialNonlinear, 0);
    EXPECT_EQ(gDynamicAnalysis, 0);
}

TEST(UnitsText, NamesTheUnitsOrNone)
{
    char text[128];
    formatUnitsText(nullptr, true, text, sizeof text);
    EXPECT_STREQ(text, "Units: None");
    formatUnitsText(nullptr, false, text, sizeof text);
    EXPECT_STREQ(text, "None");
    UnitNames units = {"kN", "m", "sec", 2};
    formatUnitsText(&units, true, text, sizeof text);
    EXPECT_STREQ(text, "Units: kN, m, sec, Kelvin");
    gGeotechSettingActive = 1;
    formatUnitsText(&units, false, text, sizeof text);
    EXPECT_STREQ(text, "kN, m, sec");
}

} // namespace
