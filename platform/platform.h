// The platform layer in one include: windows, messages, input, modal loops, message
// boxes, the headless driver, and the start-up that chooses the back-end. Called by the
// program's entry and by tests.
#pragma once

#include "platform/headless.h"
#include "platform/input.h"
#include "platform/message.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/types.h"
#include "platform/window.h"

// Back-ends (kBackend*).
const int kBackendHeadless = 0;   // no display: tests and runs without a screen
const int kBackendScreen = 1;     // Qt windows on the display

// Starts the layer with the back-end; returns 1, or 0 when the back-end is not available
// or the layer is running already.
int platStartup(int backend);
// Frees every window, class, timer, hook and queued message without calling window
// procedures, and stops the back-end. Safe to call when not started.
void platShutdown();
int platIsStarted();
// The back-end a run should use: on screen when a display answers, unless the command
// line holds "--headless" or the environment sets TESSARON_HEADLESS=1; without a display
// it says so in one line on stderr and answers headless.
int platChooseBackend(int argc, char** argv);
int platGetBackend();   // kBackend*, -1 when not started
