// File > Get Info: the Project Information dialog of the module, filled once from the
// model (analysis type, counts, defined and assigned attributes, solution state, creation
// and save times, comment), and the version numbers and undefined-coordinate counts that
// the title window and the model reader share. Run from the documents' Get Info slot.
#include "app/project_info.h"

#include <cstdio>
#include <cstring>
#include <set>

#include "attributes/analysis_state.h"
#include "core/defaults.h"
#include "core/records.h"
#include "core/tables.h"
#include "files/model_file.h"
#include "model/analysis_settings.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "model/result_state.h"
#include "model/sets.h"
#include "platform/controls.h"
#include "platform/crt.h"
#include "platform/dialog.h"
#include "platform/static_control.h"
#include "platform/button.h"
#include "platform/edit_control.h"
#include "platform/window.h"
#include "shell/dialog_procedures.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "shell/windows.h"

int16_t gProgramDataVersion = kProgramDataVersion; // data version code of this program
int16_t gVersionLine = 5;                          // version line in force
int16_t gProgramVersionLine = 5;                   // version line of this program
char* const gProjectComment = gModelTitle;         // the comment is the model's stored title

// ==== Version numbers and names =============================================================

double displayVersionNumber(int16_t code)
{
    // Offsets by version line 2 to 5: codes below 217, codes from 217.
    static const double kOffsets[4][2] = {{0.35, 0.36}, {1.05, 1.06}, {1.96, 1.97}, {1.96, 2.83}};
    int line = gVersionLine >= 2 && gVersionLine <= 5 ? gVersionLine : 5;
    return code / 100.0 + kOffsets[line - 2][code < 217 ? 0 : 1];
}

void formatAnalysisTypeName(int16_t code, char* out)
{
    static const char* const kNames[] = {
        "plane stress", "plane strain", "axisymmetric structure", "plate bending", "shell",
        "3-D solid structure", "2-D truss", "3-D truss", "2-D frame", "3-D frame", "plane heat",
        "axisymmetric heat", "volume heat", "plane seepage", "axisymmetric seepage", "volume seepage"};
    const char* name = nullptr;
    if (code == -1)
        name = "  ";
    else if (code >= 0 && code <= 15)
        name = kNames[code];
    else if (code == 21)
        name = "line heat";
    else if (code == 22)
        name = "Axisymmetric shell";
    else if (code == 24 || code == 28)
        name = "cutoff";
    else if (code == 29)
        name = "Impermeable";
    if (name)
        std::snprintf(out, 64, "%s", name);
}

struct tm localTimeOf(int64_t seconds)
{
    struct tm fields;
    std::memset(&fields, 0, sizeof fields);
    platLocalTime(seconds, &fields);
    return fields;
}

// ==== Undefined coordinates ==================================================================

// True when one of the first model-dimension components is not strictly within +-1e99.
static bool hasUndefinedComponent(const double* position)
{
    int axes = gModelDimension > 0 && gModelDimension <= 3 ? gModelDimension : 3;
    for (int i = 0; i < axes; i++)
        if (!(position[i] > -1e99 && position[i] < 1e99))
            return true;
    return false;
}

// Writes the four log lines of a curve segment with an undefined point.
static void logUndefinedSegment(int curveIndex, const CurveRecord* segment)
{
    if (!gLogFile)
        return;
    std::fprintf(gLogFile, "curve %d,  nnode %d,  type %d,  create %d,  meshed %d\n", curveIndex,
                 segment->nodeCount, segment->type, segment->keep, segment->inUse);
    std::fprintf(gLogFile, "density    %f,  %f\n", segment->scale[0], segment->scale[1]);
    const PointRecord* ends[2] = {segment->startPoint, segment->endPoint};
    for (int e = 0; e < 2; e++) {
        double p[3] = {0, 0, 0};
        if (ends[e])
            std::memcpy(p, ends[e]->pos, sizeof p);
        std::fprintf(gLogFile, "dot %d       %f,  %f,  %f\n%s", e + 1, p[0], p[1], p[2], e == 1 ? "\n" : "");
    }
}

