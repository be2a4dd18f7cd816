// Presses in the model view of the running program as a user makes them: the middle button
// turns the view as a trackball would, the right button pans it, Ctrl moves the 3-D cursor
// over the grid planes, and Capture Image > On Selected Part copies the dragged rectangle
// of the picture to the clipboard (a press that drags nothing copies nothing and disarms).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>
#include <cstdlib>
#include <string>

#include "app/view_gestures.h"
#include "core/defaults.h"
#include "geometry/grid.h"
#include "interaction/edit_mode.h"
#include "platform/bitmap.h"
#include "platform/clipboard.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "support/program_fixture.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace {

class ProgramDispatchTest : public ProgramTest {
protected:
    // A drag in the main view through client points, with the button.
    static void dragInView(std::initializer_list<PlatPoint> clientPoints, int button)
    {
        std::vector<PlatPoint> screen;
        for (PlatPoint point : clientPoints) {
            platClientToScreen(gMainViewWindow, &point);
            screen.push_back(point);
        }
        platHeadlessDrag(screen.data(), (int)screen.size(), button);
    }
};

// The trackball's centre and radius in the view as the user sees the model: the middle of
// the shown objects and their largest side, in pixels.
void trackballOfView(int32_t centre[2], int32_t* radius)
{
    double middle[3] = {0, 0, 0}, side = 0;
    computeShownObjectBox(middle, &side);
    applyZoom2dToViewMatrix();
    projectPointToWindow(middle, centre);
    *radius = (int16_t)(side * gZoomScale2d);
}

} // namespace

