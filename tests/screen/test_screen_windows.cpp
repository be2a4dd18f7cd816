// The on-screen back-end on a private X server: layer windows shown by Qt where the layer
// puts them, with captions and pictures read back from the screen; user resizes and moves;
// a modal dialog answered by real X input; a GL picture on screen; scaled screens; and the
// start-up's choice of the back-end.
#include <GL/gl.h>

#include <set>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/gdi.h"
#include "platform/image.h"
#include "platform/menu.h"
#include "platform/window_dc.h"
#include "screen_support.h"

using namespace screen_test;


namespace {

const PlatColour kPaintColour = 0x00C08040;   // 0x00BBGGRR: a blue-grey client
const uint32_t kPaintPixel = 0x004080C0;      // the same as an image word

// Window procedure of the test windows: paints the client in one colour, records the
// sizing and size messages.
std::vector<std::string> gMessages;
intptr_t paintedProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (message == kMsgPaint) {
        PlatPaintRecord paint;
        DcHandle dc = platBeginPaint(window, &paint);
        PlatRect client;
        platGetClientRect(window, &client);
        GdiHandle brush = platCreateSolidBrush(kPaintColour);
        platFillRect(dc, &client, brush);
        platDeleteObject(brush);
        platEndPaint(window, &paint);
        return 0;
    }
    if (message == kMsgSizing) {
        // Keeps the window square, as the aerial view does on a user resize.
        PlatRect* rect = (PlatRect*)lParam;
        rect->bottom = rect->top + (rect->right - rect->left);
        gMessages.push_back("sizing");
        return 1;
    }
    if (message == kMsgSize)
        gMessages.push_back("size " + std::to_string(platLowWord(lParam)) + "x" +
                            std::to_string(platHighWord(lParam)));
    if (message == kMsgMove)
        gMessages.push_back("move");
    return platDefWindowProc(window, message, wParam, lParam);
}

void registerPaintedClass(const char* name, uint32_t style)
{
    PlatWindowClass windowClass = {name, paintedProc, style, kBrushWhite, 0, 0, 0, 0};
    ASSERT_NE(0, platRegisterClass(&windowClass));
}

// The host's area on the screen read back from the X server.
PlatImage grabHost(WindowHandle window)
{
    QtHostInfo info;
    PlatImage image = {0, 0, 0, nullptr};
    if (qtGetHostInfo(window, &info) && info.exists)
        qtGrabScreen(&info.geometry, &image);
    return image;
}

bool isExposed(WindowHandle window)
{
    QtHostInfo info;
    return qtGetHostInfo(window, &info) && info.exposed;
}

class ScreenWindowTest : public ScreenTest {};

