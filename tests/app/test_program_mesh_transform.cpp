// The move, rotate and resize mesh modes of the running program, as a user meets them: a
// surface mesh selected with the surface-mesh button and a click, then the Move, Rotate or
// Resize button of the palette; the box drawn around the mesh is dragged by its edges, and
// values are typed into the palette's fields. The node coordinates are checked against the
// drag distances and the transformations worked out here; a press with nothing selected
// gets the notice and changes nothing. The pictures are written under the test output
// folder.
#include <cmath>
#include <string>
#include <vector>

#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "mesh/mesh_menu.h"
#include "mesh/mesh_transform_modes.h"
#include "model/mesh_objects.h"
#include "platform/input.h"
#include "shell/tool_palettes.h"
#include "program_models.h"
#include "support/program_fixture.h"
#include "view/clip_box.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace {

// Node coordinates, to compare before and after.
typedef std::vector<std::vector<double>> Coordinates;

Coordinates coordinatesOf(const SurfaceMeshRecord* mesh)
{
    Coordinates out;
    for (int k = 0; k < mesh->nodeCount; k++)
        out.push_back({mesh->nodes[k]->pos[0], mesh->nodes[k]->pos[1], mesh->nodes[k]->pos[2]});
    return out;
}

// The middle of the coordinates' box (the box the modes turn and scale about).
void boxMiddle(const Coordinates& points, double middle[3])
{
    for (int c = 0; c < 3; c++) {
        double lo = 1e300, hi = -1e300;
        for (const auto& p : points) {
            lo = std::fmin(lo, p[(size_t)c]);
            hi = std::fmax(hi, p[(size_t)c]);
        }
        middle[c] = (lo + hi) * 0.5;
    }
}

// The shown box edge along `axis` lowest (largest y) or highest on the screen; -1 none.
int shownEdgeAlong(int axis, bool lowest)
{
    int found = -1;
    for (int e = 0; e < kClipBoxEdgeCount; e++) {
        const ClipBoxEdge& edge = gClipBoxEdgeRecords[e];
        if (!edge.shown || edge.axis != axis)
            continue;
        double y = gClipBoxCornerRecords[edge.first].window[1];
        if (found < 0 || (lowest ? y > gClipBoxCornerRecords[gClipBoxEdgeRecords[found].first].window[1]
                                 : y < gClipBoxCornerRecords[gClipBoxEdgeRecords[found].first].window[1]))
            found = e;
    }
    return found;
}

// The client pixel at the fraction s along an edge, rounded.
void pointOnEdge(int edge, double s, int32_t out[2])
{
    const double* a = gClipBoxCornerRecords[gClipBoxEdgeRecords[edge].first].window;
    const double* b = gClipBoxCornerRecords[gClipBoxEdgeRecords[edge].second].window;
    out[0] = (int32_t)std::lround(a[0] + (b[0] - a[0]) * s);
    out[1] = (int32_t)std::lround(a[1] + (b[1] - a[1]) * s);
}

class ProgramMeshTransformTest : public ProgramTest {
protected:
    // Clicks into the palette's number field 61 + index, types over its text and presses
    // Return, as a user does.
    static void typeNumberIntoField(int index, const char* text)
    {
        WindowHandle field = platGetDlgItem(gToolPaletteWindow, kInputFieldFirst + index);
        PlatRect client;
        platGetClientRect(field, &client);
        platHeadlessClickOn(field, client.right / 2, client.bottom / 2, kButtonLeft);
        platHeadlessKeyPress(kVkControl);
        platHeadlessKeyStroke(kVkA);
        platHeadlessKeyRelease(kVkControl);
        platHeadlessTypeText(text);
        platHeadlessKeyStroke(kVkReturn);
    }


