// The move, rotate and resize mesh modes on small models without a window: the selection
// torn loose from its neighbours (shared nodes and shared volume faces copied), the typed
// move, rotation and scaling of the moving nodes about the box centre checked against
// values worked out by hand, the transformations taken from the positions saved at set-up,
// the clip box and the edge under the cursor.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "mesh/mesh_menu.h"
#include "mesh/mesh_transform_modes.h"
#include "model/mesh_objects.h"
#include "model/sets.h"
#include "view/clip_box.h"
#include "view/projection.h"
#include "view/view_state.h"
#include "../model/model_fixture.h"

namespace {

const double kDegree = 3.14159265358979323846 / 180.0;

// A one-quadrilateral surface mesh over four nodes, with its four edges, in the table.
SurfaceMeshRecord* addQuad(NodeRecord* a, NodeRecord* b, NodeRecord* c, NodeRecord* d)
{
    NodeRecord* n[4] = {a, b, c, d};
    SurfaceMeshRecord* mesh = newSurfaceMeshRecord(0, 1, 4, 4, 0);
    mesh->elements[0] = newElementRecord(4, kElementKindSurface);
    for (int k = 0; k < 4; k++) {
        mesh->nodes[k] = n[k];
        mesh->elements[0]->nodes[k] = n[k];
        mesh->edges[k] = (MeshEdge*)allocZeroedArray(1, sizeof(MeshEdge));
        mesh->edges[k]->node1 = n[k];
        mesh->edges[k]->node2 = n[(k + 1) % 4];
    }
    resetSurfaceMeshFlags(mesh, 1);
    growSurfaceMeshTable(gSurfaceMeshCount);
    gSurfaceMeshTable[gSurfaceMeshCount++] = mesh;
    return mesh;
}

// A volume mesh over the surface meshes; its node list is theirs, each node once.
VolumeMeshRecord* addVolume(std::vector<SurfaceMeshRecord*> surfaces)
{
    std::vector<NodeRecord*> nodes;
    for (SurfaceMeshRecord* s : surfaces)
        for (int k = 0; k < s->nodeCount; k++) {
            bool listed = false;
            for (NodeRecord* n : nodes)
                listed = listed || n == s->nodes[k];
            if (!listed)
                nodes.push_back(s->nodes[k]);
        }
    VolumeMeshRecord* volume = newVolumeMeshRecord();
    resetVolumeMeshFlags(volume);
    volume->surfaces = (SurfaceMeshRecord**)allocZeroedArray((int)surfaces.size(), sizeof(SurfaceMeshRecord*));
    for (size_t s = 0; s < surfaces.size(); s++)
        volume->surfaces[s] = surfaces[s];
    volume->surfaceCount = (int16_t)surfaces.size();
    volume->nodes = (NodeRecord**)allocZeroedArray((int)nodes.size(), sizeof(NodeRecord*));
    for (size_t k = 0; k < nodes.size(); k++)
        volume->nodes[k] = nodes[k];
    volume->nodeCount = (int32_t)nodes.size();
    growVolumeMeshTable(gVolumeMeshCount);
    gVolumeMeshTable[gVolumeMeshCount++] = volume;
    return volume;
}

// True when the node is one of the mesh's nodes, elements' nodes or edge ends.
bool meshUses(const SurfaceMeshRecord* mesh, const NodeRecord* node)
{
    for (int k = 0; k < mesh->nodeCount; k++)
        if (mesh->nodes[k] == node)
            return true;
    for (int e = 0; e < mesh->elementCount; e++)
        for (int k = 0; k < mesh->elements[e]->nodeCount; k++)
            if (mesh->elements[e]->nodes[k] == node)
                return true;
    for (int e = 0; e < mesh->edgeCount; e++)
        if (mesh->edges[e]->node1 == node || mesh->edges[e]->node2 == node)
            return true;
    return false;
}

class MeshTransformTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The workspace brings the model tables with it (a second set would be lost).
        setRecordSizes();
        allocModelWorkspace();
        gSubdivisionCount = 4;
        gModelDimension = 3;
        gGeometricKind = kGeometricKindPlane;
    }
    void TearDown() override
    {
        endEditMode();
    }

    // Two unit squares side by side, sharing the edge x = 1 (nodes b and c); the left one
    // selected as the surface-mesh mode leaves it.
    void twoSquares(double z = 0.0)
    {
        a = fixture::addNode(0, 0, z);
        b = fixture::addNode(1, 0, z);
        c = fixture::addNode(1, 1, z);
        d = fixture::addNode(0, 1, z);
        e = fixture::addNode(2, 0, z);
        f = fixture::addNode(2, 1, z);
        left = addQuad(a, b, c, d);
        right = addQuad(b, e, f, c);
        left->selected = left->savedSelected = 1;
    }

    // Enters the mode as the machine does: the code first, then the set-up.
    static bool enter(int16_t mode)
    {
        gEditMode = mode;
        if (mode == kEditModeMoveMesh)
            return beginMoveMeshMode();
        if (mode == kEditModeRotateMesh)
            return beginRotateMeshMode();
        return beginResizeMeshMode();
    }

    NodeRecord *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *e = nullptr, *f = nullptr;
    SurfaceMeshRecord *left = nullptr, *right = nullptr;
};

