// The selection modes of the running program, as a user meets them: a palette selection
// button, then clicks, rubber-band boxes, typed numbers, Edit > Select All and the Select
// menu in the model view; the selected objects are drawn in the highlight colour, a click on
// empty space clears the selection, a bad number gives its notice. The pictures are written
// under the test output folder.
#include <cstdlib>
#include <string>
#include <vector>

#include "core/objects.h"
#include "core/memory.h"
#include "core/tables.h"
#include "model/curves.h"
#include "interaction/edit_mode.h"
#include "interaction/selection_state.h"
#include "model/mesh_objects.h"
#include "platform/input.h"
#include "app/coordinate_panels.h"
#include "shell/tool_palettes.h"
#include "program_models.h"
#include "support/program_fixture.h"
#include "view/drawing_primitives.h"
#include "view/projection.h"

namespace {

const uint32_t kHighlight = 0x3F3FFF; // the selection pen, one pixel (63, 63, 255)

// The client point of the main view where a model point is drawn.
void clientPointOf(const double model[3], int32_t out[2])
{
    projectPointToWindow(model, out);
}

// Highlight pixels within `radius` of a client point of the main view.
int highlightNear(const int32_t point[2], int radius = 2)
{
    int count = 0;
    for (int dy = -radius; dy <= radius; dy++)
        for (int dx = -radius; dx <= radius; dx++)
            if (ProgramTest::viewPixelAt(point[0] + dx, point[1] + dy) == kHighlight)
                count++;
    return count;
}

// The client point between two model points.
void clientMiddle(const double a[3], const double b[3], int32_t out[2])
{
    int32_t p[2], q[2];
    clientPointOf(a, p);
    clientPointOf(b, q);
    out[0] = (p[0] + q[0]) / 2;
    out[1] = (p[1] + q[1]) / 2;
}

// The client point of the middle display point of a curve (drawn through them).
void curveDisplayMiddle(const CurveRecord* curve, int32_t out[2])
{
    tessellateCurveForDisplay(curve);
    clientPointOf(gDisplayPointBuffer[gDisplayPointCount / 2], out);
}

// The smallest x and y and the largest x of the model's key points.
void keyPointBounds(double* minX, double* minY, double* maxX)
{
    *minX = *minY = 1e300;
    *maxX = -1e300;
    for (int i = 0; i < gPointCount; i++) {
        *minX = std::min(*minX, gPointTable[i]->pos[0]);
        *minY = std::min(*minY, gPointTable[i]->pos[1]);
        *maxX = std::max(*maxX, gPointTable[i]->pos[0]);
    }
}

class ProgramSelectionTest : public ProgramTest {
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


    // Adds a 4 x 2 quadrilateral mesh beside the model's curves and fits the view to both.
    void addMeshBesideTheCurves()
    {
        step([this] {
            double minX, minY, maxX;
            keyPointBounds(&minX, &minY, &maxX);
            double h = (maxX - minX) / 8;
            quads = addQuadMesh(maxX + h, minY, h, 4, 2);
            redrawModelView(-1, 1, 1);
        });
        step([] { pressPaletteButton(36); }); // fit
    }

