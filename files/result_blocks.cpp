// Result blocks: the current result value array in double or float precision, reading a
// block header with its component ranges, the loaders that bring components of a stored
// item of the loaded step into the array, finding the file that holds a step, and the
// writing of blocks by the solvers. Called by the result views, the step loaders and the
// solvers' result writers.
#include <cmath>
#include <cstring>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/records.h"
#include "core/tables.h"
#include "core/vector_math.h"
#include "files/buffered_stream.h"
#include "files/model_file.h"
#include "shell/file_services.h"
#include "files/result_file.h"
#include "files/result_io.h"
#include "files/step_output_table.h"
#include "files/work_file.h"
#include "shell/shell.h"

int32_t gResultBlockHeaderInts = kResultBlockHeaderMax; // ints of a stored block header
double* gComponentRanges = nullptr;     // (max, min) pairs
int gComponentRangeCapacity = 0;        // pairs allocated
int16_t gCurrentResultItem = -1;        // item loaded last
int64_t gResultReadPosition = 0;        // first value read
int32_t gValuesPerComponent = 0;        // values of one component
int16_t gLoadedComponentFirst = 0;      // first component loaded
int16_t gLoadedComponentCode = 7000;    // code of the last load
int16_t gResultItemLayout = 1;          // layout of the last block
int32_t gLoadedStepIndex = 0;           // step of the loaded directory
double* gResultWorkVectors = nullptr;   // vectors of codes 8100 and 8200
int gResultWorkVectorCapacity = 0;      // vectors allocated
uint8_t gComponentNoticeShown = 0;      // a component notice was shown since the last reset

static int64_t sRangePosition = 0;      // where writeComponentRanges wrote the pairs
static const int kPerDofStorage = 2000; // multiplicity of per-degree-of-freedom items
static const char kIncompleteResultsNotice[] = "The stored results of this step are incomplete.";

// ==== Current result value array ===========================================================

double getResultValue(int index)
{
    return gResultsAsDouble ? gResultValuesDouble[index] : (double)gResultValuesFloat[index];
}

void setResultValue(int index, double value)
{
    if (gResultsAsDouble)
        gResultValuesDouble[index] = value;
    else
        gResultValuesFloat[index] = (float)value;
}

int16_t getResultValueSize(int16_t* size)
{
    int16_t bytes = gResultsAsDouble ? 8 : 4;
    if (size)
        *size = bytes;
    return bytes;
}

void negateResultValues(int n)
{
    for (int i = 0; i < n; i++)
        setResultValue(i, -getResultValue(i));
}

int readResultValueArray(FileStream stream, int n)
{
    if (n <= 0)
        return 0;
    bool ok = gResultsAsDouble ? readResultLongs(stream, (int64_t*)(void*)gResultValuesDouble, n)
                               : readResultFloats(stream, gResultValuesFloat, n);
    return ok ? 0 : 1;
}

// ==== Component ranges ======================================================================

void reserveComponentRanges(int n)
{
    if (n <= gComponentRangeCapacity)
        return;
    gComponentRanges = (double*)reallocArray(gComponentRanges, 2 * n, sizeof(double));
    gComponentRangeCapacity = n;
}

void freeComponentRanges()
{
    freeBlock(gComponentRanges);
    gComponentRanges = nullptr;
    gComponentRangeCapacity = 0;
}

void forgetComponentRanges()
{
    gComponentRanges = nullptr;
    gComponentRangeCapacity = 0;
}

void updateComponentRange(int k, double x)
{
    if (k < 0 || k >= gComponentRangeCapacity)
        return;
    if (x > gComponentRanges[2 * k])
        gComponentRanges[2 * k] = x;
    if (x < gComponentRanges[2 * k + 1])
        gComponentRanges[2 * k + 1] = x;
}

// ==== Reading blocks ========================================================================

