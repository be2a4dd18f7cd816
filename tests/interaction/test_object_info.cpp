// The object information panels and their kind texts: the texts of curve types, primitive
// types and degrees, mesh methods and element shapes; the fields each panel shows; the
// number fields (renumbering, refusals, the Element Info notice shown once); the curves a
// node move may take along, with its refusals; the sub-grid that follows a moved node; a
// typed coordinate with Undo and Redo in the node selection mode.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "interaction/object_info.h"
#include "interaction/object_kinds.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/window.h"
#include "shell/dialog_items.h"
#include "shell/shell.h"
#include "support/main_view_fixture.h"
#include "view/view_state.h"
#include "../model/model_fixture.h"

namespace {

// ---- Kind texts ---------------------------------------------------------------------------

struct CurveCase {
    int16_t type;
    int8_t degree;
    bool linked;
    const char* text;
};

TEST(ObjectKinds, CurveTypesWithDegreesAndLinkedCurves)
{
    fixture::setUpEmptyModel();
    const CurveCase cases[] = {
        {1, 1, false, "Type = Straight Line"},
        {32, 3, false, "Type = B-Spline Curve (3rd degree)"},
        {32, 1, false, "Type = B-Spline Curve"},
        {34, 0, false, "Type = NURBS Curve (2nd degree)"},
        {34, 6, false, "Type = NURBS Curve (6th degree)"},
        {34, 7, false, "Type = NURBS Curve"},
        {34, -1, false, "Type = NURBS Curve"},
        {211, 0, false, "Type = CW Ellipse"},
        {261, 0, false, "Type = CW Ellipse"},
        {221, 0, false, "Type = CCW EllipArc"},
        {1, 0, true, "Type = Linked Curves"}, // a merged curve whose first piece is a line
        {71, 0, false, ""},
        {85, 0, false, ""},
        {-1, 0, false, ""},
        {272, 0, false, ""},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.text);
        CurveRecord curve = {};
        curve.type = c.type;
        curve.degree = (uint8_t)c.degree;
        CurveRecord second = {};
        curve.next = c.linked ? &second : nullptr;
        char text[kKindTextSize] = "";
        describeCurveType(&curve, text);
        EXPECT_STREQ(text, c.text);
    }
}

TEST(ObjectKinds, PrimitiveTypesDegreesMeshMethodsAndShapes)
{
    fixture::setUpEmptyModel();
    const std::pair<int16_t, const char*> primitives[] = {
        {81, "Type = NURBS Surface"}, {85, "Type = B-Spline Surface"}, {90, "Type = Flat Plane"},
        {88, ""}, {89, ""}, {80, ""}, {91, ""}};
    for (const auto& c : primitives) {
        CurveRecord primitive = {};
        primitive.type = c.first;
        char text[kKindTextSize] = "";
        describePrimitiveType(&primitive, text);
        EXPECT_STREQ(text, c.second) << c.first;
    }
    const std::pair<int16_t, const char*> degrees[] = {
        {0, "1st (Linear)"}, {1, "1st (Linear)"}, {2, "2nd (Quadratic)"}, {5, "5th (Quintic)"}};
    for (const auto& c : degrees) {
        char text[kKindTextSize] = "";
        formatPrimitiveDegree(c.first, text);
        EXPECT_STREQ(text, c.second) << c.first;
    }
    char kept[kKindTextSize] = "kept";
    formatPrimitiveDegree(6, kept); // other codes leave the buffer as it was
    EXPECT_STREQ(kept, "kept");
    const std::pair<int16_t, const char*> methods[] = {
        {-225, "Method = Revolusion"}, {-230, "Method = Revolution"}, {-239, "Method = Bounded Extrusion"},
        {-240, "Method = Bounded Extrusion"}, {-242, "Method = Bounded Extrusion"},
        {-2401, "Method = Bounded Extrusion"}, {901, "Method = Interface Surface"},
        {-248, "Method = Unknown"}, {0, "Method = Unknown"}};
    for (const auto& c : methods) {
        char text[kKindTextSize] = "";
        describeMeshMethod(c.first, text);
        EXPECT_STREQ(text, c.second) << c.first;
    }
    const std::pair<uint8_t, const char*> shapes[] = {
        {1, "Shape = Line"}, {4, "Shape = Triangle"}, {6, "Shape = Quadrangle"}, {8, "Shape = Tetrahedron"},
        {9, "Shape = Prism"}, {12, "Shape = Hexahedron"}, {0, ""}, {19, ""}, {20, ""}, {13, ""}};
    for (const auto& c : shapes) {
        char text[kKindTextSize] = "";
        describeElementShape(c.first, text);
        EXPECT_STREQ(text, c.second) << (int)c.first;
    }
}