TEST_F(ScreenWindowTest, FrameShowsItsCaptionMenuBarAndPictureOnScreen)
{
    registerPaintedClass("ScreenFrame", kCsHRedraw | kCsVRedraw);
    MenuHandle bar = platCreateMenu();
    MenuHandle file = platCreatePopupMenu();
    ASSERT_TRUE(platAppendMenu(file, kMfString, 100, "&Open"));
    ASSERT_TRUE(platAppendMenu(bar, kMfPopup, file, "&File"));
    ASSERT_TRUE(platAppendMenu(bar, kMfString, 101, "&Help"));
    WindowHandle frame = platCreateWindow(0, "ScreenFrame", "Tessaron on screen",
                                          kWsOverlappedWindow, 40, 30, 420, 300, kNoWindow, bar,
                                          nullptr);
    ASSERT_NE(kNoWindow, frame);
    QtHostInfo info;
    ASSERT_EQ(1, qtGetHostInfo(frame, &info));
    EXPECT_EQ(0, info.exists) << "hidden windows get no Qt window";
    platShowWindow(frame, kSwShow);
    ASSERT_TRUE(pumpUntil([&] { return isExposed(frame); }, 5000));
    PlatPoint inside = {10, 10};
    platClientToScreen(frame, &inside);
    ASSERT_TRUE(pumpUntil([&] { return screenPixel(inside.x, inside.y) == kPaintPixel; }, 5000));

    ASSERT_EQ(1, qtGetHostInfo(frame, &info));
    EXPECT_STREQ("Tessaron on screen", info.title);
    // The desktop draws the frame and caption: the Qt window is the rest of the layer's
    // window (menu bar and client), placed where the layer has it.
    PlatMetrics metrics;
    platGetMetricsProfile(&metrics);
    PlatRect client;
    platGetClientRect(frame, &client);
    PlatPoint origin = {0, 0};
    platClientToScreen(frame, &origin);
    EXPECT_EQ(origin.x, info.geometry.left);
    EXPECT_EQ(origin.y - metrics.menuBarHeight, info.geometry.top);
    EXPECT_EQ(client.right, info.geometry.right - info.geometry.left);
    EXPECT_EQ(client.bottom + metrics.menuBarHeight, info.geometry.bottom - info.geometry.top);

    // The screen holds the layer's picture, pixel for pixel: menu bar on top, client below.
    PlatImage screen = grabHost(frame);
    ASSERT_NE(nullptr, screen.pixels);
    PlatImage* surface = nullptr;
    PlatRect clientInSurface;
    ASSERT_EQ(1, platGetWindowSurface(frame, &surface, &clientInSurface, nullptr));
    int mismatches = 0;
    std::set<uint32_t> menuColours;
    for (int y = 0; y < screen.height; y++)
        for (int x = 0; x < screen.width; x++) {
            uint32_t shown = screen.pixels[(size_t)y * screen.stride + x];
            uint32_t drawn = surface->pixels[(size_t)(clientInSurface.top -
                                                      metrics.menuBarHeight + y) *
                                                 surface->stride +
                                             clientInSurface.left + x];
            mismatches += shown != drawn;
            if (y < metrics.menuBarHeight)
                menuColours.insert(shown);
        }
    EXPECT_EQ(0, mismatches);
    EXPECT_EQ(kPaintPixel, screen.pixels[(size_t)(screen.height - 10) * screen.stride + 10]);
    // Not blank: the menu bar shows its face and the item texts.
    EXPECT_GE(menuColours.size(), 2u);
    EXPECT_EQ(0u, menuColours.count(kPaintPixel));
    platFreeImage(&screen);

    // Drawing outside painting reaches the screen too.
    DcHandle dc = platGetDc(frame);
    PlatRect square = {20, 20, 60, 60};
    GdiHandle red = platCreateSolidBrush(0x000000FF);
    platFillRect(dc, &square, red);
    platDeleteObject(red);
    platReleaseDc(frame, dc);
    EXPECT_TRUE(pumpUntil([&] { return screenPixel(origin.x + 40, origin.y + 40) == 0x00FF0000u; },
                          5000));

    // The caption follows the layer's text; hiding and destroying take the Qt window away.
    platSetWindowText(frame, "Renamed");
    EXPECT_TRUE(pumpUntil([&] {
        return qtGetHostInfo(frame, &info) && std::string(info.title) == "Renamed";
    }, 5000));
    platShowWindow(frame, kSwHide);
    ASSERT_EQ(1, qtGetHostInfo(frame, &info));
    EXPECT_EQ(0, info.visible);
    platDestroyWindow(frame);
    EXPECT_EQ(0, qtGetHostInfo(frame, &info));
}

