// The program on screen as a first-time user meets it: a model named on the command line is
// drawn in the model view, the line and rectangle tools make curves from real clicks with
// their rubber band, File > Save from the menu bar keeps them, the wheel and a right-button
// drag move the picture. Every step leaves a screenshot in test_output/screen_program/.
#include <cstdlib>
#include <string>

#include "app/model_file_commands.h"
#include "core/tables.h"
#include "geometry/drawing_modes.h"
#include "interaction/edit_mode.h"
#include "platform/headless.h"
#include "platform/menu.h"
#include "screen_program.h"
#include "shell/tool_palettes.h"
#include "view/projection.h"

using namespace screen_test;

namespace {

const int32_t kGrabMargin = 24; // pixels read round the rubber band's corners

// The screen point of the middle of a palette button.
PlatPoint paletteButtonPoint(int32_t button)
{
    PlatRect rect = {0, 0, 0, 0};
    getToolButtonRect(button, &rect);
    PlatPoint point = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    platClientToScreen((WindowHandle)gToolButtonTable[button].dataWord, &point);
    return point;
}

// The client point of the model view where a model point is drawn.
PlatPoint viewPointOf(const double model[3])
{
    int32_t at[2];
    projectPointToWindow(model, at);
    return {at[0], at[1]};
}

// True when the screen shows a drawn pixel near every fifth point of the segment between two
// client points of the model view.
bool segmentDrawnOnScreen(PlatPoint a, PlatPoint b)
{
    for (int i = 1; i < 5; i++) {
        int32_t x = a.x + (b.x - a.x) * i / 5, y = a.y + (b.y - a.y) * i / 5;
        PlatPoint origin = {x - 2, y - 2};
        platClientToScreen(gMainViewWindow, &origin);
        PlatRect rect = {origin.x, origin.y, origin.x + 5, origin.y + 5};
        PlatImage image = {0, 0, 0, nullptr};
        if (qtGrabScreen(&rect, &image) != 1)
            return false;
        bool found = false;
        for (int32_t k = 0; k < image.width * image.height; k++)
            found = found || (image.pixels[k] & 0xFFFFFF) != 0xFFFFFF;
        platFreeImage(&image);
        if (!found)
            return false;
    }
    return true;
}

class ScreenProgram : public ScreenProgramTest {
protected:
    // A copy of a test model in the working folder, to be changed and saved.
    std::string modelCopy(const char* name)
    {
        std::string copy = std::string(platGetHomeFolder()) + "/" + name;
        std::string source = std::string(TESSARON_TEST_DATA) + "/model_files/good_with_curves.vnx";
        EXPECT_TRUE(platCopyFile(source.c_str(), copy.c_str(), false));
        return copy;
    }

    // Waits for the model view to be on the screen with the model drawn in it.
    void waitForTheModel()
    {
        step("the model view shows the model",
             nullptr,
             [] {
                 if (gMainViewWindow == kNoWindow || gCurveCount == 0)
                     return false;
                 PlatPoint end = viewPointOf(gCurveTable[0]->endPoint->pos);
                 // The view is painted (white around the curve) and the curve drawn.
                 PlatPoint outside = screenPointOf(gMainViewWindow, end.x + 30, end.y - 30);
                 return drawnOnScreenNear(end.x, end.y) && screenPixel(outside.x, outside.y) == 0xFFFFFF;
             },
             60000);
    }

    // Chooses a palette button with a real click and waits for its edit mode.
    void chooseTool(int32_t button)
    {
        step("tool " + std::to_string(button),
             [this, button] {
                 PlatPoint point = paletteButtonPoint(button);
                 input_.click(point.x, point.y);
             },
             [button] { return gEditMode == button; });
    }
};

} // namespace

