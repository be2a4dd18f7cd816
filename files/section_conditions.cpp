// The boundary-condition set and dynamic motion set sections of the model file. A boundary
// set is its name, seven flag bytes, seven values and ten set words (int32 from version
// 221, int16 before, one int16 before version 36); a motion set is its name, its kind and
// the values of its kind and input mode. Called by the loading driver and the save
// sequence through files/section_conditions.h.
#include "files/section_conditions.h"

#include <cstring>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/tables.h"
#include "files/model_file.h"
#include "files/section_nodes.h"
#include "model/sets.h"

const int32_t kNamedSetVersion = 43;     // first version storing set names
const int32_t kSevenDofVersion = 52;     // first version storing seven flags and values
const int32_t kSetWordsVersion = 36;     // first version storing ten set words
const int32_t kWideSetWordsVersion = 221; // first version storing the set words as int32
const int kSetWordCount = 10;            // set words of a boundary set

void readStoredName(char* name)
{
    int32_t length = 0;
    readModelInts(gModelFile, &length, 1);
    std::memset(name, 0, kStoredNameLimit);
    if (length <= 0)
        return;
    int kept = length < kStoredNameLimit ? length : kStoredNameLimit;
    readModelChars(gModelFile, name, kept);
    name[kStoredNameLimit - 1] = 0;
    // A name longer than the field is consumed whole so the records after it stay in step.
    char rest[256];
    for (int64_t left = length - kept; left > 0;) {
        int64_t piece = left < (int64_t)sizeof rest ? left : (int64_t)sizeof rest;
        readModelChars(gModelFile, rest, piece);
        left -= piece;
    }
}

void writeStoredName(const char* name)
{
    size_t length = strnlen(name, kStoredNameLimit - 1);
    char bytes[kStoredNameLimit];
    std::memcpy(bytes, name, length);
    bytes[length] = 0;
    int32_t count = (int32_t)length + 1;
    writeBufferedChunked(&count, sizeof count);
    writeBufferedChunked(bytes, count);
}

// The ten set words of the file's version, widened to int32, with the defaults of files
// that store fewer.
static void readBoundarySetWords(int32_t* words)
{
    std::memset(words, 0, sizeof(int32_t) * kSetWordCount);
    words[6] = words[7] = -1;
    if (gModelFileVersion >= kWideSetWordsVersion) {
        readModelInts(gModelFile, words, kSetWordCount);
        return;
    }
    int16_t narrow[kSetWordCount];
    int stored = gModelFileVersion >= kSetWordsVersion ? kSetWordCount : 1;
    for (int i = 0; i < kSetWordCount; i++)
        narrow[i] = (int16_t)words[i];
    readModelShorts(gModelFile, narrow, stored);
    for (int i = 0; i < stored; i++)
        words[i] = narrow[i];
}

void readBoundaryConditionSetSection()
{
    for (int i = 0; i < gBoundaryConditionSetCount; i++) {
        BoundaryConditionSet* set = gBoundaryConditionSetTable[i];
        if (gModelFileVersion >= kNamedSetVersion)
            readStoredName(set->name);
        else
            std::strcpy(set->name, "No Label");
        int slots = gModelFileVersion >= kSevenDofVersion ? kDofSlotCount : kDofSlotCount - 1;
        uint8_t held[kDofSlotCount] = {0};
        readModelChars(gModelFile, (char*)held, slots);
        readModelReals(gModelFile, set->values, slots);
        for (int k = 0; k < slots; k++)
            set->dofFree[k] = held[k] ? 0 : 1;
        int32_t words[kSetWordCount];
        readBoundarySetWords(words);
        set->inputMode = (int16_t)words[0];
        set->localDirections = words[1] != 0;
        set->spareFlag = words[2] != 0;
        set->referenceCurve = (CurveRecord*)recordAtStoredIndex((void**)gCurveTable, gCurveCount, words[6]);
        set->referenceMesh = (SurfaceMeshRecord*)recordAtStoredIndex((void**)gSurfaceMeshTable, gSurfaceMeshCount,
                                                                     words[7]);
        set->directionalSpring = words[8] != 0;
        set->springPerUnitArea = words[9] != 0;
        set->tableIndex = (int16_t)i;
    }
}

// The position of a record in a table, found by search (curves and meshes are numbered by
// their own sections); -1 when absent.
static int32_t findTablePosition(void** table, int count, const void* record)
{
    for (int i = 0; record && table && i < count; i++)
        if (table[i] == record)
            return i;
    return -1;
}

void writeBoundarySetSection()
{
    for (int i = 0; i < gBoundaryConditionSetCount; i++) {
        const BoundaryConditionSet* set = gBoundaryConditionSetTable[i];
        writeStoredName(set->name);
        uint8_t held[kDofSlotCount];
        for (int k = 0; k < kDofSlotCount; k++)
            held[k] = set->dofFree[k] ? 0 : 1;
        writeBufferedChunked(held, sizeof held);
        writeBufferedChunked(set->values, sizeof set->values);
        int32_t words[kSetWordCount] = {0};
        words[0] = set->inputMode;
        words[1] = set->localDirections;
        words[2] = set->spareFlag;
        words[6] = findTablePosition((void**)gCurveTable, gCurveCount, set->referenceCurve);
        words[7] = findTablePosition((void**)gSurfaceMeshTable, gSurfaceMeshCount, set->referenceMesh);
        words[8] = set->directionalSpring;
        words[9] = set->springPerUnitArea;
        writeBufferedChunked(words, sizeof words);
    }
}

// ==== Dynamic motion sets ====================================================================

const int32_t kDashpotModeVersion = 117; // first version storing the dashpot mode
const int16_t kMotionHistory = 1;        // input mode: time history
const int16_t kMotionHarmonic = 2;       // input mode: sinusoidal motion

