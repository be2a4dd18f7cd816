// The buffered stream of the open model file: a window of gModelFile held in one buffer for
// reading, the same buffer collecting bytes for writing, absolute 64-bit positions, the
// byte-order flag of the file being read, and the unbuffered copy and byte helpers. Driven
// by the model file readers and writers; read by the shell's typed model readers.
#include "files/buffered_stream.h"

#include <cstring>

#include "core/memory.h"
#include "files/model_file.h"
#include "shell/file_services.h"
#include "files/result_file.h"

// ==== State of the one stream ================================================================

FileStream gModelFile = kNoFileStream; // the open model file; opened and closed by the model-file code
uint8_t* gFileBuffer = nullptr;        // the buffer; null when none is allocated
int64_t gFileBufferSize = 0;           // bytes of the buffer and largest piece of a chunked read
int64_t gFileBufferPos = 0;            // file position of the next byte read
int64_t gFileBufferStart = 0;          // file position of the first byte in the buffer
int64_t gFileBufferFill = 0;           // offset of the logical position inside the buffer
int64_t gFileReadEnd = 0;              // end (exclusive) of the range being read
uint8_t gNativeByteOrder = 1;          // the file read is in the machine's order (no swapping)
uint8_t gFileWriteFailed = 0;          // a write failed since the last beginBufferedWrite
int64_t gFileWriteFailAfter = -1;      // test hook: bytes still allowed before writes fail; -1 off

const int64_t kCopyPieceBytes = 10000;      // piece of copyFileContents
const int64_t kRangePieceBytes = 500000;    // piece of copyFileRange without a whole-range block

// ==== Reading ================================================================================

void beginBufferedRead(int64_t from, int64_t to)
{
    gFileReadEnd = to;
    if (to <= from)
        return;
    gFileBufferSize = to - from < kFileBufferCapacity ? to - from : kFileBufferCapacity;
    gFileBuffer = (uint8_t*)allocZeroedArray(gFileBufferSize, gRecordSizes[kSizeByte]);
    gFileBufferPos = from;
    gFileBufferFill = 0;
    fillFileReadBuffer(gFileBufferSize);
}

void fillFileReadBuffer(int64_t n)
{
    if (n <= 0 || !gFileBuffer)
        return;
    seekFileStreamTo(gModelFile, gFileBufferPos);
    readFileStreamBytes(gModelFile, gFileBuffer, (uint32_t)n);
    gFileBufferStart = gFileBufferPos;
}

void readFromFileBuffer(void* dest, int64_t n)
{
    if (gFileBufferPos > gFileReadEnd || n <= 0 || !gFileBuffer)
        return;
    if (n > gFileBufferSize)
        n = gFileBufferSize; // a single read never exceeds the window; the chunked read keeps to it
    gFileBufferFill = gFileBufferPos - gFileBufferStart;
    if (gFileBufferFill < 0 || gFileBufferFill + n > gFileBufferSize) {
        int64_t left = gFileReadEnd - gFileBufferPos;
        fillFileReadBuffer(left < gFileBufferSize ? left : gFileBufferSize);
        gFileBufferStart = gFileBufferPos;
        gFileBufferFill = 0;
    }
    std::memcpy(dest, gFileBuffer + gFileBufferFill, (size_t)n);
    gFileBufferPos += n;
}

void readBufferedChunked(void* dest, int64_t n)
{
    uint8_t* cursor = (uint8_t*)dest;
    while (gFileBufferSize > 0 && n >= gFileBufferSize) {
        readFromFileBuffer(cursor, gFileBufferSize);
        cursor += gFileBufferSize;
        n -= gFileBufferSize;
    }
    if (n > 0)
        readFromFileBuffer(cursor, n);
}

void setFilePosition(int64_t position)
{
    if (position >= 0)
        gFileBufferPos = position;
}

void freeFileBuffer()
{
    freeBlock(gFileBuffer);
    gFileBuffer = nullptr;
}

// ==== Writing ================================================================================

// Writes n bytes at the stream's position in platform-sized pieces, honouring the test
// hook; true when every byte was written. A failure sets gFileWriteFailed.
static bool writeStreamChecked(FileStream stream, const void* source, int64_t n)
{
    const uint8_t* cursor = (const uint8_t*)source;
    while (n > 0) {
        uint32_t piece = n > 0x40000000 ? 0x40000000u : (uint32_t)n;
        if (gFileWriteFailAfter >= 0) {
            if (gFileWriteFailAfter < piece) {
                gFileWriteFailAfter = 0; // like a full disk: every later write fails too
                gFileWriteFailed = 1;
                return false;
            }
            gFileWriteFailAfter -= piece;
        }
        uint32_t count = piece;
        if (writeFileStreamBytes(stream, &count, cursor) != 0) {
            gFileWriteFailed = 1;
            return false;
        }
        cursor += piece;
        n -= piece;
    }
    return true;
}

