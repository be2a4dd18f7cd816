// The buffered stream of the open model file, reading side: a window of the file held in
// one memory buffer, moved when a read leaves it, and the byte-order flag of the file
// being read. The typed model readers of the shell (readModelInts and kin,
// shell/file_streams.h) take their bytes from here; the model file readers drive it.
#pragma once

#include <cstdint>

#include "shell/file_streams.h"

const int64_t kFileBufferCapacity = 2000000; // largest buffer and largest piece of a chunked transfer

extern FileStream gModelFile;       // the open model file; opened and closed by the model-file code
extern uint8_t* gFileBuffer;        // the buffer (zero-filled when allocated); null when none
extern int64_t gFileBufferSize;     // bytes of the buffer and largest piece of a chunked read
extern int64_t gFileBufferPos;      // logical position: file position of the next byte read
extern int64_t gFileBufferStart;    // file position of the first byte held in the buffer
extern int64_t gFileBufferFill;     // offset of the logical position inside the buffer
extern int64_t gFileReadEnd;        // end (exclusive) of the byte range being read
extern uint8_t gNativeByteOrder;    // 1: the file read is in the machine's order; 0: typed reads swap bytes

// Starts reading the range [from, to) of gModelFile: a buffer of min(to - from, 2,000,000)
// bytes filled from `from`. Nothing is allocated or read when to <= from.
void beginBufferedRead(int64_t from, int64_t to);

// Reads n bytes at gFileBufferPos into the buffer and makes that position the buffer's
// start; nothing when n <= 0.
void fillFileReadBuffer(int64_t n);

// One buffered read of n bytes (n at most gFileBufferSize) at the logical position,
// refilling the window when the bytes do not lie inside it. A read that starts beyond
// gFileReadEnd copies nothing and leaves the position.
void readFromFileBuffer(void* dest, int64_t n);

// Reads n bytes as pieces of gFileBufferSize bytes, then one piece of the rest.
void readBufferedChunked(void* dest, int64_t n);

// Moves the logical position to `position`; a negative position is ignored.
void setFilePosition(int64_t position);

// Frees the buffer (null is ignored).
void freeFileBuffer();
