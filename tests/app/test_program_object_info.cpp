// The object information panels in the running program, as a user meets them: a double
// click on a curve in the curve selection mode opens Curve Info, whose fields rename,
// renumber and divide the curve (with the refusals of bad numbers and long names); a
// double click on a node in the node selection mode opens Node Info, whose coordinates
// move the node with the line ending at it, Edit > Undo and Redo take the move back and
// forth, a drag moves the node and a click on another node shows that one. The pictures
// are written under the test output folder.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "interaction/object_info.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "shell/dialog_items.h"
#include "program_models.h"
#include "support/program_fixture.h"
#include "view/projection.h"

namespace {

class ProgramObjectInfoTest : public ProgramTest {
protected:
    // The client point of the main view where a model point is drawn.
    static void clientPointOf(const double model[3], int32_t out[2])
    {
        projectPointToWindow(model, out);
    }

    // A double click at a client point of the main view.
    static void doubleClickInView(int32_t x, int32_t y)
    {
        PlatPoint point = {x, y};
        platClientToScreen(gMainViewWindow, &point);
        platHeadlessDoubleClick(point.x, point.y, kButtonLeft);
    }

    // Clicks into control `id` of the panel, selects its text and types over it.
    static void typeIntoPanel(WindowHandle panel, int32_t id, const char* text)
    {
        WindowHandle field = platGetDlgItem(panel, id);
        PlatRect client;
        platGetClientRect(field, &client);
        platHeadlessClickOn(field, client.right / 2, client.bottom / 2, kButtonLeft);
        platHeadlessKeyPress(kVkControl);
        platHeadlessKeyStroke(kVkA);
        platHeadlessKeyRelease(kVkControl);
        platHeadlessTypeText(text);
    }

    // The text of control `id` of the panel.
    static std::string panelText(WindowHandle panel, int32_t id)
    {
        char text[kDialogTextSize] = "";
        getDialogItemText(panel, id, text);
        return text;
    }


    // The client point `pixels` from the node toward another model point (inside the
    // node's pick distance, off the other curves that meet there).
    static void pointTowards(const double node[3], const double other[3], int pixels, int32_t out[2])
    {
        int32_t a[2], b[2];
        clientPointOf(node, a);
        clientPointOf(other, b);
        double dx = b[0] - a[0], dy = b[1] - a[1];
        double length = std::sqrt(dx * dx + dy * dy);
        out[0] = a[0] + (length > 0 ? (int32_t)std::lround(pixels * dx / length) : 0);
        out[1] = a[1] + (length > 0 ? (int32_t)std::lround(pixels * dy / length) : 0);
    }

