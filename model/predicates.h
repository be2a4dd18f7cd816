// Visibility and activity predicates: whether a curve, surface primitive, surface mesh
// or volume mesh is shown and active under the layer, hide-mode and stage rules, the
// node-marking pass built on them, and the small node degree-of-freedom tests of
// equation numbering, the dynamic solvers and the spring symbols. Asked by drawing,
// picking, box selection, the generators and the solver instead of reading flags.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "post/display_size.h"


// Layer drawing passes held in gLayerDrawPass.
const int16_t kLayerPassAll = 2;     // every layer that is not hidden (the default)
const int16_t kLayerPassShown = 1;   // the shown layers only
const int16_t kLayerPassDimmed = -1; // the dimmed layers only

// Layer states.
const int16_t kLayerShown = 1;   // layer shown
const int16_t kLayerDimmed = -1; // layer dimmed

// Kinds of a dynamic motion set that act as masses or dashpots rather than motions.
const int16_t kMotionNodalDashpot = 4;        // "Nodal Dashpot"
const int16_t kMotionNodalMass = 5;           // "Nodal Mass"
const int16_t kMotionNodalMassDirectional = 6;// "Nodal Mass (Directional)"

bool isLayerVisible(const LayerRecord* layer);
bool isCurveShown(const CurveRecord* curve);
bool isCurveVisibleActive(const CurveRecord* curve);
bool isMeshObjectShown(const SurfaceMeshRecord* mesh);
bool isSurfaceMeshShown(const SurfaceMeshRecord* mesh);
bool isVolumeObjectShown(const VolumeMeshRecord* volume);
bool isVolumeMeshShown(const VolumeMeshRecord* volume);

bool isNodeBoundaryFree(const NodeRecord* node, int16_t dof);
bool isNodeDisplacementDof(const NodeRecord* node, int16_t dof);
bool isNodeSpringDof(const NodeRecord* node, int16_t dof);
bool isNodeMotionDof(const NodeRecord* node, int16_t dof);
bool isLocalDirectionSet(const BoundaryConditionSet* set, int16_t method);
bool isSolidShapeElement(const ElementRecord* element);

// Marks through their use counts (1, else 0) the nodes of the shown surface meshes,
// shown active curves and shown volume meshes.
void markNodesOfShownMeshes();