int64_t readResultBlockHeader(FileStream stream, int64_t position, int32_t* header)
{
    int count = gResultBlockHeaderInts > 0 && gResultBlockHeaderInts <= kResultBlockHeaderMax ? gResultBlockHeaderInts
                                                                                               : kResultBlockHeaderMax;
    std::memset(header, 0, kResultBlockHeaderMax * sizeof(int32_t));
    if (position <= 0 || seekFileStreamTo(stream, position) != position || !readResultInts(stream, header, count))
        return -1;
    gResultsAsDouble = header[5] != 0 ? 1 : 0;
    int32_t pairs = header[4];
    if (header[0] < 0 || header[1] < 0 || header[2] < 0 || pairs < 0)
        return -1;
    if (pairs > 0) {
        // More pairs than the file holds is damage, not a size to allocate.
        if ((int64_t)pairs * 2 * (gRealsStoredAsDouble ? 8 : 4) > bytesLeftInStream(stream))
            return -1;
        reserveComponentRanges(pairs);
        if (!readResultReals(stream, gComponentRanges, 2 * (int64_t)pairs))
            return -1;
    }
    int64_t start = -1;
    getFileStreamPosition(stream, &start);
    return start;
}

// Values of one component of a block: n for per-degree-of-freedom items, else n x m.
static int64_t valuesPerComponentOf(const int32_t* header)
{
    return header[2] == kPerDofStorage ? (int64_t)header[1] : (int64_t)header[1] * header[2];
}

// Sizes the array in use and reads n values at the stream's position; false when the file
// does not hold them (the array then is not to be used).
static bool readValuesAt(FileStream stream, int64_t n)
{
    if (n < 0 || n > 0x7fffffff || n * getResultValueSize(nullptr) > bytesLeftInStream(stream))
        return false;
    resizeResultValueArray((int)n);
    return readResultValueArray(stream, (int)n) == 0;
}

// ==== Files that hold a step ================================================================

int findStageFileOfStep(int step)
{
    if (gStepOutputCount <= 0)
        return -1;
    for (int i = 0; i < gStepOutputCount && i < kStepOutputEntryLimit; i++) {
        const StepOutputEntry& e = gStepOutputTable[i];
        if (e.lastStep < 0)
            return -1;
        if (e.firstStep <= step && step <= e.lastStep)
            return i == 0 && e.ownFile == 0 ? -1 : i;
    }
    return -999;
}

bool openStepResultFile(int step, FileStream* stream)
{
    int index = findStageFileOfStep(step);
    if (index == -999)
        return false;
    return openStageFile(index, stream);
}

bool openStageFileOfStep(int step, FileStream* stream, int* currentIndex)
{
    int index = findStageFileOfStep(step);
    if (index == -999)
        return false;
    if (index == *currentIndex)
        return true;
    if (*currentIndex != -999) {
        closeFileStream(*stream);
        *stream = kNoFileStream;
    }
    *currentIndex = index;
    return openStageFile(index, stream);
}

void setResultItemLayout(int16_t item)
{
    switch (item) {
    case 0: case 1: case 12: case 13: case 33: case 51:
        gResultItemLayout = 1;
        break;
    case 6: case 7: case 56:
        gResultItemLayout = 2;
        break;
    default:
        gResultItemLayout = 3;
        break;
    }
}

// ==== Loaders ===============================================================================

// Closes the model file opened by a loader.
static void closeLoaderFile()
{
    closeFileStream(gModelFile);
    gModelFile = kNoFileStream;
}

// Shows one of the two component notices unless one was shown since the last reset.
static void showComponentNotice(const char* text)
{
    if (gComponentNoticeShown)
        return;
    gComponentNoticeShown = 1;
    showNotice(text);
}

// Translational components of the displacement magnitude by analysis type.
static int magnitudeComponents()
{
    switch (gAnalysisType) {
    case 0: case 1: case 2: case 51:
        return 2;
    case 3:
        return 1;
    case 4: case 5: case 52:
        return 3;
    default:
        return gAnalysisDimension > 0 ? gAnalysisDimension : 3;
    }
}

// Grows the work vectors to n vectors of three doubles.
static void growWorkVectors(int n)
{
    if (n <= gResultWorkVectorCapacity)
        return;
    gResultWorkVectors = (double*)reallocArray(gResultWorkVectors, 3 * n, sizeof(double));
    gResultWorkVectorCapacity = n;
}

// The value at `index` of the array just loaded, 0 outside its `count` values.
static double loadedValue(int64_t index, int64_t count)
{
    return index >= 0 && index < count ? getResultValue((int)index) : 0.0;
}