// ---- Panels -------------------------------------------------------------------------------

// A 400 x 300 main view over a small model: six loose nodes, and two lines through their
// own nodes (the first from (0, 0) to (10, 0) with its sub-grid of four intervals).
class ObjectInfoTest : public MainViewTest {
protected:
    void SetUp() override
    {
        setUpMainView(400, 300);
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
        gSubdivisionCount = 4;
        gGeometricKind = 0;
        gZoomScale2d = 10.0;
        applyZoom2dToViewMatrix();
        installObjectInfoPanels();
        for (int i = 0; i < 6; i++)
            loose[i] = fixture::addNode(100.0 + i, 50.0);
        a = fixture::addNode(0, 0);
        b = fixture::addNode(10, 0);
        line = fixture::addLineChain({a, b});
        other = fixture::addLineChain({fixture::addNode(0, 20), fixture::addNode(10, 20)});
    }

    void TearDown() override
    {
        endCurrentMode(0);
        endEditMode();
        MainViewTest::TearDown();
    }

    static std::string text(WindowHandle panel, int32_t id)
    {
        char buffer[kDialogTextSize] = "";
        getDialogItemText(panel, id, buffer);
        return buffer;
    }

    // Text typed into a field of a panel, as its handler receives it.
    static void type(WindowHandle panel, int32_t id, const char* value, void (*handler)(int16_t))
    {
        setDialogItemText(panel, id, value);
        handler((int16_t)id);
    }


    static bool enabled(WindowHandle panel, int32_t id) { return platIsWindowEnabled(platGetDlgItem(panel, id)) != 0; }
    static bool shown(WindowHandle panel, int32_t id) { return platIsWindowVisible(platGetDlgItem(panel, id)) != 0; }

    NodeRecord* loose[6] = {};
    NodeRecord *a = nullptr, *b = nullptr;
    CurveRecord *line = nullptr, *other = nullptr;
};

TEST_F(ObjectInfoTest, NodeNumberRenumbersTheTableAndRefusesNumbersOutOfRange)
{
    NodeRecord* node = loose[1]; // node 2
    openNodeInfo(node);
    ASSERT_NE(gNodeInfoPanel, kNoWindow);
    EXPECT_EQ(gCurrentModeId, kModeIdNodeInfo);
    EXPECT_EQ(text(gNodeInfoPanel, 1), "2");
    EXPECT_EQ(text(gNodeInfoPanel, 2), "101");
    EXPECT_EQ(text(gNodeInfoPanel, 3), "50");
    EXPECT_EQ(text(gNodeInfoPanel, 4), "0");
    EXPECT_EQ(node->mark2, 1);
    type(gNodeInfoPanel, 1, "5", handleNodeInfoCommand);
    // Node 2 becomes node 5; nodes 3 to 5 become 2 to 4.
    EXPECT_EQ(gNodeTable[4], node);
    EXPECT_EQ(gNodeTable[1], loose[2]);
    EXPECT_EQ(gNodeTable[2], loose[3]);
    EXPECT_EQ(gNodeTable[3], loose[4]);
    EXPECT_EQ(gNodeTable[0], loose[0]);
    EXPECT_EQ(node->index, 4);
    EXPECT_EQ(gTypedObjectNumber, 5);
    EXPECT_EQ(gDocumentModified, 1);
    // Out of range and 0: the notice, and the number back.
    type(gNodeInfoPanel, 1, "0", handleNodeInfoCommand);
    EXPECT_EQ(text(gNodeInfoPanel, 1), "5");
    type(gNodeInfoPanel, 1, std::to_string(gNodeCount + 1).c_str(), handleNodeInfoCommand);
    EXPECT_EQ(text(gNodeInfoPanel, 1), "5");
    type(gNodeInfoPanel, 1, "-", handleNodeInfoCommand); // typing in progress: ignored
    EXPECT_EQ(notices(), std::vector<std::string>(2, "Invalid node number!"));
    EXPECT_EQ(gNodeTable[4], node);
    // Closing returns to the command in force before.
    closeNodeInfo();
    EXPECT_EQ(gNodeInfoPanel, kNoWindow);
    EXPECT_EQ(gCurrentModeId, 0);
}

