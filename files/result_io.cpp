// Checked reads and writes of the result area: the typed readers of the file streams with
// a check of the bytes actually consumed, and whole-block writes. Called by the result
// header, step directory and result block code of this folder.
#include "files/result_io.h"

#include <cstring>

#include "core/defaults.h"

const int64_t kWritePieceBytes = 1 << 30; // largest single write handed to the platform

// The stream's position, -1 when it cannot be told.
static int64_t positionOf(FileStream stream)
{
    int64_t position = -1;
    getFileStreamPosition(stream, &position);
    return position;
}

// True when the stream moved by exactly `bytes` since `before`.
static bool movedBy(FileStream stream, int64_t before, int64_t bytes)
{
    return before >= 0 && positionOf(stream) == before + bytes;
}

bool readResultShorts(FileStream stream, int16_t* out, int64_t count)
{
    if (count <= 0)
        return count == 0;
    int64_t before = positionOf(stream);
    readFileStreamShorts(stream, out, count);
    return movedBy(stream, before, count * 2);
}

bool readResultInts(FileStream stream, int32_t* out, int64_t count)
{
    if (count <= 0)
        return count == 0;
    int64_t before = positionOf(stream);
    readFileStreamInts(stream, out, count);
    return movedBy(stream, before, count * 4);
}

bool readResultLongs(FileStream stream, int64_t* out, int64_t count)
{
    if (count <= 0)
        return count == 0;
    int64_t before = positionOf(stream);
    readFileStreamLongs(stream, out, count);
    return movedBy(stream, before, count * 8);
}

bool readResultReals(FileStream stream, double* out, int64_t count)
{
    if (count <= 0)
        return count == 0;
    int64_t before = positionOf(stream);
    readFileStreamReals(stream, out, count);
    return movedBy(stream, before, count * (gRealsStoredAsDouble ? 8 : 4));
}

bool readResultFloats(FileStream stream, float* out, int64_t count)
{
    if (count <= 0)
        return count == 0;
    static_assert(sizeof(float) == sizeof(int32_t), "floats are 32-bit");
    // Read as ints so that the bytes are swapped like every other 4-byte value.
    return readResultInts(stream, (int32_t*)(void*)out, count);
}

bool writeResultBytes(FileStream stream, const void* data, int64_t bytes)
{
    const uint8_t* p = (const uint8_t*)data;
    while (bytes > 0) {
        uint32_t piece = (uint32_t)(bytes < kWritePieceBytes ? bytes : kWritePieceBytes);
        uint32_t written = piece;
        if (writeFileStreamBytes(stream, &written, p) != 0 || written != piece)
            return false;
        p += piece;
        bytes -= piece;
    }
    return true;
}

int64_t bytesLeftInStream(FileStream stream)
{
    int64_t position = positionOf(stream);
    int64_t size = 0;
    getFileStreamSize(stream, &size);
    return position >= 0 && size > position ? size - position : 0;
}