    // Adds a 4 x 2 quadrilateral mesh beside the model's curves, fits the view to both and
    // selects the mesh with the surface-mesh button and a click inside it.
    void addAndSelectMesh()
    {
        step([this] {
            gGeometricKind = kGeometricKindPlane; // a plane model: its surface meshes move
            double minX = 1e300, minY = 1e300, maxX = -1e300;
            for (int i = 0; i < gPointCount; i++) {
                minX = std::fmin(minX, gPointTable[i]->pos[0]);
                minY = std::fmin(minY, gPointTable[i]->pos[1]);
                maxX = std::fmax(maxX, gPointTable[i]->pos[0]);
            }
            double h = (maxX - minX) / 8;
            quads = addQuadMesh(maxX + h, minY, h, 4, 2);
            redrawModelView(-1, 1, 1);
        });
        step([] { pressPaletteButton(36); }); // fit
        step([] { pressPaletteButton(14); }); // surface meshes
        step([this] {
            int32_t p[2], q[2];
            projectPointToWindow(quads->elements[5]->nodes[0]->pos, p);
            projectPointToWindow(quads->elements[5]->nodes[2]->pos, q);
            clickInView((p[0] + q[0]) / 2, (p[1] + q[1]) / 2);
        });
    }

    SurfaceMeshRecord* quads = nullptr; // the mesh addAndSelectMesh made (gone after the run)
};