// Stores the result value field of every node with degrees of freedom, in node order, at
// the front of the array; the number stored.
static int compactNodeValues()
{
    int stored = 0;
    for (int i = 0; i < gNodeCount; i++)
        if (gNodeTable[i] && gNodeTable[i]->dofCount != 0)
            setResultValue(stored++, gNodeTable[i]->resultValue);
    return stored;
}

// The value of one node's group of values starting at `start`: the magnitude of its
// `components` values for code 6000, otherwise its component `code`.
static double groupValue(int16_t code, int64_t start, int32_t components, int64_t count)
{
    if (code != 6000)
        return loadedValue(start + code, count);
    double sum = 0.0;
    for (int c = 0; c < components; c++) {
        double v = loadedValue(start + c, count);
        sum += v * v;
    }
    return safeSqrt(sum);
}

// Per-degree-of-freedom items: the node values of code 6000, 6100, 6200 or a component k.
static int transformPerDofValues(int16_t code, int64_t count)
{
    int components = magnitudeComponents();
    for (int i = 0; i < gNodeCount; i++) {
        NodeRecord* node = gNodeTable[i];
        if (!node)
            continue;
        if (code == 6100 || code == 6200) {
            node->resultValue = loadedValue(i, count);
            continue;
        }
        if (node->dofCount == 0)
            continue;
        int64_t base = gEditionCode == kEditionGeotechnical ? (int64_t)gAnalysisDimension * i : node->firstEquation;
        node->resultValue = groupValue(code, base, components, count);
    }
    return compactNodeValues();
}

// Items of multiplicity m > 1: work vectors (8100, 8200), magnitudes (6000) or component k.
static int transformGroupedValues(int16_t code, int32_t m, int64_t count)
{
    int dim = gAnalysisDimension > 0 && gAnalysisDimension <= 3 ? gAnalysisDimension : 3;
    int64_t next = 0;
    if (code == 8100 || code == 8200) {
        int n = code == 8100 ? gNodeCount : gElementCount;
        growWorkVectors(n);
        for (int i = 0; i < n; i++) {
            for (int c = 0; c < 3; c++)
                gResultWorkVectors[3 * i + c] = c < dim ? loadedValue(next + c, count) : 0.0;
            next += dim;
        }
        return (int)(next < count ? next : count);
    }
    int group = 0;
    for (int i = 0; i < gNodeCount; i++) {
        NodeRecord* node = gNodeTable[i];
        if (!node || node->dofCount == 0)
            continue;
        int64_t start = (int64_t)group * m;
        node->resultValue = groupValue(code, start, m, count);
        group++;
    }
    return compactNodeValues();
}

bool loadResultComponents(int16_t item, int16_t first, int16_t count, int16_t code, int* valueCount)
{
    if (!checkResultItemNumber(item))
        return false;
    gCurrentResultItem = item;
    if (!openStepResultFile(gLoadedStepIndex, &gModelFile))
        return false;
    int32_t header[kResultBlockHeaderMax];
    int64_t start = readResultBlockHeader(gModelFile, gResultItemOffsets[item], header);
    if (start < 0) {
        closeLoaderFile();
        showNotice(kIncompleteResultsNotice);
        return false;
    }
    int32_t components = header[0];
    if (first == -1) {
        first = 0;
        count = (int16_t)components;
    }
    if (first < 0 || first >= components) {
        closeLoaderFile();
        showComponentNotice("Invalid component specified.");
        return false;
    }
    if (count < 0 || first + count > components) {
        closeLoaderFile();
        showComponentNotice("Too many component specified.");
        return false;
    }
    int64_t p = valuesPerComponentOf(header);
    int64_t total = count * p;
    gValuesPerComponent = (int32_t)p;
    gResultItemLayout = (int16_t)header[3];
    gResultReadPosition = start + first * p * getResultValueSize(nullptr);
    bool ok = seekFileStreamTo(gModelFile, gResultReadPosition) == gResultReadPosition && readValuesAt(gModelFile, total);
    closeLoaderFile();
    if (!ok) {
        showNotice(kIncompleteResultsNotice);
        return false;
    }
    gLoadedComponentFirst = first;
    gLoadedComponentCode = code;
    int32_t m = header[2];
    int out = (int)total;
    if (code == 7000 || (m == 1 && code != 8100 && code != 8200)) {
        // the raw values are the result
    } else if (m == kPerDofStorage) {
        out = transformPerDofValues(code, total);
    } else {
        out = transformGroupedValues(code, m, total);
    }
    if (valueCount)
        *valueCount = out;
    return true;
}