    // Curve selection, and a double click on the middle of the model's first curve (a line).
    void openCurveInfoOnTheLine()
    {
        step([] { pressPaletteButton(36); }); // fit the view to the model
        step([] { pressPaletteButton(11); }); // curve selection
        step([] {
            const CurveRecord* line = gCurveTable[0];
            double middle[3];
            for (int k = 0; k < 3; k++)
                middle[k] = 0.5 * (line->startPoint->pos[k] + line->endPoint->pos[k]);
            int32_t at[2];
            clientPointOf(middle, at);
            doubleClickInView(at[0], at[1] + 1);
        });
    }
};

// Curve Info: the double click opens it on the line with its number, type and division
// fields; a division count divides the line, a negative one is refused; a long name is
// cut with its notice; a number beyond the curves is refused, a valid one renumbers.
TEST_F(ProgramObjectInfoTest, CurveInfoShowsRenamesRenumbersAndDividesTheCurve)
{
    CurveRecord* line = nullptr;
    int16_t mode = 0;
    std::string number, type, division, divisionAfterRefusal, numberAfterRefusal;
    int nodesBefore = 0, nodesDivided = 0, elements = 0, lineNodes = 0, nodesUndivided = 0, undividedElements = -1;
    int undividedNodes = -1, listedLineNodes = 0;
    std::string name, longName;
    int lineIndexAfter = -1;
    std::vector<std::string> shown;
    const std::string tooLong(70, 'a');
    openCurveInfoOnTheLine();
    step([&] {
        line = gCurveTable[0];
        mode = gCurrentModeId;
        number = panelText(gCurveInfoPanel, 1);
        type = panelText(gCurveInfoPanel, 2);
        division = panelText(gCurveInfoPanel, 4);
        nodesBefore = gNodeCount;
        typeIntoPanel(gCurveInfoPanel, 4, "4");
    });
    step([&] {
        nodesDivided = gNodeCount;
        elements = line->elementCount;
        lineNodes = line->nodeCount;
        for (int k = 0; k < line->nodeCount; k++)
            for (int i = 0; i < gNodeCount; i++)
                listedLineNodes += gNodeTable[i] == line->nodes[k] ? 1 : 0;
        savePicture("object_info_curve_divided");
        typeIntoPanel(gCurveInfoPanel, 4, "-1");
    });
    step([&] {
        divisionAfterRefusal = panelText(gCurveInfoPanel, 4);
        typeIntoPanel(gCurveInfoPanel, 3, "Beam");
    });
    step([&] {
        name = line->name;
        typeIntoPanel(gCurveInfoPanel, 3, tooLong.c_str());
    });
    step([&] {
        longName = line->name;
        typeIntoPanel(gCurveInfoPanel, 1, "9");
    });
    step([&] {
        numberAfterRefusal = panelText(gCurveInfoPanel, 1);
        typeIntoPanel(gCurveInfoPanel, 1, "2");
    });
    step([&] {
        lineIndexAfter = gCurveTable[1] == line ? 1 : (gCurveTable[0] == line ? 0 : -1);
        typeIntoPanel(gCurveInfoPanel, 4, "0");
    });
    step([&] {
        nodesUndivided = gNodeCount;
        undividedElements = line->elementCount;
        undividedNodes = line->nodeCount;
        shown = notices();
        savePicture("object_info_curve_info");
    });
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0); // notices: OK
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(mode, kModeIdCurveInfo);
    EXPECT_EQ(number, "1");
    EXPECT_EQ(type, "Type = Straight Line");
    EXPECT_EQ(division, "0");
    EXPECT_EQ(elements, 4);
    EXPECT_EQ(lineNodes, 5);
    EXPECT_EQ(listedLineNodes, 5); // the division nodes are nodes of the model
    EXPECT_GT(nodesBefore, 0);
    EXPECT_EQ(divisionAfterRefusal, "4");
    EXPECT_EQ(name, "Beam");
    EXPECT_EQ(longName, tooLong.substr(0, 63));
    EXPECT_EQ(numberAfterRefusal, "1");
    EXPECT_EQ(lineIndexAfter, 1);
    EXPECT_EQ(undividedElements, 0);
    EXPECT_EQ(undividedNodes, 0);
    EXPECT_LE(nodesUndivided, nodesDivided - 3); // the division nodes went with the divisions
    const std::vector<std::string> expected = {"Invalid curve division.", "The name should not exceed 64 characters.",
                                               "Invalid curve number!"};
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], expected[0]);
    EXPECT_EQ(shown[1], expected[1]);
    EXPECT_EQ(shown.back(), expected[2]);
}

