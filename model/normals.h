// Unit normals of triangles and surface elements, on the nodes' model positions or on
// their projected screen positions, and averaged normals of a mesh node over the surface
// elements that meet there. Called by meshing, rendering, loads, local axes, boundary
// conditions and the curve tangents.
#pragma once

#include <cstdint>

#include "core/records.h"

// Normal of the triangle of three consecutive points (nine doubles), right-hand rule.
void triangleUnitNormal(const double* points, double* normal);
void triangleScreenNormal(NodeRecord* const* nodes, double* normal);
bool isScreenTriangleNonNegative(NodeRecord* const* nodes);

// Normal at local node `localIndex` (the node count for the element centre) from the
// shape-function derivatives of 3-, 4-, 6- and 8-node faces. False when the normal is
// too short to normalise; the unnormalised vector is then left in `normal`.
bool elementNormalAtNode(const ElementRecord* element, int16_t localIndex, double* normal);
bool elementScreenNormalAtNode(const ElementRecord* element, int16_t localIndex, double* normal);

// Triangle normal by the best of its three edge cross products; zero when degenerate.
// useModel non-zero takes the model positions, zero the screen positions.
void triangleNormalFromNodes(const NodeRecord* a, const NodeRecord* b, const NodeRecord* c,
                             double* normal, uint8_t useModel);
void triangleNormalFromPointBlocks(const DivisionPoint* a, const DivisionPoint* b,
                                   const DivisionPoint* c, double* normal);

void elementCornerNormal(const ElementRecord* element, double* normal);
void elementCentreNormal(const ElementRecord* element, double* normal);
void elementScreenCentreNormal(const ElementRecord* element, double* normal);

// Normal at a node averaged over the elements containing it (of the mesh, or of every
// surface mesh when mesh is null), each oriented like the first; with an element given,
// that element's centre normal. Overwrites the use counts of the visited elements' nodes
// and the elements' orientation signs.
void averageNodeNormal(const SurfaceMeshRecord* mesh, const ElementRecord* element,
                       NodeRecord* node, double* normal);
// The same without the whole-model snapshot; returns the length of the sum before it
// was normalised.
double nodeNormalOnMesh(const SurfaceMeshRecord* mesh, const ElementRecord* element,
                        NodeRecord* node, double* normal);
bool orientElementAroundNode(ElementRecord* element, const NodeRecord* node, uint8_t seed);

// Adds the element's node normals (or the one at `node`) to sum, turned toward its
// dominant component, counting each contribution.
void accumulateElementNodeNormals(const ElementRecord* element, const NodeRecord* node,
                                  double* sum, int16_t* count);
