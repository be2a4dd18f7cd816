// Node parameters and end size factors of a divided curve chain.
#include "geometry/chain_node_parameters.h"

#include <cstddef>
#include <vector>

#include "core/vector_math.h"
#include "model/curves.h"

void updateChainNodeParameters(CurveRecord* chain)
{
    if (!chain)
        return;
    // The chain's nodes in order, a joint node shared by two segments taken once.
    std::vector<NodeRecord*> nodes;
    for (CurveRecord* s = chain; s; s = s->next)
        for (int16_t i = 0; i < s->nodeCount; i++)
            if (nodes.empty() || nodes.back() != s->nodes[i])
                nodes.push_back(s->nodes[i]);
    if (nodes.size() < 2)
        return;
    double total = 0.0;
    for (std::size_t i = 1; i < nodes.size(); i++)
        total += pointDistance(nodes[i - 1]->pos, nodes[i]->pos);
    double run = 0.0;
    nodes[0]->storedValue = 0.0;
    for (std::size_t i = 1; i < nodes.size(); i++) {
        run += pointDistance(nodes[i - 1]->pos, nodes[i]->pos);
        nodes[i]->storedValue = total > 0.0 ? run / total : 0.0;
    }
    nodes.back()->storedValue = 1.0;
    const double first = pointDistance(nodes[0]->pos, nodes[1]->pos);
    const double last = pointDistance(nodes[nodes.size() - 2]->pos, nodes.back()->pos);
    const double larger = first > last ? first : last;
    if (larger > 0.0)
        setChainDivisionGrading(chain, first / larger, last / larger);
}