    SurfaceMeshRecord* quads = nullptr; // the mesh addMeshBesideTheCurves made (gone after the run)
};

// Curves: a click selects and highlights one, empty space clears, a box dragged down takes
// the curves wholly inside, one dragged up those it crosses, a typed number selects by
// number, Edit > Select All takes them all.
TEST_F(ProgramSelectionTest, CurvesByClickBoxTypedNumberAndSelectAll)
{
    int16_t mode = -1;
    struct Seen {
        uint8_t line, arc;
        int lineLight, arcLight;
    };
    std::vector<Seen> seen;
    int32_t lineMiddle[2] = {0, 0}, arcMiddle[2] = {0, 0};
    auto look = [&](const char* picture) {
        seen.push_back({gCurveTable[0]->selected, gCurveTable[1]->selected, highlightNear(lineMiddle),
                        highlightNear(arcMiddle)});
        savePicture(picture);
    };
    int32_t lineStart[2] = {0, 0}, lineEnd[2] = {0, 0};
    double field = -1;
    step([] { pressPaletteButton(36); }); // fit the view to the model
    step([] { pressPaletteButton(11); });
    step([&] {
        mode = gEditMode;
        clientMiddle(gCurveTable[0]->startPoint->pos, gCurveTable[0]->endPoint->pos, lineMiddle);
        curveDisplayMiddle(gCurveTable[1], arcMiddle);
        clientPointOf(gCurveTable[0]->startPoint->pos, lineStart);
        clientPointOf(gCurveTable[0]->endPoint->pos, lineEnd);
        clickInView(lineMiddle[0], lineMiddle[1] + 1);
    });
    step([&] {
        look("curves_1_click");
        field = gTypedObjectNumber;
        clickInView(lineMiddle[0] + 300, lineMiddle[1] + 300); // nothing there
    });
    step([&] {
        look("curves_2_empty_space");
        // Down round the line: the arc reaches outside the box.
        dragInView(std::min(lineStart[0], lineEnd[0]) - 10, std::min(lineStart[1], lineEnd[1]) - 10,
                   std::max(lineStart[0], lineEnd[0]) + 10, std::max(lineStart[1], lineEnd[1]) + 10);
    });
    step([&] {
        look("curves_3_box_down");
        // Up across the middle of the arc.
        dragInView(arcMiddle[0] + 12, arcMiddle[1] + 12, arcMiddle[0] - 12, arcMiddle[1] - 12);
    });
    step([&] {
        look("curves_4_box_up");
        typeNumberIntoField(0, "1");
    });
    step([&] {
        look("curves_5_typed_number");
        EXPECT_TRUE(chooseMenuItem(402, 22)); // Edit > Select All
    });
    step([&] { look("curves_6_select_all"); });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(mode, 11);
    EXPECT_EQ(field, 1);
    ASSERT_EQ(seen.size(), 6u);
    const uint8_t line[6] = {1, 0, 1, 0, 1, 1};
    const uint8_t arc[6] = {0, 0, 0, 1, 0, 1};
    for (size_t i = 0; i < seen.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].line, line[i]);
        EXPECT_EQ(seen[i].arc, arc[i]);
        EXPECT_EQ(seen[i].lineLight > 0, line[i] == 1); // drawn in the highlight colour
        EXPECT_EQ(seen[i].arcLight > 0, arc[i] == 1);
    }
}

// Nodes of a mesh: a click marks the node under the cursor, a box the nodes inside it, a
// typed number the node of that number; a bad number gives the notice.
TEST_F(ProgramSelectionTest, NodesByClickBoxAndTypedNumber)
{
    int16_t mode = -1;
    std::vector<int> clicked, boxed, typed;
    std::vector<int> middle, column, corner; // what each step should select
    int marker = 0;
    std::vector<std::string> shown;
    auto selected = [] {
        std::vector<int> list;
        for (int i = 0; i < gNodeCount; i++)
            if (gNodeTable[i]->mark2 == 1)
                list.push_back(i);
        return list;
    };
    addMeshBesideTheCurves();
    step([] { pressPaletteButton(10); });
    step([&] {
        mode = gEditMode;
        middle = {quads->nodes[6]->index}; // the middle node of the mesh
        column = {quads->nodes[0]->index, quads->nodes[5]->index, quads->nodes[10]->index};
        corner = {quads->nodes[14]->index};
        int32_t at[2];
        clientPointOf(quads->nodes[6]->pos, at);
        clickInView(at[0] + 1, at[1]);
    });
    step([&] {
        clicked = selected();
        int32_t at[2];
        clientPointOf(quads->nodes[6]->pos, at);
        int32_t markerCorner[2] = {at[0] - 2, at[1] - 2};
        marker = highlightNear(markerCorner, 0);
        savePicture("nodes_1_click");
        // Down round the first column of nodes (0, 5, 10).
        int32_t low[2], high[2];
        clientPointOf(quads->nodes[0]->pos, low);
        clientPointOf(quads->nodes[10]->pos, high);
        dragInView(low[0] - 8, high[1] - 8, low[0] + 8, low[1] + 8);
    });
    step([&] {
        boxed = selected();
        savePicture("nodes_2_box");
        typeNumberIntoField(0, std::to_string(corner[0] + 1).c_str());
    });
    step([&] {
        typed = selected();
        savePicture("nodes_3_typed_number");
        typeNumberIntoField(0, "0");
    });
    step([&] { shown = notices(); });
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0); // notices: OK
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(mode, 10);
    EXPECT_EQ(clicked, middle);
    EXPECT_EQ(marker, 1);
    EXPECT_EQ(boxed, column);
    EXPECT_EQ(typed, corner);
    EXPECT_EQ(shown, std::vector<std::string>{"Invalid node number!"});
}

