// The curve-chain counts the generators size their work lists by: segments, distinct
// nodes (a joint shared by consecutive segments counts once) and line elements. Also
// used by curve clean-up, outlines and the region builder.
#include "model/mesh_objects.h"

int countChainSegments(const CurveRecord* chain)
{
    int count = 0;
    for (const CurveRecord* segment = chain; segment; segment = segment->next)
        count++;
    return count;
}

int countChainNodes(const CurveRecord* chain)
{
    int count = 0;
    const NodeRecord* last = nullptr;
    for (const CurveRecord* segment = chain; segment; segment = segment->next) {
        if (segment->nodeCount <= 0)
            continue;
        count += segment->nodeCount;
        if (segment->nodes[0] == last)
            count--;
        last = segment->nodes[segment->nodeCount - 1];
    }
    return count;
}

int countChainElements(const CurveRecord* chain)
{
    int count = 0;
    for (const CurveRecord* segment = chain; segment; segment = segment->next)
        count += segment->elementCount;
    return count;
}