TEST_F(ScreenWindowTest, SizingMessageOnlyForUserResizesAndUserMovesComeBack)
{
    registerPaintedClass("Aerial", 0);
    WindowHandle window = platCreateWindow(0, "Aerial", "Aerial", kWsOverlappedWindow | kWsVisible,
                                           100, 100, 300, 300, kNoWindow, 0, nullptr);
    ASSERT_NE(kNoWindow, window);
    ASSERT_TRUE(pumpUntil([&] { return isExposed(window); }, 5000));
    pumpFor(20);

    // The program's own resize: a size message, no sizing message.
    gMessages.clear();
    platSetWindowPos(window, kNoWindow, 0, 0, 320, 320, kSwpNoMove | kSwpNoZOrder);
    pumpFor(40);
    ASSERT_FALSE(gMessages.empty());
    for (const std::string& message : gMessages)
        EXPECT_NE("sizing", message);
    QtHostInfo info;
    ASSERT_EQ(1, qtGetHostInfo(window, &info));
    PlatRect rect;
    platGetWindowRect(window, &rect);
    EXPECT_EQ(320, rect.right - rect.left);

    // The user's resize (the display server changes the Qt window): sizing first, and the
    // procedure's square rectangle wins.
    gMessages.clear();
    XInput input;
    std::string problem = input.open();
    if (!problem.empty())
        GTEST_SKIP() << problem;
    int width = info.geometry.right - info.geometry.left + 80;
    int height = info.geometry.bottom - info.geometry.top + 10;
    input.resizeWindow(info.nativeId, info.geometry.left, info.geometry.top, width, height);
    ASSERT_TRUE(pumpUntil([&] { return gMessages.size() >= 2; }, 5000));
    pumpFor(20);
    ASSERT_GE(gMessages.size(), 2u);
    EXPECT_EQ("sizing", gMessages[0]);
    EXPECT_EQ(0u, gMessages[1].find("size "));
    platGetWindowRect(window, &rect);
    EXPECT_EQ(rect.right - rect.left, rect.bottom - rect.top);
    EXPECT_EQ(400, rect.right - rect.left);
    ASSERT_EQ(1, qtGetHostInfo(window, &info));
    PlatRect clientRect;
    platGetClientRect(window, &clientRect);
    EXPECT_EQ(clientRect.bottom, info.geometry.bottom - info.geometry.top)
        << "the Qt window follows the rectangle the procedure kept";

    // The user's move: the move message, no sizing.
    gMessages.clear();
    PlatRect before;
    platGetWindowRect(window, &before);
    input.resizeWindow(info.nativeId, info.geometry.left + 30, info.geometry.top + 20,
                       info.geometry.right - info.geometry.left,
                       info.geometry.bottom - info.geometry.top);
    ASSERT_TRUE(pumpUntil([&] { return !gMessages.empty(); }, 5000));
    pumpFor(20);
    EXPECT_EQ(std::vector<std::string>{"move"}, gMessages);
    platGetWindowRect(window, &rect);
    EXPECT_EQ(before.left + 30, rect.left);
    EXPECT_EQ(before.top + 20, rect.top);
    EXPECT_EQ(before.right - before.left, rect.right - rect.left);
}

// ---- A modal dialog answered by real X input ----

const int32_t kTemplateName = 900;
const int kIdNameEdit = 10;
const PlatDialogItem kNameItems[] = {
    {kClassEdit, kIdNameEdit, "", kEsAutoHScroll | kWsBorder | kWsTabStop, 7, 7, 120, 12},
    {kClassButton, 1, "OK", kBsDefPushButton | kWsTabStop, 7, 26, 50, 14},
    {kClassButton, 2, "Cancel", kBsPushButton | kWsTabStop, 77, 26, 50, 14},
};
const PlatDialogTemplate kNameTemplate = {
    kTemplateName, kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame, "Name the load case",
    nullptr, 8, 134, 46, kNameItems, (int)(sizeof kNameItems / sizeof kNameItems[0])};

std::string gTyped;          // the edit's text when O.K. came
WindowHandle gDialog = kNoWindow;
XInput* gInput = nullptr;
int gTicks = 0;              // timer ticks seen
bool gInputSent = false;     // the input was sent to the X server

intptr_t nameProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t)
{
    if (message == kMsgInitDialog) {
        gDialog = dialog;
        return 0;   // no focus given: the click must put it into the field
    }
    if (message == kMsgCommand && (platLowWord((intptr_t)wParam) == 1 ||
                                   platLowWord((intptr_t)wParam) == 2)) {
        char text[256] = "";
        platGetDlgItemText(dialog, kIdNameEdit, text, sizeof text);
        gTyped = text;
        platEndDialog(dialog, platLowWord((intptr_t)wParam) == 1 ? 7 : 2);
        return 1;
    }
    return 0;
}

// Runs inside the dialog's modal loop: once the dialog is on screen, clicks into the
// field and types; gives up (Cancel) after a few seconds instead of hanging.
void typeIntoDialog(WindowHandle, uint32_t, uintptr_t, uint32_t)
{
    gTicks++;
    if (gTicks > 250) {
        platEndDialog(gDialog, -5);
        return;
    }
    if (gInputSent || !gDialog || !isExposed(gDialog))
        return;
    WindowHandle edit = platGetDlgItem(gDialog, kIdNameEdit);
    PlatRect rect;
    platGetClientRect(edit, &rect);
    PlatPoint centre = {rect.right / 2, rect.bottom / 2};
    platClientToScreen(edit, &centre);
    gInput->click(centre.x, centre.y);
    gInput->type("Wind 42");
    gInput->key(0xFF0D, true);   // Return: the default button
    gInput->key(0xFF0D, false);
    gInputSent = true;
}

