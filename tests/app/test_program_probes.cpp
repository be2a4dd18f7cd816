// The Diagram Info panel and the Data Info value probe in the running program, as a user
// meets them: a double click on a frame member in the line-element selection mode while a
// moment diagram is shown opens Diagram Info with the member's value; the ratio and the
// member number are typed into the panel, a position out of the member and a bad number get
// the panel's answers, a click on another member switches to it. A double click of the
// value probe opens Data Info; typed coordinates and "Get Data Value" give the value under
// the point of a plane model, "Off the object." in a line model. Pictures are written under
// the test output folder.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "files/buffered_stream.h"
#include "interaction/edit_mode.h"
#include "model/mesh_objects.h"
#include "model/result_state.h"
#include "model/sets.h"
#include "platform/dialog.h"
#include "platform/input.h"
#include "post/data_info.h"
#include "post/diagram_info.h"
#include "post/member_diagrams.h"
#include "post/result_views.h"
#include "shell/file_specs.h"
#include "shell/menus.h"
#include "shell/open_by_record.h"
#include "support/program_fixture.h"
#include "view/projection.h"
#include "view/gl_picture.h"
#include "view/view_state.h"
#include "../model/model_fixture.h"

namespace {

PropertySet gFrameSet = {}; // the frame property set of the members (lives through the run)

std::string itemText(WindowHandle panel, int id)
{
    char buffer[256] = "";
    platGetDlgItemText(panel, id, buffer, sizeof buffer);
    return buffer;
}

bool itemVisible(WindowHandle panel, int id)
{
    return platIsWindowVisible(platGetDlgItem(panel, id)) != 0;
}

bool itemEnabled(WindowHandle panel, int id)
{
    return platIsWindowEnabled(platGetDlgItem(panel, id)) != 0;
}

// Clicks a control of a panel at its middle.
void clickItem(WindowHandle panel, int id)
{
    WindowHandle item = platGetDlgItem(panel, id);
    PlatRect client;
    platGetClientRect(item, &client);
    platHeadlessClickOn(item, client.right / 2, client.bottom / 2, kButtonLeft);
}

// Clicks into a field of a panel, selects its text and types over it, as a user does.
void typeIntoItem(WindowHandle panel, int id, const char* text)
{
    clickItem(panel, id);
    platHeadlessKeyPress(kVkControl);
    platHeadlessKeyStroke(kVkA);
    platHeadlessKeyRelease(kVkControl);
    platHeadlessTypeText(text);
}

// Writes a panel's own picture under the test output folder with the name (the frame's
// picture does not hold the modeless panels).
void savePanelPicture(WindowHandle panel, const char* name)
{
    PlatImage* image = nullptr;
    if (panel == kNoWindow || !platGetWindowSurface(panel, &image, nullptr, nullptr))
        return;
    std::string folder = "test_output";
    platCreateFolder(folder.c_str());
    platCreateFolder((folder + "/program").c_str());
    platWriteImagePng(image, (folder + "/program/" + name + ".png").c_str());
}

// The client point of the main view where a model point is drawn.
void clientPointOf(const double model[3], int32_t out[2])
{
    projectPointToWindow(model, out);
}

// A double click at a client point of the main view.
void doubleClickInView(const int32_t point[2])
{
    PlatPoint p = {point[0], point[1]};
    platClientToScreen(gMainViewWindow, &p);
    platHeadlessDoubleClick(p.x, p.y, kButtonLeft);
}

// Doubles in the machine's order.
void putDouble(std::vector<uint8_t>* bytes, double v)
{
    uint8_t b[8];
    std::memcpy(b, &v, 8);
    bytes->insert(bytes->end(), b, b + 8);
}

class ProgramProbesTest : public ProgramTest {
protected:
    static void pressPaletteButton(int16_t button)
    {
        platPostMessage(gFrameWindow, kMsgCommand, (uintptr_t)button, 0);
    }

