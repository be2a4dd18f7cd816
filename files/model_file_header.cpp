// The fixed frame of the model file: format detection (byte order, header form), the
// 30-int header and the section directory, read when a model is opened and written at the
// end of every save. Called by the loading driver, the save sequence and the result code.
#include <cstring>

#include "core/defaults.h"
#include "files/count_block.h"
#include "files/model_file.h"
#include "files/result_file.h"
#include "shell/file_services.h"

const int32_t kWideDirectoryVersion = 214;  // first version with 64-bit directory entries
const int32_t kLastPreMagicVersion = 24;    // highest version of the pre-magic header form
const double kCurrentDisplayOffset = 2.83;  // display offset of the current release line (codes from 217)

// The header ints 6-10 every save writes: node, element, curve, surface and volume mesh.
static const int32_t kWrittenShortCounts[5] = {5, 11, 18, 17, 10};

void resetSectionDirectorySize()
{
    gDirectorySlotCount = kSectionSlotLimit;
    gModelEndSlot = kSectionSlotLimit - 1;
    gResultEndSlot = kSectionSlotLimit - 1;
}

void resetModelFormatState()
{
    gModelFileVersion = kModelFormatVersion;
    resetSectionDirectorySize();
    std::memset(gSectionDirectory, 0, sizeof gSectionDirectory);
    gNodeShortCount = kWrittenShortCounts[0];
    gElementShortCount = kWrittenShortCounts[1];
    gCurveShortCount = kWrittenShortCounts[2];
    gSurfaceMeshShortCount = kWrittenShortCounts[3];
    gVolumeMeshShortCount = kWrittenShortCounts[4];
    gCreatorRelease = -1;
    gHeaderCarriedFlag = 0;
    gNativeByteOrder = 1;
    gRealsStoredAsDouble = 1;
    gModelFileSize = 0;
    gModelDataEnd = 0;
    std::memset(&gModelCountBlock, 0, sizeof gModelCountBlock);
}

// ==== Reading ================================================================================

bool readSectionOffsets(FileStream stream, int64_t* entries, int n)
{
    if (n > kSectionSlotLimit)
        n = kSectionSlotLimit;
    if (n <= 0)
        return true;
    if (gModelFileVersion >= kWideDirectoryVersion)
        return readFileStreamLongs(stream, entries, n);
    int32_t narrow[kSectionSlotLimit];
    std::memset(narrow, 0, sizeof narrow);
    bool read = readFileStreamInts(stream, narrow, n);
    for (int i = 0; i < n; i++)
        entries[i] = narrow[i]; // sign-extended
    return read;
}

void readModelFileHeader()
{
    if (gLoadedStepIndex == 0) {
        int32_t header[kModelHeaderInts];
        std::memset(header, 0, sizeof header);
        readFileStreamInts(gModelFile, header, kModelHeaderInts);
        gModelFileVersion = header[1];
        gNodeShortCount = header[6];
        gElementShortCount = header[7];
        gCurveShortCount = header[8];
        gSurfaceMeshShortCount = header[9];
        gVolumeMeshShortCount = header[10];
        gDirectorySlotCount = header[11] == 0 ? kSectionSlotLimit : header[11];
        gCreatorRelease = header[12];
        gHeaderCarriedFlag = header[13] != 0;
    }
    // A slot count outside the fixed table is read as the table's size, so that the end
    // slot stays inside it; the file's checks refuse such a header.
    int slots = gDirectorySlotCount;
    if (slots > kSectionSlotLimit || slots < 1)
        slots = kSectionSlotLimit;
    gModelEndSlot = slots - 1;
    gResultEndSlot = slots - 1;
    std::memset(gSectionDirectory, 0, sizeof gSectionDirectory);
    readSectionOffsets(gModelFile, gSectionDirectory, slots);
    if (gSectionDirectory[gModelEndSlot] == 0)
        getFileStreamSize(gModelFile, &gSectionDirectory[gModelEndSlot]);
}

bool detectModelFileFormat()
{
    gLoadedStepIndex = 0;
    gNativeByteOrder = 1;
    int64_t size = 0;
    getFileStreamSize(gModelFile, &size);
    if (size < (int64_t)sizeof(int32_t))
        return false; // the first read cannot deliver an int
    int32_t magic = 0;
    seekFileStreamTo(gModelFile, 0);
    readFileStreamInts(gModelFile, &magic, 1);
    if (magic != kModelFileMagic) {
        gNativeByteOrder = 0;
        seekFileStreamTo(gModelFile, 0);
        readFileStreamInts(gModelFile, &magic, 1);
    }
    if (magic == kModelFileMagic) {
        seekFileStreamTo(gModelFile, 0);
        readModelFileHeader();
        return true;
    }
    // Pre-magic form: a byte-order byte, then the version as the first directory entry.
    uint8_t orderCode = 0;
    seekFileStreamTo(gModelFile, 0);
    readFileStreamBytes(gModelFile, &orderCode, 1);
    gNativeByteOrder = orderCode == kMachineByteOrderCode;
    int32_t version = 0;
    readFileStreamInts(gModelFile, &version, 1);
    if (version > kLastPreMagicVersion)
        return false;
    gModelFileVersion = version;
    return true;
}

// ==== Writing ================================================================================

// Header int 12 of a model never saved: the display release of this format, times 100.
static int32_t creatorReleaseOfNewModel()
{
    double release = kModelFormatVersion / 100.0 + kCurrentDisplayOffset;
    return (int32_t)((release + 0.0001) * 100.0);
}

bool writeSectionOffsets(FileStream stream, const int64_t* table, int n)
{
    if (n > kSectionSlotLimit)
        n = kSectionSlotLimit;
    int64_t copy[kSectionSlotLimit];
    std::memcpy(copy, table, sizeof(int64_t) * (size_t)n);
    return writeFileBytes(stream, copy, (int64_t)sizeof(int64_t) * n) == 0;
}

void writeSectionDirectoryPlaceholder(const int64_t* table, int n)
{
    if (n > kSectionSlotLimit)
        n = kSectionSlotLimit;
    writeBufferedChunked(table, (int64_t)sizeof(int64_t) * n);
}

bool writeModelFileHeader()
{
    bool written = true;
    if (gLoadedStepIndex == 0) {
        if (gCreatorRelease < 0)
            gCreatorRelease = creatorReleaseOfNewModel();
        int32_t header[kModelHeaderInts];
        std::memset(header, 0, sizeof header);
        header[0] = kModelFileMagic;
        header[1] = kModelFormatVersion;
        for (int i = 0; i < 5; i++)
            header[6 + i] = kWrittenShortCounts[i];
        header[11] = gDirectorySlotCount;
        header[12] = gCreatorRelease;
        header[13] = gHeaderCarriedFlag ? 1 : 0;
        gModelFileVersion = kModelFormatVersion;
        written = writeFileBytes(gModelFile, header, sizeof header) == 0;
    }
    return writeSectionOffsets(gModelFile, gSectionDirectory, gDirectorySlotCount) && written;
}