// The set-up copies the two shared nodes: the selected square takes the copies in its node
// list, element and edges; the unselected square keeps the originals; the copies stand
// where the originals stand and leave the boundary set with them.
TEST_F(MeshTransformTest, SharedNodesAreCopiedForTheSelection)
{
    twoSquares();
    BoundaryConditionSet* fixedSet = (BoundaryConditionSet*)allocZeroedArray(1, 64);
    b->boundarySet = fixedSet;
    ASSERT_TRUE(enter(kEditModeMoveMesh));
    EXPECT_EQ(gMoveActive, 1);
    EXPECT_EQ(gLastOperationCode, kEditModeMoveMesh);
    ASSERT_EQ(gNodeCount, 8);
    NodeRecord* bCopy = gNodeTable[6];
    NodeRecord* cCopy = gNodeTable[7];
    EXPECT_DOUBLE_EQ(bCopy->pos[0], 1.0);
    EXPECT_DOUBLE_EQ(cCopy->pos[1], 1.0);
    EXPECT_EQ(bCopy->boundarySet, nullptr);
    EXPECT_EQ(b->boundarySet, fixedSet);
    EXPECT_FALSE(meshUses(left, b));
    EXPECT_FALSE(meshUses(left, c));
    EXPECT_TRUE(meshUses(left, bCopy));
    EXPECT_TRUE(meshUses(left, cCopy));
    EXPECT_TRUE(meshUses(right, b));
    EXPECT_FALSE(meshUses(right, bCopy));
    EXPECT_EQ(gMovingNodeCount, 4); // a, d and the two copies
}

// A selection that shares nothing adds no node.
TEST_F(MeshTransformTest, SelectionSharingNothingAddsNoNode)
{
    twoSquares();
    right->selected = right->savedSelected = 1;
    ASSERT_TRUE(enter(kEditModeResizeMesh));
    EXPECT_EQ(gNodeCount, 6);
    EXPECT_EQ(gMovingNodeCount, 6);
}

// Typed moves are absolute: each is taken from the positions saved at set-up, so a move
// back to zero restores the coordinates; the unselected square stays where it was.
TEST_F(MeshTransformTest, TypedMoveIsTakenFromTheSavedPositions)
{
    twoSquares();
    ASSERT_TRUE(enter(kEditModeMoveMesh));
    NodeRecord* cCopy = gNodeTable[7];
    gMoveDistance[0] = 2.5;
    gMoveDistance[1] = -1.0;
    gMoveDistance[2] = 0.25;
    applyTypedMove();
    EXPECT_DOUBLE_EQ(a->pos[0], 2.5);
    EXPECT_DOUBLE_EQ(a->pos[1], -1.0);
    EXPECT_DOUBLE_EQ(a->pos[2], 0.25);
    EXPECT_DOUBLE_EQ(cCopy->pos[0], 3.5);
    EXPECT_DOUBLE_EQ(cCopy->pos[1], 0.0);
    EXPECT_DOUBLE_EQ(c->pos[0], 1.0); // the right square's node did not move
    EXPECT_DOUBLE_EQ(e->pos[0], 2.0);
    gMoveDistance[0] = 0.5;
    gMoveDistance[1] = gMoveDistance[2] = 0.0;
    applyTypedMove();
    EXPECT_DOUBLE_EQ(a->pos[0], 0.5);
    EXPECT_DOUBLE_EQ(a->pos[1], 0.0);
    gMoveDistance[0] = 0.0;
    applyTypedMove();
    EXPECT_DOUBLE_EQ(a->pos[0], 0.0);
    EXPECT_DOUBLE_EQ(cCopy->pos[0], 1.0);
    EXPECT_DOUBLE_EQ(cCopy->pos[2], 0.0);
}