TEST_F(ObjectInfoTest, OpeningAnotherPanelClosesTheOneBefore)
{
    openNodeInfo(loose[0]);
    line->selected = 1;
    openCurveInfo(line);
    EXPECT_EQ(gNodeInfoPanel, kNoWindow);
    ASSERT_NE(gCurveInfoPanel, kNoWindow);
    EXPECT_EQ(gCurrentModeId, kModeIdCurveInfo);
    EXPECT_EQ(gCurrentToolPanel, gCurveInfoPanel);
    EXPECT_EQ(text(gCurveInfoPanel, 1), "1");
    EXPECT_EQ(text(gCurveInfoPanel, 2), "Type = Straight Line");
    EXPECT_EQ(text(gCurveInfoPanel, 4), "1");
    EXPECT_EQ(text(gCurveInfoPanel, 5), "1");
    EXPECT_TRUE(enabled(gCurveInfoPanel, 4)); // a free selected curve: division fields on
    EXPECT_FALSE(enabled(gCurveInfoPanel, 8));
    EXPECT_FALSE(isDialogCheckBoxOn(gCurveInfoPanel, 7)); // hiding enabled on a new curve
    // A curve not selected shows with its fields disabled.
    fillCurveInfo(other, 0);
    EXPECT_EQ(text(gCurveInfoPanel, 1), "2");
    EXPECT_FALSE(enabled(gCurveInfoPanel, 1));
    EXPECT_FALSE(enabled(gCurveInfoPanel, 4));
    // The check boxes toggle the bytes and show them inverted.
    type(gCurveInfoPanel, 7, "", handleCurveInfoCommand);
    EXPECT_EQ(line->hideEnabled, 0);
    EXPECT_TRUE(isDialogCheckBoxOn(gCurveInfoPanel, 7));
    // A weight of 0 is refused, a change of at most 1e-6 ignored, a real one stored.
    type(gCurveInfoPanel, 5, "0", handleCurveInfoCommand);
    EXPECT_EQ(text(gCurveInfoPanel, 5), "1");
    type(gCurveInfoPanel, 6, "1.0000005", handleCurveInfoCommand);
    EXPECT_EQ(line->scale[1], 1.0);
    type(gCurveInfoPanel, 6, "3", handleCurveInfoCommand);
    EXPECT_EQ(line->scale[1], 3.0);
    EXPECT_EQ(notices(), std::vector<std::string>{"Invalid weight value. This should be greater than 0"});
}

TEST_F(ObjectInfoTest, ElementInfoShowsItsNodeLinesAndItsNumberNoticeOnce)
{
    NodeRecord* n[8];
    for (int i = 0; i < 8; i++)
        n[i] = fixture::addNode(i, 30);
    ElementRecord* quad8 = newElementRecord(8, kElementKindSurface);
    for (int i = 0; i < 8; i++)
        quad8->nodes[i] = n[i];
    fixture::addSurfaceMesh({quad8});
    gElementTable = (ElementRecord**)allocZeroedArray(2, sizeof(ElementRecord*));
    gElementTable[0] = line->elements[0];
    gElementTable[1] = quad8;
    gElementCount = 2;
    quad8->selected = 1;
    openElementInfo(quad8);
    ASSERT_NE(gElementInfoPanel, kNoWindow);
    EXPECT_EQ(gCurrentModeId, kModeIdElementInfo);
    EXPECT_EQ(text(gElementInfoPanel, 1), "2");
    EXPECT_EQ(text(gElementInfoPanel, 2), "Shape = Quadrangle");
    EXPECT_EQ(text(gElementInfoPanel, 3), "Number of Nodes = 8");
    EXPECT_EQ(text(gElementInfoPanel, 4), "Property not assigned");
    EXPECT_EQ(text(gElementInfoPanel, 6), "Node  1: " + std::to_string(n[0]->index + 1));
    EXPECT_EQ(text(gElementInfoPanel, 13), "Node  8: " + std::to_string(n[7]->index + 1));
    for (int i = 1; i <= 20; i++)
        EXPECT_EQ(shown(gElementInfoPanel, 5 + i), i <= 8) << i;
    // The invalid number notice comes once a run; the second refusal keeps the typed text.
    type(gElementInfoPanel, 1, "7", handleElementInfoCommand);
    EXPECT_EQ(text(gElementInfoPanel, 1), "2");
    type(gElementInfoPanel, 1, "9", handleElementInfoCommand);
    EXPECT_EQ(text(gElementInfoPanel, 1), "9");
    EXPECT_EQ(notices(), std::vector<std::string>{"Invalid element number!"});
    type(gElementInfoPanel, 1, "1", handleElementInfoCommand);
    EXPECT_EQ(gElementTable[0], quad8);
}

