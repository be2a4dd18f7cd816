// The surface primitive selection mode and the pick of a point on a primitive, driven press
// by press through the edit-mode machine: the subdividing search (parameters of a flat plane
// checked against the plane's own closed form, the nearer of two spheres, a click off every
// primitive), clicks with and without Shift, boxes dragged down and up, typed numbers with
// their notice, Select All, Undo and Redo, and the light blue highlight; then the surface
// selection aid of the volume mesher: the gap of the selected surfaces, the reservation and
// its counts, and the aid's click.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mode_input.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/services.h"
#include "core/tables.h"
#include "geometry/curve_commands.h"
#include "interaction/edit_mode.h"
#include "interaction/object_numbers.h"
#include "interaction/primitive_selection.h"
#include "interaction/selection_state.h"
#include "interaction/surface_selection_aid.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/message.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "shell/message_pump.h"
#include "shell/points_keys.h"
#include "support/main_view_fixture.h"
#include "view/drawing_primitives.h"
#include "view/projection.h"
#include "view/view_state.h"
#include "../model/model_fixture.h"

namespace {

const uint32_t kLightBlue = 0x9F9FFF; // the primitive highlight brush (159, 159, 255)

void clickAt(int32_t x, int32_t y) { pressInView({{x, y}}); }

void dragBox(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    pressInView({{x0, y0}, {(x0 + x1) / 2, (y0 + y1) / 2}, {x1, y1}});
}

// Appends a primitive record to the primitive table.
CurveRecord* appendPrimitive(int16_t type)
{
    CurveRecord* primitive = newCurveRecord();
    primitive->type = type;
    gPrimitiveTable[gPrimitiveCount++] = primitive;
    return primitive;
}

CurveRecord* addSphere(double x, double y, double z, double radius)
{
    CurveRecord* sphere = appendPrimitive(kPrimitiveSphere);
    const double centre[3] = {x, y, z};
    sphere->startPoint = findOrAddPoint(centre);
    sphere->geometry[kPrimRadius1] = radius;
    return sphere;
}

// A flat plane p0 + u (p1 - p0) + v (p2 - p1).
CurveRecord* addPlane(const double p0[3], const double p1[3], const double p2[3])
{
    CurveRecord* plane = appendPrimitive(kPrimitiveFlatPlane);
    plane->points = (double(*)[3])allocZeroedArray(3, sizeof(double[3]));
    plane->pointCount = 3;
    for (int i = 0; i < 3; i++) {
        plane->points[0][i] = p0[i];
        plane->points[1][i] = p1[i];
        plane->points[2][i] = p2[i];
    }
    return plane;
}

// A 400 x 300 main view at 10 pixels per unit with model (0, 0) at pixel (100, 200):
// model (x, y) is drawn at (100 + 10 x, 200 - 10 y).
class PrimitiveSelectionTest : public MainViewTest {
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
    }

    static PackedPoint pixel(int32_t x, int32_t y)
    {
        PackedPoint p;
        makePackedPoint(x, y, &p);
        return p;
    }

    static void pixelOf(double x, double y, double z, int32_t out[2])
    {
        const double p[3] = {x, y, z};
        projectPointToWindow(p, out);
    }

    static std::vector<int> selectedPrimitives()
    {
        std::vector<int> list;
        for (int p = 0; p < gPrimitiveCount; p++)
            if (gPrimitiveTable[p]->selected == 1)
                list.push_back(p);
        return list;
    }

    // Light blue pixels within a radius of a view pixel.
    static int lightBlueNear(const int32_t at[2], int radius = 3)
    {
        int count = 0;
        for (int dy = -radius; dy <= radius; dy++)
            for (int dx = -radius; dx <= radius; dx++)
                count += viewPixel(at[0] + dx, at[1] + dy) == kLightBlue;
        return count;
    }
};

