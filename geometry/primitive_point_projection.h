// Projection of a point onto the surface primitive that the running generator meshes on:
// the nearest point of the primitive's surface over its parameter range. Used by the
// sub-grids of meshes made on surface primitives.
#pragma once

#include "core/records.h"

extern const CurveRecord* gCurrentMeshPrimitive; // primitive the running generator meshes on, or null
extern double gMeshPrimitiveRange[4];            // its parameter range: u from, u to, v from, v to

// The point of the current primitive nearest to `point` into `out`; without a primitive
// the point is copied.
void projectOntoCurrentPrimitive(const double* point, double* out);
