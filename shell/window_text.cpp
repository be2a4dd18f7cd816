// Small helpers of the window layer: the next pending message taken without waiting,
// a real number read from or shown as a window's text, and the system version recorded
// at start-up. Called by the polls, the coordinate fields and start-up.
#include "shell/window_text.h"

#include "platform/crt.h"
#include "platform/system.h"
#include "platform/window.h"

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