    // Two frame members far from the model's curves, A from (0, -20) to (40, -20) and B
    // from (40, -20) to (40, 10), with a solved plane frame's end forces (N, V, M):
    //   A: (-5, 0.2, -10) and (5, -0.2, 18): the moment diagram runs from 10 to 18;
    //   B: (1, 0.1, -18) and (-1, -0.1, 21): from 18 to 21;
    // the moment diagram (kind 2 of the plane frame's Diagram menu) shown.
    void buildSolvedFrame()
    {
        gFrameSet.elementType = 8;
        double p[3][3] = {{0, -20, 0}, {40, -20, 0}, {40, 10, 0}};
        NodeRecord* n[3];
        for (int i = 0; i < 3; i++)
            n[i] = appendNodeAt(p[i]);
        memberA = addMember(n[0], n[1]);
        memberB = addMember(n[1], n[2]);
        gGeometricKind = 1;
        gAnalysisType = 8;
        gAnalysisDimension = 2;
        std::vector<uint8_t> bytes(16, 0); // the block starts 16 bytes in
        for (int i = 0; i < 9; i++)
            putDouble(&bytes, 0.0); // node sums
        const double ends[12] = {-5, 0.2, -10, 5, -0.2, 18, 1, 0.1, -18, -1, -0.1, 21};
        for (double v : ends)
            putDouble(&bytes, v);
        std::string path = std::string(platGetHomeFolder()) + "/frame_results.bin";
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        FileSpec spec;
        initFileSpec(&spec);
        std::snprintf(spec.path, spec.pathCapacity, "%s", path.c_str());
        FileStream stream = kNoFileStream;
        uint8_t order = gNativeByteOrder, reals = gRealsStoredAsDouble;
        gNativeByteOrder = 1;
        gRealsStoredAsDouble = 1;
        if (openFileByPathRecord(&spec, &stream)) {
            loaded = readFrameResultBlock(stream, 16);
            closeFileStream(stream);
        }
        gNativeByteOrder = order;
        gRealsStoredAsDouble = reals;
        gResultState = kResultsComplete;
        gDiagramMenuNumber = 614;
        for (int k = 0; k < kDiagramKindCount; k++)
            gDiagramKindOrder[k] = -1;
        gDiagramKindOrder[2] = 0;
        redrawModelView(-1, 1, 1);
    }

    // A line curve between two nodes whose element carries the frame set and stands in the
    // element table.
    static ElementRecord* addMember(NodeRecord* a, NodeRecord* b)
    {
        CurveRecord* curve = newLineCurveBetweenNodes(a, b);
        growCurveTable(gCurveCount);
        gCurveTable[gCurveCount++] = curve;
        ElementRecord* element = curve->elements[0];
        element->propertySet = &gFrameSet;
        gElementTable = (ElementRecord**)reallocArray(gElementTable, gElementCount + 1, sizeof(ElementRecord*));
        gElementTable[gElementCount++] = element;
        return element;
    }

    // The client point at `ratio` along a member.
    static void memberPoint(const ElementRecord* member, double ratio, int32_t out[2])
    {
        double p[3];
        for (int c = 0; c < 3; c++)
            p[c] = member->nodes[0]->pos[c] + ratio * (member->nodes[1]->pos[c] - member->nodes[0]->pos[c]);
        clientPointOf(p, out);
    }

    ElementRecord* memberA = nullptr;
    ElementRecord* memberB = nullptr;
    bool loaded = false;
};

// Diagram Info from the line-element selection mode: double click on member A, the value at
// the middle; the ratio typed; a ratio past the member; a bad member number; member B by a
// click while the panel is open; Up and Down do nothing with one curve at the probe point.
TEST_F(ProgramProbesTest, DiagramInfoSamplesTheMemberUnderTheDoubleClick)
{
    WindowHandle panel = kNoWindow;
    std::string middle, quarter, pastEnd, afterBadNumber, onB;
    bool pictureShown = false, pictureHidden = false, onView = false;
    int16_t mode = -1;
    step([this] { buildSolvedFrame(); });
    step([] { pressPaletteButton(36); }); // fit the view to the model
    step([] { pressPaletteButton(16); }); // line element selection
    step([&] {
        mode = gEditMode;
        int32_t at[2];
        memberPoint(memberA, 0.5, at);
        doubleClickInView(at);
    });
    step([&] {
        panel = gDiagramInfoPanel;
        middle = itemText(panel, 18);
        savePicture("probes_1_diagram_info");
        savePanelPicture(panel, "probes_1_diagram_info_panel");
        clickItem(panel, 13); // "By ratio"
    });
    step([&] { typeIntoItem(panel, 14, "0.25"); });
    step([&] {
        quarter = itemText(panel, 18);
        pictureHidden = !itemVisible(panel, 16);
        typeIntoItem(panel, 14, "2"); // a ratio past the member's end
    });
    step([&] {
        pastEnd = itemText(panel, 18);
        pictureShown = itemVisible(panel, 16);
        typeIntoItem(panel, 8, "9");
    });
    step([&] { clickItem(panel, 42); }); // "<<"
    step([&] {
        afterBadNumber = itemText(panel, 8);
        typeIntoItem(panel, 14, "0.25");
    });
    step([&] {
        // The user moves the panel off the picture, then clicks member B.
        PlatRect rect;
        platGetWindowRect(panel, &rect);
        platMoveWindow(panel, 0, 1000 - (rect.bottom - rect.top), rect.right - rect.left, rect.bottom - rect.top, 1);
        int32_t at[2];
        memberPoint(memberB, 0.5, at);
        PlatPoint screen = {at[0], at[1]};
        platClientToScreen(gMainViewWindow, &screen);
        onView = platWindowFromPoint(screen) == gMainViewWindow;
        clickInView(at[0], at[1]);
    });
    step([&] {
        onB = itemText(panel, 18);
        savePicture("probes_2_diagram_info_member_b");
        savePanelPicture(panel, "probes_2_diagram_info_panel_member_b");
    });
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0); // notices: OK
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_TRUE(loaded);
    EXPECT_EQ(mode, kEditModeSelectLineElement);
    ASSERT_NE(panel, kNoWindow);
    EXPECT_EQ(middle, "Value = 14");   // 10 + (18 - 10) x 0.5
    EXPECT_EQ(quarter, "Value = 12");  // 10 + 8 x 0.25
    EXPECT_TRUE(pictureHidden);
    EXPECT_EQ(pastEnd, "Value = 12");  // kept
    EXPECT_TRUE(pictureShown);
    std::vector<std::string> shown = notices();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Invalid element changedObjectNumber!");
    EXPECT_NE(afterBadNumber, "9");     // the member's own number written back
    EXPECT_TRUE(onView);
    EXPECT_EQ(onB, "Value = 18.75");    // 18 + 3 x 0.25
}

