// The window helpers: parking a window off screen and back, the quiet flag around the
// changes they make, captions, sizes and the frame rectangles, the per-window record, and
// the child windows of the frame (title window, model view, auxiliary windows) placed and
// styled as the frame expects.
#include <cstring>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "shell/shell.h"
#include "app/startup.h"
#include "view/view_redraw.h"
#include "shell/window_helpers.h"
#include "shell/screen_preferences.h"
#include "support/headless_fixture.h"

namespace {

int gQuietMoves = 0; // position changes the window saw under the quiet flag
int gLoudMoves = 0;  // position changes it saw without it

intptr_t watchingProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (message == kMsgMove || message == kMsgSize)
        (gQuietUpdate ? gQuietMoves : gLoudMoves)++;
    return platDefWindowProc(window, message, wParam, lParam);
}

class WindowHelpersTest : public HeadlessTest {
protected:
    // The model view holds a GL context that only its own destruction releases.
    void TearDown() override
    {
        if (gMainViewWindow != kNoWindow && platIsWindow(gMainViewWindow))
            platDestroyWindow(gMainViewWindow);
        HeadlessTest::TearDown();
    }

    void SetUp() override
    {
        HeadlessTest::SetUp();
        registerTestClass("HelperWindow", watchingProc);
    }

    WindowHandle makeTopLevel(int32_t x, int32_t y, int32_t width, int32_t height)
    {
        return platCreateWindow(0, "HelperWindow", "", kWsOverlappedWindow | kWsVisible, x, y,
                                width, height, kNoWindow, 0, nullptr);
    }

    // A stand-in frame at (0, 0), as start-up makes it.
    void makeFrame(int32_t width, int32_t height)
    {
        gFrameWindow = platCreateWindow(0, "HelperWindow", "frame", kWsOverlappedWindow | kWsVisible,
                                        0, 0, width, height, kNoWindow, 0, nullptr);
        ASSERT_NE(gFrameWindow, kNoWindow);
        ASSERT_GT(registerWindowClasses(), 0);
    }
};

} // namespace

TEST_F(WindowHelpersTest, ParkingMovesFiveThousandAwayAndBack)
{
    WindowHandle window = makeTopLevel(100, 80, 300, 200);
    gQuietMoves = gLoudMoves = 0;
    parkWindowOffScreen(window);
    PlatRect parked = readWindowBounds(window);
    EXPECT_EQ(parked.left, 5100);
    EXPECT_EQ(parked.top, 5080);
    EXPECT_EQ(parked.right - parked.left, 300);
    EXPECT_EQ(parked.bottom - parked.top, 200);
    parkWindowOffScreen(window); // parked already: stays
    EXPECT_EQ(readWindowBounds(window).left, 5100);
    unparkWindow(window);
    PlatRect back = readWindowBounds(window);
    EXPECT_EQ(back.left, 100);
    EXPECT_EQ(back.top, 80);
    unparkWindow(window); // in place already: stays
    EXPECT_EQ(readWindowBounds(window).left, 100);
    EXPECT_GT(gQuietMoves, 0);
    EXPECT_EQ(gLoudMoves, 0);
    EXPECT_EQ(gQuietUpdate, 0);

    WindowHandle edge = makeTopLevel(2500, 0, 50, 50); // exactly on the threshold: neither moves it
    parkWindowOffScreen(edge);
    EXPECT_EQ(readWindowBounds(edge).left, 2500);
    unparkWindow(edge);
    EXPECT_EQ(readWindowBounds(edge).left, 2500);
}

