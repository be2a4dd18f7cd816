// The result area behind the model data: the result file header, the six step tables, the
// extras block, the stage file tables and the item list area, read when a model is opened
// and written before and after a solve; the step directories of 100 item offsets and the
// test whether a pass has stored results. Called by the model loader, the save sequence,
// the solvers and the step loaders.
#include <cstring>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "files/model_file.h"
#include "files/result_file.h"
#include "files/result_io.h"
#include "files/step_output_table.h"
#include "model/analysis_settings.h"
#include "model/result_state.h"
#include "shell/shell.h"

int32_t gResultHeaderReserved0 = 0;       // header int 0
int32_t gResultHeaderFormat = 1;          // header int 1
int32_t gStoredItemSlotCount = 0;         // 0: the file read has no stored results
int32_t gStoredResultListCounts[6] = {};  // stored item list lengths
int32_t gStoredResultListBytes = 0;       // bytes of the item list area
int32_t gDeformationItem = kResultItemDisplacement; // item of the nodal displacements
int32_t gStageTableNested = 0;            // nested step tables per stage
int32_t gGeotechResultSlots[3] = {-1, -1, -1}; // geotechnical edition slots
int32_t gGeotechFrameResultItem = -1;     // geotechnical frame result item
int64_t gResultDataEnd = 0;               // end of the last result block written
int64_t gResultItemListOffset = 0;        // start of the stored item lists
int64_t gResultDataStart = 0;             // start of the result data
int64_t gResultHeaderPos = 0;             // header position of the file being written
int64_t gResultWritePos = 0;              // position of the next step written
int64_t gResultAppendPos = 0;             // end of the last step written
int64_t gResultItemOffsets[kResultItemSlots] = {};       // directory of the loaded step
int64_t gResultItemOffsetsBackup[kResultItemSlots] = {}; // stashed directory
int16_t gLastLoadStepIndex = -1;          // last used load-step row
uint8_t gSeveralLoadStepsKept = 0;        // more than one load step kept
int16_t gAdaptiveStepIndex = 0;           // current adaptive row
int16_t gDynamicStepIndex = 0;            // current dynamic row
int16_t gTransientStepIndex = 0;          // current transient row
int16_t gLoadCaseIndex = 0;               // current load-case row
int16_t gCurrentStageRow = 0;           // current stage row
int16_t gCurrentStepInStage = 0;          // current row of the stage's nested table
double gStrengthReductionFactor = 0.0;    // extras real 0
int32_t gFirstYieldStep = 0;              // extras int 0
int32_t gFailureStep = 0;                 // extras int 1

const int kExtrasCount = 30;              // reals and ints of the extras block
const int kFirstVersionWithResultHeader = 55; // the 100-int header and stored step tables
const int kFirstVersionWithUsedCount = 201;   // step tables store their used count
const int kFirstVersionWithWideOffsets = 216; // step tables store 64-bit offsets
const int kFirstVersionWithRowFlags = 212;    // step tables store row flags
const int kFirstVersionWithExtras = 224;      // the extras block follows the tables

// The six step tables in their stored order.
static ColumnTable* const kStepTables[6] = {&gAdaptiveStepResultTable, &gStageResultTable,
                                            &gTransientStepResultTable, &gStepResultTable,
                                            &gDynamicStepResultTable, &gLoadCaseResultTable};

// ==== Step tables ==========================================================================

// Frees a table's nested tables and columns, leaving it empty with no stored rows.
static void emptyColumnTable(ColumnTable* table)
{
    freeColumnTable(table);
    table->rowCount = 0;
    table->storedCount = 0;
}

// Bytes one stored row takes in a file of the current version (without nested tables).
static int64_t storedRowBytes()
{
    int64_t real = gRealsStoredAsDouble ? 8 : 4;
    int64_t bytes = (gModelFileVersion >= kFirstVersionWithWideOffsets ? 8 : 4) + 4 + 2 * real;
    if (gModelFileVersion >= kFirstVersionWithUsedCount)
        bytes += real;
    if (gModelFileVersion >= kFirstVersionWithRowFlags)
        bytes += 2;
    return bytes;
}

