// Visibility and activity predicates of curves, primitives, surface and volume meshes
// under the model layers, the two hide modes and the stage display, and the node
// degree-of-freedom tests. A few flag reads each, no allocation; asked once per object
// in every redraw, pick and generator loop.
#include "model/mesh_objects.h"

#include <cmath>

#include "core/defaults.h"
#include "core/tables.h"
#include "core/services.h"
#include "model/sets.h"

// Whether objects on `layer` are drawn in the current layer pass. Without layers in
// force everything is; an object without a layer is judged by the current layer, and
// with no current layer either it is shown. A layer in neither state is hidden.
bool isLayerVisible(const LayerRecord* layer)
{
    if (!areLayersInForce())
        return true;
    if (!layer)
        layer = currentLayer();
    if (!layer)
        return true;
    switch (gLayerDrawPass) {
    case kLayerPassAll:
        return layer->state == kLayerShown || (!areOffLayersHidden() && layer->state == kLayerDimmed);
    case kLayerPassShown:
        return layer->state == kLayerShown;
    case kLayerPassDimmed:
        if (areOffLayersHidden())
            return false;
        return layer->state == kLayerDimmed;
    default:
        return true;
    }
}

// A curve segment or surface primitive is shown when visible, outside the "Except Surface
// Elements" mode and on a visible layer. An empty record is not shown.
bool isCurveShown(const CurveRecord* curve)
{
    if (!curve || !curve->visible || gHideExceptSurfaceElements)
        return false;
    return !areLayersInForce() || isLayerVisible(curve->layer);
}

bool isCurveVisibleActive(const CurveRecord* curve)
{
    return curve && curve->active && isCurveShown(curve);
}

// A surface mesh is shown when visible, outside the "Except Line Elements" mode and on a
// visible display layer; its stage display flag is not read here.
bool isMeshObjectShown(const SurfaceMeshRecord* mesh)
{
    if (!mesh || !mesh->visible || gHideExceptLineElements)
        return false;
    return !areLayersInForce() || isLayerVisible(mesh->displayLayer);
}

bool isSurfaceMeshShown(const SurfaceMeshRecord* mesh)
{
    return isMeshObjectShown(mesh) && mesh->stageDisplay;
}

// A volume mesh is shown when visible, with both hide modes off and on a visible layer.
// An empty record is not shown.
bool isVolumeObjectShown(const VolumeMeshRecord* volume)
{
    if (!volume || !volume->visible || gHideExceptSurfaceElements || gHideExceptLineElements)
        return false;
    return !areLayersInForce() || isLayerVisible(volume->layer);
}

bool isVolumeMeshShown(const VolumeMeshRecord* volume)
{
    return isVolumeObjectShown(volume) && volume->stageDisplay;
}

// ---- Degree-of-freedom tests -------------------------------------------------------------

// True for an index inside a boundary or motion set's slot arrays.
static bool isDofSlot(int16_t dof)
{
    return dof >= 0 && dof < kDofSlotCount;
}

// A degree of freedom below the node's count is free without a boundary set or when the
// set leaves it free; the index at or beyond the count is the node's field degree of
// freedom, free when no field condition holds it.
bool isNodeBoundaryFree(const NodeRecord* node, int16_t dof)
{
    int count = dofCountOfNode(node);
    if (dof < count) {
        const BoundaryConditionSet* set = getObjectBoundarySet(node);
        return !set || !isDofSlot(dof) || set->dofFree[dof] != 0;
    }
    return nodeHasNoFieldCondition(node);
}

// A held degree of freedom with a prescribed displacement above 1e-35 in magnitude.
bool isNodeDisplacementDof(const NodeRecord* node, int16_t dof)
{
    const BoundaryConditionSet* set = getObjectBoundarySet(node);
    return set && isDofSlot(dof) && set->dofFree[dof] == 0 && std::fabs(set->values[dof]) > 1e-35;
}

// A free degree of freedom with a spring constant above 1e-6 in magnitude.
bool isNodeSpringDof(const NodeRecord* node, int16_t dof)
{
    const BoundaryConditionSet* set = getObjectBoundarySet(node);
    return set && isDofSlot(dof) && set->dofFree[dof] != 0 && std::fabs(set->values[dof]) > 1e-6;
}

// A dynamic motion (displacement, velocity or acceleration) acting on the degree of
// freedom; masses and dashpots are no motions.
bool isNodeMotionDof(const NodeRecord* node, int16_t dof)
{
    const DynamicMotionSet* set = node->motionSet;
    if (!set)
        return false;
    if (set->kind == kMotionNodalDashpot || set->kind == kMotionNodalMass ||
        set->kind == kMotionNodalMassDirectional)
        return false;
    return isDofSlot(dof) && set->dofFlags[dof] != 0;
}

// A set in local-direction mode, for any method (0) or for the nodal constraint method
// in force.
bool isLocalDirectionSet(const BoundaryConditionSet* set, int16_t method)
{
    return set && set->localDirections && (method == 0 || method == nodalConstraintMethod());
}

// The 4-, 10-, 6-, 16-, 8- and 20-node solids; the 12- and 15-node solids are left out.
bool isSolidShapeElement(const ElementRecord* element)
{
    return element->shapeCode >= kShapeTet4 && element->shapeCode <= kShapeHex20;
}

// ---- Node marking --------------------------------------------------------------------------

// Sets the use count of each node of a list to 1.
static void markNodeList(NodeRecord** nodes, int count)
{
    for (int i = 0; i < count; i++)
        nodes[i]->useCount = 1;
}

// Use count 1 on the nodes of shown objects, 0 on every other node. Only a chain's first
// segment is tested for visibility.
void markNodesOfShownMeshes()
{
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->useCount = 0;
    for (int s = 0; s < gSurfaceMeshCount; s++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[s];
        if (isSurfaceMeshShown(mesh))
            markNodeList(mesh->nodes, mesh->nodeCount);
    }
    for (int c = 0; c < gCurveCount; c++) {
        if (!isCurveVisibleActive(gCurveTable[c]))
            continue;
        for (CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next) {
            for (int e = 0; e < segment->elementCount; e++)
                markNodeList(segment->elements[e]->nodes, segment->elements[e]->nodeCount);
        }
    }
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        if (isVolumeMeshShown(volume))
            markNodeList(volume->nodes, volume->nodeCount);
    }
}
