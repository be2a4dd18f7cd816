// Frames, captions, window scroll bars and menu bars painted by the window system: a
// captioned child with a sizing frame, active and inactive captions, hidden windows,
// scroll bars and menu bars after a resize, and the picture of a dialog with its frame
// (in $TESSARON_HOME/pictures and /tmp/tessaron-pictures when it exists).
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/button.h"
#include "platform/control_paint.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/menu.h"
#include "platform/nonclient.h"
#include "platform/scroll_bar.h"
#include "platform/static_control.h"
#include "platform/window.h"
#include "platform/window_dc.h"
#include "support/headless_fixture.h"

namespace {

intptr_t plainProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return platDefWindowProc(window, message, wParam, lParam);
}

intptr_t dialogProc(WindowHandle, uint32_t message, uintptr_t, intptr_t)
{
    return message == kMsgInitDialog ? 1 : 0;
}

const uint32_t kHostColour = 0x000000;     // black host background (kBrushBlack)
const uint32_t kChildColour = 0xC0C0C0;    // light grey client background

// Pixel of the window's top-level image at a point relative to the window's top left.
uint32_t windowPixel(WindowHandle window, int32_t x, int32_t y)
{
    PlatImage* image = nullptr;
    PlatRect client, whole;
    if (!platGetWindowSurface(window, &image, &client, &whole))
        return 0xFFFFFFFFu;
    x += whole.left;
    y += whole.top;
    if (x < 0 || y < 0 || x >= image->width || y >= image->height)
        return 0xFFFFFFFFu;
    return image->pixels[(size_t)y * image->stride + x];
}

// Whether any pixel of the rectangle (window coordinates) has the colour.
bool hasPixel(WindowHandle window, const PlatRect& area, uint32_t colour)
{
    for (int32_t y = area.top; y < area.bottom; y++)
        for (int32_t x = area.left; x < area.right; x++)
            if (windowPixel(window, x, y) == colour)
                return true;
    return false;
}

// Whether every pixel of the rectangle (window coordinates) has the colour.
bool allPixels(WindowHandle window, const PlatRect& area, uint32_t colour)
{
    for (int32_t y = area.top; y < area.bottom; y++)
        for (int32_t x = area.left; x < area.right; x++)
            if (windowPixel(window, x, y) != colour)
                return false;
    return true;
}

void writePicture(WindowHandle window, const char* name)
{
    const char* home = getenv("TESSARON_HOME");
    if (home) {
        std::string folder = std::string(home) + "/pictures";
        mkdir(folder.c_str(), 0755);
        EXPECT_EQ(1, platWriteWindowPng(window, (folder + "/" + name).c_str(), 1));
    }
    struct stat info;
    if (stat("/tmp/tessaron-pictures", &info) == 0 && S_ISDIR(info.st_mode))
        platWriteWindowPng(window, (std::string("/tmp/tessaron-pictures/") + name).c_str(), 1);
}

class NonClientTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        registerTestClass("NcHost", plainProc, 0, kBrushBlack);
        registerTestClass("NcChild", plainProc, 0, kBrushLightGrey);
        platGetMetricsProfile(&metrics_);
    }

    WindowHandle makeHost(int32_t width = 400, int32_t height = 300)
    {
        return platCreateWindow(0, "NcHost", "Host", kWsPopup | kWsVisible, 0, 0, width, height,
                                kNoWindow, 0, nullptr);
    }

    PlatMetrics metrics_;
};

