// The buffered stream of the open model file: reading through a window of the file held in
// one memory buffer, moved when a read leaves it; writing by appending to the same buffer,
// written out when it fills; the byte-order flag of the file being read; and the plain
// helpers beside it (byte reads and writes, file copies, free space of the model's drive).
// The typed model readers of the shell (readModelInts and kin, shell/file_streams.h) take
// their bytes from here; the model file readers and writers drive it.
#pragma once

#include <cstdint>

#include "shell/file_services.h"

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

// ---- Writing -------------------------------------------------------------------------------

extern uint8_t gFileWriteFailed;     // a write of the stream or of writeFileBytes failed since the last beginBufferedWrite
extern int64_t gFileWriteFailAfter;  // test hook: writes fail once this many more bytes were written; -1 off

// Seeks gModelFile to `position` and starts buffered writing there with a new buffer of
// 2,000,000 bytes; clears gFileWriteFailed.
void beginBufferedWrite(int64_t position);

// One buffered write of n bytes (n at most gFileBufferSize): the waiting bytes are written
// out first when the buffer would become full.
void writeToFileBuffer(const void* source, int64_t n);

// Writes n bytes as pieces of gFileBufferSize bytes, then one piece of the rest.
void writeBufferedChunked(const void* source, int64_t n);

// Writes the first n waiting bytes of the buffer at gFileBufferStart and advances it by n;
// a failed write sets gFileWriteFailed. Nothing when n <= 0.
void flushFileWriteBuffer(int64_t n);

// Stores the logical position (the offset of the next byte written) into *slot.
void recordSectionOffset(int64_t* slot);

// ---- Unbuffered helpers --------------------------------------------------------------------

// Reads n bytes at the stream's position, unchanged; nothing when n <= 0.
void readFileBytes(FileStream stream, void* dest, int64_t n);

// Writes n bytes at the stream's position; 0 on success, non-zero on failure (which also
// sets gFileWriteFailed). Nothing (0) when n <= 0.
int writeFileBytes(FileStream stream, const void* source, int64_t n);

// Copies the whole of `from` into `to` at the same positions, in pieces of 10,000 bytes;
// `to` is not shortened. True when every piece was written.
bool copyFileContents(FileStream from, FileStream to);

// Copies n bytes from position fromOffset of `from` to position toOffset of `to`: in one
// piece when memory allows, else in pieces of 500,000 bytes. Nothing when n <= 0. True
// when every piece was written.
bool copyFileRange(FileStream from, FileStream to, int64_t fromOffset, int64_t toOffset, int64_t n);

// Reads n bytes of 16-bit values at the stream's position; files of format version 3 or
// lower give whole values only (an odd last byte is not read). Nothing when n <= 0.
void readLegacyShortBytes(FileStream stream, void* dest, int64_t n);

// Positions gModelFile at the start of the stored result data (gResultDataStart).
void seekToResultStart();

// Free bytes on the drive of the current model file (gModelFileSpec); 0 when unknown.
int64_t getModelDriveFreeBytes();