void countUndefinedCoordinates(int* nodes, int* points, int* curves)
{
    int n = 0, p = 0, c = 0;
    for (int i = 0; i < gNodeCount; i++)
        if (gNodeTable[i] && hasUndefinedComponent(gNodeTable[i]->pos))
            n++;
    for (int i = 0; i < gPointCount; i++)
        if (gPointTable[i] && hasUndefinedComponent(gPointTable[i]->pos))
            p++;
    for (int i = 0; i < gCurveCount; i++) {
        for (const CurveRecord* segment = gCurveTable[i]; segment; segment = segment->next) {
            bool undefined = false;
            for (int k = 0; k < segment->pointCount && segment->points && !undefined; k++)
                undefined = hasUndefinedComponent(segment->points[k]);
            if (undefined) {
                c++;
                logUndefinedSegment(i, segment);
            }
        }
    }
    if (nodes)
        *nodes = n;
    if (points)
        *points = p;
    if (curves)
        *curves = c;
}

// ==== The dialogs ==============================================================================

const uint32_t kValueStyle = kSsLeft;                                      // a shown value
const uint32_t kCommentStyle = kEsAutoHScroll | kWsBorder | kWsTabStop;   // the comment field

// The forms in dialog units: the analysis lines across the top, the object counts in the
// left column, the attribute sets (defined and assigned) in the right one, then the state,
// the times, the comment and O.K. along the bottom.
#define INFO_LABEL(text, x, y, w) {kClassStatic, 65535, text, kSsLeft, x, y, w, 9}
#define INFO_VALUE(id, x, y, w) {kClassStatic, id, "", kValueStyle, x, y, w, 9}
#define INFO_COUNT(text, id, y) INFO_LABEL(text, 8, y, 70), INFO_VALUE(id, 80, y, 36)
#define INFO_PAIR(text, id, y) INFO_LABEL(text, 200, y, 110), INFO_VALUE(id, 312, y, 36), INFO_VALUE(id + 1, 352, y, 36)

#define INFO_BODY_ROWS                                                                             \
    INFO_COUNT("Node", 4, 50), INFO_VALUE(5, 118, 50, 70), INFO_COUNT("Element", 6, 61),          \
    INFO_COUNT("Surface Mesh", 7, 72), INFO_COUNT("Volume Mesh", 8, 83), INFO_COUNT("Curve", 9, 94), \
    INFO_VALUE(10, 118, 94, 70), INFO_COUNT("Dot (curve end)", 11, 105), INFO_VALUE(12, 118, 105, 70), \
    INFO_COUNT("Primitive", 13, 116), INFO_COUNT("Load combination", 28, 127),                    \
    INFO_COUNT("Sequential stage", 29, 138),                                                      \
    INFO_LABEL("(defined)", 312, 39, 38), INFO_LABEL("(assigned)", 352, 39, 40),                  \
    INFO_PAIR("Structural Property", 14, 50), INFO_PAIR("Field Property", 16, 61),               \
    INFO_PAIR("Structural Boundary", 18, 72), INFO_PAIR("Field Boundary", 20, 83),               \
    INFO_PAIR("Load Condition", 22, 94)

#define INFO_TAIL_ROWS                                                                             \
    INFO_LABEL("Status", 8, 155, 70), INFO_VALUE(30, 80, 155, 310), INFO_VALUE(31, 80, 166, 310),   \
    INFO_LABEL("Created", 8, 180, 70), INFO_VALUE(32, 80, 180, 310),                              \
    INFO_LABEL("Last Saved", 8, 191, 70), INFO_VALUE(33, 80, 191, 310),                           \
    INFO_LABEL("Comment", 8, 206, 70),                                                             \
    {kClassEdit, kProjectInfoComment, "", kCommentStyle, 80, 204, 310, 12},                        \
    {kClassButton, 1, "O.K.", kBsDefPushButton | kWsTabStop, 340, 224, 50, 14}

static const PlatDialogItem kProjectInfoItems[] = {
    {kClassStatic, 9999, "Project Information", kSsLeft, 8, 5, 200, 12},
    INFO_LABEL("Analysis Type", 8, 20, 70), INFO_VALUE(2, 80, 20, 310), INFO_VALUE(3, 80, 30, 310),
    INFO_BODY_ROWS,
    INFO_PAIR("Dynamic motion", 24, 105), INFO_PAIR("Member joint", 26, 116),
    INFO_TAIL_ROWS,
};

