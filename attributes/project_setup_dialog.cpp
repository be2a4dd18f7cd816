// The Project Setup dialogs: templates 131 and 160 (structural and field types with their
// options) and 245 (the fluid edition), what they show when they open and what each
// control does to the analysis state while the dialog is open. Run by
// runProjectSetupDialog; the decisions taken when it closes are in project_setup_run.cpp.
//
// Design notes: the dialog edits the analysis state in place; the snapshot taken when it
// opens is what Cancel puts back. Check boxes and radio buttons are not automatic: each
// command sets its option and then the controls, so a refused type change leaves every
// control as it was. Only one set-up dialog is open at a time (it is modal).
#include "attributes/project_setup_dialog.h"

#include <cstdio>
#include <cstring>

#include "attributes/analysis_state.h"
#include "attributes/project_setup.h"
#include "core/defaults.h"
#include "core/tables.h"
#include "model/analysis_settings.h"
#include "model/destroyed_elements.h"
#include "model/diagram_display_options.h"
#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/static_control.h"
#include "platform/window.h"
#include "shell/dialog_procedures.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "shell/windows.h"

static WindowHandle sSetupDialog = kNoWindow; // the open set-up dialog; kNoWindow when none
static int16_t sFluidSubject = 3;             // dialog 245: radio of the analysis subject (3, 4 or 5)

static const char kSurfaceObjectsNotice[] =
    "The surface and volume objects should be removed to modify the analysis subject.";
static const char kVolumeObjectsNotice[] = "The volume objects should be removed to modify the analysis subject.";

// ============================== Templates ==============================

static const uint32_t kCheck = kBsCheckBox | kWsTabStop;           // option boxes (not automatic)
static const uint32_t kRadioFirst = kBsRadioButton | kWsGroup | kWsTabStop; // first radio of a group
static const uint32_t kRadio = kBsRadioButton;                      // further radios (not automatic)
static const uint32_t kGroup = kBsGroupBox;                         // a framed group
static const uint32_t kPush = kBsPushButton | kWsTabStop;

// The items both structural forms share, in tab order; the geotechnical modes and the
// material model choice differ between them and follow.
#define SETUP_COMMON_ITEMS                                                                          \
    {kClassButton, 65535, "Structural Analysis", kGroup, 7, 7, 100, 136},                          \
    {kClassButton, 3, "Plane stress", kRadioFirst, 13, 18, 90, 10},                                 \
    {kClassButton, 4, "Plane strain", kRadio, 13, 30, 90, 10},                                      \
    {kClassButton, 5, "Axisymmetric", kRadio, 13, 42, 90, 10},                                      \
    {kClassButton, 6, "Plate bending", kRadio, 13, 54, 90, 10},                                     \
    {kClassButton, 7, "Shell", kRadio, 13, 66, 90, 10},                                             \
    {kClassButton, 8, "3-D solid", kRadio, 13, 78, 90, 10},                                         \
    {kClassButton, 9, "2-D truss", kRadio, 13, 90, 90, 10},                                         \
    {kClassButton, 10, "3-D truss", kRadio, 13, 102, 90, 10},                                       \
    {kClassButton, 11, "2-D frame", kRadio, 13, 114, 90, 10},                                       \
    {kClassButton, 12, "3-D frame", kRadio, 13, 126, 90, 10},                                       \
    {kClassButton, 65535, "Field Analysis", kGroup, 114, 7, 105, 84},                              \
    {kClassButton, 13, "2-D plane heat", kRadio, 120, 18, 95, 10},                                  \
    {kClassButton, 14, "Axisymmetric heat", kRadio, 120, 30, 95, 10},                               \
    {kClassButton, 15, "3-D volume heat", kRadio, 120, 42, 95, 10},                                 \
    {kClassButton, 16, "2-D seepage", kRadio, 120, 54, 95, 10},                                     \
    {kClassButton, 17, "Axisymmetric seepage", kRadio, 120, 66, 95, 10},                            \
    {kClassButton, 18, "3-D seepage", kRadio, 120, 78, 95, 10},                                     \
    {kClassButton, 65535, "Heat", kGroup, 114, 95, 105, 42},                                        \
    {kClassButton, 28, "Transient", kCheck, 120, 106, 45, 10},                                      \
    {kClassButton, 29, "Nonlinear", kCheck, 168, 106, 48, 10},                                      \
    {kClassButton, 55, "Destructive", kCheck, 120, 121, 50, 10},                                    \
    {kClassButton, 56, "Method", kPush, 172, 119, 40, 13},                                          \
    {kClassButton, 65535, "Seepage", kGroup, 114, 141, 105, 46},                                    \
    {kClassButton, 30, "Transient", kCheck, 120, 153, 90, 10},                                      \
    {kClassButton, 31, "Consolidation settlement", kCheck, 120, 167, 96, 10},                       \
    {kClassButton, 57, "Gravity Direction", kGroup, 7, 147, 100, 40},                               \
    {kClassButton, 58, "X", kRadioFirst, 13, 162, 25, 10},                                          \
    {kClassButton, 59, "Y", kRadio, 42, 162, 25, 10},                                               \
    {kClassButton, 60, "Z", kRadio, 71, 162, 25, 10},                                               \
    {kClassButton, 65535, "Options", kGroup, 226, 7, 97, 107},                                      \
    {kClassButton, 19, "Material nonlinear", kCheck, 232, 18, 85, 10}

