// The view tools of the lower palette as a user drags them: a drag from the trackball's
// centre to its right edge turns the view a quarter turn about the screen's vertical axis,
// the strip shows its cube, and a right-button drag from the strip into the view drops the
// axis triad there (released outside the view, no triad); the zoom dial's ruler dragged 17
// pixels left zooms from 1 to 1.5, and a drag off the dial or straight down changes nothing.
#include <cmath>
#include <cstring>

#include "core/defaults.h"
#include "core/edit_modes.h"
#include "core/objects.h"
#include "core/tables.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "shell/tool_palettes.h"
#include "support/program_fixture.h"
#include "view/clip_box.h"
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

// ---- The box tools of the trackball button ------------------------------------------------

class ProgramBoxToolTest : public ProgramTrackballTest {
protected:
    // Gives the model depth (two free nodes in front of and behind its curves), a slanted
    // view and the picture fitted to it.
    void addDepthAndSlantView()
    {
        step([] {
            double lo[3] = {1e300, 1e300, 0}, hi[3] = {-1e300, -1e300, 0};
            for (int i = 0; i < gPointCount; i++)
                for (int c = 0; c < 2; c++) {
                    lo[c] = std::fmin(lo[c], gPointTable[i]->pos[c]);
                    hi[c] = std::fmax(hi[c], gPointTable[i]->pos[c]);
                }
            // The plane model's third coordinates (unused, so undefined) become 0.
            for (int i = 0; i < gPointCount; i++)
                gPointTable[i]->pos[2] = 0.0;
            for (int i = 0; i < gNodeCount; i++)
                gNodeTable[i]->pos[2] = 0.0;
            double depth = (hi[0] - lo[0]) * 0.2;
            lo[2] = -depth;
            hi[2] = depth;
            gModelDimension = 3;
            appendNodeAt(lo);
            appendNodeAt(hi);
            gViewAngles[0] = 25.0;
            gViewAngles[1] = 35.0;
            gViewAngles[2] = 0.0;
            anglesToRotationMatrix(gViewAngles, gViewRotation);
        });
        step([] { pressPaletteButton(36); }); // fit
    }

    // A press on the middle of the trackball strip with a key held (kVkMenu Alt, kVkControl Ctrl).
    static void pressStripWithKey(int key)
    {
        platHeadlessKeyPress(key);
        platHeadlessClickOn(gTrackballWindow, 40, 40, kButtonLeft);
        platHeadlessKeyRelease(key);
    }

    // Pixels of the view with the colour (0x00RRGGBB).
    static int countViewPixels(uint32_t colour)
    {
        PlatRect client = {0, 0, 0, 0};
        platGetClientRect(gMainViewWindow, &client);
        int count = 0;
        for (int32_t y = client.top; y < client.bottom; y++)
            for (int32_t x = client.left; x < client.right; x++)
                if (viewPixel(x, y) == colour)
                    count++;
        return count;
    }

    // The longest shown edge along `axis` with its middle well inside the view; -1 when none.
    static int longestShownEdge(int axis)
    {
        int found = -1;
        double best = 0.0;
        PlatRect client = {0, 0, 0, 0};
        platGetClientRect(gMainViewWindow, &client);
        for (int e = 0; e < kClipBoxEdgeCount; e++) {
            const ClipBoxEdge& edge = gClipBoxEdgeRecords[e];
            const double* a = gClipBoxCornerRecords[edge.first].window;
            const double* b = gClipBoxCornerRecords[edge.second].window;
            double length = std::hypot(a[0] - b[0], a[1] - b[1]);
            double mx = (a[0] + b[0]) / 2, my = (a[1] + b[1]) / 2;
            bool inside = mx > client.left + 60 && mx < client.right - 60 && my > client.top + 60 && my < client.bottom - 60;
            if (edge.shown && edge.axis == axis && inside && length > best) {
                best = length;
                found = e;
            }
        }
        return found;
    }

    // The client point at fraction s along an edge, and the unit normal of the edge on the
    // screen pointing away from the box centre.
    static void edgePointAndNormal(int edge, double s, int32_t point[2], double normal[2])
    {
        const double* a = gClipBoxCornerRecords[gClipBoxEdgeRecords[edge].first].window;
        const double* b = gClipBoxCornerRecords[gClipBoxEdgeRecords[edge].second].window;
        point[0] = (int32_t)std::lround(a[0] + (b[0] - a[0]) * s);
        point[1] = (int32_t)std::lround(a[1] + (b[1] - a[1]) * s);
        double n[2] = {-(b[1] - a[1]), b[0] - a[0]}, length = std::hypot(n[0], n[1]);
        n[0] /= length;
        n[1] /= length;
        if (n[0] * (point[0] - gClipBoxCentrePixel[0]) + n[1] * (point[1] - gClipBoxCentrePixel[1]) < 0) {
            n[0] = -n[0];
            n[1] = -n[1];
        }
        normal[0] = n[0];
        normal[1] = n[1];
    }
};

