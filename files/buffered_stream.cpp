// The buffered stream of the open model file, reading side: a window of gModelFile held in
// one buffer and moved when a read leaves it, with absolute 64-bit positions, and the
// byte-order flag of the file being read. Driven by the model file readers; read by the
// shell's typed model readers.
#include "files/buffered_stream.h"

#include <cstring>

#include "core/memory.h"

// ==== State of the one stream ================================================================

FileStream gModelFile = kNoFileStream; // the open model file; opened and closed by the model-file code
uint8_t* gFileBuffer = nullptr;        // the buffer; null when none is allocated
int64_t gFileBufferSize = 0;           // bytes of the buffer and largest piece of a chunked read
int64_t gFileBufferPos = 0;            // file position of the next byte read
int64_t gFileBufferStart = 0;          // file position of the first byte in the buffer
int64_t gFileBufferFill = 0;           // offset of the logical position inside the buffer
int64_t gFileReadEnd = 0;              // end (exclusive) of the range being read
uint8_t gNativeByteOrder = 1;          // the file read is in the machine's order (no swapping)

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
