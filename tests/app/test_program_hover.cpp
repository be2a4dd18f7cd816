// Hover information in the running program, as a user meets it: with View > Show Object
// Tip on, the mouse over a curve or a node in its selection mode shows the object's label
// below and right of the cursor and takes it away, leaving the picture as it was, when the
// mouse moves on to empty space; in a drawing mode the coordinate tip follows the snapped
// cursor; a panel control's item tip appears only after the mouse rested on it half a
// second. The pictures of the tips are written under the test output folder.
#include <algorithm>
#include <string>
#include <vector>

#include "app/curve_division_menu.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "geometry/drawing_modes.h"
#include "interaction/edit_mode.h"
#include "interaction/hover_info.h"
#include "model/mesh_objects.h"
#include "platform/input.h"
#include "platform/window_dc.h"
#include "shell/menus.h"
#include "shell/tool_palettes.h"
#include "support/program_fixture.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace {

const uint32_t kTipYellow = 0xFFFFBF; // the tip boxes' fill (255, 255, 191)

class ProgramHoverTest : public ProgramTest {
protected:
    // Moves the mouse to a client point of the main view.
    static void moveMouseInView(int32_t x, int32_t y) { platHeadlessMouseMoveOn(gMainViewWindow, x, y); }

    // The view's pixels inside a rectangle (inclusive), row by row.
    static std::vector<uint32_t> pixelsIn(PlatRect r)
    {
        std::vector<uint32_t> out;
        for (int32_t y = r.top; y <= r.bottom; y++)
            for (int32_t x = r.left; x <= r.right; x++)
                out.push_back(viewPixel(x, y));
        return out;
    }

    // Pixels of the tip fill inside a rectangle.
    static int yellowIn(PlatRect r)
    {
        int count = 0;
        for (uint32_t p : pixelsIn(r))
            count += p == kTipYellow ? 1 : 0;
        return count;
    }

    static void clientPointOf(const double model[3], int32_t out[2]) { projectPointToWindow(model, out); }

    // View > Show Object Tip, chosen when the tips are off.
    static void turnObjectTipsOn()
    {
        if (!gShowObjectTip) {
            EXPECT_TRUE(chooseMenuItem(kMenuView, 20));
        }
    }
};

// A 2 x 1 mesh of squares of side h from (x0, y0): its nodes in the node table, its
// elements in the element table.
SurfaceMeshRecord* addSmallMesh(double x0, double y0, double h)
{
    const int nx = 2, ny = 1;
    std::vector<NodeRecord*> nodes;
    for (int j = 0; j <= ny; j++)
        for (int i = 0; i <= nx; i++) {
            double p[3] = {x0 + i * h, y0 + j * h, 0.0};
            nodes.push_back(appendNodeAt(p));
        }
    int edgeCount = nx * (ny + 1) + ny * (nx + 1);
    SurfaceMeshRecord* mesh = newSurfaceMeshRecord(0, nx * ny, (int)nodes.size(), edgeCount, 0);
    for (size_t k = 0; k < nodes.size(); k++)
        mesh->nodes[k] = nodes[k];
    auto node = [&](int i, int j) { return nodes[(size_t)(j * (nx + 1) + i)]; };
    for (int i = 0; i < nx; i++) {
        ElementRecord* quad = newElementRecord(4, kElementKindSurface);
        quad->nodes[0] = node(i, 0);
        quad->nodes[1] = node(i + 1, 0);
        quad->nodes[2] = node(i + 1, 1);
        quad->nodes[3] = node(i, 1);
        mesh->elements[i] = quad;
        gElementTable = (ElementRecord**)reallocArray(gElementTable, gElementCount + 1, sizeof(ElementRecord*));
        gElementTable[gElementCount++] = quad;
    }
    int edge = 0;
    auto addEdge = [&](NodeRecord* a, NodeRecord* b) {
        mesh->edges[edge] = (MeshEdge*)allocZeroedArray(1, sizeof(MeshEdge));
        mesh->edges[edge]->node1 = a;
        mesh->edges[edge]->node2 = b;
        edge++;
    };
    for (int j = 0; j <= ny; j++)
        for (int i = 0; i < nx; i++)
            addEdge(node(i, j), node(i + 1, j));
    for (int i = 0; i <= nx; i++)
        addEdge(node(i, 0), node(i, 1));
    resetSurfaceMeshFlags(mesh, 1);
    growSurfaceMeshTable(gSurfaceMeshCount);
    gSurfaceMeshTable[gSurfaceMeshCount++] = mesh;
    return mesh;
}