// Data Info from the value probe: a double click of the probe on a plane model's face opens
// the panel with the point and its value; a typed point gets its value by "Get Data Value",
// a point off the faces "Off the object."; in a line model every point is off the object.
TEST_F(ProgramProbesTest, DataInfoShowsTheValueUnderTheProbeAndAtTypedPoints)
{
    WindowHandle panel = kNoWindow;
    std::string probed, typed, off, lineModel;
    bool enabledAfterTyping = false, disabledAfterGet = false;
    double probeX = 0.0;
    int16_t mode = -1;
    bool closedByBox = false;
    step([&] {
        // A plane triangle with the linear field 1 + 2x + 3y at its corners, as the contour
        // picture leaves them on its faces.
        double p[3][3] = {{0, -30, 0}, {40, -30, 0}, {0, -10, 0}};
        NodeRecord* n[3];
        for (int i = 0; i < 3; i++) {
            n[i] = appendNodeAt(p[i]);
            n[i]->resultValue = 1 + 2 * p[i][0] + 3 * p[i][1];
        }
        fixture::addSurfaceMesh({fixture::makeFace({n[0], n[1], n[2]})});
        RenderFace* face = (RenderFace*)allocZeroedArray(1, sizeof(RenderFace));
        for (int j = 0; j < 3; j++) {
            face->corner[j] = n[j];
            face->cornerValue[j] = n[j]->resultValue;
        }
        gRenderFaces = (RenderFace**)reallocArray(nullptr, 1, sizeof(RenderFace*));
        gRenderFaces[0] = face;
        gRenderFaceCount = 1;
        gGeometricKind = 0;
        gResultState = kResultsComplete;
        gPictureKind = kPictureContour; // the contour picture leaves the view in mode 21
        setEditMode(kEditModeMarkContour);
    });
    step([] { pressPaletteButton(36); }); // fit the view to the model
    step([&] {
        // The probe: a double click where the face is drawn (projected as the view shows it).
        for (int j = 0; j < 3; j++)
            projectPointToWindowXYZ(gRenderFaces[0]->corner[j]->pos, gRenderFaces[0]->corner[j]->screen, 3);
        RenderFace* face = gRenderFaces[0];
        for (int a = 0; a < 3; a++) {
            face->screenMin[a] = std::min(face->corner[0]->screen[a], std::min(face->corner[1]->screen[a], face->corner[2]->screen[a]));
            face->screenMax[a] = std::max(face->corner[0]->screen[a], std::max(face->corner[1]->screen[a], face->corner[2]->screen[a]));
        }
        mode = gEditMode;
        double inside[3] = {10, -25, 0};
        int32_t at[2];
        clientPointOf(inside, at);
        doubleClickInView(at);
    });
    step([&] {
        panel = gDataInfoPanel;
        probed = itemText(panel, 6);
        savePicture("probes_3_data_info_probe");
        savePanelPicture(panel, "probes_3_data_info_panel_probe");
        typeIntoItem(panel, 2, "20");
    });
    step([&] { typeIntoItem(panel, 3, "-20"); });
    step([&] {
        typeIntoItem(panel, 4, "0");
        enabledAfterTyping = itemEnabled(panel, 5);
    });
    step([&] { clickItem(panel, 5); }); // "Get Data Value"
    step([&] {
        typed = itemText(panel, 6);
        probeX = gDataInfoPoint[0];
        disabledAfterGet = !itemEnabled(panel, 5);
        savePicture("probes_4_data_info_typed");
        savePanelPicture(panel, "probes_4_data_info_panel_typed");
        typeIntoItem(panel, 2, "39");
    });
    step([&] { clickItem(panel, 5); });
    step([&] {
        off = itemText(panel, 6);
        gGeometricKind = 1; // a line model
        typeIntoItem(panel, 2, "10");
    });
    step([&] { clickItem(panel, 5); });
    step([&] {
        lineModel = itemText(panel, 6);
        platPostMessage(panel, kMsgClose, 0, 0); // the panel's close box
    });
    step([&] { closedByBox = gDataInfoPanel == kNoWindow && gCurrentModeId == 0; });
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0); // notices: OK
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(mode, kEditModeMarkContour);
    ASSERT_NE(panel, kNoWindow);
    ASSERT_EQ(probed.rfind("Value = ", 0), 0u) << probed;
    // 1 + 2 x 10 + 3 x (-25) at the clicked pixel, which lies within a pixel of (10, -25)
    EXPECT_NEAR(std::atof(probed.c_str() + 8), -54.0, 1.0);
    EXPECT_TRUE(enabledAfterTyping);
    EXPECT_EQ(typed, "Value = -19.000000"); // 1 + 2 x 20 + 3 x (-20)
    EXPECT_DOUBLE_EQ(probeX, 20.0);
    EXPECT_TRUE(disabledAfterGet);
    EXPECT_EQ(off, "Off the object.");  // (39, -20) lies outside the triangle
    EXPECT_EQ(lineModel, "Off the object.");
    EXPECT_TRUE(closedByBox);
}

