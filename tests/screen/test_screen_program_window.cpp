// The program's frame on a private X server whose desktop keeps a panel along the top (its
// work area starts 31 pixels down): the frame opens inside the work area with its bottom
// scroll bar on the screen, a real resize to 400 x 300 and back leaves the lower palette
// painted as before, and Alt+F (real X keys) opens the File menu under its title, whose
// Quit item, chosen by its letter, ends the program.
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/menu.h"
#include "screen_support.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "app/startup.h"
#include "shell/tool_palettes.h"
#include "view/view_redraw.h"

using namespace screen_test;

namespace {

const int kScreenWidth = 1280, kScreenHeight = 1000;
const PlatRect kWorkArea = {0, 31, 1280, 1000}; // below a 31-pixel panel of the desktop

// X key symbols.
const unsigned long kSymAlt = 0xFFE9, kSymF = 'f', kSymQ = 'q';

// Sets the desktop's work area on the root window (_NET_WORKAREA: x, y, width, height),
// as a desktop with a panel does; "" or why it could not.
std::string setWorkArea(XInput* input, const PlatRect& area)
{
    typedef unsigned long (*InternAtomFn)(void*, const char*, int);
    typedef int (*ChangePropertyFn)(void*, unsigned long, unsigned long, unsigned long, int, int,
                                    const unsigned char*, int);
    typedef unsigned long (*RootFn)(void*);
    typedef int (*SyncFn)(void*, int);
    InternAtomFn internAtom = (InternAtomFn)dlsym(input->x11, "XInternAtom");
    ChangePropertyFn changeProperty = (ChangePropertyFn)dlsym(input->x11, "XChangeProperty");
    RootFn root = (RootFn)dlsym(input->x11, "XDefaultRootWindow");
    SyncFn sync = (SyncFn)dlsym(input->x11, "XSync");
    if (!internAtom || !changeProperty || !root || !sync)
        return "the X library's property functions are missing";
    long values[4] = {area.left, area.top, area.right - area.left, area.bottom - area.top};
    const unsigned long kAtomCardinal = 6;
    changeProperty(input->display, root(input->display), internAtom(input->display, "_NET_WORKAREA", 0),
                   kAtomCardinal, 32, 0 /* PropModeReplace */,
                   reinterpret_cast<const unsigned char*>(values), 4);
    sync(input->display, 0);
    return "";
}

// The script's state, read by the timer procedure that drives it from inside the program.
struct Script {
    XInput* input = nullptr;
    int stage = 0;                 // what was done so far
    uint64_t since = 0;            // when the stage began (ms)
    PlatPoint origin = {0, 0};     // desktop point of the layer's origin
    int16_t screenWidth = 0;       // the display's size as the program read it
    int16_t screenHeight = 0;
    PlatRect frameLayer = {0, 0, 0, 0};   // the frame's rectangle in the layer at the start
    QtHostInfo frameHost = {};            // the frame on the desktop at the start
    QtHostInfo frameHostSmall = {};       // after the resize to 400 x 300
    PlatRect paletteArea = {0, 0, 0, 0};  // desktop rectangle of the lower palette
    std::vector<uint32_t> paletteBefore;  // its screen pixels before the resize
    std::vector<uint32_t> paletteAfter;   // and after it
    bool fileMenuOpened = false;   // Alt+F opened the File menu
    PlatRect popupHost = {0, 0, 0, 0};    // the menu's window on the desktop
    PlatRect fileTitle = {0, 0, 0, 0};    // the File title on the desktop
    bool gaveUp = false;           // the script ran out of time and closed the program
};
Script* gScript = nullptr;

uint64_t now()
{
    return platGetElapsedMilliseconds();
}

void nextStage(Script* script)
{
    script->stage++;
    script->since = now();
}

// Screen pixels of a desktop rectangle; empty when it cannot be read.
std::vector<uint32_t> grab(const PlatRect& rect)
{
    std::vector<uint32_t> pixels;
    PlatImage image = {0, 0, 0, nullptr};
    if (!qtGrabScreen(&rect, &image))
        return pixels;
    for (int32_t y = 0; y < image.height; y++)
        for (int32_t x = 0; x < image.width; x++)
            pixels.push_back(image.pixels[(size_t)y * image.stride + x] & 0xFFFFFF);
    platFreeImage(&image);
    return pixels;
}

// Writes a desktop rectangle as test_output/screen_window/<name>.png.
void screenshotOf(const PlatRect& rect, const char* name)
{
    PlatImage image = {0, 0, 0, nullptr};
    if (!qtGrabScreen(&rect, &image))
        return;
    platCreateFolder("test_output");
    platCreateFolder("test_output/screen_window");
    platWriteImagePng(&image, (std::string("test_output/screen_window/") + name + ".png").c_str());
    platFreeImage(&image);
}

// Writes the whole screen.
void screenshot(const char* name)
{
    screenshotOf(PlatRect{0, 0, kScreenWidth, kScreenHeight}, name);
}

// True when the pixels are all white (nothing was presented there yet) or none were read.
bool isBlank(const std::vector<uint32_t>& pixels)
{
    for (uint32_t pixel : pixels)
        if (pixel != 0xFFFFFF)
            return false;
    return true;
}

bool isExposed(WindowHandle window)
{
    QtHostInfo info;
    return qtGetHostInfo(window, &info) && info.exposed;
}

// The desktop rectangle from the trackball's top to the bottom of the lowest child of the
// palette (zoom dial, coordinate panel, mouse-tracking window), 84 pixels wide.
PlatRect lowerPaletteOnDesktop(const PlatPoint& origin)
{
    PlatRect trackball, lowest;
    platGetWindowRect(gTrackballWindow, &trackball);
    platGetWindowRect(gPaletteMouseWindow != kNoWindow ? gPaletteMouseWindow : gZoomDialWindow,
                      &lowest);
    return PlatRect{trackball.left + origin.x, trackball.top + origin.y,
                    trackball.left + 84 + origin.x, lowest.bottom + origin.y};
}

// The script, one look every timer tick; each stage waits for the program and the display.
void driveScript(WindowHandle, uint32_t, uintptr_t, uint32_t)
{
    Script* s = gScript;
    if (!s)
        return;
    if (s->stage < 4 && now() - s->since > 90000) {   // a stage that never completes
        s->gaveUp = true;
        s->stage = 5;
        platPostMessage(gFrameWindow, kMsgClose, 0, 0);
        return;
    }
    switch (s->stage) {
    case 0: // the frame is on the screen and painted: where is it, what did the program read?
        if (gFrameWindow == kNoWindow || !isExposed(gFrameWindow) || gTrackballWindow == kNoWindow)
            return;
        qtGetDesktopOrigin(&s->origin);
        s->paletteArea = lowerPaletteOnDesktop(s->origin);
        s->paletteBefore = grab(s->paletteArea);
        if (isBlank(s->paletteBefore) && now() - s->since < 60000)
            return;   // not painted yet
        s->screenWidth = gScreenWidth;
        s->screenHeight = gScreenHeight;
        platGetWindowRect(gFrameWindow, &s->frameLayer);
        qtGetHostInfo(gFrameWindow, &s->frameHost);
        screenshotOf(s->paletteArea, "palette_before");
        screenshot("frame_in_work_area");
        s->input->resizeWindow(s->frameHost.nativeId, s->frameHost.geometry.left,
                               s->frameHost.geometry.top, 400, 300);
        nextStage(s);
        return;
    case 1: { // shrunk by the desktop: the layer follows
        if (qtGetHostInfo(gFrameWindow, &s->frameHostSmall) == 0 ||
            s->frameHostSmall.geometry.right - s->frameHostSmall.geometry.left != 400 ||
            now() - s->since < 400)
            return;
        screenshot("frame_shrunk");
        const PlatRect& g = s->frameHost.geometry;
        s->input->resizeWindow(s->frameHost.nativeId, g.left, g.top, g.right - g.left,
                               g.bottom - g.top);
        nextStage(s);
        return;
    }
    case 2: { // enlarged again: the palette shows what it showed
        QtHostInfo host;
        qtGetHostInfo(gFrameWindow, &host);
        PlatRect frame;
        platGetWindowRect(gFrameWindow, &frame);
        if (frame.bottom - frame.top != s->frameLayer.bottom - s->frameLayer.top ||
            host.geometry.bottom != s->frameHost.geometry.bottom)
            return;
        s->paletteAfter = grab(s->paletteArea);
        if (s->paletteAfter != s->paletteBefore && now() - s->since < 30000)
            return;   // the repaint may not be on the screen yet
        screenshot("frame_enlarged_again");
        if (s->paletteAfter != s->paletteBefore)
            screenshotOf(s->paletteArea, "palette_differs_after");
        // Alt+F with real keys.
        s->input->key(kSymAlt, true);
        s->input->key(kSymF, true);
        s->input->key(kSymF, false);
        s->input->key(kSymAlt, false);
        nextStage(s);
        return;
    }
    case 3: { // the File menu is open (this tick runs inside the menu's loop)
        WindowHandle popup = platHeadlessFindWindow("#32768", nullptr);
        if (!popup || !isExposed(popup) || now() - s->since < 300)
            return;
        s->fileMenuOpened = platHeadlessOpenMenu() == getMenuHandle(401);
        QtHostInfo info;
        qtGetHostInfo(popup, &info);
        s->popupHost = info.geometry;
        PlatRect title;
        if (platGetMenuBarItemRect(gFrameWindow, 0, &title))
            s->fileTitle = PlatRect{title.left + s->origin.x, title.top + s->origin.y,
                                    title.right + s->origin.x, title.bottom + s->origin.y};
        screenshot("alt_f_file_menu");
        s->input->key(kSymQ, true);   // "&Quit"
        s->input->key(kSymQ, false);
        nextStage(s);
        return;
    }
    default:
        return;
    }
}

class ScreenProgramWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string problem = startServer(kScreenWidth, kScreenHeight);
        if (!problem.empty())
            GTEST_SKIP() << problem;
        problem = input_.open();
        if (problem.empty())
            problem = setWorkArea(&input_, kWorkArea);
        if (!problem.empty())
            GTEST_SKIP() << problem;
        unsetenv("TESSARON_HEADLESS");
        ASSERT_EQ(kBackendScreen, platChooseBackend(0, nullptr));
        ASSERT_EQ(1, platStartup(kBackendScreen));
        started_ = true;
    }
    void TearDown() override
    {
        gScript = nullptr;
        if (started_)
            platShutdown();
    }
    XInput input_;
    bool started_ = false;
};

} // namespace

