// File streams: the open binary files of the program (model, result, stage, matrix and
// companion files), with seek, position, size, truncation, raw reads and writes, and the
// typed readers that deliver shorts, ints, 64-bit integers and reals in the machine's byte
// order. Files are always written in the machine's own (little-endian) order; only reading
// converts. Called by the model-file services and every binary reader and writer.
#pragma once

#include <cstdint>

#include "platform/files.h"

// An open platform file; kNoFileStream (0) means no stream. Streams are opened from a
// FileSpec by openFileByPathRecord (files/open_by_record.h) and closed by closeFileStream.
typedef FileHandle FileStream;
const FileStream kNoFileStream = kNoFile;

// Start points of seekFileStream.
const int kStreamFromStart = kSeekBegin;     // distance from the start of the file
const int kStreamFromCurrent = kSeekCurrent; // distance from the current position
const int kStreamFromEnd = kSeekEnd;         // distance from the end of the file

// ---- Stream operations -----------------------------------------------------------------

// Moves the position by `distance` from `origin` (kStreamFrom*); returns the new position,
// or -1 when the platform refused the move (the position then stays where it was).
int64_t seekFileStream(FileStream stream, int64_t distance, int origin);
int64_t seekFileStreamTo(FileStream stream, int64_t offset);     // from the file start
int64_t seekFileStreamToAlt(FileStream stream, int64_t offset);  // the same
int64_t seekFileStreamFromEnd(FileStream stream, int64_t distance);
int64_t seekFileStreamBy(FileStream stream, int64_t distance);   // from the current position

// Stores the current position (-1 for an invalid stream).
void getFileStreamPosition(FileStream stream, int64_t* position);

// Stores the file size (0 for an invalid stream); true when the size is 0.
bool getFileStreamSize(FileStream stream, int64_t* size);

// Cuts (or extends) the file to end at the current position; true on success.
bool truncateFileStream(FileStream stream);

// Read up to `count` bytes at the current position. A read at or past the end reads fewer
// bytes and leaves the rest of the buffer as it was. Both report success always.
bool readFileStreamRaw(FileStream stream, void* buffer, uint32_t count);
bool readFileStreamBytes(FileStream stream, void* buffer, uint32_t count);

// Writes *count bytes at the current position and replaces *count by the number written.
// 0 on success, 1 on failure.
int writeFileStreamBytes(FileStream stream, uint32_t* count, const void* buffer);

// Closes the stream when it is not kNoFileStream.
void closeFileStream(FileStream stream);

// ---- Direct typed readers ----------------------------------------------------------------
// Each reads count elements at the stream's position and reverses the bytes of every
// element unless gNativeByteOrder is set. They return the result of the raw read.

bool readFileStreamChars(FileStream stream, char* out, int64_t count);      // never swapped
bool readFileStreamShorts(FileStream stream, int16_t* out, int64_t count);
bool readFileStreamInts(FileStream stream, int32_t* out, int64_t count);
bool readFileStreamLongs(FileStream stream, int64_t* out, int64_t count);
bool readFileStreamDoubles(FileStream stream, double* out, int64_t count);
bool readFileStreamFloat(FileStream stream, float* out);                    // one value

// Reads `count` reals of the file's width into doubles: 64-bit values when
// gRealsStoredAsDouble is set, else 32-bit values widened.
bool readFileStreamReals(FileStream stream, double* out, int64_t count);

// ---- Model readers -----------------------------------------------------------------------
// The same elements and swap rules, but the bytes come from the buffered reader of the open
// model file (readBufferedChunked, files/buffered_stream.h) at its logical position; the
// stream argument names the model file being read.

void readModelChars(FileStream stream, char* out, int64_t count);
void readModelShorts(FileStream stream, int16_t* out, int64_t count);
void readModelInts(FileStream stream, int32_t* out, int64_t count);
void readModelDoubles(FileStream stream, double* out, int64_t count);
void readModelFloat(FileStream stream, float* out);
void readModelReals(FileStream stream, double* out, int64_t count);