TEST_F(WindowHelpersTest, QuietMovesSizesAndCaptions)
{
    WindowHandle window = makeTopLevel(10, 10, 200, 100);
    gQuietMoves = gLoudMoves = 0;
    moveWindowQuietly(window, 40, 60, 0);
    resizeWindowQuietlyB(window, 120, 90, 1);
    PlatRect bounds = readWindowBoundsQuietly(window);
    EXPECT_EQ(bounds.left, 40);
    EXPECT_EQ(bounds.top, 60);
    EXPECT_EQ(bounds.right - bounds.left, 120);
    EXPECT_EQ(bounds.bottom - bounds.top, 90);
    PlatRect size = getWindowSizeRect(window);
    EXPECT_EQ(size.left, 0);
    EXPECT_EQ(size.right, 120);
    EXPECT_EQ(size.bottom, 90);
    EXPECT_EQ(gLoudMoves, 0);
    EXPECT_GE(gQuietMoves, 2);

    EXPECT_TRUE(setWindowTitle(window, "Element Stiffness"));
    char caption[64];
    platGetWindowText(window, caption, sizeof(caption));
    EXPECT_STREQ(caption, "Element Stiffness");
    EXPECT_EQ(gQuietUpdate, 0);

    hideWindowNow(window);
    EXPECT_FALSE(platIsWindowVisible(window));
    repaintWindow(window);
    EXPECT_TRUE(platIsWindowVisible(window));

    closeWindowQuietly(kNoWindow); // nothing to close
    closeWindowQuietly(window);
    EXPECT_FALSE(platIsWindow(window));
}

TEST_F(WindowHelpersTest, WindowRecordIsZeroFilledAndReadBack)
{
    WindowHandle window = makeTopLevel(0, 0, 50, 50);
    EXPECT_EQ(getWindowRecord(window), nullptr);
    attachWindowRecord(window);
    unsigned char* record = static_cast<unsigned char*>(getWindowRecord(window));
    ASSERT_NE(record, nullptr);
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(record[i], 0);
    freeWindowRecord(window);
    EXPECT_EQ(getWindowRecord(window), nullptr);
}

TEST_F(WindowHelpersTest, FrameRectanglesAndHitTest)
{
    makeFrame(1000, 700);
    PlatRect client, frameClient;
    platGetClientRect(gFrameWindow, &client);
    getFrameClientRect(&frameClient);
    EXPECT_EQ(std::memcmp(&client, &frameClient, sizeof(client)), 0);
    PlatRect placement;
    getMainViewPlacementRect(&placement);
    EXPECT_EQ(placement.left, 87);
    EXPECT_EQ(placement.top, 41);
    EXPECT_EQ(placement.right, client.right);
    EXPECT_EQ(placement.bottom, client.bottom);

    WindowHandle window = makeTopLevel(1200, 300, 100, 100);
    PackedPoint point = 0;
    makePackedPoint(1250, 350, &point);
    WindowHandle found = kNoWindow;
    EXPECT_EQ(findWindowAtPoint(point, &found), 0);
    EXPECT_EQ(found, window);
    EXPECT_EQ(getScreenWidth(), platGetSystemMetric(kSmCxScreen));
}

TEST_F(WindowHelpersTest, TitleWindowIsCentredFiftyPixelsRight)
{
    makeFrame(1000, 700);
    PlatRect client;
    getFrameClientRect(&client);
    struct Case {
        int16_t edition;
        int32_t width, height;
    };
    const Case cases[] = {{kEditionGeneral, 332, 210}, {kEditionFluid, 332, 210},
                          {kEditionUnsaturatedFlow, 400, 300}, {kEditionProcessorOnly, 400, 300},
                          {kEditionGreenhouse, 400, 300}, {kEditionGeotechnical, 500, 350}};
    for (const Case& c : cases) {
        gEditionCode = c.edition;
        createTitleWindow();
        ASSERT_NE(gTitleWindow, kNoWindow);
        PlatRect bounds = readWindowBounds(gTitleWindow);
        PlatPoint corner = {bounds.left, bounds.top};
        platScreenToClient(gFrameWindow, &corner);
        EXPECT_EQ(corner.x, (client.right - c.width + 100) / 2) << c.edition;
        EXPECT_EQ(corner.y, (client.bottom - c.height) / 2) << c.edition;
        EXPECT_EQ(bounds.right - bounds.left, c.width);
        EXPECT_EQ(bounds.bottom - bounds.top, c.height);
        EXPECT_EQ(platGetParent(gTitleWindow), gFrameWindow);
        closeWindowQuietly(gTitleWindow);
        gTitleWindow = kNoWindow;
    }
}

