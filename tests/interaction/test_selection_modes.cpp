// The selection modes driven as the user drives them, press by press through the edit-mode
// machine: clicks (plain and with Shift), rubber-band boxes dragged down (objects wholly
// inside) and up (objects crossing too), typed numbers with their notices, Select All,
// Undo and Redo, the Select menu's surface filters and the Ctrl filter of shared surfaces,
// and the number steps; what is selected, the palette numbers and the highlight pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mode_input.h"
#include "core/defaults.h"
#include "core/objects.h"
#include "core/memory.h"
#include "core/tables.h"
#include "interaction/curve_selection.h"
#include "interaction/edit_mode.h"
#include "interaction/element_selection.h"
#include "interaction/mesh_selection.h"
#include "interaction/node_selection.h"
#include "interaction/selection_state.h"
#include "model/mesh_objects.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/message.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "app/hover_picking.h"
#include "shell/message_pump.h"
#include "support/main_view_fixture.h"
#include "view/view_state.h"
#include "view/drawing_primitives.h"
#include "../model/model_fixture.h"

namespace {

const uint32_t kHighlightBlue = 0x3F3FFF; // the 1-pixel selection pen (63, 63, 255)

void clickAt(int32_t x, int32_t y)
{
    pressInView({{x, y}});
}

// A box from one corner to the other (the second corner below the first: dragged down).
void dragBox(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    pressInView({{x0, y0}, {(x0 + x1) / 2, (y0 + y1) / 2}, {x1, y1}});
}

// A finished surface mesh of the elements with its node and edge lists (each edge once).
SurfaceMeshRecord* addMeshWithEdges(std::initializer_list<ElementRecord*> elements)
{
    SurfaceMeshRecord* mesh = fixture::addSurfaceMesh(elements);
    std::vector<std::pair<NodeRecord*, NodeRecord*>> edges;
    for (ElementRecord* element : elements)
        for (int k = 0; k < element->nodeCount; k++) {
            NodeRecord* a = element->nodes[k];
            NodeRecord* b = element->nodes[(k + 1) % element->nodeCount];
            bool listed = false;
            for (const auto& e : edges)
                listed = listed || (e.first == a && e.second == b) || (e.first == b && e.second == a);
            if (!listed)
                edges.push_back({a, b});
        }
    mesh->edges = (MeshEdge**)allocZeroedArray((int)edges.size(), sizeof(MeshEdge*));
    mesh->edgeCount = (int32_t)edges.size();
    for (size_t e = 0; e < edges.size(); e++) {
        mesh->edges[e] = (MeshEdge*)allocZeroedArray(1, sizeof(MeshEdge));
        mesh->edges[e]->node1 = edges[e].first;
        mesh->edges[e]->node2 = edges[e].second;
    }
    return mesh;
}

// A shown volume mesh bounded by the surface meshes, appended to its table.
VolumeMeshRecord* addVolume(std::initializer_list<SurfaceMeshRecord*> surfaces)
{
    VolumeMeshRecord* volume = newVolumeMeshRecord();
    resetVolumeMeshFlags(volume);
    volume->surfaces = (SurfaceMeshRecord**)allocZeroedArray((int)surfaces.size(), sizeof(SurfaceMeshRecord*));
    for (SurfaceMeshRecord* s : surfaces)
        volume->surfaces[volume->surfaceCount++] = s;
    growVolumeMeshTable(gVolumeMeshCount);
    gVolumeMeshTable[gVolumeMeshCount++] = volume;
    return volume;
}

// Appends the element to the element table.
void addToElementTable(ElementRecord* element)
{
    gElementTable = (ElementRecord**)reallocArray(gElementTable, gElementCount + 1, sizeof(ElementRecord*));
    gElementTable[gElementCount++] = element;
}

// A 400 x 300 main view at 10 pixels per unit with model (0, 0) at pixel (100, 200):
// model (x, y) is drawn at (100 + 10 x, 200 - 10 y). It holds two quadrilaterals of one
// surface mesh, left (0..5 x 0..5) and right (5..10 x 0..5), listed in the element table
// right first, two line curves of one line element each, A from (15, 0) to (25, 0) and B
// from (15, 10) to (25, 10), and a node that belongs to nothing.
class SelectionModeTest : public MainViewTest {
protected:
    void SetUp() override
    {
        setUpMainView(400, 300);
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
        gGeometricKind = 0;
        gZoomScale2d = 10.0;
        applyZoom2dToViewMatrix();
        gPanOffsetSlot[0] = 100.0;
        gPanOffsetSlot[1] = 200.0;
        gDrawTarget = 1;
        gSelectedLineThickness = 1;
        for (int i = 0; i < 6; i++)
            n[i] = fixture::addNode(5.0 * (i % 3), 5.0 * (i / 3));
        left = fixture::makeFace({n[0], n[1], n[4], n[3]});
        right = fixture::makeFace({n[1], n[2], n[5], n[4]});
        mesh = addMeshWithEdges({left, right});
        addToElementTable(right);
        addToElementTable(left);
        curveA = fixture::addLineChain({fixture::addNode(15, 0), fixture::addNode(25, 0)});
        curveB = fixture::addLineChain({fixture::addNode(15, 10), fixture::addNode(25, 10)});
        loose = fixture::addNode(30, 5);
        redrawModelView(-1, 1, 1);
        projectMarkedNodes();
    }

