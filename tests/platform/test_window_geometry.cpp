// Window geometry: client and window rectangles from the metrics profile, coordinate
// conversion, moving and sizing with their messages, user resizing, and the surface
// images of top-level windows.
#include "support/headless_fixture.h"
#include "window_test_log.h"

namespace {

class WindowGeometryTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        messageLog().clear();
        registerTestClass("LogWindow", loggingProc, kCsHRedraw | kCsVRedraw);
    }
    WindowHandle makeTopLevel(uint32_t style, int x, int y, int width, int height)
    {
        return platCreateWindow(0, "LogWindow", "", style, x, y, width, height, kNoWindow, 0,
                                nullptr);
    }
};

// Size kind of the last size message the log holds.
uintptr_t lastSizeKind()
{
    for (auto entry = messageLog().rbegin(); entry != messageLog().rend(); ++entry)
        if (entry->message == kMsgSize)
            return entry->wParam;
    return 99;
}

struct ClientCase {
    const char* name;
    uint32_t style;
    uint32_t exStyle;
    int clientWidth;    // of a 400 x 300 window
    int clientHeight;
};

TEST_F(WindowGeometryTest, ClientRectanglesFollowTheMetricsProfile)
{
    const ClientCase cases[] = {
        {"overlapped window", kWsOverlappedWindow, 0, 384, 261},
        {"with both scroll bars", kWsOverlappedWindow | kWsVScroll | kWsHScroll, 0, 367, 244},
        {"popup with border", kWsPopup | kWsBorder, 0, 398, 298},
        {"popup with caption (dialog frame)", kWsPopup | kWsCaption, 0, 394, 271},
        {"plain popup", kWsPopup, 0, 400, 300},
        {"client edge", kWsPopup, kWsExClientEdge, 396, 296},
    };
    for (const ClientCase& c : cases) {
        SCOPED_TRACE(c.name);
        WindowHandle window = platCreateWindow(c.exStyle, "LogWindow", "", c.style, 30, 40, 400,
                                               300, kNoWindow, 0, nullptr);
        PlatRect client, rect;
        ASSERT_EQ(1, platGetClientRect(window, &client));
        EXPECT_EQ(0, client.left);
        EXPECT_EQ(c.clientWidth, client.right);
        EXPECT_EQ(c.clientHeight, client.bottom);
        // Adjusting the client rectangle gives back the window rectangle.
        PlatRect adjusted = {0, 0, client.right, client.bottom};
        platAdjustWindowRect(&adjusted, c.style, 0, c.exStyle);
        platGetWindowRect(window, &rect);
        EXPECT_EQ(rect.right - rect.left, adjusted.right - adjusted.left);
        EXPECT_EQ(rect.bottom - rect.top, adjusted.bottom - adjusted.top);
        EXPECT_EQ(30, rect.left);
        EXPECT_EQ(40, rect.top);
    }
}

TEST_F(WindowGeometryTest, ChildWithCaptionAndMenuBarShrinkTheClientArea)
{
    WindowHandle frame = makeTopLevel(kWsOverlappedWindow, 0, 0, 1280, 1024);
    WindowHandle text = platCreateWindow(0, "LogWindow", "Text Window",
                                         kWsChild | kWsClipSiblings | kWsOverlappedWindow, 300,
                                         300, 400, 100, frame, 0, nullptr);
    PlatRect client;
    platGetClientRect(text, &client);
    EXPECT_EQ(384, client.right);
    EXPECT_EQ(100 - 16 - 23, client.bottom);
    messageLog().clear();
    ASSERT_EQ(1, platSetWindowMenuBar(frame, 5));
    platGetClientRect(frame, &client);
    EXPECT_EQ(1024 - 16 - 23 - 20, client.bottom);
    EXPECT_EQ(1, countLogged(kMsgSize, frame));
}

TEST_F(WindowGeometryTest, PointsConvertBetweenScreenAndClients)
{
    WindowHandle frame = makeTopLevel(kWsOverlappedWindow, 100, 50, 600, 400);
    WindowHandle child = platCreateWindow(0, "LogWindow", "", kWsChild | kWsBorder, 10, 20, 50,
                                          50, frame, 1, nullptr);
    PlatPoint point = {0, 0};
    platClientToScreen(frame, &point);
    EXPECT_EQ(108, point.x);   // sizing frame 8
    EXPECT_EQ(81, point.y);    // sizing frame 8 + caption 23
    point = {0, 0};
    platClientToScreen(child, &point);
    EXPECT_EQ(108 + 10 + 1, point.x);   // child border 1
    EXPECT_EQ(81 + 20 + 1, point.y);
    platScreenToClient(child, &point);
    EXPECT_EQ(0, point.x);
    EXPECT_EQ(0, point.y);
    PlatPoint mapped[2] = {{0, 0}, {5, 5}};
    ASSERT_EQ(1, platMapWindowPoints(child, frame, mapped, 2));
    EXPECT_EQ(11, mapped[0].x);
    EXPECT_EQ(26, mapped[1].y);
    PlatRect rect;
    platGetWindowRect(child, &rect);
    EXPECT_EQ(118, rect.left);
    EXPECT_EQ(101, rect.top);
}

TEST_F(WindowGeometryTest, ChangedProfileChangesRectanglesAndMetrics)
{
    PlatMetrics metrics;
    platGetMetricsProfile(&metrics);
    EXPECT_EQ(1280, platGetSystemMetric(kSmCxScreen));
    EXPECT_EQ(17, platGetSystemMetric(kSmCxVScroll));
    metrics.captionHeight = 30;
    metrics.screenWidth = 1024;
    platSetMetricsProfile(&metrics);
    EXPECT_EQ(1024, platGetSystemMetric(kSmCxScreen));
    WindowHandle window = makeTopLevel(kWsOverlappedWindow, 0, 0, 400, 300);
    PlatRect client;
    platGetClientRect(window, &client);
    EXPECT_EQ(300 - 16 - 30, client.bottom);
}

