// Element edges by element type and the solid edge tables by node count.
#include "view/projection.h"

#include "core/services.h"
#include "model/sets.h"

// Node index pairs of the solid edges per node count.
struct SolidEdgeTable {
    uint8_t nodeCount;     // nodes of the element
    uint8_t edgeCount;     // edges listed
    uint8_t pairs[24][2];  // node indices of each edge
};

static const SolidEdgeTable kSolidEdges[] = {
    {4, 6, {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}},
    {6, 9, {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {0, 3}, {1, 4}, {2, 5}}},
    {8, 12, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}},
    {10, 12, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {0, 6}, {6, 9}, {2, 7}, {7, 9}, {4, 8}, {8, 9}}},
    {15, 18, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {9, 10}, {10, 11}, {11, 12}, {12, 13},
              {13, 14}, {14, 9}, {0, 6}, {6, 9}, {2, 7}, {7, 11}, {4, 8}, {8, 13}}},
    {20, 24, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 0}, {12, 13}, {13, 14},
              {14, 15}, {15, 16}, {16, 17}, {17, 18}, {18, 19}, {19, 12}, {0, 8}, {8, 12}, {2, 9},
              {9, 14}, {4, 10}, {10, 16}, {6, 11}, {11, 18}}},
};

void collectSolidEdges(const ElementRecord* element, ElementEdge* edges, int16_t* count)
{
    *count = 0;
    for (const SolidEdgeTable& table : kSolidEdges) {
        if (table.nodeCount != element->nodeCount)
            continue;
        for (int e = 0; e < table.edgeCount; e++)
            edges[(*count)++] = {element->nodes[table.pairs[e][0]], element->nodes[table.pairs[e][1]]};
        return;
    }
}

void collectElementEdges(const ElementRecord* element, ElementEdge* edges, int16_t* count,
                         int16_t typeCode)
{
    *count = 0;
    if (typeCode == 100) {
        const PropertySet* set = propertySetOfElement(element);
        if (set == nullptr)
            return;
        typeCode = set->elementType;
    }
    int n = element->nodeCount;
    if (typeCode == 5 || typeCode == 12 || typeCode == 15 || typeCode == 28) {
        collectSolidEdges(element, edges, count);
    } else if (typeCode == 10 || typeCode == 11 || typeCode == 13 || typeCode == 14 ||
               typeCode == 21 || typeCode == 24 || typeCode == 29 || typeCode < 5 || typeCode > 37) {
        for (int k = 0; k < n && *count < kMaxElementEdges; k++)
            edges[(*count)++] = {element->nodes[k], element->nodes[(k + 1) % n]};
    } else if (typeCode == 35 || typeCode == 36) {
        return;
    } else {
        // Line elements (and type 20, whose edge joins the first two nodes).
        for (int k = 0; k + 1 < n && *count < kMaxElementEdges; k++)
            edges[(*count)++] = {element->nodes[k], element->nodes[k + 1]};
    }
}
