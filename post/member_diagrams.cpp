// Member diagram values of the frame results: frame numbering, the frame result block of a
// stored step, the description of the current diagram kind and the diagram's value along a
// member. Called by the Diagram Info panel and, through a service slot, by the selection
// modes.
//
// Design notes: a member without loads between its nodes has a straight force or moment
// diagram between its two stored end values (the outline the diagram drawing builds: base,
// ordinate at 0, ordinate at 1, base), so a value along it is the linear interpolation of
// the two end ordinates. Member loads are not part of the stored model yet.
#include "post/member_diagrams.h"

#include <cstring>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/tables.h"
#include "files/result_file.h"
#include "model/mesh_objects.h"
#include "model/result_state.h"
#include "post/result_views.h"
#include "shell/menus.h"

// ==== Globals ==================================================================================

uint8_t gShowDiagramValueAtCursor = 0; // off at start
uint8_t gShowMemberForceSquare = 0;    // off at start
uint8_t gAreaFilledDiagram = 0;        // outline style at start
uint8_t gDiagramsOnSelectedOnly = 0;   // every member at start

int16_t gMemberDiagramKind = kDiagramClassNone; // no kind described yet
const char* gMemberDiagramTitle = "";           // no title yet
int16_t gMemberDiagramComponent = -1;           // none

double* gFrameEndForces = nullptr;         // owned here; null while no results are loaded
double* gFrameNodeValues = nullptr;        // owned here
double* gFrameNodeDisplacements = nullptr; // owned here
int32_t gFrameMemberCount = 0;             // none numbered
int32_t gFrameNodeCount = 0;               // none numbered
int16_t gNodeValueCount = 0;               // set by the numbering

// ==== Diagram kinds ==============================================================================

// One kind of a Diagram menu: its title, class and end-force component.
struct DiagramKindRow {
    const char* title; // result title
    int16_t diagramClass; // kDiagramClass*
    int16_t component;    // end-force component, -1 none
};

static const DiagramKindRow kTrussKinds[] = {
    {"Axial Force Diagram", 1, 0}, {"Axial Force Value", 0, -1}, {"Reaction Diagram", 3, -1},
    {"Displacement Diagram", 4, -1}};
static const DiagramKindRow kTrussBondKinds[] = {
    {"Axial Force Diagram", 1, 0}, {"Axial Force Value", 0, -1}, {"Reaction Diagram", 3, -1},
    {"Bond Stress Diagram", 6, -1}, {"Displacement Diagram", 4, -1}};
static const DiagramKindRow kPlaneFrameKinds[] = {
    {"Axial Force Diagram", 1, 0}, {"Shear Force Diagram", 1, 1}, {"Bending Moment Diagram", 2, 2},
    {"Reaction Diagram", 3, -1}, {"Displacement Diagram", 4, -1}};
static const DiagramKindRow kPlaneFrameBondKinds[] = {
    {"Axial Force Diagram", 1, 0}, {"Shear Force Diagram", 1, 1}, {"Bending Moment Diagram", 2, 2},
    {"Reaction Diagram", 3, -1}, {"Bond Stress Diagram", 6, -1}, {"Displacement Diagram", 4, -1}};
static const DiagramKindRow kSpaceFrameKinds[] = {
    {"Axial Force Diagram", 1, 0}, {"Shear Force Sy Diagram", 1, 1}, {"Shear Force Sz Diagram", 1, 2},
    {"Torsion Moment Diagram", 2, 3}, {"Bending Moment My Diagram", 2, 4},
    {"Bending Moment Mz Diagram", 2, 5}, {"Reaction Diagram", 3, -1}, {"Displacement Diagram", 4, -1}};
static const DiagramKindRow kSpaceFrameBondKinds[] = {
    {"Axial Force Diagram", 1, 0}, {"Shear Force Sy Diagram", 1, 1}, {"Shear Force Sz Diagram", 1, 2},
    {"Torsion Moment Diagram", 2, 3}, {"Bending Moment My Diagram", 2, 4},
    {"Bending Moment Mz Diagram", 2, 5}, {"Reaction Diagram", 3, -1}, {"Bond Stress Diagram", 6, -1},
    {"Displacement Diagram", 4, -1}};
static const DiagramKindRow kShellMemberKinds[] = {
    {"Meridional Force Diagram", 7, -1}, {"Circumferential Force Diagram", 7, -1},
    {"Meridional Moment Diagram", 8, -1}, {"Circumferential Moment Diagram", 8, -1},
    {"Displacement Diagram", 4, -1}};

#define KIND_ROWS(table) table, (int16_t)(sizeof(table) / sizeof(table[0]))

