// The drawing windows' procedures driven through the headless layer: presses recorded and
// dispatched only once the model view is ready, double clicks, paints reaching the paint
// dispatch, the aerial window kept square after a user resize, the popup-menu highlight
// log, the quiet flag, the OpenGL context of the model view, and the text window.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "shell/window_handles.h"
#include "platform/gl.h"
#include "platform/platform.h"
#include "platform/window_dc.h"
#include "shell/drawing_port.h"
#include "shell/message_pump.h"
#include "shell/notices.h"
#include "shell/offscreen_buffers.h"
#include "shell/shell.h"
#include "app/view_windows.h"
#include "app/window_dispatch.h"
#include "support/headless_fixture.h"
#include "test_drawing_support.h"
#include "view/gl_picture.h"
#include "view/view_redraw.h"
#include "view/view_state.h"
#include "platform/scroll_bar.h"


namespace {

int gPresses = 0; // presses that reached a window's press routine
int gPaints = 0;  // paints that reached a window's paint routine

void countPress(WindowHandle) { gPresses++; }
void countPaint(WindowHandle) { gPaints++; }

class ViewWindowTest : public HeadlessTest {
protected:
    WindowHandle frame_ = kNoWindow; // stands in for the frame window

    void SetUp() override
    {
        HeadlessTest::SetUp();
        const uint32_t viewStyle = kCsOwnDc | kCsDblClks | kCsHRedraw | kCsVRedraw;
        registerTestClass("TestFrame", platDefWindowProc, 0, kBrushGrey);
        registerTestClass("MainWindow", mainViewWindowProc, viewStyle, kBrushWhite);
        registerTestClass("AuxWindow", auxWindowProc, viewStyle, kBrushWhite);
        registerTestClass("AerialWindow", aerialWindowProc, viewStyle, kBrushWhite);
        gGlContextWanted = 0;
        frame_ = platCreateWindow(0, "TestFrame", "Frame", kWsPopup | kWsVisible | kWsClipChildren, 0, 0, 800, 600,
                                  kNoWindow, 0, nullptr);
        gFrameWindow = frame_;
        gPresses = 0;
        gPaints = 0;
    }

    // Takes and dispatches every waiting message into gLastMessage, as the pump does,
    // moving the virtual clock on until the scripted input has all been applied.
    static int pump()
    {
        int count = 0;
        for (int round = 0; round < 100; round++) {
            while (count < 1000 && platPeekMessage(&gLastMessage, kNoWindow, 0, 0, kPmRemove)) {
                platTranslateMessage(&gLastMessage);
                platDispatchMessage(&gLastMessage);
                count++;
            }
            if (!platHeadlessPendingInput())
                break;
            platHeadlessAdvanceClock(10);
        }
        return count;
    }

    WindowHandle createView()
    {
        WindowHandle view = platCreateWindow(0, "MainWindow", "Model", kWsChild | kWsVisible, 100, 0,
                                             400, 300, frame_, 0, nullptr);
        pump();
        return view;
    }

    static WindowHandle createTopLevel(const char* className, int32_t x, int32_t y, int32_t width,
                                       int32_t height)
    {
        WindowHandle window = platCreateWindow(0, className, "", kWsPopup | kWsVisible, x, y, width,
                                               height, kNoWindow, 0, nullptr);
        pump();
        return window;
    }
};

} // namespace

TEST_F(ViewWindowTest, CreationRecordsTheViewAndIgnoresPressesTakenBeforeItIsReady)
{
    gMainViewWindow = kNoWindow;
    WindowHandle view = createView();
    ASSERT_NE(view, kNoWindow);
    EXPECT_EQ(gMainViewWindow, view);
    EXPECT_EQ(gMainViewReady, 1);
    EXPECT_EQ(platGetDoubleClickTime(), kMainViewDoubleClickTime);
    EXPECT_TRUE(rectsEqual(gDrawRect, {0, 0, 400, 300}));
    EXPECT_NE(gMainViewBuffer.memoryDc, 0u); // the view buffer of the drawing area
    EXPECT_EQ(gMainViewBuffer.window, view);

    // A press queued while the view is (re)created is taken by the creation's own pump
    // and does nothing.
    gHoverWindow = kNoWindow;
    platPostMessage(view, kMsgLButtonDown, 0, platMakeLParam(5, 5));
    platSendMessage(view, kMsgCreate, 0, 0);
    EXPECT_EQ(platQueuedMessageCount(), 0);
    EXPECT_EQ(gHoverWindow, kNoWindow);
    EXPECT_EQ(gMainViewReady, 1);

    // Once ready, a press records the view and the point, and focuses the view.
    platHeadlessClickOn(view, 30, 40, kButtonLeft);
    pump();
    EXPECT_EQ(gHoverWindow, view);
    EXPECT_EQ(packedPointX(gCursorPoint), 130);
    EXPECT_EQ(packedPointY(gCursorPoint), 40);
    EXPECT_EQ(platGetFocus(), view);
}