    void TearDown() override
    {
        endEditMode();
        MainViewTest::TearDown();
    }

    static bool isBlue(int32_t x, int32_t y) { return viewPixel(x, y) == kHighlightBlue; }

    // Indices of the selected nodes.
    static std::vector<int> selectedNodes()
    {
        std::vector<int> list;
        for (int i = 0; i < gNodeCount; i++)
            if (gNodeTable[i]->mark2 == 1)
                list.push_back(i);
        return list;
    }

    NodeRecord* n[6] = {};
    ElementRecord *left = nullptr, *right = nullptr;
    SurfaceMeshRecord* mesh = nullptr;
    CurveRecord *curveA = nullptr, *curveB = nullptr;
    NodeRecord* loose = nullptr;
};

// ---- Nodes --------------------------------------------------------------------------------

TEST_F(SelectionModeTest, NodeClicksShiftClicksAndEmptySpace)
{
    ASSERT_EQ(setEditMode(10), 1);
    EXPECT_EQ(gSelectionState, 5);
    clickAt(151, 151); // node 4 at (150, 150)
    EXPECT_EQ(selectedNodes(), std::vector<int>{4});
    EXPECT_EQ(gTypedObjectNumber, 5);
    EXPECT_EQ(gUndoAvailable, 1);
    EXPECT_EQ(gLastOperationCode, 10);
    EXPECT_TRUE(isBlue(148, 148)); // its 5 x 5 marker
    EXPECT_TRUE(isBlue(152, 152));
    holdShift(true);
    clickAt(150, 199); // node 1 added
    EXPECT_EQ(selectedNodes(), (std::vector<int>{1, 4}));
    EXPECT_EQ(gTypedObjectNumber, 0); // two selected: no single number
    clickAt(151, 150); // Shift on a selected node unselects it
    EXPECT_EQ(selectedNodes(), std::vector<int>{1});
    holdShift(false);
    EXPECT_FALSE(isBlue(148, 148));
    clickAt(251, 201); // the first node of curve A
    EXPECT_EQ(selectedNodes(), std::vector<int>{6});
    clickAt(150, 199);
    clickAt(300, 280); // empty space clears
    EXPECT_TRUE(selectedNodes().empty());
    EXPECT_EQ(gUndoAvailable, 0);
}

TEST_F(SelectionModeTest, NodeBoxTypedNumberUndoRedoAndEnd)
{
    ASSERT_EQ(setEditMode(10), 1);
    dragBox(90, 140, 160, 210); // nodes 0, 1, 3, 4 inside
    EXPECT_EQ(selectedNodes(), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_TRUE(isBlue(98, 198));
    EXPECT_FALSE(isBlue(198, 198));
    // Undo unselects and remembers, Redo brings exactly those back.
    undoNodeSelection();
    EXPECT_TRUE(selectedNodes().empty());
    redoNodeSelection();
    EXPECT_EQ(selectedNodes(), (std::vector<int>{0, 1, 3, 4}));
    // A typed number starts a new selection; out of range gives the notice.
    selectNodeByNumber(3);
    EXPECT_EQ(selectedNodes(), std::vector<int>{2});
    EXPECT_EQ(gTypedObjectNumber, 3);
    for (int32_t bad : {0, -2, gNodeCount + 1}) {
        selectNodeByNumber(bad);
        EXPECT_TRUE(selectedNodes().empty()) << bad;
        EXPECT_EQ(gTypedObjectNumber, 0) << bad;
    }
    EXPECT_EQ(notices(), std::vector<std::string>(3, "Invalid node number!"));
    selectNodeByNumber(loose->index + 1); // a node of nothing shown is not selected
    EXPECT_TRUE(selectedNodes().empty());
    EXPECT_EQ(notices().size(), 3u);
    // Select All with Shift held inverts the selection.
    selectNodeByNumber(1);
    holdShift(true);
    selectAllInCurrentMode();
    holdShift(false);
    EXPECT_EQ(selectedNodes(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Leaving the mode drops the selection.
    endEditMode();
    EXPECT_TRUE(selectedNodes().empty());
    EXPECT_EQ(gEditMode, 0);
}

// ---- Curves -------------------------------------------------------------------------------

TEST_F(SelectionModeTest, CurveClickBoxesAndEmptySpace)
{
    ASSERT_EQ(setEditMode(11), 1);
    EXPECT_EQ(gSelectionState, 1);
    clickAt(300, 201);
    EXPECT_EQ(curveA->selected, 1);
    EXPECT_EQ(curveB->selected, 0);
    EXPECT_EQ(gTypedObjectNumber, 1);
    EXPECT_TRUE(isBlue(300, 200));
    EXPECT_FALSE(isBlue(300, 100));
    clickAt(300, 250);
    EXPECT_EQ(curveA->selected, 0);
    EXPECT_FALSE(isBlue(300, 200));
    struct Case {
        int32_t x0, y0, x1, y1;
        uint8_t a, b;
    };
    const Case cases[] = {
        {240, 190, 360, 210, 1, 0}, // down, A wholly inside
        {280, 190, 320, 210, 0, 0}, // down, A only crosses it
        {320, 210, 280, 190, 1, 0}, // up, A crosses it
        {320, 210, 280, 90, 1, 1},  // up over both
        {240, 90, 360, 210, 1, 1},  // down round both
        {300, 197, 302, 199, 1, 0}, // under 6 pixels: a click on A where it ends
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x0 << "," << k.y0 << " -> " << k.x1 << "," << k.y1);
        dragBox(k.x0, k.y0, k.x1, k.y1);
        EXPECT_EQ(curveA->selected, k.a);
        EXPECT_EQ(curveB->selected, k.b);
        EXPECT_EQ(isBlue(300, 200), k.a == 1);
    }
}

TEST_F(SelectionModeTest, CurveOrderTypedNumbersShiftAndRedo)
{
    ASSERT_EQ(setEditMode(11), 1);
    clickAt(300, 101); // B first
    holdShift(true);
    clickAt(300, 201); // then A
    holdShift(false);
    collectSelectedCurvesInOrder();
    ASSERT_EQ(gCollectedCurveCount, 2);
    EXPECT_EQ(gCurveWorkList[0], curveB);
    EXPECT_EQ(gCurveWorkList[1], curveA);
    // A Shift click unselects A; Redo selects it again.
    holdShift(true);
    clickAt(300, 201);
    holdShift(false);
    EXPECT_EQ(curveA->selected, 0);
    redoCurveSelection();
    EXPECT_EQ(curveA->selected, 1);
    // Undo unselects both and Redo brings both back.
    undoCurveSelection();
    EXPECT_EQ(curveA->selected + curveB->selected, 0);
    redoCurveSelection();
    EXPECT_EQ(curveA->selected + curveB->selected, 2);
    // A typed number: silently nothing outside 1 to the curve count.
    selectCurveByNumber(2);
    EXPECT_EQ(curveB->selected, 1);
    EXPECT_EQ(curveA->selected, 0);
    EXPECT_EQ(gTypedObjectNumber, 2);
    selectCurveByNumber(7);
    EXPECT_EQ(curveB->selected, 0);
    EXPECT_EQ(gTypedObjectNumber, 0);
    EXPECT_TRUE(notices().empty());
    endEditMode();
    EXPECT_EQ(curveA->selected + curveB->selected, 0);
}

// ---- Elements -----------------------------------------------------------------------------

TEST_F(SelectionModeTest, ElementClicksBoxesAndTheTwoPaletteNumbers)
{
    ASSERT_EQ(setEditMode(17), 1);
    EXPECT_EQ(gSelectionState, 12);
    EXPECT_EQ(right->indexWord, 0); // renumbered from the element table
    EXPECT_EQ(left->indexWord, 1);
    clickAt(175, 175); // inside the right quadrilateral
    EXPECT_EQ(right->selected, 1);
    EXPECT_EQ(left->selected, 0);
    EXPECT_EQ(gPickedElementNumbers[0], 2); // second of its kind
    EXPECT_EQ(gPickedElementNumbers[1], 1); // first in the element table
    EXPECT_TRUE(isBlue(200, 175));          // its right side
    EXPECT_FALSE(isBlue(100, 175));         // the left one's left side
    holdShift(true);
    clickAt(125, 175);
    holdShift(false);
    EXPECT_EQ(left->selected, 1);
    // Two selected: no number within the kind, the later one's table number.
    EXPECT_EQ(gPickedElementNumbers[0], 0);
    EXPECT_EQ(gPickedElementNumbers[1], 1);
    clickAt(300, 280); // empty space: cleared, the selection kept in wasSelected
    EXPECT_EQ(left->selected + right->selected, 0);
    EXPECT_EQ(left->wasSelected + right->wasSelected, 2);
    restoreElementSelection(); // what other commands use to bring it back
    EXPECT_EQ(left->selected + right->selected, 2);
    clickAt(300, 280);
    dragBox(95, 145, 155, 205); // down round the left one
    EXPECT_EQ(left->selected, 1);
    EXPECT_EQ(right->selected, 0);
    dragBox(160, 185, 140, 165); // up across the shared side
    EXPECT_EQ(left->selected + right->selected, 2);
    endEditMode();
    EXPECT_EQ(left->selected + right->selected, 0);
}

TEST_F(SelectionModeTest, ElementNumbersWithinTheKindAndInTheTable)
{
    ASSERT_EQ(setEditMode(17), 1);
    selectElementByNumber(1); // the first of its kind: the left one
    EXPECT_EQ(left->selected, 1);
    EXPECT_EQ(right->selected, 0);
    gEnteredFieldIndex = 1; // typed into the second field: a table number
    selectElementByNumber(1);
    EXPECT_EQ(right->selected, 1);
    EXPECT_EQ(left->selected, 0);
    gEnteredFieldIndex = 0;
    selectElementByNumber(0); // nothing at all, no notice
    EXPECT_TRUE(notices().empty());
    for (int32_t bad : {-1, 3}) {
        selectElementByNumber(bad);
        EXPECT_EQ(gPickedElementNumbers[0], 0);
    }
    EXPECT_EQ(notices(), std::vector<std::string>(2, "Invalid element number!"));
    // Select All takes every surface element.
    selectAllInCurrentMode();
    EXPECT_EQ(left->selected + right->selected, 2);
}

TEST_F(SelectionModeTest, LineModelClickOnACurveWithoutElementsGivesTheNotice)
{
    gGeometricKind = 1;
    curveA->elementCount = 0; // divided into nodes, without line elements
    enterElementSelectMode();
    ASSERT_EQ(gEditMode, 16);
    EXPECT_EQ(gSelectionState, 11);
    clickAt(300, 201);
    EXPECT_EQ(notices(),
              std::vector<std::string>{"No element on this curve.  Divide the curve to create elements."});
    clickAt(300, 280); // empty space: no notice
    EXPECT_EQ(notices().size(), 1u);
}

TEST_F(SelectionModeTest, HalfOfAQuadraticEdgeBringsTheOtherHalf)
{
    // A chain of two line elements a-m, m-b along a side of a 6-node face.
    NodeRecord* a = fixture::addNode(0, 20);
    NodeRecord* m = fixture::addNode(5, 20);
    NodeRecord* b = fixture::addNode(10, 20);
    NodeRecord* top = fixture::addNode(5, 25);
    NodeRecord* t1 = fixture::addNode(7.5, 22.5);
    NodeRecord* t2 = fixture::addNode(2.5, 22.5);
    addMeshWithEdges({fixture::makeFace({a, m, b, t1, top, t2})});
    CurveRecord* chain = fixture::addLineChain({a, m, b});
    ElementRecord* first = newElementRecord(2, kElementKindLine);
    first->nodes[0] = a;
    first->nodes[1] = m;
    ElementRecord* second = newElementRecord(2, kElementKindLine);
    second->nodes[0] = m;
    second->nodes[1] = b;
    for (CurveRecord* segment = chain; segment; segment = segment->next) { // their own go
        for (int i = 0; i < segment->elementCount; i++)
            freeElementRecord(segment->elements[i]);
        freeBlock(segment->elements);
    }
    chain->elements = (ElementRecord**)allocZeroedArray(1, sizeof(ElementRecord*));
    chain->elements[0] = first;
    chain->elementCount = 1;
    chain->next->elements = (ElementRecord**)allocZeroedArray(1, sizeof(ElementRecord*));
    chain->next->elements[0] = second;
    chain->next->elementCount = 1;
    EXPECT_EQ(findQuadraticEdgePartner(first), second); // place 0 pairs with place 1
    EXPECT_EQ(findQuadraticEdgePartner(second), first);
    EXPECT_EQ(findQuadraticEdgePartner(right), nullptr); // not on a quadratic face
    // A click on the second half in the line element mode takes both halves.
    ASSERT_EQ(setEditMode(16), 1);
    redrawModelView(-1, 1, 1);
    clickAt(175, 0); // model (7.5, 20)
    EXPECT_EQ(second->selected, 1);
    EXPECT_EQ(first->selected, 1);
}

// ---- Surface and volume meshes --------------------------------------------------------------

// Over the mesh of the base model: a front surface F at z = 1 over the left square, lying
// in one volume, a back surface S at z = 0 over both squares, between two volumes, and T,
// a twin of F (same nodes), hidden.
class MeshSelectionTest : public SelectionModeTest {
protected:
    void SetUp() override
    {
        SelectionModeTest::SetUp();
        back = mesh; // S: both squares, z = 0
        NodeRecord* f[4] = {fixture::addNode(0, 0, 1), fixture::addNode(5, 0, 1), fixture::addNode(5, 5, 1),
                            fixture::addNode(0, 5, 1)};
        front = addMeshWithEdges({fixture::makeFace({f[0], f[1], f[2], f[3]})});
        twin = addMeshWithEdges({fixture::makeFace({f[0], f[1], f[2], f[3]})});
        twin->visible = 0;
        first = addVolume({front, back});
        second = addVolume({back});
        redrawModelView(-1, 1, 1);
        projectMarkedNodes();
    }

    void TearDown() override
    {
        gOuterSurfaceOnly = gIntraSurfaceOnly = 0;
        SelectionModeTest::TearDown();
    }

    SurfaceMeshRecord *back = nullptr, *front = nullptr, *twin = nullptr;
    VolumeMeshRecord *first = nullptr, *second = nullptr;
};

TEST_F(MeshSelectionTest, SurfaceClicksUnderEachSelectOption)
{
    ASSERT_EQ(setEditMode(14), 1);
    EXPECT_EQ(gSelectionState, 2);
    struct Case {
        int16_t option;     // Select menu item
        int32_t x;          // click at (x, 175)
        SurfaceMeshRecord* taken;
    };
    const Case cases[] = {
        {1, 125, front}, // the nearer face
        {1, 175, back},
        {3, 125, back},  // Intra Surface Only reaches the surface behind
        {2, 125, front},
        {2, 175, back},  // Outer Surface Only finds nothing there: the plain pick takes it
        {3, 300, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "option " << k.option << " x " << k.x);
        setSurfaceSelectOption(k.option);
        clickAt(k.x, 175);
        EXPECT_EQ(front->selected, k.taken == front ? 1 : 0);
        EXPECT_EQ(back->selected, k.taken == back ? 1 : 0);
        int number = k.taken == back ? 1 : (k.taken == front ? 2 : 0);
        EXPECT_EQ(gTypedObjectNumber, number);
        EXPECT_EQ(gObjectsSelected, k.taken ? 1 : 0);
    }
}

TEST_F(MeshSelectionTest, SurfaceHighlightBoxesNumbersAndTheCtrlFilter)
{
    ASSERT_EQ(setEditMode(14), 1);
    clickAt(175, 175);
    EXPECT_TRUE(isBlue(200, 175)); // the back surface's right side
    EXPECT_TRUE(isBlue(150, 190)); // its inner edge
    dragBox(95, 145, 155, 205);    // down round the left square: the front one only fits
    EXPECT_EQ(front->selected, 1);
    EXPECT_EQ(back->selected, 0);
    // The hidden twin keeps a selection through a plain click.
    twin->selected = 1;
    clickAt(175, 175);
    EXPECT_EQ(twin->selected, 1);
    EXPECT_EQ(twin->savedSelected, 0);
    // Typed numbers: 0 and past the table give the notice.
    selectSurfaceMeshByNumber(2);
    EXPECT_EQ(front->selected, 1);
    selectSurfaceMeshByNumber(0);
    selectSurfaceMeshByNumber(4);
    EXPECT_EQ(notices(), std::vector<std::string>(2, "Invalid surface number!"));
    EXPECT_EQ(front->selected, 0);
    EXPECT_EQ(gTypedObjectNumber, 3); // the hidden twin is still the one selected
    // Ctrl: the surface between two volumes and coincident twins leave the selection.
    front->selected = back->selected = twin->selected = 1;
    dropSharedSurfacesFromSelection();
    EXPECT_EQ(back->selected, 0);
    EXPECT_EQ(front->selected, 0);
    EXPECT_EQ(twin->selected, 0);
    front->selected = 1;
    dropSharedSurfacesFromSelection();
    EXPECT_EQ(front->selected, 1); // alone it bounds one volume and has no twin selected
    // Select All with Shift inverts every mesh's selection.
    holdShift(true);
    selectAllInCurrentMode();
    holdShift(false);
    EXPECT_EQ(front->selected, 0);
    EXPECT_EQ(back->selected, 1);
    EXPECT_EQ(twin->selected, 1);
}

TEST_F(MeshSelectionTest, VolumeClickTakesTheFirstShownVolumeOfTheSurface)
{
    ASSERT_EQ(setEditMode(15), 1);
    EXPECT_EQ(gSelectionState, 3);
    clickAt(175, 175); // the back surface: listed by both volumes
    EXPECT_EQ(first->selected, 1);
    EXPECT_EQ(second->selected, 0);
    EXPECT_EQ(gTypedObjectNumber, 1);
    EXPECT_TRUE(isBlue(200, 175));
    first->visible = 0; // hidden: the second volume is the first shown one
    first->selected = 0;
    clickAt(175, 175);
    EXPECT_EQ(second->selected, 1);
    EXPECT_EQ(gTypedObjectNumber, 2);
    selectVolumeMeshByNumber(3);
    EXPECT_EQ(notices(), std::vector<std::string>{"Invalid volume number!"});
    endEditMode();
    EXPECT_EQ(second->selected, 0);
}

TEST_F(MeshSelectionTest, VolumeElementsThroughTheFacesOfTheirSurfaces)
{
    // Two bricks behind the back surface, each on one of its squares, in a third volume.
    NodeRecord* deep[6];
    for (int i = 0; i < 6; i++)
        deep[i] = fixture::addNode(5.0 * (i % 3), 5.0 * (i / 3), -5);
    ElementRecord* brick[2];
    for (int b = 0; b < 2; b++) {
        brick[b] = newElementRecord(8, kElementKindSolid);
        NodeRecord* corners[8] = {n[b], n[b + 1], n[b + 4], n[b + 3], deep[b], deep[b + 1], deep[b + 4], deep[b + 3]};
        for (int k = 0; k < 8; k++)
            brick[b]->nodes[k] = corners[k];
    }
    VolumeMeshRecord* bricks = addVolume({back});
    bricks->elements = (ElementRecord**)allocZeroedArray(2, sizeof(ElementRecord*));
    bricks->elements[0] = brick[0];
    bricks->elements[1] = brick[1];
    bricks->elementCount = 2;
    ASSERT_EQ(setEditMode(18), 1);
    EXPECT_EQ(gSelectionState, 13);
    clickAt(175, 175); // the right square of the back surface: the last volume listing it decides
    EXPECT_EQ(brick[1]->selected, 1);
    EXPECT_EQ(brick[0]->selected, 0);
    EXPECT_EQ(gPickedElementNumbers[0], 2);
    EXPECT_EQ(gPickedElementNumbers[1], 0); // not in the element table
    EXPECT_TRUE(isBlue(200, 175));
    dragBox(95, 145, 155, 205); // down round the left brick (its back face lies behind)
    EXPECT_EQ(brick[0]->selected, 1);
    EXPECT_EQ(brick[1]->selected, 0);
}

TEST_F(MeshSelectionTest, HoverMarksTheMeshUnderTheCursor)
{
    gMarkObjectUnderCursor = 1;
    PackedPoint inside = 0, outside = 0;
    makePackedPoint(175, 175, &inside);
    makePackedPoint(300, 280, &outside);
    ASSERT_EQ(setEditMode(14), 1);
    EXPECT_EQ(hoverPickUnderCursor(inside, 1), 1);
    EXPECT_EQ(gHoverSurfaceMesh, back);
    EXPECT_EQ(hoverPickUnderCursor(outside, 1), 0);
    EXPECT_EQ(gHoverSurfaceMesh, nullptr);
    ASSERT_EQ(setEditMode(15), 1);
    EXPECT_EQ(hoverPickUnderCursor(inside, 1), 1);
    EXPECT_EQ(gHoverVolumeMesh, first);
    gMarkObjectUnderCursor = 0;
    EXPECT_EQ(hoverPickUnderCursor(inside, 1), 0); // neither marking nor tips: no pick
}

// ---- Number steps -------------------------------------------------------------------------

TEST_F(SelectionModeTest, NumberStepsWrapAndRepeatAfterATurnWithShift)
{
    ASSERT_EQ(setEditMode(10), 1);
    ASSERT_EQ(countObjectsForSelectionMode(), gNodeCount);
    stepToFirstObject();
    EXPECT_EQ(selectedNodes(), std::vector<int>{0});
    stepToPreviousObject(); // from the first to the last
    EXPECT_EQ(gTypedObjectNumber, gNodeCount);
    stepToNextObject(); // from the last to the first
    EXPECT_EQ(gTypedObjectNumber, 1);
    holdShift(true);
    std::vector<int> numbers;
    for (bool forward : {true, true, false, false}) {
        if (forward)
            stepToNextObject();
        else
            stepToPreviousObject();
        numbers.push_back((int)gTypedObjectNumber);
    }
    holdShift(false);
    // Right, Right, Left, Left: 2, 3, 3 again (the turn), then 2; each adds to the selection.
    EXPECT_EQ(numbers, (std::vector<int>{2, 3, 3, 2}));
    stepToLastObject(); // the loose node: nothing to select
    EXPECT_TRUE(selectedNodes().empty());
    EXPECT_EQ(gTypedObjectNumber, gNodeCount);
}

} // namespace
