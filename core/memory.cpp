// The model's allocator: zero-filled arrays and blocks, resizing, freeing, and the
// item-size table. Every block of model memory passes here; an allocation the system
// refuses (or that the platform's failure injection refuses) ends the program through
// the shell's notice and abort path, so no caller tests for null.
#include "core/memory.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/records.h"
#include "core/services.h"
#include "platform/system.h"

uint64_t gRecordSizes[kRecordKindCount] = {}; // item size per kind; written at start-up only

static const char kNoMemoryText[] = "Insufficient memory space!";
static const char kReallocFailedText[] = "Insufficient memory space!  Memory reallocation failed.";

// Fills the size table: the scalar kinds and the records of core/, then (through the
// service slots) the records of the model database and of the view. The small records of
// the display, multi-step and curve-modelling code and the connectivity set are set by
// their owners through setRecordKindSize.
void setRecordSizes()
{
    gRecordSizes[kSizeInt] = 4;
    gRecordSizes[kSizeFloat] = 4;
    gRecordSizes[kSizeDouble] = 8;
    gRecordSizes[kSizeDouble2] = 8;
    gRecordSizes[kSizeShort] = 2;
    gRecordSizes[kSizeFileWord] = 8;
    gRecordSizes[kSizeChar] = 1;
    gRecordSizes[kSizeByte] = 1;
    gRecordSizes[kSizeByteOrder] = 1;
    gRecordSizes[kSizePointer] = sizeof(void*);
    gRecordSizes[kSizeNode] = sizeof(NodeRecord);
    gRecordSizes[kSizeElement] = sizeof(ElementRecord);
    gRecordSizes[kSizeCurve] = sizeof(CurveRecord);
    gRecordSizes[kSizePoint] = sizeof(PointRecord);
    gRecordSizes[kSizeSurfaceMesh] = sizeof(SurfaceMeshRecord);
    gRecordSizes[kSizeVolumeMesh] = sizeof(VolumeMeshRecord);
    gRecordSizes[kSizeMeshEdge] = sizeof(MeshEdge);
    runService(gSetModelRecordSizesSlot);
    runService(gSetViewRecordSizesSlot);
}

void setRecordKindSize(RecordKind kind, uint64_t size)
{
    if (kind >= 0 && kind < kRecordKindCount)
        gRecordSizes[kind] = size;
}

// Forms count x size in 64 bits; false when it does not fit (a request no heap can meet).
static bool formByteCount(int64_t count, uint64_t size, uint64_t* bytes)
{
    if (count <= 0 || size == 0) {
        *bytes = 0;
        return true;
    }
    if ((uint64_t)count > UINT64_MAX / size)
        return false;
    *bytes = (uint64_t)count * size;
    return true;
}

// A zero-filled block from the heap, or null when the heap (or the injection) refuses.
static void* takeZeroedBytes(uint64_t bytes)
{
    if (platShouldFailAllocation())
        return nullptr;
    if (bytes > SIZE_MAX)
        return nullptr;
    return std::calloc(1, (size_t)bytes);
}

// The fatal path of an allocation: notice, memory-status line, orderly end.
[[noreturn]] static void failAllocation()
{
    tellUser(kNoMemoryText);
    logMemoryLine("Tessaron Failed:");
    abortProgram();
}

void* allocZeroedArray(int64_t count, uint64_t size)
{
    uint64_t bytes = 0;
    if (!formByteCount(count, size, &bytes))
        failAllocation();
    if (bytes == 0)
        return nullptr;
    void* block = takeZeroedBytes(bytes);
    if (!block)
        failAllocation();
    return block;
}

void* allocZeroedBlock(uint64_t bytes)
{
    if (bytes == 0)
        return nullptr;
    void* block = takeZeroedBytes(bytes);
    if (!block) {
        tellUser(kNoMemoryText);
        abortProgram();
    }
    return block;
}

void* tryAllocZeroedArray(int64_t count, uint64_t size)
{
    uint64_t bytes = 0;
    if (!formByteCount(count, size, &bytes) || bytes == 0)
        return nullptr;
    return takeZeroedBytes(bytes);
}

void freeBlock(void* block)
{
    std::free(block);
}

void* freeBlockReturningNull(void* block)
{
    std::free(block);
    return nullptr;
}

// Resizes through the heap. The byte count of a resized block is a signed 32-bit value;
// a request beyond it is refused as a failed resize rather than wrapped into a smaller
// block that the caller would then write past.
void* reallocArray(void* block, int64_t count, uint64_t size)
{
    if (!block)
        return allocZeroedArray(count, size);
    uint64_t bytes = 0;
    bool fits = count >= 0 && formByteCount(count, size, &bytes) && bytes <= (uint64_t)INT32_MAX;
    if (fits && bytes == 0) {
        std::free(block);
        return nullptr;
    }
    void* moved = nullptr;
    if (fits && !platShouldFailAllocation())
        moved = std::realloc(block, (size_t)bytes);
    if (!moved) {
        tellUser(kReallocFailedText);
        abortProgram();
    }
    return moved;
}