TEST_F(ViewWindowTest, DoubleClickDispatchesTwiceAndLeavesTheFlagForTheMode)
{
    WindowHandle aux = createTopLevel("AuxWindow", 500, 100, 200, 150);
    gAnimationWindow = aux;
    ASSERT_EQ(setWindowRoutines(&gAnimationWindow, kPressDirect, countPress, countPaint, nullptr), 1);
    gDoubleClicked = 0;
    platHeadlessDoubleClick(550, 150, kButtonLeft);
    pump();
    EXPECT_EQ(gPresses, 2);
    EXPECT_EQ(gDoubleClicked, 1);
    EXPECT_EQ(gHoverWindow, aux);

    platHeadlessClickOn(aux, 10, 10, kButtonRight);
    platHeadlessClickOn(aux, 10, 10, kButtonMiddle);
    pump();
    EXPECT_EQ(gPresses, 4);

    // The model view takes double clicks the same way.
    WindowHandle view = createView();
    gDoubleClicked = 0;
    PlatPoint screen = {50, 50};
    platClientToScreen(view, &screen);
    platHeadlessDoubleClick(screen.x, screen.y, kButtonLeft);
    pump();
    EXPECT_EQ(gDoubleClicked, 1);
    EXPECT_EQ(gHoverWindow, view);
}

TEST_F(ViewWindowTest, PaintsOfEveryViewGoToThePaintDispatch)
{
    WindowHandle view = createView();
    WindowHandle aux = createTopLevel("AuxWindow", 500, 100, 200, 150);
    WindowHandle aerial = createTopLevel("AerialWindow", 500, 300, 150, 150);
    gAnimationWindow = aux;
    gAerialWindow = aerial;
    setWindowRoutines(&gMainViewWindow, kPressDirect, nullptr, countPaint, nullptr);
    setWindowRoutines(&gAnimationWindow, kPressDirect, nullptr, countPaint, nullptr);
    setWindowRoutines(&gAerialWindow, kPressDirect, nullptr, countPaint, nullptr);
    gPaints = 0;
    for (WindowHandle window : {view, aux, aerial}) {
        platInvalidateRect(window, nullptr, 1);
        platUpdateWindow(window);
        PlatRect update;
        EXPECT_EQ(platGetUpdateRect(window, &update), 0); // validated by the dispatch
    }
    EXPECT_EQ(gPaints, 3);
}

TEST_F(ViewWindowTest, AerialWindowIsSquaredOnlyAfterAUserResize)
{
    WindowHandle aerial = createTopLevel("AerialWindow", 100, 100, 150, 150);
    PlatRect target = {100, 100, 400, 300}; // dragged to 300 x 200
    ASSERT_EQ(platHeadlessUserResize(aerial, &target), 1);
    pump();
    PlatRect rect;
    platGetWindowRect(aerial, &rect);
    EXPECT_EQ(rect.right - rect.left, 300);
    EXPECT_EQ(rect.bottom - rect.top, 300);
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(gAerialSizing, 0);

    platMoveWindow(aerial, 100, 100, 300, 200, 1); // the program's own change is kept
    pump();
    platGetWindowRect(aerial, &rect);
    EXPECT_EQ(rect.bottom - rect.top, 200);
}

TEST_F(ViewWindowTest, HighlightedPopupItemsAreLogged)
{
    WindowHandle view = createView();
    platSendMessage(view, kMsgMenuSelect, 517, 0); // no highlight flag, no log open: nothing
    gLogFile = tmpfile();
    ASSERT_NE(gLogFile, nullptr);
    platSendMessage(view, kMsgMenuSelect, (uintptr_t)((0x0080u << 16) | 517u), 0);
    platSendMessage(view, kMsgMenuSelect, (uintptr_t)((0x0000u << 16) | 518u), 0);
    platSendMessage(view, kMsgMenuSelect, (uintptr_t)((0x0090u << 16) | 3u), 0);
    rewind(gLogFile);
    char text[128] = {0};
    size_t length = fread(text, 1, sizeof text - 1, gLogFile);
    text[length] = '\0';
    EXPECT_STREQ(text, "menu highlighted=517\nmenu highlighted=3\n");
    fclose(gLogFile);
    gLogFile = nullptr;
}

