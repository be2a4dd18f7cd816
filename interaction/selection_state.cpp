// Clearing the selection marks of every model object, the collectors of the selected
// objects of each kind and the counters.
#include "interaction/selection_state.h"

#include "core/memory.h"
#include "core/services.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "model/mesh_objects.h"
#include "model/regions.h"
#include "core/defaults.h"
#include "shell/shell.h"

uint8_t gCurvesSelected = 0;

void clearAllSelectionMarks()
{
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->mark2 = 0; // the node's selection mark
    for (int c = 0; c < gCurveCount; c++)
        for (CurveRecord* segment = gCurveTable[c]; segment != nullptr; segment = segment->next) {
            segment->selected = 0;
            for (int e = 0; e < segment->elementCount; e++)
                segment->elements[e]->selected = 0;
        }
    for (int p = 0; p < gPrimitiveCount; p++)
        gPrimitiveTable[p]->selected = 0;
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        mesh->selected = 0;
        for (int e = 0; e < mesh->elementCount; e++)
            mesh->elements[e]->selected = 0;
    }
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        volume->selected = 0;
        volume->wasSelected = 0;
        for (int e = 0; e < volume->elementCount; e++)
            volume->elements[e]->selected = volume->elements[e]->wasSelected = 0;
    }
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        gSurfaceMeshTable[m]->savedSelected = 0;
        for (int e = 0; e < gSurfaceMeshTable[m]->elementCount; e++)
            gSurfaceMeshTable[m]->elements[e]->wasSelected = 0;
    }
    for (int c = 0; c < gCurveCount; c++)
        for (CurveRecord* segment = gCurveTable[c]; segment != nullptr; segment = segment->next)
            for (int e = 0; e < segment->elementCount; e++)
                segment->elements[e]->wasSelected = 0;
    gCurvesSelected = 0;
}

int16_t gCollectedCurveCount = 0;

// Appends the selected curves to the work list; false at the first undivided one when
// requireDivided (the curves before it stay in the list).
static bool appendSelectedCurves(bool requireDivided, bool reportRefusal)
{
    gCurveWorkCount = 0;
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* curve = gCurveTable[c];
        if (curve->selected != 1 || curve->type == 0)
            continue;
        if (requireDivided && curve->nodeCount == 0) {
            if (reportRefusal)
                showNotice("All the selected curves are not divided!");
            return false;
        }
        growCurveWorkList(gCurveWorkCount);
        gCurveWorkList[gCurveWorkCount++] = curve;
    }
    return true;
}

// Exchange sort by selection order; equal orders keep their places.
static void sortCollectedBySelectionOrder()
{
    for (int i = 0; i + 1 < gCurveWorkCount; i++)
        for (int j = i + 1; j < gCurveWorkCount; j++)
            if (gCurveWorkList[j]->selectionOrder < gCurveWorkList[i]->selectionOrder) {
                CurveRecord* t = gCurveWorkList[i];
                gCurveWorkList[i] = gCurveWorkList[j];
                gCurveWorkList[j] = t;
            }
}

void collectSelectedCurvesInOrder()
{
    appendSelectedCurves(false, false);
    sortCollectedBySelectionOrder();
    gCollectedCurveCount = gCurveWorkCount;
}

bool collectSelectedDividedCurves(bool requireDivided, bool reportRefusal)
{
    if (!appendSelectedCurves(requireDivided, reportRefusal))
        return false;
    sortCollectedBySelectionOrder();
    gCollectedCurveCount = gCurveWorkCount;
    return true;
}

int16_t gSurfaceWorkCount = 0;
CurveRecord** gPrimitiveWorkList = nullptr;
int16_t gPrimitiveWorkCount = 0;
VolumeMeshRecord** gVolumeWorkList = nullptr;
int16_t gVolumeWorkCount = 0;
static int gPrimitiveWorkCapacity = 0; // slots of gPrimitiveWorkList
static int gVolumeWorkCapacity = 0;    // slots of gVolumeWorkList

// Grows a pointer list (starting at `initial` slots, then by 200) so that index fits.
static void growPointerList(void*** list, int* capacity, int index, int initial)
{
    if (*list != nullptr && index + 1 < *capacity)
        return;
    int wanted = *capacity > 0 ? *capacity : initial;
    while (index + 1 >= wanted)
        wanted += 200;
    *list = (void**)reallocArray(*list, wanted, sizeof(void*));
    *capacity = wanted;
}

static void growPrimitiveWorkList(int index)
{
    growPointerList((void***)&gPrimitiveWorkList, &gPrimitiveWorkCapacity, index, 100);
}

static void growVolumeWorkList(int index)
{
    growPointerList((void***)&gVolumeWorkList, &gVolumeWorkCapacity, index, 400);
}

int32_t gCurveSelectionCounter = 0;
uint8_t gObjectsSelected = 0;
int16_t gCollectedSurfaceMeshCount = 0;
int16_t gCollectedVolumeMeshCount = 0;

void collectSelectedPrimitives()
{
    gPrimitiveWorkCount = 0;
    for (int p = 0; p < gPrimitiveCount; p++)
        if (gPrimitiveTable[p]->selected == 1 && gPrimitiveTable[p]->type != 0) {
            growPrimitiveWorkList(gPrimitiveWorkCount);
            gPrimitiveWorkList[gPrimitiveWorkCount++] = gPrimitiveTable[p];
        }
}