TEST_F(ScreenProgram, ModelLinesRectanglesSaveZoomAndPan)
{
    std::string copy = modelCopy("drawn.vnx");
    waitForTheModel();
    bool curvesShown = false;
    step("the curves are on the screen", [&] {
        screenshot("01_model_opened");
        curvesShown = gCurveCount == 2;
        for (int i = 0; i < gCurveCount; i++) {
            PlatPoint start = viewPointOf(gCurveTable[i]->startPoint->pos);
            PlatPoint end = viewPointOf(gCurveTable[i]->endPoint->pos);
            curvesShown = curvesShown && drawnOnScreenNear(start.x, start.y) &&
                          drawnOnScreenNear(end.x, end.y);
        }
    });

    // A line from two clicks; the second press follows its mouse move at once.
    const PlatPoint lineFrom = {304, 304}, lineTo = {496, 400};
    chooseTool(kEditModeDrawLine);
    step("first point of the line", [&] { clickAt(gMainViewWindow, lineFrom.x, lineFrom.y); },
         [] { return gDefiningPointCount == 1; });
    pause(200);
    step("second point of the line", [&] { clickAt(gMainViewWindow, lineTo.x, lineTo.y); },
         [] { return gCurveCount == 3; });
    pause(300);
    bool lineShown = false;
    step("the line is on the screen", [&] {
        screenshot("02_line_drawn");
        if (gCurveCount < 3)
            return;
        lineShown = segmentDrawnOnScreen(viewPointOf(gCurveTable[2]->startPoint->pos),
                                         viewPointOf(gCurveTable[2]->endPoint->pos));
    });

    // A rectangle: the first corner clicked, the second dragged to with the button held, so
    // the rubber band shows while the mouse moves.
    const PlatPoint corner = {608, 560}, dragTo = {800, 688};
    chooseTool(kEditModeDrawRectangle);
    step("first corner", [&] { clickAt(gMainViewWindow, corner.x, corner.y); },
         [] { return gDefiningPointCount == 1; });
    pause(200);
    bool rubberBandShown = false;
    step("drag to the second corner", [&] {
        DragJob job;
        job.path = {screenPointOf(gMainViewWindow, corner.x + 40, corner.y + 40),
                    screenPointOf(gMainViewWindow, (corner.x + dragTo.x) / 2, (corner.y + dragTo.y) / 2),
                    screenPointOf(gMainViewWindow, dragTo.x, dragTo.y)};
        // The corners snap to the grid (a step is 16 pixels): the grab leaves a margin of
        // more than a step round the two points.
        PlatPoint from = screenPointOf(gMainViewWindow, corner.x - kGrabMargin, corner.y - kGrabMargin);
        job.grab = {from.x, from.y, from.x + (dragTo.x - corner.x) + 2 * kGrabMargin + 1,
                    from.y + (dragTo.y - corner.y) + 2 * kGrabMargin + 1};
        // Ready when the band has reached the last mouse position: blue along the right
        // and the bottom margins of the grab.
        const int width = job.grab.right - job.grab.left, height = job.grab.bottom - job.grab.top;
        job.grabReady = [width, height](const std::vector<uint32_t>& pixels) {
            int right = 0, bottom = 0;
            for (int y = 0; y < height; y++)
                for (int x = 0; x < width; x++) {
                    uint32_t p = pixels[(size_t)y * width + x];
                    int red = (p >> 16) & 0xFF, green = (p >> 8) & 0xFF, blue = p & 0xFF;
                    if (!(blue > red + 60 && blue > green + 60))
                        continue;
                    right += x >= width - 2 * kGrabMargin;
                    bottom += y >= height - 2 * kGrabMargin;
                }
            return right >= 20 && bottom >= 20;
        };
        startDrag(job);
    }, [this] { return dragDone_.load(); }, 90000);
    step("the rubber band followed the mouse", [&] {
        // While the button was held the band ran from the first corner to the mouse. The
        // corners snap to the grid, so the band's edges are where the finished rectangle's
        // are: the grabbed pixels along them are the band's blue.
        int width = (dragTo.x - corner.x) + 2 * kGrabMargin + 1;
        int height = (dragTo.y - corner.y) + 2 * kGrabMargin + 1;
        rubberBandShown = dragGrab_.size() == (size_t)width * height && gCurveCount == 4;
        if (!rubberBandShown)
            return;
        PlatImage band = {0, 0, 0, nullptr};
        platAllocImage(&band, width, height);
        for (size_t k = 0; k < dragGrab_.size(); k++)
            band.pixels[k] = dragGrab_[k];
        platWriteImagePng(&band, "test_output/screen_program/03_rectangle_rubber_band.png");
        platFreeImage(&band);
        PlatPoint a = viewPointOf(gCurveTable[3]->startPoint->pos);
        PlatPoint b = viewPointOf(gCurveTable[3]->endPoint->pos);
        auto blueNear = [&](int32_t viewX, int32_t viewY) {
            int x0 = viewX - (corner.x - kGrabMargin), y0 = viewY - (corner.y - kGrabMargin);
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++) {
                    int x = x0 + dx, y = y0 + dy;
                    if (x < 0 || y < 0 || x >= width || y >= height)
                        continue;
                    uint32_t pixel = dragGrab_[(size_t)y * width + x];
                    int red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
                    if (blue > red + 60 && blue > green + 60)
                        return true;
                }
            return false;
        };
        for (int i = 1; i < 5 && rubberBandShown; i++) {
            int32_t x = a.x + (b.x - a.x) * i / 5, y = a.y + (b.y - a.y) * i / 5;
            rubberBandShown = blueNear(x, a.y) && blueNear(x, b.y) && blueNear(a.x, y) && blueNear(b.x, y);
        }
    }, [] { return gCurveCount == 4; });
    pause(300);
    bool rectangleShown = false;
    step("the rectangle is on the screen", [&] {
        screenshot("04_rectangle_drawn");
        if (gCurveCount < 4)
            return;
        const CurveRecord* rectangle = gCurveTable[3];
        PlatPoint a = viewPointOf(rectangle->startPoint->pos);
        PlatPoint b = viewPointOf(rectangle->endPoint->pos);
        rectangleShown = rectangle->type == 41 && segmentDrawnOnScreen({a.x, a.y}, {b.x, a.y}) &&
                         segmentDrawnOnScreen({b.x, a.y}, {b.x, b.y});
    });

    // File > Save from the menu bar: a click on the File title, then the item's letter.
    step("open the File menu", [&] {
        PlatRect title = {0, 0, 0, 0};
        platGetMenuBarItemRect(gFrameWindow, 0, &title);
        input_.click((title.left + title.right) / 2, (title.top + title.bottom) / 2);
    }, [] { return platHeadlessFindWindow("#32768", nullptr) != kNoWindow; });
    pause(200);
    step("choose Save", [&] {
        screenshot("05_file_menu");
        input_.type("s");
    }, [] { return gDocumentModified == 0; });

    // The wheel zooms and a right-button drag pans: the picture changes each time.
    std::vector<int64_t> before, afterWheel, afterPan;
    step("wheel", [&] {
        before = drawnViewPixelsOnScreen();
        PlatPoint at = screenPointOf(gMainViewWindow, 500, 400);
        input_.moveTo(at.x, at.y);
        input_.click(at.x, at.y, 5);
    });
    pause(500);
    step("right-button drag", [&] {
        afterWheel = drawnViewPixelsOnScreen();
        screenshot("06_wheel");
        DragJob job;
        job.button = 3;
        job.path = {screenPointOf(gMainViewWindow, 500, 400), screenPointOf(gMainViewWindow, 460, 430),
                    screenPointOf(gMainViewWindow, 420, 470)};
        startDrag(job);
    }, [this] { return dragDone_.load(); }, 90000);
    pause(500);
    int reopenedCurves = -1;
    step("saved file", [&] {
        afterPan = drawnViewPixelsOnScreen();
        screenshot("07_panned");
        openModelFromCommandLine(copy.c_str());
        reopenedCurves = gCurveCount;
    });
    runProgram(copy.c_str());

    EXPECT_TRUE(curvesShown);
    EXPECT_TRUE(lineShown);
    EXPECT_TRUE(rubberBandShown);
    EXPECT_TRUE(rectangleShown);
    EXPECT_FALSE(before.empty());
    EXPECT_NE(before, afterWheel);
    EXPECT_NE(afterWheel, afterPan);
    EXPECT_FALSE(afterPan.empty());
    EXPECT_EQ(reopenedCurves, 4);
}
