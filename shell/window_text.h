// Small helpers of the window layer: taking the next pending message without waiting,
// reading and writing a real number as the text of a window, and the system version
// recorded at start-up. Called by the polls, the coordinate fields and start-up.
#pragma once

#include <cstdint>

#include "platform/message.h"
#include "platform/types.h"

extern int32_t gSystemMajorVersion; // major version of the operating system, recorded at start-up

// Takes (removes) the next pending message of the thread, of any window and kind,
// without waiting; true when there was one.
bool takePendingMessage(PlatMessage* message);
// Up to 255 characters of the window's text converted to a double (0 for a text that is
// not a number).
double readWindowNumber(WindowHandle window);
// Sets the window's text to the value written with the C library's "%g" and updates it.
void showNumberInWindow(WindowHandle window, double value);
// Sets an empty text and updates the window.
void clearWindowText(WindowHandle window);
// Stores the major version of the operating system in gSystemMajorVersion.
void recordSystemVersion();