// Node Info: the double click on the line's end node opens it with the node's number and
// coordinates; a typed x moves the node and the line's end; Edit > Undo brings back the
// opening coordinates, Edit > Redo the typed ones; a drag moves the node to the release
// point; a click on the other end node shows that node.
TEST_F(ProgramObjectInfoTest, NodeInfoMovesTheNodeByTypingAndDraggingWithUndoAndRedo)
{
    CurveRecord* line = nullptr;
    NodeRecord* end = nullptr;
    NodeRecord* start = nullptr;
    double opening[3] = {0, 0, 0};
    double typedX = 0.0;
    std::string number, x, y;
    int32_t endNumber = 0;
    double afterType = 0, keyAfterType = 0, afterUndo = 0, afterRedo = 0;
    std::string fieldAfterUndo;
    int32_t released[2] = {0, 0}, drawnAt[2] = {0, 0}, pressedAt[2] = {0, 0};
    NodeRecord* shownAfterClick = nullptr;
    double zAfterDrag = 1e300;
    int16_t mode = 0;
    openCurveInfoOnTheLine();
    step([&] { typeIntoPanel(gCurveInfoPanel, 4, "4"); });
    step([] { pressPaletteButton(10); }); // node selection
    step([&] {
        line = gCurveTable[0];
        end = line->nodes[line->nodeCount - 1];
        start = line->nodes[0];
        for (int k = 0; k < 3; k++)
            opening[k] = end->pos[k];
        int32_t at[2];
        pointTowards(end->pos, start->pos, 2, at);
        doubleClickInView(at[0], at[1]);
    });
    step([&] {
        mode = gCurrentModeId;
        endNumber = end->index + 1;
        number = panelText(gNodeInfoPanel, 1);
        x = panelText(gNodeInfoPanel, 2);
        y = panelText(gNodeInfoPanel, 3);
        typedX = opening[0] - 0.25 * (line->endPoint->pos[0] - line->startPoint->pos[0]);
        char text[32];
        snprintf(text, sizeof text, "%g", typedX);
        typedX = atof(text);
        typeIntoPanel(gNodeInfoPanel, 2, text);
    });
    step([&] {
        afterType = end->pos[0];
        keyAfterType = line->endPoint->pos[0];
        savePicture("object_info_node_typed");
        EXPECT_TRUE(chooseMenuItem(402, 1)); // Edit > Undo
    });
    step([&] {
        afterUndo = end->pos[0];
        fieldAfterUndo = panelText(gNodeInfoPanel, 2);
        EXPECT_TRUE(chooseMenuItem(402, 2)); // Edit > Redo
    });
    step([&] {
        afterRedo = end->pos[0];
        pointTowards(end->pos, start->pos, 2, pressedAt);
        released[0] = pressedAt[0] + 60;
        released[1] = pressedAt[1] - 30;
        dragInView(pressedAt[0], pressedAt[1], released[0], released[1], 4);
    });
    step([&] {
        clientPointOf(end->pos, drawnAt);
        zAfterDrag = end->pos[2];
        savePicture("object_info_node_dragged");
        int32_t at[2];
        pointTowards(start->pos, end->pos, 2, at);
        clickInView(at[0], at[1]);
    });
    step([&] { shownAfterClick = gInfoNode; });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(mode, kModeIdNodeInfo);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(number, std::to_string(endNumber));
    EXPECT_DOUBLE_EQ(atof(x.c_str()), std::fabs(opening[0]) < 1e-15 ? 0.0 : opening[0]);
    EXPECT_NEAR(atof(y.c_str()), opening[1], 1e-5 * (1 + std::fabs(opening[1])));
    EXPECT_DOUBLE_EQ(afterType, typedX);
    EXPECT_DOUBLE_EQ(keyAfterType, typedX); // the line's end followed the node
    EXPECT_DOUBLE_EQ(afterUndo, opening[0]);
    EXPECT_NEAR(atof(fieldAfterUndo.c_str()), opening[0], 1e-5 * (1 + std::fabs(opening[0])));
    EXPECT_DOUBLE_EQ(afterRedo, typedX);
    // The dragged node is drawn where the button was released (within the grid snap).
    EXPECT_LE(std::abs(drawnAt[0] - released[0]), 16);
    EXPECT_LE(std::abs(drawnAt[1] - released[1]), 16);
    EXPECT_GT(std::abs(drawnAt[0] - pressedAt[0]), 30);
    EXPECT_NEAR(zAfterDrag, opening[2], 1e-9); // the plane model seen from above stays in its plane
    EXPECT_EQ(shownAfterClick, start);
}