// Reads the columns of a table of n rows (already sized); false on a short read.
static bool readColumns(FileStream stream, ColumnTable* table, int n)
{
    int32_t used = n;
    if (gModelFileVersion >= kFirstVersionWithUsedCount && !readResultInts(stream, &used, 1))
        return false;
    table->storedCount = used;
    if (gModelFileVersion >= kFirstVersionWithWideOffsets) {
        if (!readResultLongs(stream, table->offsets, n))
            return false;
    } else {
        int32_t* narrow = (int32_t*)allocZeroedArray(n, sizeof(int32_t));
        bool ok = readResultInts(stream, narrow, n);
        for (int i = 0; i < n; i++)
            table->offsets[i] = narrow[i];
        freeBlock(narrow);
        if (!ok)
            return false;
    }
    if (!readResultInts(stream, table->stepNumbers, n) || !readResultReals(stream, table->times, n) ||
        !readResultReals(stream, table->increments, n))
        return false;
    if (gModelFileVersion >= kFirstVersionWithUsedCount) {
        if (!readResultReals(stream, table->loadFactors, n))
            return false;
    } else {
        for (int i = 0; i < n; i++)
            table->loadFactors[i] = 1.0;
    }
    if (gModelFileVersion >= kFirstVersionWithRowFlags)
        return readResultShorts(stream, table->flags, n);
    for (int i = 0; i < n; i++)
        table->flags[i] = 1;
    return true;
}

bool readColumnTable(FileStream stream, ColumnTable* table, bool nested)
{
    emptyColumnTable(table);
    int32_t n = 0;
    if (!readResultInts(stream, &n, 1))
        return false;
    if (n <= 0)
        return true;
    // A row count the rest of the file cannot hold is damage, not a table to allocate.
    if ((int64_t)n * storedRowBytes() > bytesLeftInStream(stream))
        return false;
    resizeColumnTable(table, n);
    if (!readColumns(stream, table, n)) {
        emptyColumnTable(table);
        return false;
    }
    if (!nested)
        return true;
    table->nested = (ColumnTable*)allocZeroedArray(n, sizeof(ColumnTable));
    for (int i = 0; i < n; i++)
        if (!readColumnTable(stream, &table->nested[i], false)) {
            emptyColumnTable(table);
            return false;
        }
    return true;
}

bool writeColumnTable(FileStream stream, const ColumnTable* table, bool nested)
{
    int32_t n = table->rowCount > 0 ? table->rowCount : 0;
    if (!writeResultBytes(stream, &n, 4))
        return false;
    if (n == 0)
        return true;
    int32_t stored = table->storedCount;
    if (!writeResultBytes(stream, &stored, 4) || !writeResultBytes(stream, table->offsets, 8 * (int64_t)n) ||
        !writeResultBytes(stream, table->stepNumbers, 4 * (int64_t)n) ||
        !writeResultBytes(stream, table->times, 8 * (int64_t)n) ||
        !writeResultBytes(stream, table->increments, 8 * (int64_t)n) ||
        !writeResultBytes(stream, table->loadFactors, 8 * (int64_t)n) ||
        !writeResultBytes(stream, table->flags, 2 * (int64_t)n))
        return false;
    if (!nested)
        return true;
    ColumnTable empty = {};
    for (int i = 0; i < n; i++)
        if (!writeColumnTable(stream, table->nested ? &table->nested[i] : &empty, false))
            return false;
    return true;
}

// ==== Result file header ===================================================================

// The no-results outcome: every table empty, no item slots, no stamp.
static bool markNoStoredResults()
{
    gStoredItemSlotCount = 0;
    gSolutionStamp = 0;
    for (ColumnTable* table : kStepTables)
        emptyColumnTable(table);
    return false;
}

