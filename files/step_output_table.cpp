// The step output table: the stored form of its two copies in the result header, the
// working copy of the current subject, and stage file names and opening. Called by the
// result header reader and writer and by the result loaders.
#include "files/step_output_table.h"

#include <cstdio>
#include <cstring>

#include "shell/file_services.h"
#include "core/defaults.h"
#include "model/analysis_settings.h"

StepOutputEntry gStepOutputTable[kStepOutputEntryLimit] = {};       // working table
int16_t gStepOutputCount = 0;                                       // working entries in use
StepOutputEntry gStructStepOutputTable[kStepOutputEntryLimit] = {}; // structural copy
int16_t gStructStepOutputCount = 0;                                 // structural entries in use
StepOutputEntry gFieldStepOutputTable[kStepOutputEntryLimit] = {};  // field copy
int16_t gFieldStepOutputCount = 0;                                  // field entries in use
uint8_t gCoupledRun = 0;                                            // coupled run of both subjects

const int kStoredEntryInts = 10; // int32 values of one stored entry

void copyStepOutputTable(int16_t family, int direction)
{
    StepOutputEntry* copy = family == kAnalysisFamilyStructure ? gStructStepOutputTable : gFieldStepOutputTable;
    int16_t* copyCount = family == kAnalysisFamilyStructure ? &gStructStepOutputCount : &gFieldStepOutputCount;
    if (direction == 0) {
        std::memcpy(gStepOutputTable, copy, sizeof gStepOutputTable);
        gStepOutputCount = *copyCount;
    } else {
        std::memcpy(copy, gStepOutputTable, sizeof gStepOutputTable);
        *copyCount = gStepOutputCount;
    }
}

void clearStepOutputTables()
{
    std::memset(gStepOutputTable, 0, sizeof gStepOutputTable);
    std::memset(gStructStepOutputTable, 0, sizeof gStructStepOutputTable);
    std::memset(gFieldStepOutputTable, 0, sizeof gFieldStepOutputTable);
    gStepOutputCount = gStructStepOutputCount = gFieldStepOutputCount = 0;
}

// Reads one stored copy; false on a short read or a count outside the table.
static bool readOneCopy(FileStream stream, StepOutputEntry* table, int16_t* count)
{
    int64_t before, after;
    getFileStreamPosition(stream, &before);
    int16_t n = 0;
    readFileStreamShorts(stream, &n, 1);
    getFileStreamPosition(stream, &after);
    if (after != before + 2 || n < 0 || n > kStepOutputEntryLimit)
        return false;
    for (int i = 0; i < n; i++) {
        int32_t v[kStoredEntryInts] = {};
        readFileStreamInts(stream, v, kStoredEntryInts);
        StepOutputEntry& e = table[i];
        e.ownFile = (int16_t)v[0];
        e.firstStep = (int16_t)v[1];
        e.lastStep = (int16_t)v[2];
        e.spareWord = (int16_t)v[3];
        e.firstStageSerial = (int16_t)v[5];
        e.lastStageSerial = (int16_t)v[6];
        e.restartOffset = (int64_t)(((uint64_t)(uint32_t)v[7] << 32) | (uint32_t)v[4]);
    }
    int64_t end;
    getFileStreamPosition(stream, &end);
    if (end != after + (int64_t)n * kStoredEntryInts * 4)
        return false;
    *count = n;
    return true;
}

bool readStageFileTables(FileStream stream)
{
    bool ok = readOneCopy(stream, gStructStepOutputTable, &gStructStepOutputCount) &&
              readOneCopy(stream, gFieldStepOutputTable, &gFieldStepOutputCount);
    if (!ok) {
        clearStepOutputTables();
        return false;
    }
    copyStepOutputTable(gAnalysisFamily == kAnalysisFamilyStructure ? 0 : 1, 0);
    return true;
}

// Writes one stored copy; true when every byte was written.
static bool writeOneCopy(FileStream stream, const StepOutputEntry* table, int16_t count)
{
    if (count < 0)
        count = 0;
    uint32_t n = 2;
    if (writeFileStreamBytes(stream, &n, &count) != 0 || n != 2)
        return false;
    for (int i = 0; i < count; i++) {
        const StepOutputEntry& e = table[i];
        int32_t v[kStoredEntryInts] = {e.ownFile, e.firstStep, e.lastStep, e.spareWord,
                                       (int32_t)(uint32_t)((uint64_t)e.restartOffset & 0xffffffffu),
                                       e.firstStageSerial, e.lastStageSerial,
                                       (int32_t)(uint32_t)((uint64_t)e.restartOffset >> 32), 0, 0};
        n = sizeof v;
        if (writeFileStreamBytes(stream, &n, v) != 0 || n != sizeof v)
            return false;
    }
    return true;
}

bool writeStageFileTables(FileStream stream)
{
    return writeOneCopy(stream, gStructStepOutputTable, gStructStepOutputCount) &&
           writeOneCopy(stream, gFieldStepOutputTable, gFieldStepOutputCount);
}

void stageFileSuffix(int index, char* out)
{
    bool field = gCoupledRun || gAnalysisFamily != kAnalysisFamilyStructure;
    std::snprintf(out, 16, field ? ".f%d" : ".s%d", index);
}

void stageFileName(int index, char* out)
{
    const char* title = gModelFileSpec.title ? gModelFileSpec.title : "";
    std::snprintf(out, kFileSpecBufferSize, "%s", title);
    if (index < 0)
        return;
    cutAtFirstDot(out);
    char suffix[16];
    stageFileSuffix(index, suffix);
    size_t used = std::strlen(out);
    std::snprintf(out + used, kFileSpecBufferSize - used, "%s", suffix);
}

bool openStageFile(int index, FileStream* stream)
{
    if (index == -1)
        return openFileByPathRecord(&gModelFileSpec, stream);
    if (!gModelFileSpec.path || !gModelFileSpec.path[0])
        return false;
    char name[kFileSpecBufferSize];
    stageFileName(index, name);
    FileSpec spec = {};
    fileSpecInSameFolder(&gModelFileSpec, name, &spec);
    FileSpec lastOpened = gLastOpenedFileSpec;
    bool opened = openFileByPathRecord(&spec, stream);
    gLastOpenedFileSpec = lastOpened; // the record below does not outlive this call
    releaseFileSpec(&spec);
    return opened;
}