void beginBufferedWrite(int64_t position)
{
    seekFileStreamTo(gModelFile, position);
    gFileBufferSize = kFileBufferCapacity;
    gFileBuffer = (uint8_t*)allocZeroedArray(gFileBufferSize, gRecordSizes[kSizeByte]);
    gFileBufferFill = 0;
    gFileBufferStart = position;
    gFileBufferPos = position;
    gFileWriteFailed = 0;
}

void flushFileWriteBuffer(int64_t n)
{
    if (n <= 0 || !gFileBuffer)
        return;
    seekFileStreamTo(gModelFile, gFileBufferStart);
    writeStreamChecked(gModelFile, gFileBuffer, n);
    gFileBufferStart += n;
}

void writeToFileBuffer(const void* source, int64_t n)
{
    if (n <= 0 || !gFileBuffer)
        return;
    if (n > gFileBufferSize)
        n = gFileBufferSize; // the chunked write keeps every piece within the buffer
    if (gFileBufferFill + n >= gFileBufferSize) {
        flushFileWriteBuffer(gFileBufferFill);
        gFileBufferFill = 0;
    }
    std::memcpy(gFileBuffer + gFileBufferFill, source, (size_t)n);
    gFileBufferFill += n;
    gFileBufferPos += n;
}

void writeBufferedChunked(const void* source, int64_t n)
{
    const uint8_t* cursor = (const uint8_t*)source;
    while (gFileBufferSize > 0 && n >= gFileBufferSize) {
        writeToFileBuffer(cursor, gFileBufferSize);
        cursor += gFileBufferSize;
        n -= gFileBufferSize;
    }
    if (n > 0)
        writeToFileBuffer(cursor, n);
}

void recordSectionOffset(int64_t* slot)
{
    *slot = gFileBufferPos;
}

// ==== Unbuffered helpers =====================================================================

void readFileBytes(FileStream stream, void* dest, int64_t n)
{
    uint8_t* cursor = (uint8_t*)dest;
    while (n > 0) {
        uint32_t piece = n > 0x40000000 ? 0x40000000u : (uint32_t)n;
        readFileStreamBytes(stream, cursor, piece);
        cursor += piece;
        n -= piece;
    }
}

int writeFileBytes(FileStream stream, const void* source, int64_t n)
{
    if (n <= 0)
        return 0;
    return writeStreamChecked(stream, source, n) ? 0 : 1;
}

bool copyFileContents(FileStream from, FileStream to)
{
    int64_t size = 0;
    getFileStreamSize(from, &size);
    gFileBuffer = (uint8_t*)allocZeroedArray(kCopyPieceBytes, gRecordSizes[kSizeByte]);
    bool written = true;
    for (int64_t at = 0; at < size && written; at += kCopyPieceBytes) {
        int64_t piece = size - at < kCopyPieceBytes ? size - at : kCopyPieceBytes;
        seekFileStreamTo(from, at);
        seekFileStreamTo(to, at);
        readFileStreamBytes(from, gFileBuffer, (uint32_t)piece);
        written = writeFileBytes(to, gFileBuffer, piece) == 0;
    }
    freeFileBuffer();
    return written;
}

bool copyFileRange(FileStream from, FileStream to, int64_t fromOffset, int64_t toOffset, int64_t n)
{
    if (n <= 0)
        return true;
    uint8_t* block = (uint8_t*)tryAllocZeroedArray(n, gRecordSizes[kSizeByte]);
    int64_t pieceSize = n;
    if (!block) {
        pieceSize = kRangePieceBytes;
        block = (uint8_t*)allocZeroedArray(pieceSize, gRecordSizes[kSizeByte]);
    }
    bool written = true;
    for (int64_t done = 0; done < n && written; done += pieceSize) {
        int64_t piece = n - done < pieceSize ? n - done : pieceSize;
        seekFileStreamTo(from, fromOffset + done);
        seekFileStreamTo(to, toOffset + done);
        readFileBytes(from, block, piece);
        written = writeFileBytes(to, block, piece) == 0;
    }
    freeBlock(block);
    return written;
}

void readLegacyShortBytes(FileStream stream, void* dest, int64_t n)
{
    if (gModelFileVersion <= 3)
        n -= n % 2; // the oldest files are read in whole 16-bit values
    readFileBytes(stream, dest, n);
}

void seekToResultStart()
{
    seekFileStreamTo(gModelFile, gResultDataStart);
}

int64_t getModelDriveFreeBytes()
{
    const char* path = gModelFileSpec.path;
    if (!path || !path[0])
        return 0;
    int64_t freeBytes = 0;
    if (!platGetDiskFreeSpace(path, &freeBytes))
        return 0;
    return freeBytes;
}
