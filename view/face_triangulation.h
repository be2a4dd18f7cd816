// Triangles of one surface element for rendering and picking: the corner table by node
// count (3, 4, 6 or 8 nodes; an 8-node face around its centre point), and the centre point
// of an 8-node face in model and window coordinates.
#pragma once

#include <cstdint>

#include "core/records.h"

const int16_t kFaceCentreNode = 8; // corner table entry standing for an 8-node face's centre

extern int16_t gFaceCornerTable[8][3]; // corners of each triangle of the last triangulated element

// Fills gFaceCornerTable for the element's node count and writes the triangle count; other
// node counts leave both unchanged.
void triangulateElementFace(const ElementRecord* element, int16_t* outCount);
// The weighted sums of an 8-node face's nodes (-0.25 at corners, 0.5 at midsides), over the
// model dimension; nothing for other elements.
void quad8CentrePoint(const ElementRecord* element, double out[3]);
void quad8CentreWindowPoint(const ElementRecord* element, double out[3]);
