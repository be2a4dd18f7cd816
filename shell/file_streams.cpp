// File streams: seek, position, size, truncation, raw reads and writes and close over the
// platform's file handles, and the typed readers (direct from the stream, or from the
// buffered reader of the open model file) that swap bytes for files of the other byte
// order and widen 32-bit reals. Called by the model-file services and binary readers.
#include "shell/file_streams.h"

#include "core/defaults.h"
#include "core/services.h"
#include "shell/byte_order.h"

// ==== Stream operations ======================================================================

int64_t seekFileStream(FileStream stream, int64_t distance, int origin)
{
    int64_t position = -1;
    if (!platSeekFile(stream, distance, origin, &position))
        return -1;
    return position;
}

int64_t seekFileStreamTo(FileStream stream, int64_t offset)
{
    return seekFileStream(stream, offset, kStreamFromStart);
}

int64_t seekFileStreamToAlt(FileStream stream, int64_t offset)
{
    return seekFileStream(stream, offset, kStreamFromStart);
}

int64_t seekFileStreamFromEnd(FileStream stream, int64_t distance)
{
    return seekFileStream(stream, distance, kStreamFromEnd);
}

int64_t seekFileStreamBy(FileStream stream, int64_t distance)
{
    return seekFileStream(stream, distance, kStreamFromCurrent);
}

void getFileStreamPosition(FileStream stream, int64_t* position)
{
    *position = seekFileStream(stream, 0, kStreamFromCurrent);
}

bool getFileStreamSize(FileStream stream, int64_t* size)
{
    if (!platGetFileSize(stream, size))
        *size = 0;
    return *size == 0;
}

bool truncateFileStream(FileStream stream)
{
    return platSetEndOfFile(stream);
}

bool readFileStreamRaw(FileStream stream, void* buffer, uint32_t count)
{
    uint32_t done = 0;
    if (count > 0)
        platReadFile(stream, buffer, count, &done);
    return true;
}

bool readFileStreamBytes(FileStream stream, void* buffer, uint32_t count)
{
    return readFileStreamRaw(stream, buffer, count);
}

int writeFileStreamBytes(FileStream stream, uint32_t* count, const void* buffer)
{
    if (*count == 0)
        return 0;
    uint32_t done = 0;
    bool written = platWriteFile(stream, buffer, *count, &done);
    bool complete = written && done == *count;
    *count = done;
    return complete ? 0 : 1;
}

void closeFileStream(FileStream stream)
{
    if (stream != kNoFileStream)
        platCloseFile(stream);
}

// ==== Direct typed readers ===================================================================

const uint32_t kLargestRead = 0x40000000; // bytes per platform read; larger arrays go in pieces

// Reads `bytes` bytes at the stream's position in pieces the platform read takes.
static void readStreamBytesInPieces(FileStream stream, void* out, uint64_t bytes)
{
    uint8_t* cursor = (uint8_t*)out;
    while (bytes > 0) {
        uint32_t piece = bytes > kLargestRead ? kLargestRead : (uint32_t)bytes;
        readFileStreamBytes(stream, cursor, piece);
        cursor += piece;
        bytes -= piece;
    }
}

// Reads count elements of elementSize bytes from the stream, then swaps each element unless
// the file is in the machine's order.
static bool readStreamElements(FileStream stream, void* out, uint32_t elementSize, int64_t count)
{
    if (count <= 0)
        return true;
    readStreamBytesInPieces(stream, out, (uint64_t)count * elementSize);
    if (!isFileInMachineOrder())
        swapElementBytes(out, elementSize, count);
    return true;
}

bool readFileStreamChars(FileStream stream, char* out, int64_t count)
{
    if (count > 0)
        readStreamBytesInPieces(stream, out, (uint64_t)count);
    return true;
}

bool readFileStreamShorts(FileStream stream, int16_t* out, int64_t count)
{
    return readStreamElements(stream, out, sizeof(int16_t), count);
}

bool readFileStreamInts(FileStream stream, int32_t* out, int64_t count)
{
    return readStreamElements(stream, out, sizeof(int32_t), count);
}

bool readFileStreamLongs(FileStream stream, int64_t* out, int64_t count)
{
    return readStreamElements(stream, out, sizeof(int64_t), count);
}

bool readFileStreamDoubles(FileStream stream, double* out, int64_t count)
{
    return readStreamElements(stream, out, sizeof(double), count);
}

bool readFileStreamFloat(FileStream stream, float* out)
{
    return readStreamElements(stream, out, sizeof(float), 1);
}

bool readFileStreamReals(FileStream stream, double* out, int64_t count)
{
    if (gRealsStoredAsDouble)
        return readFileStreamDoubles(stream, out, count);
    for (int64_t i = 0; i < count; i++) {
        float value = 0.0f; // a short read widens 0
        readFileStreamFloat(stream, &value);
        out[i] = value;
    }
    return true;
}

// ==== Model readers ==========================================================================

// Takes count elements of elementSize bytes from the buffered model reader, then swaps each
// element unless the file is in the machine's order.
static void readModelElements(void* out, uint32_t elementSize, int64_t count)
{
    if (count <= 0)
        return;
    readModelBytes(out, count * (int64_t)elementSize);
    if (!isFileInMachineOrder())
        swapElementBytes(out, elementSize, count);
}

void readModelChars(FileStream, char* out, int64_t count)
{
    if (count > 0)
        readModelBytes(out, count);
}

void readModelShorts(FileStream, int16_t* out, int64_t count)
{
    readModelElements(out, sizeof(int16_t), count);
}

void readModelInts(FileStream, int32_t* out, int64_t count)
{
    readModelElements(out, sizeof(int32_t), count);
}

void readModelDoubles(FileStream, double* out, int64_t count)
{
    readModelElements(out, sizeof(double), count);
}

void readModelFloat(FileStream, float* out)
{
    readModelElements(out, sizeof(float), 1);
}

void readModelReals(FileStream stream, double* out, int64_t count)
{
    if (gRealsStoredAsDouble) {
        readModelDoubles(stream, out, count);
        return;
    }
    for (int64_t i = 0; i < count; i++) {
        float value = 0.0f; // a read past the range widens 0
        readModelFloat(stream, &value);
        out[i] = value;
    }
}
