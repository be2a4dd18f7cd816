// The loading driver of the model file: the checks that decide whether an open file can be
// read before anything in memory changes (header, version gate, module, directory and
// counts against the file's size, a dry pass over the variable-length sections), then the
// read of slot 0 and the object sections into the model tables. Called by the model file
// commands (open, the command line, reopening after a solve) through files/model_file.h.
//
// Design notes: every refusal happens in checkModelFile, which touches only the format
// state; once it has passed, the readers cannot meet a count or an offset that lies
// outside the file, so a load that starts also completes.
#include <cstdio>
#include <cstring>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/services.h"
#include "core/tables.h"
#include "files/count_block.h"
#include "files/model_file.h"
#include "files/result_file.h"
#include "files/section_conditions.h"
#include "files/section_curves.h"
#include "files/section_elements.h"
#include "files/section_nodes.h"
#include "model/analysis_settings.h"
#include "model/sets.h"
#include "model/result_state.h"
#include "shell/shell.h"

const char* const kDamagedHeaderNotice = "The data header is damaged.   This file cannot be recovered.";
const char* const kHigherVersionNotice = "This data was created by a higher version, and not supported by this version.";
const char* const kDamagedDataNotice = "The model data are incomplete or damaged.   This file cannot be recovered.";
const char* const kInvalidObjectsNotice = "There are invalid objects.";

const int32_t kCurrentCountBlockVersion = 44; // first version with the current count block
const int32_t kTimesAndTitleVersion = 60;     // first version storing dates and title in slot 0
const int32_t kWideTimesVersion = 214;        // first version storing 8-byte times
const int32_t kUnitsVersion = 121;            // first version storing the units block
const int kMostHeaderShorts = 64;             // most header values of a stored node or element
const int kMostElementNodes = 127;            // most nodes of a stored element

// ==== Checks before anything changes =========================================================

// The version gate: true for the bands the current readers serve; otherwise shows the
// notice of the version and returns false.
static bool passVersionGate(int32_t version)
{
    if ((version >= 31 && version <= 60) || (version >= 100 && version <= 126) ||
        (version >= 200 && version <= kModelFormatVersion))
        return true;
    if (version > kModelFormatVersion && version < 10000)
        showNotice(kHigherVersionNotice);
    else
        showNotice(kDamagedHeaderNotice); // older versions (-1 to 30) have no reader here
    return false;
}

// Width in bytes of one stored real of the file being checked.
static int64_t realBytes()
{
    return gRealsStoredAsDouble ? 8 : 4;
}

// True when the directory lies inside the file and every written slot points between the
// end of the directory and the end of model data; sets gModelFileSize and gModelDataEnd.
static bool checkDirectory()
{
    getFileStreamSize(gModelFile, &gModelFileSize);
    int64_t entryBytes = gModelFileVersion >= 214 ? 8 : 4;
    int64_t directoryEnd = (int64_t)kModelHeaderInts * 4 + entryBytes * gDirectorySlotCount;
    gModelDataEnd = gSectionDirectory[gModelEndSlot];
    if (directoryEnd > gModelFileSize || gModelDataEnd < directoryEnd || gModelDataEnd > gModelFileSize)
        return false;
    for (int slot = 0; slot < gModelEndSlot; slot++) {
        int64_t at = gSectionDirectory[slot];
        if (at > 0 && (at < directoryEnd || at > gModelDataEnd))
            return false;
    }
    return gSectionDirectory[kSlotCountBlock] > 0;
}

// Bytes between a slot's offset and the end of model data; -1 when the slot is not written.
static int64_t bytesAfterSlot(int slot)
{
    int64_t at = gSectionDirectory[slot];
    return at > 0 ? gModelDataEnd - at : -1;
}

// True when `count` records of at least `recordBytes` bytes each fit after `slot` (a count
// of 0 always fits).
static bool countFits(int64_t count, int64_t recordBytes, int slot)
{
    if (count < 0)
        return false;
    if (count == 0)
        return true;
    int64_t room = bytesAfterSlot(slot);
    return room >= 0 && count <= room / (recordBytes > 0 ? recordBytes : 1);
}

// True when the position of the buffered reader has not run past the end of model data.
static bool readerInsideData()
{
    return gFileBufferPos <= gModelDataEnd;
}