// A captioned child with a sizing frame: raised frame, caption in the active colour with
// its bold text and close box, and a client area that frame painting never touches.
TEST_F(NonClientTest, ChildWithCaptionGetsFrameAndCaption)
{
    WindowHandle host = makeHost();
    WindowHandle child = platCreateWindow(
        0, "NcChild", "Text Window", kWsChild | kWsVisible | kWsCaption | kWsThickFrame | kWsSysMenu,
        20, 20, 240, 150, host, 1, nullptr);
    ASSERT_NE(kNoWindow, child);
    platUpdateWindow(host);
    ASSERT_EQ(host, platGetActiveWindow());
    EXPECT_EQ(1, platIsCaptionActive(child));

    const int32_t frame = metrics_.sizeFrame, caption = metrics_.captionHeight;
    const uint32_t face = platGetLookColour(kLookColourButtonFace);
    const uint32_t active = platGetCaptionColour(kCaptionColourActive);
    // Outer edge line, then button face inside the sizing frame on every side.
    EXPECT_NE(face, windowPixel(child, 0, 60));
    EXPECT_NE(kHostColour, windowPixel(child, 0, 60));
    EXPECT_TRUE(allPixels(child, {2, 40, frame, 41}, face));
    EXPECT_TRUE(allPixels(child, {240 - frame, 40, 238, 41}, face));
    EXPECT_TRUE(allPixels(child, {40, 150 - frame, 41, 148}, face));
    EXPECT_TRUE(allPixels(child, {40, 2, 41, frame}, face));
    // The caption bar: bar colour at its ends, white text near the left, the close box's
    // cross at the right.
    EXPECT_EQ(active, windowPixel(child, frame + 1, frame + 1));
    EXPECT_EQ(active, windowPixel(child, frame + 1, frame + caption - 1));
    EXPECT_TRUE(hasPixel(child, {frame + 5, frame, frame + 80, frame + caption},
                         platGetCaptionColour(kCaptionColourActiveText)));
    int32_t side = caption - 6;
    int32_t boxLeft = 240 - frame - 3 - side, boxTop = frame + 3;
    EXPECT_EQ(face, windowPixel(child, boxLeft + 2, boxTop + 2));
    EXPECT_EQ(platGetLookColour(kLookColourWindowText),
              windowPixel(child, boxLeft + side / 2, boxTop + side / 2));
    // The client area starts right under the caption, erased by its class.
    PlatRect clientRect;
    platGetClientRect(child, &clientRect);
    EXPECT_EQ(240 - 2 * frame, clientRect.right);
    EXPECT_EQ(150 - 2 * frame - caption, clientRect.bottom);
    EXPECT_TRUE(allPixels(child, {frame, frame + caption, 240 - frame, 150 - frame}, kChildColour));

    // Drawing in the client, then retitling: the caption is painted again, the client kept.
    DcHandle dc = platGetDc(child);
    GdiHandle brush = platCreateSolidBrush(platRgb(0, 200, 0));
    platFillRect(dc, &clientRect, brush);
    platDeleteObject(brush);
    platReleaseDc(child, dc);
    platSetWindowText(child, "");
    EXPECT_FALSE(hasPixel(child, {frame, frame, boxLeft, frame + caption},
                          platGetCaptionColour(kCaptionColourActiveText)));
    EXPECT_TRUE(allPixels(child, {frame, frame + caption, 240 - frame, 150 - frame}, 0x00C800));
}

// A parent that does not clip its children erases over a child's frame; the child's
// frame comes back with its paint. A request waiting for a paint is carried out when the
// program validates the window instead of painting it.
TEST_F(NonClientTest, WaitingFrameIsPaintedAtPaintOrValidation)
{
    WindowHandle host = makeHost();
    WindowHandle child = platCreateWindow(0, "NcChild", "Caption",
                                          kWsChild | kWsVisible | kWsCaption, 30, 30, 200, 120,
                                          host, 1, nullptr);
    platUpdateWindow(host);
    const int32_t frame = metrics_.dialogFrame, caption = metrics_.captionHeight;
    const uint32_t active = platGetCaptionColour(kCaptionColourActive);
    const uint32_t text = platGetCaptionColour(kCaptionColourActiveText);
    const PlatRect bar = {frame, frame, 200 - frame, frame + caption};
    ASSERT_EQ(active, windowPixel(child, frame + 1, frame + 1));

    platInvalidateRect(host, nullptr, 1);
    platUpdateWindow(host);
    EXPECT_EQ(active, windowPixel(child, frame + 1, frame + 1));
    EXPECT_TRUE(hasPixel(child, bar, text));

    // Retitled while a paint is pending: the caption waits, then validation paints it.
    platInvalidateRect(child, nullptr, 1);
    platSetWindowText(child, "");
    EXPECT_TRUE(hasPixel(child, bar, text));
    platValidateRect(child, nullptr);
    EXPECT_FALSE(hasPixel(child, bar, text));
    EXPECT_EQ(active, windowPixel(child, frame + 1, frame + 1));

    // Losing the caption style through the style word repaints the frame without it.
    platSetWindowLong(child, kGwlStyle, (intptr_t)(kWsChild | kWsVisible | kWsBorder));
    platSetWindowPos(child, kNoWindow, 0, 0, 0, 0,
                     kSwpNoMove | kSwpNoSize | kSwpNoZOrder | kSwpFrameChanged);
    platUpdateWindow(host);
    EXPECT_FALSE(hasPixel(child, {1, 1, 199, 1 + caption}, active));
}