// Copies the header ints into the result globals.
static void takeHeaderValues(const int32_t* header)
{
    gResultHeaderReserved0 = header[0];
    gResultHeaderFormat = header[1];
    gSolutionStamp = header[2];
    gStoredItemSlotCount = header[3];
    gStoredResultListCounts[0] = header[4];
    gStoredResultListCounts[3] = header[5];
    gStoredResultListBytes = header[6] > 0 ? header[6] : 0;
    gDeformationItem = header[7];
    gStoredResultListCounts[1] = header[8];
    gStoredResultListCounts[4] = header[17];
    gStageTableNested = header[19];
    gStoredResultListCounts[2] = header[24];
    gStoredResultListCounts[5] = header[25];
    if (gEditionCode == kEditionGeotechnical) {
        for (int i = 0; i < 3; i++)
            gGeotechResultSlots[i] = header[21 + i];
        gGeotechFrameResultItem = header[28];
    } else {
        gResultDataEnd = (uint32_t)header[28];
    }
}

// The load factor of the current step after the tables are read: in a material nonlinear
// model the factor of the last stored load step.
static void takeStepLoadFactor()
{
    gStepLoadFactor = 1.0;
    gLastLoadStepIndex = (int16_t)(gStepResultTable.storedCount - 1);
    if (!gMaterialNonlinear)
        return;
    gSeveralLoadStepsKept = gStepResultTable.rowCount > 1;
    int last = gLastLoadStepIndex;
    if (last >= 0 && last < gStepResultTable.rowCount)
        gStepLoadFactor = gStepResultTable.loadFactors[last];
}

bool readResultFileHeader(FileStream stream, int64_t endOfModel, int32_t* header)
{
    int64_t size = 0;
    getFileStreamSize(stream, &size);
    // Results exist only in a file that goes on behind the model data; the result areas of
    // files before the current header layout are not read.
    if (gModelFileVersion < kFirstVersionWithResultHeader || endOfModel <= 0 || endOfModel >= size)
        return markNoStoredResults();
    std::memset(header, 0, kResultHeaderInts * sizeof(int32_t));
    int count = gDirectorySlotCount > 0 && gDirectorySlotCount <= kResultHeaderInts ? gDirectorySlotCount : kResultHeaderInts;
    if (seekFileStreamTo(stream, endOfModel) != endOfModel || !readResultInts(stream, header, count) ||
        header[29] != kModelFileMagic)
        return markNoStoredResults();
    takeHeaderValues(header);
    gAdaptiveStepIndex = gDynamicStepIndex = gTransientStepIndex = gLoadCaseIndex = 0;
    gCurrentStageRow = gCurrentStepInStage = 0;
    bool ok = true;
    for (ColumnTable* table : kStepTables)
        if (ok)
            ok = readColumnTable(stream, table, table == &gStageResultTable && gStageTableNested != 0);
    if (ok && gModelFileVersion >= kFirstVersionWithExtras) {
        double reals[kExtrasCount];
        int32_t ints[kExtrasCount];
        ok = readResultReals(stream, reals, kExtrasCount) && readResultInts(stream, ints, kExtrasCount);
        if (ok) {
            gStrengthReductionFactor = reals[0];
            gFirstYieldStep = ints[0];
            gFailureStep = ints[1];
        }
    }
    if (ok)
        ok = readStageFileTables(stream);
    if (!ok)
        return markNoStoredResults();
    takeStepLoadFactor();
    getFileStreamPosition(stream, &gResultItemListOffset);
    gResultDataStart = gResultItemListOffset + gStoredResultListBytes;
    seekFileStreamTo(stream, gResultDataStart);
    return true;
}