static const PlatDialogItem kUnsaturatedInfoItems[] = {
    {kClassStatic, 9999, "Project Information", kSsLeft, 8, 5, 200, 12},
    INFO_LABEL("Analysis Type", 8, 20, 70), INFO_VALUE(2, 80, 20, 310), INFO_VALUE(3, 80, 30, 310),
    INFO_BODY_ROWS,
    INFO_PAIR("Rainfall", 24, 105), INFO_PAIR("WaterTable", 26, 116),
    INFO_TAIL_ROWS,
};

// The geotechnical form puts its analysis settings in two columns across the top.
static const PlatDialogItem kGeotechInfoItems[] = {
    {kClassStatic, 9999, "Project Information", kSsLeft, 8, 2, 200, 10},
    INFO_LABEL("Analysis Dimension", 8, 14, 70), INFO_VALUE(2, 80, 14, 110),
    INFO_LABEL("Analysis Type", 200, 14, 70), INFO_VALUE(41, 272, 14, 120),
    INFO_LABEL("Solver Type", 8, 22, 70), INFO_VALUE(42, 80, 22, 110),
    INFO_LABEL("Geometry Update", 200, 22, 70), INFO_VALUE(47, 272, 22, 120),
    INFO_LABEL("Out-of-Balance Loads", 8, 30, 70), INFO_VALUE(44, 80, 30, 110),
    INFO_LABEL("Max. iteration", 200, 30, 70), INFO_VALUE(45, 272, 30, 120),
    INFO_LABEL("Tolerance", 8, 39, 70), INFO_VALUE(46, 80, 39, 110), INFO_VALUE(43, 200, 39, 100),
    INFO_BODY_ROWS,
    INFO_PAIR("Dynamic motion", 24, 105), INFO_PAIR("Member joint", 26, 116),
    INFO_TAIL_ROWS,
};

#undef INFO_LABEL
#undef INFO_VALUE
#undef INFO_COUNT
#undef INFO_PAIR
#undef INFO_BODY_ROWS
#undef INFO_TAIL_ROWS

const uint32_t kInfoDialogStyle = kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsCentre;
static const PlatDialogTemplate kProjectInfoTemplates[] = {
    {kProjectInfoDialog, kInfoDialogStyle, "Project Information", nullptr, 8, 398, 244, kProjectInfoItems,
     (int)(sizeof kProjectInfoItems / sizeof kProjectInfoItems[0])},
    {kProjectInfoUnsaturatedDialog, kInfoDialogStyle, "Project Information", nullptr, 8, 398, 244,
     kUnsaturatedInfoItems, (int)(sizeof kUnsaturatedInfoItems / sizeof kUnsaturatedInfoItems[0])},
    {kProjectInfoGeotechDialog, kInfoDialogStyle, "Project Information", nullptr, 8, 398, 244, kGeotechInfoItems,
     (int)(sizeof kGeotechInfoItems / sizeof kGeotechInfoItems[0])},
};

// ==== Filling ==================================================================================

static void setItemInt(WindowHandle dialog, int32_t item, int value)
{
    setDialogItemInt(dialog, item, value);
}

// "(%d invalid)" beside a count, or a single blank when there are none.
static void setInvalidNote(WindowHandle dialog, int32_t item, int invalid)
{
    char text[32] = " ";
    if (invalid > 0)
        std::snprintf(text, sizeof text, "(%d invalid)", invalid);
    setDialogItemText(dialog, item, text);
}

// The analysis options phrase of the structural subject: "material nonlinear",
// "geometric nonlinear", "dynamic" joined by ", ", or "linear static"; trailing blanks
// after each phrase in a coupled analysis.
static void appendStructuralOptions(char* text, size_t size, bool coupled)
{
    const char* sep = "";
    bool any = false;
    const char* tail = coupled ? " " : "";
    if (gMaterialNonlinear) {
        std::snprintf(text + std::strlen(text), size - std::strlen(text), "material nonlinear");
        sep = ", ";
        any = true;
    }
    if (gGeometricNonlinear) {
        std::snprintf(text + std::strlen(text), size - std::strlen(text), "%sgeometric nonlinear%s", sep, tail);
        sep = ", ";
        any = true;
    }
    if (gDynamicAnalysis) {
        std::snprintf(text + std::strlen(text), size - std::strlen(text), "%sdynamic%s", sep, tail);
        any = true;
    }
    if (!any)
        std::snprintf(text + std::strlen(text), size - std::strlen(text), "linear static%s", tail);
}