// Typed angles turn the moving nodes about the middle of their box: each node against the
// row vector (p - centre) times Rx(30) Ry(20) Rz(45), the matrices written out here.
TEST_F(MeshTransformTest, TypedRotationTurnsAboutTheBoxCentre)
{
    twoSquares(2.0);
    a->pos[2] = 1.0; // a box with depth: z from 1 to 2
    ASSERT_TRUE(enter(kEditModeRotateMesh));
    const double centre[3] = {0.5, 0.5, 1.5}; // the left square's box
    double x = 30 * kDegree, y = 20 * kDegree, z = 45 * kDegree;
    double rx[3][3] = {{1, 0, 0}, {0, std::cos(x), std::sin(x)}, {0, -std::sin(x), std::cos(x)}};
    double ry[3][3] = {{std::cos(y), 0, -std::sin(y)}, {0, 1, 0}, {std::sin(y), 0, std::cos(y)}};
    double rz[3][3] = {{std::cos(z), std::sin(z), 0}, {-std::sin(z), std::cos(z), 0}, {0, 0, 1}};
    double rxy[3][3] = {}, r[3][3] = {};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            for (int k = 0; k < 3; k++)
                rxy[i][j] += rx[i][k] * ry[k][j];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            for (int k = 0; k < 3; k++)
                r[i][j] += rxy[i][k] * rz[k][j];
    const double origins[2][3] = {{0, 0, 1}, {0, 1, 2}}; // nodes a and d
    NodeRecord* nodes[2] = {a, d};
    gObjectAngles[0] = 30;
    gObjectAngles[1] = 20;
    gObjectAngles[2] = 45;
    applyTypedRotation();
    for (int n = 0; n < 2; n++)
        for (int col = 0; col < 3; col++) {
            double expected = centre[col];
            for (int row = 0; row < 3; row++)
                expected += (origins[n][row] - centre[row]) * r[row][col];
            EXPECT_NEAR(nodes[n]->pos[col], expected, 1e-6) << "node " << n << " axis " << col;
        }
    EXPECT_DOUBLE_EQ(e->pos[0], 2.0); // the right square stays
    // A quarter turn about z alone replaces the first rotation: (x, y) - c becomes
    // (-(y - cy), x - cx).
    gObjectAngles[0] = gObjectAngles[1] = 0;
    gObjectAngles[2] = 90;
    applyTypedRotation();
    EXPECT_NEAR(a->pos[0], 0.5 + 0.5, 1e-6);
    EXPECT_NEAR(a->pos[1], 0.5 - 0.5, 1e-6);
    EXPECT_NEAR(d->pos[0], 0.5 - 0.5, 1e-6);
    EXPECT_NEAR(d->pos[1], 0.5 - 0.5, 1e-6);
    EXPECT_NEAR(a->pos[2], 1.0, 1e-12);
}

// Typed factors scale each axis about the box centre.
TEST_F(MeshTransformTest, TypedResizeScalesAboutTheBoxCentre)
{
    twoSquares();
    ASSERT_TRUE(enter(kEditModeResizeMesh));
    EXPECT_DOUBLE_EQ(gObjectScales[0], 1.0);
    NodeRecord* cCopy = gNodeTable[7];
    gObjectScales[0] = 3.0;
    gObjectScales[1] = 0.5;
    gObjectScales[2] = 1.0;
    applyTypedResize();
    // centre (0.5, 0.5): x -> (x - 0.5) 3 + 0.5, y -> (y - 0.5) 0.5 + 0.5
    EXPECT_DOUBLE_EQ(a->pos[0], -1.0);
    EXPECT_DOUBLE_EQ(a->pos[1], 0.25);
    EXPECT_DOUBLE_EQ(cCopy->pos[0], 2.0);
    EXPECT_DOUBLE_EQ(cCopy->pos[1], 0.75);
    EXPECT_DOUBLE_EQ(c->pos[0], 1.0);
    // A second typed scale is taken from the saved positions, not from the scaled ones.
    gObjectScales[0] = 2.0;
    gObjectScales[1] = 1.0;
    applyTypedResize();
    EXPECT_DOUBLE_EQ(a->pos[0], -0.5);
    EXPECT_DOUBLE_EQ(a->pos[1], 0.0);
}

