// Data Info and the value probe: values at a point interpolated by area coordinates on the
// faces of the picture and by volume coordinates in tetrahedra, hexahedra and wedges, all
// against linear fields worked by hand; a point slightly off a shell face taken onto it; a
// point on a face shared by two volume elements taking the first element's value; the
// typed point of the panel with its button enabled and disabled again; a line model and a
// point off every face answering "Off the object.".
#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "model/mesh_objects.h"
#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "post/data_info.h"
#include "support/main_view_fixture.h"
#include "view/view_redraw.h"
#include "view/view_state.h"
#include "../model/model_fixture.h"

namespace {

// A linear field a + b x + c y + d z.
struct LinearField {
    double a, b, c, d;
    double at(const double p[3]) const { return a + b * p[0] + c * p[1] + d * p[2]; }
};

std::string panelText(int id)
{
    char buffer[256] = "";
    platGetDlgItemText(gDataInfoPanel, id, buffer, sizeof buffer);
    return buffer;
}

bool panelItemEnabled(int id)
{
    return platIsWindowEnabled(platGetDlgItem(gDataInfoPanel, id)) != 0;
}

// The user types into a coordinate field and the panel hears of it.
void typeCoordinate(int id, const char* text)
{
    platSetDlgItemText(gDataInfoPanel, id, text);
    handleDataInfoCommand((int16_t)id);
}

class DataInfoTest : public MainViewTest {
protected:
    void SetUp() override
    {
        setUpMainView(400, 300);
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
        resetNodeTable();
        resetPointTable();
        gGeometricKind = 0;
        gZoomScale2d = 10.0;
        applyZoom2dToViewMatrix();
        gPanOffsetSlot[0] = 100.0;
        gPanOffsetSlot[1] = 200.0;
    }

    void TearDown() override
    {
        closeDataInfo();
        gRenderFaceCount = 0;
        gVolumeMeshCount = 0;
        MainViewTest::TearDown();
    }

    // A node at p whose result value is the field's value there.
    static NodeRecord* node(double x, double y, double z, const LinearField& f)
    {
        NodeRecord* n = fixture::addNode(x, y, z);
        n->resultValue = f.at(n->pos);
        return n;
    }

    // A face of the picture on three nodes, its corner values theirs.
    void addFace(NodeRecord* a, NodeRecord* b, NodeRecord* c)
    {
        RenderFace* face = (RenderFace*)allocZeroedArray(1, sizeof(RenderFace));
        face->corner[0] = a;
        face->corner[1] = b;
        face->corner[2] = c;
        for (int j = 0; j < 3; j++)
            face->cornerValue[j] = face->corner[j]->resultValue;
        gRenderFaces = (RenderFace**)reallocArray(gRenderFaces, gRenderFaceCount + 1, sizeof(RenderFace*));
        gRenderFaces[gRenderFaceCount++] = face;
    }

