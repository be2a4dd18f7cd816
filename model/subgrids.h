// Element sub-grids of generated meshes: every face element carries a finer
// triangulation of its surface (gSubdivisionCount divisions per node interval along each
// side) as division points and sub-triangles, which drawing, projection onto patches and
// surface intersection work on. The automatic surface generators build them with
// finishGeneratedMesh before their finisher; the mapped meshers build their own from the
// generator division points.
#pragma once

#include <cstdint>

#include "core/records.h"

struct MeshPatch;

// Projection modes of the sub-grid points.
const int16_t kProjectPlain = 0;     // plain placement
const int16_t kProjectPatches = 1;   // onto the given surface patches
const int16_t kProjectPrimitive = 2; // onto the surface primitive being meshed

const int kSubgridSideLimit = 256;   // points of one element side at most

// Builds the sub-grids of the generated face elements (gGeneratedElementList): rows of
// division points along every generated edge, taken from the seed chains where an edge
// lies on one, then the filled triangles and quadrilaterals.
void finishGeneratedMesh(CurveRecord** chains, int16_t chainCount, MeshPatch** patches,
                         int patchCount, int16_t mode);

// The two stages of finishGeneratedMesh: the rows along the generated edges, then the
// fill of every generated face element.
void buildEdgeDivisionRows(CurveRecord** chains, int16_t chainCount, MeshPatch** patches,
                           int patchCount, int16_t mode);
void fillElementSubgrids(MeshPatch** patches, int patchCount, int16_t mode);

// Places a sub-grid point by the projection mode; other modes leave `out` untouched.
void projectGeneratedPoint(const double* point, double* out, MeshPatch** patches, int patchCount,
                           int16_t mode);

// Fill one element from its gathered sides of m points each: a triangle from sides 1-3,
// a quadrilateral from sides 1-4 (sides 3 and 4 already reversed).
void fillTriangleSubgrid(MeshPatch** patches, int patchCount, ElementRecord* element,
                         DivisionPoint** sides[], int m, int16_t mode);
void fillQuadSubgrid(MeshPatch** patches, int patchCount, ElementRecord* element,
                     DivisionPoint** sides[], int m, int16_t mode);

// The quadrilateral fill of mesh conversion: the interior points are blended in the
// division points' parameter triple (their direction field) and placed through the
// given sub-triangles, whose corners' parameters contain them; a point that no triangle
// contains stays at the origin.
void fillQuadSubgridInParameterSpace(ElementRecord* element, const SubTriangle* triangles,
                                     int triangleCount, DivisionPoint** sides[], int m);