// In a volume model the face a selected volume shares with an unselected one is copied for
// the selected volume, whose nodes on it are copied too; the other volume keeps its face
// and its nodes.
TEST_F(MeshTransformTest, SharedVolumeFaceAndItsNodesAreCopied)
{
    gGeometricKind = kGeometricKindVolume;
    NodeRecord* n[8];
    for (int k = 0; k < 4; k++) {
        n[k] = fixture::addNode(k % 2, k / 2, 0);
        n[k + 4] = fixture::addNode(k % 2, k / 2, 1);
    }
    NodeRecord* m[4];
    for (int k = 0; k < 4; k++)
        m[k] = fixture::addNode(k % 2, k / 2, -1);
    SurfaceMeshRecord* top = addQuad(n[4], n[5], n[7], n[6]);
    SurfaceMeshRecord* shared = addQuad(n[0], n[1], n[3], n[2]);
    SurfaceMeshRecord* bottom = addQuad(m[0], m[1], m[3], m[2]);
    VolumeMeshRecord* upper = addVolume({top, shared});
    VolumeMeshRecord* lower = addVolume({shared, bottom});
    upper->selected = upper->wasSelected = 1;
    int surfaces = gSurfaceMeshCount;
    ASSERT_TRUE(enter(kEditModeMoveMesh));
    ASSERT_EQ(gSurfaceMeshCount, surfaces + 1);
    SurfaceMeshRecord* copy = gSurfaceMeshTable[surfaces];
    EXPECT_EQ(upper->surfaces[1], copy);
    EXPECT_EQ(upper->surfaces[0], top);
    EXPECT_EQ(lower->surfaces[0], shared);
    EXPECT_EQ(copy->owningVolume, upper);
    EXPECT_NE(copy->elements[0], shared->elements[0]);
    EXPECT_EQ(gNodeCount, 16); // the four nodes of the shared face, copied
    for (int k = 0; k < 4; k++) {
        EXPECT_FALSE(meshUses(copy, n[k]));
        EXPECT_TRUE(meshUses(shared, n[k]));
    }
    gMoveDistance[2] = 5.0;
    applyTypedMove();
    EXPECT_DOUBLE_EQ(n[0]->pos[2], 0.0); // the lower volume's face stays
    EXPECT_DOUBLE_EQ(copy->nodes[0]->pos[2], 5.0);
    EXPECT_DOUBLE_EQ(n[4]->pos[2], 6.0);
    endEditMode();
    EXPECT_EQ(gMoveActive, 0);
    EXPECT_EQ(gMovingNodeOrigins, nullptr);
    // The shown surface meshes follow the shown volumes: the copy and the three others.
    EXPECT_EQ(copy->visible, 1);
    EXPECT_EQ(shared->visible, 1);
}

// In a multi-stage model the stage's surface mesh list follows its volume meshes after the
// detaching: the shared face (now the lower volume's alone) leaves it, the copy joins it
// at the end, the others keep their order.
TEST_F(MeshTransformTest, StageListsFollowTheDetachedFaces)
{
    gGeometricKind = kGeometricKindVolume;
    NodeRecord* n[8];
    for (int k = 0; k < 8; k++)
        n[k] = fixture::addNode(k % 2, (k / 2) % 2, k / 4);
    SurfaceMeshRecord* top = addQuad(n[4], n[5], n[7], n[6]);
    SurfaceMeshRecord* shared = addQuad(n[0], n[1], n[3], n[2]);
    SurfaceMeshRecord* loose = addQuad(n[0], n[4], n[6], n[2]);
    VolumeMeshRecord* upper = addVolume({top, shared});
    addVolume({shared});
    upper->selected = upper->wasSelected = 1;
    StageRecord* stage = (StageRecord*)allocZeroedArray(1, sizeof(StageRecord));
    stage->volumeMeshes = (VolumeMeshRecord**)allocZeroedArray(1, sizeof(VolumeMeshRecord*));
    stage->volumeMeshes[0] = upper;
    stage->volumeMeshCount = stage->volumeMeshCapacity = 1;
    stage->surfaceMeshes = (SurfaceMeshRecord**)allocZeroedArray(3, sizeof(SurfaceMeshRecord*));
    stage->surfaceMeshes[0] = loose;
    stage->surfaceMeshes[1] = shared;
    stage->surfaceMeshes[2] = top;
    stage->surfaceMeshCount = stage->surfaceMeshCapacity = 3;
    gStageTable[0] = stage;
    gStageCount = 1;
    gMultiStageOn = 1;
    ASSERT_TRUE(enter(kEditModeMoveMesh));
    ASSERT_EQ(stage->surfaceMeshCount, 2);
    EXPECT_EQ(stage->surfaceMeshes[0], top);
    EXPECT_EQ(stage->surfaceMeshes[1], upper->surfaces[1]);
    EXPECT_NE(upper->surfaces[1], shared);
}