// The caption follows activation: the active top-level window (and its captioned child)
// in the active colour, the other in the inactive one, and back when activation moves.
TEST_F(NonClientTest, CaptionColourFollowsActivation)
{
    WindowHandle first = platCreateWindow(0, "NcHost", "First", kWsOverlappedWindow | kWsVisible,
                                          10, 10, 300, 200, kNoWindow, 0, nullptr);
    WindowHandle child = platCreateWindow(0, "NcChild", "Inner",
                                          kWsChild | kWsVisible | kWsCaption, 10, 10, 150, 100,
                                          first, 1, nullptr);
    WindowHandle second = platCreateWindow(0, "NcHost", "Second", kWsOverlappedWindow | kWsVisible,
                                           400, 10, 300, 200, kNoWindow, 0, nullptr);
    platUpdateWindow(first);
    platUpdateWindow(second);
    const uint32_t active = platGetCaptionColour(kCaptionColourActive);
    const uint32_t inactive = platGetCaptionColour(kCaptionColourInactive);
    ASSERT_NE(active, inactive);
    const int32_t frame = metrics_.sizeFrame, dialogFrame = metrics_.dialogFrame;

    struct Step {
        WindowHandle activate;          // window made active (0: as created)
        uint32_t firstCaption, childCaption, secondCaption;
    };
    const Step steps[] = {{kNoWindow, inactive, inactive, active},
                          {first, active, active, inactive},
                          {second, inactive, inactive, active}};
    for (const Step& step : steps) {
        if (step.activate)
            platSetActiveWindow(step.activate);
        EXPECT_EQ(step.firstCaption, windowPixel(first, frame + 1, frame + 1));
        EXPECT_EQ(step.childCaption, windowPixel(child, dialogFrame + 1, dialogFrame + 1));
        EXPECT_EQ(step.secondCaption, windowPixel(second, frame + 1, frame + 1));
    }
}

// A hidden window paints no frame: neither a hidden child over its parent nor a hidden
// top-level window into its own image, even when asked directly.
TEST_F(NonClientTest, HiddenWindowPaintsNothing)
{
    WindowHandle host = makeHost();
    WindowHandle child = platCreateWindow(0, "NcChild", "Hidden",
                                          kWsChild | kWsCaption | kWsThickFrame | kWsVScroll,
                                          20, 20, 200, 120, host, 1, nullptr);
    WindowHandle hiddenTop = platCreateWindow(0, "NcHost", "Hidden Top", kWsOverlappedWindow,
                                              0, 0, 200, 120, kNoWindow, 0, nullptr);
    PlatScrollInfo info = {kSifRange | kSifPage, 0, 100, 10, 0, 0};
    platSetScrollInfo(child, kSbVert, &info, 1);
    platUpdateWindow(host);
    EXPECT_EQ(0, platRedrawNonClient(child));
    platSendMessage(child, kMsgNcPaint, 1, 0);
    platSendMessage(hiddenTop, kMsgNcPaint, 1, 0);
    EXPECT_TRUE(allPixels(child, {0, 0, 200, 120}, kHostColour));
    EXPECT_TRUE(allPixels(hiddenTop, {0, 0, 200, 120}, kHostColour));

    // Shown, the waiting frame comes with the window's paint.
    platShowWindow(child, kSwShow);
    platUpdateWindow(host);
    EXPECT_EQ(platGetCaptionColour(kCaptionColourActive),
              windowPixel(child, metrics_.sizeFrame + 1, metrics_.sizeFrame + 1));
}

// A window's scroll bar is painted at its new place after a resize, with no scroll call
// from the program: for a child (over its parent) and a top-level window (new image).
TEST_F(NonClientTest, ScrollBarsRedrawnAfterResize)
{
    WindowHandle host = makeHost(500, 400);
    WindowHandle child = platCreateWindow(0, "NcChild", "", kWsChild | kWsVisible | kWsBorder |
                                          kWsVScroll, 10, 10, 120, 100, host, 1, nullptr);
    WindowHandle top = platCreateWindow(0, "NcHost", "", kWsPopup | kWsVisible | kWsVScroll, 600,
                                        0, 120, 100, kNoWindow, 0, nullptr);
    const int32_t bar = metrics_.scrollBarSize;
    struct Case {
        WindowHandle window;
        int32_t x, y;        // where it is placed
        int32_t edge;        // frame width on the right
    };
    const Case cases[] = {{child, 10, 10, metrics_.border}, {top, 600, 0, 0}};
    for (const Case& c : cases) {
        PlatScrollInfo info = {kSifRange | kSifPage | kSifPos, 0, 100, 20, 30, 0};
        platSetScrollInfo(c.window, kSbVert, &info, 1);
        platUpdateWindow(host);
        platUpdateWindow(top);
        platMoveWindow(c.window, c.x, c.y, 260, 220, 1);
        platUpdateWindow(host);
        platUpdateWindow(top);
        PlatRect strip = {260 - c.edge - bar, 150, 260 - c.edge, 200};
        EXPECT_FALSE(hasPixel(c.window, strip, kHostColour)) << "window " << c.window;
        // What was drawn is what the bar's own painter draws there.
        uint32_t before = windowPixel(c.window, 260 - c.edge - bar / 2, 120);
        paintWindowScrollBars(c.window);
        EXPECT_EQ(before, windowPixel(c.window, 260 - c.edge - bar / 2, 120));
    }
}