TEST_F(ScreenProgramWindowTest, FrameFitsTheWorkAreaSurvivesAResizeAndAltFOpensTheFileMenu)
{
    Script script;
    script.input = &input_;
    script.since = now();
    gScript = &script;
    uintptr_t timer = platSetTimer(kNoWindow, 0, 30, driveScript);
    int code = runApplication(nullptr, nullptr, nullptr, kSwShowNormal);
    platKillTimer(kNoWindow, timer);
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(script.gaveUp) << "stopped at stage " << script.stage;
    EXPECT_EQ(script.stage, 4) << "File > Quit chosen by its letter ended the program";

    // The program read the work area as its screen; the layer's origin is its corner.
    EXPECT_EQ(script.origin.x, kWorkArea.left);
    EXPECT_EQ(script.origin.y, kWorkArea.top);
    EXPECT_EQ(script.screenWidth, kWorkArea.right - kWorkArea.left);
    EXPECT_EQ(script.screenHeight, kWorkArea.bottom - kWorkArea.top);
    // The frame at the layer's (0, 0) with the screen size: the whole work area.
    EXPECT_EQ(script.frameLayer.left, 0);
    EXPECT_EQ(script.frameLayer.top, 0);
    EXPECT_EQ(script.frameLayer.right, kWorkArea.right - kWorkArea.left);
    EXPECT_EQ(script.frameLayer.bottom, kWorkArea.bottom - kWorkArea.top);
    // On the desktop its outer frame lies inside the work area, the bottom scroll bar too.
    const PlatRect& outer = script.frameHost.outer;
    EXPECT_GE(outer.left, kWorkArea.left);
    EXPECT_GE(outer.top, kWorkArea.top);
    EXPECT_LE(outer.right, kWorkArea.right);
    EXPECT_LE(outer.bottom, kWorkArea.bottom);
    EXPECT_EQ(script.frameHost.geometry.top - script.frameLayer.top,
              kWorkArea.top + platGetSystemMetric(kSmCyCaption) + platGetSystemMetric(kSmCyFrame));

    // Shrunk to 400 x 300 and back: the trackball, zoom dial and coordinate panel as before.
    EXPECT_EQ(script.frameHostSmall.geometry.bottom - script.frameHostSmall.geometry.top, 300);
    ASSERT_FALSE(isBlank(script.paletteBefore));
    EXPECT_TRUE(script.paletteAfter == script.paletteBefore)
        << "the lower palette's pixels differ after the resize";

    // Alt+F opened the File menu right under its title.
    EXPECT_TRUE(script.fileMenuOpened);
    EXPECT_EQ(script.popupHost.left, script.fileTitle.left);
    EXPECT_EQ(script.popupHost.top, script.fileTitle.bottom);
}