// In the curve selection mode the panel lists the curves that overlap the member at its
// probe point; Down steps to the next one and Up back, wrapping at the ends.
TEST_F(ProgramProbesTest, UpAndDownStepThroughTheOverlappedCurves)
{
    std::vector<std::string> lists;
    std::vector<ElementRecord*> members;
    ElementRecord* twin = nullptr;
    step([this, &twin] {
        buildSolvedFrame();
        twin = addMember(memberA->nodes[0], memberA->nodes[1]); // a second curve over member A
        twin->frameNumber = memberA->frameNumber; // the same results
    });
    step([] { pressPaletteButton(36); });
    step([] { pressPaletteButton(11); }); // curve selection
    step([&] {
        int32_t at[2];
        memberPoint(memberA, 0.25, at);
        doubleClickInView(at);
    });
    auto look = [&] {
        lists.push_back(itemText(gDiagramInfoPanel, 21) + " " + itemText(gDiagramInfoPanel, 22));
        members.push_back(gDiagramInfoCurve ? gDiagramInfoCurve->elements[0] : nullptr);
    };
    step([&] {
        look();
        platHeadlessKeyStroke(kVkDown);
    });
    step([&] {
        look();
        platHeadlessKeyStroke(kVkDown);
    });
    step([&] {
        look();
        platHeadlessKeyStroke(kVkUp);
    });
    step([&] { look(); savePicture("probes_5_diagram_info_curves"); });
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0); // notices: OK
    runProgram(dataModel("good_with_curves.vnx").c_str());
    ASSERT_EQ(members.size(), 4u);
    ElementRecord* first = members[0]; // the curve the double click picked
    ASSERT_TRUE(first == memberA || first == twin);
    ElementRecord* other = first == memberA ? twin : memberA;
    EXPECT_EQ(members[1], other);
    EXPECT_EQ(members[2], first); // wrapped past the last
    EXPECT_EQ(members[3], other); // and back past the first
    // Two numbers, the current member's in parentheses, which moves with each step.
    EXPECT_EQ(std::count(lists[0].begin(), lists[0].end(), '('), 1);
    EXPECT_NE(lists[0], lists[1]);
    EXPECT_EQ(lists[0], lists[2]);
    EXPECT_EQ(lists[1], lists[3]);
}

} // namespace