TEST_F(ScreenWindowTest, ModalDialogTakesClickAndTypedTextFromTheXServer)
{
    XInput input;
    std::string problem = input.open();
    if (!problem.empty())
        GTEST_SKIP() << problem;
    gInput = &input;
    ASSERT_EQ(1, platRegisterDialogTemplate(&kNameTemplate));
    registerPaintedClass("ScreenOwner", 0);
    WindowHandle owner = platCreateWindow(0, "ScreenOwner", "Owner", kWsOverlappedWindow | kWsVisible,
                                          20, 20, 500, 400, kNoWindow, 0, nullptr);
    ASSERT_NE(kNoWindow, owner);
    uintptr_t timer = platSetTimer(kNoWindow, 1, 20, typeIntoDialog);
    ASSERT_NE(0u, timer);
    intptr_t result = platDialogBox(kTemplateName, owner, nameProc, 0);
    platKillTimer(kNoWindow, timer);
    EXPECT_TRUE(gInputSent);
    EXPECT_EQ(7, result);
    EXPECT_EQ("Wind 42", gTyped);
    EXPECT_EQ(1, platIsWindowEnabled(owner)) << "the owner is enabled again";
    QtHostInfo info;
    EXPECT_EQ(0, qtGetHostInfo(gDialog, &info)) << "the dialog's Qt window went with it";
}

// ---- A GL window on screen ----

intptr_t glProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (message == kMsgPaint || message == kMsgEraseBkgnd) {
        PlatPaintRecord paint;
        platBeginPaint(window, &paint);
        platEndPaint(window, &paint);
        return 1;
    }
    return platDefWindowProc(window, message, wParam, lParam);
}

TEST_F(ScreenWindowTest, GlWindowPictureReadsBackFromTheScreen)
{
    PlatWindowClass windowClass = {"ScreenGl", glProc, kCsOwnDc, kBrushWhite, 0, 0, 0, 0};
    ASSERT_NE(0, platRegisterClass(&windowClass));
    WindowHandle window = platCreateWindow(0, "ScreenGl", "", kWsPopup | kWsVisible, 60, 50, 200,
                                           100, kNoWindow, 0, nullptr);
    ASSERT_NE(kNoWindow, window);
    DcHandle dc = platGetDc(window);
    PlatPixelFormat wanted = {kPfdDrawToWindow | kPfdSupportOpenGl | kPfdDoubleBuffer,
                              kPfdTypeRgba, 32, 0, 0, 0, 0, 24, 1, kPfdMainPlane};
    ASSERT_EQ(1, platSetPixelFormat(dc, platChooseGlPixelFormat(&wanted)));
    GlContextHandle context = platCreateWindowGlContext(dc);
    ASSERT_NE(0u, context);
    ASSERT_EQ(1, platMakeWindowGlCurrent(dc, context));
    ASSERT_TRUE(pumpUntil([&] { return isExposed(window); }, 5000));

    // Green on the left half, blue on the right.
    glViewport(0, 0, 200, 100);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(100, 0, 100, 100);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    ASSERT_EQ(1, platSwapWindowBuffers(dc));
    ASSERT_TRUE(pumpUntil([] { return screenPixel(60 + 20, 50 + 50) == 0x0000FF00u; }, 5000));

    PlatRect onScreen = {60, 50, 260, 150};
    PlatImage screen = {0, 0, 0, nullptr};
    ASSERT_EQ(1, qtGrabScreen(&onScreen, &screen));
    EXPECT_EQ(0x0000FF00u, screen.pixels[(size_t)50 * screen.stride + 20]);
    EXPECT_EQ(0x0000FF00u, screen.pixels[(size_t)90 * screen.stride + 99]);
    EXPECT_EQ(0x000000FFu, screen.pixels[(size_t)50 * screen.stride + 100]);
    EXPECT_EQ(0x000000FFu, screen.pixels[(size_t)5 * screen.stride + 190]);
    platFreeImage(&screen);
    platMakeWindowGlCurrent(0, 0);
    platDeleteGlContext(context);
}

TEST_F(ScreenWindowTest, StoppingLeavesTheProcessReadyForAHeadlessRun)
{
    registerPaintedClass("Shown", 0);
    WindowHandle window = platCreateWindow(0, "Shown", "Shown", kWsOverlappedWindow | kWsVisible,
                                           10, 10, 200, 150, kNoWindow, 0, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return isExposed(window); }, 5000));
    platShutdown();
    started_ = false;
    const char* platform = getenv("QT_QPA_PLATFORM");
    EXPECT_EQ(platformBefore_, platform ? platform : "(unset)");

    // Text needs Qt's fonts again: they come from a new application off the display.
    ASSERT_EQ(1, platStartup(kBackendHeadless));
    DcHandle dc = platCreateCompatibleDc(0);
    int32_t width = 0, height = 0;
    EXPECT_TRUE(platGetTextExtent(dc, "Span", 4, &width, &height));
    EXPECT_GT(width, 10);
    EXPECT_GT(height, 5);
    platDeleteDc(dc);
    platShutdown();
}

