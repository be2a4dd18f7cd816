// The frame's child windows made at start-up and by the documents: the start-up title
// window, the model view ("MainWindow") and the auxiliary windows ("AuxWindow"), and the
// frame size chosen by the Screen preference. Callers: the start-up defaults, the
// documents, the result and educational windows.
#include "app/startup.h"

#include "platform/window.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/view_redraw.h"

// Frame sizes by the Screen preference's size code 1 to 5.
static const int16_t kPreferredFrameSizes[5][2] = {
    {640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {1536, 1152}};

void limitFrameSizeByPreference()
{
    int code = gScreenColours.resolution;
    if (code < 1 || code > 5)
        return;
    gFrameWidth = kPreferredFrameSizes[code - 1][0];
    gFrameHeight = kPreferredFrameSizes[code - 1][1];
    if (code == 3 && isGreenhouseEdition())
        gFrameHeight = (int16_t)(gFrameHeight + 25);
    gQuietUpdate = 1;
    platSetWindowPos(gFrameWindow, kHwndTop, 0, 0, gFrameWidth, gFrameHeight,
                     kSwpNoMove | kSwpNoZOrder);
    gQuietUpdate = 0;
}

// The title window's size by module (width, height).
static void titleWindowSize(int32_t* width, int32_t* height)
{
    if (gEditionCode == kEditionGeneral || gEditionCode == kEditionFluid) {
        *width = 332;
        *height = 210;
    } else if (gEditionCode == kEditionGeotechnical) {
        *width = 500;
        *height = 350;
    } else {
        *width = 400;
        *height = 300;
    }
}

// Centred vertically in the frame's client area and 50 pixels right of its horizontal
// centre (integer division towards zero).
void createTitleWindow()
{
    PlatRect client;
    getFrameClientRect(&client);
    int32_t width = 0, height = 0;
    titleWindowSize(&width, &height);
    int32_t x = (client.left + client.right - width + 100) / 2;
    int32_t y = (client.top + client.bottom - height) / 2;
    WindowHandle title = platCreateWindow(0, kTitleWindowClass, "",
                                          kWsChild | kWsClipSiblings | kWsClipChildren, x, y,
                                          width, height, gFrameWindow, 0, nullptr);
    if (title == kNoWindow)
        return;
    platShowWindow(title, kSwShowNormal);
    platUpdateWindow(title);
    gTitleWindow = title;
}

void createMainViewWindow(const char* caption)
{
    int32_t left = 0, top = 0, width = 0, height = 0;
    placeMainView(&left, &top, &width, &height);
    WindowHandle view = platCreateWindow(
        0, kMainWindowClass, caption ? caption : "",
        kWsChild | kWsClipSiblings | kWsClipChildren | kWsVScroll | kWsHScroll, left, top, width,
        height, gFrameWindow, 0, nullptr);
    if (view == kNoWindow)
        return;
    gMainViewWindow = view;
    platShowWindow(view, kSwShowNormal);
    platUpdateWindow(view);
}

// Width and height of a screen rectangle, each cut to 16 bits.
static void rectExtent16(PlatRect rect, int32_t* width, int32_t* height)
{
    *width = (int16_t)(uint16_t)(uint32_t)(rect.right - rect.left);
    *height = (int16_t)(uint16_t)(uint32_t)(rect.bottom - rect.top);
}

WindowHandle createAuxWindow(const char* caption, PlatRect rect, int16_t scrollBars)
{
    uint32_t style = kWsOverlappedWindow | kWsClipSiblings | kWsClipChildren;
    if (scrollBars)
        style |= kWsVScroll | kWsHScroll;
    int32_t width = 0, height = 0;
    rectExtent16(rect, &width, &height);
    WindowHandle window = platCreateWindow(kWsExTopmost, kAuxWindowClass, caption ? caption : "",
                                           style, rect.left, rect.top, width, height,
                                           gMainViewWindow, 0, nullptr);
    if (window != kNoWindow)
        platShowWindow(window, kSwShowNormal);
    return window;
}

WindowHandle createDisabledAuxWindow(const char* caption, PlatRect rect, int16_t flag)
{
    (void)flag;
    int32_t width = 0, height = 0;
    rectExtent16(rect, &width, &height);
    WindowHandle window = platCreateWindow(kWsExTransparent, kAuxWindowClass,
                                           caption ? caption : "", kWsDisabled, rect.left,
                                           rect.top, width, height, gMainViewWindow, 0, nullptr);
    if (window != kNoWindow)
        platShowWindow(window, kSwShowNormal);
    return window;
}

void openMainViewWindow(const char* title)
{
    createMainViewWindow(title);
    gViewScrollStep[0] = 10;
    gViewScrollStep[1] = 10;
}

WindowHandle openAuxWindow(const char* title, PlatRect rect, int16_t scrollBars)
{
    return createAuxWindow(title, rect, scrollBars);
}

WindowHandle openDisabledAuxWindow(const char* title, PlatRect rect)
{
    return createDisabledAuxWindow(title, rect, 0);
}
