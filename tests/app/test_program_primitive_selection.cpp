// The surface primitive selection of the running program, as a user meets it: the palette's
// surface selection button, a click on a sphere, a box dragged up across another, a number
// typed into the palette's field (a bad one gives its notice), Shift with a click; the
// selected primitives are painted light blue over the model view. Pictures are written under
// the test output folder.
#include <string>
#include <vector>

#include "core/objects.h"
#include "core/tables.h"
#include "geometry/curve_commands.h"
#include "interaction/edit_mode.h"
#include "interaction/primitive_selection.h"
#include "model/curves.h"
#include "platform/input.h"
#include "app/coordinate_panels.h"
#include "program_models.h"
#include "shell/tool_palettes.h"
#include "support/program_fixture.h"
#include "view/projection.h"
#include "view/view_redraw.h"

namespace {

const uint32_t kLightBlue = 0x9F9FFF; // the primitive highlight brush (159, 159, 255)

// A sphere appended to the primitive table.
CurveRecord* addSphere(double x, double y, double z, double radius)
{
    CurveRecord* sphere = newCurveRecord();
    sphere->type = kPrimitiveSphere;
    const double centre[3] = {x, y, z};
    sphere->startPoint = findOrAddPoint(centre);
    sphere->geometry[kPrimRadius1] = radius;
    gPrimitiveTable[gPrimitiveCount++] = sphere;
    return sphere;
}

int lightBlueNear(const int32_t at[2], int radius = 3)
{
    int count = 0;
    for (int dy = -radius; dy <= radius; dy++)
        for (int dx = -radius; dx <= radius; dx++)
            count += ProgramTest::viewPixelAt(at[0] + dx, at[1] + dy) == kLightBlue;
    return count;
}

class ProgramPrimitiveSelectionTest : public ProgramTest {
protected:
    static void typeNumberIntoField(const char* text)
    {
        WindowHandle field = platGetDlgItem(gToolPaletteWindow, kInputFieldFirst);
        PlatRect client;
        platGetClientRect(field, &client);
        platHeadlessClickOn(field, client.right / 2, client.bottom / 2, kButtonLeft);
        platHeadlessKeyPress(kVkControl);
        platHeadlessKeyStroke(kVkA);
        platHeadlessKeyRelease(kVkControl);
        platHeadlessTypeText(text);
        platHeadlessKeyStroke(kVkReturn);
    }
};

// Two spheres beside the model's curves: the surface selection button enters the mode, a
// click selects the sphere under it and paints it, a box dragged up across the other sphere
// selects that one, a typed number selects by number, a bad number gives the notice, and
// Shift with a click adds to the selection.
TEST_F(ProgramPrimitiveSelectionTest, SpheresByButtonClickBoxAndTypedNumber)
{
    int16_t mode = -1;
    struct Seen {
        std::vector<int> selected;
        int firstLight, secondLight;
    };
    std::vector<Seen> seen;
    int32_t first[2] = {0, 0}, second[2] = {0, 0}, radius = 0;
    auto look = [&](const char* picture) {
        Seen s;
        for (int p = 0; p < gPrimitiveCount; p++)
            if (gPrimitiveTable[p]->selected)
                s.selected.push_back(p);
        s.firstLight = lightBlueNear(first);
        s.secondLight = lightBlueNear(second);
        seen.push_back(s);
        savePicture(picture);
    };
    std::vector<std::string> shown;
    step([] {
        addSphere(0, 0, 0, 1);
        addSphere(4, 0, 0, 1);
        redrawModelView(-1, 1, 1);
    });
    step([] { pressPaletteButton(36); }); // fit
    step([] { pressPaletteButton(12); });
    step([&] {
        mode = gEditMode;
        const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0}, edge[3] = {1, 0, 0};
        projectPointToWindow(a, first);
        projectPointToWindow(b, second);
        int32_t e[2];
        projectPointToWindow(edge, e);
        radius = e[0] - first[0];
        clickInView(first[0], first[1]);
    });
    step([&] {
        look("primitives_1_click");
        // Up across the second sphere's right edge.
        dragInView(second[0] + radius + 10, second[1] + 4, second[0] + radius / 2, second[1] - 4);
    });
    step([&] {
        look("primitives_2_box_up");
        typeNumberIntoField("1");
    });
    step([&] {
        look("primitives_3_typed_number");
        typeNumberIntoField("7");
    });
    step([&] {
        shown = notices();
        look("primitives_4_bad_number");
        clickInView(first[0], first[1]);
    });
    step([&] {
        platHeadlessKeyPress(kVkShift);
        clickInView(second[0], second[1]);
    });
    step([&] {
        platHeadlessKeyRelease(kVkShift);
        look("primitives_5_shift_click");
    });
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(mode, 12);
    EXPECT_GT(radius, 10);
    ASSERT_EQ(seen.size(), 5u);
    const std::vector<std::vector<int>> expected = {{0}, {1}, {0}, {}, {0, 1}};
    for (size_t i = 0; i < seen.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].selected, expected[i]);
        bool firstSelected = !expected[i].empty() && expected[i][0] == 0;
        bool secondSelected = !expected[i].empty() && expected[i].back() == 1;
        EXPECT_EQ(seen[i].firstLight > 0, firstSelected);
        EXPECT_EQ(seen[i].secondLight > 0, secondSelected);
    }
    EXPECT_EQ(shown, std::vector<std::string>{"Invalid primitive number!"});
}

} // namespace
