// What a changed project set-up takes out of the model: the attribute sets of a subject
// (boundary condition, load, dynamic motion, connectivity, field condition, property and
// local-axis sets), each first taken away from every object that refers to it and then
// freed, and the arrangement of a coupled model that loses one of its subjects. Called
// by runProjectSetupDialog when it closes over an existing model.
//
// Design notes: the set tables hold their live records below the count and may hold
// parked ones after it (up to the first null slot); a clear frees both, as the model's
// own release does, and leaves every table empty. Objects are walked through the model
// tables: nodes, curve segments with their elements, surface and volume meshes with
// theirs.
#include "attributes/project_setup.h"

#include <algorithm>
#include <vector>

#include "core/memory.h"
#include "core/records.h"
#include "core/tables.h"
#include "model/mesh_objects.h"
#include "model/sets.h"
#include "core/defaults.h"
#include "shell/shell.h"

// ============================== Walking the model ==============================

typedef void (*ElementVisitor)(ElementRecord* element);

static void collectElementArray(ElementRecord** elements, int64_t count, std::vector<ElementRecord*>* out)
{
    for (int64_t i = 0; elements && i < count; i++)
        if (elements[i])
            out->push_back(elements[i]);
}

// Calls `visit` once for every element of the curves, the meshes and the analysis list.
static void forEachModelElement(ElementVisitor visit)
{
    std::vector<ElementRecord*> elements;
    for (int c = 0; c < gCurveCount; c++)
        for (CurveRecord* seg = gCurveTable[c]; seg; seg = seg->next) {
            collectElementArray(seg->elements, seg->elementCount, &elements);
            collectElementArray(seg->extraElements, seg->extraElementCount, &elements);
        }
    for (int m = 0; m < gSurfaceMeshCount; m++)
        if (SurfaceMeshRecord* mesh = gSurfaceMeshTable[m]) {
            collectElementArray(mesh->elements, mesh->elementCount, &elements);
            collectElementArray(mesh->replacementElements, mesh->replacementCount, &elements);
        }
    for (int v = 0; v < gVolumeMeshCount; v++)
        if (VolumeMeshRecord* mesh = gVolumeMeshTable[v])
            collectElementArray(mesh->elements, mesh->elementCount, &elements);
    collectElementArray(gElementTable, gElementCount, &elements);
    // An element listed by its object and by the analysis list is visited once.
    std::sort(elements.begin(), elements.end());
    elements.erase(std::unique(elements.begin(), elements.end()), elements.end());
    for (ElementRecord* element : elements)
        visit(element);
}

typedef void (*CurveVisitor)(CurveRecord* segment);

// Calls `visit` for every segment of every curve chain.
static void forEachCurveSegment(CurveVisitor visit)
{
    for (int c = 0; c < gCurveCount; c++)
        for (CurveRecord* seg = gCurveTable[c]; seg; seg = seg->next)
            visit(seg);
}

// Frees every record of a set table from slot 0 up to the first null slot.
static void freeSetRecords(void** table, int capacity)
{
    for (int i = 0; table && i < capacity && table[i]; i++) {
        freeBlock(table[i]);
        table[i] = nullptr;
    }
}

// Nulls every entry of a per-stage array.
template <typename T>
static void clearStageArray(T** stageSets)
{
    for (int s = 0; stageSets && s < gStageCount; s++)
        stageSets[s] = nullptr;
}

// ============================== Boundary condition sets ==============================

static void clearBoundaryConditionSets()
{
    for (int i = 0; i < gNodeCount; i++)
        if (NodeRecord* node = gNodeTable[i]) {
            node->boundarySet = nullptr;
            node->stageBoundarySets = (BoundaryConditionSet**)freeBlockReturningNull(node->stageBoundarySets);
        }
    forEachCurveSegment([](CurveRecord* seg) {
        seg->boundarySet = nullptr;
        clearStageArray(seg->stageBoundarySets);
    });
    for (int m = 0; m < gSurfaceMeshCount; m++)
        if (SurfaceMeshRecord* mesh = gSurfaceMeshTable[m]) {
            mesh->boundarySet = nullptr;
            clearStageArray(mesh->stageBoundarySets);
        }
    gBoundaryConditionSetCount = 0;
    freeSetRecords((void**)gBoundaryConditionSetTable, gBoundaryConditionSetCapacity);
}

// ============================== Loads, motions, connectivity ==============================

void clearLoadSets()
{
    gLoadSetCount = 0;
    freeLoadSetTable();
}

void clearDynamicMotionSets()
{
    for (int i = 0; i < gNodeCount; i++)
        if (gNodeTable[i])
            gNodeTable[i]->motionSet = nullptr;
    forEachCurveSegment([](CurveRecord* seg) { seg->motionSet = nullptr; });
    gDynamicMotionSetCount = 0;
    freeMotionSetTable();
}

static void clearConnectivitySets()
{
    gConnectivitySetCount = 0;
    freeSetRecords((void**)gConnectivitySetTable, gConnectivitySetCapacity);
}

void clearStructuralAttributes()
{
    clearConnectivitySets();
    clearBoundaryConditionSets();
    clearLoadSets();
    runDocumentRoutine(kReleaseFrameResults);
    clearDynamicMotionSets();
}

// ============================== Field condition sets ==============================