bool loadResultDataItem(int16_t item, int n)
{
    if (!checkResultItemNumber(item))
        return false;
    gCurrentResultItem = item;
    if (!openStepResultFile(gLoadedStepIndex, &gModelFile))
        return false;
    int32_t header[kResultBlockHeaderMax];
    bool ok = readResultBlockHeader(gModelFile, gResultItemOffsets[item], header) >= 0 && readValuesAt(gModelFile, n);
    closeLoaderFile();
    if (!ok)
        showNotice(kIncompleteResultsNotice);
    return ok;
}

// Sum of the node counts of the analysis elements.
static int64_t elementNodeTotal()
{
    int64_t total = 0;
    for (int i = 0; i < gElementCount; i++)
        if (gElementTable && gElementTable[i])
            total += gElementTable[i]->nodeCount;
    return total;
}

bool loadWorkFileResultItem(int16_t item)
{
    gCurrentResultItem = item;
    if (item < 0 || item >= kResultItemSlots || !openFileByPathRecord(&gWorkFileSpec, &gModelFile))
        return false;
    int32_t header[kResultBlockHeaderMax];
    bool ok = readResultBlockHeader(gModelFile, gResultItemOffsets[item], header) >= 0;
    int64_t n = 0;
    if (item == kResultItemFieldValue)
        n = gNodeCount;
    else if (item == kResultItemElementPorePressure)
        n = elementNodeTotal();
    else if (item == kResultItemGradient)
        n = (int64_t)gAnalysisDimension * elementNodeTotal();
    else
        n = (int64_t)header[0] * header[1];
    ok = ok && readValuesAt(gModelFile, n);
    closeLoaderFile();
    return ok;
}

// ==== Writing blocks ========================================================================

bool writeResultBlockHeader(FileStream stream, int32_t components, int32_t entries, int32_t perEntry, int32_t kind)
{
    int32_t header[kResultBlockHeaderMax] = {components, entries, perEntry, kind, components, gResultsAsDouble ? 1 : 0};
    return writeResultBytes(stream, header, sizeof header);
}

bool writeComponentRanges(FileStream stream, int32_t components, int rewrite)
{
    if (components <= 0)
        return true;
    if (rewrite == 0) {
        reserveComponentRanges(components);
        for (int k = 0; k < components; k++) {
            gComponentRanges[2 * k] = kRangeUnsetMax;
            gComponentRanges[2 * k + 1] = kRangeUnsetMin;
        }
        getFileStreamPosition(stream, &sRangePosition);
        return writeResultBytes(stream, gComponentRanges, 16 * (int64_t)components);
    }
    int64_t here = -1;
    getFileStreamPosition(stream, &here);
    bool ok = seekFileStreamTo(stream, sRangePosition) == sRangePosition &&
              writeResultBytes(stream, gComponentRanges, 16 * (int64_t)components);
    return seekFileStreamTo(stream, here) == here && ok;
}

bool writeResultValueArray(FileStream stream, int n)
{
    if (n <= 0)
        return true;
    return gResultsAsDouble ? writeResultBytes(stream, gResultValuesDouble, 8 * (int64_t)n)
                            : writeResultBytes(stream, gResultValuesFloat, 4 * (int64_t)n);
}

bool writeResultItem(FileStream stream, int item, int32_t components, int32_t entries, int32_t perEntry, int32_t kind)
{
    if (item < 0 || item >= kResultItemSlots)
        return false;
    int64_t perComponent = perEntry == kPerDofStorage ? entries : (int64_t)entries * perEntry;
    int64_t position = -1;
    getFileStreamPosition(stream, &position);
    gResultItemOffsets[item] = position;
    if (!writeResultBlockHeader(stream, components, entries, perEntry, kind) ||
        !writeComponentRanges(stream, components, 0))
        return false;
    for (int c = 0; c < components; c++)
        for (int64_t i = 0; i < perComponent; i++)
            updateComponentRange(c, getResultValue((int)(c * perComponent + i)));
    if (!writeResultValueArray(stream, (int)(components * perComponent)) ||
        !writeComponentRanges(stream, components, 1))
        return false;
    getFileStreamPosition(stream, &gResultDataEnd);
    return true;
}