// Controls 2 and 3 of the general and pre/post forms (and the unsaturated-flow form).
static void fillAnalysisTypeLines(WindowHandle dialog)
{
    char type[160] = "";
    char options[200] = " ";
    bool coupled = gCoupledAnalysis != 0;
    int16_t structFamily = analysisFamilyOfType(gStructAnalysisType);
    if (coupled) {
        char structural[64] = "", field[64] = "";
        formatAnalysisTypeName(gStructAnalysisType, structural);
        formatAnalysisTypeName(gFieldAnalysisType, field);
        std::snprintf(type, sizeof type, "%s + %s", structural, field);
        appendStructuralOptions(options, sizeof options, true);
        std::strncat(options, gTransientField ? ", transient " : ", steady state ", sizeof options - std::strlen(options) - 1);
    } else if (isUnsaturatedFlowEdition() || gAnalysisFamily == kAnalysisFamilyHeat ||
               gAnalysisFamily == kAnalysisFamilySeepage) {
        formatAnalysisTypeName(gFieldAnalysisType, type);
        std::strncat(options, gTransientField ? "transient" : "steady state", sizeof options - std::strlen(options) - 1);
    } else if (structFamily == 0 && gAnalysisFamily == 0) {
        formatAnalysisTypeName(gStructAnalysisType, type);
        appendStructuralOptions(options, sizeof options, false);
    }
    if (gMultiStageOn)
        std::strncat(options, ", sequentially staged", sizeof options - std::strlen(options) - 1);
    setDialogItemText(dialog, 2, type);
    setDialogItemText(dialog, 3, options);
}

// The geotechnical form's analysis lines from the project settings the program keeps.
static void fillGeotechAnalysisLines(WindowHandle dialog)
{
    const char* dimension = gStructAnalysisType == 1 ? "Plane Srain"
                            : gStructAnalysisType == 2 ? "Axisymmetric"
                            : gStructAnalysisType == 5 ? "3-dimensional Solid" : "";
    setDialogItemText(dialog, 2, dimension);
    static const char* const kDrainage[] = {"Drained", "Drained/Undrained", "Consolidation"};
    int drainage = gGeotechMode == kGeotechModeDrainedUndrained ? 2
                   : gGeotechMode == kGeotechModeConsolidation ? 3 : 1;
    setDialogItemText(dialog, 41, kDrainage[drainage - 1]);
    setDialogItemText(dialog, 43, "None"); // the program keeps no unit setting yet
}

// Objects with an attribute set, counted once per set.
struct AssignedSets {
    std::set<const void*> boundary, field, property, parked, motion, connectivity;
};

// The sets that the model's objects refer to.
static void collectAssignedSets(AssignedSets* sets)
{
    for (int i = 0; i < gNodeCount; i++) {
        const NodeRecord* node = gNodeTable[i];
        if (!node)
            continue;
        sets->boundary.insert(node->boundarySet);
        sets->field.insert(node->fieldSet);
        sets->motion.insert(node->motionSet);
    }
    for (int i = 0; i < gElementCount; i++) {
        const ElementRecord* element = gElementTable[i];
        if (!element)
            continue;
        sets->field.insert(element->fieldSet);
        sets->parked.insert(element->otherPropertySet);
        sets->connectivity.insert(element->connectivitySet);
        if (gMultiStageOn && element->stagePropertySets) {
            for (int s = 0; s < gStageCount; s++)
                sets->property.insert(element->stagePropertySets[s]);
        } else {
            sets->property.insert(element->propertySet);
        }
    }
    for (int i = 0; i < gCurveCount; i++) {
        for (const CurveRecord* segment = gCurveTable[i]; segment; segment = segment->next) {
            sets->field.insert(segment->fieldSet);
            sets->motion.insert(segment->motionSet);
        }
    }
    for (int i = 0; i < gSurfaceMeshCount; i++)
        if (gSurfaceMeshTable[i])
            sets->field.insert(gSurfaceMeshTable[i]->fieldSet);
    for (int i = 0; i < gVolumeMeshCount; i++)
        if (gVolumeMeshTable[i])
            sets->field.insert(gVolumeMeshTable[i]->fieldSet);
}