// The box a one-line label at the cursor takes: from (x + 5, y + 10), 15 pixels high.
PlatRect labelBoxAt(const int32_t cursor[2], const char* text)
{
    int32_t left = cursor[0] + 5, top = cursor[1] + 10;
    PlatRect box = {left, top, left + measureViewTextWidth(text) + 10, top + 15};
    return box;
}

// Curve selection: the label "C 1" of the line under the mouse, then nothing once the
// mouse moved to empty space, with the picture back as it was before.
TEST_F(ProgramHoverTest, CurveLabelFollowsTheMouseAndLeavesThePictureAsItWas)
{
    uint8_t tipOn = 0, checked = 0;
    int32_t cursor[2] = {0, 0};
    PlatRect box = {0, 0, 0, 0}, shown = {0, 0, 0, 0}, after = {0, 0, 0, 0};
    std::vector<uint32_t> before, during, left;
    int yellowDuring = 0;
    step([] { pressPaletteButton(36); }); // fit
    step([] { turnObjectTipsOn(); });
    step([&] {
        tipOn = gShowObjectTip;
        checked = menuItem(kMenuView, 20).checked != 0 ? 1 : 0;
        pressPaletteButton(11);
    });
    step([&] {
        const CurveRecord* line = gCurveTable[0];
        int32_t a[2], b[2];
        clientPointOf(line->startPoint->pos, a);
        clientPointOf(line->endPoint->pos, b);
        cursor[0] = (a[0] + b[0]) / 2;
        cursor[1] = (a[1] + b[1]) / 2;
        box = labelBoxAt(cursor, "C 1");
        before = pixelsIn(box);
        moveMouseInView(cursor[0], cursor[1]);
    });
    step([&] {
        shown = gObjectTipRect;
        during = pixelsIn(box);
        yellowDuring = yellowIn(box);
        savePicture("hover_1_curve_label");
        moveMouseInView(cursor[0] + 250, cursor[1] + 250); // nothing there
    });
    step([&] {
        after = gObjectTipRect;
        left = pixelsIn(box);
        savePicture("hover_2_label_gone");
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(tipOn, 1);
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(shown.left, box.left);
    EXPECT_EQ(shown.top, box.top);
    EXPECT_EQ(shown.right, box.right);
    EXPECT_EQ(shown.bottom, box.bottom);
    EXPECT_GT(yellowDuring, (box.right - box.left - 1) * (box.bottom - box.top - 1) / 2);
    EXPECT_NE(during, before);
    EXPECT_LT(after.left, -900);
    EXPECT_EQ(left, before);
}

// Node selection over a mesh: "N n" of the node under the mouse (its table number + 1);
// moving to the next node moves the label, and empty space takes it away.
TEST_F(ProgramHoverTest, NodeLabelShowsTheNodeNumber)
{
    SurfaceMeshRecord* mesh = nullptr;
    int32_t first[2] = {0, 0}, second[2] = {0, 0};
    std::vector<PlatRect> boxes;
    std::vector<int> yellow;
    std::vector<uint32_t> before;
    PlatRect firstBox = {0, 0, 0, 0};
    int firstNumber = 0, secondNumber = 0;
    step([&] {
        double minX = 1e300, minY = 1e300, maxX = -1e300;
        for (int i = 0; i < gPointCount; i++) {
            minX = std::min(minX, gPointTable[i]->pos[0]);
            minY = std::min(minY, gPointTable[i]->pos[1]);
            maxX = std::max(maxX, gPointTable[i]->pos[0]);
        }
        double h = (maxX - minX) / 4;
        mesh = addSmallMesh(maxX + h, minY, h);
        redrawModelView(-1, 1, 1);
    });
    step([] { pressPaletteButton(36); });
    step([] { turnObjectTipsOn(); });
    step([] { pressPaletteButton(10); });
    step([&] {
        // Just inside the faces next to the nodes: the bottom-left corner and the top middle.
        clientPointOf(mesh->nodes[0]->pos, first);
        clientPointOf(mesh->nodes[4]->pos, second);
        first[0] += 2;
        first[1] -= 2;
        second[1] += 2;
        firstNumber = mesh->nodes[0]->index + 1;
        secondNumber = mesh->nodes[4]->index + 1;
        firstBox = labelBoxAt(first, ("N " + std::to_string(firstNumber)).c_str());
        before = pixelsIn(firstBox);
        moveMouseInView(first[0], first[1]);
    });
    step([&] {
        boxes.push_back(gObjectTipRect);
        yellow.push_back(yellowIn(gObjectTipRect));
        savePicture("hover_3_node_label");
        moveMouseInView(second[0], second[1]);
    });
    step([&] {
        boxes.push_back(gObjectTipRect);
        yellow.push_back(yellowIn(firstBox)); // the first label is gone
        moveMouseInView(first[0] - 200, first[1] + 200);
    });
    step([&] { boxes.push_back(gObjectTipRect); });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    ASSERT_EQ(boxes.size(), 3u);
    PlatRect expectFirst = labelBoxAt(first, ("N " + std::to_string(firstNumber)).c_str());
    PlatRect expectSecond = labelBoxAt(second, ("N " + std::to_string(secondNumber)).c_str());
    EXPECT_EQ(boxes[0].left, expectFirst.left);
    EXPECT_EQ(boxes[0].right, expectFirst.right);
    EXPECT_EQ(boxes[0].top, expectFirst.top);
    EXPECT_GT(yellow[0], 20);
    EXPECT_EQ(boxes[1].left, expectSecond.left);
    EXPECT_EQ(boxes[1].top, expectSecond.top);
    EXPECT_EQ(yellow[1], 0);
    EXPECT_LT(boxes[2].left, -900);
}

// Straight-line drawing: the coordinate tip sits at the key point the cursor snapped to,
// with the point's coordinates, and follows the cursor to the next key point.
TEST_F(ProgramHoverTest, CoordinateTipFollowsTheCursorInADrawingMode)
{
    std::vector<PlatRect> tips;
    std::vector<int32_t> expectLeft, expectTop;
    std::vector<int> found;
    step([] { pressPaletteButton(36); });
    step([] { turnObjectTipsOn(); });
    step([] { pressPaletteButton(1); }); // Straight Line
    auto hoverKeyPoint = [&](int k) {
        step([&, k] {
            int32_t p[2];
            clientPointOf(gPointTable[k]->pos, p);
            expectLeft.push_back(p[0] - 3);
            expectTop.push_back(p[1] - 3);
            moveMouseInView(p[0] + 1, p[1] + 1);
        });
        step([&, k] {
            tips.push_back(gObjectTipRect);
            found.push_back(gHoverSnapFound);
            savePicture(("hover_4_coordinate_tip_" + std::to_string(k)).c_str());
        });
    };
    // Around the second key point before the hover and after the mouse moved far away (where
    // it snaps to the grid): the tip and the grid point marker leave nothing behind there.
    std::vector<uint32_t> before, after;
    PlatRect around = {0, 0, 0, 0};
    step([&] {
        int32_t p[2];
        clientPointOf(gPointTable[1]->pos, p);
        around = {p[0] - 10, p[1] - 10, p[0] + 120, p[1] + 30};
        before = pixelsIn(around);
    });
    hoverKeyPoint(0);
    hoverKeyPoint(1);
    step([&] {
        int32_t p[2];
        clientPointOf(gPointTable[1]->pos, p);
        moveMouseInView(p[0] - 300, p[1] + 300);
    });
    step([&] {
        tips.push_back(gObjectTipRect);
        after = pixelsIn(around);
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    ASSERT_EQ(tips.size(), 3u);
    EXPECT_NE(tips[2].left, tips[1].left);
    EXPECT_EQ(after, before);
    tips.pop_back();
    ASSERT_EQ(tips.size(), 2u);
    for (size_t i = 0; i < tips.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(found[i], 1);
        EXPECT_EQ(tips[i].left, expectLeft[i]);
        EXPECT_EQ(tips[i].top, expectTop[i]);
        EXPECT_EQ(tips[i].bottom, expectTop[i] + 18);
    }
    EXPECT_NE(tips[0].left, tips[1].left);
}

// An item tip on a control of a tool window (the Curve Division window's count field stands
// in for the attribute panels that register their tips): nothing while the mouse has just
// arrived, the box below the control once it rested half a second, gone when the mouse
// moves off the control onto the window.
TEST_F(ProgramHoverTest, ItemTipAppearsAfterHalfASecondOnTheControl)
{
    WindowHandle field = kNoWindow, panel = kNoWindow;
    int32_t early = -2, late = -2, gone = -2;
    int yellow = 0, yellowAfter = -1;
    PlatRect tip = {0, 0, 0, 0};
    static const char* const kTexts[1] = {"Number of divisions"};
    auto yellowInPanel = [&](PlatRect r) {
        PlatImage* image = nullptr;
        PlatRect client = {0, 0, 0, 0};
        int count = 0;
        if (!platGetWindowSurface(panel, &image, &client, nullptr))
            return -1;
        for (int32_t y = r.top + 1; y < r.bottom; y++)
            for (int32_t x = r.left + 1; x < r.right; x++) {
                uint32_t value = 0;
                platGetImagePixel(image, client.left + x, client.top + y, &value);
                count += (value & 0xFFFFFF) == kTipYellow ? 1 : 0;
            }
        return count;
    };
    step([] { EXPECT_TRUE(chooseMenuItem(502, 1)); }); // Divide: the Curve Division window
    step([&] {
        panel = gCurveDivisionWindow;
        ASSERT_NE(panel, kNoWindow);
        field = platGetDlgItem(panel, 9);
        PlatRect rect;
        platGetWindowRect(field, &rect);
        PlatPoint below = {rect.left, rect.bottom + 2};
        platScreenToClient(panel, &below);
        PackedPoint point = 0;
        makePackedPoint(below.x, below.y, &point);
        const WindowHandle controls[1] = {field};
        const PackedPoint points[1] = {point};
        registerPanelItemTips(controls, kTexts, nullptr, points, 1);
        if (!gShowItemTip)
            toggleShowItemTip();
        platHeadlessMouseMoveOn(field, 5, 5);
    });
    step([&] {
        early = gItemTipCurrent;
        platHeadlessDelay(600);
        platHeadlessMouseMoveOn(field, 6, 5);
    });
    step([&] {
        late = gItemTipCurrent;
        tip = gItemTipRect;
        yellow = yellowInPanel(tip);
        savePicture("hover_5_item_tip_frame");
        platWriteWindowPng(panel, "test_output/program/hover_5_item_tip.png", 1); // the tool window
        platHeadlessMouseMoveOn(panel, 2, 2); // off the control, onto the window
    });
    step([&] {
        gone = gItemTipCurrent;
        yellowAfter = yellowInPanel(tip);
        clearPanelItemTips();
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(early, -1);
    EXPECT_EQ(late, 0);
    EXPECT_GT(tip.right, tip.left);
    EXPECT_EQ(tip.bottom - tip.top, 15);
    EXPECT_GT(yellow, (tip.right - tip.left - 1) * 14 / 2); // the pale yellow box is on screen
    EXPECT_EQ(gone, -1);
    EXPECT_EQ(yellowAfter, 0);
}

} // namespace