// In a line-element model the selected curves move: the node a selected curve shares with
// an unselected one is copied for it, in its node list and its line element.
TEST_F(MeshTransformTest, LineModelMovesTheSelectedCurves)
{
    gGeometricKind = kGeometricKindLine;
    NodeRecord* start = fixture::addNode(0, 0);
    NodeRecord* joint = fixture::addNode(1, 0);
    NodeRecord* end = fixture::addNode(2, 0);
    CurveRecord* moving = fixture::addLineChain({start, joint});
    CurveRecord* staying = fixture::addLineChain({joint, end});
    moving->selected = 1;
    ASSERT_TRUE(enter(kEditModeMoveMesh));
    ASSERT_EQ(gNodeCount, 4);
    NodeRecord* copy = gNodeTable[3];
    EXPECT_EQ(moving->nodes[moving->nodeCount - 1], copy);
    EXPECT_EQ(moving->elements[0]->nodes[1], copy);
    EXPECT_EQ(staying->nodes[0], joint);
    gMoveDistance[1] = 3.0;
    applyTypedMove();
    EXPECT_DOUBLE_EQ(start->pos[1], 3.0);
    EXPECT_DOUBLE_EQ(copy->pos[1], 3.0);
    EXPECT_DOUBLE_EQ(joint->pos[1], 0.0);
}

// The box around a flat selection is widened to 2e-6 in z; its centre is the selection's
// middle; in the plain top view the z edges are seen end-on and not shown, and a point
// near the lower x edge picks that edge.
TEST_F(MeshTransformTest, ClipBoxAroundTheSelection)
{
    twoSquares();
    resetViewToDefault();
    applyZoom2dToViewMatrix();
    buildClipBox(1);
    projectClipBoxCorners();
    markClipBoxEdges();
    EXPECT_DOUBLE_EQ(gClipBoxCentre[0], 0.5);
    EXPECT_DOUBLE_EQ(gClipBoxCentre[1], 0.5);
    EXPECT_NEAR(gClipBoxCornerRecords[0].model[2] - gClipBoxCornerRecords[4].model[2], 2e-6, 1e-12);
    int shownAlongZ = 0, shown = 0;
    for (const ClipBoxEdge& edge : gClipBoxEdgeRecords) {
        shown += edge.shown;
        if (edge.axis == 2)
            shownAlongZ += edge.shown;
    }
    EXPECT_EQ(shownAlongZ, 0);
    EXPECT_EQ(shown, 4); // one outline, each side once
    // The lower x edge (y = 0) seen from above: a point 3 pixels off its middle picks it.
    double lowMiddle[3] = {0.5, 0.0, 0.0};
    int32_t pixel[2];
    projectPointToWindow(lowMiddle, pixel);
    PackedPoint near;
    makePackedPoint(pixel[0], pixel[1] + 3, &near);
    int edge = findClipBoxEdgeAtCursor(near);
    ASSERT_GE(edge, 0);
    EXPECT_EQ(gClipBoxEdgeRecords[edge].axis, 0);
    PackedPoint far;
    makePackedPoint(pixel[0], pixel[1] + 40, &far);
    EXPECT_EQ(findClipBoxEdgeAtCursor(far), -1);
}

} // namespace
