// The edges of an element as it is drawn for its element type: the solid edges of volume
// elements, the outline of plane elements, the consecutive pairs of line elements. Used by
// the element drawing and the box tests of the selection.
#pragma once

#include <cstdint>

#include "core/records.h"

const int kMaxElementEdges = 24; // edges of the largest element (20-node brick)

// One edge: the two node pointers.
struct ElementEdge {
    NodeRecord* a; // first node
    NodeRecord* b; // second node
};

// The edges of the element for typeCode (100: the type of its property set; nothing
// without one).
void collectElementEdges(const ElementRecord* element, ElementEdge* edges, int16_t* count,
                         int16_t typeCode);
// The solid edges by node count (4, 6, 8, 10, 15, 20); other counts give none.
void collectSolidEdges(const ElementRecord* element, ElementEdge* edges, int16_t* count);