// The parameters found on a flat plane are the plane's own (u, v) of the clicked model
// point, within the search's two-pixel cells; the point is moved onto the surface and a
// second pick at it finds the plane again.
TEST_F(PrimitiveSelectionTest, PlaneHitGivesTheParametersOfTheClickedPoint)
{
    const double p0[3] = {0, 0, 0}, p1[3] = {8, 0, 0}, p2[3] = {8, 6, 0};
    CurveRecord* plane = addPlane(p0, p1, p2);
    struct Case {
        double x, y; // model point clicked
    } cases[] = {{2, 3}, {4, 1.5}, {7.5, 5.5}, {0.5, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        int32_t at[2];
        pixelOf(c.x, c.y, 0, at);
        PackedPoint point = pixel(at[0], at[1]);
        ASSERT_EQ(pickPrimitiveAtPoint(point), plane);
        EXPECT_NEAR(gPickSurfaceParams[0], c.x / 8.0, 0.02); // u along p0 -> p1
        EXPECT_NEAR(gPickSurfaceParams[1], c.y / 6.0, 0.03); // v along p1 -> p2
        EXPECT_LE(std::abs(packedPointFullX(point) - at[0]), 2);
        EXPECT_LE(std::abs(packedPointFullY(point) - at[1]), 2);
        PackedPoint again = point;
        EXPECT_EQ(pickPrimitiveAtPoint(again), plane);
    }
}

// Off every primitive nothing is returned and the point stays; of two overlapping spheres
// the one nearer the viewer wins; a hidden primitive is never hit.
TEST_F(PrimitiveSelectionTest, NearestSphereWinsAndEmptySpaceGivesNone)
{
    CurveRecord* low = addSphere(5, 5, 0, 2);
    CurveRecord* high = addSphere(5.5, 5, 10, 2);
    // Which centre lies nearer the viewer, from the projection itself.
    double lowWindow[3], highWindow[3];
    const double lowCentre[3] = {5, 5, 0}, highCentre[3] = {5.5, 5, 10};
    projectPointToWindowXYZ(lowCentre, lowWindow, 3);
    projectPointToWindowXYZ(highCentre, highWindow, 3);
    CurveRecord* nearer = highWindow[2] > lowWindow[2] ? high : low;
    int32_t at[2];
    pixelOf(5.2, 5, 0, at);
    PackedPoint point = pixel(at[0], at[1]);
    EXPECT_EQ(pickPrimitiveAtPoint(point), nearer);
    PackedPoint empty = pixel(350, 20);
    EXPECT_EQ(pickPrimitiveAtPoint(empty), nullptr);
    EXPECT_EQ(empty, pixel(350, 20));
    nearer->visible = 0;
    point = pixel(at[0], at[1]);
    EXPECT_EQ(pickPrimitiveAtPoint(point), nearer == high ? low : high);
}

// The depth of a sphere's hit is the surface's front: the hit point lies a radius from the
// centre on the viewer's side.
TEST_F(PrimitiveSelectionTest, SphereHitLiesOnItsFrontSurface)
{
    CurveRecord* sphere = addSphere(5, 5, 0, 2);
    int32_t at[2];
    pixelOf(5, 5, 0, at);
    PackedPoint point = pixel(at[0], at[1]);
    ASSERT_EQ(pickPrimitiveAtPoint(point), sphere);
    double centre[3] = {0, 0, 0}, axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, hit[3];
    getPrimitiveCentre(sphere, centre);
    getPrimitiveAxesMatrix(sphere, axes);
    evalPrimitivePoint(sphere, gPickSurfaceParams[0], gPickSurfaceParams[1], centre, axes, hit);
    const double front[3] = {5, 5, 2}, back[3] = {5, 5, -2};
    double frontWindow[3], backWindow[3];
    projectPointToWindowXYZ(front, frontWindow, 3);
    projectPointToWindowXYZ(back, backWindow, 3);
    double expectedZ = frontWindow[2] > backWindow[2] ? 2.0 : -2.0;
    EXPECT_NEAR(hit[2], expectedZ, 0.1);
    EXPECT_NEAR(hit[0], 5.0, 0.25);
    EXPECT_NEAR(hit[1], 5.0, 0.25);
}

// The mode through the machine: a click selects and records the seed; empty space clears
// the selection and the picked primitive but keeps the seed; Shift adds and takes away; a
// box dragged down takes only what lies wholly inside, one dragged up what it crosses.
TEST_F(PrimitiveSelectionTest, ClicksShiftAndBoxesInTheMode)
{
    CurveRecord* left = addSphere(3, 5, 0, 2);
    CurveRecord* right = addSphere(12, 5, 0, 2);
    ASSERT_TRUE(setEditMode(kEditModeSelectSurface));
    EXPECT_EQ(gSelectionState, kSelectionStatePrimitives);
    int32_t l[2], r[2];
    pixelOf(3, 5, 0, l);
    pixelOf(12, 5, 0, r);

    clickAt(l[0], l[1]);
    EXPECT_EQ(selectedPrimitives(), std::vector<int>{0});
    EXPECT_EQ(gPickedPrimitive, left);
    EXPECT_EQ(gTypedObjectNumber, 1);
    EXPECT_GT(lightBlueNear(l), 10);
    int32_t seed[2] = {gPrimitiveSeedPixel[0], gPrimitiveSeedPixel[1]};
    EXPECT_EQ(seed[0], l[0]);

    clickAt(380, 20); // empty space
    EXPECT_TRUE(selectedPrimitives().empty());
    EXPECT_EQ(gPickedPrimitive, nullptr);
    EXPECT_EQ(gPrimitiveSeedPixel[0], seed[0]);

    clickAt(l[0], l[1]);
    holdShift(true);
    clickAt(r[0], r[1]);
    EXPECT_EQ(selectedPrimitives(), (std::vector<int>{0, 1}));
    EXPECT_EQ(gTypedObjectNumber, 0); // several selected
    clickAt(l[0], l[1]);
    EXPECT_EQ(selectedPrimitives(), std::vector<int>{1});
    holdShift(false);

    // Down round the left sphere (radius 20 pixels) and half of the right one.
    dragBox(l[0] - 25, l[1] - 25, r[0], r[1] + 25);
    EXPECT_EQ(selectedPrimitives(), std::vector<int>{0});
    // Up across the right sphere's edge only.
    dragBox(r[0] + 30, r[1] + 5, r[0] + 15, r[1] - 5);
    EXPECT_EQ(selectedPrimitives(), std::vector<int>{1});
    EXPECT_EQ(firstPrimitiveInRubberBand(), -1);
    (void)right;
    endEditMode();
    EXPECT_TRUE(selectedPrimitives().empty());
}

// Typed numbers: a valid one selects and highlights, Shift with a selected one unselects
// it and Redo selects it again; out of range gives the notice and selects nothing. A hidden
// primitive is selected by its number and by Select All.
TEST_F(PrimitiveSelectionTest, TypedNumbersSelectAllUndoAndRedo)
{
    addSphere(3, 5, 0, 2);
    CurveRecord* hidden = addSphere(12, 5, 0, 2);
    hidden->visible = 0;
    ASSERT_TRUE(setEditMode(kEditModeSelectSurface));
    selectPrimitiveByTypedNumber(2);
    EXPECT_EQ(selectedPrimitives(), std::vector<int>{1});
    EXPECT_EQ(gTypedObjectNumber, 2);
    selectPrimitiveByTypedNumber(3);
    EXPECT_TRUE(selectedPrimitives().empty());
    EXPECT_EQ(gTypedObjectNumber, 0);
    selectPrimitiveByTypedNumber(0);
    EXPECT_EQ(notices(), std::vector<std::string>(2, "Invalid primitive number!"));

    pickObjectByNumber(1); // the palette's number field
    EXPECT_EQ(selectedPrimitives(), std::vector<int>{0});
    int32_t l[2];
    pixelOf(3, 5, 0, l);
    EXPECT_GT(lightBlueNear(l), 10);

    holdShift(true);
    selectPrimitiveByTypedNumber(1);
    holdShift(false);
    EXPECT_TRUE(selectedPrimitives().empty());
    redoPrimitiveSelection();
    EXPECT_EQ(selectedPrimitives(), std::vector<int>{0});

    selectAllPrimitives();
    EXPECT_EQ(selectedPrimitives(), (std::vector<int>{0, 1}));
    EXPECT_EQ(gObjectsSelected, 1);
    undoPrimitiveSelection();
    EXPECT_TRUE(selectedPrimitives().empty());
    redoPrimitiveSelection();
    EXPECT_EQ(selectedPrimitives(), (std::vector<int>{0, 1}));
}

// ---- Surface selection aid ------------------------------------------------------------------

// Two unit-square surfaces side by side sharing the chain at x = 1, and a third one above the
// left one sharing the chain at y = 1; each surface's bounding chains run along its sides
// divided once at their middle.
class SurfaceAidTest : public PrimitiveSelectionTest {
protected:
    void SetUp() override
    {
        PrimitiveSelectionTest::SetUp();
        resetSurfaceSelectionAid();
        for (int j = 0; j < 3; j++)
            for (int i = 0; i < 3; i++)
                n[j][i] = fixture::addNode(5.0 * i, 5.0 * j);
        left = square(0, 0);
        right = square(1, 0);
        top = square(0, 1);
    }
    void TearDown() override
    {
        gSurfaceSelectionAidOn = 0;
        gAidShowGapAdjacent = 0;
        PrimitiveSelectionTest::TearDown();
    }

    // The chain from a to b divided at its middle (made once, shared after).
    CurveRecord* chain(NodeRecord* a, NodeRecord* b)
    {
        for (int c = 0; c < gCurveCount; c++) {
            CurveRecord* s = gCurveTable[c];
            NodeRecord* first = s->nodes[0];
            NodeRecord* last = s->nodes[s->nodeCount - 1];
            if ((first == a && last == b) || (first == b && last == a))
                return s;
        }
        // One divided segment: a, its division node, b.
        NodeRecord* middle = fixture::addNode((a->pos[0] + b->pos[0]) / 2, (a->pos[1] + b->pos[1]) / 2);
        CurveRecord* segment = newLineCurveBetweenNodes(a, b);
        freeBlock(segment->nodes); // replaced by the divided list
        segment->nodes = (NodeRecord**)allocZeroedArray(3, sizeof(NodeRecord*));
        segment->nodes[0] = a;
        segment->nodes[1] = middle;
        segment->nodes[2] = b;
        segment->nodeCount = 3;
        return fixture::appendCurve(segment);
    }

    SurfaceMeshRecord* square(int i, int j)
    {
        NodeRecord* a = n[j][i];
        NodeRecord* b = n[j][i + 1];
        NodeRecord* c = n[j + 1][i + 1];
        NodeRecord* d = n[j + 1][i];
        SurfaceMeshRecord* mesh = fixture::addSurfaceMesh({fixture::makeFace({a, b, c, d})});
        mesh->boundingChains = (CurveRecord**)allocZeroedArray(4, sizeof(CurveRecord*));
        mesh->boundingChains[0] = chain(a, b);
        mesh->boundingChains[1] = chain(b, c);
        mesh->boundingChains[2] = chain(c, d);
        mesh->boundingChains[3] = chain(d, a);
        mesh->chainCount = 4;
        return mesh;
    }

    NodeRecord* n[3][3] = {};
    SurfaceMeshRecord* left = nullptr;
    SurfaceMeshRecord* right = nullptr;
    SurfaceMeshRecord* top = nullptr;
};

// A chain both selected surfaces use is no gap; their other chains on the boundary are; the
// unselected surface whose chains all lie on the gap is along it when that display is on.
TEST_F(SurfaceAidTest, GapOfTwoSelectedSurfaces)
{
    left->selected = right->selected = 1;
    gAidShowGapAdjacent = 1;
    markSurfaceGaps();
    EXPECT_FALSE(isCurveGapEdge(left->boundingChains[1])); // shared at x = 5
    for (int k : {0, 2, 3})
        EXPECT_TRUE(isCurveGapEdge(left->boundingChains[k])) << k;
    for (int k : {0, 1, 2})
        EXPECT_TRUE(isCurveGapEdge(right->boundingChains[k])) << k;
    // The top square's bottom chain is the left square's top chain, which lies on the gap.
    EXPECT_TRUE(isSurfaceGapAdjacent(top));
    EXPECT_FALSE(isSurfaceGapAdjacent(left));
    gAidShowGapAdjacent = 0;
    markSurfaceGaps();
    EXPECT_FALSE(isSurfaceGapAdjacent(top));
}

// A chain used twice inside one selected surface (an inner seam of two of its elements) is
// open but not a gap edge.
TEST_F(SurfaceAidTest, InnerSeamIsNoGap)
{
    NodeRecord* a = fixture::addNode(20, 0);
    NodeRecord* b = fixture::addNode(25, 0);
    NodeRecord* c = fixture::addNode(30, 0);
    NodeRecord* d = fixture::addNode(20, 5);
    NodeRecord* e = fixture::addNode(25, 5);
    NodeRecord* f = fixture::addNode(30, 5);
    SurfaceMeshRecord* mesh = fixture::addSurfaceMesh({fixture::makeFace({a, b, e, d}), fixture::makeFace({b, c, f, e})});
    mesh->boundingChains = (CurveRecord**)allocZeroedArray(2, sizeof(CurveRecord*));
    mesh->boundingChains[0] = fixture::addLineChain({b, e}); // the seam
    mesh->boundingChains[1] = fixture::addLineChain({a, b, c});
    mesh->chainCount = 2;
    mesh->selected = 1;
    markSurfaceGaps();
    EXPECT_FALSE(isCurveGapEdge(mesh->boundingChains[0]));
    EXPECT_TRUE(isCurveGapEdge(mesh->boundingChains[1]));
}

// Reserve, the counts, a plain click on a reserved surface marking it for exclusion, Exclude
// returning it, and switching the aid off putting the reserved surfaces back.
TEST_F(SurfaceAidTest, ReservationCountsAndTheAidsClick)
{
    gSurfaceSelectionAidOn = 1;
    left->selected = right->selected = top->selected = 1;
    reserveSelectedSurfaces();
    showSurfaceAidCounts(kNoWindow);
    EXPECT_EQ(gAidSelectedCount, 0);
    EXPECT_EQ(gAidReservedCount, 3);
    EXPECT_TRUE(isSurfaceReserved(left) && isSurfaceReserved(right) && isSurfaceReserved(top));

    ASSERT_TRUE(setEditMode(kEditModeSelectSurfaceMesh));
    gSurfaceSelectionAidOn = 1;
    int32_t at[2];
    pixelOf(7.5, 2.5, 0, at); // inside the right square
    computeSurfaceMeshScreenBoxes();
    for (int i = 0; i < gNodeCount; i++)
        projectPointToWindowXYZ(gNodeTable[i]->pos, gNodeTable[i]->screen, 3);
    clickAt(at[0], at[1]);
    EXPECT_TRUE(isSurfaceExcludeMarked(right));
    EXPECT_EQ(right->selected, 0);
    showSurfaceAidCounts(kNoWindow);
    EXPECT_EQ(gAidMarkedCount, 1);
    excludeMarkedSurfaces();
    EXPECT_FALSE(isSurfaceReserved(right));
    clickAt(at[0], at[1]); // an unreserved surface is selected
    EXPECT_EQ(right->selected, 1);

    gSurfaceSelectionAidOn = 0;
    switchSurfaceSelectionAid();
    EXPECT_EQ(left->selected, 1);
    EXPECT_EQ(top->selected, 1);
    clearSurfaceReservation();
    EXPECT_FALSE(isSurfaceReserved(left));
}

} // namespace