TEST_F(WindowGeometryTest, MovingAndSizingSendOnlyWhatChanged)
{
    WindowHandle window = makeTopLevel(kWsPopup, 0, 0, 100, 100);
    messageLog().clear();
    platMoveWindow(window, 40, 0, 100, 100, 1);
    EXPECT_EQ(std::vector<uint32_t>({kMsgMove}), loggedIds(window));
    EXPECT_EQ(40, platLowWord(messageLog()[0].lParam));
    messageLog().clear();
    platSetWindowPos(window, kHwndTop, 0, 0, 120, 90, kSwpNoMove | kSwpNoZOrder);
    EXPECT_EQ(std::vector<uint32_t>({kMsgSize}), loggedIds(window));
    EXPECT_EQ(120, platLowWord(messageLog()[0].lParam));
    EXPECT_EQ(90, platHighWord(messageLog()[0].lParam));
    PlatRect rect;
    platGetWindowRect(window, &rect);
    EXPECT_EQ(40, rect.left);
    EXPECT_EQ(160, rect.right);
    // Parking far off screen is allowed and comes back exactly.
    platMoveWindow(window, 5040, 5000, 120, 90, 1);
    platGetWindowRect(window, &rect);
    EXPECT_EQ(5040, rect.left);
    platMoveWindow(window, 40, 0, 120, 90, 1);
    platGetWindowRect(window, &rect);
    EXPECT_EQ(40, rect.left);
    EXPECT_EQ(90, rect.bottom);
    EXPECT_EQ(0, countLogged(kMsgSizing));
}

// A procedure that squares its window while the user drags its border.
intptr_t squaringProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    messageLog().push_back({window, message, wParam, lParam});
    if (message == kMsgSizing) {
        PlatRect* rect = (PlatRect*)lParam;
        int side = rect->right - rect->left > rect->bottom - rect->top ? rect->right - rect->left
                                                                       : rect->bottom - rect->top;
        rect->right = rect->left + side;
        rect->bottom = rect->top + side;
        return 1;
    }
    return platDefWindowProc(window, message, wParam, lParam);
}

TEST_F(WindowGeometryTest, UserResizeSendsSizingBeforeSizeAndTakesTheChangedRectangle)
{
    registerTestClass("Aerial", squaringProc);
    WindowHandle window = platCreateWindow(0, "Aerial", "", kWsPopup, 10, 10, 100, 100,
                                           kNoWindow, 0, nullptr);
    messageLog().clear();
    PlatRect drag = {10, 10, 310, 210};
    ASSERT_EQ(1, platHeadlessUserResize(window, &drag));
    std::vector<uint32_t> expected = {kMsgEnterSizeMove, kMsgSizing, kMsgSize, kMsgExitSizeMove};
    EXPECT_EQ(expected, loggedIds(window));
    PlatRect rect;
    platGetWindowRect(window, &rect);
    EXPECT_EQ(300, rect.right - rect.left);
    EXPECT_EQ(300, rect.bottom - rect.top);
}

TEST_F(WindowGeometryTest, MaximiseAndRestoreSendTheSizeKinds)
{
    WindowHandle window = makeTopLevel(kWsOverlappedWindow, 10, 10, 200, 100);
    messageLog().clear();
    platShowWindow(window, kSwShowMaximized);
    EXPECT_TRUE(platIsZoomed(window));
    PlatRect rect;
    platGetWindowRect(window, &rect);
    EXPECT_EQ(1280, rect.right);
    EXPECT_EQ(1, countLogged(kMsgSize, window));
    EXPECT_EQ(kSizeMaximized, lastSizeKind());
    platShowWindow(window, kSwMinimize);
    EXPECT_TRUE(platIsIconic(window));
    EXPECT_EQ(kSizeMinimized, lastSizeKind());
    platShowWindow(window, kSwRestore);
    platGetWindowRect(window, &rect);
    EXPECT_EQ(10, rect.left);
    EXPECT_EQ(210, rect.right);
    EXPECT_EQ(kSizeRestored, lastSizeKind());
}

TEST_F(WindowGeometryTest, TopLevelSurfaceFollowsTheWindowAndChildrenMapIntoIt)
{
    WindowHandle frame = makeTopLevel(kWsOverlappedWindow, 0, 0, 300, 200);
    WindowHandle child = platCreateWindow(0, "LogWindow", "", kWsChild, 20, 30, 40, 50, frame, 1,
                                          nullptr);
    PlatImage* image = nullptr;
    PlatRect client, window;
    ASSERT_EQ(1, platGetWindowSurface(frame, &image, &client, &window));
    EXPECT_EQ(300, image->width);
    EXPECT_EQ(200, image->height);
    EXPECT_EQ(8, client.left);
    EXPECT_EQ(31, client.top);
    image->pixels[5 * image->stride + 5] = 0x123456;
    PlatImage* childImage = nullptr;
    ASSERT_EQ(1, platGetWindowSurface(child, &childImage, &client, &window));
    EXPECT_EQ(image, childImage);
    EXPECT_EQ(28, client.left);
    EXPECT_EQ(61, client.top);
    EXPECT_EQ(68, client.right);
    platSetWindowPos(frame, kHwndTop, 0, 0, 500, 100, kSwpNoMove | kSwpNoZOrder);
    platGetWindowSurface(frame, &image, nullptr, nullptr);
    EXPECT_EQ(500, image->width);
    EXPECT_EQ(100, image->height);
    EXPECT_EQ(0x123456u, image->pixels[5 * image->stride + 5]);   // kept
}

}  // namespace
