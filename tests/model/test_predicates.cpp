// Visibility and activity predicates: the layer, hide-mode and stage rules over curves,
// surface meshes and volume meshes (as a table), the node-marking pass, and the node
// degree-of-freedom tests of equation numbering, the dynamic solvers and spring symbols.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "model/sets.h"
#include "model/model_fixture.h"
#include "model/mesh_objects.h"
#include "view/view_state.h"
#include "view/view_menu.h"

namespace {

// One row of the visibility table: the global switches, the object's own flags and
// layer state, and what each predicate answers.
struct VisibilityCase {
    const char* name;
    uint8_t groupsOn;        // layers in force
    int16_t pass;            // gLayerDrawPass
    uint8_t hideDimmed;      // "Hide Dimmed"
    uint8_t exceptSurface;   // "Except Surface Elements"
    uint8_t exceptLine;      // "Except Line Elements"
    int16_t layerState;      // state of the objects' layer; 99: objects without a layer
    uint8_t visible;         // the objects' visible flag
    bool curveShown;         // isCurveShown
    bool meshShown;          // isMeshObjectShown
    bool volumeShown;        // isVolumeObjectShown
};

const VisibilityCase kVisibilityCases[] = {
    // Without layers the layer state does not matter.
    {"layers off, hidden layer", 0, 2, 0, 0, 0, 0, 1, true, true, true},
    {"layers off, invisible", 0, 2, 0, 0, 0, 1, 0, false, false, false},
    // Pass 2: shown and dimmed layers, unless dimmed ones are hidden.
    {"pass 2 shown layer", 1, 2, 0, 0, 0, 1, 1, true, true, true},
    {"pass 2 dimmed layer", 1, 2, 0, 0, 0, -1, 1, true, true, true},
    {"pass 2 dimmed, hide dimmed", 1, 2, 1, 0, 0, -1, 1, false, false, false},
    {"pass 2 hidden layer", 1, 2, 0, 0, 0, 0, 1, false, false, false},
    // Pass 1: shown layers only.
    {"pass 1 dimmed layer", 1, 1, 0, 0, 0, -1, 1, false, false, false},
    {"pass 1 shown layer", 1, 1, 0, 0, 0, 1, 1, true, true, true},
    // Pass -1: dimmed layers only, none while dimmed ones are hidden.
    {"pass -1 dimmed layer", 1, -1, 0, 0, 0, -1, 1, true, true, true},
    {"pass -1 shown layer", 1, -1, 0, 0, 0, 1, 1, false, false, false},
    {"pass -1 dimmed, hide dimmed", 1, -1, 1, 0, 0, -1, 1, false, false, false},
    // Any other pass shows everything.
    {"pass 7 hidden layer", 1, 7, 0, 0, 0, 0, 1, true, true, true},
    // Objects without a layer follow the current layer (set dimmed here, pass 1).
    {"no layer follows current", 1, 1, 0, 0, 0, 99, 1, false, false, false},
    // Hide modes.
    {"except surface elements", 0, 2, 0, 1, 0, 1, 1, false, true, false},
    {"except line elements", 0, 2, 0, 0, 1, 1, 1, true, false, false},
};

class VisibilityTable : public ::testing::TestWithParam<VisibilityCase> {};

TEST_P(VisibilityTable, PredicatesFollowLayerHideAndFlagRules)
{
    const VisibilityCase& c = GetParam();
    fixture::setUpEmptyModel();
    initLayers();
    LayerRecord layer = {};
    layer.state = c.layerState;
    LayerRecord* objectLayer = c.layerState == 99 ? nullptr : &layer;
    LayerRecord current = {};
    current.state = -1; // the current layer is dimmed
    gCurrentLayer = &current;
    gGroupsOn = c.groupsOn;
    gLayerDrawPass = c.pass;
    gHideOffGroups = c.hideDimmed;
    gHideExceptSurfaceElements = c.exceptSurface;
    gHideExceptLineElements = c.exceptLine;

    CurveRecord* curve = newCurveRecord();
    curve->layer = objectLayer;
    curve->visible = c.visible;
    SurfaceMeshRecord* mesh = newEmptySurfaceMesh();
    resetSurfaceMeshFlags(mesh, 1);
    mesh->displayLayer = objectLayer;
    mesh->visible = c.visible;
    VolumeMeshRecord* volume = newVolumeMeshRecord();
    resetVolumeMeshFlags(volume);
    volume->layer = objectLayer;
    volume->visible = c.visible;

    EXPECT_EQ(isCurveShown(curve), c.curveShown) << c.name;
    EXPECT_EQ(isCurveVisibleActive(curve), c.curveShown) << c.name;
    EXPECT_EQ(isMeshObjectShown(mesh), c.meshShown) << c.name;
    EXPECT_EQ(isSurfaceMeshShown(mesh), c.meshShown) << c.name;
    EXPECT_EQ(isVolumeObjectShown(volume), c.volumeShown) << c.name;
    EXPECT_EQ(isVolumeMeshShown(volume), c.volumeShown) << c.name;

    // The stage display flag only affects the stage forms.
    mesh->stageDisplay = 0;
    volume->stageDisplay = 0;
    EXPECT_EQ(isMeshObjectShown(mesh), c.meshShown) << c.name;
    EXPECT_FALSE(isSurfaceMeshShown(mesh)) << c.name;
    EXPECT_FALSE(isVolumeMeshShown(volume)) << c.name;

    freeBlock(curve);
    freeBlock(mesh);
    freeBlock(volume);
}

INSTANTIATE_TEST_SUITE_P(Rules, VisibilityTable, ::testing::ValuesIn(kVisibilityCases));

TEST(Visibility, EmptyOrInactiveCurvesAreNotVisibleActive)
{
    fixture::setUpEmptyModel();
    initLayers();
    EXPECT_FALSE(isCurveVisibleActive(nullptr));
    EXPECT_FALSE(isCurveShown(nullptr));
    EXPECT_FALSE(isMeshObjectShown(nullptr));
    EXPECT_FALSE(isVolumeObjectShown(nullptr));
    CurveRecord* curve = newCurveRecord();
    curve->active = 0;
    EXPECT_TRUE(isCurveShown(curve));
    EXPECT_FALSE(isCurveVisibleActive(curve));
    freeBlock(curve);
}

TEST(Visibility, NoLayerAndNoCurrentLayerIsShown)
{
    fixture::setUpEmptyModel();
    initLayers();
    gGroupsOn = 1;
    gLayerDrawPass = 1;
    gCurrentLayer = nullptr;
    EXPECT_TRUE(isLayerVisible(nullptr));
}

TEST(Visibility, MarkNodesOfShownMeshesMarksOnlyShownObjects)
{
    fixture::setUpEmptyModel();
    initLayers();
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(1, 0);
    NodeRecord* c = fixture::addNode(0, 1);
    NodeRecord* d = fixture::addNode(5, 5);
    NodeRecord* e = fixture::addNode(6, 5);
    NodeRecord* loose = fixture::addNode(9, 9);
    SurfaceMeshRecord* mesh = fixture::addSurfaceMesh({fixture::makeFace({a, b, c})});
    CurveRecord* curve = fixture::addLineChain({d, e});
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->useCount = 7;

    markNodesOfShownMeshes();
    EXPECT_EQ(a->useCount, 1);
    EXPECT_EQ(d->useCount, 1);
    EXPECT_EQ(loose->useCount, 0);

    // Nothing shown: every use count 0.
    mesh->visible = 0;
    curve->active = 0;
    markNodesOfShownMeshes();
    for (int i = 0; i < gNodeCount; i++)
        EXPECT_EQ(gNodeTable[i]->useCount, 0);
}

// ---- Degree-of-freedom tests -------------------------------------------------------------------

TEST(NodeDofTests, BoundaryFreeDisplacementAndSpring)
{
    fixture::setUpEmptyModel();
    NodeRecord* node = fixture::addNode(0, 0);
    node->dofCount = 2;
    // Without a boundary set every index below the count is free; the index equal to the
    // count is the field degree of freedom and follows the field condition alone.
    EXPECT_TRUE(isNodeBoundaryFree(node, 0));
    EXPECT_TRUE(isNodeBoundaryFree(node, 1));
    EXPECT_TRUE(isNodeBoundaryFree(node, 2));
    FieldConditionSet* field = (FieldConditionSet*)allocZeroedBlock(64);
    node->fieldSet = field;
    EXPECT_FALSE(isNodeBoundaryFree(node, 2));
    node->fieldSet = nullptr;
    freeBlock(field);

    BoundaryConditionSet set = {};
    set.dofFree[0] = 0;
    set.values[0] = 1e-36; // held without a prescribed displacement: a plain support
    set.dofFree[1] = 1;
    set.values[1] = 1e-6;  // free without a spring
    set.dofFree[2] = 0;
    set.values[2] = -0.5;  // prescribed displacement
    set.dofFree[3] = 1;
    set.values[3] = 2.0e-6; // spring
    node->boundarySet = &set;
    EXPECT_FALSE(isNodeBoundaryFree(node, 0));
    EXPECT_TRUE(isNodeBoundaryFree(node, 1));
    EXPECT_FALSE(isNodeDisplacementDof(node, 0));
    EXPECT_FALSE(isNodeSpringDof(node, 1));
    EXPECT_TRUE(isNodeDisplacementDof(node, 2));
    EXPECT_FALSE(isNodeSpringDof(node, 2));
    EXPECT_TRUE(isNodeSpringDof(node, 3));
    EXPECT_FALSE(isNodeDisplacementDof(node, 3));
    node->boundarySet = nullptr;
    EXPECT_FALSE(isNodeDisplacementDof(node, 2));
    EXPECT_FALSE(isNodeSpringDof(node, 3));
}

TEST(NodeDofTests, MassAndDashpotSetsAreNoMotions)
{
    fixture::setUpEmptyModel();
    NodeRecord* node = fixture::addNode(0, 0);
    EXPECT_FALSE(isNodeMotionDof(node, 0));
    DynamicMotionSet motion = {};
    motion.dofFlags[1] = 1;
    const struct {
        int16_t kind;
        bool motion;
    } kinds[] = {{1, true}, {2, true}, {3, true}, {4, false}, {5, false}, {6, false}};
    node->motionSet = &motion;
    for (const auto& k : kinds) {
        motion.kind = k.kind;
        EXPECT_EQ(isNodeMotionDof(node, 1), k.motion) << "kind " << k.kind;
        EXPECT_FALSE(isNodeMotionDof(node, 0)) << "kind " << k.kind;
    }
    node->motionSet = nullptr;
}

TEST(NodeDofTests, LocalDirectionSetByMethod)
{
    BoundaryConditionSet set = {};
    set.localDirections = 1;
    gNodalConstraintMethod = 1; // static condensation
    EXPECT_TRUE(isLocalDirectionSet(&set, 0));
    EXPECT_TRUE(isLocalDirectionSet(&set, 1));
    EXPECT_FALSE(isLocalDirectionSet(&set, 2));
    gNodalConstraintMethod = 2; // penalty function
    EXPECT_TRUE(isLocalDirectionSet(&set, 2));
    set.localDirections = 0;
    EXPECT_FALSE(isLocalDirectionSet(&set, 0));
    EXPECT_FALSE(isLocalDirectionSet(nullptr, 0));
}

TEST(NodeDofTests, SolidShapesExcludeTwelveAndFifteenNodeSolids)
{
    fixture::setUpEmptyModel();
    const struct {
        int nodes;
        int kind;
        bool solid;
    } cases[] = {{4, 3, true},  {10, 3, true}, {6, 3, true},  {16, 3, true}, {8, 3, true},
                 {20, 3, true}, {12, 3, false}, {15, 3, false}, {4, 0, false}, {2, 1, false}};
    for (const auto& c : cases) {
        ElementRecord* element = newElementRecord(c.nodes, c.kind);
        EXPECT_EQ(isSolidShapeElement(element), c.solid) << c.nodes << " nodes, kind " << c.kind;
        freeElementRecord(element);
    }
}

} // namespace
