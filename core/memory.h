// The one allocation path of the model: zero-filled arrays and blocks, resizing and
// freeing, and the item-size table every allocation names its item size from. Used by
// every subsystem; an allocation that cannot be met ends the program (notice, abort),
// so callers never test for null except from tryAllocZeroedArray.
#pragma once

#include <cstddef>
#include <cstdint>

// Item kinds of the size table gRecordSizes.
enum RecordKind {
    kSizeInt = 0,            // 4-byte int
    kSizeFloat,              // single-precision real
    kSizeDouble,             // double (geometry code)
    kSizeDouble2,            // double (solver code), same value
    kSizeShort,              // 16-bit short
    kSizeFileWord,           // 64-bit word of the model files
    kSizeChar,               // character
    kSizeByte,               // byte
    kSizeByteOrder,          // byte-order byte of a model file header
    kSizePointer,            // any pointer
    kSizeSmallRecordA,       // small record of display settings, multi-step views, greenhouse
    kSizeNode,               // NodeRecord
    kSizeElement,            // ElementRecord
    kSizeCurve,              // CurveRecord
    kSizePoint,              // PointRecord
    kSizeSmallRecordB,       // small record of curve modelling
    kSizeRenderFace,         // RenderFace
    kSizeSurfaceMesh,        // SurfaceMeshRecord
    kSizeVolumeMesh,         // VolumeMeshRecord
    kSizeMeshEdge,           // MeshEdge and other list cells of the same size
    kSizeOutline,            // Outline
    kSizeBoundarySet,        // BoundaryConditionSet
    kSizePropertySet,        // PropertySet
    kSizeConnectivitySet,    // member connectivity set
    kSizeLoadSet,            // LoadSet
    kRecordKindCount         // entries of gRecordSizes
};

extern uint64_t gRecordSizes[kRecordKindCount]; // item size in bytes per kind; set once by setRecordSizes

// Fills gRecordSizes; called once at start-up before any other allocation.
void setRecordSizes();

// Sets the size of a record kind defined outside core/ (render faces, outlines, the small
// records); its owner calls it once at start-up. setRecordSizes leaves such entries as
// they are, so the order of the two calls does not matter.
void setRecordKindSize(RecordKind kind, uint64_t size);

// Returns a zero-filled block of count x size bytes; count 0 gives null. On failure
// shows "Insufficient memory space!", logs the memory status and ends the program.
void* allocZeroedArray(int64_t count, uint64_t size);

// A zero-filled block of a plain byte count; 0 gives null. Failure ends the program.
void* allocZeroedBlock(uint64_t bytes);

// As allocZeroedArray, but a failure returns null without any notice.
void* tryAllocZeroedArray(int64_t count, uint64_t size);

// Gives a block back; null is ignored.
void freeBlock(void* block);

// Gives a block back and returns null, so a caller frees and clears in one step.
void* freeBlockReturningNull(void* block);

// Resizes a block to count x size bytes, keeping its first bytes (the new tail is not
// cleared). A null block is allocated zero-filled; a byte count of 0 frees the block and
// returns null. A block never exceeds 2,147,483,647 bytes: a larger request, or a failed
// resize, shows its notice and ends the program.
void* reallocArray(void* block, int64_t count, uint64_t size);