TEST_F(ProgramDispatchTest, MiddleButtonDragTurnsTheViewAsATrackball)
{
    double before[3][3] = {}, after[3][3] = {};
    double anglesBefore[3] = {}, anglesAfter[3] = {};
    int32_t centre[2] = {0, 0}, radius = 0, dx = 0;
    int16_t modeIdAfter = -1;
    int drawnBefore = 0, drawnAfter = 0;
    step([] { platPostMessage(gFrameWindow, kMsgCommand, 36, 0); }); // the model fills the view
    step([&] {
        drawnBefore = countDrawnViewPixels();
        trackballOfView(centre, &radius);
        std::memcpy(before, gViewRotation, sizeof before);
        std::memcpy(anglesBefore, gViewAngles, sizeof anglesBefore);
        dx = radius / 2 < 150 ? radius / 2 : 150; // stays inside the view
        dragInView({{centre[0], centre[1]}, {centre[0] + dx / 2, centre[1]}, {centre[0] + dx, centre[1]}},
                   kButtonMiddle);
    });
    step([&] {
        std::memcpy(after, gViewRotation, sizeof after);
        std::memcpy(anglesAfter, gViewAngles, sizeof anglesAfter);
        modeIdAfter = gCurrentModeId;
        drawnAfter = countDrawnViewPixels();
        savePicture("trackball_turned");
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    ASSERT_GT(radius, 4);
    // A drag from the ball's centre to the right by dx turns the screen depth axis toward
    // screen x by asin(dx / radius) about the screen's vertical axis.
    double theta = std::asin((double)dx / radius);
    double c = std::cos(theta), s = std::sin(theta);
    for (int r = 0; r < 2; r++) {
        EXPECT_NEAR(after[r][0], before[r][0] * c + before[r][2] * s, 0.01) << "row " << r;
        EXPECT_NEAR(after[r][1], before[r][1], 0.01) << "row " << r;
        EXPECT_NEAR(after[r][2], -before[r][0] * s + before[r][2] * c, 0.01) << "row " << r;
    }
    EXPECT_TRUE(anglesAfter[0] != anglesBefore[0] || anglesAfter[1] != anglesBefore[1] ||
                anglesAfter[2] != anglesBefore[2]);
    EXPECT_NE(modeIdAfter, 998); // the drag's mode id is gone after the release
    EXPECT_GT(drawnAfter, drawnBefore / 3) << "before " << drawnBefore; // the model is still in view
}

TEST_F(ProgramDispatchTest, RightButtonDragPansTheView)
{
    double panBefore[2] = {0, 0}, panAfter[2] = {0, 0};
    double rotationBefore[3][3] = {}, rotationAfter[3][3] = {};
    step([&] {
        panBefore[0] = gPanOffsetSlot[0];
        panBefore[1] = gPanOffsetSlot[1];
        std::memcpy(rotationBefore, gViewRotation, sizeof rotationBefore);
        dragInView({{300, 300}, {340, 320}, {380, 330}}, kButtonRight);
    });
    step([&] {
        panAfter[0] = gPanOffsetSlot[0];
        panAfter[1] = gPanOffsetSlot[1];
        std::memcpy(rotationAfter, gViewRotation, sizeof rotationAfter);
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_DOUBLE_EQ(panAfter[0] - panBefore[0], 80.0);
    EXPECT_DOUBLE_EQ(panAfter[1] - panBefore[1], 30.0);
    EXPECT_EQ(std::memcmp(rotationBefore, rotationAfter, sizeof rotationBefore), 0); // no turn
}

TEST_F(ProgramDispatchTest, CtrlDragMovesTheCursorOverTheGridPlane)
{
    double cursorBefore[3] = {}, cursorAfter[3] = {};
    int32_t end[2] = {420, 360}, landed[2] = {0, 0};
    uint8_t gridShown = 0;
    step([] { platPostMessage(gFrameWindow, kMsgCommand, (uintptr_t)kEditModeDrawLine, 0); }); // shows the grid
    step([&] {
        gridShown = gGridShown;
        std::memcpy(cursorBefore, gGridCursorPoint, sizeof cursorBefore);
        platHeadlessKeyPress(kVkControl);
        dragInView({{300, 300}, {360, 330}, {end[0], end[1]}}, kButtonLeft);
        platHeadlessKeyRelease(kVkControl);
    });
    step([&] {
        std::memcpy(cursorAfter, gGridCursorPoint, sizeof cursorAfter);
        projectPointToWindow(cursorAfter, landed);
        savePicture("grid_cursor_dragged");
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    ASSERT_TRUE(gridShown);
    EXPECT_NE(std::memcmp(cursorBefore, cursorAfter, sizeof cursorBefore), 0);
    // The cursor sits on the grid point under the release, within a grid cell.
    EXPECT_LE(std::abs(landed[0] - end[0]), 40);
    EXPECT_LE(std::abs(landed[1] - end[1]), 40);
}

TEST_F(ProgramDispatchTest, CaptureImageOnSelectedPartCopiesTheDraggedRectangle)
{
    bool chosen = false, armedAfterChoice = false, armedAfterDrag = true;
    bool onClipboard = false;
    int32_t width = 0, height = 0;
    int mismatches = -1, drawn = 0;
    uint32_t sequenceBeforeClick = 0, sequenceAfterClick = 1;
    PlatRect rect = {0, 0, 0, 0};
    step([] { platPostMessage(gFrameWindow, kMsgCommand, 36, 0); }); // the model fills the view
    step([&] {
        // The rectangle takes in the left half of the drawn model.
        PlatRect client = {0, 0, 0, 0};
        platGetClientRect(gMainViewWindow, &client);
        rect = {client.right, client.bottom, 0, 0};
        for (int32_t y = 0; y < client.bottom; y++)
            for (int32_t x = 0; x < client.right; x++)
                if (viewPixel(x, y) != 0xFFFFFF) {
                    rect.left = std::min(rect.left, x - 10);
                    rect.top = std::min(rect.top, y - 10);
                    rect.right = std::max(rect.right, x);
                    rect.bottom = std::max(rect.bottom, y + 10);
                }
        rect.left = std::max(rect.left, 1);
        rect.top = std::max(rect.top, 1);
        rect.bottom = std::min(rect.bottom, client.bottom - 1);
        rect.right = (rect.left + rect.right) / 2;
        chosen = chooseMenuItem(131, 1); // Postpro > Capture Image > On Selected Part
    });
    step([&] {
        armedAfterChoice = gRectCopyArmed != 0;
        dragInView({{rect.left, rect.top}, {300, 200}, {rect.right, rect.bottom}}, kButtonLeft);
    });
    step([&] {
        armedAfterDrag = gRectCopyArmed != 0;
        platOpenClipboard(kNoWindow);
        GdiHandle bitmap = platGetClipboardBitmap();
        const PlatImage* image = bitmap ? platGetBitmapImage(bitmap) : nullptr;
        onClipboard = image != nullptr;
        if (image) {
            width = image->width;
            height = image->height;
            mismatches = 0;
            for (int32_t y = 0; y < height; y += 3)
                for (int32_t x = 0; x < width; x += 3) {
                    uint32_t pixel = 0;
                    platGetImagePixel(image, x, y, &pixel);
                    if ((pixel & 0xFFFFFF) != viewPixel(rect.left + x, rect.top + y))
                        mismatches++;
                    if ((pixel & 0xFFFFFF) != 0xFFFFFF)
                        drawn++;
                }
        }
        platCloseClipboard();
        // Armed again, a press released in place copies nothing and disarms the copy.
        chooseMenuItem(131, 1);
    });
    step([&] {
        sequenceBeforeClick = platGetClipboardSequenceNumber();
        clickInView(200, 200);
    });
    step([&] {
        sequenceAfterClick = platGetClipboardSequenceNumber();
        EXPECT_EQ(gRectCopyArmed, 0);
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(armedAfterChoice);
    EXPECT_FALSE(armedAfterDrag);
    ASSERT_TRUE(onClipboard);
    EXPECT_EQ(width, rect.right - rect.left);
    EXPECT_EQ(height, rect.bottom - rect.top);
    EXPECT_EQ(mismatches, 0); // the copy is the picture under the rectangle
    EXPECT_GT(drawn, 0);      // and the picture holds some of the model
    EXPECT_EQ(sequenceAfterClick, sequenceBeforeClick);
}

TEST_F(ProgramDispatchTest, CaptureImageOfTheWholeWindowAndABusyClipboard)
{
    int32_t width = 0, height = 0;
    PlatRect client = {0, 0, 0, 0};
    std::string notices;
    bool keptText = false;
    step([&] {
        platGetClientRect(gMainViewWindow, &client);
        EXPECT_TRUE(chooseMenuItem(131, 2)); // Postpro > Capture Image > On Whole Window
    });
    step([&] {
        platOpenClipboard(kNoWindow);
        GdiHandle bitmap = platGetClipboardBitmap();
        if (const PlatImage* image = bitmap ? platGetBitmapImage(bitmap) : nullptr) {
            width = image->width;
            height = image->height;
        }
        // Another program holds the clipboard open: the copy is refused with a notice and
        // the clipboard keeps what it had.
        platEmptyClipboard();
        platSetClipboardText("kept", -1);
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
        EXPECT_TRUE(chooseMenuItem(131, 2));
    });
    step([&] {
        char text[16] = "";
        keptText = platGetClipboardText(text, sizeof text) == 4 && std::string(text) == "kept";
        platCloseClipboard();
        PlatModalRecord record;
        for (int i = 0; i < platHeadlessModalCount(); i++)
            if (platHeadlessGetModalRecord(i, &record) && record.kind == kModalMessageBox)
                notices += record.text;
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(width, client.right - client.left);
    EXPECT_EQ(height, client.bottom - client.top);
    EXPECT_TRUE(keptText);
    EXPECT_EQ(notices, "Clipboard error!   Clipboard is already opened by another process.");
}