#define SETUP_OPTION_ITEMS                                                                          \
    {kClassButton, 20, "Geometric nonlinear", kCheck, 232, 54, 85, 10},                             \
    {kClassButton, 21, "Dynamic", kCheck, 232, 66, 85, 10},                                         \
    {kClassButton, 22, "Sequentially staged", kCheck, 232, 78, 85, 10},                             \
    {kClassButton, 32, "Coupled Analysis", kCheck, 232, 94, 85, 10},                                \
    {kClassButton, 65535, "", kGroup, 226, 118, 97, 69},                                            \
    {kClassButton, 23, "Geotechnical", kCheck, 232, 127, 80, 10}

#define SETUP_CLOSING_ITEMS                                                                         \
    {kClassStatic, 33, "", kSsLeft, 7, 197, 150, 10},                                               \
    {kClassButton, 34, "Change Units", kPush, 160, 194, 55, 14},                                    \
    {kClassButton, 1, "O.K.", kBsDefPushButton | kWsTabStop, 219, 194, 50, 14},                     \
    {kClassButton, 2, "Cancel", kPush, 273, 194, 50, 14}

static const PlatDialogItem kProjectSetupItems[] = {
    SETUP_COMMON_ITEMS,
    SETUP_OPTION_ITEMS,
    {kClassButton, 24, "Normal", kRadioFirst, 242, 139, 75, 10},
    {kClassButton, 25, "Drained/Undrained", kRadio, 242, 150, 75, 10},
    {kClassButton, 26, "Consolidation", kRadio, 242, 161, 75, 10},
    {kClassButton, 27, "Slope Stability", kRadio, 242, 172, 75, 10},
    SETUP_CLOSING_ITEMS,
};

static const PlatDialogItem kProjectSetupViscoItems[] = {
    SETUP_COMMON_ITEMS,
    {kClassButton, 64, "Elasto-plastic", kRadioFirst, 242, 30, 75, 10},
    {kClassButton, 65, "Visco-plastic", kRadio, 242, 42, 75, 10},
    SETUP_OPTION_ITEMS,
    {kClassButton, 24, "Normal", kRadioFirst, 242, 141, 75, 10},
    {kClassButton, 26, "Consolidation", kRadio, 242, 154, 75, 10},
    {kClassButton, 27, "Slope Stability", kRadio, 242, 167, 75, 10},
    SETUP_CLOSING_ITEMS,
};

static const PlatDialogItem kFluidSetupItems[] = {
    {kClassButton, 65535, "Analysis Subject", kGroup, 0, 0, 0, 0},
    {kClassButton, 3, "Fluid analysis", kRadioFirst, 0, 0, 0, 0},
    {kClassButton, 4, "Heat transfer analysis", kRadio, 0, 0, 0, 0},
    {kClassButton, 5, "Fluid-heat coupled Analysis", kRadio, 0, 0, 0, 0},
    {kClassButton, 65535, "Spatial Dimension", kGroup, 0, 0, 0, 0},
    {kClassButton, 6, "2-dimensional", kRadioFirst, 0, 0, 0, 0},
    {kClassButton, 7, "3-dimensional", kRadio, 0, 0, 0, 0},
    {kClassButton, 65535, "Time Dependence", kGroup, 0, 0, 0, 0},
    {kClassButton, 8, "Steady state", kRadioFirst, 0, 0, 0, 0},
    {kClassButton, 9, "Transient", kRadio, 0, 0, 0, 0},
    {kClassStatic, 33, "Units: None", kSsLeft, 0, 0, 0, 0},
    {kClassButton, 34, "Change Units", kPush, 0, 0, 0, 0},
    {kClassButton, 1, "O.K.", kBsDefPushButton | kWsTabStop, 0, 0, 0, 0},
    {kClassButton, 2, "Cancel", kPush, 0, 0, 0, 0},
};

#define SETUP_TEMPLATE(id, items, width, height)                                                    \
    {id, kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsCentre, "Project Setup", nullptr, 8, width,  \
     height, items, (int)(sizeof items / sizeof items[0])}

static const PlatDialogTemplate kProjectSetupTemplates[] = {
    SETUP_TEMPLATE(kProjectSetupDialog, kProjectSetupItems, 330, 215),
    SETUP_TEMPLATE(kProjectSetupViscoDialog, kProjectSetupViscoItems, 330, 215),
    SETUP_TEMPLATE(kFluidProjectSetupDialog, kFluidSetupItems, 0, 0),
};

void registerProjectSetupTemplates()
{
    platRegisterDialogTemplates(kProjectSetupTemplates,
                                (int)(sizeof kProjectSetupTemplates / sizeof kProjectSetupTemplates[0]));
}

// ============================== Units text ==============================