TEST_F(ViewWindowTest, QuietFlagPassesEveryMessageToTheDefaultProcedure)
{
    WindowHandle view = createView();
    WindowHandle aux = createTopLevel("AuxWindow", 500, 100, 200, 150);
    gAnimationWindow = aux;
    setWindowRoutines(&gAnimationWindow, kPressDirect, countPress, nullptr, nullptr);
    gHoverWindow = kNoWindow;
    gQuietUpdate = 1;
    platSendMessage(view, kMsgLButtonDown, 0, 0);
    platSendMessage(aux, kMsgLButtonDown, 0, 0);
    gQuietUpdate = 0;
    EXPECT_EQ(gHoverWindow, kNoWindow);
    EXPECT_EQ(gPresses, 0);
}

TEST_F(ViewWindowTest, MouseMovementOverTheViewClosesAnOpenEditNote)
{
    WindowHandle view = createView();
    openEditNote(381, "Pick the first point", "");
    if (gEditNoteWindow == kNoWindow)
        GTEST_SKIP() << "edit note template not available";
    platHeadlessMouseMoveOn(view, 60, 60);
    pump();
    EXPECT_EQ(gEditNoteWindow, kNoWindow);
}

TEST_F(ViewWindowTest, ModelViewOwnsAnOpenGlContextFromCreationToClose)
{
    gGlContextWanted = 1;
    WindowHandle view = createView();
    ASSERT_NE(gGlContext, 0u);
    EXPECT_EQ(gGlContextReady, 1);
    EXPECT_EQ(platGetCurrentGlContext(), gGlContext);
    EXPECT_EQ(gGlStencilMask, (1 << gGlStencilBits) - 1);
    EXPECT_GE(gGlStencilBits, 1);

    platMoveWindow(view, 0, 0, 1000, 700, 1);
    pump();
    EXPECT_EQ(gViewPixelWidth, 983);
    EXPECT_EQ(gViewPixelHeight, 683);
    EXPECT_DOUBLE_EQ(gGlAspect, 983.0 / 683.0);

    GlContextHandle context = gGlContext;
    releaseMainViewGlContext(); // the close step before the close dispatch
    EXPECT_FALSE(platIsGlContext(context));
    EXPECT_EQ(platGetCurrentGlContext(), 0u);
}

TEST_F(ViewWindowTest, AuxiliarySizeStepLeavesThePortOnTheActiveEducationalWindow)
{
    WindowHandle aux = createTopLevel("AuxWindow", 500, 100, 200, 150);
    WindowHandle other = createTopLevel("AuxWindow", 100, 100, 120, 90);
    gActiveAuxWindow = other;
    platMoveWindow(aux, 500, 100, 220, 160, 1);
    pump();
    EXPECT_EQ(gPortWindow, other);
    EXPECT_TRUE(rectsEqual(gDrawRect, {0, 0, 120, 90}));
}

TEST_F(ViewWindowTest, TextWindowShowsBlankTextForNullAtItsLine)
{
    showTextLine(nullptr, 2);
    ASSERT_EQ(gTextWindowOpen, 1);
    EXPECT_STREQ(gTextWindowText, "Blank text");
    EXPECT_EQ(gTextWindow, platHeadlessFindWindow("text window", "Text Window"));
    EXPECT_EQ(platGetParent(gTextWindow), frame_);
    pump();
    ClientPixels pixels(gTextWindow);
    EXPECT_EQ(pixels.countInk(0, 0, 60, 15), 0);
    EXPECT_GT(pixels.countInk(0, 15, 100, 30), 0);

    WindowHandle first = gTextWindow;
    showTextLine("Second line", 3);
    EXPECT_EQ(gTextWindow, first); // made once while open
    EXPECT_STREQ(gTextWindowText, "Second line");
    pump();
    ClientPixels after(gTextWindow);
    EXPECT_GT(after.countInk(0, 30, 100, 45), 0);

    platDestroyWindow(gTextWindow);
    EXPECT_EQ(gTextWindowOpen, 0);
}