// The menu bar row reaches the new right edge after the window is widened.
TEST_F(NonClientTest, MenuBarSpansNewWidth)
{
    WindowHandle window = platCreateWindow(0, "NcHost", "Main", kWsOverlappedWindow | kWsVisible,
                                           0, 0, 300, 200, kNoWindow, 0, nullptr);
    MenuHandle menu = platCreateMenu();
    platAppendMenu(menu, kMfString, 100, "&File");
    platAppendMenu(menu, kMfString, 101, "&Edit");
    ASSERT_TRUE(platSetMenu(window, menu));
    platUpdateWindow(window);
    const int32_t frame = metrics_.sizeFrame;
    const int32_t rowY = frame + metrics_.captionHeight + metrics_.menuBarHeight / 2;
    uint32_t rowColour = windowPixel(window, 250, rowY);
    ASSERT_NE(kHostColour, rowColour);

    platMoveWindow(window, 0, 0, 520, 200, 1);
    platUpdateWindow(window);
    EXPECT_EQ(rowColour, windowPixel(window, 420, rowY));
    EXPECT_EQ(rowColour, windowPixel(window, 520 - frame - 2, rowY));
    // The frame and caption reach the new edge as well.
    EXPECT_EQ(platGetLookColour(kLookColourButtonFace), windowPixel(window, 520 - 4, 100));
    EXPECT_EQ(platGetCaptionColour(kCaptionColourActive), windowPixel(window, 400, frame + 1));
}

// A dialog shows its frame and caption, and its picture is written for review.
TEST_F(NonClientTest, DialogPictureShowsFrameAndCaption)
{
    static const PlatDialogItem items[] = {
        {kClassStatic, 65535, "Frame and caption", kSsLeft, 0, 0, 0, 0},
        {kClassButton, 1, "OK", kBsDefPushButton | kWsTabStop, 0, 0, 0, 0},
    };
    static const PlatDialogTemplate dialogTemplate = {
        7101, kWsPopup | kWsVisible | kWsCaption | kWsSysMenu | kDsModalFrame, "Dialog Frame",
        nullptr, 8, 0, 0, items, 2};
    platRegisterDialogTemplate(&dialogTemplate);
    WindowHandle dialog = platCreateDialog(7101, kNoWindow, dialogProc, 0);
    ASSERT_NE(kNoWindow, dialog);
    platUpdateWindow(dialog);
    writePicture(dialog, "dialog_frame.png");

    const int32_t frame = metrics_.dialogFrame;
    const uint32_t face = platGetLookColour(kLookColourButtonFace);
    PlatRect whole;
    platGetWindowRect(dialog, &whole);
    int32_t width = whole.right - whole.left, height = whole.bottom - whole.top;
    EXPECT_NE(windowPixel(dialog, 0, 40), windowPixel(dialog, frame, 40));
    EXPECT_EQ(face, windowPixel(dialog, frame - 1, height / 2));
    EXPECT_NE(face, windowPixel(dialog, width - 1, height / 2));
    uint32_t bar = platGetCaptionColour(platIsCaptionActive(dialog) ? kCaptionColourActive
                                                                      : kCaptionColourInactive);
    EXPECT_EQ(bar, windowPixel(dialog, frame + 1, frame + 1));
    EXPECT_TRUE(hasPixel(dialog, {frame + 5, frame, frame + 90, frame + metrics_.captionHeight},
                         platGetCaptionColour(platIsCaptionActive(dialog)
                                                  ? kCaptionColourActiveText
                                                  : kCaptionColourInactiveText)));
}

} // namespace