TEST_F(ObjectInfoTest, SurfaceVolumeAndPrimitiveInfoLines)
{
    NodeRecord* n[4] = {fixture::addNode(0, 40), fixture::addNode(1, 40), fixture::addNode(1, 41), fixture::addNode(0, 41)};
    SurfaceMeshRecord* mesh = fixture::addSurfaceMesh({fixture::makeFace({n[0], n[1], n[2], n[3]})});
    mesh->commandCode = -2401;
    mesh->selected = 1;
    openSurfaceInfo(mesh);
    ASSERT_NE(gSurfaceInfoPanel, kNoWindow);
    EXPECT_EQ(text(gSurfaceInfoPanel, 2), "Method = Bounded Extrusion");
    EXPECT_EQ(text(gSurfaceInfoPanel, 3), "Number of Elements = 1");
    EXPECT_EQ(text(gSurfaceInfoPanel, 4), "Number of Nodes    = 4");
    EXPECT_EQ(text(gSurfaceInfoPanel, 5), "Number of Curves   = 0");
    EXPECT_FALSE(enabled(gSurfaceInfoPanel, 8)); // in no volume
    type(gSurfaceInfoPanel, 6, "Slab", handleSurfaceInfoCommand);
    EXPECT_STREQ(mesh->name, "Slab");
    type(gSurfaceInfoPanel, 6, "", handleSurfaceInfoCommand); // an empty field clears the name
    EXPECT_STREQ(mesh->name, "");
    type(gSurfaceInfoPanel, 1, "2", handleSurfaceInfoCommand);
    EXPECT_EQ(notices(), std::vector<std::string>{"Invalid surface number!"});

    VolumeMeshRecord* volume = newVolumeMeshRecord();
    resetVolumeMeshFlags(volume);
    volume->commandCode = 902;
    volume->surfaceCount = 0;
    growVolumeMeshTable(gVolumeMeshCount);
    gVolumeMeshTable[gVolumeMeshCount++] = volume;
    openVolumeInfo(volume);
    EXPECT_EQ(gSurfaceInfoPanel, kNoWindow);
    ASSERT_NE(gVolumeInfoPanel, kNoWindow);
    EXPECT_EQ(text(gVolumeInfoPanel, 2), "Method = Interface Volume");
    EXPECT_EQ(text(gVolumeInfoPanel, 5), "Number of Surfaces = 0");
    EXPECT_FALSE(enabled(gVolumeInfoPanel, 6)); // not selected

    CurveRecord* primitive = newCurveRecord();
    primitive->type = 85;
    primitive->degree = 3;
    primitive->degree2 = 2;
    gPrimitiveTable[gPrimitiveCount++] = primitive;
    openPrimitiveInfo(primitive);
    ASSERT_NE(gPrimitiveInfoPanel, kNoWindow);
    EXPECT_EQ(text(gPrimitiveInfoPanel, 2), "Type = B-Spline Surface");
    EXPECT_EQ(text(gPrimitiveInfoPanel, 3), "Degree = 3rd (Cubic) x 2nd (Quadratic)");
    EXPECT_EQ(text(gPrimitiveInfoPanel, 4), "Number of Boundary Curves = None");
    primitive->type = 82;
    primitive->boundingCount = 2;
    fillPrimitiveInfo(primitive);
    EXPECT_EQ(text(gPrimitiveInfoPanel, 3), " ");
    EXPECT_EQ(text(gPrimitiveInfoPanel, 4), "Number of Boundary Curves = 2");
}

// ---- Node moves ---------------------------------------------------------------------------

