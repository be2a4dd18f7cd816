// Update regions and painting: invalidating and validating, paint messages only for
// shown windows with something to paint, begin paint erasing with the class brush onto
// the surface, children painted over by a parent without clip-children, and the clocks
// that pace repaints.
#include "platform/input.h"
#include "support/headless_fixture.h"
#include "window_test_log.h"

namespace {

class PaintTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        messageLog().clear();
        registerTestClass("LogWindow", loggingProc, 0, kBrushGrey);
        frame_ = platCreateWindow(0, "LogWindow", "", kWsPopup | kWsVisible, 0, 0, 200, 100,
                                  kNoWindow, 0, nullptr);
        child_ = platCreateWindow(0, "LogWindow", "", kWsChild | kWsVisible, 50, 20, 40, 30,
                                  frame_, 7, nullptr);
    }
    // Windows that get a paint message, in retrieval order, until none is left.
    std::vector<WindowHandle> paintedWindows()
    {
        std::vector<WindowHandle> windows;
        PlatMessage message;
        while (windows.size() < 20 &&
               platPeekMessage(&message, kNoWindow, kMsgPaint, kMsgPaint, kPmRemove)) {
            windows.push_back(message.hwnd);
            platDispatchMessage(&message);   // the default procedure validates
        }
        return windows;
    }
    WindowHandle frame_, child_;
};

TEST_F(PaintTest, ShownWindowsArePaintedParentFirstAndOnlyOnce)
{
    EXPECT_EQ(std::vector<WindowHandle>({frame_, child_}), paintedWindows());
    EXPECT_TRUE(paintedWindows().empty());
    platShowWindow(frame_, kSwHide);
    platInvalidateRect(child_, nullptr, 0);
    EXPECT_TRUE(paintedWindows().empty());   // hidden with its parent: nothing to paint
    platShowWindow(frame_, kSwShowNa);
    EXPECT_EQ(std::vector<WindowHandle>({frame_, child_}), paintedWindows());
}

TEST_F(PaintTest, InvalidateValidateAndTheUpdateRectangle)
{
    paintedWindows();
    PlatRect rect;
    EXPECT_EQ(0, platGetUpdateRect(frame_, &rect));
    PlatRect a = {10, 10, 30, 30}, b = {100, 50, 300, 300};
    platInvalidateRect(frame_, &a, 0);
    platInvalidateRect(frame_, &b, 0);     // clipped to the client area
    ASSERT_EQ(1, platGetUpdateRect(frame_, &rect));
    EXPECT_EQ(10, rect.left);
    EXPECT_EQ(200, rect.right);
    EXPECT_EQ(100, rect.bottom);
    platValidateRect(frame_, &b);
    ASSERT_EQ(1, platGetUpdateRect(frame_, &rect));
    EXPECT_EQ(30, rect.right);
    PlatRect middle = {15, 15, 20, 20};
    platValidateRect(frame_, &middle);     // a hole leaves the rest to paint
    ASSERT_EQ(1, platGetUpdateRect(frame_, &rect));
    EXPECT_EQ(10, rect.left);
    EXPECT_EQ(30, rect.bottom);
    platValidateRect(frame_, nullptr);
    EXPECT_EQ(0, platGetUpdateRect(frame_, &rect));
}

TEST_F(PaintTest, ParentWithoutClipChildrenInvalidatesChildrenUnderTheRectangle)
{
    paintedWindows();
    PlatRect overChild = {60, 25, 70, 35};
    platInvalidateRect(frame_, &overChild, 1);
    PlatRect rect;
    ASSERT_EQ(1, platGetUpdateRect(child_, &rect));
    EXPECT_EQ(10, rect.left);   // in the child's client coordinates
    EXPECT_EQ(5, rect.top);
    platSetWindowLong(frame_, kGwlStyle, platGetWindowLong(frame_, kGwlStyle) | kWsClipChildren);
    paintedWindows();
    platInvalidateRect(frame_, &overChild, 1);
    EXPECT_EQ(0, platGetUpdateRect(child_, &rect));
}