// The kind rows of Diagram menu `menu` into *rows and their count; false for another menu.
static bool findDiagramKindRows(int16_t menu, const DiagramKindRow** rows, int16_t* count)
{
    struct MenuRows {
        int16_t menu;
        const DiagramKindRow* rows;
        int16_t count;
    };
    static const MenuRows kMenus[] = {
        {613, KIND_ROWS(kTrussKinds)},       {616, KIND_ROWS(kTrussBondKinds)},
        {614, KIND_ROWS(kPlaneFrameKinds)},  {617, KIND_ROWS(kPlaneFrameBondKinds)},
        {615, KIND_ROWS(kSpaceFrameKinds)},  {909, KIND_ROWS(kSpaceFrameKinds)},
        {919, KIND_ROWS(kSpaceFrameKinds)},  {618, KIND_ROWS(kSpaceFrameBondKinds)},
        {619, KIND_ROWS(kShellMemberKinds)},
    };
    for (const MenuRows& entry : kMenus)
        if (entry.menu == menu) {
            *rows = entry.rows;
            *count = entry.count;
            return true;
        }
    return false;
}

int16_t describeDiagramKind(int16_t kind)
{
    const DiagramKindRow* rows = nullptr;
    int16_t count = 0;
    gMemberDiagramComponent = -1;
    if (!findDiagramKindRows(gDiagramMenuNumber, &rows, &count))
        return kDiagramClassNone;
    if (kind < 0 || kind >= count)
        return kDiagramClassAxialValue; // past the kind items: title kept
    gMemberDiagramTitle = rows[kind].title;
    gMemberDiagramComponent = rows[kind].component;
    return rows[kind].diagramClass;
}

int16_t describeCurrentDiagramKind()
{
    int16_t kind = findTopDiagramKind();
    gMemberDiagramKind = kind < 0 ? kDiagramClassNone : describeDiagramKind(kind);
    return gMemberDiagramKind;
}

bool shouldDrawMemberDiagrams()
{
    return hasSolutionResults() && anyDiagramKindShown() && modelHasMemberDiagrams();
}

// ==== Frame results ============================================================================

// Values used per node or member end by the analysis type: 2-D truss 2, 3-D truss and 2-D
// frame 3, 3-D frame 6; other types by the analysis dimension.
static int16_t nodeValuesOfAnalysis()
{
    switch (gAnalysisType) {
    case 6: return 2;
    case 7: case 8: return 3;
    case 9: return 6;
    default: return gAnalysisDimension == 3 ? 6 : 3;
    }
}

void numberFrameElementsAndNodes()
{
    for (int i = 0; i < gNodeCount; i++)
        if (gNodeTable[i]) {
            gNodeTable[i]->frameNumber = -1;
            gNodeTable[i]->mark3 = 0;
        }
    int32_t members = 0;
    for (int i = 0; i < gElementCount; i++) {
        ElementRecord* element = gElementTable ? gElementTable[i] : nullptr;
        if (!element)
            continue;
        element->frameNumber = -1;
        if (element->nodeCount < 2 || !isLineElementProp(element, 1))
            continue;
        element->frameNumber = members++;
        for (int k = 0; k < element->nodeCount; k++)
            if (element->nodes[k])
                element->nodes[k]->mark3 = 1;
    }
    int32_t nodes = 0;
    for (int i = 0; i < gNodeCount; i++)
        if (gNodeTable[i] && gNodeTable[i]->mark3) {
            gNodeTable[i]->frameNumber = nodes++;
            gNodeTable[i]->mark3 = 0;
        }
    gFrameMemberCount = members;
    gFrameNodeCount = nodes;
    gNodeValueCount = nodeValuesOfAnalysis();
}

void freeFrameResults()
{
    freeBlock(gFrameEndForces);
    freeBlock(gFrameNodeValues);
    freeBlock(gFrameNodeDisplacements);
    gFrameEndForces = gFrameNodeValues = gFrameNodeDisplacements = nullptr;
    gFrameMemberCount = gFrameNodeCount = 0;
}

// Reads `count` groups of gNodeValueCount reals into slots of `stride` doubles.
static bool readValueGroups(FileStream stream, double* out, int64_t count, int stride)
{
    for (int64_t i = 0; i < count; i++)
        if (!readFileStreamReals(stream, out + i * stride, gNodeValueCount))
            return false;
    return true;
}