void formatUnitsText(const UnitNames* units, bool prefix, char* out, int size)
{
    if (!out || size <= 0)
        return;
    const char* lead = prefix ? "Units: " : "";
    if (!units) {
        std::snprintf(out, (size_t)size, "%sNone", lead);
        return;
    }
    static const char* const kScales[3] = {", Centigrade", ", Fahrenheit", ", Kelvin"};
    const char* scale = "";
    if (!gGeotechSettingActive && units->temperature >= 0 && units->temperature <= 2)
        scale = kScales[units->temperature];
    std::snprintf(out, (size_t)size, "%s%s, %s, %s%s", lead, units->force ? units->force : "",
                  units->length ? units->length : "", units->time ? units->time : "", scale);
}

void formatUnitsLabel(WindowHandle dialog, int32_t item, bool prefix)
{
    char text[128];
    formatUnitsText(nullptr, prefix, text, (int)sizeof text);
    setDialogItemText(dialog, item, text);
}

// ============================== Control helpers ==============================

static void checkBox(int32_t id, int on)
{
    setDialogCheckBox(sSetupDialog, id, on);
}

static bool isBoxChecked(int32_t id)
{
    return platIsDlgButtonChecked(sSetupDialog, id) == 1;
}

static void enableItem(int32_t id, bool on)
{
    if (on)
        enableDialogItem(sSetupDialog, id);
    else
        disableDialogItem(sSetupDialog, id);
}

// Enables or disables every control of the list.
static void enableItems(const int32_t* ids, int count, bool on)
{
    for (int i = 0; i < count; i++)
        enableItem(ids[i], on);
}

static void checkRadio(int32_t first, int32_t last, int32_t id)
{
    setDialogRadioButton(sSetupDialog, first, last, id);
}

static void uncheckRadios(int32_t first, int32_t last)
{
    for (int32_t id = first; id <= last; id++)
        checkBox(id, 0);
}

// An option box is not automatic: the option takes the opposite of what the box shows,
// and the box then shows the option. Returns the new value.
static int16_t toggleOption(int32_t id, int16_t* option)
{
    *option = isBoxChecked(id) ? 0 : 1;
    checkBox(id, *option);
    return *option;
}

// Radio of a structural type among those of the dialog (types 0..9); none for others.
static void checkStructRadio(int32_t last, int16_t type)
{
    if (type >= kAnalysisPlaneStress && type <= kAnalysisFrame3d)
        checkRadio(kSetupFirstStructRadio, last, type + 3);
}

// Radio of a field type among 13..18 (types 10..15); none for others.
static void checkFieldRadio(int32_t first, int32_t last, int16_t type)
{
    if (type >= kAnalysisHeatPlane && type <= kAnalysisSeepageVolume)
        checkRadio(first, last, type + 3);
}

// The output switches that go with material nonlinearity: effective plastic strain, and
// the plastic strain rate of a visco-plastic material.
static void setPlasticOutputSwitches(bool on)
{
    gOutputItemSwitches[kOutputEffPlasticStrain] = on ? 1 : 0;
    gPlasticStrainRateOutput = on ? gViscoplasticOption : 0;
}

static void setGeotechOff()
{
    gGeotechOption = 0;
}

// ============================== Opening ==============================

void refreshGeotechControls()
{
    checkBox(kSetupGeotechnical, gGeotechOption);
    if (!gGeotechOption) {
        for (int32_t id = kSetupFirstGeotechMode; id <= kSetupLastGeotechMode; id++)
            enableItem(id, false);
        return;
    }
    checkRadio(kSetupFirstGeotechMode, kSetupLastGeotechMode, kSetupFirstGeotechMode + gGeotechMode);
    enableItem(24, true);
    enableItem(26, true);
    enableItem(27, true);
}

// The gravity radios: Z only for a 3-D solid (Z becomes Y otherwise), the group shown
// only with the geotechnical option.
static void refreshGravityControls()
{
    if (gGeotechOption) {
        if (gStructAnalysisType != kAnalysisSolid) {
            if (gGravityDirection == kGravityZ)
                gGravityDirection = kGravityY;
            enableItem(60, false);
        } else {
            enableItem(60, true);
        }
    }
    checkRadio(kSetupFirstGravity, kSetupLastGravity, kSetupFirstGravity + gGravityDirection);
    for (int32_t id = kSetupGravityGroup; id <= kSetupLastGravity; id++)
        if (gGeotechOption)
            showDialogItem(sSetupDialog, id);
        else
            hideDialogItem(sSetupDialog, id);
}

// The heat and seepage option boxes by the field type (opening rule).
static void showFieldOptions()
{
    static const int32_t kAllFieldOptions[] = {28, 29, 55, 56, 30, 31};
    if (isHeatTypeCode(gFieldAnalysisType)) {
        checkBox(28, gTransientField);
        checkBox(55, gDestructiveOption);
        checkBox(29, gNonlinearHeat);
        checkBox(30, 0);
        static const int32_t kHeat[] = {28, 29, 55};
        enableItems(kHeat, 3, true);
        enableItem(30, false);
        enableItem(31, false);
    } else if (isSeepageTypeCode(gFieldAnalysisType)) {
        checkBox(28, 0);
        checkBox(29, 0);
        checkBox(30, gTransientField);
        static const int32_t kHeat[] = {28, 29, 55, 56};
        enableItems(kHeat, 4, false);
        enableItem(30, true);
        enableItem(31, true);
    } else {
        checkBox(28, 0);
        checkBox(29, 0);
        checkBox(30, 0);
        enableItems(kAllFieldOptions, 6, false);
    }
    // The destructive modelling options are not in the program: "Method" stays greyed.
    enableItem(kSetupDestructiveMethod, false);
}