TEST_F(ViewWindowTest, ScrollBarsOfTheModelViewPanThePicture)
{
    WindowHandle view = platCreateWindow(0, "MainWindow", "Model", kWsChild | kWsVisible | kWsHScroll | kWsVScroll,
                                         100, 0, 400, 300, frame_, 0, nullptr);
    pump();
    double pan[2] = {0.0, 0.0};
    double* savedPan = gPanOffsetSlot;
    gPanOffsetSlot = pan;
    PlatRect area = getWindowDrawArea(view);
    gDrawnExtent[0] = area.left + 20; // a picture inside the area: bars disabled, not hidden
    gDrawnExtent[1] = area.top + 20;
    gDrawnExtent[2] = area.right - 20;
    gDrawnExtent[3] = area.bottom - 20;
    updateViewScrollBars(view);
    int32_t minimum = 0, maximum = 0;
    platGetScrollRange(view, kSbHorz, &minimum, &maximum);
    EXPECT_EQ(minimum, area.left);
    EXPECT_EQ(maximum, area.right);
    EXPECT_EQ(platGetScrollPos(view, kSbHorz), area.left);

    gDrawnExtent[0] = -200;
    gDrawnExtent[2] = 900;
    updateViewScrollBars(view);
    platGetScrollRange(view, kSbHorz, &minimum, &maximum);
    EXPECT_EQ(minimum, -200);
    EXPECT_EQ(maximum, 900);

    platSendMessage(view, kMsgHScroll, kSbLineDown, 0);
    EXPECT_DOUBLE_EQ(pan[0], -10.0); // a line right moves the picture 10 pixels left
    platSendMessage(view, kMsgVScroll, kSbPageDown, 0);
    EXPECT_DOUBLE_EQ(pan[1], -(double)(area.bottom - area.top)); // a page: the plot area's height
    platSendMessage(view, kMsgHScroll, (uintptr_t)platMakeLParam(kSbThumbTrack, 500), 0);
    EXPECT_DOUBLE_EQ(pan[0], -10.0); // thumb tracking changes nothing
    gPanOffsetSlot = savedPan;
}

TEST_F(ViewWindowTest, EducationalWindowScrollStopsAtTheRangeEnds)
{
    WindowHandle aux = platCreateWindow(0, "AuxWindow", "", kWsPopup | kWsVisible | kWsHScroll | kWsVScroll,
                                        500, 100, 200, 150, kNoWindow, 0, nullptr);
    pump();
    gActiveAuxWindow = aux;
    setHorizontalScrollBar(aux, 0, 400, 0);
    int16_t position = 0;
    EXPECT_TRUE(computeScrollPosition(aux, 0, kSbPageDown, 0, &position));
    EXPECT_GT(position, 1);
    platSetScrollPos(aux, kSbHorz, 0, 0);
    EXPECT_FALSE(computeScrollPosition(aux, 0, kSbLineUp, 0, &position)); // held at the minimum
    EXPECT_EQ(position, 0);
    EXPECT_FALSE(computeScrollPosition(aux, 0, kSbThumbTrack, 300, &position));
    EXPECT_TRUE(computeScrollPosition(aux, 0, kSbThumbPosition, 120, &position));
    EXPECT_EQ(position, 120);
    WindowHandle plain = platCreateWindow(0, "AuxWindow", "", kWsPopup | kWsVisible | kWsHScroll, 100, 100, 200,
                                          150, kNoWindow, 0, nullptr);
    platSetScrollRange(plain, kSbHorz, 0, 400, 0);
    EXPECT_TRUE(computeScrollPosition(plain, 0, kSbPageDown, 0, &position));
    EXPECT_EQ(position, 1); // other windows move one pixel per request
}

TEST_F(ViewWindowTest, WheelOverTheModelViewZoomsByATenthPerStep)
{
    WindowHandle view = createView();
    double pan[2] = {3.0, 4.0};
    double* savedPan = gPanOffsetSlot;
    gPanOffsetSlot = pan;
    gZoomFactor = 2.0;
    platSendMessage(view, kMsgMouseWheel, (uintptr_t)platMakeLParam(0, 120), 0);
    EXPECT_NEAR(gZoomFactor, 2.2, 1e-12);
    platSendMessage(view, kMsgMouseWheel, (uintptr_t)platMakeLParam(0, -120), 0);
    EXPECT_NEAR(gZoomFactor, 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(pan[0], 3.0); // the pan offset is kept
    gPanOffsetSlot = savedPan;
}