bool readFrameResultBlock(FileStream stream, int64_t position)
{
    double* displacements = gFrameNodeDisplacements; // kept: another block
    gFrameNodeDisplacements = nullptr;
    freeFrameResults();
    gFrameNodeDisplacements = displacements;
    numberFrameElementsAndNodes();
    if (gFrameMemberCount == 0 || position <= 0)
        return false;
    gFrameEndForces = (double*)allocZeroedArray((size_t)gFrameMemberCount * kEndForceValues, sizeof(double));
    gFrameNodeValues = (double*)allocZeroedArray((size_t)(gFrameNodeCount > 0 ? gFrameNodeCount : 1) * kFrameNodeValueSlots,
                                                 sizeof(double));
    int64_t size = 0;
    getFileStreamSize(stream, &size); // its answer tells an empty file, the size is what counts
    int64_t needed = ((int64_t)gFrameNodeCount + 2 * (int64_t)gFrameMemberCount) * gNodeValueCount *
                     (gRealsStoredAsDouble ? 8 : 4);
    bool ok = size - position >= needed &&
              seekFileStreamTo(stream, position) == position &&
              readValueGroups(stream, gFrameNodeValues, gFrameNodeCount, kFrameNodeValueSlots) &&
              readValueGroups(stream, gFrameEndForces, 2 * (int64_t)gFrameMemberCount, kEndForceValues / 2);
    if (!ok) {
        displacements = gFrameNodeDisplacements;
        gFrameNodeDisplacements = nullptr;
        freeFrameResults();
        gFrameNodeDisplacements = displacements;
    }
    return ok;
}

// The nodal displacements of the loaded step (three per node of the node table), or none.
static void loadNodeDisplacements()
{
    freeBlock(gFrameNodeDisplacements);
    gFrameNodeDisplacements = nullptr;
    int n = 0;
    if (gResultItemOffsets[kResultItemDisplacement] == 0 ||
        !loadResultComponents(kResultItemDisplacement, -1, 0, 8100, &n) || gResultWorkVectors == nullptr)
        return;
    gFrameNodeDisplacements = (double*)allocZeroedArray((size_t)(gNodeCount > 0 ? gNodeCount : 1) * 3, sizeof(double));
    std::memcpy(gFrameNodeDisplacements, gResultWorkVectors, sizeof(double) * 3 * (size_t)gNodeCount);
}

bool loadMemberResultsForStep()
{
    if (!hasSolutionResults()) {
        freeFrameResults();
        return false;
    }
    loadNodeDisplacements();
    int64_t position = gResultItemOffsets[kFrameResultSlot];
    if (position <= 0) {
        double* displacements = gFrameNodeDisplacements;
        gFrameNodeDisplacements = nullptr;
        freeFrameResults();
        gFrameNodeDisplacements = displacements;
        return false;
    }
    FileStream stream = kNoFileStream;
    if (!openStepResultFile(gLoadedStepIndex, &stream))
        return false;
    bool ok = readFrameResultBlock(stream, position);
    closeFileStream(stream);
    return ok;
}

// ==== Values along a member ========================================================================

// The value of the force or moment diagram of `element` at `ratio` (the straight line
// between the two end ordinates of an unloaded member).
static double forceOrMomentAt(const ElementRecord* element, double ratio)
{
    const double* first = gFrameEndForces + (size_t)element->frameNumber * kEndForceValues;
    const double* second = first + kEndForceValues / 2;
    int c = gMemberDiagramComponent;
    double start, end;
    if (gMemberDiagramKind == kDiagramClassForce) {
        double g = c == 0 ? -1.0 : 1.0; // the axial force is drawn with the tension sign
        start = g * first[c];
        end = -(g * second[c]);
    } else {
        start = -first[c];
        end = second[c];
    }
    return start + (end - start) * ratio;
}

// The displacement components of `element` at `ratio`, linear between its end nodes.
static bool displacementAt(const ElementRecord* element, double ratio, double values[3])
{
    if (!gFrameNodeDisplacements)
        return false;
    const NodeRecord* a = element->nodes[0];
    const NodeRecord* b = element->nodes[element->nodeCount - 1];
    if (!a || !b || a->index < 0 || b->index < 0 || a->index >= gNodeCount || b->index >= gNodeCount)
        return false;
    for (int c = 0; c < 3; c++) {
        double u = gFrameNodeDisplacements[3 * a->index + c];
        double v = gFrameNodeDisplacements[3 * b->index + c];
        values[c] = u + (v - u) * ratio;
    }
    return true;
}

bool evalMemberDiagramAt(const ElementRecord* element, double ratio, double values[3])
{
    values[0] = values[1] = values[2] = 0.0;
    if (!element || !element->propertySet || element->nodeCount < 2 || !isLineElementProp(element, 1))
        return false;
    if (gMemberDiagramKind == kDiagramClassDisplacement)
        return displacementAt(element, ratio, values);
    if (gMemberDiagramKind != kDiagramClassForce && gMemberDiagramKind != kDiagramClassMoment)
        return false;
    if (!gFrameEndForces || element->frameNumber < 0 || element->frameNumber >= gFrameMemberCount ||
        gMemberDiagramComponent < 0 || gMemberDiagramComponent >= kEndForceValues / 2)
        return false;
    values[0] = forceOrMomentAt(element, ratio);
    return true;
}