void collectSelectedSurfaceMeshes()
{
    int count = 0;
    for (int m = 0; m < gSurfaceMeshCount; m++)
        if (gSurfaceMeshTable[m]->selected == 1)
            count++;
    growSurfaceWorkList(count);
    gSurfaceWorkCount = 0;
    for (int m = 0; m < gSurfaceMeshCount; m++)
        if (gSurfaceMeshTable[m]->selected == 1)
            gSurfaceWorkList[gSurfaceWorkCount++] = gSurfaceMeshTable[m];
    gCollectedSurfaceMeshCount = gSurfaceWorkCount;
}

void collectSelectedVolumeMeshes()
{
    gVolumeWorkCount = 0;
    for (int v = 0; v < gVolumeMeshCount; v++)
        if (gVolumeMeshTable[v]->selected == 1) {
            growVolumeWorkList(gVolumeWorkCount);
            gVolumeWorkList[gVolumeWorkCount++] = gVolumeMeshTable[v];
        }
    gCollectedVolumeMeshCount = gVolumeWorkCount;
}

bool countSelectedCurves(int32_t* count)
{
    *count = 0;
    for (int c = 0; c < gCurveCount; c++)
        if (gCurveTable[c]->selected == 1 && gCurveTable[c]->type != 0)
            (*count)++;
    return *count != 0;
}

bool countSelectedPrimitives(int32_t* count)
{
    *count = 0;
    for (int p = 0; p < gPrimitiveCount; p++)
        if (gPrimitiveTable[p]->selected == 1 && gPrimitiveTable[p]->type != 0)
            (*count)++;
    return *count != 0;
}

bool countSelectedSurfaceMeshes(int32_t* count)
{
    *count = 0;
    for (int m = 0; m < gSurfaceMeshCount; m++)
        if (gSurfaceMeshTable[m]->selected == 1)
            (*count)++;
    return *count != 0;
}

bool countSelectedVolumeMeshes(int32_t* count)
{
    *count = 0;
    for (int v = 0; v < gVolumeMeshCount; v++)
        if (gVolumeMeshTable[v]->selected == 1)
            (*count)++;
    return *count != 0;
}

void clearNodeSelection()
{
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->mark2 = 0;
}

void clearCurveSelection()
{
    for (int c = 0; c < gCurveCount; c++)
        gCurveTable[c]->selected = 0;
}

void clearPrimitiveSelection()
{
    for (int p = 0; p < gPrimitiveCount; p++)
        gPrimitiveTable[p]->selected = 0;
}

// Keeps the element's selection in wasSelected and clears it.
static void saveAndClear(ElementRecord* element)
{
    element->wasSelected = element->selected;
    element->selected = 0;
}

void saveAndClearElementSelection()
{
    for (int c = 0; c < gCurveCount; c++)
        for (CurveRecord* segment = gCurveTable[c]; segment != nullptr; segment = segment->next)
            for (int e = 0; e < segment->elementCount; e++)
                saveAndClear(segment->elements[e]);
    for (int m = 0; m < gSurfaceMeshCount; m++)
        for (int e = 0; e < gSurfaceMeshTable[m]->elementCount; e++)
            saveAndClear(gSurfaceMeshTable[m]->elements[e]);
    for (int v = 0; v < gVolumeMeshCount; v++)
        for (int e = 0; e < gVolumeMeshTable[v]->elementCount; e++)
            saveAndClear(gVolumeMeshTable[v]->elements[e]);
}

// A shown selected mesh is unselected and remembered; every other mesh remembers nothing
// (a hidden selected mesh keeps its selection).
void saveAndClearSurfaceMeshSelection()
{
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        bool clear = mesh->selected == 1 && isSurfaceMeshShown(mesh);
        mesh->savedSelected = clear ? 1 : 0;
        if (clear)
            mesh->selected = 0;
    }
}

void saveAndClearVolumeMeshSelection()
{
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        bool clear = volume->selected == 1 && isVolumeMeshShown(volume);
        volume->wasSelected = clear ? 1 : 0;
        if (clear)
            volume->selected = 0;
    }
}

void clearSelectionByState()
{
    switch (gSelectionState) {
    case 1: clearCurveSelection(); break;
    case 2: saveAndClearSurfaceMeshSelection(); break;
    case 3: saveAndClearVolumeMeshSelection(); break;
    case 5: clearNodeSelection(); break;
    case 7: clearPrimitiveSelection(); break;
    case 11: case 12: case 13: saveAndClearElementSelection(); break;
    default: break;
    }
}

void clearEverySelection()
{
    clearNodeSelection();
    clearCurveSelection();
    clearRegionMarks();
    clearPrimitiveSelection();
    saveAndClearElementSelection();
    saveAndClearSurfaceMeshSelection();
    saveAndClearVolumeMeshSelection();
}

bool collectSelectedCurvesForAutoMesh()
{
    return collectSelectedDividedCurves(autoMeshKeepsDivisions(), true);
}

void restoreSurfaceMeshSelection()
{
    for (int m = 0; m < gSurfaceMeshCount; m++)
        gSurfaceMeshTable[m]->selected = gSurfaceMeshTable[m]->savedSelected;
}

void restoreVolumeMeshSelection()
{
    for (int v = 0; v < gVolumeMeshCount; v++)
        gVolumeMeshTable[v]->selected = gVolumeMeshTable[v]->wasSelected;
}

bool collectObjectsToTransform()
{
    if (gGeometricKind == kGeometricKindVolume) {
        restoreVolumeMeshSelection();
        collectSelectedVolumeMeshes();
        return gVolumeWorkCount > 0;
    }
    if (gGeometricKind == kGeometricKindLine) {
        collectSelectedCurvesInOrder();
        return gCurveWorkCount > 0;
    }
    restoreSurfaceMeshSelection();
    collectSelectedSurfaceMeshes();
    return gSurfaceWorkCount > 0;
}