// ---- High resolution ----

std::vector<PlatPoint> gPresses;   // client points of left-button presses
intptr_t pressProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (message == kMsgLButtonDown)
        gPresses.push_back(PlatPoint{(int16_t)platLowWord(lParam), (int16_t)platHighWord(lParam)});
    return paintedProc(window, message, wParam, lParam);
}

TEST(ScreenScaled, SurfacesStayInLayerPixelsWhileQtScalesThemAndThePointer)
{
    std::string problem = startServer();
    if (!problem.empty())
        GTEST_SKIP() << problem;
    XInput input;
    problem = input.open();
    if (!problem.empty())
        GTEST_SKIP() << problem;
    setenv("QT_SCALE_FACTOR", "2", 1);
    ASSERT_EQ(1, platStartup(kBackendScreen));
    PlatMetrics metrics;
    platGetMetricsProfile(&metrics);
    EXPECT_EQ(512, metrics.screenWidth) << "the layer's screen is in device-independent pixels";
    PlatWindowClass windowClass = {"Scaled", pressProc, 0, kBrushWhite, 0, 0, 0, 0};
    ASSERT_NE(0, platRegisterClass(&windowClass));
    WindowHandle window = platCreateWindow(0, "Scaled", "", kWsPopup | kWsVisible, 20, 20, 200,
                                           150, kNoWindow, 0, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screenPixel(120, 95) == kPaintPixel; }, 5000));
    QtHostInfo info;
    ASSERT_EQ(1, qtGetHostInfo(window, &info));
    EXPECT_EQ(20, info.geometry.left);
    EXPECT_EQ(220, info.geometry.right);
    PlatImage* surface = nullptr;
    ASSERT_EQ(1, platGetWindowSurface(window, &surface, nullptr, nullptr));
    EXPECT_EQ(200, surface->width);

    // A press at device pixel (2 x 70, 2 x 50) is layer point (70, 50): client (50, 30).
    input.click(140, 100);
    ASSERT_TRUE(pumpUntil([] { return !gPresses.empty(); }, 5000));
    EXPECT_EQ(50, gPresses[0].x);
    EXPECT_EQ(30, gPresses[0].y);
    platShutdown();
    unsetenv("QT_SCALE_FACTOR");
}

// ---- Start-up ----

TEST(ScreenStartup, ChoosesHeadlessWhenAskedOrWithoutADisplay)
{
    std::string problem = startServer();
    if (!problem.empty())
        GTEST_SKIP() << problem;
    unsetenv("TESSARON_HEADLESS");
    char name[] = "tessaron", option[] = "--headless", model[] = "beam.vnx";
    char* plain[] = {name, model, nullptr};
    char* asked[] = {name, option, model, nullptr};
    EXPECT_EQ(kBackendScreen, platChooseBackend(2, plain));
    EXPECT_EQ(kBackendHeadless, platChooseBackend(3, asked));
    setenv("TESSARON_HEADLESS", "1", 1);
    EXPECT_EQ(kBackendHeadless, platChooseBackend(2, plain));
    setenv("TESSARON_HEADLESS", "0", 1);
    EXPECT_EQ(kBackendScreen, platChooseBackend(2, plain));

    // A display that does not answer: one line on stderr, headless, and a screen start-up
    // that fails cleanly.
    setenv("DISPLAY", ":4999", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(kBackendHeadless, platChooseBackend(2, plain));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, said.find("no display: running headless")) << said;
    EXPECT_EQ(0, platStartup(kBackendScreen));
    EXPECT_EQ(0, platIsStarted());
    unsetenv("DISPLAY");
    EXPECT_EQ(kBackendHeadless, platChooseBackend(2, plain));
    EXPECT_EQ(0, platStartup(kBackendScreen));
    EXPECT_EQ(1, platStartup(kBackendHeadless));
    EXPECT_EQ(kBackendHeadless, platGetBackend());
    platShutdown();
}

} // namespace
