// Thin window helpers: the model view's drawing area and scroll steps, quiet placement,
// size, caption and visibility changes, parking off screen, frame and screen rectangles,
// hit tests and the per-window record. Callers: the documents, the result and educational
// windows and the panels.
#include "shell/window_helpers.h"

#include "core/memory.h"
#include "core/services.h"
#include "platform/window.h"
#include "shell/drawing_port.h"
#include "shell/tool_palettes.h"

int32_t gViewScrollStep[2] = {0, 0}; // set to (10, 10) when the start-up opens the main view

static const int32_t kParkOffset = 5000;    // pixels a parked window is moved right and down
static const int32_t kParkThreshold = 2500; // left edges beyond this count as parked
static const int kWindowRecordBytes = 16;   // size of the record of attachWindowRecord

bool raiseWindowQuietly(WindowHandle window)
{
    gQuietUpdate = 1;
    int result = platBringWindowToTop(window);
    gQuietUpdate = 0;
    return result != 0;
}

void closeWindowQuietly(WindowHandle window)
{
    if (window == kNoWindow)
        return;
    gQuietUpdate = 1;
    platDestroyWindow(window);
    gQuietUpdate = 0;
}

void closeWindowQuietlyB(WindowHandle window)
{
    closeWindowQuietly(window);
}

void repaintWindow(WindowHandle window)
{
    platInvalidateRect(window, nullptr, 0);
    platShowWindow(window, kSwShow);
    platUpdateWindow(window);
}

void hideWindowNow(WindowHandle window)
{
    platShowWindow(window, kSwHide);
}

void moveWindowQuietly(WindowHandle window, int32_t x, int16_t y, int16_t foreground)
{
    gQuietUpdate = 1;
    platSetWindowPos(window, kHwndTop, x, y, 0, 0, kSwpNoSize | kSwpNoZOrder);
    if (foreground == 1) {
        platSetForegroundWindow(window);
        platSetActiveWindow(window);
    }
    gQuietUpdate = 0;
}

void resizeWindowQuietlyB(WindowHandle window, int16_t width, int16_t height, int16_t redraw)
{
    uint32_t flags = kSwpNoMove | kSwpNoZOrder;
    if (!redraw)
        flags |= kSwpNoRedraw;
    gQuietUpdate = 1;
    platSetWindowPos(window, kHwndTop, 0, 0, width, height, flags);
    gQuietUpdate = 0;
}

// Moves the window by `offset` on both axes keeping its size, with repainting. The
// position is given in the coordinates the window is placed in (its parent's client area
// for a child).
static void shiftWindowBy(WindowHandle window, int32_t offset)
{
    PlatRect bounds;
    if (!platGetWindowRect(window, &bounds))
        return;
    PlatPoint corner = {bounds.left, bounds.top};
    WindowHandle parent = (platGetWindowLong(window, kGwlStyle) & kWsChild) ? platGetParent(window)
                                                                             : kNoWindow;
    if (parent != kNoWindow)
        platScreenToClient(parent, &corner);
    gQuietUpdate = 1;
    platMoveWindow(window, corner.x + offset, corner.y + offset, bounds.right - bounds.left,
                   bounds.bottom - bounds.top, 1);
    gQuietUpdate = 0;
}

// A window is parked when its left edge lies beyond 2500 (screen coordinates); one whose
// edge is exactly 2500 is moved by neither helper.
void parkWindowOffScreen(WindowHandle window)
{
    PlatRect bounds;
    if (platGetWindowRect(window, &bounds) && bounds.left < kParkThreshold)
        shiftWindowBy(window, kParkOffset);
}

void unparkWindow(WindowHandle window)
{
    PlatRect bounds;
    if (platGetWindowRect(window, &bounds) && bounds.left > kParkThreshold)
        shiftWindowBy(window, -kParkOffset);
}

bool setWindowTitle(WindowHandle window, const char* text)
{
    gQuietUpdate = 1;
    int result = platSetWindowText(window, text ? text : "");
    gQuietUpdate = 0;
    return result != 0;
}

PlatRect readWindowBounds(WindowHandle window)
{
    PlatRect bounds = {0, 0, 0, 0};
    platGetWindowRect(window, &bounds);
    return bounds;
}

PlatRect readWindowBoundsQuietly(WindowHandle window)
{
    gQuietUpdate = 1;
    PlatRect bounds = readWindowBounds(window);
    gQuietUpdate = 0;
    return bounds;
}

PlatRect getWindowSizeRect(WindowHandle window)
{
    PlatRect bounds = readWindowBounds(window);
    return {0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
}

void getFrameClientRect(PlatRect* rect)
{
    *rect = {0, 0, 0, 0};
    platGetClientRect(gFrameWindow, rect);
}

void getMainViewPlacementRect(PlatRect* rect)
{
    getFrameClientRect(rect);
    rect->left = 87;
    rect->top = 41;
}

int16_t getScreenWidth()
{
    return (int16_t)platGetSystemMetric(kSmCxScreen);
}

int16_t getScreenHeight()
{
    return (int16_t)platGetSystemMetric(kSmCyScreen);
}

int findWindowAtPoint(PackedPoint point, WindowHandle* window)
{
    PlatPoint screen = {(int32_t)(uint32_t)(point & 0xFFFFFFFFu), (int32_t)(uint32_t)(point >> 32)};
    *window = platWindowFromPoint(screen);
    return 0;
}

WindowHandle getActiveWindowHandle()
{
    return platGetActiveWindow();
}

WindowHandle getParentWindow(WindowHandle window)
{
    return platGetParent(window);
}

void validateWholeWindow(WindowHandle window)
{
    platValidateRect(window, nullptr);
}

void attachWindowRecord(WindowHandle window)
{
    if (!platIsWindow(window))
        return;
    void* record = allocZeroedArray(1, kWindowRecordBytes);
    platSetWindowLong(window, kGwlUserData, (intptr_t)record);
}

void* getWindowRecord(WindowHandle window)
{
    return (void*)platGetWindowLong(window, kGwlUserData);
}

void freeWindowRecord(WindowHandle window)
{
    void* record = getWindowRecord(window);
    if (!record)
        return;
    platSetWindowLong(window, kGwlUserData, 0);
    freeBlock(record);
}

void placeMainView(int32_t* left, int32_t* top, int32_t* width, int32_t* height)
{
    PlatRect client;
    getFrameClientRect(&client);
    *left = gExtendedToolPalette ? 32 : 88;
    *top = gExtendedToolPalette ? 50 : 0;
    *width = (client.right - client.left) - *left;
    *height = (client.bottom - client.top) - *top;
}

PlatRect getMainViewDrawArea()
{
    WindowHandle view = mainViewWindow();
    if (view != kNoWindow)
        return getWindowDrawArea(view);
    // No view yet (a model read before its view opens): the client area the view will
    // have, less its two scroll bars.
    int32_t left = 0, top = 0, width = 0, height = 0;
    placeMainView(&left, &top, &width, &height);
    PlatRect area = {0, 0, width - platGetSystemMetric(kSmCxVScroll),
                     height - platGetSystemMetric(kSmCyHScroll)};
    if (area.right < 0)
        area.right = 0;
    if (area.bottom < 0)
        area.bottom = 0;
    return area;
}
