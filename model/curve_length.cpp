// Measures of curve chains: the length of a chain through its nodes, the curve that
// owns a line element, and whether two segments share an end point. Called by curve
// modelling, the frame results, loads and the region and selection code.
#include "model/mesh_objects.h"

#include "core/objects.h"
#include "core/tables.h"
#include "core/vector_math.h"

// Walks the chain's segments and, within each, its nodes, adding the distance from the
// node before for every node after the first of the whole walk. The joint node shared by
// two segments therefore adds a zero step.
double curveLength(const CurveRecord* chain)
{
    double length = 0.0;
    const NodeRecord* previous = nullptr;
    for (const CurveRecord* segment = chain; segment; segment = segment->next) {
        for (int i = 0; i < segment->nodeCount; i++) {
            const NodeRecord* node = segment->nodes[i];
            if (previous)
                length += pointDistance(previous->pos, node->pos);
            previous = node;
        }
    }
    return length;
}

// Searches the curve table in order, each chain segment by segment, for the element.
CurveRecord* findCurveOfElement(const ElementRecord* element, uint8_t segmentItself)
{
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* chain = gCurveTable[c];
        for (CurveRecord* segment = chain; segment; segment = segment->next) {
            for (int e = 0; e < segment->elementCount; e++) {
                if (segment->elements[e] == element)
                    return segmentItself ? segment : chain;
            }
        }
    }
    return nullptr;
}

// True when the two segments have the same start or end key point, or one's start is
// the other's end, as records or as positions within 1e-6.
bool curvesShareEndPoint(const CurveRecord* a, const CurveRecord* b)
{
    const PointRecord* pairs[4][2] = {{a->startPoint, b->startPoint},
                                      {a->endPoint, b->endPoint},
                                      {a->startPoint, b->endPoint},
                                      {a->endPoint, b->startPoint}};
    for (auto& pair : pairs) {
        if (pair[0] == pair[1])
            return true;
    }
    for (auto& pair : pairs) {
        if (pair[0] && pair[1] && pointsCoincide(pair[0]->pos, pair[1]->pos, 1e-6))
            return true;
    }
    return false;
}
