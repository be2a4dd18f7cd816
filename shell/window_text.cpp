// Small helpers of the window layer: the next pending message taken without waiting,
// a real number read from or shown as a window's text, the system version recorded at
// start-up, and the frame caption. Called by the polls, the coordinate fields, start-up
// and the documents.
#include "shell/window_text.h"

#include <cstdio>

#include "platform/crt.h"
#include "platform/system.h"
#include "platform/window.h"
#include "shell/frame_window.h"
#include "shell/shell.h"

int32_t gSystemMajorVersion = 0; // set once by recordSystemVersion; nothing reads it

static const int kWindowTextSize = 256; // 255 characters and the terminator

bool takePendingMessage(PlatMessage* message)
{
    PlatMessage scratch;
    return platPeekMessage(message ? message : &scratch, kNoWindow, 0, 0, kPmRemove) != 0;
}

double readWindowNumber(WindowHandle window)
{
    char text[kWindowTextSize];
    int length = platGetWindowText(window, text, kWindowTextSize);
    if (length <= 0)
        return 0.0;
    return platStrtod(text, nullptr);
}

// The C library's own "%g": two exponent digits (1e-07), unlike the dialog fields.
void showNumberInWindow(WindowHandle window, double value)
{
    char text[64];
    platFormatWithExponent(2, text, sizeof text, "%g", value);
    platSetWindowText(window, text);
    platUpdateWindow(window);
}

void clearWindowText(WindowHandle window)
{
    platSetWindowText(window, "");
    platUpdateWindow(window);
}

void recordSystemVersion()
{
    int major = 0;
    int minor = 0;
    platGetHostVersion(&major, &minor);
    gSystemMajorVersion = major;
}

// The frame caption: the module's prefix and the text.
void setFrameTitle(const char* text)
{
    char caption[kFrameCaptionCapacity];
    std::snprintf(caption, sizeof(caption), "%s%s", gTitlePrefix, text ? text : "");
    platSetWindowText(gFrameWindow, caption);
}