// Takes the snapshot of the settings as the dialog opens.
static void takeSetupSnapshot()
{
    SetupSnapshot& s = gSetupSnapshot;
    s.structType = gStructAnalysisType;
    s.fieldType = gFieldAnalysisType;
    s.materialNonlinear = gMaterialNonlinear;
    s.geometricNonlinear = gGeometricNonlinear;
    s.nonlinearHeat = gNonlinearHeat;
    s.consolidation = gConsolidationSettlement;
    s.dynamic = gDynamicAnalysis;
    s.staged = gMultiStageOn;
    s.transient = gTransientField;
    s.destructive = gDestructiveOption;
    s.coupled = gCoupledAnalysis;
    s.geotechOption = gGeotechOption;
    s.geotechMode = gGeotechMode;
    s.gravity = gGravityDirection;
    s.viscoplastic = gViscoplasticOption;
    s.instantUpdate = gInstantDiagramUpdate;
}

void handleStructuralSetupCommand()
{
    if (gStructAnalysisType == kNoAnalysisType) {
        setGeotechOff();
        enableItem(kSetupGeotechnical, false);
    } else {
        checkStructRadio(kSetupLastStructRadio, gStructAnalysisType);
        bool lineType = isLineTypeCode(gStructAnalysisType);
        if (lineType)
            setGeotechOff();
        enableItem(kSetupCoupled, !lineType);
        enableItem(kSetupGeotechnical, !lineType);
    }
    if (gFieldAnalysisType != kNoAnalysisType)
        checkFieldRadio(kSetupFirstFieldRadio, kSetupLastFieldRadio, gFieldAnalysisType);
    checkBox(kSetupMaterialNonlinear, gMaterialNonlinear);
    checkBox(kSetupGeometricNonlinear, gGeometricNonlinear);
    checkBox(kSetupDynamic, gDynamicAnalysis);
    checkBox(kSetupStaged, gMultiStageOn);
    checkBox(kSetupConsolidation, gConsolidationSettlement);
    checkRadio(kSetupElastoPlastic, kSetupViscoPlastic, gViscoplasticOption ? kSetupViscoPlastic : kSetupElastoPlastic);
    enableItem(kSetupElastoPlastic, gMaterialNonlinear != 0);
    enableItem(kSetupViscoPlastic, gMaterialNonlinear != 0);
    showFieldOptions();
    checkBox(kSetupCoupled, gCoupledAnalysis);
    enableItem(25, false);
    refreshGravityControls();
    refreshGeotechControls();
    formatUnitsLabel(sSetupDialog, kSetupUnitsText, true);
    // The units dialog is not in the program: every model is without units.
    enableItem(kSetupChangeUnits, false);
    takeSetupSnapshot();
    gSetupChosenStructType = gStructAnalysisType;
    gSetupChosenFieldType = gFieldAnalysisType;
}

// ============================== Type changes ==============================

// Refuses a change of the analysis subject that would leave objects of the wrong kind in
// the model: line elements over surface meshes, or a plane type over volume meshes.
// `newKind` is the geometric kind of the type chosen. True (with its notice) when refused.
static bool refuseSubjectChange(int16_t newKind, bool structural)
{
    if (gSetupNewModel)
        return false;
    if (structural && newKind == kGeometricKindLine && gGeometricKind != kGeometricKindLine && gSurfaceMeshCount > 0) {
        showNotice(kSurfaceObjectsNotice);
        return true;
    }
    if (gGeometricKind == kGeometricKindVolume && newKind != kGeometricKindVolume && gVolumeMeshCount > 0) {
        showNotice(kVolumeObjectsNotice);
        return true;
    }
    return false;
}

// Lays out a candidate type with scratch family and kind (its layout words stay in force)
// and applies the refusal rule; a refused trial puts the layout back. True when accepted.
static bool tryAnalysisType(int16_t type, bool structural)
{
    saveOrRestoreDofLayout(1);
    int16_t family = gAnalysisFamily, kind = gGeometricKind;
    setAnalysisTypeLayout(type, &family, &kind);
    if (!refuseSubjectChange(kind, structural))
        return true;
    saveOrRestoreDofLayout(0);
    setGeometricKindSelection(gGeometricKind);
    return false;
}