TEST_F(PaintTest, BeginPaintErasesWithTheClassBrushAndValidates)
{
    paintedWindows();
    PlatImage* image;
    PlatRect client;
    ASSERT_EQ(1, platGetWindowSurface(frame_, &image, &client, nullptr));
    for (int i = 0; i < image->width * image->height; i++)
        image->pixels[i] = 0x00FF00;
    PlatRect area = {0, 0, 20, 10};
    platInvalidateRect(frame_, &area, 1);
    messageLog().clear();
    PlatPaintRecord paint;
    platBeginPaint(frame_, &paint);
    EXPECT_EQ(1, countLogged(kMsgEraseBkgnd, frame_));
    EXPECT_EQ(0, paint.erase);                  // the default procedure erased
    EXPECT_EQ(20, paint.paintRect.right);
    platEndPaint(frame_, &paint);
    EXPECT_EQ(0x808080u, image->pixels[5 * image->stride + 5]);     // grey brush
    EXPECT_EQ(0x00FF00u, image->pixels[5 * image->stride + 25]);    // outside the region
    PlatRect rect;
    EXPECT_EQ(0, platGetUpdateRect(frame_, &rect));
    platInvalidateRect(frame_, &area, 0);       // without erase: no erase message
    messageLog().clear();
    platBeginPaint(frame_, &paint);
    EXPECT_EQ(0, countLogged(kMsgEraseBkgnd, frame_));
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnce)
{
    paintedWindows();
    platInvalidateRect(child_, nullptr, 0);
    messageLog().clear();
    ASSERT_EQ(1, platUpdateWindow(frame_));
    EXPECT_EQ(1, countLogged(kMsgPaint, child_));
    EXPECT_EQ(0, countLogged(kMsgPaint, frame_));
    EXPECT_TRUE(paintedWindows().empty());
}

TEST_F(PaintTest, ClickOnAChildClientPointAndActivationByClick)
{
    paintedWindows();
    WindowHandle other = platCreateWindow(0, "LogWindow", "", kWsPopup | kWsVisible, 300, 0, 50,
                                          50, kNoWindow, 0, nullptr);
    ASSERT_EQ(other, platGetActiveWindow());
    messageLog().clear();
    ASSERT_EQ(1, platHeadlessClickOn(child_, 5, 6, kButtonLeft));
    platHeadlessAdvanceClock(100);
    platHeadlessDispatchPending(100);
    ASSERT_EQ(1, countLogged(kMsgLButtonDown, child_));
    for (const LoggedMessage& entry : messageLog()) {
        if (entry.message == kMsgLButtonDown) {
            EXPECT_EQ(platMakeLParam(5, 6), entry.lParam);
        }
    }
    EXPECT_EQ(frame_, platGetActiveWindow());   // the press activated the frame
    platDestroyWindow(frame_);
    EXPECT_EQ(other, platGetActiveWindow());    // activation moves on
}

TEST(ClockTest, TickCountWrapsAndTheSixtiethTickFollowsTheClock)
{
    ASSERT_EQ(1, platStartup(kBackendHeadless));
    platHeadlessSetTickBase(0xFFFFFFF0u);
    EXPECT_EQ(0xFFFFFFF0u, platGetTickCount());
    platHeadlessAdvanceClock(0x20);
    EXPECT_EQ(0x10u, platGetTickCount());
    platHeadlessAdvanceClock(1000 - 0x20);
    EXPECT_EQ(60u, platGetTick60());
    EXPECT_EQ(1000u, platGetElapsedMilliseconds());
    // Polls that find nothing, and physical-state reads, let time pass.
    PlatMessage message;
    for (int i = 0; i < 50; i++)
        platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove);
    for (int i = 0; i < 50; i++)
        platGetAsyncKeyState(kVkShift);
    EXPECT_EQ(1100u, platGetElapsedMilliseconds());
    EXPECT_EQ(66u, platGetTick60());
    platShutdown();
}

}  // namespace
