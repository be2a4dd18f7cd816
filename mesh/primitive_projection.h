// Projection of points onto surface primitives along a ray: the line through a point
// along the third axis of a ray frame is cast against every target primitive of the
// extrusion command, and the nearest or farthest hit is kept. Called by the extrusion of
// meshes up to primitives.
#pragma once

#include <cstdint>

#include "core/records.h"

extern uint8_t gFarthestHit; // 1 keeps the farthest hit along the ray, 0 the nearest (set by the caller)

// Casts the ray through `point` along the frame's third axis (frame rows are its axes)
// against gTargetPrimitiveList; non-zero when some primitive was hit, the hit's model
// position then written into `target`. Without a hit `target` is left as it was.
int projectPointOntoPrimitives(const DivisionPoint* point, DivisionPoint* target,
                               const double frame[3][3]);

// Searches the parameter patch [ua, ub] x [va, vb] of the primitive being cast against
// for the ray (x = y = 0 of the ray frame); 1 with the hit in ray-frame coordinates.
int findPrimitiveHitInPatch(double ua, double ub, double va, double vb, double* out);

// 1 when the four corners of the patch face the way of the search (fine resolution not
// needed), else 2.
int classifyPatchCorners(double ua, double ub, double va, double vb);

// The ray-direction component of the primitive's unit normal at (u, v).
double primitiveFacingValue(double u, double v);