// The records of a table that appear among the referred sets.
template <typename Record>
static int countAssigned(Record* const* table, int count, const std::set<const void*>& referred)
{
    int assigned = 0;
    for (int i = 0; i < count; i++)
        if (table[i] && referred.count(table[i]))
            assigned++;
    return assigned;
}

// Rows 14 to 27: the defined and assigned attribute sets.
static void fillAttributeCounts(WindowHandle dialog)
{
    AssignedSets sets;
    collectAssignedSets(&sets);
    setItemInt(dialog, 18, gBoundaryConditionSetCount);
    setItemInt(dialog, 19, countAssigned(gBoundaryConditionSetTable, gBoundaryConditionSetCount, sets.boundary));
    setItemInt(dialog, 20, gFieldSetCount);
    setItemInt(dialog, 21, countAssigned(gFieldSetTable, gFieldSetCount, sets.field));
    bool fieldEdited = gCoupledAnalysis ? gCoupledSubject == kSubjectField
                                        : (gAnalysisFamily == kAnalysisFamilyHeat || gAnalysisFamily == kAnalysisFamilySeepage);
    int edited = fieldEdited ? 16 : 14, other = fieldEdited ? 14 : 16;
    setItemInt(dialog, edited, gPropertySetCount);
    setItemInt(dialog, edited + 1, countAssigned(gPropertySetTable, gPropertySetCount, sets.property));
    setItemInt(dialog, other, gCoupledAnalysis ? gParkedPropertySetCount : 0);
    setItemInt(dialog, other + 1,
               gCoupledAnalysis ? countAssigned(gParkedPropertySetTable, gParkedPropertySetCount, sets.parked) : 0);
    int targeted = 0;
    for (int i = 0; i < gLoadSetCount; i++)
        if (gLoadSetTable[i] && gLoadSetTable[i]->objectCount > 0)
            targeted++;
    setItemInt(dialog, 22, gLoadSetCount);
    setItemInt(dialog, 23, targeted);
    if (!isUnsaturatedFlowEdition()) {
        setItemInt(dialog, 24, gDynamicMotionSetCount);
        setItemInt(dialog, 25, countAssigned(gDynamicMotionSetTable, gDynamicMotionSetCount, sets.motion));
        setItemInt(dialog, 26, gConnectivitySetCount);
        setItemInt(dialog, 27, countAssigned(gConnectivitySetTable, gConnectivitySetCount, sets.connectivity));
    } else {
        for (int32_t item = 24; item <= 27; item++)
            setItemInt(dialog, item, 0);
    }
    setItemInt(dialog, 28, 0); // load combinations are not kept by the program yet
    setItemInt(dialog, 29, gStageCount);
}

// "structural problem solved" and the like, by the subject and its result state.
static void solvedText(bool field, int16_t state, char* out, size_t size)
{
    const char* subject = !field ? "structural" : isFieldTypeSeepage() ? "seepage" : "heat";
    bool solved = state == kResultsPartial || state == kResultsComplete;
    std::snprintf(out, size, "%s problem %s", subject, solved ? "solved" : "unsolved");
}

// Controls 30 and 31: the solution state of the subjects.
static void fillSolutionState(WindowHandle dialog)
{
    if (!gCoupledAnalysis) {
        bool solved = gResultState == kResultsPartial || gResultState == kResultsComplete;
        setDialogItemText(dialog, 30, solved ? "problem solved" : "problem unsolved");
        setDialogItemText(dialog, 31, " ");
        return;
    }
    char edited[64], other[64];
    bool fieldEdited = gCoupledSubject == kSubjectField;
    solvedText(fieldEdited, gResultState, edited, sizeof edited);
    solvedText(!fieldEdited, gFieldResultState, other, sizeof other);
    setDialogItemText(dialog, 30, edited);
    setDialogItemText(dialog, 31, other);
}

// A time as "Mon dd, yyyy, hh:mm:ss".
static void formatInfoTime(int64_t seconds, char* out, size_t size)
{
    struct tm fields = localTimeOf(seconds);
    char month[16] = "", day[16] = "", year[16] = "", clock[32] = "";
    std::strftime(month, sizeof month, "%b", &fields);
    std::strftime(day, sizeof day, " %d,", &fields);
    std::strftime(year, sizeof year, " %Y,", &fields);
    std::strftime(clock, sizeof clock, " %X", &fields);
    std::snprintf(out, size, "%s%s%s%s", month, day, year, clock);
}