bool writeResultFileHeader(FileStream stream)
{
    int32_t header[kResultHeaderInts] = {};
    gResultHeaderFormat = 1;
    gStoredItemSlotCount = kResultItemSlots;
    header[0] = gResultHeaderReserved0;
    header[1] = gResultHeaderFormat;
    header[2] = gSolutionStamp;
    header[3] = gStoredItemSlotCount;
    header[4] = gStoredResultListCounts[0];
    header[5] = gStoredResultListCounts[3];
    header[6] = gStoredResultListBytes;
    header[7] = gDeformationItem;
    header[8] = gStoredResultListCounts[1];
    header[17] = gStoredResultListCounts[4];
    header[19] = gStageTableNested;
    header[24] = gStoredResultListCounts[2];
    header[25] = gStoredResultListCounts[5];
    header[27] = (int32_t)(uint32_t)((uint64_t)gResultWritePos & 0xffffffffu);
    header[30] = (int32_t)(uint32_t)((uint64_t)gResultWritePos >> 32);
    header[29] = kModelFileMagic;
    if (gEditionCode == kEditionGeotechnical) {
        for (int i = 0; i < 3; i++)
            header[21 + i] = gGeotechResultSlots[i];
        header[28] = gGeotechFrameResultItem;
    } else {
        header[28] = (int32_t)(uint32_t)((uint64_t)gResultDataEnd & 0xffffffffu);
    }
    if (seekFileStreamTo(stream, gResultHeaderPos) != gResultHeaderPos ||
        !writeResultBytes(stream, header, sizeof header))
        return false;
    for (ColumnTable* table : kStepTables)
        if (!writeColumnTable(stream, table, table == &gStageResultTable && gStageTableNested != 0))
            return false;
    double reals[kExtrasCount] = {gStrengthReductionFactor};
    int32_t ints[kExtrasCount] = {gFirstYieldStep, gFailureStep};
    return writeResultBytes(stream, reals, sizeof reals) && writeResultBytes(stream, ints, sizeof ints) &&
           writeStageFileTables(stream);
}

bool writeResultLabelBlock(FileStream stream)
{
    if (gStoredResultListBytes <= 0)
        return true;
    uint8_t* zeros = (uint8_t*)allocZeroedArray(gStoredResultListBytes, 1);
    bool ok = writeResultBytes(stream, zeros, gStoredResultListBytes);
    freeBlock(zeros);
    return ok;
}

bool prepareResultFileForSolve(FileStream stream)
{
    gResultHeaderPos = gSectionDirectory[gModelEndSlot];
    if (!writeResultFileHeader(stream))
        return false;
    getFileStreamPosition(stream, &gResultItemListOffset);
    if (!writeResultLabelBlock(stream))
        return false;
    getFileStreamPosition(stream, &gResultWritePos);
    gResultDataStart = gResultWritePos;
    gResultAppendPos = gResultWritePos;
    gResultDataEnd = gResultWritePos;
    return true;
}

bool rewriteResultFileHeader(FileStream stream)
{
    int64_t keep = gResultWritePos;
    gResultWritePos = gResultAppendPos;
    bool ok = writeResultFileHeader(stream);
    gResultWritePos = keep;
    return ok;
}

// ==== Step directories ======================================================================

bool readResultItemOffsets(FileStream stream, int64_t position)
{
    if (gStoredItemSlotCount == 0)
        return false;
    if (position >= 0 && seekFileStreamTo(stream, position) != position)
        return false;
    int n = gDirectorySlotCount > 0 && gDirectorySlotCount <= kResultItemSlots ? gDirectorySlotCount : kResultItemSlots;
    int64_t width = gModelFileVersion > 213 ? 8 : 4;
    if (bytesLeftInStream(stream) < n * width)
        return false;
    return readSectionOffsets(stream, gResultItemOffsets, n);
}

bool writeResultItemOffsetsAt(FileStream stream, int64_t position)
{
    return seekFileStreamTo(stream, position) == position &&
           writeResultBytes(stream, gResultItemOffsets, sizeof gResultItemOffsets);
}

bool beginResultStep(FileStream stream)
{
    std::memset(gResultItemOffsets, 0, sizeof gResultItemOffsets);
    return writeResultItemOffsetsAt(stream, gResultWritePos);
}