// Alt with the trackball's strip starts the edge rotation tool: the box is drawn in blue over
// the model. Dragging its longest x edge toward the box centre turns the view about the
// model's x axis only: the screen direction of x stays, those of y and z turn, and the
// edge lands under the release point. A click on an edge without a move, and a press far
// from every edge, leave the view as it is. Alt with the strip again ends the tool and
// returns to the mode before it.
TEST_F(ProgramBoxToolTest, EdgeRotationToolTurnsTheViewAboutTheDraggedEdgesAxis)
{
    int16_t modeBefore = -1, modeIn = -1, stateIn = -1, modeOut = -1, stateOut = -1;
    int bluePixels = 0, edge = -1;
    double before[3][3] = {}, after[3][3] = {}, anglesAfter[3] = {}, anglesClicked[3] = {};
    int32_t release[2] = {0, 0};
    double landed = 1e9, centrePixel[2] = {0, 0};
    addDepthAndSlantView();
    step([&] {
        modeBefore = gEditMode;
        pressStripWithKey(kVkMenu);
    });
    step([&] {
        modeIn = gEditMode;
        stateIn = gBoxToolState;
        bluePixels = countViewPixels(0x3F3FFF);
        savePicture("box_tool_edge_rotation_entered");
        std::memcpy(before, gViewRotation, sizeof before);
        edge = longestShownEdge(0);
        if (edge < 0)
            return;
        centrePixel[0] = gClipBoxCentrePixel[0];
        centrePixel[1] = gClipBoxCentrePixel[1];
        int32_t press[2];
        double normal[2];
        edgePointAndNormal(edge, 0.5, press, normal);
        release[0] = press[0] - (int32_t)std::lround(normal[0] * 25.0);
        release[1] = press[1] - (int32_t)std::lround(normal[1] * 25.0);
        dragInView(press[0], press[1], release[0], release[1], 6);
    });
    step([&] {
        std::memcpy(after, gViewRotation, sizeof after);
        std::memcpy(anglesAfter, gViewAngles, sizeof anglesAfter);
        savePicture("box_tool_edge_rotation_dragged");
        if (edge < 0)
            return;
        // The edge turned with the view about the box centre, where the drag drew it: its
        // corners from the centre pixel of the press through the new drawing matrix
        // (window y runs down). The release point lies on it.
        double ends[2][2];
        for (int k = 0; k < 2; k++) {
            const ClipBoxEdge& e = gClipBoxEdgeRecords[edge];
            const double* m = gClipBoxCornerRecords[k == 0 ? e.first : e.second].model;
            double r[3] = {m[0] - gClipBoxCentre[0], m[1] - gClipBoxCentre[1], m[2] - gClipBoxCentre[2]};
            for (int c = 0; c < 2; c++)
                ends[k][c] = centrePixel[c] + (c == 0 ? 1 : -1) * gZoomScale2d *
                                                  (r[0] * after[0][c] + r[1] * after[1][c] + r[2] * after[2][c]);
        }
        double dx = ends[1][0] - ends[0][0], dy = ends[1][1] - ends[0][1];
        landed = std::fabs((release[0] - ends[0][0]) * dy - (release[1] - ends[0][1]) * dx) / std::hypot(dx, dy);
        // A click on the edge without a move, then a press far from every edge.
        int32_t on[2];
        double normal[2];
        edgePointAndNormal(longestShownEdge(0), 0.5, on, normal);
        clickInView(on[0], on[1]);
        clickInView((int32_t)gClipBoxCentrePixel[0], (int32_t)gClipBoxCentrePixel[1]);
    });
    step([&] {
        std::memcpy(anglesClicked, gViewAngles, sizeof anglesClicked);
        pressStripWithKey(kVkMenu);
    });
    step([&] {
        modeOut = gEditMode;
        stateOut = gBoxToolState;
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(modeIn, kEditModeClipBox);
    EXPECT_EQ(stateIn, 1);
    EXPECT_GT(bluePixels, 100); // the box's shown edges
    ASSERT_GE(edge, 0);
    // A turn about model x: row x (its screen direction) is kept, rows y and z turn.
    for (int c = 0; c < 3; c++)
        EXPECT_NEAR(after[0][c], before[0][c], 0.0035) << "column " << c; // angles kept to 0.1 degree
    double moved = 0.0;
    for (int r = 1; r < 3; r++)
        for (int c = 0; c < 3; c++)
            moved += std::fabs(after[r][c] - before[r][c]);
    EXPECT_GT(moved, 0.1);
    EXPECT_LE(landed, 3.0); // the edge follows the cursor
    for (int i = 0; i < 3; i++)
        EXPECT_DOUBLE_EQ(anglesClicked[i], anglesAfter[i]) << "angle " << i;
    EXPECT_EQ(modeOut, modeBefore);
    EXPECT_EQ(stateOut, 0);
}

// Ctrl with the strip starts the face point tool: box and marker drawn. A press on a front
// face moves the marker there; a double click turns the view so that the marked point of
// the box face lies straight in front of the box centre (toward the viewer).
// Ctrl with the strip again ends it.
TEST_F(ProgramBoxToolTest, FacePointToolTurnsTheMarkedPointToTheViewer)
{
    int16_t modeIn = -1, stateIn = -1, markedFace = -2, stateOut = -1;
    int greyPixels = 0;
    double direction[3] = {0, 0, 0}, view[3] = {0, 0, 0};
    addDepthAndSlantView();
    step([] { pressStripWithKey(kVkControl); });
    step([&] {
        modeIn = gEditMode;
        stateIn = gBoxToolState;
        greyPixels = countViewPixels(0x404040); // light grey in exclusive-or over white
        // A point two fifths of the way across the largest front face.
        int face = -1;
        double best = 0.0;
        for (int f = 0; f < kClipBoxFaceCount; f++) {
            if (!gClipBoxFaceFront[f])
                continue;
            const double* c0 = gClipBoxCornerRecords[clipBoxFaceCorner(f, 0)].window;
            const double* c1 = gClipBoxCornerRecords[clipBoxFaceCorner(f, 1)].window;
            const double* c2 = gClipBoxCornerRecords[clipBoxFaceCorner(f, 2)].window;
            double area = std::fabs((c0[0] - c1[0]) * (c1[1] - c2[1]) - (c0[1] - c1[1]) * (c1[0] - c2[0]));
            if (area > best) {
                best = area;
                face = f;
            }
        }
        if (face < 0)
            return;
        double p[2] = {0, 0};
        const double weights[4] = {0.2, 0.2, 0.3, 0.3};
        for (int k = 0; k < 4; k++)
            for (int c = 0; c < 2; c++)
                p[c] += weights[k] * gClipBoxCornerRecords[clipBoxFaceCorner(face, k)].window[c];
        PlatPoint screen = {(int32_t)p[0], (int32_t)p[1]};
        clickInView(screen.x, screen.y);
    });
    step([&] {
        markedFace = gFacePointMarker.face;
        savePicture("box_tool_face_point_marked");
        if (markedFace < 0)
            return;
        // The model point the marker stands for, from the box centre.
        int f = markedFace;
        double v = gFacePointMarker.v, u = gFacePointMarker.u;
        for (int i = 0; i < 3; i++) {
            double c[4];
            for (int k = 0; k < 4; k++)
                c[k] = gClipBoxCornerRecords[clipBoxFaceCorner(f, k)].model[i];
            direction[i] = (c[0] * v + c[1] * (1 - v)) * u + (c[3] * v + c[2] * (1 - v)) * (1 - u) - gClipBoxCentre[i];
        }
        PlatPoint at = {packedPointX(gFacePointMarker.points[0]), packedPointY(gFacePointMarker.points[0])};
        platClientToScreen(gMainViewWindow, &at);
        platHeadlessDoubleClick(at.x, at.y, kButtonLeft);
    });
    step([&] {
        modelToViewAxes(direction, view, 3);
        savePicture("box_tool_face_point_looked_at");
        pressStripWithKey(kVkControl);
    });
    step([&] { stateOut = gBoxToolState; });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(modeIn, kEditModeClipBox);
    EXPECT_EQ(stateIn, 2);
    EXPECT_GT(greyPixels, 20); // the marker's lines
    ASSERT_GE(markedFace, 0);
    double length = std::sqrt(direction[0] * direction[0] + direction[1] * direction[1] + direction[2] * direction[2]);
    ASSERT_GT(length, 0.0);
    // Straight toward the viewer, within the tenth of a degree the view angles keep.
    EXPECT_NEAR(view[0] / length, 0.0, 0.005);
    EXPECT_NEAR(view[1] / length, 0.0, 0.005);
    EXPECT_NEAR(view[2] / length, 1.0, 0.001);
    EXPECT_EQ(stateOut, 0);
}

} // namespace