// In a coupled model the field type follows a new structural type: plane strain takes
// the plane field types, axisymmetric the axisymmetric ones, 3-D solid the volume ones;
// any other structural type drops the field.
static void fieldFollowsStructure(int16_t type)
{
    int16_t heat = -1, seepage = -1;
    if (type == kAnalysisPlaneStrain) {
        heat = kAnalysisHeatPlane;
        seepage = kAnalysisSeepagePlane;
    } else if (type == kAnalysisAxisymmetric) {
        heat = kAnalysisHeatAxisymmetric;
        seepage = kAnalysisSeepageAxisymmetric;
    } else if (type == kAnalysisSolid) {
        heat = kAnalysisHeatVolume;
        seepage = kAnalysisSeepageVolume;
    }
    if (heat < 0) {
        gFieldAnalysisType = kNoAnalysisType;
        uncheckRadios(kSetupFirstFieldRadio, kSetupLastFieldRadio);
        setGeotechOff();
        gNonlinearHeat = 0;
        checkBox(kSetupMaterialNonlinear, gMaterialNonlinear);
        checkBox(kSetupGeometricNonlinear, gGeometricNonlinear);
        enableItem(kSetupGeotechnical, false);
        enableItem(kSetupCoupled, false);
        refreshGeotechControls();
        return;
    }
    if (isHeatTypeCode(gFieldAnalysisType) && gFieldAnalysisType != heat && gFieldAnalysisType != kAnalysisHeatLine) {
        gFieldAnalysisType = heat;
        checkFieldRadio(kSetupFirstFieldRadio, kSetupLastFieldRadio, heat);
    } else if (isSeepageTypeCode(gFieldAnalysisType) && gFieldAnalysisType != seepage) {
        gFieldAnalysisType = seepage;
        checkFieldRadio(kSetupFirstFieldRadio, kSetupLastFieldRadio, seepage);
    }
}

// Structural type radios 3..12.
static int16_t onStructuralRadio(int32_t id)
{
    int16_t type = (int16_t)(id - 3);
    if (!tryAnalysisType(type, true))
        return 0;
    gStructAnalysisType = type;
    if (!gCoupledAnalysis) {
        checkRadio(kSetupFirstStructRadio, kSetupLastFieldRadio, id);
        gSetupChosenStructType = type;
        gFieldAnalysisType = kNoAnalysisType;
    } else {
        checkRadio(kSetupFirstStructRadio, 8, id);
        if (gSetupChosenStructType != kNoAnalysisType)
            gSetupChosenStructType = type;
        fieldFollowsStructure(type);
    }
    if (isHeatTypeCode(gFieldAnalysisType)) {
        enableItem(30, false);
    } else if (isSeepageTypeCode(gFieldAnalysisType)) {
        static const int32_t kHeat[] = {28, 29, 55, 56};
        enableItems(kHeat, 4, false);
    } else {
        static const int32_t kAll[] = {28, 29, 55, 56, 30, 31};
        enableItems(kAll, 6, false);
    }
    static const int32_t kStructuralOptions[] = {19, 20, 21, 22};
    enableItems(kStructuralOptions, 4, true);
    if (type == kAnalysisPlaneStress) {
        setGeotechOff();
        enableItem(kSetupGeotechnical, false);
        enableItem(kSetupCoupled, false);
        refreshGeotechControls();
    } else if (type == kAnalysisPlaneStrain || type == kAnalysisAxisymmetric || type == kAnalysisSolid) {
        enableItem(kSetupGeotechnical, true);
        enableItem(kSetupCoupled, true);
    } else {
        gFieldAnalysisType = kNoAnalysisType;
        setGeotechOff();
        checkBox(kSetupMaterialNonlinear, gMaterialNonlinear);
        checkBox(kSetupGeometricNonlinear, gGeometricNonlinear);
        enableItem(kSetupGeotechnical, false);
        enableItem(kSetupCoupled, false);
        refreshGeotechControls();
    }
    return 0;
}

// The heat or seepage option boxes after the field type changed (field radios and the
// coupling switch).
static void showOptionsOfFieldType()
{
    if (isHeatTypeCode(gFieldAnalysisType)) {
        checkBox(28, gTransientField);
        checkBox(29, gNonlinearHeat);
        checkBox(30, 0);
        checkBox(55, gDestructiveOption);
        static const int32_t kHeat[] = {28, 29, 55};
        enableItems(kHeat, 3, true);
        enableItem(30, false);
        enableItem(kSetupGeotechnical, false);
        setGeotechOff();
        refreshGeotechControls();
    } else if (isSeepageTypeCode(gFieldAnalysisType)) {
        checkBox(28, 0);
        checkBox(29, 0);
        checkBox(30, gTransientField);
        static const int32_t kHeat[] = {28, 29, 55};
        enableItems(kHeat, 3, false);
        enableItem(30, true);
        enableItem(kSetupGeotechnical, true);
        if (!gCoupledAnalysis) {
            setGeotechOff();
            enableItem(kSetupGeotechnical, false);
        }
        refreshGeotechControls();
    }
}