// Component values stored per row or set by the file's version: 7 from version 52, else 6.
static int motionComponentCount()
{
    return gModelFileVersion >= kSevenDofVersion ? kMotionSlotCount : kMotionSlotCount - 1;
}

// A time history: step count, times and one row of component values per step.
static void readMotionHistory(DynamicMotionSet* set)
{
    int16_t steps = 0;
    readModelShorts(gModelFile, &steps, 1);
    if (steps < 0)
        steps = 0;
    int components = motionComponentCount();
    set->stepCount = steps;
    set->stepTimes = (double*)allocZeroedArray(steps, sizeof(double));
    set->stepValues = (double*)allocZeroedArray((int64_t)steps * kMotionSlotCount, sizeof(double));
    readModelReals(gModelFile, set->stepTimes, steps);
    for (int i = 0; i < steps; i++)
        readModelReals(gModelFile, set->stepValues + (int64_t)i * kMotionSlotCount, components);
}

void readDynamicMotionSection()
{
    int components = motionComponentCount();
    for (int i = 0; i < gDynamicMotionSetCount; i++) {
        DynamicMotionSet* set = gDynamicMotionSetTable[i];
        if (gModelFileVersion >= kNamedSetVersion)
            readStoredName(set->name);
        else
            std::strcpy(set->name, "No Label");
        set->tableIndex = (int16_t)i;
        readModelShorts(gModelFile, &set->kind, 1);
        if (set->kind >= kMotionDisplacement && set->kind <= kMotionAcceleration) {
            readModelShorts(gModelFile, &set->motionState, 1);
            if (set->motionState == kMotionHistory) {
                readMotionHistory(set);
            } else if (set->motionState == kMotionHarmonic) {
                double function[4] = {0, 0, 0, 0};
                readModelReals(gModelFile, function, 4);
                set->startTime = function[0];
                set->endTime = function[1];
                set->phaseTime = function[2];
                set->circularFrequency = function[3];
                readModelReals(gModelFile, set->values, components);
            }
        } else if (set->kind == kMotionDashpot) {
            if (gModelFileVersion >= kSevenDofVersion && gModelFileVersion >= kDashpotModeVersion) {
                int16_t mode = 0;
                readModelShorts(gModelFile, &mode, 1);
                set->valuesPerUnitArea = mode != 0;
            }
            readModelReals(gModelFile, set->values, components);
        } else if (set->kind == kMotionMass || set->kind == kMotionMassDirectional) {
            readModelReals(gModelFile, set->values, components);
        }
    }
}

void writeDynamicMotionSetSection()
{
    for (int i = 0; i < gDynamicMotionSetCount; i++) {
        const DynamicMotionSet* set = gDynamicMotionSetTable[i];
        writeStoredName(set->name);
        writeBufferedChunked(&set->kind, sizeof set->kind);
        if (set->kind >= kMotionDisplacement && set->kind <= kMotionAcceleration) {
            writeBufferedChunked(&set->motionState, sizeof set->motionState);
            if (set->motionState == kMotionHistory) {
                int16_t steps = set->stepTimes && set->stepValues ? set->stepCount : 0;
                writeBufferedChunked(&steps, sizeof steps);
                writeBufferedChunked(set->stepTimes, (int64_t)sizeof(double) * steps);
                for (int k = 0; k < steps; k++)
                    writeBufferedChunked(set->stepValues + (int64_t)k * kMotionSlotCount, sizeof(double) * kMotionSlotCount);
            } else if (set->motionState == kMotionHarmonic) {
                const double function[4] = {set->startTime, set->endTime, set->phaseTime, set->circularFrequency};
                writeBufferedChunked(function, sizeof function);
                writeBufferedChunked(set->values, sizeof set->values);
            }
        } else if (set->kind == kMotionDashpot) {
            int16_t mode = set->valuesPerUnitArea;
            writeBufferedChunked(&mode, sizeof mode);
            writeBufferedChunked(set->values, sizeof set->values);
        } else if (set->kind == kMotionMass || set->kind == kMotionMassDirectional) {
            writeBufferedChunked(set->values, sizeof set->values);
        }
    }
}

int64_t scanDynamicMotionSection(int count, int64_t dataEnd)
{
    int64_t start = gFileBufferPos;
    int64_t real = gRealsStoredAsDouble ? 8 : 4;
    int64_t components = motionComponentCount();
    for (int i = 0; i < count; i++) {
        if (gModelFileVersion >= kNamedSetVersion) {
            int32_t length = 0;
            readModelInts(gModelFile, &length, 1);
            if (length < 0 || gFileBufferPos > dataEnd)
                return -1;
            setFilePosition(gFileBufferPos + length);
        }
        int16_t kind = 0, mode = 0, steps = 0;
        readModelShorts(gModelFile, &kind, 1);
        int64_t skip = 0;
        if (kind >= kMotionDisplacement && kind <= kMotionAcceleration) {
            readModelShorts(gModelFile, &mode, 1);
            if (mode == kMotionHistory) {
                readModelShorts(gModelFile, &steps, 1);
                if (steps < 0)
                    return -1;
                skip = real * steps * (1 + components);
            } else if (mode == kMotionHarmonic) {
                skip = real * (4 + components);
            }
        } else if (kind == kMotionDashpot) {
            skip = real * components + (gModelFileVersion >= kSevenDofVersion && gModelFileVersion >= kDashpotModeVersion ? 2 : 0);
        } else if (kind == kMotionMass || kind == kMotionMassDirectional) {
            skip = real * components;
        }
        setFilePosition(gFileBufferPos + skip);
        if (gFileBufferPos > dataEnd)
            return -1;
    }
    return gFileBufferPos - start;
}