bool finishResultStep(FileStream stream, ColumnTable* table, int row)
{
    int64_t end = -1;
    getFileStreamPosition(stream, &end);
    gResultAppendPos = end;
    gResultItemOffsets[kResultEndSlot] = end;
    if (!writeResultItemOffsetsAt(stream, gResultWritePos))
        return false;
    if (table && row >= 0 && row < table->rowCount) {
        table->offsets[row] = gResultWritePos;
        table->storedCount++;
    }
    gResultWritePos = end;
    return seekFileStreamTo(stream, end) == end;
}

void stashResultItemOffsets()
{
    std::memcpy(gResultItemOffsetsBackup, gResultItemOffsets, sizeof gResultItemOffsets);
    std::memset(gResultItemOffsets, 0, sizeof gResultItemOffsets);
}

void restoreResultItemOffsets()
{
    std::memcpy(gResultItemOffsets, gResultItemOffsetsBackup, sizeof gResultItemOffsets);
}

bool checkResultItemNumber(int item)
{
    static uint8_t sNumberNoticeShown = 0;  // "Invalid data item number" was shown
    static uint8_t sPointerNoticeShown = 0; // "Invalid data pointer in output." was shown
    if (item < 0 || item >= kResultItemSlots) {
        if (!sNumberNoticeShown) {
            sNumberNoticeShown = 1;
            showNotice("Invalid data item number");
        }
        return false;
    }
    if (gResultItemOffsets[item] == 0) {
        if (!sPointerNoticeShown) {
            sPointerNoticeShown = 1;
            showNotice("Invalid data pointer in output.");
        }
        return false;
    }
    return true;
}

// 2 when the directory just read holds an item (items 14, 15 and 99 do not count).
static int16_t stateOfDirectory()
{
    for (int item = 0; item < kResultItemSlots; item++) {
        if (item == kResultItemBucklingFactors || item == kResultItemBucklingModes)
            continue;
        if (gResultItemOffsets[item] != 0)
            return item < kResultEndSlot ? 2 : 1;
    }
    return 1;
}

int16_t storedResultStateOfFamily(int16_t family)
{
    if (gStoredItemSlotCount == 0) {
        gStepOutputCount = gStepOutputCount > 1 ? 1 : gStepOutputCount;
        return 1;
    }
    int16_t savedFamily = gAnalysisFamily;
    gAnalysisFamily = family;
    copyStepOutputTable(family == kAnalysisFamilyStructure ? 0 : 1, 0);
    int16_t state = 1;
    if (gStepOutputCount > 0 && gStepOutputTable[0].ownFile) {
        FileStream stage = kNoFileStream;
        if (openStageFile(0, &stage)) {
            if (readResultItemOffsets(stage, 0))
                state = stateOfDirectory();
            closeFileStream(stage);
        }
    } else if (readResultItemOffsets(gModelFile, -1)) {
        state = stateOfDirectory();
    }
    gAnalysisFamily = savedFamily;
    copyStepOutputTable(savedFamily == 0 ? 0 : 1, 0);
    if (state == 1)
        gStepOutputCount = gStepOutputCount > 1 ? 1 : gStepOutputCount;
    return state;
}

// ==== Step rows of a solve ==================================================================

void rebuildResultStepRows(ColumnTable* table, int first, int last, int interval, bool thin, double timeStep)
{
    int m = thin ? interval : 1;
    if (m < 1)
        m = 1;
    emptyColumnTable(table);
    if (last < first)
        return;
    int capacity = (last - first) / m + (last - first) % m + 2;
    resizeColumnTable(table, capacity);
    int rows = 0, sinceStored = 0;
    double time = timeStep * first;
    for (int s = first; s <= last; s++) {
        time += timeStep;
        sinceStored++;
        if (s == first || s == last || sinceStored >= m) {
            table->offsets[rows] = -1;
            table->stepNumbers[rows] = s;
            table->times[rows] = time;
            table->increments[rows] = timeStep;
            table->loadFactors[rows] = 1.0;
            table->flags[rows] = 1;
            rows++;
            sinceStored = 0;
        }
    }
    resizeColumnTable(table, rows);
    table->storedCount = 0;
}