// Controls 32 and 33: creation and save times with their versions.
static void fillTimes(WindowHandle dialog)
{
    char text[120];
    formatInfoTime(gModelCreatedTime, text, sizeof text);
    if (gCreatorRelease != 0) {
        double version = gCreatorRelease < 0 ? displayVersionNumber(gProgramDataVersion) : gCreatorRelease / 100.0;
        std::snprintf(text + std::strlen(text), sizeof text - std::strlen(text), " (V%4.2f)", version);
    }
    setDialogItemText(dialog, 32, text);
    if (gModelChangedTime != 0) {
        formatInfoTime(gModelChangedTime, text, sizeof text);
        std::snprintf(text + std::strlen(text), sizeof text - std::strlen(text), " (V%4.2f)",
                      displayVersionNumber((int16_t)gModelFileVersion));
        setDialogItemText(dialog, 33, text);
    }
}

void fillProjectInfo(WindowHandle dialog)
{
    if (isGeotechnicalEdition())
        fillGeotechAnalysisLines(dialog);
    else if (!isFluidEdition() && !isGreenhouseEdition())
        fillAnalysisTypeLines(dialog);
    // Records a failed generation left past the table counts are released. The unused
    // nodes, curves and key points are not purged here: a look at the project must not
    // change the model, and nodes of elements that no mesh or curve lists would go.
    freeTrailingVolumeMeshes();
    freeTrailingSurfaceMeshes();
    freeTrailingCurveRecords();
    freeTrailingPrimitiveRecords();
    int badNodes = 0, badPoints = 0, badCurves = 0;
    countUndefinedCoordinates(&badNodes, &badPoints, &badCurves);
    setItemInt(dialog, 4, gNodeCount);
    setInvalidNote(dialog, 5, badNodes);
    setItemInt(dialog, 6, gElementCount);
    setItemInt(dialog, 7, gSurfaceMeshCount);
    setItemInt(dialog, 8, gVolumeMeshCount);
    setItemInt(dialog, 9, gCurveCount);
    setInvalidNote(dialog, 10, badCurves);
    setItemInt(dialog, 11, gPointCount);
    setInvalidNote(dialog, 12, badPoints);
    setItemInt(dialog, 13, gPrimitiveCount);
    fillAttributeCounts(dialog);
    fillSolutionState(dialog);
    fillTimes(dialog);
    setDialogItemText(dialog, kProjectInfoComment, gProjectComment);
}

int16_t handleProjectInfoCommand(WindowHandle dialog, int32_t control)
{
    if (control == 1)
        return 1;
    if (control == kProjectInfoComment) {
        char text[kModelTitleBytes + 1] = "";
        platGetDlgItemText(dialog, kProjectInfoComment, text, (int)sizeof text);
        if (text[0] != '\0' && std::strcmp(text, gProjectComment) != 0) {
            std::snprintf(gProjectComment, kModelTitleBytes + 1, "%s", text);
            gDocumentModified = 1; // the comment is saved with the model
        }
    }
    return 0;
}

// ==== The procedure and the command =============================================================

static int16_t projectInfoCommand(WindowHandle dialog, uintptr_t commandWord)
{
    return handleProjectInfoCommand(dialog, (int32_t)(commandWord & 0xFFFF));
}

static DialogProcedureRow sProjectInfoProcedure = {
    "projectInfoDialogProc", kDialogProcFillFlag | kDialogProcEndWithOk, nullptr, fillProjectInfo,
    projectInfoCommand, nullptr, nullptr, nullptr, 0};

intptr_t projectInfoDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return runDialogProcedure(&sProjectInfoProcedure, dialog, message, wParam, lParam);
}

bool openProjectInfo()
{
    int32_t templateId = isGeotechnicalEdition()        ? kProjectInfoGeotechDialog
                         : isUnsaturatedFlowEdition() ? kProjectInfoUnsaturatedDialog
                                                      : kProjectInfoDialog;
    platRegisterDialogTemplates(kProjectInfoTemplates,
                                (int)(sizeof kProjectInfoTemplates / sizeof kProjectInfoTemplates[0]));
    return platDialogBox(templateId, gFrameWindow, projectInfoDialogProc, 0) != kDialogFailed;
}

void installProjectInfo()
{
    setDocumentRoutine(kOpenProjectInfo, openProjectInfo);
}
