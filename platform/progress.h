// Progress bars (class "msctls_progress32"): a bar filled in proportion to a position
// within a range. They send no notifications. Created by the long operations' status
// dialogs from templates or with platCreateWindow.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Progress bar messages (kPbm*).
const uint32_t kPbmSetRange = 0x0401;     // lParam MAKELONG(min, max) -> previous, packed
const uint32_t kPbmSetPos = 0x0402;       // wParam position -> previous position
const uint32_t kPbmDeltaPos = 0x0403;     // wParam change -> previous position
const uint32_t kPbmSetStep = 0x0404;      // wParam step -> previous step
const uint32_t kPbmStepIt = 0x0405;       // adds the step (wrapping past the end) -> previous
const uint32_t kPbmSetRange32 = 0x0406;   // wParam min, lParam max -> previous, packed
const uint32_t kPbmGetRange = 0x0407;     // wParam 1: -> min, 0: -> max; lParam PlatPbRange*
const uint32_t kPbmGetPos = 0x0408;       // -> position

// Range record of kPbmGetRange.
struct PlatPbRange {
    int32_t low;   // range start
    int32_t high;  // range end
};

// Registers the progress bar class; returns 1 (also when it is registered already).
int registerProgressClasses();