TEST_F(ObjectInfoTest, MovesAreRefusedInsideCurvesAtMergedCurvesAndBeyondThirtyCurves)
{
    NodeRecord* middle = fixture::addNode(5, 60);
    fixture::addLineChain({fixture::addNode(0, 60), middle, fixture::addNode(10, 60)}); // two segments: merged
    CurveRecord* curves[kMaxCurvesAtMovedNode];
    int count = -1;
    EXPECT_FALSE(collectCurvesAtMovedNode(a, curves, &count));
    EXPECT_EQ(notices().back(), "Merged curve cannot be modified!");

    // Without the merged curve: a node inside a polyline's node list, and a star of curves.
    gCurveCount = 2;
    freeCurveRecord(gCurveTable[2]); // the whole chain goes with its first segment
    gCurveTable[2] = nullptr;
    NodeRecord* p = fixture::addNode(0, 70);
    NodeRecord* q = fixture::addNode(5, 70);
    fixture::appendCurve(newPolylineCurveThroughNodes(p, q, fixture::addNode(10, 70)));
    EXPECT_FALSE(collectCurvesAtMovedNode(q, curves, &count));
    EXPECT_EQ(notices().back(), "Node in the middle of a curve cannot be moved!");
    EXPECT_TRUE(collectCurvesAtMovedNode(a, curves, &count));
    ASSERT_EQ(count, 1);
    EXPECT_EQ(curves[0], line);
    NodeRecord* hub = fixture::addNode(50, 50);
    for (int i = 0; i < 29; i++)
        fixture::addLineChain({hub, fixture::addNode(50 + std::cos(i * 0.2), 50 + std::sin(i * 0.2))});
    EXPECT_TRUE(collectCurvesAtMovedNode(hub, curves, &count));
    EXPECT_EQ(count, 29);
    fixture::addLineChain({hub, fixture::addNode(40, 40)});
    EXPECT_TRUE(collectCurvesAtMovedNode(hub, curves, &count));
    EXPECT_EQ(count, 30);
    fixture::addLineChain({hub, fixture::addNode(40, 60)});
    EXPECT_FALSE(collectCurvesAtMovedNode(hub, curves, &count)); // refused at the 31st
    EXPECT_EQ(notices().back(), "Too many curves are meeting at a node!");
    EXPECT_EQ(count, 30);
}

// The sub-grid of the line follows its moved end: the points between the fixed start and
// the node end up on the straight line between them, evenly spaced.
TEST_F(ObjectInfoTest, TypedCoordinateMovesTheLineEndAndItsSubGridWithUndoAndRedo)
{
    ASSERT_EQ(line->divisionCount, 5);
    gEditMode = kEditModeSelectNode;
    openNodeInfo(b);
    type(gNodeInfoPanel, 2, "6", handleNodeInfoCommand);
    type(gNodeInfoPanel, 3, "8", handleNodeInfoCommand);
    EXPECT_EQ(b->pos[0], 6.0);
    EXPECT_EQ(b->pos[1], 8.0);
    EXPECT_EQ(line->endPoint->pos[0], 6.0);
    EXPECT_EQ(line->points[1][1], 8.0);
    EXPECT_NEAR(line->geometry[kGeomLength], 10.0, 1e-9); // (0, 0) to (6, 8)
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(line->divisionPoints[i]->pos[0], 6.0 * i / 4, 1e-3);
        EXPECT_NEAR(line->divisionPoints[i]->pos[1], 8.0 * i / 4, 1e-3);
    }
    EXPECT_EQ(gUndoAvailable, 1);
    // Undo after two typed changes: the coordinates of the opening; Redo: those of before.
    EXPECT_TRUE(undoByMode());
    EXPECT_EQ(b->pos[0], 10.0);
    EXPECT_EQ(b->pos[1], 0.0);
    EXPECT_EQ(line->endPoint->pos[0], 10.0);
    EXPECT_EQ(text(gNodeInfoPanel, 2), "10");
    EXPECT_EQ(gUndoAvailable, 0);
    EXPECT_TRUE(redoByMode());
    EXPECT_EQ(b->pos[0], 6.0);
    EXPECT_EQ(b->pos[1], 8.0);
    EXPECT_EQ(gUndoAvailable, 1);
    // Outside the node selection mode the Edit menu's own Undo runs.
    gEditMode = 0;
    EXPECT_FALSE(undoByMode());
}

} // namespace
