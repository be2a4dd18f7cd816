// The stage table and the stage object lists: dropping deleted meshes from the stages
// and the saved and exchanged list counts that let Edit > Undo and Redo restore a
// stage's membership after generations and deletions. Called by the mesh objects, the
// finishers' undo and redo, and the property and boundary lookups.
#include "model/sets.h"

#include "core/tables.h"
#include "core/defaults.h"

StageRecord* gStageTable[kStageLimit] = {}; // filled by the stage set-up and the model reader
StageRecord* gCurrentStage = nullptr;       // none until the stage window selects one
int16_t gCurrentStageIndex = -1;            // none

StageRecord* stageAt(int index)
{
    if (index < 0 || index >= gStageCount || index >= kStageLimit)
        return nullptr;
    return gStageTable[index];
}

void setCurrentStageIndex(int index)
{
    gCurrentStage = stageAt(index);
    gCurrentStageIndex = (int16_t)(gCurrentStage ? index : -1);
}

int stageIndexOf(const StageRecord* stage)
{
    for (int s = 0; s < gStageCount && s < kStageLimit; s++) {
        if (gStageTable[s] == stage)
            return s;
    }
    return -1;
}

void saveStageListCounts()
{
    for (int s = 0; s < gStageCount; s++) {
        StageRecord* stage = stageAt(s);
        if (!stage)
            continue;
        stage->savedCurveCount = stage->curveCount;
        stage->savedSurfaceMeshCount = stage->surfaceMeshCount;
        stage->savedVolumeMeshCount = stage->volumeMeshCount;
    }
}

// Exchanges every stage's three counts with its saved counts.
void swapStageListCounts()
{
    for (int s = 0; s < gStageCount; s++) {
        StageRecord* stage = stageAt(s);
        if (!stage)
            continue;
        int32_t count = stage->curveCount;
        stage->curveCount = stage->savedCurveCount;
        stage->savedCurveCount = count;
        count = stage->surfaceMeshCount;
        stage->surfaceMeshCount = stage->savedSurfaceMeshCount;
        stage->savedSurfaceMeshCount = count;
        count = stage->volumeMeshCount;
        stage->volumeMeshCount = stage->savedVolumeMeshCount;
        stage->savedVolumeMeshCount = count;
    }
}

// True when the record is in the counted part of a table.
static bool isInTable(void** table, int count, const void* record)
{
    for (int i = 0; i < count; i++) {
        if (table[i] == record)
            return true;
    }
    return false;
}

// Removes, from the end to the start, every entry that is not in the table; a removed
// entry is rotated behind the count so that it stays stored there.
static void dropEntriesNotInTable(void** list, int32_t* count, void** table, int tableCount)
{
    for (int i = *count - 1; i >= 0; i--) {
        if (isInTable(table, tableCount, list[i]))
            continue;
        void* removed = list[i];
        for (int k = i; k < *count - 1; k++)
            list[k] = list[k + 1];
        list[*count - 1] = removed;
        (*count)--;
    }
}

void compactStageCurveLists()
{
    saveStageListCounts();
    for (int s = 0; s < gStageCount; s++) {
        StageRecord* stage = stageAt(s);
        if (stage && stage->curves)
            dropEntriesNotInTable((void**)stage->curves, &stage->curveCount, (void**)gCurveTable, gCurveCount);
    }
}

void compactStageMeshLists()
{
    saveStageListCounts();
    for (int s = 0; s < gStageCount; s++) {
        StageRecord* stage = stageAt(s);
        if (stage && stage->surfaceMeshes)
            dropEntriesNotInTable((void**)stage->surfaceMeshes, &stage->surfaceMeshCount,
                                  (void**)gSurfaceMeshTable, gSurfaceMeshCount);
    }
}

void compactStageVolumeLists()
{
    saveStageListCounts();
    for (int s = 0; s < gStageCount; s++) {
        StageRecord* stage = stageAt(s);
        if (stage && stage->volumeMeshes)
            dropEntriesNotInTable((void**)stage->volumeMeshes, &stage->volumeMeshCount,
                                  (void**)gVolumeMeshTable, gVolumeMeshCount);
    }
}
