// The wireframe picture of the running program as a user changes it from View > Curve
// Display Option: control points with their construction lines, meshed curves, nodes on
// curves; each item redraws the view and shows its state in the menu.
#include <string>

#include "core/objects.h"
#include "core/tables.h"
#include "model/mesh_objects.h"
#include "support/program_fixture.h"
#include "view/projection.h"
#include "view/view_redraw.h"

namespace {

class ProgramWireframeTest : public ProgramTest {};

// Drawn pixels of the main view within `radius` of the client point.
int inkNear(const int32_t point[2], int radius)
{
    int n = 0;
    for (int dy = -radius; dy <= radius; dy++)
        for (int dx = -radius; dx <= radius; dx++)
            n += ProgramTest::viewPixelAt(point[0] + dx, point[1] + dy) != 0xFFFFFF;
    return n;
}

} // namespace

TEST_F(ProgramWireframeTest, CurveDisplayOptionItemsRedrawTheView)
{
    int plain = 0, withControlPoints = 0, afterHiding = 0;
    int nodesShownChecked = -1, nodesHiddenChecked = -1;
    std::string shownText, hiddenText, meshedText;
    uint8_t meshedAfter = 0;
    step([&] { plain = countDrawnViewPixels(); });
    step([&] { EXPECT_TRUE(chooseMenuItem(kMenuCurveDisplayOption, 1)); });
    step([&] {
        withControlPoints = countDrawnViewPixels();
        shownText = menuItem(kMenuCurveDisplayOption, 1).text;
        savePicture("curve_control_points");
        EXPECT_TRUE(chooseMenuItem(kMenuCurveDisplayOption, 1));
    });
    step([&] {
        afterHiding = countDrawnViewPixels();
        hiddenText = menuItem(kMenuCurveDisplayOption, 1).text;
        EXPECT_TRUE(chooseMenuItem(kMenuCurveDisplayOption, 3));
    });
    step([&] {
        nodesShownChecked = menuItem(kMenuCurveDisplayOption, 3).checked;
        EXPECT_TRUE(chooseMenuItem(kMenuCurveDisplayOption, 3));
    });
    step([&] {
        nodesHiddenChecked = menuItem(kMenuCurveDisplayOption, 3).checked;
        EXPECT_TRUE(chooseMenuItem(kMenuCurveDisplayOption, 2));
    });
    step([&] {
        meshedAfter = gShowMeshedCurves;
        meshedText = menuItem(kMenuCurveDisplayOption, 2).text;
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_GT(plain, 50);
    EXPECT_GT(withControlPoints, plain); // the markers at the end and control points
    EXPECT_EQ(afterHiding, plain);
    EXPECT_NE(shownText.find("Hide Control Points"), std::string::npos);
    EXPECT_NE(hiddenText.find("Show Control Points"), std::string::npos);
    EXPECT_EQ(nodesShownChecked, 1);
    EXPECT_EQ(nodesHiddenChecked, 0);
    EXPECT_EQ(meshedAfter, 1);
    EXPECT_NE(meshedText.find("Hide Meshed Curves"), std::string::npos);
}

TEST_F(ProgramWireframeTest, ShowNodesOnCurveMarksTheNodes)
{
    int marked = -1, before = -1;
    int32_t at[2] = {0, 0};
    step([&] {
        // A curve through three nodes added to the opened model; its inner node shows a
        // gap in the line and, with the option, a marker around it.
        const double p[3][3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
        NodeRecord* n[3];
        for (int k = 0; k < 3; k++)
            n[k] = appendNodeAt(p[k]);
        growCurveTable(gCurveCount);
        gCurveTable[gCurveCount++] = newPolylineCurveThroughNodes(n[0], n[1], n[2]);
        redrawModelView(-1, 1, 1);
        projectPointToWindow(n[1]->pos, at);
        before = inkNear(at, 2);
        EXPECT_TRUE(chooseMenuItem(kMenuCurveDisplayOption, 3));
    });
    step([&] {
        marked = inkNear(at, 2);
        savePicture("nodes_on_curve");
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_GT(marked, before);
}