    // A solid element on the nodes, in a volume mesh of its own appended to the table.
    static ElementRecord* addSolid(std::initializer_list<NodeRecord*> nodes)
    {
        ElementRecord* element = newElementRecord((int)nodes.size(), kElementKindSolid);
        int k = 0;
        for (NodeRecord* n : nodes)
            element->nodes[k++] = n;
        VolumeMeshRecord* volume = newVolumeMeshRecord();
        resetVolumeMeshFlags(volume);
        volume->elements = (ElementRecord**)allocZeroedArray(1, sizeof(ElementRecord*));
        volume->elements[0] = element;
        volume->elementCount = 1;
        growVolumeMeshTable(gVolumeMeshCount);
        gVolumeMeshTable[gVolumeMeshCount++] = volume;
        return element;
    }
};

TEST_F(DataInfoTest, PointInATriangleTakesTheAreaCoordinateValue)
{
    const LinearField f = {1, 2, 3, 0};
    NodeRecord* a = node(0, 0, 0, f);
    NodeRecord* b = node(4, 0, 0, f);
    NodeRecord* c = node(0, 2, 0, f);
    addFace(a, b, c); // corner values 1, 9, 7
    double p[3] = {1.0, 0.5, 0.0};
    double value = 0.0;
    ASSERT_TRUE(findSurfaceDataValue(p, &value));
    EXPECT_NEAR(value, 4.5, 1e-12); // 1 + 2 x 1 + 3 x 0.5
    double outside[3] = {3.0, 1.5, 0.0};
    EXPECT_FALSE(findSurfaceDataValue(outside, &value));
}

TEST_F(DataInfoTest, PointSlightlyOffAShellFaceIsTakenOntoTheNearestFace)
{
    const LinearField f = {0, 1, 2, 3};
    NodeRecord* a = node(0, 0, 0, f);
    NodeRecord* b = node(2, 0, 2, f);
    NodeRecord* c = node(0, 2, 0, f);
    addFace(a, b, c); // the plane x = z; extent 2, tolerance 0.2
    const LinearField g = {100, 0, 0, 0};
    addFace(node(0, 0, 0.15, g), node(2, 0, 2.15, g), node(0, 2, 0.15, g)); // a parallel face 0.106 away
    const double s = 0.05 / std::sqrt(2.0);
    double p[3] = {0.5 + s, 0.5, 0.5 - s}; // 0.05 off the first face along its normal
    double value = 0.0;
    ASSERT_TRUE(findSurfaceDataValue(p, &value));
    EXPECT_NEAR(value, 3.0, 1e-12); // 0.5 + 2 x 0.5 + 3 x 0.5 at the foot point
    EXPECT_NEAR(p[0], 0.5, 1e-12);
    EXPECT_NEAR(p[1], 0.5, 1e-12);
    EXPECT_NEAR(p[2], 0.5, 1e-12);
    const double far = 0.5 / std::sqrt(2.0);
    double q[3] = {0.5 - far, 0.5, 0.5 + far}; // beyond a tenth of the extent from both
    EXPECT_FALSE(findSurfaceDataValue(q, &value));
}

TEST_F(DataInfoTest, VolumeElementsTakeTheVolumeCoordinateValue)
{
    gGeometricKind = 3;
    const LinearField f = {1, 1, 2, 3};
    addSolid({node(0, 0, 0, f), node(1, 0, 0, f), node(0, 1, 0, f), node(0, 0, 1, f)});
    double p[3] = {0.2, 0.2, 0.2};
    double value = 0.0;
    ASSERT_TRUE(evalDataValueAtPoint(p, &value));
    EXPECT_NEAR(value, 2.2, 1e-12);

    const LinearField g = {-4, 0.5, -1, 2};
    addSolid({node(2, 0, 0, g), node(3, 0, 0, g), node(3, 1, 0, g), node(2, 1, 0, g), node(2, 0, 1, g),
              node(3, 0, 1, g), node(3, 1, 1, g), node(2, 1, 1, g)});
    for (const auto& point : {std::array<double, 3>{2.5, 0.25, 0.75}, std::array<double, 3>{2.9, 0.8, 0.1},
                              std::array<double, 3>{2.1, 0.6, 0.95}}) {
        double q[3] = {point[0], point[1], point[2]};
        ASSERT_TRUE(findVolumeDataValue(q, &value)) << q[0] << " " << q[1] << " " << q[2];
        EXPECT_NEAR(value, g.at(q), 1e-12);
    }

    const LinearField h = {7, 0, 1, 1};
    addSolid({node(5, 0, 0, h), node(6, 0, 0, h), node(5, 1, 0, h), node(5, 0, 1, h), node(6, 0, 1, h),
              node(5, 1, 1, h)}); // wedge
    double w[3] = {5.2, 0.3, 0.6};
    ASSERT_TRUE(findVolumeDataValue(w, &value));
    EXPECT_NEAR(value, 7.9, 1e-12);
    double none[3] = {4.0, 0.5, 0.5};
    EXPECT_FALSE(findVolumeDataValue(none, &value));
}

TEST_F(DataInfoTest, PointOnASharedFaceTakesTheFirstElementInTableOrder)
{
    const LinearField first = {10, 0, 0, 0};
    const LinearField second = {20, 0, 0, 0};
    addSolid({node(0, 0, 0, first), node(1, 0, 0, first), node(0, 1, 0, first), node(0, 0, 1, first)});
    addSolid({node(0, 0, 0, second), node(1, 0, 0, second), node(0, 1, 0, second), node(0, 0, -1, second)});
    double p[3] = {0.25, 0.25, 0.0};
    double value = 0.0;
    ASSERT_TRUE(findVolumeDataValue(p, &value));
    EXPECT_NEAR(value, 10.0, 1e-12);
}

TEST_F(DataInfoTest, TypedPointGetsItsValueAndTheButtonIsDisabledAgain)
{
    const LinearField f = {1, 2, 3, 0};
    addFace(node(0, 0, 0, f), node(4, 0, 0, f), node(0, 2, 0, f));
    int32_t point[2] = {0, 0};
    openDataInfo(point, 0.0, 0);
    ASSERT_NE(gDataInfoPanel, kNoWindow);
    EXPECT_EQ(gCurrentModeId, kModeIdDataInfo);
    EXPECT_EQ(panelText(6), "Off the object.");
    EXPECT_FALSE(panelItemEnabled(5));
    typeCoordinate(2, "1");
    EXPECT_TRUE(panelItemEnabled(5));
    typeCoordinate(3, "0.5");
    typeCoordinate(4, "abc"); // not a number: ignored
    typeCoordinate(4, "0");
    handleDataInfoCommand(5);
    EXPECT_EQ(panelText(6), "Value = 4.500000");
    EXPECT_DOUBLE_EQ(gValueUnderCursor, 4.5);
    EXPECT_FALSE(panelItemEnabled(5));
    typeCoordinate(2, "9");
    handleDataInfoCommand(5);
    EXPECT_EQ(panelText(6), "Off the object.");
    EXPECT_FALSE(panelItemEnabled(5));

    gGeometricKind = 1; // a line model never has a value
    typeCoordinate(2, "1");
    handleDataInfoCommand(5);
    EXPECT_EQ(panelText(6), "Off the object.");

    closeDataInfo();
    EXPECT_EQ(gDataInfoPanel, kNoWindow);
    EXPECT_EQ(gCurrentModeId, 0);
}

TEST_F(DataInfoTest, ProbeOffTheObjectEmptiesTheCoordinates)
{
    int32_t point[2] = {390, 290};
    openDataInfo(point, 3.0, 1); // no surface face under the point
    ASSERT_NE(gDataInfoPanel, kNoWindow);
    EXPECT_EQ(panelText(2), "");
    EXPECT_EQ(panelText(3), "");
    EXPECT_EQ(panelText(4), "");
    EXPECT_EQ(panelText(6), "Off the object.");
    gCurrentModeId = 0; // the probe writes only while Data Info's command is current
    platSetDlgItemText(gDataInfoPanel, 6, "kept");
    showDataValueAtScreenPoint(point, 1.0, 0);
    EXPECT_EQ(panelText(6), "kept");
}

} // namespace