// Field type radios 13..18.
static int16_t onFieldRadio(int32_t id)
{
    int16_t type = (int16_t)(id - 3);
    if (!tryAnalysisType(type, false))
        return 0;
    gSetupChosenFieldType = type;
    gFieldAnalysisType = type;
    if (gCoupledAnalysis) {
        checkRadio(kSetupFirstFieldRadio, kSetupLastFieldRadio, id);
        if (type == kAnalysisHeatPlane || type == kAnalysisSeepagePlane) {
            int16_t s = gStructAnalysisType;
            if (s != 0 && s != 1 && s != 3 && s != 4) {
                gStructAnalysisType = 1;
                checkRadio(kSetupFirstStructRadio, 8, 4);
            }
            enableItem(kSetupConsolidation, false);
        } else if (type == kAnalysisHeatAxisymmetric || type == kAnalysisSeepageAxisymmetric) {
            gStructAnalysisType = 2;
            checkRadio(kSetupFirstStructRadio, 8, 5);
            enableItem(kSetupConsolidation, true);
        } else {
            gStructAnalysisType = 5;
            checkRadio(kSetupFirstStructRadio, 8, 8);
            enableItem(kSetupConsolidation, true);
        }
    } else {
        gStructAnalysisType = kNoAnalysisType;
        checkRadio(kSetupFirstStructRadio, kSetupLastFieldRadio, id);
        static const int32_t kStructuralOptions[] = {19, 20, 21};
        enableItems(kStructuralOptions, 3, false);
        enableItem(kSetupCoupled, true);
        bool seepage = isSeepageTypeCode(type);
        enableItem(kSetupStaged, seepage);
        enableItem(kSetupConsolidation, seepage);
    }
    showOptionsOfFieldType();
    return 0;
}

// ============================== Coupling ==============================

// Coupling switched on: the missing subject is taken from the other one (the structural
// type from the field type, or the remembered field type by the structural type).
static void coupleSubjects()
{
    static const int32_t kOptions[] = {19, 20, 21, 22, 23};
    enableItems(kOptions, 5, true);
    for (int32_t id = 9; id <= 12; id++)
        enableItem(id, false);
    if (gStructAnalysisType == kNoAnalysisType) {
        gSetupChosenStructType = kNoAnalysisType;
        int16_t f = gFieldAnalysisType;
        if (f == 10 || f == 13)
            gStructAnalysisType = 1;
        else if (f == 11 || f == 14)
            gStructAnalysisType = 2;
        else if (f == 12 || f == 15)
            gStructAnalysisType = 5;
        if (isSeepageTypeCode(f))
            enableItem(kSetupGeotechnical, true);
    } else if (gFieldAnalysisType == kNoAnalysisType) {
        int16_t s = gStructAnalysisType;
        bool seepage = isSeepageTypeCode(gSetupChosenFieldType);
        bool heat = isHeatTypeCode(gSetupChosenFieldType);
        int16_t field = kNoAnalysisType;
        if (s == 0 || s == 1 || s == 3 || s == 4)
            field = seepage ? 13 : heat ? 10 : kNoAnalysisType;
        else if (s == 2)
            field = seepage ? 14 : heat ? 11 : kNoAnalysisType;
        else if (s == 5)
            field = seepage ? 15 : heat ? 12 : kNoAnalysisType;
        if (field != kNoAnalysisType) {
            gFieldAnalysisType = field;
            if (seepage)
                enableItem(kSetupConsolidation, true);
            else
                setGeotechOff();
        }
    }
    // The two subjects are now checked in their own groups.
    checkStructRadio(8, gStructAnalysisType);
    checkFieldRadio(kSetupFirstFieldRadio, kSetupLastFieldRadio, gFieldAnalysisType);
}

// Coupling switched off: the subject the dialog picked goes.
static void uncoupleSubjects()
{
    if (gSetupChosenStructType != kNoAnalysisType) {
        gFieldAnalysisType = kNoAnalysisType;
        checkStructRadio(kSetupLastFieldRadio, gStructAnalysisType);
        static const int32_t kField[] = {28, 55, 56, 29, 30};
        enableItems(kField, 5, false);
    } else {
        gStructAnalysisType = kNoAnalysisType;
        setGeotechOff();
        checkFieldRadio(kSetupFirstStructRadio, kSetupLastFieldRadio, gFieldAnalysisType);
        static const int32_t kStructural[] = {19, 20, 21, 23};
        enableItems(kStructural, 4, false);
        enableItem(kSetupStaged, !(gFieldAnalysisType >= kAnalysisHeatPlane && gFieldAnalysisType <= kAnalysisHeatVolume));
    }
    for (int32_t id = 9; id <= 12; id++)
        enableItem(id, true);
}

static int16_t onCoupledCheck()
{
    if (toggleOption(kSetupCoupled, &gCoupledAnalysis))
        coupleSubjects();
    else
        uncoupleSubjects();
    if (isHeatTypeCode(gFieldAnalysisType)) {
        showOptionsOfFieldType();
        enableItem(kSetupConsolidation, false);
    } else if (isSeepageTypeCode(gFieldAnalysisType)) {
        showOptionsOfFieldType();
        enableItem(kSetupConsolidation, true);
    } else {
        checkBox(28, 0);
        checkBox(29, 0);
        checkBox(30, 0);
        static const int32_t kField[] = {28, 29, 55, 30, 31};
        enableItems(kField, 5, false);
        enableItem(kSetupGeotechnical, true);
    }
    enableItem(kSetupDestructiveMethod, false);
    refreshGeotechControls();
    return 0;
}