void clearFieldBoundaryConditions()
{
    for (int i = 0; i < gNodeCount; i++)
        if (NodeRecord* node = gNodeTable[i]) {
            node->fieldSet = nullptr;
            node->initialFieldSet = nullptr;
            node->porePressureSet = nullptr;
            node->stageFieldSets = (FieldConditionSet**)freeBlockReturningNull(node->stageFieldSets);
            node->stagePorePressureSets = (FieldConditionSet**)freeBlockReturningNull(node->stagePorePressureSets);
        }
    forEachModelElement([](ElementRecord* element) {
        element->fieldSet = nullptr;
        element->initialFieldSet = nullptr;
        clearStageArray(element->stageFieldSets);
    });
    forEachCurveSegment([](CurveRecord* seg) {
        seg->fieldSet = nullptr;
        seg->initialFieldSet = nullptr;
        seg->porePressureSet = nullptr;
        clearStageArray(seg->stageFieldSets);
    });
    for (int m = 0; m < gSurfaceMeshCount; m++)
        if (SurfaceMeshRecord* mesh = gSurfaceMeshTable[m]) {
            mesh->fieldSet = mesh->initialFieldSet = mesh->porePressureSet = nullptr;
            clearStageArray(mesh->stageFieldSets);
            clearStageArray(mesh->stagePorePressureSets);
        }
    for (int v = 0; v < gVolumeMeshCount; v++)
        if (VolumeMeshRecord* mesh = gVolumeMeshTable[v]) {
            mesh->fieldSet = mesh->initialFieldSet = mesh->porePressureSet = nullptr;
            clearStageArray(mesh->stageFieldSets);
            clearStageArray(mesh->stagePorePressureSets);
        }
    gFieldSetCount = gInitialFieldSetCount = gPorePressureSetCount = 0;
    freeSetRecords((void**)gFieldSetTable, gFieldSetCapacity);
    freeSetRecords((void**)gInitialFieldSetTable, gInitialFieldSetCapacity);
    freeSetRecords((void**)gPorePressureSetTable, gPorePressureSetCapacity);
}

// ============================== Property and local-axis sets ==============================

void clearAllPropertySets()
{
    forEachModelElement([](ElementRecord* element) {
        element->propertySet = nullptr;
        element->otherPropertySet = nullptr;
        clearStageArray(element->stagePropertySets);
        clearStageArray(element->otherStagePropertySets);
    });
    forEachCurveSegment([](CurveRecord* seg) { seg->attachedSets[0] = seg->attachedSets[1] = nullptr; });
    for (int m = 0; m < gSurfaceMeshCount; m++)
        if (SurfaceMeshRecord* mesh = gSurfaceMeshTable[m])
            mesh->meshSets[0] = mesh->meshSets[1] = nullptr;
    for (int i = 0; gPropertyLayerTable && i < gPropertyLayerCount; i++)
        if (gPropertyLayerTable[i])
            gPropertyLayerTable[i]->propertySet = nullptr;
    gPropertySetCount = 0;
    gParkedPropertySetCount = 0;
    freeSetRecords((void**)gPropertySetTable, gPropertySetCapacity);
    freeSetRecords((void**)gParkedPropertySetTable, gParkedPropertySetCapacity);
}

void clearLocalAxisSets()
{
    forEachModelElement([](ElementRecord* element) { element->localAxisSet = nullptr; });
    forEachCurveSegment([](CurveRecord* seg) { seg->localAxisSet = nullptr; });
    for (int m = 0; m < gSurfaceMeshCount; m++)
        if (gSurfaceMeshTable[m])
            gSurfaceMeshTable[m]->localAxisSet = nullptr;
    for (int v = 0; v < gVolumeMeshCount; v++)
        if (gVolumeMeshTable[v])
            gVolumeMeshTable[v]->localAxisSet = nullptr;
    gLocalAxisSetCount = 0;
    freeSetRecords((void**)gLocalAxisSetTable, gLocalAxisSetCapacity);
}

void dropParkedSubjectSets()
{
    forEachModelElement([](ElementRecord* element) {
        element->otherPropertySet = nullptr;
        element->otherStagePropertySets = (PropertySet**)freeBlockReturningNull(element->otherStagePropertySets);
    });
    gParkedPropertySetCount = 0;
    freeSetRecords((void**)gParkedPropertySetTable, gParkedPropertySetCapacity);
}

// Puts the parked subject's property sets in the place of the current ones (elements'
// slots and the two tables), so that dropping the parked sets keeps the other subject.
static void swapParkedSubjectSets()
{
    forEachModelElement([](ElementRecord* element) {
        PropertySet* set = element->propertySet;
        element->propertySet = element->otherPropertySet;
        element->otherPropertySet = set;
        PropertySet** stageSets = element->stagePropertySets;
        element->stagePropertySets = element->otherStagePropertySets;
        element->otherStagePropertySets = stageSets;
    });
    PropertySet** table = gPropertySetTable;
    gPropertySetTable = gParkedPropertySetTable;
    gParkedPropertySetTable = table;
    int16_t count = gPropertySetCount;
    gPropertySetCount = gParkedPropertySetCount;
    gParkedPropertySetCount = count;
    int capacity = gPropertySetCapacity;
    gPropertySetCapacity = gParkedPropertySetCapacity;
    gParkedPropertySetCapacity = capacity;
}

void endCoupledArrangement(int keep)
{
    if (keep == 1)
        swapParkedSubjectSets();
    dropParkedSubjectSets();
    gCoupledAnalysis = 0;
}

void resetMaterialModelsToLinear()
{
    for (int i = 0; gPropertySetTable && i < gPropertySetCount; i++)
        if (gPropertySetTable[i])
            gPropertySetTable[i]->materialModel = 1;
}