// Move: the Move button enters mode 22 and draws the box; dragging its lower x edge 40
// pixels to the right moves every node of the mesh 40 / (pixels per model unit) along x;
// values typed into the move fields move it from where it was when the mode began, and
// zeros bring it back.
TEST_F(ProgramMeshTransformTest, MoveByHandleDragAndTypedValues)
{
    Coordinates before, afterDrag, afterTyped, afterZeros;
    double expectedShift = 0.0, moveX = 0.0;
    int16_t mode = -1;
    uint8_t active = 0, selected = 0;
    int edge = -1;
    int32_t nodeCount = 0, nodeCountAfter = -1;
    addAndSelectMesh();
    step([] { pressPaletteButton(kEditModeMoveMesh); });
    step([&] {
        mode = gEditMode;
        active = gMoveActive;
        selected = quads->selected;
        before = coordinatesOf(quads);
        nodeCount = gNodeCount;
        edge = shownEdgeAlong(0, true);
        if (edge < 0)
            return;
        expectedShift = 40.0 / gViewDrawMatrix[0][0]; // 40 pixels in model units
        int32_t press[2];
        pointOnEdge(edge, 0.5, press);
        dragInView(press[0], press[1], press[0] + 40, press[1]);
    });
    step([&] {
        afterDrag = coordinatesOf(quads);
        moveX = gMoveDistance[0];
        nodeCountAfter = gNodeCount;
        savePicture("mesh_moved_by_handle");
        typeNumberIntoField(0, "1.5");
        typeNumberIntoField(1, "-2");
        typeNumberIntoField(2, "0");
    });
    step([&] {
        afterTyped = coordinatesOf(quads);
        savePicture("mesh_moved_by_typed_vector");
        typeNumberIntoField(0, "0");
        typeNumberIntoField(1, "0");
    });
    step([&] {
        afterZeros = coordinatesOf(quads);
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(mode, kEditModeMoveMesh);
    EXPECT_EQ(active, 1);
    EXPECT_EQ(selected, 1);
    ASSERT_GE(edge, 0);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(nodeCountAfter, nodeCount); // the mesh shares no node with other meshes
    EXPECT_NEAR(moveX, expectedShift, 1e-9);
    Coordinates shifted = before, typed = before;
    for (auto& p : shifted)
        p[0] += expectedShift;
    for (auto& p : typed) {
        p[0] += 1.5;
        p[1] -= 2.0;
    }
    quads = nullptr;
    ASSERT_EQ(afterDrag.size(), before.size());
    double dragWorst = 0.0, typedWorst = 0.0, zeroWorst = 0.0;
    for (size_t k = 0; k < before.size(); k++)
        for (size_t c = 0; c < 3; c++) {
            dragWorst = std::fmax(dragWorst, std::fabs(afterDrag[k][c] - shifted[k][c]));
            typedWorst = std::fmax(typedWorst, std::fabs(afterTyped[k][c] - typed[k][c]));
            zeroWorst = std::fmax(zeroWorst, std::fabs(afterZeros[k][c] - before[k][c]));
        }
    EXPECT_LT(dragWorst, 1e-9);
    EXPECT_LT(typedWorst, 1e-12);
    EXPECT_LT(zeroWorst, 1e-12);
}

// Rotate: a quarter turn typed into the rotation fields turns the mesh about the middle of
// its box: (x, y) - c becomes (-(y - cy), x - cx). A drag of the box's upper x edge toward
// the middle of the box turns the mesh about the x axis through that middle, by the angle
// whose cosine is the cursor's height over the centre pixel divided by the edge's
// distance on the screen.
TEST_F(ProgramMeshTransformTest, RotateByTypedAnglesAndByEdgeDrag)
{
    Coordinates before, quarter, dragged;
    double centre[3] = {0, 0, 0};
    double cosine = 2.0;
    int16_t mode = -1;
    int edge = -1;
    addAndSelectMesh();
    step([] { pressPaletteButton(kEditModeRotateMesh); });
    step([&] {
        mode = gEditMode;
        before = coordinatesOf(quads);
        boxMiddle(before, centre);
        typeNumberIntoField(0, "0");
        typeNumberIntoField(1, "0");
        typeNumberIntoField(2, "90");
    });
    step([&] {
        quarter = coordinatesOf(quads);
        savePicture("mesh_rotated_by_typed_angles");
        typeNumberIntoField(2, "0");
    });
    step([&] {
        edge = shownEdgeAlong(0, false);
        if (edge < 0)
            return;
        int32_t press[2];
        pointOnEdge(edge, 0.5, press);
        double reach = std::fabs(gClipBoxCornerRecords[gClipBoxEdgeRecords[edge].first].window[1] - gClipBoxCentrePixel[1]);
        int32_t k = (int32_t)(0.15 * reach); // about 0.55 radian in all, in two steps
        cosine = (gClipBoxCentrePixel[1] - (press[1] + k)) / reach;
        dragInView(press[0], press[1], press[0], press[1] + k);
    });
    step([&] {
        dragged = coordinatesOf(quads);
        savePicture("mesh_rotated_by_edge_drag");
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    quads = nullptr;
    EXPECT_EQ(mode, kEditModeRotateMesh);
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(quarter.size(), before.size());
    for (size_t k = 0; k < before.size(); k++) {
        EXPECT_NEAR(quarter[k][0], centre[0] - (before[k][1] - centre[1]), 1e-5);
        EXPECT_NEAR(quarter[k][1], centre[1] + (before[k][0] - centre[0]), 1e-5);
        EXPECT_NEAR(quarter[k][2], before[k][2], 1e-9);
    }
    ASSERT_GE(edge, 0);
    ASSERT_LT(cosine, 1.0);
    ASSERT_EQ(dragged.size(), before.size());
    double sine = std::sqrt(1.0 - cosine * cosine);
    for (size_t k = 0; k < before.size(); k++) {
        double dy = before[k][1] - centre[1];
        EXPECT_NEAR(dragged[k][0], before[k][0], 1e-9);
        EXPECT_NEAR(dragged[k][1], centre[1] + dy * cosine, 1e-6);
        EXPECT_NEAR(std::fabs(dragged[k][2] - centre[2]), std::fabs(dy * sine), 1e-6);
    }
}

// Resize: typed factors scale about the middle of the box; a drag outward past the near
// end of the lower x edge by a quarter of its length scales x alone by 1.25, and a drag
// inward by a fifth of it with Shift held scales every axis by 0.8.
TEST_F(ProgramMeshTransformTest, ResizeByTypedFactorsAndByEdgeDrag)
{
    Coordinates before, typed, alongX, uniform;
    double centre[3] = {0, 0, 0};
    double factor = 0.0, uniformFactor = 0.0;
    int edge = -1;
    addAndSelectMesh();
    step([] { pressPaletteButton(kEditModeResizeMesh); });
    step([&] {
        before = coordinatesOf(quads);
        boxMiddle(before, centre);
        typeNumberIntoField(0, "2");
        typeNumberIntoField(1, "0.5");
        typeNumberIntoField(2, "1");
    });
    step([&] {
        typed = coordinatesOf(quads);
        typeNumberIntoField(0, "1");
        typeNumberIntoField(1, "1");
    });
    step([&] {
        edge = shownEdgeAlong(0, true);
        if (edge < 0)
            return;
        const double* a = gClipBoxCornerRecords[gClipBoxEdgeRecords[edge].first].window;
        const double* b = gClipBoxCornerRecords[gClipBoxEdgeRecords[edge].second].window;
        int32_t press[2];
        pointOnEdge(edge, 0.1, press); // near the first end, dragged outward past it
        int32_t travel = (int32_t)std::lround((b[0] - a[0]) * 0.25);
        factor = 1.0 + travel * (b[0] - a[0]) / ((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]));
        dragInView(press[0], press[1], press[0] - travel, press[1]);
    });
    step([&] {
        alongX = coordinatesOf(quads);
        savePicture("mesh_resized_along_x");
        typeNumberIntoField(0, "1"); // the scale back to none before the uniform drag
    });
    step([&] {
        edge = shownEdgeAlong(0, true);
        const double* a = gClipBoxCornerRecords[gClipBoxEdgeRecords[edge].first].window;
        const double* b = gClipBoxCornerRecords[gClipBoxEdgeRecords[edge].second].window;
        int32_t press[2];
        pointOnEdge(edge, 0.9, press); // near the second end, dragged inward
        int32_t travel = (int32_t)std::lround((b[0] - a[0]) * 0.2);
        uniformFactor = 1.0 - travel * (b[0] - a[0]) / ((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]));
        platHeadlessKeyPress(kVkShift);
        dragInView(press[0], press[1], press[0] - travel, press[1]);
        platHeadlessKeyRelease(kVkShift);
    });
    step([&] {
        uniform = coordinatesOf(quads);
        savePicture("mesh_resized_uniformly");
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    quads = nullptr;
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(typed.size(), before.size());
    for (size_t k = 0; k < before.size(); k++) {
        EXPECT_NEAR(typed[k][0], (before[k][0] - centre[0]) * 2.0 + centre[0], 1e-9);
        EXPECT_NEAR(typed[k][1], (before[k][1] - centre[1]) * 0.5 + centre[1], 1e-9);
    }
    ASSERT_GE(edge, 0);
    ASSERT_GT(factor, 1.2);
    ASSERT_LT(uniformFactor, 0.85);
    ASSERT_EQ(alongX.size(), before.size());
    ASSERT_EQ(uniform.size(), before.size());
    for (size_t k = 0; k < before.size(); k++) {
        EXPECT_NEAR(alongX[k][0], (before[k][0] - centre[0]) * factor + centre[0], 1e-9);
        EXPECT_NEAR(alongX[k][1], before[k][1], 1e-9);
        EXPECT_NEAR(uniform[k][0], (before[k][0] - centre[0]) * uniformFactor + centre[0], 1e-9);
        EXPECT_NEAR(uniform[k][1], (before[k][1] - centre[1]) * uniformFactor + centre[1], 1e-9);
    }
}

// With nothing selected each of the three buttons shows "No objects are selected!" and
// switches to the surface-mesh selection mode; no node is added or moved.
TEST_F(ProgramMeshTransformTest, EmptySelectionGetsTheNoticeAndChangesNothing)
{
    std::vector<int16_t> modes;
    std::vector<uint8_t> actives;
    Coordinates before, after;
    int32_t nodeCount = 0, nodeCountAfter = -1;
    step([this] {
        gGeometricKind = kGeometricKindPlane;
        quads = addQuadMesh(0, 0, 1, 2, 2);
        redrawModelView(-1, 1, 1);
    });
    for (int16_t button : {kEditModeMoveMesh, kEditModeRotateMesh, kEditModeResizeMesh}) {
        step([&, button] {
            if (before.empty()) {
                before = coordinatesOf(quads);
                nodeCount = gNodeCount;
            }
            pressPaletteButton(button);
        });
        step([&] {
            modes.push_back(gEditMode);
            actives.push_back((uint8_t)(gMoveActive | gRotateActive | gResizeActive));
        });
    }
    step([&] {
        after = coordinatesOf(quads);
        nodeCountAfter = gNodeCount;
    });
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0); // notices: OK
    runProgram(dataModel("good_with_curves.vnx").c_str());
    quads = nullptr;
    std::vector<std::string> texts = notices();
    ASSERT_EQ(texts.size(), 3u);
    for (const std::string& text : texts)
        EXPECT_EQ(text, "No objects are selected!");
    ASSERT_EQ(modes.size(), 3u);
    for (size_t i = 0; i < 3; i++) {
        EXPECT_EQ(modes[i], kEditModeSelectSurfaceMesh);
        EXPECT_EQ(actives[i], 0);
    }
    EXPECT_EQ(nodeCountAfter, nodeCount);
    EXPECT_EQ(after, before);
}

} // namespace