TEST_F(WindowHelpersTest, MainViewFillsTheFrameRightOfThePalette)
{
    makeFrame(1000, 700);
    openMainViewWindow("untitled");
    ASSERT_NE(gMainViewWindow, kNoWindow);
    EXPECT_EQ(gViewScrollStep[0], 10);
    EXPECT_EQ(gViewScrollStep[1], 10);
    PlatRect client;
    getFrameClientRect(&client);
    PlatRect bounds = readWindowBounds(gMainViewWindow);
    PlatPoint corner = {bounds.left, bounds.top};
    platScreenToClient(gFrameWindow, &corner);
    EXPECT_EQ(corner.x, 88);
    EXPECT_EQ(corner.y, 0);
    EXPECT_EQ(bounds.right - bounds.left, client.right - 88);
    EXPECT_EQ(bounds.bottom - bounds.top, client.bottom);
    uint32_t style = (uint32_t)platGetWindowLong(gMainViewWindow, kGwlStyle);
    EXPECT_TRUE(style & kWsChild);
    EXPECT_TRUE(style & kWsVScroll);
    EXPECT_TRUE(style & kWsHScroll);
    char className[32];
    platGetClassName(gMainViewWindow, className, sizeof(className));
    EXPECT_STREQ(className, "MainWindow");
}

TEST_F(WindowHelpersTest, AuxiliaryWindowsAreOwnedByTheViewAndSizedInSixteenBits)
{
    makeFrame(1000, 700);
    openMainViewWindow("untitled");
    PlatRect rect = {100, 50, 500, 350};
    WindowHandle aux = openAuxWindow("Shape Function", rect, 1);
    ASSERT_NE(aux, kNoWindow);
    EXPECT_EQ(platGetOwner(aux), platGetAncestorTop(gMainViewWindow)); // the view's top-level window
    EXPECT_TRUE(platIsWindowVisible(aux));
    EXPECT_TRUE(platGetWindowLong(aux, kGwlExStyle) & kWsExTopmost);
    uint32_t style = (uint32_t)platGetWindowLong(aux, kGwlStyle);
    EXPECT_TRUE(style & kWsVScroll);
    PlatRect bounds = readWindowBounds(aux);
    EXPECT_EQ(bounds.left, 100);
    EXPECT_EQ(bounds.right - bounds.left, 400);
    EXPECT_EQ(bounds.bottom - bounds.top, 300);

    WindowHandle plain = openAuxWindow("Recovery", rect, 0);
    EXPECT_FALSE((uint32_t)platGetWindowLong(plain, kGwlStyle) & kWsVScroll);

    WindowHandle disabled = openDisabledAuxWindow("", rect);
    ASSERT_NE(disabled, kNoWindow);
    EXPECT_FALSE(platIsWindowEnabled(disabled));
    EXPECT_TRUE(platGetWindowLong(disabled, kGwlExStyle) & kWsExTransparent);
    EXPECT_FALSE((uint32_t)platGetWindowLong(disabled, kGwlStyle) & kWsCaption);
}

TEST_F(WindowHelpersTest, FrameSizeFollowsTheScreenPreference)
{
    makeFrame(1280, 1024);
    struct Case {
        int16_t code;
        int16_t edition;
        int32_t width, height;
    };
    const Case cases[] = {
        {1, kEditionGeneral, 640, 480},   {2, kEditionGeneral, 800, 600},
        {3, kEditionGeneral, 1024, 768},  {3, kEditionGreenhouse, 1024, 793},
        {4, kEditionGeneral, 1280, 1024}, {5, kEditionGeneral, 1536, 1152},
        {6, kEditionGeneral, 1536, 1152}, // any other code leaves the size
    };
    for (const Case& c : cases) {
        gEditionCode = c.edition;
        gScreenColours.resolution = c.code;
        limitFrameSizeByPreference();
        PlatRect bounds = readWindowBounds(gFrameWindow);
        EXPECT_EQ(bounds.left, 0) << c.code;
        EXPECT_EQ(bounds.right - bounds.left, c.width) << c.code;
        EXPECT_EQ(bounds.bottom - bounds.top, c.height) << c.code;
        EXPECT_EQ(gFrameWidth, c.width);
        EXPECT_EQ(gQuietUpdate, 0);
    }
}
