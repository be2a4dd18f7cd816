// Node and key-point sections of the model file. A node is stored as its set references
// (int16, as many as the header's node short count), its coordinates and its curve
// parameter; a key point as its coordinates. Called by the loading driver and the save
// sequence through files/section_nodes.h.
#include "files/section_nodes.h"

#include <cstring>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "files/model_file.h"
#include "model/sets.h"

const int kKnownNodeShorts = 5; // node references this reader knows

// ==== Shared reference helpers ===============================================================

void* recordAtStoredIndex(void** table, int count, int64_t index)
{
    if (!table || index < 0 || index >= count)
        return nullptr;
    return table[index];
}

int32_t storedIndexOf(void** table, int count, const void* record, int32_t numbered)
{
    if (!record || !table || numbered < 0 || numbered >= count || table[numbered] != record)
        return -1;
    return numbered;
}

// Width in bytes of one stored real of the file being read.
static int64_t storedRealBytes()
{
    return gRealsStoredAsDouble ? 8 : 4;
}

int64_t storedNodeRecordBytes()
{
    return 2 * (int64_t)gNodeShortCount + storedRealBytes() * (modelAxisCount() + 1);
}

// ==== Nodes ==================================================================================

void readNodeSection()
{
    int16_t refs[64];
    int axes = modelAxisCount();
    for (int i = 0; i < gNodeCount; i++) {
        NodeRecord* node = newNodeRecord();
        gNodeTable[i] = node;
        for (int k = 0; k < kKnownNodeShorts; k++)
            refs[k] = -1;
        int shorts = gNodeShortCount < 64 ? gNodeShortCount : 64;
        readModelShorts(gModelFile, refs, shorts);
        readModelReals(gModelFile, node->pos, axes);
        readModelReals(gModelFile, &node->storedValue, 1);
        node->boundarySet = (BoundaryConditionSet*)recordAtStoredIndex(
            (void**)gBoundaryConditionSetTable, gBoundaryConditionSetCount, refs[0]);
        node->fieldSet = (FieldConditionSet*)recordAtStoredIndex((void**)gFieldSetTable, gFieldSetCount, refs[1]);
        if (gNodeShortCount >= 3)
            node->motionSet = (DynamicMotionSet*)recordAtStoredIndex(
                (void**)gDynamicMotionSetTable, gDynamicMotionSetCount, refs[2]);
        if (gNodeShortCount >= 4)
            node->initialFieldSet = (FieldConditionSet*)recordAtStoredIndex(
                (void**)gInitialFieldSetTable, gInitialFieldSetCount, refs[3]);
        if (gNodeShortCount >= 5)
            node->porePressureSet = (FieldConditionSet*)recordAtStoredIndex(
                (void**)gPorePressureSetTable, gPorePressureSetCount, refs[4]);
        node->stageBoundarySets = nullptr;
        node->index = i;
        node->workMark = 0;
    }
}

// The first non-empty entry of a per-stage array in a staged model, or `own` when the
// object has no per-stage array or the model is not staged.
static FieldConditionSet* stagedFieldSet(FieldConditionSet* own, FieldConditionSet** perStage)
{
    if (!(gMultiStageOn && gStageCount > 0 && perStage))
        return own;
    for (int s = 0; s < gStageCount; s++)
        if (perStage[s])
            return perStage[s];
    return nullptr;
}

// The stored index of a field condition set of one of the three tables.
static int16_t fieldSetIndex(FieldConditionSet** table, int count, const FieldConditionSet* set)
{
    return (int16_t)storedIndexOf((void**)table, count, set, set ? set->tableIndex : -1);
}

void writeNodeSection()
{
    StageRecord* currentStage = gCurrentStage;
    gCurrentStage = nullptr; // staged references are taken over all stages
    double values[4];
    int axes = modelAxisCount();
    for (int i = 0; i < gNodeCount; i++) {
        const NodeRecord* node = gNodeTable[i];
        const BoundaryConditionSet* boundary = getObjectBoundarySet(node);
        const DynamicMotionSet* motion = node->motionSet;
        int16_t refs[kKnownNodeShorts];
        refs[0] = (int16_t)storedIndexOf((void**)gBoundaryConditionSetTable, gBoundaryConditionSetCount, boundary,
                                         boundary ? boundary->tableIndex : -1);
        refs[1] = fieldSetIndex(gFieldSetTable, gFieldSetCount, stagedFieldSet(node->fieldSet, node->stageFieldSets));
        refs[2] = (int16_t)storedIndexOf((void**)gDynamicMotionSetTable, gDynamicMotionSetCount, motion,
                                         motion ? motion->tableIndex : -1);
        refs[3] = fieldSetIndex(gInitialFieldSetTable, gInitialFieldSetCount, node->initialFieldSet);
        refs[4] = fieldSetIndex(gPorePressureSetTable, gPorePressureSetCount,
                                stagedFieldSet(node->porePressureSet, node->stagePorePressureSets));
        writeBufferedChunked(refs, sizeof refs);
        std::memcpy(values, node->pos, sizeof(double) * axes);
        values[axes] = node->storedValue;
        writeBufferedChunked(values, (int64_t)sizeof(double) * (axes + 1));
    }
    gCurrentStage = currentStage;
}

// ==== Key points =============================================================================

void readKeyPointSection()
{
    int axes = modelAxisCount();
    for (int i = 0; i < gPointCount; i++) {
        PointRecord* point = (PointRecord*)allocZeroedArray(1, sizeof(PointRecord));
        gPointTable[i] = point;
        readModelReals(gModelFile, point->pos, axes);
        point->number = i;
    }
}

void writeKeyPointSection()
{
    int axes = modelAxisCount();
    for (int i = 0; i < gPointCount; i++)
        writeBufferedChunked(gPointTable[i]->pos, (int64_t)sizeof(double) * axes);
}
