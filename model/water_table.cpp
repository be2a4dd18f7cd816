// Keeps the water-table lists free of deleted curves and meshes. The working record and,
// when the table is staged, every stage's copy are cleaned, so that no list keeps a
// pointer to a freed record.
#include "model/sets.h"

#include "core/defaults.h"

// Removes every occurrence of `item` from a list of `*count` pointers, from the last
// entry down, closing each gap.
static void removeFromList(void** list, int16_t* count, const void* item)
{
    int n = *count;
    if (n > kWaterTableObjectLimit)
        n = kWaterTableObjectLimit;
    for (int i = n - 1; i >= 0; i--) {
        if (list[i] != item)
            continue;
        for (int j = i; j < n - 1; j++)
            list[j] = list[j + 1];
        list[n - 1] = nullptr;
        n--;
    }
    *count = (int16_t)n;
}

// The records to clean: the working one and the stage copies when they exist.
static int collectWaterTables(WaterTableRecord** records, int capacity)
{
    int n = 0;
    records[n++] = &gWaterTableRecord;
    if (gStageWaterTables)
        for (int s = 0; s < gStageCount && n < capacity; s++)
            records[n++] = &gStageWaterTables[s];
    return n;
}

void removeCurveFromWaterTable(CurveRecord* curve)
{
    WaterTableRecord* records[512];
    int n = collectWaterTables(records, 512);
    for (int i = 0; i < n; i++)
        removeFromList((void**)records[i]->curves, &records[i]->curveCount, curve);
}

void removeMeshFromWaterTable(SurfaceMeshRecord* mesh)
{
    WaterTableRecord* records[512];
    int n = collectWaterTables(records, 512);
    for (int i = 0; i < n; i++)
        removeFromList((void**)records[i]->meshes, &records[i]->meshCount, mesh);
}