// ============================== Options ==============================

static void setMaterialNonlinear(int16_t on)
{
    gMaterialNonlinear = on;
    checkBox(kSetupMaterialNonlinear, on);
    setPlasticOutputSwitches(on != 0);
    enableItem(kSetupElastoPlastic, on != 0);
    enableItem(kSetupViscoPlastic, on != 0);
}

static void onMaterialNonlinearCheck()
{
    int16_t on = isBoxChecked(kSetupMaterialNonlinear) ? 0 : 1;
    setMaterialNonlinear(on);
    if (on) {
        if (gGeometricNonlinear) {
            gGeometricNonlinear = 0;
            checkBox(kSetupGeometricNonlinear, 0);
        }
    } else {
        setGeotechOff();
        refreshGeotechControls();
    }
}

static void onViscoplasticRadio(int32_t id)
{
    gViscoplasticOption = id == kSetupViscoPlastic ? 1 : 0;
    gPlasticStrainRateOutput = gViscoplasticOption;
    checkRadio(kSetupElastoPlastic, kSetupViscoPlastic, id);
}

static void onGeometricNonlinearCheck()
{
    if (!toggleOption(kSetupGeometricNonlinear, &gGeometricNonlinear))
        return;
    setMaterialNonlinear(0);
    gDynamicAnalysis = 0;
    checkBox(kSetupDynamic, 0);
    setGeotechOff();
    refreshGeotechControls();
}

static void onDynamicCheck()
{
    if (!toggleOption(kSetupDynamic, &gDynamicAnalysis))
        return;
    gGeometricNonlinear = 0;
    checkBox(kSetupGeometricNonlinear, 0);
    gMultiStageOn = 0;
    checkBox(kSetupStaged, 0);
    setGeotechOff();
    refreshGeotechControls();
}

static void onStagedCheck()
{
    if (!toggleOption(kSetupStaged, &gMultiStageOn)) {
        enableItem(26, true);
        return;
    }
    gDynamicAnalysis = 0;
    checkBox(kSetupDynamic, 0);
    gGeometricNonlinear = 0;
    checkBox(kSetupGeometricNonlinear, 0);
    if (gFieldAnalysisType >= kAnalysisHeatPlane && gFieldAnalysisType <= kAnalysisHeatVolume) {
        gTransientField = 0;
        checkBox(kSetupHeatTransient, 0);
    }
}

static void onGeotechnicalCheck()
{
    gGeotechOption = isBoxChecked(kSetupGeotechnical) ? 0 : 1;
    refreshGeotechControls();
    if (gGeotechOption)
        setMaterialNonlinear(1);
}

// Every command of dialogs 131 and 160 but O.K. and Cancel.
static void runSetupControl(int32_t control)
{
    if (control >= kSetupFirstStructRadio && control <= kSetupLastStructRadio) {
        onStructuralRadio(control);
    } else if (control >= kSetupFirstFieldRadio && control <= kSetupLastFieldRadio) {
        onFieldRadio(control);
    } else if (control >= kSetupFirstGeotechMode && control <= kSetupLastGeotechMode) {
        gGeotechMode = (int16_t)(control - kSetupFirstGeotechMode);
        checkRadio(kSetupFirstGeotechMode, kSetupLastGeotechMode, control);
    } else if (control >= kSetupFirstGravity && control <= kSetupLastGravity) {
        gGravityDirection = (int16_t)(control - kSetupFirstGravity);
        checkRadio(kSetupFirstGravity, kSetupLastGravity, control);
    } else {
        switch (control) {
        case kSetupMaterialNonlinear: onMaterialNonlinearCheck(); break;
        case kSetupElastoPlastic:
        case kSetupViscoPlastic: onViscoplasticRadio(control); break;
        case kSetupGeometricNonlinear: onGeometricNonlinearCheck(); break;
        case kSetupDynamic: onDynamicCheck(); break;
        case kSetupStaged: onStagedCheck(); break;
        case kSetupGeotechnical: onGeotechnicalCheck(); break;
        case kSetupCoupled: onCoupledCheck(); break;
        case kSetupHeatTransient:
            if (toggleOption(kSetupHeatTransient, &gTransientField) && gMultiStageOn) {
                gMultiStageOn = 0;
                checkBox(kSetupStaged, 0);
            }
            break;
        case kSetupNonlinearHeat: toggleOption(kSetupNonlinearHeat, &gNonlinearHeat); break;
        case kSetupSeepageTransient: toggleOption(kSetupSeepageTransient, &gTransientField); break;
        case kSetupConsolidation:
            if (toggleOption(kSetupConsolidation, &gConsolidationSettlement) && isFieldTypeSeepage()) {
                gTransientField = 1;
                checkBox(kSetupSeepageTransient, 1);
            }
            break;
        case kSetupDestructive: toggleOption(kSetupDestructive, &gDestructiveOption); break;
        default: break;
        }
    }
}