// Surface, Volume and Element Info on a 4 x 2 mesh beside the curves: a double click in
// each selection mode opens the panel of the picked object with its lines; the surface is
// renamed; a bad element number gets its notice and the number back.
TEST_F(ProgramObjectInfoTest, SurfaceVolumeAndElementInfoOnPickedMeshObjects)
{
    SurfaceMeshRecord* quads = nullptr;
    std::vector<std::string> surface, volume, element;
    std::string surfaceName, elementNumberAfterRefusal;
    std::vector<bool> nodeLinesShown;
    std::vector<std::string> shown;
    int32_t inside[2] = {0, 0};
    step([&] {
        double minX = 1e300, minY = 1e300, maxX = -1e300;
        for (int i = 0; i < gPointCount; i++) {
            minX = std::min(minX, gPointTable[i]->pos[0]);
            minY = std::min(minY, gPointTable[i]->pos[1]);
            maxX = std::max(maxX, gPointTable[i]->pos[0]);
        }
        double h = (maxX - minX) / 8;
        quads = addQuadMesh(maxX + h, minY, h, 4, 2);
        addVolumeOver(quads);
        redrawModelView(-1, 1, 1);
    });
    step([] { pressPaletteButton(36); }); // fit
    step([] { pressPaletteButton(14); }); // surface mesh selection
    step([&] {
        double middle[3];
        for (int k = 0; k < 3; k++)
            middle[k] = 0.5 * (quads->elements[5]->nodes[0]->pos[k] + quads->elements[5]->nodes[2]->pos[k]);
        clientPointOf(middle, inside);
        doubleClickInView(inside[0], inside[1]);
    });
    step([&] {
        for (int id = 1; id <= 6; id++)
            surface.push_back(gSurfaceInfoPanel != kNoWindow ? panelText(gSurfaceInfoPanel, id) : "");
        typeIntoPanel(gSurfaceInfoPanel, 6, "Slab");
    });
    step([&] {
        surfaceName = quads->name;
        pressPaletteButton(15); // volume mesh selection
    });
    step([&] { doubleClickInView(inside[0], inside[1]); });
    step([&] {
        for (int id = 1; id <= 5; id++)
            volume.push_back(gVolumeInfoPanel != kNoWindow ? panelText(gVolumeInfoPanel, id) : "");
        pressPaletteButton(17); // surface element selection
    });
    step([&] { doubleClickInView(inside[0], inside[1]); });
    step([&] {
        for (int id = 1; id <= 4; id++)
            element.push_back(gElementInfoPanel != kNoWindow ? panelText(gElementInfoPanel, id) : "");
        for (int id = 6; id <= 10; id++)
            nodeLinesShown.push_back(gElementInfoPanel != kNoWindow &&
                                     platIsWindowVisible(platGetDlgItem(gElementInfoPanel, id)) != 0);
        savePicture("object_info_element_info");
        typeIntoPanel(gElementInfoPanel, 1, "0");
    });
    step([&] {
        elementNumberAfterRefusal = panelText(gElementInfoPanel, 1);
        shown = notices();
    });
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0); // notices: OK
    runProgram(dataModel("good_with_curves.vnx").c_str());
    const std::vector<std::string> surfaceLines = {"1", "Method = Unknown", "Number of Elements = 8",
                                                   "Number of Nodes    = 15", "Number of Curves   = 0", ""};
    EXPECT_EQ(surface, surfaceLines);
    EXPECT_EQ(surfaceName, "Slab");
    const std::vector<std::string> volumeLines = {"1", "Method = Unknown", "Number of Elements = 0",
                                                  "Number of Nodes    = 0", "Number of Surfaces = 1"};
    EXPECT_EQ(volume, volumeLines);
    ASSERT_EQ(element.size(), 4u);
    EXPECT_NE(element[0], "");
    EXPECT_EQ(element[1], "Shape = Quadrangle");
    EXPECT_EQ(element[2], "Number of Nodes = 4");
    EXPECT_EQ(element[3], "Property not assigned");
    EXPECT_EQ(nodeLinesShown, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(elementNumberAfterRefusal, element[0]);
    EXPECT_EQ(shown, std::vector<std::string>{"Invalid element number!"});
}

} // namespace
