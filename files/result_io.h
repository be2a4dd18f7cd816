// Checked reads and writes of the result area: each tells whether every byte was read or
// written, so that a truncated or damaged result area is refused instead of being taken
// for data. Used only by the result file code of this folder.
#pragma once

#include <cstdint>

#include "shell/file_services.h"

// Typed reads (bytes swapped unless gNativeByteOrder); true when all count values were read.
bool readResultShorts(FileStream stream, int16_t* out, int64_t count);
bool readResultInts(FileStream stream, int32_t* out, int64_t count);
bool readResultLongs(FileStream stream, int64_t* out, int64_t count);
// Reals of the model's width (gRealsStoredAsDouble) widened to doubles.
bool readResultReals(FileStream stream, double* out, int64_t count);
// 32-bit floats read as one block.
bool readResultFloats(FileStream stream, float* out, int64_t count);

// Raw write of `bytes` bytes at the stream's position; true when all were written.
bool writeResultBytes(FileStream stream, const void* data, int64_t bytes);

// Bytes from the stream's position to the end of the file (0 when at or past the end).
int64_t bytesLeftInStream(FileStream stream);
