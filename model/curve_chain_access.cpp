// Chain accessors: walk the next links of a curve chain to its last segment, or to the
// last segment that carries nodes.
#include "model/curves.h"

PointRecord* curveChainEndPoint(const CurveRecord* chain)
{
    while (chain->next)
        chain = chain->next;
    return chain->endPoint;
}

NodeRecord* lastNodeOfCurveChain(const CurveRecord* chain)
{
    NodeRecord* last = nullptr;
    for (; chain; chain = chain->next)
        if (chain->nodeCount > 0 && chain->nodes)
            last = chain->nodes[chain->nodeCount - 1];
    return last;
}