int16_t handleProjectSetupCommand(int32_t control)
{
    if (control == 1)
        return 1;
    if (control == 2)
        return -1;
    runSetupControl(control);
    // After every command: the gravity radios follow the geotechnical option, and a
    // geotechnical mode other than normal excludes dynamics and geometric nonlinearity.
    refreshGravityControls();
    bool geotechModeChosen = (control == kSetupGeotechnical && gGeotechOption && gGeotechMode != kGeotechModeNormal) ||
                             control == 25 || control == 26 || control == 27;
    if (geotechModeChosen) {
        gDynamicAnalysis = 0;
        checkBox(kSetupDynamic, 0);
        gGeometricNonlinear = 0;
        checkBox(kSetupGeometricNonlinear, 0);
    }
    return 0;
}

// ============================== Fluid dialog ==============================

// The types the fluid dialog's choices stand for.
static void setFluidTypes()
{
    bool threeD = gAnalysisDimension == 3;
    if (sFluidSubject == 5) {
        gAnalysisFamily = kAnalysisFamilyFluid;
        gStructAnalysisType = threeD ? kAnalysisFluidVolume : kAnalysisFluidPlane;
        gFieldAnalysisType = threeD ? kAnalysisHeatVolume : kAnalysisHeatPlane;
    } else if (sFluidSubject == 3) {
        gFieldAnalysisType = kNoAnalysisType;
        gStructAnalysisType = threeD ? kAnalysisFluidVolume : kAnalysisFluidPlane;
    } else {
        gStructAnalysisType = kNoAnalysisType;
        gFieldAnalysisType = threeD ? kAnalysisHeatVolume : kAnalysisHeatPlane;
    }
}

void initFluidSetupDialog()
{
    if (gCoupledAnalysis)
        sFluidSubject = 5;
    else
        sFluidSubject = gStructAnalysisType == kAnalysisFluidPlane || gStructAnalysisType == kAnalysisFluidVolume ? 3 : 4;
    checkRadio(3, 5, sFluidSubject);
    checkRadio(6, 7, gAnalysisDimension == 2 ? 6 : 7);
    checkRadio(8, 9, gTransientField ? 9 : 8);
    formatUnitsLabel(sSetupDialog, kSetupUnitsText, true);
    enableItem(kSetupChangeUnits, false);
    takeSetupSnapshot();
    gSetupChosenStructType = gStructAnalysisType;
    gSetupChosenFieldType = gFieldAnalysisType;
}

int16_t handleFluidSetupCommand(int32_t control)
{
    switch (control) {
    case 1: return 1;
    case 2: return -1;
    case 3:
        sFluidSubject = 3;
        gAnalysisFamily = kAnalysisFamilyFluid;
        gCoupledAnalysis = 0;
        break;
    case 4:
        sFluidSubject = 4;
        gAnalysisFamily = kAnalysisFamilyHeat;
        gCoupledAnalysis = 0;
        break;
    case 5:
        sFluidSubject = 5;
        gCoupledAnalysis = 1;
        break;
    case 6:
    case 7: gAnalysisDimension = control == 6 ? 2 : 3; break;
    case 8:
    case 9: gTransientField = control == 9 ? 1 : 0; break;
    default: return 0;
    }
    if (control >= 3 && control <= 5)
        checkRadio(3, 5, control);
    else if (control <= 7)
        checkRadio(6, 7, control);
    else
        checkRadio(8, 9, control);
    setFluidTypes();
    return 0;
}

// ============================== Procedures ==============================

// Both forms run the common dialog shape: the dialog is kept in the set-up's handle while
// it runs, filled on opening and given its title font; a click goes to the handler, whose
// non-zero answer ends the dialog. Other notifications of the controls are not commands.
static void fillStructuralSetupForm(WindowHandle)
{
    handleStructuralSetupCommand();
}

static void fillFluidSetupForm(WindowHandle)
{
    initFluidSetupDialog();
}

static int16_t clickStructuralSetupForm(WindowHandle, uintptr_t commandWord)
{
    if (platHighWord((intptr_t)commandWord) != kBnClicked)
        return 0;
    return handleProjectSetupCommand(platLowWord((intptr_t)commandWord));
}

static int16_t clickFluidSetupForm(WindowHandle, uintptr_t commandWord)
{
    if (platHighWord((intptr_t)commandWord) != kBnClicked)
        return 0;
    return handleFluidSetupCommand(platLowWord((intptr_t)commandWord));
}

static DialogProcedureRow sProjectSetupProcedure = {
    "projectSetupDialogProc", kDialogProcClearHandle, &sSetupDialog, fillStructuralSetupForm,
    clickStructuralSetupForm, nullptr, nullptr, nullptr, 0};
static DialogProcedureRow sFluidSetupProcedure = {
    "fluidSetupDialogProc", kDialogProcClearHandle, &sSetupDialog, fillFluidSetupForm,
    clickFluidSetupForm, nullptr, nullptr, nullptr, 0};

intptr_t projectSetupDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return runDialogProcedure(&sProjectSetupProcedure, dialog, message, wParam, lParam);
}

intptr_t fluidSetupDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return runDialogProcedure(&sFluidSetupProcedure, dialog, message, wParam, lParam);
}
