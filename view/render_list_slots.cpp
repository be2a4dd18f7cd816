// The ten render list slots: a picture parks the current face lists, makes its own slot
// current, rebuilds and saves it when needed, and puts the parked lists back at the end.
// Slots only refer to the arrays; nothing here copies or frees them.
#include "view/view_redraw.h"

#include "shell/shell.h"

const int kFirstTemporarySlot = 6; // slots 6..9 park lists like a stack of depth 4

// The current set into the slot.
static void saveCurrentSet(RenderListSlot* slot)
{
    slot->faces = gRenderFaces;
    slot->faceCount = gRenderFaceCount;
    slot->centreNodes = gQuad8CentreNodes;
    slot->centreCount = gQuad8CentreCount;
    slot->normals = gVertexNormals;
    slot->normalCount = gVertexNormalCount;
    slot->normalCapacity = gVertexNormalCapacity;
    slot->subdivisionParts = gSubdivisionParts;
    slot->subdivisionCount = gSubdivisionPartCount;
}

// The slot's set made current.
static void restoreSet(const RenderListSlot* slot)
{
    gRenderFaces = slot->faces;
    gRenderFaceCount = slot->faceCount;
    gQuad8CentreNodes = slot->centreNodes;
    gQuad8CentreCount = slot->centreCount;
    gVertexNormals = slot->normals;
    gVertexNormalCount = slot->normalCount;
    gVertexNormalCapacity = slot->normalCapacity;
    gSubdivisionParts = slot->subdivisionParts;
    gSubdivisionPartCount = slot->subdivisionCount;
}

int16_t renderListSlots(int16_t slot, int16_t operation)
{
    if (operation == kSlotClearAll) {
        for (int i = 0; i < kRenderListSlotCount; i++)
            gRenderListSlots[i] = RenderListSlot{};
        return -1;
    }
    if (operation == kSlotPark) {
        if (gRenderFaces == nullptr)
            return -1;
        for (int i = 0; i < kRenderListSlotCount; i++)
            if (gRenderListSlots[i].faces == gRenderFaces)
                return (int16_t)i;
        int target = -1;
        for (int i = kFirstTemporarySlot; i < kRenderListSlotCount && target < 0; i++)
            if (gRenderListSlots[i].faces == nullptr)
                target = i;
        if (target < 0) {
            showNotice("The rendering depth exceeds the maximum level.");
            target = kRenderListSlotCount - 1;
        }
        saveCurrentSet(&gRenderListSlots[target]);
        return (int16_t)target;
    }
    if (slot < 0 || slot >= kRenderListSlotCount)
        return -1;
    RenderListSlot* entry = &gRenderListSlots[slot];
    switch (operation) {
    case kSlotClear:
        *entry = RenderListSlot{};
        return -1;
    case kSlotSave:
        saveCurrentSet(entry);
        return -1;
    case kSlotRestore:
        restoreSet(entry);
        if (slot >= kFirstTemporarySlot)
            *entry = RenderListSlot{};
        return -1;
    case kSlotTest:
        return (gRenderFaces != nullptr && gRenderFaces == entry->faces) ? slot : -1;
    default:
        return -1;
    }
}
