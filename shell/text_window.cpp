// The text window: a small child of the frame that shows one line of text at a given line
// number. Opened on demand by showTextLine (the tool palette code shows lines with it).
#include "shell/text_window.h"

#include <cstring>

#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/message.h"
#include "platform/resource.h"
#include "platform/window.h"
#include "shell/shell.h"

// ============================== Globals ==============================
WindowHandle gTextWindow = kNoWindow;          // made by createTextWindow
uint8_t gTextWindowOpen = 0;                   // set on creation, cleared on destruction
char gTextWindowText[kTextWindowCapacity] = ""; // the line shown
int16_t gTextWindowLine = 0;                   // line number of the text

namespace {

const char kTextWindowClass[] = "text window";
const int32_t kTextLineHeight = 15; // pixels per line
const int32_t kTextLeft = 10;       // left margin of the text
const int32_t kApplicationIcon = 32512;

// Top of the band of a line: 15 x line - 15.
int32_t lineTop(int16_t line)
{
    return kTextLineHeight * line - kTextLineHeight;
}

void paintTextWindow(WindowHandle window)
{
    PlatPaintRecord paint;
    DcHandle dc = platBeginPaint(window, &paint);
    if (dc)
        platTextOut(dc, kTextLeft, lineTop(gTextWindowLine), gTextWindowText, (int)strlen(gTextWindowText));
    platEndPaint(window, &paint);
}

} // namespace

intptr_t textWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    switch (message) {
    case kMsgCreate:
        gTextWindow = window;
        gTextWindowOpen = 1;
        return 0;
    case kMsgPaint:
        paintTextWindow(window);
        return 0;
    case kMsgDestroy:
        gTextWindowOpen = 0;
        return 0;
    default:
        return platDefWindowProc(window, message, wParam, lParam);
    }
}

void createTextWindow()
{
    if (gTextWindowOpen)
        return;
    int icon = platLoadIcon(kApplicationIcon);
    PlatWindowClass windowClass = {kTextWindowClass, textWindowProc, kCsOwnDc | kCsHRedraw | kCsVRedraw,
                                   kBrushWhite, icon, icon, 0, 0};
    platRegisterClass(&windowClass);
    WindowHandle window = platCreateWindow(0, kTextWindowClass, "Text Window",
                                           kWsChild | kWsClipSiblings | kWsOverlappedWindow, 300, 300,
                                           400, 100, gFrameWindow, 0, nullptr);
    if (window == kNoWindow)
        return;
    platShowWindow(window, kSwShowNormal);
    platUpdateWindow(window);
    platBringWindowToTop(window);
}

void showTextLine(const char* text, int16_t line)
{
    createTextWindow();
    strncpy(gTextWindowText, text ? text : "Blank text", kTextWindowCapacity - 1);
    gTextWindowText[kTextWindowCapacity - 1] = '\0';
    gTextWindowLine = line;
    if (!gTextWindowOpen)
        return;
    platShowWindow(gTextWindow, kSwShow);
    platUpdateWindow(gTextWindow);
    PlatRect client;
    platGetClientRect(gTextWindow, &client);
    PlatRect band = {client.left, lineTop(line), client.right, kTextLineHeight * line};
    platInvalidateRect(gTextWindow, &band, 1);
}