// Elements of the mesh: a click selects the element under the cursor and draws its outline
// in the highlight colour; the palette shows its number within the mesh elements and its
// element table number; a number typed into the second field selects by table number.
TEST_F(ProgramSelectionTest, ElementsByClickAndTypedTableNumber)
{
    int16_t mode = -1;
    uint8_t first = 0, firstAfterTyping = 1, lastAfterTyping = 0;
    double numbers[2] = {0, 0};
    int outline = 0, tableCount = 0;
    addMeshBesideTheCurves();
    step([] { pressPaletteButton(17); });
    step([&] {
        mode = gEditMode;
        int32_t at[2];
        clientMiddle(quads->elements[0]->nodes[0]->pos, quads->elements[0]->nodes[2]->pos, at);
        clickInView(at[0], at[1]);
    });
    step([&] {
        first = quads->elements[0]->selected;
        tableCount = gElementCount;
        numbers[0] = gPickedElementNumbers[0];
        numbers[1] = gPickedElementNumbers[1];
        int32_t side[2];
        clientMiddle(quads->elements[0]->nodes[0]->pos, quads->elements[0]->nodes[3]->pos, side);
        outline = highlightNear(side, 1);
        savePicture("elements_1_click");
        typeNumberIntoField(1, std::to_string(gElementCount).c_str()); // the last in the table
    });
    step([&] {
        firstAfterTyping = quads->elements[0]->selected;
        lastAfterTyping = quads->elements[7]->selected;
        savePicture("elements_2_typed_table_number");
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(mode, 17);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(numbers[0], 1);
    EXPECT_EQ(numbers[1], tableCount - 7); // its place in the element table, 1-based
    EXPECT_GT(outline, 0);
    EXPECT_EQ(firstAfterTyping, 0);
    EXPECT_EQ(lastAfterTyping, 1);
}

// Surface and volume meshes: the Select menu joins the menu bar in the surface-mesh mode
// and its option is checked; a click selects the mesh under the cursor and draws it in the
// highlight colour; the volume-mesh mode takes the volume that the surface bounds.
TEST_F(ProgramSelectionTest, SurfaceAndVolumeMeshesByClickAndTheSelectMenu)
{
    uint8_t surfaceSelected = 0, volumeSelected = 0, intraOption = 0;
    bool intraChecked = false, anyChecked = false;
    int surfaceLight = 0, volumeLight = 0;
    int32_t inside[2] = {0, 0}, side[2] = {0, 0};
    VolumeMeshRecord* volume = nullptr;
    addMeshBesideTheCurves();
    step([&] {
        volume = addVolumeOver(quads);
        pressPaletteButton(14);
    });
    step([&] {
        anyChecked = menuItem(522, 1).checked != 0;
        clientMiddle(quads->elements[5]->nodes[0]->pos, quads->elements[5]->nodes[2]->pos, inside);
        clientMiddle(quads->nodes[4]->pos, quads->nodes[9]->pos, side); // the mesh's right side
        clickInView(inside[0], inside[1]);
    });
    step([&] {
        surfaceSelected = quads->selected;
        surfaceLight = highlightNear(side, 1);
        savePicture("surface_mesh_click");
        chooseMenuItem(522, 3); // Select > Intra Surface Only
    });
    step([&] {
        intraOption = gIntraSurfaceOnly;
        intraChecked = menuItem(522, 3).checked != 0;
        chooseMenuItem(522, 1); // back to Any Surface
    });
    step([] { pressPaletteButton(15); });
    step([&] { clickInView(inside[0], inside[1]); });
    step([&] {
        volumeSelected = volume->selected;
        volumeLight = highlightNear(side, 1);
        savePicture("volume_mesh_click");
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_TRUE(anyChecked);
    EXPECT_EQ(surfaceSelected, 1);
    EXPECT_GT(surfaceLight, 0);
    EXPECT_EQ(intraOption, 1);
    EXPECT_TRUE(intraChecked);
    EXPECT_EQ(volumeSelected, 1);
    EXPECT_GT(volumeLight, 0);
}

} // namespace
