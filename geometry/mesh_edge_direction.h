// The direction in which a surface mesh's elements run an edge: used by the curve local
// axes to turn the in-plane normal of a boundary curve consistently.
#pragma once

#include "core/records.h"

// +1 when the first element of the mesh (each element's node ring in order) having the
// edge runs it from a to b, -1 when it runs it from b to a, 0 when no element has it.
// With a left node the edge is (left, current or right), else (current, right).
double edgeDirectionInMesh(const SurfaceMeshRecord* mesh, const NodeRecord* left,
                           const NodeRecord* right, const NodeRecord* current);