// Walks the element section without keeping anything: each header's node count must be
// possible and the records must end inside the model data.
static bool scanElementSection(int64_t listCount)
{
    if (listCount == 0)
        return true;
    if (gSectionDirectory[kSlotElements] <= 0)
        return false;
    setFilePosition(gSectionDirectory[kSlotElements]);
    int16_t v[kMostHeaderShorts];
    int64_t tail = (gModelFileVersion >= 220 ? 2 : 0) * realBytes();
    int64_t pointBytes = modelAxisCount() * realBytes();
    for (int64_t i = 0; i < listCount; i++) {
        std::memset(v, 0, sizeof v);
        readModelShorts(gModelFile, v, gElementShortCount);
        if (v[2] < 0 || v[2] > kMostElementNodes || !readerInsideData())
            return false;
        int64_t skip = 4 * (int64_t)v[2] + tail;
        if (gModelFileVersion <= 202 && gElementShortCount >= 9 && v[8] != 0)
            skip += pointBytes;
        setFilePosition(gFileBufferPos + skip);
        if (!readerInsideData())
            return false;
    }
    return true;
}

// Walks the boundary set names and records: every record must end inside the model data.
static bool scanBoundarySetSection(int64_t count)
{
    if (count == 0 || gSectionDirectory[kSlotBoundarySets] <= 0)
        return true; // sets of a section never written stay as created
    setFilePosition(gSectionDirectory[kSlotBoundarySets]);
    int slots = gModelFileVersion >= 52 ? 7 : 6;
    int64_t words = gModelFileVersion >= 221 ? 40 : gModelFileVersion >= 36 ? 20 : 2;
    for (int64_t i = 0; i < count; i++) {
        if (gModelFileVersion >= 43) {
            int32_t length = 0;
            readModelInts(gModelFile, &length, 1);
            if (length < 0 || !readerInsideData())
                return false;
            setFilePosition(gFileBufferPos + length);
        }
        setFilePosition(gFileBufferPos + slots + slots * realBytes() + words);
        if (!readerInsideData())
            return false;
    }
    return true;
}

// Walks the dynamic motion sets: every record, time histories included, must end inside
// the model data.
static bool scanMotionSetSection(int count)
{
    if (count == 0 || gSectionDirectory[kSlotMotionSets] <= 0)
        return true; // sets of a section never written stay as created
    setFilePosition(gSectionDirectory[kSlotMotionSets]);
    return scanDynamicMotionSection(count, gModelDataEnd) >= 0;
}

// True when every count of the block is possible for the file's size and the sections
// the driver reads hold their records.
static bool checkCounts(const ModelCountBlock* block)
{
    const int32_t* w = block->word;
    int64_t listCount = (int64_t)w[3] + w[4];
    if (w[2] < 0 || w[3] < 0 || w[4] < 0 || w[14] < 0 || w[15] < 0)
        return false;
    if (!countFits(w[2], storedNodeRecordBytes(), kSlotNodes))
        return false;
    if (!countFits(w[14], modelAxisCount() * realBytes(), kSlotKeyPoints))
        return false;
    if (!countFits(listCount, 2 * (int64_t)gElementShortCount, kSlotElements))
        return false;
    // Set counts are 16-bit; the records are made before their sections are read, so each
    // must be possible for the amount of model data.
    const int setWords[] = {5, 6, 10, 12, 28, 29, 70};
    for (int word : setWords)
        if ((int16_t)w[word] < 0 || (int16_t)w[word] > gModelDataEnd)
            return false;
    if (!countFits(w[15], 4 * (int64_t)gCurveShortCount, kSlotCurves))
        return false;
    beginBufferedRead(0, gModelDataEnd);
    bool sectionsFit = scanElementSection(listCount) && scanBoundarySetSection((int16_t)w[5]) &&
                       scanMotionSetSection((int16_t)w[12]);
    freeFileBuffer();
    return sectionsFit;
}

bool checkModelFile()
{
    if (!detectModelFileFormat()) {
        showNotice(kDamagedHeaderNotice);
        return false;
    }
    if (!passVersionGate(gModelFileVersion))
        return false;
    if (gDirectorySlotCount <= 0 || gDirectorySlotCount > kSectionSlotLimit || gNodeShortCount < 2 ||
        gNodeShortCount > kMostHeaderShorts || gElementShortCount < 3 || gElementShortCount > kMostHeaderShorts ||
        gCurveShortCount < 0 || gCurveShortCount > kMostHeaderShorts) {
        showNotice(kDamagedHeaderNotice);
        return false;
    }
    if (!checkDirectory()) {
        showNotice(kDamagedDataNotice); // a section or the end of model data lies past the file's end
        return false;
    }
    ModelCountBlock block;
    int64_t blockBytes = 4 * (int64_t)(gModelFileVersion >= 51 ? kCountBlockWords : kCountBlockWordsShort);
    if (bytesAfterSlot(kSlotCountBlock) < blockBytes ||
        !readCountBlockWords(gModelFile, gSectionDirectory[kSlotCountBlock], &block)) {
        showNotice(kDamagedDataNotice);
        return false;
    }
    if (gModelFileVersion >= kCurrentCountBlockVersion && !checkCountBlockModule(&block, gModelFileVersion))
        return false;
    if (gModelFileVersion >= 51)
        gRealsStoredAsDouble = block.word[61] != 0;
    if (gModelFileVersion < kCurrentCountBlockVersion) {
        ModelCountBlock stored = block;
        mapOldCountBlock(stored.word, &block);
    }
    if (!checkCounts(&block)) {
        showNotice(kDamagedDataNotice);
        return false;
    }
    return true;
}

