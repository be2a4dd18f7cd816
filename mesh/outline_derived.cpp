// Outlines derived for the mapped and swept mesh commands: the offset of an outline
// along its points' directions, and the reordering of the command's edge outline slots
// so that consecutive outlines run on from one another.
#include "mesh/outline_sweeps.h"

#include "core/defaults.h"
#include "core/objects.h"
#include "mesh/mesh_command_state.h"

// A new outline whose division point j lies at the source point moved by
// gOffsetDistance along its direction; at every node position a node is made there (or
// an existing one reused) and listed both as the point's node and in the node list.
Outline* offsetOutline(const Outline* outline)
{
    Outline* result = newOutlineWithDivisionPoints(outline->nodeCount);
    result->nodeCount = 0;
    for (int j = 0; j < outline->divisionCount && j < result->divisionCapacity; j++) {
        const DivisionPoint* source = outline->divisionPoints[j];
        DivisionPoint* point = result->divisionPoints[j];
        for (int k = 0; k < gModelDimension && k < 3; k++)
            point->pos[k] = source->pos[k] + source->dir[k] * gOffsetDistance;
        if (!isDivisionMultipleOfOrder((int16_t)j))
            continue;
        NodeRecord* node = addNodeAt(point->pos);
        point->node = node;
        if (result->nodeCount < result->nodeCapacity)
            result->nodes[result->nodeCount++] = node;
    }
    return result;
}

// Swaps the outlines of two slots of gEdgeOutlines.
static void swapEdgeOutlines(int a, int b)
{
    Outline* outline = gEdgeOutlines[a];
    gEdgeOutlines[a] = gEdgeOutlines[b];
    gEdgeOutlines[b] = outline;
}

// When the outline in `slot` starts at the node, or ends there (it is then reversed), it
// moves to slot *nextSlot, which advances; otherwise nothing changes.
void orientOutlineFromNode(const NodeRecord* node, int slot, int* nextSlot)
{
    Outline* outline = gEdgeOutlines[slot];
    if (!outline || outline->nodeCount <= 0)
        return;
    if (outline->nodes[outline->nodeCount - 1] == node && outline->nodes[0] != node)
        reverseOutline(outline);
    else if (outline->nodes[0] != node)
        return;
    swapEdgeOutlines(slot, *nextSlot);
    (*nextSlot)++;
}

// The same for an outline that runs from `first` to `last` (kept) or back (reversed).
void orientOutlineBetweenNodes(const NodeRecord* first, const NodeRecord* last, int slot,
                               int* nextSlot)
{
    Outline* outline = gEdgeOutlines[slot];
    if (!outline || outline->nodeCount <= 0)
        return;
    NodeRecord* start = outline->nodes[0];
    NodeRecord* end = outline->nodes[outline->nodeCount - 1];
    if (start == last && end == first)
        reverseOutline(outline);
    else if (!(start == first && end == last))
        return;
    swapEdgeOutlines(slot, *nextSlot);
    (*nextSlot)++;
}
