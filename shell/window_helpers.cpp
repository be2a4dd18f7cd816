// Thin window helpers: the model view and auxiliary windows opened with their scroll
// steps, quiet placement, size, caption and visibility changes, parking off screen,
// frame and screen rectangles, hit tests and the per-window record. Callers: the
// documents, the result and educational windows and the panels.
#include "shell/window_helpers.h"

#include "core/memory.h"
#include "platform/window.h"
#include "shell/startup.h"

int32_t gViewScrollStep[2] = {0, 0}; // set to (10, 10) when the main view opens

static const int32_t kParkOffset = 5000;    // pixels a parked window is moved right and down
static const int32_t kParkThreshold = 2500; // left edges beyond this count as parked
static const int kWindowRecordBytes = 16;   // size of the record of attachWindowRecord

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