// ==== Reading ================================================================================

// Makes a set table hold at least `count` slots (new slots null).
static void ensureTableCapacity(void*** table, int* capacity, int count)
{
    if (count <= *capacity && *table)
        return;
    int grown = count > *capacity ? count : *capacity;
    *table = (void**)reallocArray(*table, grown, sizeof(void*));
    for (int i = *capacity; i < grown; i++)
        (*table)[i] = nullptr;
    if (!*table)
        grown = 0;
    *capacity = grown;
}

// One zero-filled record of `size` bytes per counted set, in a table grown to the count.
static void allocSetRecords(void*** table, int* capacity, int count, uint64_t size)
{
    ensureTableCapacity(table, capacity, count);
    for (int i = 0; i < count; i++)
        (*table)[i] = allocZeroedArray(1, size);
}

// The records of every counted set whose section the driver fills or whose references the
// object sections resolve.
static void allocCountedSets()
{
    allocSetRecords((void***)&gBoundaryConditionSetTable, &gBoundaryConditionSetCapacity,
                    gBoundaryConditionSetCount, sizeof(BoundaryConditionSet));
    allocSetRecords((void***)&gPropertySetTable, &gPropertySetCapacity, gPropertySetCount, sizeof(PropertySet));
    allocSetRecords((void***)&gParkedPropertySetTable, &gParkedPropertySetCapacity, gParkedPropertySetCount,
                    sizeof(PropertySet));
    allocSetRecords((void***)&gFieldSetTable, &gFieldSetCapacity, gFieldSetCount, sizeof(FieldConditionSet));
    allocSetRecords((void***)&gInitialFieldSetTable, &gInitialFieldSetCapacity, gInitialFieldSetCount,
                    sizeof(FieldConditionSet));
    allocSetRecords((void***)&gPorePressureSetTable, &gPorePressureSetCapacity, gPorePressureSetCount,
                    sizeof(FieldConditionSet));
    allocSetRecords((void***)&gDynamicMotionSetTable, &gDynamicMotionSetCapacity, gDynamicMotionSetCount,
                    sizeof(DynamicMotionSet));
    growCurveTable(gCurveCount);
    for (int i = 0; i < gCurveCount; i++)
        gCurveTable[i] = newCurveRecord(); // made first so that stored curve references resolve
    for (int i = 0; i < gPropertySetCount; i++)
        gPropertySetTable[i]->setNumber = (int16_t)i;
    for (int i = 0; i < gParkedPropertySetCount; i++)
        gParkedPropertySetTable[i]->setNumber = (int16_t)i;
}

// The model's unit choice: six shorts (units used, force, length, time, temperature and a
// spare) from version 121 on, the built-in units before; the unit records then follow it.
static void readModelUnits()
{
    if (gModelFileVersion >= kUnitsVersion) {
        int16_t words[6] = {0, 0, 0, 0, 0, 0};
        readModelShorts(gModelFile, words, 6);
        gUnits.unitsUsed = words[0];
        gUnits.force = words[1];
        gUnits.length = words[2];
        gUnits.time = words[3];
        gUnits.temperature = words[4];
    } else {
        gUnits = kDefaultUnits;
    }
    initUnitSettings(0);
}

// The rest of slot 0 after the count block: times, title, stored reals, units.
static void readSlotZeroTail()
{
    if (gModelFileVersion >= kTimesAndTitleVersion) {
        int timeBytes = gModelFileVersion >= kWideTimesVersion ? 8 : 4;
        int32_t narrow = 0;
        if (timeBytes == 8) {
            readModelChars(gModelFile, (char*)&gModelCreatedTime, 8);
            readModelChars(gModelFile, (char*)&gModelChangedTime, 8);
        } else {
            readModelChars(gModelFile, (char*)&narrow, 4);
            gModelCreatedTime = narrow;
            readModelChars(gModelFile, (char*)&narrow, 4);
            gModelChangedTime = narrow;
        }
        std::memset(gModelTitle, 0, sizeof gModelTitle);
        readModelChars(gModelFile, gModelTitle, kModelTitleBytes);
    }
    int count = gModelCountBlock.word[50];
    count = count < 0 ? 0 : count > kStoredRealLimit ? kStoredRealLimit : count;
    double reals[kStoredRealLimit];
    readModelReals(gModelFile, reals, count);
    if (count > 0)
        gGravityFactor = reals[0];
    readModelUnits();
}

