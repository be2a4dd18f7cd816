// The element list of a save: every element of the model gathered into gElementTable in
// volume, surface, curve order, each once, with the table it replaced kept aside until the
// save is done. Called by the save sequence of the model file.
#include "files/element_collection.h"

#include "core/memory.h"
#include "core/tables.h"

int32_t gAnalysisElementTotal = 0;

static ElementRecord** gKeptElementTable = nullptr; // the table collectAllModelElements replaced
static int gKeptElementCount = 0;                   // its count
static bool gElementTableReplaced = false;          // a collected table is in place

// Appends the element unless it is listed already (number 1 marks a listed element).
static void gatherElement(ElementRecord* element, ElementRecord** list, int* count)
{
    if (!element || element->number == 1)
        return;
    element->number = 1;
    list[(*count)++] = element;
}

// Clears the listed mark of every element a mesh, a curve or the table holds, and counts
// the entries (an upper bound of the distinct elements).
static int clearMarksAndCount()
{
    int entries = 0;
    for (int v = 0; v < gVolumeMeshCount; v++)
        for (int e = 0; e < gVolumeMeshTable[v]->elementCount; e++, entries++)
            if (gVolumeMeshTable[v]->elements[e])
                gVolumeMeshTable[v]->elements[e]->number = 0;
    for (int m = 0; m < gSurfaceMeshCount; m++)
        for (int e = 0; e < gSurfaceMeshTable[m]->elementCount; e++, entries++)
            if (gSurfaceMeshTable[m]->elements[e])
                gSurfaceMeshTable[m]->elements[e]->number = 0;
    for (int c = 0; c < gCurveCount; c++)
        for (CurveRecord* s = gCurveTable[c]; s; s = s->next) {
            for (int e = 0; e < s->elementCount; e++, entries++)
                if (s->elements[e])
                    s->elements[e]->number = 0;
            for (int e = 0; e < s->extraElementCount; e++, entries++)
                if (s->extraElements[e])
                    s->extraElements[e]->number = 0;
        }
    for (int i = 0; i < gElementCount; i++, entries++)
        if (gElementTable[i])
            gElementTable[i]->number = 0;
    return entries;
}

void collectAllModelElements()
{
    restoreCollectedElements();
    int capacity = clearMarksAndCount();
    ElementRecord** list = (ElementRecord**)allocZeroedArray(capacity + 1, sizeof(ElementRecord*));
    int count = 0;
    for (int v = 0; v < gVolumeMeshCount; v++)
        for (int e = 0; e < gVolumeMeshTable[v]->elementCount; e++)
            gatherElement(gVolumeMeshTable[v]->elements[e], list, &count);
    for (int m = 0; m < gSurfaceMeshCount; m++)
        for (int e = 0; e < gSurfaceMeshTable[m]->elementCount; e++)
            gatherElement(gSurfaceMeshTable[m]->elements[e], list, &count);
    for (int c = 0; c < gCurveCount; c++)
        for (CurveRecord* s = gCurveTable[c]; s; s = s->next) {
            for (int e = 0; e < s->elementCount; e++)
                gatherElement(s->elements[e], list, &count);
            for (int e = 0; e < s->extraElementCount; e++)
                gatherElement(s->extraElements[e], list, &count);
        }
    for (int i = 0; i < gElementCount; i++)
        gatherElement(gElementTable[i], list, &count);
    gKeptElementTable = gElementTable;
    gKeptElementCount = gElementCount;
    gElementTableReplaced = true;
    gElementTable = list;
    gElementCount = count;
    gAnalysisElementTotal = count;
}

void restoreCollectedElements()
{
    if (!gElementTableReplaced)
        return;
    freeBlock(gElementTable);
    gElementTable = gKeptElementTable;
    gElementCount = gKeptElementCount;
    gKeptElementTable = nullptr;
    gKeptElementCount = 0;
    gElementTableReplaced = false;
}
