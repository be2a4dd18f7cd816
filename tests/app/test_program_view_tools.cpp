// The view tools of the lower palette as a user drags them: a drag from the trackball's
// centre to its right edge turns the view a quarter turn about the screen's vertical axis,
// the strip shows its cube, and a right-button drag from the strip into the view drops the
// axis triad there (released outside the view, no triad); the zoom dial's ruler dragged 17
// pixels left zooms from 1 to 1.5, and a drag off the dial or straight down changes nothing.
#include <cmath>
#include <cstring>

#include "platform/input.h"
#include "shell/tool_palettes.h"
#include "support/program_fixture.h"
#include "view/trackball.h"
#include "view/view_state.h"
#include "view/zoom_dial.h"

namespace {

class ProgramTrackballTest : public ProgramTest {
protected:
    // A drag through client points of a window, with the button.
    static void dragIn(WindowHandle window, std::initializer_list<PlatPoint> clientPoints, int button)
    {
        std::vector<PlatPoint> screen;
        for (PlatPoint point : clientPoints) {
            platClientToScreen(window, &point);
            screen.push_back(point);
        }
        platHeadlessDrag(screen.data(), (int)screen.size(), button);
    }

    // Pixels of the strip that are black (the cube's front edges and labels).
    static int countBlackStripPixels()
    {
        PlatRect client = {0, 0, 0, 0};
        platGetClientRect(gTrackballWindow, &client);
        int count = 0;
        for (int32_t y = client.top; y < client.bottom; y++)
            for (int32_t x = client.left; x < client.right; x++) {
                PlatPoint point = {x, y};
                platClientToScreen(gTrackballWindow, &point);
                if (framePixelAtScreen(point.x, point.y) == 0x000000)
                    count++;
            }
        return count;
    }
};

TEST_F(ProgramTrackballTest, StripDragByItsRadiusTurnsTheViewAQuarterTurn)
{
    double before[3][3] = {}, after[3][3] = {};
    int blackPixels = 0;
    int32_t cx = 0, cy = 0, radius = 0;
    step([&] {
        ASSERT_NE(gTrackballWindow, kNoWindow);
        platUpdateWindow(gTrackballWindow);
        std::memcpy(before, gViewRotation, sizeof before);
        PlatRect strip = {0, 0, 0, 0};
        platGetClientRect(gTrackballWindow, &strip);
        cx = (strip.left + 2 + strip.right - 2) / 2;
        cy = (strip.top + 2 + strip.bottom - 2) / 2;
        radius = (strip.right - strip.left - 4) / 2;
        dragIn(gTrackballWindow, {{cx, cy}, {cx + radius / 2, cy}, {cx + radius, cy}}, kButtonLeft);
    });
    step([&] {
        std::memcpy(after, gViewRotation, sizeof after);
        platUpdateWindow(gTrackballWindow);
        blackPixels = countBlackStripPixels();
        savePicture("trackball_strip_turned");
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    ASSERT_GT(radius, 10);
    // By hand: a quarter turn about screen y takes screen depth to screen x and x to -depth,
    // applied after the orientation at the press (row-vector form: after = before x T). The
    // view keeps its angles in tenths of a degree and rebuilds the rotation from them, hence
    // the tolerance of sin(0.1 degree).
    const double tolerance = 0.00175;
    for (int r = 0; r < 3; r++) {
        EXPECT_NEAR(after[r][0], before[r][2], tolerance) << "row " << r;
        EXPECT_NEAR(after[r][1], before[r][1], tolerance) << "row " << r;
        EXPECT_NEAR(after[r][2], -before[r][0], tolerance) << "row " << r;
    }
    EXPECT_GT(blackPixels, 40); // the cube's front edges and the axis labels
}

TEST_F(ProgramTrackballTest, RightDragFromTheStripDropsTheAxisTriadInTheView)
{
    uint8_t onInside = 0, onOutside = 1;
    PackedPoint centre = 0;
    PlatPoint target = {200, 150};
    int blackNearTriad = 0;
    step([&] {
        PlatPoint inView = target;
        platClientToScreen(gMainViewWindow, &inView);
        platScreenToClient(gTrackballWindow, &inView);
        dragIn(gTrackballWindow, {{40, 40}, {inView.x / 2, inView.y / 2}, inView}, kButtonRight);
    });
    step([&] {
        onInside = gTrackballStripOn;
        centre = gTriadCentre;
        for (int32_t y = target.y - 40; y <= target.y + 40; y++)
            for (int32_t x = target.x - 40; x <= target.x + 40; x++)
                if (viewPixel(x, y) == 0x000000)
                    blackNearTriad++;
        savePicture("trackball_triad");
        // Released far outside the view's drawing area: the triad goes.
        PlatPoint outside = {-300, -300};
        platClientToScreen(gMainViewWindow, &outside);
        platScreenToClient(gTrackballWindow, &outside);
        dragIn(gTrackballWindow, {{40, 40}, {40, 20}, outside}, kButtonRight);
    });
    step([&] { onOutside = gTrackballStripOn; });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(onInside, 1);
    EXPECT_EQ(packedPointX(centre), target.x);
    EXPECT_EQ(packedPointY(centre), target.y);
    EXPECT_GT(blackNearTriad, 30);
    EXPECT_EQ(onOutside, 0);
}

TEST_F(ProgramTrackballTest, ZoomDialRulerDraggedLeftZoomsIn)
{
    double afterLeft = 0, afterDown = 0, afterOff = 0;
    double panBefore[2] = {0, 0}, panAfter[2] = {0, 0};
    int blackBefore = 0, blackAfter = 0;
    auto blackDialPixels = [] {
        PlatRect client = {0, 0, 0, 0};
        platGetClientRect(gZoomDialWindow, &client);
        std::vector<int32_t> columns;
        int count = 0;
        for (int32_t y = client.top; y < client.bottom; y++)
            for (int32_t x = client.left; x < client.right; x++) {
                PlatPoint point = {x, y};
                platClientToScreen(gZoomDialWindow, &point);
                if (framePixelAtScreen(point.x, point.y) == 0x000000)
                    count++;
            }
        return count;
    };
    step([&] {
        ASSERT_NE(gZoomDialWindow, kNoWindow);
        gZoomFactor = 1.0;
        updateZoomScale();
        updateZoomIndicator();
        blackBefore = blackDialPixels();
        panBefore[0] = gPanOffsetSlot[0];
        panBefore[1] = gPanOffsetSlot[1];
        dragIn(gZoomDialWindow, {{50, 14}, {42, 14}, {33, 14}}, kButtonLeft);
    });
    step([&] {
        afterLeft = gZoomFactor;
        panAfter[0] = gPanOffsetSlot[0];
        panAfter[1] = gPanOffsetSlot[1];
        blackAfter = blackDialPixels();
        savePicture("zoom_dial_dragged");
        dragIn(gZoomDialWindow, {{40, 5}, {40, 15}, {40, 25}}, kButtonLeft); // straight down
    });
    step([&] {
        afterDown = gZoomFactor;
        // Off the dial (into the view) the ruler stops following.
        PlatPoint far = {300, 300};
        platClientToScreen(gMainViewWindow, &far);
        platScreenToClient(gZoomDialWindow, &far);
        dragIn(gZoomDialWindow, {{40, 14}, far}, kButtonLeft);
    });
    step([&] { afterOff = gZoomFactor; });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_DOUBLE_EQ(afterLeft, 1.5);          // one mark of the ruler, by the factor table
    EXPECT_DOUBLE_EQ(panAfter[0], panBefore[0]); // the dial keeps the pan offsets
    EXPECT_DOUBLE_EQ(panAfter[1], panBefore[1]);
    EXPECT_DOUBLE_EQ(afterDown, 1.5);
    EXPECT_DOUBLE_EQ(afterOff, 1.5);
    EXPECT_GT(blackBefore, 20); // the ruler's marks show
    EXPECT_GT(blackAfter, 20);
}

} // namespace