// The result states of the subjects from the stored results behind the model data: the
// state of the model's family, shared by both subjects of a coupled file only when it was
// solved with both subjects' results.
static void setAnalysisSubjectsFromFile()
{
    int32_t header[kResultHeaderInts];
    std::memset(header, 0, sizeof header);
    readResultFileHeader(gModelFile, gModelDataEnd, header);
    int16_t state = storedResultStateOfFamily(gAnalysisFamily);
    bool structural = gAnalysisFamily == kAnalysisFamilyStructure || gAnalysisFamily == kAnalysisFamilyFluid;
    gResultState = state;
    if (!gCoupledAnalysis) {
        if (!structural && state != kResultsNone)
            gResultDataEnd = header[28];
        return;
    }
    bool bothSubjects = gModelCountBlock.word[64] != 0;
    gFieldResultState = bothSubjects ? state : kResultsNone;
    if (!structural && !bothSubjects)
        gResultDataEnd = state != kResultsNone ? header[28] : 0;
}

// Positions the reader at a written slot; false (and no move) for a slot never written.
static bool positionAtSlot(int slot)
{
    if (gSectionDirectory[slot] <= 0)
        return false;
    setFilePosition(gSectionDirectory[slot]);
    return true;
}

// Makes the curve lists read from a damaged file freeable: every element belongs to one
// segment's list at most (an element listed twice, in one list or in two, keeps its first
// place only), and a node list left empty holds no array (a segment frees its node array
// only when it has nodes).
static void settleCurveLists()
{
    for (int i = 0; i < gElementCount; i++)
        gElementTable[i]->removalMark = 0;
    for (int i = 0; i < gCurveCount; i++)
        for (CurveRecord* s = gCurveTable[i]; s; s = s->next) {
            int kept = 0;
            for (int k = 0; k < s->elementCount; k++) {
                ElementRecord* e = s->elements[k];
                if (!e || e->removalMark)
                    continue;
                e->removalMark = 1;
                s->elements[kept++] = e;
            }
            s->elementCount = (int16_t)kept;
            if (s->nodeCount == 0)
                s->nodes = (NodeRecord**)freeBlockReturningNull(s->nodes);
        }
    for (int i = 0; i < gElementCount; i++)
        gElementTable[i]->removalMark = 0;
}

bool readModelMainSections()
{
    setFilePosition(gSectionDirectory[kSlotCountBlock]);
    bool counted = gModelFileVersion >= kCurrentCountBlockVersion ? readModelCountBlock() : readModelCountBlockOld();
    if (!counted)
        return false;
    readSlotZeroTail();
    if (gLoadedStepIndex == 0)
        setAnalysisSubjectsFromFile();
    allocCountedSets();
    growNodeTable(gNodeCount);
    growPointTable(gPointCount);
    if (positionAtSlot(kSlotNodes))
        readNodeSection();
    else
        gNodeCount = 0;
    if (positionAtSlot(kSlotElements)) {
        readElementSection();
    } else {
        gElementListCount = gElementCount = 0;
        gElementTable = (ElementRecord**)freeBlockReturningNull(gElementTable);
    }
    if (positionAtSlot(kSlotBoundarySets))
        readBoundaryConditionSetSection();
    if (positionAtSlot(kSlotMotionSets))
        readDynamicMotionSection();
    if (positionAtSlot(kSlotKeyPoints))
        readKeyPointSection();
    else
        gPointCount = 0;
    if (positionAtSlot(kSlotCurves)) {
        readCurveSection();
        settleCurveLists();
    }
    return true;
}

bool readModelSections()
{
    beginBufferedRead(0, gModelDataEnd);
    bool read = readModelMainSections();
    freeFileBuffer();
    return read;
}

// Counts nodes and key points with a coordinate not strictly between -1e99 and 1e99 (NaN
// included) and warns once when there are any; nothing is repaired.
static void warnAboutInvalidObjects()
{
    int axes = modelAxisCount();
    int invalid = 0;
    for (int i = 0; i < gNodeCount; i++)
        for (int k = 0; k < axes; k++)
            if (!(gNodeTable[i]->pos[k] > -1e99 && gNodeTable[i]->pos[k] < 1e99))
                invalid++;
    for (int i = 0; i < gPointCount; i++)
        for (int k = 0; k < axes; k++)
            if (!(gPointTable[i]->pos[k] > -1e99 && gPointTable[i]->pos[k] < 1e99))
                invalid++;
    if (invalid > 0)
        showNotice(kInvalidObjectsNotice);
}

bool loadModelFile()
{
    gLoadedStepIndex = 0;
    if (!checkModelFile())
        return false;
    if (!readModelSections())
        return false;
    warnAboutInvalidObjects();
    // Segments with undefined coordinates go to the log, where a damaged model is traced.
    if (gCountUndefinedCoordinatesSlot)
        gCountUndefinedCoordinatesSlot(nullptr, nullptr, nullptr);
    return true;
}
